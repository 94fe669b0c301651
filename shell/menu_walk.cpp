/* menu_walk.cpp: reading a menu into the script's flat list (see
 * menu_walk.h). */
#include "shell/menu_walk.h"

/* The items of one menu level, each popup followed by its own items and
 * the popup's end. */
static BOOL AppendLevel(HMENU level, MenuScriptMenu *menu)
{
    int count = GetMenuItemCount(level);
    // An invalid handle gives -1 and fails here; an empty menu gives 0 and succeeds with no
    // entries added.
    if (count < 0)
        return FALSE;
    for (int i = 0; i < count; i++) {
        if (menu->count >= MENU_SCRIPT_ITEMS)
            return FALSE;
        MenuScriptItem &item = menu->items[menu->count++];
        ZeroMemory(&item, sizeof item);
        MENUITEMINFOA info;
        ZeroMemory(&info, sizeof info);
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = item.text;
        info.cch = sizeof item.text;
        // TRUE makes i a position, so popups and separators are reached without needing a command
        // id.
        if (!GetMenuItemInfoA(level, i, TRUE, &info))
            return FALSE;
        if (info.hSubMenu) {
            item.kind = MENU_POPUP;
            // The nested call advances the same menu->count, so room for the end mark is checked
            // afresh: a popup of two commands takes four entries, itself, both commands and
            // MENU_END.
            if (!AppendLevel(info.hSubMenu, menu) || menu->count >= MENU_SCRIPT_ITEMS)
                return FALSE;
            MenuScriptItem &end = menu->items[menu->count++];
            ZeroMemory(&end, sizeof end);
            end.kind = MENU_END;
        } else if (info.fType & MFT_SEPARATOR) {
            item.kind = MENU_SEPARATOR;
            item.text[0] = '\0';
        } else {
            item.kind = MENU_COMMAND;
            item.id = info.wID;
        }
    }
    return TRUE;
}

BOOL ReadLoadedMenu(HMENU loaded, const char *name, MenuScriptMenu *menu)
{
    menu->name = name;
    // Restarting the count lets a list be refilled; after a FALSE result it still counts the
    // entries begun before the failure.
    menu->count = 0;
    return AppendLevel(loaded, menu);
}
