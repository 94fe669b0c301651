/* experimental.cpp: the experimental windows (not yet built). */
#include "shell/shell.h"

WindowNode *ExperimentalWindowList;

void CreateExperimentalWindow() {}
void DestroyExperimentalWindowList() {}
void DrawDisplayText(HDC) {}

LRESULT CALLBACK ExperimentalWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
