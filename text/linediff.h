/* linediff.h: the lines that changed between two texts.
 *
 * DiffLines finds the shortest edit script that turns the lines of one text
 * into those of another: the fewest lines removed and added, the lines
 * they keep in their order. Where a stretch of removed lines meets a
 * stretch of added ones at the same place, they pair up, one for one, as
 * changed lines; the rest stay removed or added. A line ends at LF, its CR
 * left out of the comparison; a last line without LF counts when it holds
 * a byte. No heap: the scratch is fixed, and a text of more lines than
 * DIFF_LINE_CAPACITY is not compared.
 */
#ifndef LUMEVRA_TEXT_LINEDIFF_H
#define LUMEVRA_TEXT_LINEDIFF_H

#include <stdint.h>

enum { DIFF_LINE_CAPACITY = 250, DIFF_EDIT_CAPACITY = 2 * DIFF_LINE_CAPACITY };

enum LineEditKind {
    LINE_ADDED = 0,     /* newLine is new; oldLine: the old line it stands before */
    LINE_REMOVED = 1,   /* oldLine is gone; newLine: the new line it stood before */
    LINE_CHANGED = 2    /* oldLine became newLine */
};

/* Lines are counted from 0. */
struct LineEdit {
    uint8_t kind;   /* a LineEditKind */
    uint16_t oldLine;
    uint16_t newLine;
};

/* The edits in the order of the lines. */
struct LineDiff {
    LineEdit edits[DIFF_EDIT_CAPACITY];
    int count;
    int oldLines;
    int newLines;
};

/* The edit script from before to after; false, and no edits, when a text
 * has more lines than DIFF_LINE_CAPACITY. */
bool DiffLines(const char *before, uint32_t beforeLength, const char *after, uint32_t afterLength, LineDiff *diff);

#endif
