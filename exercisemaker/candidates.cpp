/* candidates.cpp: the conditions a window meets, as candidates of an
 * exercise, and how the batch check decides each (see exercisemaker.h).
 * Whether a window meets a condition is always CheckCondition's answer;
 * what the settings leave open is always the rules' of windowfacts/.
 */
#include "exercisemaker/exercisemaker.h"

#include <string.h>

#include "text/textbuf.h"
#include "exercise/exercise.h"
#include "readout/readout.h"
#include "settings/options.h"
#include "windowfacts/rules.h"

/* The three style words, as ExerciseFact numbers them. */
static const struct {
    const OptionEntry *rows;
    int count;
    int32_t group;
} Words[STYLE_WORDS] = {
    {ClassStyleOptions, CLASS_STYLE_ROWS, GROUP_CLASS_STYLES},
    {WindowStyleOptions, WINDOW_STYLE_ROWS, GROUP_STYLES},
    {ExStyleOptions, EX_STYLE_ROWS, GROUP_EX_STYLES},
};

static const char *const GroupNames[CANDIDATE_GROUPS] = {
    "Стили окна", "Расширенные стили", "Стили класса", "Поля класса", "Состояние", "Размер",
    "Родительское окно", "Событие", "Текст", "Заголовок",
};

const char *CandidateGroupName(int32_t group)
{
    return group >= 0 && group < CANDIDATE_GROUPS ? GroupNames[group] : "";
}

/* The exercise a lone condition is checked in: its texts are the list's. */
static Exercise Scratch;

static void TextsOf(const CandidateList &list)
{
    CopySettingText(Scratch.caption, list.caption);
    CopySettingText(Scratch.text, list.text);
}

static ConditionVerdict Verdict(const ExerciseCondition &c, const ExerciseFacts &facts)
{
    return CheckCondition(Scratch, c, facts);
}

static const int32_t *TickedRows(const SettingsImage &image, int word)
{
    return word == 0 ? image.classStyles : word == 1 ? image.windowStyles : image.exStyles;
}

static uint32_t TickedBits(const SettingsImage &image, int word)
{
    uint32_t bits = 0;
    for (int r = 0; r < Words[word].count; r++)
        if (TickedRows(image, word)[r])
            bits |= 1u << r;
    return bits;
}

/* What a list is built with. */
struct Building {
    CandidateList *list;
    const ExerciseFacts *facts;   /* the window's */
    ExerciseFacts asked;          /* the words as the settings ask for them */
    ExerciseFacts defaults;       /* the window of the program's defaults */
    SettingsImage startup;        /* the program's defaults */
};

static void Add(Building &b, int32_t group, int32_t fact, int32_t value, int32_t high, int32_t lacks)
{
    CandidateList &list = *b.list;
    if (list.count == CANDIDATES_MAX)
        return;
    Candidate &c = list.rows[list.count++];
    c.group = group;
    c.condition = ExerciseCondition{fact, value, high, lacks, 0};
    /* A style bit is the system's when the settings ask for it otherwise. */
    c.bySystem = fact < STYLE_WORDS && Verdict(c.condition, b.asked) != CONDITION_MET;
    c.ticked = !c.bySystem && Verdict(c.condition, b.defaults) != CONDITION_MET;
}

static bool Meets(Building &b, int32_t fact, int32_t value, int32_t lacks)
{
    ExerciseCondition c = {fact, value, 0, lacks, 0};
    return Verdict(c, *b.facts) == CONDITION_MET;
}

static int Bits(uint32_t value)
{
    return __builtin_popcount(value);
}

/* The bits the window has: the combined constants it holds whole and the
 * settings ask for whole, as the readout names them, the largest first and each only for bits no earlier one named; then the kind
 * of window (WS_POPUP, WS_CHILD); then the single bits left, in the
 * table's order. */
static void AddHas(Building &b, int word, const StyleNames &names)
{
    uint32_t covered = 0;
    for (int bits = 32; bits > 1; bits--)
        for (int r = 0; r < names.count; r++) {
            uint32_t value = names.rows[r].value;
            ExerciseCondition c = {word, r, 0, 0, 0};
            if (Bits(value) == bits && StyleNamingRow(names, r) == r && (value & ~covered) && Meets(b, word, r, 0) &&
                Verdict(c, b.asked) == CONDITION_MET) {
                Add(b, Words[word].group, word, r, 0, 0);
                covered |= value;
            }
        }
    static const int Kinds[] = {WINDOW_STYLE_ROW_POPUP, WINDOW_STYLE_ROW_CHILD};
    for (int pass = 0; pass < 2; pass++)
        for (int r = 0; r < names.count; r++) {
            uint32_t value = names.rows[r].value;
            bool kind = word == FACT_STYLE && (r == Kinds[0] || r == Kinds[1]);
            if (kind == (pass == 0) && Bits(value) == 1 && StyleNamingRow(names, r) == r && !(value & covered) &&
                Meets(b, word, r, 0)) {
                Add(b, Words[word].group, word, r, 0, 0);
                covered |= value;
            }
        }
}

/* The bits the window lacks, in the table's order: each largest part of
 * a combined constant that the defaults ticked and the settings do not,
 * and each single bit that no such part holds. */
static void AddLacks(Building &b, int word, const StyleNames &names, const SettingsImage &settings)
{
    const SettingsImage *startup = &b.startup;
    bool chosen[32] = {false};
    uint32_t covered = 0;
    for (int r = 0; r < names.count; r++) {
        if (Bits(names.rows[r].value) < 2 || !TickedRows(*startup, word)[r] || TickedRows(settings, word)[r])
            continue;
        int parts[32];
        int n = StyleLargestParts(names, r, parts, 32);
        for (int i = 0; i < n; i++)
            if (names.rows[parts[i]].value != 0 && Meets(b, word, parts[i], 1)) {
                chosen[parts[i]] = true;
                covered |= names.rows[parts[i]].value;
            }
    }
    for (int r = 0; r < names.count; r++)
        if (!chosen[r] && Bits(names.rows[r].value) == 1 && !(names.rows[r].value & covered) &&
            StyleNamingRow(names, r) == r && Meets(b, word, r, 1))
            chosen[r] = true;
    for (int r = 0; r < names.count; r++)
        if (chosen[r])
            Add(b, Words[word].group, word, r, 0, 1);
}

/* The row of a set of rows (bit r: row r) that the settings chose, if it
 * is among them, else the first; -1 when the set is none. */
static int32_t RowOfSet(int32_t set, const int32_t *selected, int count)
{
    if (set <= 0)
        return -1;
    for (int r = 0; r < count && r < 31; r++)
        if (selected[r] && ((set >> r) & 1))
            return r;
    return __builtin_ctz((uint32_t)set);
}

static bool Fits(const char *text)
{
    return text != 0 && TextLength(text) <= SETTINGS_TEXT_LIMIT;
}

void ListCandidates(const SettingsImage &settings, const ExerciseFacts *live, int32_t margin, CandidateList *list)
{
    memset(list, 0, sizeof *list);
    static Building b;
    static ExerciseFacts decided;
    b.list = list;
    DecideWindowFacts(settings, &decided);
    b.facts = live != 0 ? live : &decided;
    if (b.facts->refusal != 0) {
        list->refusal = b.facts->refusal;
        return;
    }
    const ExerciseFacts &facts = *b.facts;
    CopySettingText(list->caption, Fits(facts.caption) ? facts.caption : "");
    CopySettingText(list->text, Fits(facts.text) ? facts.text : "");
    TextsOf(*list);
    /* The words the settings ask for: the window's, but for the bits the
     * system adds and removes. */
    b.asked = facts;
    WindowAsk ask;
    AskOfSettings(settings, &ask);
    b.asked.words[FACT_STYLE] = ask.style;
    b.asked.words[FACT_EXSTYLE] = ask.exStyle;
    memset(b.asked.unknownBits, 0, sizeof b.asked.unknownBits);
    StartupSettingsImage(&b.startup);
    DecideWindowFacts(b.startup, &b.defaults);

    static const int Order[STYLE_WORDS] = {FACT_STYLE, FACT_EXSTYLE, FACT_CLASS_STYLE};
    for (int i = 0; i < STYLE_WORDS; i++) {
        int word = Order[i];
        StyleNames names = {Words[word].rows, Words[word].count, TickedBits(settings, word),
                            IsChildStyle(facts.words[FACT_STYLE])};
        AddHas(b, word, names);
        AddLacks(b, word, names, settings);
    }
    const int32_t *index = facts.index;
    int32_t icon = RowOfSet(index[FACT_ICON - FACT_ICON], settings.icons, ICON_ROWS);
    int32_t cursor = RowOfSet(index[FACT_CURSOR - FACT_ICON], settings.cursors, CURSOR_ROWS);
    int32_t background = RowOfSet(index[FACT_BACKGROUND - FACT_ICON], settings.backgrounds, BACKGROUND_ROWS);
    if (icon >= 0)
        Add(b, GROUP_CLASS_FIELDS, FACT_ICON, icon, 0, 0);
    if (cursor >= 0)
        Add(b, GROUP_CLASS_FIELDS, FACT_CURSOR, cursor, 0, 0);
    if (background >= 0)
        Add(b, GROUP_CLASS_FIELDS, FACT_BACKGROUND, background, 0, 0);
    static const struct {
        int32_t fact, group;
    } Indexed[] = {{FACT_MENU, GROUP_CLASS_FIELDS}, {FACT_WNDPROC, GROUP_CLASS_FIELDS},
                   {FACT_STATE, GROUP_STATE}, {FACT_PARENT, GROUP_PARENT}, {FACT_EVENT, GROUP_EVENT}};
    for (int i = 0; i < COUNT_OF(Indexed); i++) {
        int32_t value = index[Indexed[i].fact - FACT_ICON];
        if (Indexed[i].fact == FACT_PARENT) {
            /* The size's group comes before the parent's. */
            for (int d = 0; d < 2; d++)
                if (facts.size[d] >= 0) {
                    int32_t low = facts.size[d] > margin ? facts.size[d] - margin : 0;
                    Add(b, GROUP_SIZE, FACT_WIDTH + d, low, facts.size[d] + margin, 0);
                }
        }
        if (value >= 0)
            Add(b, Indexed[i].group, Indexed[i].fact, value, 0, 0);
    }
    if (Fits(facts.text))
        Add(b, GROUP_TEXT, FACT_TEXT, 0, 0, 0);
    if (Fits(facts.caption))
        Add(b, GROUP_CAPTION, FACT_CAPTION, 0, 0, 0);
}

void AppendCandidateName(TextBuffer *out, const CandidateList &list, const Candidate &c)
{
    TextsOf(list);
    AppendConditionName(out, Scratch, c.condition);
}

/* ---- How the batch check decides --------------------------------------- */

static const char ClassNotListed[] =
    "класс окна не из списка программы: каковы его поля, по параметрам не узнать";
static const char SizeNotKept[] =
    "окно развёрнуто или свёрнуто, или размер вне тех, что система оставляет как есть: "
    "каким он будет, по параметрам не узнать";
static const char NotTold[] = "правила системы этого по параметрам не говорят";

/* The reason of the first rule of this kind that applies (for a size,
 * that speaks of size d), or null. */
static const char *RuleReason(const WindowAsk &ask, int32_t kind, int d)
{
    int count = 0;
    const WindowRule *rules = WindowRuleRows(&count);
    for (int r = 0; r < count; r++)
        if (rules[r].kind == kind && (d < 0 || ((rules[r].row >> d) & 1)) && rules[r].applies(ask))
            return rules[r].reason;
    return 0;
}

const char *UndecidedReason(const SettingsImage &settings, const ExerciseCondition &c)
{
    WindowAsk ask;
    AskOfSettings(settings, &ask);
    if (c.fact == FACT_WIDTH || c.fact == FACT_HEIGHT) {
        const char *why = RuleReason(ask, RULE_SIZE_UNKNOWN, c.fact - FACT_WIDTH);
        if (why != 0)
            return why;
    }
    if (c.fact == FACT_STATE || c.fact == FACT_STYLE || c.fact == FACT_WIDTH || c.fact == FACT_HEIGHT) {
        const char *why = RuleReason(ask, RULE_STATE_UNKNOWN, -1);
        if (why == 0)
            why = RuleReason(ask, RULE_CREATED_STATE_UNKNOWN, -1);
        if (why != 0)
            return why;
        if (c.fact != FACT_STYLE && c.fact != FACT_STATE)
            return SizeNotKept;
    }
    if (ChosenEntry(WindowClassChoices, (uint32_t)settings.classChoice) == 0)
        return ClassNotListed;
    return NotTold;
}

void DecideCandidate(const CandidateList &list, const Candidate &c, const SettingsImage &settings,
                     CandidateDecision *decision)
{
    static ExerciseFacts facts;
    DecideWindowFacts(settings, &facts);
    TextsOf(list);
    decision->verdict = CheckCondition(Scratch, c.condition, facts);
    decision->why = facts.refusal != 0 ? facts.refusal
                    : decision->verdict == CONDITION_UNDECIDED ? UndecidedReason(settings, c.condition)
                                                               : 0;
}
