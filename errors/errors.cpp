/* errors.cpp: the system's text for an error code, and the program's
 * error box (see errors.h). */
#include "errors/errors.h"

// Fetches the system's text for error codes and shows the program's message boxes. The narrow text
// function converts the result of the wide one, and the error boxes hand on from narrow to wide to
// titled, so one call draws them all. Captions and narrow error texts are converted from code page
// 1251 on each call. The choice box renames the buttons of an ordinary Yes/No box through a thread
// hook, which gets its texts and handle from file statics; so only one question can be prepared at
// a time.
static const char ErrorBoxCaption[] = "Lumevra";

DWORD SystemErrorTextW(DWORD error, WCHAR *text, DWORD capacity, SystemTextForm form)
{
    // No arguments are passed, so inserts such as %1 must be left in the text unexpanded.
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error,
                             MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, capacity, NULL);
    if (n == 0) {
        text[0] = 0;
        return 0;
    }
    // Trims from the end and keeps n in step: "Access is denied." with its line end goes from 19
    // characters to 17.
    if (form == SYSTEM_TEXT_TRIMMED)
        while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L' '))
            text[--n] = 0;
    return n;
}

DWORD SystemErrorText(DWORD error, char *text, DWORD capacity, SystemTextForm form)
{
    WCHAR wide[1024];
    text[0] = '\0';
    if (SystemErrorTextW(error, wide, sizeof wide / sizeof wide[0], form) == 0)
        return 0;
    // With length -1 the terminating zero is converted and counted too, so "abc" gives 4 and 3 is
    // returned. A text that does not fit capacity gives 0.
    int n = WideCharToMultiByte(CP_ACP, 0, wide, -1, text, (int)capacity, NULL, NULL);
    if (n == 0) {
        text[0] = '\0';
        return 0;
    }
    return (DWORD)(n - 1);
}

const char CreateWindowExGaveNoReason[] = "CreateWindowEx вернула NULL, не сообщив причины (GetLastError() = 0).";

void ShowErrorBoxTitledW(HWND owner, const WCHAR *text, const WCHAR *caption)
{
    MessageBoxW(owner, text, caption, MB_OK | MB_ICONERROR);
}

void ShowErrorBoxW(HWND owner, const WCHAR *text)
{
    // The size counts the terminating zero, and code page 1251 turns each byte into one WCHAR, so
    // the caption fits exactly.
    WCHAR caption[sizeof ErrorBoxCaption];
    MultiByteToWideChar(1251, 0, ErrorBoxCaption, -1, caption, sizeof caption / sizeof caption[0]);
    ShowErrorBoxTitledW(owner, text, caption);
}

void ShowFailureBox(HWND owner, const char *text, const char *caption, UINT type)
{
    MessageBoxA(owner, text, caption, type);
}

void ShowNoticeBoxW(HWND owner, const WCHAR *text)
{
    WCHAR caption[sizeof ErrorBoxCaption];
    MultiByteToWideChar(1251, 0, ErrorBoxCaption, -1, caption, sizeof caption / sizeof caption[0]);
    MessageBoxW(owner, text, caption, MB_OK | MB_ICONINFORMATION);
}

void ShowErrorBox(HWND owner, const char *text)
{
    static WCHAR wide[2048];
    // A text of more than 2047 characters fails to convert, and the box then appears empty.
    if (MultiByteToWideChar(1251, 0, text, -1, wide, sizeof wide / sizeof wide[0]) == 0)
        wide[0] = 0;
    ShowErrorBoxW(owner, wide);
}

/* The choice box's buttons: Yes and No of a message box, named by the
 * hook at its activation and made wide enough, side by side at the bottom
 * middle (the box widened if they need it). */
static const char *ChoiceTexts[2];
// Non-null only from the hook's installation until the first activation, or until the box has
// returned.
static HHOOK ChoiceHook;

static void NameChoiceButtons(HWND box)
{
    HWND buttons[2] = {GetDlgItem(box, IDYES), GetDlgItem(box, IDNO)};
    if (!buttons[0] || !buttons[1])
        return;
    RECT r[2];
    int width = 0;
    for (int i = 0; i < 2; i++) {
        WCHAR text[64];
        MultiByteToWideChar(1251, 0, ChoiceTexts[i], -1, text, 64);
        SetWindowTextW(buttons[i], text);
        HDC dc = GetDC(buttons[i]);
        HGDIOBJ old = SelectObject(dc, (HGDIOBJ)SendMessageW(buttons[i], WM_GETFONT, 0, 0));
        SIZE extent = {0, 0};
        GetTextExtentPoint32W(dc, text, lstrlenW(text), &extent);
        SelectObject(dc, old);
        ReleaseDC(buttons[i], dc);
        GetWindowRect(buttons[i], &r[i]);
        // Screen to client coordinates of the box, which MoveWindow expects for a child.
        MapWindowPoints(HWND_DESKTOP, box, (POINT *)&r[i], 2);
        // Room around the text grows with the font: a text 100 wide and 16 high needs 100 + 32 + 8
        // = 140. The wider need serves both buttons.
        int need = extent.cx + 4 * extent.cy / 2 + 8;
        if (need > width)
            width = need;
    }
    if (width < r[0].right - r[0].left)
        width = r[0].right - r[0].left;
    int gap = r[1].left - r[0].right > 4 ? r[1].left - r[0].right : 8;
    RECT client;
    GetClientRect(box, &client);
    int row = 2 * width + gap, margin = r[0].top / 2 > 8 ? r[0].top / 2 : 8;
    // With width 140 and gap 8 the row is 288; a margin of 50 asks for 388, so a client width of
    // 300 grows by 88. Moving the left edge by half of that keeps the box centred where it was.
    if (row + 2 * margin > client.right) {
        RECT outer;
        GetWindowRect(box, &outer);
        int grow = row + 2 * margin - client.right;
        SetWindowPos(box, 0, outer.left - grow / 2, outer.top, outer.right - outer.left + grow,
                     outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(box, &client);
    }
    int left = (client.right - row) / 2;
    for (int i = 0; i < 2; i++)
        MoveWindow(buttons[i], left + i * (width + gap), r[i].top, width, r[i].bottom - r[i].top, TRUE);
}

static LRESULT CALLBACK ChoiceHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // Unhooks itself before touching the buttons, so that only the first activation is handled;
    // returning 0 lets that activation go on.
    if (code == HCBT_ACTIVATE && ChoiceHook != 0) {
        HHOOK hook = ChoiceHook;
        ChoiceHook = 0;
        UnhookWindowsHookEx(hook);
        NameChoiceButtons((HWND)wParam);
        return 0;
    }
    return CallNextHookEx(ChoiceHook, code, wParam, lParam);
}

BOOL AskChoiceBoxW(HWND owner, const WCHAR *text, const char *first, const char *second)
{
    WCHAR caption[sizeof ErrorBoxCaption];
    MultiByteToWideChar(1251, 0, ErrorBoxCaption, -1, caption, sizeof caption / sizeof caption[0]);
    ChoiceTexts[0] = first;
    ChoiceTexts[1] = second;
    ChoiceHook = SetWindowsHookExW(WH_CBT, ChoiceHookProc, 0, GetCurrentThreadId());
    int answer = MessageBoxW(owner, text, caption, MB_YESNO | MB_ICONWARNING);
    // Still set if no window was activated, for instance when the box could not be created; left
    // in place, it would rename the buttons of a later box.
    if (ChoiceHook != 0) {
        UnhookWindowsHookEx(ChoiceHook);
        ChoiceHook = 0;
    }
    return answer == IDYES;
}
