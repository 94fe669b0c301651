/* checker.cpp: runs one compiled program of a settings case and checks that
 * its window is the one the settings describe.
 *
 *   lumevra_case_checker CASE.expect PROGRAM.exe [FACTS [PIXELS]]
 *
 * Starts the program (without a start-up show command, so that its own
 * ShowWindow call decides), waits until it idles in its message loop, finds
 * its top-level window of the expected class, and compares caption bytes,
 * window style, extended style, class style and, where the case does not
 * leave them to CW_USEDEFAULT, position and size with CASE.expect (written
 * by the case generator). Then it posts WM_CLOSE and checks that the
 * program ends with exit code 0. Where CASE.expect states a menu, the
 * window must have one, and the program's menu resource of that name must
 * hold the same popups, items, texts and ids. Prints one line per
 * difference; the exit code is 0 when there is none.
 *
 * With FACTS, the facts of the window as found are also written there, in
 * the form of CASE.expect (tests/common/window_facts.h), for the Wine test
 * that compares the program's live window of the same case with them. With
 * PIXELS, and when CASE.expect says "drawing compared", the client area as
 * the screen shows it once the program has drawn its text is written there
 * too (a line "WIDTH HEIGHT", then 32-bit pixels, rows top down), for the
 * same test to compare with what the live window draws.
 */
#include <windows.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tests/generated/resource_menu.h"
#include "tests/common/menu_facts.h"
#include "tests/common/system_added_styles.h"
#include "tests/common/window_facts.h"

/* What CASE.expect says the window must be. */
typedef WindowFacts Expectation;

static int Differences;

static void Difference(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    printf("DIFFERENCE: ");
    vprintf(format, args);
    printf("\n");
    va_end(args);
    Differences++;
}

/* Every fact of the case but the drawing, which only some cases state. */
static BOOL ReadExpectation(const char *path, Expectation *e)
{
    return ReadWindowFacts(path, e) >= 11;
}

/* The window style the program's window must have: the requested style,
 * changed by the program's one ShowWindow call as that command is
 * documented to change it. The checker starts the program without a
 * start-up show command, so SW_SHOWDEFAULT acts as SW_SHOWNORMAL. */
static DWORD StyleAfterShow(DWORD style, int show)
{
    style = show == SW_HIDE ? style & ~WS_VISIBLE : style | WS_VISIBLE;
    switch (show) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        return (style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    case SW_SHOWMAXIMIZED:   /* = SW_MAXIMIZE */
        return (style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        return style & ~(WS_MINIMIZE | WS_MAXIMIZE);
    default:                 /* SW_HIDE, SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE */
        return style;
    }
}

/* The requested bits must all be present, and any bit beyond them must be
 * one the system adds. */
static void CompareBits(const char *what, DWORD expected, DWORD added, DWORD actual)
{
    DWORD missing = expected & ~actual;
    DWORD extra = actual & ~expected & ~added;
    if (missing || extra)
        Difference("%s 0x%08lX, expected 0x%08lX (missing 0x%08lX, unexpected 0x%08lX)", what, actual, expected,
                   missing, extra);
}

struct WindowSearch {
    DWORD processId;
    const char *className;
    HWND found;
};

static BOOL CALLBACK FindProcessWindow(HWND hwnd, LPARAM lParam)
{
    WindowSearch *search = (WindowSearch *)lParam;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char name[256];
    if (pid == search->processId && GetClassNameA(hwnd, name, sizeof name) && strcmp(name, search->className) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

static HWND WaitForProcessWindow(DWORD processId, const char *className, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    for (;;) {
        WindowSearch search = {processId, className, 0};
        EnumWindows(FindProcessWindow, (LPARAM)&search);
        if (search.found || GetTickCount() - start > milliseconds)
            return search.found;
        Sleep(50);
    }
}

/* Under Wine the idle signal can come before the program's ShowWindow has
 * run, so the window is read once it shows what that call does to it (the
 * visible, minimized and maximized bits its show command asks for) and the
 * program has answered a message, that is, reached a message loop. If that
 * does not come within 5 s the window is read as it is, and the comparison
 * says what differs. */
static void WaitUntilShown(HWND hwnd, const Expectation &e)
{
    const DWORD shownBits = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE;
    const DWORD shown = StyleAfterShow(e.style, e.show) & shownBits;
    DWORD start = GetTickCount();
    for (;;) {
        DWORD_PTR answer;
        BOOL answered = SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_BLOCK, 1000, &answer) != 0;
        if (answered && ((DWORD)GetWindowLongA(hwnd, GWL_STYLE) & shownBits) == shown)
            return;
        if (GetTickCount() - start > 5000) {
            printf("the window did not come to show its show command's state within 5 s\n");
            return;
        }
        Sleep(10);
    }
}

/* The rectangle the window has in its normal state. A minimized or
 * maximized window shows another one, so it is first restored, which puts
 * it back at its original size and position (called after the styles have
 * been read). */
static RECT NormalRect(HWND hwnd)
{
    if (IsIconic(hwnd) || IsZoomed(hwnd)) {
        ShowWindow(hwnd, SW_RESTORE);
        DWORD start = GetTickCount();
        while ((IsIconic(hwnd) || IsZoomed(hwnd)) && GetTickCount() - start < 5000)
            Sleep(50);
    }
    RECT rect;
    GetWindowRect(hwnd, &rect);
    return rect;
}

static void ToHex(const char *text, char *hex)
{
    for (; *text; text++, hex += 2)
        sprintf(hex, "%02X", (unsigned char)*text);
    *hex = '\0';
}

static void CheckWindow(HWND hwnd, const Expectation &e)
{
    char text[1024];
    int n = GetWindowTextA(hwnd, text, sizeof text);
    if (n < 0 || strcmp(text, e.caption) != 0) {
        char actualHex[2 * sizeof text + 1], expectedHex[2 * sizeof e.caption + 1];
        ToHex(text, actualHex);
        ToHex(e.caption, expectedHex);
        Difference("caption bytes %s, expected %s", actualHex, expectedHex);
    }

    char name[256];
    GetClassNameA(hwnd, name, sizeof name);
    if (strcmp(name, e.className) != 0)
        Difference("class %s, expected %s", name, e.className);

    DWORD style = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
    DWORD exStyle = (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE);
    DWORD classStyle = (DWORD)GetClassLongA(hwnd, GCL_STYLE);
    DWORD styleAdded = StyleBitsTheSystemAdds(e.style);
    CompareBits("style", StyleAfterShow(e.style, e.show), styleAdded, style);
    CompareBits("extended style", e.exStyle, ExStyleBitsTheSystemAdds(e.style | styleAdded, e.exStyle), exStyle);
    if (classStyle != e.classStyle)
        Difference("class style 0x%08lX, expected 0x%08lX", classStyle, e.classStyle);

    RECT rect = NormalRect(hwnd);
    const LONG actual[4] = {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    static const char *const names[4] = {"x", "y", "width", "height"};
    for (int k = 0; k < 4; k++)
        if (e.given[k] && actual[k] != e.position[k])
            Difference("%s %ld, expected %ld", names[k], actual[k], e.position[k]);
}

/* The window's menu, where the case states one: the window must have a
 * menu, and it is read as the items of the menu resource that the program
 * loads by that name from its own executable (under Wine the items of
 * another process's menu cannot be read: GetMenuItemCount gives -1). */
static void CheckMenu(HWND hwnd, const char *exe, const Expectation &e, WindowFacts *facts)
{
    char name[64];
    snprintf(name, sizeof name, "%.*s", (int)strcspn(e.menu, " "), e.menu);
    HMENU menu = GetMenu(hwnd);
    if (!menu) {
        Difference("no menu, expected %s", name);
        return;
    }
    HMODULE module = LoadLibraryExA(exe, 0, LOAD_LIBRARY_AS_DATAFILE);
    static MenuScriptMenu found;
    if (!module || !ReadResourceMenu(module, name, &found)) {
        Difference("no menu resource %s in %s (error %lu)", name, exe, GetLastError());
    } else {
        std::string text = MenuFactsText(found);
        snprintf(facts->menu, sizeof facts->menu, "%s", text.c_str());
        if (text != e.menu)
            Difference("menu %s, expected %s", text.c_str(), e.menu);
    }
    if (module)
        FreeLibrary(module);
}

/* The window as found: class, caption bytes, window, extended and class
 * style, taken before the checks; then the rectangle the window has or
 * would have when restored. The rectangle comes last because under Wine
 * GetWindowPlacement on the window of another process takes a minimized or
 * maximized window out of that state. */
static void TakeFacts(HWND hwnd, WindowFacts *facts)
{
    ClearWindowFacts(facts);
    facts->style = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
    facts->exStyle = (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE);
    facts->classStyle = (DWORD)GetClassLongA(hwnd, GCL_STYLE);
    facts->className[0] = '\0';
    GetClassNameA(hwnd, facts->className, sizeof facts->className);
    facts->caption[0] = '\0';
    GetWindowTextA(hwnd, facts->caption, sizeof facts->caption);
}

/* The window's client area as the screen shows it: width, height and the
 * pixels, rows top down. */
struct ClientPixels {
    int width;
    int height;
    DWORD *pixels;
};

static BOOL CaptureClient(HWND hwnd, ClientPixels *shot)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    shot->width = rc.right;
    shot->height = rc.bottom;
    shot->pixels = NULL;
    if (shot->width <= 0 || shot->height <= 0)
        return FALSE;
    HDC screen = GetDC(NULL);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi;
    memset(&bi, 0, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = shot->width;
    bi.bmiHeader.biHeight = -shot->height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = NULL;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    BOOL ok = bmp != NULL;
    if (ok) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, shot->width, shot->height, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        size_t n = (size_t)shot->width * (size_t)shot->height;
        shot->pixels = (DWORD *)malloc(n * sizeof(DWORD));
        ok = shot->pixels != NULL;
        if (ok)
            memcpy(shot->pixels, bits, n * sizeof(DWORD));
        SelectObject(mem, old);
        DeleteObject(bmp);
    }
    DeleteDC(mem);
    ReleaseDC(NULL, screen);
    return ok;
}

static BOOL SamePixels(const ClientPixels &a, const ClientPixels &b)
{
    return a.width == b.width && a.height == b.height &&
           memcmp(a.pixels, b.pixels, (size_t)a.width * (size_t)a.height * sizeof(DWORD)) == 0;
}

/* The client area once what the program painted has reached the screen:
 * the window has no painting due and the program has answered a message
 * since (Wine puts a thread's painting on the screen when the thread next
 * waits for messages), and then two captures 100 ms apart agree (at most
 * 5 s in all). */
static BOOL CaptureDrawnClient(HWND hwnd, ClientPixels *shot)
{
    DWORD start = GetTickCount();
    for (;;) {
        DWORD_PTR answer;
        BOOL answered = SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_BLOCK, 1000, &answer) != 0;
        if ((answered && !GetUpdateRect(hwnd, NULL, FALSE)) || GetTickCount() - start > 5000)
            break;
        Sleep(10);
    }
    if (!CaptureClient(hwnd, shot))
        return FALSE;
    while (GetTickCount() - start < 5000) {
        Sleep(100);
        ClientPixels next;
        if (!CaptureClient(hwnd, &next))
            return FALSE;
        BOOL same = SamePixels(*shot, next);
        free(shot->pixels);
        *shot = next;
        if (same)
            return TRUE;
    }
    return FALSE;
}

static BOOL WritePixels(const char *path, const ClientPixels &shot)
{
    FILE *f = fopen(path, "wb");
    if (!f)
        return FALSE;
    fprintf(f, "%d %d\n", shot.width, shot.height);
    size_t n = (size_t)shot.width * (size_t)shot.height;
    BOOL ok = fwrite(shot.pixels, sizeof(DWORD), n, f) == n;
    return fclose(f) == 0 && ok;
}

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 5) {
        fprintf(stderr, "usage: lumevra_case_checker CASE.expect PROGRAM.exe [FACTS [PIXELS]]\n");
        return 2;
    }
    Expectation e;
    if (!ReadExpectation(argv[1], &e)) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }

    char commandLine[MAX_PATH + 2];
    snprintf(commandLine, sizeof commandLine, "\"%s\"", argv[2]);
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(0, commandLine, 0, 0, FALSE, 0, 0, 0, &startup, &process)) {
        fprintf(stderr, "cannot start %s (error %lu)\n", argv[2], GetLastError());
        return 2;
    }

    /* Idle in the message loop: after CreateWindowEx, ShowWindow and
     * UpdateWindow. */
    WaitForInputIdle(process.hProcess, 15000);
    HWND hwnd = WaitForProcessWindow(process.dwProcessId, e.className, 15000);
    if (hwnd)
        WaitUntilShown(hwnd, e);
    if (!hwnd) {
        Difference("no top-level window of class %s", e.className);
        TerminateProcess(process.hProcess, 1);
    } else {
        WindowFacts facts;
        TakeFacts(hwnd, &facts);
        if (argc == 5 && e.drawingCompared) {
            ClientPixels shot;
            if (!CaptureDrawnClient(hwnd, &shot))
                Difference("the client area did not settle on the screen");
            else if (!WritePixels(argv[4], shot))
                Difference("cannot write %s", argv[4]);
            free(shot.pixels);
        }
        CheckWindow(hwnd, e);
        if (e.menu[0])
            CheckMenu(hwnd, argv[2], e, &facts);
        /* The rectangle last (see TakeFacts). */
        RECT rect = NormalRect(hwnd);
        SetWindowFactsRect(&facts, rect.left, rect.top, rect.right, rect.bottom);
        if (argc >= 4 && !WriteWindowFacts(argv[3], facts))
            Difference("cannot write %s", argv[3]);
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        if (e.defaultProcedure) {
            /* DefWindowProc destroys the window on WM_CLOSE but posts no
             * WM_QUIT: the program's loop goes on until it gets one. */
            DWORD start = GetTickCount();
            while (IsWindow(hwnd) && GetTickCount() - start < 10000)
                Sleep(50);
            if (IsWindow(hwnd))
                Difference("window not destroyed by WM_CLOSE");
            if (WaitForSingleObject(process.hProcess, 500) == WAIT_OBJECT_0)
                Difference("program ended without WM_QUIT");
            PostThreadMessageA(process.dwThreadId, WM_QUIT, 0, 0);
        }
        if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
            Difference("program still running after WM_CLOSE");
            TerminateProcess(process.hProcess, 1);
        }
    }
    WaitForSingleObject(process.hProcess, 5000);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (hwnd && exitCode != 0)
        Difference("exit code %lu, expected 0", exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return Differences == 0 ? 0 : 1;
}
