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

/* print_mode.cpp: "/print [--] [FILE | -]", the arguments after /print:
 * the program text for FILE (none: the start-up settings; "-": the file on
 * standard input) on standard output; the exit code, 0 or 1. --help: the
 * usage text (code page 1251) on standard output; arguments print mode
 * does not take: the usage on standard error, exit code 1. */
int RunPrintMode(int count, WCHAR **arguments, const char *usage);

/* mainwnd.cpp */
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
