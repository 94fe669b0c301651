/* linediff.cpp: DiffLines, the shortest line edit script between two texts.
 *
 * The lines both texts begin and end with are kept first; between them, a
 * table of the longest common subsequence of every pair of suffixes gives
 * the script, walked from the start: a line both suffixes begin with is
 * kept, else the side whose removal keeps the longer common rest goes
 * (removals first at a tie). Runs of removals and additions at one place
 * then pair into changed lines.
 */
#include "text/linediff.h"

#include <string.h>

struct LineSpan {
    const char *bytes;
    uint32_t length;
    uint32_t hash;
};

/* The scratch of one comparison: the lines of both texts and the table. */
static LineSpan OldLines[DIFF_LINE_CAPACITY];
static LineSpan NewLines[DIFF_LINE_CAPACITY];
static uint8_t Common[DIFF_LINE_CAPACITY + 1][DIFF_LINE_CAPACITY + 1];

/* Cuts a text into lines; -1 when there are more than the capacity. */
static int SplitText(const char *text, uint32_t length, LineSpan *lines)
{
    int count = 0;
    uint32_t start = 0;
    while (start < length) {
        uint32_t end = start;
        while (end < length && text[end] != '\n')
            end++;
        if (count == DIFF_LINE_CAPACITY)
            return -1;
        uint32_t n = end - start;
        if (end < length && n > 0 && text[end - 1] == '\r')
            n--;
        uint32_t hash = 2166136261u;
        for (uint32_t i = 0; i < n; i++)
            hash = (hash ^ (uint8_t)text[start + i]) * 16777619u;
        LineSpan &line = lines[count++];
        line.bytes = text + start;
        line.length = n;
        line.hash = hash;
        start = end + 1;
    }
    return count;
}

static bool SameLine(const LineSpan &a, const LineSpan &b)
{
    return a.hash == b.hash && a.length == b.length && memcmp(a.bytes, b.bytes, a.length) == 0;
}

static void AddEdit(LineDiff *diff, int kind, int oldLine, int newLine)
{
    LineEdit &edit = diff->edits[diff->count++];
    edit.kind = (uint8_t)kind;
    edit.oldLine = (uint16_t)oldLine;
    edit.newLine = (uint16_t)newLine;
}

/* The removals at oldLine.. and additions at newLine.. of one place: as
 * many changed as both have, then the rest. */
static void AddRun(LineDiff *diff, int oldLine, int removed, int newLine, int added)
{
    int changed = removed < added ? removed : added;
    for (int k = 0; k < changed; k++)
        AddEdit(diff, LINE_CHANGED, oldLine + k, newLine + k);
    for (int k = changed; k < removed; k++)
        AddEdit(diff, LINE_REMOVED, oldLine + k, newLine + changed);
    for (int k = changed; k < added; k++)
        AddEdit(diff, LINE_ADDED, oldLine + changed, newLine + k);
}

bool DiffLines(const char *before, uint32_t beforeLength, const char *after, uint32_t afterLength, LineDiff *diff)
{
    diff->count = 0;
    int n = SplitText(before, beforeLength, OldLines);
    int m = SplitText(after, afterLength, NewLines);
    diff->oldLines = n < 0 ? 0 : n;
    diff->newLines = m < 0 ? 0 : m;
    if (n < 0 || m < 0)
        return false;

    int head = 0;
    while (head < n && head < m && SameLine(OldLines[head], NewLines[head]))
        head++;
    int tail = 0;
    while (tail < n - head && tail < m - head && SameLine(OldLines[n - 1 - tail], NewLines[m - 1 - tail]))
        tail++;
    int oldEnd = n - tail, newEnd = m - tail;

    for (int i = oldEnd; i >= head; i--)
        for (int j = newEnd; j >= head; j--) {
            if (i == oldEnd || j == newEnd)
                Common[i][j] = 0;
            else if (SameLine(OldLines[i], NewLines[j]))
                Common[i][j] = (uint8_t)(Common[i + 1][j + 1] + 1);
            else
                Common[i][j] = Common[i + 1][j] >= Common[i][j + 1] ? Common[i + 1][j] : Common[i][j + 1];
        }

    int i = head, j = head;
    while (i < oldEnd || j < newEnd) {
        if (i < oldEnd && j < newEnd && SameLine(OldLines[i], NewLines[j])) {
            i++;
            j++;
            continue;
        }
        /* One place: every removal and addition before the next kept line. */
        int oldStart = i, newStart = j;
        while (i < oldEnd || j < newEnd) {
            if (i < oldEnd && j < newEnd && SameLine(OldLines[i], NewLines[j]))
                break;
            if (j == newEnd || (i < oldEnd && Common[i + 1][j] >= Common[i][j + 1]))
                i++;
            else
                j++;
        }
        AddRun(diff, oldStart, i - oldStart, newStart, j - newStart);
    }
    return true;
}
