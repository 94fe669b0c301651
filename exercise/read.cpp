/* read.cpp: the keys of an exercise read beside the settings of a file
 * into its list of conditions (see exercise.h); a line that names a key of
 * the table wrongly refuses the whole file, with its line.
 */
#include "exercise/exercise.h"

#include <string.h>

#include "text/span.h"
#include "exercise/internal.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"

/* What the reader keeps while a file is read. */
struct ExerciseReading {
    Exercise *exercise;
    int32_t seen[EXPECT_KEY_COUNT];
};

static int Refused(SettingsFileError *error, int32_t line, const char *what, Span quoted, const char *after)
{
    RefuseSettingsLine(error, line, what, quoted.p, quoted.n, after);
    return SETTINGS_LINE_REFUSED;
}

static int AddCondition(Exercise *e, const SettingsLine &l, int32_t fact, int32_t value, int32_t high, int32_t lacks,
                        SettingsFileError *error)
{
    if (e->count == EXERCISE_CONDITIONS_MAX)
        return Refused(error, l.line, "слишком много условий", Span{0, 0}, ".");
    ExerciseCondition c = {fact, value, high, lacks, l.line};
    e->conditions[e->count++] = c;
    return SETTINGS_LINE_TAKEN;
}

/* A signed decimal of at most nine digits. */
static bool ReadSize(Span s, int32_t *number)
{
    s = Trim(s);
    if (s.n == 0 || s.n > 9)
        return false;
    int32_t n = 0;
    for (uint32_t i = 0; i < s.n; i++) {
        if (s.p[i] < '0' || s.p[i] > '9')
            return false;
        n = n * 10 + (s.p[i] - '0');
    }
    *number = n;
    return true;
}

/* A constant that must be absent although every bit of it is required:
 * its name, or null. A constant of several bits is absent when the window
 * lacks any of them. */
static const char *RequiredAndForbidden(const Exercise &e, const ExpectKey &k)
{
    uint32_t required = 0;
    for (int32_t i = 0; i < e.count; i++)
        if (e.conditions[i].fact == k.fact && !e.conditions[i].lacks)
            required |= k.rows[e.conditions[i].value].value;
    for (int32_t i = 0; i < e.count; i++) {
        const ExerciseCondition &c = e.conditions[i];
        if (c.fact == k.fact && c.lacks && (k.rows[c.value].value & ~required) == 0)
            return k.rows[c.value].name;
    }
    return 0;
}

/* "A | B | ...": one condition per constant. */
static int ReadBits(Exercise *e, const ExpectKey &k, const SettingsLine &l, Span value, SettingsFileError *error)
{
    const char *p = value.p, *end = value.p + value.n;
    for (;;) {
        const char *bar = (const char *)memchr(p, '|', (size_t)(end - p));
        Span word = Trim(Span{p, (uint32_t)((bar ? bar : end) - p)});
        int32_t r = 0;
        while (r < k.count && !SpanIs(word, k.rows[r].name))
            r++;
        if (r == k.count)
            return Refused(error, l.line, "неизвестная константа ", word, " в условии.");
        if (k.rows[r].value == 0)
            return Refused(error, l.line, "константа ", word, " равна нулю: условие о ней ничего не проверяет.");
        /* Twice in this key; the same constant required by one key and
         * forbidden by the other is the refusal below. */
        for (int32_t i = 0; i < e->count; i++)
            if (e->conditions[i].fact == k.fact && e->conditions[i].value == r && e->conditions[i].lacks == k.lacks)
                return Refused(error, l.line, "константа ", word, " указана дважды.");
        int taken = AddCondition(e, l, k.fact, r, 0, k.lacks, error);
        if (taken != SETTINGS_LINE_TAKEN)
            return taken;
        const char *forbidden = RequiredAndForbidden(*e, k);
        if (forbidden != 0)
            return Refused(error, l.line, "константа ", Span{forbidden, (uint32_t)strlen(forbidden)},
                           " и требуется, и запрещена.");
        if (bar == 0)
            return SETTINGS_LINE_TAKEN;
        p = bar + 1;
    }
}

static int ReadConditionValue(Exercise *e, const ExpectKey &k, const SettingsLine &l, SettingsFileError *error)
{
    Span value = Span{l.value, l.valueLength};
    const char *hash = (const char *)memchr(value.p, '#', value.n);
    Span word = Trim(Span{value.p, hash ? (uint32_t)(hash - value.p) : value.n});
    switch (k.value) {
    case VALUE_BITS:
        return ReadBits(e, k, l, word, error);
    case VALUE_ROW: case VALUE_CHOICE: case VALUE_WORD:
        for (int32_t i = 0; i < WordCount(k); i++)
            if (SpanIs(word, KeyWord(k, i)))
                return AddCondition(e, l, k.fact, i, 0, 0, error);
        return Refused(error, l.line, "неизвестное значение ", word, " условия.");
    case VALUE_RANGE: {
        int32_t low = 0, high = 0;
        const char *dots = (const char *)memchr(word.p, '.', word.n);
        if (dots == 0 || dots + 1 >= word.p + word.n || dots[1] != '.' ||
            !ReadSize(Span{word.p, (uint32_t)(dots - word.p)}, &low) ||
            !ReadSize(Span{dots + 2, (uint32_t)(word.p + word.n - dots - 2)}, &high))
            return Refused(error, l.line, "", word, " — не диапазон: пишется «от..до», в пикселях.");
        if (low > high)
            return Refused(error, l.line, "пустой диапазон ", word, ": начало больше конца.");
        return AddCondition(e, l, k.fact, low, high, 0, error);
    }
    default: {
        char *text = k.fact == FACT_CAPTION ? e->caption : e->text;
        if (!ReadSettingsText(l, k.key, SETTINGS_TEXT_LIMIT, text, error))
            return SETTINGS_LINE_REFUSED;
        return AddCondition(e, l, k.fact, 0, 0, 0, error);
    }
    }
}

/* Appends the line as the file wrote it to the exercise's lines. */
static bool KeepLine(Exercise *e, const SettingsLine &l)
{
    uint32_t n = l.keyLength + 3 + l.valueLength + 1;
    if (e->sourceLength + n >= EXERCISE_SOURCE_SIZE)
        return false;
    char *to = e->source + e->sourceLength;
    memcpy(to, l.key, l.keyLength);
    memcpy(to + l.keyLength, " = ", 3);
    memcpy(to + l.keyLength + 3, l.value, l.valueLength);
    to[n - 1] = '\n';
    e->sourceLength += n;
    e->source[e->sourceLength] = '\0';
    return true;
}

static int ReadExerciseLine(void *context, const SettingsLine &l, SettingsFileError *error)
{
    ExerciseReading *reading = (ExerciseReading *)context;
    Exercise *e = reading->exercise;
    Span key = {l.key, l.keyLength};
    int k = 0;
    while (k < EXPECT_KEY_COUNT && !SpanIs(key, ExpectKeys[k].key))
        k++;
    if (k == EXPECT_KEY_COUNT) {
        if (SpanStartsWith(key, "expect.") || SpanStartsWith(key, "exercise."))
            return Refused(error, l.line, "неизвестное условие ", key, ".");
        return SETTINGS_LINE_NOT_MINE;
    }
    if (reading->seen[k] != 0)
        return Refused(error, l.line, "ключ ", key, " уже задан.");
    reading->seen[k] = l.line;
    if (l.valueLength == 0 || l.value[0] == '#')
        return Refused(error, l.line, "у ключа ", key, " нет значения.");
    e->present = true;
    if (!KeepLine(e, l))
        return Refused(error, l.line, "упражнение длиннее 28 КиБ", Span{0, 0}, ".");
    const ExpectKey &expect = ExpectKeys[k];
    if (expect.value == VALUE_TITLE) {
        char *text = expect.fact == KEY_TITLE ? e->title : e->task;
        return ReadSettingsText(l, expect.key, (uint32_t)expect.count, text, error) ? SETTINGS_LINE_TAKEN
                                                                                      : SETTINGS_LINE_REFUSED;
    }
    return ReadConditionValue(e, expect, l, error);
}

/* The condition of a fact with this value, or null. */
static const ExerciseCondition *FindCondition(const Exercise &e, int32_t fact, int32_t value)
{
    for (int32_t i = 0; i < e.count; i++)
        if (e.conditions[i].fact == fact && e.conditions[i].value == value)
            return &e.conditions[i];
    return 0;
}

bool ParseExerciseFile(const char *bytes, uint32_t size, SettingsImage *image, Exercise *exercise,
                       SettingsFileError *error)
{
    memset(exercise, 0, sizeof *exercise);
    static ExerciseReading reading;
    memset(&reading, 0, sizeof reading);
    reading.exercise = exercise;
    OtherKeysReader other = {ReadExerciseLine, &reading};
    if (!ParseSettingsFileWith(bytes, size, image, &other, error))
        return false;
    /* No window can be a child without a parent, unless it is a popup too:
     * WS_CHILD with WS_POPUP and no parent makes a top-level popup that
     * keeps both bits. So the conditions meet no window only when WS_POPUP
     * is forbidden beside them. */
    const ExerciseCondition *child = FindCondition(*exercise, FACT_STYLE, WINDOW_STYLE_ROW_CHILD);
    const ExerciseCondition *popup = FindCondition(*exercise, FACT_STYLE, WINDOW_STYLE_ROW_POPUP);
    const ExerciseCondition *parent = FindCondition(*exercise, FACT_PARENT, 0);
    if (child != 0 && !child->lacks && parent != 0 && popup != 0 && popup->lacks) {
        int32_t line = child->line > parent->line ? child->line : parent->line;
        if (popup->line > line)
            line = popup->line;
        return RefuseSettingsLine(error, line, "WS_CHILD требуется, WS_POPUP запрещён, а родительского окна нет "
                                               "(expect.parent = NULL): такого окна не создать.");
    }
    return true;
}

bool SameConditions(const Exercise &a, const Exercise &b)
{
    if (a.count != b.count || strcmp(a.caption, b.caption) != 0 || strcmp(a.text, b.text) != 0)
        return false;
    for (int32_t i = 0; i < a.count; i++) {
        const ExerciseCondition &c = a.conditions[i];
        const ExerciseCondition *d = FindCondition(b, c.fact, c.value);
        if (d == 0 || d->high != c.high || d->lacks != c.lacks)
            return false;
    }
    return true;
}

