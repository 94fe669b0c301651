/* experimental_class_test.cpp: the live window of "Создать окно" with the
 * default settings, and with each class setting the class dialog commits
 * (class styles, icons, cursors, backgrounds, class menus, window
 * procedures), read back from the new window; and what each of the three
 * window procedures makes of it. */
#include "tests/wine/experimental_support.h"

/* =========================================================================
 * The default window
 * ========================================================================= */

using ExperimentalDefaults = ProgramTest;

// The expected rectangle is measured rather than written down: a probe with the same frame, left
// to CW_USEDEFAULT, shows what the system gives on this screen, and the window made by the menu
// must match it on all four sides. This holds where the system gives both windows the same default
// place.
TEST_F(ExperimentalDefaults, OverlappedWindowOfExperimentalClassWithTheDefaultCaption)
{
    /* Where the system puts a window that leaves position and size to it. */
    RECT systemDefault = {};
    // A window belongs to the thread that creates it and can be destroyed only from there, so the
    // whole life of the probe passes on the GUI thread. The probe needs the class to be registered
    // already, and it stays hidden because WS_OVERLAPPEDWINDOW does not contain WS_VISIBLE.
    RunOnGuiThread([&] {
        HWND probe = CreateWindowExA(0, "ExperimentalClass", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInst, NULL);
        GetWindowRect(probe, &systemDefault);
        DestroyWindow(probe);
    });

    HWND w = CreateByMenu();
    ASSERT_NE(w, (HWND)NULL);
    EXPECT_EQ(ClassNameOf(w), "ExperimentalClass");
    EXPECT_EQ(WindowText(w), "Настраиваемое окно");
    // GA_PARENT answers with the desktop for a top-level window. The owner is asked for
    // separately, since GetParent would answer with either a parent or an owner.
    EXPECT_EQ(GetAncestor(w, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindow(w, GW_OWNER), (HWND)NULL);

    /* WS_OVERLAPPEDWINDOW; beyond it only what the system adds to any
     * overlapped window and what showing it sets. */
    DWORD style = (DWORD)StyleOf(w);
    // Two checks work as a pair: this one demands that no bit of the frame is lost, the next that
    // no unexpected bit is added. A style of 0x14CF0000 passes both; with WS_VSCROLL it would be
    // 0x14EF0000, and the second mask would leave 0x00200000.
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, (DWORD)WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(style & ~(DWORD)(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPSIBLINGS), 0u) << std::hex << style;
    EXPECT_EQ((DWORD)ExStyleOf(w) & ~(DWORD)WS_EX_WINDOWEDGE, 0u);

    RECT rc;
    GetWindowRect(w, &rc);
    EXPECT_EQ(rc.left, systemDefault.left);
    EXPECT_EQ(rc.top, systemDefault.top);
    EXPECT_EQ(rc.right, systemDefault.right);
    EXPECT_EQ(rc.bottom, systemDefault.bottom);

    /* Shown normal: visible, neither minimized nor maximized, active. */
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_FALSE(IsIconic(w));
    EXPECT_FALSE(IsZoomed(w));
    // GetActiveWindow knows only the calling thread's active window, so the GUI thread is asked by
    // its id. The call fails unless cbSize is set beforehand.
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(ProgramThreadId(), &gui);
    EXPECT_EQ(gui.hwndActive, w);

    EXPECT_EQ((DWORD)GetClassLongA(w, GCL_STYLE), 0u);
    // GetClassLongA returns a 32-bit number, widened through uintptr_t before it becomes a handle.
    // The GCL_ names for handles exist only in 32-bit builds; a 64-bit build would need
    // GetClassLongPtrA and the GCLP_ names.
    EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(w, GCL_HBRBACKGROUND), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(w, GCL_HCURSOR), (HANDLE)LoadCursorA(NULL, IDC_ARROW));
    EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(w, GCL_HICON), (HANDLE)LoadIconA(NULL, IDI_APPLICATION));
    EXPECT_EQ(GetMenu(w), (HMENU)NULL);
    // No child at all, which also rules out the viewer that MainWndProc would have given the
    // window.
    EXPECT_EQ(GetWindow(w, GW_CHILD), (HWND)NULL);
}

TEST_F(ExperimentalDefaults, DrawsNothingOnAnyEvent)
{
    // Recording has to start before the window exists, or its first WM_PAINT would be missed and
    // the check on it below would fail.
    RecordMessages();
    HWND w = CreateByMenu();
    ASSERT_NE(w, (HWND)NULL);
    Settle();
    RECT client = ClientArea(w);
    const COLORREF white = RGB(255, 255, 255);
    // The test counts white pixels and wants exactly the full area, so a single pixel of any other
    // colour fails it. For a client area of 300 x 200 that means 60000.
    int all = (client.right - client.left) * (client.bottom - client.top);
    // With an empty client area every later comparison would be 0 against 0 and prove nothing.
    ASSERT_GT(all, 0);

    // Shows that the window did go through painting, so that the white area is the result of a
    // paint that drew nothing.
    EXPECT_TRUE(WasSent(w, WM_PAINT));
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after the first paint";
    ClickAt(w, 200, 150);
    Settle();
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after a click";
    // The default class has no CS_DBLCLKS, so the system delivers the second press as another
    // WM_LBUTTONDOWN instead of WM_LBUTTONDBLCLK.
    DoubleClickAt(w, 200, 150);
    Settle();
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after a double click";
    Repaint(w);
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after a repaint";
}

/* =========================================================================
 * Class settings: what the class dialog commits reaches the next window
 * ========================================================================= */

using ExperimentalClassSettings = ProgramTest;

// The name finds the row in the dialog's option list, and the value is what the class must then
// report.
struct NamedValue {
    const char *name;
    uintptr_t value;
};

static const NamedValue ClassStyles[] = {
    {"CS_BYTEALIGNCLIENT", CS_BYTEALIGNCLIENT}, {"CS_BYTEALIGNWINDOW", CS_BYTEALIGNWINDOW},
    {"CS_CLASSDC", CS_CLASSDC},                 {"CS_DBLCLKS", CS_DBLCLKS},
    {"CS_GLOBALCLASS", CS_GLOBALCLASS},         {"CS_HREDRAW", CS_HREDRAW},
    {"CS_NOCLOSE", CS_NOCLOSE},                 {"CS_OWNDC", CS_OWNDC},
    {"CS_PARENTDC", CS_PARENTDC},               {"CS_SAVEBITS", CS_SAVEBITS},
    {"CS_VREDRAW", CS_VREDRAW},
};

TEST_F(ExperimentalClassSettings, EachClassStyleAloneAndAllTogether)
{
    // The comparison is for equality, not for a set bit, so it also fails if the style ticked in
    // the previous pass survives into this one.
    for (const NamedValue &s : ClassStyles) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { Tick(w.classStyles, ClassStyleOptions, {s.name}); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << s.name;
        EXPECT_EQ((uintptr_t)GetClassLongA(hwnd, GCL_STYLE), s.value) << s.name;
    }
    // Ticks the rows by index, without the table above, so a row that the table does not mention
    // is ticked too and shows up in the sum below.
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) {
        for (int i = 0; i < CLASS_STYLE_ROWS; i++)
            w.classStyles[i] = 1;
    });
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    // The eleven styles of the table have separate bits, so together they make their sum: 0xB
    // (redraw and double clicks) + 0xE0 (the three DC styles) + 0xA00 (no close, save bits) +
    // 0x7000 (byte alignment and global class) = 0x7AEB.
    EXPECT_EQ((DWORD)GetClassLongA(hwnd, GCL_STYLE), 0x7AEBu);
}

/* Every icon and every cursor row, one table: the handle the class gets is
 * the system's own for that resource number, or none for "NULL". */
struct ClassResourceGroup {
    const char *label;
    int classField;   /* GCL_HICON or GCL_HCURSOR */
    // Turns a resource number into the handle to expect; called only for rows whose number is not
    // 0.
    HANDLE (*load)(uintptr_t number);
    void (*choose)(WorkingCopyRecord &w, const char *name);
};

// With a NULL instance the system hands out its own shared icon, the same handle on each call.
// That is why handles can be compared for equality here and need not be destroyed; the same goes
// for the cursors.
static HANDLE SystemIcon(uintptr_t number) { return LoadIconA(NULL, (LPCSTR)number); }
static HANDLE SystemCursor(uintptr_t number) { return LoadCursorA(NULL, (LPCSTR)number); }
static void ChooseIcon(WorkingCopyRecord &w, const char *name) { Choose(w.icons, IconOptions, name); }
static void ChooseCursor(WorkingCopyRecord &w, const char *name) { Choose(w.cursors, CursorOptions, name); }

static const ClassResourceGroup IconGroup = {"icon", GCL_HICON, SystemIcon, ChooseIcon};
static const ClassResourceGroup CursorGroup = {"cursor", GCL_HCURSOR, SystemCursor, ChooseCursor};

struct ClassResourceRow {
    const ClassResourceGroup *group;
    const char *name;
    uintptr_t value;   /* 0: no handle */
};

// The # operator takes the argument as written, while the cast sees it expanded. ICON(IDI_ERROR)
// therefore keeps the name "IDI_ERROR" for the dialog, although the value is the 32513 of
// IDI_HAND.
#define ICON(name) {&IconGroup, #name, (uintptr_t)name}
#define CURSOR(name) {&CursorGroup, #name, (uintptr_t)name}
// Some icon names are two words for one number: IDI_ERROR and IDI_HAND, IDI_WARNING and
// IDI_EXCLAMATION, IDI_INFORMATION and IDI_ASTERISK. For such a pair the handle shows that each
// name leads to the right icon, not which of the two was chosen.
static const ClassResourceRow ClassResources[] = {
    {&IconGroup, "NULL", 0},
    ICON(IDI_APPLICATION), ICON(IDI_ASTERISK), ICON(IDI_ERROR), ICON(IDI_EXCLAMATION), ICON(IDI_HAND),
    ICON(IDI_INFORMATION), ICON(IDI_QUESTION), ICON(IDI_WARNING), ICON(IDI_WINLOGO),
    {&CursorGroup, "NULL", 0},
    CURSOR(IDC_APPSTARTING), CURSOR(IDC_ARROW), CURSOR(IDC_CROSS), CURSOR(IDC_HELP), CURSOR(IDC_IBEAM),
    CURSOR(IDC_NO), CURSOR(IDC_SIZEALL), CURSOR(IDC_SIZENESW), CURSOR(IDC_SIZENS), CURSOR(IDC_SIZENWSE),
    CURSOR(IDC_SIZEWE), CURSOR(IDC_UPARROW), CURSOR(IDC_WAIT),
};
#undef ICON
#undef CURSOR

TEST_F(ExperimentalClassSettings, EveryIconAndEveryCursor)
{
    for (const ClassResourceRow &row : ClassResources) {
        const ClassResourceGroup &g = *row.group;
        SCOPED_TRACE(std::string(g.label) + " " + row.name);
        // A pass changes only its own group's choice and reads only that group's class field, so
        // the icon rows and the cursor rows do not depend on each other.
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { g.choose(w, row.name); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        // The "NULL" rows bypass the loader: the class field itself must be empty.
        HANDLE expected = row.value ? g.load(row.value) : NULL;
        EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(hwnd, g.classField), expected);
    }
}

/* Each background row: the brush the class gets and, where the brush paints
 * a colour, the colour of the client area. */
struct BackgroundCase {
    const char *name;
    enum { None, Stock, SystemColour } kind;
    int number;         /* stock object or colour index */
    bool paints;        /* the client area shows the brush's colour */
    // System colours leave this at 0, because their value depends on the user's scheme and is
    // asked of GetSysColor during the test.
    COLORREF colour;    /* for stock brushes that paint */
};

// HOLLOW_BRUSH and NULL_BRUSH are the same stock object and erase nothing. Like the row without a
// brush, they leave no defined colour in the client area, so only the class field is checked for
// them.
static const BackgroundCase Backgrounds[] = {
    {"NULL", BackgroundCase::None, 0, false, 0},
    {"BLACK_BRUSH", BackgroundCase::Stock, BLACK_BRUSH, true, RGB(0, 0, 0)},
    {"DKGRAY_BRUSH", BackgroundCase::Stock, DKGRAY_BRUSH, true, RGB(64, 64, 64)},
    {"GRAY_BRUSH", BackgroundCase::Stock, GRAY_BRUSH, true, RGB(128, 128, 128)},
    {"HOLLOW_BRUSH", BackgroundCase::Stock, HOLLOW_BRUSH, false, 0},
    {"LTGRAY_BRUSH", BackgroundCase::Stock, LTGRAY_BRUSH, true, RGB(192, 192, 192)},
    {"NULL_BRUSH", BackgroundCase::Stock, NULL_BRUSH, false, 0},
    {"WHITE_BRUSH", BackgroundCase::Stock, WHITE_BRUSH, true, RGB(255, 255, 255)},
    {"COLOR_ACTIVEBORDER", BackgroundCase::SystemColour, COLOR_ACTIVEBORDER, true, 0},
    {"COLOR_ACTIVECAPTION", BackgroundCase::SystemColour, COLOR_ACTIVECAPTION, true, 0},
    {"COLOR_APPWORKSPACE", BackgroundCase::SystemColour, COLOR_APPWORKSPACE, true, 0},
    {"COLOR_BACKGROUND", BackgroundCase::SystemColour, COLOR_BACKGROUND, true, 0},
    {"COLOR_BTNFACE", BackgroundCase::SystemColour, COLOR_BTNFACE, true, 0},
    {"COLOR_BTNSHADOW", BackgroundCase::SystemColour, COLOR_BTNSHADOW, true, 0},
    {"COLOR_BTNTEXT", BackgroundCase::SystemColour, COLOR_BTNTEXT, true, 0},
    {"COLOR_CAPTIONTEXT", BackgroundCase::SystemColour, COLOR_CAPTIONTEXT, true, 0},
    {"COLOR_GRAYTEXT", BackgroundCase::SystemColour, COLOR_GRAYTEXT, true, 0},
    {"COLOR_HIGHLIGHT", BackgroundCase::SystemColour, COLOR_HIGHLIGHT, true, 0},
    {"COLOR_HIGHLIGHTTEXT", BackgroundCase::SystemColour, COLOR_HIGHLIGHTTEXT, true, 0},
    {"COLOR_INACTIVEBORDER", BackgroundCase::SystemColour, COLOR_INACTIVEBORDER, true, 0},
    {"COLOR_INACTIVECAPTION", BackgroundCase::SystemColour, COLOR_INACTIVECAPTION, true, 0},
    {"COLOR_MENU", BackgroundCase::SystemColour, COLOR_MENU, true, 0},
    {"COLOR_MENUTEXT", BackgroundCase::SystemColour, COLOR_MENUTEXT, true, 0},
    {"COLOR_SCROLLBAR", BackgroundCase::SystemColour, COLOR_SCROLLBAR, true, 0},
    {"COLOR_WINDOW", BackgroundCase::SystemColour, COLOR_WINDOW, true, 0},
    {"COLOR_WINDOWFRAME", BackgroundCase::SystemColour, COLOR_WINDOWFRAME, true, 0},
    {"COLOR_WINDOWTEXT", BackgroundCase::SystemColour, COLOR_WINDOWTEXT, true, 0},
};

TEST_F(ExperimentalClassSettings, EveryBackground)
{
    CommitPosition(100, 100, 300, 200);
    for (const BackgroundCase &bg : Backgrounds) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { Choose(w.backgrounds, BackgroundOptions, bg.name); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << bg.name;
        uintptr_t brush = (uintptr_t)GetClassLongA(hwnd, GCL_HBRBACKGROUND);
        switch (bg.kind) {
        case BackgroundCase::None:
            EXPECT_EQ(brush, 0u) << bg.name;
            break;
        case BackgroundCase::Stock:
            EXPECT_EQ((HANDLE)brush, GetStockObject(bg.number)) << bg.name;
            break;
        case BackgroundCase::SystemColour:
            // A class names a system colour by its index plus one, since index 0 would otherwise
            // look like no brush. COLOR_SCROLLBAR (0) is stored as 1 and COLOR_WINDOW (5) as 6.
            EXPECT_EQ(brush, (uintptr_t)(bg.number + 1)) << bg.name;
            break;
        }
        if (bg.paints) {
            Repaint(hwnd);
            COLORREF colour = bg.kind == BackgroundCase::Stock ? bg.colour : GetSysColor(bg.number);
            RECT client = ClientArea(hwnd);
            // Every pixel must have the brush's colour, so the check also fails if the window
            // draws anything over its background.
            EXPECT_EQ(PixelsOfColour(hwnd, client, colour), (client.right - client.left) * (client.bottom - client.top))
                << bg.name;
        }
    }
}

TEST_F(ExperimentalClassSettings, ClassMenus)
{
    struct MenuCase {
        int choice;
        std::vector<std::string> bar;   /* empty: no menu */
    };
    const MenuCase cases[] = {{0, {}}, {1, ExperimentalMenuBar}, {2, MainMenuBar}};
    for (const MenuCase &c : cases) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.classMenuChoice = c.choice; });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << "class menu choice " << c.choice;
        HMENU menu = GetMenu(hwnd);
        if (c.bar.empty()) {
            EXPECT_EQ(menu, (HMENU)NULL);
            continue;
        }
        // Stops the test here if there is no valid menu, before its texts are read.
        ASSERT_TRUE(IsMenu(menu)) << "class menu choice " << c.choice;
        EXPECT_EQ(MenuBarTexts(menu), c.bar);
    }
    /* Each window of the class has a menu of its own, loaded from the
     * class's menu name. */
    HWND second = CreateByMenu();
    // Exactly two windows are expected, the last one of the loop and the second one just made: the
    // class dialog's commit does away with the windows of earlier passes, whose class has to be
    // registered anew.
    std::vector<HWND> listed = ListedWindows();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_NE(GetMenu(listed[0]), GetMenu(listed[1]));
    // The last pass left the class with choice 2, the main menu, which is where this command is
    // found.
    EXPECT_EQ(ItemText(GetMenu(second), IDM_CREATEWINDOW), "&Создать окно");
}

/* The procedure of the class, by choice, as the class reports it. */
TEST_F(ExperimentalClassSettings, WindowProcedures)
{
    const struct {
        int choice;
        WNDPROC procedure;
    } cases[] = {{0, ExperimentalWndProc}, {1, DefWindowProcA}, {2, MainWndProc}};
    for (const auto &c : cases) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.wndProcChoice = c.choice; });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << "procedure choice " << c.choice;
        // The A call is used because the W call may answer for an ANSI procedure with a conversion
        // handle instead of its address, and the comparison would then fail.
        EXPECT_EQ((uintptr_t)GetClassLongA(hwnd, GCL_WNDPROC), (uintptr_t)c.procedure) << "procedure choice " << c.choice;
    }
}

/* =========================================================================
 * Procedures: DefWindowProc draws nothing; MainWndProc gives the window a
 * viewer of its own and ends the program with it
 * ========================================================================= */

using ExperimentalProcedures = ProgramTest;

TEST_F(ExperimentalProcedures, DefWindowProcNeverDrawsNorClosesByTheMenu)
{
    // The class menu is there so that its commands have a window to go to. With the default
    // procedure no code answers them, which is what the checks below rely on.
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) {
        w.wndProcChoice = 1;
        w.classMenuChoice = 1;
    });
    CommitPosition(100, 100, 400, 300);
    for (DrawEvent event : {OnPaint, OnLButtonDown}) {
        CommitDisplay(event, false);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        Settle();
        // The place where the text would appear if it were drawn. It is measured once per window
        // and checked after painting, after a click and after the menu command.
        RECT box = TextBox(hwnd);
        EXPECT_EQ(InkIn(hwnd, box), 0) << "painted, event " << event;
        ClickAt(hwnd, 300, 200);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box), 0) << "clicked, event " << event;
        MenuCommand(hwnd, IDM_WINTXT);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box), 0) << "\"&Вывести\", event " << event;
        MenuCommand(hwnd, IDM_WINCLOSE);
        // That the window still exists means something only after the GUI thread has dealt with
        // the command.
        SyncGui();
        EXPECT_TRUE(IsWindow(hwnd)) << "\"&Закрыть\" reaches only ExperimentalWndProc";
        // The default procedure does destroy its window on WM_CLOSE, so this way of closing works
        // and the next pass starts without the old window.
        CloseByUser(hwnd);
    }
}

/* The viewer that MainWndProc makes for a window it serves. */
static HWND OwnViewer(HWND hwnd)
{
    // The first child of class Edit is taken, so the answer is definite only while a window has
    // one such child. A window without any gives NULL, which the caller must check.
    for (HWND c : ChildWindows(hwnd))
        if (ClassNameOf(c) == "Edit")
            return c;
    return NULL;
}

// A case reaches MainWndProc by one of two ways: classChange puts that procedure into
// ExperimentalClass, while windowChange makes the window from MainWndClass, which has it already.
struct MainProcedureCase {
    const char *name;
    WorkingChange classChange;    /* null: none */
    WorkingChange windowChange;   /* null: none */
    const char *expectedClass;
    std::vector<std::string> bar; /* the menu it carries; empty: none */
    // Messages and command numbers share this field, and the test tells them apart by comparing
    // with WM_CLOSE alone. A command with the number 0x10 would be taken for a close.
    UINT endBy;                   /* WM_CLOSE or the Exit command */
};

TEST_F(ExperimentalProcedures, MainWndProcGivesEachWindowItsViewerAndEndsTheProgram)
{
    const MainProcedureCase cases[] = {
        {"ExperimentalClass served by MainWndProc, closed",
         [](WorkingCopyRecord &w) { w.wndProcChoice = 2; }, nullptr, "ExperimentalClass", {}, WM_CLOSE},
        {"MainWndClass, its Exit command", nullptr, [](WorkingCopyRecord &w) { w.classChoice = 1; },
         "MainWndClass", MainMenuBar, IDM_EXIT},
        {"MainWndClass, closed", nullptr, [](WorkingCopyRecord &w) { w.classChoice = 1; }, "MainWndClass",
         MainMenuBar, WM_CLOSE},
    };
    for (const MainProcedureCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends the program, so from the second case on it has to be started again. All
        // handles must be fetched anew after that.
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        // Must be read before the new window is made: MainWndProc then points hEditWnd at the new
        // window's viewer, and the main one could no longer be found through it.
        HWND mainViewer = hEditWnd;
        std::string mainText = WindowText(mainViewer);
        if (c.classChange)
            CommitDialog(ClassDialog, c.classChange);
        if (c.windowChange)
            CommitDialog(WindowDialog, c.windowChange);
        /* The commits above went into the main window's viewer. */
        mainText = WindowText(mainViewer);

        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        EXPECT_EQ(ClassNameOf(hwnd), c.expectedClass);
        HWND viewer = OwnViewer(hwnd);
        ASSERT_NE(viewer, (HWND)NULL);
        EXPECT_EQ(hEditWnd, viewer);
        // The whole style is compared, so any style bit added to or taken from the viewer needs
        // this number changed as well.
        EXPECT_EQ((DWORD)StyleOf(viewer), 0x503008C4u);
        EXPECT_EQ(WindowText(viewer), "") << "empty until the next program text";
        // The client rectangle starts at 0, 0, so its right and bottom serve as width and height.
        // The viewer's rectangle is in screen coordinates, and only its differences can be
        // compared with them.
        RECT client = ClientArea(hwnd), outer;
        GetWindowRect(viewer, &outer);
        EXPECT_EQ(outer.right - outer.left, client.right) << "the viewer fills the client area";
        EXPECT_EQ(outer.bottom - outer.top, client.bottom);
        if (c.bar.empty()) {
            EXPECT_EQ(GetMenu(hwnd), (HMENU)NULL);
        } else {
            EXPECT_EQ(MenuBarTexts(GetMenu(hwnd)), c.bar);
        }

        /* The next program text goes into the newest viewer. */
        CommitDisplay(OnPaint, false, 33, 44);
        std::string source;
        // The text is copied on the GUI thread, which writes it, so that it cannot change halfway
        // through the copy.
        RunOnGuiThread([&] { source.assign(SourceText.text, SourceText.length); });
        // The unusual position 33, 44 shows that this is the text of the commit just made and not
        // an earlier one.
        EXPECT_NE(source.find("TextOut(hDC, 33, 44, "), std::string::npos);
        EXPECT_EQ(WindowText(viewer), source);
        // The main window's viewer must still hold the text from before the new window, so the
        // program text went to one viewer, not both.
        EXPECT_EQ(WindowText(mainViewer), mainText);

        // Posting returns at once, so the test does not wait inside a message that brings the
        // program down; the waiting is left to WaitProgramEnd.
        if (c.endBy == WM_CLOSE)
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
        else
            MenuCommand(hwnd, c.endBy);
        ASSERT_TRUE(WaitProgramEnd());
        // Closing and the Exit command must both end the program normally. The code is read after
        // the end has been waited for and before StopProgram.
        EXPECT_EQ(ProgramExitCode(), 0);
        StopProgram();
    }
}
