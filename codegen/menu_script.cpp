/* menu_script.cpp: the menus a program loads by name, and their resource
 * script (see menu_script.h). */
#include "codegen/menu_script.h"

#include "settings/options.h"

int32_t MenusLoadedByName(const char *names[2])
{
    int32_t count = 0;
    const ChoiceEntry *chosen[2] = {
        ChosenEntry(ClassMenuChoices, ClassChoiceOptions[CLASS_CHOICE_MENU].value),
        ChosenEntry(WindowMenuChoices, WindowChoiceOptions[WINDOW_CHOICE_MENU].value),
    };
    for (const ChoiceEntry *entry : chosen) {
        if (entry == 0 || entry->name == 0)
            continue;
        if (count == 1 && strcmp(names[0], entry->name) == 0)
            continue;
        names[count++] = entry->name;
    }
    return count;
}

/* A text for the inside of a resource script's string: a double quote
 * becomes "", a backslash \\ and a tab \t; every other byte is copied as
 * it is. */
static void AppendScriptString(TextBuffer *script, const char *text)
{
    for (const char *p = text; *p; p++) {
        switch (*p) {
        case '"':
            TextAppend(script, "\"\"");
            break;
        case '\\':
            TextAppend(script, "\\\\");
            break;
        case '\t':
            TextAppend(script, "\\t");
            break;
        default:
            TextAppendBytes(script, p, 1);
        }
    }
}

static void AppendIndent(TextBuffer *script, int32_t depth)
{
    for (int32_t i = 0; i < depth; i++)
        TextAppend(script, "    ");
}

/* One menu: its name, then BEGIN, the items with their popups nested, END. */
static void AppendMenuScript(TextBuffer *script, const MenuScriptMenu &menu)
{
    TextAppend(script, "\r\n");
    TextAppend(script, menu.name);
    TextAppend(script, " MENU\r\nBEGIN\r\n");
    int32_t depth = 1;
    for (int32_t i = 0; i < menu.count; i++) {
        const MenuScriptItem &item = menu.items[i];
        switch (item.kind) {
        case MENU_POPUP:
            AppendIndent(script, depth);
            TextAppend(script, "POPUP \"");
            AppendScriptString(script, item.text);
            TextAppend(script, "\"\r\n");
            AppendIndent(script, depth);
            TextAppend(script, "BEGIN\r\n");
            depth++;
            break;
        case MENU_END:
            if (depth > 1) {
                depth--;
                AppendIndent(script, depth);
                TextAppend(script, "END\r\n");
            }
            break;
        case MENU_SEPARATOR:
            AppendIndent(script, depth);
            TextAppend(script, "MENUITEM SEPARATOR\r\n");
            break;
        default:
            AppendIndent(script, depth);
            TextAppend(script, "MENUITEM \"");
            AppendScriptString(script, item.text);
            TextAppend(script, "\", ");
            TextAppendInt(script, (int32_t)item.id);
            TextAppend(script, "\r\n");
        }
    }
    /* A list that leaves popups open is closed here, so the script stays
     * well formed. */
    while (depth > 1) {
        depth--;
        AppendIndent(script, depth);
        TextAppend(script, "END\r\n");
    }
    TextAppend(script, "END\r\n");
}

void BuildMenuScript(TextBuffer *script, const MenuScriptMenu *menus, int32_t count)
{
    TextClear(script);
    TextAppend(script,
               "//Меню, которые программа загружает по имени (LoadMenu)\r\n"
               "#pragma code_page(1251)\r\n"
               "\r\n"
               "LANGUAGE 25, 1\r\n");
    for (int32_t i = 0; i < count; i++)
        AppendMenuScript(script, menus[i]);
}
