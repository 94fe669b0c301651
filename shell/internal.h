/* internal.h: what the files of shell/ share among themselves. */
#ifndef LUMEVRA_SHELL_INTERNAL_H
#define LUMEVRA_SHELL_INTERNAL_H

#include <stdint.h>

#include <windows.h>

#include "settings/options.h"

/* Fills the WindowSystem table with the real calls (platform_win32.cpp). */
void InstallWindowSystem();

/* A height in pixels meant for a screen of 96 dots per inch, for this
 * screen: the same at 96, half as much again at 144 (startup.cpp). */
int ScaledToScreen(int pixels);

/* A parameter dialog as its menu item opens it: on its remembered page
 * (page -1), or on the page given with the focus on a control; "Откуда
 * строка" is told while it is open (mainwnd.cpp). */
void RunParamDialog(HWND owner, ParamDialogKind kind, int page, int control);

#endif
