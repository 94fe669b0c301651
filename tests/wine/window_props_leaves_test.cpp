/* window_props_leaves_test.cpp: the live window is the same, in its facts
 * and its pixels, with the readout open and closed, and has its own window
 * procedure back once the readout is closed.
 */
#include "tests/wine/window_props_support.h"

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
