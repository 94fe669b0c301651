/* internal.h: what the files of shell/ share among themselves. */
#ifndef LUMEVRA_SHELL_INTERNAL_H
#define LUMEVRA_SHELL_INTERNAL_H

#include <stdint.h>

/* Fills the WindowSystem table with the real calls (platform_win32.cpp). */
void InstallWindowSystem();

/* The rows of the option tables MainWndClass is registered with, and its
 * menu (startup.cpp); the readout names them as its request. */
struct MainClassRows {
    int32_t iconRow;
    int32_t cursorRow;
    int32_t backgroundRow;
    const char *menuName;
};
extern const MainClassRows MainClass;

/* What "Создать окно" asks for now, for the readout (request.cpp). */
struct RequestedWindow;
void DescribeRequest(RequestedWindow *request);

#endif
