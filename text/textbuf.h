/* textbuf.h: fixed text buffers built by appending.
 *
 * A TextBuffer is a static character array with its capacity and the length
 * of the zero-terminated text it holds. Appends copy to the tracked end, so
 * nothing rescans the text, and stop one byte short of the capacity, so no
 * setting can make them write past the array: a text that does not fit is
 * cut, and stays zero-terminated.
 */
#ifndef LUMEVRA_TEXT_TEXTBUF_H
#define LUMEVRA_TEXT_TEXTBUF_H

#include <stdint.h>
#include <string.h>

struct TextBuffer {
    char *text;
    uint32_t capacity;
    uint32_t length;
};

/* Empties the buffer. */
void TextClear(TextBuffer *buffer);
/* Sets the buffer to a text. */
void TextSet(TextBuffer *buffer, const char *text);
/* Appends n bytes of a text whose length is known (as many as fit). */
inline void TextAppendBytes(TextBuffer *buffer, const char *bytes, uint32_t n)
{
    uint32_t room = buffer->capacity - 1 - buffer->length;
    if (n > room)
        n = room;
    memcpy(buffer->text + buffer->length, bytes, n);
    buffer->length += n;
    buffer->text[buffer->length] = '\0';
}
/* Appends a zero-terminated text. Inline, so that the length of a constant
 * text is known when the program is compiled and the copy is a few moves. */
inline void TextAppend(TextBuffer *buffer, const char *text)
{
    TextAppendBytes(buffer, text, (uint32_t)strlen(text));
}
/* Appends another buffer's text. */
void TextAppendBuffer(TextBuffer *buffer, const TextBuffer *other);
/* Appends a number as a signed decimal: minus sign for negatives, no plus
 * sign, no leading zeros or blanks (the wsprintf "%d" form). */
void TextAppendInt(TextBuffer *buffer, int32_t number);
/* Appends a text for the inside of a C string literal that compiles as C and
 * as C++, trigraphs or not, and stands for the same bytes: a double quote
 * becomes \", a backslash \\, CR \r, LF \n, every other byte below 0x20
 * but the tab three octal digits (\001, \032), and a question mark right
 * after a question mark \?; every other byte is copied as it is. An escape
 * is written whole or not at all: the text ends where the next byte's form
 * does not fit. */
void TextAppendLiteral(TextBuffer *buffer, const char *text);
/* Appends a text with each line end as CR LF, for a multi-line edit
 * control: a LF without a CR before it gets one. A line end is written
 * whole or not at all: the text ends where CR LF does not fit. */
void TextAppendCrLf(TextBuffer *buffer, const char *text);
/* Names appended one at a time, joined by a separator: " | " in a style
 * expression and in a settings file, "/" in the readout. named tells
 * whether any name was appended, so that the caller can write what stands
 * for none ("0", a number). */
struct NameJoin {
    TextBuffer *out;
    const char *separator;
    bool named;
};
/* Appends a name, after the separator if another came before it. */
void TextJoinName(NameJoin *join, const char *name);

/* printf-style, for numbers in hexadecimal and the texts among them; cut
 * as TextAppend cuts. */
void TextAppendFormat(TextBuffer *buffer, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* Number of bytes of a zero-terminated text. */
uint32_t TextLength(const char *text);

#endif
