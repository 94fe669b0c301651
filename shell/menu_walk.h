/* menu_walk.h: a menu of the program's resources, read into the flat list
 * from which the resource script of a saved program is written
 * (codegen/menu_script.h). Reading the loaded menu keeps the script to what
 * the live window carries: the resource script of the program is the one
 * source of the menus' texts and ids.
 */
#ifndef LUMEVRA_SHELL_MENU_WALK_H
#define LUMEVRA_SHELL_MENU_WALK_H

#include <windows.h>

#include "codegen/menu_script.h"

/* Reads the popups, items and separators of a loaded menu (a window's),
 * in order, into *menu (whose name becomes name). FALSE if the menu cannot
 * be read, or has more items than the list holds; GetLastError then says
 * why where the system does. */
BOOL ReadLoadedMenu(HMENU loaded, const char *name, MenuScriptMenu *menu);

#endif
