/* settings_files.h: the shell's commands on settings files (see
 * settings_files.cpp). */
#ifndef LUMEVRA_SHELL_SETTINGS_FILES_H
#define LUMEVRA_SHELL_SETTINGS_FILES_H

#include <windows.h>

/* At start-up: the file dialogs propose "параметры.lumevra" until a file
 * has been opened or saved. */
void ResetSettingsFiles();

/* Opens a settings file: all three dialogs' settings replaced at once, or,
 * with a message box owned by owner, nothing at all. The experimental
 * windows are closed, those that MainWndProc serves too, and the program
 * goes on. TRUE if opened. */
BOOL OpenSettingsFile(HWND owner, const WCHAR *path);

/* The program's start, once the settings hold their defaults: the file
 * named on the command line (path; null when none) opened as above, or the
 * default program when there is none or it is not opened, shown before
 * the box that says why. The viewer's text is set once. */
void StartWithSettingsFile(HWND owner, const WCHAR *path);

/* Файл > Открыть параметры...: the standard Open dialog, then the file
 * opened. Nothing happens while a parameter dialog is open but that it is
 * brought to the front. */
void AskAndOpenSettings(HWND owner);

/* Файл > Сохранить параметры...: the standard Save As dialog (with its
 * question before a file is replaced), then the committed settings written
 * whole or not at all. */
void AskAndSaveSettings(HWND owner);

#endif
