/* viewer_timer.cpp: times what a user waits for when the program text
 * changes, each beside its yardstick, alternating, in one run.
 *
 *   viewer_timer start PROGRAM.exe FILE DEFAULT-BYTES FILE-BYTES RUNS
 *     a start-up with a settings file (PROGRAM FILE, until the viewer holds
 *     FILE-BYTES bytes and has nothing left to paint) against a start-up
 *     without (until it holds DEFAULT-BYTES and is painted);
 *   viewer_timer open PROGRAM.exe BARE.exe FILE-A BYTES-A FILE-B BYTES-B RUNS
 *     Файл > Открыть параметры..., the file's name typed, OK pressed, until
 *     the new text is in the viewer and painted (files A and B in turn, so
 *     that every open changes the text; B is to give the default program,
 *     which the program starts with), against the same text set in the
 *     edit control of the bare program (bare_window.cpp) until painted.
 * Prints one line per run and the median of each and their ratio. Ends
 * every program it started.
 */
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "bench_support.h"
#include "resources/resource.h"

struct Started {
    PROCESS_INFORMATION process;
    HWND edit;
};

static bool Start(const char *program, const char *argument, Started *started)
{
    started->edit = NULL;
    if (!StartProgram(program, argument, &started->process)) {
        fprintf(stderr, "cannot start %s\n", program);
        return false;
    }
    return true;
}

static void End(Started *started)
{
    HWND main = started->edit ? GetParent(started->edit) : NULL;
    if (main != NULL)
        PostMessageA(main, WM_CLOSE, 0, 0);
    EndProgram(&started->process);
}

/* Waits (polling, at most 30 s) until the program's viewer holds bytes
 * bytes and has nothing left to paint; the seconds from start, or -1. */
static double WaitForText(Started *started, int bytes, double start)
{
    return PollUntil([&] {
        if (started->edit == NULL)
            started->edit = ThreadEdit(started->process.dwThreadId);
        return started->edit != NULL && SendMessageA(started->edit, WM_GETTEXTLENGTH, 0, 0) == bytes &&
               !GetUpdateRect(started->edit, NULL, FALSE);
    }, start, 30, 0);
}

static double WaitForPainted(HWND edit, double start)
{
    return PollUntil([&] { return !GetUpdateRect(edit, NULL, FALSE); }, start, 30, 0);
}

/* ---- start ------------------------------------------------------------- */

static double TimeStart(const char *program, const char *file, int bytes)
{
    Started started;
    double start = Seconds();
    if (!Start(program, file, &started))
        return -1;
    double elapsed = WaitForText(&started, bytes, start);
    End(&started);
    return elapsed;
}

static int RunStart(char **argv)
{
    const char *program = argv[2], *file = argv[3];
    int defaultBytes = atoi(argv[4]), fileBytes = atoi(argv[5]), runs = atoi(argv[6]);
    std::vector<double> without, with;
    TimeStart(program, 0, defaultBytes);   /* untimed: the caches warm */
    for (int run = 0; run < runs; run++) {
        double a = TimeStart(program, 0, defaultBytes);
        double b = TimeStart(program, file, fileBytes);
        if (a < 0 || b < 0) {
            fprintf(stderr, "the viewer never showed its whole text\n");
            return 1;
        }
        without.push_back(a * 1000.0);
        with.push_back(b * 1000.0);
        printf("run %d: without a file %.1f ms, with one %.1f ms\n", run + 1, a * 1000.0, b * 1000.0);
    }
    double a = Median(without), b = Median(with);
    printf("start-up without a file: median %.1f ms\n", a);
    printf("start-up with a file: median %.1f ms\n", b);
    printf("ratio: %.3f\n", b / a);
    return 0;
}

/* ---- open -------------------------------------------------------------- */

struct DialogSearch {
    HWND dialog;
};

/* The Open dialog: a visible dialog of the program's thread with a name
 * field (the combo box of the Explorer-style dialog, or its edit). */
static HWND NameField(HWND dialog)
{
    HWND field = GetDlgItem(dialog, 0x47c);
    return field ? field : GetDlgItem(dialog, 0x480);
}

static BOOL CALLBACK FindFileDialog(HWND hwnd, LPARAM lParam)
{
    char name[16];
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpA(name, "#32770") != 0 || !IsWindowVisible(hwnd) || NameField(hwnd) == NULL)
        return TRUE;
    ((DialogSearch *)lParam)->dialog = hwnd;
    return FALSE;
}

static HWND WaitForFileDialog(DWORD thread)
{
    DialogSearch search = {NULL};
    PollUntil([&] {
        EnumThreadWindows(thread, FindFileDialog, (LPARAM)&search);
        return search.dialog != NULL;
    }, Seconds(), 30, 0);
    return search.dialog;
}

/* One open of file: the seconds from OK to the new text painted, or -1. */
static double TimeOpen(Started *program, const char *file, int bytes)
{
    PostMessageA(GetParent(program->edit), WM_COMMAND, IDM_OPENSETTINGS, 0);
    HWND dialog = WaitForFileDialog(program->process.dwThreadId);
    if (dialog == NULL)
        return -1;
    SendMessageA(NameField(dialog), WM_SETTEXT, 0, (LPARAM)file);
    double start = Seconds();
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDOK));
    return WaitForText(program, bytes, start);
}

static int RunOpen(char **argv)
{
    const char *program = argv[2], *bare = argv[3];
    const char *files[2] = {argv[4], argv[6]};
    int bytes[2] = {atoi(argv[5]), atoi(argv[7])};
    int runs = atoi(argv[8]);
    Started lumevra, yardstick;
    if (!Start(program, 0, &lumevra))
        return 1;
    if (!Start(bare, 0, &yardstick)) {
        End(&lumevra);
        return 1;
    }
    int status = 0;
    static char text[16384];
    std::vector<double> opened, set;
    if (WaitForText(&lumevra, bytes[1], Seconds()) < 0 || WaitForText(&yardstick, 1495, Seconds()) < 0) {
        fprintf(stderr, "a program never showed its text\n");
        status = 1;
    }
    for (int run = 0; status == 0 && run <= runs; run++) {
        int which = run % 2;
        double a = TimeOpen(&lumevra, files[which], bytes[which]);
        if (a < 0) {
            fprintf(stderr, "opening %s never showed %d bytes\n", files[which], bytes[which]);
            status = 1;
            break;
        }
        SendMessageA(lumevra.edit, WM_GETTEXT, sizeof text, (LPARAM)text);
        double start = Seconds();
        SendMessageA(yardstick.edit, WM_SETTEXT, 0, (LPARAM)text);
        double b = WaitForPainted(yardstick.edit, start);
        if (run == 0)
            continue;   /* untimed: the first open loads the dialogs' library */
        opened.push_back(a * 1000.0);
        set.push_back(b * 1000.0);
        printf("run %d: open %.1f ms, bare set %.1f ms\n", run, a * 1000.0, b * 1000.0);
    }
    End(&lumevra);
    End(&yardstick);
    if (status != 0)
        return status;
    double a = Median(opened), b = Median(set);
    printf("open, OK to the new text painted: median %.1f ms\n", a);
    printf("bare program, the same text set and painted: median %.1f ms\n", b);
    printf("ratio: %.3f\n", a / b);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 7 && lstrcmpA(argv[1], "start") == 0)
        return RunStart(argv);
    if (argc == 9 && lstrcmpA(argv[1], "open") == 0)
        return RunOpen(argv);
    fprintf(stderr, "usage: viewer_timer start PROGRAM.exe FILE DEFAULT-BYTES FILE-BYTES RUNS\n"
                    "       viewer_timer open PROGRAM.exe BARE.exe FILE-A BYTES-A FILE-B BYTES-B RUNS\n");
    return 2;
}
