/* program_cases.h: settings whose generated program stands on its own.
 *
 * Each case lists what the three parameter dialogs are set to: the selected
 * rows of the check-box groups as bit sets (bit i = row i), the selected row
 * of each radio group, the positions, the caption, the display text and the
 * choices. Every case keeps to what a generated program can compile and run
 * by itself: class ExperimentalClass, no parent, window procedure
 * ExperimentalWndProc or DefWindowProc, no MAINWNDMENU. Captions and texts
 * include quotes, backslashes and Cyrillic, line breaks, control bytes and
 * trigraphs.
 *
 * ApplyProgramCase commits a case the way the dialogs do, one dialog after
 * the other: set activeDialog, SnapshotSettings, change the WorkingCopy,
 * CommitSettings. The same cases serve the test that compiles and runs the
 * generated programs and the tests that create the live window of a case
 * and compare it with the program's. Portable code: no window-system header.
 */
#ifndef LUMEVRA_TESTS_COMMON_PROGRAM_CASES_H
#define LUMEVRA_TESTS_COMMON_PROGRAM_CASES_H

#include <stdint.h>

#define ROW(i) (1u << (i))

/* Which event draws the text: WorkingCopy.events index. */
enum ProgramEvent { EVENT_NONE = 0, EVENT_PAINT = 1, EVENT_LBUTTONDOWN = 2, EVENT_LBUTTONDBLCLK = 3 };

struct ProgramCase {
    const char *name;
    /* ClassDialog */
    uint32_t classStyleRows;       /* ClassStyleOptions rows */
    int32_t iconRow;
    int32_t cursorRow;
    int32_t backgroundRow;
    int32_t wndProcChoice;         /* 0 ExperimentalWndProc, 1 DefWindowProc */
    int32_t classMenuChoice;       /* 0 NULL, 1 EXPERIMENTAL */
    /* WindowDialog (parent and class choices stay 0) */
    uint32_t windowStyleRows;      /* WindowStyleOptions rows */
    uint32_t exStyleRows;          /* ExStyleOptions rows */
    int32_t position[4];           /* x, y, width, height; CW_DEFAULT */
    const char *caption;
    int32_t windowMenuChoice;      /* 0 NULL, 1 EXPERIMENTAL */
    /* DisplayDialog */
    int32_t showRow;               /* ShowOptions row */
    const char *text;
    int32_t textX;
    int32_t textY;
    int32_t transparent;
    int32_t event;                 /* ProgramEvent */
    /* The caption and the text as the generated literals write them, for
     * those that need escapes beyond \" and \\ (null: no others). */
    const char *captionLiteral = nullptr;
    const char *textLiteral = nullptr;
    /* 1: the text the program draws on WM_PAINT is compared, pixel for
     * pixel, with what the live window of the case draws. */
    int32_t drawingCompared = 0;
};

/* The special position value, CW_USEDEFAULT. */
#define CW_DEFAULT ((int32_t)0x80000000u)

extern const ProgramCase ProgramCases[];
extern const int ProgramCaseCount;

/* Captions and display texts that a dialog can take (typed, pasted or set
 * by WM_SETTEXT) and whose literal needs escapes: line breaks, control
 * bytes, trigraphs, each alone and within 255 bytes of quotes, backslashes
 * and Cyrillic; with the literal the generated program must write. */
struct LiteralText {
    const char *name;
    const char *text;
    const char *literal;
};

extern const LiteralText LiteralTexts[];
extern const int LiteralTextCount;

/* Commits the three dialogs with the case's settings. InitSettings must
 * have run; the settings of a previous case are overwritten entirely. */
void ApplyProgramCase(const ProgramCase *c);

#endif
