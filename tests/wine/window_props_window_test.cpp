/* window_props_window_test.cpp: the window of "Свойства окна" itself,
 * resized by its frame, shows more lines, keeps every control apart and
 * its text whole down to its smallest size, comes back where it was left,
 * and each label's mnemonic lands on the control it names.
 */
#include "tests/wine/window_props_support.h"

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

TEST_F(WindowPropsWindow, EachMnemonicLandsOnTheControlItNames)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    size_t named = 0;
    size_t letters = DistinctMnemonics(props, &named);
    EXPECT_EQ(named, letters) << "no two controls share a mnemonic";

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
