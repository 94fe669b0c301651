/* dialogs.h: the three tabbed parameter dialogs and their pages.
 *
 * ParamDlgProc runs every parameter dialog: the tabs, one page at a time
 * under them, OK (commit) and Cancel. FillPage and ReadPage bind a page's
 * controls to the WorkingCopy by walking the option tables, and give the
 * page its tooltips.
 *
 * ParamDialogs is the one description of the three dialogs: for each kind
 * its host template and, per page, the tab label, the page template, the
 * bindings between the page's controls and the WorkingCopy, and the rows
 * whose tooltips the page shows (dialog_table.cpp).
 */
#ifndef LUMEVRA_DIALOGS_DIALOGS_H
#define LUMEVRA_DIALOGS_DIALOGS_H

#include <windows.h>

#include "settings/options.h"

enum { MAX_PAGES = 3, PARAM_DIALOG_COUNT = 3 };

/* What the opener sets for the dialog about to open. */
struct ParamDialogSetupRecord {
    const char *tabLabels[MAX_PAGES];
    WORD pageTemplates[MAX_PAGES];
};
extern ParamDialogSetupRecord ParamDialogSetup;

/* The record of the open parameter dialog, kept in its GWLP_USERDATA. */
struct ParamDialogState {
    HWND tabControl;                    /* child whose id is activeDialog */
    HWND pageWindow;                    /* the page shown now, or null */
    const void *templates[MAX_PAGES];   /* locked page templates */
};

/* How one group of a page's controls is bound to the WorkingCopy. */
enum BindingKind {
    BIND_CHECKBOXES,     /* one check box per row, flags */
    BIND_RADIOGROUP,     /* one auto radio group over the rows, flags */
    BIND_DROPLIST,       /* a drop-down list: items, index = working value */
    BIND_POSITIONTEXT,   /* the texts of the position combo boxes */
    BIND_POSITIONITEM,   /* their single list item "CW_USEDEFAULT" */
    BIND_TEXT,           /* an edit field holding a text */
    BIND_NUMBER,         /* an edit field holding a signed number */
    BIND_BACKGROUNDMODE  /* the opaque / transparent radio pair */
};

struct PageBinding {
    BindingKind kind;
    OptionEntry *rows;           /* the first bound row */
    int count;                   /* rows bound, from the first */
    int32_t *values;             /* flags or scalars, one per row */
    char *text;                  /* BIND_TEXT: the working text buffer */
    const char *const *items;    /* BIND_DROPLIST: the list's items */
    int itemCount;
};

/* Rows first..last of a table show their tooltips on a page. */
struct TooltipRange {
    OptionEntry *rows;
    int first;
    int last;
};

struct PageDescription {
    const char *tabLabel;
    WORD pageTemplate;
    const PageBinding *bindings;
    int bindingCount;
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
/* The table whose rows these are, or null. */
const OptionTable *OptionTableOf(const OptionEntry *rows);

/* The parameter dialog that is open, or null. Set when it initialises and
 * cleared on every way it ends; while it is set no second one opens. */
extern HWND OpenParamDialogWindow;
/* The tab control's font, made from TabLogFont at each opening. */
extern HFONT TabFont;

/* The menu commands "К&ласс окна...", "&Окно..." and "&Дополнительно...":
 * set up, snapshot and run the dialog of that kind, owned by the window
 * that received the command. If a parameter dialog is open already, it is
 * brought to the front instead. */
void OpenParamDialog(HWND owner, ParamDialogKind kind);

INT_PTR CALLBACK ParamDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
BOOL InitParamDialog(HWND dialog);
void SwitchPage(HWND dialog);
void AcceptParamDialog(HWND dialog);
void CancelParamDialog(HWND dialog);

/* pages.cpp */
void FillPage(HWND page);
void ReadPage(HWND page);

/* tooltips.cpp: the page's tooltip control (null when it could not be
 * created, after telling the user), and its tools. */
HWND CreatePageTooltip(HWND page);
void AddPageTools(HWND tooltip, HWND page, const PageDescription *description);
/* Deletes the tools of the page on screen, before the page is destroyed. */
void RemovePageTools();

#endif
