/* write.cpp: the writer of settings files: an image as a file, one line
 * per key of SettingKeys in the table's order, each value spelled as its
 * binding's kind says (see settingsfile.h and keys.cpp).
 */
#include "settingsfile/settingsfile.h"

#include <string.h>

#include "text/textbuf.h"
#include "settings/options.h"
#include "settingsfile/internal.h"

static void WriteFlags(TextBuffer *file, const BoundKey &bound)
{
    const WorkingBinding &b = *bound.binding;
    NameJoin names = {file, " | ", false};
    for (int r = 0; r < b.count; r++)
        if (bound.values[r])
            TextJoinName(&names, b.rows[r].name);
    if (!names.named)
        TextAppend(file, "0");
}

void AppendSettingsText(TextBuffer *file, const char *text)
{
    /* Room for the longest text a file writes, an exercise's task, with
     * every byte an escape. */
    static char literal[4 * 4096 + 8];
    TextBuffer escaped = {literal, sizeof literal, 0};
    TextClear(&escaped);
    TextAppendLiteral(&escaped, text);
    TextAppend(file, "\"");
    AppendUtf8OfCp1251(file, escaped.text, escaped.length);
    TextAppend(file, "\"");
}

/* The value of one key; false when the image holds nothing a file can say
 * (a radio group with no row selected, a list with no item chosen): the
 * key is then left out. */
static bool WriteValue(TextBuffer *file, const SettingKey &k, const BoundKey &bound)
{
    const WorkingBinding &b = *bound.binding;
    switch (b.kind) {
    case BIND_CHECKBOXES:
        WriteFlags(file, bound);
        return true;
    case BIND_RADIOGROUP:
        for (int r = 0; r < b.count; r++)
            if (bound.values[r]) {
                TextAppend(file, RowWord(k, bound, r));
                return true;
            }
        return false;
    case BIND_BACKGROUNDMODE:
        /* As the page shows the pair: opaque, or else transparent. */
        TextAppend(file, RowWord(k, bound, bound.values[0] ? 0 : 1));
        return true;
    case BIND_DROPLIST: {
        const ChoiceEntry *chosen = ChosenEntry(*b.choices, (uint32_t)bound.values[0]);
        if (chosen == 0)
            return false;
        TextAppend(file, chosen->word);
        return true;
    }
    case BIND_POSITIONTEXT:
        if ((uint32_t)bound.values[0] == POSITION_DEFAULT)
            TextAppend(file, PositionDefaultName);
        else
            TextAppendInt(file, bound.values[0]);
        return true;
    case BIND_NUMBER:
        TextAppendInt(file, bound.values[0]);
        return true;
    case BIND_TEXT:
        AppendSettingsText(file, bound.text);
        return true;
    default:
        return false;
    }
}

bool WriteSettingsFile(const SettingsImage &image, TextBuffer *file)
{
    SettingsImage *source = (SettingsImage *)&image;   /* only read */
    TextSet(file, FormatLine);
    TextAppend(file, "\n");
    for (int i = 0; i < SettingKeyCount; i++) {
        const SettingKey &k = SettingKeys[i];
        BoundKey bound = Bind(k, source);
        uint32_t start = file->length;
        TextAppend(file, k.key);
        TextAppend(file, " = ");
        if (WriteValue(file, k, bound)) {
            TextAppend(file, "\n");
        } else {
            file->length = start;
            file->text[start] = '\0';
        }
    }
    /* A file that filled the buffer may have been cut. */
    return file->length < file->capacity - 1;
}

bool SameSettings(const SettingsImage &a, const SettingsImage &b)
{
    static char bytes[2][SETTINGS_FILE_CAPACITY];
    TextBuffer first = {bytes[0], sizeof bytes[0], 0}, second = {bytes[1], sizeof bytes[1], 0};
    return WriteSettingsFile(a, &first) && WriteSettingsFile(b, &second) && strcmp(first.text, second.text) == 0;
}
