/* experimental_failures_test.cpp: the boxes and the state that a failed
 * creation, a failed list node and a menu that cannot be loaded leave. */
#include "tests/wine/experimental_support.h"

/* =========================================================================
 * Failures
 * ========================================================================= */

using ExperimentalFailures = ProgramTest;

// One way to make the next window creation fail. provoke runs on the test thread after one
// creation has succeeded, and moves to the GUI thread by itself.
struct CreationFailureCase {
    const char *name;
    std::function<void()> provoke;   /* on the test thread */
    DWORD documentedError;           /* 0: whatever the system reports */
};

// The expected text is not written down here: the test repeats the failing call itself and
// compares the program's box with the system's text for that error.
TEST_F(ExperimentalFailures, CreationFailureShowsTheSystemTextAndMakesNoWindow)
{
    const CreationFailureCase cases[] = {
        {"WS_CHILD without a parent",
         [] { CommitDialog(WindowDialog, [](WorkingCopyRecord &w) {
                  // Tick clears the rest of the group, so both styles have to be named. With no
                  // parent, WS_CHILD makes CreateWindowEx fail.
                  Tick(w.windowStyles, WindowStyleOptions, {"WS_CHILD", "WS_OVERLAPPEDWINDOW"});
              }); },
         ERROR_TLW_WITH_WSCHILD},
        {"class not registered",
         [] { RunOnGuiThread([] {
                  // UnregisterClassA fails while a window of the class exists, and the loop has
                  // just made one, so the windows go first.
                  DestroyExperimentalWindowList();
                  UnregisterClassA("ExperimentalClass", hInst);
              }); },
         0},
    };
    for (const CreationFailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A pass ends with StopProgram, so the second case has to start the program again.
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        // Shows that creation works before provoke, so that the later failure comes from provoke
        // alone.
        ASSERT_NE(CreateByMenu(), (HWND)NULL);
        c.provoke();
        // Read after provoke, because the second case destroys the listed windows; an earlier list
        // would not match.
        const std::vector<HWND> listed = ListedWindows();
        const size_t experimentalBefore = TopLevelOfClass("ExperimentalClass").size();

        MenuCommand(hMainWnd, IDM_CREATEWINDOW);
        HWND box = WaitForDialog("Error");
        ASSERT_NE(box, (HWND)NULL);
        // Made while the box is still open, with the applied arguments. A result of 0 means that
        // the call succeeded or gave no reason, and then there is no text to compare.
        DWORD error = ErrorOfTheSameCall();
        ASSERT_NE(error, 0u) << "the call fails";
        if (c.documentedError != 0) {
            EXPECT_EQ(error, c.documentedError);
        }
        std::string expected = SystemText(error);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(MessageText(box), expected);
        EXPECT_EQ(GetWindow(box, GW_OWNER), (HWND)NULL) << "no owner";
        EXPECT_EQ(MessageBoxIcon(box), LoadIconA(NULL, IDI_INFORMATION));
        EXPECT_NE(GetDlgItem(box, IDOK), (HWND)NULL);
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), (HWND)NULL);
        EXPECT_EQ(TopLevelOfClass("ExperimentalClass").size(), experimentalBefore) << "no window";
        EXPECT_EQ(ListedWindows(), listed) << "no node";
        // Posted, not sent, so the test thread does not wait inside the box's own handling of the
        // button.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitWindowGone(box));
        SyncGui();
        // Compared again because the program's code after the box has run only now.
        EXPECT_EQ(ListedWindows(), listed);
        EXPECT_TRUE(ProgramRunning());
        StopProgram();
    }
}

/* A window menu loaded anew before a failed creation stays applied. */
TEST_F(ExperimentalFailures, AMenuReloadedBeforeAFailedCreationStays)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    HWND owner = CreateByMenu();
    ASSERT_NE(owner, (HWND)NULL);
    // Closing the owner destroys its menu too, so the applied handle is dead and the next creation
    // must load a new one.
    CloseByUser(owner);
    ASSERT_TRUE(WaitWindowGone(owner));
    // Set directly, since a commit of the window dialog would load the menu itself and leave
    // nothing to reload.
    RunOnGuiThread([] { CreateParams.dwStyle |= WS_CHILD; });
    MenuCommand(hMainWnd, IDM_CREATEWINDOW);
    HWND box = WaitForDialog("Error");
    ASSERT_NE(box, (HWND)NULL);
    HMENU applied = NULL;
    RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
    EXPECT_TRUE(IsMenu(applied));
    EXPECT_EQ(MenuBarTexts(applied), ExperimentalMenuBar);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitWindowGone(box));
}

TEST_F(ExperimentalFailures, NodeAllocationFailureDestroysTheWindowBeforeItIsShown)
{
    // Covers an empty list and one that already has nodes.
    for (int before : {0, 2}) {
        SCOPED_TRACE(testing::Message() << before << " windows before");
        // The pass with 0 leaves one window from its last creation; without this the pass with 2
        // would start from three.
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
        for (int i = 0; i < before; i++) {
            ASSERT_NE(CreateByMenu(), (HWND)NULL);
        }
        std::vector<HWND> listed = ListedWindows();
        // Started after the preparatory creations, so that their WM_CREATE is not taken for that
        // of the failed one.
        RecordMessages();
        RunOnGuiThread([] { FaultCountdown[FAULT_NODE_ALLOC] = 1; });

        MenuCommand(hMainWnd, IDM_CREATEWINDOW);
        HWND box = WaitForDialog("Lumevra");
        ASSERT_NE(box, (HWND)NULL);
        EXPECT_EQ(MessageText(box), "Ошибка выделения памяти");
        EXPECT_EQ(GetWindow(box, GW_OWNER), hMainWnd);
        EXPECT_EQ(MessageBoxIcon(box), LoadIconA(NULL, IDI_ERROR));
        EXPECT_NE(GetDlgItem(box, IDOK), (HWND)NULL);
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), (HWND)NULL);

        /* The window came into being and was destroyed before the box
         * appeared, without ever being painted. */
        EXPECT_EQ(TopLevelOfClass("ExperimentalClass").size(), listed.size());
        HWND made = NULL;
        // The window is already destroyed, so its class name reads as empty; that tells it from
        // live windows that also got WM_CREATE.
        for (const RecordedMessage &m : RecordedMessages())
            if (m.message == WM_CREATE && ClassNameOf(m.hwnd).empty() && m.hwnd != box)
                made = m.hwnd;
        EXPECT_NE(made, (HWND)NULL) << "a window was created";
        EXPECT_TRUE(WasSent(made, WM_DESTROY));
        EXPECT_FALSE(WasSent(made, WM_PAINT));
        EXPECT_EQ(ListedWindows(), listed);

        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitWindowGone(box));
        SyncGui();
        EXPECT_TRUE(ProgramRunning());
        /* The next creation allocates again. */
        HWND next = CreateByMenu();
        ASSERT_NE(next, (HWND)NULL);
        // The countdown of 1 was used up by the failed creation, so this one gets its node.
        EXPECT_EQ(ListedWindows().size(), listed.size() + 1);
    }
}

// A menu load can fail at the commit or at a creation after the menu's owner has closed.
// barAfterFailure is checked only in the second situation.
struct MenuFailureCase {
    const char *name;
    int classMenu;            /* class menu choice */
    bool failAtCommit;        /* the commit's own load fails */
    std::vector<std::string> barAfterFailure;   /* empty: no menu */
};

// In both situations the failed load must leave NULL in CreateParams.hMenu, and the following
// creation must load the menu again.
TEST_F(ExperimentalFailures, LoadMenuFailureGivesNoWindowMenuAndTheNextCreationTriesAgain)
{
    const MenuFailureCase cases[] = {
        {"reload fails, no class menu", 0, false, {}},
        {"reload fails, the class menu applies", 2, false, MainMenuBar},
        {"the commit's load fails", 0, true, {}},
    };
    for (const MenuFailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        // Done before the owner is made, because a class commit destroys the experimental windows.
        if (c.classMenu != 0)
            CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.classMenuChoice = c.classMenu; });
        HWND failed = NULL;
        if (c.failAtCommit) {
            RunOnGuiThread([] { FaultCountdown[FAULT_LOADMENU] = 1; });
            CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
            // Starts as a non-null value, so that NULL can only come from CreateParams.
            HMENU applied = (HMENU)1;
            RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
            EXPECT_EQ(applied, (HMENU)NULL);
        } else {
            CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
            HWND owner = CreateByMenu();
            ASSERT_NE(owner, (HWND)NULL);
            CloseByUser(owner);
            ASSERT_TRUE(WaitWindowGone(owner));
            // Armed after the commit and the owner's closing; armed earlier, the commit's own load
            // would use up the countdown.
            RunOnGuiThread([] { FaultCountdown[FAULT_LOADMENU] = 1; });
            failed = CreateByMenu();
            ASSERT_NE(failed, (HWND)NULL);
            HMENU applied = (HMENU)1;
            RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
            EXPECT_EQ(applied, (HMENU)NULL);
            // With a NULL menu argument the system gives the window its class menu: choice 2 shows
            // MainMenuBar, choice 0 shows none.
            if (c.barAfterFailure.empty()) {
                EXPECT_EQ(GetMenu(failed), (HMENU)NULL);
            } else {
                EXPECT_EQ(MenuBarTexts(GetMenu(failed)), c.barAfterFailure);
            }
        }
        HWND next = CreateByMenu();
        ASSERT_NE(next, (HWND)NULL);
        EXPECT_EQ(MenuBarTexts(GetMenu(next)), ExperimentalMenuBar) << "loaded again";
        HMENU applied = NULL;
        RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
        // The reloaded handle is kept as the applied one, so later windows can share it.
        EXPECT_EQ(applied, GetMenu(next));
        StopProgram();
    }
}
