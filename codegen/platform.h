/* platform.h: the few window-system calls that source generation makes.
 *
 * Source generation is portable code: it stores loaded icons, cursors, brushes
 * and menus in the applied class record and creation arguments, and hands the
 * finished program text to the viewer, but never calls the window system
 * itself. It goes through the WindowSystem table instead. The Win32 build
 * fills the table with the real calls (shell/platform_win32.cpp); the native
 * unit tests fill it with a fake that records every call.
 */
#ifndef LUMEVRA_CODEGEN_PLATFORM_H
#define LUMEVRA_CODEGEN_PLATFORM_H

#include <stdint.h>

#include "settings/options.h"

/* Any window-system handle: HWND, HINSTANCE, HICON, HCURSOR, HBRUSH, HMENU. */
typedef void *WinHandle;

struct WindowSystemCalls {
    /* Replaces the whole text of a window (the viewer). */
    void (*setWindowText)(WinHandle window, const char *text);
    /* LoadIcon and LoadCursor with a resource number; instance may be null. */
    WinHandle (*loadIcon)(WinHandle instance, uint32_t resourceNumber);
    WinHandle (*loadCursor)(WinHandle instance, uint32_t resourceNumber);
    WinHandle (*getStockObject)(int32_t object);
    /* LoadMenu by resource name. */
    WinHandle (*loadMenu)(WinHandle instance, const char *name);

    /* The program's handles, read when generation needs them. */
    WinHandle (*instance)();
    WinHandle (*mainWindow)();
    WinHandle (*editWindow)();

    /* Addresses of the three window procedures, by WindowProcedureChoice. */
    void *procedures[PROC_CHOICES];
};

extern WindowSystemCalls WindowSystem;

#endif
