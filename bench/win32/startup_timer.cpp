/* startup_timer.cpp: times a program's start-up as a user sees it.
 *
 *   startup_timer PROGRAM.exe BYTES RUNS
 * Starts the program RUNS times; each time measures from CreateProcess to the
 * moment the program's first Edit control holds at least BYTES bytes of
 * text, then ends the program. Prints one line per run (milliseconds) and the
 * median.
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

struct Search {
    DWORD threadId;
    HWND edit;
};

static BOOL CALLBACK FindEdit(HWND hwnd, LPARAM lParam)
{
    Search *s = (Search *)lParam;
    HWND edit = FindWindowExA(hwnd, NULL, "Edit", NULL);
    if (edit != NULL) {
        s->edit = edit;
        return FALSE;
    }
    return TRUE;
}

static double Seconds()
{
    static LARGE_INTEGER frequency;
    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: startup_timer PROGRAM.exe BYTES RUNS\n");
        return 2;
    }
    const char *program = argv[1];
    int bytes = atoi(argv[2]);
    int runs = atoi(argv[3]);
    std::vector<double> times;
    for (int run = 0; run < runs; run++) {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi;
        char commandLine[1024];
        snprintf(commandLine, sizeof commandLine, "\"%s\"", program);
        double start = Seconds();
        if (!CreateProcessA(program, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) {
            fprintf(stderr, "cannot start %s\n", program);
            return 1;
        }
        Search s = {pi.dwThreadId, NULL};
        double elapsed = -1;
        while (Seconds() - start < 30) {
            if (s.edit == NULL)
                EnumThreadWindows(pi.dwThreadId, FindEdit, (LPARAM)&s);
            /* The edit control's own text, asked of it: GetWindowTextLength
             * of another process's window gives only the window caption. */
            if (s.edit != NULL && SendMessageA(s.edit, WM_GETTEXTLENGTH, 0, 0) >= bytes) {
                elapsed = Seconds() - start;
                break;
            }
            Sleep(1);
        }
        HWND main = s.edit ? GetParent(s.edit) : NULL;
        if (main != NULL)
            PostMessageA(main, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
            TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        if (elapsed < 0) {
            fprintf(stderr, "%s never showed %d bytes\n", program, bytes);
            return 1;
        }
        times.push_back(elapsed * 1000.0);
        printf("run %d: %.1f ms\n", run + 1, elapsed * 1000.0);
    }
    std::sort(times.begin(), times.end());
    printf("median: %.1f ms\n", times[times.size() / 2]);
    return 0;
}
