/* probe.cpp: looks at a running lumevra.exe from another process of the same
 * Wine prefix and acts on it as a user would, for the scripts that cannot
 * link the test harness: the install test (the launcher's program shows its
 * own texts in code page 1251) and tools/screenshots (open the dialogs, show
 * a tooltip, make a window draw its text).
 *
 *   lumevra_probe COMMAND [ARG]
 *   check-texts FIXTURE  the viewer holds FIXTURE's text (CP1251 bytes) and
 *                        "Создать окно" makes a window captioned
 *                        "Настраиваемое окно", both read as the screen shows
 *                        them (Unicode) and turned into CP1251; then Exit
 *   opened FIXTURE       waits until the viewer holds FIXTURE's text (as
 *                        check-texts reads it), the program of the settings
 *                        file the program was started with; then Exit
 *   main                 waits for the main window with its program text
 *   command ID           posts the menu command ID to the main window
 *   dialog               waits for an open dialog; prints its rectangle
 *   tab INDEX            clicks the dialog's tab INDEX
 *   click ID             clicks control ID of the dialog (or of its page)
 *   type ID DIGITS       types DIGITS into field ID, replacing its text
 *   hover ID             rests the mouse on control ID until its tooltip
 *                        shows; prints the dialog and tooltip together
 *   gone                 waits until no dialog is open
 *   experimental         waits for an experimental window; prints its rectangle
 * Rectangles are printed as "x y width height" in screen pixels. Every wait
 * ends within seconds, with a message and exit code 1.
 */
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "tests/common/file_bytes.h"

static const DWORD kWaitMs = 20000;

static HWND mainWindow;
static DWORD programThread;

static int Fail(const char *what)
{
    fprintf(stderr, "lumevra_probe: %s\n", what);
    return 1;
}

template <class Predicate> static bool WaitFor(Predicate holds, DWORD ms = kWaitMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        if (holds())
            return true;
        if (GetTickCount() - start > ms)
            return false;
        Sleep(50);
    }
}

/* A window's text, asked of the window itself: GetWindowText does not ask a
 * window of another process, and so never sees an edit control's text. */
static std::wstring WindowTextW(HWND hwnd)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length))
        return std::wstring();
    std::wstring wide(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, (LPARAM)&wide[0], SMTO_NORMAL, 5000, &copied);
    wide.resize(copied);
    return wide;
}

static HWND Viewer()
{
    return FindWindowExA(mainWindow, NULL, "Edit", NULL);
}

static bool FindMain()
{
    return WaitFor([] {
        mainWindow = FindWindowA("MainWndClass", NULL);
        if (mainWindow == NULL || !IsWindowVisible(mainWindow))
            return false;
        HWND viewer = Viewer();
        if (viewer == NULL || WindowTextW(viewer).empty())
            return false;
        programThread = GetWindowThreadProcessId(mainWindow, NULL);
        return true;
    });
}

/* A visible top-level window of the program's thread with this class. */
struct ClassSearch {
    const char *className;
    HWND found;
};

static BOOL CALLBACK MatchClass(HWND hwnd, LPARAM param)
{
    ClassSearch *search = (ClassSearch *)param;
    char name[64];
    GetClassNameA(hwnd, name, sizeof name);
    if (IsWindowVisible(hwnd) && strcmp(name, search->className) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

static HWND ProgramWindow(const char *className)
{
    ClassSearch search = {className, NULL};
    EnumThreadWindows(programThread, MatchClass, (LPARAM)&search);
    return search.found;
}

static HWND WaitProgramWindow(const char *className)
{
    HWND found = NULL;
    WaitFor([&] { return (found = ProgramWindow(className)) != NULL; });
    return found;
}

/* A control of the dialog or of the page inside it. */
static HWND Control(HWND dialog, int id)
{
    HWND direct = GetDlgItem(dialog, id);
    if (direct != NULL)
        return direct;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT)) {
        HWND inner = GetDlgItem(child, id);
        if (inner != NULL && IsWindowVisible(inner))
            return inner;
    }
    return NULL;
}

/* Repaints a window of the program now and waits until its thread has
 * handled that, so a screenshot taken next shows it whole. */
static void Settle(HWND hwnd)
{
    RedrawWindow(hwnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DWORD_PTR result;
    SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

/* The window's rectangle, once it has painted itself. */
static RECT SettledRect(HWND hwnd)
{
    Settle(hwnd);
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

static std::string ClassOf(HWND hwnd)
{
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

/* The part of the rectangle that is on the screen. */
static void PrintRect(RECT r)
{
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&r, &r, &screen);
    printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

static void MoveMouse(int x, int y)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = (x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

static void Click(int x, int y)
{
    MoveMouse(x, y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof input[0]);
    /* The mouse leaves, so no tooltip opens where it rested. */
    MoveMouse(1, GetSystemMetrics(SM_CYSCREEN) - 2);
}

static void PressKey(WORD vk)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = vk;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof input[0]);
}

static void KeyWithShift(WORD vk)
{
    INPUT input[4] = {};
    for (INPUT &i : input)
        i.type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[3].ki.wVk = VK_SHIFT;
    input[1].ki.wVk = input[2].ki.wVk = vk;
    input[2].ki.dwFlags = input[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, input, sizeof input[0]);
}

/* The rectangle of a tab, in the tab control's client coordinates. The
 * control writes it into memory of its own process, so the probe lends it a
 * buffer there and reads the answer back. */
static bool TabItemRect(HWND tab, int index, RECT *rect)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(tab, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process == NULL)
        return false;
    void *remote = VirtualAllocEx(process, NULL, sizeof *rect, MEM_COMMIT, PAGE_READWRITE);
    bool ok = remote != NULL && SendMessageA(tab, TCM_GETITEMRECT, index, (LPARAM)remote) &&
              ReadProcessMemory(process, remote, rect, sizeof *rect, NULL);
    if (remote != NULL)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return ok;
}

static POINT Centre(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return p;
}

/* A window's text as the screen shows it (Unicode), in code page 1251;
 * a character that 1251 lacks becomes '?', so a text shown in another code
 * page never passes for the right one. */
static std::string TextAs1251(HWND hwnd)
{
    std::wstring wide = WindowTextW(hwnd);
    std::string bytes(wide.size() * 2 + 1, '\0');
    int n = WideCharToMultiByte(1251, 0, wide.c_str(), (int)wide.size(), &bytes[0], (int)bytes.size(), "?", NULL);
    bytes.resize(n);
    return bytes;
}

static int ReportMismatch(const char *what, const std::string &expected, const std::string &shown)
{
    size_t at = 0;
    while (at < expected.size() && at < shown.size() && expected[at] == shown[at])
        at++;
    fprintf(stderr, "lumevra_probe: %s differs from the expected bytes at offset %u (%u bytes shown, %u expected)\n",
            what, (unsigned)at, (unsigned)shown.size(), (unsigned)expected.size());
    return 1;
}

static int CheckTexts(const char *fixture)
{
    std::string expected;
    if (!ReadFileBytes(fixture, &expected))
        return Fail("cannot read the expected program text");
    if (!FindMain())
        return Fail("the main window with its program text did not appear");
    std::string shown = TextAs1251(Viewer());
    if (shown != expected)
        return ReportMismatch("the viewer's text", expected, shown);
    printf("viewer: the default program, %u bytes in code page 1251\n", (unsigned)shown.size());

    PostMessageA(mainWindow, WM_COMMAND, 40002, 0);
    HWND window = WaitProgramWindow("ExperimentalClass");
    if (window == NULL)
        return Fail("\"Создать окно\" made no visible window");
    const std::string caption = "Настраиваемое окно";
    shown = TextAs1251(window);
    if (shown != caption)
        return ReportMismatch("the experimental window's caption", caption, shown);
    printf("experimental window: its caption, %u bytes in code page 1251\n", (unsigned)shown.size());

    PostMessageA(mainWindow, WM_COMMAND, 40001, 0);
    return 0;
}

static int CheckOpened(const char *fixture)
{
    std::string expected;
    if (!ReadFileBytes(fixture, &expected))
        return Fail("cannot read the expected program text");
    if (!FindMain())
        return Fail("the main window with its program text did not appear");
    std::string shown;
    if (!WaitFor([&] { return (shown = TextAs1251(Viewer())) == expected; }))
        return ReportMismatch("the viewer's text", expected, shown);
    printf("viewer: the program of the file, %u bytes in code page 1251\n", (unsigned)shown.size());
    PostMessageA(mainWindow, WM_COMMAND, 40001, 0);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return Fail("usage: lumevra_probe COMMAND [ARG]");
    const char *command = argv[1];
    const char *arg = argc > 2 ? argv[2] : "";
    if (strcmp(command, "check-texts") == 0)
        return CheckTexts(arg);
    if (strcmp(command, "opened") == 0)
        return CheckOpened(arg);
    if (!FindMain())
        return Fail("the main window with its program text did not appear");
    if (strcmp(command, "main") == 0) {
        PrintRect(SettledRect(mainWindow));
        return 0;
    }
    if (strcmp(command, "command") == 0) {
        PostMessageA(mainWindow, WM_COMMAND, (WPARAM)atoi(arg), 0);
        return 0;
    }
    if (strcmp(command, "experimental") == 0) {
        HWND window = WaitProgramWindow("ExperimentalClass");
        if (window == NULL)
            return Fail("no experimental window appeared");
        Settle(mainWindow);
        PrintRect(SettledRect(window));
        return 0;
    }
    HWND dialog = strcmp(command, "gone") == 0 ? ProgramWindow("#32770") : WaitProgramWindow("#32770");
    if (strcmp(command, "gone") == 0)
        return WaitFor([] { return ProgramWindow("#32770") == NULL; }) ? 0 : Fail("the dialog is still open");
    if (dialog == NULL)
        return Fail("no dialog is open");
    RECT r;
    GetWindowRect(dialog, &r);
    if (strcmp(command, "dialog") == 0) {
        Settle(dialog);
        PrintRect(r);
        return 0;
    }
    if (strcmp(command, "tab") == 0) {
        HWND tab = FindWindowExA(dialog, NULL, "SysTabControl32", NULL);
        if (tab == NULL)
            return Fail("the dialog has no tab control");
        int index = atoi(arg);
        RECT item;
        if (!TabItemRect(tab, index, &item))
            return Fail("the tab control has no such tab");
        MapWindowPoints(tab, NULL, (POINT *)&item, 2);
        Click((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        return WaitFor([&] { return SendMessageA(tab, TCM_GETCURSEL, 0, 0) == index; })
                   ? 0 : Fail("the tab did not change");
    }
    HWND control = Control(dialog, atoi(arg));
    if (control == NULL)
        return Fail("the dialog has no such control");
    POINT p = Centre(control);
    if (strcmp(command, "click") == 0) {
        Click(p.x, p.y);
        return 0;
    }
    if (strcmp(command, "type") == 0) {
        /* Digits into an edit field or an editable list, as a hand types. */
        const char *digits = argc > 3 ? argv[3] : "";
        Click(p.x, p.y);
        PressKey(VK_END);
        KeyWithShift(VK_HOME);
        PressKey(VK_DELETE);
        for (const char *d = digits; *d; d++)
            PressKey((WORD)*d);
        HWND field = strcmp(ClassOf(control).c_str(), "ComboBox") == 0 ? FindWindowExA(control, NULL, "Edit", NULL) : control;
        std::wstring wanted(digits, digits + strlen(digits));
        return WaitFor([&] { return WindowTextW(field) == wanted; }) ? 0 : Fail("the field does not show what was typed");
    }
    if (strcmp(command, "hover") == 0) {
        MoveMouse(p.x - 2, p.y);
        MoveMouse(p.x, p.y);
        HWND tip = WaitProgramWindow("tooltips_class32");
        if (tip == NULL)
            return Fail("no tooltip showed");
        Settle(dialog);
        RECT t = SettledRect(tip);
        UnionRect(&r, &r, &t);
        PrintRect(r);
        return 0;
    }
    return Fail("unknown command");
}
