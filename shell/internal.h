/* internal.h: what the files of shell/ share among themselves. */
#ifndef LUMEVRA_SHELL_INTERNAL_H
#define LUMEVRA_SHELL_INTERNAL_H

/* Fills the WindowSystem table with the real calls (platform_win32.cpp). */
void InstallWindowSystem();

#endif
