/* readout_bench.cpp: what "Свойства окна" open costs the live experimental
 * window, measured from another process as a user's tools would drive it.
 *
 *   readout_bench PROGRAM.exe [ROUNDS [MESSAGES [STEPS [CREATIONS]]]]
 *                                        (defaults: 21, 2000, 100, 30)
 * Starts the program; every round makes a fresh live window with "Создать
 * окно" (the newest: the readout's chosen one) and times each figure once
 * with the readout closed and once with it open, one right after the other
 * (which first alternates from round to round), so that the pair shares
 * what else the machine is doing at that moment:
 *   - MESSAGES WM_NULL sent to it (each one is logged),
 *   - MESSAGES WM_MOUSEMOVE sent to it (left out of the log),
 *   - STEPS resize steps: SetWindowPos to a new size, the window repainted
 *     (RedrawWindow with RDW_UPDATENOW) and its thread answering again,
 *   - CREATIONS "Создать окно" commands, each until its thread answers,
 * then closes the experimental windows. With the readout open it also
 * notes how long after the last WM_NULL the log showed it. Prints the
 * median of each figure closed and open, and the median of the rounds'
 * ratios of open to closed.
 */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "bench_support.h"
#include "resources/resource.h"

static HWND mainWindow;
static DWORD programThread;

template <class Predicate> static bool WaitFor(Predicate holds)
{
    return PollUntil(holds, Seconds(), kWaitMs / 1000.0, 1) >= 0;
}

/* The program's visible top-level windows of one class. */
struct ClassSearch {
    const char *className;
    std::vector<HWND> found;
};

static BOOL CALLBACK MatchClass(HWND hwnd, LPARAM param)
{
    ClassSearch *search = (ClassSearch *)param;
    char name[64];
    GetClassNameA(hwnd, name, sizeof name);
    if (IsWindowVisible(hwnd) && strcmp(name, search->className) == 0)
        search->found.push_back(hwnd);
    return TRUE;
}

static std::vector<HWND> ProgramWindows(const char *className)
{
    ClassSearch search = {className, {}};
    EnumThreadWindows(programThread, MatchClass, (LPARAM)&search);
    return search.found;
}

static HWND Readout()
{
    std::vector<HWND> dialogs = ProgramWindows("#32770");
    return dialogs.empty() ? NULL : dialogs[0];
}

static void CreateByMenu()
{
    DWORD_PTR result;
    if (!SendMessageTimeoutA(mainWindow, WM_COMMAND, IDM_CREATEWINDOW, 0, SMTO_NORMAL, kWaitMs, &result))
        Fail("\"Создать окно\" did not return");
}

/* A new live window, the newest experimental one. */
static HWND NewLiveWindow()
{
    std::vector<HWND> before = ProgramWindows("ExperimentalClass");
    CreateByMenu();
    Answered(mainWindow);
    for (HWND w : ProgramWindows("ExperimentalClass"))
        if (std::find(before.begin(), before.end(), w) == before.end())
            return w;
    Fail("\"Создать окно\" made no visible window");
    return NULL;
}

static void CloseExperimentalWindows()
{
    for (HWND w : ProgramWindows("ExperimentalClass"))
        PostMessageA(w, WM_CLOSE, 0, 0);
    if (!WaitFor([] { return ProgramWindows("ExperimentalClass").empty(); }))
        Fail("the experimental windows did not close");
}

static void SetReadoutOpen(bool open)
{
    HWND props = Readout();
    if (open && props == NULL) {
        PostMessageA(mainWindow, WM_COMMAND, IDM_WINDOWPROPS, 0);
        if (!WaitFor([] { return Readout() != NULL; }))
            Fail("\"Свойства окна\" did not open");
        Answered(mainWindow);
    } else if (!open && props != NULL) {
        PostMessageA(props, WM_CLOSE, 0, 0);
        if (!WaitFor([props] { return !IsWindow(props); }))
            Fail("\"Свойства окна\" did not close");
    }
}

/* Whether the readout's log ends with this line (ASCII). Across processes
 * the system carries a list box's text as Unicode. */
static bool LogEndsWith(HWND props, const char *line)
{
    HWND log = GetDlgItem(props, IDC_PROPS_LOG);
    DWORD_PTR count = 0, length = 0;
    if (!SendMessageTimeoutW(log, LB_GETCOUNT, 0, 0, SMTO_NORMAL, kWaitMs, &count) || count == 0)
        return false;
    if (!SendMessageTimeoutW(log, LB_GETTEXTLEN, count - 1, 0, SMTO_NORMAL, kWaitMs, &length) ||
        length != strlen(line))
        return false;
    wchar_t text[256] = L"";
    if (!SendMessageTimeoutW(log, LB_GETTEXT, count - 1, (LPARAM)text, SMTO_NORMAL, kWaitMs, &length))
        return false;
    for (size_t i = 0; i <= strlen(line); i++)
        if (text[i] != (wchar_t)line[i])
            return false;
    return true;
}

enum Figure { NULL_MESSAGES, MOUSE_MOVES, RESIZE_STEPS, CREATIONS, FIGURES };

static const char *const FigureNames[FIGURES] = {
    "WM_NULL sent", "WM_MOUSEMOVE sent", "resize steps", "Создать окно",
};

struct Counts {
    int messages, steps, creations;
};

static double TimeMessages(HWND live, UINT message, int n)
{
    double start = Seconds();
    for (int i = 0; i < n; i++) {
        LPARAM lParam = message == WM_MOUSEMOVE ? MAKELPARAM(20 + i % 100, 30 + i % 50) : 0;
        DWORD_PTR result;
        SendMessageTimeoutA(live, message, (WPARAM)i, lParam, SMTO_NORMAL, kWaitMs, &result);
    }
    return Seconds() - start;
}

static double TimeResizes(HWND live, int steps)
{
    RECT r;
    GetWindowRect(live, &r);
    double start = Seconds();
    for (int i = 0; i < steps; i++) {
        int grow = 4 * (i % 25);
        SetWindowPos(live, NULL, 0, 0, 320 + grow, 240 + grow, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RedrawWindow(live, NULL, NULL, RDW_UPDATENOW);
        Answered(live);
    }
    return Seconds() - start;
}

static double TimeCreations(int creations)
{
    double start = Seconds();
    for (int i = 0; i < creations; i++) {
        CreateByMenu();
        Answered(mainWindow);
    }
    return Seconds() - start;
}

/* One figure with the readout in one state, in seconds. */
static double TimeFigure(Figure f, bool open, HWND live, const Counts &c, double *logLag)
{
    SetReadoutOpen(open);
    Answered(live);
    switch (f) {
    case NULL_MESSAGES: {
        double t = TimeMessages(live, WM_NULL, c.messages);
        if (open) {
            char last[64];
            snprintf(last, sizeof last, "WM_NULL  wParam 0x%08X  lParam 0x00000000", (unsigned)(c.messages - 1));
            double sent = Seconds();
            HWND props = Readout();
            if (!WaitFor([&] { return LogEndsWith(props, last); }))
                Fail("the log did not show the last WM_NULL");
            *logLag = Seconds() - sent;
        }
        return t;
    }
    case MOUSE_MOVES:
        return TimeMessages(live, WM_MOUSEMOVE, c.messages);
    case RESIZE_STEPS:
        return TimeResizes(live, c.steps);
    default: {
        double t = TimeCreations(c.creations);
        SetReadoutOpen(false);
        CloseExperimentalWindows();
        return t;
    }
    }
}

/* One round: a fresh live window, then each figure closed and open, one
 * right after the other, in the order given. The readout opened picks the
 * newest window, the live one, until the creations. */
static void Round(bool openFirst, const Counts &c, double times[2][FIGURES], double *logLag)
{
    SetReadoutOpen(false);
    CloseExperimentalWindows();
    HWND live = NewLiveWindow();
    for (int f = 0; f < FIGURES; f++) {
        for (int k = 0; k < 2; k++) {
            bool open = (k == 0) == openFirst;
            times[open][f] = TimeFigure((Figure)f, open, live, c, logLag);
            if (f == CREATIONS && k == 0)
                live = NewLiveWindow();
        }
    }
}

int main(int argc, char **argv)
{
    Driven().bench = "readout_bench";
    if (argc < 2 || argc > 6) {
        fprintf(stderr, "usage: readout_bench PROGRAM.exe [ROUNDS [MESSAGES [STEPS [CREATIONS]]]]\n");
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    const char *program = argv[1];
    int rounds = argc > 2 ? atoi(argv[2]) : 21;
    Counts c = {argc > 3 ? atoi(argv[3]) : 2000, argc > 4 ? atoi(argv[4]) : 100, argc > 5 ? atoi(argv[5]) : 30};
    if (rounds < 1 || c.messages < 1 || c.steps < 1 || c.creations < 1) {
        fprintf(stderr, "readout_bench: every count must be at least 1\n");
        return 2;
    }

    PROCESS_INFORMATION pi;
    if (!StartProgram(program, NULL, &pi))
        Fail("cannot start the program");
    Driven().process = pi.hProcess;
    if (!WaitFor([] {
            mainWindow = FindWindowA("MainWndClass", NULL);
            return mainWindow != NULL && IsWindowVisible(mainWindow);
        }))
        Fail("the main window did not appear");
    programThread = GetWindowThreadProcessId(mainWindow, NULL);
    Answered(mainWindow);

    std::vector<double> closed[FIGURES], open[FIGURES], lags;
    for (int round = 0; round < rounds; round++) {
        double t[2][FIGURES], lag = 0;
        Round(round % 2 != 0, c, t, &lag);
        for (int f = 0; f < FIGURES; f++) {
            closed[f].push_back(t[0][f]);
            open[f].push_back(t[1][f]);
        }
        lags.push_back(lag);
        printf("round %d:", round + 1);
        for (int f = 0; f < FIGURES; f++)
            printf("  %s %.3f/%.3f s", FigureNames[f], t[0][f], t[1][f]);
        printf("\n");
        fflush(stdout);
    }

    const int per[FIGURES] = {c.messages, c.messages, c.steps, c.creations};
    printf("median of %d rounds, readout closed / open, and the median of the rounds' ratios:\n", rounds);
    for (int f = 0; f < FIGURES; f++) {
        double a = MeanMedian(closed[f]), b = MeanMedian(open[f]);
        std::vector<double> ratios;
        for (int r = 0; r < rounds; r++)
            ratios.push_back(open[f][r] / closed[f][r]);
        printf("%s x%d: closed %.3f s (%.3f ms each), open %.3f s (%.3f ms each), ratio %.3f\n", FigureNames[f],
               per[f], a, 1000 * a / per[f], b, 1000 * b / per[f], MeanMedian(ratios));
    }
    printf("the log showed the last WM_NULL %.0f ms after it was sent (median)\n", 1000 * MeanMedian(lags));

    PostMessageA(mainWindow, WM_COMMAND, IDM_EXIT, 0);
    EndProgram(&pi);
    return 0;
}
