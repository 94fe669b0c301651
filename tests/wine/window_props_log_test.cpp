/* window_props_log_test.cpp: the log of the messages the chosen window
 * gets: a click's and a double click's messages, a new window's creation,
 * mouse moves left out unless asked, the last 500 of 10,000 lines kept, and
 * the selected lines copied with Ctrl+C.
 */
#include "tests/wine/window_props_support.h"

using WindowPropsLog = ProgramTest;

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
