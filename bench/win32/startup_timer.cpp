/* startup_timer.cpp: times a program's start-up as a user sees it.
 *
 *   startup_timer PROGRAM.exe BYTES RUNS
 * Starts the program RUNS times; each time measures from CreateProcess to the
 * moment the program's first Edit control holds at least BYTES bytes of
 * text, then ends the program. Prints one line per run (milliseconds) and the
 * median.
 */
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "bench_support.h"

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
        PROCESS_INFORMATION pi;
        double start = Seconds();
        if (!StartProgram(program, NULL, &pi)) {
            fprintf(stderr, "cannot start %s\n", program);
            return 1;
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
        if (elapsed < 0) {
            fprintf(stderr, "%s never showed %d bytes\n", program, bytes);
            return 1;
        }
        times.push_back(elapsed * 1000.0);
        printf("run %d: %.1f ms\n", run + 1, elapsed * 1000.0);
    }
    printf("median: %.1f ms\n", Median(times));
    return 0;
}
