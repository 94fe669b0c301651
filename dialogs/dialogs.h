/* dialogs.h: the three tabbed parameter dialogs and their pages.
 *
 * ParamDlgProc runs every parameter dialog: the tabs, one page at a time
 * under them, OK (commit) and Cancel. FillPage and ReadPage bind a page's
 * controls to the WorkingCopy by walking the option tables, and give the
 * page its tooltips.
 */
#ifndef LUMEVRA_DIALOGS_DIALOGS_H
#define LUMEVRA_DIALOGS_DIALOGS_H

#include <windows.h>

#include "settings/options.h"

/* What the opener sets for the dialog about to open. */
struct ParamDialogSetupRecord {
    const char *tabLabels[3];
    WORD pageTemplates[3];
};
extern ParamDialogSetupRecord ParamDialogSetup;

/* The menu commands "К&ласс окна...", "&Окно..." and "&Дополнительно...":
 * set up, snapshot and run the dialog of that kind, owned by the window
 * that received the command. */
void OpenParamDialog(HWND owner, ParamDialogKind kind);

INT_PTR CALLBACK ParamDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

/* pages.cpp */
void FillPage(HWND page);
void ReadPage(HWND page);

#endif
