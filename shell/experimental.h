/* experimental.h: the experimental windows that "Создать окно" creates,
 * the list that records them, their window procedure and their class.
 */
#ifndef LUMEVRA_SHELL_EXPERIMENTAL_H
#define LUMEVRA_SHELL_EXPERIMENTAL_H

#include <windows.h>

struct WindowNode {
    HWND window;
    WindowNode *next;
};
/* Every window "Создать окно" created and that still exists, newest first. */
extern WindowNode *ExperimentalWindowList;

void CreateExperimentalWindow();
void DestroyExperimentalWindowList();
/* The same for a command of the program's own (opening a settings file):
 * a window that MainWndProc serves is closed without ending the program,
 * and the main window's viewer gets the program text again (mainwnd.cpp). */
void DestroyExperimentalWindowsSparingProgram();
LRESULT CALLBACK ExperimentalWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
/* Draws the committed display text, as the chosen event does. */
void DrawDisplayText(HDC hdc);
/* Registers ExperimentalClass from the ExperimentalClassRecord. */
ATOM RegisterExperimentalClass();

#endif
