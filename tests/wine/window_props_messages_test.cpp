/* window_props_messages_test.cpp: the log's table of message names and
 * the constants its parameters are named with carry the values the window
 * system's headers give those names.
 */
#include "tests/wine/window_props_support.h"

/* Every row of the message table carries the number <windows.h> gives its
 * name; the list below names each message once, its value from the header. */
#define C(name) {#name, (uint32_t)(name)}
// C spells the name with #, which keeps the argument unexpanded, while the second use expands to
// the header's value: C(WM_SIZE) becomes {"WM_SIZE", 5}. A name listed twice would make the array
// longer than the set of distinct names and fail the last check of the test below.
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

// The table and the list are checked both ways: each row must be found in the list with the same
// number, and the count at the end shows that no listed message lacks a row. A message added to
// only one of them therefore fails the test.
TEST(WindowPropsMessages, EveryRowCarriesTheNumberOfItsName)
{
    // Filled in by MessageNameRows. If it stayed 0 the loop would check nothing, but the
    // comparison of sizes at the end would still fail.
    int count = 0;
    const MessageName *rows = MessageNameRows(&count);
    std::set<std::string> checked;
    for (int i = 0; i < count; i++) {
        bool found = false;
        // Rows are matched by name and not by number, so a wrong number is reported beside the
        // name it belongs to.
        for (const auto &h : HeaderMessages)
            if (strcmp(h.name, rows[i].name) == 0) {
                // EXPECT and not ASSERT, so one run reports all the wrong rows.
                EXPECT_EQ(h.number, rows[i].number) << rows[i].name;
                found = true;
            }
        EXPECT_TRUE(found) << rows[i].name << " is a message of the header";
        // A set, so a name that has several rows counts once, though the number of each row is
        // checked.
        checked.insert(rows[i].name);
    }
    // Once all the rows were found above, the set holds only listed names, so equal sizes mean
    // that the two hold the same names.
    EXPECT_EQ(sizeof HeaderMessages / sizeof HeaderMessages[0], checked.size()) << "every listed message has its row";
}

/* The constants the log names parameters with carry the values <windows.h>
 * (and resource.h, for the menus' commands) gives their names. */
#define K(name) {#name, (uint32_t)(name)}
// Values may repeat between families: MK_LBUTTON, SIZE_MINIMIZED and WA_ACTIVE are all 1. That is
// harmless, since the test looks the entries up by their full name, which must be listed once.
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
    K(IDM_SAVESETTINGS), K(IDM_WINDOWPROPS), K(IDM_EXERCISE), K(IDM_SAVEEXERCISE), K(IDM_LINEORIGIN),
};
#undef K

// The same two-way check as for the messages, but the rows come in groups, and the set gathers the
// names of all the groups before its size is compared.
TEST(WindowPropsMessages, EveryConstantCarriesTheValueOfItsName)
{
    std::set<std::string> checked;
    for (int group = 0; group < CONSTANT_GROUPS; group++) {
        int count = 0;
        // Set anew for each group, so that a prefix cannot carry over from the group before.
        const char *prefix = "";
        const ConstantName *rows = ConstantNameRows(group, &prefix, &count);
        for (int i = 0; i < count; i++) {
            // The rows leave out the prefix their group shares, while the list has whole names, so
            // the two are joined first: "VK_" and "TAB" would give "VK_TAB".
            const std::string name = std::string(prefix) + rows[i].name;
            bool found = false;
            for (const auto &h : HeaderConstants)
                if (name == h.name) {
                    EXPECT_EQ(h.value, rows[i].value) << name;
                    found = true;
                }
            // A row whose joined name is not in the list fails here, so a constant added to the
            // log's table has to be added to the list above as well.
            EXPECT_TRUE(found) << name << " is a constant of the headers";
            checked.insert(name);
        }
    }
    // Compared after the last group, because the list is not divided into groups: a single group
    // would cover only a part of it.
    EXPECT_EQ(sizeof HeaderConstants / sizeof HeaderConstants[0], checked.size()) << "every listed constant has its row";
    /* The counted keys: the keypad's digits and the function keys. */
    EXPECT_EQ(0x60u, (uint32_t)VK_NUMPAD0);
    // Ten codes from 0x60 to 0x69, one for each digit, so a digit is the code less 0x60.
    EXPECT_EQ(0x69u, (uint32_t)VK_NUMPAD9);
    EXPECT_EQ(0x70u, (uint32_t)VK_F1);
    // From 0x70 to 0x87 there are 24 codes, so the number of a function key is its code less 0x6F:
    // 0x74 is F5.
    EXPECT_EQ(0x87u, (uint32_t)VK_F24);
}
