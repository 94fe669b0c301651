/* shell.h: the program's start and its main window: what WinMain runs
 * (and a test starts on a thread of its own), and the procedure of the main
 * window and of every window that is given it.
 */
#ifndef LUMEVRA_SHELL_SHELL_H
#define LUMEVRA_SHELL_SHELL_H

#include <windows.h>

/* startup.cpp: WinMain's work. With a settings file named, the program
 * opens it right after start-up, as Файл > Открыть параметры... would. */
int RunProgram(HINSTANCE instance, const WCHAR *settingsFile = 0);

/* mainwnd.cpp */
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
