/* internal.h: what the files of dialogs/ share among themselves (and the
 * tests that look inside an open dialog); nothing else includes it.
 *
 * ParamDialogs describes the three dialogs: for each kind its host template
 * and, per page, the tab label, the page template and the rows whose
 * tooltips the page shows (dialog_table.cpp); which controls a page binds
 * to the WorkingCopy is the settings' WorkingBindings table. An open dialog
 * keeps everything it makes in its ParamDialogState.
 */
#ifndef LUMEVRA_DIALOGS_INTERNAL_H
#define LUMEVRA_DIALOGS_INTERNAL_H

#include <windows.h>

#include "dialogs/dialogs.h"
#include "settings/options.h"

enum { MAX_PAGES = 3, PARAM_DIALOG_COUNT = 3 };

/* What the opener sets for the dialog about to open. */
struct ParamDialogSetupRecord {
    const char *tabLabels[MAX_PAGES];
    WORD pageTemplates[MAX_PAGES];
};
extern ParamDialogSetupRecord ParamDialogSetup;

/* Everything an open parameter dialog owns, kept in its GWLP_USERDATA from
 * WM_INITDIALOG and freed by its WM_NCDESTROY, however the dialog ends. */
struct ParamDialogState {
    HWND tabControl;                    /* child whose id is activeDialog */
    HWND pageWindow;                    /* the page shown now, or null */
    const void *templates[MAX_PAGES];   /* locked page templates */
    HFONT tabFont;                      /* made from the host's tab font */
    HWND pageTooltip;                   /* the shown page's tooltip control */
};

/* The state of an open parameter dialog, or null. */
ParamDialogState *StateOf(HWND dialog);

/* The parameter dialog that is open, or null: set by its WM_INITDIALOG and
 * cleared by its WM_NCDESTROY; while it is set no second one opens. */
extern HWND OpenParamDialogWindow;

/* Selects a tab and shows its page, as a click on the tab does; the focus
 * stays on the tabs if it was there. */
void ShowPage(HWND dialog, int index);

/* dialog_keys.cpp: Ctrl+Tab and its kin switch the tabs, and the arrow keys
 * pass over labels and group boxes, in every parameter dialog of the
 * thread once this has run; the first dialog's WM_INITDIALOG runs it. */
void InstallDialogKeys();
/* The hook removed again, at the end of the program (EndParamDialogs). */
void RemoveDialogKeys();

/* Rows first..last of a table show their tooltips on a page. */
struct TooltipRange {
    OptionEntry *rows;
    int first;
    int last;
};

struct PageDescription {
    const char *tabLabel;
    WORD pageTemplate;
    const TooltipRange *tooltips;
    int tooltipCount;
};

struct ParamDialogDescription {
    ParamDialogKind kind;
    WORD dialogTemplate;
    int pageCount;
    PageDescription pages[MAX_PAGES];
};

extern const ParamDialogDescription ParamDialogs[PARAM_DIALOG_COUNT];

/* The row of a dialog kind, or null. */
const ParamDialogDescription *FindParamDialog(ParamDialogKind kind);
/* The page that activeDialog and currentPage name, or null. */
const PageDescription *CurrentPageDescription();

/* pages.cpp: a new page is filled from the WorkingCopy and given its
 * tooltips; a page about to go is read back into it. Both act on the page
 * that activeDialog and currentPage name. */
void FillPage(HWND page);
void ReadPage(HWND page);

/* tooltips.cpp: the page's tooltip control (null when it could not be
 * created, after telling the user), its tools, and their removal before the
 * page is destroyed. */
HWND CreatePageTooltip(HWND page);
void AddPageTools(HWND tooltip, HWND page, const PageDescription *description);
void RemovePageTools(HWND tooltip);

#endif
