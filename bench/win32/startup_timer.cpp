/* startup_timer.cpp: times programs' start-up as a user sees it.
 *
 *   startup_timer BYTES RUNS PROGRAM.exe...
 * RUNS rounds, each starting every program once, one after the other, so
 * that whatever the machine does meanwhile falls on all of them alike; each
 * start is measured from CreateProcess to the moment the program's first
 * Edit control holds at least BYTES bytes of text, then the program is
 * ended. Prints one line per start (milliseconds) and the median of each
 * program, "median N: MS" with N its place among the arguments.
 */
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "bench_support.h"

/* One start of the program until its edit control holds the bytes: the
 * seconds it took, or a negative number when it never did. */
static double TimeOneStart(const char *program, int bytes)
{
    PROCESS_INFORMATION pi;
    double start = Seconds();
    if (!StartProgram(program, NULL, &pi)) {
        fprintf(stderr, "cannot start %s\n", program);
        exit(1);
    }
    HWND edit = NULL;
    double elapsed = PollUntil([&] {
        if (edit == NULL)
            edit = ThreadEdit(pi.dwThreadId);
        /* The edit control's own text, asked of it: GetWindowTextLength
         * of another process's window gives only the window caption. */
        return edit != NULL && SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0) >= bytes;
    }, start, 30, 1);
    HWND main = edit ? GetParent(edit) : NULL;
    if (main != NULL)
        PostMessageA(main, WM_CLOSE, 0, 0);
    EndProgram(&pi);
    return elapsed;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: startup_timer BYTES RUNS PROGRAM.exe...\n");
        return 2;
    }
    int bytes = atoi(argv[1]);
    int runs = atoi(argv[2]);
    int programs = argc - 3;
    std::vector<std::vector<double>> times((size_t)programs);
    for (int run = 0; run < runs; run++) {
        for (int p = 0; p < programs; p++) {
            double elapsed = TimeOneStart(argv[3 + p], bytes);
            if (elapsed < 0) {
                fprintf(stderr, "%s never showed %d bytes\n", argv[3 + p], bytes);
                return 1;
            }
            times[(size_t)p].push_back(elapsed * 1000.0);
            printf("run %d, program %d: %.1f ms\n", run + 1, p + 1, elapsed * 1000.0);
        }
    }
    for (int p = 0; p < programs; p++)
        printf("median %d: %.1f ms\n", p + 1, Median(times[(size_t)p]));
    return 0;
}
