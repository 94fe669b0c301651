/* internal.h: what the files of windowprops/ share among themselves: the
 * one state record of the "Свойства окна" window, and the calls between
 * its jobs.
 *
 *   watch.cpp   the records of the attempts, the subclassing of the listed
 *               windows, the creation hook and the messages noted for the
 *               log;
 *   facts.cpp   the facts read from a live window (ActualWindow);
 *   window.cpp  the window itself: its list, readout and log, the refresh
 *               timing, the layout that follows its size, the clipboard.
 *
 * Every piece of the window's state is a member of WindowPropsState, so a
 * reader finds it here, and forgetting it all (ResetWindowProps) is one
 * assignment. The objects each class row stands for are the only thing
 * kept beside it (facts.cpp): the system's shared objects, the same for the
 * whole process, looked up once.
 */
#ifndef LUMEVRA_WINDOWPROPS_INTERNAL_H
#define LUMEVRA_WINDOWPROPS_INTERNAL_H

#include <windows.h>

#include "modeless/modeless.h"
#include "readout/readout.h"

enum {
    WATCHED_CAPACITY = 100,   /* attempts listed, newest first */
    LOG_CAPACITY = 500,       /* lines of the message log shown */
    LOG_KEPT = 4096,          /* messages kept, frequent or not, for the filter to apply to */
    READOUT_CAPACITY = 16384,
    LIST_ENTRY_CAPACITY = 160,
    CREATION_LOG_CAPACITY = 64,   /* messages kept while CreateWindowEx runs */
    LAYOUT_ROWS = 10              /* the controls that follow the window's size (PropsLayout) */
};

/* The refresh timer of the readout: a tick every REFRESH_TICK_MS while
 * something noted waits to be shown. */
enum {
    REFRESH_TIMER = 1,
    REFRESH_TICK_MS = 40,
    REFRESH_LATE_MS = 250,   /* a burst that goes on is shown this often */
    REFRESH_SHARE = 20       /* and spends at most 1/20 of its time on it */
};

/* The window the chosen one is set beside: an index in the records, or
 * one of these. */
enum { COMPARE_NONE = -1, COMPARE_PREVIOUS = -2, COMPARE_FIXED_ITEMS = 2 };

/* The record of one attempt of "Создать окно". */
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

/* While CreateWindowEx runs, the new window's handle is not known yet: the
 * messages of every window of the thread are kept, and those of the new
 * window begin its log once the call has returned. */
struct CreationEntry {
    HWND hwnd;
    LoggedMessage entry;
};

struct WindowPropsState {
    /* The attempts, newest first, and the ones shown. */
    WatchedWindow watched[WATCHED_CAPACITY];
    int watchedCount = 0;
    int chosen = -1;   /* index in watched; -1: none */
    int compareWith = COMPARE_NONE;

    /* The window, null while it is closed; its layout, and where the user
     * left it, as large, while the program runs. */
    HWND dialog = NULL;
    ModelessLayout layout = {};
    RECT templateRects[LAYOUT_ROWS];

    /* The refresh: one per burst of what was noted. */
    bool timerRunning = false;
    bool notedSinceTick = false;   /* the burst is still going on */
    DWORD waitingSince = 0;        /* GetTickCount of the oldest note not shown */
    DWORD refreshCost = 0;         /* ms of the costliest recent refresh */
    DWORD lateAfter = REFRESH_LATE_MS;
    bool listStale = false;
    bool readoutStale = false;
    char readoutBuffer[READOUT_CAPACITY];
    char shownReadout[READOUT_CAPACITY];

    /* The log of the chosen window. */
    LoggedMessage log[LOG_KEPT];
    uint32_t logWritten = 0;   /* entries noted since the log was emptied */
    uint32_t logShown = 0;     /* of those, how many the list box has been given */
    bool logEmptied = false;   /* the list box is to be emptied first */
    bool showFrequent = false;

    /* While "Создать окно" calls CreateWindowEx. */
    bool creating = false;
    HHOOK creationHook = NULL;   /* only while CreateWindowEx runs */
    HWND newborn = NULL;         /* the window it makes, subclassed before its record exists */
    WNDPROC newbornOriginal = NULL;
    CreationEntry creationLog[CREATION_LOG_CAPACITY];
    int creationCount = 0;
};

extern WindowPropsState Props;

/* watch.cpp */
bool RecordAlive(const WatchedWindow &w);
void Subclass(WatchedWindow &w);
void Unsubclass(WatchedWindow &w);
/* The record the chosen one is set beside; -1: none. */
int CompareTarget();
/* The log starts anew; the list box is emptied with the next refresh. */
void EmptyLog();
/* Something noted waits to be shown: the refresh timer runs. */
void ScheduleUpdate();

/* facts.cpp: only calls that read; none of them sends the window a
 * message. */
void ReadActualWindow(const WatchedWindow &w, ActualWindow *a);

#endif
