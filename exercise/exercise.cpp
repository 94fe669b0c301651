/* exercise.cpp: the keys of an exercise, read beside the settings of a
 * file, and its conditions checked against the facts of a window (see
 * exercise.h). The keys are one table; each names the fact it is about
 * and where its values are spelled (option-table rows, a choice list, a
 * list of words).
 */
#include "exercise/exercise.h"

#include <string.h>

#include "text/textbuf.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"

// Holds no closing period: FormatExerciseCheck adds it with the line break.
const char ExerciseDone[] = "Упражнение выполнено";

// The position of a word is the STATE_ value it stands for. A condition stores the position and
// CheckCondition compares it with the fact directly, so the words must keep the order of that
// enum.
static const char *const StateWords[STATE_COUNT] = {"normal", "maximized", "minimized", "hidden"};

/* The two keys of the exercise's own texts, in place of a fact. */
enum { KEY_TITLE = -1, KEY_TASK = -2 };

/* What a key's value is made of. */
enum ExpectValue { VALUE_BITS, VALUE_ROW, VALUE_CHOICE, VALUE_WORD, VALUE_RANGE, VALUE_TEXT, VALUE_TITLE };

// One row of the key table. The kind in value picks the reader, and with it which of rows, choices
// and words is set; the others stay null, which WordCount and KeyWord rely on to find the
// vocabulary.
struct ExpectKey {
    const char *key;
    int32_t value;                  /* ExpectValue */
    int32_t fact;                   /* ExerciseFact, or KEY_TITLE, KEY_TASK */
    // Nonzero for a key whose constants must be absent; ReadBits copies it into each condition it
    // adds.
    int32_t lacks;
    const OptionEntry *rows;        /* VALUE_BITS, VALUE_ROW */
    const ChoiceList *choices;      /* VALUE_CHOICE */
    const char *const *words;       /* VALUE_WORD */
    int32_t count;                  /* rows or words */
    const char *label;              /* the fact's name in the lines; bits: none */
};

// For the two exercise.* texts the count is the length limit handed to ReadSettingsText, not a
// number of rows. A has key and its lacks key must share one option table, because KeyOfFact
// returns whichever comes first and its rows then serve conditions of both. A new fact needs a row
// here before a condition can name it.
static const ExpectKey ExpectKeys[] = {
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
// Also sizes ExerciseReading::seen, so a key added to the table gets its place there by itself.
enum { EXPECT_KEY_COUNT = sizeof ExpectKeys / sizeof ExpectKeys[0] };

/* The key a condition of this fact comes from (for bits: either of two,
 * whose rows are the same). */
static const ExpectKey &KeyOfFact(int32_t fact)
{
    int k = 0;
    // The search has no end test: it relies on the fact having been copied from a row of this
    // table, as it is in every condition the reader adds.
    while (ExpectKeys[k].fact != fact)
        k++;
    return ExpectKeys[k];
}

// A choice list carries its own count, which is why the rows of such keys leave theirs at zero.
static int32_t WordCount(const ExpectKey &k)
{
    return k.choices != 0 ? k.choices->count : k.count;
}

/* Word i of a key's values, as the file spells it. */
static const char *KeyWord(const ExpectKey &k, int32_t i)
{
    // No range check on i: callers keep it between 0 and WordCount(k) - 1.
    if (k.choices != 0)
        return k.choices->rows[i].word;
    return k.rows != 0 ? k.rows[i].name : k.words[i];
}

/* ---- Reading ----------------------------------------------------------- */

struct Span {
    // Not zero-terminated, so the text must be handled with its length and never with the str
    // functions.
    const char *p;
    uint32_t n;
};

// Drops spaces and tabs at both ends. A blank span shrinks to length zero instead of running past
// its start, since both loops test n first.
static Span Trim(Span s)
{
    while (s.n > 0 && (s.p[0] == ' ' || s.p[0] == '\t'))
        s.p++, s.n--;
    while (s.n > 0 && (s.p[s.n - 1] == ' ' || s.p[s.n - 1] == '\t'))
        s.n--;
    return s;
}

// Exact and case-sensitive. Comparing the lengths first keeps memcmp inside the span and stops a
// mere prefix from matching, such as WS_CHILD against WS_CHILDWINDOW.
static bool SpanIs(Span s, const char *word)
{
    uint32_t n = (uint32_t)strlen(word);
    return s.n == n && memcmp(s.p, word, n) == 0;
}

static bool StartsWith(Span s, const char *prefix)
{
    uint32_t n = (uint32_t)strlen(prefix);
    return s.n >= n && memcmp(s.p, prefix, n) == 0;
}

/* What the reader keeps while a file is read. */
struct ExerciseReading {
    Exercise *exercise;
    // By position in ExpectKeys: the line where the key was read, zero while it has not been.
    int32_t seen[EXPECT_KEY_COUNT];
};

// Records the message and yields the reader's result in one step, so callers can return it
// directly. The refused piece is quoted between what and after; an empty span serves when there is
// nothing to quote.
static int Refused(SettingsFileError *error, int32_t line, const char *what, Span quoted, const char *after)
{
    RefuseSettingsLine(error, line, what, quoted.p, quoted.n, after);
    return SETTINGS_LINE_REFUSED;
}

// What value means depends on the fact: a row, choice or word position, the low end of a range, or
// zero for texts, whose wording is kept in the Exercise. The high end is used by ranges alone. The
// line is kept so that a later contradiction can be reported at its place in the file.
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
    // The limit of nine digits keeps the sum below from overflowing: 999999999 still fits an
    // int32_t.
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
    // The required bits are joined over all conditions first, so the order of the two keys in the
    // file does not matter. Example with the Windows values: WS_CAPTION is 0x00C00000, WS_BORDER
    // 0x00800000 and WS_DLGFRAME 0x00400000. Requiring the last two while forbidding WS_CAPTION
    // leaves no bit over and is refused; requiring WS_BORDER alone leaves 0x00400000, so the
    // window can still lack WS_CAPTION.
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
        // With a value of zero the test in CheckCondition would be 0 == 0 for a required constant,
        // met by any window, and 0 != 0 for a forbidden one, met by none.
        if (k.rows[r].value == 0)
            return Refused(error, l.line, "константа ", word, " равна нулю: условие о ней ничего не проверяет.");
        /* Twice in this key; the same constant required by one key and
         * forbidden by the other is the refusal below. */
        for (int32_t i = 0; i < e->count; i++)
            if (e->conditions[i].fact == k.fact && e->conditions[i].value == r && e->conditions[i].lacks == k.lacks)
                return Refused(error, l.line, "константа ", word, " указана дважды.");
        // Added before the check for contradictions, which looks through the stored conditions and
        // must see this one too. Checking after each constant reports the conflict on the line
        // that completes it.
        int taken = AddCondition(e, l, k.fact, r, 0, k.lacks, error);
        if (taken != SETTINGS_LINE_TAKEN)
            return taken;
        const char *forbidden = RequiredAndForbidden(*e, k);
        if (forbidden != 0)
            return Refused(error, l.line, "константа ", Span{forbidden, (uint32_t)strlen(forbidden)},
                           " и требуется, и запрещена.");
        if (bar == 0)
            return SETTINGS_LINE_TAKEN;
        // After a bar at the very end p equals end: the next round searches zero bytes and looks
        // up an empty word.
        p = bar + 1;
    }
}

static int ReadConditionValue(Exercise *e, const ExpectKey &k, const SettingsLine &l, SettingsFileError *error)
{
    Span value = Span{l.value, l.valueLength};
    // The value is cut at a comment sign before it is trimmed. The text kind does not use this cut
    // word: it hands the whole line to ReadSettingsText.
    const char *hash = (const char *)memchr(value.p, '#', value.n);
    Span word = Trim(Span{value.p, hash ? (uint32_t)(hash - value.p) : value.n});
    switch (k.value) {
    case VALUE_BITS:
        return ReadBits(e, k, l, word, error);
    case VALUE_ROW: case VALUE_CHOICE: case VALUE_WORD:
        // The position of the matching word becomes the condition's value, in the same numbering
        // the facts use.
        for (int32_t i = 0; i < WordCount(k); i++)
            if (SpanIs(word, KeyWord(k, i)))
                return AddCondition(e, l, k.fact, i, 0, 0, error);
        return Refused(error, l.line, "неизвестное значение ", word, " условия.");
    case VALUE_RANGE: {
        int32_t low = 0, high = 0;
        const char *dots = (const char *)memchr(word.p, '.', word.n);
        // The bounds test comes before dots[1] is read, as a single dot may be the last character.
        // In "100..200" the first dot is at offset 3, so the low end is "100" and the high end
        // starts at offset 5. ReadSize trims each end, so "100 .. 200" is read as well.
        if (dots == 0 || dots + 1 >= word.p + word.n || dots[1] != '.' ||
            !ReadSize(Span{word.p, (uint32_t)(dots - word.p)}, &low) ||
            !ReadSize(Span{dots + 2, (uint32_t)(word.p + word.n - dots - 2)}, &high))
            return Refused(error, l.line, "", word, " — не диапазон: пишется «от..до», в пикселях.");
        // Equal ends are allowed, since both belong to the range: "300..300" asks for exactly 300.
        if (low > high)
            return Refused(error, l.line, "пустой диапазон ", word, ": начало больше конца.");
        return AddCondition(e, l, k.fact, low, high, 0, error);
    }
    // Reached by VALUE_TEXT: ReadExerciseLine handles VALUE_TITLE before calling this method. The
    // wording goes into the exercise, so the condition itself needs no value.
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
    // Three characters for " = " and one for the line break: "expect.width" with "100..200" takes
    // 12 + 3 + 8 + 1 = 24. Whatever spacing stood around the equals sign, this form is written.
    uint32_t n = l.keyLength + 3 + l.valueLength + 1;
    // The comparison is >= and not >, which leaves a byte for the terminating zero.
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

// Called by ParseSettingsFileWith with a line for the other reader. The result tells it whether
// the line was taken, refused with the error filled in, or belongs to no key of this table.
static int ReadExerciseLine(void *context, const SettingsLine &l, SettingsFileError *error)
{
    ExerciseReading *reading = (ExerciseReading *)context;
    Exercise *e = reading->exercise;
    Span key = {l.key, l.keyLength};
    int k = 0;
    while (k < EXPECT_KEY_COUNT && !SpanIs(key, ExpectKeys[k].key))
        k++;
    if (k == EXPECT_KEY_COUNT) {
        // A misspelled key under either prefix is refused here with a message of its own; a key
        // outside them is left to the caller.
        if (StartsWith(key, "expect.") || StartsWith(key, "exercise."))
            return Refused(error, l.line, "неизвестное условие ", key, ".");
        return SETTINGS_LINE_NOT_MINE;
    }
    // A second line with the same key is refused rather than merged, so each fact other than the
    // style words gets at most one condition. SameConditions depends on that.
    if (reading->seen[k] != 0)
        return Refused(error, l.line, "ключ ", key, " уже задан.");
    reading->seen[k] = l.line;
    if (l.valueLength == 0 || l.value[0] == '#')
        return Refused(error, l.line, "у ключа ", key, " нет значения.");
    // Set by any key of the table, a title included, so an exercise can be present and have no
    // conditions.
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
    // Does not look at lacks, so the caller must. One fact and value cannot stand in a parsed
    // exercise both as required and as forbidden, since RequiredAndForbidden refuses that, and the
    // first match is therefore the sole one.
    for (int32_t i = 0; i < e.count; i++)
        if (e.conditions[i].fact == fact && e.conditions[i].value == value)
            return &e.conditions[i];
    return 0;
}

// Reads the settings into image and the exercise keys into exercise in one pass, then checks what
// can be judged only when all lines are known. On false the exercise may hold the conditions read
// before the refusal and must not be used.
bool ParseExerciseFile(const char *bytes, uint32_t size, SettingsImage *image, Exercise *exercise,
                       SettingsFileError *error)
{
    memset(exercise, 0, sizeof *exercise);
    // Static, so it keeps its contents between calls and has to be cleared each time; two calls
    // must not overlap.
    static ExerciseReading reading;
    memset(&reading, 0, sizeof reading);
    reading.exercise = exercise;
    OtherKeysReader other = {ReadExerciseLine, &reading};
    if (!ParseSettingsFileWith(bytes, size, image, &other, error))
        return false;
    /* No window can be a child without a parent. */
    const ExerciseCondition *child = FindCondition(*exercise, FACT_STYLE, WINDOW_STYLE_ROW_CHILD);
    // Value 0 is the row of ParentChoices that stands for no parent. The two keys may come in
    // either order, which is why this waits for the end of the file.
    const ExerciseCondition *parent = FindCondition(*exercise, FACT_PARENT, 0);
    if (child != 0 && !child->lacks && parent != 0) {
        int32_t line = child->line > parent->line ? child->line : parent->line;
        return RefuseSettingsLine(error, line, "WS_CHILD требуется, а родительского окна нет (expect.parent = NULL): "
                                               "такого окна не создать.");
    }
    return true;
}

// Title, task, line numbers and the order of conditions do not count. Searching in one direction
// is enough: a parsed exercise never holds the same fact and value twice, so with equal counts
// each condition of a pairs with a different one of b and none of b is left over.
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

/* ---- Deciding from the settings --------------------------------------- */

static uint32_t SelectedBits(const OptionEntry *rows, const int32_t *selected, int count)
{
    uint32_t word = 0;
    for (int r = 0; r < count; r++)
        if (selected[r])
            word |= rows[r].value;
    return word;
}

// The first marked row wins if several are marked; with none marked the fact is undecided rather
// than row 0.
static int32_t SelectedRow(const int32_t *selected, int count)
{
    for (int r = 0; r < count; r++)
        if (selected[r])
            return r;
    return FACT_UNDECIDED;
}

/* The rows whose object is the one of row r: the same row, or rows of one
 * kind (stock brushes, system colours) with the same value. */
static int32_t RowsOfObject(const OptionEntry *rows, int count, int32_t r, int32_t lastStock)
{
    if (r < 0)
        return FACT_UNDECIDED;
    // The result is a set with bit i for row i, which CheckCondition tests by shifting. Row 0
    // stands alone: the loop neither runs for it nor adds it to others. Example: with lastStock 5
    // and rows 2, 4 and 7 of equal value, r = 2 gives bits 2 and 4, that is 20; row 7 lies beyond
    // lastStock and is left out. Row numbers must stay below 31, or the set would turn negative
    // and be taken as unmet.
    int32_t set = 1 << r;
    for (int i = 1; i < count && r > 0; i++)
        if (rows[i].value == rows[r].value && (i <= lastStock) == (r <= lastStock))
            set |= 1 << i;
    return set;
}

/* The WindowMenuChoices row of a menu by its resource name, which the
 * system matches without regard to case; FACT_NO_ROW when none. */
static int32_t MenuOfName(const char *name)
{
    for (int32_t i = 0; name != 0 && i < WindowMenuChoices.count; i++) {
        const char *own = WindowMenuChoices.rows[i].name;
        uint32_t k = 0;
        // Setting bit 0x20 folds the case of ASCII letters: 'M' is 0x4D and becomes 0x6D, 'm'.
        while (own != 0 && own[k] != '\0' && (own[k] | 0x20) == (name[k] | 0x20))
            k++;
        // Both names must end at the same place, so a name that merely begins with the other does
        // not match.
        if (own != 0 && own[k] == '\0' && name[k] == '\0')
            return i;
    }
    return FACT_NO_ROW;
}

// Builds the facts without a window: the settings become a WindowAsk, the rules may refuse it, and
// otherwise the remaining fields are worked out from the ask and from the class it names.
void DecideWindowFacts(const SettingsImage &image, ExerciseFacts *facts)
{
    memset(facts, 0, sizeof *facts);
    WindowAsk ask;
    AskOfSettings(image, &ask);
    const WindowRule *refusing = RefusingRule(ask);
    if (refusing != 0) {
        /* No window: nothing of it can be met. */
        facts->refusal = refusing->reason;
        // All other facts stay zero, which looks like real values; readers must therefore test
        // refusal first, as CheckCondition does.
        return;
    }
    uint32_t exStyle;
    // ShownStyle gets the very word that CreatedWords has just filled, so these two calls must
    // keep their order.
    CreatedWords(ask, &facts->words[1], &exStyle);
    ShownStyle(ask, &facts->words[1], &facts->unknownBits[1]);
    facts->words[2] = exStyle;
    // The array starts at FACT_ICON, hence the subtraction in each subscript below.
    int32_t *index = facts->index;
    /* A window of the main program's class has that class's fields; one
     * of ExperimentalClass the class settings'. */
    const ChoiceEntry *cls = ChosenEntry(WindowClassChoices, (uint32_t)image.classChoice);
    // An unknown class choice also gives false here. The class settings are then read as a
    // stopgap, and the values drawn from them are marked as undecided further down.
    bool mainClass = cls != 0 && strcmp(cls->name, MainClassName) == 0;
    int32_t icon = mainClass ? MainClass.iconRow : SelectedRow(image.icons, ICON_ROWS);
    int32_t cursor = mainClass ? MainClass.cursorRow : SelectedRow(image.cursors, CURSOR_ROWS);
    int32_t background = mainClass ? MainClass.backgroundRow : SelectedRow(image.backgrounds, BACKGROUND_ROWS);
    facts->words[0] = mainClass ? MainClass.style : SelectedBits(ClassStyleOptions, image.classStyles, CLASS_STYLE_ROWS);
    // With every bit unknown, CheckCondition answers undecided for any condition on the class
    // style.
    if (cls == 0)
        facts->unknownBits[0] = 0xFFFFFFFFu;
    // Passing ICON_ROWS as the last stock row puts all rows into one kind, so equal values alone
    // decide. The backgrounds have two kinds and pass a real boundary.
    index[FACT_ICON - FACT_ICON] = RowsOfObject(IconOptions, ICON_ROWS, icon, ICON_ROWS);
    index[FACT_CURSOR - FACT_ICON] = RowsOfObject(CursorOptions, CURSOR_ROWS, cursor, CURSOR_ROWS);
    index[FACT_BACKGROUND - FACT_ICON] =
        RowsOfObject(BackgroundOptions, BACKGROUND_ROWS, background, BACKGROUND_ROW_LAST_STOCK);
    /* A child has no menu; another window the one it is given, or else
     * its class's. */
    int32_t classMenu = mainClass ? MenuOfName(MainClass.menuName) : image.classMenuChoice;
    index[FACT_MENU - FACT_ICON] = IsChildStyle(ask.style) ? 0 : image.windowMenuChoice != 0 ? image.windowMenuChoice : classMenu;
    index[FACT_WNDPROC - FACT_ICON] = mainClass ? MainClass.procedure : image.wndProcChoice;
    index[FACT_PARENT - FACT_ICON] = AttachedChoice(ask);
    index[FACT_STATE - FACT_ICON] = ShownState(ask);
    index[FACT_EVENT - FACT_ICON] = SelectedRow(image.events, 4);
    // The class is unknown, so what would come from it is undecided. A menu chosen for the window
    // itself does not depend on the class and keeps its value. The loop relies on the enum placing
    // these facts between FACT_ICON and FACT_WNDPROC.
    if (cls == 0)
        for (int f = FACT_ICON; f <= FACT_WNDPROC; f++)
            if (f != FACT_MENU || image.windowMenuChoice == 0)
                index[f - FACT_ICON] = FACT_UNDECIDED;
    for (int d = 0; d < 2; d++)
        facts->size[d] = ShownSize(ask, d);
    // The texts are not copied, so the image must outlive the facts.
    facts->caption = image.caption;
    facts->text = image.text;
}

/* The row of a list whose label is this; FACT_NO_ROW when none. */
static int32_t ChoiceOf(const ChoiceList &list, const char *label)
{
    // A null label matches no row, not even one whose own label is null.
    for (int32_t i = 0; i < list.count; i++)
        if (label != 0 && list.rows[i].label != 0 && strcmp(list.rows[i].label, label) == 0)
            return i;
    return FACT_NO_ROW;
}

void LiveWindowFacts(const ActualWindow &actual, const RequestedWindow &request, const SettingsImage &committed,
                     const char *caption, ExerciseFacts *facts)
{
    memset(facts, 0, sizeof *facts);
    facts->words[0] = actual.classStyle;
    facts->words[1] = actual.style;
    facts->words[2] = actual.exStyle;
    int32_t *index = facts->index;
    // These arrive as sets of rows, in the form RowsOfObject produces, so one check serves decided
    // and live facts alike.
    index[FACT_ICON - FACT_ICON] = (int32_t)actual.iconRows;
    index[FACT_CURSOR - FACT_ICON] = (int32_t)actual.cursorRows;
    index[FACT_BACKGROUND - FACT_ICON] = (int32_t)actual.backgroundRows;
    /* A menu is the one asked for the window, or else its class's. */
    int32_t menu = ChoiceOf(WindowMenuChoices, request.windowMenuLabel);
    // Row 0 means that no menu was asked for the window, so the class's is looked up. A label that
    // is not in the list stays FACT_NO_ROW and does not fall back to the class.
    if (menu == 0)
        menu = request.classMenu != 0 ? MenuOfName(request.classMenu) : 0;
    // The live window has the last word: without a menu handle the fact is row 0, whatever was
    // requested.
    index[FACT_MENU - FACT_ICON] = actual.menu == 0 ? 0 : menu;
    index[FACT_WNDPROC - FACT_ICON] = request.procedure;
    /* The parent of a child, the owner of any other window, as the row of
     * the choice that stood for that window. */
    uintptr_t parent = IsChildStyle(actual.style) ? actual.parent : actual.owner;
    // The requested parent is tried first, by its label. If that gives no row, the loop below
    // compares the handle with the windows that stood for the choices.
    int32_t attached = parent == 0 ? 0 : parent == request.parent ? ChoiceOf(ParentChoices, request.parentLabel)
                                                                   : FACT_NO_ROW;
    for (int32_t i = 0; attached == FACT_NO_ROW && i < ParentChoices.count && i < 4; i++)
        if (request.choiceWindows[i] == parent)
            attached = i;
    index[FACT_PARENT - FACT_ICON] = attached;
    // The order settles overlaps: a hidden window counts as hidden even if it is also maximized,
    // and a minimized one as minimized before maximized.
    index[FACT_STATE - FACT_ICON] = !actual.visible ? STATE_HIDDEN
                                    : actual.minimized ? STATE_MINIMIZED
                                    : actual.maximized ? STATE_MAXIMIZED
                                                       : STATE_NORMAL;
    // The event and the text come from the committed settings, not from the window.
    index[FACT_EVENT - FACT_ICON] = SelectedRow(committed.events, 4);
    // The rectangle is left, top, right, bottom: {100, 50, 500, 350} gives a width of 400 and a
    // height of 300.
    facts->size[0] = actual.windowRect[2] - actual.windowRect[0];
    facts->size[1] = actual.windowRect[3] - actual.windowRect[1];
    // May be null: a condition on the caption is then undecided. Both texts are kept by pointer
    // and must outlive the facts.
    facts->caption = caption;
    facts->text = committed.text;
}

/* ---- Checking ---------------------------------------------------------- */

ConditionVerdict CheckCondition(const Exercise &exercise, const ExerciseCondition &c, const ExerciseFacts &facts)
{
    const ExpectKey &k = KeyOfFact(c.fact);
    if (facts.refusal != 0)
        return CONDITION_NOT_MET;
    bool met;
    // The branches split the facts by their order in the enum: style words, then indexed facts,
    // then the two sizes, then the two texts. A new fact must be placed within its group.
    if (c.fact < STYLE_WORDS) {
        uint32_t bits = k.rows[c.value].value;
        // One unknown bit of the constant is enough to leave the condition undecided.
        if (facts.unknownBits[c.fact] & bits)
            return CONDITION_UNDECIDED;
        uint32_t has = facts.words[c.fact] & bits;
        // A constant of several bits is present when all are set and absent when any is missing.
        // If 0x00800000 is all the window has of 0x00C00000, "has" is not met and "lacks" is.
        met = c.lacks ? has != bits : has == bits;
    } else if (c.fact < FACT_WIDTH) {
        int32_t fact = facts.index[c.fact - FACT_ICON];
        if (fact == FACT_UNDECIDED)
            return CONDITION_UNDECIDED;
        // Row facts are sets, the others single positions. A set of 20 meets rows 2 and 4 but not
        // 3. Negative values are excluded first, since their high bits would pass the shift test.
        met = k.value == VALUE_ROW ? fact >= 0 && ((fact >> c.value) & 1) : fact == c.value;
    } else if (c.fact < FACT_CAPTION) {
        int32_t size = facts.size[c.fact - FACT_WIDTH];
        if (size == FACT_UNDECIDED)
            return CONDITION_UNDECIDED;
        met = size >= c.value && size <= c.high;
    } else {
        const char *text = c.fact == FACT_CAPTION ? facts.caption : facts.text;
        if (text == 0)
            return CONDITION_UNDECIDED;
        met = strcmp(text, c.fact == FACT_CAPTION ? exercise.caption : exercise.text) == 0;
    }
    return met ? CONDITION_MET : CONDITION_NOT_MET;
}

static void AppendRange(TextBuffer *out, int32_t low, int32_t high)
{
    TextAppendInt(out, low);
    TextAppend(out, "..");
    TextAppendInt(out, high);
}

static void AppendText(TextBuffer *out, const char *text)
{
    TextAppend(out, "«");
    TextAppend(out, text);
    TextAppend(out, "»");
}

void AppendConditionName(TextBuffer *out, const Exercise &exercise, const ExerciseCondition &c)
{
    const ExpectKey &k = KeyOfFact(c.fact);
    // A style constant is its own name, so these keys have no label and must leave before k.label
    // is used.
    if (c.fact < STYLE_WORDS) {
        TextAppend(out, k.rows[c.value].name);
        TextAppend(out, c.lacks ? ": должен отсутствовать" : ": должен быть");
        return;
    }
    TextAppend(out, k.label);
    TextAppend(out, ": ");
    if (c.fact < FACT_WIDTH)
        TextAppend(out, KeyWord(k, c.value));
    else if (c.fact < FACT_CAPTION)
        AppendRange(out, c.value, c.high);
    else
        AppendText(out, c.fact == FACT_CAPTION ? exercise.caption : exercise.text);
}

/* What the window has of a fact that the condition does not meet. */
static void AppendActual(TextBuffer *out, const ExpectKey &k, const ExerciseCondition &c, const ExerciseFacts &facts)
{
    if (c.fact < STYLE_WORDS) {
        // Reached for unmet conditions: an unmet "lacks" means that the constant is there, an
        // unmet "has" that it is not complete.
        TextAppend(out, c.lacks ? "есть" : "нет");
    } else if (c.fact < FACT_WIDTH) {
        int32_t fact = facts.index[c.fact - FACT_ICON];
        if (k.value == VALUE_ROW) {
            // Several rows may share the object; the lowest is named, so a set of 20 prints row 2.
            // An empty set runs to k.count and is shown as something else.
            int32_t r = 0;
            while (r < k.count && !((fact >> r) & 1))
                r++;
            fact = r < k.count ? r : FACT_NO_ROW;
        }
        TextAppend(out, "есть ");
        TextAppend(out, fact >= 0 && fact < WordCount(k) ? KeyWord(k, fact) : "другое");
    } else if (c.fact < FACT_CAPTION) {
        TextAppend(out, "есть ");
        TextAppendInt(out, facts.size[c.fact - FACT_WIDTH]);
    } else {
        TextAppend(out, "есть ");
        AppendText(out, c.fact == FACT_CAPTION ? facts.caption : facts.text);
    }
}

void AppendConditionLine(TextBuffer *out, const Exercise &exercise, const ExerciseCondition &c,
                         const ExerciseFacts &facts)
{
    AppendConditionName(out, exercise, c);
    TextAppend(out, ", ");
    ConditionVerdict verdict = CheckCondition(exercise, c, facts);
    // Tested before the verdict, because CheckCondition reports a refused window as plainly not
    // met and the line would then describe facts that do not exist.
    if (facts.refusal != 0)
        TextAppend(out, "окна нет");
    else if (verdict == CONDITION_UNDECIDED)
        TextAppend(out, "по параметрам не решить");
    else if (verdict == CONDITION_MET && c.fact < FACT_WIDTH)
        TextAppend(out, c.fact < STYLE_WORDS && c.lacks ? "нет" : "есть");
    else
        AppendActual(out, KeyOfFact(c.fact), c, facts);
}

// Writes a line for each condition and a closing summary, and returns how many are met. An
// undecided condition is marked "[-]" and does not count.
int FormatExerciseCheck(TextBuffer *out, const Exercise &exercise, const ExerciseFacts &facts)
{
    int met = 0;
    for (int32_t i = 0; i < exercise.count; i++) {
        const ExerciseCondition &c = exercise.conditions[i];
        bool ok = CheckCondition(exercise, c, facts) == CONDITION_MET;
        met += ok;
        TextAppend(out, ok ? "[+] " : "[-] ");
        AppendConditionLine(out, exercise, c, facts);
        TextAppend(out, "\r\n");
    }
    // Also true of an exercise without conditions, where 0 equals 0.
    if (met == exercise.count) {
        TextAppend(out, ExerciseDone);
        TextAppend(out, ".\r\n");
    } else {
        TextAppendFormat(out, "Выполнено условий: %d из %d.\r\n", met, (int)exercise.count);
    }
    return met;
}
