/* app.h: the program-wide handles, kept by the shell and read wherever a
 * window, a font or the instance is needed.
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
