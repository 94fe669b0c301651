/* main_window_test.cpp: the main window as the user meets it: maximized,
 * titled "Lumevra", with its menu; the read-only viewer in Courier holding
 * the default program; Select all and Copy; the About box; Exit and the
 * close box. The real lumevra.exe is started too, for what only a process
 * of its own shows: its start-up show command and its exit code.
 */
#include "tests/wine/harness.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "resources/resource.h"
#include "seams/faults.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"

namespace {

/* The default program, written from the table of its 68 lines. */
std::string DefaultProgram()
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(SourcePath("tests/fixtures/default_program.txt").c_str(), &bytes));
    EXPECT_EQ(bytes.size(), 1495u);
    return bytes;
}

/* Runs on the GUI thread and returns what it computed. */
template <class T> T OnGui(T (*fn)())
{
    T result{};
    RunOnGuiThread([&] { result = fn(); });
    return result;
}

struct MenuLine {
    const char *text;
    UINT id;   /* 0: a separator; -1: a popup */
};

}  // namespace

using MainWindow = ProgramTest;

TEST_F(MainWindow, OpensMaximizedWithTitleAndClass)
{
    EXPECT_EQ(WindowText(hMainWnd), "Lumevra");
    EXPECT_EQ(ClassNameOf(hMainWnd), "MainWndClass");
    EXPECT_TRUE(IsZoomed(hMainWnd));
    EXPECT_TRUE(IsWindowVisible(hMainWnd));
    EXPECT_EQ(StyleOf(hMainWnd) & WS_OVERLAPPEDWINDOW, (LONG)WS_OVERLAPPEDWINDOW);
}

TEST_F(MainWindow, CarriesTheMainMenu)
{
    static const MenuLine bar[] = {
        {"&Файл", (UINT)-1}, {"&Правка", (UINT)-1}, {"П&араметры", (UINT)-1},
    };
    static const MenuLine items[3][11] = {
        {{"&Создать окно", IDM_CREATEWINDOW}, {"Сво&йства окна...", IDM_WINDOWPROPS}, {"", 0},
         {"&Открыть параметры...", IDM_OPENSETTINGS}, {"Сохранить пара&метры...", IDM_SAVESETTINGS},
         {"Сохранить про&грамму...", IDM_SAVEPROGRAM}, {"Сохранить &упражнение...", IDM_SAVEEXERCISE}, {"", 0},
         {"О п&рограмме...", IDM_ABOUT}, {"", 0}, {"&Выход", IDM_EXIT}},
        {{"&Копировать", IDM_COPY}, {"", 0}, {"&Выделить все", IDM_SELECTALL},
         {"&Откуда строка...", IDM_LINEORIGIN}},
        {{"К&ласс окна...", IDM_CLASSDLG}, {"&Окно...", IDM_WINDOWDLG},
         {"&Дополнительно...", IDM_DISPLAYDLG}, {"&Упражнение...", IDM_EXERCISE}},
    };
    static const int itemCounts[3] = {11, 4, 4};

    HMENU menu = GetMenu(hMainWnd);
    ASSERT_NE(menu, (HMENU)NULL);
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    for (int p = 0; p < 3; p++) {
        char text[64] = "";
        GetMenuStringA(menu, p, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, bar[p].text);
        HMENU popup = GetSubMenu(menu, p);
        ASSERT_NE(popup, (HMENU)NULL);
        ASSERT_EQ(GetMenuItemCount(popup), itemCounts[p]);
        for (int i = 0; i < itemCounts[p]; i++) {
            text[0] = '\0';
            GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, items[p][i].text) << "popup " << p << " item " << i;
            if (items[p][i].id != 0)
                EXPECT_EQ(GetMenuItemID(popup, i), items[p][i].id);
            else
                EXPECT_TRUE(GetMenuState(popup, i, MF_BYPOSITION) & MF_SEPARATOR);
        }
    }
}

TEST_F(MainWindow, ViewerHoldsTheDefaultProgram)
{
    EXPECT_EQ(WindowText(hEditWnd), DefaultProgram());
}

TEST_F(MainWindow, ViewerIsAReadOnlyEditCoveringTheClientArea)
{
    EXPECT_EQ(ClassNameOf(hEditWnd), "Edit");
    EXPECT_EQ(GetParent(hEditWnd), hMainWnd);
    const LONG style = 0x503008C4;  /* child, visible, both scroll bars, multi-line,
                                       auto scroll both ways, read-only */
    EXPECT_EQ(StyleOf(hEditWnd) & style, style);
    EXPECT_EQ(StyleOf(hEditWnd) & WS_BORDER, 0);
    EXPECT_EQ(ExStyleOf(hEditWnd) & WS_EX_CLIENTEDGE, 0);

    RECT client, viewer;
    GetClientRect(hMainWnd, &client);
    GetWindowRect(hEditWnd, &viewer);
    MapWindowPoints(NULL, hMainWnd, (POINT *)&viewer, 2);
    EXPECT_EQ(viewer.left, 0);
    EXPECT_EQ(viewer.top, 0);
    EXPECT_EQ(viewer.right, client.right);
    EXPECT_EQ(viewer.bottom, client.bottom);

    /* Resized, the window keeps the viewer over its whole client area. */
    RunOnGuiThread([] {
        ShowWindow(hMainWnd, SW_RESTORE);
        SetWindowPos(hMainWnd, NULL, 10, 10, 500, 400, SWP_NOZORDER);
    });
    SyncGui();
    GetClientRect(hMainWnd, &client);
    GetWindowRect(hEditWnd, &viewer);
    MapWindowPoints(NULL, hMainWnd, (POINT *)&viewer, 2);
    EXPECT_EQ(viewer.right - viewer.left, client.right);
    EXPECT_EQ(viewer.bottom - viewer.top, client.bottom);
}

TEST_F(MainWindow, ViewerUsesCourierOfHeight14InRussianCharset)
{
    HFONT font = (HFONT)SendMessageA(hEditWnd, WM_GETFONT, 0, 0);
    ASSERT_EQ(font, hEditFont);
    LOGFONTA lf;
    ASSERT_EQ(GetObjectA(font, sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfHeight, 14);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_EQ(lf.lfPitchAndFamily, FF_MODERN | FIXED_PITCH);
    EXPECT_STREQ(lf.lfFaceName, "Courier");
}

/* Ctrl+A in the viewer, as a user presses it after clicking into the text
 * (which leaves no selection). */
TEST_F(MainWindow, CtrlASelectsTheWholeText)
{
    Activate(hMainWnd);
    ClickControl(hEditWnd);
    DWORD start = 0, end = 0;
    SendMessageA(hEditWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    ASSERT_EQ(start, end) << "a click leaves the caret, no selection";
    PressWithModifiers({VK_CONTROL}, 'A');
    SendMessageA(hEditWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, (DWORD)GetWindowTextLengthA(hEditWnd));
    EXPECT_GT(end, 0u);
}

TEST_F(MainWindow, ViewerAcceptsNoTyping)
{
    const std::string before = WindowText(hEditWnd);
    Activate(hMainWnd);
    EXPECT_EQ(OnGui<HWND>([] { return GetFocus(); }), hEditWnd);
    ClickAt(hEditWnd, 40, 40);
    TypeText("abc Ввод");
    PressKey(VK_RETURN);
    PressKey(VK_DELETE);
    PressKey(VK_BACK);
    EXPECT_EQ(WindowText(hEditWnd), before);
}

TEST_F(MainWindow, SelectAllThenCopyPutsTheWholeProgramOnTheClipboard)
{
    ASSERT_TRUE(SetClipboardText("nothing yet"));
    MenuCommand(hMainWnd, IDM_SELECTALL);
    MenuCommand(hMainWnd, IDM_COPY);
    SyncGui();
    EXPECT_EQ(ClipboardText(), DefaultProgram());
}

TEST_F(MainWindow, EditMenuWorksFromTheKeyboard)
{
    ASSERT_TRUE(SetClipboardText("nothing yet"));
    MenuByKeyboard(hMainWnd, L'п', L'в');   /* "&Правка", "&Выделить все" */
    MenuByKeyboard(hMainWnd, L'п', L'к');   /* "&Правка", "&Копировать" */
    EXPECT_TRUE(WaitUntil([] { return ClipboardText() == DefaultProgram(); }));
}

TEST_F(MainWindow, CommandOutsideTheTableGoesToDefWindowProc)
{
    /* Ids are compared as the whole wParam: Copy with a notification code in
     * the high word is not the Copy command, so nothing reaches the
     * clipboard, and the window's procedure returns DefWindowProc's 0. */
    ASSERT_TRUE(SetClipboardText("untouched"));
    MenuCommand(hMainWnd, IDM_SELECTALL);
    LRESULT result = SendMessageA(hMainWnd, WM_COMMAND, MAKEWPARAM(IDM_COPY, 1), 0);
    SyncGui();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ClipboardText(), "untouched");
    EXPECT_TRUE(ProgramRunning());
}

TEST_F(MainWindow, AboutBoxShowsItsLinesAndClosesWithOk)
{
    MenuCommand(hMainWnd, IDM_ABOUT);
    HWND about = WaitForDialog("О программе ");
    ASSERT_NE(about, (HWND)NULL);
    EXPECT_EQ(GetWindow(about, GW_OWNER), hMainWnd);
    EXPECT_FALSE(IsWindowEnabled(hMainWnd));

    /* The three centred lines, from the top. */
    struct Line { int top; std::string text; };
    std::vector<Line> lines;
    for (HWND child : ChildWindows(about)) {
        if (ClassNameOf(child) != "Static")
            continue;
        EXPECT_EQ(StyleOf(child) & SS_TYPEMASK, SS_CENTER);
        RECT rc;
        GetWindowRect(child, &rc);
        lines.push_back({rc.top, WindowText(child)});
    }
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.top < b.top; });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Учебная программа Lumevra");
    EXPECT_EQ(lines[1].text, "Версия 2.0 ");
    EXPECT_EQ(lines[2].text, "Автор программы Tavrel");

    ClickControl(GetDlgItem(about, IDOK));
    EXPECT_TRUE(WaitWindowGone(about));
    EXPECT_TRUE(IsWindowEnabled(hMainWnd));
    EXPECT_TRUE(ProgramRunning());
}

TEST_F(MainWindow, AboutBoxClosesWithEscape)
{
    MenuCommand(hMainWnd, IDM_ABOUT);
    HWND about = WaitForDialog("О программе ");
    ASSERT_NE(about, (HWND)NULL);
    Activate(about);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitWindowGone(about));
    EXPECT_TRUE(ProgramRunning());
}

TEST_F(MainWindow, ExitEndsTheProgramWithoutDestroyingTheWindow)
{
    RecordMessages();
    MenuByKeyboard(hMainWnd, L'ф', L'в');   /* "&Файл", "&Выход" */
    ASSERT_TRUE(WaitProgramEnd());
    EXPECT_EQ(ProgramExitCode(), 0);
    EXPECT_FALSE(WasSent(hMainWnd, WM_DESTROY));
}

TEST_F(MainWindow, CloseBoxDestroysTheWindowAndEndsTheProgram)
{
    RecordMessages();
    Activate(hMainWnd);
    ASSERT_TRUE(WaitUntil([] { return GetForegroundWindow() == hMainWnd; }));
    RECT rc;
    GetWindowRect(hMainWnd, &rc);
    /* The close box: find it the way the system does, by hit-testing the
     * caption from its right end. */
    int y = rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    int x = rc.right - 1;
    while (x > rc.left && SendMessageA(hMainWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) != HTCLOSE)
        x--;
    ASSERT_GT(x, rc.left) << "no close box found";
    POINT client = {x, y};
    ScreenToClient(hMainWnd, &client);
    ClickAt(hMainWnd, client.x, client.y);
    ASSERT_TRUE(WaitProgramEnd());
    EXPECT_EQ(ProgramExitCode(), 0);
    EXPECT_TRUE(WasSent(hMainWnd, WM_DESTROY));
}

/* The built executable in a process of its own. */
struct StartupCase {
    int showCommand;
    const char *name;
};

class MainWindowProcess : public ::testing::TestWithParam<StartupCase> {};

TEST_P(MainWindowProcess, OpensMaximizedWhateverTheStartupShowCommand)
{
    ChildProcess child;
    ASSERT_TRUE(StartLumevraExe(GetParam().showCommand, &child)) << LumevraExePath();
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE(main, (HWND)NULL) << "lumevra.exe showed no main window";
    /* The main window exists from inside its CreateWindowEx; the viewer only
     * once WM_CREATE has made it, and the text after that. */
    HWND viewer = NULL;
    ASSERT_TRUE(WaitUntil([&] {
        viewer = FindWindowExA(main, NULL, "Edit", NULL);
        return viewer != NULL && WindowText(viewer).size() == 1495;
    })) << "the main window's viewer did not come to show the 1495 bytes of the program";
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsZoomed(main));
    EXPECT_FALSE(IsIconic(main));
    EXPECT_EQ(WindowText(main), "Lumevra");
    EXPECT_EQ(WindowText(viewer), DefaultProgram());

    PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(WaitProcessExit(child), 0);
}

INSTANTIATE_TEST_SUITE_P(ShowCommands, MainWindowProcess,
                         ::testing::Values(StartupCase{SW_SHOWNORMAL, "Normal"},
                                           StartupCase{SW_SHOWMINIMIZED, "Minimized"},
                                           StartupCase{SW_SHOWMINNOACTIVE, "MinNoActive"},
                                           StartupCase{SW_HIDE, "Hidden"}),
                         [](const ::testing::TestParamInfo<StartupCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(MainWindowProcessEnd, CloseBoxEndsTheProcessWithCodeZero)
{
    ChildProcess child;
    ASSERT_TRUE(StartLumevraExe(SW_SHOWNORMAL, &child));
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE(main, (HWND)NULL) << "lumevra.exe showed no main window";
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(WaitProcessExit(child), 0);
    EXPECT_FALSE(IsWindow(main));
}

/* The program's start on a thread of its own, with the main window's
 * creation made to fail: it ends at once, with a code that says so. */
static DWORD WINAPI StartWithoutMainWindow(void *)
{
    FaultCountdown[FAULT_MAIN_WINDOW] = 1;
    return (DWORD)RunProgram(GetModuleHandleA(NULL));
}

TEST(MainWindowProcessEnd, AMainWindowThatCannotBeCreatedEndsTheProgramWithCodeOne)
{
    hMainWnd = NULL;
    HANDLE thread = CreateThread(NULL, 0, StartWithoutMainWindow, NULL, 0, NULL);
    ASSERT_NE(thread, (HANDLE)NULL);
    ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0) << "the program did not end";
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(FaultCountdown[FAULT_MAIN_WINDOW], 0) << "the main window's creation was not attempted";
    EXPECT_EQ(hMainWnd, (HWND)NULL);
}
