/* span.h: a part of a text, its bytes and their count, and the few things
 * the readers of lines ask of one: its blanks cut off at both ends, whether
 * it is a given word, whether it starts with one. The settings file's
 * reader and the exercise's keys read with the same ones.
 */
#ifndef LUMEVRA_TEXT_SPAN_H
#define LUMEVRA_TEXT_SPAN_H

#include <stdint.h>
#include <string.h>

struct Span {
    const char *p;
    uint32_t n;
};

/* A space or a tab: what a line's parts may be padded with. */
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

/* The span without the blanks at its ends. */
inline Span Trim(Span s)
{
    while (s.n > 0 && IsBlank(s.p[0]))
        s.p++, s.n--;
    while (s.n > 0 && IsBlank(s.p[s.n - 1]))
        s.n--;
    return s;
}

/* Whether the span is the word, byte for byte. */
inline bool SpanIs(Span s, const char *word)
{
    uint32_t n = (uint32_t)strlen(word);
    return s.n == n && memcmp(s.p, word, n) == 0;
}

/* Whether the span starts with the prefix. */
inline bool SpanStartsWith(Span s, const char *prefix)
{
    uint32_t n = (uint32_t)strlen(prefix);
    return s.n >= n && memcmp(s.p, prefix, n) == 0;
}

#endif
