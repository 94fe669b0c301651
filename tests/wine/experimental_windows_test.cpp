/* experimental_windows_test.cpp: the live windows of "Создать окно".
 *
 * The user's side of the experimental windows, as the program runs under
 * Wine: the window that the default settings give; every class, window and
 * display setting that a commit applies, read back from the new window (its
 * class, styles, caption, rectangle, owner or parent, menu, class fields and
 * pixels); the window list through creations, closings and teardowns,
 * beside windows that "Создать окно" did not create; the drawing of the
 * display text on each event; the EXPERIMENTAL menu; the failure boxes.
 *
 * The parameter dialogs are not used here: a setting is committed the way
 * their OK does it (CommitDialog below), on the program's GUI thread.
 * Windows are created with the menu command 40002 posted to the main
 * window, clicks and keys are real input, and whatever is checked is read
 * from the windows themselves.
 */
#include "tests/wine/harness.h"

#include <psapi.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "codegen/applied.h"
#include "codegen/source.h"
#include "dialogs/dialogs.h"
#include "dialogs/faults.h"
#include "resources/resource.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"
#include "tests/common/program_cases.h"
#include "tests/common/system_added_styles.h"
#include "tests/common/window_facts.h"

/* ---- Committing settings as a dialog's OK does ------------------------ */

typedef std::function<void(WorkingCopyRecord &)> WorkingChange;

/* Snapshot, change the working copy, and commit it with the steps of the
 * dialog's OK (for the class dialog these destroy the experimental windows
 * and register ExperimentalClass anew from the updated record). */
static void CommitDialog(ParamDialogKind kind, const WorkingChange &change)
{
    BOOL committed = FALSE;
    RunOnGuiThread([&] {
        activeDialog = kind;
        SnapshotSettings();
        change(WorkingCopy);
        committed = CommitParamDialog();
    });
    EXPECT_TRUE(committed) << "ExperimentalClass could not be unregistered";
}

/* Rows are found by the name of their constant. */
template <int N>
static int RowNamed(const OptionEntry (&rows)[N], const char *name)
{
    for (int i = 0; i < N; i++)
        if (rows[i].name != NULL && strcmp(rows[i].name, name) == 0)
            return i;
    ADD_FAILURE() << "no row named " << name;
    return 0;
}

/* A radio group: only the named row. */
template <int N>
static void Choose(int32_t (&flags)[N], const OptionEntry (&rows)[N], const char *name)
{
    for (int i = 0; i < N; i++)
        flags[i] = 0;
    flags[RowNamed(rows, name)] = 1;
}

/* A check-box group: exactly the named rows. */
template <int N>
static void Tick(int32_t (&flags)[N], const OptionEntry (&rows)[N], std::initializer_list<const char *> names)
{
    for (int i = 0; i < N; i++)
        flags[i] = 0;
    for (const char *name : names)
        flags[RowNamed(rows, name)] = 1;
}

/* The event choice of the display dialog, as WorkingCopy.events indexes it. */
enum DrawEvent { NoEvent = 0, OnPaint = 1, OnLButtonDown = 2, OnLButtonDblClk = 3 };

static void ChooseEvent(WorkingCopyRecord &w, DrawEvent event)
{
    for (int i = 0; i < 4; i++)
        w.events[i] = i == event ? 1 : 0;
}

static void SetTransparent(WorkingCopyRecord &w, bool transparent)
{
    w.opaque = transparent ? 0 : 1;
    w.transparent = transparent ? 1 : 0;
}

/* The display settings of the drawing tests. */
static void CommitDisplay(DrawEvent event, bool transparent, int x = 10, int y = 10,
                          const char *text = "Выводимый текст")
{
    CommitDialog(DisplayDialog, [=](WorkingCopyRecord &w) {
        ChooseEvent(w, event);
        SetTransparent(w, transparent);
        w.textX = x;
        w.textY = y;
        CopySettingText(w.text, text);
    });
}

static void CommitPosition(int x, int y, int width, int height)
{
    CommitDialog(WindowDialog, [=](WorkingCopyRecord &w) {
        w.position[0] = x;
        w.position[1] = y;
        w.position[2] = width;
        w.position[3] = height;
    });
}

/* ---- Windows ----------------------------------------------------------- */

/* The windows of the ExperimentalWindowList, head first. */
static std::vector<HWND> ListedWindows()
{
    std::vector<HWND> windows;
    RunOnGuiThread([&] {
        for (WindowNode *n = ExperimentalWindowList; n != NULL; n = n->next)
            windows.push_back(n->window);
    });
    return windows;
}

/* "Создать окно" from the main menu; the new window, or null if the list
 * did not get a new head. */
static HWND CreateByMenu()
{
    std::vector<HWND> before = ListedWindows();
    MenuCommand(hMainWnd, IDM_CREATEWINDOW);
    SyncGui();
    std::vector<HWND> after = ListedWindows();
    if (after.empty() || (!before.empty() && after[0] == before[0]))
        return NULL;
    return after[0];
}

/* What the close box does. */
static void CloseByUser(HWND hwnd)
{
    PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    SyncGui();
}

/* Top-level windows of the GUI thread with this class. */
static std::vector<HWND> TopLevelOfClass(const char *className)
{
    std::vector<HWND> found;
    for (HWND w : GuiThreadWindows())
        if (ClassNameOf(w) == className)
            found.push_back(w);
    return found;
}

/* A window that "Создать окно" did not create, made on the GUI thread. */
static HWND CreateUnrelatedWindow(const char *className, DWORD style)
{
    HWND hwnd = NULL;
    RunOnGuiThread([&] {
        hwnd = CreateWindowExA(0, className, "Постороннее окно", style, 20, 20, 200, 100, NULL, NULL,
                               hInst, NULL);
    });
    return hwnd;
}

static std::vector<std::string> MenuBarTexts(HMENU menu)
{
    std::vector<std::string> texts;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        char text[256] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

static std::string ItemText(HMENU menu, UINT id)
{
    char text[256] = "";
    GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

/* The popups of the two menus, in the order of the resources. */
static const std::vector<std::string> ExperimentalMenuBar = {"&Окно", "&Текст"};
static const std::vector<std::string> MainMenuBar = {"&Файл", "&Правка", "П&араметры"};

/* The texts of a message box: the static control that holds the message. */
static std::string MessageBoxText(HWND box)
{
    return WindowText(GetDlgItem(box, 0xFFFF));
}

/* The icon a message box shows. */
static HICON MessageBoxIcon(HWND box)
{
    for (HWND c : ChildWindows(box))
        if (ClassNameOf(c) == "Static" && (StyleOf(c) & SS_TYPEMASK) == SS_ICON)
            return (HICON)SendMessageA(c, STM_GETICON, 0, 0);
    return NULL;
}

static std::string SystemText(DWORD error)
{
    char *text = NULL;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   NULL, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), (LPSTR)&text, 0, NULL);
    std::string s = text != NULL ? text : "";
    LocalFree(text);
    return s;
}

/* ---- Pixels ------------------------------------------------------------ */

/* Waits until the screen shows what the GUI thread has painted. */
static void Settle()
{
    ShowPainting();
}

static void Repaint(HWND hwnd)
{
    RunOnGuiThread([hwnd] {
        InvalidateRect(hwnd, NULL, TRUE);
        UpdateWindow(hwnd);
    });
    Settle();
}

/* A rectangle of the window's client area as the screen shows it. */
struct ScreenArea {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

static ScreenArea Capture(HWND hwnd, const RECT &area)
{
    ScreenArea shot;
    shot.width = area.right - area.left;
    shot.height = area.bottom - area.top;
    if (shot.width <= 0 || shot.height <= 0)
        return shot;
    POINT origin = {area.left, area.top};
    ClientToScreen(hwnd, &origin);
    HDC screen = GetDC(NULL);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = shot.width;
    bi.bmiHeader.biHeight = -shot.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = NULL;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, shot.width, shot.height, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const DWORD *p = (const DWORD *)bits;
    for (int i = 0; i < shot.width * shot.height; i++)
        shot.pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(NULL, screen);
    return shot;
}

static RECT ClientArea(HWND hwnd)
{
    RECT rc = {};
    GetClientRect(hwnd, &rc);
    return rc;
}

/* Pixels of the text's own colour (black in a fresh device context). */
static int InkIn(HWND hwnd, const RECT &area)
{
    int n = 0;
    for (COLORREF c : Capture(hwnd, area).pixels)
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 64)
            n++;
    return n;
}

static int PixelsOfColour(HWND hwnd, const RECT &area, COLORREF colour)
{
    int n = 0;
    for (COLORREF c : Capture(hwnd, area).pixels)
        if (c == colour)
            n++;
    return n;
}

/* Where the committed display text goes in the window: at the committed x
 * and y, as wide and high as the window's default font makes it. */
static RECT TextBox(HWND hwnd)
{
    RECT box = {};
    RunOnGuiThread([&] {
        HDC dc = GetDC(hwnd);
        SIZE size = {};
        GetTextExtentPoint32A(dc, committedText, lstrlenA(committedText), &size);
        ReleaseDC(hwnd, dc);
        box.left = (int32_t)TextOptions[TEXT_ROW_X].value;
        box.top = (int32_t)TextOptions[TEXT_ROW_Y].value;
        box.right = box.left + size.cx;
        box.bottom = box.top + size.cy;
    });
    return box;
}

/* The client area below and right of the text, where it never draws. */
static RECT AwayFromText(HWND hwnd)
{
    RECT rc = ClientArea(hwnd);
    RECT box = TextBox(hwnd);
    rc.top = box.bottom + 4;
    return rc;
}

/* =========================================================================
 * The default window
 * ========================================================================= */

using ExperimentalDefaults = ProgramTest;

TEST_F(ExperimentalDefaults, OverlappedWindowOfExperimentalClassWithTheDefaultCaption)
{
    /* Where the system puts a window that leaves position and size to it. */
    RECT systemDefault = {};
    RunOnGuiThread([&] {
        HWND probe = CreateWindowExA(0, "ExperimentalClass", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInst, NULL);
        GetWindowRect(probe, &systemDefault);
        DestroyWindow(probe);
    });

    HWND w = CreateByMenu();
    ASSERT_NE(w, (HWND)NULL);
    EXPECT_EQ(ClassNameOf(w), "ExperimentalClass");
    EXPECT_EQ(WindowText(w), "Настраиваемое окно");
    EXPECT_EQ(GetAncestor(w, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindow(w, GW_OWNER), (HWND)NULL);

    /* WS_OVERLAPPEDWINDOW; beyond it only what the system adds to any
     * overlapped window and what showing it sets. */
    DWORD style = (DWORD)StyleOf(w);
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, (DWORD)WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(style & ~(DWORD)(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPSIBLINGS), 0u) << std::hex << style;
    EXPECT_EQ((DWORD)ExStyleOf(w) & ~(DWORD)WS_EX_WINDOWEDGE, 0u);

    RECT rc;
    GetWindowRect(w, &rc);
    EXPECT_EQ(rc.left, systemDefault.left);
    EXPECT_EQ(rc.top, systemDefault.top);
    EXPECT_EQ(rc.right, systemDefault.right);
    EXPECT_EQ(rc.bottom, systemDefault.bottom);

    /* Shown normal: visible, neither minimized nor maximized, active. */
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_FALSE(IsIconic(w));
    EXPECT_FALSE(IsZoomed(w));
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(ProgramThreadId(), &gui);
    EXPECT_EQ(gui.hwndActive, w);

    EXPECT_EQ((DWORD)GetClassLongA(w, GCL_STYLE), 0u);
    EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(w, GCL_HBRBACKGROUND), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(w, GCL_HCURSOR), (HANDLE)LoadCursorA(NULL, IDC_ARROW));
    EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(w, GCL_HICON), (HANDLE)LoadIconA(NULL, IDI_APPLICATION));
    EXPECT_EQ(GetMenu(w), (HMENU)NULL);
    EXPECT_EQ(GetWindow(w, GW_CHILD), (HWND)NULL);
}

TEST_F(ExperimentalDefaults, DrawsNothingOnAnyEvent)
{
    HWND w = CreateByMenu();
    ASSERT_NE(w, (HWND)NULL);
    Settle();
    RECT client = ClientArea(w);
    const COLORREF white = RGB(255, 255, 255);
    int all = (client.right - client.left) * (client.bottom - client.top);
    ASSERT_GT(all, 0);

    EXPECT_TRUE(WasSent(w, WM_PAINT));
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after the first paint";
    ClickAt(w, 200, 150);
    Settle();
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after a click";
    DoubleClickAt(w, 200, 150);
    Settle();
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after a double click";
    Repaint(w);
    EXPECT_EQ(PixelsOfColour(w, client, white), all) << "after a repaint";
}

/* =========================================================================
 * Class settings: what the class dialog commits reaches the next window
 * ========================================================================= */

using ExperimentalClassSettings = ProgramTest;

struct NamedValue {
    const char *name;
    uintptr_t value;
};

static const NamedValue ClassStyles[] = {
    {"CS_BYTEALIGNCLIENT", CS_BYTEALIGNCLIENT}, {"CS_BYTEALIGNWINDOW", CS_BYTEALIGNWINDOW},
    {"CS_CLASSDC", CS_CLASSDC},                 {"CS_DBLCLKS", CS_DBLCLKS},
    {"CS_GLOBALCLASS", CS_GLOBALCLASS},         {"CS_HREDRAW", CS_HREDRAW},
    {"CS_NOCLOSE", CS_NOCLOSE},                 {"CS_OWNDC", CS_OWNDC},
    {"CS_PARENTDC", CS_PARENTDC},               {"CS_SAVEBITS", CS_SAVEBITS},
    {"CS_VREDRAW", CS_VREDRAW},
};

TEST_F(ExperimentalClassSettings, EachClassStyleAloneAndAllTogether)
{
    for (const NamedValue &s : ClassStyles) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { Tick(w.classStyles, ClassStyleOptions, {s.name}); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << s.name;
        EXPECT_EQ((uintptr_t)GetClassLongA(hwnd, GCL_STYLE), s.value) << s.name;
    }
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) {
        for (int i = 0; i < CLASS_STYLE_ROWS; i++)
            w.classStyles[i] = 1;
    });
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    EXPECT_EQ((DWORD)GetClassLongA(hwnd, GCL_STYLE), 0x7AEBu);
}

/* Every icon and every cursor row, one table: the handle the class gets is
 * the system's own for that resource number, or none for "NULL". */
struct ClassResourceGroup {
    const char *label;
    int classField;   /* GCL_HICON or GCL_HCURSOR */
    HANDLE (*load)(uintptr_t number);
    void (*choose)(WorkingCopyRecord &w, const char *name);
};

static HANDLE SystemIcon(uintptr_t number) { return LoadIconA(NULL, (LPCSTR)number); }
static HANDLE SystemCursor(uintptr_t number) { return LoadCursorA(NULL, (LPCSTR)number); }
static void ChooseIcon(WorkingCopyRecord &w, const char *name) { Choose(w.icons, IconOptions, name); }
static void ChooseCursor(WorkingCopyRecord &w, const char *name) { Choose(w.cursors, CursorOptions, name); }

static const ClassResourceGroup IconGroup = {"icon", GCL_HICON, SystemIcon, ChooseIcon};
static const ClassResourceGroup CursorGroup = {"cursor", GCL_HCURSOR, SystemCursor, ChooseCursor};

struct ClassResourceRow {
    const ClassResourceGroup *group;
    const char *name;
    uintptr_t value;   /* 0: no handle */
};

#define ICON(name) {&IconGroup, #name, (uintptr_t)name}
#define CURSOR(name) {&CursorGroup, #name, (uintptr_t)name}
static const ClassResourceRow ClassResources[] = {
    {&IconGroup, "NULL", 0},
    ICON(IDI_APPLICATION), ICON(IDI_ASTERISK), ICON(IDI_ERROR), ICON(IDI_EXCLAMATION), ICON(IDI_HAND),
    ICON(IDI_INFORMATION), ICON(IDI_QUESTION), ICON(IDI_WARNING), ICON(IDI_WINLOGO),
    {&CursorGroup, "NULL", 0},
    CURSOR(IDC_APPSTARTING), CURSOR(IDC_ARROW), CURSOR(IDC_CROSS), CURSOR(IDC_HELP), CURSOR(IDC_IBEAM),
    CURSOR(IDC_NO), CURSOR(IDC_SIZEALL), CURSOR(IDC_SIZENESW), CURSOR(IDC_SIZENS), CURSOR(IDC_SIZENWSE),
    CURSOR(IDC_SIZEWE), CURSOR(IDC_UPARROW), CURSOR(IDC_WAIT),
};
#undef ICON
#undef CURSOR

TEST_F(ExperimentalClassSettings, EveryIconAndEveryCursor)
{
    for (const ClassResourceRow &row : ClassResources) {
        const ClassResourceGroup &g = *row.group;
        SCOPED_TRACE(std::string(g.label) + " " + row.name);
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { g.choose(w, row.name); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        HANDLE expected = row.value ? g.load(row.value) : NULL;
        EXPECT_EQ((HANDLE)(uintptr_t)GetClassLongA(hwnd, g.classField), expected);
    }
}

/* Each background row: the brush the class gets and, where the brush paints
 * a colour, the colour of the client area. */
struct BackgroundCase {
    const char *name;
    enum { None, Stock, SystemColour } kind;
    int number;         /* stock object or colour index */
    bool paints;        /* the client area shows the brush's colour */
    COLORREF colour;    /* for stock brushes that paint */
};

static const BackgroundCase Backgrounds[] = {
    {"NULL", BackgroundCase::None, 0, false, 0},
    {"BLACK_BRUSH", BackgroundCase::Stock, BLACK_BRUSH, true, RGB(0, 0, 0)},
    {"DKGRAY_BRUSH", BackgroundCase::Stock, DKGRAY_BRUSH, true, RGB(64, 64, 64)},
    {"GRAY_BRUSH", BackgroundCase::Stock, GRAY_BRUSH, true, RGB(128, 128, 128)},
    {"HOLLOW_BRUSH", BackgroundCase::Stock, HOLLOW_BRUSH, false, 0},
    {"LTGRAY_BRUSH", BackgroundCase::Stock, LTGRAY_BRUSH, true, RGB(192, 192, 192)},
    {"NULL_BRUSH", BackgroundCase::Stock, NULL_BRUSH, false, 0},
    {"WHITE_BRUSH", BackgroundCase::Stock, WHITE_BRUSH, true, RGB(255, 255, 255)},
    {"COLOR_ACTIVEBORDER", BackgroundCase::SystemColour, COLOR_ACTIVEBORDER, true, 0},
    {"COLOR_ACTIVECAPTION", BackgroundCase::SystemColour, COLOR_ACTIVECAPTION, true, 0},
    {"COLOR_APPWORKSPACE", BackgroundCase::SystemColour, COLOR_APPWORKSPACE, true, 0},
    {"COLOR_BACKGROUND", BackgroundCase::SystemColour, COLOR_BACKGROUND, true, 0},
    {"COLOR_BTNFACE", BackgroundCase::SystemColour, COLOR_BTNFACE, true, 0},
    {"COLOR_BTNSHADOW", BackgroundCase::SystemColour, COLOR_BTNSHADOW, true, 0},
    {"COLOR_BTNTEXT", BackgroundCase::SystemColour, COLOR_BTNTEXT, true, 0},
    {"COLOR_CAPTIONTEXT", BackgroundCase::SystemColour, COLOR_CAPTIONTEXT, true, 0},
    {"COLOR_GRAYTEXT", BackgroundCase::SystemColour, COLOR_GRAYTEXT, true, 0},
    {"COLOR_HIGHLIGHT", BackgroundCase::SystemColour, COLOR_HIGHLIGHT, true, 0},
    {"COLOR_HIGHLIGHTTEXT", BackgroundCase::SystemColour, COLOR_HIGHLIGHTTEXT, true, 0},
    {"COLOR_INACTIVEBORDER", BackgroundCase::SystemColour, COLOR_INACTIVEBORDER, true, 0},
    {"COLOR_INACTIVECAPTION", BackgroundCase::SystemColour, COLOR_INACTIVECAPTION, true, 0},
    {"COLOR_MENU", BackgroundCase::SystemColour, COLOR_MENU, true, 0},
    {"COLOR_MENUTEXT", BackgroundCase::SystemColour, COLOR_MENUTEXT, true, 0},
    {"COLOR_SCROLLBAR", BackgroundCase::SystemColour, COLOR_SCROLLBAR, true, 0},
    {"COLOR_WINDOW", BackgroundCase::SystemColour, COLOR_WINDOW, true, 0},
    {"COLOR_WINDOWFRAME", BackgroundCase::SystemColour, COLOR_WINDOWFRAME, true, 0},
    {"COLOR_WINDOWTEXT", BackgroundCase::SystemColour, COLOR_WINDOWTEXT, true, 0},
};

TEST_F(ExperimentalClassSettings, EveryBackground)
{
    CommitPosition(100, 100, 300, 200);
    for (const BackgroundCase &bg : Backgrounds) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { Choose(w.backgrounds, BackgroundOptions, bg.name); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << bg.name;
        uintptr_t brush = (uintptr_t)GetClassLongA(hwnd, GCL_HBRBACKGROUND);
        switch (bg.kind) {
        case BackgroundCase::None:
            EXPECT_EQ(brush, 0u) << bg.name;
            break;
        case BackgroundCase::Stock:
            EXPECT_EQ((HANDLE)brush, GetStockObject(bg.number)) << bg.name;
            break;
        case BackgroundCase::SystemColour:
            EXPECT_EQ(brush, (uintptr_t)(bg.number + 1)) << bg.name;
            break;
        }
        if (bg.paints) {
            Repaint(hwnd);
            COLORREF colour = bg.kind == BackgroundCase::Stock ? bg.colour : GetSysColor(bg.number);
            RECT client = ClientArea(hwnd);
            EXPECT_EQ(PixelsOfColour(hwnd, client, colour), (client.right - client.left) * (client.bottom - client.top))
                << bg.name;
        }
    }
}

TEST_F(ExperimentalClassSettings, ClassMenus)
{
    struct MenuCase {
        int choice;
        std::vector<std::string> bar;   /* empty: no menu */
    };
    const MenuCase cases[] = {{0, {}}, {1, ExperimentalMenuBar}, {2, MainMenuBar}};
    for (const MenuCase &c : cases) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.classMenuChoice = c.choice; });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << "class menu choice " << c.choice;
        HMENU menu = GetMenu(hwnd);
        if (c.bar.empty()) {
            EXPECT_EQ(menu, (HMENU)NULL);
            continue;
        }
        ASSERT_TRUE(IsMenu(menu)) << "class menu choice " << c.choice;
        EXPECT_EQ(MenuBarTexts(menu), c.bar);
    }
    /* Each window of the class has a menu of its own, loaded from the
     * class's menu name. */
    HWND second = CreateByMenu();
    std::vector<HWND> listed = ListedWindows();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_NE(GetMenu(listed[0]), GetMenu(listed[1]));
    EXPECT_EQ(ItemText(GetMenu(second), IDM_CREATEWINDOW), "&Создать окно");
}

/* The procedure of the class, by choice, as the class reports it. */
TEST_F(ExperimentalClassSettings, WindowProcedures)
{
    const struct {
        int choice;
        WNDPROC procedure;
    } cases[] = {{0, ExperimentalWndProc}, {1, DefWindowProcA}, {2, MainWndProc}};
    for (const auto &c : cases) {
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.wndProcChoice = c.choice; });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << "procedure choice " << c.choice;
        EXPECT_EQ((uintptr_t)GetClassLongA(hwnd, GCL_WNDPROC), (uintptr_t)c.procedure) << "procedure choice " << c.choice;
    }
}

/* =========================================================================
 * Procedures: DefWindowProc draws nothing; MainWndProc gives the window a
 * viewer of its own and ends the program with it
 * ========================================================================= */

using ExperimentalProcedures = ProgramTest;

TEST_F(ExperimentalProcedures, DefWindowProcNeverDrawsNorClosesByTheMenu)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) {
        w.wndProcChoice = 1;
        w.classMenuChoice = 1;
    });
    CommitPosition(100, 100, 400, 300);
    for (DrawEvent event : {OnPaint, OnLButtonDown}) {
        CommitDisplay(event, false);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        Settle();
        RECT box = TextBox(hwnd);
        EXPECT_EQ(InkIn(hwnd, box), 0) << "painted, event " << event;
        ClickAt(hwnd, 300, 200);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box), 0) << "clicked, event " << event;
        MenuCommand(hwnd, IDM_WINTXT);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box), 0) << "\"&Вывести\", event " << event;
        MenuCommand(hwnd, IDM_WINCLOSE);
        SyncGui();
        EXPECT_TRUE(IsWindow(hwnd)) << "\"&Закрыть\" reaches only ExperimentalWndProc";
        CloseByUser(hwnd);
    }
}

/* The viewer that MainWndProc makes for a window it serves. */
static HWND OwnViewer(HWND hwnd)
{
    for (HWND c : ChildWindows(hwnd))
        if (ClassNameOf(c) == "Edit")
            return c;
    return NULL;
}

struct MainProcedureCase {
    const char *name;
    WorkingChange classChange;    /* null: none */
    WorkingChange windowChange;   /* null: none */
    const char *expectedClass;
    std::vector<std::string> bar; /* the menu it carries; empty: none */
    UINT endBy;                   /* WM_CLOSE or the Exit command */
};

TEST_F(ExperimentalProcedures, MainWndProcGivesEachWindowItsViewerAndEndsTheProgram)
{
    const MainProcedureCase cases[] = {
        {"ExperimentalClass served by MainWndProc, closed",
         [](WorkingCopyRecord &w) { w.wndProcChoice = 2; }, nullptr, "ExperimentalClass", {}, WM_CLOSE},
        {"MainWndClass, its Exit command", nullptr, [](WorkingCopyRecord &w) { w.classChoice = 1; },
         "MainWndClass", MainMenuBar, IDM_EXIT},
        {"MainWndClass, closed", nullptr, [](WorkingCopyRecord &w) { w.classChoice = 1; }, "MainWndClass",
         MainMenuBar, WM_CLOSE},
    };
    for (const MainProcedureCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        HWND mainViewer = hEditWnd;
        std::string mainText = WindowText(mainViewer);
        if (c.classChange)
            CommitDialog(ClassDialog, c.classChange);
        if (c.windowChange)
            CommitDialog(WindowDialog, c.windowChange);
        /* The commits above went into the main window's viewer. */
        mainText = WindowText(mainViewer);

        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        EXPECT_EQ(ClassNameOf(hwnd), c.expectedClass);
        HWND viewer = OwnViewer(hwnd);
        ASSERT_NE(viewer, (HWND)NULL);
        EXPECT_EQ(hEditWnd, viewer);
        EXPECT_EQ((DWORD)StyleOf(viewer), 0x503008C4u);
        EXPECT_EQ(WindowText(viewer), "") << "empty until the next program text";
        RECT client = ClientArea(hwnd), outer;
        GetWindowRect(viewer, &outer);
        EXPECT_EQ(outer.right - outer.left, client.right) << "the viewer fills the client area";
        EXPECT_EQ(outer.bottom - outer.top, client.bottom);
        if (c.bar.empty()) {
            EXPECT_EQ(GetMenu(hwnd), (HMENU)NULL);
        } else {
            EXPECT_EQ(MenuBarTexts(GetMenu(hwnd)), c.bar);
        }

        /* The next program text goes into the newest viewer. */
        CommitDisplay(OnPaint, false, 33, 44);
        std::string source;
        RunOnGuiThread([&] { source.assign(SourceText.text, SourceText.length); });
        EXPECT_NE(source.find("TextOut(hDC, 33, 44, "), std::string::npos);
        EXPECT_EQ(WindowText(viewer), source);
        EXPECT_EQ(WindowText(mainViewer), mainText);

        if (c.endBy == WM_CLOSE)
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
        else
            MenuCommand(hwnd, c.endBy);
        ASSERT_TRUE(WaitProgramEnd());
        EXPECT_EQ(ProgramExitCode(), 0);
        StopProgram();
    }
}

/* =========================================================================
 * Window settings: what the window dialog commits reaches the next window
 * ========================================================================= */

using ExperimentalWindowSettings = ProgramTest;

TEST_F(ExperimentalWindowSettings, EachWindowStyle)
{
    /* SW_SHOW keeps a window minimized or maximized as it was created. */
    CommitDialog(DisplayDialog, [](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, "SW_SHOW"); });
    for (int row = 0; row < WINDOW_STYLE_ROWS; row++) {
        const char *name = WindowStyleOptions[row].name;
        if (strcmp(name, "WS_CHILD") == 0)
            continue;   /* no parent: a failure (ExperimentalFailures) */
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { Tick(w.windowStyles, WindowStyleOptions, {name}); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << name;
        DWORD requested = WindowStyleOptions[row].value;
        DWORD style = (DWORD)StyleOf(hwnd);
        EXPECT_EQ(style & requested, requested) << name;
        EXPECT_EQ(style & ~requested & ~StyleBitsTheSystemAdds(requested) & ~(DWORD)WS_VISIBLE, 0u)
            << name << std::hex << " style " << style;
        EXPECT_TRUE(style & WS_VISIBLE) << name;
        EXPECT_EQ(IsIconic(hwnd) != 0, (requested & WS_MINIMIZE) != 0) << name;
        EXPECT_EQ(IsZoomed(hwnd) != 0, (requested & WS_MAXIMIZE) != 0) << name;
    }
}

TEST_F(ExperimentalWindowSettings, StyleCombinations)
{
    const struct {
        std::initializer_list<const char *> rows;
        DWORD expected;
    } cases[] = {
        {{"WS_CAPTION", "WS_SYSMENU", "WS_VISIBLE"}, 0x10C80000},
        {{"WS_POPUP", "WS_BORDER", "WS_SYSMENU"}, WS_POPUP | WS_BORDER | WS_SYSMENU},
        {{"WS_TILEDWINDOW", "WS_OVERLAPPEDWINDOW", "WS_VSCROLL", "WS_HSCROLL"},
         WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL},
        {{"WS_SIZEBOX", "WS_THICKFRAME", "WS_CAPTION"}, WS_THICKFRAME | WS_CAPTION},
    };
    for (const auto &c : cases) {
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { Tick(w.windowStyles, WindowStyleOptions, c.rows); });
        DWORD applied = 0;
        RunOnGuiThread([&] { applied = CreateParams.dwStyle; });
        EXPECT_EQ(applied, c.expected);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        DWORD style = (DWORD)StyleOf(hwnd);
        EXPECT_EQ(style & c.expected, c.expected) << std::hex << style;
        EXPECT_EQ(style & ~c.expected & ~StyleBitsTheSystemAdds(c.expected) & ~(DWORD)WS_VISIBLE, 0u)
            << std::hex << style;
    }
}

TEST_F(ExperimentalWindowSettings, EachExtendedStyle)
{
    for (int row = 0; row < EX_STYLE_ROWS; row++) {
        const char *name = ExStyleOptions[row].name;
        if (strcmp(name, "WS_EX_MDICHILD") == 0)
            continue;   /* needs an MDI client for a parent */
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { Tick(w.exStyles, ExStyleOptions, {name}); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << name;
        DWORD requested = ExStyleOptions[row].value;
        DWORD exStyle = (DWORD)ExStyleOf(hwnd);
        EXPECT_EQ(exStyle & requested, requested) << name;
        EXPECT_EQ(exStyle & ~requested & ~ExStyleBitsTheSystemAdds((DWORD)StyleOf(hwnd), requested), 0u)
            << name << std::hex << " extended style " << exStyle;
    }
}

TEST_F(ExperimentalWindowSettings, PositionAndSize)
{
    const int D = (int)0x80000000u;   /* CW_USEDEFAULT */
    const struct {
        int position[4];
    } cases[] = {
        {{100, 80, 400, 300}},
        {{-20, 10, 350, 220}},
        {{0, 0, 250, 150}},
        {{150, 120, D, D}},
        {{D, D, 500, 260}},
    };
    for (const auto &c : cases) {
        CommitPosition(c.position[0], c.position[1], c.position[2], c.position[3]);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT rc;
        GetWindowRect(hwnd, &rc);
        const LONG actual[4] = {rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
        for (int k = 0; k < 4; k++)
            if (c.position[k] != D) {
                EXPECT_EQ(actual[k], c.position[k]) << "position value " << k << " of case " << c.position[0];
            }
    }
}

TEST_F(ExperimentalWindowSettings, Captions)
{
    for (const char *caption : {"Окно с позицией", "", "Окно \"в кавычках\"", "C:\\Путь\\к\\окну\\"}) {
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { CopySettingText(w.caption, caption); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << caption;
        EXPECT_EQ(WindowText(hwnd), caption);
    }
}

TEST_F(ExperimentalWindowSettings, WindowMenus)
{
    const struct {
        int choice;
        std::vector<std::string> bar;
    } cases[] = {{0, {}}, {1, ExperimentalMenuBar}, {2, MainMenuBar}};
    for (const auto &c : cases) {
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { w.windowMenuChoice = c.choice; });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << "window menu choice " << c.choice;
        HMENU menu = GetMenu(hwnd);
        HMENU applied = NULL;
        RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
        EXPECT_EQ(menu, applied);
        if (c.bar.empty()) {
            EXPECT_EQ(menu, (HMENU)NULL);
        } else {
            ASSERT_TRUE(IsMenu(menu));
            EXPECT_EQ(MenuBarTexts(menu), c.bar);
        }
    }
}

/* A window menu given by CreateWindowEx wins over the class menu. */
TEST_F(ExperimentalWindowSettings, WindowMenuOverClassMenu)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { w.classMenuChoice = 2; });
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    EXPECT_EQ(MenuBarTexts(GetMenu(hwnd)), ExperimentalMenuBar);
}

TEST_F(ExperimentalWindowSettings, Parents)
{
    struct ParentCase {
        int choice;             /* 1 the viewer, 2 the main window */
        bool child;             /* WS_CHILD ticked */
    };
    const ParentCase cases[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (const ParentCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "parent choice " << c.choice << (c.child ? " with WS_CHILD" : ""));
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) {
            w.parentChoice = c.choice;
            if (c.child)
                Tick(w.windowStyles, WindowStyleOptions, {"WS_CHILD", "WS_CAPTION", "WS_SYSMENU"});
            else
                Tick(w.windowStyles, WindowStyleOptions, {"WS_OVERLAPPEDWINDOW"});
            w.position[0] = 30;
            w.position[1] = 40;
            w.position[2] = 300;
            w.position[3] = 200;
        });
        HWND parent = c.choice == 1 ? hEditWnd : hMainWnd;
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        if (c.child) {
            EXPECT_EQ(GetAncestor(hwnd, GA_PARENT), parent);
            EXPECT_TRUE(StyleOf(hwnd) & WS_CHILD);
            /* A child is placed in its parent's client coordinates. */
            RECT rc;
            GetWindowRect(hwnd, &rc);
            POINT origin = {0, 0};
            ClientToScreen(parent, &origin);
            EXPECT_EQ(rc.left - origin.x, 30);
            EXPECT_EQ(rc.top - origin.y, 40);
        } else {
            /* A window that is not a child is owned by the top-level
             * window of the one named: the main window in both cases. */
            EXPECT_EQ(GetAncestor(hwnd, GA_PARENT), GetDesktopWindow());
            EXPECT_EQ(GetWindow(hwnd, GW_OWNER), hMainWnd);
        }
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}

struct ShowCase {
    const char *row;
    bool visible;
    bool iconic;
    bool zoomed;
    enum { Activates, LeavesMainActive, NotChecked } activation;
};

/* What each show command does to the new window, as ShowWindow documents
 * it. */
static const ShowCase ShowCases[] = {
    {"SW_HIDE", false, false, false, ShowCase::LeavesMainActive},
    {"SW_MAXIMIZE", true, false, true, ShowCase::Activates},
    {"SW_MINIMIZE", true, true, false, ShowCase::NotChecked},
    {"SW_RESTORE", true, false, false, ShowCase::Activates},
    {"SW_SHOW", true, false, false, ShowCase::Activates},
    {"SW_SHOWDEFAULT", true, false, false, ShowCase::Activates},
    {"SW_SHOWMAXIMIZED", true, false, true, ShowCase::Activates},
    {"SW_SHOWMINIMIZED", true, true, false, ShowCase::Activates},
    {"SW_SHOWMINNOACTIVE", true, true, false, ShowCase::LeavesMainActive},
    {"SW_SHOWNA", true, false, false, ShowCase::LeavesMainActive},
    {"SW_SHOWNOACTIVATE", true, false, false, ShowCase::LeavesMainActive},
    {"SW_SHOWNORMAL", true, false, false, ShowCase::Activates},
};

TEST_F(ExperimentalWindowSettings, EveryShowCommand)
{
    for (const ShowCase &c : ShowCases) {
        CommitDialog(DisplayDialog, [&](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, c.row); });
        Activate(hMainWnd);
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL) << c.row;
        EXPECT_EQ(IsWindowVisible(hwnd) != 0, c.visible) << c.row;
        EXPECT_EQ(IsIconic(hwnd) != 0, c.iconic) << c.row;
        EXPECT_EQ(IsZoomed(hwnd) != 0, c.zoomed) << c.row;
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        GetGUIThreadInfo(ProgramThreadId(), &gui);
        if (c.activation == ShowCase::Activates) {
            EXPECT_EQ(gui.hwndActive, hwnd) << c.row;
        } else if (c.activation == ShowCase::LeavesMainActive) {
            EXPECT_EQ(gui.hwndActive, hMainWnd) << c.row;
        }
    }
}

/* =========================================================================
 * The window list
 * ========================================================================= */

using ExperimentalList = ProgramTest;

TEST_F(ExperimentalList, ThreeCreationsGiveThreeWindowsNewestFirst)
{
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    HWND third = CreateByMenu();
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(ListedWindows(), (std::vector<HWND>{third, second, first}));
    EXPECT_EQ(TopLevelOfClass("ExperimentalClass").size(), 3u);
    for (HWND w : {first, second, third}) {
        EXPECT_TRUE(IsWindowVisible(w));
    }
}

TEST_F(ExperimentalList, ClosingOneLeavesTheOthersAndTheProgram)
{
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    HWND third = CreateByMenu();
    ASSERT_TRUE(first && second && third);
    CloseByUser(second);
    ASSERT_TRUE(WaitWindowGone(second));
    EXPECT_TRUE(IsWindow(first));
    EXPECT_TRUE(IsWindow(third));
    EXPECT_TRUE(ProgramRunning());
    EXPECT_TRUE(IsWindow(hMainWnd));

    /* The next creation drops the node of the closed window. */
    HWND fourth = CreateByMenu();
    ASSERT_NE(fourth, (HWND)NULL);
    EXPECT_EQ(ListedWindows(), (std::vector<HWND>{fourth, third, first}));
}

/* Windows that are gone leave the list by the next creation, however they
 * went: closed by the user, destroyed by some other code. */
TEST_F(ExperimentalList, TheListHoldsOnlyLiveWindows)
{
    std::vector<HWND> made;
    for (int i = 0; i < 6; i++)
        made.push_back(CreateByMenu());
    CloseByUser(made[0]);
    CloseByUser(made[3]);
    RunOnGuiThread([&] { DestroyWindow(made[4]); });
    HWND newest = CreateByMenu();
    ASSERT_NE(newest, (HWND)NULL);
    EXPECT_EQ(ListedWindows(), (std::vector<HWND>{newest, made[5], made[2], made[1]}));
    for (HWND w : ListedWindows()) {
        EXPECT_TRUE(IsWindow(w));
    }
}

TEST_F(ExperimentalList, TeardownDestroysExactlyTheLiveOnes)
{
    /* Three windows of "Создать окно", one of them closed, then windows
     * that it did not create, one of them even of ExperimentalClass and
     * one of the windows served by DefWindowProc. */
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    HWND third = CreateByMenu();
    ASSERT_TRUE(first && second && third);
    CloseByUser(second);
    ASSERT_TRUE(WaitWindowGone(second));
    std::vector<HWND> unrelated = {
        CreateUnrelatedWindow("ExperimentalClass", WS_OVERLAPPEDWINDOW | WS_VISIBLE),
        CreateUnrelatedWindow("Static", WS_POPUP | WS_VISIBLE),
        CreateUnrelatedWindow("Button", WS_OVERLAPPED | WS_VISIBLE),
    };
    for (HWND u : unrelated) {
        ASSERT_NE(u, (HWND)NULL);
    }

    RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(third));
    for (HWND u : unrelated) {
        EXPECT_TRUE(IsWindow(u)) << ClassNameOf(u);
    }
    EXPECT_TRUE(ListedWindows().empty());
    EXPECT_TRUE(IsWindow(hMainWnd));
    EXPECT_TRUE(ProgramRunning());

    /* A teardown of an empty list does nothing either. */
    RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    for (HWND u : unrelated) {
        EXPECT_TRUE(IsWindow(u));
    }
}

/* The system may give the handle of a closed window to a new one. This
 * test makes that happen on purpose: after a window is closed, its node is
 * made to hold the handle of a window that "Создать окно" did not create,
 * exactly as if the system had reused the handle for it. Neither the next
 * creation nor the teardown may take that window for ours. */
TEST_F(ExperimentalList, AReusedHandleIsNotTakenForOurs)
{
    enum { NextCreation, Teardown };
    for (int step : {NextCreation, Teardown}) {
        for (const char *className : {"ExperimentalClass", "Static"}) {
            SCOPED_TRACE(testing::Message() << (step == NextCreation ? "next creation" : "teardown")
                                            << ", a window of class " << className);
            RunOnGuiThread([] { DestroyExperimentalWindowList(); });
            HWND kept = CreateByMenu();
            HWND closed = CreateByMenu();
            ASSERT_TRUE(kept && closed);
            CloseByUser(closed);
            ASSERT_TRUE(WaitWindowGone(closed));
            HWND stranger = CreateUnrelatedWindow(className, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
            ASSERT_NE(stranger, (HWND)NULL);
            bool patched = false;
            RunOnGuiThread([&] {
                for (WindowNode *n = ExperimentalWindowList; n != NULL; n = n->next)
                    if (n->window == closed) {
                        n->window = stranger;
                        patched = true;
                    }
            });
            ASSERT_TRUE(patched) << "the closed window's node stays until the next creation or teardown";

            if (step == NextCreation) {
                HWND fresh = CreateByMenu();
                ASSERT_NE(fresh, (HWND)NULL);
                EXPECT_EQ(ListedWindows(), (std::vector<HWND>{fresh, kept}));
                EXPECT_TRUE(IsWindow(stranger));
                EXPECT_TRUE(IsWindow(kept));
            }
            RunOnGuiThread([] { DestroyExperimentalWindowList(); });
            EXPECT_TRUE(IsWindow(stranger)) << "the teardown left it alone";
            EXPECT_FALSE(IsWindow(kept));
            EXPECT_TRUE(ListedWindows().empty());
            RunOnGuiThread([&] { DestroyWindow(stranger); });
        }
    }
}

/* =========================================================================
 * Drawing the display text
 * ========================================================================= */

using ExperimentalDrawing = ProgramTest;

/* A window placed where nothing else of the test covers it. */
static HWND PlacedWindow()
{
    CommitPosition(100, 100, 400, 300);
    HWND hwnd = CreateByMenu();
    Settle();
    return hwnd;
}

/* Covers the window's client area with a plain grey window and takes it
 * away again. The cover is a child of the window: then what it covered is
 * really gone from the screen and has to be painted anew when it goes (a
 * top-level cover may be undone by the system from a saved image without
 * any WM_PAINT, which would show nothing about the window's painting). */
static void CoverAndUncover(HWND hwnd, int *inkWhileCovered)
{
    RECT rc = ClientArea(hwnd);
    HWND cover = NULL;
    RunOnGuiThread([&] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = hInst;
        wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
        wc.lpszClassName = "LumevraTestCover";
        RegisterClassA(&wc);   /* once per process; later calls fail harmlessly */
        cover = CreateWindowExA(0, "LumevraTestCover", "", WS_CHILD | WS_VISIBLE, 0, 0, rc.right, rc.bottom, hwnd,
                                NULL, hInst, NULL);
        UpdateWindow(cover);
    });
    Settle();
    *inkWhileCovered = InkIn(hwnd, TextBox(hwnd));
    ClearRecordedMessages();
    RunOnGuiThread([&] { DestroyWindow(cover); });
    Settle();
}

TEST_F(ExperimentalDrawing, PaintedTextSurvivesCoveringClickedTextDoesNot)
{
    const struct {
        DrawEvent event;
        bool afterClick;     /* the text is there after a click */
        bool afterUncover;   /* and after covering and uncovering */
    } cases[] = {{OnPaint, true, true}, {OnLButtonDown, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event);
        CommitDisplay(c.event, false);
        HWND hwnd = PlacedWindow();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT box = TextBox(hwnd);
        EXPECT_EQ(InkIn(hwnd, box) > 0, c.event == OnPaint) << "first paint";
        ClickAt(hwnd, 300, 200);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box) > 0, c.afterClick) << "after the click";
        int covered = -1;
        CoverAndUncover(hwnd, &covered);
        EXPECT_EQ(covered, 0) << "the cover hides the window";
        EXPECT_TRUE(WasSent(hwnd, WM_PAINT)) << "uncovering repaints";
        EXPECT_EQ(InkIn(hwnd, box) > 0, c.afterUncover) << "after uncovering";
        EXPECT_EQ(InkIn(hwnd, AwayFromText(hwnd)), 0) << "nothing beside the text";
        CloseByUser(hwnd);
    }
}

TEST_F(ExperimentalDrawing, ClickDrawsAtTheSamePlaceEachTimeUntilTheNextRepaint)
{
    CommitDisplay(OnLButtonDown, false, 40, 60);
    HWND hwnd = PlacedWindow();
    ASSERT_NE(hwnd, (HWND)NULL);
    RECT box = TextBox(hwnd);
    EXPECT_EQ(InkIn(hwnd, box), 0);
    for (POINT at : {POINT{300, 200}, POINT{20, 250}, POINT{350, 30}}) {
        ClickAt(hwnd, at.x, at.y);
        Settle();
        int ink = InkIn(hwnd, box);
        EXPECT_GT(ink, 0) << "click at " << at.x << "," << at.y;
        RECT rest = ClientArea(hwnd);
        EXPECT_EQ(InkIn(hwnd, rest), ink) << "only in the text's place";
    }
    Repaint(hwnd);
    EXPECT_EQ(InkIn(hwnd, box), 0) << "gone after the next repaint";
}

TEST_F(ExperimentalDrawing, DoubleClickDrawsOnlyWithDblClks)
{
    for (bool dblclks : {false, true}) {
        SCOPED_TRACE(dblclks ? "CS_DBLCLKS" : "no class style");
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) {
            if (dblclks)
                Tick(w.classStyles, ClassStyleOptions, {"CS_DBLCLKS"});
            else
                Tick(w.classStyles, ClassStyleOptions, {});
        });
        CommitDisplay(OnLButtonDblClk, false);
        HWND hwnd = PlacedWindow();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT box = TextBox(hwnd);
        ClickAt(hwnd, 50, 250);
        Settle();
        EXPECT_EQ(InkIn(hwnd, box), 0) << "a single click draws nothing";
        /* The double click lies far from the single click, so that the
         * system cannot pair the single click with its first click. */
        ClearRecordedMessages();
        DoubleClickAt(hwnd, 300, 200);
        Settle();
        EXPECT_EQ(WasSent(hwnd, WM_LBUTTONDBLCLK), dblclks);
        EXPECT_EQ(InkIn(hwnd, box) > 0, dblclks);
    }
}

TEST_F(ExperimentalDrawing, OpaqueBoxVersusTransparentOnAGreyBackground)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { Choose(w.backgrounds, BackgroundOptions, "LTGRAY_BRUSH"); });
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        CommitDisplay(OnPaint, transparent);
        HWND hwnd = PlacedWindow();
        ASSERT_NE(hwnd, (HWND)NULL);
        RECT box = TextBox(hwnd);
        EXPECT_GT(InkIn(hwnd, box), 0);
        /* An opaque text lies on a box of the device context's background
         * colour, white; a transparent one on the grey of the window. */
        int white = PixelsOfColour(hwnd, box, RGB(255, 255, 255));
        int grey = PixelsOfColour(hwnd, box, RGB(192, 192, 192));
        if (transparent) {
            EXPECT_EQ(white, 0);
            EXPECT_GT(grey, 0);
        } else {
            EXPECT_GT(white, 0);
            EXPECT_EQ(grey, 0);
        }
        CloseByUser(hwnd);
    }
}

/* A window of a CS_OWNDC class keeps one device context: after the text is
 * drawn there, its background mode is OPAQUE again. */
TEST_F(ExperimentalDrawing, TheDeviceContextIsOpaqueAgainAfterwards)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) {
        Tick(w.classStyles, ClassStyleOptions, {"CS_OWNDC"});
        w.classMenuChoice = 1;
    });
    CommitDisplay(OnLButtonDown, true);
    HWND hwnd = PlacedWindow();
    ASSERT_NE(hwnd, (HWND)NULL);
    RECT box = TextBox(hwnd);
    const struct {
        const char *how;
        std::function<void()> draw;
    } ways[] = {
        {"click", [&] { ClickAt(hwnd, 300, 200); }},
        {"\"&Вывести\"", [&] { MenuCommand(hwnd, IDM_WINTXT); }},
        {"repaint", [&] { CommitDisplay(OnPaint, true); Repaint(hwnd); }},
    };
    for (const auto &way : ways) {
        Repaint(hwnd);
        way.draw();
        Settle();
        EXPECT_GT(InkIn(hwnd, box), 0) << way.how;
        int mode = 0;
        RunOnGuiThread([&] {
            HDC dc = GetDC(hwnd);
            mode = GetBkMode(dc);
            ReleaseDC(hwnd, dc);
        });
        EXPECT_EQ(mode, OPAQUE) << way.how;
    }
}

/* DrawDisplayText itself: the transparent choice sets TRANSPARENT for the
 * text and OPAQUE after it; the opaque choice does not touch the mode. */
TEST_F(ExperimentalDrawing, BackgroundModeAroundTheText)
{
    const struct {
        bool transparent;
        int modeBefore;
        int modeAfter;
    } cases[] = {
        {true, OPAQUE, OPAQUE},
        {true, TRANSPARENT, OPAQUE},
        {false, OPAQUE, OPAQUE},
        {false, TRANSPARENT, TRANSPARENT},
    };
    for (const auto &c : cases) {
        CommitDisplay(NoEvent, c.transparent);
        int after = 0;
        RunOnGuiThread([&] {
            HDC screen = GetDC(NULL);
            HDC dc = CreateCompatibleDC(screen);
            SetBkMode(dc, c.modeBefore);
            DrawDisplayText(dc);
            after = GetBkMode(dc);
            DeleteDC(dc);
            ReleaseDC(NULL, screen);
        });
        EXPECT_EQ(after, c.modeAfter) << (c.transparent ? "transparent" : "opaque") << ", mode before " << c.modeBefore;
    }
}

/* All windows share one set of display settings, read when they draw. */
TEST_F(ExperimentalDrawing, ALaterDisplayCommitChangesWhatEveryWindowDrawsNext)
{
    CommitDisplay(OnPaint, false, 10, 10);
    CommitPosition(40, 60, 400, 300);
    HWND left = CreateByMenu();
    CommitPosition(460, 60, 400, 300);
    HWND right = CreateByMenu();
    ASSERT_TRUE(left && right);
    Settle();
    const RECT before = TextBox(left);
    for (HWND w : {left, right}) {
        EXPECT_GT(InkIn(w, before), 0);
    }

    const struct {
        const char *what;
        int x, y;
        const char *text;
        bool ink;
    } cases[] = {
        {"moved", 120, 150, "Выводимый текст", true},
        {"another text", 30, 200, "Другой текст", true},
        {"empty text", 10, 10, "", false},
    };
    RECT previous = before;
    for (const auto &c : cases) {
        CommitDisplay(OnPaint, false, c.x, c.y, c.text);
        RECT now = TextBox(left);
        for (HWND w : {left, right}) {
            Repaint(w);
            if (c.ink) {
                EXPECT_GT(InkIn(w, now), 0) << c.what;
                EXPECT_EQ(InkIn(w, ClientArea(w)), InkIn(w, now)) << c.what << ": only at the new place";
            } else {
                EXPECT_EQ(InkIn(w, ClientArea(w)), 0) << c.what;
            }
            if (c.ink && (previous.left != now.left || previous.top != now.top)) {
                EXPECT_EQ(InkIn(w, previous), 0) << c.what << ": not at the old place";
            }
        }
        previous = now;
    }
}

/* =========================================================================
 * The EXPERIMENTAL menu
 * ========================================================================= */

using ExperimentalMenu = ProgramTest;

TEST_F(ExperimentalMenu, CloseItemClosesOnlyItsWindow)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    HWND first = CreateByMenu();
    HWND second = CreateByMenu();
    ASSERT_TRUE(first && second);
    /* "&Окно", "&Закрыть" with the keyboard. */
    MenuByKeyboard(second, L'О', L'З');
    EXPECT_TRUE(WaitWindowGone(second));
    EXPECT_TRUE(IsWindow(first));
    EXPECT_TRUE(ProgramRunning());
    /* The command as the menu sends it. */
    MenuCommand(first, IDM_WINCLOSE);
    EXPECT_TRUE(WaitWindowGone(first));
    EXPECT_TRUE(IsWindow(hMainWnd));
    EXPECT_TRUE(ProgramRunning());
}

TEST_F(ExperimentalMenu, DrawItemDrawsWhateverTheEvent)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) {
        w.windowMenuChoice = 1;
        w.position[0] = 100;
        w.position[1] = 100;
        w.position[2] = 400;
        w.position[3] = 300;
    });
    for (DrawEvent event : {NoEvent, OnPaint, OnLButtonDown, OnLButtonDblClk}) {
        for (bool byKeyboard : {false, true}) {
            SCOPED_TRACE(testing::Message() << "event " << event << (byKeyboard ? ", keyboard" : ", command"));
            CommitDisplay(event, false, 15, 25);
            HWND hwnd = CreateByMenu();
            ASSERT_NE(hwnd, (HWND)NULL);
            Settle();
            RECT box = TextBox(hwnd);
            if (event != OnPaint) {
                EXPECT_EQ(InkIn(hwnd, box), 0) << "before the command";
            }
            if (byKeyboard)
                MenuByKeyboard(hwnd, L'Т', L'В');
            else
                MenuCommand(hwnd, IDM_WINTXT);
            Settle();
            EXPECT_GT(InkIn(hwnd, box), 0);
            EXPECT_EQ(InkIn(hwnd, AwayFromText(hwnd)), 0);
            CloseByUser(hwnd);
        }
    }
}

/* ExperimentalWndProc answers only the two commands of EXPERIMENTAL: a
 * window that carries MAINWNDMENU does nothing for any of its items. */
TEST_F(ExperimentalMenu, MainMenuCommandsAreIgnoredByExperimentalWndProc)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 2; });
    HWND hwnd = CreateByMenu();
    ASSERT_NE(hwnd, (HWND)NULL);
    ASSERT_EQ(MenuBarTexts(GetMenu(hwnd)), MainMenuBar);
    ASSERT_TRUE(SetClipboardText("до команды"));
    RunOnGuiThread([] { SendMessageA(hEditWnd, EM_SETSEL, 3, 7); });

    const WPARAM commands[] = {IDM_CREATEWINDOW, IDM_ABOUT, IDM_EXIT, IDM_COPY, IDM_SELECTALL,
                               IDM_CLASSDLG, IDM_WINDOWDLG, IDM_DISPLAYDLG};
    const size_t windowsBefore = GuiThreadWindows().size();
    for (WPARAM id : commands) {
        /* Handled once a message posted after it is: a window, box or
         * dialog it opened would exist by then. */
        MenuCommand(hwnd, id);
        SyncGui();
        EXPECT_TRUE(ProgramRunning()) << id;
        EXPECT_TRUE(IsWindow(hwnd)) << id;
        EXPECT_EQ(GuiThreadWindows().size(), windowsBefore) << id << ": no window, box or dialog";
        EXPECT_EQ(ListedWindows().size(), 1u) << id;
        EXPECT_EQ(ClipboardText(), "до команды") << id;
        DWORD start = 0, end = 0;
        RunOnGuiThread([&] { SendMessageA(hEditWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end); });
        EXPECT_EQ(start, 3u) << id;
        EXPECT_EQ(end, 7u) << id;
    }
}

/* The system destroys a window's menu with the window: the next window
 * gets a freshly loaded one; while the first window lives, they share. */
TEST_F(ExperimentalMenu, WindowMenuIsSharedWhileItsOwnerLivesAndReloadedAfter)
{
    for (int choice : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "window menu choice " << choice);
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { w.windowMenuChoice = choice; });
        const std::vector<std::string> &bar = choice == 1 ? ExperimentalMenuBar : MainMenuBar;
        HWND owner = CreateByMenu();
        HWND sharer = CreateByMenu();
        ASSERT_TRUE(owner && sharer);
        HMENU first = GetMenu(owner);
        ASSERT_TRUE(IsMenu(first));
        EXPECT_EQ(GetMenu(sharer), first);

        CloseByUser(owner);
        ASSERT_TRUE(WaitWindowGone(owner));
        EXPECT_FALSE(IsMenu(first)) << "destroyed with its window";
        HWND next = CreateByMenu();
        ASSERT_NE(next, (HWND)NULL);
        HMENU fresh = GetMenu(next);
        ASSERT_TRUE(IsMenu(fresh));
        EXPECT_EQ(MenuBarTexts(fresh), bar);
        HMENU applied = NULL;
        RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
        EXPECT_EQ(applied, fresh);
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}

/* =========================================================================
 * Failures
 * ========================================================================= */

using ExperimentalFailures = ProgramTest;

struct CreationFailureCase {
    const char *name;
    std::function<void()> provoke;   /* on the test thread */
    DWORD documentedError;           /* 0: whatever the system reports */
};

/* The error the system reports for CreateWindowEx with the applied
 * arguments, made on the GUI thread by the test itself. */
static DWORD ErrorOfTheSameCall()
{
    DWORD error = 0;
    RunOnGuiThread([&] {
        HWND hwnd = CreateWindowExA(CreateParams.dwExStyle, CreateParams.lpClassName, CreateParams.lpWindowName,
                                    CreateParams.dwStyle, CreateParams.x, CreateParams.y, CreateParams.nWidth,
                                    CreateParams.nHeight, (HWND)CreateParams.hWndParent, (HMENU)CreateParams.hMenu,
                                    hInst, NULL);
        error = GetLastError();
        if (hwnd != NULL) {
            DestroyWindow(hwnd);
            error = 0;
        }
    });
    return error;
}

TEST_F(ExperimentalFailures, CreationFailureShowsTheSystemTextAndMakesNoWindow)
{
    const CreationFailureCase cases[] = {
        {"WS_CHILD without a parent",
         [] { CommitDialog(WindowDialog, [](WorkingCopyRecord &w) {
                  Tick(w.windowStyles, WindowStyleOptions, {"WS_CHILD", "WS_OVERLAPPEDWINDOW"});
              }); },
         ERROR_TLW_WITH_WSCHILD},
        {"class not registered",
         [] { RunOnGuiThread([] {
                  DestroyExperimentalWindowList();
                  UnregisterClassA("ExperimentalClass", hInst);
              }); },
         0},
    };
    for (const CreationFailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        ASSERT_NE(CreateByMenu(), (HWND)NULL);
        c.provoke();
        const std::vector<HWND> listed = ListedWindows();
        const size_t experimentalBefore = TopLevelOfClass("ExperimentalClass").size();

        MenuCommand(hMainWnd, IDM_CREATEWINDOW);
        HWND box = WaitForDialog("Error");
        ASSERT_NE(box, (HWND)NULL);
        DWORD error = ErrorOfTheSameCall();
        ASSERT_NE(error, 0u) << "the call fails";
        if (c.documentedError != 0) {
            EXPECT_EQ(error, c.documentedError);
        }
        std::string expected = SystemText(error);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(MessageBoxText(box), expected);
        EXPECT_EQ(GetWindow(box, GW_OWNER), (HWND)NULL) << "no owner";
        EXPECT_EQ(MessageBoxIcon(box), LoadIconA(NULL, IDI_INFORMATION));
        EXPECT_NE(GetDlgItem(box, IDOK), (HWND)NULL);
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), (HWND)NULL);
        EXPECT_EQ(TopLevelOfClass("ExperimentalClass").size(), experimentalBefore) << "no window";
        EXPECT_EQ(ListedWindows(), listed) << "no node";
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitWindowGone(box));
        SyncGui();
        EXPECT_EQ(ListedWindows(), listed);
        EXPECT_TRUE(ProgramRunning());
        StopProgram();
    }
}

/* A window menu loaded anew before a failed creation stays applied. */
TEST_F(ExperimentalFailures, AMenuReloadedBeforeAFailedCreationStays)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    HWND owner = CreateByMenu();
    ASSERT_NE(owner, (HWND)NULL);
    CloseByUser(owner);
    ASSERT_TRUE(WaitWindowGone(owner));
    RunOnGuiThread([] { CreateParams.dwStyle |= WS_CHILD; });
    MenuCommand(hMainWnd, IDM_CREATEWINDOW);
    HWND box = WaitForDialog("Error");
    ASSERT_NE(box, (HWND)NULL);
    HMENU applied = NULL;
    RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
    EXPECT_TRUE(IsMenu(applied));
    EXPECT_EQ(MenuBarTexts(applied), ExperimentalMenuBar);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitWindowGone(box));
}

TEST_F(ExperimentalFailures, NodeAllocationFailureDestroysTheWindowBeforeItIsShown)
{
    for (int before : {0, 2}) {
        SCOPED_TRACE(testing::Message() << before << " windows before");
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
        for (int i = 0; i < before; i++) {
            ASSERT_NE(CreateByMenu(), (HWND)NULL);
        }
        std::vector<HWND> listed = ListedWindows();
        ClearRecordedMessages();
        RunOnGuiThread([] { FaultCountdown[FAULT_NODE_ALLOC] = 1; });

        MenuCommand(hMainWnd, IDM_CREATEWINDOW);
        HWND box = WaitForDialog("Lumevra");
        ASSERT_NE(box, (HWND)NULL);
        EXPECT_EQ(MessageBoxText(box), "Ошибка выделения памяти");
        EXPECT_EQ(GetWindow(box, GW_OWNER), hMainWnd);
        EXPECT_EQ(MessageBoxIcon(box), LoadIconA(NULL, IDI_ERROR));
        EXPECT_NE(GetDlgItem(box, IDOK), (HWND)NULL);
        EXPECT_EQ(GetDlgItem(box, IDCANCEL), (HWND)NULL);

        /* The window came into being and was destroyed before the box
         * appeared, without ever being painted. */
        EXPECT_EQ(TopLevelOfClass("ExperimentalClass").size(), listed.size());
        HWND made = NULL;
        for (const RecordedMessage &m : RecordedMessages())
            if (m.message == WM_CREATE && ClassNameOf(m.hwnd).empty() && m.hwnd != box)
                made = m.hwnd;
        EXPECT_NE(made, (HWND)NULL) << "a window was created";
        EXPECT_TRUE(WasSent(made, WM_DESTROY));
        EXPECT_FALSE(WasSent(made, WM_PAINT));
        EXPECT_EQ(ListedWindows(), listed);

        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitWindowGone(box));
        SyncGui();
        EXPECT_TRUE(ProgramRunning());
        /* The next creation allocates again. */
        HWND next = CreateByMenu();
        ASSERT_NE(next, (HWND)NULL);
        EXPECT_EQ(ListedWindows().size(), listed.size() + 1);
    }
}

struct MenuFailureCase {
    const char *name;
    int classMenu;            /* class menu choice */
    bool failAtCommit;        /* the commit's own load fails */
    std::vector<std::string> barAfterFailure;   /* empty: no menu */
};

TEST_F(ExperimentalFailures, LoadMenuFailureGivesNoWindowMenuAndTheNextCreationTriesAgain)
{
    const MenuFailureCase cases[] = {
        {"reload fails, no class menu", 0, false, {}},
        {"reload fails, the class menu applies", 2, false, MainMenuBar},
        {"the commit's load fails", 0, true, {}},
    };
    for (const MenuFailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (!ProgramRunning()) {
            ASSERT_TRUE(StartProgram());
        }
        if (c.classMenu != 0)
            CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.classMenuChoice = c.classMenu; });
        HWND failed = NULL;
        if (c.failAtCommit) {
            RunOnGuiThread([] { FaultCountdown[FAULT_LOADMENU] = 1; });
            CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
            HMENU applied = (HMENU)1;
            RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
            EXPECT_EQ(applied, (HMENU)NULL);
        } else {
            CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
            HWND owner = CreateByMenu();
            ASSERT_NE(owner, (HWND)NULL);
            CloseByUser(owner);
            ASSERT_TRUE(WaitWindowGone(owner));
            RunOnGuiThread([] { FaultCountdown[FAULT_LOADMENU] = 1; });
            failed = CreateByMenu();
            ASSERT_NE(failed, (HWND)NULL);
            HMENU applied = (HMENU)1;
            RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
            EXPECT_EQ(applied, (HMENU)NULL);
            if (c.barAfterFailure.empty()) {
                EXPECT_EQ(GetMenu(failed), (HMENU)NULL);
            } else {
                EXPECT_EQ(MenuBarTexts(GetMenu(failed)), c.barAfterFailure);
            }
        }
        HWND next = CreateByMenu();
        ASSERT_NE(next, (HWND)NULL);
        EXPECT_EQ(MenuBarTexts(GetMenu(next)), ExperimentalMenuBar) << "loaded again";
        HMENU applied = NULL;
        RunOnGuiThread([&] { applied = (HMENU)CreateParams.hMenu; });
        EXPECT_EQ(applied, GetMenu(next));
        StopProgram();
    }
}

/* =========================================================================
 * The live window and the generated program agree
 *
 * For every self-contained settings case (tests/common/program_cases), the
 * generated programs' checker (tests/generated) compiles the program text
 * as C and as C++, runs it and leaves the facts of its window in
 * case_N_c.facts and case_N_cpp.facts of the folder that
 * LUMEVRA_GENERATED_CASES names. Here the same case is committed, "Создать
 * окно" makes the live window, and both must show the same class style,
 * style, extended style and caption, and the same position and size where
 * the case does not leave them to CW_USEDEFAULT; where the case says so,
 * the text both draw on WM_PAINT is compared pixel for pixel (the checker
 * leaves the program's client area in case_N_c.pixels and case_N_cpp.pixels).
 * ========================================================================= */

using ExperimentalGeneratedAgreement = ProgramTest;

/* The rectangle the window has, or would have when restored, the same way
 * the checker takes it from the generated program's window. */
static RECT NormalRect(HWND hwnd)
{
    RECT rect;
    if (!IsIconic(hwnd) && !IsZoomed(hwnd)) {
        GetWindowRect(hwnd, &rect);
        return rect;
    }
    WINDOWPLACEMENT placement;
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    rect = placement.rcNormalPosition;
    if (!(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
        RECT work;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        OffsetRect(&rect, work.left, work.top);
    }
    return rect;
}

static WindowFacts LiveFacts(HWND hwnd)
{
    WindowFacts f;
    ClearWindowFacts(&f);
    GetClassNameA(hwnd, f.className, sizeof f.className);
    GetWindowTextA(hwnd, f.caption, sizeof f.caption);
    f.style = (DWORD)StyleOf(hwnd);
    f.exStyle = (DWORD)ExStyleOf(hwnd);
    f.classStyle = (DWORD)GetClassLongA(hwnd, GCL_STYLE);
    RECT rc = NormalRect(hwnd);
    const long position[4] = {rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
    for (int k = 0; k < 4; k++) {
        f.position[k] = position[k];
        f.given[k] = 1;
    }
    return f;
}

/* The facts the checker found: the first nine keys. */
static bool ReadFacts(const std::string &path, WindowFacts *f)
{
    return ReadWindowFacts(path.c_str(), f) == 9;
}

/* The folder of the facts, as a path of Wine's Z: drive. */
static std::string CasesFolder()
{
    const char *unix = getenv("LUMEVRA_GENERATED_CASES");
    if (unix == NULL || unix[0] == '\0')
        return std::string();
    std::string path = unix[0] == '/' ? "Z:" : "";
    for (const char *p = unix; *p; p++)
        path += *p == '/' ? '\\' : *p;
    return path;
}

/* The client area a generated program drew, as the checker leaves it: a
 * line "WIDTH HEIGHT", then 32-bit pixels, rows top down. */
static bool ReadPixels(const std::string &path, ScreenArea *shot)
{
    std::string bytes;
    if (!ReadFileBytes(path.c_str(), &bytes))
        return false;
    size_t newline = bytes.find('\n');
    if (newline == std::string::npos || sscanf(bytes.c_str(), "%d %d", &shot->width, &shot->height) != 2)
        return false;
    size_t n = (size_t)shot->width * (size_t)shot->height;
    if (shot->width <= 0 || shot->height <= 0 || bytes.size() - newline - 1 != n * 4)
        return false;
    const unsigned char *p = (const unsigned char *)bytes.data() + newline + 1;
    shot->pixels.clear();
    for (size_t i = 0; i < n; i++, p += 4)
        shot->pixels.push_back(RGB(p[2], p[1], p[0]));
    return true;
}

/* The live window's client area once its painting has reached the screen. */
static bool CaptureDrawnClient(HWND hwnd, ScreenArea *shot)
{
    RunOnGuiThread([hwnd] { UpdateWindow(hwnd); });
    ShowPainting();
    *shot = Capture(hwnd, ClientArea(hwnd));
    return shot->width > 0 && shot->height > 0;
}

/* Pixels that differ where both client areas reach, from their top left
 * corner (a window menu the generated program cannot load makes only its
 * client area taller). */
static int DifferingPixels(const ScreenArea &a, const ScreenArea &b, int *width, int *height)
{
    *width = std::min(a.width, b.width);
    *height = std::min(a.height, b.height);
    int n = 0;
    for (int y = 0; y < *height; y++)
        for (int x = 0; x < *width; x++)
            if (a.pixels[(size_t)y * a.width + x] != b.pixels[(size_t)y * b.width + x])
                n++;
    return n;
}

TEST_F(ExperimentalGeneratedAgreement, EveryCaseGivesTheSameWindowLiveAndGenerated)
{
    const std::string folder = CasesFolder();
    ASSERT_FALSE(folder.empty()) << "LUMEVRA_GENERATED_CASES names the folder of the generated programs' facts";
    ASSERT_GT(ProgramCaseCount, 0);
    for (int n = 0; n < ProgramCaseCount; n++) {
        const ProgramCase &c = ProgramCases[n];
        SCOPED_TRACE(testing::Message() << "case " << n << " (" << c.name << ")");
        /* The three commits of the case, with the class registered anew as
         * the class dialog's OK does (the other two leave the class alone). */
        RunOnGuiThread([&] {
            DestroyExperimentalWindowList();
            UnregisterClassA("ExperimentalClass", hInst);
            ApplyProgramCase(&c);
            RegisterExperimentalClass();
        });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        const WindowFacts live = LiveFacts(hwnd);
        EXPECT_STREQ(live.caption, c.caption) << "the case's own caption";
        ScreenArea liveDrawing;
        if (c.drawingCompared) {
            ASSERT_TRUE(CaptureDrawnClient(hwnd, &liveDrawing)) << "the live window's client area could not be captured";
            /* A text with a visible character leaves ink. */
            bool visible = false;
            for (const char *p = c.text; *p; p++)
                visible = visible || (unsigned char)*p > ' ';
            if (visible) {
                int ink = 0;
                for (COLORREF colour : liveDrawing.pixels)
                    ink += GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 64;
                EXPECT_GT(ink, 0) << "the live window drew its text";
            }
        }

        for (const char *language : {"c", "cpp"}) {
            SCOPED_TRACE(testing::Message() << "compiled as " << language);
            WindowFacts generated;
            std::string path = folder + "\\case_" + std::to_string(n) + "_" + language + ".facts";
            ASSERT_TRUE(ReadFacts(path, &generated)) << "no facts in " << path;
            EXPECT_STREQ(live.className, generated.className);
            EXPECT_STREQ(live.caption, generated.caption);
            EXPECT_EQ(live.classStyle, generated.classStyle) << std::hex << live.classStyle << " " << generated.classStyle;
            EXPECT_EQ(live.style, generated.style) << std::hex << live.style << " " << generated.style;
            EXPECT_EQ(live.exStyle, generated.exStyle) << std::hex << live.exStyle << " " << generated.exStyle;
            for (int k = 0; k < 4; k++) {
                if (c.position[k] != CW_DEFAULT) {
                    EXPECT_EQ(live.position[k], generated.position[k]) << WindowFactPositionKeys[k];
                }
            }
            if (c.drawingCompared) {
                ScreenArea drawing;
                std::string pixels = folder + "\\case_" + std::to_string(n) + "_" + language + ".pixels";
                ASSERT_TRUE(ReadPixels(pixels, &drawing)) << "no drawing in " << pixels;
                int width = 0, height = 0;
                EXPECT_EQ(0, DifferingPixels(liveDrawing, drawing, &width, &height))
                    << "of " << width << " x " << height << " pixels of the client areas";
                EXPECT_GE(height, 40) << "the text's lines lie inside both client areas";
                EXPECT_EQ(liveDrawing.width, drawing.width);
            }
        }
    }
}

/* =========================================================================
 * Benchmark, run by hand:
 *   lumevra_wine_tests.exe --gtest_also_run_disabled_tests
 *                          --gtest_filter=ExperimentalBenchmark.*
 *
 * Rounds of 1,000 windows by "Создать окно" and one teardown: the time per
 * creation in the first and the second 500, the teardown's time, and what
 * the process holds before, at the peak and after (memory, windows of the
 * GUI thread, and the USER and GDI objects where the system counts them).
 * One round closes every other window as it goes, so that each creation
 * also drops the nodes of closed windows. A last round makes the same
 * windows with the same calls but without the list, for comparison with
 * what the system itself costs and keeps. Figures are printed, never
 * asserted.
 * ========================================================================= */

using ExperimentalBenchmark = ProgramTest;

struct ProcessFigures {
    SIZE_T commit;
    SIZE_T workingSet;
    size_t threadWindows;
    DWORD userObjects;
    DWORD gdiObjects;
};

static ProcessFigures Figures()
{
    ProcessFigures f = {};
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    if (K32GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) {
        f.commit = pmc.PagefileUsage;
        f.workingSet = pmc.WorkingSetSize;
    }
    f.threadWindows = GuiThreadWindows().size();
    f.userObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    f.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return f;
}

static void PrintFigures(const char *when, const ProcessFigures &f)
{
    printf("  %-15s commit %7lu KiB  working set %7lu KiB  windows %5u  USER %5lu  GDI %5lu\n", when,
           (unsigned long)(f.commit / 1024), (unsigned long)(f.workingSet / 1024), (unsigned)f.threadWindows,
           (unsigned long)f.userObjects, (unsigned long)f.gdiObjects);
}

static double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (double)(to.QuadPart - from.QuadPart) / (double)frequency.QuadPart;
}

TEST_F(ExperimentalBenchmark, DISABLED_ThousandWindowsAndTeardown)
{
    enum { WINDOWS = 1000, HALF = WINDOWS / 2 };
    enum RoundKind { Plain, ClosingEveryOther, WithoutTheList };
    const RoundKind rounds[] = {Plain, WithoutTheList, Plain, WithoutTheList, ClosingEveryOther, Plain, WithoutTheList, Plain};
    /* Small windows, shown without activation, so that the screen and the
     * focus changes cost little beside the work of the program. */
    CommitPosition(10, 10, 160, 120);
    CommitDialog(DisplayDialog, [](WorkingCopyRecord &w) { Choose(w.showCommands, ShowOptions, "SW_SHOWNOACTIVATE"); });
    Settle();
    PrintFigures("start", Figures());
    int number = 0;
    for (RoundKind kind : rounds) {
        number++;
        double half[2] = {0, 0};
        std::vector<HWND> bare;
        RunOnGuiThread([&] {
            for (int i = 0; i < WINDOWS; i++) {
                LARGE_INTEGER t0, t1;
                QueryPerformanceCounter(&t0);
                if (kind == WithoutTheList) {
                    HWND hwnd = CreateWindowExA(CreateParams.dwExStyle, CreateParams.lpClassName,
                                                CreateParams.lpWindowName, CreateParams.dwStyle, CreateParams.x,
                                                CreateParams.y, CreateParams.nWidth, CreateParams.nHeight, NULL,
                                                NULL, hInst, NULL);
                    ShowWindow(hwnd, CreateParams.nCmdShow);
                    UpdateWindow(hwnd);
                    bare.push_back(hwnd);
                } else {
                    CreateExperimentalWindow();
                }
                QueryPerformanceCounter(&t1);
                half[i / HALF] += Seconds(t0, t1);
                if (kind == ClosingEveryOther && i % 2 == 1 && ExperimentalWindowList != NULL)
                    SendMessageA(ExperimentalWindowList->window, WM_CLOSE, 0, 0);
            }
        });
        Settle();
        const size_t listed = ListedWindows().size();
        const ProcessFigures peak = Figures();
        LARGE_INTEGER t0, t1;
        QueryPerformanceCounter(&t0);
        RunOnGuiThread([&] {
            if (kind == WithoutTheList) {
                for (size_t i = bare.size(); i-- > 0;)
                    DestroyWindow(bare[i]);
            } else {
                DestroyExperimentalWindowList();
            }
        });
        QueryPerformanceCounter(&t1);
        Settle();
        const ProcessFigures after = Figures();
        const char *what = kind == Plain ? "" : kind == ClosingEveryOther ? " (every other window closed)"
                                                                           : " (same calls, no list)";
        printf("round %d%s: first %d %.3f ms/window, second %d %.3f ms/window (ratio %.2f); "
               "%u nodes at the end; teardown %.1f ms\n",
               number, what, HALF, 1000.0 * half[0] / HALF, HALF, 1000.0 * half[1] / HALF, half[1] / half[0],
               (unsigned)listed, 1000.0 * Seconds(t0, t1));
        PrintFigures("at the peak", peak);
        PrintFigures("after teardown", after);
        EXPECT_TRUE(ListedWindows().empty());
        EXPECT_TRUE(TopLevelOfClass("ExperimentalClass").empty());
    }
}
