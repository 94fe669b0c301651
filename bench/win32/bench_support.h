/* bench_support.h: what the Win32 benches share: the clock, a wait for a
 * state polled until it holds, starting a program and ending it, a bench's
 * failure that ends the program it drives, a call that waits for the
 * program's thread to answer, the
 * viewer's edit control found among a thread's windows, medians, and the
 * class of a bare window.
 *
 * Every function is inline, so a bench that includes this carries only the
 * ones it calls (bare_window.exe, the start-up yardstick, only the class).
 */
#ifndef LUMEVRA_BENCH_SUPPORT_H
#define LUMEVRA_BENCH_SUPPORT_H

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

/* The performance counter, in seconds. */
inline double Seconds()
{
    static LARGE_INTEGER frequency;
    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

/* Polls holds() until it is true, at most limit seconds after start,
 * sleeping pauseMs between two polls (0: only giving up the rest of the
 * time slice). The seconds from start to the poll that found it true, or -1
 * once the time is up. */
template <class Predicate> inline double PollUntil(Predicate holds, double start, double limit, DWORD pauseMs)
{
    while (Seconds() - start < limit) {
        if (holds())
            return Seconds() - start;
        Sleep(pauseMs);
    }
    return -1;
}

/* Starts program, with one argument when argument is not NULL, each quoted.
 * False if it could not be started. */
inline bool StartProgram(const char *program, const char *argument, PROCESS_INFORMATION *process)
{
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    char commandLine[2048];
    if (argument != NULL)
        snprintf(commandLine, sizeof commandLine, "\"%s\" \"%s\"", program, argument);
    else
        snprintf(commandLine, sizeof commandLine, "\"%s\"", program);
    return CreateProcessA(program, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &si, process) != FALSE;
}

/* Waits up to 10 s for a started program to end (the caller has asked it
 * to), ends it if it has not, and closes its handles. */
inline void EndProgram(PROCESS_INFORMATION *process)
{
    if (WaitForSingleObject(process->hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process->hProcess, 1);
    CloseHandle(process->hThread);
    CloseHandle(process->hProcess);
}

/* How long a bench waits for the program it drives to answer, or for a
 * state, before it fails. */
static const DWORD kWaitMs = 20000;

/* The bench's name, for its messages, and the program it drives, ended when
 * the bench fails (NULL until started). */
struct DrivenProgram {
    const char *bench;
    HANDLE process;
};
inline DrivenProgram &Driven()
{
    static DrivenProgram driven;
    return driven;
}

/* The bench fails: the message on standard error, the program ended. */
inline void Fail(const char *what)
{
    fprintf(stderr, "%s: %s\n", Driven().bench, what);
    if (Driven().process != NULL)
        TerminateProcess(Driven().process, 1);
    exit(1);
}

/* A synchronous call into the program's thread: it returns once the thread
 * has handled everything sent before. */
inline void Answered(HWND hwnd)
{
    DWORD_PTR result;
    if (!SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &result))
        Fail("the program stopped answering");
}

inline BOOL CALLBACK FindChildEdit(HWND hwnd, LPARAM lParam)
{
    HWND edit = FindWindowExA(hwnd, NULL, "Edit", NULL);
    if (edit == NULL)
        return TRUE;
    *(HWND *)lParam = edit;
    return FALSE;
}

/* The first Edit control that is a child of a top-level window of the
 * thread (the viewer, or the bare window's edit), or NULL. */
inline HWND ThreadEdit(DWORD thread)
{
    HWND edit = NULL;
    EnumThreadWindows(thread, FindChildEdit, (LPARAM)&edit);
    return edit;
}

/* The middle one of the times; of an even count, the upper of the two. */
inline double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/* The median proper: of an even count, the mean of the two middle ones. */
inline double MeanMedian(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

/* A bare window's class: the arrow, a white background, nothing else. */
inline ATOM RegisterBareClass(HINSTANCE instance, WNDPROC procedure, const char *name)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = name;
    return RegisterClassA(&wc);
}

#endif
