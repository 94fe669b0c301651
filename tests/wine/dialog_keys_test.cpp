/* dialog_keys_test.cpp: the parameter dialogs at the keyboard: the focus
 * never rests on a label or a group box, whatever Tab, Shift+Tab or an
 * arrow key does, and on no page a dialog opens on; Ctrl+Tab,
 * Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp switch the tabs; Left and Right
 * on the focused tabs change the page and leave the focus on the tabs.
 */
#include "tests/wine/harness.h"
#include "tests/wine/dialog_cases.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace {

/* A control that cannot show the focus: a label or a group box. */
bool ShowsNoFocus(HWND control)
{
    if (ClassNameOf(control) == "Static")
        return true;
    return ClassNameOf(control) == "Button" && (StyleOf(control) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsCheckOrRadio(HWND control)
{
    if (ClassNameOf(control) != "Button")
        return false;
    LONG type = StyleOf(control) & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON;
}

/* Where the focus is, for a failure message. */
std::string Described(HWND focus)
{
    if (focus == NULL)
        return "nowhere";
    return ClassNameOf(focus) + " \"" + WindowText(focus) + "\" (id " + std::to_string((short)GetDlgCtrlID(focus)) + ")";
}

/* The focus is on a control of the dialog that can show it. */
::testing::AssertionResult FocusIsVisible(HWND dialog)
{
    HWND focus = ProgramFocus();
    if (focus == NULL || !IsChild(dialog, focus))
        return ::testing::AssertionFailure() << "the focus left the dialog: " << Described(focus);
    if (ShowsNoFocus(focus))
        return ::testing::AssertionFailure() << "the focus is on " << Described(focus);
    return ::testing::AssertionSuccess();
}

/* The dialog in front with the keyboard's input, and Wine's modifier state
 * settled after the window gained the focus. */
HWND OpenForKeys(const DialogCase &c, int tab)
{
    HWND dialog = OpenAt(c, tab);
    if (dialog != NULL) {
        Activate(dialog);
        WaitInputHandled();
    }
    return dialog;
}

int SelectedTab(const DialogCase &c, HWND dialog)
{
    return (int)SendMessageA(TabOf(c, dialog), TCM_GETCURSEL, 0, 0);
}

}  // namespace

using DialogFocusKeys = ProgramTest;

/* Tab and Shift+Tab, each once round every stop of every page and then
 * some, and the focus a dialog starts with when it reopens on the page. */
TEST_F(DialogFocusKeys, TabAndShiftTabNeverFocusALabelOrGroupBox)
{
    for (const DialogCase *c : AllDialogs) {
        for (int tab = 0; tab < c->tabs; tab++) {
            SCOPED_TRACE(std::string(c->name) + " dialog, tab \"" + c->labels[tab] + "\"");
            HWND dialog = OpenForKeys(*c, tab);
            ASSERT_NE(dialog, nullptr);
            int rounds = (int)ChildWindows(PageOf(dialog)).size() + 4;
            for (bool back : {false, true}) {
                for (int i = 0; i < rounds; i++) {
                    if (back)
                        PressWithModifiers({VK_SHIFT}, VK_TAB);
                    else
                        PressKey(VK_TAB);
                    ASSERT_TRUE(FocusIsVisible(dialog)) << (back ? "Shift+Tab " : "Tab ") << i + 1;
                }
                EXPECT_EQ(ShownPage(*c, dialog), tab) << "Tab does not change the page";
            }
            ASSERT_TRUE(CloseWith(dialog, IDCANCEL));

            dialog = Open(*c);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(ShownPage(*c, dialog), tab) << "the dialog reopens on the page it was left on";
            EXPECT_TRUE(FocusIsVisible(dialog)) << "when the dialog opens";
            ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
        }
    }
}

/* From every check box and radio button, Down and Up: the dialog manager
 * moves within the group, and over no label or group box in it. */
TEST_F(DialogFocusKeys, ArrowKeysPassOverLabelsAndGroupBoxes)
{
    for (const DialogCase *c : AllDialogs) {
        for (int tab = 0; tab < c->tabs; tab++) {
            SCOPED_TRACE(std::string(c->name) + " dialog, tab \"" + c->labels[tab] + "\"");
            HWND dialog = OpenForKeys(*c, tab);
            ASSERT_NE(dialog, nullptr);
            for (HWND control : ChildWindows(PageOf(dialog))) {
                if (!IsCheckOrRadio(control))
                    continue;
                for (WORD key : {VK_DOWN, VK_UP}) {
                    RunOnGuiThread([control] { SetFocus(control); });
                    PressKey(key);
                    ASSERT_TRUE(FocusIsVisible(dialog))
                        << (key == VK_DOWN ? "Down" : "Up") << " from \"" << WindowText(control) << "\"";
                }
            }
            ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
        }
    }
}

/* Past the label the next radio button of the group takes the focus and is
 * checked, as the arrow keys do everywhere else in a radio group. */
TEST_F(DialogFocusKeys, ArrowKeyOverALabelChecksTheNextRadioButton)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        int from, key, to;   /* the label lies between from and to */
    };
    const Case cases[] = {
        {&ClassCase, 0, IDC_ICON_NULL, VK_DOWN, IDC_IDI_APPLICATION},      /* "LoadIcon():" */
        {&ClassCase, 0, IDC_IDI_APPLICATION, VK_UP, IDC_ICON_NULL},
        {&ClassCase, 1, IDC_CURSOR_NULL, VK_DOWN, IDC_IDC_APPSTARTING},     /* "LoadCursor():" */
        {&ClassCase, 2, IDC_WHITE_BRUSH, VK_DOWN, IDC_COLOR_ACTIVEBORDER},  /* "Системные цвета:" */
        {&ClassCase, 2, IDC_BLACK_BRUSH, VK_UP, IDC_BG_NULL},               /* "GetStockObject():" */
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dialog->name) + " dialog, from " + std::to_string(c.from));
        HWND dialog = OpenForKeys(*c.dialog, c.tab);
        ASSERT_NE(dialog, nullptr);
        HWND page = PageOf(dialog);
        HWND from = GetDlgItem(page, c.from);
        ASSERT_NE(from, nullptr);
        RunOnGuiThread([from] { SetFocus(from); });
        PressKey((WORD)c.key);
        EXPECT_EQ(GetDlgCtrlID(ProgramFocus()), c.to) << "the focus is on " << Described(ProgramFocus());
        EXPECT_TRUE(Checked(page, c.to));
        EXPECT_FALSE(Checked(page, c.from));
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

/* Each key as many times as the dialog has tabs: once round, wrapping from
 * the last tab to the first (or back). */
TEST_F(DialogFocusKeys, CtrlTabAndCtrlPageKeysSwitchTabs)
{
    struct Key {
        const char *name;
        std::vector<WORD> modifiers;
        WORD vk;
        int step;
    };
    const Key keys[] = {
        {"Ctrl+Tab", {VK_CONTROL}, VK_TAB, +1},
        {"Ctrl+Shift+Tab", {VK_CONTROL, VK_SHIFT}, VK_TAB, -1},
        {"Ctrl+PgDn", {VK_CONTROL}, VK_NEXT, +1},
        {"Ctrl+PgUp", {VK_CONTROL}, VK_PRIOR, -1},
    };
    for (const DialogCase *c : AllDialogs) {
        HWND dialog = OpenForKeys(*c, 0);
        ASSERT_NE(dialog, nullptr);
        for (const Key &k : keys) {
            SCOPED_TRACE(std::string(c->name) + " dialog, " + k.name);
            int expected = SelectedTab(*c, dialog);
            for (int i = 0; i < c->tabs; i++) {
                PressWithModifiers(k.modifiers, k.vk);
                expected = (expected + k.step + c->tabs) % c->tabs;
                ASSERT_TRUE(WaitUntil([&] { return ShownPage(*c, dialog) == expected; }))
                    << "press " << i + 1 << ": page " << ShownPage(*c, dialog) << " shown, " << expected << " expected";
                EXPECT_EQ(SelectedTab(*c, dialog), expected);
                EXPECT_TRUE(FocusIsVisible(dialog));
            }
        }
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

/* Right to the last tab and Left back to the first, the focus on the tabs
 * all the way; at either end the key changes nothing. */
TEST_F(DialogFocusKeys, ArrowsOnTheFocusedTabsMoveThePageAndKeepTheFocus)
{
    for (const DialogCase *c : AllDialogs) {
        SCOPED_TRACE(std::string(c->name) + " dialog");
        HWND dialog = OpenForKeys(*c, 0);
        ASSERT_NE(dialog, nullptr);
        HWND tabs = TabOf(*c, dialog);
        RunOnGuiThread([tabs] { SetFocus(tabs); });
        ASSERT_EQ(ProgramFocus(), tabs);
        struct Walk {
            WORD key;
            int step;
        };
        for (Walk w : {Walk{VK_RIGHT, +1}, Walk{VK_LEFT, -1}}) {
            int expected = SelectedTab(*c, dialog);
            for (int i = 0; i < c->tabs; i++) {
                PressKey(w.key);
                expected = std::max(0, std::min(c->tabs - 1, expected + w.step));
                ASSERT_TRUE(WaitUntil([&] { return ShownPage(*c, dialog) == expected; }))
                    << (w.key == VK_RIGHT ? "Right " : "Left ") << i + 1 << ": page " << ShownPage(*c, dialog)
                    << " shown, " << expected << " expected";
                EXPECT_EQ(SelectedTab(*c, dialog), expected);
                EXPECT_EQ(ProgramFocus(), tabs) << "the focus is on " << Described(ProgramFocus());
            }
        }
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}
