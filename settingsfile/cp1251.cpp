/* cp1251.cpp: UTF-8 and code page 1251, character for character (see
 * internal.h). The code page's upper half is one table of characters; the
 * way back walks it. */
#include "settingsfile/internal.h"

#include "text/textbuf.h"
#include "settingsfile/settingsfile.h"

/* The characters of the bytes 0x80 to 0xFF. */
static const uint16_t UpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,   /* 0x80 */
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,   /* 0x88 */
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   /* 0x90 */
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,   /* 0x98 */
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,   /* 0xA0 */
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,   /* 0xA8 */
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,   /* 0xB0 */
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,   /* 0xB8 */
    /* 0xC0 to 0xFF: А to я, U+0410 to U+044F, filled in below */
};

// Bytes from 0xC0 up are computed, not looked up: the last 64 entries of UpperHalf are zero and
// must not be read. The Cyrillic letters lie in one unbroken run, so 0xDF becomes 0x0410 + 0x1F =
// U+042F.
uint32_t Cp1251Character(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return 0x0410u + (byte - 0xC0u);
    return UpperHalf[byte - 0x80];
}

int Cp1251Byte(uint32_t character)
{
    if (character < 0x80)
        return (int)character;
    if (character >= 0x0410 && character <= 0x044F)
        return (int)(0xC0 + (character - 0x0410));
    // Only the first 0x40 entries are real characters; the rest of the range was answered above.
    // U+0401 is found at index 0x28 and gives 0xA8, while U+0080 is in no entry and gives -1.
    for (int i = 0; i < 0x40; i++)
        if (UpperHalf[i] == character)
            return 0x80 + i;
    return -1;
}

int DecodeUtf8(const unsigned char *bytes, uint32_t n, uint32_t *character)
{
    unsigned char lead = bytes[0];
    if (lead < 0x80) {
        *character = lead;
        return 1;
    }
    int length;
    uint32_t value, least;
    // Leads 0xC0, 0xC1 and 0xF5 and up fall through to the refusal, as do continuation bytes. For
    // D0 96 the lead leaves 0x10, and the next byte makes (0x10 << 6) | 0x16 = U+0416.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    // Must precede the loop, which reads up to bytes[length - 1].
    if (n < (uint32_t)length)
        return 0;
    for (int i = 1; i < length; i++) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (bytes[i] & 0x3Fu);
    }
    // The lead alone cannot rule out every overlong form: E0 80 80 passes the loop with value 0
    // and is stopped here by least.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *character = value;
    return length;
}

void AppendUtf8OfCp1251(TextBuffer *out, const char *text, uint32_t n)
{
    for (uint32_t i = 0; i < n; i++) {
        uint32_t c = Cp1251Character((unsigned char)text[i]);
        // Three bytes are enough because the highest character of the table is U+2122. Byte 0x88
        // is U+20AC and comes out as E2 82 AC.
        char bytes[3];
        uint32_t length;
        if (c < 0x80) {
            bytes[0] = (char)c;
            length = 1;
        } else if (c < 0x800) {
            bytes[0] = (char)(0xC0 | (c >> 6));
            bytes[1] = (char)(0x80 | (c & 0x3F));
            length = 2;
        } else {
            bytes[0] = (char)(0xE0 | (c >> 12));
            bytes[1] = (char)(0x80 | ((c >> 6) & 0x3F));
            bytes[2] = (char)(0x80 | (c & 0x3F));
            length = 3;
        }
        TextAppendBytes(out, bytes, length);
    }
}
