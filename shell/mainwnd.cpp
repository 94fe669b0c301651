/* mainwnd.cpp: MainWndProc, the procedure of the main window and of every
 * experimental window that is given it, and the About box.
 *
 * The main window's whole client area is the SourceViewer, a read-only edit
 * control in a Courier font. MainWndProc keeps no state per window: it works
 * on the shared hEditWnd and hEditFont, which each WM_CREATE it handles
 * replaces with a new viewer and font, so the newest viewer receives the
 * program text, the Copy and Select-all commands, the resizing and the focus.
 * Ctrl+A in a viewer selects all, as the menu command does.
 */
#include "shell/shell.h"

#include <commctrl.h>

#include "dialogs/dialogs.h"
#include "resources/resource.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/internal.h"
#include "shell/save_program.h"
#include "shell/settings_files.h"
#include "windowprops/windowprops.h"
#include "exercisewnd/exercisewnd.h"
#include "exercisedlg/exercisedlg.h"
#include "originwnd/originwnd.h"

HWND hEditWnd;
HFONT hEditFont;

/* A read-only multi-line edit with both scroll bars and no border. */
static const DWORD SourceViewerStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                       ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY;

static INT_PTR CALLBACK AboutDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/* Ctrl+A in a viewer selects its whole text, as Правка > Выделить все
 * does; the key comes to the edit control as the character 1. */
static LRESULT CALLBACK ViewerKeysProc(HWND viewer, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR)
{
    if (message == WM_CHAR && wParam == 'A' - '@') {
        SendMessageA(viewer, EM_SETSEL, 0, -1);
        return 0;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(viewer, ViewerKeysProc, id);
    return DefSubclassProc(viewer, message, wParam, lParam);
}

/* A viewer filling the window's client area, and its font: 14 pixels at
 * 96 dots per inch, as many more as the screen has more. */
static LRESULT OnCreate(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    hEditWnd = CreateWindowExA(0, "Edit", NULL, SourceViewerStyle, 0, 0,
                               rc.right - rc.left, rc.bottom - rc.top,
                               hwnd, NULL, hInst, NULL);
    hEditFont = CreateFontA(ScaledToScreen(14), 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            FF_MODERN | FIXED_PITCH, "Courier");
    SendMessageA(hEditWnd, WM_SETFONT, (WPARAM)hEditFont, 1);
    SetWindowSubclass(hEditWnd, ViewerKeysProc, 0, 0);
    FollowNewestViewer();
    return 0;
}

/* The viewer always covers the whole client area. */
static LRESULT OnSize(LPARAM lParam)
{
    MoveWindow(hEditWnd, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    return 0;
}

static LRESULT OnSetFocus()
{
    SetFocus(hEditWnd);
    return 0;
}

/* Set while a command of the program's own closes the experimental
 * windows: those that MainWndProc serves go without ending the program. */
static BOOL SparingProgram;

/* The main window, or any window MainWndProc serves, is gone: the program
 * ends; but while SparingProgram holds, an experimental window only takes
 * its own viewer's font with it. */
static LRESULT OnDestroy(HWND hwnd)
{
    if (SparingProgram && hwnd != hMainWnd) {
        HWND viewer = FindWindowExA(hwnd, NULL, "Edit", NULL);
        if (viewer != NULL)
            DeleteObject((HFONT)SendMessageA(viewer, WM_GETFONT, 0, 0));
        return 0;
    }
    DeleteObject(hEditFont);
    PostQuitMessage(0);
    return 0;
}

void DestroyExperimentalWindowsSparingProgram()
{
    SparingProgram = TRUE;
    DestroyExperimentalWindowList();
    SparingProgram = FALSE;
    hEditWnd = FindWindowExA(hMainWnd, NULL, "Edit", NULL);
    hEditFont = (HFONT)SendMessageA(hEditWnd, WM_GETFONT, 0, 0);
    FollowNewestViewer();
    /* The window that had the focus may have been one of them (a viewer
     * of theirs took it): the main window has it then. */
    if (GetActiveWindow() == NULL)
        SetForegroundWindow(hMainWnd);
}

/* The read-only viewer is drawn on white. */
static LRESULT OnCtlColorStatic()
{
    return (LRESULT)GetStockObject(WHITE_BRUSH);
}

/* A parameter dialog as its menu item opens it, on its remembered page
 * (page -1) or on the one given with the focus on a control; while it is
 * open, "Откуда строка" opens none. */
void RunParamDialog(HWND owner, ParamDialogKind kind, int page, int control)
{
    NoteModalDialog(true);
    OpenParamDialogAt(owner, kind, page, control);
    NoteModalDialog(false);
}

/* Menu commands; the command id is the whole wParam, as menus send it. */
static LRESULT OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case IDM_ABOUT:
        NoteModalDialog(true);
        DialogBoxParamA(hInst, "AboutBox", hwnd, AboutDlgProc, 0);
        NoteModalDialog(false);
        return 0;
    case IDM_EXIT:
        /* Ends the message loop at once; nothing is destroyed first. */
        PostMessageA(hwnd, WM_QUIT, 0, 0);
        return 0;
    case IDM_CREATEWINDOW:
        CreateExperimentalWindow();
        return 0;
    case IDM_OPENSETTINGS:
        AskAndOpenSettings(hwnd);
        return 0;
    case IDM_SAVESETTINGS:
        AskAndSaveSettings(hwnd);
        return 0;
    case IDM_SAVEPROGRAM:
        SaveProgram(hwnd);
        return 0;
    case IDM_SAVEEXERCISE:
        SaveNewExercise(hInst, hwnd);
        return 0;
    case IDM_WINDOWPROPS:
        OpenWindowProps(hInst, hMainWnd);
        return 0;
    case IDM_EXERCISE:
        OpenExerciseWindow(hInst, hMainWnd);
        return 0;
    case IDM_CLASSDLG:
        RunParamDialog(hwnd, ClassDialog, -1, 0);
        return 0;
    case IDM_WINDOWDLG:
        RunParamDialog(hwnd, WindowDialog, -1, 0);
        return 0;
    case IDM_DISPLAYDLG:
        RunParamDialog(hwnd, DisplayDialog, -1, 0);
        return 0;
    case IDM_LINEORIGIN:
        OpenOriginWindow(hInst, hMainWnd);
        return 0;
    case IDM_COPY:
        SendMessageA(hEditWnd, WM_COPY, 0, 0);
        return 0;
    case IDM_SELECTALL:
        SendMessageA(hEditWnd, EM_SETSEL, 0, -1);
        return 0;
    default:
        return DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
    }
}

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:         return OnCreate(hwnd);
    case WM_SIZE:           return OnSize(lParam);
    case WM_SETFOCUS:       return OnSetFocus();
    case WM_DESTROY:        return OnDestroy(hwnd);
    case WM_CTLCOLORSTATIC: return OnCtlColorStatic();
    case WM_COMMAND:        return OnCommand(hwnd, wParam, lParam);
    default:                return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

/* The About box: three centred lines and OK; Esc closes it too. */
static INT_PTR CALLBACK AboutDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(hwnd, 0);
        return 1;
    }
    return 0;
}
