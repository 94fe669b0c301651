/* exercise_test.cpp: exercises in settings files and their check.
 *
 * The conditions' parser over a table of good lines and a table of bad
 * ones (each refused with its line and message); what the settings decide
 * of a window, with the bits the system adds, by a table of settings and
 * conditions; and the batch check of print mode over the hand-written
 * answers of tests/fixtures/exercises: its report against the expected
 * report written beside them, its exit codes, and its table read back by
 * a CSV reader, with quotes, separators and Cyrillic names in file names.
 */
#include "exercise/exercise.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "printmode/print.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"
#include "tests/common/file_bytes.h"
#include "tests/native/support.h"

/* ---- Helpers ------------------------------------------------------------ */

static const char Head[] = "lumevra-settings 1\n";

// One parse with all it leaves behind. ok tells which part to read: image and exercise when the
// file was taken, error with its line and message when it was refused.
struct Parsed {
    bool ok;
    SettingsImage image;
    Exercise exercise;
    SettingsFileError error;
};

static Parsed &Parse(const std::string &body)
{
    static Parsed p;
    std::string file = Head + body;
    p.ok = ParseExerciseFile(file.data(), (uint32_t)file.size(), &p.image, &p.exercise, &p.error);
    return p;
}

/* The row of a table by its name, as a file spells it. */
static int RowNamed(const OptionEntry *rows, int count, const char *name)
{
    for (int r = 0; r < count; r++)
        if (strcmp(rows[r].name, name) == 0)
            return r;
    // ADD_FAILURE marks the test as failed but lets it run on. The fatal macros of GoogleTest
    // return without a value and so cannot be used in a function that returns an index.
    ADD_FAILURE() << "no row " << name;
    return -1;
}

// The same search as RowNamed for the lists that are ChoiceList rather than OptionEntry rows. It
// compares the word, the spelling used in files, not the label of the row; the index it gives can
// then be used to reach that label, as the live window test does.
static int ChoiceNamed(const ChoiceList &list, const char *word)
{
    for (int i = 0; i < list.count; i++)
        if (strcmp(list.rows[i].word, word) == 0)
            return i;
    ADD_FAILURE() << "no choice " << word;
    return -1;
}

/* ---- The parser: good lines --------------------------------------------- */

struct GoodLine {
    const char *line;
    // The fact of the line's first condition. Lines that give no condition have -1 here, and it is
    // not compared for them.
    int32_t fact;
    const char *name;  /* the row or choice named; null: value */
    // Compared only when name is null. For a range it is the low end: "200..400" gives 200. For a
    // caption or a text it is 0, as the words themselves are kept in the exercise and not in the
    // condition.
    int32_t value;     /* a word's index, or the low end */
    // The high end of a range, 400 for "200..400"; 0 for conditions that are not ranges.
    int32_t high;
    // 1 when the key ends in .lacks, so the constant is forbidden; 0 for .has and for keys without
    // that choice.
    int32_t lacks;
    // Each constant named gives its own condition, so "WS_CAPTION | WS_SYSMENU" counts 2, while
    // WS_OVERLAPPEDWINDOW counts 1 though it stands for several bits.
    int32_t count;     /* conditions the line gives */
};

// Besides the keys, the rows vary the spelling: no spaces around "=" or "|", extra spaces around a
// range, a comment after the value, escaped quotes and line breaks. Of a line with several
// constants, name describes the first one, and the others show up only in count.
static const GoodLine GoodLines[] = {
    {"expect.style.has = WS_CAPTION | WS_SYSMENU", FACT_STYLE, "WS_CAPTION", 0, 0, 0, 2},
    {"expect.style.lacks = WS_THICKFRAME", FACT_STYLE, "WS_THICKFRAME", 0, 0, 1, 1},
    {"expect.style.lacks=WS_OVERLAPPEDWINDOW   # not a whole frame", FACT_STYLE, "WS_OVERLAPPEDWINDOW", 0, 0, 1, 1},
    {"expect.exstyle.has = WS_EX_CLIENTEDGE|WS_EX_TOPMOST|WS_EX_TOOLWINDOW", FACT_EXSTYLE, "WS_EX_CLIENTEDGE", 0, 0, 0, 3},
    {"expect.exstyle.lacks = WS_EX_WINDOWEDGE", FACT_EXSTYLE, "WS_EX_WINDOWEDGE", 0, 0, 1, 1},
    {"expect.class.style.has = CS_DBLCLKS", FACT_CLASS_STYLE, "CS_DBLCLKS", 0, 0, 0, 1},
    {"expect.class.style.lacks = CS_NOCLOSE | CS_OWNDC", FACT_CLASS_STYLE, "CS_NOCLOSE", 0, 0, 1, 2},
    {"expect.icon = IDI_WINLOGO", FACT_ICON, "IDI_WINLOGO", 0, 0, 0, 1},
    {"expect.cursor = IDC_WAIT", FACT_CURSOR, "IDC_WAIT", 0, 0, 0, 1},
    {"expect.background = COLOR_WINDOW", FACT_BACKGROUND, "COLOR_WINDOW", 0, 0, 0, 1},
    {"expect.background = NULL", FACT_BACKGROUND, "NULL", 0, 0, 0, 1},
    {"expect.menu = EXPERIMENTAL", FACT_MENU, "EXPERIMENTAL", 0, 0, 0, 1},
    {"expect.wndproc = DefWindowProc", FACT_WNDPROC, "DefWindowProc", 0, 0, 0, 1},
    {"expect.parent = hMainWnd", FACT_PARENT, "hMainWnd", 0, 0, 0, 1},
    {"expect.state = minimized", FACT_STATE, 0, STATE_MINIMIZED, 0, 0, 1},
    {"expect.state = hidden", FACT_STATE, 0, STATE_HIDDEN, 0, 0, 1},
    {"expect.event = WM_PAINT", FACT_EVENT, 0, 1, 0, 0, 1},
    {"expect.width = 200..400", FACT_WIDTH, 0, 200, 400, 0, 1},
    {"expect.height =  50..50 ", FACT_HEIGHT, 0, 50, 50, 0, 1},
    {u8"expect.caption = \"Окно \\\"первое\\\"\"", FACT_CAPTION, 0, 0, 0, 0, 1},
    {u8"expect.text = \"два\\nслова\" # with a line break", FACT_TEXT, 0, 0, 0, 0, 1},
    {u8"exercise.title = \"Заголовок\"", -1, 0, 0, 0, 0, 0},
    {u8"exercise.task = \"Строка\\nещё одна\"", -1, 0, 0, 0, 0, 0},
};

/* The index a name has among the values of a fact. */
static int32_t IndexOfName(int32_t fact, const char *name)
{
    // Each fact has its own table, so the same index means different things for different facts.
    // Facts without a named table, such as the state or the sizes, fall to -1; their rows in
    // GoodLines leave name null and never come here.
    switch (fact) {
    case FACT_CLASS_STYLE: return RowNamed(ClassStyleOptions, CLASS_STYLE_ROWS, name);
    case FACT_STYLE:       return RowNamed(WindowStyleOptions, WINDOW_STYLE_ROWS, name);
    case FACT_EXSTYLE:     return RowNamed(ExStyleOptions, EX_STYLE_ROWS, name);
    case FACT_ICON:        return RowNamed(IconOptions, ICON_ROWS, name);
    case FACT_CURSOR:      return RowNamed(CursorOptions, CURSOR_ROWS, name);
    case FACT_BACKGROUND:  return RowNamed(BackgroundOptions, BACKGROUND_ROWS, name);
    case FACT_MENU:        return ChoiceNamed(WindowMenuChoices, name);
    case FACT_WNDPROC:     return ChoiceNamed(WndProcChoices, name);
    case FACT_PARENT:      return ChoiceNamed(ParentChoices, name);
    default:               return -1;
    }
}

class ExerciseGoodLines : public ::testing::TestWithParam<GoodLine> {};

// Parses a row of GoodLines as the only line after Head and compares the first condition with the
// row. Further conditions of the same line are covered by the count alone.
TEST_P(ExerciseGoodLines, GiveTheirConditions)
{
    const GoodLine &g = GetParam();
    Parsed &p = Parse(std::string(g.line) + "\n");
    ASSERT_TRUE(p.ok) << p.error.message;
    // An exercise is present even without a condition: a line with only exercise.title or
    // exercise.task sets this and leaves the count at 0.
    EXPECT_TRUE(p.exercise.present);
    ASSERT_EQ(g.count, p.exercise.count);
    // Lines with only a title or a task have no first condition to compare.
    if (g.count > 0) {
        const ExerciseCondition &c = p.exercise.conditions[0];
        EXPECT_EQ(g.fact, c.fact);
        // A named constant is looked up in the program's own table rather than written as a number
        // in the row, so rows can be added to or moved in the option tables without changing
        // GoodLines.
        EXPECT_EQ(g.name != 0 ? IndexOfName(g.fact, g.name) : g.value, c.value);
        EXPECT_EQ(g.high, c.high);
        EXPECT_EQ(g.lacks, c.lacks);
        EXPECT_EQ(2, c.line);
    }
    /* The line is kept, for a save: its key first. */
    size_t key = strcspn(g.line, " =");
    // The key ends at the first space or "=", so both "expect.icon = IDI_WINLOGO" and
    // "expect.style.lacks=WS_OVERLAPPEDWINDOW" are cut right after the key. Exactly that many
    // bytes of the kept source are compared, without relying on a terminator.
    EXPECT_EQ(std::string(g.line, key), std::string(p.exercise.source, key));
    // The kept source must end with a line end, so that whatever is written after it starts on a
    // new line. This holds for title and task lines too, which give no condition.
    EXPECT_EQ('\n', p.exercise.source[p.exercise.sourceLength - 1]);
}

// Every row becomes a test case of its own, so one bad row does not hide the others. ValuesIn
// copies the rows, but their pointers lead to string literals, which live as long as the program.
INSTANTIATE_TEST_SUITE_P(Table, ExerciseGoodLines, ::testing::ValuesIn(GoodLines));

TEST(ExerciseTexts, AreReadWithTheirEscapes)
{
    // There are two layers of escapes here: "\\n" in this source is a backslash and an n in the
    // file, which the parser then turns into a line break. The body is UTF-8, hence u8, while the
    // expected texts below have no u8 because they are compared with the text as the program
    // stores it.
    Parsed &p = Parse(u8"exercise.title = \"Окно\"\n"
                      u8"exercise.task = \"Первая строка,\\nвторая «с кавычками» \\\"так\\\".\"\n"
                      u8"expect.caption = \"Моё окно\"\n"
                      "expect.text = \"a\\\\b\"\n");
    ASSERT_TRUE(p.ok) << p.error.message;
    EXPECT_STREQ("Окно", p.exercise.title);
    EXPECT_STREQ("Первая строка,\nвторая «с кавычками» \"так\".", p.exercise.task);
    EXPECT_STREQ("Моё окно", p.exercise.caption);
    // The file holds a, two backslashes, b; the pair is read as one backslash.
    EXPECT_STREQ("a\\b", p.exercise.text);
}

TEST(ExerciseTexts, TaskTakesFourThousandCharactersAndNotOneMore)
{
    // The length comes from the constant, but the message expected below spells out 4000. Changing
    // the limit means changing that text as well.
    std::string full(EXERCISE_TASK_LIMIT, 'x');
    // ok is taken at once, before the next Parse writes over the shared result.
    EXPECT_TRUE(Parse("exercise.task = \"" + full + "\"\n").ok);
    Parsed &p = Parse("exercise.task = \"" + full + "x\"\n");
    ASSERT_FALSE(p.ok);
    EXPECT_STREQ("Строка 2: текст длиннее 4000 байт.", p.error.message);
}

/* However the characters are written: as letters of UTF-8 or as escapes,
 * each counts once, and 4,000 of them are taken with the longest title. */
TEST(ExerciseTexts, TaskTakesFourThousandCharactersHoweverWritten)
{
    // Three texts whose size in the file differs from their size once read. "\\101" is four bytes
    // in the file for one letter A, so the octal task takes 16,000 bytes there; the Russian letter
    // is two bytes in UTF-8, so that task takes 8,000. A limit measured on the file's bytes would
    // refuse both.
    std::string octal, russian, title;
    for (int i = 0; i < EXERCISE_TASK_LIMIT; i++) {
        octal += "\\101";
        russian += u8"ж";
    }
    // The title is filled to its own limit with four-byte escapes as well, so that the kept source
    // of title and task together is put under the greatest load this test can give.
    for (int i = 0; i < EXERCISE_TITLE_LIMIT; i++)
        title += "\\102";
    for (const std::string *task : {&octal, &russian}) {
        Parsed &p = Parse("exercise.title = \"" + title + "\"\nexercise.task = \"" + *task + "\"\n");
        ASSERT_TRUE(p.ok) << p.error.message;
        // Also shows that the Russian letter is stored as a single byte: 4,000 letters give a
        // strlen of 4,000, not 8,000.
        EXPECT_EQ((size_t)EXERCISE_TASK_LIMIT, strlen(p.exercise.task));
    }
    // One escape more than the limit, 4,001 letters after reading, is refused with the same
    // message as plain letters are.
    Parsed &p = Parse("exercise.task = \"" + octal + "\\101\"\n");
    ASSERT_FALSE(p.ok);
    EXPECT_STREQ("Строка 2: текст длиннее 4000 байт.", p.error.message);
}

// Reads settings files without exercise keys by both readers and asks for equal settings, so that
// the exercise reader cannot drift from the plain one in how it treats ordinary keys.
TEST(ExerciseFiles, WithoutExerciseKeysReadAsSettingsFilesDo)
{
    for (const char *name : {"settings/startup.lumevra", "settings/exercise.lumevra"}) {
        std::string bytes = ReadFixture(name);
        static SettingsImage plain;
        static SettingsFileError error;
        ASSERT_TRUE(ParseSettingsFile(bytes.data(), (uint32_t)bytes.size(), &plain, &error)) << name;
        // Parse puts Head in front again, so the fixture's own first line is cut off by length.
        // This needs the fixture to begin with exactly the bytes of Head.
        Parsed &p = Parse(bytes.substr(strlen(Head)));
        ASSERT_TRUE(p.ok) << name;
        EXPECT_FALSE(p.exercise.present) << name;
        EXPECT_EQ(0, p.exercise.count) << name;
        // The comparison covers every byte of the two images, padding and unused tails of texts
        // included. Both readers must therefore leave the same bytes there too, not only equal
        // fields.
        EXPECT_EQ(0, memcmp(&plain, &p.image, sizeof plain)) << name;
    }
}

// The plain reader must refuse a condition outright, so a file with an exercise is not taken for a
// settings file with its conditions silently dropped. It speaks of an unknown key, where the
// exercise reader speaks of an unknown condition.
TEST(ExerciseFiles, TheExerciseKeysAreUnknownToThePlainReader)
{
    std::string file = std::string(Head) + "expect.state = normal\n";
    static SettingsImage image;
    static SettingsFileError error;
    EXPECT_FALSE(ParseSettingsFile(file.data(), (uint32_t)file.size(), &image, &error));
    EXPECT_STREQ("Строка 2: неизвестный ключ «expect.state».", error.message);
}

/* ---- The parser: bad lines ---------------------------------------------- */

struct BadExercise {
    const char *body;
    // The line the refusal names. When several lines contradict each other it is the one that
    // completes the contradiction, in whatever order they stand.
    int32_t line;
    const char *message;
};

static const BadExercise BadExercises[] = {
    {"expect.style.colour = WS_CAPTION\n", 2, "Строка 2: неизвестное условие «expect.style.colour»."},
    {u8"exercise.author = \"Я\"\n", 2, "Строка 2: неизвестное условие «exercise.author»."},
    {"expect.style.has = WS_CAPTON\n", 2, "Строка 2: неизвестная константа «WS_CAPTON» в условии."},
    {"expect.style.has = WS_CAPTION |\n", 2, "Строка 2: неизвестная константа «» в условии."},
    {"expect.exstyle.has = WS_CAPTION\n", 2, "Строка 2: неизвестная константа «WS_CAPTION» в условии."},
    {"expect.style.has = WS_OVERLAPPED\n", 2,
     "Строка 2: константа «WS_OVERLAPPED» равна нулю: условие о ней ничего не проверяет."},
    {"expect.style.has = WS_SYSMENU | WS_SYSMENU\n", 2, "Строка 2: константа «WS_SYSMENU» указана дважды."},
    {"expect.style.has = WS_CAPTION\nexpect.style.lacks = WS_BORDER\n", 3,
     "Строка 3: константа «WS_BORDER» и требуется, и запрещена."},
    {"# forbidden first\nexpect.style.lacks = WS_CAPTION\nexpect.style.has = WS_BORDER | WS_DLGFRAME\n", 4,
     "Строка 4: константа «WS_CAPTION» и требуется, и запрещена."},
    {"expect.style.lacks = WS_TABSTOP\nexpect.style.has = WS_MAXIMIZEBOX\n", 3,
     "Строка 3: константа «WS_TABSTOP» и требуется, и запрещена."},
    {"expect.icon = WS_CAPTION\n", 2, "Строка 2: неизвестное значение «WS_CAPTION» условия."},
    {"expect.state = iconic\n", 2, "Строка 2: неизвестное значение «iconic» условия."},
    {"expect.event = WM_CLOSE\n", 2, "Строка 2: неизвестное значение «WM_CLOSE» условия."},
    {"expect.parent = hwnd\n", 2, "Строка 2: неизвестное значение «hwnd» условия."},
    {"expect.width = 400..200\n", 2, "Строка 2: пустой диапазон «400..200»: начало больше конца."},
    {"expect.width = 200-400\n", 2, "Строка 2: «200-400» — не диапазон: пишется «от..до», в пикселях."},
    {"expect.height = -5..10\n", 2, "Строка 2: «-5..10» — не диапазон: пишется «от..до», в пикселях."},
    {"expect.height = 10..\n", 2, "Строка 2: «10..» — не диапазон: пишется «от..до», в пикселях."},
    {"expect.style.has = WS_CHILD\nexpect.style.lacks = WS_POPUP\nexpect.parent = NULL\n", 4,
     "Строка 4: WS_CHILD требуется, WS_POPUP запрещён, а родительского окна нет (expect.parent = NULL): "
     "такого окна не создать."},
    {"expect.style.lacks = WS_POPUP\nexpect.parent = NULL\n\nexpect.style.has = WS_VISIBLE | WS_CHILD\n", 5,
     "Строка 5: WS_CHILD требуется, WS_POPUP запрещён, а родительского окна нет (expect.parent = NULL): "
     "такого окна не создать."},
    {u8"expect.caption = Окно\n", 2, "Строка 2: текст ключа «expect.caption» пишется в двойных кавычках."},
    {u8"exercise.title = \"Окно\n", 2, "Строка 2: текст не закрыт кавычкой."},
    {"expect.icon = IDI_HAND\nexpect.icon = IDI_HAND\n", 3, "Строка 3: ключ «expect.icon» уже задан."},
    {"expect.menu =\n", 2, "Строка 2: у ключа «expect.menu» нет значения."},
    /* A bad setting refuses an exercise like any file. */
    {"expect.state = normal\nwindow.style = WS_BOGUS\n", 3,
     "Строка 3: неизвестное значение «WS_BOGUS» ключа «window.style»."},
};

class ExerciseBadLines : public ::testing::TestWithParam<BadExercise> {};

TEST_P(ExerciseBadLines, RefuseTheFileWithTheirLine)
{
    const BadExercise &b = GetParam();
    Parsed &p = Parse(b.body);
    // Fatal, because the line and message compared next describe a refusal and mean nothing for a
    // file that was taken.
    ASSERT_FALSE(p.ok) << b.body;
    // The number is checked apart from the message: the error holds it as a field of its own, and
    // the two must agree.
    EXPECT_EQ(b.line, p.error.line);
    EXPECT_STREQ(b.message, p.error.message);
}

INSTANTIATE_TEST_SUITE_P(Table, ExerciseBadLines, ::testing::ValuesIn(BadExercises));

/* A child without a parent is a window still, when it is a popup too: the
 * system makes a top-level popup that keeps WS_CHILD. Such an exercise is
 * read, and the popup child meets it. */
TEST(ExerciseConditions, AChildWithoutAParentStandsWhileWsPopupIsAllowed)
{
    // Neither body forbids WS_POPUP: the first does not mention it and the second requires it.
    // That is what separates them from the refused rows of BadExercises, which have
    // expect.style.lacks = WS_POPUP.
    static const char *const Bodies[] = {
        "expect.style.has = WS_CHILD\nexpect.parent = NULL\n",
        "expect.parent = NULL\nexpect.style.has = WS_VISIBLE | WS_CHILD | WS_POPUP\n",
    };
    for (const char *body : Bodies) {
        Parsed &p = Parse(std::string("window.style = WS_CHILD | WS_POPUP | WS_VISIBLE\n") + body);
        ASSERT_TRUE(p.ok) << body << p.error.message;
        static ExerciseFacts facts;
        // The facts come from the settings part of the same file, so the one parse supplies both
        // the window and the conditions it is checked against.
        DecideWindowFacts(p.image, &facts);
        for (int32_t i = 0; i < p.exercise.count; i++)
            EXPECT_EQ(CONDITION_MET, CheckCondition(p.exercise, p.exercise.conditions[i], facts)) << body << i;
    }
}

TEST(ExerciseConditions, AreTheSameInAnyOrderAndDifferByAnyValue)
{
    // Copies are needed because Parse returns the same object each time; two references to it
    // would compare an exercise with itself, and SameConditions would have nothing to tell apart.
    static Exercise a, b;
    a = Parse("expect.style.has = WS_CAPTION | WS_SYSMENU\nexpect.width = 1..2\n").exercise;
    b = Parse("expect.width = 1..2 # again\nexpect.style.has = WS_SYSMENU|WS_CAPTION\n").exercise;
    // The two files differ in the order of lines, the order of constants within a line, the
    // spacing and a comment. None of these is part of a condition.
    EXPECT_TRUE(SameConditions(a, b));
    b = Parse("expect.width = 1..3\nexpect.style.has = WS_SYSMENU|WS_CAPTION\n").exercise;
    EXPECT_FALSE(SameConditions(a, b));
    b = Parse("expect.width = 1..2\nexpect.style.lacks = WS_SYSMENU\nexpect.style.has = WS_CAPTION\n").exercise;
    // Both sides have three conditions on the same constants and sizes; WS_SYSMENU has only moved
    // from required to forbidden. A comparison of facts and values without lacks would miss it.
    EXPECT_FALSE(SameConditions(a, b));
    // A caption condition carries no value of its own, as its words are kept in the exercise. The
    // conditions of A and B look alike, so SameConditions has to compare the texts as well.
    a = Parse("expect.caption = \"A\"\n").exercise;
    b = Parse("expect.caption = \"B\"\n").exercise;
    EXPECT_FALSE(SameConditions(a, b));
}

/* ---- What the settings decide --------------------------------------------- */

struct Decision {
    // Settings lines, each with its line end, placed before the condition. An empty string leaves
    // every setting at its default, so those rows test the defaults.
    const char *settings;
    // One line that gives exactly one condition, written without a line end because the test adds
    // it.
    const char *condition;
    // Besides met and not met there is undecided, for a condition whose answer depends on more
    // than the settings, such as the screen or the way the program was started.
    ConditionVerdict verdict;
};

// A constant of several bits counts as present only when all its bits are. So a window with
// WS_POPUP and WS_BORDER lacks WS_CAPTION, having just one of its two bits, and WS_SYSMENU with
// WS_MINIMIZEBOX still lacks WS_OVERLAPPEDWINDOW. For a window that cannot be created even a lacks
// condition is not met. Size rows often use a range of one value, such as 300..300, to pin the
// exact size.
static const Decision Decisions[] = {
    /* The bits the system adds: every window but a child clips its
     * siblings, an overlapped one gets a title bar, a frame the raised
     * edge. */
    {"window.style = WS_POPUP | WS_BORDER\n", "expect.style.has = WS_CLIPSIBLINGS", CONDITION_MET},
    {"window.style = WS_POPUP | WS_BORDER\n", "expect.style.lacks = WS_CAPTION", CONDITION_MET},
    {"window.style = WS_POPUP | WS_BORDER\n", "expect.style.has = WS_BORDER", CONDITION_MET},
    {"window.style = WS_SYSMENU\n", "expect.style.has = WS_CAPTION", CONDITION_MET},
    {"window.style = WS_CHILD\nwindow.parent = hMainWnd\n", "expect.style.has = WS_CLIPSIBLINGS", CONDITION_NOT_MET},
    {"window.style = WS_CHILD\nwindow.parent = hMainWnd\n", "expect.style.lacks = WS_CAPTION", CONDITION_MET},
    {"window.style = WS_POPUP | WS_THICKFRAME\n", "expect.exstyle.has = WS_EX_WINDOWEDGE", CONDITION_MET},
    {"window.style = WS_POPUP\n", "expect.exstyle.has = WS_EX_WINDOWEDGE", CONDITION_NOT_MET},
    {"window.style = WS_POPUP\nwindow.exstyle = WS_EX_DLGMODALFRAME\n", "expect.exstyle.has = WS_EX_WINDOWEDGE",
     CONDITION_MET},
    {"", "expect.style.lacks = WS_OVERLAPPEDWINDOW", CONDITION_NOT_MET},
    {"window.style = WS_SYSMENU | WS_MINIMIZEBOX\n", "expect.style.lacks = WS_OVERLAPPEDWINDOW", CONDITION_MET},
    {"class.style = CS_DBLCLKS | CS_HREDRAW\n", "expect.class.style.has = CS_HREDRAW", CONDITION_MET},
    {"class.style = CS_DBLCLKS\n", "expect.class.style.lacks = CS_DBLCLKS", CONDITION_NOT_MET},
    /* What ShowWindow leaves. */
    {"", "expect.style.has = WS_VISIBLE", CONDITION_MET},
    {"", "expect.state = normal", CONDITION_MET},
    {"display.show = SW_HIDE\nwindow.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE\n", "expect.style.has = WS_VISIBLE",
     CONDITION_NOT_MET},
    {"display.show = SW_HIDE\n", "expect.state = hidden", CONDITION_MET},
    {"display.show = SW_SHOWMAXIMIZED\n", "expect.state = maximized", CONDITION_MET},
    {"display.show = SW_MAXIMIZE\n", "expect.style.has = WS_MAXIMIZE", CONDITION_MET},
    {"display.show = SW_SHOWMINNOACTIVE\n", "expect.state = minimized", CONDITION_MET},
    {"display.show = SW_SHOWMINIMIZED\n", "expect.state = normal", CONDITION_NOT_MET},
    {"display.show = SW_SHOWDEFAULT\n", "expect.state = normal", CONDITION_UNDECIDED},
    {"display.show = SW_SHOWDEFAULT\n", "expect.style.has = WS_VISIBLE", CONDITION_UNDECIDED},
    {"window.style = WS_OVERLAPPEDWINDOW | WS_MINIMIZE\n", "expect.state = normal", CONDITION_MET},
    {"window.style = WS_OVERLAPPEDWINDOW | WS_MINIMIZE\ndisplay.show = SW_HIDE\n", "expect.state = hidden",
     CONDITION_MET},
    /* Sizes: as asked where the system keeps them, else undecided. */
    {"", "expect.width = 0..5000", CONDITION_UNDECIDED},
    {"window.width = 300\nwindow.height = 200\n", "expect.width = 200..400", CONDITION_MET},
    {"window.width = 300\nwindow.height = 200\n", "expect.height = 250..400", CONDITION_NOT_MET},
    {"window.height = 200\n", "expect.height = 200..200", CONDITION_UNDECIDED},
    {"window.width = 150\n", "expect.width = 100..200", CONDITION_UNDECIDED},
    {"window.width = 150\nwindow.style = WS_POPUP\n", "expect.width = 100..200", CONDITION_MET},
    {"window.width = 150\nwindow.style = WS_POPUP | WS_THICKFRAME\n", "expect.width = 100..200", CONDITION_UNDECIDED},
    {"window.width = 50\nwindow.height = 20\nwindow.style = WS_CHILD\nwindow.parent = hMainWnd\n", "expect.height = 20..20",
     CONDITION_MET},
    {"window.width = 5000\n", "expect.width = 100..6000", CONDITION_UNDECIDED},
    {"window.width = 300\ndisplay.show = SW_SHOWMAXIMIZED\n", "expect.width = 300..300", CONDITION_UNDECIDED},
    {"window.width = 300\ndisplay.show = SW_HIDE\n", "expect.width = 300..300", CONDITION_MET},
    /* The class's objects: rows of the same object are the same. */
    {"class.icon = IDI_HAND\n", "expect.icon = IDI_ERROR", CONDITION_MET},
    {"class.icon = IDI_WINLOGO\n", "expect.icon = IDI_APPLICATION", CONDITION_NOT_MET},
    {"class.icon = NULL\n", "expect.icon = NULL", CONDITION_MET},
    {"class.cursor = IDC_CROSS\n", "expect.cursor = IDC_ARROW", CONDITION_NOT_MET},
    {"class.background = NULL_BRUSH\n", "expect.background = HOLLOW_BRUSH", CONDITION_MET},
    {"class.background = WHITE_BRUSH\n", "expect.background = COLOR_SCROLLBAR", CONDITION_NOT_MET},
    {"class.background = NULL\n", "expect.background = WHITE_BRUSH", CONDITION_NOT_MET},
    /* A window of the main program's class has its fields. */
    {"window.class = MainWndClass\n", "expect.icon = IDI_APPLICATION", CONDITION_MET},
    {"window.class = MainWndClass\nclass.icon = IDI_HAND\n", "expect.icon = IDI_HAND", CONDITION_NOT_MET},
    {"window.class = MainWndClass\nclass.style = CS_DBLCLKS\n", "expect.class.style.lacks = CS_DBLCLKS", CONDITION_MET},
    {"window.class = MainWndClass\n", "expect.wndproc = MainWndProc", CONDITION_MET},
    {"window.class = MainWndClass\n", "expect.style.has = WS_CAPTION", CONDITION_MET},
    {"window.class = MainWndClass\nwindow.menu = EXPERIMENTAL\n", "expect.menu = EXPERIMENTAL", CONDITION_MET},
    {"window.class = MainWndClass\n", "expect.menu = MAINWNDMENU", CONDITION_MET},
    /* The menu: the window's, else its class's; a child has none. */
    {"class.menu = EXPERIMENTAL\n", "expect.menu = EXPERIMENTAL", CONDITION_MET},
    {"class.menu = EXPERIMENTAL\nwindow.menu = MAINWNDMENU\n", "expect.menu = MAINWNDMENU", CONDITION_MET},
    {"class.menu = EXPERIMENTAL\nwindow.style = WS_CHILD\nwindow.parent = hMainWnd\n", "expect.menu = NULL",
     CONDITION_MET},
    {"", "expect.wndproc = ExperimentalWndProc", CONDITION_MET},
    {"class.wndproc = DefWindowProc\n", "expect.wndproc = MainWndProc", CONDITION_NOT_MET},
    /* The parent: a child's; the owner of another is a top-level window. */
    {"window.style = WS_CHILD\nwindow.parent = hEditWnd\n", "expect.parent = hEditWnd", CONDITION_MET},
    {"window.parent = hEditWnd\n", "expect.parent = hEditWnd", CONDITION_NOT_MET},
    {"window.parent = hEditWnd\n", "expect.parent = hMainWnd", CONDITION_MET},
    {"window.parent = hMainWnd\n", "expect.parent = hMainWnd", CONDITION_MET},
    {"", "expect.parent = NULL", CONDITION_MET},
    /* The rules the agreement with live windows found, each by its name
     * in windowfacts/rules.cpp. ChildWithoutParent: WS_CHILD without
     * WS_POPUP needs a parent; with WS_POPUP the window is a top-level
     * one, which NotChildClipsSiblings gives WS_CLIPSIBLINGS. */
    {"window.style = WS_CHILD | WS_VISIBLE\n", "expect.style.has = WS_CHILD", CONDITION_NOT_MET},
    {"window.style = WS_CHILD | WS_VISIBLE\n", "expect.style.lacks = WS_CAPTION", CONDITION_NOT_MET},
    {"window.style = WS_CHILD | WS_POPUP\n", "expect.style.has = WS_CLIPSIBLINGS", CONDITION_MET},
    {"window.style = WS_CHILD | WS_POPUP\nwindow.parent = hEditWnd\n", "expect.parent = hMainWnd", CONDITION_MET},
    /* MdiChildOutsideClient: no window, whatever the parent. */
    {"window.style = WS_CHILD\nwindow.parent = hMainWnd\nwindow.exstyle = WS_EX_MDICHILD\n",
     "expect.exstyle.has = WS_EX_MDICHILD", CONDITION_NOT_MET},
    {"window.exstyle = WS_EX_MDICHILD\n", "expect.style.has = WS_CLIPSIBLINGS", CONDITION_NOT_MET},
    /* ChildNeverTopmost: WS_CHILD takes WS_EX_TOPMOST away, with WS_POPUP too. */
    {"window.style = WS_CHILD | WS_POPUP\nwindow.exstyle = WS_EX_TOPMOST\n", "expect.exstyle.has = WS_EX_TOPMOST",
     CONDITION_NOT_MET},
    {"window.style = WS_CHILD\nwindow.parent = hMainWnd\nwindow.exstyle = WS_EX_PALETTEWINDOW\n",
     "expect.exstyle.has = WS_EX_TOOLWINDOW", CONDITION_MET},
    {"window.style = WS_POPUP\nwindow.exstyle = WS_EX_TOPMOST\n", "expect.exstyle.has = WS_EX_TOPMOST", CONDITION_MET},
    /* NoFrameNoWindowEdge: without a frame the raised edge goes, even
     * asked for; a static edge takes it from a framed child or popup, not
     * from an overlapped window (FrameGetsWindowEdge). */
    {"window.style = WS_POPUP\nwindow.exstyle = WS_EX_OVERLAPPEDWINDOW\n", "expect.exstyle.lacks = WS_EX_WINDOWEDGE",
     CONDITION_MET},
    {"window.style = WS_POPUP\nwindow.exstyle = WS_EX_OVERLAPPEDWINDOW\n", "expect.exstyle.has = WS_EX_CLIENTEDGE",
     CONDITION_MET},
    {"window.style = WS_POPUP | WS_THICKFRAME\nwindow.exstyle = WS_EX_STATICEDGE | WS_EX_WINDOWEDGE\n",
     "expect.exstyle.has = WS_EX_WINDOWEDGE", CONDITION_NOT_MET},
    {"window.style = WS_POPUP | WS_THICKFRAME\nwindow.exstyle = WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME\n",
     "expect.exstyle.has = WS_EX_WINDOWEDGE", CONDITION_MET},
    {"window.exstyle = WS_EX_STATICEDGE\n", "expect.exstyle.has = WS_EX_WINDOWEDGE", CONDITION_MET},
    /* What ShowWindow leaves of a window created minimized or maximized:
     * WS_MINIMIZE wins, SW_HIDE keeps the bit, SW_SHOW and SW_SHOWNA the
     * state, a restoring command gives a normal window. */
    {"window.style = WS_OVERLAPPEDWINDOW | WS_MINIMIZE | WS_MAXIMIZE\ndisplay.show = SW_SHOW\n",
     "expect.state = minimized", CONDITION_MET},
    {"window.style = WS_OVERLAPPEDWINDOW | WS_MINIMIZE\ndisplay.show = SW_HIDE\n", "expect.style.has = WS_MINIMIZE",
     CONDITION_MET},
    {"window.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE\ndisplay.show = SW_SHOWNA\n", "expect.state = maximized",
     CONDITION_MET},
    {"window.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE\ndisplay.show = SW_SHOWNOACTIVATE\n",
     "expect.style.lacks = WS_MAXIMIZE", CONDITION_MET},
    {"window.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE\nwindow.width = 300\nwindow.height = 200\n"
     "display.show = SW_RESTORE\n", "expect.width = 300..300", CONDITION_MET},
    /* FirstShowCommandFromY: x = CW_USEDEFAULT makes y the first show
     * command of a visible overlapped window. */
    {"window.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE\nwindow.y = 3\ndisplay.show = SW_SHOW\n",
     "expect.state = normal", CONDITION_UNDECIDED},
    {"window.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE\nwindow.y = 3\ndisplay.show = SW_HIDE\n",
     "expect.state = hidden", CONDITION_MET},
    {"window.style = WS_OVERLAPPEDWINDOW\nwindow.y = 3\ndisplay.show = SW_SHOW\n", "expect.state = normal",
     CONDITION_MET},
    /* Sizes: below 0 is 0 for a window the system does not keep between
     * its tracking sizes; CW_USEDEFAULT gives a child or a popup no size;
     * beyond a 1024 x 768 screen an overlapped window's is the screen's. */
    {"window.style = WS_POPUP\nwindow.width = -5\nwindow.height = 50\n", "expect.width = 0..0", CONDITION_MET},
    {"window.style = WS_POPUP\nwindow.height = 50\n", "expect.height = 0..0", CONDITION_MET},
    {"window.style = WS_POPUP\nwindow.width = 300\n", "expect.height = 0..0", CONDITION_MET},
    {"window.width = 1100\nwindow.height = 300\n", "expect.width = 1100..1100", CONDITION_UNDECIDED},
    {"window.width = 300\nwindow.height = 800\n", "expect.width = 300..300", CONDITION_MET},
    {"window.width = 300\nwindow.height = 800\n", "expect.height = 800..800", CONDITION_UNDECIDED},
    /* What only the settings say. */
    {"display.event = WM_LBUTTONDOWN\n", "expect.event = WM_LBUTTONDOWN", CONDITION_MET},
    {"", "expect.event = WM_PAINT", CONDITION_NOT_MET},
    {u8"display.text = \"Привет\"\n", u8"expect.text = \"Привет\"", CONDITION_MET},
    {u8"display.text = \"Привет \"\n", u8"expect.text = \"Привет\"", CONDITION_NOT_MET},
    {u8"window.caption = \"Моё окно\"\n", u8"expect.caption = \"Моё окно\"", CONDITION_MET},
    {"", u8"expect.caption = \"Моё окно\"", CONDITION_NOT_MET},
};

class ExerciseDecisions : public ::testing::TestWithParam<Decision> {};

// Each row runs the whole path: the file is parsed, the window's facts are decided from its
// settings, and the one condition is checked against them.
TEST_P(ExerciseDecisions, FollowTheSystemsRules)
{
    const Decision &d = GetParam();
    Parsed &p = Parse(std::string(d.settings) + d.condition + "\n");
    ASSERT_TRUE(p.ok) << p.error.message;
    // Only the first condition is checked below, so a row that named two constants would leave the
    // second untested without this.
    ASSERT_EQ(1, p.exercise.count);
    static ExerciseFacts facts;
    // The facts object is static and shared by all rows, so it must be filled anew from this row's
    // settings before the check.
    DecideWindowFacts(p.image, &facts);
    EXPECT_EQ(d.verdict, CheckCondition(p.exercise, p.exercise.conditions[0], facts))
        << d.settings << d.condition;
}

INSTANTIATE_TEST_SUITE_P(Table, ExerciseDecisions, ::testing::ValuesIn(Decisions));

TEST(ExerciseCheck, ListsEachConditionInTheReadoutsWords)
{
    // Three conditions are met and three are not. WS_OVERLAPPEDWINDOW contains both WS_SYSMENU,
    // which is wanted, and WS_THICKFRAME, which is forbidden; the icon is the default one and the
    // height 150 lies in 100..200. The cursor and the caption are left at their defaults and miss.
    Parsed &p = Parse("window.style = WS_OVERLAPPEDWINDOW\nwindow.width = 180\nwindow.height = 150\n"
                      "expect.style.has = WS_SYSMENU\nexpect.style.lacks = WS_THICKFRAME\n"
                      "expect.icon = IDI_APPLICATION\nexpect.cursor = IDC_CROSS\n"
                      u8"expect.height = 100..200\nexpect.caption = \"Моё\"\n");
    ASSERT_TRUE(p.ok) << p.error.message;
    static ExerciseFacts facts;
    DecideWindowFacts(p.image, &facts);
    static char bytes[4096];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    // The return value is the number of conditions met, the same number the last line of the
    // report gives.
    EXPECT_EQ(3, FormatExerciseCheck(&out, p.exercise, facts));
    EXPECT_EQ(Lines({"[+] WS_SYSMENU: должен быть, есть",
                     "[-] WS_THICKFRAME: должен отсутствовать, есть",
                     "[+] значок: IDI_APPLICATION, есть",
                     "[-] курсор: IDC_CROSS, есть IDC_ARROW",
                     "[+] высота: 100..200, есть 150",
                     "[-] заголовок: «Моё», есть «Настраиваемое окно»",
                     "Выполнено условий: 3 из 6."}),
              TextOf(out));
    // p already refers to the object Parse fills, so this copies it onto itself and the new result
    // is in place. The facts do not follow by themselves: they still describe the previous
    // settings until DecideWindowFacts runs again.
    p = Parse("expect.style.has = WS_SYSMENU\nexpect.width = 1..2\n");
    DecideWindowFacts(p.image, &facts);
    TextClear(&out);
    FormatExerciseCheck(&out, p.exercise, facts);
    // An undecided condition gets the same mark as a missed one and is not counted as met, hence 1
    // of 2; only its wording tells it apart.
    EXPECT_EQ(Lines({"[+] WS_SYSMENU: должен быть, есть", "[-] ширина: 1..2, по параметрам не решить",
                     "Выполнено условий: 1 из 2."}),
              TextOf(out));
    p = Parse("expect.style.has = WS_SYSMENU\n");
    DecideWindowFacts(p.image, &facts);
    TextClear(&out);
    EXPECT_EQ(1, FormatExerciseCheck(&out, p.exercise, facts));
    // When nothing is missed, the last line says that the exercise is done instead of giving the
    // count.
    EXPECT_EQ(Lines({"[+] WS_SYSMENU: должен быть, есть", "Упражнение выполнено."}), TextOf(out));
}

/* ---- The batch check ------------------------------------------------------ */

/* The front end of the test: files from a folder, the output kept. */
static std::string Folder, Output, Complaints;
static std::vector<const char *> Arguments;

// Stands in for the program's reading of a file. The bytes go to the shared PrintFileBytes and the
// size to the result, so each file replaces the one before it.
static void ReadArgument(const ClassAnswer &answer, PrintRead *result)
{
    std::string bytes;
    // Folder is added here and nowhere else. The check itself sees the names as they were given,
    // and so its reports and complaints hold the short names on any machine.
    bool found = ReadFileBytes((Folder + "/" + answer.name).c_str(), &bytes);
    *result = PrintRead{PRINT_READ_WHOLE, (uint32_t)bytes.size(), 0, READ_NOT_FOUND, 0};
    if (!found) {
        // The reason READ_NOT_FOUND was already put in the result above, so only the end has to
        // change. It becomes the words about a missing file that the test of exit codes expects.
        result->end = PRINT_READ_FAILED;
        return;
    }
    memcpy(PrintFileBytes, bytes.data(), bytes.size());
}

// Appends rather than assigns, so the output may arrive in any number of pieces. It always reports
// success, so these tests do not cover an output that fails.
static bool KeepOutput(const char *bytes, uint32_t size)
{
    Output.append(bytes, size);
    return true;
}

static void KeepComplaint(const char *path, const char *message)
{
    // A complaint may come without a path. It is then written with an empty name, because building
    // a std::string from a null pointer is undefined.
    Complaints += std::string(path ? path : "") + ": " + message + "\n";
}

// Runs one check as from a command line and returns its exit code, leaving the output and the
// complaints in the globals for the caller to compare. Those are cleared first, so a test that
// runs several checks sees the text of the latest one only.
static int RunCheck(const std::string &folder, std::vector<const char *> arguments)
{
    Folder = folder;
    Output.clear();
    Complaints.clear();
    // The vector is taken by value, so putting the option in front does not touch the caller's
    // list. The callers give only what follows --check.
    arguments.insert(arguments.begin(), "--check");
    Arguments = arguments;
    PrintRequest request;
    ParsePrintArguments((int)arguments.size(), arguments.data(), &request);
    // Guards against a list of arguments that is not a check at all; the results below would then
    // say nothing about RunExerciseCheck.
    EXPECT_EQ(PRINT_CHECK, request.command);
    const CheckFrontEnd end = {ReadArgument, KeepOutput, KeepComplaint, 0, 0, false};
    return RunExerciseCheck(request, (int)arguments.size(), arguments.data(), end);
}

static const std::string ExerciseFolder = std::string(LUMEVRA_FIXTURE_DIR) + "/exercises";

// The report of these files is compared as a whole with check-report.txt, so adding, removing or
// reordering a name here needs the same change there.
static const char *const Answers[] = {
    "answers/loosened.lumevra", "answers/met.lumevra", "answers/one-missed.lumevra",
    "answers/refused.lumevra", "answers/several-missed.lumevra", "answers/undecided.lumevra",
};

TEST(BatchCheck, ReportsEachAnswerAndASummaryAsDocumented)
{
    // The first name is the exercise and the rest are answers; the check tells them apart by place
    // alone.
    std::vector<const char *> arguments = {"fixed-frame.lumevra"};
    arguments.insert(arguments.end(), std::begin(Answers), std::end(Answers));
    EXPECT_EQ(CHECK_NOT_ALL_MET, RunCheck(ExerciseFolder, arguments));
    EXPECT_EQ(ReadFixture("exercises/check-report.txt"), Output);
    // One of the answers is refused, yet nothing is complained of: the refusal of an answer is a
    // line of the report. Complaints are kept for an exercise that cannot be used.
    EXPECT_EQ("", Complaints);
}

/* An answer whose window cannot be created meets no condition, and the
 * report says why no window is made, in the rule's words. */
TEST(BatchCheck, AWindowThatCannotBeCreatedMeetsNothingAndTheReportSaysWhy)
{
    // The two answers fail for different reasons: one asks for a child window without a parent,
    // the other for WS_EX_MDICHILD. Both must count as not met, neither as refused nor as
    // undecided, since the files themselves are well formed.
    EXPECT_EQ(CHECK_NOT_ALL_MET, RunCheck(ExerciseFolder, {"visible-child.lumevra", "answers/child-without-parent.lumevra",
                                                           "answers/mdi-child.lumevra"}));
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = Output.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(Output.substr(at, end - at));
    // One line for each answer and the summary. Text after the last line end would not be counted
    // by the loop above.
    ASSERT_EQ(3u, lines.size()) << Output;
    // Compared as beginnings only, up to the constant that prevents the window. The rest of the
    // explanation can be reworded without breaking the test.
    const char *const prefixes[] = {
        u8"answers/child-without-parent.lumevra: не выполнено, условий 0 из 2; окно не создаётся: WS_CHILD",
        u8"answers/mdi-child.lumevra: не выполнено, условий 0 из 2; окно не создаётся: WS_EX_MDICHILD",
    };
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(0u, lines[(size_t)i].find(prefixes[i])) << lines[(size_t)i];
    EXPECT_NE(std::string::npos, lines[0].find("1406")) << "the system's error";
    EXPECT_EQ(u8"Ответов: 2; выполнено: 0, не выполнено: 2, не решено: 0, отказано: 0.", lines[2]);

    /* In the gradebook every condition is not met. */
    EXPECT_EQ(CHECK_NOT_ALL_MET, RunCheck(ExerciseFolder, {"--csv", "visible-child.lumevra",
                                                           "answers/child-without-parent.lumevra"}));
    // The cells are the name, the number met and the two conditions. The table has no cell for the
    // reason at this place, so a window that cannot be made is simply not met in each condition
    // column.
    EXPECT_NE(std::string::npos, Output.find(u8"answers/child-without-parent.lumevra;0;не выполнено;не выполнено;"))
        << Output;
}

TEST(BatchCheck, ExitsWithZeroOnlyWhenEveryAnswerMeetsEveryCondition)
{
    // The one way to CHECK_ALL_MET: every answer is read and meets all conditions. The later runs
    // each add a single disturbance to this one.
    EXPECT_EQ(CHECK_ALL_MET, RunCheck(ExerciseFolder, {"fixed-frame.lumevra", "answers/met.lumevra"}));
    EXPECT_EQ(u8"answers/met.lumevra: выполнено, условий 14 из 14\n"
              u8"Ответов: 1; выполнено: 1, не выполнено: 0, не решено: 0, отказано: 0.\n",
              Output);
    /* The same answer twice, and one that is only undecided. */
    EXPECT_EQ(CHECK_ALL_MET,
              RunCheck(ExerciseFolder, {"fixed-frame.lumevra", "answers/met.lumevra", "answers/met.lumevra"}));
    // No condition is known to fail here, but an undecided answer is not a met one, so the code is
    // the same as for a miss.
    EXPECT_EQ(CHECK_NOT_ALL_MET,
              RunCheck(ExerciseFolder, {"fixed-frame.lumevra", "answers/met.lumevra", "answers/undecided.lumevra"}));
    /* An answer that cannot be read is refused, the others checked. */
    EXPECT_EQ(CHECK_NOT_ALL_MET, RunCheck(ExerciseFolder, {"fixed-frame.lumevra", "answers/absent.lumevra"}));
    // The missing file is still counted among the answers, under the refused, and the summary is
    // printed. The failure of one answer does not end the run with CHECK_FAILED.
    EXPECT_EQ(u8"answers/absent.lumevra: отказ: не удалось прочитать файл: такого файла нет.\n"
              u8"Ответов: 1; выполнено: 0, не выполнено: 0, не решено: 0, отказано: 1.\n",
              Output);
}

TEST(BatchCheck, AnExerciseThatIsRefusedOrHasNoConditionsChecksNothing)
{
    EXPECT_EQ(CHECK_FAILED, RunCheck(ExerciseFolder, {"answers/refused.lumevra", "answers/met.lumevra"}));
    // Not even a summary is printed: without a usable exercise the answers are not reported on.
    EXPECT_EQ("", Output);
    EXPECT_EQ("answers/refused.lumevra: Строка 3: неизвестное значение «WS_BOGUS» ключа «window.style».\n",
              Complaints);
    // This file is a valid settings file, and the parser takes it with no conditions. The refusal
    // has to come from the check itself, or every answer would meet an empty list. The folder is
    // the fixtures' root because the two files lie in different branches of it.
    EXPECT_EQ(CHECK_FAILED, RunCheck(std::string(LUMEVRA_FIXTURE_DIR), {"settings/startup.lumevra",
                                                                       "exercises/answers/met.lumevra"}));
    EXPECT_EQ("", Output);
    EXPECT_EQ("settings/startup.lumevra: в файле нет условий упражнения (ключей expect.*): проверять нечем.\n",
              Complaints);
}

TEST(BatchCheck, ArgumentsNeedAnExerciseAndAnAnswer)
{
    struct Case {
        std::vector<const char *> arguments;
        PrintCommand command;
        bool csv;
        // The index of the first file name, the exercise, counted over all the arguments with
        // --check at 0.
        int first;
    };
    // "--" ends the options: in "--check -- --csv a" the word --csv is a file name, so csv stays
    // false and first is 2. With "--check --csv -- - a" the option is taken, "--" is passed over
    // and the lone "-" is a name at 3. A check needs two names; with fewer the command is bad,
    // though csv and first are still filled in. "--check" after a leading "--" is no option.
    const Case cases[] = {
        {{"--check", "e", "a"}, PRINT_CHECK, false, 1},
        {{"--check", "--csv", "e", "a", "b"}, PRINT_CHECK, true, 2},
        {{"--check", "--", "--csv", "a"}, PRINT_CHECK, false, 2},
        {{"--check", "--csv", "--", "-", "a"}, PRINT_CHECK, true, 3},
        {{"--check", "e"}, PRINT_BAD_ARGUMENTS, false, 1},
        {{"--check", "--csv", "e"}, PRINT_BAD_ARGUMENTS, true, 2},
        {{"--check"}, PRINT_BAD_ARGUMENTS, false, 1},
        {{"--", "--check"}, PRINT_PROGRAM, false, 0},
    };
    for (const Case &c : cases) {
        PrintRequest request;
        ParsePrintArguments((int)c.arguments.size(), c.arguments.data(), &request);
        EXPECT_EQ(c.command, request.command) << c.arguments.size();
        EXPECT_EQ(c.csv, request.csv);
        EXPECT_EQ(c.first, request.first);
    }
}

TEST(BatchCheck, TheGradebookTableReadsBackWithItsNamesWhole)
{
    // mkdtemp writes the chosen name over the six X in place, so this must be an array of its own
    // and not a pointer to a literal.
    char folder[] = "/tmp/lumevra-exercise-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string teacher = u8"упражнение.lumevra";
    // A comma and quotes in the name, and a semicolon in the next one. The semicolon is the
    // table's separator, so that name reads back whole only if its cell is quoted, and the quotes
    // inside this one only if they are escaped.
    const std::string ivanov = u8"Иванов, \"лучший\".lumevra";
    const std::string petrova = u8"Петрова;Анна.lumevra";
    const std::string refused = u8"Сидоров.lumevra";
    // The name in the temporary folder, and the fixture whose bytes the file gets.
    const std::pair<std::string, const char *> copies[] = {
        {teacher, "exercises/fixed-frame.lumevra"},
        {ivanov, "exercises/answers/met.lumevra"},
        {petrova, "exercises/answers/one-missed.lumevra"},
        {refused, "exercises/answers/refused.lumevra"},
    };
    for (const auto &copy : copies) {
        std::string bytes = ReadFixture(copy.second);
        FILE *f = fopen((std::string(folder) + "/" + copy.first).c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    // The pointers passed belong to the four strings above, which outlive the call.
    int code = RunCheck(folder, {"--csv", teacher.c_str(), ivanov.c_str(), petrova.c_str(), refused.c_str()});
    for (const auto &copy : copies)
        unlink((std::string(folder) + "/" + copy.first).c_str());
    // rmdir removes only an empty folder, so the files go first. All of this stands before the
    // checks below, because a failing ASSERT returns at once and would leave the folder behind.
    rmdir(folder);
    EXPECT_EQ(CHECK_NOT_ALL_MET, code);

    // The table opens with the UTF-8 byte order mark. It is cut off before reading, or it would
    // become part of the first header cell and the headers would not match.
    ASSERT_EQ("\xEF\xBB\xBF", Output.substr(0, 3));
    std::vector<std::vector<std::string>> rows = ReadCsv(Output.substr(3));
    // The header and three answers. The exercise has no row of its own, and the refused answer has
    // one, so no file drops out of the gradebook.
    ASSERT_EQ(4u, rows.size());
    // Two leading columns, the fourteen conditions in columns 2 to 15, and a closing column about
    // the answer's own conditions: 17 in all.
    const std::vector<std::string> header = {
        u8"Файл", u8"Выполнено условий",
        u8"WS_CAPTION: должен быть", u8"WS_SYSMENU: должен быть", u8"WS_MINIMIZEBOX: должен быть",
        u8"WS_THICKFRAME: должен отсутствовать", u8"WS_MAXIMIZEBOX: должен отсутствовать",
        u8"CS_DBLCLKS: должен быть", u8"значок: IDI_APPLICATION", u8"курсор: IDC_CROSS",
        u8"событие: WM_LBUTTONDBLCLK", u8"текст: «Двойной щелчок!»", u8"заголовок: «Моё окно»",
        u8"ширина: 300..500", u8"высота: 200..300", u8"состояние: normal", u8"Условия ответа",
    };
    EXPECT_EQ(header, rows[0]);
    for (const auto &row : rows)
        EXPECT_EQ(header.size(), row.size());
    EXPECT_EQ(ivanov, rows[1][0]);
    EXPECT_EQ("14", rows[1][1]);
    EXPECT_EQ(petrova, rows[2][0]);
    EXPECT_EQ("13", rows[2][1]);
    EXPECT_EQ(refused, rows[3][0]);
    // Walks the condition columns only, from 2 up to but not including the last.
    for (size_t column = 2; column + 1 < header.size(); column++) {
        EXPECT_EQ(u8"выполнено", rows[1][column]) << column;
        // Column 5 is WS_THICKFRAME, which must be absent; it is the one condition this answer
        // misses, and so its count is 13 of 14.
        EXPECT_EQ(column == 5 ? u8"не выполнено" : u8"выполнено", rows[2][column]) << column;
        // A refused answer has no verdicts, so each condition cell repeats the reason and the row
        // keeps its full width.
        EXPECT_EQ(u8"Строка 3: неизвестное значение «WS_BOGUS» ключа «window.style».", rows[3][column]);
    }
    EXPECT_EQ(u8"как в упражнении", rows[1].back());
    /* Every row ends with CR LF. */
    EXPECT_EQ("\r\n", Output.substr(Output.size() - 2));
}

TEST(BatchCheck, TheWorkedExamplesAnswersMeetTheirExercisesAndTheExercisesDoNot)
{
    const std::string examples = std::string(LUMEVRA_FIXTURE_DIR) + "/../../examples";
    for (const char *name : {"popup", "fixed-frame"}) {
        SCOPED_TRACE(name);
        std::string exercise = std::string(name) + "/exercise.lumevra";
        std::string answer = std::string(name) + "/answer.lumevra";
        EXPECT_EQ(CHECK_ALL_MET, RunCheck(examples, {exercise.c_str(), answer.c_str()}));
        // The exercise is passed as its own answer. It must fall short, or a student could hand it
        // back unchanged and be told it is done.
        EXPECT_EQ(CHECK_NOT_ALL_MET, RunCheck(examples, {exercise.c_str(), exercise.c_str()}));
        // Looks at the output of the run just above. With the comma the words match an answer's
        // own line and not the summary, which has a colon after them. The exercise must miss by a
        // plain failure, not because its settings leave something undecided.
        EXPECT_EQ(std::string::npos, Output.find(u8"не решено, ")) << Output;
    }
}

/* ---- A live window's facts ------------------------------------------------- */

TEST(LiveWindowFacts, AreTheWindowsOwnWithTheMenuAndParentItWasGiven)
{
    // The order matters below: the parent is the second condition and is picked out as
    // conditions[1].
    Parsed &p = Parse("expect.menu = EXPERIMENTAL\nexpect.parent = hMainWnd\nexpect.state = hidden\n"
                      "expect.width = 120..120\nexpect.style.has = WS_CLIPSIBLINGS\nexpect.cursor = IDC_CROSS\n"
                      u8"expect.caption = \"Окно\"\n");
    ASSERT_TRUE(p.ok) << p.error.message;
    ASSERT_EQ(7, p.exercise.count);
    static RequestedWindow request;
    memset(&request, 0, sizeof request);
    request.windowMenuLabel = WindowMenuChoices.rows[0].label;   /* none: the class's */
    request.classMenu = "EXPERIMENTAL";
    request.parentLabel = ParentChoices.rows[ChoiceNamed(ParentChoices, "hMainWnd")].label;
    // Any nonzero value will do as a handle, as long as actual.owner holds the same one; that
    // match lets the facts name the parent hMainWnd.
    request.parent = 0x1234;
    static ActualWindow actual;
    memset(&actual, 0, sizeof actual);
    actual.exists = 1;
    // Says just that the window has a menu. Which one it is comes from the request, here from the
    // class's name, since the window was given none.
    actual.menu = 0x99;
    actual.owner = 0x1234;
    actual.style = 0x04000000u;   /* WS_CLIPSIBLINGS */
    // One bit for each row of CursorOptions, with the bit's place being the row's index. A mask
    // rather than one index lets rows that name the same object all match.
    actual.cursorRows = 1u << RowNamed(CursorOptions, CURSOR_ROWS, "IDC_CROSS");
    actual.windowRect[0] = 10;
    // The width is the difference of the third and first numbers, 130 - 10 = 120, the only value
    // that 120..120 allows. actual.visible stays 0 from the memset, which is what makes the state
    // hidden.
    actual.windowRect[2] = 130;
    static ExerciseFacts facts;
    LiveWindowFacts(actual, request, p.image, "Окно", &facts);
    for (int32_t i = 0; i < p.exercise.count; i++)
        EXPECT_EQ(CONDITION_MET, CheckCondition(p.exercise, p.exercise.conditions[i], facts)) << i;

    /* Another owner, no menu, shown, another size, other bits. */
    actual.owner = 0x5678;
    actual.menu = 0;
    actual.visible = 1;
    // The width becomes 131 - 10 = 121, one pixel beyond the range.
    actual.windowRect[2] = 131;
    actual.style = 0;
    actual.cursorRows = 0;
    // The caption now differs only in the case of its first letter, so the comparison of captions
    // must be exact.
    LiveWindowFacts(actual, request, p.image, "окно", &facts);
    for (int32_t i = 0; i < p.exercise.count; i++)
        EXPECT_EQ(CONDITION_NOT_MET, CheckCondition(p.exercise, p.exercise.conditions[i], facts)) << i;
    static char bytes[2048];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    AppendConditionLine(&out, p.exercise, p.exercise.conditions[1], facts,
                        CheckCondition(p.exercise, p.exercise.conditions[1], facts));
    // The owner is not the window that was requested, so there is no name to give and the line
    // says only that it is another one. The mark and the line end seen in the full report are not
    // part of this line.
    EXPECT_EQ("родительское окно: hMainWnd, есть другое", TextOf(out));
}
