/* experimental_drawing_test.cpp: the display text as the experimental
 * windows draw it on each event, read from the screen's pixels; and the
 * EXPERIMENTAL menu of those windows. */
#include "tests/wine/experimental_support.h"

/* =========================================================================
 * Drawing the display text
 * ========================================================================= */

using ExperimentalDrawing = ProgramTest;

/* A window placed where nothing else of the test covers it. */
static HWND PlacedWindow()
{
    CommitPosition(100, 100, 400, 300);
    HWND hwnd = CreateByMenu();
    Settle();
    return hwnd;
}

/* Covers the window's client area with a plain grey window and takes it
 * away again. The cover is a child of the window: then what it covered is
 * really gone from the screen and has to be painted anew when it goes (a
 * top-level cover may be undone by the system from a saved image without
 * any WM_PAINT, which would show nothing about the window's painting). */
static void CoverAndUncover(HWND hwnd, int *inkWhileCovered)
{
    RECT rc = ClientArea(hwnd);
    HWND cover = NULL;
    RunOnGuiThread([&] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = hInst;
        wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
        wc.lpszClassName = "LumevraTestCover";
        RegisterClassA(&wc);   /* once per process; later calls fail harmlessly */
        cover = CreateWindowExA(0, "LumevraTestCover", "", WS_CHILD | WS_VISIBLE, 0, 0, rc.right, rc.bottom, hwnd,
                                NULL, hInst, NULL);
        UpdateWindow(cover);
    });
    Settle();
    *inkWhileCovered = InkIn(hwnd, TextBox(hwnd));
    RecordMessages();
    RunOnGuiThread([&] { DestroyWindow(cover); });
    Settle();
}

TEST_F(ExperimentalDrawing, PaintedTextSurvivesCoveringClickedTextDoesNot)
{
    const struct {
        DrawEvent event;
        bool afterClick;     /* the text is there after a click */
        bool afterUncover;   /* and after covering and uncovering */
    } cases[] = {{OnPaint, true, true}, {OnLButtonDown, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event);
        CommitDisplay(c.event, false);
        HWND hwnd = PlacedWindow();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT box = TextBox(hwnd);
        EXPECT_EQ(InkIn(hwnd, box) > 0, c.event == OnPaint) << "first paint";
        ClickAt(hwnd, 300, 200);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box) > 0, c.afterClick) << "after the click";
        int covered = -1;
        CoverAndUncover(hwnd, &covered);
        EXPECT_EQ(covered, 0) << "the cover hides the window";
        EXPECT_TRUE(WasSent(hwnd, WM_PAINT)) << "uncovering repaints";
        EXPECT_EQ(InkIn(hwnd, box) > 0, c.afterUncover) << "after uncovering";
        EXPECT_EQ(InkIn(hwnd, AwayFromText(hwnd)), 0) << "nothing beside the text";
        CloseByUser(hwnd);
    }
}

TEST_F(ExperimentalDrawing, ClickDrawsAtTheSamePlaceEachTimeUntilTheNextRepaint)
{
    CommitDisplay(OnLButtonDown, false, 40, 60);
    HWND hwnd = PlacedWindow();
    ASSERT_NE(hwnd, (HWND)NULL);
    RECT box = TextBox(hwnd);
    EXPECT_EQ(InkIn(hwnd, box), 0);
    for (POINT at : {POINT{300, 200}, POINT{20, 250}, POINT{350, 30}}) {
        ClickAt(hwnd, at.x, at.y);
        Settle();
        int ink = InkIn(hwnd, box);
        EXPECT_GT(ink, 0) << "click at " << at.x << "," << at.y;
        RECT rest = ClientArea(hwnd);
        EXPECT_EQ(InkIn(hwnd, rest), ink) << "only in the text's place";
    }
    Repaint(hwnd);
    EXPECT_EQ(InkIn(hwnd, box), 0) << "gone after the next repaint";
}

TEST_F(ExperimentalDrawing, DoubleClickDrawsOnlyWithDblClks)
{
    for (bool dblclks : {false, true}) {
        SCOPED_TRACE(dblclks ? "CS_DBLCLKS" : "no class style");
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) {
            if (dblclks)
                Tick(w.classStyles, ClassStyleOptions, {"CS_DBLCLKS"});
            else
                Tick(w.classStyles, ClassStyleOptions, {});
        });
        CommitDisplay(OnLButtonDblClk, false);
        HWND hwnd = PlacedWindow();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT box = TextBox(hwnd);
        ClickAt(hwnd, 50, 250);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box), 0) << "a single click draws nothing";
        /* The double click lies far from the single click, so that the
         * system cannot pair the single click with its first click. */
        RecordMessages();
        DoubleClickAt(hwnd, 300, 200);
        Settle();
        EXPECT_EQ(WasSent(hwnd, WM_LBUTTONDBLCLK), dblclks);
        EXPECT_EQ(InkIn(hwnd, box) > 0, dblclks);
    }
}

TEST_F(ExperimentalDrawing, OpaqueBoxVersusTransparentOnAGreyBackground)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { Choose(w.backgrounds, BackgroundOptions, "LTGRAY_BRUSH"); });
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        CommitDisplay(OnPaint, transparent);
        HWND hwnd = PlacedWindow();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT box = TextBox(hwnd);
        EXPECT_GT(InkIn(hwnd, box), 0);
        /* An opaque text lies on a box of the device context's background
         * colour, white; a transparent one on the grey of the window. */
        int white = PixelsOfColour(hwnd, box, RGB(255, 255, 255));
        int grey = PixelsOfColour(hwnd, box, RGB(192, 192, 192));
        if (transparent) {
            EXPECT_EQ(white, 0);
            EXPECT_GT(grey, 0);
        } else {
            EXPECT_GT(white, 0);
            EXPECT_EQ(grey, 0);
        }
        CloseByUser(hwnd);
    }
}

/* A window of a CS_OWNDC class keeps one device context: after the text is
 * drawn there, its background mode is OPAQUE again. */
TEST_F(ExperimentalDrawing, TheDeviceContextIsOpaqueAgainAfterwards)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) {
        Tick(w.classStyles, ClassStyleOptions, {"CS_OWNDC"});
        w.classMenuChoice = 1;
    });
    CommitDisplay(OnLButtonDown, true);
    HWND hwnd = PlacedWindow();
    ASSERT_NE(hwnd, (HWND)NULL);
    RECT box = TextBox(hwnd);
    const struct {
        const char *how;
        std::function<void()> draw;
    } ways[] = {
        {"click", [&] { ClickAt(hwnd, 300, 200); }},
        {"\"&Вывести\"", [&] { MenuCommand(hwnd, IDM_WINTXT); }},
        {"repaint", [&] { CommitDisplay(OnPaint, true); Repaint(hwnd); }},
    };
    for (const auto &way : ways) {
        Repaint(hwnd);
        way.draw();
        Settle();
        EXPECT_GT(InkIn(hwnd, box), 0) << way.how;
        int mode = 0;
        RunOnGuiThread([&] {
            HDC dc = GetDC(hwnd);
            mode = GetBkMode(dc);
            ReleaseDC(hwnd, dc);
        });
        EXPECT_EQ(mode, OPAQUE) << way.how;
    }
}

/* DrawDisplayText itself: the transparent choice sets TRANSPARENT for the
 * text and OPAQUE after it; the opaque choice does not touch the mode. */
TEST_F(ExperimentalDrawing, BackgroundModeAroundTheText)
{
    const struct {
        bool transparent;
        int modeBefore;
        int modeAfter;
    } cases[] = {
        {true, OPAQUE, OPAQUE},
        {true, TRANSPARENT, OPAQUE},
        {false, OPAQUE, OPAQUE},
        {false, TRANSPARENT, TRANSPARENT},
    };
    for (const auto &c : cases) {
        CommitDisplay(NoEvent, c.transparent);
        int after = 0;
        RunOnGuiThread([&] {
            HDC screen = GetDC(NULL);
            HDC dc = CreateCompatibleDC(screen);
            SetBkMode(dc, c.modeBefore);
            DrawDisplayText(dc);
            after = GetBkMode(dc);
            DeleteDC(dc);
            ReleaseDC(NULL, screen);
        });
        EXPECT_EQ(after, c.modeAfter) << (c.transparent ? "transparent" : "opaque") << ", mode before " << c.modeBefore;
    }
}

/* All windows share one set of display settings, read when they draw. */
TEST_F(ExperimentalDrawing, ALaterDisplayCommitChangesWhatEveryWindowDrawsNext)
{
    CommitDisplay(OnPaint, false, 10, 10);
    CommitPosition(40, 60, 400, 300);
    HWND left = CreateByMenu();
    CommitPosition(460, 60, 400, 300);
    HWND right = CreateByMenu();
    ASSERT_TRUE(left && right);
    Settle();
    const RECT before = TextBox(left);
    for (HWND w : {left, right}) {
        EXPECT_GT(InkIn(w, before), 0);
    }

    const struct {
        const char *what;
        int x, y;
        const char *text;
        bool ink;
    } cases[] = {
        {"moved", 120, 150, "Выводимый текст", true},
        {"another text", 30, 200, "Другой текст", true},
        {"empty text", 10, 10, "", false},
    };
    RECT previous = before;
    for (const auto &c : cases) {
        CommitDisplay(OnPaint, false, c.x, c.y, c.text);
        RECT now = TextBox(left);
        for (HWND w : {left, right}) {
            Repaint(w);
            if (c.ink) {
                EXPECT_GT(InkIn(w, now), 0) << c.what;
                EXPECT_EQ(InkIn(w, ClientArea(w)), InkIn(w, now)) << c.what << ": only at the new place";
            } else {
                EXPECT_EQ(InkIn(w, ClientArea(w)), 0) << c.what;
            }
            if (c.ink && (previous.left != now.left || previous.top != now.top)) {
                EXPECT_EQ(InkIn(w, previous), 0) << c.what << ": not at the old place";
            }
        }
        previous = now;
    }
}

/* =========================================================================
 * The EXPERIMENTAL menu
 * ========================================================================= */

using ExperimentalMenu = ProgramTest;

TEST_F(ExperimentalMenu, CloseItemClosesOnlyItsWindow)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    ASSERT_TRUE(first && second);
    /* "&Окно", "&Закрыть" with the keyboard. */
    MenuByKeyboard(second, L'О', L'З');
    EXPECT_TRUE(WaitWindowGone(second));
    EXPECT_TRUE(IsWindow(first));
    EXPECT_TRUE(ProgramRunning());
    /* The command as the menu sends it. */
    MenuCommand(first, IDM_WINCLOSE);
    EXPECT_TRUE(WaitWindowGone(first));
    EXPECT_TRUE(IsWindow(hMainWnd));
    EXPECT_TRUE(ProgramRunning());
}

TEST_F(ExperimentalMenu, DrawItemDrawsWhateverTheEvent)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) {
        w.windowMenuChoice = 1;
        w.position[0] = 100;
        w.position[1] = 100;
        w.position[2] = 400;
        w.position[3] = 300;
    });
    for (DrawEvent event : {NoEvent, OnPaint, OnLButtonDown, OnLButtonDblClk}) {
        for (bool byKeyboard : {false, true}) {
            SCOPED_TRACE(testing::Message() << "event " << event << (byKeyboard ? ", keyboard" : ", command"));
            CommitDisplay(event, false, 15, 25);
            HWND hwnd = CreateByMenu();
            ASSERT_NE(hwnd, (HWND)NULL);
            Settle();
            RECT box = TextBox(hwnd);
            if (event != OnPaint) {
                EXPECT_EQ(InkIn(hwnd, box), 0) << "before the command";
            }
            if (byKeyboard)
                MenuByKeyboard(hwnd, L'Т', L'В');
            else
                MenuCommand(hwnd, IDM_WINTXT);
            Settle();
            EXPECT_GT(InkIn(hwnd, box), 0);
            EXPECT_EQ(InkIn(hwnd, AwayFromText(hwnd)), 0);
            CloseByUser(hwnd);
        }
    }
}

/* ExperimentalWndProc answers only the two commands of EXPERIMENTAL: a
 * window that carries MAINWNDMENU does nothing for any of its items. */
TEST_F(ExperimentalMenu, MainMenuCommandsAreIgnoredByExperimentalWndProc)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 2; });
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    ASSERT_EQ(MenuBarTexts(GetMenu(hwnd)), MainMenuBar);
    ASSERT_TRUE(SetClipboardText("до команды"));
    RunOnGuiThread([] { SendMessageA(hEditWnd, EM_SETSEL, 3, 7); });

    const WPARAM commands[] = {IDM_CREATEWINDOW, IDM_OPENSETTINGS, IDM_SAVESETTINGS, IDM_SAVEPROGRAM,
                               IDM_ABOUT, IDM_EXIT, IDM_COPY, IDM_SELECTALL, IDM_CLASSDLG, IDM_WINDOWDLG,
                               IDM_DISPLAYDLG};
    const size_t windowsBefore = GuiThreadWindows().size();
    for (WPARAM id : commands) {
        /* Handled once a message posted after it is: a window, box or
         * dialog it opened would exist by then. */
        MenuCommand(hwnd, id);
        SyncGui();
        EXPECT_TRUE(ProgramRunning()) << id;
        EXPECT_TRUE(IsWindow(hwnd)) << id;
        EXPECT_EQ(GuiThreadWindows().size(), windowsBefore) << id << ": no window, box or dialog";
        EXPECT_EQ(ListedWindows().size(), 1u) << id;
        EXPECT_EQ(ClipboardText(), "до команды") << id;
        DWORD start = 0, end = 0;
        RunOnGuiThread([&] { SendMessageA(hEditWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end); });
        EXPECT_EQ(start, 3u) << id;
        EXPECT_EQ(end, 7u) << id;
    }
}

/* The system destroys a window's menu with the window: the next window
 * gets a freshly loaded one; while the first window lives, they share. */
TEST_F(ExperimentalMenu, WindowMenuIsSharedWhileItsOwnerLivesAndReloadedAfter)
{
    for (int choice : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "window menu choice " << choice);
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { w.windowMenuChoice = choice; });
        const std::vector<std::string> &bar = choice == 1 ? ExperimentalMenuBar : MainMenuBar;
        HWND owner = CreateByMenu();
        HWND sharer = CreateByMenu();
        ASSERT_TRUE(owner && sharer);
        HMENU first = GetMenu(owner);
        ASSERT_TRUE(IsMenu(first));
        EXPECT_EQ(GetMenu(sharer), first);

        CloseByUser(owner);
        ASSERT_TRUE(WaitWindowGone(owner));
        EXPECT_FALSE(IsMenu(first)) << "destroyed with its window";
        HWND next = CreateByMenu();
        ASSERT_NE(next, (HWND)NULL);
        HMENU fresh = GetMenu(next);
        ASSERT_TRUE(IsMenu(fresh));
        EXPECT_EQ(MenuBarTexts(fresh), bar);
        HMENU applied = NULL;
        RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
        EXPECT_EQ(applied, fresh);
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}
