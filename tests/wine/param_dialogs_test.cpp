/* param_dialogs_test.cpp: the three tabbed parameter dialogs as the user
 * meets them: the window request end to end, the tabs and the tab each
 * dialog reopens on, page switches, OK and Cancel (and Esc and the close
 * box), what OK of the class dialog does to the experimental windows and the
 * class, the failed re-registration, the keyboard, the dialog opened from an
 * experimental window that carries the main menu, only one dialog at a time,
 * and no handle growth over many openings.
 */
#include "tests/wine/harness.h"
#include "tests/wine/dialog_cases.h"

#include <commctrl.h>
#include <stdio.h>
#include <string.h>

#include "codegen/applied.h"
#include "dialogs/internal.h"
#include "resources/resource.h"
#include "seams/faults.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"

namespace {

void Click(HWND page, int id)
{
    ClickControl(GetDlgItem(page, id));
}

bool Contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

/* Top-level windows of the program of this class and title. */
int CountWindows(const char *className, const char *title)
{
    int n = 0;
    for (HWND w : GuiThreadWindows())
        if (ClassNameOf(w) == className && (title == NULL || WindowText(w) == title) &&
            IsWindowVisible(w))
            n++;
    return n;
}

int CountParamDialogs()
{
    int n = 0;
    for (const DialogCase *c : AllDialogs)
        n += CountWindows("#32770", c->caption);
    return n;
}

}  // namespace

/* ---- The request end to end -------------------------------------------- */

using ParamDialogRequest = ProgramTest;

TEST_F(ParamDialogRequest, VisibleStyleAndXOfOneHundredReachTheTextAndTheWindow)
{
    MenuByKeyboard(hMainWnd, L'а', L'о');
    HWND dialog = WaitForDialog(WindowCase.caption);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return ShownPage(WindowCase, dialog) == 0; }));

    HWND page = PageOf(dialog);
    Click(page, IDC_WS_VISIBLE);
    ASSERT_TRUE(WaitUntil([&] { return Checked(page, IDC_WS_VISIBLE); }));
    ASSERT_TRUE(ShowTab(WindowCase, dialog, 2));
    ASSERT_TRUE(TypeInto(GetDlgItem(PageOf(dialog), IDC_POS_X), "100"));
    ASSERT_TRUE(CloseWith(dialog, IDOK));

    std::string text = WindowText(hEditWnd);
    EXPECT_TRUE(Contains(text, "\r\n\t\tWS_OVERLAPPEDWINDOW | WS_VISIBLE,\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\n\t\t100,\r\n")) << text;

    HWND window = CreateByMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    RECT rc;
    GetWindowRect(window, &rc);
    EXPECT_EQ(rc.left, 100);
    EXPECT_EQ(WindowText(window), "Настраиваемое окно");
}

/* ---- Tabs and the tab each dialog reopens on --------------------------- */

using ParamDialogTabs = ProgramTest;

TEST_F(ParamDialogTabs, EachDialogShowsItsLabelsAndOpensFirstOnTabZero)
{
    for (const DialogCase *c : AllDialogs) {
        SCOPED_TRACE(c->name);
        HWND dialog = Open(*c);
        ASSERT_NE(dialog, nullptr);
        HWND tab = TabOf(*c, dialog);
        ASSERT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), c->tabs);
        for (int i = 0; i < c->tabs; i++) {
            char label[128] = "";
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = label;
            item.cchTextMax = sizeof label;
            SendMessageA(tab, TCM_GETITEMA, i, (LPARAM)&item);
            EXPECT_STREQ(label, c->labels[i]);
        }
        EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(ShownPage(*c, dialog), 0);
        /* Exactly one page exists, placed inside the tab's display area. */
        int pages = 0;
        for (HWND child : ChildWindows(dialog))
            pages += ClassNameOf(child) == "#32770";
        EXPECT_EQ(pages, 1);
        RECT area, pageRect;
        GetWindowRect(tab, &area);
        MapWindowPoints(NULL, dialog, (POINT *)&area, 2);
        SendMessageA(tab, TCM_ADJUSTRECT, FALSE, (LPARAM)&area);
        GetWindowRect(PageOf(dialog), &pageRect);
        MapWindowPoints(NULL, dialog, (POINT *)&pageRect, 2);
        EXPECT_EQ(pageRect.left, area.left);
        EXPECT_EQ(pageRect.top, area.top);
        EXPECT_EQ(GetWindow(tab, GW_HWNDFIRST), PageOf(dialog)) << "the page lies above the tabs";
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

TEST_F(ParamDialogTabs, EachDialogReopensOnTheTabOfItsLastClose)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        int button;
    };
    const Case cases[] = {
        {&ClassCase, 2, IDOK},
        {&WindowCase, 1, IDCANCEL},
        {&DisplayCase, 1, IDOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog->name);
        HWND dialog = Open(*c.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ShowTab(*c.dialog, dialog, c.tab));
        ASSERT_TRUE(CloseWith(dialog, c.button));
    }
    /* Each keeps its own, in whatever order they are reopened. */
    for (int round = 0; round < 2; round++)
        for (const Case &c : cases) {
            SCOPED_TRACE(c.dialog->name);
            HWND dialog = Open(*c.dialog);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(ShownPage(*c.dialog, dialog), c.tab);
            EXPECT_EQ(SendMessageA(TabOf(*c.dialog, dialog), TCM_GETCURSEL, 0, 0), c.tab);
            ASSERT_TRUE(CloseWith(dialog, round == 0 ? IDCANCEL : IDOK));
        }
    /* Back to tab 0 with Cancel, then it opens there. */
    HWND dialog = Open(WindowCase);
    ASSERT_TRUE(ShowTab(WindowCase, dialog, 0));
    ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    dialog = Open(WindowCase);
    EXPECT_EQ(ShownPage(WindowCase, dialog), 0);
    ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
}

TEST_F(ParamDialogTabs, DisplayDialogHasTwoTabsAndLoadsNoThirdTemplate)
{
    /* The class dialog leaves its third label and template behind. */
    HWND dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(CloseWith(dialog, IDCANCEL));

    dialog = Open(DisplayCase);
    ASSERT_NE(dialog, nullptr);
    HWND tab = TabOf(DisplayCase, dialog);
    EXPECT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_STREQ(ParamDialogSetup.tabLabels[2], "Фон окна");
    EXPECT_EQ(ParamDialogSetup.pageTemplates[2], 108);
    const ParamDialogState *state =
        (const ParamDialogState *)GetWindowLongPtrA(dialog, GWLP_USERDATA);
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state->templates[0], nullptr);
    EXPECT_NE(state->templates[1], nullptr);
    EXPECT_EQ(state->templates[2], nullptr);
    /* Both tabs work. */
    ASSERT_TRUE(ShowTab(DisplayCase, dialog, 1));
    ASSERT_TRUE(ShowTab(DisplayCase, dialog, 0));
    ASSERT_TRUE(CloseWith(dialog, IDOK));
}

/* ---- Page switches, OK and Cancel -------------------------------------- */

using ParamDialogPages = ProgramTest;

namespace {

/* One button on tab 0 of each dialog that is off by default. */
struct ToggleCase {
    const DialogCase *dialog;
    int control;
};
const ToggleCase Toggles[] = {
    {&ClassCase, IDC_CS_DBLCLKS},
    {&WindowCase, IDC_WS_BORDER},
    {&DisplayCase, IDC_SW_HIDE},
};

}  // namespace

TEST_F(ParamDialogPages, AToggleSurvivesASwitchAwayAndBackAndCancelDiscardsIt)
{
    std::string before = WindowText(hEditWnd);
    for (const ToggleCase &t : Toggles) {
        SCOPED_TRACE(t.dialog->name);
        HWND dialog = Open(*t.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(Checked(PageOf(dialog), t.control));
        Click(PageOf(dialog), t.control);
        ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), t.control); }));
        ASSERT_TRUE(ShowTab(*t.dialog, dialog, 1));
        ASSERT_TRUE(ShowTab(*t.dialog, dialog, 0));
        EXPECT_TRUE(Checked(PageOf(dialog), t.control));
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));

        dialog = Open(*t.dialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(Checked(PageOf(dialog), t.control)) << "Cancel kept the toggle";
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
    EXPECT_EQ(WindowText(hEditWnd), before);
}

TEST_F(ParamDialogPages, OkCommitsThePagesLeftAndOnScreenAndUnvisitedPagesUnchanged)
{
    /* Window dialog: a style on tab 0 (read at the switch), an extended
     * style on tab 1 (read at OK); tab 2 is never shown. */
    HWND dialog = Open(WindowCase);
    ASSERT_NE(dialog, nullptr);
    Click(PageOf(dialog), IDC_WS_CAPTION);
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_WS_CAPTION); }));
    ASSERT_TRUE(ShowTab(WindowCase, dialog, 1));
    Click(PageOf(dialog), IDC_WS_EX_TOPMOST);
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_WS_EX_TOPMOST); }));
    ASSERT_TRUE(CloseWith(dialog, IDOK));

    std::string text = WindowText(hEditWnd);
    EXPECT_TRUE(Contains(text, "\r\n\t\tWS_EX_TOPMOST,\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\n\t\tWS_CAPTION | WS_OVERLAPPEDWINDOW,\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\n\t\t\"Настраиваемое окно\",\r\n"
                               "\t\tWS_CAPTION | WS_OVERLAPPEDWINDOW,\r\n"
                               "\t\tCW_USEDEFAULT,\r\n\t\tCW_USEDEFAULT,\r\n"
                               "\t\tCW_USEDEFAULT,\r\n\t\tCW_USEDEFAULT,\r\n\t\tNULL,\r\n"
                               "\t\tNULL,\r\n")) << text;
    EXPECT_EQ(WindowChoiceOptions[WINDOW_CHOICE_X].value, 0x80000000u);
    EXPECT_STREQ(committedCaption, "Настраиваемое окно");
}

TEST_F(ParamDialogPages, OkReadsOnlyThePageOnScreen)
{
    /* A control state changed behind the dialog's back on a page that is
     * no longer shown cannot reach the commit: only the page on screen is
     * read at OK. Here the display text page is left, so its values were
     * read at the switch; the show page is on screen at OK. */
    HWND dialog = Open(DisplayCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ShowTab(DisplayCase, dialog, 1));
    ASSERT_TRUE(TypeInto(GetDlgItem(PageOf(dialog), IDC_TEXT_X), "33"));
    ASSERT_TRUE(ShowTab(DisplayCase, dialog, 0));
    Click(PageOf(dialog), IDC_SW_SHOWMAXIMIZED);
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_SW_SHOWMAXIMIZED); }));
    /* The working x as the switch read it; the page's own copy is gone. */
    EXPECT_EQ(WorkingCopy.textX, 33);
    RunOnGuiThread([] { WorkingCopy.textX = 44; });
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    EXPECT_EQ((int32_t)TextOptions[TEXT_ROW_X].value, 44) << "OK read a page that was not shown";
    EXPECT_EQ(ShowOptions[6].selected, 1);
    EXPECT_EQ(ShowOptions[11].selected, 0);
    EXPECT_TRUE(Contains(WindowText(hEditWnd), "SW_SHOWMAXIMIZED"));
}

/* ---- Endings and the experimental windows ------------------------------ */

using ParamDialogEndings = ProgramTest;

TEST_F(ParamDialogEndings, ClassOkClosesEveryExperimentalWindowAndRegistersTheNewClass)
{
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    /* Nothing changed: the windows close all the same. */
    HWND dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(ExperimentalWindowList, nullptr);
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(hInst, "ExperimentalClass", &wc));
    EXPECT_EQ(wc.style, 0u);

    /* A class style and a cursor: the class is registered with them. */
    HWND third = CreateByMenu();
    ASSERT_NE(third, nullptr);
    dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    Click(PageOf(dialog), IDC_CS_DBLCLKS);
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_CS_DBLCLKS); }));
    ASSERT_TRUE(ShowTab(ClassCase, dialog, 1));
    Click(PageOf(dialog), IDC_IDC_CROSS);
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_IDC_CROSS); }));
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    EXPECT_FALSE(IsWindow(third));
    ASSERT_TRUE(GetClassInfoA(hInst, "ExperimentalClass", &wc));
    EXPECT_EQ(wc.style, (UINT)CS_DBLCLKS);
    EXPECT_EQ(wc.hCursor, LoadCursorA(NULL, IDC_CROSS));
    EXPECT_TRUE(Contains(WindowText(hEditWnd), "IDC_CROSS"));

    HWND fourth = CreateByMenu();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ((UINT)GetClassLongA(fourth, GCL_STYLE), (UINT)CS_DBLCLKS);
}

TEST_F(ParamDialogEndings, OtherEndingsLeaveTheWindowsAndTheClassAlone)
{
    enum Ending { Button, EscapeKey, CloseBox };
    struct Case {
        const DialogCase *dialog;
        int button;
        Ending how;
        bool commits;
    };
    const Case cases[] = {
        {&ClassCase, IDCANCEL, Button, false},
        {&ClassCase, IDCANCEL, EscapeKey, false},
        {&ClassCase, IDCANCEL, CloseBox, false},
        {&WindowCase, IDOK, Button, true},
        {&WindowCase, IDCANCEL, Button, false},
        {&WindowCase, IDCANCEL, EscapeKey, false},
        {&WindowCase, IDCANCEL, CloseBox, false},
        {&DisplayCase, IDOK, Button, true},
        {&DisplayCase, IDCANCEL, Button, false},
        {&DisplayCase, IDCANCEL, EscapeKey, false},
        {&DisplayCase, IDCANCEL, CloseBox, false},
    };
    HWND window = CreateByMenu();
    ASSERT_NE(window, nullptr);
    WNDCLASSA before;
    ASSERT_TRUE(GetClassInfoA(hInst, "ExperimentalClass", &before));

    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dialog->name) + " ending " + std::to_string(c.how) +
                     " button " + std::to_string(c.button));
        HWND dialog = Open(*c.dialog);
        ASSERT_NE(dialog, nullptr);
        int startTab = ShownPage(*c.dialog, dialog);
        int endTab = 1 - startTab;   /* alternate between tabs 0 and 1 */
        ASSERT_TRUE(ShowTab(*c.dialog, dialog, endTab));
        std::string textBefore = WindowText(hEditWnd);

        switch (c.how) {
        case Button:
            PostButtonClick(dialog, c.button);
            break;
        case EscapeKey:
            Activate(dialog);
            PressKey(VK_ESCAPE);
            break;
        case CloseBox: {
            /* The close box is the last caption button, at the top right. */
            RECT rc;
            GetWindowRect(dialog, &rc);
            int frameX = GetSystemMetrics(SM_CXFIXEDFRAME), frameY = GetSystemMetrics(SM_CYFIXEDFRAME);
            POINT p = {rc.right - frameX - GetSystemMetrics(SM_CXSIZE) / 2,
                       rc.top + frameY + GetSystemMetrics(SM_CYSIZE) / 2};
            ScreenToClient(dialog, &p);
            ClickAt(dialog, p.x, p.y);
            break;
        }
        }
        ASSERT_TRUE(WaitWindowGone(dialog));
        EXPECT_TRUE(IsWindow(window));
        EXPECT_EQ(ExperimentalWindowList != NULL ? ExperimentalWindowList->window : NULL, window);
        WNDCLASSA after;
        ASSERT_TRUE(GetClassInfoA(hInst, "ExperimentalClass", &after));
        EXPECT_EQ(after.lpfnWndProc, before.lpfnWndProc);
        if (!c.commits) {
            EXPECT_EQ(WindowText(hEditWnd), textBefore);
        }
        /* Every ending remembers the tab. */
        dialog = Open(*c.dialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ShownPage(*c.dialog, dialog), endTab);
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

namespace {

/* What an ended dialog leaves behind: nothing. Its tab font is deleted, its
 * state record freed, and no parameter dialog counts as open. */
void ExpectDialogFreed(HFONT font, int statesBefore)
{
    EXPECT_EQ(GetObjectType(font), 0u) << "the tab font outlived its dialog";
    EXPECT_EQ(ParamDialogStatesAlive, statesBefore) << "the state record outlived its dialog";
    EXPECT_EQ(OpenParamDialogWindow, nullptr);
}

/* The program ends normally, and takes the dialog, its font and its state
 * with it. */
void ExpectProgramEndFreesTheDialog(HWND dialog, HFONT font, int statesBefore)
{
    ASSERT_TRUE(WaitProgramEnd(10000)) << "the program did not end";
    EXPECT_EQ(ProgramExitCode(), 0);
    EXPECT_FALSE(IsWindow(dialog));
    ExpectDialogFreed(font, statesBefore);
}

}  // namespace

TEST_F(ParamDialogEndings, TabFontIsNewAtEachOpeningAndDeletedOnEveryEnding)
{
    struct Case {
        const DialogCase *dialog;
        int button;
    };
    const Case cases[] = {
        {&ClassCase, IDOK}, {&ClassCase, IDCANCEL}, {&WindowCase, IDOK},
        {&WindowCase, IDCANCEL}, {&DisplayCase, IDOK}, {&DisplayCase, IDCANCEL},
    };
    const int statesBefore = ParamDialogStatesAlive;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dialog->name) + " " + std::to_string(c.button));
        HWND dialog = Open(*c.dialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ParamDialogStatesAlive, statesBefore + 1);
        HFONT font = (HFONT)SendMessageA(TabOf(*c.dialog, dialog), WM_GETFONT, 0, 0);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(GetObjectType(font), (DWORD)OBJ_FONT);
        LOGFONTA lf = {};
        GetObjectA(font, sizeof lf, &lf);
        EXPECT_EQ(lf.lfHeight, 16);
        EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
        ASSERT_TRUE(CloseWith(dialog, c.button));
        ExpectDialogFreed(font, statesBefore);
    }
}

namespace {

/* A window that "Создать окно" made with the main menu (class
 * MainWndClass), so that it can own a parameter dialog. */
HWND MainMenuWindow();

}  // namespace

/* The endings that are neither OK nor Cancel: the modal loop ends on
 * WM_QUIT, or the dialog's owner is destroyed under it. Either way the
 * program ends, and the dialog takes its font and its state with it. */
TEST_F(ParamDialogEndings, QuitOrADestroyedOwnerFreesTheFontAndTheState)
{
    struct Case {
        const char *name;
        bool fromMainMenuWindow;
        const DialogCase *dialog;
    };
    const Case cases[] = {
        {"WM_QUIT in the modal loop", false, &WindowCase},
        {"owner destroyed under the dialog", true, &DisplayCase},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        const int statesBefore = ParamDialogStatesAlive;
        HWND owner = c.fromMainMenuWindow ? MainMenuWindow() : hMainWnd;
        ASSERT_NE(owner, nullptr);
        HWND dialog = OpenFrom(owner, *c.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(GetWindow(dialog, GW_OWNER), owner);
        HFONT font = (HFONT)SendMessageA(TabOf(*c.dialog, dialog), WM_GETFONT, 0, 0);
        ASSERT_EQ(GetObjectType(font), (DWORD)OBJ_FONT);
        EXPECT_EQ(ParamDialogStatesAlive, statesBefore + 1);

        if (c.fromMainMenuWindow)
            RunOnGuiThread([&] { DestroyWindow(owner); });
        else
            PostThreadMessageA(ProgramThreadId(), WM_QUIT, 0, 0);
        ASSERT_NO_FATAL_FAILURE(ExpectProgramEndFreesTheDialog(dialog, font, statesBefore));
        StopProgram();
    }
}

/* ---- The failed re-registration ---------------------------------------- */

using ParamDialogReRegistration = ProgramTest;

TEST_F(ParamDialogReRegistration, FailureShowsItsBoxCommitsNothingAndKeepsTheOldTab)
{
    /* Tab 1 remembered. */
    HWND dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ShowTab(ClassCase, dialog, 1));
    ASSERT_TRUE(CloseWith(dialog, IDOK));

    /* A window of the class that is not in the list keeps the class from
     * being unregistered. */
    HWND stray = NULL;
    RunOnGuiThread([&] {
        stray = CreateWindowExA(0, "ExperimentalClass", "stray", WS_OVERLAPPED, 0, 0, 50, 50,
                                NULL, NULL, hInst, NULL);
    });
    ASSERT_NE(stray, nullptr);
    HWND listed = CreateByMenu();
    ASSERT_NE(listed, nullptr);
    std::string textBefore = WindowText(hEditWnd);

    dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(ShownPage(ClassCase, dialog), 1);
    Click(PageOf(dialog), IDC_IDC_CROSS);
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_IDC_CROSS); }));
    ASSERT_TRUE(ShowTab(ClassCase, dialog, 2));
    HFONT font = (HFONT)SendMessageA(TabOf(ClassCase, dialog), WM_GETFONT, 0, 0);
    const int statesBefore = ParamDialogStatesAlive - 1;
    PostButtonClick(dialog, IDOK);

    HWND box = WaitForDialog("Функция RegisterClass()");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageText(box), "Ошибка перерегистрации класса.\r\nПерезапустите приложение");
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
    EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr) << "MB_OK has one button";
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    ASSERT_TRUE(WaitWindowGone(dialog));
    ExpectDialogFreed(font, statesBefore);

    EXPECT_FALSE(IsWindow(listed)) << "the listed windows were destroyed before";
    EXPECT_EQ(WindowText(hEditWnd), textBefore) << "nothing is committed";
    EXPECT_EQ(CursorOptions[3].selected, 0);

    RunOnGuiThread([&] { DestroyWindow(stray); });
    dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShownPage(ClassCase, dialog), 1) << "the remembered tab is the old one";
    EXPECT_FALSE(Checked(PageOf(dialog), IDC_IDC_CROSS));
    /* With the stray window gone, OK works again. */
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    EXPECT_EQ(CountWindows("#32770", "Функция RegisterClass()"), 0);
}

/* ---- The keyboard ------------------------------------------------------- */

using ParamDialogKeyboard = ProgramTest;

TEST_F(ParamDialogKeyboard, MenuMnemonicsOpenTheDialogs)
{
    struct Case {
        wchar_t item;
        const DialogCase *dialog;
    };
    /* "П&араметры": "К&ласс окна...", "&Окно...", "&Дополнительно...". */
    const Case cases[] = {{L'л', &ClassCase}, {L'о', &WindowCase}, {L'д', &DisplayCase}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog->name);
        MenuByKeyboard(hMainWnd, L'а', c.item);
        HWND dialog = WaitForDialog(c.dialog->caption);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), hMainWnd);
        EXPECT_FALSE(IsWindowEnabled(hMainWnd)) << "the dialog is modal";
        ASSERT_TRUE(WaitUntil([&] { return PageOf(dialog) != NULL; }));
        Activate(dialog);
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitWindowGone(dialog));
        EXPECT_TRUE(IsWindowEnabled(hMainWnd));
    }
}

TEST_F(ParamDialogKeyboard, TabVisitsThePageControlsInTemplateOrder)
{
    struct Case {
        const DialogCase *dialog;
        int tab;
        int order[8];
        int count;
    };
    const Case cases[] = {
        /* "Прочие": the caption and the three lists before the positions. */
        {&WindowCase, 2,
         {IDC_CAPTION, IDC_WINDOWMENU, IDC_PARENT, IDC_WINDOWCLASS, IDC_POS_X, IDC_POS_Y,
          IDC_POS_WIDTH, IDC_POS_HEIGHT}, 8},
        /* "Текст в окне": the text, x, y, then one stop per radio group. */
        {&DisplayCase, 1,
         {IDC_TEXT, IDC_TEXT_X, IDC_TEXT_Y, IDC_TEXT_OPAQUE, IDC_EVENT_NONE}, 5},
        /* "Курсор, меню, функция окна": the cursors, then the two lists. */
        {&ClassCase, 1, {IDC_IDC_ARROW, IDC_WNDPROC, IDC_CLASSMENU}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog->name);
        HWND dialog = Open(*c.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ShowTab(*c.dialog, dialog, c.tab));
        HWND page = PageOf(dialog);
        HWND first = GetDlgItem(page, c.order[0]);
        if (ClassNameOf(first) == "Button")
            RunOnGuiThread([&] { SetFocus(first); });
        else
            ClickControl(first);
        for (int i = 0; i < c.count; i++) {
            HWND focus = ProgramFocus();
            /* A combo box with an edit has the focus in that edit. */
            HWND control = GetParent(focus) == page ? focus : GetParent(focus);
            EXPECT_EQ(GetDlgCtrlID(control), c.order[i]) << "stop " << i;
            PressKey(VK_TAB);
        }
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}

/* ---- A dialog owned by an experimental window --------------------------- */

using ParamDialogOwner = ProgramTest;

namespace {

/* Makes the next experimental windows carry the main menu, by the window
 * dialog's class choice or by the class dialog's procedure and menu. */
void ChooseMainWindowClass()
{
    HWND dialog = Open(WindowCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ShowTab(WindowCase, dialog, 2));
    ASSERT_TRUE(ChooseItem(GetDlgItem(PageOf(dialog), IDC_WINDOWCLASS), 1));
    ASSERT_TRUE(CloseWith(dialog, IDOK));
}

HWND MainMenuWindow()
{
    ChooseMainWindowClass();
    return CreateByMenu();
}

void ChooseMainProcedureAndMenu()
{
    HWND dialog = Open(ClassCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ShowTab(ClassCase, dialog, 1));
    ASSERT_TRUE(ChooseItem(GetDlgItem(PageOf(dialog), IDC_WNDPROC), 2));
    ASSERT_TRUE(ChooseItem(GetDlgItem(PageOf(dialog), IDC_CLASSMENU), 2));
    ASSERT_TRUE(CloseWith(dialog, IDOK));
}

}  // namespace

TEST_F(ParamDialogOwner, ClassOkDestroysItsOwnOwnerAndTheProgramEndsWithZero)
{
    struct Case {
        const char *name;
        void (*arrange)();
        const char *className;
    };
    const Case cases[] = {
        {"MainWndClass window", ChooseMainWindowClass, "MainWndClass"},
        {"ExperimentalClass with MainWndProc and MAINWNDMENU", ChooseMainProcedureAndMenu,
         "ExperimentalClass"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        c.arrange();
        HWND owner = CreateByMenu();
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(ClassNameOf(owner), c.className);
        ASSERT_NE(GetMenu(owner), nullptr) << "the window carries the main menu";

        const int statesBefore = ParamDialogStatesAlive;
        HWND dialog = OpenFrom(owner, ClassCase);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
        ASSERT_TRUE(ShowTab(ClassCase, dialog, 2));
        HFONT font = (HFONT)SendMessageA(TabOf(ClassCase, dialog), WM_GETFONT, 0, 0);
        PostButtonClick(dialog, IDOK);
        ASSERT_NO_FATAL_FAILURE(ExpectProgramEndFreesTheDialog(dialog, font, statesBefore));
        EXPECT_FALSE(IsWindow(owner));
        StopProgram();
    }
}

/* ---- Only one parameter dialog at a time -------------------------------- */

using ParamDialogSingle = ProgramTest;

TEST_F(ParamDialogSingle, CommandsOfAnotherMenuWindowOpenNothingNewAndTheOpenDialogCommitsWhatItShows)
{
    ChooseMainWindowClass();
    HWND other = CreateByMenu();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(ClassNameOf(other), "MainWndClass");
    HWND viewer = hEditWnd;   /* the newest viewer, the other window's */

    HWND dialog = Open(WindowCase);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ShowTab(WindowCase, dialog, 0));
    Click(PageOf(dialog), IDC_WS_VISIBLE);
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_WS_VISIBLE); }));
    EXPECT_TRUE(IsWindowEnabled(other)) << "only the owner is disabled";

    for (WPARAM command : {IDM_CLASSDLG, IDM_WINDOWDLG, IDM_DISPLAYDLG}) {
        SCOPED_TRACE(command);
        Activate(other);
        /* Handled once a message posted after it is: a second dialog would
         * exist by then. */
        MenuCommand(other, command);
        SyncGui();
        EXPECT_EQ(CountParamDialogs(), 1);
        EXPECT_EQ(CountWindows("#32770", WindowCase.caption), 1);
        EXPECT_EQ(activeDialog, WindowDialog);
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }))
            << "the open dialog did not come to the front";
    }
    /* The other window's own commands still work. */
    MenuCommand(other, IDM_SELECTALL);
    SyncGui();
    DWORD start = 1, end = 0;
    SendMessageA(viewer, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, 0u);

    EXPECT_TRUE(Checked(PageOf(dialog), IDC_WS_VISIBLE));
    ASSERT_TRUE(CloseWith(dialog, IDOK));
    std::string text = WindowText(hEditWnd);
    EXPECT_TRUE(Contains(text, "\r\n\t\tWS_OVERLAPPEDWINDOW | WS_VISIBLE,\r\n")) << text;
    EXPECT_TRUE(Contains(text, "\r\n\t\t\"MainWndClass\",\r\n")) << text;
    EXPECT_EQ(WindowStyleOptions[24].selected, 1);
    EXPECT_EQ(OpenParamDialogWindow, nullptr);

    /* Once it is closed, the other window opens dialogs again, owned by it. */
    dialog = OpenFrom(other, DisplayCase);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), other);
    ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
}

/* ---- No handle growth --------------------------------------------------- */

using ParamDialogResources = ProgramTest;

namespace {

/* What a leak per opening would make grow: the windows of the program, the
 * GDI objects of the process, the blocks in use on every heap of the
 * process and its committed private memory. GetGuiResources is not counted
 * by every Wine (it reports 0 there), so the GDI objects are also counted
 * in the handle table itself: Wine resolves a handle given by its table
 * index alone. */
struct Usage {
    DWORD gdi;
    DWORD user;
    int gdiObjects;
    int windows;
    SIZE_T heapBlocks;
    SIZE_T heapBytes;
    SIZE_T committed;
};

BOOL CALLBACK CountChild(HWND, LPARAM count)
{
    ++*(int *)count;
    return TRUE;
}

int CountGdiObjects()
{
    int n = 0;
    for (ULONG_PTR index = 1; index < 0x10000; index++)
        if (GetObjectType((HGDIOBJ)index) != 0)
            n++;
    return n;
}

void CountHeapBlocks(Usage *u)
{
    HANDLE heaps[64];
    DWORD n = GetProcessHeaps(64, heaps);
    for (DWORD h = 0; h < n && h < 64; h++) {
        HeapLock(heaps[h]);
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[h], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                u->heapBlocks++;
                u->heapBytes += entry.cbData;
            }
        HeapUnlock(heaps[h]);
    }
}

SIZE_T CommittedPrivateMemory()
{
    SIZE_T committed = 0;
    MEMORY_BASIC_INFORMATION mbi;
    const char *p = 0;
    while (VirtualQuery(p, &mbi, sizeof mbi) == sizeof mbi) {
        if (mbi.State == MEM_COMMIT && mbi.Type == MEM_PRIVATE)
            committed += mbi.RegionSize;
        const char *next = (const char *)mbi.BaseAddress + mbi.RegionSize;
        if (next <= p)
            break;
        p = next;
    }
    return committed;
}

Usage CurrentUsage()
{
    /* The harness's record of messages is no part of the program. */
    ClearRecordedMessages();
    SyncGui();
    Usage u = {};
    u.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    u.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    for (HWND w : GuiThreadWindows()) {
        u.windows++;
        EnumChildWindows(w, CountChild, (LPARAM)&u.windows);
    }
    /* Counted on the GUI thread, so that nothing allocates meanwhile. */
    RunOnGuiThread([&u] {
        u.gdiObjects = CountGdiObjects();
        CountHeapBlocks(&u);
        u.committed = CommittedPrivateMemory();
    });
    return u;
}

bool SameUsage(const Usage &a, const Usage &b)
{
    return a.gdi == b.gdi && a.user == b.user && a.gdiObjects == b.gdiObjects &&
           a.windows == b.windows && a.heapBlocks == b.heapBlocks && a.heapBytes == b.heapBytes;
}

void Print(const char *when, const Usage &u)
{
    printf("%-18s GDI %lu USER %lu GDI objects %d windows %d heap blocks %lu heap bytes %lu "
           "committed %lu\n",
           when, u.gdi, u.user, u.gdiObjects, u.windows, (unsigned long)u.heapBlocks,
           (unsigned long)u.heapBytes, (unsigned long)u.committed);
}

/* Polls often: this test waits for many hundreds of windows. */
bool WaitSoon(const std::function<bool()> &predicate)
{
    for (int i = 0; i < 5000; i++) {
        if (predicate())
            return true;
        Sleep(1);
    }
    return false;
}

/* One opening: every tab shown in turn, then OK or Cancel. A fast opening
 * can end before a page was ever painted; with `paint` each page is painted
 * before the next is shown, so that what the system makes the first time
 * something is drawn (pens, brushes, bitmaps of the controls' parts) is made
 * then and not in some later round. */
bool OpenSwitchAndClose(const DialogCase &c, int button, bool paint)
{
    MenuCommand(hMainWnd, c.command);
    HWND dialog = NULL;
    if (!WaitSoon([&] {
            for (HWND w : GuiThreadWindows())
                if (ClassNameOf(w) == "#32770" && WindowText(w) == c.caption && PageOf(w) != NULL)
                    return (dialog = w) != NULL;
            return false;
        }))
        return false;
    HWND tab = TabOf(c, dialog);
    int start = ShownPage(c, dialog);
    for (int k = 1; k <= c.tabs; k++) {
        int index = (start + k) % c.tabs;
        PostMessageA(tab, TCM_SETCURFOCUS, index, 0);
        if (!WaitSoon([&] { return ShownPage(c, dialog) == index; }))
            return false;
        if (paint)
            RunOnGuiThread([dialog] { RedrawWindow(dialog, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN); });
    }
    PostButtonClick(dialog, button);
    return WaitSoon([&] { return !IsWindow(dialog); });
}

/* One round: each dialog opened twice, closed once with OK and once with
 * Cancel. */
const int OpeningsPerRound = 6;

bool Round(bool paint)
{
    for (int button : {IDOK, IDCANCEL})
        for (const DialogCase *c : AllDialogs)
            if (!OpenSwitchAndClose(*c, button, paint)) {
                ADD_FAILURE() << "the " << c->name << " dialog did not open, show each tab and close with "
                              << (button == IDOK ? "OK" : "Cancel");
                return false;
            }
    return true;
}

}  // namespace

TEST_F(ParamDialogResources, ManyOpeningsOfEachDialogLeaveNothingBehind)
{
    /* Warm up until a round changes nothing: the first openings load fonts,
     * classes and caches, some of them only some rounds in, and the first
     * paint of each control makes its pens, brushes and bitmaps, so the
     * warm-up paints every page it shows. A leak never settles, so the
     * warm-up ends after ten rounds in any case, and the rounds below tell a
     * leak from a late allocation. */
    Usage before = CurrentUsage();
    int steadyRounds = 0, rounds = 0;
    while (steadyRounds < 2 && rounds < 10) {
        ASSERT_TRUE(Round(true));
        rounds++;
        Usage now = CurrentUsage();
        steadyRounds = SameUsage(now, before) ? steadyRounds + 1 : 0;
        before = now;
    }
    printf("%s after %d rounds of %d openings\n", steadyRounds == 2 ? "settled" : "not settled",
           rounds, OpeningsPerRound);
    Print("warmed up", before);

    /* Then many more rounds. A window, a font or a tooltip tool left behind
     * by each opening would add to the counts in every round; a one-time
     * allocation of the system (which under load can come late) adds in
     * one round only. */
    const int measuredRounds = 12;
    int growingRounds = 0;
    Usage previous = before;
    for (int i = 0; i < measuredRounds; i++) {
        ClearRecordedMessages();
        ASSERT_TRUE(Round(false)) << "round " << i;
        Usage now = CurrentUsage();
        if (now.heapBlocks > previous.heapBlocks || now.heapBytes > previous.heapBytes ||
            now.gdiObjects > previous.gdiObjects || now.windows > previous.windows) {
            growingRounds++;
            Print("grew", now);
        }
        previous = now;
    }
    const Usage &after = previous;
    Print("after", after);
    const int openings = measuredRounds * OpeningsPerRound;
    RecordProperty("openings", openings);
    RecordProperty("growing_rounds", growingRounds);
    RecordProperty("heap_blocks_growth", (int)(after.heapBlocks - before.heapBlocks));
    RecordProperty("heap_bytes_growth", (int)(after.heapBytes - before.heapBytes));
    RecordProperty("gdi_objects_growth", after.gdiObjects - before.gdiObjects);

    EXPECT_LE(growingRounds, 2) << "the counts grew in " << growingRounds << " of "
                                << measuredRounds << " rounds of " << OpeningsPerRound
                                << " openings";
    EXPECT_EQ(after.windows, before.windows) << "windows left behind by " << openings << " openings";
    /* The counts may step up once, when the system makes something the
     * first time it is needed (seen: five GDI objects, once, in one round of
     * a loaded run); an object left behind by each opening, or by every
     * other one, adds at least half as many as there were openings. */
    EXPECT_LT(after.gdiObjects, before.gdiObjects + openings / 2)
        << (after.gdiObjects - before.gdiObjects) << " GDI objects left behind by " << openings
        << " openings";
    EXPECT_LE(after.gdi, before.gdi + 2);
    EXPECT_LE(after.user, before.user + 2);
    EXPECT_LE(after.committed, before.committed + 1024 * 1024);
}
