/* readout.h: what the "Свойства окна" window says about an experimental
 * window, as text: what "Создать окно" asked for beside what the window
 * system made of it, who changed what, the hints of the known pitfalls,
 * two windows side by side, and the lines of the message log.
 *
 * A style word is named as the student wrote it, by walking the option
 * tables: a combined constant when all its bits were asked for, with its
 * parts, a constant of value 0 when its row was ticked, a bit two rows
 * share by the row that applies to this window, a synonym by the row
 * ticked, the other names in parentheses. Each bit that changed is said
 * with who changed it: the system at creation, the program's own
 * ShowWindow, or later the user or the window manager. Messages are named
 * from one table of number and name, whose rows also say how each
 * message's parameters are read (the constants they are named with are
 * the window system's, and a command's id is resource.h's).
 *
 * Portable code: the facts come in as plain numbers, the records of
 * windowfacts/window.h (the Win32 side reads them from the window), the texts go out in code page 1251 with CR LF line
 * ends, for a multi-line edit control, built in the TextBuffers of
 * text/textbuf.h.
 */
#ifndef LUMEVRA_READOUT_READOUT_H
#define LUMEVRA_READOUT_READOUT_H

#include <stdint.h>

#include "text/textbuf.h"
#include "settings/options.h"
#include "windowfacts/window.h"

/* A text as a C literal spells it, without the quotes, so that a caption
 * with line breaks or control bytes stays on its line: \" and \\, \r, \n
 * and \t, three octal digits for every other byte below 0x20. A question
 * mark stays as it is: the readout is read, not compiled. At most `limit`
 * bytes of the text are taken; an escape goes in whole or not at all. */
void AppendQuotedText(TextBuffer *out, const char *text, uint32_t limit);

/* One style word and the rows that name it: the table, the rows ticked
 * (bit r = row r), and whether the window is a child, for a bit two rows
 * share. */
struct StyleNames {
    const OptionEntry *rows;
    int count;
    uint32_t ticked;
    bool child;
};

/* A style word at the moments that tell who changed it. */
struct StyleHistory {
    uint32_t requested;       /* what CreateWindowEx was given */
    uint32_t created;         /* right after it returned */
    uint32_t shown;           /* right after the program's ShowWindow */
    uint32_t now;
    const char *showCommand;  /* the show command's name */
};

/* The name of a bit: the row of that one bit that applies to the window
 * (its context, then the ticked one, then table order), the other rows of
 * the bit in parentheses ("WS_MINIMIZEBOX (WS_GROUP)"); the bit in
 * hexadecimal ("0x00000040") when no row names it. */
void AppendBitName(TextBuffer *out, const StyleNames &names, uint32_t bit);

/* The row that names row r's constant on this window, as the lines of a
 * word name it: the row whose context applies, the ticked one before the
 * others, a first name before a synonym. */
int StyleNamingRow(const StyleNames &names, int r);

/* The largest parts of a combined constant, each by the row that names
 * it, into parts (at most max); returns how many. The part of value 0
 * (WS_OVERLAPPED) is among them. */
int StyleLargestParts(const StyleNames &names, int whole, int *parts, int max);

/* How one bit came to be, the moments joined by ", ": "запрошен" or
 * "добавлен системой при создании", "снят системой при создании",
 * "установлен"/"снят вызовом ShowWindow(SW_...)", "установлен"/"снят позже
 * (пользователем или оконным менеджером)"; "нет" for a bit the window
 * never had. */
void AppendBitStory(TextBuffer *out, const StyleHistory &history, uint32_t bit);

/* The lines of a word, "    NAME: STORY\r\n": first what was asked for,
 * each combined constant whole ("WS_CAPTION = WS_BORDER | WS_DLGFRAME") and
 * the bits no such constant holds; then, one line each, the bits asked for
 * that changed and the bits nobody asked for, with the combined constant a
 * bit completes beside it ("; вместе: WS_EX_OVERLAPPEDWINDOW"). */
void AppendStyleWord(TextBuffer *out, const StyleNames &names, const StyleHistory &history);

/* The known pitfalls whose condition holds for the request, with the
 * display settings committed now; one line each, "  - TEXT\r\n". Returns
 * how many applied. */
int AppendPitfalls(TextBuffer *out, const RequestedWindow &request);

/* The whole readout of a window "Создать окно" made. */
void FormatReadout(TextBuffer *out, const RequestedWindow &request, const ActualWindow &actual);

/* Two windows side by side: the lines in which the second differs from
 * the first (class, styles bit by bit, position, rectangles, state,
 * relations), each as the readout of either window writes it; a
 * rectangle that differs only because the system placed windows asked for
 * with CW_USEDEFAULT is set apart as the system's placement. */
void FormatComparison(TextBuffer *out, const RequestedWindow &firstRequest, const ActualWindow &first,
                      const RequestedWindow &secondRequest, const ActualWindow &second);

/* The readout of an attempt that failed: the request and the system's text
 * for the error. */
void FormatCreationFailure(TextBuffer *out, const RequestedWindow &request, uint32_t error,
                           const char *systemText);

/* ---- Messages ----------------------------------------------------------- */

/* How a message's parameters are read for the log. */
enum MessageParams {
    PARAMS_NONE,        /* in hexadecimal only */
    PARAMS_POINT,       /* x, y (lParam), the MK_ keys held (wParam): a mouse message in the
                           client area, and WM_MOVE, whose wParam is 0 */
    PARAMS_NCMOUSE,     /* the HT code (wParam), x, y on the screen (lParam) */
    PARAMS_SIZE,        /* the SIZE_ code (wParam), width x height (lParam) */
    PARAMS_ACTIVATE,    /* the WA_ code, and whether the window is minimized (wParam) */
    PARAMS_SHOW,        /* TRUE or FALSE (wParam), the SW_ cause (lParam) */
    PARAMS_WINDOWPOS,   /* the WINDOWPOS lParam points at: place, size, SWP_ flags */
    PARAMS_KEY,         /* the VK_ key (wParam) */
    PARAMS_CHAR,        /* the character (wParam), as a C literal writes it */
    PARAMS_COMMAND,     /* the command's id by its name, and where it came from (wParam) */
    PARAMS_SYSCOMMAND   /* the SC_ command (wParam) */
};

struct MessageName {
    uint16_t number;
    uint8_t frequent;   /* 1: comes at a high rate (mouse moves, hit tests, timers) */
    uint8_t params;     /* MessageParams */
    const char *name;
};

/* The whole table, in ascending order of number. */
const MessageName *MessageNameRows(int *count);
/* The row of a message number, or null when the table has none. */
const MessageName *FindMessageName(uint32_t number);
/* Whether the log leaves the message out unless asked to show frequent
 * ones. */
bool IsFrequentMessage(uint32_t number);

/* A constant of the window system by value and name, for reading a
 * message's parameters; the name without its group's prefix. */
struct ConstantName {
    uint32_t value;
    const char *name;
};
/* The groups of constants the log names parameters with. */
enum ConstantGroup {
    CONSTANTS_MK, CONSTANTS_HT, CONSTANTS_SIZE, CONSTANTS_WA, CONSTANTS_SW, CONSTANTS_SWP,
    CONSTANTS_SC, CONSTANTS_VK, CONSTANTS_IDM, CONSTANT_GROUPS
};
/* A group's rows, and the prefix of their names ("VK_"). */
const ConstantName *ConstantNameRows(int group, const char **prefix, int *count);

/* One message as the log keeps it. A WINDOWPOS that lParam points at is
 * gone once the message has been handled: its fields are taken as the
 * message comes (and not read for any other message). */
struct LoggedMessage {
    uint32_t message;
    uint32_t wParam;
    uint32_t lParam;
    int32_t windowPos[4];        /* x, y, cx, cy */
    uint32_t windowPosFlags;     /* the SWP_ flags */
};

/* One line of the log: the message's name (or its number, "0x0401"), its
 * wParam and lParam in hexadecimal, and, for the messages the table says
 * how to read, what the parameters say, after two spaces:
 * "WM_LBUTTONDOWN  wParam 0x00000001  lParam 0x0032003C  x 60, y 50, MK_LBUTTON". */
void FormatLogLine(TextBuffer *out, const LoggedMessage &m);

#endif
