/* internal.h: what the files of shell/ share among themselves. */
#ifndef LUMEVRA_SHELL_INTERNAL_H
#define LUMEVRA_SHELL_INTERNAL_H

#include <stdint.h>

/* Fills the WindowSystem table with the real calls (platform_win32.cpp). */
void InstallWindowSystem();

/* A height in pixels meant for a screen of 96 dots per inch, for this
 * screen: the same at 96, half as much again at 144 (startup.cpp). */
int ScaledToScreen(int pixels);

#endif
