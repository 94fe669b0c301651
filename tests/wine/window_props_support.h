/* window_props_support.h: what the suites of "Свойства окна" share: the
 * window opened by its menu command, its readout and log read from its
 * edit control and list boxes as a user (or an accessibility tool) reads
 * them, the words of a readout's sections, the window of a case made by the
 * menu command with its readout shown, and the mouse moved across a
 * window.
 */
#ifndef LUMEVRA_TESTS_WINE_WINDOW_PROPS_SUPPORT_H
#define LUMEVRA_TESTS_WINE_WINDOW_PROPS_SUPPORT_H

#include "tests/wine/experimental_support.h"

#include <map>
#include <set>
#include <sstream>

#include "readout/readout.h"

static const char PropsCaption[] = "Свойства окна";

/* How long the readout may take to follow a change. */
static const DWORD FollowMilliseconds = 1000;

/* Opens the readout with its menu command. */
inline HWND OpenReadout()
{
    MenuCommand(hMainWnd, IDM_WINDOWPROPS);
    return WaitForDialog(PropsCaption);
}

/* The readout as it stands between two of its updates: its length and its
 * text are read by two messages, and the program may remake it between
 * them, so a read counts once the next one agrees with it. */
inline std::string ReadoutText(HWND props)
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

inline std::vector<std::string> ListLinesOnce(HWND list)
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
inline std::vector<std::string> ListLines(HWND list)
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

inline std::vector<std::string> LogLines(HWND props)
{
    return ListLines(GetDlgItem(props, IDC_PROPS_LOG));
}

inline std::string Hex8(uint32_t value)
{
    char text[16];
    snprintf(text, sizeof text, "0x%08X", (unsigned)value);
    return text;
}

inline bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

/* The lines of a section: the bit lines ("    NAME: STORY") right after the
 * line that starts with the heading. */
inline std::vector<std::string> SectionBits(const std::string &text, const std::string &heading, std::string *headLine)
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

inline BitLine SplitBitLine(const std::string &line)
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
inline bool ValueOfName(const OptionEntry (&rows)[N], const std::string &name, uint32_t *value)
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

inline bool StartsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

/* One word of the readout against the window: its heading, and lines that
 * name, in the option tables' words, exactly the bits asked for (a line
 * "...: запрошен" only for bits all asked for) and each bit the window has
 * beyond them, or lost of them, on a line of its own. */
template <int N>
inline void ExpectWord(const std::string &text, const char *heading, const char *now, const OptionEntry (&rows)[N],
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
inline std::vector<std::string> RequestedNames(const std::string &text, const char *heading)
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
inline bool WaitReadoutOf(HWND props, HWND hwnd, std::string *text)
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

inline Requested RequestedNow()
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
inline void CheckNewWindow(HWND props, const std::string &what)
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

/* What a student ticks, and the names the readout must give what was
 * asked for: each combined constant with its parts, a shared bit by the
 * row that applies to the window, the other names in parentheses. */
struct NamedCase {
    const char *what;
    std::initializer_list<const char *> styles, exStyles;
    bool child;   /* of the main window, at a place of its own */
    std::vector<std::string> styleNames, exStyleNames;
};

/* The window of a case made by the menu command, its readout shown. */
inline HWND MakeNamedCase(HWND props, const NamedCase &c, std::string *text)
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

/* How many of the lines start so. */
inline size_t CountStartingWith(const std::vector<std::string> &lines, const std::string &start)
{
    size_t n = 0;
    for (const std::string &line : lines)
        n += line.compare(0, start.size(), start) == 0;
    return n;
}

/* Each message name with the two spaces that follow it in a log line. */
inline std::string Logged(const char *name)
{
    return std::string(name) + "  wParam";
}

/* A window of its own place, and the readout on it (its text in *text
 * when asked for). */
inline HWND LoggedWindow(HWND *props, std::string *text = nullptr)
{
    CommitPosition(100, 80, 400, 300);
    *props = OpenReadout();
    if (*props == NULL)
        return NULL;
    HWND hwnd = CreateByMenu();
    std::string shown;
    if (hwnd != NULL && !WaitReadoutOf(*props, hwnd, text != nullptr ? text : &shown))
        return NULL;
    return hwnd;
}

/* The mouse moved across the window's client area in absolute steps, the
 * window in front (activating the readout may raise its owner, the main
 * window, over it). */
inline void MoveAcross(HWND hwnd)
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

#endif
