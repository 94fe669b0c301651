/* dialog_keys.cpp: the keys of an open parameter dialog that the dialog
 * manager does not give it by itself.
 *
 * Ctrl+Tab and Ctrl+PgDn show the next tab, Ctrl+Shift+Tab and Ctrl+PgUp
 * the previous one, wrapping round, as in every tabbed dialog. The arrow
 * keys walk a group of controls as the dialog manager does, but never stop
 * on a label or a group box inside the group: those cannot show the focus.
 * Both are seen before the dialog manager, by a message filter hook (the
 * modal loop hands every message to the hook first). The hook is installed
 * once, when the first dialog opens on its thread, and stays: it acts only
 * while a parameter dialog is open, and installing it anew at every open
 * would cost each open a round of requests to the window system.
 */
#include "dialogs/internal.h"

#include <commctrl.h>

/* A label or a group box: a control that takes no focus of its own. */
static bool ShowsNoFocus(HWND control)
{
    LRESULT code = SendMessageA(control, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_STATIC)
        return true;
    return (code & DLGC_BUTTON) && (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

/* Ctrl+Tab, Ctrl+PgDn: +1; Ctrl+Shift+Tab, Ctrl+PgUp: -1; anything else 0. */
static int TabStep(const MSG *msg)
{
    if (!(GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000))
        return 0;
    switch (msg->wParam) {
    case VK_TAB:   return (GetKeyState(VK_SHIFT) & 0x8000) ? -1 : +1;
    case VK_NEXT:  return +1;
    case VK_PRIOR: return -1;
    default:       return 0;
    }
}

static bool StepTabs(HWND dialog, int step)
{
    ParamDialogState *state = StateOf(dialog);
    if (state == NULL)
        return false;
    int count = (int)SendMessageA(state->tabControl, TCM_GETITEMCOUNT, 0, 0);
    if (count <= 0)
        return false;
    int index = (int)SendMessageA(state->tabControl, TCM_GETCURSEL, 0, 0);
    ShowPage(dialog, (index + step + count) % count);
    return true;
}

/* An arrow key on a control that does not take the arrows itself: when the
 * next control of the group shows no focus, the walk goes on past it, and
 * the control it ends on is treated as the dialog manager treats the next
 * one (a radio button is checked as it takes the focus). Returns false
 * when the dialog manager can do it alone. */
static bool StepInGroup(HWND dialog, const MSG *msg)
{
    if (GetKeyState(VK_CONTROL) & 0x8000)
        return false;
    BOOL previous;
    switch (msg->wParam) {
    case VK_LEFT: case VK_UP:    previous = TRUE; break;
    case VK_RIGHT: case VK_DOWN: previous = FALSE; break;
    default: return false;
    }
    HWND focus = msg->hwnd;
    if (SendMessageA(focus, WM_GETDLGCODE, msg->wParam, (LPARAM)msg) & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))
        return false;
    HWND next = GetNextDlgGroupItem(dialog, focus, previous);
    if (next == NULL || !ShowsNoFocus(next))
        return false;
    HWND first = next;
    while (next != NULL && next != focus && ShowsNoFocus(next)) {
        next = GetNextDlgGroupItem(dialog, next, previous);
        if (next == first)
            next = NULL;
    }
    if (next == NULL || next == focus)
        return true;   /* nothing else in the group: the focus stays */
    if (SendMessageA(next, WM_GETDLGCODE, msg->wParam, (LPARAM)msg) == (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
        SetFocus(next);
        if ((GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
            SendMessageA(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
            SendMessageA(next, BM_CLICK, 1, 0);
    } else {
        SendMessageA(dialog, WM_NEXTDLGCTL, (WPARAM)next, TRUE);
    }
    return true;
}

static LRESULT CALLBACK DialogKeysHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *msg = (const MSG *)lParam;
    HWND dialog = OpenParamDialogWindow;
    if (code == MSGF_DIALOGBOX && dialog != NULL && msg->message == WM_KEYDOWN &&
        (msg->hwnd == dialog || IsChild(dialog, msg->hwnd))) {
        int step = TabStep(msg);
        if (step != 0 ? StepTabs(dialog, step) : StepInGroup(dialog, msg))
            return TRUE;
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

/* The hook and the thread it watches. The program's end lets it go, so a
 * program started again on another thread (as the Win32 tests do) gets
 * one of its own. */
static HHOOK DialogKeysHookHandle;
static DWORD DialogKeysThread;

void InstallDialogKeys()
{
    DWORD thread = GetCurrentThreadId();
    if (DialogKeysHookHandle != NULL && DialogKeysThread == thread)
        return;
    DialogKeysHookHandle = SetWindowsHookExA(WH_MSGFILTER, DialogKeysHook, NULL, thread);
    DialogKeysThread = thread;
}

void RemoveDialogKeys()
{
    if (DialogKeysHookHandle != NULL)
        UnhookWindowsHookEx(DialogKeysHookHandle);
    DialogKeysHookHandle = NULL;
    DialogKeysThread = 0;
}
