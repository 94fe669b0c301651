/* platform_win32.cpp: the real window-system calls behind the WindowSystem
 * table that settings and generation use (codegen/platform.h).
 */
#include "codegen/platform.h"
#include "seams/faults.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/internal.h"
#include "shell/shell.h"

WindowSystemCalls WindowSystem;

static void RealSetWindowText(WinHandle window, const char *text)
{
    SetWindowTextA((HWND)window, text);
}

static WinHandle RealLoadIcon(WinHandle instance, uint32_t number)
{
    return LoadIconA((HINSTANCE)instance, MAKEINTRESOURCEA(number));
}

static WinHandle RealLoadCursor(WinHandle instance, uint32_t number)
{
    return LoadCursorA((HINSTANCE)instance, MAKEINTRESOURCEA(number));
}

static WinHandle RealGetStockObject(int32_t object)
{
    return GetStockObject(object);
}

static WinHandle RealLoadMenu(WinHandle instance, const char *name)
{
    if (FaultInjected(FAULT_LOADMENU))
        return 0;
    return LoadMenuA((HINSTANCE)instance, name);
}

static WinHandle Instance() { return hInst; }
static WinHandle MainWindow() { return hMainWnd; }
static WinHandle EditWindow() { return hEditWnd; }

void InstallWindowSystem()
{
    /* The procedures in the order of WindowProcedureChoice; the system's
     * own is DefWindowProc, as the generated program names it. */
    const WindowSystemCalls real = {
        RealSetWindowText, RealLoadIcon, RealLoadCursor, RealGetStockObject, RealLoadMenu,
        Instance, MainWindow, EditWindow,
        {(void *)ExperimentalWndProc, (void *)DefWindowProcA, (void *)MainWndProc},
    };
    WindowSystem = real;
}
