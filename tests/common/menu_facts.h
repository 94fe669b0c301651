/* menu_facts.h: a menu as one line of the window-facts form: the resource
 * name it was loaded with, then its items in order, each a word:
 * P<hex> a popup with its text, I<id>:<hex> a command, S a separator, E the
 * end of a popup (texts as two hex digits a byte). The live-window test
 * writes the menu of the program's window so, the checker that of the
 * compiled program's, and the two lines must be the same.
 */
#ifndef LUMEVRA_TESTS_COMMON_MENU_FACTS_H
#define LUMEVRA_TESTS_COMMON_MENU_FACTS_H

#include <stdio.h>
#include <string.h>

#include <string>

#include "codegen/menu_script.h"

inline std::string MenuFactsText(const MenuScriptMenu &menu)
{
    std::string line = menu.name;
    char word[2 * MENU_ITEM_TEXT_CAPACITY + 16];
    for (int32_t i = 0; i < menu.count; i++) {
        const MenuScriptItem &item = menu.items[i];
        switch (item.kind) {
        case MENU_POPUP:
            snprintf(word, sizeof word, " P");
            break;
        case MENU_COMMAND:
            snprintf(word, sizeof word, " I%u:", (unsigned)item.id);
            break;
        case MENU_SEPARATOR:
            snprintf(word, sizeof word, " S");
            break;
        default:
            snprintf(word, sizeof word, " E");
        }
        line += word;
        if (item.kind == MENU_POPUP || item.kind == MENU_COMMAND)
            for (const unsigned char *p = (const unsigned char *)item.text; *p; p++) {
                snprintf(word, sizeof word, "%02X", *p);
                line += word;
            }
    }
    return line;
}

#endif
