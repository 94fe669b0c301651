/* resource_menu.h: a menu of a module's resources read into the script's
 * flat list, as the program reads a window's loaded menu
 * (shell/menu_walk.h): what the generator and the checker compare a saved
 * program's menus with.
 */
#ifndef LUMEVRA_TESTS_GENERATED_RESOURCE_MENU_H
#define LUMEVRA_TESTS_GENERATED_RESOURCE_MENU_H

#include <windows.h>

#include "shell/menu_walk.h"

/* Loads the menu of that name from the module and reads its popups, items
 * and separators, in order, into *menu (whose name becomes name). FALSE if
 * the menu cannot be loaded or read, or has more items than the list holds;
 * GetLastError then says why where the system does. */
inline BOOL ReadResourceMenu(HINSTANCE module, const char *name, MenuScriptMenu *menu)
{
    HMENU loaded = LoadMenuA(module, name);
    if (!loaded)
        return FALSE;
    BOOL read = ReadLoadedMenu(loaded, name, menu);
    DestroyMenu(loaded);
    return read;
}

#endif
