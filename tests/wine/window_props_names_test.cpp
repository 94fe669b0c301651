/* window_props_names_test.cpp: a table of cases names exactly what was
 * asked for (the combined constants with their parts, a child's WS_GROUP
 * and WS_TABSTOP, both boxes, WS_OVERLAPPED); an added bit is named with
 * what it completes, the show command's changes with it, and a maximize by
 * the user is told apart.
 */
#include "tests/wine/window_props_support.h"

using WindowPropsNames = ProgramTest;

/* The parts of WS_OVERLAPPEDWINDOW as its definition spells them. */
#define OVERLAPPEDWINDOW_PARTS "WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX"
#define CAPTION_NAMES "WS_CAPTION = WS_BORDER | WS_DLGFRAME"

static const NamedCase NamedCases[] = {
    {"the default window", {"WS_OVERLAPPEDWINDOW"}, {}, false,
     {"WS_OVERLAPPEDWINDOW (WS_TILEDWINDOW) = " OVERLAPPEDWINDOW_PARTS, CAPTION_NAMES}, {}},
    {"WS_TILEDWINDOW", {"WS_TILEDWINDOW"}, {}, false,
     {"WS_TILEDWINDOW (WS_OVERLAPPEDWINDOW) = " OVERLAPPEDWINDOW_PARTS, CAPTION_NAMES}, {}},
    {"WS_CAPTION", {"WS_CAPTION"}, {}, false, {CAPTION_NAMES}, {}},
    {"WS_POPUPWINDOW", {"WS_POPUPWINDOW"}, {}, false, {"WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU"}, {}},
    {"WS_EX_OVERLAPPEDWINDOW", {"WS_OVERLAPPED"}, {"WS_EX_OVERLAPPEDWINDOW"}, false, {"WS_OVERLAPPED (WS_TILED)"},
     {"WS_EX_OVERLAPPEDWINDOW = WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE"}},
    {"WS_EX_PALETTEWINDOW", {"WS_OVERLAPPED"}, {"WS_EX_PALETTEWINDOW"}, false, {"WS_OVERLAPPED (WS_TILED)"},
     {"WS_EX_PALETTEWINDOW = WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST"}},
    {"a child with WS_GROUP and WS_TABSTOP", {"WS_CHILD", "WS_VISIBLE", "WS_GROUP", "WS_TABSTOP"}, {}, true,
     {"WS_TABSTOP (WS_MAXIMIZEBOX)", "WS_GROUP (WS_MINIMIZEBOX)", "WS_VISIBLE", "WS_CHILD"}, {}},
    {"a top-level window with both boxes", {"WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"}, {}, false,
     {"WS_MAXIMIZEBOX (WS_TABSTOP)", "WS_MINIMIZEBOX (WS_GROUP)"}, {}},
    {"WS_OVERLAPPED alone", {"WS_OVERLAPPED"}, {}, false, {"WS_OVERLAPPED (WS_TILED)"}, {}},
};

TEST_F(WindowPropsNames, EachCaseNamesExactlyWhatWasAskedFor)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    for (const NamedCase &c : NamedCases) {
        SCOPED_TRACE(c.what);
        std::string text;
        HWND hwnd = MakeNamedCase(props, c, &text);
        ASSERT_NE(hwnd, (HWND)NULL) << text;
        EXPECT_EQ(c.styleNames, RequestedNames(text, "Стиль окна:")) << text;
        EXPECT_EQ(c.exStyleNames, RequestedNames(text, "Расширенный стиль:")) << text;
        /* And the window has what they name. */
        const Requested r = RequestedNow();
        ExpectWord(text, "Стиль окна:", "сейчас", WindowStyleOptions, r.style, (DWORD)StyleOf(hwnd));
        ExpectWord(text, "Расширенный стиль:", "сейчас", ExStyleOptions, r.exStyle, (DWORD)ExStyleOf(hwnd));
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}

/* A bit the system adds is named alone, as added, with the combined
 * constant it completes beside it. */
TEST_F(WindowPropsNames, AnAddedBitIsNamedAloneWithWhatItCompletes)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    const NamedCase c = {"WS_EX_CLIENTEDGE", {"WS_OVERLAPPEDWINDOW"}, {"WS_EX_CLIENTEDGE"}, false, {}, {}};
    std::string text;
    HWND hwnd = MakeNamedCase(props, c, &text);
    ASSERT_NE(hwnd, (HWND)NULL) << text;
    ASSERT_TRUE(ExStyleOf(hwnd) & WS_EX_WINDOWEDGE) << "a window with a sizing border has the raised edge";
    EXPECT_EQ(std::vector<std::string>{"WS_EX_CLIENTEDGE"}, RequestedNames(text, "Расширенный стиль:")) << text;
    EXPECT_TRUE(Contains(text, "    WS_EX_WINDOWEDGE: добавлен системой при создании; вместе: WS_EX_OVERLAPPEDWINDOW\r\n"))
        << text;
}

/* The moments of a bit, as the readout words them. */
#define SET_BY(command) "установлен вызовом ShowWindow(" command ")"
#define CLEARED_BY(command) "снят вызовом ShowWindow(" command ")"
#define LATER "позже (пользователем или оконным менеджером)"

/* The show command's changes are its own, with its name. */
TEST_F(WindowPropsNames, WhatTheShowCommandChangedIsNamedWithIt)
{
    const struct {
        const char *command;
        std::initializer_list<const char *> styles;
        std::vector<std::string> lines;   /* "NAME: STORY" */
        DWORD set, cleared;               /* what GetWindowLong must then agree with */
    } cases[] = {
        {"SW_SHOWNORMAL", {"WS_OVERLAPPEDWINDOW"}, {"WS_VISIBLE: " SET_BY("SW_SHOWNORMAL")}, WS_VISIBLE, 0},
        {"SW_SHOWNORMAL", {"WS_OVERLAPPEDWINDOW", "WS_MAXIMIZE"},
         {"WS_MAXIMIZE: запрошен, " CLEARED_BY("SW_SHOWNORMAL"), "WS_VISIBLE: " SET_BY("SW_SHOWNORMAL")}, WS_VISIBLE,
         WS_MAXIMIZE},
        {"SW_SHOWMAXIMIZED", {"WS_OVERLAPPEDWINDOW"},
         {"WS_MAXIMIZE: " SET_BY("SW_SHOWMAXIMIZED"), "WS_VISIBLE: " SET_BY("SW_SHOWMAXIMIZED")},
         WS_VISIBLE | WS_MAXIMIZE, 0},
        {"SW_HIDE", {"WS_OVERLAPPEDWINDOW", "WS_VISIBLE"}, {"WS_VISIBLE: запрошен, " CLEARED_BY("SW_HIDE")}, 0,
         WS_VISIBLE},
    };
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    CommitPosition(100, 80, 400, 300);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        CommitDialog(DisplayDialog, [&](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, c.command); });
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { Tick(w.windowStyles, WindowStyleOptions, c.styles); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        std::string text, head;
        ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << text;
        const DWORD style = (DWORD)StyleOf(hwnd);
        EXPECT_EQ(c.set, style & c.set) << std::hex << style;
        EXPECT_EQ(0u, style & c.cleared) << std::hex << style;
        const std::vector<std::string> lines = SectionBits(text, "Стиль окна:", &head);
        for (const std::string &line : c.lines)
            EXPECT_EQ(1, std::count(lines.begin(), lines.end(), line)) << line << "\nin:\n" << text;
        for (const std::string &line : lines)
            EXPECT_EQ(std::string::npos, line.find("добавлен системой при создании, ")) << "nothing else changed it: " << line;
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}

/* A maximize by the user comes after the show command: it is told apart. */
TEST_F(WindowPropsNames, AMaximizeByTheUserIsToldApart)
{
    HWND props = NULL;
    std::string text;
    HWND hwnd = LoggedWindow(&props, &text);
    ASSERT_NE(hwnd, (HWND)NULL) << text;
    /* A double click on the title bar, as the user maximizes. */
    Activate(hwnd);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    POINT title = {(rc.left + rc.right) / 2, rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ScreenToClient(hwnd, &title);
    DoubleClickAt(hwnd, title.x, title.y);
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(hwnd) != 0; })) << "maximized by the double click";
    const std::string line = "    WS_MAXIMIZE: установлен " LATER "\r\n";
    EXPECT_TRUE(WaitUntil([&] {
        text = ReadoutText(props);
        return Contains(text, line);
    })) << text;
    EXPECT_FALSE(Contains(text, "WS_MAXIMIZE: " SET_BY("SW_SHOWNORMAL"))) << text;
}
