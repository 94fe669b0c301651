/* winmain.cpp: the program's entry point. Only the instance is used: the
 * command line and the start-up show command are not (the main window
 * always opens maximized). */
#include "shell/shell.h"

int APIENTRY WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    return RunProgram(hInstance);
}
