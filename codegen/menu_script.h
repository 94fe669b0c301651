/* menu_script.h: the resource script that goes beside a saved program.
 *
 * A generated program that loads a menu by name (the class menu or the
 * window menu "EXPERIMENTAL" or "MAINWNDMENU") finds it only if the menu is
 * one of its own resources. The script defines exactly the menus the
 * program loads, with this program's texts and ids, so that compiling it
 * beside the program gives the window the menu the live window has. The
 * menus' items are read from the program's own resources by the Win32 code
 * and handed in here as a flat list; this file only names the menus the
 * committed settings load and writes the script. Portable code.
 */
#ifndef LUMEVRA_CODEGEN_MENU_SCRIPT_H
#define LUMEVRA_CODEGEN_MENU_SCRIPT_H

#include <stdint.h>

#include "text/textbuf.h"

enum {
    MENU_SCRIPT_ITEMS = 64,          /* items of one menu, ends of popups included */
    MENU_ITEM_TEXT_CAPACITY = 128,
    MENU_SCRIPT_CAPACITY = 8000
};

/* One line of a menu: a popup opens a list of items that its MENU_END
 * closes; items and popups nest as in the menu. */
enum MenuItemKind { MENU_COMMAND, MENU_SEPARATOR, MENU_POPUP, MENU_END };

struct MenuScriptItem {
    int32_t kind;                              /* MenuItemKind */
    uint32_t id;                               /* MENU_COMMAND only */
    char text[MENU_ITEM_TEXT_CAPACITY];        /* MENU_COMMAND and MENU_POPUP */
};

struct MenuScriptMenu {
    const char *name;                          /* the resource name the program loads */
    int32_t count;
    MenuScriptItem items[MENU_SCRIPT_ITEMS];
};

/* The menus the committed settings make the program load by name: the
 * class menu's name, then the window menu's if it is another, into names;
 * returns how many (0, 1 or 2). */
int32_t MenusLoadedByName(const char *names[2]);

/* The resource script of the menus, in code page 1251 with CR LF line ends:
 * a comment, #pragma code_page(1251), the language of the program's own
 * resources, and each menu with its popups and items in order; in the
 * texts a double quote is written "", a backslash \\ and a tab \t. The buffer
 * is cleared first; a script that does not fit is cut (it never happens
 * with MENU_SCRIPT_CAPACITY and this program's menus). */
void BuildMenuScript(TextBuffer *script, const MenuScriptMenu *menus, int32_t count);

#endif
