/* window_props_test.cpp: "Свойства окна", the readout of the experimental
 * windows and the log of the messages the chosen one gets, on the real
 * program: opened by its menu command, read from its edit control and list
 * boxes as a user (or an accessibility tool) reads them.
 *
 * For every window case the live-window tests make (each window style,
 * extended style and class style alone, every self-contained settings
 * case), the readout's requested and actual words are those of CreateParams
 * and of GetWindowLong and GetClassLong, named in the option tables' words
 * (the row ticked among them), and the bits the system added are the ones
 * these tests know it adds. A table of cases names exactly what was asked
 * for (the combined constants with their parts, a child's WS_GROUP and
 * WS_TABSTOP, both boxes, WS_OVERLAPPED); the show command's changes, a
 * maximize by the user, a child's rectangle, the procedure that serves the
 * window and the comparison of two windows that differ in one option are
 * each checked on real windows. The readout follows maximize, minimize, restore, a
 * move, a style change and the destruction; the log has a click's and a
 * double click's messages, leaves mouse moves out unless asked, keeps the
 * last 500 of 10,000 lines, and copies its selected lines with Ctrl+C. The live window is the same, in its facts
 * and its pixels, with the readout open and closed, and has its own window
 * procedure back once the readout is closed. The log reads what a
 * minimize by the button, a resize by the frame, a key press and a menu
 * command carry, made as a user makes them, and its filter applies to the
 * lines already shown. The window, resized by its frame, shows more lines,
 * keeps every control apart and its text whole down to its smallest size,
 * comes back where it was left, and each label's mnemonic lands on the
 * control it names.
 */
#include "tests/wine/experimental_support.h"

#include <map>
#include <set>
#include <sstream>

#include "readout/readout.h"

static const char PropsCaption[] = "Свойства окна";

/* How long the readout may take to follow a change. */
static const DWORD FollowMilliseconds = 1000;

/* Opens the readout with its menu command. */
static HWND OpenReadout()
{
    MenuCommand(hMainWnd, IDM_WINDOWPROPS);
    return WaitForDialog(PropsCaption);
}

/* The readout as it stands between two of its updates: its length and its
 * text are read by two messages, and the program may remake it between
 * them, so a read counts once the next one agrees with it. */
static std::string ReadoutText(HWND props)
{
    HWND edit = GetDlgItem(props, IDC_PROPS_READOUT);
    std::string text = WindowText(edit);
    for (int tries = 0; tries < 50; tries++) {
        std::string again = WindowText(edit);
        if (again == text)
            break;
        text = again;
    }
    return text;
}

static std::vector<std::string> ListLinesOnce(HWND list)
{
    std::vector<std::string> lines;
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; i++) {
        LRESULT n = SendMessageA(list, LB_GETTEXTLEN, (WPARAM)i, 0);
        char buffer[512] = "";
        if (n > 0 && n < (LRESULT)sizeof buffer)
            SendMessageA(list, LB_GETTEXT, (WPARAM)i, (LPARAM)buffer);
        lines.push_back(buffer);
    }
    return lines;
}

/* The lines of a list box as they stand between two of its updates: the
 * items are read one message at a time, and the program may add and drop
 * log lines between two of them, so a read counts once the next one agrees
 * with it. */
static std::vector<std::string> ListLines(HWND list)
{
    std::vector<std::string> lines = ListLinesOnce(list);
    for (int tries = 0; tries < 50; tries++) {
        std::vector<std::string> again = ListLinesOnce(list);
        if (again == lines)
            break;
        lines = again;
    }
    return lines;
}

static std::vector<std::string> LogLines(HWND props)
{
    return ListLines(GetDlgItem(props, IDC_PROPS_LOG));
}

static std::string Hex8(uint32_t value)
{
    char text[16];
    snprintf(text, sizeof text, "0x%08X", (unsigned)value);
    return text;
}

static bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

/* The lines of a section: the bit lines ("    NAME: STORY") right after the
 * line that starts with the heading. */
static std::vector<std::string> SectionBits(const std::string &text, const std::string &heading, std::string *headLine)
{
    std::vector<std::string> bits;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (inside) {
            if (line.compare(0, 4, "    ") != 0)
                break;
            bits.push_back(line.substr(4));
        } else if (line.compare(0, heading.size(), heading) == 0) {
            *headLine = line;
            inside = true;
        }
    }
    return bits;
}

/* A bit line taken apart: the name it starts with (before " (", " =" or
 * ":"), the whole name with its parts (before ": "), and the story. */
struct BitLine {
    std::string head, names, story;
};

static BitLine SplitBitLine(const std::string &line)
{
    BitLine b;
    size_t colon = line.find(": ");
    b.names = line.substr(0, colon);
    b.story = colon == std::string::npos ? "" : line.substr(colon + 2);
    b.head = b.names.substr(0, std::min(b.names.find(" ("), b.names.find(" =")));
    return b;
}

/* The value the option tables give a name, or a bit written in hexadecimal;
 * false when it is neither. */
template <int N>
static bool ValueOfName(const OptionEntry (&rows)[N], const std::string &name, uint32_t *value)
{
    for (int r = 0; r < N; r++)
        if (name == rows[r].name) {
            *value = rows[r].value;
            return true;
        }
    if (name.compare(0, 2, "0x") != 0)
        return false;
    *value = (uint32_t)strtoul(name.c_str(), NULL, 16);
    return true;
}

static bool StartsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

/* One word of the readout against the window: its heading, and lines that
 * name, in the option tables' words, exactly the bits asked for (a line
 * "...: запрошен" only for bits all asked for) and each bit the window has
 * beyond them, or lost of them, on a line of its own. */
template <int N>
static void ExpectWord(const std::string &text, const char *heading, const char *now, const OptionEntry (&rows)[N],
                       uint32_t requested, uint32_t actual)
{
    std::string head;
    std::vector<std::string> lines = SectionBits(text, heading, &head);
    EXPECT_EQ(std::string(heading) + " запрошено " + Hex8(requested) + ", " + now + " " + Hex8(actual), head.substr(0, head.find(" (Get")))
        << text;
    uint32_t named = 0;
    std::map<uint32_t, std::string> single;   /* a bit named alone, and its story */
    for (const std::string &line : lines) {
        BitLine b = SplitBitLine(line);
        uint32_t value = 0;
        ASSERT_TRUE(ValueOfName(rows, b.head, &value)) << "a name of the tables: " << line;
        named |= value;
        if (StartsWith(b.story, "запрошен"))
            EXPECT_EQ(value, requested & value) << "asked for: " << line;
        else
            EXPECT_EQ(0u, requested & value) << "not asked for: " << line;
        if (value != 0 && (value & (value - 1)) == 0)
            single[value] = b.story;
    }
    EXPECT_EQ(0u, (requested | actual) & ~named) << heading << ": every bit is named\n" << text;
    for (int bit = 0; bit < 32; bit++) {
        uint32_t v = 1u << bit;
        if ((actual & ~requested) & v) {
            EXPECT_FALSE(single[v].empty() || StartsWith(single[v], "запрошен")) << heading << " added " << Hex8(v);
        }
        if ((requested & ~actual) & v) {
            EXPECT_NE(std::string::npos, single[v].find("снят")) << heading << " lost " << Hex8(v);
        }
    }
}

/* The lines of a word that say what was asked for, their names with their
 * parts. */
static std::vector<std::string> RequestedNames(const std::string &text, const char *heading)
{
    std::string head;
    std::vector<std::string> names;
    for (const std::string &line : SectionBits(text, heading, &head)) {
        BitLine b = SplitBitLine(line);
        if (b.story == "запрошен")
            names.push_back(b.names);
    }
    return names;
}

/* The readout of this window once it shows the window as it is now. */
static bool WaitReadoutOf(HWND props, HWND hwnd, std::string *text)
{
    const std::string header = "Окно " + Hex8((uint32_t)(uintptr_t)hwnd) + ":";
    return WaitUntil([&] {
        *text = ReadoutText(props);
        return text->compare(0, header.size(), header) == 0 &&
               Contains(*text, "сейчас " + Hex8((DWORD)StyleOf(hwnd)) + " (GetWindowLong)") &&
               Contains(*text, "сейчас " + Hex8((DWORD)ExStyleOf(hwnd)) + " (GetWindowLong)");
    }, 5000);
}

/* The requested words of the newest "Создать окно", as CreateParams and the
 * class record held them. */
struct Requested {
    DWORD style, exStyle, classStyle;
    bool mainClass;
};

static Requested RequestedNow()
{
    Requested r = {};
    RunOnGuiThread([&] {
        r.style = CreateParams.dwStyle;
        r.exStyle = CreateParams.dwExStyle;
        r.mainClass = strcmp(CreateParams.lpClassName, "MainWndClass") == 0;
        r.classStyle = r.mainClass ? 0 : ExperimentalClassRecord.style;
    });
    return r;
}

/* Creates the window of the committed settings and checks its readout
 * against the window. */
static void CheckNewWindow(HWND props, const std::string &what)
{
    SCOPED_TRACE(what);
    const Requested r = RequestedNow();
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    std::string text;
    ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << "the readout shows the new window as it is:\n" << text;
    const DWORD style = (DWORD)StyleOf(hwnd), exStyle = (DWORD)ExStyleOf(hwnd);
    const DWORD classStyle = (DWORD)GetClassLongA(hwnd, GCL_STYLE);
    ExpectWord(text, "Стиль класса:", "у класса", ClassStyleOptions, r.classStyle, classStyle);
    ExpectWord(text, "Стиль окна:", "сейчас", WindowStyleOptions, r.style, style);
    ExpectWord(text, "Расширенный стиль:", "сейчас", ExStyleOptions, r.exStyle, exStyle);

    /* What the system added is what these tests know it adds: the bits of
     * CreateWindowEx, WS_VISIBLE of the show command, and the minimized or
     * maximized state the show command gave. */
    DWORD known = StyleBitsTheSystemAdds(r.style) | WS_VISIBLE;
    if (IsZoomed(hwnd))
        known |= WS_MAXIMIZE;
    if (IsIconic(hwnd))
        known |= WS_MINIMIZE;
    EXPECT_EQ(0u, style & ~r.style & ~known) << std::hex << "style " << style << " requested " << r.style;
    EXPECT_EQ(0u, exStyle & ~r.exStyle & ~ExStyleBitsTheSystemAdds(style, r.exStyle))
        << std::hex << "extended style " << exStyle << " requested " << r.exStyle;
    EXPECT_EQ(r.classStyle, classStyle) << "a class keeps the styles it was registered with";
}

/* The option groups whose rows are checked one at a time: each row alone
 * ticked in its dialog, committed, and its window made and checked. */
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
    CommitPosition(100, 80, 400, 300);
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    std::string text;
    ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << text;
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

/* ---- Names as asked for, and who changed what -------------------------------- */

using WindowPropsNames = ProgramTest;

/* The parts of WS_OVERLAPPEDWINDOW as its definition spells them. */
#define OVERLAPPEDWINDOW_PARTS "WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX"
#define CAPTION_NAMES "WS_CAPTION = WS_BORDER | WS_DLGFRAME"

/* What a student ticks, and the names the readout must give what was
 * asked for: each combined constant with its parts, a shared bit by the
 * row that applies to the window, the other names in parentheses. */
struct NamedCase {
    const char *what;
    std::initializer_list<const char *> styles, exStyles;
    bool child;   /* of the main window, at a place of its own */
    std::vector<std::string> styleNames, exStyleNames;
};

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

/* The window of a case made by the menu command, its readout shown. */
static HWND MakeNamedCase(HWND props, const NamedCase &c, std::string *text)
{
    CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) {
        Tick(w.windowStyles, WindowStyleOptions, c.styles);
        Tick(w.exStyles, ExStyleOptions, c.exStyles);
        w.parentChoice = c.child ? 2 : 0;   /* "Главное окно программы" */
        const int32_t place[4] = {20, 50, 200, 100};
        for (int k = 0; k < 4; k++)
            w.position[k] = place[k];
    });
    HWND hwnd = CreateByMenu();
    if (hwnd == NULL || !WaitReadoutOf(props, hwnd, text))
        return NULL;
    return hwnd;
}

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
    CommitPosition(100, 80, 400, 300);
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    std::string text;
    ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << text;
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

/* ---- Frames, procedures and two windows side by side --------------------- */

using WindowPropsFacts = ProgramTest;

/* "(l, t) - (r, b), w x h" of a rectangle. */
static std::string RectText(const RECT &rc)
{
    char text[96];
    snprintf(text, sizeof text, "(%ld, %ld) - (%ld, %ld), %ld x %ld", rc.left, rc.top, rc.right, rc.bottom,
             rc.right - rc.left, rc.bottom - rc.top);
    return text;
}

TEST_F(WindowPropsFacts, AChildsRectangleIsInItsParentsClientArea)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    const NamedCase child = {"child", {"WS_CHILD", "WS_VISIBLE", "WS_CAPTION"}, {}, true, {}, {}};
    std::string text;
    HWND hwnd = MakeNamedCase(props, child, &text);
    ASSERT_NE(hwnd, (HWND)NULL) << text;
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), (POINT *)&rc, 2);
    EXPECT_EQ(20, rc.left) << "where it was asked for";
    EXPECT_TRUE(Contains(text, "Прямоугольник окна в клиентских координатах родителя: " + RectText(rc) + "\r\n")) << text;

    const NamedCase top = {"top-level", {"WS_OVERLAPPEDWINDOW"}, {}, false, {}, {}};
    hwnd = MakeNamedCase(props, top, &text);
    ASSERT_NE(hwnd, (HWND)NULL) << text;
    GetWindowRect(hwnd, &rc);
    EXPECT_TRUE(Contains(text, "Прямоугольник окна на экране: " + RectText(rc) + "\r\n")) << text;
}

TEST_F(WindowPropsFacts, TheProcedureThatServesTheWindowAndItsHint)
{
    const struct {
        const char *procedure;   /* the choice's word */
        const char *hint;        /* null: none of these two */
    } cases[] = {
        {"ExperimentalWndProc", NULL},
        {"DefWindowProc", "Окно обслуживает DefWindowProc: она не вызывает PostQuitMessage, и скомпилированная программа после закрытия окна продолжит работать без окна."},
        {"MainWndProc", "Окно обслуживает MainWndProc, процедура главного окна: закрытие этого окна завершит всю программу."},
    };
    CommitPosition(100, 80, 400, 300);
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.wndProcChoice = RowOfChoice(WndProcChoices, c.procedure); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        std::string text;
        ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << text;
        EXPECT_TRUE(Contains(text, std::string("Оконная процедура: ") + c.procedure + ", класс ExperimentalClass\r\n")) << text;
        for (const auto &other : cases)
            if (other.hint != NULL) {
                EXPECT_EQ(other.hint == c.hint, Contains(text, std::string("  - ") + other.hint + "\r\n")) << text;
            }
    }
}

/* The user ticks one option more, makes a second window and compares it
 * with the one before: that option is all that differs. */
TEST_F(WindowPropsFacts, TwoWindowsThatDifferInOneOption)
{
    for (bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed coordinates" : "CW_USEDEFAULT");
        const int32_t place = fixed ? 100 : (int32_t)POSITION_DEFAULT;
        CommitPosition(place, place, fixed ? 400 : place, fixed ? 300 : place);
        CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { Tick(w.exStyles, ExStyleOptions, {}); });
        HWND props = OpenReadout();
        ASSERT_NE(props, (HWND)NULL);
        HWND first = CreateByMenu();
        CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { Tick(w.exStyles, ExStyleOptions, {"WS_EX_ACCEPTFILES"}); });
        HWND second = CreateByMenu();
        ASSERT_NE(first, (HWND)NULL);
        ASSERT_NE(second, (HWND)NULL);
        std::string text;
        ASSERT_TRUE(WaitReadoutOf(props, second, &text)) << text;
        Activate(props);
        ASSERT_TRUE(ChooseItem(GetDlgItem(props, IDC_PROPS_COMPARE), 1)) << "\"окном, созданным перед ним\"";
        const std::string expected = "Сравнение: первое окно " + Hex8((uint32_t)(uintptr_t)first) + ", второе окно " +
                                     Hex8((uint32_t)(uintptr_t)second) +
                                     "\r\nРазличия:\r\n"
                                     "    Расширенный стиль, WS_EX_ACCEPTFILES: у первого нет; у второго запрошен\r\n";
        const std::string placement = "Размещение, выбранное системой (CW_USEDEFAULT), а не параметрами:\r\n";
        EXPECT_TRUE(WaitUntil([&] {
            text = ReadoutText(props);
            return StartsWith(text, expected);
        })) << text;
        if (fixed)
            EXPECT_EQ(expected, text);
        else
            EXPECT_EQ(expected + placement, text.substr(0, expected.size() + placement.size()));
        /* "ничем": the readout of the chosen window again. */
        ASSERT_TRUE(ChooseItem(GetDlgItem(props, IDC_PROPS_COMPARE), 0));
        EXPECT_TRUE(WaitReadoutOf(props, second, &text)) << text;
        PostMessageA(props, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitWindowGone(props));
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}

/* ---- The message log ------------------------------------------------------- */

using WindowPropsLog = ProgramTest;

static size_t CountStartingWith(const std::vector<std::string> &lines, const std::string &start)
{
    size_t n = 0;
    for (const std::string &line : lines)
        n += line.compare(0, start.size(), start) == 0;
    return n;
}

/* Each message name with the two spaces that follow it in a log line. */
static std::string Logged(const char *name)
{
    return std::string(name) + "  wParam";
}

/* A window of its own place, and the readout on it. */
static HWND LoggedWindow(HWND *props)
{
    CommitPosition(100, 80, 400, 300);
    *props = OpenReadout();
    if (*props == NULL)
        return NULL;
    HWND hwnd = CreateByMenu();
    std::string text;
    if (hwnd != NULL && !WaitReadoutOf(*props, hwnd, &text))
        return NULL;
    return hwnd;
}

TEST_F(WindowPropsLog, AClickGivesButtonDownAndUp)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    ClickAt(hwnd, 60, 50);
    std::vector<std::string> lines;
    EXPECT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return CountStartingWith(lines, Logged("WM_LBUTTONUP")) == 1;
    }));
    ASSERT_EQ(1u, CountStartingWith(lines, Logged("WM_LBUTTONDOWN")));
    size_t down = 0, up = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        if (lines[i].compare(0, 14, "WM_LBUTTONDOWN") == 0)
            down = i;
        if (lines[i].compare(0, 12, "WM_LBUTTONUP") == 0)
            up = i;
    }
    EXPECT_LT(down, up) << "newest last";
    /* Client point (60, 50) in lParam, MK_LBUTTON in wParam. */
    EXPECT_EQ("WM_LBUTTONDOWN  wParam 0x00000001  lParam 0x0032003C  x 60, y 50, MK_LBUTTON", lines[down]);
}

/* The log of a window made while the readout is open begins with its
 * creation, in the order the window got the messages. */
TEST_F(WindowPropsLog, ANewWindowsLogBeginsWithItsCreation)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    std::vector<std::string> lines;
    ASSERT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return CountStartingWith(lines, Logged("WM_SHOWWINDOW")) > 0;
    })) << "the show command's messages are logged";
    auto first = [&](const char *name) {
        const std::string start = Logged(name);
        for (size_t i = 0; i < lines.size(); i++)
            if (lines[i].compare(0, start.size(), start) == 0)
                return (int)i;
        return -1;
    };
    const int nccreate = first("WM_NCCREATE"), create = first("WM_CREATE"), show = first("WM_SHOWWINDOW");
    ASSERT_GE(nccreate, 0) << "WM_NCCREATE is logged";
    for (int i = 0; i < nccreate; i++)
        EXPECT_EQ(0u, lines[i].find(Logged("WM_GETMINMAXINFO"))) << "only the size limits come before: " << lines[i];
    EXPECT_GT(create, nccreate);
    EXPECT_GT(show, create);
    EXPECT_EQ(1u, CountStartingWith(lines, Logged("WM_CREATE")));
}

TEST_F(WindowPropsLog, ADoubleClickArrivesOnlyWithTheClassStyle)
{
    for (bool dblclks : {false, true}) {
        SCOPED_TRACE(dblclks ? "CS_DBLCLKS" : "no CS_DBLCLKS");
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) {
            Tick(w.classStyles, ClassStyleOptions, {});
            if (dblclks)
                Tick(w.classStyles, ClassStyleOptions, {"CS_DBLCLKS"});
        });
        HWND props = NULL;
        HWND hwnd = LoggedWindow(&props);
        ASSERT_NE(hwnd, (HWND)NULL);
        DoubleClickAt(hwnd, 60, 50);
        std::vector<std::string> lines;
        EXPECT_TRUE(WaitUntil([&] {
            lines = LogLines(props);
            return CountStartingWith(lines, Logged("WM_LBUTTONUP")) == 2;
        }));
        EXPECT_EQ(dblclks ? 1u : 0u, CountStartingWith(lines, Logged("WM_LBUTTONDBLCLK")));
        EXPECT_EQ(dblclks ? 1u : 2u, CountStartingWith(lines, Logged("WM_LBUTTONDOWN")));
        PostMessageA(props, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitWindowGone(props));
    }
}

/* The mouse moved across the window's client area in absolute steps, the
 * window in front (activating the readout may raise its owner, the main
 * window, over it). */
static void MoveAcross(HWND hwnd)
{
    Activate(hwnd);
    for (int i = 0; i < 8; i++) {
        POINT p = {40 + 10 * i, 60};
        ClientToScreen(hwnd, &p);
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dx = (p.x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
        in.mi.dy = (p.y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
        in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &in, sizeof in);
        WaitInputHandled();
    }
}

TEST_F(WindowPropsLog, MouseMovesOnlyWhenAskedFor)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    MoveAcross(hwnd);
    ClickAt(hwnd, 60, 50);
    std::vector<std::string> lines;
    ASSERT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return CountStartingWith(lines, Logged("WM_LBUTTONUP")) == 1;
    }));
    for (const char *frequent : {"WM_MOUSEMOVE", "WM_SETCURSOR", "WM_NCHITTEST"})
        EXPECT_EQ(0u, CountStartingWith(lines, Logged(frequent))) << frequent << " left out";

    Activate(props);
    ClickControl(GetDlgItem(props, IDC_PROPS_FREQUENT));
    ASSERT_TRUE(WaitUntil([&] { return Checked(props, IDC_PROPS_FREQUENT); })) << "the check box is ticked";
    MoveAcross(hwnd);
    EXPECT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return CountStartingWith(lines, Logged("WM_MOUSEMOVE")) > 0;
    })) << "shown once asked for";
    EXPECT_GT(CountStartingWith(lines, Logged("WM_NCHITTEST")), 0u);
}

TEST_F(WindowPropsLog, TenThousandMessagesKeepTheLast500)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    const UINT probe = WM_USER + 1;   /* no row names it: logged by number */
    for (int i = 0; i < 10000; i++) {
        PostMessageA(hwnd, probe, (WPARAM)i, 0);
        if (i % 1000 == 999)
            SyncGui();   /* well below the queue's limit of posted messages */
    }
    std::vector<std::string> lines;
    EXPECT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return !lines.empty() && lines.back() == "0x0401  wParam 0x0000270F  lParam 0x00000000";
    }, 10000)) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(500u, lines.size());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("0x0401  wParam 0x0000251C  lParam 0x00000000", lines.front()) << "the 9,501st is the oldest kept";
    /* Still answering at once. */
    DWORD_PTR result = 0;
    EXPECT_NE(0, SendMessageTimeoutA(hMainWnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result));
    EXPECT_NE(0, SendMessageTimeoutA(props, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result));
}

TEST_F(WindowPropsLog, SelectedLinesAreCopiedWithCtrlC)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    ClickAt(hwnd, 60, 50);
    std::vector<std::string> lines;
    ASSERT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return CountStartingWith(lines, Logged("WM_LBUTTONUP")) == 1;
    }));
    HWND log = GetDlgItem(props, IDC_PROPS_LOG);
    Activate(props);
    /* The newest line, at the bottom of the log: the lines that the
     * activation itself logs may still come and scroll the log between
     * the look and the click, so the line copied is the one selected. */
    RECT item;
    SendMessageA(log, LB_GETITEMRECT, (WPARAM)(lines.size() - 1), (LPARAM)&item);
    ClickAt(log, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(log, LB_GETSELCOUNT, 0, 0) == 1; }))
        << "the click selected one line";
    int selected = -1;
    SendMessageA(log, LB_GETSELITEMS, 1, (LPARAM)&selected);
    ASSERT_GE(selected, (int)lines.size() - 1) << "the click selected the newest line, or one logged after it";
    char text[512] = "";
    ASSERT_LT(SendMessageA(log, LB_GETTEXTLEN, selected, 0), (LRESULT)sizeof text);
    SendMessageA(log, LB_GETTEXT, selected, (LPARAM)text);
    const std::string expected = std::string(text) + "\r\n";
    ASSERT_TRUE(SetClipboardText("nothing yet"));
    /* Wine may let the Ctrl go under a window that has just gained the
     * focus; the keys are pressed again then, at most three times. */
    bool copied = false;
    for (int attempt = 0; attempt < 3 && !copied; attempt++) {
        PressWithModifiers({VK_CONTROL}, 'C');
        copied = WaitUntil([&] { return ClipboardText() == expected; }, 1000);
    }
    EXPECT_TRUE(copied) << "the clipboard holds \"" << ClipboardText() << "\"";
}

/* ---- What the log reads in the parameters ---------------------------------- */

/* A line of the log as the header of readout.h spells it: the name, the
 * two words in hexadecimal, and what they say. */
static std::string LogLine(const char *name, uint32_t wParam, uint32_t lParam, const std::string &says)
{
    char head[96];
    snprintf(head, sizeof head, "%s  wParam 0x%08X  lParam 0x%08X  ", name, (unsigned)wParam, (unsigned)lParam);
    return head + says;
}

static bool HasLine(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/* Waits until the log has the line; the lines it has then. */
static bool WaitLogLine(HWND props, const std::string &line, std::vector<std::string> *lines)
{
    return WaitUntil([&] {
        *lines = LogLines(props);
        return HasLine(*lines, line);
    });
}

static std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

/* The screen point of a part of the frame, found as the window itself
 * tells it (WM_NCHITTEST): along the caption's right half, or in the
 * window's bottom right corner. */
static bool FramePoint(HWND hwnd, LRESULT part, bool inCaption, POINT *found)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    POINT clientTop = {0, 0};
    ClientToScreen(hwnd, &clientTop);
    int top = inCaption ? rc.top : rc.bottom - 8, bottom = inCaption ? clientTop.y : rc.bottom;
    int left = inCaption ? (rc.left + rc.right) / 2 : rc.right - 8;
    for (int y = top; y < bottom; y++)
        for (int x = rc.right - 1; x >= left; x -= 2)
            if (SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == part) {
                *found = {x, y};
                return true;
            }
    return false;
}

using WindowPropsLogReads = ProgramTest;

TEST_F(WindowPropsLogReads, AMinimizeByItsButton)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    Activate(hwnd);
    POINT button;
    ASSERT_TRUE(FramePoint(hwnd, HTMINBUTTON, true, &button)) << "the window has a minimize button";
    /* No window of the program may be in front once it is minimized: the
     * click is not waited for as input, but by its effect. */
    SetCursorPos(button.x, button.y);
    MouseEvent(button, 0);
    WaitInputHandled();
    MouseEvent(button, MOUSEEVENTF_LEFTDOWN);
    MouseEvent(button, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(hwnd) != 0; })) << "the click minimized the window";
    std::vector<std::string> lines;
    char where[64];
    snprintf(where, sizeof where, "HTMINBUTTON, x %ld, y %ld на экране", button.x, button.y);
    EXPECT_TRUE(WaitLogLine(props, LogLine("WM_NCLBUTTONDOWN", HTMINBUTTON, MAKELPARAM(button.x, button.y), where), &lines))
        << Joined(lines);
    EXPECT_TRUE(WaitLogLine(props, LogLine("WM_SIZE", SIZE_MINIMIZED, 0, "SIZE_MINIMIZED, 0 x 0"), &lines)) << Joined(lines);
    /* The system's command; its low four bits are the system's own. */
    const std::string start = "WM_SYSCOMMAND  wParam 0x0000F02", end = "  SC_MINIMIZE";
    bool command = false;
    for (const std::string &line : lines)
        command = command || (line.compare(0, start.size(), start) == 0 && line.size() > start.size() + end.size() &&
                              line.compare(line.size() - end.size(), end.size(), end) == 0);
    EXPECT_TRUE(command) << Joined(lines);
}

TEST_F(WindowPropsLogReads, AResizeByTheFrame)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    Activate(hwnd);
    RECT before;
    GetWindowRect(hwnd, &before);
    POINT corner;
    ASSERT_TRUE(FramePoint(hwnd, HTBOTTOMRIGHT, false, &corner)) << "the window has a sizing frame";
    ASSERT_TRUE(DragOnScreen(hwnd, corner, {corner.x + 60, corner.y + 40}));
    RECT after, client;
    ASSERT_TRUE(WaitUntil([&] {
        GetWindowRect(hwnd, &after);
        return after.right - after.left == before.right - before.left + 60;
    })) << "the drag made the window wider";
    EXPECT_EQ(before.bottom - before.top + 40, after.bottom - after.top);
    GetClientRect(hwnd, &client);
    char size[48];
    snprintf(size, sizeof size, "SIZE_RESTORED, %ld x %ld", client.right, client.bottom);
    std::vector<std::string> lines;
    EXPECT_TRUE(WaitLogLine(props, LogLine("WM_SIZE", SIZE_RESTORED, MAKELPARAM(client.right, client.bottom), size), &lines))
        << Joined(lines);
    /* The last change of place names the window's size on the screen. */
    char placed[48];
    snprintf(placed, sizeof placed, "%ld x %ld", after.right - after.left, after.bottom - after.top);
    std::string last;
    for (const std::string &line : lines)
        if (line.compare(0, 21, "WM_WINDOWPOSCHANGED  ") == 0)
            last = line;
    EXPECT_TRUE(Contains(last, placed)) << last;
}

TEST_F(WindowPropsLogReads, AKeyPress)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    Activate(hwnd);
    PressKey(VK_RETURN);
    PressKey(VK_F5);
    std::vector<std::string> lines;
    ASSERT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return CountStartingWith(lines, Logged("WM_KEYUP")) >= 2;
    })) << Joined(lines);
    /* The key's code in wParam, its name after the words; lParam holds the
     * scan code and the key's state. */
    const struct {
        const char *name;
        uint32_t wParam;
        const char *says;
    } expected[] = {
        {"WM_KEYDOWN", VK_RETURN, "  VK_RETURN"}, {"WM_CHAR", '\r', "  '\\r'"}, {"WM_KEYUP", VK_RETURN, "  VK_RETURN"},
        {"WM_KEYDOWN", VK_F5, "  VK_F5"},         {"WM_KEYUP", VK_F5, "  VK_F5"},
    };
    for (const auto &e : expected) {
        char head[64];
        snprintf(head, sizeof head, "%s  wParam 0x%08X  lParam 0x", e.name, (unsigned)e.wParam);
        const std::string start = head, end = e.says;
        bool found = false;
        for (const std::string &line : lines)
            found = found || (line.compare(0, start.size(), start) == 0 && line.size() > start.size() + end.size() &&
                              line.compare(line.size() - end.size(), end.size(), end) == 0);
        EXPECT_TRUE(found) << start << "..." << end << "\n" << Joined(lines);
    }
}

TEST_F(WindowPropsLogReads, AMenuCommandByItsName)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });   /* EXPERIMENTAL */
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    MenuByKeyboard(hwnd, L'Т', L'В');   /* "&Текст", "&Вывести" */
    std::vector<std::string> lines;
    EXPECT_TRUE(WaitLogLine(props, LogLine("WM_COMMAND", IDM_WINTXT, 0, "IDM_WINTXT (40007) из меню"), &lines))
        << Joined(lines);
}

TEST_F(WindowPropsLogReads, TheFilterAppliesToTheLinesShown)
{
    HWND props = NULL;
    HWND hwnd = LoggedWindow(&props);
    ASSERT_NE(hwnd, (HWND)NULL);
    /* The frequent messages, as the guide names them: mouse moves (and
     * hovers), hit tests, the cursor, timers; and a modal loop's idle. A
     * move over the frame or a timer comes only now and then. */
    auto frequent = [](const std::string &line) {
        for (const char *name : {"WM_MOUSEMOVE", "WM_NCMOUSEMOVE", "WM_MOUSEHOVER", "WM_NCMOUSEHOVER",
                                 "WM_SETCURSOR", "WM_NCHITTEST", "WM_TIMER", "WM_ENTERIDLE"})
            if (line.compare(0, strlen(name) + 2, std::string(name) + "  ") == 0)
                return true;
        return false;
    };
    Activate(props);
    ClickControl(GetDlgItem(props, IDC_PROPS_FREQUENT));
    ASSERT_TRUE(WaitUntil([&] { return Checked(props, IDC_PROPS_FREQUENT); })) << "the check box is ticked";
    MoveAcross(hwnd);
    ClickAt(hwnd, 60, 50);
    std::vector<std::string> all;
    ASSERT_TRUE(WaitUntil([&] {
        all = LogLines(props);
        return CountStartingWith(all, Logged("WM_LBUTTONUP")) == 1 && CountStartingWith(all, Logged("WM_MOUSEMOVE")) > 0;
    })) << Joined(all);
    std::vector<std::string> rare;
    for (const std::string &line : all)
        if (!frequent(line))
            rare.push_back(line);
    /* The view holds the newest lines the filter lets through: older ones
     * may come into it or leave it as the filter changes (the mouse may have
     * moved more than the view holds), and more may follow (the readout's
     * activation deactivates the window). The newest lines seen before stay,
     * one after the other, in their order. */
    auto newest = [](const std::vector<std::string> &seen) {
        return std::vector<std::string>(seen.end() - std::min<size_t>(seen.size(), 100), seen.end());
    };
    auto holds = [](const std::vector<std::string> &lines, const std::vector<std::string> &run) {
        return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
    };
    const std::vector<std::string> newestRare = newest(rare), newestAll = newest(all);

    /* Unticked: the frequent lines shown go, the others stay in order. */
    Activate(props);
    ClickControl(GetDlgItem(props, IDC_PROPS_FREQUENT));
    std::vector<std::string> lines;
    EXPECT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return !Checked(props, IDC_PROPS_FREQUENT) && std::none_of(lines.begin(), lines.end(), frequent) &&
               holds(lines, newestRare);
    })) << Joined(lines);

    /* Ticked again: they are back where they were. */
    ClickControl(GetDlgItem(props, IDC_PROPS_FREQUENT));
    EXPECT_TRUE(WaitUntil([&] {
        lines = LogLines(props);
        return Checked(props, IDC_PROPS_FREQUENT) && holds(lines, newestAll);
    })) << Joined(lines);
}

/* ---- The live window is the same with the readout open ---------------------- */

using WindowPropsLeavesTheWindowAlone = ProgramTest;

struct SeenWindow {
    DWORD style, exStyle, classStyle;
    RECT window, client;
    std::string caption;
    ScreenArea pixels;
};

/* The window brought to the front first, as a user looks at it: closing the
 * readout gives the activation back to its owner, the main window, which
 * then covers the screen. */
static SeenWindow Look(HWND hwnd)
{
    SeenWindow s;
    Activate(hwnd);
    Repaint(hwnd);
    s.style = (DWORD)StyleOf(hwnd);
    s.exStyle = (DWORD)ExStyleOf(hwnd);
    s.classStyle = (DWORD)GetClassLongA(hwnd, GCL_STYLE);
    GetWindowRect(hwnd, &s.window);
    GetClientRect(hwnd, &s.client);
    s.caption = WindowText(hwnd);
    s.pixels = Capture(hwnd, s.client);
    return s;
}

static void ExpectSame(const SeenWindow &a, const SeenWindow &b, const char *when)
{
    EXPECT_EQ(a.style, b.style) << when;
    EXPECT_EQ(a.exStyle, b.exStyle) << when;
    EXPECT_EQ(a.classStyle, b.classStyle) << when;
    EXPECT_TRUE(EqualRect(&a.window, &b.window)) << when;
    EXPECT_TRUE(EqualRect(&a.client, &b.client)) << when;
    EXPECT_EQ(a.caption, b.caption) << when;
    EXPECT_EQ(a.pixels.width, b.pixels.width) << when;
    EXPECT_TRUE(a.pixels.pixels == b.pixels.pixels) << when << ": the pixels it draws";
}

TEST_F(WindowPropsLeavesTheWindowAlone, FactsAndPixelsWithTheReadoutOpenAndClosed)
{
    CommitPosition(60, 60, 420, 280);
    CommitDisplay(OnPaint, false);
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    const SeenWindow before = Look(hwnd);
    EXPECT_GT(InkIn(hwnd, TextBox(hwnd)), 0) << "it draws its text";
    const LONG_PTR ownProcedure = GetWindowLongPtrA(hwnd, GWLP_WNDPROC);

    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    RECT propsRect, overlap;
    GetWindowRect(props, &propsRect);
    ASSERT_FALSE(IntersectRect(&overlap, &propsRect, &before.window)) << "the readout lies beside the window";
    std::string text;
    ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << text;
    ExpectSame(before, Look(hwnd), "with the readout open");

    PostMessageA(props, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitWindowGone(props));
    ExpectSame(before, Look(hwnd), "with the readout closed again");
    EXPECT_EQ(ownProcedure, GetWindowLongPtrA(hwnd, GWLP_WNDPROC)) << "the window has its own procedure back";
}

/* ---- The log's names are the header's ------------------------------------- */

/* Every row of the message table carries the number <windows.h> gives its
 * name; the list below names each message once, its value from the header. */
#define C(name) {#name, (uint32_t)(name)}
static const struct {
    const char *name;
    uint32_t number;
} HeaderMessages[] = {
    C(WM_NULL), C(WM_CREATE), C(WM_DESTROY), C(WM_MOVE), C(WM_SIZE), C(WM_ACTIVATE), C(WM_SETFOCUS),
    C(WM_KILLFOCUS), C(WM_ENABLE), C(WM_SETREDRAW), C(WM_SETTEXT), C(WM_GETTEXT), C(WM_GETTEXTLENGTH),
    C(WM_PAINT), C(WM_CLOSE), C(WM_QUERYENDSESSION), C(WM_QUIT), C(WM_QUERYOPEN), C(WM_ERASEBKGND),
    C(WM_SYSCOLORCHANGE), C(WM_ENDSESSION), C(WM_SHOWWINDOW), C(WM_SETTINGCHANGE), C(WM_ACTIVATEAPP),
    C(WM_CANCELMODE), C(WM_SETCURSOR), C(WM_MOUSEACTIVATE), C(WM_CHILDACTIVATE), C(WM_GETMINMAXINFO),
    C(WM_PAINTICON), C(WM_ICONERASEBKGND), C(WM_NEXTDLGCTL), C(WM_DRAWITEM), C(WM_MEASUREITEM),
    C(WM_SETFONT), C(WM_GETFONT), C(WM_QUERYDRAGICON), C(WM_GETOBJECT), C(WM_WINDOWPOSCHANGING),
    C(WM_WINDOWPOSCHANGED), C(WM_COPYDATA), C(WM_NOTIFY), C(WM_INPUTLANGCHANGEREQUEST),
    C(WM_INPUTLANGCHANGE), C(WM_HELP), C(WM_NOTIFYFORMAT), C(WM_CONTEXTMENU), C(WM_STYLECHANGING),
    C(WM_STYLECHANGED), C(WM_DISPLAYCHANGE), C(WM_GETICON), C(WM_SETICON), C(WM_NCCREATE), C(WM_NCDESTROY),
    C(WM_NCCALCSIZE), C(WM_NCHITTEST), C(WM_NCPAINT), C(WM_NCACTIVATE), C(WM_GETDLGCODE), C(WM_SYNCPAINT),
    C(WM_NCMOUSEMOVE), C(WM_NCLBUTTONDOWN), C(WM_NCLBUTTONUP), C(WM_NCLBUTTONDBLCLK), C(WM_NCRBUTTONDOWN),
    C(WM_NCRBUTTONUP), C(WM_NCRBUTTONDBLCLK), C(WM_NCMBUTTONDOWN), C(WM_NCMBUTTONUP), C(WM_NCMBUTTONDBLCLK),
    C(WM_KEYDOWN), C(WM_KEYUP), C(WM_CHAR), C(WM_DEADCHAR), C(WM_SYSKEYDOWN), C(WM_SYSKEYUP), C(WM_SYSCHAR),
    C(WM_SYSDEADCHAR), C(WM_INITDIALOG), C(WM_COMMAND), C(WM_SYSCOMMAND), C(WM_TIMER), C(WM_HSCROLL),
    C(WM_VSCROLL), C(WM_INITMENU), C(WM_INITMENUPOPUP), C(WM_MENUSELECT), C(WM_MENUCHAR), C(WM_ENTERIDLE),
    C(WM_UNINITMENUPOPUP), C(WM_CHANGEUISTATE), C(WM_UPDATEUISTATE), C(WM_QUERYUISTATE),
    C(WM_CTLCOLORMSGBOX), C(WM_CTLCOLOREDIT), C(WM_CTLCOLORLISTBOX), C(WM_CTLCOLORBTN), C(WM_CTLCOLORDLG),
    C(WM_CTLCOLORSCROLLBAR), C(WM_CTLCOLORSTATIC), C(WM_MOUSEMOVE), C(WM_LBUTTONDOWN), C(WM_LBUTTONUP),
    C(WM_LBUTTONDBLCLK), C(WM_RBUTTONDOWN), C(WM_RBUTTONUP), C(WM_RBUTTONDBLCLK), C(WM_MBUTTONDOWN),
    C(WM_MBUTTONUP), C(WM_MBUTTONDBLCLK), C(WM_MOUSEWHEEL), C(WM_XBUTTONDOWN), C(WM_XBUTTONUP),
    C(WM_XBUTTONDBLCLK), C(WM_MOUSEHWHEEL), C(WM_PARENTNOTIFY), C(WM_ENTERMENULOOP), C(WM_EXITMENULOOP),
    C(WM_NEXTMENU), C(WM_SIZING), C(WM_CAPTURECHANGED), C(WM_MOVING), C(WM_ENTERSIZEMOVE),
    C(WM_EXITSIZEMOVE), C(WM_DROPFILES), C(WM_IME_SETCONTEXT), C(WM_IME_NOTIFY), C(WM_NCMOUSEHOVER),
    C(WM_MOUSEHOVER), C(WM_NCMOUSELEAVE), C(WM_MOUSELEAVE), C(WM_CUT), C(WM_COPY), C(WM_PASTE), C(WM_CLEAR),
    C(WM_UNDO), C(WM_QUERYNEWPALETTE), C(WM_PALETTECHANGED), C(WM_HOTKEY), C(WM_PRINT), C(WM_PRINTCLIENT),
    C(WM_APPCOMMAND), C(WM_THEMECHANGED)
};
#undef C

TEST(WindowPropsMessages, EveryRowCarriesTheNumberOfItsName)
{
    int count = 0;
    const MessageName *rows = MessageNameRows(&count);
    std::set<std::string> checked;
    for (int i = 0; i < count; i++) {
        bool found = false;
        for (const auto &h : HeaderMessages)
            if (strcmp(h.name, rows[i].name) == 0) {
                EXPECT_EQ(h.number, rows[i].number) << rows[i].name;
                found = true;
            }
        EXPECT_TRUE(found) << rows[i].name << " is a message of the header";
        checked.insert(rows[i].name);
    }
    EXPECT_EQ(sizeof HeaderMessages / sizeof HeaderMessages[0], checked.size()) << "every listed message has its row";
}

/* The constants the log names parameters with carry the values <windows.h>
 * (and resource.h, for the menus' commands) gives their names. */
#define K(name) {#name, (uint32_t)(name)}
static const struct {
    const char *name;
    uint32_t value;
} HeaderConstants[] = {
    K(MK_LBUTTON), K(MK_RBUTTON), K(MK_SHIFT), K(MK_CONTROL), K(MK_MBUTTON), K(MK_XBUTTON1), K(MK_XBUTTON2),
    K(HTCLIENT), K(HTCAPTION), K(HTSYSMENU), K(HTGROWBOX), K(HTMENU), K(HTHSCROLL), K(HTVSCROLL),
    K(HTMINBUTTON), K(HTMAXBUTTON), K(HTLEFT), K(HTRIGHT), K(HTTOP), K(HTTOPLEFT), K(HTTOPRIGHT), K(HTBOTTOM),
    K(HTBOTTOMLEFT), K(HTBOTTOMRIGHT), K(HTBORDER), K(HTCLOSE), K(HTHELP),
    K(SIZE_RESTORED), K(SIZE_MINIMIZED), K(SIZE_MAXIMIZED), K(SIZE_MAXSHOW), K(SIZE_MAXHIDE),
    K(WA_INACTIVE), K(WA_ACTIVE), K(WA_CLICKACTIVE),
    K(SW_PARENTCLOSING), K(SW_OTHERZOOM), K(SW_PARENTOPENING), K(SW_OTHERUNZOOM),
    K(SWP_NOSIZE), K(SWP_NOMOVE), K(SWP_NOZORDER), K(SWP_NOREDRAW), K(SWP_NOACTIVATE), K(SWP_FRAMECHANGED),
    K(SWP_SHOWWINDOW), K(SWP_HIDEWINDOW), K(SWP_NOCOPYBITS), K(SWP_NOOWNERZORDER), K(SWP_NOSENDCHANGING),
    K(SWP_DEFERERASE), K(SWP_ASYNCWINDOWPOS),
    K(SC_SIZE), K(SC_MOVE), K(SC_MINIMIZE), K(SC_MAXIMIZE), K(SC_NEXTWINDOW), K(SC_PREVWINDOW), K(SC_CLOSE),
    K(SC_VSCROLL), K(SC_HSCROLL), K(SC_MOUSEMENU), K(SC_KEYMENU), K(SC_ARRANGE), K(SC_RESTORE), K(SC_TASKLIST),
    K(SC_SCREENSAVE), K(SC_HOTKEY), K(SC_DEFAULT), K(SC_MONITORPOWER), K(SC_CONTEXTHELP),
    K(VK_BACK), K(VK_TAB), K(VK_CLEAR), K(VK_RETURN), K(VK_SHIFT), K(VK_CONTROL), K(VK_MENU), K(VK_PAUSE),
    K(VK_CAPITAL), K(VK_ESCAPE), K(VK_SPACE), K(VK_PRIOR), K(VK_NEXT), K(VK_END), K(VK_HOME), K(VK_LEFT),
    K(VK_UP), K(VK_RIGHT), K(VK_DOWN), K(VK_SNAPSHOT), K(VK_INSERT), K(VK_DELETE), K(VK_LWIN), K(VK_RWIN),
    K(VK_APPS), K(VK_MULTIPLY), K(VK_ADD), K(VK_SUBTRACT), K(VK_DECIMAL), K(VK_DIVIDE), K(VK_NUMLOCK),
    K(VK_SCROLL), K(VK_OEM_PLUS), K(VK_OEM_COMMA), K(VK_OEM_MINUS), K(VK_OEM_PERIOD),
    K(IDM_ABOUT), K(IDM_EXIT), K(IDM_CREATEWINDOW), K(IDM_CLASSDLG), K(IDM_WINDOWDLG), K(IDM_DISPLAYDLG),
    K(IDM_WINCLOSE), K(IDM_WINTXT), K(IDM_COPY), K(IDM_SELECTALL), K(IDM_SAVEPROGRAM), K(IDM_OPENSETTINGS),
    K(IDM_SAVESETTINGS), K(IDM_WINDOWPROPS), K(IDM_EXERCISE),
};
#undef K

TEST(WindowPropsMessages, EveryConstantCarriesTheValueOfItsName)
{
    std::set<std::string> checked;
    for (int group = 0; group < CONSTANT_GROUPS; group++) {
        int count = 0;
        const char *prefix = "";
        const ConstantName *rows = ConstantNameRows(group, &prefix, &count);
        for (int i = 0; i < count; i++) {
            const std::string name = std::string(prefix) + rows[i].name;
            bool found = false;
            for (const auto &h : HeaderConstants)
                if (name == h.name) {
                    EXPECT_EQ(h.value, rows[i].value) << name;
                    found = true;
                }
            EXPECT_TRUE(found) << name << " is a constant of the headers";
            checked.insert(name);
        }
    }
    EXPECT_EQ(sizeof HeaderConstants / sizeof HeaderConstants[0], checked.size()) << "every listed constant has its row";
    /* The counted keys: the keypad's digits and the function keys. */
    EXPECT_EQ(0x60u, (uint32_t)VK_NUMPAD0);
    EXPECT_EQ(0x69u, (uint32_t)VK_NUMPAD9);
    EXPECT_EQ(0x70u, (uint32_t)VK_F1);
    EXPECT_EQ(0x87u, (uint32_t)VK_F24);
}

/* ---- The window: its size, its place, its keys ------------------------------ */

using WindowPropsWindow = ProgramTest;

/* The controls in the template's order, each label before what it names. */
static const int PropsControls[] = {
    IDC_PROPS_WINDOWS_LABEL, IDC_PROPS_WINDOWS, IDC_PROPS_READOUT_LABEL, IDC_PROPS_READOUT,
    IDC_PROPS_LOG_LABEL,     IDC_PROPS_LOG,     IDC_PROPS_FREQUENT,
};

static RECT ControlRect(HWND props, int id)
{
    RECT rc;
    GetWindowRect(GetDlgItem(props, id), &rc);
    MapWindowPoints(NULL, props, (POINT *)&rc, 2);
    return rc;
}

/* The height of a line of a control's font. */
static int LineHeight(HWND control)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(control, WM_GETFONT, 0, 0));
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return tm.tmHeight;
}

/* The lines of the readout that the edit shows whole. */
static int ReadoutLinesShown(HWND props)
{
    HWND edit = GetDlgItem(props, IDC_PROPS_READOUT);
    RECT rc;
    GetClientRect(edit, &rc);
    const int height = LineHeight(edit);
    LRESULT count = SendMessageA(edit, EM_GETLINECOUNT, 0, 0);
    int shown = 0;
    for (LRESULT i = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0); i < count; i++) {
        LRESULT at = SendMessageA(edit, EM_POSFROMCHAR, (WPARAM)SendMessageA(edit, EM_LINEINDEX, (WPARAM)i, 0), 0);
        if ((short)HIWORD(at) + height > rc.bottom)
            break;
        shown++;
    }
    return shown;
}

/* The items of a list box that it shows whole. */
static int ListItemsShown(HWND list)
{
    RECT client;
    GetClientRect(list, &client);
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    int shown = 0;
    for (LRESULT i = SendMessageA(list, LB_GETTOPINDEX, 0, 0); i < count; i++) {
        RECT item;
        SendMessageA(list, LB_GETITEMRECT, (WPARAM)i, (LPARAM)&item);
        if (item.bottom > client.bottom)
            break;
        shown++;
    }
    return shown;
}

/* What every size of the window must keep: each control inside the client
 * area, none over another, in the template's order from the top, and each
 * label's text within its control. */
static void ExpectLaidOut(HWND props, const char *when)
{
    SCOPED_TRACE(when);
    RECT client;
    GetClientRect(props, &client);
    const int count = sizeof PropsControls / sizeof PropsControls[0];
    for (int i = 0; i < count; i++) {
        RECT rc = ControlRect(props, PropsControls[i]), both;
        EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= client.right && rc.bottom <= client.bottom)
            << "control " << PropsControls[i] << " inside the window";
        EXPECT_GT(rc.bottom - rc.top, 0) << PropsControls[i];
        for (int j = i + 1; j < count; j++) {
            RECT other = ControlRect(props, PropsControls[j]);
            EXPECT_FALSE(IntersectRect(&both, &rc, &other)) << PropsControls[i] << " and " << PropsControls[j] << " apart";
            EXPECT_LE(rc.bottom, other.top) << PropsControls[i] << " above " << PropsControls[j];
        }
        if (PropsControls[i] == IDC_PROPS_READOUT)
            continue;   /* the readout's own text scrolls */
        std::string text = WindowText(GetDlgItem(props, PropsControls[i]));
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        if (text.empty())
            continue;
        HWND control = GetDlgItem(props, PropsControls[i]);
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(control, WM_GETFONT, 0, 0));
        SIZE extent = {};
        GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &extent);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        const int box = PropsControls[i] == IDC_PROPS_FREQUENT ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0;
        EXPECT_LE(extent.cx + box, rc.right - rc.left) << "the text fits: " << text;
        EXPECT_LE(extent.cy, rc.bottom - rc.top) << "the text fits: " << text;
    }
}

/* A point of the frame's part inside an area of the screen. */
static bool FramePointIn(HWND hwnd, LRESULT part, const RECT &area, POINT *found)
{
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x += 2)
            if (SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == part) {
                *found = {x, y};
                return true;
            }
    return false;
}

/* The window's bottom left corner dragged by (dx, dy), as a user sizes it. */
static bool DragBottomLeft(HWND props, int dx, int dy)
{
    Activate(props);
    RECT rc;
    GetWindowRect(props, &rc);
    POINT corner;
    if (!FramePointIn(props, HTBOTTOMLEFT, {rc.left, rc.bottom - 8, rc.left + 8, rc.bottom}, &corner))
        return false;
    return DragOnScreen(props, corner, {corner.x + dx, corner.y + dy});
}

/* The readout on a window of many lines, and more lines in the log than
 * it shows. */
static HWND PropsWithLines(HWND *hwnd)
{
    HWND props = NULL;
    *hwnd = LoggedWindow(&props);
    if (*hwnd == NULL)
        return NULL;
    for (int i = 0; i < 60; i++)
        PostMessageA(*hwnd, WM_USER + 1, (WPARAM)i, 0);
    if (!WaitUntil([&] {
            std::vector<std::string> lines = LogLines(props);
            return !lines.empty() && lines.back() == "0x0401  wParam 0x0000003B  lParam 0x00000000";
        }))
        return NULL;
    return props;
}

TEST_F(WindowPropsWindow, TheResizedWindowShowsMoreLines)
{
    HWND hwnd = NULL;
    HWND props = PropsWithLines(&hwnd);
    ASSERT_NE(props, (HWND)NULL);
    ExpectLaidOut(props, "as the template lays it out");
    const int readout = ReadoutLinesShown(props), log = ListItemsShown(GetDlgItem(props, IDC_PROPS_LOG));
    RECT before, after;
    GetWindowRect(props, &before);
    ASSERT_GT(SendDlgItemMessageA(props, IDC_PROPS_READOUT, EM_GETLINECOUNT, 0, 0), readout + 4)
        << "the readout has more lines than it shows";

    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    ASSERT_LE(before.bottom + 150, work.bottom) << "the screen has room below the window for the drag";
    ASSERT_GE(before.left - 100, work.left) << "the screen has room left of the window for the drag";
    ASSERT_TRUE(DragBottomLeft(props, -100, 150)) << "the window has a sizing frame";
    ASSERT_TRUE(WaitUntil([&] {
        GetWindowRect(props, &after);
        return after.bottom - after.top == before.bottom - before.top + 150;
    })) << "the drag made the window taller: (" << before.left << ", " << before.top << ") - (" << before.right
        << ", " << before.bottom << ") became (" << after.left << ", " << after.top << ") - (" << after.right << ", "
        << after.bottom << ")";
    EXPECT_EQ(before.right - before.left + 100, after.right - after.left);
    ExpectLaidOut(props, "larger");
    /* Each gets half the height gained: five lines or more at any
     * resolution (read once the readout has refreshed after the resize). */
    int readoutNow = 0, logNow = 0;
    EXPECT_TRUE(WaitUntil([&] {
        readoutNow = ReadoutLinesShown(props);
        logNow = ListItemsShown(GetDlgItem(props, IDC_PROPS_LOG));
        return readoutNow >= readout + 4 && logNow >= log + 4;
    })) << readoutNow << " readout lines (" << readout << " before), " << logNow << " log lines (" << log
        << " before)";
    EXPECT_EQ(ControlRect(props, IDC_PROPS_READOUT).right - ControlRect(props, IDC_PROPS_READOUT).left,
              ControlRect(props, IDC_PROPS_LOG).right - ControlRect(props, IDC_PROPS_LOG).left)
        << "the readout and the log as wide";
}

TEST_F(WindowPropsWindow, TheSmallestSizeKeepsEveryControlInUse)
{
    HWND hwnd = NULL;
    HWND props = PropsWithLines(&hwnd);
    ASSERT_NE(props, (HWND)NULL);
    RECT before, after;
    GetWindowRect(props, &before);
    ASSERT_TRUE(DragBottomLeft(props, 600, -600)) << "the window has a sizing frame";
    ASSERT_TRUE(WaitUntil([&] {
        GetWindowRect(props, &after);
        return after.bottom - after.top < before.bottom - before.top;
    })) << "the drag made the window smaller";
    EXPECT_GE(after.right - after.left, (before.right - before.left) * 3 / 4 - 1);
    EXPECT_GE(after.bottom - after.top, (before.bottom - before.top) * 3 / 4 - 1);
    ExpectLaidOut(props, "at the smallest");
    /* Read once the readout has shown what the resize made it note (it
     * refreshes on its timer, refilling the log). */
    int readout = 0, log = 0, windows = 0;
    EXPECT_TRUE(WaitUntil([&] {
        readout = ReadoutLinesShown(props);
        log = ListItemsShown(GetDlgItem(props, IDC_PROPS_LOG));
        windows = ListItemsShown(GetDlgItem(props, IDC_PROPS_WINDOWS));
        return readout >= 3 && log >= 3 && windows >= 1;
    })) << readout << " readout lines, " << log << " log lines and " << windows << " windows shown";
}

TEST_F(WindowPropsWindow, ItComesBackWhereItWasLeftAsLarge)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    ASSERT_TRUE(DragBottomLeft(props, -80, 60)) << "the window has a sizing frame";
    RECT left;
    GetWindowRect(props, &left);
    Activate(props);
    RECT rc;
    GetWindowRect(props, &rc);
    POINT caption;
    ASSERT_TRUE(FramePointIn(props, HTCAPTION, {rc.left + 20, rc.top, rc.left + 60, rc.top + 40}, &caption));
    ASSERT_TRUE(DragOnScreen(props, caption, {caption.x - 90, caption.y + 50}));
    /* Where the drag left it: on a loaded machine the system may take up
     * the drag a step late, so the place is read, not computed. */
    ASSERT_TRUE(WaitUntil([&] {
        GetWindowRect(props, &rc);
        return rc.left < left.left - 45 && rc.top > left.top + 25;
    })) << "the drag moved the window";
    SyncGui();
    GetWindowRect(props, &rc);
    PostMessageA(props, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitWindowGone(props));

    props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    RECT again;
    GetWindowRect(props, &again);
    EXPECT_TRUE(EqualRect(&rc, &again)) << "(" << again.left << ", " << again.top << ") - (" << again.right << ", "
                                        << again.bottom << ") instead of (" << rc.left << ", " << rc.top << ") - ("
                                        << rc.right << ", " << rc.bottom << ")";
    ExpectLaidOut(props, "opened again");
}

/* Alt and a letter's key, without Shift: the WM_SYSCHAR that
 * TranslateMessage posts for the keystroke, the small letter in code page
 * 1251 (Wine's keyboard of the tests' display has no Cyrillic letters), to
 * the control that has the focus; the program's message loop gives it to
 * the dialog as it gives a keystroke's. */
static void PressAltWith(wchar_t letter)
{
    letter = (wchar_t)(uintptr_t)CharLowerW((LPWSTR)(uintptr_t)letter);
    char character = 0;
    WideCharToMultiByte(1251, 0, &letter, 1, &character, 1, NULL, NULL);
    PostMessageA(ProgramFocus(), WM_SYSCHAR, (WPARAM)(unsigned char)character, 0x20000001);
    SyncGui();
}

/* The mnemonic of a control's text: the letter after '&', upper case. */
static wchar_t MnemonicOf(HWND control)
{
    const std::string text = WindowText(control);
    size_t at = text.find('&');
    if (at == std::string::npos || at + 1 >= text.size())
        return 0;
    wchar_t letter = 0;
    MultiByteToWideChar(1251, 0, &text[at + 1], 1, &letter, 1);
    return (wchar_t)(uintptr_t)CharUpperW((LPWSTR)(uintptr_t)letter);
}

TEST_F(WindowPropsWindow, EachMnemonicLandsOnTheControlItNames)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    std::set<wchar_t> letters;
    size_t named = 0;
    for (HWND child : ChildWindows(props))
        if (wchar_t letter = MnemonicOf(child)) {
            letters.insert(letter);
            named++;
        }
    EXPECT_EQ(named, letters.size()) << "no two controls share a mnemonic";

    const struct {
        int label, control;
    } cases[] = {
        {IDC_PROPS_READOUT_LABEL, IDC_PROPS_READOUT},
        {IDC_PROPS_LOG_LABEL, IDC_PROPS_LOG},
        {IDC_PROPS_WINDOWS_LABEL, IDC_PROPS_WINDOWS},
        {IDC_PROPS_FREQUENT, IDC_PROPS_FREQUENT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(WindowText(GetDlgItem(props, c.label)));
        wchar_t letter = MnemonicOf(GetDlgItem(props, c.label));
        ASSERT_NE(0, letter) << "the label has a mnemonic";
        Activate(props);
        /* The focus elsewhere first, so that landing on the control shows. */
        HWND elsewhere = GetDlgItem(props, c.control == IDC_PROPS_READOUT ? IDC_PROPS_LOG : IDC_PROPS_READOUT);
        RunOnGuiThread([&] { SetFocus(elsewhere); });
        ASSERT_EQ(elsewhere, ProgramFocus());
        const bool ticked = Checked(props, IDC_PROPS_FREQUENT);
        PressAltWith(letter);
        HWND control = GetDlgItem(props, c.control);
        EXPECT_TRUE(WaitUntil([&] { return ProgramFocus() == control; }, 2000))
            << "the focus is on its control, not on " << GetDlgCtrlID(ProgramFocus());
        if (c.control == IDC_PROPS_FREQUENT) {
            EXPECT_TRUE(WaitUntil([&] { return Checked(props, IDC_PROPS_FREQUENT) != ticked; }, 2000)) << "ticked";
        }
    }
}
