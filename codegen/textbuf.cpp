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

/* How one byte of a text is written inside a string literal, given the byte
 * before it: its own form, or the escape that keeps the literal one line of
 * valid C and C++ that draws the same bytes. Returns the number of bytes
 * put into form (1 to 4). */
static int LiteralForm(unsigned char c, unsigned char previous, char form[4])
{
    form[0] = '\\';
    switch (c) {
    case '"':
    case '\\':
        form[1] = (char)c;
        return 2;
    case '\r':
        form[1] = 'r';
        return 2;
    case '\n':
        form[1] = 'n';
        return 2;
    case '?':
        /* "??" followed by one of =/'()!<>- is a trigraph to a compiler in
         * a standard mode; a second question mark written \? never starts
         * one. */
        if (previous == '?') {
            form[1] = '?';
            return 2;
        }
        break;
    default:
        /* Other control bytes but the tab: three octal digits, so that a
         * digit after them can never become part of the escape. */
        if (c < 0x20 && c != '\t') {
            form[1] = (char)('0' + (c >> 6));
            form[2] = (char)('0' + ((c >> 3) & 7));
            form[3] = (char)('0' + (c & 7));
            return 4;
        }
        break;
    }
    form[0] = (char)c;
    return 1;
}

void TextAppendLiteral(TextBuffer *buffer, const char *text)
{
    char *out = buffer->text + buffer->length;
    char *last = buffer->text + buffer->capacity - 1;   /* room for the zero */
    unsigned char previous = 0;
    for (const char *p = text; *p != '\0'; p++) {
        unsigned char c = (unsigned char)*p;
        char form[4];
        int n = LiteralForm(c, previous, form);
        /* An escape goes in whole or not at all: a text that does not fit
         * ends before the first byte whose form has no room. */
        if (n > last - out)
            break;
        memcpy(out, form, (size_t)n);
        out += n;
        previous = c;
    }
    *out = '\0';
    buffer->length = (uint32_t)(out - buffer->text);
}

uint32_t TextLength(const char *text)
{
    return (uint32_t)strlen(text);
}
