/* viewer_set_bench.cpp: one set of the viewer's text, as the program makes
 * it (the window system's setWindowText, shell/platform_win32.cpp), beside
 * two yardsticks, each drawn to the screen:
 * - the same set in an edit control without scroll bars: what the set costs
 *   without drawing them (under a visual style, a blit of the theme's
 *   pictures at every change of their range or position);
 * - the set with redrawing off (WM_SETREDRAW) and the window, scroll bars
 *   included, drawn once after it.
 *
 *   viewer_set_bench RUNS
 * Maximized windows whose client area is an edit control of the viewer's
 * style and font (the second without WS_HSCROLL and WS_VSCROLL); each run
 * sets the default program and a longer one in turn, once each way, and
 * paints (UpdateWindow). Prints the median of each way and the ratios.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "bench_support.h"
#include "codegen/platform.h"
#include "codegen/source.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/internal.h"

static void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

typedef void (*SetCall)(HWND, const char *);

static void ProgramSet(HWND viewer, const char *text) { WindowSystem.setWindowText(viewer, text); }

static void SetWithoutRedrawing(HWND viewer, const char *text)
{
    SendMessageA(viewer, WM_SETREDRAW, FALSE, 0);
    SetWindowTextA(viewer, text);
    SendMessageA(viewer, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(viewer, NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

/* Milliseconds for one set of each text and the painting it causes, per set. */
static double TimeSets(SetCall set, HWND viewer, const char (*texts)[2 * SOURCE_CAPACITY])
{
    double total = 0;
    for (int i = 0; i < 2; i++) {
        double start = Seconds();
        set(viewer, texts[i]);
        UpdateWindow(viewer);
        total += Seconds() - start;
    }
    Pump();
    return total * 500.0;
}

/* A maximized window filled by an edit control of the given style, in the
 * viewer's font. */
static HWND MakeViewer(HINSTANCE instance, DWORD style)
{
    HWND main = CreateWindowExA(0, "ViewerSetBench", "viewer_set_bench", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, instance, NULL);
    ShowWindow(main, SW_SHOWMAXIMIZED);
    RECT rc;
    GetClientRect(main, &rc);
    HWND viewer = CreateWindowExA(0, "Edit", NULL, style, 0, 0, rc.right, rc.bottom, main, NULL, instance, NULL);
    HFONT font = CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | FIXED_PITCH, "Courier");
    SendMessageA(viewer, WM_SETFONT, (WPARAM)font, 1);
    UpdateWindow(main);
    Pump();
    return viewer;
}

int main(int argc, char **argv)
{
    int runs = argc == 2 ? atoi(argv[1]) : 0;
    if (runs <= 0) {
        fprintf(stderr, "usage: viewer_set_bench RUNS\n");
        return 2;
    }
    HINSTANCE instance = GetModuleHandleA(NULL);
    InstallWindowSystem();

    /* The two texts: the default program, and it twice over. */
    InitSettings();
    BuildStartupSource();
    static char texts[2][2 * SOURCE_CAPACITY];
    strcpy(texts[0], SourceText.text);
    strcpy(texts[1], SourceText.text);
    strcat(texts[1], SourceText.text);

    RegisterBareClass(instance, DefWindowProcA, "ViewerSetBench");
    const DWORD viewerStyle = 0x503008C4;
    HWND viewer = MakeViewer(instance, viewerStyle);
    HWND bare = MakeViewer(instance, viewerStyle & ~(WS_HSCROLL | WS_VSCROLL));

    std::vector<double> program, noBars, noRedraw;
    for (int run = 0; run <= runs; run++) {
        double a = TimeSets(ProgramSet, viewer, texts);
        double b = TimeSets(ProgramSet, bare, texts);
        double c = TimeSets(SetWithoutRedrawing, viewer, texts);
        if (run == 0)
            continue;   /* untimed: the first paints load the fonts and the theme */
        program.push_back(a);
        noBars.push_back(b);
        noRedraw.push_back(c);
        printf("run %d: %.1f ms, without scroll bars %.1f ms, redrawn once %.1f ms\n", run, a, b, c);
    }
    double a = Median(program), b = Median(noBars), c = Median(noRedraw);
    printf("the program's set of the viewer's text, painted: median %.1f ms\n", a);
    printf("the same without scroll bars: median %.1f ms (ratio %.3f)\n", b, a / b);
    printf("with redrawing off and one redraw after: median %.1f ms (ratio %.3f)\n", c, a / c);
    return 0;
}
