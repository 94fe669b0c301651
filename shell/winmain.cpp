/* winmain.cpp: the program's entry point and its command line.
 *
 *   lumevra.exe                  the program, as it always starts
 *   lumevra.exe FILE             the program, opening the settings file
 *                                FILE right after start-up
 *   lumevra.exe /print [FILE]    print mode: the program text for FILE, or
 *                                for the start-up settings, on standard
 *                                output; no window is made
 *
 * The start-up show command is not used (the main window always opens
 * maximized). The arguments come as the C run-time splits the command line,
 * in the ANSI code page.
 */
#include <stdlib.h>

#include "shell/shell.h"

static const char UsageText[] = "Запуск программы:\n\n"
                                "lumevra.exe\n"
                                "lumevra.exe ФАЙЛ.lumevra\n"
                                "lumevra.exe /print [ФАЙЛ.lumevra]";

int APIENTRY WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    if (__argc >= 2 && lstrcmpiA(__argv[1], "/print") == 0) {
        if (__argc > 3)
            return RefusePrintArguments(UsageText);
        return RunPrintMode(__argc == 3 ? __argv[2] : 0);
    }
    if (__argc > 2) {
        MessageBoxA(NULL, UsageText, "Lumevra", MB_OK | MB_ICONERROR);
        return 1;
    }
    return RunProgram(hInstance, __argc == 2 ? __argv[1] : 0);
}
