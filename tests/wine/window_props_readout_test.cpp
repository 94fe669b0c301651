/* window_props_readout_test.cpp: the readout of "Свойства окна" on the
 * real program. For every window case the live-window tests make (each
 * window style, extended style and class style alone, every self-contained
 * settings case), the readout's requested and actual words are those of
 * CreateParams and of GetWindowLong and GetClassLong, named in the option
 * tables' words (the row ticked among them), and the bits the system added
 * are the ones these tests know it adds; a failed creation shows the
 * system's text; the readout follows maximize, minimize, restore, a move, a
 * style change and the destruction, and the newest window is listed first
 * and chosen.
 */
#include "tests/wine/window_props_support.h"

struct StyleRows {
    const char *name;                          /* of the test */
    ParamDialogKind dialog;
    const OptionEntry *rows;
    int count;
    int32_t *(*flags)(WorkingCopyRecord &);    /* the group's check boxes */
    const char *showCommand;                   /* committed first, or NULL */
    const char *skipped, *whySkipped;          /* a row left out, or NULL */
    bool destroyEach;                          /* the windows, after each row */
    const char *heading;                       /* the group's word in the readout */
};

/* The tests of this file; EveryStyleRowAloneMatches takes the group. */
class WindowPropsReadout : public ProgramTest, public ::testing::WithParamInterface<StyleRows> {};

TEST_F(WindowPropsReadout, OneWindowThatTheCommandBringsToTheFront)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    EXPECT_EQ("Окон, созданных командой \"Создать окно\", пока нет.", ReadoutText(props));
    EXPECT_EQ(hMainWnd, GetWindow(props, GW_OWNER));
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(props, IDC_PROPS_READOUT), GWL_STYLE) & ES_READONLY);
    Activate(hMainWnd);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == hMainWnd; }));
    MenuCommand(hMainWnd, IDM_WINDOWPROPS);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == props; })) << "brought to the front";
    int found = 0;
    for (HWND w : GuiThreadWindows())
        found += WindowText(w) == PropsCaption;
    EXPECT_EQ(1, found) << "opened once";
    PostMessageA(props, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitWindowGone(props));
    HWND again = OpenReadout();
    EXPECT_NE(again, (HWND)NULL) << "opens again once closed";
}

static const StyleRows EachStyleGroup[] = {
    /* The window styles on shown windows. */
    {"WindowStyles", WindowDialog, WindowStyleOptions, WINDOW_STYLE_ROWS,
     [](WorkingCopyRecord &w) { return w.windowStyles; }, "SW_SHOW", "WS_CHILD", "no parent: a failure, below",
     true, "Стиль окна:"},
    {"ExtendedStyles", WindowDialog, ExStyleOptions, EX_STYLE_ROWS, [](WorkingCopyRecord &w) { return w.exStyles; },
     NULL, "WS_EX_MDICHILD", "needs an MDI client for a parent", true, "Расширенный стиль:"},
    {"ClassStyles", ClassDialog, ClassStyleOptions, CLASS_STYLE_ROWS,
     [](WorkingCopyRecord &w) { return w.classStyles; }, NULL, NULL, NULL, false, "Стиль класса:"},
};

TEST_P(WindowPropsReadout, EveryStyleRowAloneMatches)
{
    const StyleRows &g = GetParam();
    if (g.showCommand != NULL)
        CommitDialog(DisplayDialog, [&](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, g.showCommand); });
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    for (int row = 0; row < g.count; row++) {
        const char *name = g.rows[row].name;
        if (g.skipped != NULL && strcmp(name, g.skipped) == 0)
            continue;
        CommitDialog(g.dialog, [&](WorkingCopyRecord &w) {
            int32_t *flags = g.flags(w);
            for (int i = 0; i < g.count; i++)
                flags[i] = 0;
            flags[row] = 1;   /* the row of that name: no two rows of a group share one */
        });
        CheckNewWindow(props, name);
        /* The row ticked names what was asked for: first, or in the
         * parentheses of the row that applies to this window. */
        const std::vector<std::string> names = RequestedNames(ReadoutText(props), g.heading);
        ASSERT_FALSE(names.empty()) << name;
        EXPECT_TRUE(names[0] == name || StartsWith(names[0], std::string(name) + " ") ||
                    Contains(names[0], std::string("(") + name + ")"))
            << name << " named as " << names[0];
        if (g.destroyEach)
            RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}

INSTANTIATE_TEST_SUITE_P(EachStyleGroup, WindowPropsReadout, ::testing::ValuesIn(EachStyleGroup),
                         [](const ::testing::TestParamInfo<StyleRows> &info) { return std::string(info.param.name); });

TEST_F(WindowPropsReadout, EverySettingsCaseMatchesItsWindow)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    for (int n = 0; n < ProgramCaseCount; n++) {
        const ProgramCase &c = ProgramCases[n];
        RunOnGuiThread([&] {
            DestroyExperimentalWindowList();
            UnregisterClassA("ExperimentalClass", hInst);
            ApplyProgramCase(&c);
            RegisterExperimentalClass();
        });
        CheckNewWindow(props, std::string("case ") + std::to_string(n) + " (" + c.name + ")");
    }
}

TEST_F(WindowPropsReadout, TheMainWindowsClassIsReadToo)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.classChoice = 1; });
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    CheckNewWindow(props, "MainWndClass");
    const std::string text = ReadoutText(props);
    EXPECT_TRUE(Contains(text, "Класс MainWndClass")) << text;
    EXPECT_TRUE(Contains(text, "Значок: запрошено IDI_APPLICATION, у класса IDI_APPLICATION\r\n")) << text;
    EXPECT_TRUE(Contains(text, "Курсор: запрошено IDC_ARROW, у класса IDC_ARROW\r\n")) << text;
    EXPECT_TRUE(Contains(text, "Фон: запрошено WHITE_BRUSH, у класса WHITE_BRUSH\r\n")) << text;
    EXPECT_TRUE(Contains(text, "Меню класса: MainWndMenu\r\n")) << text;
}

TEST_F(WindowPropsReadout, ClassObjectsAreNamedByTheirRows)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) {
        Choose(w.icons, IconOptions, "IDI_HAND");
        Choose(w.cursors, CursorOptions, "IDC_CROSS");
        Choose(w.backgrounds, BackgroundOptions, "COLOR_BTNFACE");
    });
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    std::string text;
    ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << text;
    /* IDI_ERROR and IDI_HAND are one icon; the request names the row chosen. */
    EXPECT_TRUE(Contains(text, "Значок: запрошено IDI_HAND, у класса IDI_ERROR/IDI_HAND\r\n")) << text;
    EXPECT_TRUE(Contains(text, "Курсор: запрошено IDC_CROSS, у класса IDC_CROSS\r\n")) << text;
    EXPECT_TRUE(Contains(text, "Фон: запрошено COLOR_BTNFACE, у класса COLOR_BTNFACE\r\n")) << text;
}

TEST_F(WindowPropsReadout, AFailedCreationShowsTheSystemsText)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { Tick(w.windowStyles, WindowStyleOptions, {"WS_CHILD"}); });
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    MenuCommand(hMainWnd, IDM_CREATEWINDOW);
    HWND box = WaitForDialog("Error");
    ASSERT_NE(box, (HWND)NULL);
    std::string text;
    EXPECT_TRUE(WaitUntil([&] {
        text = ReadoutText(props);
        return Contains(text, "Окно не создано");
    })) << text;
    EXPECT_TRUE(Contains(text, "GetLastError() = 1406.")) << text;
    EXPECT_TRUE(Contains(text, "Сообщение системы: " + SystemText(1406))) << text;
    EXPECT_TRUE(Contains(text, "WS_CHILD без родительского окна")) << text;
    std::vector<std::string> windows = ListLines(GetDlgItem(props, IDC_PROPS_WINDOWS));
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(0u, windows[0].find("не создано (ошибка 1406)")) << windows[0];
    PostButtonClick(box, IDOK);
    EXPECT_TRUE(WaitWindowGone(box));
}

TEST_F(WindowPropsReadout, ItFollowsTheWindow)
{
    HWND props = NULL;
    std::string text;
    HWND hwnd = LoggedWindow(&props, &text);
    ASSERT_NE(hwnd, (HWND)NULL) << text;
    EXPECT_TRUE(Contains(text, "Прямоугольник окна на экране: (100, 80) - (500, 380), 400 x 300\r\n")) << text;

    const std::string maximized = "    WS_MAXIMIZE: установлен позже (пользователем или оконным менеджером)\r\n";
    const std::string minimized = "    WS_MINIMIZE (WS_ICONIC): установлен позже (пользователем или оконным менеджером)\r\n";
    auto follows = [&](const std::vector<std::string> &present, const std::vector<std::string> &absent) {
        return WaitUntil([&] {
            text = ReadoutText(props);
            for (const std::string &p : present)
                if (!Contains(text, p))
                    return false;
            for (const std::string &a : absent)
                if (Contains(text, a))
                    return false;
            return true;
        }, FollowMilliseconds);
    };
    PostMessageA(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(follows({maximized, "развёрнуто: да"}, {minimized})) << "maximized:\n" << text;
    PostMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(follows({"развёрнуто: нет", "(100, 80) - (500, 380)"}, {maximized})) << "restored:\n" << text;
    PostMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(follows({minimized, "свёрнуто: да"}, {maximized})) << "minimized:\n" << text;
    PostMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(follows({"свёрнуто: нет", "(100, 80) - (500, 380)"}, {minimized})) << "restored:\n" << text;

    SetWindowPos(hwnd, NULL, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(follows({"Прямоугольник окна на экране: (150, 120) - (550, 420), 400 x 300\r\n"}, {})) << "moved:\n" << text;
    SetWindowPos(hwnd, NULL, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(follows({"Прямоугольник окна на экране: (150, 120) - (450, 320), 300 x 200\r\n"}, {})) << "sized:\n" << text;

    SetWindowLongA(hwnd, GWL_STYLE, StyleOf(hwnd) & ~WS_SYSMENU);
    EXPECT_TRUE(follows({"    WS_SYSMENU: запрошен, снят позже (пользователем или оконным менеджером)\r\n"}, {}))
        << "style changed:\n" << text;

    CloseByUser(hwnd);
    EXPECT_TRUE(follows({"Окно закрыто.\r\n"}, {"сейчас"})) << "destroyed:\n" << text;
    EXPECT_TRUE(WaitUntil([&] {
        std::vector<std::string> windows = ListLines(GetDlgItem(props, IDC_PROPS_WINDOWS));
        return !windows.empty() && Contains(windows[0], "(закрыто)");
    }, FollowMilliseconds)) << "the list marks it closed";
}

TEST_F(WindowPropsReadout, TheNewestWindowIsListedFirstAndChosen)
{
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    ASSERT_NE(first, (HWND)NULL);
    ASSERT_NE(second, (HWND)NULL);
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    std::vector<std::string> windows = ListLines(GetDlgItem(props, IDC_PROPS_WINDOWS));
    ASSERT_EQ(2u, windows.size());
    EXPECT_EQ(0u, windows[0].find(Hex8((uint32_t)(uintptr_t)second)));
    EXPECT_EQ(0u, windows[1].find(Hex8((uint32_t)(uintptr_t)first)));
    std::string text;
    EXPECT_TRUE(WaitReadoutOf(props, second, &text)) << "the newest by default:\n" << text;
    /* The user picks the older one. */
    HWND list = GetDlgItem(props, IDC_PROPS_WINDOWS);
    RECT item;
    SendMessageA(list, LB_GETITEMRECT, 1, (LPARAM)&item);
    ClickAt(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
    EXPECT_TRUE(WaitReadoutOf(props, first, &text)) << text;
    /* A new window becomes the chosen one. */
    HWND third = CreateByMenu();
    ASSERT_NE(third, (HWND)NULL);
    EXPECT_TRUE(WaitReadoutOf(props, third, &text)) << text;
}

/* "Показать в программе" with the readout's caret on the bit line of a
 * style section (put there with the keys' own message); the box it shows
 * instead, if any, read and closed. */
static std::string ShowInProgram(HWND props, const std::string &bitLine)
{
    HWND edit = GetDlgItem(props, IDC_PROPS_READOUT);
    size_t at = ReadoutText(props).find("\r\n    " + bitLine);
    EXPECT_NE(at, std::string::npos) << bitLine;
    SendMessageA(edit, EM_SETSEL, at + 6, at + 6);
    PostButtonClick(props, IDC_PROPS_SHOW_LINE);
    SyncGui();
    HWND box = NULL;
    for (HWND w : GuiThreadWindows())
        if (w != props && ClassNameOf(w) == "#32770" && GetWindow(w, GW_OWNER) == props)
            box = w;
    if (box == NULL)
        return "";
    std::string told = MessageText(box);
    PostButtonClick(box, IDOK);
    EXPECT_TRUE(WaitWindowGone(box));
    return told;
}

/* A requested bit is selected where the program writes it; one the system
 * added, or one the text no longer writes, is told instead. */
TEST_F(WindowPropsReadout, ShowInProgramSelectsTheLineOfARequestedBit)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    CheckNewWindow(props, "ExperimentalClass");

    ASSERT_EQ("", ShowInProgram(props, "WS_OVERLAPPEDWINDOW")) << "no box for a requested bit";
    size_t at = WindowText(hEditWnd).find("\t\tWS_OVERLAPPEDWINDOW,");
    ASSERT_NE(at, std::string::npos);
    DWORD lineStart = (DWORD)at, lineEnd = lineStart + (DWORD)strlen("\t\tWS_OVERLAPPEDWINDOW,");
    EXPECT_TRUE(WaitUntil([&] {
        DWORD start = 0, end = 0;
        SendMessageA(hEditWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        return start == lineStart && end == lineEnd;
    })) << "the style line selected";

    std::string told = ShowInProgram(props, "WS_CLIPSIBLINGS: добавлен системой");
    EXPECT_TRUE(Contains(told, "WS_CLIPSIBLINGS программа не запрашивала")) << told;

    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) {
        w.windowStyles[WINDOW_STYLE_ROW_OVERLAPPEDWINDOW] = 0;
        w.windowStyles[WINDOW_STYLE_ROW_CAPTION] = 1;
    });
    told = ShowInProgram(props, "WS_OVERLAPPEDWINDOW");
    EXPECT_TRUE(Contains(told, "WS_OVERLAPPEDWINDOW был запрошен при создании окна, но в нынешнем тексте программы его нет"))
        << told;
}
