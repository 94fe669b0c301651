/* window_facts.h: the facts of a top-level window, and the file form in
 * which the tests pass them on, one "key value" a line:
 *
 *   class NAME
 *   caption HEX            the caption bytes, two hex digits each
 *   style 0x........       exstyle 0x........   classstyle 0x........
 *   x|y|width|height N     or CW_USEDEFAULT where the position is left open
 *   show N                 the ShowWindow command
 *   procedure NAME         ExperimentalWndProc or DefWindowProc
 *   drawing compared       the drawn client areas are compared too
 *   menu NAME ITEMS        the window's menu, by the resource name it was
 *                          loaded with, and its items in order
 *                          (tests/common/menu_facts.h); only where stated
 *
 * The generated-case generator writes what a case's window must be (every
 * key); the checker reads that and writes the facts of the compiled
 * program's window as it found them (the first nine keys); the live-window
 * test reads those. Win32 builds only: the fields have the system's sizes.
 */
#ifndef LUMEVRA_TESTS_COMMON_WINDOW_FACTS_H
#define LUMEVRA_TESTS_COMMON_WINDOW_FACTS_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct WindowFacts {
    char className[256];
    char caption[1024];          /* bytes */
    unsigned long style;
    unsigned long exStyle;
    unsigned long classStyle;
    long position[4];            /* x, y, width, height */
    int given[4];                /* 0: CW_USEDEFAULT */
    int show;                    /* -1: not stated */
    int defaultProcedure;        /* -1: not stated */
    int drawingCompared;
    char menu[4096];             /* "" when not stated */
};

static const char *const WindowFactPositionKeys[4] = {"x", "y", "width", "height"};

/* Facts with nothing stated: empty texts, every position left open. */
static inline void ClearWindowFacts(WindowFacts *f)
{
    memset(f, 0, sizeof *f);
    f->show = -1;
    f->defaultProcedure = -1;
}

static inline int WindowFactHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

/* A window rectangle as the four positions, every one of them given. */
static inline void SetWindowFactsRect(WindowFacts *f, long left, long top, long right, long bottom)
{
    const long position[4] = {left, top, right - left, bottom - top};
    for (int k = 0; k < 4; k++) {
        f->position[k] = position[k];
        f->given[k] = 1;
    }
}

/* Writes the facts; show, procedure and drawing only where stated. False
 * when the file cannot be written. */
static inline bool WriteWindowFacts(const char *path, const WindowFacts &w)
{
    FILE *f = fopen(path, "wb");
    if (!f)
        return false;
    fprintf(f, "class %s\n", w.className);
    fprintf(f, "caption ");
    for (const unsigned char *p = (const unsigned char *)w.caption; *p; p++)
        fprintf(f, "%02X", *p);
    fprintf(f, "\n");
    fprintf(f, "style 0x%08lX\n", w.style);
    fprintf(f, "exstyle 0x%08lX\n", w.exStyle);
    fprintf(f, "classstyle 0x%08lX\n", w.classStyle);
    for (int k = 0; k < 4; k++) {
        if (w.given[k])
            fprintf(f, "%s %ld\n", WindowFactPositionKeys[k], w.position[k]);
        else
            fprintf(f, "%s CW_USEDEFAULT\n", WindowFactPositionKeys[k]);
    }
    if (w.show >= 0)
        fprintf(f, "show %d\n", w.show);
    if (w.defaultProcedure >= 0)
        fprintf(f, "procedure %s\n", w.defaultProcedure ? "DefWindowProc" : "ExperimentalWndProc");
    if (w.drawingCompared)
        fprintf(f, "drawing compared\n");
    if (w.menu[0])
        fprintf(f, "menu %s\n", w.menu);
    return fclose(f) == 0;
}

/* Reads a facts file into *w (cleared first); returns the number of facts
 * read, or -1 when the file cannot be read. */
static inline int ReadWindowFacts(const char *path, WindowFacts *w)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return -1;
    ClearWindowFacts(w);
    char line[4096];
    int facts = 0;
    while (fgets(line, sizeof line, f)) {
        line[strcspn(line, "\r\n")] = '\0';
        char *value = strchr(line, ' ');
        if (!value)
            continue;
        *value++ = '\0';
        facts++;
        if (strcmp(line, "class") == 0) {
            snprintf(w->className, sizeof w->className, "%s", value);
        } else if (strcmp(line, "caption") == 0) {
            size_t n = 0;
            for (const char *p = value;
                 WindowFactHexDigit(p[0]) >= 0 && WindowFactHexDigit(p[1]) >= 0 && n + 1 < sizeof w->caption; p += 2)
                w->caption[n++] = (char)(WindowFactHexDigit(p[0]) * 16 + WindowFactHexDigit(p[1]));
            w->caption[n] = '\0';
        } else if (strcmp(line, "style") == 0) {
            w->style = strtoul(value, 0, 16);
        } else if (strcmp(line, "exstyle") == 0) {
            w->exStyle = strtoul(value, 0, 16);
        } else if (strcmp(line, "classstyle") == 0) {
            w->classStyle = strtoul(value, 0, 16);
        } else if (strcmp(line, "show") == 0) {
            w->show = atoi(value);
        } else if (strcmp(line, "procedure") == 0) {
            w->defaultProcedure = strcmp(value, "DefWindowProc") == 0;
        } else if (strcmp(line, "menu") == 0) {
            snprintf(w->menu, sizeof w->menu, "%s", value);
        } else if (strcmp(line, "drawing") == 0) {
            w->drawingCompared = strcmp(value, "compared") == 0;
        } else {
            for (int k = 0; k < 4; k++) {
                if (strcmp(line, WindowFactPositionKeys[k]) == 0) {
                    w->given[k] = strcmp(value, "CW_USEDEFAULT") != 0;
                    w->position[k] = w->given[k] ? strtol(value, 0, 10) : 0;
                }
            }
        }
    }
    fclose(f);
    return facts;
}

#endif
