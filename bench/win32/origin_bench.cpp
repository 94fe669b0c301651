/* origin_bench.cpp: what "Откуда строка" open costs the viewer, measured
 * from another process as a user's tools would drive the program.
 *
 *   origin_bench PROGRAM.exe [ROUNDS [PRESSES [COMMITS]]]   (defaults: 11, 300, 20)
 *   origin_bench --commits PROGRAM.exe [ROUNDS [COMMITS]]
 * Starts the program; every round times each figure once with the window
 * closed and once with it open, one right after the other (which first
 * alternates from round to round):
 *   - PRESSES Down keys in the viewer, each until the caret's line is shown:
 *     the viewer painted, and the line read back once: with the window
 *     closed the viewer's line under the caret, with it open the window's
 *     line, which is then painted too (at the last line the caret goes back
 *     to the first, in both);
 *   - COMMITS OKs of "Окно..." with WS_CAPTION ticked or unticked, each
 *     from the OK to the new text painted (with the window open, its list
 *     of the changed lines painted too); the dialog's opening and the click
 *     on the check box are not timed.
 * --commits times only the commits, with the window closed, of a program
 * that may have no such window: an earlier build, as a yardstick. Prints
 * the median of each figure closed and open, and the median of the rounds'
 * ratios of open to closed.
 */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "resources/resource.h"

static HWND mainWindow, viewer;
static DWORD programThread;

template <class Predicate> static bool WaitFor(Predicate holds)
{
    return PollUntil(holds, Seconds(), kWaitMs / 1000.0, 0) >= 0;
}

static LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(hwnd, message, wParam, lParam, SMTO_NORMAL, kWaitMs, &result))
        Fail("the program stopped answering");
    return (LRESULT)result;
}

/* A visible dialog of the program's thread with a control of this id. */
struct DialogSearch {
    int control;
    HWND found;
};

static BOOL CALLBACK MatchDialog(HWND hwnd, LPARAM param)
{
    DialogSearch *search = (DialogSearch *)param;
    char name[16];
    GetClassNameA(hwnd, name, sizeof name);
    if (IsWindowVisible(hwnd) && strcmp(name, "#32770") == 0 && GetDlgItem(hwnd, search->control) != NULL) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

static HWND DialogWith(int control)
{
    DialogSearch search = {control, NULL};
    EnumThreadWindows(programThread, MatchDialog, (LPARAM)&search);
    return search.found;
}

static std::string TextOf(HWND hwnd)
{
    static char text[20000];
    text[0] = '\0';
    Send(hwnd, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

/* The text of a viewer's line, as the viewer holds it. */
static std::string LineOf(HWND edit, LRESULT line)
{
    static char text[20000];
    *(WORD *)text = (WORD)(sizeof text - 1);
    LRESULT length = Send(edit, EM_GETLINE, (WPARAM)line, (LPARAM)text);
    return std::string(text, (size_t)length);
}

static bool haveOrigin = true;

static void SetOriginOpen(bool open)
{
    HWND origin = DialogWith(IDC_ORIGIN_LINE);
    if (open && origin == NULL) {
        PostMessageA(mainWindow, WM_COMMAND, IDM_LINEORIGIN, 0);
        if (!WaitFor([] { return DialogWith(IDC_ORIGIN_LINE) != NULL; }))
            Fail("\"Откуда строка\" did not open");
        Answered(mainWindow);
    } else if (!open && origin != NULL) {
        PostMessageA(origin, WM_CLOSE, 0, 0);
        if (!WaitFor([origin] { return !IsWindow(origin); }))
            Fail("\"Откуда строка\" did not close");
    }
}

/* The viewer's lines, without their line ends. */
static std::vector<std::string> ViewerLines()
{
    std::string text = TextOf(viewer);
    std::vector<std::string> lines;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

static double TimeDowns(int presses, bool open)
{
    std::vector<std::string> lines = ViewerLines();
    HWND origin = open ? DialogWith(IDC_ORIGIN_LINE) : NULL;
    HWND shownLine = origin != NULL ? GetDlgItem(origin, IDC_ORIGIN_LINE) : NULL;
    Send(viewer, EM_SETSEL, 0, 0);
    Answered(viewer);
    double start = Seconds();
    for (int i = 0; i < presses; i++) {
        LRESULT before = Send(viewer, EM_LINEFROMCHAR, (WPARAM)-1, 0);
        Send(viewer, WM_KEYDOWN, VK_DOWN, 0x00500001);
        Send(viewer, WM_KEYUP, VK_DOWN, 0xC0500001);
        LRESULT line = Send(viewer, EM_LINEFROMCHAR, (WPARAM)-1, 0);
        if (line == before) {
            Send(viewer, EM_SETSEL, 0, 0);
            line = 0;
        }
        RedrawWindow(viewer, NULL, NULL, RDW_UPDATENOW);
        /* The line shown is read back once on either side: the viewer's
         * line under the caret with the window closed, the window's line
         * with it open. */
        const std::string &expected = lines[(size_t)line < lines.size() ? (size_t)line : 0];
        if (shownLine == NULL) {
            if (!WaitFor([&] { return LineOf(viewer, line) == expected; }))
                Fail("the viewer did not hold the caret's line");
        } else {
            if (!WaitFor([&] { return TextOf(shownLine) == expected; }))
                Fail("the window did not show the caret's line");
            RedrawWindow(origin, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
    return Seconds() - start;
}

/* "Окно..." opened on its first page, WS_CAPTION clicked, and the seconds
 * from its OK to the new text painted. */
static double TimeCommit(bool open)
{
    PostMessageA(mainWindow, WM_COMMAND, IDM_WINDOWDLG, 0);
    HWND dialog = NULL;
    if (!WaitFor([&] { return (dialog = DialogWith(IDC_TAB_WINDOWDLG)) != NULL; }))
        Fail("\"Окно...\" did not open");
    HWND page = NULL;
    if (!WaitFor([&] {
            page = FindWindowExA(dialog, NULL, "#32770", NULL);
            return page != NULL && GetDlgItem(page, IDC_WS_CAPTION) != NULL;
        }))
        Fail("\"Окно...\" did not show its page \"Стили\"");
    Send(GetDlgItem(page, IDC_WS_CAPTION), BM_CLICK, 0, 0);
    Answered(dialog);
    LRESULT length = Send(viewer, WM_GETTEXTLENGTH, 0, 0);
    HWND origin = open ? DialogWith(IDC_ORIGIN_LINE) : NULL;
    double start = Seconds();
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    if (!WaitFor([&] { return !IsWindow(dialog) && Send(viewer, WM_GETTEXTLENGTH, 0, 0) != length; }))
        Fail("the OK of \"Окно...\" changed no text");
    RedrawWindow(viewer, NULL, NULL, RDW_UPDATENOW);
    if (origin != NULL)
        RedrawWindow(origin, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return Seconds() - start;
}

static double TimeCommits(int commits, bool open)
{
    double total = 0;
    for (int i = 0; i < commits; i++)
        total += TimeCommit(open);
    return total;
}

static void StartTheProgram(const char *program, PROCESS_INFORMATION *pi)
{
    if (!StartProgram(program, NULL, pi))
        Fail("cannot start the program");
    Driven().process = pi->hProcess;
    if (!WaitFor([] {
            mainWindow = FindWindowA("MainWndClass", NULL);
            return mainWindow != NULL && IsWindowVisible(mainWindow);
        }))
        Fail("the main window did not appear");
    programThread = GetWindowThreadProcessId(mainWindow, NULL);
    viewer = FindWindowExA(mainWindow, NULL, "Edit", NULL);
    if (viewer == NULL)
        Fail("the main window has no viewer");
    Answered(mainWindow);
}

static void Report(const char *name, int per, const std::vector<double> &closed, const std::vector<double> &open)
{
    double a = MeanMedian(closed);
    if (open.empty()) {
        printf("%s x%d: closed %.3f s (%.3f ms each)\n", name, per, a, 1000 * a / per);
        return;
    }
    double b = MeanMedian(open);
    std::vector<double> ratios;
    for (size_t r = 0; r < closed.size(); r++)
        ratios.push_back(open[r] / closed[r]);
    printf("%s x%d: closed %.3f s (%.3f ms each), open %.3f s (%.3f ms each), ratio %.3f\n", name, per, a,
           1000 * a / per, b, 1000 * b / per, MeanMedian(ratios));
}

int main(int argc, char **argv)
{
    Driven().bench = "origin_bench";
    _setmode(_fileno(stdout), _O_BINARY);
    bool commitsOnly = argc > 1 && strcmp(argv[1], "--commits") == 0;
    if (commitsOnly) {
        argv++;
        argc--;
        haveOrigin = false;
    }
    if (argc < 2 || argc > (commitsOnly ? 4 : 5)) {
        fprintf(stderr, "usage: origin_bench PROGRAM.exe [ROUNDS [PRESSES [COMMITS]]]\n"
                        "       origin_bench --commits PROGRAM.exe [ROUNDS [COMMITS]]\n");
        return 2;
    }
    int rounds = argc > 2 ? atoi(argv[2]) : 11;
    int presses = commitsOnly ? 1 : argc > 3 ? atoi(argv[3]) : 300;
    int commits = commitsOnly ? (argc > 3 ? atoi(argv[3]) : 20) : argc > 4 ? atoi(argv[4]) : 20;
    if (rounds < 1 || presses < 1 || commits < 1) {
        fprintf(stderr, "origin_bench: every count must be at least 1\n");
        return 2;
    }
    PROCESS_INFORMATION pi;
    StartTheProgram(argv[1], &pi);

    std::vector<double> downs[2], oks[2];
    for (int round = 0; round < rounds; round++) {
        double d[2] = {0, 0}, c[2] = {0, 0};
        for (int k = 0; k < (haveOrigin ? 2 : 1); k++) {
            bool open = haveOrigin && (k == 0) == (round % 2 != 0);
            SetOriginOpen(open);
            if (haveOrigin)
                d[open] = TimeDowns(presses, open);
            c[open] = TimeCommits(commits, open);
        }
        for (int open = 0; open < (haveOrigin ? 2 : 1); open++) {
            downs[open].push_back(d[open]);
            oks[open].push_back(c[open]);
        }
        if (haveOrigin)
            printf("round %d: Down %.3f/%.3f s  OK %.3f/%.3f s\n", round + 1, d[0], d[1], c[0], c[1]);
        else
            printf("round %d: OK %.3f s\n", round + 1, c[0]);
        fflush(stdout);
    }
    printf("median of %d rounds, the window closed / open, and the median of the rounds' ratios:\n", rounds);
    if (haveOrigin)
        Report("Down until its line is shown", presses, downs[0], downs[1]);
    Report("OK of \"Окно...\" to the new text painted", commits, oks[0], oks[1]);

    PostMessageA(mainWindow, WM_COMMAND, IDM_EXIT, 0);
    EndProgram(&pi);
    return 0;
}
