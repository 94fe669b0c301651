/* save_program.h: the main menu's "Сохранить программу..." command. */
#ifndef LUMEVRA_SHELL_SAVE_PROGRAM_H
#define LUMEVRA_SHELL_SAVE_PROGRAM_H

#include <windows.h>

/* Asks for a file name (proposing window.c) with the standard Save As
 * dialog, writes the program text there byte for byte, and, when the
 * program loads a menu by name, the resource script of those menus beside
 * it, with the same name and the extension .rc. Each file is written whole
 * or not at all; a failure is told in a message box owned by owner. */
void SaveProgram(HWND owner);

#endif
