/* experimental_agreement_test.cpp: the live window and the generated
 * program's window agree for every settings case; and the benchmark of
 * a thousand windows, run by hand. */
#include "tests/wine/experimental_support.h"

#include "shell/menu_walk.h"
#include "tests/common/expected_facts.h"
#include "tests/common/menu_facts.h"

/* =========================================================================
 * The live window and the generated program agree
 *
 * For every self-contained settings case (tests/common/program_cases), the
 * generated programs' checker (tests/generated) compiles the program text
 * as C and as C++, for 32 and for 64 bits, runs it and leaves the facts of
 * its window in case_N_c.facts and case_N_cpp.facts (case_N_x64_c.facts
 * and case_N_x64_cpp.facts for 64 bits) of the folder that
 * LUMEVRA_GENERATED_CASES names. Here the same case is committed, "Создать
 * окно" makes the live window, and both must show the same class style,
 * style, extended style and caption, and the same position and size where
 * the case does not leave them to CW_USEDEFAULT, and the same menu (the
 * program is built with the resource script of the menus it loads, as the
 * save command writes it); where the case says so,
 * the text both draw on WM_PAINT is compared pixel for pixel (the checker
 * leaves the program's client area in case_N_c.pixels and case_N_cpp.pixels,
 * and the same with x64_).
 * ========================================================================= */

using ExperimentalGeneratedAgreement = ProgramTest;

/* The rectangle the window has, or would have when restored, the same way
 * the checker takes it from the generated program's window. */
static RECT NormalRect(HWND hwnd)
{
    RECT rect;
    if (!IsIconic(hwnd) && !IsZoomed(hwnd)) {
        GetWindowRect(hwnd, &rect);
        return rect;
    }
    WINDOWPLACEMENT placement;
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    rect = placement.rcNormalPosition;
    if (!(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
        RECT work;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        OffsetRect(&rect, work.left, work.top);
    }
    return rect;
}

static WindowFacts LiveFacts(HWND hwnd)
{
    WindowFacts f;
    ClearWindowFacts(&f);
    GetClassNameA(hwnd, f.className, sizeof f.className);
    GetWindowTextA(hwnd, f.caption, sizeof f.caption);
    f.style = (DWORD)StyleOf(hwnd);
    f.exStyle = (DWORD)ExStyleOf(hwnd);
    f.classStyle = (DWORD)GetClassLongA(hwnd, GCL_STYLE);
    RECT rc = NormalRect(hwnd);
    SetWindowFactsRect(&f, rc.left, rc.top, rc.right, rc.bottom);
    /* The menu, read on the thread that owns it. */
    RunOnGuiThread([&] {
        static MenuScriptMenu menu;
        HMENU carried = GetMenu(hwnd);
        if (carried && ReadLoadedMenu(carried, CarriedMenuName(), &menu))
            snprintf(f.menu, sizeof f.menu, "%s", MenuFactsText(menu).c_str());
        else if (carried)
            snprintf(f.menu, sizeof f.menu, "%s", "<a menu that could not be read>");
    });
    return f;
}

/* The facts the checker found: the first nine keys, and the menu where the
 * window has one. */
static bool ReadFacts(const std::string &path, WindowFacts *f)
{
    int facts = ReadWindowFacts(path.c_str(), f);
    return facts == (f->menu[0] ? 10 : 9);
}

/* The folder of the facts, as a path of Wine's Z: drive. */
static std::string CasesFolder()
{
    return WindowsPathFromEnvironment("LUMEVRA_GENERATED_CASES");
}

/* The client area a generated program drew, as the checker leaves it: a
 * line "WIDTH HEIGHT", then 32-bit pixels, rows top down. */
static bool ReadPixels(const std::string &path, ScreenArea *shot)
{
    std::string bytes;
    if (!ReadFileBytes(path.c_str(), &bytes))
        return false;
    size_t newline = bytes.find('\n');
    if (newline == std::string::npos || sscanf(bytes.c_str(), "%d %d", &shot->width, &shot->height) != 2)
        return false;
    size_t n = (size_t)shot->width * (size_t)shot->height;
    if (shot->width <= 0 || shot->height <= 0 || bytes.size() - newline - 1 != n * 4)
        return false;
    const unsigned char *p = (const unsigned char *)bytes.data() + newline + 1;
    shot->pixels.clear();
    for (size_t i = 0; i < n; i++, p += 4)
        shot->pixels.push_back(RGB(p[2], p[1], p[0]));
    return true;
}

/* The live window's client area once its painting has reached the screen. */
static bool CaptureDrawnClient(HWND hwnd, ScreenArea *shot)
{
    RunOnGuiThread([hwnd] { UpdateWindow(hwnd); });
    ShowPainting();
    *shot = Capture(hwnd, ClientArea(hwnd));
    return shot->width > 0 && shot->height > 0;
}

/* Pixels that differ where both client areas reach, from their top left
 * corner. */
static int DifferingPixels(const ScreenArea &a, const ScreenArea &b, int *width, int *height)
{
    *width = std::min(a.width, b.width);
    *height = std::min(a.height, b.height);
    int n = 0;
    for (int y = 0; y < *height; y++)
        for (int x = 0; x < *width; x++)
            if (a.pixels[(size_t)y * a.width + x] != b.pixels[(size_t)y * b.width + x])
                n++;
    return n;
}

/* Every case, live against compiled. */
static void CompareEveryCase()
{
    const std::string folder = CasesFolder();
    ASSERT_FALSE(folder.empty()) << "LUMEVRA_GENERATED_CASES names the folder of the generated programs' facts";
    ASSERT_GT(ProgramCaseCount, 0);
    for (int n = 0; n < ProgramCaseCount; n++) {
        const ProgramCase &c = ProgramCases[n];
        SCOPED_TRACE(testing::Message() << "case " << n << " (" << c.name << ")");
        /* The three commits of the case, with the class registered anew as
         * the class dialog's OK does (the other two leave the class alone). */
        RunOnGuiThread([&] {
            DestroyExperimentalWindowList();
            UnregisterClassA("ExperimentalClass", hInst);
            ApplyProgramCase(&c);
            RegisterExperimentalClass();
        });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        const WindowFacts live = LiveFacts(hwnd);
        EXPECT_STREQ(live.caption, c.caption) << "the case's own caption";
        ScreenArea liveDrawing;
        if (c.drawingCompared) {
            ASSERT_TRUE(CaptureDrawnClient(hwnd, &liveDrawing)) << "the live window's client area could not be captured";
            /* A text with a visible character leaves ink. */
            bool visible = false;
            for (const char *p = c.text; *p; p++)
                visible = visible || (unsigned char)*p > ' ';
            if (visible) {
                int ink = 0;
                for (COLORREF colour : liveDrawing.pixels)
                    ink += GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 64;
                EXPECT_GT(ink, 0) << "the live window drew its text";
            }
        }

        for (const char *language : {"c", "cpp", "x64_c", "x64_cpp"}) {
            SCOPED_TRACE(testing::Message() << "compiled as " << language);
            WindowFacts generated;
            std::string path = folder + "\\case_" + std::to_string(n) + "_" + language + ".facts";
            ASSERT_TRUE(ReadFacts(path, &generated)) << "no facts in " << path;
            EXPECT_STREQ(live.className, generated.className);
            EXPECT_STREQ(live.caption, generated.caption);
            EXPECT_EQ(live.classStyle, generated.classStyle) << std::hex << live.classStyle << " " << generated.classStyle;
            EXPECT_EQ(live.style, generated.style) << std::hex << live.style << " " << generated.style;
            EXPECT_EQ(live.exStyle, generated.exStyle) << std::hex << live.exStyle << " " << generated.exStyle;
            EXPECT_STREQ(live.menu, generated.menu) << "the menus (empty: none)";
            for (int k = 0; k < 4; k++) {
                if (c.position[k] != CW_DEFAULT) {
                    EXPECT_EQ(live.position[k], generated.position[k]) << WindowFactPositionKeys[k];
                }
            }
            if (c.drawingCompared) {
                ScreenArea drawing;
                std::string pixels = folder + "\\case_" + std::to_string(n) + "_" + language + ".pixels";
                ASSERT_TRUE(ReadPixels(pixels, &drawing)) << "no drawing in " << pixels;
                int width = 0, height = 0;
                EXPECT_EQ(0, DifferingPixels(liveDrawing, drawing, &width, &height))
                    << "of " << width << " x " << height << " pixels of the client areas";
                EXPECT_GE(height, 40) << "the text's lines lie inside both client areas";
                EXPECT_EQ(liveDrawing.width, drawing.width);
                EXPECT_EQ(liveDrawing.height, drawing.height) << "the same menu bar above both";
            }
        }
    }
}

TEST_F(ExperimentalGeneratedAgreement, EveryCaseGivesTheSameWindowLiveAndGenerated)
{
    CompareEveryCase();
}

/* The readout ("Свойства окна") only watches: with it open and following
 * each new window, the live window is still the compiled program's. */
TEST_F(ExperimentalGeneratedAgreement, TheSameWithTheWindowReadoutOpen)
{
    MenuCommand(hMainWnd, IDM_WINDOWPROPS);
    ASSERT_NE(WaitForDialog("Свойства окна"), (HWND)NULL);
    CompareEveryCase();
}

/* =========================================================================
 * Benchmark, run by hand:
 *   lumevra_wine_tests.exe --gtest_also_run_disabled_tests
 *                          --gtest_filter=ExperimentalBenchmark.*
 *
 * Rounds of 1,000 windows by "Создать окно" and one teardown: the time per
 * creation in the first and the second 500, the teardown's time, and what
 * the process holds before, at the peak and after (memory, windows of the
 * GUI thread, and the USER and GDI objects where the system counts them).
 * One round closes every other window as it goes, so that each creation
 * also drops the nodes of closed windows. A last round makes the same
 * windows with the same calls but without the list, for comparison with
 * what the system itself costs and keeps. Figures are printed, never
 * asserted.
 * ========================================================================= */

using ExperimentalBenchmark = ProgramTest;

struct ProcessFigures {
    SIZE_T commit;
    SIZE_T workingSet;
    size_t threadWindows;
    DWORD userObjects;
    DWORD gdiObjects;
};

static ProcessFigures Figures()
{
    ProcessFigures f = {};
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    if (K32GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) {
        f.commit = pmc.PagefileUsage;
        f.workingSet = pmc.WorkingSetSize;
    }
    f.threadWindows = GuiThreadWindows().size();
    f.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    f.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return f;
}

static void PrintFigures(const char *when, const ProcessFigures &f)
{
    printf("  %-15s commit %7lu KiB  working set %7lu KiB  windows %5u  USER %5lu  GDI %5lu\n", when,
           (unsigned long)(f.commit / 1024), (unsigned long)(f.workingSet / 1024), (unsigned)f.threadWindows,
           (unsigned long)f.userObjects, (unsigned long)f.gdiObjects);
}

static double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (double)(to.QuadPart - from.QuadPart) / (double)frequency.QuadPart;
}

TEST_F(ExperimentalBenchmark, DISABLED_ThousandWindowsAndTeardown)
{
    enum { WINDOWS = 1000, HALF = WINDOWS / 2 };
    enum RoundKind { Plain, ClosingEveryOther, WithoutTheList };
    const RoundKind rounds[] = {Plain, WithoutTheList, Plain, WithoutTheList, ClosingEveryOther, Plain, WithoutTheList, Plain};
    /* Small windows, shown without activation, so that the screen and the
     * focus changes cost little beside the work of the program. */
    CommitPosition(10, 10, 160, 120);
    CommitDialog(DisplayDialog, [](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, "SW_SHOWNOACTIVATE"); });
    Settle();
    PrintFigures("start", Figures());
    int number = 0;
    for (RoundKind kind : rounds) {
        number++;
        double half[2] = {0, 0};
        std::vector<HWND> bare;
        RunOnGuiThread([&] {
            for (int i = 0; i < WINDOWS; i++) {
                LARGE_INTEGER t0, t1;
                QueryPerformanceCounter(&t0);
                if (kind == WithoutTheList) {
                    HWND hwnd = CreateWindowExA(CreateParams.dwExStyle, CreateParams.lpClassName,
                                                CreateParams.lpWindowName, CreateParams.dwStyle, CreateParams.x,
                                                CreateParams.y, CreateParams.nWidth, CreateParams.nHeight, NULL,
                                                NULL, hInst, NULL);
                    ShowWindow(hwnd, CreateParams.nCmdShow);
                    UpdateWindow(hwnd);
                    bare.push_back(hwnd);
                } else {
                    CreateExperimentalWindow();
                }
                QueryPerformanceCounter(&t1);
                half[i / HALF] += Seconds(t0, t1);
                if (kind == ClosingEveryOther && i % 2 == 1 && ExperimentalWindowList != NULL)
                    SendMessageA(ExperimentalWindowList->window, WM_CLOSE, 0, 0);
            }
        });
        Settle();
        const size_t listed = ListedWindows().size();
        const ProcessFigures peak = Figures();
        LARGE_INTEGER t0, t1;
        QueryPerformanceCounter(&t0);
        RunOnGuiThread([&] {
            if (kind == WithoutTheList) {
                for (size_t i = bare.size(); i-- > 0;)
                    DestroyWindow(bare[i]);
            } else {
                DestroyExperimentalWindowList();
            }
        });
        QueryPerformanceCounter(&t1);
        Settle();
        const ProcessFigures after = Figures();
        const char *what = kind == Plain ? "" : kind == ClosingEveryOther ? " (every other window closed)"
                                                                           : " (same calls, no list)";
        printf("round %d%s: first %d %.3f ms/window, second %d %.3f ms/window (ratio %.2f); "
               "%u nodes at the end; teardown %.1f ms\n",
               number, what, HALF, 1000.0 * half[0] / HALF, HALF, 1000.0 * half[1] / HALF, half[1] / half[0],
               (unsigned)listed, 1000.0 * Seconds(t0, t1));
        PrintFigures("at the peak", peak);
        PrintFigures("after teardown", after);
        EXPECT_TRUE(ListedWindows().empty());
        EXPECT_TRUE(TopLevelOfClass("ExperimentalClass").empty());
    }
}
