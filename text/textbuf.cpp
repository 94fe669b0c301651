/* textbuf.cpp: appending to fixed text buffers (see textbuf.h). */
#include "text/textbuf.h"

#include <stdarg.h>
#include <stdio.h>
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

void TextAppendCrLf(TextBuffer *buffer, const char *text)
{
    for (const char *p = text; *p != '\0'; p++) {
        if (*p == '\n' && (p == text || p[-1] != '\r')) {
            if (buffer->length + 2 >= buffer->capacity)
                return;
            TextAppendBytes(buffer, "\r\n", 2);
            continue;
        }
        if (buffer->length + 1 >= buffer->capacity)
            return;
        TextAppendBytes(buffer, p, 1);
    }
}

/* What stands after the backslash of each byte's escape in a literal: 0
 * for the bytes that stand for themselves (the tab among them), a letter
 * or the byte itself for a two-byte escape, and 'o' for the control bytes
 * written as three octal digits, so that a digit after them can never
 * become part of the escape. A question mark is escaped only right after
 * another: "??" and one of =/'()!<>- make a trigraph for a compiler in a
 * standard mode, and a question mark written \? never starts one. Bytes
 * from 0x5D up all stand for themselves. */
static const char LiteralEscapes[0x5D] = {
    0,   'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 0,   'n', 'o', 'o', 'r', 'o', 'o',   /* 0x00 */
    'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o', /* 0x10 */
    0,   0,   '"', 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   /* 0x20 */
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   '?', /* 0x30 */
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   /* 0x40 */
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   '\\',             /* 0x50 */
};

/* One byte after another, each in its form from LiteralEscapes. The room
 * left is checked for each byte's whole form, so an escape goes in whole or
 * not at all, and a text that does not fit ends before the first byte whose
 * form has no room. */
void TextAppendLiteral(TextBuffer *buffer, const char *text)
{
    char *out = buffer->text + buffer->length;
    char *last = buffer->text + buffer->capacity - 1;   /* room for the zero */
    for (const char *p = text; *p != '\0'; p++) {
        unsigned char c = (unsigned char)*p;
        char letter = c < sizeof LiteralEscapes ? LiteralEscapes[c] : 0;
        if (letter == '?' && (p == text || p[-1] != '?'))
            letter = 0;
        if (letter == 0) {
            if (out == last)
                break;
            *out++ = (char)c;
        } else if (letter != 'o') {
            if (last - out < 2)
                break;
            out[0] = '\\';
            out[1] = letter;
            out += 2;
        } else {
            if (last - out < 4)
                break;
            out[0] = '\\';
            out[1] = (char)('0' + (c >> 6));
            out[2] = (char)('0' + ((c >> 3) & 7));
            out[3] = (char)('0' + (c & 7));
            out += 4;
        }
    }
    *out = '\0';
    buffer->length = (uint32_t)(out - buffer->text);
}

void TextJoinName(NameJoin *join, const char *name)
{
    if (join->named)
        TextAppend(join->out, join->separator);
    TextAppend(join->out, name);
    join->named = true;
}

uint32_t TextLength(const char *text)
{
    return (uint32_t)strlen(text);
}

void TextAppendFormat(TextBuffer *buffer, const char *format, ...)
{
    uint32_t room = buffer->capacity - buffer->length;
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer->text + buffer->length, room, format, args);
    va_end(args);
    /* msvcrt's vsnprintf answers a text that does not fit with -1 and
     * leaves it unterminated; it is cut, as the C library cuts it. */
    if (n < 0 || (uint32_t)n >= room) {
        buffer->length = buffer->capacity - 1;
        buffer->text[buffer->length] = '\0';
    } else {
        buffer->length += (uint32_t)n;
    }
}
