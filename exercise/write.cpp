/* write.cpp: the lines of an exercise written as the reader reads them
 * (see exercise.h): the title, the task and one line per key of the
 * conditions, in the order of the keys' table, each value spelled from the
 * same table the reader walks.
 */
#include "exercise/exercise.h"

#include "text/textbuf.h"
#include "exercise/internal.h"
#include "settingsfile/settingsfile.h"

static void WriteKey(TextBuffer *out, const ExpectKey &k, const Exercise &e)
{
    uint32_t start = out->length;
    TextAppend(out, k.key);
    TextAppend(out, " = ");
    bool written = false;
    if (k.value == VALUE_TITLE) {
        AppendSettingsText(out, k.fact == KEY_TITLE ? e.title : e.task);
        written = true;
    }
    NameJoin names = {out, " | ", false};
    for (int32_t i = 0; k.value != VALUE_TITLE && i < e.count; i++) {
        const ExerciseCondition &c = e.conditions[i];
        if (c.fact != k.fact || (k.value == VALUE_BITS && c.lacks != k.lacks))
            continue;
        written = true;
        if (k.value == VALUE_BITS) {
            TextJoinName(&names, k.rows[c.value].name);
        } else if (k.value == VALUE_RANGE) {
            TextAppendFormat(out, "%d..%d", (int)c.value, (int)c.high);
        } else if (k.value == VALUE_TEXT) {
            AppendSettingsText(out, k.fact == FACT_CAPTION ? e.caption : e.text);
        } else {
            TextAppend(out, KeyWord(k, c.value));
        }
        if (k.value != VALUE_BITS)
            break;
    }
    if (written) {
        TextAppend(out, "\n");
    } else {
        out->length = start;
        out->text[start] = '\0';
    }
}

bool AppendExerciseLines(TextBuffer *out, const Exercise &exercise)
{
    for (int k = 0; k < EXPECT_KEY_COUNT; k++)
        WriteKey(out, ExpectKeys[k], exercise);
    return out->length < out->capacity - 1;
}
