/* page_binding_test.cpp: the pages of the parameter dialogs as the user
 * meets them: every page shows the working values and reads its controls
 * back by their rules (check boxes, radio groups, drop-down lists, position
 * boxes, texts, numbers, the background pair), and every option shows its
 * tooltip, also after tab switches and when no tooltip control can be made.
 * Expected texts are those of the option tables, written out here.
 */
#include "tests/wine/harness.h"
#include "tests/wine/dialog_cases.h"

#include <commctrl.h>
#include <string.h>

#include <algorithm>

#include "codegen/source.h"
#include "dialogs/internal.h"
#include "resources/resource.h"
#include "seams/faults.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"
#include "tests/common/tooltip_texts.h"

namespace {

/* ---- Fixtures: the controls with a tooltip, page by page, in the order
 * of registration; their texts are those of the option tables
 * (tests/common/tooltip_texts.h). */

const int StyleIconTools[] = {
    1126,  /* IDI_APPLICATION */
    1127,  /* IDI_ASTERISK */
    1128,  /* IDI_ERROR */
    1129,  /* IDI_EXCLAMATION */
    1130,  /* IDI_HAND */
    1131,  /* IDI_INFORMATION */
    1132,  /* IDI_QUESTION */
    1133,  /* IDI_WARNING */
    1134,  /* IDI_WINLOGO */
    1056,  /* CS_BYTEALIGNCLIENT */
    1057,  /* CS_BYTEALIGNWINDOW */
    1058,  /* CS_CLASSDC */
    1059,  /* CS_DBLCLKS */
    1060,  /* CS_GLOBALCLASS */
    1061,  /* CS_HREDRAW */
    1062,  /* CS_NOCLOSE */
    1063,  /* CS_OWNDC */
    1064,  /* CS_PARENTDC */
    1065,  /* CS_SAVEBITS */
    1066,  /* CS_VREDRAW */
};
// The group's NULL button (IDC_CURSOR_NULL, row 0 of CursorOptions) is left out because it has no
// tooltip. ExpectTools compares the number of tools exactly, so an entry added here without a
// registered tool fails the test.
const int CursorTools[] = {
    1136,  /* IDC_APPSTARTING */
    1137,  /* IDC_ARROW */
    1138,  /* IDC_CROSS */
    1139,  /* IDC_HELP */
    1140,  /* IDC_IBEAM */
    1141,  /* IDC_NO */
    1142,  /* IDC_SIZEALL */
    1143,  /* IDC_SIZENESW */
    1144,  /* IDC_SIZENS */
    1145,  /* IDC_SIZENWSE */
    1146,  /* IDC_SIZEWE */
    1147,  /* IDC_UPARROW */
    1148,  /* IDC_WAIT */
};
// These are in row order but one behind BackgroundOptions, whose row 0 is the NULL button:
// WHITE_BRUSH is element 6 here and row 7 there, COLOR_WINDOWTEXT element 25 here and row 26
// there.
const int BackgroundTools[] = {
    1097,  /* BLACK_BRUSH */
    1098,  /* DKGRAY_BRUSH */
    1099,  /* GRAY_BRUSH */
    1100,  /* HOLLOW_BRUSH */
    1101,  /* LTGRAY_BRUSH */
    1102,  /* NULL_BRUSH */
    1103,  /* WHITE_BRUSH */
    1104,  /* COLOR_ACTIVEBORDER */
    1105,  /* COLOR_ACTIVECAPTION */
    1106,  /* COLOR_APPWORKSPACE */
    1107,  /* COLOR_BACKGROUND */
    1108,  /* COLOR_BTNFACE */
    1109,  /* COLOR_BTNSHADOW */
    1110,  /* COLOR_BTNTEXT */
    1111,  /* COLOR_CAPTIONTEXT */
    1112,  /* COLOR_GRAYTEXT */
    1113,  /* COLOR_HIGHLIGHT */
    1114,  /* COLOR_HIGHLIGHTTEXT */
    1115,  /* COLOR_INACTIVEBORDER */
    1116,  /* COLOR_INACTIVECAPTION */
    1117,  /* COLOR_MENU */
    1118,  /* COLOR_MENUTEXT */
    1119,  /* COLOR_SCROLLBAR */
    1120,  /* COLOR_WINDOW */
    1121,  /* COLOR_WINDOWFRAME */
    1122,  /* COLOR_WINDOWTEXT */
};
// This table has no NULL row to skip, so positions here equal the rows of WindowStyleOptions:
// WS_OVERLAPPEDWINDOW is number 15 in both, WS_VSCROLL number 25.
const int WindowStyleTools[] = {
    1021,  /* WS_BORDER */
    1022,  /* WS_CAPTION */
    1023,  /* WS_CHILD */
    1024,  /* WS_CLIPCHILDREN */
    1025,  /* WS_CLIPSIBLINGS */
    1026,  /* WS_DISABLED */
    1027,  /* WS_DLGFRAME */
    1028,  /* WS_GROUP */
    1029,  /* WS_HSCROLL */
    1030,  /* WS_ICONIC */
    1031,  /* WS_MAXIMIZE */
    1032,  /* WS_MAXIMIZEBOX */
    1033,  /* WS_MINIMIZE */
    1034,  /* WS_MINIMIZEBOX */
    1035,  /* WS_OVERLAPPED */
    1036,  /* WS_OVERLAPPEDWINDOW */
    1037,  /* WS_POPUP */
    1038,  /* WS_POPUPWINDOW */
    1039,  /* WS_SIZEBOX */
    1040,  /* WS_SYSMENU */
    1041,  /* WS_TABSTOP */
    1042,  /* WS_THICKFRAME */
    1043,  /* WS_TILED */
    1044,  /* WS_TILEDWINDOW */
    1045,  /* WS_VISIBLE */
    1046,  /* WS_VSCROLL */
};
// The order matters as much as the content, since ExpectTools matches the n-th id with the n-th
// tool the tooltip control enumerates. Element 18, WS_EX_TOPMOST, is also row 18 of
// ExStyleOptions.
const int ExStyleTools[] = {
    1000,  /* WS_EX_ACCEPTFILES */
    1001,  /* WS_EX_APPWINDOW */
    1002,  /* WS_EX_CLIENTEDGE */
    1003,  /* WS_EX_CONTEXTHELP */
    1004,  /* WS_EX_CONTROLPARENT */
    1005,  /* WS_EX_DLGMODALFRAME */
    1006,  /* WS_EX_LEFT */
    1007,  /* WS_EX_LEFTSCROLLBAR */
    1008,  /* WS_EX_LTRREADING */
    1009,  /* WS_EX_MDICHILD */
    1010,  /* WS_EX_NOPARENTNOTIFY */
    1011,  /* WS_EX_OVERLAPPEDWINDOW */
    1012,  /* WS_EX_PALETTEWINDOW */
    1013,  /* WS_EX_RIGHT */
    1014,  /* WS_EX_RIGHTSCROLLBAR */
    1015,  /* WS_EX_RTLREADING */
    1016,  /* WS_EX_STATICEDGE */
    1017,  /* WS_EX_TOOLWINDOW */
    1018,  /* WS_EX_TOPMOST */
    1019,  /* WS_EX_TRANSPARENT */
    1020,  /* WS_EX_WINDOWEDGE */
};
// Options with the same Win32 value, such as SW_MAXIMIZE and SW_SHOWMAXIMIZED, are still separate
// controls with a tool each, so both ids belong here.
const int ShowTools[] = {
    1182,  /* SW_HIDE */
    1183,  /* SW_MAXIMIZE */
    1184,  /* SW_MINIMIZE */
    1185,  /* SW_RESTORE */
    1186,  /* SW_SHOW */
    1187,  /* SW_SHOWDEFAULT */
    1188,  /* SW_SHOWMAXIMIZED */
    1189,  /* SW_SHOWMINIMIZED */
    1190,  /* SW_SHOWMINNOACTIVE */
    1191,  /* SW_SHOWNA */
    1192,  /* SW_SHOWNOACTIVATE */
    1193,  /* SW_SHOWNORMAL */
};

/* ---- Driving the dialogs ------------------------------------------------ */

std::string ListItem(HWND list, int index)
{
    char text[256] = "";
    // CB_GETLBTEXT takes no buffer size, so the length is asked first. It does not count the
    // terminator: 255 characters still fit into the 256 bytes, while 256 or more leave the text
    // empty.
    if (SendMessageA(list, CB_GETLBTEXTLEN, index, 0) < (LRESULT)sizeof text)
        SendMessageA(list, CB_GETLBTEXT, index, (LPARAM)text);
    return text;
}

// Reads the items in list order, so a comparison with an expected vector also finds duplicates and
// changed order. If the handle is no combo box that answers with a positive count, the loop does
// not run and the result is empty.
std::vector<std::string> ListItems(HWND list)
{
    std::vector<std::string> items;
    int n = (int)SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        items.push_back(ListItem(list, i));
    return items;
}

// Push buttons and group boxes share the window class "Button" with check boxes, so the class
// alone does not decide; the button type in the style does. A box turned into a three-state one is
// not counted.
bool IsOptionButton(HWND control)
{
    if (ClassNameOf(control) != "Button")
        return false;
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared whole. BS_AUTORADIOBUTTON is 9 and BS_DEFPUSHBUTTON 1: testing single bits
    // would confuse them.
    LONG type = StyleOf(control) & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON;
}

/* Ids of the page's check boxes and radio buttons that are checked. */
std::vector<int> CheckedButtons(HWND page)
{
    std::vector<int> ids;
    for (HWND control : ChildWindows(page))
        if (IsOptionButton(control) && SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            ids.push_back(GetDlgCtrlID(control));
    // Sorted by id so that the result does not depend on the order in which the page's children
    // are listed. ExpectPageShows sorts its expected ids the same way before comparing.
    std::sort(ids.begin(), ids.end());
    return ids;
}

/* ---- Reading tooltips back ---------------------------------------------- */

/* The tooltip controls of a dialog (owned by it, as pop-ups of its pages). */
std::vector<HWND> TooltipsOf(HWND dialog)
{
    // Tooltip controls are owned pop-ups, not children of the page, so they are sought among the
    // thread's windows by class and owner. Those made for pages no longer on screen are found too,
    // as long as the dialog that owns them lives.
    std::vector<HWND> tips;
    for (HWND w : GuiThreadWindows())
        if (ClassNameOf(w) == "tooltips_class32" && GetWindow(w, GW_OWNER) == dialog)
            tips.push_back(w);
    return tips;
}

// One registered tool as the tooltip control reports it. Its text is fetched by two different
// messages, and ExpectTools requires both answers to match the expected string.
struct ToolSeen {
    UINT flags;
    // The window the tool was registered for; ExpectTools wants the page here, not the dialog.
    HWND hwnd;
    // Taken from the tool's uId, which is a window handle only when TTF_IDISHWND is set;
    // ExpectTools checks that flag together with the handle.
    HWND control;
    std::string text;       /* by TTM_ENUMTOOLSW */
    std::string textAgain;  /* by TTM_GETTEXTW */
};

/* The wide messages: their A forms return at most 80 bytes of a text. */
std::string InCodePage1251(const wchar_t *text)
{
    // Code page 1251 has one byte per character, so 2048 bytes are ample for the 1024-character
    // buffers that the callers pass. The length -1 makes the conversion include the terminating
    // zero.
    char bytes[2048] = "";
    WideCharToMultiByte(1251, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    return bytes;
}

// Walks the tools by index and asks for each text a second time by the tool's identity. The
// returned entries own their strings, so they stay valid after the tooltip control is gone.
std::vector<ToolSeen> ToolsOf(HWND tooltip)
{
    std::vector<ToolSeen> tools;
    int n = (int)SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        // The buffers are static and shared by all calls, so this function must not run on two
        // threads at once. Each text is converted into a string of its own before the next round
        // overwrites it.
        static wchar_t text[1024], again[1024];
        // Emptied in every round, so that a tool that delivers no text reads as empty and not as
        // the text of the tool before it.
        text[0] = again[0] = L'\0';
        TOOLINFOW info = {};
        // This size covers the structure up to lpszText, the last field used here. Older versions
        // of the common controls refuse a structure that claims to be larger.
        info.cbSize = TTTOOLINFOW_V1_SIZE;
        info.lpszText = text;
        // TTM_ENUMTOOLSW is given no buffer size, so the buffer has to be big enough beforehand. A
        // failed call ends the walk early, and the shorter list then fails the count check in
        // ExpectTools.
        if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, i, (LPARAM)&info))
            break;
        // A tool is identified by the pair hwnd and uId. Both are copied into a fresh structure,
        // so the second text comes from a lookup by identity and not from what the enumeration
        // left behind.
        TOOLINFOW query = {};
        query.cbSize = TTTOOLINFOW_V1_SIZE;
        query.hwnd = info.hwnd;
        query.uId = info.uId;
        query.lpszText = again;
        // The size is passed in characters, not bytes: sizeof again divided by the size of one
        // wchar_t gives 1024.
        SendMessageW(tooltip, TTM_GETTEXTW, sizeof again / sizeof again[0], (LPARAM)&query);
        tools.push_back({info.uFlags, info.hwnd, (HWND)info.uId, InCodePage1251(text),
                         InCodePage1251(again)});
    }
    return tools;
}

/* All tools of all the dialog's tooltip controls. */
std::vector<ToolSeen> DialogTools(HWND dialog)
{
    // The tools of all the dialog's tooltip controls go into one list, including those of controls
    // left from earlier pages. A tool that outlived its page therefore shows up as one too many in
    // ExpectTools.
    std::vector<ToolSeen> all;
    for (HWND tip : TooltipsOf(dialog))
        for (const ToolSeen &t : ToolsOf(tip))
            all.push_back(t);
    return all;
}

// Checks that the dialog's tools are exactly the expected ones, in order, and belong to the page
// now on screen. With a count of 0, expected may be NULL, since the loop that reads it does not
// run.
void ExpectTools(HWND dialog, const int *expected, int count)
{
    HWND page = PageOf(dialog);
    std::vector<ToolSeen> tools = DialogTools(dialog);
    // Must come before the loop, which indexes tools up to count. Being an ASSERT, it leaves only
    // this function on failure; the calling test goes on.
    ASSERT_EQ((int)tools.size(), count) << "the page on screen has one tool per option";
    for (int i = 0; i < count; i++) {
        SCOPED_TRACE(expected[i]);
        const char *text = TooltipTextOfControl(expected[i]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(GetDlgCtrlID(tools[i].control), expected[i]);
        EXPECT_EQ(GetParent(tools[i].control), page);
        EXPECT_EQ(tools[i].hwnd, page);
        // Compared as a whole, so an additional flag fails as well. TTF_SUBCLASS lets the tooltip
        // control watch the option's mouse messages itself, which the hovering test depends on.
        EXPECT_EQ(tools[i].flags, (UINT)(TTF_IDISHWND | TTF_SUBCLASS));
        EXPECT_EQ(tools[i].text, text);
        EXPECT_EQ(tools[i].textAgain, text);
    }
}

/* Moves the mouse onto a control, as a user hovers over it: a few steps
 * of one pixel towards its middle, each to an absolute screen point. */
void HoverOver(HWND control)
{
    RECT rc;
    GetWindowRect(control, &rc);
    // Starts two pixels left of the middle, so the five steps end two pixels right of it. For a
    // control from 100 to 200, x runs from 148 to 152.
    int x = (rc.left + rc.right) / 2 - 2, y = (rc.top + rc.bottom) / 2;
    for (int i = 0; i < 5; i++) {
        INPUT in = {};
        in.type = INPUT_MOUSE;
        // Absolute mouse input measures the screen as 65536 units, whatever its resolution. Adding
        // 32768 aims at the middle of the pixel, so rounding does not hit its neighbour: on a
        // screen 1024 wide, x = 148 gives 9504, which is 148.5 pixels.
        in.mi.dx = ((x + i) * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
        in.mi.dy = (y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
        in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &in, sizeof in);
        // Each step is handled before the next is sent, so that the control sees separate moves
        // and not one jump.
        WaitInputHandled();
    }
}

/* ---- Every page shows the working values -------------------------------- */

struct ShownPageCase {
    // Tells which dialog the case belongs to; VisitAndAccept compares this pointer by address, so
    // it must point at one of the shared DialogCase objects and not at a copy.
    const DialogCase *dialog;
    int tab;
    std::vector<int> checked;                         /* every other box is clear */
    std::vector<std::pair<int, const char *>> texts;  /* field id, text shown */
    std::vector<std::pair<int, int>> selections;      /* list id, item selected */
};

void ExpectPageShows(HWND dialog, const ShownPageCase &c)
{
    HWND page = PageOf(dialog);
    std::vector<int> expected = c.checked;
    std::sort(expected.begin(), expected.end());
    // Both lists are sorted and compared whole, so a box that is checked without being expected
    // fails just as a missing one does.
    EXPECT_EQ(CheckedButtons(page), expected);
    for (const auto &t : c.texts)
        EXPECT_EQ(WindowText(GetDlgItem(page, t.first)), t.second) << "field " << t.first;
    for (const auto &s : c.selections)
        EXPECT_EQ(SendDlgItemMessageA(page, s.first, CB_GETCURSEL, 0, 0), s.second)
            << "list " << s.first;
}

/* Visits the pages of each case's dialog in order and closes with OK. */
void VisitAndAccept(const std::vector<ShownPageCase> &cases)
{
    // Goes dialog by dialog, so cases of one dialog share a single opening even if others stand
    // between them. The pages left by a tab switch, and not only the last one, thereby have to
    // survive until OK.
    for (const DialogCase *d : {&ClassCase, &WindowCase, &DisplayCase}) {
        HWND dialog = NULL;
        for (const ShownPageCase &c : cases) {
            if (c.dialog != d)
                continue;
            SCOPED_TRACE(std::string(d->name) + " tab " + std::to_string(c.tab));
            // Opened at the first case that needs it. A dialog without any case is never opened,
            // and the check after the inner loop then skips closing it.
            if (dialog == NULL)
                dialog = Open(*d);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(ShowTab(*d, dialog, c.tab));
            ExpectPageShows(dialog, c);
        }
        if (dialog != NULL) {
            ASSERT_TRUE(CloseWith(dialog, IDOK));
        }
    }
}

/* The committed settings, row by row, and the two texts. */
std::vector<uint32_t> CommittedState()
{
    // Each row adds two entries, its flag and then its value, so two snapshots can be compared
    // element by element. The texts themselves are not in the vector; the tests compare
    // committedCaption and committedText separately.
    std::vector<uint32_t> state;
    for (const OptionTable &t : OptionTables)
        for (int r = 0; r < t.count; r++) {
            state.push_back((uint32_t)t.rows[r].selected);
            state.push_back(t.rows[r].value);
        }
    return state;
}

}  // namespace

using PageBindingShow = ProgramTest;

TEST_F(PageBindingShow, EveryPageShowsTheDefaults)
{
    const std::vector<ShownPageCase> cases = {
        {&ClassCase, 0, {IDC_IDI_APPLICATION}, {}, {}},
        {&ClassCase, 1, {IDC_IDC_ARROW}, {}, {{IDC_WNDPROC, 0}, {IDC_CLASSMENU, 0}}},
        {&ClassCase, 2, {IDC_WHITE_BRUSH}, {}, {}},
        {&WindowCase, 0, {IDC_WS_OVERLAPPEDWINDOW}, {}, {}},
        {&WindowCase, 1, {}, {}, {}},
        {&WindowCase, 2, {},
         {{IDC_POS_X, "CW_USEDEFAULT"}, {IDC_POS_Y, "CW_USEDEFAULT"},
          {IDC_POS_WIDTH, "CW_USEDEFAULT"}, {IDC_POS_HEIGHT, "CW_USEDEFAULT"},
          {IDC_CAPTION, "Настраиваемое окно"}},
         {{IDC_WINDOWMENU, 0}, {IDC_PARENT, 0}, {IDC_WINDOWCLASS, 0}}},
        {&DisplayCase, 0, {IDC_SW_SHOWNORMAL}, {}, {}},
        {&DisplayCase, 1, {IDC_TEXT_OPAQUE, IDC_EVENT_NONE},
         {{IDC_TEXT, "Выводимый текст"}, {IDC_TEXT_X, "10"}, {IDC_TEXT_Y, "10"}}, {}},
    };
    // Taken before any dialog opens. Accepting all three dialogs unchanged must leave these
    // numbers, both texts and the generated source in the viewer as they were.
    std::vector<uint32_t> before = CommittedState();
    std::string text = WindowText(hEditWnd);
    VisitAndAccept(cases);
    EXPECT_EQ(CommittedState(), before) << "every page read back what it showed";
    EXPECT_STREQ(committedCaption, "Настраиваемое окно");
    EXPECT_STREQ(committedText, "Выводимый текст");
    EXPECT_EQ(WindowText(hEditWnd), text);
}

TEST_F(PageBindingShow, EveryPageShowsArrangedValuesAndReadsThemBack)
{
    // The option tables belong to the running program, so they are changed on its GUI thread and
    // not from the test's thread beside it.
    RunOnGuiThread([] {
        for (int r : {0, 3, 10})
            ClassStyleOptions[r].selected = 1;
        // The default has to be cleared as well: a radio group shows its first set flag, so row 1
        // would win over row 9, and OK would then clear row 9.
        IconOptions[1].selected = 0;
        IconOptions[9].selected = 1;
        CursorOptions[2].selected = 0;
        CursorOptions[13].selected = 1;
        ClassChoiceOptions[0].value = 2;
        ClassChoiceOptions[1].value = 1;
        BackgroundOptions[7].selected = 0;
        BackgroundOptions[26].selected = 1;
        WindowStyleOptions[15].selected = 0;
        WindowStyleOptions[0].selected = 1;
        WindowStyleOptions[25].selected = 1;
        ExStyleOptions[2].selected = 1;
        ExStyleOptions[18].selected = 1;
        // Values are stored unsigned but shown signed: -5 is kept as 4294967291 and must appear in
        // the box as "-5".
        WindowChoiceOptions[0].value = (uint32_t)-5;
        WindowChoiceOptions[1].value = 0;
        WindowChoiceOptions[2].value = 300;
        // This is the value of CW_USEDEFAULT, so the box must show the name and not a number.
        WindowChoiceOptions[3].value = 0x80000000u;
        strcpy(committedCaption, "Окно");
        WindowChoiceOptions[5].value = 2;
        WindowChoiceOptions[6].value = 1;
        WindowChoiceOptions[7].value = 1;
        ShowOptions[11].selected = 0;
        ShowOptions[0].selected = 1;
        strcpy(committedText, "abc");
        TextOptions[1].value = (uint32_t)-3;
        TextOptions[2].value = 77;
        TextOptions[3].selected = 0;   /* neither opaque nor transparent */
        TextOptions[4].selected = 0;
        TextOptions[5].selected = 0;
        TextOptions[8].selected = 1;
    });
    const std::vector<ShownPageCase> cases = {
        {&ClassCase, 0, {IDC_CS_BYTEALIGNCLIENT, IDC_CS_DBLCLKS, IDC_CS_VREDRAW, IDC_IDI_WINLOGO},
         {}, {}},
        {&ClassCase, 1, {IDC_IDC_WAIT}, {}, {{IDC_WNDPROC, 2}, {IDC_CLASSMENU, 1}}},
        {&ClassCase, 2, {IDC_COLOR_WINDOWTEXT}, {}, {}},
        {&WindowCase, 0, {IDC_WS_BORDER, IDC_WS_VSCROLL}, {}, {}},
        {&WindowCase, 1, {IDC_WS_EX_CLIENTEDGE, IDC_WS_EX_TOPMOST}, {}, {}},
        {&WindowCase, 2, {},
         {{IDC_POS_X, "-5"}, {IDC_POS_Y, "0"}, {IDC_POS_WIDTH, "300"},
          {IDC_POS_HEIGHT, "CW_USEDEFAULT"}, {IDC_CAPTION, "Окно"}},
         {{IDC_WINDOWMENU, 2}, {IDC_PARENT, 1}, {IDC_WINDOWCLASS, 1}}},
        {&DisplayCase, 0, {IDC_SW_HIDE}, {}, {}},
        /* With opaque 0 the transparent button shows, whatever its flag. */
        {&DisplayCase, 1, {IDC_TEXT_TRANSPARENT, IDC_EVENT_LBUTTONDBLCLK},
         {{IDC_TEXT, "abc"}, {IDC_TEXT_X, "-3"}, {IDC_TEXT_Y, "77"}}, {}},
    };
    // Taken after the arrangement, so it holds the arranged values with both flags of the
    // background pair at 0.
    std::vector<uint32_t> before = CommittedState();
    VisitAndAccept(cases);
    /* Read back unchanged, except that reading the pair always leaves
     * exactly one of opaque and transparent set. */
    EXPECT_EQ(TextOptions[3].selected, 0);
    EXPECT_EQ(TextOptions[4].selected, 1);
    // Reading back turned the pair from 0/0 into 0/1. Putting the transparent flag back to 0
    // removes this one expected difference, so that the comparison below can cover all the other
    // rows.
    RunOnGuiThread([] { TextOptions[4].selected = 0; });
    EXPECT_EQ(CommittedState(), before);
    EXPECT_STREQ(committedCaption, "Окно");
    EXPECT_STREQ(committedText, "abc");
    // One search string for all four lines proves their order too: x, y, width and height follow
    // each other as separate arguments in the generated source.
    EXPECT_TRUE(WindowText(hEditWnd).find("\r\n\t\t-5,\r\n\t\t0,\r\n\t\t300,\r\n\t\tCW_USEDEFAULT,\r\n") !=
                std::string::npos);
}

/* ---- Radio groups and the background pair -------------------------------- */

using PageBindingRadio = ProgramTest;

// A group may hold several set flags before the dialog opens; the lowest row wins, and OK leaves
// only that row set. With no flag set, no button is checked and none is set afterwards.
TEST_F(PageBindingRadio, AGroupShowsItsFirstSetFlagAndReadsBackOnlyThatOne)
{
    struct Case {
        const char *name;
        const DialogCase *dialog;
        int tab;
        OptionEntry *rows;
        int count;
        std::vector<int> set;    /* rows with a flag before the opening */
        int shown;               /* the checked button; 0: none */
        int readBack;            /* the only row set after OK; -1: none */
    };
    // Several pairs share one Win32 value: IDI_ERROR and IDI_HAND, WHITE_BRUSH and COLOR_SCROLLBAR
    // (both 0), SW_MAXIMIZE and SW_SHOWMAXIMIZED. A button found by value instead of by row could
    // be the wrong one. The event group starts in the middle of TextOptions, so its row numbers
    // count from TEXT_ROW_NO_EVENT.
    const Case cases[] = {
        {"icons, aliases", &ClassCase, 0, IconOptions, ICON_ROWS, {3, 5}, IDC_IDI_ERROR, 3},
        {"icons, none", &ClassCase, 0, IconOptions, ICON_ROWS, {}, 0, -1},
        {"cursors", &ClassCase, 1, CursorOptions, CURSOR_ROWS, {0, 13}, IDC_CURSOR_NULL, 0},
        {"backgrounds, value 0", &ClassCase, 2, BackgroundOptions, BACKGROUND_ROWS, {7, 23},
         IDC_WHITE_BRUSH, 7},
        {"backgrounds, last", &ClassCase, 2, BackgroundOptions, BACKGROUND_ROWS, {26},
         IDC_COLOR_WINDOWTEXT, 26},
        {"show commands", &DisplayCase, 0, ShowOptions, SHOW_ROWS, {1, 6}, IDC_SW_MAXIMIZE, 1},
        {"show, none", &DisplayCase, 0, ShowOptions, SHOW_ROWS, {}, 0, -1},
        {"events", &DisplayCase, 1, TextOptions + TEXT_ROW_NO_EVENT, 4, {2, 3},
         IDC_EVENT_LBUTTONDOWN, 2},
        {"events, none", &DisplayCase, 1, TextOptions + TEXT_ROW_NO_EVENT, 4, {}, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunOnGuiThread([&c] {
            // All rows of the group are cleared first, which removes the default and whatever the
            // case before left behind.
            for (int r = 0; r < c.count; r++)
                c.rows[r].selected = 0;
            for (int r : c.set)
                c.rows[r].selected = 1;
        });
        HWND dialog = OpenAt(*c.dialog, c.tab);
        ASSERT_NE(dialog, nullptr);
        HWND page = PageOf(dialog);
        for (int r = 0; r < c.count; r++)
            EXPECT_EQ(Checked(page, c.rows[r].controlId), c.rows[r].controlId == c.shown)
                << "row " << r;
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        // A readBack of -1 equals no row number, so for the groups without a flag this expects 0
        // in every row.
        for (int r = 0; r < c.count; r++)
            EXPECT_EQ(c.rows[r].selected, r == c.readBack ? 1 : 0) << "row " << r;
    }
}

TEST_F(PageBindingRadio, TheBackgroundPairFollowsOpaqueAndReadsBackAsExactlyOne)
{
    struct Case {
        int opaque, transparent;
        int shown;
        int opaqueAfter, transparentAfter;
    };
    // All four combinations: the opaque flag alone decides what is shown. 0/0 shows transparent
    // and reads back as 0/1; 1/1 shows opaque and reads back as 1/0.
    const Case cases[] = {
        {0, 0, IDC_TEXT_TRANSPARENT, 0, 1},
        {1, 1, IDC_TEXT_OPAQUE, 1, 0},
        {0, 1, IDC_TEXT_TRANSPARENT, 0, 1},
        {1, 0, IDC_TEXT_OPAQUE, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.opaque) + "/" + std::to_string(c.transparent));
        RunOnGuiThread([&c] {
            TextOptions[TEXT_ROW_OPAQUE].selected = c.opaque;
            TextOptions[TEXT_ROW_TRANSPARENT].selected = c.transparent;
        });
        HWND dialog = OpenAt(DisplayCase, 1);
        ASSERT_NE(dialog, nullptr);
        HWND page = PageOf(dialog);
        EXPECT_TRUE(Checked(page, c.shown));
        EXPECT_FALSE(Checked(page, c.shown == IDC_TEXT_OPAQUE ? IDC_TEXT_TRANSPARENT : IDC_TEXT_OPAQUE));
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        EXPECT_EQ(TextOptions[TEXT_ROW_OPAQUE].selected, c.opaqueAfter);
        EXPECT_EQ(TextOptions[TEXT_ROW_TRANSPARENT].selected, c.transparentAfter);
    }
    /* The user's click on the other button reads back too. */
    HWND dialog = OpenAt(DisplayCase, 1);
    ASSERT_NE(dialog, nullptr);
    // The last case left opaque set, so this click really changes the choice.
    ClickControl(GetDlgItem(PageOf(dialog), IDC_TEXT_TRANSPARENT));
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_TEXT_TRANSPARENT); }));
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    EXPECT_EQ(TextOptions[TEXT_ROW_OPAQUE].selected, 0);
    EXPECT_EQ(TextOptions[TEXT_ROW_TRANSPARENT].selected, 1);
}

TEST_F(PageBindingRadio, AnIndeterminateButtonLeavesItsFlag)
{
    /* The templates hold no three-state button; the test turns two of the
     * class-style boxes into ones, as the check rule allows for. */
    RunOnGuiThread([] {
        // One flag set and one clear, to catch a wrong reading either way: taking the third state
        // as checked would set row 5, taking it as unchecked would clear row 3.
        ClassStyleOptions[3].selected = 1;   /* CS_DBLCLKS */
        ClassStyleOptions[5].selected = 0;   /* CS_HREDRAW */
    });
    HWND dialog = OpenAt(ClassCase, 0);
    ASSERT_NE(dialog, nullptr);
    HWND page = PageOf(dialog);
    RunOnGuiThread([page] {
        for (int id : {IDC_CS_DBLCLKS, IDC_CS_HREDRAW}) {
            HWND box = GetDlgItem(page, id);
            // The old button type is masked out before the new one is put in, because the types
            // are numbers and would mix if merely combined with OR.
            SetWindowLongA(box, GWL_STYLE, (GetWindowLongA(box, GWL_STYLE) & ~BS_TYPEMASK) | BS_AUTO3STATE);
            SendMessageA(box, BM_SETCHECK, BST_INDETERMINATE, 0);
        }
    });
    ASSERT_EQ(IsDlgButtonChecked(page, IDC_CS_DBLCLKS), (UINT)BST_INDETERMINATE);
    // An ordinary box on the same page is clicked as well. Its flag turning to 1 proves that the
    // page was read back, so the two unchanged flags are not simply the result of nothing having
    // happened.
    ClickControl(GetDlgItem(page, IDC_CS_OWNDC));
    ASSERT_TRUE(WaitUntil([&] { return Checked(page, IDC_CS_OWNDC); }));
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    EXPECT_EQ(ClassStyleOptions[3].selected, 1);
    EXPECT_EQ(ClassStyleOptions[5].selected, 0);
    EXPECT_EQ(ClassStyleOptions[7].selected, 1);   /* CS_OWNDC */
}

/* ---- Drop-down lists and the position boxes ------------------------------ */

using PageBindingLists = ProgramTest;

TEST_F(PageBindingLists, ListsHoldTheirItemsOnceHoweverOftenThePageIsCreated)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        int list;
        std::vector<std::string> items;
    };
    const std::vector<std::string> menus = {"NULL", "Экспериментальное", "Меню главной программы"};
    const std::vector<std::string> position = {"CW_USEDEFAULT"};
    const Case cases[] = {
        {&ClassCase, 1, IDC_WNDPROC, {"Экспериментальная", "DefWindowProc", "Главной программы"}},
        {&ClassCase, 1, IDC_CLASSMENU, menus},
        {&WindowCase, 2, IDC_WINDOWMENU, menus},
        {&WindowCase, 2, IDC_PARENT, {"NULL", "Редактируемое окно", "Главное окно программы"}},
        {&WindowCase, 2, IDC_WINDOWCLASS, {"Экспериментальный", "Главной программы"}},
        {&WindowCase, 2, IDC_POS_X, position},
        {&WindowCase, 2, IDC_POS_Y, position},
        {&WindowCase, 2, IDC_POS_WIDTH, position},
        {&WindowCase, 2, IDC_POS_HEIGHT, position},
    };
    for (const DialogCase *d : {&ClassCase, &WindowCase}) {
        int tab = d == &ClassCase ? 1 : 2;
        // Two openings, the first closed with Cancel and the second with OK, so that neither way
        // of closing leaves items behind for the next.
        for (int opening = 0; opening < 2; opening++) {
            HWND dialog = OpenAt(*d, tab);
            ASSERT_NE(dialog, nullptr);
            /* Away and back: the page is created again each time. */
            for (int round = 0; round < 3; round++) {
                // Goes by tab 0, which none of the lists in the table is on, so returning creates
                // the tested page anew. Items added to a list that already had them would appear
                // twice in ListItems.
                ASSERT_TRUE(ShowTab(*d, dialog, 0));
                ASSERT_TRUE(ShowTab(*d, dialog, tab));
            }
            for (const Case &c : cases) {
                if (c.dialog != d)
                    continue;
                SCOPED_TRACE(c.list);
                EXPECT_EQ(ListItems(GetDlgItem(PageOf(dialog), c.list)), c.items);
            }
            ASSERT_TRUE(CloseWith(dialog, opening ? IDOK : IDCANCEL));
        }
    }
}

TEST_F(PageBindingLists, AChosenItemIsReadAsItsIndex)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        int list;
        int choose;
        OptionEntry *row;
    };
    // The last case chooses item 0 for the list that the first case set to 1. Zero therefore has
    // to be written, and cannot be a value that was there all along.
    const Case cases[] = {
        {&ClassCase, 1, IDC_WNDPROC, 1, &ClassChoiceOptions[0]},
        {&ClassCase, 1, IDC_CLASSMENU, 2, &ClassChoiceOptions[1]},
        {&WindowCase, 2, IDC_WINDOWMENU, 1, &WindowChoiceOptions[5]},
        {&WindowCase, 2, IDC_PARENT, 2, &WindowChoiceOptions[6]},
        {&WindowCase, 2, IDC_WINDOWCLASS, 1, &WindowChoiceOptions[7]},
        {&ClassCase, 1, IDC_WNDPROC, 0, &ClassChoiceOptions[0]},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        HWND dialog = OpenAt(*c.dialog, c.tab);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ChooseItem(GetDlgItem(PageOf(dialog), c.list), c.choose));
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        EXPECT_EQ((int32_t)c.row->value, c.choose);
        // A second opening shows that the stored index leads back to the same item; Cancel keeps
        // this look from changing anything.
        dialog = OpenAt(*c.dialog, c.tab);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(SendDlgItemMessageA(PageOf(dialog), c.list, CB_GETCURSEL, 0, 0), c.choose);
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
    /* A working value outside the list selects nothing and reads as -1. */
    RunOnGuiThread([] { WindowChoiceOptions[7].value = 5; });
    HWND dialog = OpenAt(WindowCase, 2);
    ASSERT_NE(dialog, nullptr);
    // The class list has two items, so 5 selects none and the list answers CB_ERR, which is -1. OK
    // stores that answer as it is, replacing the 5.
    EXPECT_EQ(SendDlgItemMessageA(PageOf(dialog), IDC_WINDOWCLASS, CB_GETCURSEL, 0, 0), CB_ERR);
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    EXPECT_EQ((int32_t)WindowChoiceOptions[7].value, -1);
}

using PageBindingPosition = ProgramTest;

TEST_F(PageBindingPosition, APositionBoxReadsCwUseDefaultExactlyAndElseASignedNumber)
{
    struct Case {
        const char *typed;
        bool thenChooseFromList;
        uint32_t value;
        const char *shownAgain;
    };
    // Only the exact spelling counts as the default position: another case or a space before or
    // after it reads as 0, like other text that is no number. An empty box also reads as 0, unlike
    // the text position fields, which keep their old value.
    const Case cases[] = {
        {"CW_USEDEFAULT", false, 0x80000000u, "CW_USEDEFAULT"},
        {"cw_usedefault", false, 0, "0"},
        {" CW_USEDEFAULT", false, 0, "0"},
        {"CW_USEDEFAULT ", false, 0, "0"},
        {"-5", false, (uint32_t)-5, "-5"},
        {"", false, 0, "0"},
        {"2147483647", false, 2147483647u, "2147483647"},
        {"0", false, 0, "0"},
        {"abc", false, 0, "0"},
        {"5", true, 0x80000000u, "CW_USEDEFAULT"},
        {"-2147483647", false, (uint32_t)-2147483647, "-2147483647"},
        {"300", false, 300, "300"},
    };
    const int boxes[] = {IDC_POS_X, IDC_POS_Y, IDC_POS_WIDTH, IDC_POS_HEIGHT};
    for (int i = 0; i < (int)(sizeof cases / sizeof cases[0]); i++) {
        const Case &c = cases[i];
        // Spreads the twelve cases over the four boxes, three to each. Case 9, "5" followed by a
        // choice from the list, falls to box 1, IDC_POS_Y.
        int row = i % 4;
        SCOPED_TRACE(std::string("\"") + c.typed + "\" in box " + std::to_string(row));
        // Starts from a value that no case expects, so that a result of 0 shows that the box was
        // read and not skipped.
        RunOnGuiThread([row] { WindowChoiceOptions[row].value = 123; });
        HWND dialog = OpenAt(WindowCase, 2);
        ASSERT_NE(dialog, nullptr);
        HWND box = GetDlgItem(PageOf(dialog), boxes[row]);
        ASSERT_EQ(WindowText(box), "123");
        ASSERT_TRUE(TypeInto(box, c.typed));
        if (c.thenChooseFromList) {
            // The down arrow moves from the typed number to the list's only item, so the text that
            // is read back is the one chosen and not the "5" typed before.
            PressKey(VK_DOWN);
            ASSERT_TRUE(WaitUntil([&] { return WindowText(box) == "CW_USEDEFAULT"; }));
        }
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        EXPECT_EQ(WindowChoiceOptions[row].value, c.value);
        // The value must also reach the generated source as an argument line of its own, written
        // as the box shows it when opened again.
        std::string line = std::string("\r\n\t\t") + c.shownAgain + ",\r\n";
        EXPECT_NE(WindowText(hEditWnd).find(line), std::string::npos) << line;

        dialog = OpenAt(WindowCase, 2);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(GetDlgItem(PageOf(dialog), boxes[row])), c.shownAgain);
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

/* ---- Texts and numbers --------------------------------------------------- */

using PageBindingText = ProgramTest;

TEST_F(PageBindingText, ALongCaptionOrTextReadsBackAsItsFirst255Characters)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        int field;
        const char *committed;
    };
    const Case cases[] = {
        {&WindowCase, 2, IDC_CAPTION, committedCaption},
        {&DisplayCase, 1, IDC_TEXT, committedText},
    };
    std::string typed;
    // Thirty rounds of ten bytes give 300. The check after the loop also guards the encoding: in
    // UTF-8 the piece would take 14 bytes and the loop would stop at 308.
    while (typed.size() < 300)
        typed += "Окно-12345";   /* ten characters, one byte each */
    ASSERT_EQ(typed.size(), 300u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        HWND dialog = OpenAt(*c.dialog, c.tab);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TypeInto(GetDlgItem(PageOf(dialog), c.field), typed));
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        // The first 255 characters are 25 whole pieces and the five characters "Окно-" of the next
        // one. The cut is made in silence: OK still closes the dialog.
        EXPECT_EQ(std::string(c.committed), typed.substr(0, 255));

        dialog = OpenAt(*c.dialog, c.tab);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(GetDlgItem(PageOf(dialog), c.field)), typed.substr(0, 255));
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
    std::string line = "\r\n\t\t\"" + typed.substr(0, 255) + "\",\r\n";
    EXPECT_NE(WindowText(hEditWnd).find(line), std::string::npos);
}

TEST_F(PageBindingText, TextPositionIsStoredOnlyWhenItIsANumber)
{
    struct Case {
        int field;
        int row;
        const char *typed;
        int32_t value;
        const char *shownAgain;
    };
    // Text that is no number, or none at all, leaves the old 10 in place, while a leading space is
    // accepted: " 8" gives 8. The zero shows that a valid 0 is not mistaken for a failed reading.
    const Case cases[] = {
        {IDC_TEXT_X, TEXT_ROW_X, "abc", 10, "10"},
        {IDC_TEXT_Y, TEXT_ROW_Y, "", 10, "10"},
        {IDC_TEXT_X, TEXT_ROW_X, "-7", -7, "-7"},
        {IDC_TEXT_Y, TEXT_ROW_Y, "25", 25, "25"},
        {IDC_TEXT_X, TEXT_ROW_X, " 8", 8, "8"},
        {IDC_TEXT_Y, TEXT_ROW_Y, "0", 0, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // Both values go back to 10 before each case, so that 10 afterwards means "not stored" and
        // not the result of an earlier case.
        RunOnGuiThread([] {
            TextOptions[TEXT_ROW_X].value = 10;
            TextOptions[TEXT_ROW_Y].value = 10;
        });
        HWND dialog = OpenAt(DisplayCase, 1);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TypeInto(GetDlgItem(PageOf(dialog), c.field), c.typed));
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        EXPECT_EQ((int32_t)TextOptions[c.row].value, c.value);

        dialog = OpenAt(DisplayCase, 1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowText(GetDlgItem(PageOf(dialog), c.field)), c.shownAgain);
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

/* ---- Tooltips -------------------------------------------------------------- */

namespace {

// Joins a dialog page with its expected tools. The count travels beside the pointer because the id
// lists differ in length and a page may have none.
struct TooltipPage {
    const DialogCase *dialog;
    int tab;
    const int *tools;
    int count;
};

// Fills two fields of TooltipPage at once, the pointer and the count. The argument must be an
// array itself, since sizeof on a pointer would give a wrong count.
#define TOOLS(a) a, (int)(sizeof a / sizeof a[0])
// The first three entries must stay the tabs 0, 1 and 2 of ClassCase in this order, because the
// test of switching back and forth uses the tab number as the index into this table.
const TooltipPage TooltipPages[] = {
    {&ClassCase, 0, TOOLS(StyleIconTools)},
    {&ClassCase, 1, TOOLS(CursorTools)},
    {&ClassCase, 2, TOOLS(BackgroundTools)},
    {&WindowCase, 0, TOOLS(WindowStyleTools)},
    {&WindowCase, 1, TOOLS(ExStyleTools)},
    {&WindowCase, 2, NULL, 0},      /* "Прочие": none */
    {&DisplayCase, 0, TOOLS(ShowTools)},
    {&DisplayCase, 1, NULL, 0},     /* "Текст в окне": none */
};

}  // namespace

using PageTooltip = ProgramTest;

TEST_F(PageTooltip, EveryOptionShowsItsStringAndNoOtherControlHasOne)
{
    int total = 0;
    for (const TooltipPage &p : TooltipPages) {
        SCOPED_TRACE(std::string(p.dialog->name) + " tab " + std::to_string(p.tab));
        /* Each page shown first, so it is the only one of its opening. */
        HWND dialog = Open(*p.dialog);
        ASSERT_NE(dialog, nullptr);
        // A dialog opens again on the page last shown, even after Cancel. Switching to the wanted
        // tab, closing and reopening makes that page the first one created, so that exactly one
        // tooltip control exists when they are counted below.
        if (ShownPage(*p.dialog, dialog) != p.tab) {
            ASSERT_TRUE(ShowTab(*p.dialog, dialog, p.tab));
            ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
            dialog = Open(*p.dialog);
            ASSERT_NE(dialog, nullptr);
        }
        ASSERT_EQ(ShownPage(*p.dialog, dialog), p.tab);
        std::vector<HWND> tips = TooltipsOf(dialog);
        ASSERT_EQ(tips.size(), 1u) << "one tooltip control per page";
        // For a pop-up window GetParent returns the owner, so this compares the owner with the
        // dialog although the tools belong to the page.
        EXPECT_EQ(GetParent(tips[0]), dialog) << "owned by the dialog";
        EXPECT_EQ(StyleOf(tips[0]) & (WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP),
                  (LONG)(WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP));
        EXPECT_TRUE(ExStyleOf(tips[0]) & WS_EX_TOPMOST);
        ExpectTools(dialog, p.tools, p.count);
        total += p.count;
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
    // The six lists hold 20, 13, 26, 26, 21 and 12 ids, together 118, which is also the number of
    // string ids from 111 to 228.
    EXPECT_EQ(total, 228 - 111 + 1) << "string ids 111 to 228, each once";
}

TEST_F(PageTooltip, TheToolsOfThePageOnScreenWorkAfterSwitchesBackAndForth)
{
    HWND dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    // Starting from tab 0, these steps take each of the six possible switches between two
    // different tabs (0 to 1, 1 to 2, 2 to 0, 0 to 2, 2 to 1, 1 to 0) and end on tab 1 for the
    // hovering below.
    const int tabs[] = {1, 2, 0, 2, 1, 0, 1};
    int pages = 1;
    for (int tab : tabs) {
        ASSERT_TRUE(ShowTab(ClassCase, dialog, tab));
        pages++;
        SCOPED_TRACE(tab);
        // The earlier controls stay until the dialog closes, so their number grows with each
        // switch, up to 8. ExpectTools still finds only the current page's tools, so the older
        // controls must be empty by then.
        EXPECT_EQ((int)TooltipsOf(dialog).size(), pages) << "a new tooltip control per page";
        ExpectTools(dialog, TooltipPages[tab].tools, TooltipPages[tab].count);
    }
    /* Tab 1 is on screen: hovering over "IDC_CROSS" shows its tooltip. */
    HWND page = PageOf(dialog);
    HWND cross = GetDlgItem(page, IDC_IDC_CROSS);
    HWND shown = NULL;
    HoverOver(cross);
    // Any of the dialog's tooltip controls may be the one to appear, so all are looked at on each
    // try. The assignment inside the return keeps the visible one for the queries below.
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND tip : TooltipsOf(dialog))
            if (IsWindowVisible(tip))
                return (shown = tip) != NULL;
        return false;
    }, 5000)) << "no tooltip appeared";
    static wchar_t text[1024];
    TOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V1_SIZE;
    info.lpszText = text;
    // Asks the visible control which tool it is showing. This ties the pop-up to the cross button,
    // and not merely to some tooltip being visible.
    ASSERT_TRUE(SendMessageW(shown, TTM_GETCURRENTTOOLW, 0, (LPARAM)&info));
    EXPECT_EQ((HWND)info.uId, cross);
    EXPECT_EQ(InCodePage1251(text), "Перекрестье");
    ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    // Windows destroys owned windows together with their owner, so no control from any of the
    // visited pages may remain.
    EXPECT_TRUE(TooltipsOf(dialog).empty()) << "the tooltip controls end with their dialog";
}

TEST_F(PageTooltip, WhenNoTooltipControlCanBeMadeABoxSaysSoAndThePageIsFilled)
{
    struct Case {
        const DialogCase *dialog;
        int failingTab;     /* the page whose creation fails */
        bool atOpening;     /* the first page, or one shown by a switch */
        int checkedOnPage;  /* a default the page shows all the same */
    };
    const Case cases[] = {
        {&WindowCase, 0, true, IDC_WS_OVERLAPPEDWINDOW},
        {&ClassCase, 1, false, IDC_IDC_ARROW},
        {&DisplayCase, 0, true, IDC_SW_SHOWNORMAL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog->name);
        HWND dialog = NULL;
        if (!c.atOpening) {
            dialog = Open(*c.dialog);
            ASSERT_NE(dialog, nullptr);
            // The failing page must not be on screen yet: clicking its tab would then create no
            // page, and the fault would stay armed.
            ASSERT_NE(ShownPage(*c.dialog, dialog), c.failingTab);
            // Armed just before the step that creates the page, so that this creation fails and
            // the one for the next page succeeds again.
            FaultCountdown[FAULT_TOOLTIP_CREATE] = 1;
            // Only the click is made here. The page itself is awaited further down, after the
            // message box has been answered.
            ClickTab(GetDlgItem(dialog, c.dialog->kind), c.failingTab);
        } else {
            FaultCountdown[FAULT_TOOLTIP_CREATE] = 1;
            MenuCommand(hMainWnd, c.dialog->command);
        }
        HWND box = WaitForDialog("");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MessageText(box), "tooltip create failed");
        EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr) << "the box has no owner";
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr) << "MB_OK has one button";
        PostButtonClick(box, IDOK);
        ASSERT_TRUE(WaitWindowGone(box));
        // When the fault hit the first page, no dialog handle was obtained before the box; now
        // that the box is gone, the dialog can be waited for by its caption.
        if (dialog == NULL)
            dialog = WaitForDialog(c.dialog->caption);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return ShownPage(*c.dialog, dialog) == c.failingTab; }));
        EXPECT_TRUE(Checked(PageOf(dialog), c.checkedOnPage)) << "the page is filled";
        EXPECT_TRUE(DialogTools(dialog).empty()) << "the page has no tooltips";
        /* The next page gets its tooltips again. */
        int next = (c.failingTab + 1) % c.dialog->tabs;
        ASSERT_TRUE(ShowTab(*c.dialog, dialog, next));
        const TooltipPage *expected = NULL;
        for (const TooltipPage &p : TooltipPages)
            if (p.dialog == c.dialog && p.tab == next)
                expected = &p;
        ASSERT_NE(expected, nullptr);
        // The fault was used up by the one failure, so this page has its full set. For DisplayCase
        // the next page is tab 1, whose expected set is empty.
        ExpectTools(dialog, expected->tools, expected->count);
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

using PageBindingButtons = ProgramTest;

TEST_F(PageBindingButtons, EveryCheckBoxReadsBackTheUsersClick)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        OptionEntry *rows;
        int count;
    };
    const Case cases[] = {
        {&ClassCase, 0, ClassStyleOptions, CLASS_STYLE_ROWS},
        {&WindowCase, 0, WindowStyleOptions, WINDOW_STYLE_ROWS},
        {&WindowCase, 1, ExStyleOptions, EX_STYLE_ROWS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dialog->name) + " tab " + std::to_string(c.tab));
        /* Every other box set, then the user clicks each one. */
        RunOnGuiThread([&c] {
            // Odd rows are set and even rows clear, so the clicks test both directions, and a
            // click landing on a neighbouring box shows up as a wrong state.
            for (int r = 0; r < c.count; r++)
                c.rows[r].selected = r % 2;
        });
        HWND dialog = OpenAt(*c.dialog, c.tab);
        ASSERT_NE(dialog, nullptr);
        HWND page = PageOf(dialog);
        for (int r = 0; r < c.count; r++) {
            ASSERT_EQ(Checked(page, c.rows[r].controlId), r % 2 == 1) << "row " << r;
            ClickControl(GetDlgItem(page, c.rows[r].controlId));
        }
        int last = c.count - 1;
        // Clicks are handled in order, so once the last box has changed, the earlier ones have
        // been dealt with too. If the last row is 10, it started clear and must now be checked; if
        // it is 25, it started set and must now be clear.
        ASSERT_TRUE(WaitUntil([&] { return Checked(page, c.rows[last].controlId) == (last % 2 == 0); }));
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        for (int r = 0; r < c.count; r++)
            EXPECT_EQ(c.rows[r].selected, r % 2 == 1 ? 0 : 1) << "row " << r;
    }
}

TEST_F(PageBindingButtons, EveryRadioGroupReadsBackTheButtonTheUserChose)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        OptionEntry *rows;
        int count;
    };
    const Case cases[] = {
        {&ClassCase, 0, IconOptions, ICON_ROWS},
        {&ClassCase, 1, CursorOptions, CURSOR_ROWS},
        {&ClassCase, 2, BackgroundOptions, BACKGROUND_ROWS},
        {&DisplayCase, 0, ShowOptions, SHOW_ROWS},
        {&DisplayCase, 1, TextOptions + TEXT_ROW_NO_EVENT, 4},
    };
    for (const Case &c : cases) {
        /* The first button of the group, then the last, then one between. */
        for (int chosen : {0, c.count - 1, c.count / 2}) {
            SCOPED_TRACE(std::string(c.dialog->name) + " tab " + std::to_string(c.tab) +
                         " row " + std::to_string(chosen));
            HWND dialog = OpenAt(*c.dialog, c.tab);
            ASSERT_NE(dialog, nullptr);
            HWND page = PageOf(dialog);
            ClickControl(GetDlgItem(page, c.rows[chosen].controlId));
            ASSERT_TRUE(WaitUntil([&] { return Checked(page, c.rows[chosen].controlId); }));
            ASSERT_TRUE(CloseWith(dialog, IDOK));
            // The choice of the round before is still stored when the dialog opens, so this also
            // proves that OK clears the old row and does not only set the new one.
            for (int r = 0; r < c.count; r++)
                EXPECT_EQ(c.rows[r].selected, r == chosen ? 1 : 0) << "row " << r;
        }
    }
}
