/* rules.h: the rules by which the window system makes a window of what
 * "Создать окно" asks for, as one table with each rule's reason: the
 * requests CreateWindowEx refuses, the bits it adds and removes, the state
 * ShowWindow leaves, the sizes it keeps, the owner it gives a window that
 * is not a child; and the facts no rule can tell from the settings alone
 * (the screen's size, the process's start-up show command).
 *
 * What the batch check decides of a window, what "Проверить" says of an
 * attempt that made none, and the readout's reading of a live window take
 * their rules from here, and nothing else states them.
 *
 * Portable code: the bits are the option tables' rows (settings/options.h),
 * read at run time; the reasons are in code page 1251.
 */
#ifndef LUMEVRA_WINDOWFACTS_RULES_H
#define LUMEVRA_WINDOWFACTS_RULES_H

#include <stdint.h>

#include "settings/options.h"

/* The states of a shown window, as expect.state names them. */
enum WindowState { STATE_NORMAL, STATE_MAXIMIZED, STATE_MINIMIZED, STATE_HIDDEN, STATE_COUNT };

/* A fact that the rules cannot tell. */
enum { WINDOW_FACT_UNKNOWN = -1 };

/* What a request asks of the system, as the rules read it. */
struct WindowAsk {
    uint32_t style;           /* the CreateWindowEx arguments */
    uint32_t exStyle;
    int32_t parentChoice;     /* ParentChoices row */
    int32_t showRow;          /* ShowOptions row; -1: none */
    int32_t position[4];      /* x, y, width, height; CW_USEDEFAULT as POSITION_DEFAULT */
};

/* The request of a settings image, as "Создать окно" would make it. */
void AskOfSettings(const SettingsImage &image, WindowAsk *ask);

/* What a rule does. */
enum WindowRuleKind {
    RULE_NO_WINDOW,       /* CreateWindowEx makes no window */
    RULE_ADDS,            /* at creation the row's bits are added to the word */
    RULE_REMOVES,         /* at creation they are taken from it */
    RULE_CREATED_STATE_UNKNOWN,   /* the state CreateWindowEx leaves cannot be told */
    RULE_STATE_UNKNOWN,   /* the state after ShowWindow cannot be told */
    RULE_SIZE_UNKNOWN     /* the outer size cannot be told */
};

/* The word a rule's bits belong to. */
enum WindowRuleWord { RULE_WORD_NONE, RULE_WORD_STYLE, RULE_WORD_EXSTYLE };

struct WindowRule {
    const char *name;                        /* for the tests and the readout's lines */
    int32_t kind;                            /* WindowRuleKind */
    bool (*applies)(const WindowAsk &ask);   /* on the request, and the words as the rules before left them */
    int32_t word;                            /* WindowRuleWord of RULE_ADDS and RULE_REMOVES */
    int32_t row;                             /* the row of their bits in that word's table; of
                                                RULE_SIZE_UNKNOWN, the sizes: bit 0 width, bit 1 height */
    uint32_t error;                          /* RULE_NO_WINDOW: the error the system reports; 0: none told */
    const char *reason;
};

/* The whole table, in the order the system applies it. */
const WindowRule *WindowRuleRows(int *count);

/* Whether a window of this style is a child: WS_CHILD without WS_POPUP
 * (with both, the system makes a top-level window that the given window
 * owns). */
bool IsChildStyle(uint32_t style);

/* The rule by which no window is made of the request, or null. */
const WindowRule *RefusingRule(const WindowAsk &ask);

/* The words after CreateWindowEx, before ShowWindow: the bits the system
 * added and removed (WS_VISIBLE, WS_MINIMIZE and WS_MAXIMIZE as asked). */
void CreatedWords(const WindowAsk &ask, uint32_t *style, uint32_t *exStyle);

/* What ShowWindow leaves: the state, or WINDOW_FACT_UNKNOWN. */
int32_t ShownState(const WindowAsk &ask);

/* The style word after ShowWindow, and the bits of it that cannot be
 * told (the state's, when the state cannot be). */
void ShownStyle(const WindowAsk &ask, uint32_t *style, uint32_t *unknown);

/* The outer width (d = 0) or height (d = 1) the window has after
 * ShowWindow, or WINDOW_FACT_UNKNOWN. */
int32_t ShownSize(const WindowAsk &ask, int d);

/* The ParentChoices row of the window the new one is attached to: a child's
 * parent as given; a window that is not a child is owned by the top-level
 * window of the one given. */
int32_t AttachedChoice(const WindowAsk &ask);

/* The reason why no window is made of these settings, in the program's
 * words ("WS_CHILD без родительского окна: ..."), or null when a window
 * is made. */
const char *CreationRefusal(const SettingsImage &image);

#endif
