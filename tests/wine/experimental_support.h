/* experimental_support.h: what the tests of the experimental windows share:
 * committing a setting as a dialog's OK does, finding and making windows,
 * reading menus and message boxes, and reading pixels from the screen.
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
#ifndef LUMEVRA_TESTS_WINE_EXPERIMENTAL_SUPPORT_H
#define LUMEVRA_TESTS_WINE_EXPERIMENTAL_SUPPORT_H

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
#include "resources/resource.h"
#include "seams/faults.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"
#include "tests/common/program_cases.h"
#include "tests/common/system_added_styles.h"
#include "tests/common/window_facts.h"

/* ---- Committing settings as a dialog's OK does ------------------------ */

typedef std::function<void(WorkingCopyRecord &)> WorkingChange;

/* A commit as a dialog's OK makes it, run on the GUI thread from a thread
 * of its own, so that the test's thread can watch for the box of a failed
 * re-registration, which the commit shows and then waits on. */
struct DialogCommit {
    ParamDialogKind kind;
    const WorkingChange *change;
    BOOL committed;
};

inline DWORD WINAPI RunDialogCommit(LPVOID parameter)
{
    DialogCommit *commit = (DialogCommit *)parameter;
    RunOnGuiThread([commit] {
        activeDialog = commit->kind;
        SnapshotSettings();
        (*commit->change)(WorkingCopy);
        commit->committed = CommitParamDialog(hMainWnd);
    });
    return 0;
}

/* Snapshot, change the working copy, and commit it with the steps of the
 * dialog's OK (for the class dialog these destroy the experimental windows
 * and register ExperimentalClass anew from the updated record). When the
 * class cannot be unregistered, the box that says so is closed and the
 * test fails at once. */
inline void CommitDialog(ParamDialogKind kind, const WorkingChange &change)
{
    DialogCommit commit = {kind, &change, FALSE};
    HANDLE worker = CreateThread(NULL, 0, RunDialogCommit, &commit, 0, NULL);
    ASSERT_NE(worker, nullptr);
    HWND box = NULL;
    bool ended = WaitUntil([&] {
        box = FindWindowA("#32770", "Функция RegisterClass()");
        return box != NULL || WaitForSingleObject(worker, 0) == WAIT_OBJECT_0;
    }, 10000);
    if (box != NULL)
        PostButtonClick(box, IDOK);
    EXPECT_TRUE(ended) << "the commit did not end within 10 s";
    WaitForSingleObject(worker, INFINITE);   /* it holds commit and change */
    CloseHandle(worker);
    EXPECT_EQ(box, nullptr) << "ExperimentalClass could not be unregistered: the commit showed its box";
    EXPECT_TRUE(commit.committed) << "ExperimentalClass could not be unregistered";
}

/* Rows are found by the name of their constant. */
template <int N>
inline int RowNamed(const OptionEntry (&rows)[N], const char *name)
{
    for (int i = 0; i < N; i++)
        if (rows[i].name != NULL && strcmp(rows[i].name, name) == 0)
            return i;
    ADD_FAILURE() << "no row named " << name;
    return 0;
}

/* A radio group: only the named row. */
template <int N>
inline void Choose(int32_t (&flags)[N], const OptionEntry (&rows)[N], const char *name)
{
    for (int i = 0; i < N; i++)
        flags[i] = 0;
    flags[RowNamed(rows, name)] = 1;
}

/* A check-box group: exactly the named rows. */
template <int N>
inline void Tick(int32_t (&flags)[N], const OptionEntry (&rows)[N], std::initializer_list<const char *> names)
{
    for (int i = 0; i < N; i++)
        flags[i] = 0;
    for (const char *name : names)
        flags[RowNamed(rows, name)] = 1;
}

/* The row of a choice list by the word a settings file spells. */
inline int32_t RowOfChoice(const ChoiceList &list, const char *word)
{
    for (int32_t i = 0; i < list.count; i++)
        if (strcmp(list.rows[i].word, word) == 0)
            return i;
    ADD_FAILURE() << "no choice " << word;
    return 0;
}

/* The event choice of the display dialog, as WorkingCopy.events indexes it. */
enum DrawEvent { NoEvent = 0, OnPaint = 1, OnLButtonDown = 2, OnLButtonDblClk = 3 };

inline void ChooseEvent(WorkingCopyRecord &w, DrawEvent event)
{
    for (int i = 0; i < 4; i++)
        w.events[i] = i == event ? 1 : 0;
}

inline void SetTransparent(WorkingCopyRecord &w, bool transparent)
{
    w.opaque = transparent ? 0 : 1;
    w.transparent = transparent ? 1 : 0;
}

/* The display settings of the drawing tests. */
inline void CommitDisplay(DrawEvent event, bool transparent, int x = 10, int y = 10,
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

inline void CommitPosition(int x, int y, int width, int height)
{
    CommitDialog(WindowDialog, [=](WorkingCopyRecord &w) {
        w.position[0] = x;
        w.position[1] = y;
        w.position[2] = width;
        w.position[3] = height;
    });
}

/* ---- Windows ----------------------------------------------------------- */

/* What the close box does. */
inline void CloseByUser(HWND hwnd)
{
    PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    SyncGui();
}

/* Top-level windows of the GUI thread with this class. */
inline std::vector<HWND> TopLevelOfClass(const char *className)
{
    std::vector<HWND> found;
    for (HWND w : GuiThreadWindows())
        if (ClassNameOf(w) == className)
            found.push_back(w);
    return found;
}

/* A window that "Создать окно" did not create, made on the GUI thread. */
inline HWND CreateUnrelatedWindow(const char *className, DWORD style)
{
    HWND hwnd = NULL;
    RunOnGuiThread([&] {
        hwnd = CreateWindowExA(0, className, "Постороннее окно", style, 20, 20, 200, 100, NULL, NULL,
                               hInst, NULL);
    });
    return hwnd;
}

inline std::vector<std::string> MenuBarTexts(HMENU menu)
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

inline std::string ItemText(HMENU menu, UINT id)
{
    char text[256] = "";
    GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

/* The popups of the two menus, in the order of the resources. */
inline const std::vector<std::string> ExperimentalMenuBar = {"&Окно", "&Текст"};
inline const std::vector<std::string> MainMenuBar = {"&Файл", "&Правка", "П&араметры"};

/* The icon a message box shows. */
inline HICON MessageBoxIcon(HWND box)
{
    for (HWND c : ChildWindows(box))
        if (ClassNameOf(c) == "Static" && (StyleOf(c) & SS_TYPEMASK) == SS_ICON)
            return (HICON)SendMessageA(c, STM_GETICON, 0, 0);
    return NULL;
}

inline std::string SystemText(DWORD error)
{
    char *text = NULL;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   NULL, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), (LPSTR)&text, 0, NULL);
    std::string s = text != NULL ? text : "";
    LocalFree(text);
    return s;
}

/* The error the system reports for CreateWindowEx with the applied
 * arguments, made on the GUI thread by the test itself: 0 when the call
 * fails without saying why, as "Создать окно" sees it. */
inline DWORD ErrorOfTheSameCall()
{
    DWORD error = 0;
    RunOnGuiThread([&] {
        SetLastError(0);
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

/* ---- Pixels ------------------------------------------------------------ */

/* Waits until the screen shows what the GUI thread has painted. */
inline void Settle()
{
    ShowPainting();
}

inline void Repaint(HWND hwnd)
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

inline ScreenArea Capture(HWND hwnd, const RECT &area)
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

inline RECT ClientArea(HWND hwnd)
{
    RECT rc = {};
    GetClientRect(hwnd, &rc);
    return rc;
}

/* Pixels of the text's own colour (black in a fresh device context). */
inline int InkIn(HWND hwnd, const RECT &area)
{
    int n = 0;
    for (COLORREF c : Capture(hwnd, area).pixels)
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 64)
            n++;
    return n;
}

inline int PixelsOfColour(HWND hwnd, const RECT &area, COLORREF colour)
{
    int n = 0;
    for (COLORREF c : Capture(hwnd, area).pixels)
        if (c == colour)
            n++;
    return n;
}

/* Where the committed display text goes in the window: at the committed x
 * and y, as wide and high as the window's default font makes it. */
inline RECT TextBox(HWND hwnd)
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
inline RECT AwayFromText(HWND hwnd)
{
    RECT rc = ClientArea(hwnd);
    RECT box = TextBox(hwnd);
    rc.top = box.bottom + 4;
    return rc;
}

#endif
