/* platform_win32.cpp: the real window-system calls behind the WindowSystem
 * table that settings and generation use (codegen/platform.h).
 */
#include "codegen/platform.h"
#include "dialogs/faults.h"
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
    WindowSystem.setWindowText = RealSetWindowText;
    WindowSystem.loadIcon = RealLoadIcon;
    WindowSystem.loadCursor = RealLoadCursor;
    WindowSystem.getStockObject = RealGetStockObject;
    WindowSystem.loadMenu = RealLoadMenu;
    WindowSystem.instance = Instance;
    WindowSystem.mainWindow = MainWindow;
    WindowSystem.editWindow = EditWindow;
    WindowSystem.procedures[PROC_EXPERIMENTAL] = (void *)ExperimentalWndProc;
    /* The system's own procedure, as the generated program names it. */
    WindowSystem.procedures[PROC_DEFAULT] = (void *)DefWindowProcA;
    WindowSystem.procedures[PROC_MAIN] = (void *)MainWndProc;
}
