/* shell.h: the application shell: start-up, the main window with its source
 * viewer, and the experimental windows that "Создать окно" creates.
 */
#ifndef LUMEVRA_SHELL_SHELL_H
#define LUMEVRA_SHELL_SHELL_H

#include <windows.h>

/* Program-wide handles (startup.cpp, mainwnd.cpp). */
extern HINSTANCE hInst;
extern HWND hMainWnd;
extern HWND hEditWnd;      /* the newest viewer */
extern HFONT hEditFont;    /* the newest viewer's font */
extern LOGFONTA TabLogFont;

/* startup.cpp: WinMain's work, callable from a test too. */
int RunProgram(HINSTANCE instance);
void RegisterClasses(HINSTANCE instance);
int CreateMainWindow(HINSTANCE instance);
/* Fills the WindowSystem table with the real calls (platform_win32.cpp). */
void InstallWindowSystem();
/* Registers ExperimentalClass from the ExperimentalClassRecord. */
ATOM RegisterExperimentalClass();

/* mainwnd.cpp */
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/* experimental.cpp */
struct WindowNode {
    HWND window;
    WindowNode *next;
};
extern WindowNode *ExperimentalWindowList;
void CreateExperimentalWindow();
void DestroyExperimentalWindowList();
LRESULT CALLBACK ExperimentalWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void DrawDisplayText(HDC hdc);

#endif
