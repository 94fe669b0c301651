/* harness.cpp: the program on a GUI thread of the test process, and the
 * user's actions and readings the Wine tests are written in (harness.h).
 * Also the test executable's main.
 */
#include "tests/wine/harness.h"

#include <set>

#include <tlhelp32.h>

#include <commctrl.h>
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "codegen/source.h"
#include "resources/resource.h"
#include "seams/faults.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"
#include "windowprops/windowprops.h"
#include "exercisewnd/exercisewnd.h"
#include "originwnd/originwnd.h"

/* ---- The GUI thread ---------------------------------------------------- */

static HANDLE guiThread;
static DWORD guiThreadId;
static int guiExitCode;
static HWND syncWindow;
static HANDLE syncEvent;
static HHOOK sentHook;
static HHOOK postedHook;
static CRITICAL_SECTION recordLock;
static std::vector<RecordedMessage> recorded;
/* Whether messages are recorded: from a test's RecordMessages() until the
 * program ends. Under Wine each call of a WH_CALLWNDPROC hook is a round
 * trip to the wineserver, for every message sent on the GUI thread; hooked
 * for every test, it cost the whole run about a third of its time. */
static volatile LONG recording;
/* Marker keystrokes the GUI thread has taken from its queue (see
 * WaitInputHandled); the hook takes them out of the program's sight. */
static volatile LONG markersTaken;
static const WORD MarkerKey = VK_F24;

enum { WM_RUN_FUNCTION = WM_APP + 1, WM_SYNC = WM_APP + 2 };

static bool IsRecordedMessage(UINT message)
{
    switch (message) {
    case WM_CREATE: case WM_DESTROY: case WM_PAINT: case WM_COMMAND:
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_CLOSE: case WM_SIZE:
    case WM_SETFOCUS:
        return true;
    default:
        return false;
    }
}

static void Record(HWND hwnd, UINT message, WPARAM wParam)
{
    if (!recording || !IsRecordedMessage(message) || hwnd == syncWindow)
        return;
    EnterCriticalSection(&recordLock);
    recorded.push_back({hwnd, message, wParam});
    LeaveCriticalSection(&recordLock);
}

static LRESULT CALLBACK SentMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const CWPSTRUCT *msg = (const CWPSTRUCT *)lParam;
        Record(msg->hwnd, msg->message, msg->wParam);
    }
    return CallNextHookEx(sentHook, code, wParam, lParam);
}

static LRESULT CALLBACK PostedMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        MSG *msg = (MSG *)lParam;
        if ((msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) && msg->wParam == MarkerKey) {
            if (msg->message == WM_KEYUP)
                InterlockedIncrement(&markersTaken);
            msg->message = WM_NULL;
        }
        Record(msg->hwnd, msg->message, msg->wParam);
    }
    return CallNextHookEx(postedHook, code, wParam, lParam);
}

static LRESULT CALLBACK SyncWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RUN_FUNCTION) {
        (*(const std::function<void()> *)lParam)();
        return 0;
    }
    if (message == WM_SYNC) {
        SetEvent(syncEvent);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

static DWORD WINAPI GuiThreadMain(void *)
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    static bool registered;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = SyncWndProc;
        wc.hInstance = instance;
        wc.lpszClassName = "LumevraTestSync";
        RegisterClassA(&wc);
        registered = true;
    }
    /* A message-only window: it is in no list of top-level windows. */
    syncWindow = CreateWindowExA(0, "LumevraTestSync", NULL, 0, 0, 0, 0, 0,
                                 HWND_MESSAGE, NULL, instance, NULL);
    /* The hook of posted messages takes the marker keys; the one of sent
     * messages is set by RecordMessages(). */
    postedHook = SetWindowsHookExA(WH_GETMESSAGE, PostedMessageHook, NULL, GetCurrentThreadId());

    int code = RunProgram(instance);

    if (sentHook != NULL)
        UnhookWindowsHookEx(sentHook);
    sentHook = NULL;
    UnhookWindowsHookEx(postedHook);
    DestroyWindow(syncWindow);
    syncWindow = NULL;
    return (DWORD)code;
}

bool StartProgram()
{
    static bool initialised;
    if (!initialised) {
        InitializeCriticalSection(&recordLock);
        syncEvent = CreateEventA(NULL, FALSE, FALSE, NULL);
        initialised = true;
    }
    /* Fresh program state, as a new process would have it. */
    hMainWnd = NULL;
    hEditWnd = NULL;
    hEditFont = NULL;
    ExperimentalWindowList = NULL;
    ResetWindowProps();
    ResetExerciseWindow();
    ResetOriginWindow();
    for (int i = 0; i < FAULT_POINTS; i++)
        FaultCountdown[i] = FaultDelay[i] = 0;
    recording = 0;
    ClearRecordedMessages();
    guiExitCode = -1;

    guiThread = CreateThread(NULL, 0, GuiThreadMain, NULL, 0, &guiThreadId);
    if (guiThread == NULL)
        return false;
    return WaitUntil([] {
        return hMainWnd != NULL && IsWindow(hMainWnd) && syncWindow != NULL &&
               hEditWnd != NULL && GetWindowTextLengthA(hEditWnd) > 0;
    }, 15000);
}

bool ProgramRunning()
{
    return guiThread != NULL && WaitForSingleObject(guiThread, 0) == WAIT_TIMEOUT;
}

bool WaitProgramEnd(DWORD milliseconds)
{
    if (guiThread == NULL)
        return true;
    if (WaitForSingleObject(guiThread, milliseconds) != WAIT_OBJECT_0)
        return false;
    DWORD code = 0;
    GetExitCodeThread(guiThread, &code);
    guiExitCode = (int)code;
    return true;
}

int ProgramExitCode()
{
    return guiExitCode;
}

DWORD ProgramThreadId()
{
    return guiThreadId;
}

void StopProgram()
{
    if (guiThread == NULL)
        return;
    if (ProgramRunning()) {
        /* Close message boxes and dialogs first, then end the loop. */
        for (int round = 0; round < 10 && ProgramRunning(); round++) {
            PostThreadMessageA(guiThreadId, WM_QUIT, 0, 0);
            if (WaitProgramEnd(1000))
                break;
            for (HWND w : GuiThreadWindows())
                if (ClassNameOf(w) == "#32770")
                    PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
        }
        if (ProgramRunning()) {
            ADD_FAILURE() << "the program's GUI thread did not end";
            TerminateThread(guiThread, 1);
        }
    }
    WaitProgramEnd(5000);
    CloseHandle(guiThread);
    guiThread = NULL;
    HINSTANCE instance = GetModuleHandleA(NULL);
    UnregisterClassA("ExperimentalClass", instance);
    UnregisterClassA("MainWndClass", instance);
}

void ProgramTest::SetUp()
{
    ASSERT_TRUE(StartProgram()) << "the main window did not show the program text";
}

void ProgramTest::TearDown()
{
    if (HasFailure())
        SaveScreenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    StopProgram();
}

void RunOnGuiThread(const std::function<void()> &fn)
{
    SendMessageA(syncWindow, WM_RUN_FUNCTION, 0, (LPARAM)&fn);
}

void SyncGui()
{
    if (syncWindow == NULL)
        return;
    ResetEvent(syncEvent);
    PostMessageA(syncWindow, WM_SYNC, 0, 0);
    if (WaitForSingleObject(syncEvent, 10000) != WAIT_OBJECT_0)
        ADD_FAILURE() << "the program's GUI thread did not handle a posted message within 10 s";
}

void ShowPainting()
{
    SyncGui();
    /* First every window of the GUI thread has painted (no WM_PAINT is due
     * any more); then what it painted goes to the screen, which Wine does
     * when the thread waits for messages, a wait that ends at once too. */
    bool painted = WaitUntil([] {
        bool due = true;
        RunOnGuiThread([&due] {
            due = (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0;
            if (!due)
                MsgWaitForMultipleObjectsEx(0, NULL, 0, QS_ALLINPUT, 0);
        });
        return !due;
    });
    if (!painted)
        ADD_FAILURE() << "the program's windows still had painting due after 5 s";
}

void RecordMessages()
{
    RunOnGuiThread([] {
        if (sentHook == NULL)
            sentHook = SetWindowsHookExA(WH_CALLWNDPROC, SentMessageHook, NULL, GetCurrentThreadId());
    });
    if (sentHook == NULL)
        ADD_FAILURE() << "the hook that records sent messages could not be set";
    ClearRecordedMessages();
    InterlockedExchange(&recording, 1);
}

std::vector<RecordedMessage> RecordedMessages()
{
    if (!recording)
        ADD_FAILURE() << "messages are recorded only from RecordMessages() on, and this test did not call it";
    EnterCriticalSection(&recordLock);
    std::vector<RecordedMessage> copy = recorded;
    LeaveCriticalSection(&recordLock);
    return copy;
}

bool WasSent(HWND hwnd, UINT message)
{
    for (const RecordedMessage &m : RecordedMessages())
        if (m.hwnd == hwnd && m.message == message)
            return true;
    return false;
}

void ClearRecordedMessages()
{
    EnterCriticalSection(&recordLock);
    recorded.clear();
    LeaveCriticalSection(&recordLock);
}

/* ---- Finding windows --------------------------------------------------- */

bool WaitUntil(const std::function<bool()> &predicate, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    for (int polls = 0;; polls++) {
        if (predicate())
            return true;
        if (GetTickCount() - start > milliseconds)
            return false;
        /* Most states come within a few milliseconds; after that, polling
         * less often leaves the cores to the program. */
        Sleep(polls < 50 ? 1 : 10);
    }
}

static BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lParam)
{
    ((std::vector<HWND> *)lParam)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> GuiThreadWindows()
{
    std::vector<HWND> windows;
    if (guiThreadId != 0)
        EnumThreadWindows(guiThreadId, CollectWindow, (LPARAM)&windows);
    return windows;
}

static HWND FindThreadWindow(DWORD threadId, const char *className, const char *title)
{
    std::vector<HWND> windows;
    EnumThreadWindows(threadId, CollectWindow, (LPARAM)&windows);
    for (HWND w : windows) {
        if (GetParent(w) != NULL && (GetWindowLongA(w, GWL_STYLE) & WS_CHILD))
            continue;
        if (className && ClassNameOf(w) != className)
            continue;
        if (title && WindowText(w) != title)
            continue;
        return w;
    }
    return NULL;
}

HWND WaitForWindow(const char *className, const char *title, DWORD milliseconds)
{
    HWND found = NULL;
    WaitUntil([&] { return (found = FindThreadWindow(guiThreadId, className, title)) != NULL; },
              milliseconds);
    return found;
}

/* A dialog box exists before it is shown (its WM_INITDIALOG runs first):
 * a click aimed at it before then lands on whatever lies beneath, so the
 * wait lasts until it is visible. */
HWND WaitForDialog(const char *caption, DWORD milliseconds)
{
    HWND found = NULL;
    WaitUntil([&] { return (found = FindThreadWindow(guiThreadId, "#32770", caption)) != NULL && IsWindowVisible(found); },
              milliseconds);
    return found;
}

bool WaitWindowGone(HWND hwnd, DWORD milliseconds)
{
    return WaitUntil([&] { return !IsWindow(hwnd); }, milliseconds);
}

std::string WindowText(HWND hwnd)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 5000, &length))
        return std::string();
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(hwnd, WM_GETTEXT, length + 1, (LPARAM)&text[0], SMTO_BLOCK, 5000, &copied);
    text.resize(copied);
    return text;
}

std::string ClassNameOf(HWND hwnd)
{
    char name[256];
    int n = GetClassNameA(hwnd, name, sizeof name);
    return std::string(name, n > 0 ? n : 0);
}

LONG StyleOf(HWND hwnd)
{
    return GetWindowLongA(hwnd, GWL_STYLE);
}

LONG ExStyleOf(HWND hwnd)
{
    return GetWindowLongA(hwnd, GWL_EXSTYLE);
}

std::vector<HWND> ChildWindows(HWND parent)
{
    std::vector<HWND> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c != NULL; c = GetWindow(c, GW_HWNDNEXT))
        children.push_back(c);
    return children;
}

/* The system's message box gives the control holding its message the id
 * 0xFFFF (the icon has an id of its own). */
std::string MessageText(HWND box)
{
    return WindowText(GetDlgItem(box, 0xFFFF));
}

/* ---- Acting as the user ------------------------------------------------ */

void MenuCommand(HWND window, WPARAM id)
{
    PostMessageA(window, WM_COMMAND, id, 0);
}

std::vector<HWND> ListedWindows()
{
    std::vector<HWND> windows;
    RunOnGuiThread([&] {
        for (WindowNode *n = ExperimentalWindowList; n != NULL; n = n->next)
            windows.push_back(n->window);
    });
    return windows;
}

HWND CreateByMenu()
{
    std::vector<HWND> before = ListedWindows();
    MenuCommand(hMainWnd, IDM_CREATEWINDOW);
    SyncGui();
    std::vector<HWND> after = ListedWindows();
    if (after.empty() || (!before.empty() && after[0] == before[0]))
        return NULL;
    return after[0];
}

void Activate(HWND hwnd)
{
    RunOnGuiThread([hwnd] {
        SetForegroundWindow(hwnd);
        SetActiveWindow(hwnd);
    });
    SyncGui();
    /* The window system brings it to the front a moment later: input sent
     * before that would land on the window that was in front. */
    HWND top = GetAncestor(hwnd, GA_ROOT);
    EXPECT_TRUE(WaitUntil([top] { return GetForegroundWindow() == top; }))
        << "the window " << WindowText(top) << " did not come to the front";
}

static void SendKey(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

static void SendUnicode(wchar_t c)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wScan = in[1].ki.wScan = c;
    in[0].ki.dwFlags = KEYEVENTF_UNICODE;
    in[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof in[0]);
}

/* Input is queued to the GUI thread behind the input sent before it: a
 * marker keystroke sent after the input has been taken from the queue only
 * once everything before it was, and the loop that took it has dispatched
 * what came before. Then the messages that input posted are handled too. */
bool WaitInputHandled()
{
    LONG before = markersTaken;
    SendKey(MarkerKey, false);
    SendKey(MarkerKey, true);
    /* Input that ends the program is handled once the program has ended. */
    if (!WaitUntil([&] { return markersTaken != before || !ProgramRunning(); }, 10000)) {
        ADD_FAILURE() << "the program's GUI thread did not take the input sent to it within 10 s"
                         " (is one of its windows in the foreground?)";
        return false;
    }
    SyncGui();
    return true;
}

void PressKey(WORD vk, bool withAlt)
{
    if (withAlt)
        SendKey(VK_MENU, false);
    SendKey(vk, false);
    SendKey(vk, true);
    if (withAlt)
        SendKey(VK_MENU, true);
    WaitInputHandled();
}

void TypeText(const char *text)
{
    wchar_t wide[1024];
    int n = MultiByteToWideChar(1251, 0, text, -1, wide, 1024);
    for (int i = 0; i + 1 < n; i++)
        SendUnicode(wide[i]);
    WaitInputHandled();
}

void TypeWideText(const std::wstring &text)
{
    for (wchar_t c : text)
        SendUnicode(c);
    WaitInputHandled();
}

void MenuByKeyboard(HWND window, wchar_t popupMnemonic, wchar_t itemMnemonic)
{
    Activate(window);
    /* Alt alone enters the menu bar; then the mnemonics, as characters. */
    PressKey(VK_MENU);
    SendUnicode(popupMnemonic);
    WaitInputHandled();
    SendUnicode(itemMnemonic);
    WaitInputHandled();
}

/* A mouse event at a screen point, in the absolute coordinates SendInput
 * takes (0 to 65535 across the primary screen). */
void MouseEvent(POINT screen, DWORD flags)
{
    /* Wine gives the screen no size for a moment while it reads the
     * display's settings anew (as another process starting may make it). */
    int width = 0, height = 0;
    if (!WaitUntil([&] {
            width = GetSystemMetrics(SM_CXSCREEN);
            height = GetSystemMetrics(SM_CYSCREEN);
            return width > 0 && height > 0;
        })) {
        ADD_FAILURE() << "the screen has no size: no mouse input can be sent";
        return;
    }
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (screen.x * 65536 + 32768) / width;
    in.mi.dy = (screen.y * 65536 + 32768) / height;
    in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}

/* A window as a failure names it: its class, its text and its id. */
std::string DescribeWindow(HWND hwnd)
{
    if (hwnd == NULL)
        return "no window";
    char line[400];
    snprintf(line, sizeof line, "%s \"%s\" (id %d)", ClassNameOf(hwnd).c_str(), Utf8OfCp1251(WindowText(hwnd)).c_str(),
             (int)GetDlgCtrlID(hwnd));
    return line;
}

std::string Utf8OfCp1251(const std::string &text)
{
    std::wstring wide(text.size() + 1, L'\0');
    int n = MultiByteToWideChar(1251, 0, text.c_str(), -1, &wide[0], (int)wide.size());
    std::string utf8((size_t)(n > 0 ? n : 1) * 4, '\0');
    int m = n > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &utf8[0], (int)utf8.size(), NULL, NULL) : 0;
    return m > 0 ? std::string(utf8.c_str()) : text;
}

/* Whether a press at the screen point reaches the window: the cursor is
 * there, and no other window (a tooltip that came up under a slow run, a
 * window still moving into place) covers it. A target that is hidden or
 * disabled is not waited for: a click on it is the test's own point. */
static bool PointReaches(POINT p, HWND target, const char *what)
{
    if (target == NULL || !IsWindowVisible(target) || !IsWindowEnabled(target))
        return true;
    HWND found = NULL;
    auto reached = [&] {
        POINT at;
        /* Asked on the window's own thread, which skips what is
         * transparent to a click there (a group box). */
        RunOnGuiThread([&] { found = WindowFromPoint(p); });
        return GetCursorPos(&at) && at.x == p.x && at.y == p.y && (found == target || IsChild(target, found));
    };
    if (WaitUntil(reached, 1000))
        return true;
    /* Another window of the program in front of the target's, although the
     * target's was brought to the front (under load Wine has once put the
     * main window back in front of it): once more to the front, then the
     * wait goes on. */
    HWND top = GetAncestor(target, GA_ROOT);
    if (found != NULL && GetAncestor(found, GA_ROOT) != top && IsWindowVisible(top))
        RunOnGuiThread([top] { SetForegroundWindow(top); });
    if (WaitUntil(reached, 4000))
        return true;
    ADD_FAILURE() << what << " " << DescribeWindow(target) << " at " << p.x << ", " << p.y
                  << " cannot be reached: the point shows " << DescribeWindow(found);
    return false;
}

/* Moves there, then presses and releases the left button `clicks` times,
 * one right after the other (well inside the double-click time), once the
 * press reaches the target (null: whatever is there). */
static void ClickScreenPoint(POINT p, int clicks, HWND target = NULL)
{
    SetCursorPos(p.x, p.y);
    MouseEvent(p, 0);
    WaitInputHandled();
    if (!PointReaches(p, target, "the click on"))
        return;
    for (int i = 0; i < clicks; i++) {
        MouseEvent(p, MOUSEEVENTF_LEFTDOWN);
        MouseEvent(p, MOUSEEVENTF_LEFTUP);
    }
    WaitInputHandled();
}

void ClickAt(HWND hwnd, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(hwnd, &p);
    ClickScreenPoint(p, 1, hwnd);
}

void DoubleClickAt(HWND hwnd, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(hwnd, &p);
    ClickScreenPoint(p, 2, hwnd);
}

/* A check box or radio button that the system ticks on a click. */
static bool TicksOnClick(HWND control)
{
    if (ClassNameOf(control) != "Button")
        return false;
    LONG type = StyleOf(control) & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

void ClickControl(HWND control)
{
    RECT rc;
    GetClientRect(control, &rc);
    POINT p = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(control, &p);
    bool ticks = IsWindowVisible(control) && IsWindowEnabled(control) && TicksOnClick(control);
    bool radio = (StyleOf(control) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    LRESULT before = ticks ? SendMessageA(control, BM_GETCHECK, 0, 0) : 0;
    ClickScreenPoint(p, 1, control);
    if (!ticks || !IsWindow(control))
        return;
    LRESULT after = SendMessageA(control, BM_GETCHECK, 0, 0);
    if (radio ? after != BST_CHECKED : after == before)
        ADD_FAILURE() << "the click on " << DescribeWindow(control)
                      << (radio ? " did not check it" : " did not change its check");
}

/* The left button pressed at one screen point, the mouse moved to another
 * in steps and released there, as a user drags a frame. The press waits
 * until it reaches the window (the system's sizing loop keeps the cursor
 * on the screen: a drag past its edge ends there). The loop that moves or
 * sizes the window ends at the release with the place of the last move it
 * took: the release waits until the loop has taken every move (once, in a
 * loaded run, the last step was still queued and the window grew by seven
 * eighths of the drag). */
bool DragOnScreen(HWND window, POINT from, POINT to)
{
    SetCursorPos(from.x, from.y);
    MouseEvent(from, 0);
    WaitInputHandled();
    if (!PointReaches(from, window, "the drag of"))
        return false;
    /* The moves wait until the system's loop has begun: the cursor's
     * place is where the input sent last put it, not where the queue has
     * got to, and a loop that began after the moves were sent would take
     * the end of the drag for its start (in a loaded run, the window
     * then did not change at all). */
    MouseEvent(from, MOUSEEVENTF_LEFTDOWN);
    if (!WaitUntil([] { return (GuiThreadFlags() & GUI_INMOVESIZE) != 0; }, 10000)) {
        MouseEvent(from, MOUSEEVENTF_LEFTUP);
        WaitInputHandled();
        ADD_FAILURE() << "the press on the frame of " << DescribeWindow(window) << " at " << from.x << ", "
                      << from.y << " began no move or size";
        return false;
    }
    for (int i = 1; i <= 8; i++)
        MouseEvent({from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8}, 0);
    WaitInputHandled();
    /* Each move also moves the display's own pointer, whose motion the
     * display reports back: a report of an earlier step that comes after
     * the last one moves the loop back there (in loaded runs the window
     * grew by an eighth or three eighths of the drag). The end once more,
     * once those reports are in, makes it the loop's last place. */
    MouseEvent(to, 0);
    WaitInputHandled();
    MouseEvent(to, MOUSEEVENTF_LEFTUP);
    bool ended = WaitUntil([] { return (GuiThreadFlags() & GUI_INMOVESIZE) == 0; }, 10000);
    if (!ended)
        ADD_FAILURE() << "the move or size of " << DescribeWindow(window) << " did not end at the release";
    return WaitInputHandled() && ended;
}

void ClickTab(HWND tab, int index)
{
    RECT rc = {};
    SendMessageA(tab, TCM_GETITEMRECT, index, (LPARAM)&rc);
    ClickAt(tab, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void PostButtonClick(HWND dialog, int id)
{
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

/* The modifiers pressed in order, the key pressed and released, the
 * modifiers released in the opposite order: all in one SendInput, so that
 * nothing else comes between them in the queue. */
void PressWithModifiers(const std::vector<WORD> &modifiers, WORD vk)
{
    std::vector<INPUT> in;
    INPUT key = {};
    key.type = INPUT_KEYBOARD;
    for (WORD m : modifiers) {
        key.ki.wVk = m;
        in.push_back(key);
    }
    key.ki.wVk = vk;
    in.push_back(key);
    key.ki.dwFlags = KEYEVENTF_KEYUP;
    in.push_back(key);
    for (size_t i = modifiers.size(); i-- > 0;) {
        key.ki.wVk = modifiers[i];
        in.push_back(key);
    }
    SendInput((UINT)in.size(), in.data(), sizeof in[0]);
    WaitInputHandled();
}

static void PressWithModifier(WORD modifier, WORD vk)
{
    PressWithModifiers({modifier}, vk);
}

DWORD GuiThreadFlags()
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(ProgramThreadId(), &info);
    return info.flags;
}

HWND ProgramFocus()
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(ProgramThreadId(), &info);
    return info.hwndFocus;
}

wchar_t MnemonicOf(HWND control)
{
    const std::string text = WindowText(control);
    size_t at = text.find('&');
    if (at == std::string::npos || at + 1 >= text.size())
        return 0;
    wchar_t letter = 0;
    MultiByteToWideChar(1251, 0, &text[at + 1], 1, &letter, 1);
    return (wchar_t)(uintptr_t)CharUpperW((LPWSTR)(uintptr_t)letter);
}

size_t DistinctMnemonics(HWND window, size_t *named)
{
    std::set<wchar_t> letters;
    *named = 0;
    for (HWND child : ChildWindows(window))
        if (wchar_t letter = MnemonicOf(child)) {
            letters.insert(letter);
            ++*named;
        }
    return letters.size();
}

void PressAltWith(wchar_t letter)
{
    letter = (wchar_t)(uintptr_t)CharLowerW((LPWSTR)(uintptr_t)letter);
    char character = 0;
    WideCharToMultiByte(1251, 0, &letter, 1, &character, 1, NULL, NULL);
    PostMessageA(ProgramFocus(), WM_SYSCHAR, (WPARAM)(unsigned char)character, 0x20000001);
    SyncGui();
}

std::vector<std::string> EditLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

/* End, then Shift+Home, until the whole text of the field is selected.
 * When a window has just gained the X server's focus, Wine sets the
 * modifier keys to the server's state as it handles that event; a Shift
 * pressed just before is then released under the field, Home only moves
 * the caret, and the keys are pressed again (at most five times). */
static bool SelectWholeText(HWND edit)
{
    for (int attempt = 0; attempt < 5; attempt++) {
        PressKey(VK_END);
        PressWithModifier(VK_SHIFT, VK_HOME);
        DWORD start = 1, end = 0;
        SendMessageA(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        DWORD length = (DWORD)GetWindowTextLengthA(edit);
        if (start == 0 && end == length)
            return true;
        printf("harness: Shift+Home selected %lu to %lu of %lu bytes; pressed again\n", start, end, length);
    }
    return false;
}

bool TypeInto(HWND field, const std::string &text)
{
    HWND edit = ClassNameOf(field) == "ComboBox" ? GetWindow(field, GW_CHILD) : field;
    ClickControl(edit);
    if (!SelectWholeText(edit))
        return false;
    PressKey(VK_DELETE);
    if (!text.empty())
        TypeText(text.c_str());
    return WaitUntil([&] { return WindowText(edit) == text; });
}

/* Whether a Ctrl+V came to the field as a typed V (the modifier reset of
 * SelectWholeText, met by the Ctrl). */
static bool CameAsTypedV(HWND edit)
{
    std::string shown = WindowText(edit);
    return shown == "v" || shown == "V" || shown == "м" || shown == "М";
}

bool PasteInto(HWND field, const std::string &text)
{
    HWND edit = ClassNameOf(field) == "ComboBox" ? GetWindow(field, GW_CHILD) : field;
    for (int attempt = 0; attempt < 3; attempt++) {
        if (!TypeInto(field, ""))
            return false;
        PressWithModifier(VK_CONTROL, 'V');
        if (WaitUntil([&] { return WindowText(edit) == text; }))
            return true;
        if (!CameAsTypedV(edit))
            return false;
        printf("harness: Ctrl+V came as a typed V; pasted again\n");
    }
    return false;
}

bool ChooseItem(HWND list, int index)
{
    ClickControl(list);
    int current = (int)SendMessageA(list, CB_GETCURSEL, 0, 0);
    for (int i = current; i < index; i++)
        PressKey(VK_DOWN);
    for (int i = current; i > index; i--)
        PressKey(VK_UP);
    PressKey(VK_RETURN);
    return WaitUntil([&] { return SendMessageA(list, CB_GETCURSEL, 0, 0) == index; });
}

bool Checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

/* ---- Reading results --------------------------------------------------- */

std::string ClipboardText()
{
    std::string text;
    if (!WaitUntil([] { return OpenClipboard(NULL) != 0; }, 2000))
        return text;
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data != NULL) {
        const char *p = (const char *)GlobalLock(data);
        if (p != NULL)
            text = p;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

bool SetClipboardText(const char *text)
{
    if (!WaitUntil([] { return OpenClipboard(NULL) != 0; }, 2000))
        return false;
    EmptyClipboard();
    size_t n = strlen(text) + 1;
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(GlobalLock(mem), text, n);
    GlobalUnlock(mem);
    bool ok = SetClipboardData(CF_TEXT, mem) != NULL;
    CloseClipboard();
    return ok;
}

COLORREF ClientPixel(HWND hwnd, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(hwnd, &p);
    HDC screen = GetDC(NULL);
    COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(NULL, screen);
    return c;
}

std::string WindowsPathFromEnvironment(const char *variable)
{
    const char *unix = getenv(variable);
    if (unix == NULL || unix[0] == '\0')
        return std::string();
    if (unix[0] != '/')
        return unix;
    std::string path = "Z:";
    for (const char *p = unix; *p; p++)
        path += *p == '/' ? '\\' : *p;
    return path;
}

void SaveScreenshot(const char *name)
{
    std::string dir = WindowsPathFromEnvironment("LUMEVRA_ARTIFACTS");
    if (dir.empty())
        return;
    CreateDirectoryA(dir.c_str(), NULL);
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(NULL);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void *bits = NULL;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DWORD stride = ((DWORD)w * 3 + 3) & ~3u;
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
    fh.bfSize = fh.bfOffBits + stride * h;
    std::string path = dir + "\\" + name + ".bmp";
    FILE *f = fopen(path.c_str(), "wb");
    if (f != NULL) {
        fwrite(&fh, sizeof fh, 1, f);
        fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
        fwrite(bits, stride * h, 1, f);
        fclose(f);
        printf("screenshot of the failure: %s/%s.bmp\n", getenv("LUMEVRA_ARTIFACTS"), name);
    }
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(NULL, screen);
}

std::string SourcePath(const char *relative)
{
    std::string path = WindowsPathFromEnvironment("LUMEVRA_SOURCE_DIR") + "\\";
    for (const char *p = relative; *p; p++)
        path += *p == '/' ? '\\' : *p;
    return path;
}

/* ---- The real executable ----------------------------------------------- */

/* The job every child of the test process is put in: when the last handle
 * to it closes, which at the latest happens when the test process ends,
 * the system ends every process still in it. */
static HANDLE ChildJob()
{
    static HANDLE job;
    if (job == NULL) {
        job = CreateJobObjectA(NULL, NULL);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (job != NULL)
            SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    return job;
}

bool ChildProcess::End()
{
    bool ended = true;
    if (info.hProcess != NULL) {
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info.hProcess, 1);
            ended = WaitForSingleObject(info.hProcess, 10000) == WAIT_OBJECT_0;
            if (!ended)
                ADD_FAILURE() << "process " << info.dwProcessId << " did not end when terminated";
        }
        CloseHandle(info.hProcess);
    }
    if (info.hThread != NULL)
        CloseHandle(info.hThread);
    info = PROCESS_INFORMATION();
    return ended;
}

/* Starts a program suspended with the given start-up information, puts it
 * in the job and lets it run. */
/* Wide text of a code page 1251 text: the harness's narrow texts. */
static std::wstring WideOf(const std::string &text)
{
    std::wstring wide(text.size() + 1, L'\0');
    int n = MultiByteToWideChar(1251, 0, text.c_str(), (int)text.size(), &wide[0], (int)wide.size());
    wide.resize(n > 0 ? n : 0);
    return wide;
}

static bool StartOwnedProcess(const std::string &exe, const std::wstring &arguments, STARTUPINFOW *si,
                              BOOL inheritHandles, ChildProcess *child)
{
    child->End();
    if (exe.empty())
        return false;
    std::wstring application = WideOf(exe);
    std::wstring commandLine = L"\"" + application + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    /* Suspended until it is in the job, so that nothing of it runs unowned. */
    if (!CreateProcessW(application.c_str(), &commandLine[0], NULL, NULL, inheritHandles, CREATE_SUSPENDED, NULL,
                        NULL, si, &child->info))
        return false;
    HANDLE job = ChildJob();
    if (job != NULL)
        AssignProcessToJobObject(job, child->info.hProcess);
    ResumeThread(child->info.hThread);
    return true;
}

bool StartChildProcess(const std::string &exe, int showCommand, ChildProcess *child, const std::string &arguments)
{
    return StartChildProcessWide(exe, showCommand, child, WideOf(arguments));
}

bool StartChildProcessWide(const std::string &exe, int showCommand, ChildProcess *child,
                           const std::wstring &arguments)
{
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = (WORD)showCommand;
    return StartOwnedProcess(exe, arguments, &si, FALSE, child);
}

std::string LumevraExePath()
{
    return WindowsPathFromEnvironment("LUMEVRA_EXE");
}

bool StartLumevraExe(int showCommand, ChildProcess *child, const std::string &arguments)
{
    return StartChildProcess(LumevraExePath(), showCommand, child, arguments);
}

/* A new temporary file that a child may inherit as a standard handle. */
static HANDLE InheritableTemporary(char *path)
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    if (GetTempFileNameA(folder, "lmo", 0, path) == 0)
        return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, NULL, TRUE};
    return CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, NULL);
}

int RunLumevraExeCapturing(const std::string &arguments, std::string *out, std::string *err, DWORD milliseconds)
{
    return RunLumevraExeCapturingWide(WideOf(arguments), out, err, milliseconds);
}

int RunLumevraExeCapturingWide(const std::wstring &arguments, std::string *out, std::string *err,
                               DWORD milliseconds, HANDLE input)
{
    char outPath[MAX_PATH], errPath[MAX_PATH];
    HANDLE outFile = InheritableTemporary(outPath);
    HANDLE errFile = InheritableTemporary(errPath);
    int code = -1;
    if (outFile != INVALID_HANDLE_VALUE && errFile != INVALID_HANDLE_VALUE) {
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = input;
        si.hStdOutput = outFile;
        si.hStdError = errFile;
        ChildProcess child;
        if (StartOwnedProcess(LumevraExePath(), arguments, &si, TRUE, &child))
            code = WaitProcessExit(child, milliseconds);
    }
    if (outFile != INVALID_HANDLE_VALUE)
        CloseHandle(outFile);
    if (errFile != INVALID_HANDLE_VALUE)
        CloseHandle(errFile);
    out->clear();
    err->clear();
    ReadFileBytes(outPath, out);
    ReadFileBytes(errPath, err);
    DeleteFileA(outPath);
    DeleteFileA(errPath);
    return code;
}

HWND WaitForProcessWindow(const ChildProcess &child, const char *className, DWORD milliseconds)
{
    HWND found = NULL;
    WaitUntil([&] {
        return (found = FindThreadWindow(child.info.dwThreadId, className, NULL)) != NULL;
    }, milliseconds);
    return found;
}

int WaitProcessExit(const ChildProcess &child, DWORD milliseconds)
{
    if (child.info.hProcess == NULL ||
        WaitForSingleObject(child.info.hProcess, milliseconds) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(child.info.hProcess, &code);
    return (int)code;
}

/* Threads of this process that have started (the system calls the TLS
 * callbacks as a thread's first code) and that have ended. */
static volatile LONG ThreadsStarted, ThreadsEnded;

static void NTAPI CountThreads(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_THREAD_ATTACH)
        InterlockedIncrement(&ThreadsStarted);
    else if (reason == DLL_THREAD_DETACH)
        InterlockedIncrement(&ThreadsEnded);
}

/* In the section of TLS callbacks that the C run-time's TLS directory
 * spans. */
extern "C" __attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK CountThreadsCallback = CountThreads;

/* The threads of this process that exist, by the system's own list. */
static LONG ThreadsOfProcess()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    LONG count = 0;
    THREADENTRY32 entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

/* Wine dies in its signal handling (SIGSEGV, no report) when a process
 * ends while a thread it has just created is still starting: GoogleTest
 * starts such a thread, the watcher of a thread's first SCOPED_TRACE, at
 * any moment. So before the process ends, a bounded wait until every
 * thread that exists has started (or has gone). */
static void WaitForStartingThreads()
{
    WaitUntil([] { return ThreadsOfProcess() <= 1 + (ThreadsStarted - ThreadsEnded); }, 3000);
}

/* A failure's message as the terminal shows text, in UTF-8. The program's
 * texts are code page 1251: GoogleTest prints such a text that a check
 * compares as escapes ("\xE4\xEE\xEB"), and one streamed into a message
 * as its bytes. Both are read as code page 1251 here; what is UTF-8
 * already (the harness's own descriptions of windows) stays as it is. */
std::string ReadableMessage(const char *message)
{
    std::string bytes;
    for (const char *p = message; *p != '\0'; p++) {
        unsigned value;
        if (p[0] == '\\' && p[1] == 'x' && isxdigit((unsigned char)p[2]) && isxdigit((unsigned char)p[3]) &&
            sscanf(p + 2, "%2x", &value) == 1 && value >= 0x80) {
            bytes += (char)value;
            p += 3;
        } else {
            bytes += *p;
        }
    }
    std::string out;
    for (size_t i = 0; i < bytes.size();) {
        unsigned char c = (unsigned char)bytes[i];
        size_t n = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 1;
        bool utf8 = c < 0x80 || (n > 1 && i + n <= bytes.size());
        for (size_t k = 1; utf8 && c >= 0x80 && k < n; k++)
            utf8 = ((unsigned char)bytes[i + k] & 0xC0) == 0x80;
        if (c >= 0x80 && n == 1)
            utf8 = false;
        if (utf8) {
            out.append(bytes, i, c < 0x80 ? 1 : n);
            i += c < 0x80 ? 1 : n;
        } else {
            out += Utf8OfCp1251(std::string(1, (char)c));
            i++;
        }
    }
    return out;
}

/* GoogleTest's own printer, given each failure with its message made
 * readable; every other event goes to it as it comes. */
class ReadablePrinter : public ::testing::TestEventListener {
public:
    explicit ReadablePrinter(::testing::TestEventListener *printer) : inner(printer) {}
    ~ReadablePrinter() override { delete inner; }
    void OnTestProgramStart(const ::testing::UnitTest &u) override { inner->OnTestProgramStart(u); }
    void OnTestIterationStart(const ::testing::UnitTest &u, int i) override { inner->OnTestIterationStart(u, i); }
    void OnEnvironmentsSetUpStart(const ::testing::UnitTest &u) override { inner->OnEnvironmentsSetUpStart(u); }
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest &u) override { inner->OnEnvironmentsSetUpEnd(u); }
    void OnTestSuiteStart(const ::testing::TestSuite &t) override { inner->OnTestSuiteStart(t); }
    void OnTestStart(const ::testing::TestInfo &t) override { inner->OnTestStart(t); }
    void OnTestPartResult(const ::testing::TestPartResult &r) override
    {
        if (!r.failed()) {
            inner->OnTestPartResult(r);
            return;
        }
        const std::string message = ReadableMessage(r.message());
        inner->OnTestPartResult(::testing::TestPartResult(r.type(), r.file_name(), r.line_number(), message.c_str()));
    }
    void OnTestEnd(const ::testing::TestInfo &t) override { inner->OnTestEnd(t); }
    void OnTestSuiteEnd(const ::testing::TestSuite &t) override { inner->OnTestSuiteEnd(t); }
    void OnEnvironmentsTearDownStart(const ::testing::UnitTest &u) override { inner->OnEnvironmentsTearDownStart(u); }
    void OnEnvironmentsTearDownEnd(const ::testing::UnitTest &u) override { inner->OnEnvironmentsTearDownEnd(u); }
    void OnTestIterationEnd(const ::testing::UnitTest &u, int i) override { inner->OnTestIterationEnd(u, i); }
    void OnTestProgramEnd(const ::testing::UnitTest &u) override { inner->OnTestProgramEnd(u); }

private:
    ::testing::TestEventListener *inner;
};

HWND CreateTestHost(const char *caption, DWORD style, int x, int y, int width, int height)
{
    static const char className[] = "LumevraTestHost";
    static bool registered;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = className;
        registered = RegisterClassA(&wc) != 0;
    }
    return CreateWindowExA(0, className, caption, style, x, y, width, height, NULL, NULL, GetModuleHandleA(NULL),
                           NULL);
}

int main(int argc, char **argv)
{
    /* Unbuffered, so that a test stopped for taking too long still leaves
     * everything it printed up to then. */
    setvbuf(stdout, NULL, _IONBF, 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners &listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new ReadablePrinter(listeners.Release(listeners.default_result_printer())));
    int result = RUN_ALL_TESTS();
    WaitForStartingThreads();
    return result;
}
