/* keys.cpp: the table of keys of settings files, walked by the reader
 * (read.cpp) and the writer (write.cpp) alike, and how a key meets an image.
 *
 * Each key is one row of SettingKeys: its name and the first option-table
 * row it stands for. The row leads to its entry of WorkingBindings, whose
 * kind says how the value is spelled (check boxes: the selected rows' names
 * joined by " | "; a radio group: the selected row's name; a list: the
 * chosen item's word; a position, a number, a text) and whose working value
 * holds it in an image. A new setting is one row.
 */
#include "settingsfile/settingsfile.h"

#include "settings/options.h"
#include "settingsfile/internal.h"

const char SettingsFileExtension[] = "lumevra";

const char FormatLine[] = "lumevra-settings 1";
const char FormatName[] = "lumevra-settings";

/* The words of radio rows that name no constant of their own. */
static const char *const BackgroundModeWords[] = {"OPAQUE", "TRANSPARENT"};
const char *const EventWords[EVENT_WORD_COUNT] = {"NONE", "WM_PAINT", "WM_LBUTTONDOWN", "WM_LBUTTONDBLCLK"};

/* In the order of the dialogs and their pages; the writer keeps it. */
const SettingKey SettingKeys[] = {
    {"class.style",        ClassStyleOptions, 0},
    {"class.icon",         IconOptions, 0},
    {"class.cursor",       CursorOptions, 0},
    {"class.wndproc",      ClassChoiceOptions + CLASS_CHOICE_WNDPROC, 0},
    {"class.menu",         ClassChoiceOptions + CLASS_CHOICE_MENU, 0},
    {"class.background",   BackgroundOptions, 0},
    {"window.style",       WindowStyleOptions, 0},
    {"window.exstyle",     ExStyleOptions, 0},
    {"window.x",           WindowChoiceOptions + WINDOW_CHOICE_X, 0},
    {"window.y",           WindowChoiceOptions + WINDOW_CHOICE_Y, 0},
    {"window.width",       WindowChoiceOptions + WINDOW_CHOICE_WIDTH, 0},
    {"window.height",      WindowChoiceOptions + WINDOW_CHOICE_HEIGHT, 0},
    {"window.caption",     WindowChoiceOptions + WINDOW_CHOICE_CAPTION, 0},
    {"window.menu",        WindowChoiceOptions + WINDOW_CHOICE_MENU, 0},
    {"window.parent",      WindowChoiceOptions + WINDOW_CHOICE_PARENT, 0},
    {"window.class",       WindowChoiceOptions + WINDOW_CHOICE_CLASS, 0},
    {"display.show",       ShowOptions, 0},
    {"display.text",       TextOptions + TEXT_ROW_TEXT, 0},
    {"display.x",          TextOptions + TEXT_ROW_X, 0},
    {"display.y",          TextOptions + TEXT_ROW_Y, 0},
    {"display.background", TextOptions + TEXT_ROW_OPAQUE, BackgroundModeWords},
    {"display.event",      TextOptions + TEXT_ROW_NO_EVENT, EventWords},
};

const int SettingKeyCount = COUNT_OF(SettingKeys);
static_assert(COUNT_OF(SettingKeys) <= SETTING_KEYS_MAX, "SETTING_KEYS_MAX holds every key");

BoundKey Bind(const SettingKey &k, SettingsImage *image)
{
    BoundKey bound = {0, 0, 0, 0};
    const WorkingBinding *found = BindingOfRow(k.row);
    if (found != 0) {
        const WorkingBinding &b = *found;
        /* The binding's members of the WorkingCopy, at the same place in
         * the image. */
        bound.binding = &b;
        bound.index = (int)(k.row - b.rows);
        if (b.values != 0)
            bound.values = BoundValuesIn(image, b) + bound.index;
        if (b.text != 0)
            bound.text = BoundTextIn(image, b);
    }
    return bound;
}

const char *RowWord(const SettingKey &k, const BoundKey &bound, int r)
{
    return k.words != 0 ? k.words[r] : bound.binding->rows[r].name;
}
