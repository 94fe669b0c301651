/* keys.cpp: the keys an exercise may hold beside the settings of a file
 * (see exercise.h), one table: each names the fact it is about and where
 * its values are spelled (option-table rows, a choice list, a list of
 * words).
 */
#include "exercise/internal.h"

#include "settings/options.h"
#include "windowfacts/rules.h"

// A file's key is looked up here by its spelling, and the reader stores a condition's value as an
// index into that key's rows, choices or words. The writer turns the same index back into its
// spelling, so one table serves both directions. For example, "hidden" in expect.state is kept as
// 3, which makes the order of each word list part of its meaning.
static const char *const StateWords[STATE_COUNT] = {"normal", "maximized", "minimized", "hidden"};

// Row order is the order in which an exercise's lines are written. The has and lacks keys of a
// style share fact and rows, so the reader can compare their conditions by row index. For the two
// VALUE_TITLE keys the count is a byte limit.
const ExpectKey ExpectKeys[] = {
    {"exercise.title",           VALUE_TITLE,  KEY_TITLE, 0, 0, 0, 0, EXERCISE_TITLE_LIMIT, 0},
    {"exercise.task",            VALUE_TITLE,  KEY_TASK, 0, 0, 0, 0, EXERCISE_TASK_LIMIT, 0},
    {"expect.class.style.has",   VALUE_BITS,   FACT_CLASS_STYLE, 0, ClassStyleOptions, 0, 0, CLASS_STYLE_ROWS, 0},
    {"expect.class.style.lacks", VALUE_BITS,   FACT_CLASS_STYLE, 1, ClassStyleOptions, 0, 0, CLASS_STYLE_ROWS, 0},
    {"expect.style.has",         VALUE_BITS,   FACT_STYLE, 0, WindowStyleOptions, 0, 0, WINDOW_STYLE_ROWS, 0},
    {"expect.style.lacks",       VALUE_BITS,   FACT_STYLE, 1, WindowStyleOptions, 0, 0, WINDOW_STYLE_ROWS, 0},
    {"expect.exstyle.has",       VALUE_BITS,   FACT_EXSTYLE, 0, ExStyleOptions, 0, 0, EX_STYLE_ROWS, 0},
    {"expect.exstyle.lacks",     VALUE_BITS,   FACT_EXSTYLE, 1, ExStyleOptions, 0, 0, EX_STYLE_ROWS, 0},
    {"expect.icon",              VALUE_ROW,    FACT_ICON, 0, IconOptions, 0, 0, ICON_ROWS, "значок"},
    {"expect.cursor",            VALUE_ROW,    FACT_CURSOR, 0, CursorOptions, 0, 0, CURSOR_ROWS, "курсор"},
    {"expect.background",        VALUE_ROW,    FACT_BACKGROUND, 0, BackgroundOptions, 0, 0, BACKGROUND_ROWS, "фон"},
    {"expect.menu",              VALUE_CHOICE, FACT_MENU, 0, 0, &WindowMenuChoices, 0, 0, "меню"},
    {"expect.wndproc",           VALUE_CHOICE, FACT_WNDPROC, 0, 0, &WndProcChoices, 0, 0, "функция окна"},
    {"expect.parent",            VALUE_CHOICE, FACT_PARENT, 0, 0, &ParentChoices, 0, 0, "родительское окно"},
    {"expect.state",             VALUE_WORD,   FACT_STATE, 0, 0, 0, StateWords, STATE_COUNT, "состояние"},
    {"expect.event",             VALUE_WORD,   FACT_EVENT, 0, 0, 0, EventWords, EVENT_WORD_COUNT, "событие"},
    {"expect.width",             VALUE_RANGE,  FACT_WIDTH, 0, 0, 0, 0, 0, "ширина"},
    {"expect.height",            VALUE_RANGE,  FACT_HEIGHT, 0, 0, 0, 0, 0, "высота"},
    {"expect.caption",           VALUE_TEXT,   FACT_CAPTION, 0, 0, 0, 0, 0, "заголовок"},
    {"expect.text",              VALUE_TEXT,   FACT_TEXT, 0, 0, 0, 0, 0, "текст"},
};
// The reader's and writer's loops and the reader's seen array are sized by this constant, so it
// must change with the table.
static_assert(COUNT_OF(ExpectKeys) == EXPECT_KEY_COUNT, "EXPECT_KEY_COUNT counts the keys");

// The fact must be in the table, as the search has no other end. FACT_STYLE gives
// expect.style.has, so whether a bit is forbidden must come from the condition's own lacks.
const ExpectKey &KeyOfFact(int32_t fact)
{
    int k = 0;
    while (ExpectKeys[k].fact != fact)
        k++;
    return ExpectKeys[k];
}

int32_t WordCount(const ExpectKey &k)
{
    // Choice keys carry 0 in count; their length lives in the list.
    return k.choices != 0 ? k.choices->count : k.count;
}

const char *KeyWord(const ExpectKey &k, int32_t i)
{
    if (k.choices != 0)
        return k.choices->rows[i].word;
    return k.rows != 0 ? k.rows[i].name : k.words[i];
}

