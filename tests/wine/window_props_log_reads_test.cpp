/* window_props_log_reads_test.cpp: what the log reads of the parameters
 * of a minimize by the button, a resize by the frame, a key press and a
 * menu command, made as a user makes them, and its filter applied to the
 * lines already shown.
 */
#include "tests/wine/window_props_support.h"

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
