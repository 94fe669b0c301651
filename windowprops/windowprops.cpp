/* windowprops.cpp: the "Свойства окна" window: the list of the experimental
 * windows, the readout of the chosen one, and the log of its messages.
 *
 * The shell tells it of every attempt of "Создать окно" (NoteCreatedWindow,
 * NoteFailedCreation), open or not, so that it lists the windows made
 * before it was opened too; it keeps the newest WATCHED_CAPACITY attempts,
 * newest first. A window's facts are read from the window itself
 * (GetWindowLong, GetClassLong, its rectangles and state) each time the
 * readout is made; nothing is ever sent to it, so it gets no message it
 * would not get without the readout.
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
 * (a mouse move, a hit test) too, and shows the newest LOG_CAPACITY of
 * those the filter lets through, each line read from its parameters as it
 * is shown: ticking or unticking "Показывать частые" shows the kept ones
 * anew. A frequent message the log leaves out changes nothing shown and
 * wakes nothing.
 *
 * The window is resizable: the readout and the log share the height gained
 * (PropsLayout), down to three quarters of the template's width and of the
 * readout's and the log's heights; closed and opened again, it comes back
 * where the user left it, as large.
 *
 * One refresh per burst. The first message noted starts the readout's
 * refresh timer; the readout is remade on the first tick that finds
 * nothing new noted since the one before, that is once the burst is over,
 * whether its messages came from this thread, another one or another
 * process: a single message shows within a tenth of a second. A burst that
 * goes on (the frame dragged, a flood of messages) is shown all the same
 * every REFRESH_LATE_MS, or, where a refresh takes longer than a
 * REFRESH_SHARE-th of that, as often as keeps the refreshes to that share
 * of the thread's time: each refresh is painted at once and timed.
 *
 * Who changed what. A record keeps the window's style words of two
 * moments, right after CreateWindowEx has returned (what the system did at
 * creation) and right after the program's ShowWindow (what the show
 * command did); the readout sets them beside the request and the words of
 * now (what changed later).
 *
 * Two windows side by side. "Сравнить с" sets the chosen window beside
 * the one made before it or beside an entry of the list; the readout then
 * holds their comparison, remade as either window changes.
 *
 * Which record is the chosen window's. A record keeps the window's user
 * data of the moment it was made (the shell's mark of its node); whether
 * the window still exists the shell's list of experimental windows says
 * (WindowPropsHost), which knows a window by its handle and that mark, so
 * a handle the system has given to another window is not read as ours.
 */
#include "windowprops/windowprops.h"

#include <string.h>

#include "codegen/applied.h"
#include "errors/errors.h"
#include "resources/resource.h"
#include "settings/options.h"
#include "windowfacts/rules.h"

enum {
    WATCHED_CAPACITY = 100,   /* attempts listed, newest first */
    LOG_CAPACITY = 500,       /* lines of the message log shown */
    LOG_KEPT = 4096,          /* messages kept, frequent or not, for the filter to apply to */
    READOUT_CAPACITY = 16384,
    LIST_ENTRY_CAPACITY = 160,
    CREATION_LOG_CAPACITY = 64   /* messages kept while CreateWindowEx runs */
};

/* The refresh timer of the readout: a tick every REFRESH_TICK_MS while
 * something noted waits to be shown. */
enum {
    REFRESH_TIMER = 1,
    REFRESH_TICK_MS = 40,
    REFRESH_LATE_MS = 250,   /* a burst that goes on is shown this often */
    REFRESH_SHARE = 20       /* and spends at most 1/20 of its time on it */
};

struct WatchedWindow {
    HWND hwnd;          /* null: CreateWindowEx failed */
    LONG_PTR mark;      /* the window's user data when it was made */
    WNDPROC original;   /* its own procedure while WatchWndProc has it; null: not subclassed */
    DWORD error;        /* of a failed attempt */
    RequestedWindow request;
    /* The style words right after CreateWindowEx and after ShowWindow. */
    DWORD createdStyle, createdExStyle, shownStyle, shownExStyle;
    bool shown;
};

static WatchedWindow Watched[WATCHED_CAPACITY];
static int watchedCount;
static int chosen = -1;   /* index in Watched; -1: none */
/* The window the chosen one is set beside: an index in Watched, or one of
 * these. */
enum { COMPARE_NONE = -1, COMPARE_PREVIOUS = -2, COMPARE_FIXED_ITEMS = 2 };
static int compareWith = COMPARE_NONE;

static HWND hPropsDlg;
static HHOOK creationHook;   /* only while CreateWindowEx runs */
static HWND newborn;         /* the window it makes, subclassed before its record exists */
static WNDPROC newbornOriginal;
static bool timerRunning;
static bool notedSinceTick;   /* the burst is still going on */
static DWORD waitingSince;    /* GetTickCount of the oldest note not shown */
static DWORD refreshCost;     /* ms of the costliest recent refresh */
static DWORD lateAfter = REFRESH_LATE_MS;
static bool listStale;
static bool readoutStale;

static LoggedMessage Log[LOG_KEPT];
static uint32_t logWritten;   /* entries noted since the log was emptied */
static uint32_t logShown;     /* of those, how many the list box has been given */
static bool logEmptied;       /* the list box is to be emptied first */
static bool showFrequent;

/* The "Свойства окна" window kept where the user left it, and its size,
 * while the program runs. */
static WINDOWPLACEMENT lastPlacement;
static bool placed;

/* While CreateWindowEx runs, the new window's handle is not known yet: the
 * messages of every window of the thread are kept, and those of the new
 * window begin its log once the call has returned. */
struct CreationEntry {
    HWND hwnd;
    LoggedMessage entry;
};
static bool creating;
static CreationEntry CreationLog[CREATION_LOG_CAPACITY];
static int creationCount;

static char ReadoutBuffer[READOUT_CAPACITY];
static char ShownReadout[READOUT_CAPACITY];

static const char NoWindowsText[] = "Окон, созданных командой \"Создать окно\", пока нет.";

/* ---- Records ---------------------------------------------------------- */

WindowPropsShell WindowPropsHost;

static bool RecordAlive(const WatchedWindow &w)
{
    return w.hwnd != NULL && WindowPropsHost.experimentalWindowListed(w.hwnd, w.mark);
}

/* The log starts anew; the list box is emptied with the next refresh. */
static void EmptyLog()
{
    logWritten = 0;
    logShown = 0;
    logEmptied = true;
}

/* Something noted waits to be shown: the refresh timer runs. */
static void ScheduleUpdate()
{
    notedSinceTick = true;
    if (hPropsDlg != NULL && !timerRunning) {
        waitingSince = GetTickCount();
        timerRunning = SetTimer(hPropsDlg, REFRESH_TIMER, REFRESH_TICK_MS, NULL) != 0;
    }
}

/* ---- Subclassing: it notes, and changes nothing ------------------------ */

static LRESULT CALLBACK WatchWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/* The record of a window WatchWndProc has; the chosen one is looked at
 * first, as most messages are its. */
static WatchedWindow *SubclassedRecord(HWND hwnd)
{
    if (chosen >= 0 && Watched[chosen].hwnd == hwnd && Watched[chosen].original != NULL)
        return &Watched[chosen];
    for (int i = 0; i < watchedCount; i++)
        if (Watched[i].hwnd == hwnd && Watched[i].original != NULL)
            return &Watched[i];
    return NULL;
}

static void Subclass(WatchedWindow &w)
{
    if (w.original == NULL && RecordAlive(w))
        w.original = (WNDPROC)SetWindowLongPtrA(w.hwnd, GWLP_WNDPROC, (LONG_PTR)WatchWndProc);
}

/* The window's own procedure back, as long as nothing has subclassed it
 * over WatchWndProc (nothing in this program does); a window that is gone
 * needs nothing. */
static void Unsubclass(WatchedWindow &w)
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
    if (watchedCount == WATCHED_CAPACITY) {
        Unsubclass(Watched[WATCHED_CAPACITY - 1]);
        watchedCount--;
    }
    memmove(&Watched[1], &Watched[0], sizeof Watched[0] * (size_t)watchedCount);
    watchedCount++;
    WatchedWindow &w = Watched[0];
    w.hwnd = hwnd;
    w.mark = hwnd != NULL ? GetWindowLongPtrA(hwnd, GWLP_USERDATA) : 0;
    w.original = hwnd != NULL && hwnd == newborn ? newbornOriginal : NULL;
    newborn = NULL;
    w.error = error;
    w.request = request;
    w.createdStyle = hwnd != NULL ? (DWORD)GetWindowLongA(hwnd, GWL_STYLE) : 0;
    w.createdExStyle = hwnd != NULL ? (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE) : 0;
    w.shown = false;
    if (compareWith >= 0)
        compareWith = compareWith + 1 < watchedCount ? compareWith + 1 : COMPARE_NONE;
    if (hPropsDlg != NULL)
        Subclass(w);
    chosen = 0;
    EmptyLog();
    listStale = true;
    readoutStale = true;
    ScheduleUpdate();
}

static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);

void NoteCreationStarting()
{
    creating = hPropsDlg != NULL;
    creationCount = 0;
    newborn = NULL;
    if (creating)
        creationHook = SetWindowsHookExA(WH_CBT, CreationHook, NULL, GetCurrentThreadId());
}

static void EndCreation()
{
    creating = false;
    if (creationHook != NULL)
        UnhookWindowsHookEx(creationHook);
    creationHook = NULL;
}

/* The new window's messages of its creation, as the first of its log. */
static void LogCreationMessages(HWND hwnd)
{
    for (int i = 0; i < creationCount; i++)
        if (CreationLog[i].hwnd == hwnd)
            Log[logWritten++ % LOG_KEPT] = CreationLog[i].entry;
}

void NoteCreatedWindow(HWND hwnd, const RequestedWindow &request)
{
    EndCreation();
    AddRecord(hwnd, 0, request);
    LogCreationMessages(hwnd);
    creationCount = 0;
}

void NoteShownWindow(HWND hwnd)
{
    if (watchedCount == 0 || Watched[0].hwnd != hwnd)
        return;
    Watched[0].shownStyle = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
    Watched[0].shownExStyle = (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE);
    Watched[0].shown = true;
    readoutStale = true;
    ScheduleUpdate();
}

void NoteFailedCreation(const RequestedWindow &request, DWORD error)
{
    EndCreation();
    creationCount = 0;
    AddRecord(NULL, error, request);
}

/* ---- The facts of a window -------------------------------------------- */

/* The object each row stands for is the class fragment's own
 * (IconOfRow, CursorOfRow, BackgroundOfRow). The system's shared objects
 * are the same for the whole process, so each is looked up once
 * (RowObjectsOf). */
/* The objects of one choice list's rows, looked up on first use. */
static_assert(ICON_ROWS <= 32 && CURSOR_ROWS <= 32 && BACKGROUND_ROWS <= 32, "a set of rows is one 32-bit word");

struct RowObjects {
    int count;
    WinHandle (*objectOfRow)(int row);
    bool loaded;
    uintptr_t objects[32];
};

static RowObjects IconObjects = {ICON_ROWS, IconOfRow, false, {}};
static RowObjects CursorObjects = {CURSOR_ROWS, CursorOfRow, false, {}};
static RowObjects BackgroundObjects = {BACKGROUND_ROWS, BackgroundOfRow, false, {}};

static const uintptr_t *RowObjectsOf(RowObjects *rows)
{
    if (!rows->loaded) {
        for (int r = 0; r < rows->count; r++)
            rows->objects[r] = (uintptr_t)rows->objectOfRow(r);
        rows->loaded = true;
    }
    return rows->objects;
}

/* The rows whose object is this handle, as a set. */
static uint32_t RowsHolding(uintptr_t handle, RowObjects *rows)
{
    const uintptr_t *objects = RowObjectsOf(rows);
    uint32_t set = 0;
    for (int r = 0; r < rows->count; r++)
        if (objects[r] == handle)
            set |= 1u << r;
    return set;
}

/* A rectangle as the readout keeps it: left, top, right, bottom. */
static void StoreRect(int32_t to[4], const RECT &rc)
{
    to[0] = rc.left;
    to[1] = rc.top;
    to[2] = rc.right;
    to[3] = rc.bottom;
}

/* Only calls that read: none of them sends the window a message. */
static void ReadActualWindow(const WatchedWindow &w, ActualWindow *a)
{
    memset(a, 0, sizeof *a);
    a->window = (uintptr_t)w.hwnd;
    a->exists = RecordAlive(w);
    if (!a->exists)
        return;
    HWND h = w.hwnd;
    a->classStyle = (uint32_t)GetClassLongA(h, GCL_STYLE);
    a->icon = (uintptr_t)GetClassLongPtrA(h, GCLP_HICON);
    a->cursor = (uintptr_t)GetClassLongPtrA(h, GCLP_HCURSOR);
    a->background = (uintptr_t)GetClassLongPtrA(h, GCLP_HBRBACKGROUND);
    a->iconRows = RowsHolding(a->icon, &IconObjects);
    a->cursorRows = RowsHolding(a->cursor, &CursorObjects);
    a->backgroundRows = RowsHolding(a->background, &BackgroundObjects);
    a->style = (uint32_t)GetWindowLongA(h, GWL_STYLE);
    a->exStyle = (uint32_t)GetWindowLongA(h, GWL_EXSTYLE);
    a->createdStyle = w.createdStyle;
    a->createdExStyle = w.createdExStyle;
    a->shownStyle = w.shownStyle;
    a->shownExStyle = w.shownExStyle;
    a->shownYet = w.shown;
    bool child = IsChildStyle(a->style);
    HWND parent = child ? GetAncestor(h, GA_PARENT) : NULL;
    a->parent = (uintptr_t)parent;
    /* A child's rectangle in its parent's client area, where its
     * coordinates were asked for. */
    RECT rc;
    GetWindowRect(h, &rc);
    if (parent != NULL)
        MapWindowPoints(HWND_DESKTOP, parent, (POINT *)&rc, 2);
    a->rectInParent = parent != NULL;
    StoreRect(a->windowRect, rc);
    GetClientRect(h, &rc);
    StoreRect(a->clientRect, rc);
    a->visible = IsWindowVisible(h) != 0;
    a->minimized = IsIconic(h) != 0;
    a->maximized = IsZoomed(h) != 0;
    a->owner = (uintptr_t)GetWindow(h, GW_OWNER);
    a->menu = child ? 0 : (uintptr_t)GetMenu(h);
}

bool ReadNewestWindow(RequestedWindow *request, ActualWindow *actual)
{
    for (int i = 0; i < watchedCount; i++)
        if (RecordAlive(Watched[i])) {
            *request = Watched[i].request;
            ReadActualWindow(Watched[i], actual);
            return true;
        }
    return false;
}

bool NewestAttemptFailed(RequestedWindow *request, DWORD *error)
{
    if (watchedCount == 0 || Watched[0].hwnd != NULL)
        return false;
    *request = Watched[0].request;
    *error = Watched[0].error;
    return true;
}

/* ---- The controls ----------------------------------------------------- */

/* "0x00010044  Настраиваемое окно", with the window's state. */
static void FormatListEntry(TextBuffer *out, const WatchedWindow &w)
{
    if (w.hwnd == NULL) {
        TextAppendFormat(out, "не создано (ошибка %lu)  ", (unsigned long)w.error);
    } else {
        TextAppendFormat(out, "0x%08lX  ", (unsigned long)(uintptr_t)w.hwnd);
        if (!RecordAlive(w))
            TextAppend(out, "(закрыто)  ");
    }
    AppendQuotedText(out, w.request.caption, 80);
}

/* The list of windows, and the same entries after the fixed choices of
 * "Сравнить с". */
static void FillWindowList()
{
    static const char *const CompareChoices[COMPARE_FIXED_ITEMS] = {"ничем", "окном, созданным перед ним"};
    HWND list = GetDlgItem(hPropsDlg, IDC_PROPS_WINDOWS);
    HWND compare = GetDlgItem(hPropsDlg, IDC_PROPS_COMPARE);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    SendMessageA(compare, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < COMPARE_FIXED_ITEMS; i++)
        SendMessageA(compare, CB_ADDSTRING, 0, (LPARAM)CompareChoices[i]);
    char entry[LIST_ENTRY_CAPACITY];
    for (int i = 0; i < watchedCount; i++) {
        TextBuffer out = {entry, sizeof entry, 0};
        TextClear(&out);
        FormatListEntry(&out, Watched[i]);
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)entry);
        SendMessageA(compare, CB_ADDSTRING, 0, (LPARAM)entry);
    }
    SendMessageA(list, LB_SETCURSEL, (WPARAM)chosen, 0);
    SendMessageA(compare, CB_SETCURSEL, (WPARAM)(compareWith >= 0 ? compareWith + COMPARE_FIXED_ITEMS : -1 - compareWith), 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, NULL, TRUE);
}

/* The edit's text made the wanted one by replacing only the lines that
 * differ from what it shows: a refresh that moves a rectangle rewrites a
 * line or two, not the whole readout, and the edit redraws only those. The
 * first visible line stays where it was. */
static void ReplaceChangedLines(HWND edit, const char *shown, char *wanted, uint32_t wantedLength)
{
    uint32_t shownLength = (uint32_t)strlen(shown);
    uint32_t head = 0;
    while (head < shownLength && head < wantedLength && shown[head] == wanted[head])
        head++;
    while (head > 0 && wanted[head - 1] != '\n')
        head--;
    uint32_t tail = 0;
    while (tail < shownLength - head && tail < wantedLength - head &&
           shown[shownLength - 1 - tail] == wanted[wantedLength - 1 - tail])
        tail++;
    while (tail > 0 && wanted[wantedLength - tail - 1] != '\n')
        tail--;
    LRESULT top = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageA(edit, EM_SETSEL, (WPARAM)head, (LPARAM)(shownLength - tail));
    char kept = wanted[wantedLength - tail];
    wanted[wantedLength - tail] = '\0';
    SendMessageA(edit, EM_REPLACESEL, FALSE, (LPARAM)(wanted + head));
    wanted[wantedLength - tail] = kept;
    SendMessageA(edit, EM_SETSEL, 0, 0);
    LRESULT now = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    if (now != top)
        SendMessageA(edit, EM_LINESCROLL, 0, top - now);
}

/* The record the chosen one is set beside; -1: none. */
static int CompareTarget()
{
    int target = compareWith == COMPARE_PREVIOUS ? chosen + 1 : compareWith;
    return chosen >= 0 && target >= 0 && target < watchedCount && target != chosen ? target : -1;
}

/* The readout of the chosen record, or its comparison with another; the
 * edit keeps its scroll position, and is left alone when nothing has
 * changed. */
static void ShowReadout()
{
    TextBuffer out = {ReadoutBuffer, sizeof ReadoutBuffer, 0};
    TextClear(&out);
    int target = CompareTarget();
    if (target >= 0) {
        static ActualWindow actual[2];
        ReadActualWindow(Watched[target], &actual[0]);
        ReadActualWindow(Watched[chosen], &actual[1]);
        FormatComparison(&out, Watched[target].request, actual[0], Watched[chosen].request, actual[1]);
    } else if (chosen < 0) {
        TextAppend(&out, NoWindowsText);
    } else if (Watched[chosen].hwnd == NULL) {
        char text[512];
        SystemErrorText(Watched[chosen].error, text, sizeof text, SYSTEM_TEXT_AS_WRITTEN);
        FormatCreationFailure(&out, Watched[chosen].request, Watched[chosen].error, text);
    } else {
        ActualWindow actual;
        ReadActualWindow(Watched[chosen], &actual);
        FormatReadout(&out, Watched[chosen].request, actual);
    }
    if (strcmp(ReadoutBuffer, ShownReadout) == 0)
        return;
    ReplaceChangedLines(GetDlgItem(hPropsDlg, IDC_PROPS_READOUT), ShownReadout, ReadoutBuffer, out.length);
    memcpy(ShownReadout, ReadoutBuffer, out.length + 1);
}

/* Whether the log shows the message: a frequent one only when asked to. */
static bool LineShown(const LoggedMessage &m)
{
    return showFrequent || !IsFrequentMessage(m.message);
}

/* The lines noted since the last update that the filter shows, the oldest
 * dropped beyond LOG_CAPACITY, in one batch with the list box's drawing
 * off (emptied first when the log has started anew); the newest is
 * scrolled into view. */
static void FlushLog()
{
    HWND list = GetDlgItem(hPropsDlg, IDC_PROPS_LOG);
    uint32_t oldest = logWritten > (uint32_t)LOG_KEPT ? logWritten - LOG_KEPT : 0;
    uint32_t first = logWritten, lines = 0;
    while (first != logShown && first != oldest && lines < LOG_CAPACITY)
        lines += LineShown(Log[--first % LOG_KEPT]);
    logShown = logWritten;
    if (lines == 0) {
        if (logEmptied)
            SendMessageA(list, LB_RESETCONTENT, 0, 0);
        logEmptied = false;
        return;
    }
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    if (lines >= LOG_CAPACITY || logEmptied)
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
    logEmptied = false;
    char line[LIST_ENTRY_CAPACITY];
    for (uint32_t n = first; n != logWritten; n++) {
        const LoggedMessage &m = Log[n % LOG_KEPT];
        if (!LineShown(m))
            continue;
        TextBuffer out = {line, sizeof line, 0};
        TextClear(&out);
        FormatLogLine(&out, m);
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)line);
    }
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (; count > LOG_CAPACITY; count--)
        SendMessageA(list, LB_DELETESTRING, 0, 0);
    SendMessageA(list, LB_SETTOPINDEX, (WPARAM)(count - 1), 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, NULL, TRUE);
}

/* The filter changed: the log shown anew from the messages kept. */
static void ShowLogAnew()
{
    logShown = 0;
    logEmptied = true;
    FlushLog();
}

/* ---- Noting messages ---------------------------------------------------- */

/* A listed window is being destroyed: the list marks it closed. */
static void NoteDestroyed(HWND hwnd)
{
    for (int i = 0; i < watchedCount; i++)
        if (Watched[i].hwnd == hwnd) {
            listStale = true;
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
    if (hPropsDlg == NULL || creating)
        return;
    if (message == WM_NCDESTROY)
        NoteDestroyed(hwnd);
    int target = CompareTarget();
    if (target >= 0 && hwnd == Watched[target].hwnd && !IsFrequentMessage(message)) {
        readoutStale = true;
        ScheduleUpdate();
    }
    if (chosen < 0 || hwnd != Watched[chosen].hwnd)
        return;
    StoreMessage(&Log[logWritten++ % LOG_KEPT], message, wParam, lParam);
    if (!showFrequent && IsFrequentMessage(message))
        return;
    readoutStale = true;
    ScheduleUpdate();
}

/* A message of the window CreateWindowEx is making. */
static void WatchNewborn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (creating && creationCount < CREATION_LOG_CAPACITY) {
        CreationLog[creationCount].hwnd = hwnd;
        StoreMessage(&CreationLog[creationCount++].entry, message, wParam, lParam);
    }
}

static LRESULT CALLBACK WatchWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WatchedWindow *w = SubclassedRecord(hwnd);
    bool isNewborn = w == NULL && hwnd == newborn;
    WNDPROC original = w != NULL ? w->original : isNewborn ? newbornOriginal : DefWindowProcA;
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
    if (code == HCBT_CREATEWND && creating && newborn == NULL) {
        newborn = (HWND)wParam;
        newbornOriginal = (WNDPROC)SetWindowLongPtrA(newborn, GWLP_WNDPROC, (LONG_PTR)WatchWndProc);
    }
    return CallNextHookEx(creationHook, code, wParam, lParam);
}

/* ---- The dialog --------------------------------------------------------- */

/* How each control follows the window's size: every one gets the width
 * gained; of the height gained, a control moves down by moveY and grows by
 * growY halves. The readout and the log share it; the labels and the check
 * box go with what they stand by. A control added to the template joins
 * with a row. */
struct ControlAnchor {
    int id;
    uint8_t moveY, growY;
};
static const ControlAnchor PropsLayout[] = {
    {IDC_PROPS_WINDOWS_LABEL, 0, 0},
    {IDC_PROPS_WINDOWS, 0, 0},
    {IDC_PROPS_READOUT_LABEL, 0, 0},
    {IDC_PROPS_READOUT, 0, 1},
    {IDC_PROPS_LOG_LABEL, 1, 0},
    {IDC_PROPS_LOG, 1, 1},
    {IDC_PROPS_FREQUENT, 2, 0},
    {IDC_PROPS_COMPARE_LABEL, 2, 0},
    {IDC_PROPS_COMPARE, 2, 0},
};
enum { LAYOUT_ROWS = sizeof PropsLayout / sizeof PropsLayout[0] };

/* The template's layout, in pixels of this screen: the client area and each
 * control's rectangle in it, and the window's smallest size. */
static SIZE templateClient;
static RECT TemplateRects[LAYOUT_ROWS];
static POINT smallestWindow;

static void TakeTemplateLayout(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    templateClient.cx = rc.right;
    templateClient.cy = rc.bottom;
    for (int i = 0; i < LAYOUT_ROWS; i++) {
        HWND control = GetDlgItem(hwnd, PropsLayout[i].id);
        /* A drop-down list's height, as MoveWindow takes it, is that of the
         * list open; any other control answers 0. */
        if (!SendMessageA(control, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&TemplateRects[i]))
            GetWindowRect(control, &TemplateRects[i]);
        MapWindowPoints(NULL, hwnd, (POINT *)&TemplateRects[i], 2);
    }
    /* Three quarters of the template's width; of its height, the readout
     * and the log give up a quarter of theirs, so that each keeps a few
     * lines whatever the rows below them take. */
    int growing = 0;
    for (int i = 0; i < LAYOUT_ROWS; i++)
        if (PropsLayout[i].growY != 0)
            growing += TemplateRects[i].bottom - TemplateRects[i].top;
    GetWindowRect(hwnd, &rc);
    smallestWindow.x = (rc.right - rc.left) * 3 / 4;
    smallestWindow.y = (rc.bottom - rc.top) - growing / 4;
}

static INT_PTR OnSize(HWND hwnd, WPARAM kind, LPARAM size)
{
    if (kind == SIZE_MINIMIZED || templateClient.cx == 0)
        return FALSE;
    int dx = LOWORD(size) - templateClient.cx, dy = HIWORD(size) - templateClient.cy;
    for (int i = 0; i < LAYOUT_ROWS; i++) {
        const RECT &rc = TemplateRects[i];
        int top = rc.top + dy * PropsLayout[i].moveY / 2;
        int bottom = rc.bottom + dy * (PropsLayout[i].moveY + PropsLayout[i].growY) / 2;
        MoveWindow(GetDlgItem(hwnd, PropsLayout[i].id), rc.left, top, rc.right - rc.left + dx, bottom - top, TRUE);
    }
    return TRUE;
}

static INT_PTR OnGetMinMaxInfo(LPARAM info)
{
    if (smallestWindow.x != 0)
        ((MINMAXINFO *)info)->ptMinTrackSize = smallestWindow;
    return TRUE;
}

/* Where the user left it, or, the first time, at the right edge of the
 * work area, away from where the system puts new windows. */
static void PlaceDialog(HWND hwnd)
{
    if (placed) {
        lastPlacement.showCmd = SW_HIDE;   /* shown by the opener */
        SetWindowPlacement(hwnd, &lastPlacement);
        return;
    }
    RECT work, rc;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(hwnd, &rc);
    SetWindowPos(hwnd, NULL, work.right - (rc.right - rc.left), work.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/* The list, the readout and the log as WatchWndProc noted them, painted. */
static void UpdateNow()
{
    DWORD start = GetTickCount();
    if (listStale)
        FillWindowList();
    listStale = false;
    if (readoutStale)
        ShowReadout();
    readoutStale = false;
    FlushLog();
    RedrawWindow(hPropsDlg, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    waitingSince = GetTickCount();
    /* A refresh as costly as the costliest recent one (which is forgotten a
     * quarter at each refresh) keeps within its share. */
    DWORD took = waitingSince - start;
    refreshCost = took > refreshCost - refreshCost / 4 ? took : refreshCost - refreshCost / 4;
    lateAfter = refreshCost * REFRESH_SHARE > (DWORD)REFRESH_LATE_MS ? refreshCost * REFRESH_SHARE : (DWORD)REFRESH_LATE_MS;
}

/* A tick of the refresh timer: what was noted is shown once the
 * burst is over, or when it has waited lateAfter. */
static INT_PTR OnTimer(WPARAM id)
{
    if (id != REFRESH_TIMER)
        return FALSE;
    bool goesOn = notedSinceTick;
    notedSinceTick = false;
    if (goesOn && GetTickCount() - waitingSince < lateAfter)
        return TRUE;
    if (!goesOn) {
        KillTimer(hPropsDlg, REFRESH_TIMER);
        timerRunning = false;
    }
    UpdateNow();
    return TRUE;
}

static INT_PTR OnInitDialog(HWND hwnd)
{
    hPropsDlg = hwnd;
    TakeTemplateLayout(hwnd);
    PlaceDialog(hwnd);
    CheckDlgButton(hwnd, IDC_PROPS_FREQUENT, showFrequent ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < watchedCount; i++)
        Subclass(Watched[i]);
    chosen = watchedCount > 0 ? 0 : -1;
    ShownReadout[0] = '\0';
    EmptyLog();
    listStale = true;
    readoutStale = true;
    UpdateNow();
    return TRUE;
}

/* Another window chosen: its readout, and a log of its own from now on. */
static void OnWindowChosen()
{
    LRESULT selected = SendDlgItemMessageA(hPropsDlg, IDC_PROPS_WINDOWS, LB_GETCURSEL, 0, 0);
    if (selected < 0 || selected >= watchedCount || selected == chosen)
        return;
    chosen = (int)selected;
    EmptyLog();
    readoutStale = true;
    UpdateNow();
}

/* "Сравнить с": nothing, the window made before the chosen one, or an
 * entry of the list. */
static void OnCompareChosen()
{
    LRESULT item = SendDlgItemMessageA(hPropsDlg, IDC_PROPS_COMPARE, CB_GETCURSEL, 0, 0);
    if (item < 0)
        return;
    compareWith = item >= COMPARE_FIXED_ITEMS ? (int)item - COMPARE_FIXED_ITEMS : -1 - (int)item;
    readoutStale = true;
    UpdateNow();
}

static INT_PTR OnCommand(HWND hwnd, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_PROPS_WINDOWS:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            OnWindowChosen();
        return TRUE;
    case IDC_PROPS_COMPARE:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            OnCompareChosen();
        return TRUE;
    case IDC_PROPS_FREQUENT:
        showFrequent = IsDlgButtonChecked(hwnd, IDC_PROPS_FREQUENT) == BST_CHECKED;
        ShowLogAnew();
        return TRUE;
    case IDCANCEL:   /* Esc and the close box */
        DestroyWindow(hwnd);
        return TRUE;
    }
    return FALSE;
}

/* The selected lines of the log onto the clipboard, as text, each ending
 * with CR LF. */
static void CopyLogSelection(HWND list)
{
    static int selected[LOG_CAPACITY];
    LRESULT count = SendMessageA(list, LB_GETSELITEMS, LOG_CAPACITY, (LPARAM)selected);
    if (count <= 0)
        return;
    SIZE_T size = 1;
    for (LRESULT i = 0; i < count; i++)
        size += (SIZE_T)SendMessageA(list, LB_GETTEXTLEN, (WPARAM)selected[i], 0) + 2;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    char *text = memory != NULL ? (char *)GlobalLock(memory) : NULL;
    if (text == NULL) {
        GlobalFree(memory);
        return;
    }
    char *end = text;
    for (LRESULT i = 0; i < count; i++) {
        end += SendMessageA(list, LB_GETTEXT, (WPARAM)selected[i], (LPARAM)end);
        *end++ = '\r';
        *end++ = '\n';
    }
    *end = '\0';
    GlobalUnlock(memory);
    if (OpenClipboard(hPropsDlg)) {
        EmptyClipboard();
        if (SetClipboardData(CF_TEXT, memory) != NULL)
            memory = NULL;
        CloseClipboard();
    }
    GlobalFree(memory);
}

/* Ctrl+C in the log copies its selected lines; every other key is the
 * list box's own. */
static INT_PTR OnVKeyToItem(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    HWND list = GetDlgItem(hwnd, IDC_PROPS_LOG);
    if ((HWND)lParam != list || LOWORD(wParam) != 'C' || GetKeyState(VK_CONTROL) >= 0)
        return -1;
    CopyLogSelection(list);
    return -2;
}

static INT_PTR OnDestroy()
{
    lastPlacement.length = sizeof lastPlacement;
    placed = GetWindowPlacement(hPropsDlg, &lastPlacement) != 0;
    for (int i = 0; i < watchedCount; i++)
        Unsubclass(Watched[i]);
    KillTimer(hPropsDlg, REFRESH_TIMER);
    hPropsDlg = NULL;
    timerRunning = false;
    notedSinceTick = false;
    return TRUE;
}

static INT_PTR CALLBACK WindowPropsDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:    return OnInitDialog(hwnd);
    case WM_COMMAND:       return OnCommand(hwnd, wParam);
    case WM_VKEYTOITEM:    return OnVKeyToItem(hwnd, wParam, lParam);
    case WM_TIMER:         return OnTimer(wParam);
    case WM_SIZE:          return OnSize(hwnd, wParam, lParam);
    case WM_GETMINMAXINFO: return OnGetMinMaxInfo(lParam);
    case WM_DESTROY:       return OnDestroy();
    default:               return FALSE;
    }
}

void OpenWindowProps(HINSTANCE instance, HWND owner)
{
    if (hPropsDlg != NULL) {
        if (IsIconic(hPropsDlg))
            ShowWindow(hPropsDlg, SW_RESTORE);
        SetForegroundWindow(hPropsDlg);
        BringWindowToTop(hPropsDlg);
        return;
    }
    HWND hwnd = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_WINDOWPROPS), owner, WindowPropsDlgProc, 0);
    if (hwnd != NULL)
        ShowWindow(hwnd, SW_SHOW);
}

bool WindowPropsMessage(MSG *msg)
{
    return hPropsDlg != NULL && IsDialogMessageA(hPropsDlg, msg);
}

void ResetWindowProps()
{
    watchedCount = 0;
    chosen = -1;
    compareWith = COMPARE_NONE;
    hPropsDlg = NULL;
    creationHook = NULL;
    newborn = NULL;
    timerRunning = false;
    notedSinceTick = false;
    listStale = false;
    readoutStale = false;
    logWritten = 0;
    logShown = 0;
    logEmptied = false;
    refreshCost = 0;
    lateAfter = REFRESH_LATE_MS;
    showFrequent = false;
    placed = false;
    templateClient.cx = 0;
    smallestWindow.x = 0;
    creating = false;
    creationCount = 0;
}
