/* watch.cpp: what "Свойства окна" watches and logs: the records of the
 * attempts of "Создать окно", the subclassing of the listed windows, the
 * creation hook, and the messages noted for the log.
 *
 * The shell tells it of every attempt of "Создать окно" (NoteCreatedWindow,
 * NoteFailedCreation), open or not, so that it lists the windows made
 * before it was opened too; it keeps the newest WATCHED_CAPACITY attempts,
 * newest first.
 *
 * Following the window. While the readout is open, each listed window that
 * exists is subclassed with WatchWndProc, which only watches: it notes the
 * message and hands it on to the window's own procedure, unchanged, so the
 * window gets what it would get without the readout, sent or posted, from
 * any thread. A message for the chosen window goes into the log's ring, and
 * marks the readout for remaking (a move, a size, a show or style change,
 * the destruction all reach the window as messages); the destruction of
 * any listed window marks the list. Closing the readout gives every window
 * its own procedure back. The subclass costs a window nothing beyond a call
 * in its own thread: a thread hook would cost every message of the thread
 * a round trip to the window system's server. While "Создать окно" calls
 * CreateWindowEx, a WH_CBT hook subclasses the new window as soon as it
 * exists, before its first message; what it gets during the call
 * (WM_NCCREATE, WM_CREATE, ...) is kept, and begins its log once the call
 * has returned and the window has its record. Noting is a few comparisons
 * and a store. The log keeps the newest LOG_KEPT messages, frequent ones
 * (a mouse move, a hit test) too; a frequent message the log leaves out
 * changes nothing shown and wakes nothing.
 *
 * Who changed what. A record keeps the window's style words of two
 * moments, right after CreateWindowEx has returned (what the system did at
 * creation) and right after the program's ShowWindow (what the show
 * command did); the readout sets them beside the request and the words of
 * now (what changed later).
 *
 * Which record is the chosen window's. A record keeps the window's user
 * data of the moment it was made (the shell's mark of its node); whether
 * the window still exists the shell's list of experimental windows says
 * (WindowPropsHost), which knows a window by its handle and that mark, so
 * a handle the system has given to another window is not read as ours.
 */
#include "windowprops/windowprops.h"

#include <string.h>

#include "windowprops/internal.h"

WindowPropsState Props;
WindowPropsShell WindowPropsHost;

/* ---- Records ---------------------------------------------------------- */

bool RecordAlive(const WatchedWindow &w)
{
    return w.hwnd != NULL && WindowPropsHost.experimentalWindowListed(w.hwnd, w.mark);
}

void EmptyLog()
{
    Props.logWritten = 0;
    Props.logShown = 0;
    Props.logEmptied = true;
}

/* The first note of a burst starts the window's refresh timer (window.cpp
 * remakes what was noted once the burst is over). */
void ScheduleUpdate()
{
    Props.notedSinceTick = true;
    if (Props.dialog != NULL && !Props.timerRunning) {
        Props.waitingSince = GetTickCount();
        Props.timerRunning = SetTimer(Props.dialog, REFRESH_TIMER, REFRESH_TICK_MS, NULL) != 0;
    }
}

int CompareTarget()
{
    int target = Props.compareWith == COMPARE_PREVIOUS ? Props.chosen + 1 : Props.compareWith;
    return Props.chosen >= 0 && target >= 0 && target < Props.watchedCount && target != Props.chosen ? target : -1;
}

/* ---- Subclassing: it notes, and changes nothing ------------------------ */

static LRESULT CALLBACK WatchWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/* The record of a window WatchWndProc has; the chosen one is looked at
 * first, as most messages are its. */
static WatchedWindow *SubclassedRecord(HWND hwnd)
{
    if (Props.chosen >= 0 && Props.watched[Props.chosen].hwnd == hwnd && Props.watched[Props.chosen].original != NULL)
        return &Props.watched[Props.chosen];
    for (int i = 0; i < Props.watchedCount; i++)
        if (Props.watched[i].hwnd == hwnd && Props.watched[i].original != NULL)
            return &Props.watched[i];
    return NULL;
}

void Subclass(WatchedWindow &w)
{
    if (w.original == NULL && RecordAlive(w))
        w.original = (WNDPROC)SetWindowLongPtrA(w.hwnd, GWLP_WNDPROC, (LONG_PTR)WatchWndProc);
}

/* The window's own procedure back, as long as nothing has subclassed it
 * over WatchWndProc (nothing in this program does); a window that is gone
 * needs nothing. */
void Unsubclass(WatchedWindow &w)
{
    if (w.original == NULL)
        return;
    if (IsWindow(w.hwnd) && GetWindowLongPtrA(w.hwnd, GWLP_WNDPROC) != (LONG_PTR)WatchWndProc)
        return;
    if (IsWindow(w.hwnd))
        SetWindowLongPtrA(w.hwnd, GWLP_WNDPROC, (LONG_PTR)w.original);
    w.original = NULL;
}

/* The newest attempt goes first and becomes the chosen one. */
static void AddRecord(HWND hwnd, DWORD error, const RequestedWindow &request)
{
    if (Props.watchedCount == WATCHED_CAPACITY) {
        Unsubclass(Props.watched[WATCHED_CAPACITY - 1]);
        Props.watchedCount--;
    }
    memmove(&Props.watched[1], &Props.watched[0], sizeof Props.watched[0] * (size_t)Props.watchedCount);
    Props.watchedCount++;
    WatchedWindow &w = Props.watched[0];
    w.hwnd = hwnd;
    w.mark = hwnd != NULL ? GetWindowLongPtrA(hwnd, GWLP_USERDATA) : 0;
    w.original = hwnd != NULL && hwnd == Props.newborn ? Props.newbornOriginal : NULL;
    Props.newborn = NULL;
    w.error = error;
    w.request = request;
    w.createdStyle = hwnd != NULL ? (DWORD)GetWindowLongA(hwnd, GWL_STYLE) : 0;
    w.createdExStyle = hwnd != NULL ? (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE) : 0;
    w.shown = false;
    if (Props.compareWith >= 0)
        Props.compareWith = Props.compareWith + 1 < Props.watchedCount ? Props.compareWith + 1 : COMPARE_NONE;
    if (Props.dialog != NULL)
        Subclass(w);
    Props.chosen = 0;
    EmptyLog();
    Props.listStale = true;
    Props.readoutStale = true;
    ScheduleUpdate();
}

static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);

void NoteCreationStarting()
{
    Props.creating = Props.dialog != NULL;
    Props.creationCount = 0;
    Props.newborn = NULL;
    if (Props.creating)
        Props.creationHook = SetWindowsHookExA(WH_CBT, CreationHook, NULL, GetCurrentThreadId());
}

static void EndCreation()
{
    Props.creating = false;
    if (Props.creationHook != NULL)
        UnhookWindowsHookEx(Props.creationHook);
    Props.creationHook = NULL;
}

/* The new window's messages of its creation, as the first of its log. */
static void LogCreationMessages(HWND hwnd)
{
    for (int i = 0; i < Props.creationCount; i++)
        if (Props.creationLog[i].hwnd == hwnd)
            Props.log[Props.logWritten++ % LOG_KEPT] = Props.creationLog[i].entry;
}

void NoteCreatedWindow(HWND hwnd, const RequestedWindow &request)
{
    EndCreation();
    AddRecord(hwnd, 0, request);
    LogCreationMessages(hwnd);
    Props.creationCount = 0;
}

void NoteShownWindow(HWND hwnd)
{
    if (Props.watchedCount == 0 || Props.watched[0].hwnd != hwnd)
        return;
    Props.watched[0].shownStyle = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
    Props.watched[0].shownExStyle = (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE);
    Props.watched[0].shown = true;
    Props.readoutStale = true;
    ScheduleUpdate();
}

void NoteFailedCreation(const RequestedWindow &request, DWORD error)
{
    EndCreation();
    Props.creationCount = 0;
    AddRecord(NULL, error, request);
}

/* ---- Noting messages ---------------------------------------------------- */

/* A listed window is being destroyed: the list marks it closed. */
static void NoteDestroyed(HWND hwnd)
{
    for (int i = 0; i < Props.watchedCount; i++)
        if (Props.watched[i].hwnd == hwnd) {
            Props.listStale = true;
            ScheduleUpdate();
        }
}

/* The message as the log keeps it: the WINDOWPOS of a position change
 * is read now, while it exists. */
static void StoreMessage(LoggedMessage *e, UINT message, WPARAM wParam, LPARAM lParam)
{
    e->message = message;
    e->wParam = (uint32_t)wParam;
    e->lParam = (uint32_t)lParam;
    const WINDOWPOS *pos = (const WINDOWPOS *)lParam;
    if ((message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED) && pos != NULL) {
        e->windowPos[0] = pos->x;
        e->windowPos[1] = pos->y;
        e->windowPos[2] = pos->cx;
        e->windowPos[3] = pos->cy;
        e->windowPosFlags = pos->flags;
    }
}

/* A message a subclassed window gets: what is not the chosen window's is
 * left at the first comparisons. A frequent message the log leaves out is
 * kept, for the filter to show it when asked to, but changes nothing
 * shown and wakes nothing. */
static void Watch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Props.dialog == NULL || Props.creating)
        return;
    if (message == WM_NCDESTROY)
        NoteDestroyed(hwnd);
    int target = CompareTarget();
    if (target >= 0 && hwnd == Props.watched[target].hwnd && !IsFrequentMessage(message)) {
        Props.readoutStale = true;
        ScheduleUpdate();
    }
    if (Props.chosen < 0 || hwnd != Props.watched[Props.chosen].hwnd)
        return;
    StoreMessage(&Props.log[Props.logWritten++ % LOG_KEPT], message, wParam, lParam);
    if (!Props.showFrequent && IsFrequentMessage(message))
        return;
    Props.readoutStale = true;
    ScheduleUpdate();
}

/* A message of the window CreateWindowEx is making. */
static void WatchNewborn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Props.creating && Props.creationCount < CREATION_LOG_CAPACITY) {
        Props.creationLog[Props.creationCount].hwnd = hwnd;
        StoreMessage(&Props.creationLog[Props.creationCount++].entry, message, wParam, lParam);
    }
}

static LRESULT CALLBACK WatchWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WatchedWindow *w = SubclassedRecord(hwnd);
    bool isNewborn = w == NULL && hwnd == Props.newborn;
    WNDPROC original = w != NULL ? w->original : isNewborn ? Props.newbornOriginal : DefWindowProcA;
    if (isNewborn)
        WatchNewborn(hwnd, message, wParam, lParam);
    else
        Watch(hwnd, message, wParam, lParam);
    LRESULT result = CallWindowProcA(original, hwnd, message, wParam, lParam);
    /* The window is gone: nothing to give back. The records may have moved
     * meanwhile (the call may have made a window). */
    if (message == WM_NCDESTROY && (w = SubclassedRecord(hwnd)) != NULL)
        w->original = NULL;
    return result;
}

/* The first window made while CreateWindowEx runs is the one it makes
 * (the windows its WM_CREATE may make come after): subclassed at once. */
static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && Props.creating && Props.newborn == NULL) {
        Props.newborn = (HWND)wParam;
        Props.newbornOriginal = (WNDPROC)SetWindowLongPtrA(Props.newborn, GWLP_WNDPROC, (LONG_PTR)WatchWndProc);
    }
    return CallNextHookEx(Props.creationHook, code, wParam, lParam);
}
