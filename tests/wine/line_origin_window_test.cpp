/* line_origin_window_test.cpp: "Откуда строка" in the real program, as a
 * student uses it beside the viewer: the caret put on the cls.style line
 * by a click shows the class-style rows, the one under the caret chosen,
 * with where it is set and its tooltip; "Открыть параметр" opens the class
 * dialog on that page with the focus on that check box, and is disabled
 * while a dialog or the About box is open; ticking WS_CAPTION and OK lists
 * the style line as changed and selects it in the viewer; a fixed line is
 * explained; and with the window closed the viewer's selection after an OK
 * is what it was before the window was ever opened; a window MainWndProc
 * serves makes a viewer of its own, and the window follows it from then
 * on, as the next text goes there. The cases join the
 * main window's suite (and its entry): each is a few clicks.
 */
#include "tests/wine/harness.h"

#include <string.h>

#include <algorithm>

#include "resources/resource.h"
#include "shell/app.h"
#include "tests/wine/dialog_cases.h"
#include "tests/wine/experimental_support.h"

namespace {

const char OriginCaption[] = "Откуда строка";

HWND OpenOriginFromMenu()
{
    MenuCommand(hMainWnd, IDM_LINEORIGIN);
    return WaitForDialog(OriginCaption);
}

/* Where a text first stands in the viewer, or -1. */
int OriginViewerIndexOf(const char *text)
{
    std::string all = WindowText(hEditWnd);
    size_t at = all.find(text);
    return at == std::string::npos ? -1 : (int)at;
}

/* A click into the viewer just right of the left edge of a character,
 * which puts the caret before it. */
void ClickOriginViewerAt(int index)
{
    LRESULT pos = SendMessageA(hEditWnd, EM_POSFROMCHAR, index, 0);
    ClickAt(hEditWnd, (short)LOWORD(pos) + 1, (short)HIWORD(pos) + 3);
}

std::vector<std::string> OriginListItems(HWND list)
{
    std::vector<std::string> items;
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; i++) {
        char text[512] = "";
        SendMessageA(list, LB_GETTEXT, i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

struct ViewerSelectionState {
    DWORD start, end;
    int firstVisible;
};

ViewerSelectionState OriginViewerSelection()
{
    ViewerSelectionState s = {0, 0, 0};
    SendMessageA(hEditWnd, EM_GETSEL, (WPARAM)&s.start, (LPARAM)&s.end);
    s.firstVisible = (int)SendMessageA(hEditWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
    return s;
}

/* The style boxes of "Стили" clicked, and "Принять". */
bool ToggleOriginWindowStyle(int control)
{
    HWND dialog = OpenAt(WindowCase, 0);
    if (dialog == NULL)
        return false;
    ClickControl(GetDlgItem(PageOf(dialog), control));
    return CloseWith(dialog, IDOK);
}

/* From the string table and the dialog templates of the resource script
 * (the path's parts are the class dialog's caption, its first tab and the
 * check box's text, as the user's guide writes the path). */
const char DblClksPath[] = "Параметры структуры WNDCLASS › Стиль и значок › CS_DBLCLKS";
const char DblClksTooltip[] = "Позволяет обрабатывать двойной щелчок в пределах окна данного класса";

}  // namespace

using MainWindow = ProgramTest;

TEST_F(MainWindow, OriginOfTheClassStyleLineOpensItsCheckBox)
{
    /* CS_DBLCLKS and CS_HREDRAW ticked, the dialog left on its last page. */
    HWND classDialog = Open(ClassCase);
    ASSERT_NE(classDialog, (HWND)NULL);
    ClickControl(GetDlgItem(PageOf(classDialog), IDC_CS_DBLCLKS));
    ClickControl(GetDlgItem(PageOf(classDialog), IDC_CS_HREDRAW));
    ASSERT_TRUE(ShowTab(ClassCase, classDialog, 2));
    ASSERT_TRUE(CloseWith(classDialog, IDOK));

    HWND origin = OpenOriginFromMenu();
    ASSERT_NE(origin, (HWND)NULL);
    EXPECT_EQ(GetWindow(origin, GW_OWNER), hMainWnd);
    int at = OriginViewerIndexOf("\tcls.style = CS_DBLCLKS | CS_HREDRAW;");
    ASSERT_GE(at, 0) << "the class style line with both constants";
    Activate(hMainWnd);
    ClickOriginViewerAt(at + (int)strlen("\tcls.style = CS_DB"));
    HWND details = GetDlgItem(origin, IDC_ORIGIN_DETAILS);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(details).find(DblClksPath) != std::string::npos; }))
        << ReadableMessage(WindowText(details).c_str());
    EXPECT_EQ(WindowText(GetDlgItem(origin, IDC_ORIGIN_LINE)), "\tcls.style = CS_DBLCLKS | CS_HREDRAW;");
    HWND rows = GetDlgItem(origin, IDC_ORIGIN_ROWS);
    EXPECT_EQ(OriginListItems(rows), (std::vector<std::string>{"Стиль класса: CS_DBLCLKS", "Стиль класса: CS_HREDRAW"}));
    EXPECT_EQ(SendMessageA(rows, LB_GETCURSEL, 0, 0), 0) << "the row under the caret is chosen";
    EXPECT_NE(WindowText(details).find("CS_DBLCLKS = 0x00000008"), std::string::npos);
    EXPECT_NE(WindowText(details).find(DblClksTooltip), std::string::npos);

    /* The caret moved into the other constant chooses it. */
    ClickOriginViewerAt(at + (int)strlen("\tcls.style = CS_DBLCLKS | CS_HR"));
    EXPECT_TRUE(WaitUntil([&] { return SendMessageA(rows, LB_GETCURSEL, 0, 0) == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(details).find("CS_HREDRAW") != std::string::npos; }));
    ClickOriginViewerAt(at + (int)strlen("\tcls.style = CS_DB"));
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(rows, LB_GETCURSEL, 0, 0) == 0; }));

    /* "Открыть параметр": the class dialog, owned by the main window, on
     * its first page, the focus on the check box; the button disabled
     * while it is open. */
    HWND open = GetDlgItem(origin, IDC_ORIGIN_OPEN);
    ASSERT_TRUE(IsWindowEnabled(open));
    PostButtonClick(origin, IDC_ORIGIN_OPEN);
    classDialog = WaitForDialog(ClassCase.caption);
    ASSERT_NE(classDialog, (HWND)NULL);
    EXPECT_EQ(GetWindow(classDialog, GW_OWNER), hMainWnd);
    EXPECT_TRUE(WaitUntil([&] { return ShownPage(ClassCase, classDialog) == 0; }));
    EXPECT_TRUE(WaitUntil([&] { return ProgramFocus() == GetDlgItem(PageOf(classDialog), IDC_CS_DBLCLKS); }))
        << "the focus is on " << DescribeWindow(ProgramFocus());
    EXPECT_FALSE(IsWindowEnabled(open));
    ASSERT_TRUE(CloseWith(classDialog, IDCANCEL));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(open) != FALSE; }));

    /* And while the About box is open. */
    MenuCommand(hMainWnd, IDM_ABOUT);
    HWND about = WaitForDialog("О программе ");
    ASSERT_NE(about, (HWND)NULL);
    EXPECT_FALSE(IsWindowEnabled(open));
    ASSERT_TRUE(CloseWith(about, IDOK));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(open) != FALSE; }));
}

TEST_F(MainWindow, OriginWindowListsTheLineAnOkChangedAndSelectsIt)
{
    HWND origin = OpenOriginFromMenu();
    ASSERT_NE(origin, (HWND)NULL);
    ASSERT_TRUE(ToggleOriginWindowStyle(IDC_WS_CAPTION));
    HWND changes = GetDlgItem(origin, IDC_ORIGIN_CHANGES);
    ASSERT_TRUE(WaitUntil([&] { return !WindowText(changes).empty(); }));

    /* The one line of the style argument, and nothing else. */
    int at = OriginViewerIndexOf("WS_CAPTION");
    ASSERT_GE(at, 0);
    int line = (int)SendMessageA(hEditWnd, EM_LINEFROMCHAR, at, 0);
    char expected[128];
    wsprintfA(expected, "Строка %d изменена: Стиль окна: добавлен WS_CAPTION", line + 1);
    EXPECT_EQ(EditLines(WindowText(changes)), std::vector<std::string>{expected});

    /* Selected in the viewer, whole, and in view. */
    ViewerSelectionState s = OriginViewerSelection();
    DWORD lineStart = (DWORD)SendMessageA(hEditWnd, EM_LINEINDEX, line, 0);
    EXPECT_EQ(s.start, lineStart);
    EXPECT_EQ(s.end, lineStart + (DWORD)SendMessageA(hEditWnd, EM_LINELENGTH, lineStart, 0));
    EXPECT_LE(s.firstVisible, line);
    /* And shown as the line under the caret. */
    EXPECT_TRUE(WaitUntil([&] {
        std::vector<std::string> rows = OriginListItems(GetDlgItem(origin, IDC_ORIGIN_ROWS));
        return std::find(rows.begin(), rows.end(), "Стиль окна: WS_CAPTION") != rows.end();
    }));
}

/* The next program text goes into the newest viewer (the one hEditWnd
 * names): the window follows it as soon as it is made, not only once a
 * parameter dialog opens. The commits here take the steps of a dialog's OK
 * without its window, as Открыть параметры does. */
TEST_F(MainWindow, OriginWindowFollowsTheViewerOfAWindowMainWndProcServes)
{
    HWND origin = OpenOriginFromMenu();
    ASSERT_NE(origin, (HWND)NULL);
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { w.wndProcChoice = 2; });
    HWND changes = GetDlgItem(origin, IDC_ORIGIN_CHANGES);
    ASSERT_TRUE(WaitUntil([&] { return !WindowText(changes).empty(); }));
    std::string before = WindowText(changes);

    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    HWND viewer = hEditWnd;
    ASSERT_TRUE(IsChild(hwnd, viewer)) << "the window served by MainWndProc has a viewer of its own";
    CommitDisplay(OnPaint, false, 33, 44);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(changes) != before; }))
        << "the text that went into the new viewer was not compared";
    std::vector<std::string> lines = EditLines(WindowText(changes));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].find("Строка "), 0u) << ReadableMessage(lines[0].c_str());
    /* The first changed line selected in that viewer. */
    DWORD start = 0, end = 0;
    SendMessageA(viewer, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_LT(start, end);
}

TEST_F(MainWindow, OriginWindowExplainsAFixedLine)
{
    HWND origin = OpenOriginFromMenu();
    ASSERT_NE(origin, (HWND)NULL);
    int at = OriginViewerIndexOf("GetMessage(");
    ASSERT_GE(at, 0);
    Activate(hMainWnd);
    ClickOriginViewerAt(at);
    HWND details = GetDlgItem(origin, IDC_ORIGIN_DETAILS);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(details).find("Цикл обработки сообщений") == 0; }))
        << ReadableMessage(WindowText(details).c_str());
    for (const char *name : {"GetMessage", "DispatchMessage", "WM_QUIT"})
        EXPECT_NE(WindowText(details).find(name), std::string::npos) << name;
    EXPECT_EQ(SendDlgItemMessageA(origin, IDC_ORIGIN_ROWS, LB_GETCOUNT, 0, 0), 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(origin, IDC_ORIGIN_OPEN)));
}

TEST_F(MainWindow, ViewerAfterAnOkIsTheSameOnceTheOriginWindowIsClosed)
{
    int at = OriginViewerIndexOf("GetMessage(");
    ASSERT_GE(at, 0);
    Activate(hMainWnd);
    ClickOriginViewerAt(at);
    ASSERT_TRUE(ToggleOriginWindowStyle(IDC_WS_CAPTION));
    ViewerSelectionState never = OriginViewerSelection();

    HWND origin = OpenOriginFromMenu();
    ASSERT_NE(origin, (HWND)NULL);
    Activate(origin);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitWindowGone(origin));
    Activate(hMainWnd);
    ClickOriginViewerAt(OriginViewerIndexOf("GetMessage("));
    ASSERT_TRUE(ToggleOriginWindowStyle(IDC_WS_CAPTION));
    ViewerSelectionState closed = OriginViewerSelection();
    EXPECT_EQ(closed.start, never.start);
    EXPECT_EQ(closed.end, never.end);
    EXPECT_EQ(closed.firstVisible, never.firstVisible);
}

TEST_F(MainWindow, OriginWindowIsWalkedByTabAndByMnemonics)
{
    HWND origin = OpenOriginFromMenu();
    ASSERT_NE(origin, (HWND)NULL);
    /* A line of rows, so that the button is enabled and takes the focus. */
    Activate(hMainWnd);
    ClickOriginViewerAt(OriginViewerIndexOf("IDI_APPLICATION"));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(origin, IDC_ORIGIN_OPEN)) != FALSE; }));
    Activate(origin);
    const int order[] = {IDC_ORIGIN_LINE, IDC_ORIGIN_ROWS, IDC_ORIGIN_DETAILS, IDC_ORIGIN_OPEN, IDC_ORIGIN_CHANGES};
    RunOnGuiThread([&] { SetFocus(GetDlgItem(origin, IDC_ORIGIN_CHANGES)); });
    for (int id : order) {
        PressKey(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return ProgramFocus() == GetDlgItem(origin, id); }, 2000))
            << "Tab goes on to control " << id << ", not to " << DescribeWindow(ProgramFocus());
    }
    const struct {
        int label, control;
    } named[] = {
        {IDC_ORIGIN_LINE_LABEL, IDC_ORIGIN_LINE},       {IDC_ORIGIN_ROWS_LABEL, IDC_ORIGIN_ROWS},
        {IDC_ORIGIN_DETAILS_LABEL, IDC_ORIGIN_DETAILS}, {IDC_ORIGIN_CHANGES_LABEL, IDC_ORIGIN_CHANGES},
    };
    for (const auto &n : named) {
        HWND elsewhere = GetDlgItem(origin, n.control == IDC_ORIGIN_LINE ? IDC_ORIGIN_CHANGES : IDC_ORIGIN_LINE);
        RunOnGuiThread([&] { SetFocus(elsewhere); });
        ASSERT_NE(MnemonicOf(GetDlgItem(origin, n.label)), 0) << "no mnemonic in label " << n.label;
        PressAltWith(MnemonicOf(GetDlgItem(origin, n.label)));
        EXPECT_TRUE(WaitUntil([&] { return ProgramFocus() == GetDlgItem(origin, n.control); }, 2000))
            << Utf8OfCp1251(WindowText(GetDlgItem(origin, n.label))) << " lands on " << DescribeWindow(ProgramFocus());
    }
    /* The button's own mnemonic presses it: the icon's dialog opens. */
    RunOnGuiThread([&] { SetFocus(GetDlgItem(origin, IDC_ORIGIN_LINE)); });
    ASSERT_NE(MnemonicOf(GetDlgItem(origin, IDC_ORIGIN_OPEN)), 0) << "no mnemonic on Открыть параметр";
    PressAltWith(MnemonicOf(GetDlgItem(origin, IDC_ORIGIN_OPEN)));
    HWND classDialog = WaitForDialog(ClassCase.caption);
    ASSERT_NE(classDialog, (HWND)NULL);
    EXPECT_TRUE(WaitUntil([&] { return ProgramFocus() == GetDlgItem(PageOf(classDialog), IDC_IDI_APPLICATION); }))
        << "the focus is on " << DescribeWindow(ProgramFocus());
    ASSERT_TRUE(CloseWith(classDialog, IDCANCEL));
}
