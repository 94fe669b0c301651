/* experimental_window_test.cpp: each window setting the window and display
 * dialogs commit (styles, extended styles, position and size, captions,
 * window menus, parents, show commands), read back from the new window;
 * and the list of the windows "Создать окно" made, through creations,
 * closings and teardowns, beside windows it did not make. */
#include "tests/wine/experimental_support.h"

/* =========================================================================
 * Window settings: what the window dialog commits reaches the next window
 * ========================================================================= */

using ExperimentalWindowSettings = ProgramTest;

TEST_F(ExperimentalWindowSettings, EachWindowStyle)
{
    /* SW_SHOW keeps a window minimized or maximized as it was created. */
    CommitDialog(DisplayDialog, [](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, "SW_SHOW"); });
    for (int row = 0; row < WINDOW_STYLE_ROWS; row++) {
        const char *name = WindowStyleOptions[row].name;
        if (strcmp(name, "WS_CHILD") == 0)
            continue;   /* no parent: a failure (ExperimentalFailures) */
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { Tick(w.windowStyles, WindowStyleOptions, {name}); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << name;
        DWORD requested = WindowStyleOptions[row].value;
        DWORD style = (DWORD)StyleOf(hwnd);
        EXPECT_EQ(style & requested, requested) << name;
        EXPECT_EQ(style & ~requested & ~StyleBitsTheSystemAdds(requested) & ~(DWORD)WS_VISIBLE, 0u)
            << name << std::hex << " style " << style;
        EXPECT_TRUE(style & WS_VISIBLE) << name;
        EXPECT_EQ(IsIconic(hwnd) != 0, (requested & WS_MINIMIZE) != 0) << name;
        EXPECT_EQ(IsZoomed(hwnd) != 0, (requested & WS_MAXIMIZE) != 0) << name;
    }
}

TEST_F(ExperimentalWindowSettings, StyleCombinations)
{
    const struct {
        std::initializer_list<const char *> rows;
        DWORD expected;
    } cases[] = {
        {{"WS_CAPTION", "WS_SYSMENU", "WS_VISIBLE"}, 0x10C80000},
        {{"WS_POPUP", "WS_BORDER", "WS_SYSMENU"}, WS_POPUP | WS_BORDER | WS_SYSMENU},
        {{"WS_TILEDWINDOW", "WS_OVERLAPPEDWINDOW", "WS_VSCROLL", "WS_HSCROLL"},
         WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL},
        {{"WS_SIZEBOX", "WS_THICKFRAME", "WS_CAPTION"}, WS_THICKFRAME | WS_CAPTION},
    };
    for (const auto &c : cases) {
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { Tick(w.windowStyles, WindowStyleOptions, c.rows); });
        DWORD applied = 0;
        RunOnGuiThread([&] { applied = CreateParams.dwStyle; });
        EXPECT_EQ(applied, c.expected);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        DWORD style = (DWORD)StyleOf(hwnd);
        EXPECT_EQ(style & c.expected, c.expected) << std::hex << style;
        EXPECT_EQ(style & ~c.expected & ~StyleBitsTheSystemAdds(c.expected) & ~(DWORD)WS_VISIBLE, 0u)
            << std::hex << style;
    }
}

TEST_F(ExperimentalWindowSettings, EachExtendedStyle)
{
    for (int row = 0; row < EX_STYLE_ROWS; row++) {
        const char *name = ExStyleOptions[row].name;
        if (strcmp(name, "WS_EX_MDICHILD") == 0)
            continue;   /* needs an MDI client for a parent */
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { Tick(w.exStyles, ExStyleOptions, {name}); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << name;
        DWORD requested = ExStyleOptions[row].value;
        DWORD exStyle = (DWORD)ExStyleOf(hwnd);
        EXPECT_EQ(exStyle & requested, requested) << name;
        EXPECT_EQ(exStyle & ~requested & ~ExStyleBitsTheSystemAdds((DWORD)StyleOf(hwnd), requested), 0u)
            << name << std::hex << " extended style " << exStyle;
    }
}

TEST_F(ExperimentalWindowSettings, PositionAndSize)
{
    const int D = (int)0x80000000u;   /* CW_USEDEFAULT */
    const struct {
        int position[4];
    } cases[] = {
        {{100, 80, 400, 300}},
        {{-20, 10, 350, 220}},
        {{0, 0, 250, 150}},
        {{150, 120, D, D}},
        {{D, D, 500, 260}},
    };
    for (const auto &c : cases) {
        CommitPosition(c.position[0], c.position[1], c.position[2], c.position[3]);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT rc;
        GetWindowRect(hwnd, &rc);
        const LONG actual[4] = {rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
        for (int k = 0; k < 4; k++)
            if (c.position[k] != D) {
                EXPECT_EQ(actual[k], c.position[k]) << "position value " << k << " of case " << c.position[0];
            }
    }
}

TEST_F(ExperimentalWindowSettings, Captions)
{
    for (const char *caption : {"Окно с позицией", "", "Окно \"в кавычках\"", "C:\\Путь\\к\\окну\\"}) {
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { CopySettingText(w.caption, caption); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << caption;
        EXPECT_EQ(WindowText(hwnd), caption);
    }
}

TEST_F(ExperimentalWindowSettings, WindowMenus)
{
    const struct {
        int choice;
        std::vector<std::string> bar;
    } cases[] = {{0, {}}, {1, ExperimentalMenuBar}, {2, MainMenuBar}};
    for (const auto &c : cases) {
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { w.windowMenuChoice = c.choice; });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << "window menu choice " << c.choice;
        HMENU menu = GetMenu(hwnd);
        HMENU applied = NULL;
        RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
        EXPECT_EQ(menu, applied);
        if (c.bar.empty()) {
            EXPECT_EQ(menu, (HMENU)NULL);
        } else {
            ASSERT_TRUE(IsMenu(menu));
            EXPECT_EQ(MenuBarTexts(menu), c.bar);
        }
    }
}

/* A window menu given by CreateWindowEx wins over the class menu. */
TEST_F(ExperimentalWindowSettings, WindowMenuOverClassMenu)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { w.classMenuChoice = 2; });
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    EXPECT_EQ(MenuBarTexts(GetMenu(hwnd)), ExperimentalMenuBar);
}

TEST_F(ExperimentalWindowSettings, Parents)
{
    struct ParentCase {
        int choice;             /* 1 the viewer, 2 the main window */
        bool child;             /* WS_CHILD ticked */
    };
    const ParentCase cases[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (const ParentCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "parent choice " << c.choice << (c.child ? " with WS_CHILD" : ""));
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) {
            w.parentChoice = c.choice;
            if (c.child)
                Tick(w.windowStyles, WindowStyleOptions, {"WS_CHILD", "WS_CAPTION", "WS_SYSMENU"});
            else
                Tick(w.windowStyles, WindowStyleOptions, {"WS_OVERLAPPEDWINDOW"});
            w.position[0] = 30;
            w.position[1] = 40;
            w.position[2] = 300;
            w.position[3] = 200;
        });
        HWND parent = c.choice == 1 ? hEditWnd : hMainWnd;
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        if (c.child) {
            EXPECT_EQ(GetAncestor(hwnd, GA_PARENT), parent);
            EXPECT_TRUE(StyleOf(hwnd) & WS_CHILD);
            /* A child is placed in its parent's client coordinates. */
            RECT rc;
            GetWindowRect(hwnd, &rc);
            POINT origin = {0, 0};
            ClientToScreen(parent, &origin);
            EXPECT_EQ(rc.left - origin.x, 30);
            EXPECT_EQ(rc.top - origin.y, 40);
        } else {
            /* A window that is not a child is owned by the top-level
             * window of the one named: the main window in both cases. */
            EXPECT_EQ(GetAncestor(hwnd, GA_PARENT), GetDesktopWindow());
            EXPECT_EQ(GetWindow(hwnd, GW_OWNER), hMainWnd);
        }
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}

struct ShowCase {
    const char *row;
    bool visible;
    bool iconic;
    bool zoomed;
    enum { Activates, LeavesMainActive, NotChecked } activation;
};

/* What each show command does to the new window, as ShowWindow documents
 * it. */
static const ShowCase ShowCases[] = {
    {"SW_HIDE", false, false, false, ShowCase::LeavesMainActive},
    {"SW_MAXIMIZE", true, false, true, ShowCase::Activates},
    {"SW_MINIMIZE", true, true, false, ShowCase::NotChecked},
    {"SW_RESTORE", true, false, false, ShowCase::Activates},
    {"SW_SHOW", true, false, false, ShowCase::Activates},
    {"SW_SHOWDEFAULT", true, false, false, ShowCase::Activates},
    {"SW_SHOWMAXIMIZED", true, false, true, ShowCase::Activates},
    {"SW_SHOWMINIMIZED", true, true, false, ShowCase::Activates},
    {"SW_SHOWMINNOACTIVE", true, true, false, ShowCase::LeavesMainActive},
    {"SW_SHOWNA", true, false, false, ShowCase::LeavesMainActive},
    {"SW_SHOWNOACTIVATE", true, false, false, ShowCase::LeavesMainActive},
    {"SW_SHOWNORMAL", true, false, false, ShowCase::Activates},
};

TEST_F(ExperimentalWindowSettings, EveryShowCommand)
{
    for (const ShowCase &c : ShowCases) {
        CommitDialog(DisplayDialog, [&](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, c.row); });
        Activate(hMainWnd);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << c.row;
        EXPECT_EQ(IsWindowVisible(hwnd) != 0, c.visible) << c.row;
        EXPECT_EQ(IsIconic(hwnd) != 0, c.iconic) << c.row;
        EXPECT_EQ(IsZoomed(hwnd) != 0, c.zoomed) << c.row;
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        GetGUIThreadInfo(ProgramThreadId(), &gui);
        if (c.activation == ShowCase::Activates) {
            EXPECT_EQ(gui.hwndActive, hwnd) << c.row;
        } else if (c.activation == ShowCase::LeavesMainActive) {
            EXPECT_EQ(gui.hwndActive, hMainWnd) << c.row;
        }
    }
}

/* =========================================================================
 * The window list
 * ========================================================================= */

using ExperimentalList = ProgramTest;

TEST_F(ExperimentalList, ThreeCreationsGiveThreeWindowsNewestFirst)
{
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    HWND third = CreateByMenu();
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(ListedWindows(), (std::vector<HWND>{third, second, first}));
    EXPECT_EQ(TopLevelOfClass("ExperimentalClass").size(), 3u);
    for (HWND w : {first, second, third}) {
        EXPECT_TRUE(IsWindowVisible(w));
    }
}

/* Three windows of "Создать окно", newest last, and the second closed by
 * the user. */
static void ThreeWithTheSecondClosed(HWND (&made)[3])
{
    for (HWND &w : made)
        w = CreateByMenu();
    ASSERT_TRUE(made[0] && made[1] && made[2]);
    CloseByUser(made[1]);
    ASSERT_TRUE(WaitWindowGone(made[1]));
}

TEST_F(ExperimentalList, ClosingOneLeavesTheOthersAndTheProgram)
{
    HWND made[3];
    ASSERT_NO_FATAL_FAILURE(ThreeWithTheSecondClosed(made));
    HWND first = made[0], third = made[2];
    EXPECT_TRUE(IsWindow(first));
    EXPECT_TRUE(IsWindow(third));
    EXPECT_TRUE(ProgramRunning());
    EXPECT_TRUE(IsWindow(hMainWnd));

    /* The next creation drops the node of the closed window. */
    HWND fourth = CreateByMenu();
    ASSERT_NE(fourth, (HWND)NULL);
    EXPECT_EQ(ListedWindows(), (std::vector<HWND>{fourth, third, first}));
}

/* Windows that are gone leave the list by the next creation, however they
 * went: closed by the user, destroyed by some other code. */
TEST_F(ExperimentalList, TheListHoldsOnlyLiveWindows)
{
    std::vector<HWND> made;
    for (int i = 0; i < 6; i++)
        made.push_back(CreateByMenu());
    CloseByUser(made[0]);
    CloseByUser(made[3]);
    RunOnGuiThread([&] { DestroyWindow(made[4]); });
    HWND newest = CreateByMenu();
    ASSERT_NE(newest, (HWND)NULL);
    EXPECT_EQ(ListedWindows(), (std::vector<HWND>{newest, made[5], made[2], made[1]}));
    for (HWND w : ListedWindows()) {
        EXPECT_TRUE(IsWindow(w));
    }
}

TEST_F(ExperimentalList, TeardownDestroysExactlyTheLiveOnes)
{
    /* Three windows of "Создать окно", one of them closed, then windows
     * that it did not create, one of them even of ExperimentalClass and
     * one of the windows served by DefWindowProc. */
    HWND made[3];
    ASSERT_NO_FATAL_FAILURE(ThreeWithTheSecondClosed(made));
    HWND first = made[0], third = made[2];
    std::vector<HWND> unrelated = {
        CreateUnrelatedWindow("ExperimentalClass", WS_OVERLAPPEDWINDOW | WS_VISIBLE),
        CreateUnrelatedWindow("Static", WS_POPUP | WS_VISIBLE),
        CreateUnrelatedWindow("Button", WS_OVERLAPPED | WS_VISIBLE),
    };
    for (HWND u : unrelated) {
        ASSERT_NE(u, (HWND)NULL);
    }

    RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(third));
    for (HWND u : unrelated) {
        EXPECT_TRUE(IsWindow(u)) << ClassNameOf(u);
    }
    EXPECT_TRUE(ListedWindows().empty());
    EXPECT_TRUE(IsWindow(hMainWnd));
    EXPECT_TRUE(ProgramRunning());

    /* A teardown of an empty list does nothing either. */
    RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    for (HWND u : unrelated) {
        EXPECT_TRUE(IsWindow(u));
    }
}

/* The system may give the handle of a closed window to a new one. This
 * test makes that happen on purpose: after a window is closed, its node is
 * made to hold the handle of a window that "Создать окно" did not create,
 * exactly as if the system had reused the handle for it. Neither the next
 * creation nor the teardown may take that window for ours. */
TEST_F(ExperimentalList, AReusedHandleIsNotTakenForOurs)
{
    enum { NextCreation, Teardown };
    for (int step : {NextCreation, Teardown}) {
        for (const char *className : {"ExperimentalClass", "Static"}) {
            SCOPED_TRACE(testing::Message() << (step == NextCreation ? "next creation" : "teardown")
                                            << ", a window of class " << className);
            RunOnGuiThread([] { DestroyExperimentalWindowList(); });
            HWND kept = CreateByMenu();
            HWND closed = CreateByMenu();
            ASSERT_TRUE(kept && closed);
            CloseByUser(closed);
            ASSERT_TRUE(WaitWindowGone(closed));
            HWND stranger = CreateUnrelatedWindow(className, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
            ASSERT_NE(stranger, (HWND)NULL);
            bool patched = false;
            RunOnGuiThread([&] {
                for (WindowNode *n = ExperimentalWindowList; n != NULL; n = n->next)
                    if (n->window == closed) {
                        n->window = stranger;
                        patched = true;
                    }
            });
            ASSERT_TRUE(patched) << "the closed window's node stays until the next creation or teardown";

            if (step == NextCreation) {
                HWND fresh = CreateByMenu();
                ASSERT_NE(fresh, (HWND)NULL);
                EXPECT_EQ(ListedWindows(), (std::vector<HWND>{fresh, kept}));
                EXPECT_TRUE(IsWindow(stranger));
                EXPECT_TRUE(IsWindow(kept));
            }
            RunOnGuiThread([] { DestroyExperimentalWindowList(); });
            EXPECT_TRUE(IsWindow(stranger)) << "the teardown left it alone";
            EXPECT_FALSE(IsWindow(kept));
            EXPECT_TRUE(ListedWindows().empty());
            RunOnGuiThread([&] { DestroyWindow(stranger); });
        }
    }
}
