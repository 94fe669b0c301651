/* textbuf.cpp: appending to fixed text buffers (see textbuf.h). */
#include "codegen/textbuf.h"

#include <string.h>

void TextClear(TextBuffer *buffer)
{
    buffer->length = 0;
    buffer->text[0] = '\0';
}

void TextSet(TextBuffer *buffer, const char *text)
{
    TextClear(buffer);
    TextAppend(buffer, text);
}

void TextAppendBuffer(TextBuffer *buffer, const TextBuffer *other)
{
    TextAppendBytes(buffer, other->text, other->length);
}

void TextAppendInt(TextBuffer *buffer, int32_t number)
{
    char digits[12];
    int n = (int)sizeof digits;
    /* Work on the magnitude as unsigned so that -2147483648 needs no care. */
    uint32_t magnitude = number < 0 ? 0u - (uint32_t)number : (uint32_t)number;
    do {
        digits[--n] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        digits[--n] = '-';
    TextAppendBytes(buffer, digits + n, (uint32_t)(sizeof digits - n));
}

/* Whether any of the eight bytes of a word equals b (exact: no false
 * answers either way). */
static inline bool WordHasByte(uint64_t word, unsigned char b)
{
    const uint64_t ones = 0x0101010101010101ull;
    uint64_t x = word ^ (ones * b);
    return ((x - ones) & ~x & (ones << 7)) != 0;
}

void TextAppendLiteral(TextBuffer *buffer, const char *text)
{
    size_t n = strlen(text);
    char *out = buffer->text + buffer->length;
    char *last = buffer->text + buffer->capacity - 1;   /* room for the zero */
    size_t i = 0;
    if (n <= (size_t)(last - out) / 2) {
        /* Fits even if every byte is escaped, so nothing is checked per
         * byte; eight bytes without a quote or backslash go in one move. */
        while (i < n) {
            if (i + 8 <= n) {
                uint64_t word;
                memcpy(&word, text + i, 8);
                if (!WordHasByte(word, '"') && !WordHasByte(word, '\\')) {
                    memcpy(out, &word, 8);
                    out += 8;
                    i += 8;
                    continue;
                }
            }
            size_t end = i + 8 < n ? i + 8 : n;
            for (; i < end; i++) {
                char c = text[i];
                if (c == '"' || c == '\\')
                    *out++ = '\\';
                *out++ = c;
            }
        }
    } else {
        /* Near the end of the buffer: byte by byte, cut where it is full. */
        for (; i < n && out < last; i++) {
            char c = text[i];
            if (c == '"' || c == '\\') {
                *out++ = '\\';
                if (out == last)
                    break;
            }
            *out++ = c;
        }
    }
    *out = '\0';
    buffer->length = (uint32_t)(out - buffer->text);
}

uint32_t TextLength(const char *text)
{
    return (uint32_t)strlen(text);
}
