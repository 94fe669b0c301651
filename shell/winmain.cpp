/* winmain.cpp: the program's entry point and its command line.
 *
 *   lumevra.exe                  the program, as it always starts
 *   lumevra.exe FILE             the program, opening the settings file
 *                                FILE right after start-up
 *   lumevra.exe /print [--] [FILE | -]
 *                                print mode: the program text for FILE,
 *                                for the file on standard input, or for
 *                                the start-up settings, on standard
 *                                output; no window is made
 *
 * The start-up show command is not used (the main window always opens
 * maximized). The arguments come as the C run-time splits the wide command
 * line, so that a file's name reaches the system exactly as it was given,
 * whatever its letters.
 */
#include <stdlib.h>

#include "errors/errors.h"
#include "printmode/print_win32.h"
#include "shell/shell.h"

static const char UsageText[] = "Запуск программы:\n\n"
                                "lumevra.exe\n"
                                "lumevra.exe ФАЙЛ.lumevra\n"
                                "lumevra.exe /print [--] [ФАЙЛ.lumevra | -]\n"
                                "lumevra.exe /print --check [--csv] [--] УПРАЖНЕНИЕ ОТВЕТ...";

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int)
{
    if (__argc >= 2 && lstrcmpiW(__wargv[1], L"/print") == 0)
        return RunPrintMode(__argc - 2, __wargv + 2, UsageText);
    if (__argc > 2) {
        ShowErrorBox(NULL, UsageText);
        return 1;
    }
    return RunProgram(hInstance, __argc == 2 ? __wargv[1] : 0);
}
