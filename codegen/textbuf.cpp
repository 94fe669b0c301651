/* textbuf.cpp: appending to fixed text buffers (see textbuf.h). */
#include "codegen/textbuf.h"

static void AppendByte(TextBuffer *buffer, char c)
{
    if (buffer->length + 1 < buffer->capacity) {
        buffer->text[buffer->length++] = c;
        buffer->text[buffer->length] = '\0';
    }
}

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

void TextAppend(TextBuffer *buffer, const char *text)
{
    uint32_t room = buffer->capacity - 1 - buffer->length;
    uint32_t n = 0;
    char *end = buffer->text + buffer->length;
    while (n < room && text[n] != '\0') {
        end[n] = text[n];
        n++;
    }
    end[n] = '\0';
    buffer->length += n;
}

void TextAppendBuffer(TextBuffer *buffer, const TextBuffer *other)
{
    TextAppend(buffer, other->text);
}

void TextAppendInt(TextBuffer *buffer, int32_t number)
{
    char digits[12];
    int n = 0;
    /* Work on the magnitude as unsigned so that -2147483648 needs no care. */
    uint32_t magnitude = number < 0 ? 0u - (uint32_t)number : (uint32_t)number;
    do {
        digits[n++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        AppendByte(buffer, '-');
    while (n > 0)
        AppendByte(buffer, digits[--n]);
}

void TextAppendLiteral(TextBuffer *buffer, const char *text)
{
    for (; *text != '\0'; text++) {
        if (*text == '"' || *text == '\\')
            AppendByte(buffer, '\\');
        AppendByte(buffer, *text);
    }
}

uint32_t TextLength(const char *text)
{
    uint32_t n = 0;
    while (text[n] != '\0')
        n++;
    return n;
}
