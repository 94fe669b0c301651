/* settings_files.h: the shell's commands on settings files (see
 * settings_files.cpp). */
#ifndef LUMEVRA_SHELL_SETTINGS_FILES_H
#define LUMEVRA_SHELL_SETTINGS_FILES_H

#include <windows.h>

/* Opens a settings file: all three dialogs' settings replaced at once, or,
 * with a message box owned by owner, nothing at all. TRUE if opened. */
BOOL OpenSettingsFile(HWND owner, const char *path);

#endif
