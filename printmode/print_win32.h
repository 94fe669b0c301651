/* print_win32.h: print mode as lumevra.exe runs it (print_win32.cpp):
 * what WinMain calls for "/print". */
#ifndef LUMEVRA_PRINTMODE_PRINT_WIN32_H
#define LUMEVRA_PRINTMODE_PRINT_WIN32_H

#include <windows.h>

/* "/print [--] [FILE | -]", the arguments after /print: the program text
 * for FILE (none: the start-up settings; "-": the file on standard input)
 * on standard output; the exit code, 0 or 1. --help: the usage text (code
 * page 1251) on standard output; arguments print mode does not take: the
 * usage on standard error, exit code 1. */
int RunPrintMode(int count, WCHAR **arguments, const char *usage);

#endif
