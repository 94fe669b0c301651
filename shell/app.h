/* app.h: the program-wide handles: the instance, the main window, the
 * newest viewer and its font, and the description of the dialogs' tab font.
 * The shell keeps them; the parameter dialogs get what they need of them
 * through ParamDialogHost (dialogs/dialogs.h).
 */
#ifndef LUMEVRA_SHELL_APP_H
#define LUMEVRA_SHELL_APP_H

#include <windows.h>

extern HINSTANCE hInst;
extern HWND hMainWnd;
extern HWND hEditWnd;      /* the newest viewer */
extern HFONT hEditFont;    /* the newest viewer's font */
extern LOGFONTA TabLogFont;

#endif
