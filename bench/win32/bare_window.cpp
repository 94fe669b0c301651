/* bare_window.cpp: the yardstick for the program's start-up time.
 *
 * A bare Win32 program built the same way as lumevra.exe that does the least
 * a program with a text viewer must: registers a class, creates and shows a
 * window with an edit control and sets a 1.5 KB text of 65 lines in it.
 */
#include "bench_support.h"

static LRESULT CALLBACK BareWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

int APIENTRY WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    static char text[1496];
    /* Lines of 21 letters ending CR LF, as the program's own text ends
     * them: an edit control shows a bare LF as no line end at all, and
     * lays out one long line instead. */
    for (int i = 0; i < 1495; i++)
        text[i] = i % 23 == 21 ? '\r' : i % 23 == 22 ? '\n' : (char)('a' + i % 26);

    RegisterBareClass(instance, BareWndProc, "BareWindow");
    HWND main = CreateWindowExA(0, "BareWindow", "Bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, instance, NULL);
    RECT rc;
    GetClientRect(main, &rc);
    HWND edit = CreateWindowExA(0, "Edit", NULL, 0x503008C4, 0, 0, rc.right, rc.bottom, main, NULL,
                                instance, NULL);
    ShowWindow(main, SW_SHOWMAXIMIZED);
    UpdateWindow(main);
    SetWindowTextA(edit, text);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
