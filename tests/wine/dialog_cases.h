/* dialog_cases.h: the three parameter dialogs as the Wine tests open and
 * drive them: the menu command, the caption, the tab labels, one control
 * that tells each page apart, and the steps a user takes with them.
 */
#ifndef LUMEVRA_TESTS_WINE_DIALOG_CASES_H
#define LUMEVRA_TESTS_WINE_DIALOG_CASES_H

#include "tests/wine/harness.h"

#include "settings/options.h"

struct DialogCase {
    const char *name;
    WPARAM command;
    ParamDialogKind kind;
    const char *caption;
    int tabs;
    const char *labels[3];
    int pageMarks[3];   /* one control of each page */
};

extern const DialogCase ClassCase;
extern const DialogCase WindowCase;
extern const DialogCase DisplayCase;
extern const DialogCase *const AllDialogs[3];

/* The page on screen: the dialog's child dialog. */
HWND PageOf(HWND dialog);
HWND TabOf(const DialogCase &c, HWND dialog);
/* The index of the page on screen, told by its controls; -1 if none. */
int ShownPage(const DialogCase &c, HWND dialog);
/* Gives the dialog's menu command in a window and waits for the dialog and
 * its page. */
HWND OpenFrom(HWND window, const DialogCase &c);
HWND Open(const DialogCase &c);
/* Clicks a tab and waits until its page is on screen. */
bool ShowTab(const DialogCase &c, HWND dialog, int index);
/* Opens the dialog and brings the tab to the screen; null if either fails. */
HWND OpenAt(const DialogCase &c, int tab);
/* Clicks OK or Cancel and waits until the dialog is gone. */
bool CloseWith(HWND dialog, int button);

#endif
