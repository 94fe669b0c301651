/* exercise_maker_test.cpp: an exercise made of the window a teacher built.
 *
 * The candidates of a table of settings (each group, a combined constant
 * once, no row of value 0, the defaults ticked as said); the file written
 * of a set of ticks against a hand-written fixture; examples/popup's
 * window rebuilt and its conditions ticked, against the example's own
 * lines; every file written read back by the exercise reader with the
 * same conditions; the sets the reader would refuse refused; and the
 * teacher's answer checked as the batch check checks one.
 */
#include "exercisemaker/exercisemaker.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"
#include "tests/common/file_bytes.h"

namespace {

// The name is taken relative to the fixture folder, so a test can also climb out of it, as the
// popup example does with "../../examples". A file that cannot be read is recorded as a failure,
// and the test goes on.
std::string Fixture(const char *name)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes((std::string(LUMEVRA_FIXTURE_DIR) + "/" + name).c_str(), &bytes)) << name;
    return bytes;
}

/* The settings of a file's body, with the exercise it holds. */
SettingsImage Settings(const std::string &body, Exercise *exercise = 0)
{
    // The statics are overwritten by each call, but the image is returned by value, so the
    // settings of two calls can be used side by side. The exercise is different: it is written
    // straight into the caller's object, or into ignored when the caller wants none.
    static SettingsImage image;
    static Exercise ignored;
    SettingsFileError error;
    // The 16 characters compared are the word "lumevra-settings". A body without it gets the
    // header line, so the tables can give bare keys, and an empty body stands for the default
    // settings. A complete file passes through unchanged.
    std::string file = body.compare(0, 16, "lumevra-settings") == 0 ? body : "lumevra-settings 1\n" + body;
    EXPECT_TRUE(ParseExerciseFile(file.data(), (uint32_t)file.size(), &image, exercise ? exercise : &ignored, &error))
        << error.message;
    return image;
}

// The static buffer still holds the previous name, so it is cleared first. The return copies the
// text into a std::string, which is why names of several candidates can be kept together.
std::string Name(const CandidateList &list, const Candidate &c)
{
    static char bytes[2048];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    AppendCandidateName(&out, list, c);
    return out.text;
}

/* The candidates' names, of one group (-1: all), ticked ones only. */
std::vector<std::string> Names(const CandidateList &list, int group, bool tickedOnly = false)
{
    // The order of the rows is kept. With group -1 and no tick filter, names[i] is therefore the
    // name of list.rows[i], and the candidates test relies on this when it walks both by one
    // index.
    std::vector<std::string> names;
    for (int i = 0; i < list.count; i++)
        if ((group < 0 || list.rows[i].group == group) && (!tickedOnly || list.rows[i].ticked))
            names.push_back(Name(list, list.rows[i]));
    return names;
}

bool Holds(const std::vector<std::string> &names, const std::string &name)
{
    for (const std::string &n : names)
        if (n == name)
            return true;
    return false;
}

/* Ticks exactly the candidates of these names; each must be there. */
void TickOnly(CandidateList *list, const std::vector<std::string> &names)
{
    // A new list comes with its default ticks, so these go first or they would add conditions the
    // test did not ask for. The order of names has no effect, since the ticks are flags on rows
    // that stay where they are.
    for (int i = 0; i < list->count; i++)
        list->rows[i].ticked = 0;
    for (const std::string &name : names) {
        bool found = false;
        for (int i = 0; i < list->count; i++)
            if (Name(*list, list->rows[i]) == name) {
                list->rows[i].ticked = 1;
                found = true;
            }
        EXPECT_TRUE(found) << "no candidate " << name;
    }
}

// One list serves all the tests: each call fills it again and the reference returned is the same
// object. Finish with one list before asking for the next; ticks set by hand are lost at the next
// call.
CandidateList &List(const SettingsImage &settings, int32_t margin = SIZE_MARGIN_DEFAULT)
{
    static CandidateList list;
    ListCandidates(settings, 0, margin, &list);
    return list;
}

const char PopupAnswer[] = "window.style = WS_BORDER | WS_POPUP\nwindow.x = 100\nwindow.y = 100\n"
                           "window.width = 300\nwindow.height = 200\n";

/* ---- The candidates ----------------------------------------------------- */

struct CandidateCase {
    const char *what;
    const char *settings;
    // The group that present, ticked and unticked are looked up in. absent is looked up in the
    // whole list instead, so a name there must not turn up under another group either.
    int group;
    std::vector<std::string> present;   /* candidates of the group */
    std::vector<std::string> absent;
    std::vector<std::string> ticked;    /* ticked at first */
    // Passes for a name that is no candidate at all, since the test only asks that it is not among
    // the ticked ones. The rows therefore give these names under present as well.
    std::vector<std::string> unticked;
};

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so a popup with a border alone still lacks it,
// and WS_DLGFRAME gets no candidate of its own. WS_OVERLAPPED and WS_EX_LEFT are 0 and cannot be
// tested as bits, so they must be missing in either form. The file tests below run over these rows
// too, so a new row is also written and read back.
const CandidateCase CandidateCases[] = {
    {"a popup: the kind first, the bits the system adds, the parts of the dropped WS_OVERLAPPEDWINDOW",
     PopupAnswer, GROUP_STYLES,
     {"WS_POPUP: должен быть", "WS_BORDER: должен быть", "WS_CLIPSIBLINGS: должен быть", "WS_VISIBLE: должен быть",
      "WS_CAPTION: должен отсутствовать", "WS_SYSMENU: должен отсутствовать", "WS_THICKFRAME: должен отсутствовать",
      "WS_MINIMIZEBOX: должен отсутствовать", "WS_MAXIMIZEBOX: должен отсутствовать",
      "WS_CHILD: должен отсутствовать"},
     {"WS_OVERLAPPED: должен отсутствовать", "WS_OVERLAPPED: должен быть", "WS_DLGFRAME: должен отсутствовать",
      "WS_GROUP: должен отсутствовать", "WS_OVERLAPPEDWINDOW: должен отсутствовать"},
     {"WS_POPUP: должен быть", "WS_CAPTION: должен отсутствовать", "WS_THICKFRAME: должен отсутствовать"},
     {"WS_BORDER: должен быть", "WS_CLIPSIBLINGS: должен быть", "WS_VISIBLE: должен быть",
      "WS_CHILD: должен отсутствовать"}},
    {"the defaults: WS_OVERLAPPEDWINDOW once, and none of its parts", "", GROUP_STYLES,
     {"WS_OVERLAPPEDWINDOW: должен быть", "WS_CLIPSIBLINGS: должен быть", "WS_POPUP: должен отсутствовать"},
     {"WS_CAPTION: должен быть", "WS_SYSMENU: должен быть", "WS_BORDER: должен быть", "WS_OVERLAPPED: должен быть"},
     {},
     {"WS_OVERLAPPEDWINDOW: должен быть", "WS_POPUP: должен отсутствовать"}},
    {"an extended style: the edge asked for, the one the system adds by itself",
     "window.exstyle = WS_EX_CLIENTEDGE\n", GROUP_EX_STYLES,
     {"WS_EX_CLIENTEDGE: должен быть", "WS_EX_WINDOWEDGE: должен быть", "WS_EX_TOPMOST: должен отсутствовать"},
     {"WS_EX_OVERLAPPEDWINDOW: должен быть", "WS_EX_LEFT: должен быть"},
     {"WS_EX_CLIENTEDGE: должен быть"},
     {"WS_EX_WINDOWEDGE: должен быть", "WS_EX_TOPMOST: должен отсутствовать"}},
    {"a class style", "class.style = CS_DBLCLKS | CS_HREDRAW\n", GROUP_CLASS_STYLES,
     {"CS_DBLCLKS: должен быть", "CS_HREDRAW: должен быть", "CS_NOCLOSE: должен отсутствовать"},
     {"CS_DBLCLKS: должен отсутствовать"},
     {"CS_DBLCLKS: должен быть", "CS_HREDRAW: должен быть"},
     {"CS_NOCLOSE: должен отсутствовать"}},
    {"the class's fields", "class.cursor = IDC_CROSS\n", GROUP_CLASS_FIELDS,
     {"курсор: IDC_CROSS", "значок: IDI_APPLICATION", "функция окна: ExperimentalWndProc"},
     {"курсор: IDC_ARROW"},
     {"курсор: IDC_CROSS"},
     {"значок: IDI_APPLICATION"}},
    {"the state after ShowWindow", "display.show = SW_SHOWMAXIMIZED\n", GROUP_STATE,
     {"состояние: maximized"}, {"состояние: normal"}, {"состояние: maximized"}, {}},
    {"the size, around today's", PopupAnswer, GROUP_SIZE,
     {"ширина: 250..350", "высота: 150..250"}, {}, {"ширина: 250..350", "высота: 150..250"}, {}},
    {"a size the settings leave to the screen is none", "", GROUP_SIZE, {}, {"ширина: 0..50"}, {}, {}},
    {"the parent", "window.style = WS_CHILD\nwindow.parent = hMainWnd\n", GROUP_PARENT,
     {"родительское окно: hMainWnd"}, {"родительское окно: NULL"}, {"родительское окно: hMainWnd"}, {}},
    {"the event", "display.event = WM_LBUTTONDOWN\n", GROUP_EVENT,
     {"событие: WM_LBUTTONDOWN"}, {}, {"событие: WM_LBUTTONDOWN"}, {}},
    {"the text", "display.text = \"Privet\"\n", GROUP_TEXT, {"текст: «Privet»"}, {}, {"текст: «Privet»"}, {}},
    {"the caption, the defaults'", "", GROUP_CAPTION, {"заголовок: «Настраиваемое окно»"}, {}, {},
     {"заголовок: «Настраиваемое окно»"}},
};

TEST(ExerciseCandidates, ComeByGroupAsTheReadoutNamesThemAndTheDefaultsTickedAsSaid)
{
    for (const CandidateCase &c : CandidateCases) {
        SCOPED_TRACE(c.what);
        CandidateList &list = List(Settings(c.settings));
        ASSERT_EQ(list.refusal, nullptr);
        std::vector<std::string> group = Names(list, c.group), ticked = Names(list, c.group, true);
        for (const std::string &n : c.present)
            EXPECT_TRUE(Holds(group, n)) << "missing: " << n;
        for (const std::string &n : c.absent)
            EXPECT_FALSE(Holds(Names(list, -1), n)) << "listed: " << n;
        for (const std::string &n : c.ticked)
            EXPECT_TRUE(Holds(ticked, n)) << "not ticked: " << n;
        for (const std::string &n : c.unticked)
            EXPECT_FALSE(Holds(ticked, n)) << "ticked: " << n;
        /* Each name once; no row of value 0; has-candidates of one word
         * share no bit; the groups in their order. */
        std::vector<std::string> all = Names(list, -1);
        // For each of the three style words, the bits already claimed by a candidate that must be
        // present. With the defaults WS_OVERLAPPEDWINDOW claims 00CF0000 in hexadecimal; a second
        // candidate for WS_CAPTION, 00C00000, would overlap it and fail.
        uint32_t had[STYLE_WORDS] = {0, 0, 0};
        for (int i = 0; i < list.count; i++) {
            const Candidate &k = list.rows[i];
            EXPECT_EQ(std::count(all.begin(), all.end(), all[i]), 1) << all[i];
            if (i > 0) {
                EXPECT_LE(list.rows[i - 1].group, k.group) << all[i];
            }
            // The facts below STYLE_WORDS are the style words and index had directly. Others, such
            // as the width or the caption, have no option row of bits, and going on with them
            // would index past the array.
            if (k.condition.fact >= STYLE_WORDS)
                continue;
            const OptionEntry *rows = k.condition.fact == FACT_STYLE     ? WindowStyleOptions
                                      : k.condition.fact == FACT_EXSTYLE ? ExStyleOptions
                                                                         : ClassStyleOptions;
            // For a style, condition.value is the number of a row in the option table, not the
            // bits themselves, so the constant's value has to be fetched from the table chosen
            // above.
            uint32_t value = rows[k.condition.value].value;
            EXPECT_NE(value, 0u) << all[i];
            // Candidates that must be absent are left out of the overlap check, because they may
            // share bits with one that must be present: the popup has WS_BORDER and lacks
            // WS_CAPTION, which contains that bit.
            if (!k.condition.lacks) {
                EXPECT_EQ(had[k.condition.fact] & value, 0u) << all[i];
                had[k.condition.fact] |= value;
            }
        }
    }
}

TEST(ExerciseCandidates, TheDefaultsTickNothingAndNoWindowGivesNone)
{
    SettingsImage defaults;
    StartupSettingsImage(&defaults);
    EXPECT_TRUE(Names(List(defaults), -1, true).empty());
    // Windows creates no child window without a parent, so these settings show nothing to make an
    // exercise of. The list must then say why in refusal and hold no rows. The names of the
    // defaults were copied and examined before this call fills the shared list again.
    CandidateList &none = List(Settings("window.style = WS_CHILD\n"));
    EXPECT_NE(none.refusal, nullptr);
    EXPECT_EQ(none.count, 0);
}

TEST(ExerciseCandidates, TheMarginSetsTheRange)
{
    // The range is the size less and plus the margin: 300 with 10 gives 290..310. With 500 the
    // lower end would be -200 and stops at 0, while the upper end is 800.
    EXPECT_TRUE(Holds(Names(List(Settings(PopupAnswer), 10), GROUP_SIZE), "ширина: 290..310"));
    EXPECT_TRUE(Holds(Names(List(Settings(PopupAnswer), 500), GROUP_SIZE), "ширина: 0..800"));
}

/* ---- How the batch check decides ---------------------------------------- */

TEST(ExerciseCandidates, SayHowTheBatchCheckDecidesThemByTheRulesReasons)
{
    // The same window but for its show command, which SW_SHOWDEFAULT takes from what the process
    // was started with. The list is made from the plain settings, so against those each candidate
    // must be met and carry no reason.
    SettingsImage shown = Settings(std::string(PopupAnswer) + "display.show = SW_SHOWDEFAULT\n");
    CandidateList &list = List(Settings(PopupAnswer));
    for (int i = 0; i < list.count; i++) {
        const Candidate &c = list.rows[i];
        CandidateDecision own, startup;
        DecideCandidate(list, c, Settings(PopupAnswer), &own);
        EXPECT_EQ(own.verdict, CONDITION_MET) << Name(list, c);
        EXPECT_EQ(own.why, nullptr);
        DecideCandidate(list, c, shown, &startup);
        // The facts that hang on the show command: the state, the size, which a maximized or
        // minimized window does not keep, and the three style bits that showing a window changes.
        // The remaining candidates must still be met under SW_SHOWDEFAULT.
        bool stateOfStartup = c.condition.fact == FACT_STATE || c.condition.fact == FACT_WIDTH ||
                              c.condition.fact == FACT_HEIGHT ||
                              (c.condition.fact == FACT_STYLE && (c.condition.value == WINDOW_STYLE_ROW_VISIBLE ||
                                                               c.condition.value == WINDOW_STYLE_ROW_MINIMIZE ||
                                                               c.condition.value == WINDOW_STYLE_ROW_MAXIMIZE));
        EXPECT_EQ(startup.verdict, stateOfStartup ? CONDITION_UNDECIDED : CONDITION_MET) << Name(list, c);
        if (stateOfStartup) {
            EXPECT_STREQ(startup.why, "SW_SHOWDEFAULT берёт команду показа из параметров запуска процесса");
        }
    }
}

/* ---- The file ----------------------------------------------------------- */

const char NoCaptionTask[] = "Уберите у окна заголовок и рамку изменения размеров,\nоставьте тонкую рамку. "
                             "Размер оставьте 300 на 200.";

// Turns the list's ticks into an exercise and returns the text of its file as a copy, so the
// static buffers can serve the next call. start gives the settings the student begins with; with 0
// the file is written without them. A refusal fails the test and shows the writer's message.
std::string Written(const CandidateList &list, const char *title, const char *task, const SettingsImage *start)
{
    static Exercise exercise;
    static char bytes[EXERCISE_FILE_CAPACITY], message[512];
    TextBuffer file = {bytes, sizeof bytes, 0}, why = {message, sizeof message, 0};
    ExerciseOfTicks(list, title, task, &exercise);
    EXPECT_TRUE(WriteExerciseFile(exercise, start, &file, &why)) << why.text;
    return file.text;
}

TEST(ExerciseFile, OfTheTicksIsTheHandWrittenFile)
{
    // The fixture is compared byte for byte, comments and line ends included, so any change to the
    // layout of the file written needs the same change in the fixture.
    CandidateList &list = List(Settings(PopupAnswer));
    TickOnly(&list, {"WS_POPUP: должен быть", "WS_BORDER: должен быть", "WS_CAPTION: должен отсутствовать",
                     "WS_THICKFRAME: должен отсутствовать", "состояние: normal", "ширина: 250..350",
                     "высота: 150..250"});
    EXPECT_EQ(Written(list, "Окно без заголовка", NoCaptionTask, 0), Fixture("exercises/made/no-caption.lumevra"));
}

/* The lines of a file that are neither empty nor comments. */
std::vector<std::string> KeyLines(const std::string &file)
{
    // A comment is a line whose first character is #. The last line counts even without a line
    // end: find then gives npos, the rest of the file is taken and at moves to the end, which
    // stops the loop.
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < file.size()) {
        size_t end = file.find('\n', at);
        std::string line = file.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
        at = end == std::string::npos ? file.size() : end + 1;
    }
    return lines;
}

TEST(ExerciseFile, OfThePopupExampleRebuiltIsTheExampleKeyForKey)
{
    std::string example = Fixture("../../examples/popup/exercise.lumevra");
    static Exercise exercise;
    // One call gives both halves of the example: the exercise and the settings it starts from.
    // start is a copy, so reading the answer on the next line does not disturb it.
    SettingsImage start = Settings(example, &exercise);
    CandidateList &list = List(Settings(Fixture("../../examples/popup/answer.lumevra")));
    std::vector<std::string> names;
    // The conditions of the example are carried over to the candidates by their names, so both
    // name functions must agree to the letter. A condition that no candidate matches is reported
    // by TickOnly.
    for (int i = 0; i < exercise.count; i++) {
        static char bytes[512];
        TextBuffer name = {bytes, sizeof bytes, 0};
        TextClear(&name);
        AppendConditionName(&name, exercise, exercise.conditions[i]);
        names.push_back(name.text);
    }
    TickOnly(&list, names);
    EXPECT_EQ(KeyLines(Written(list, exercise.title, exercise.task, &start)), KeyLines(example));
}

/* Tick patterns over every candidate list of the table. */
TEST(ExerciseFile, EveryFileWrittenIsReadBackWithTheSameConditions)
{
    for (const CandidateCase &c : CandidateCases) {
        SCOPED_TRACE(c.what);
        SettingsImage settings = Settings(c.settings);
        for (int pattern = 0; pattern < 4; pattern++) {
            CandidateList &list = List(settings);
            // The four patterns tick all rows, the first row, rows 1, 3, 5 and so on, and rows 1,
            // 4, 7 and so on. A list needs at least two rows, or the last two patterns would tick
            // nothing and the writer would refuse.
            for (int i = 0; i < list.count; i++)
                list.rows[i].ticked = pattern == 0 ? 1 : pattern == 1 ? i == 0 : pattern == 2 ? i % 2 : i % 3 == 1;
            static Exercise made, read;
            // The texts hold what the file format has to escape: quotes, a line break and a
            // backslash. The task ends in two question marks and an equals sign, and the backslash
            // between the marks keeps a compiler from reading them as a trigraph.
            ExerciseOfTicks(list, "Заголовок \"в кавычках\"", "Строка\nи ещё \\ строка?\?=", &made);
            static char bytes[EXERCISE_FILE_CAPACITY], message[512];
            TextBuffer file = {bytes, sizeof bytes, 0}, why = {message, sizeof message, 0};
            ASSERT_TRUE(WriteExerciseFile(made, &settings, &file, &why)) << why.text;
            SettingsImage image;
            SettingsFileError error;
            ASSERT_TRUE(ParseExerciseFile(file.text, file.length, &image, &read, &error)) << error.message;
            EXPECT_TRUE(SameConditions(made, read));
            EXPECT_STREQ(read.task, "Строка\nи ещё \\ строка?\?=");
            // The settings went in as the start of the exercise, so the file must bring back the
            // whole image, not just the keys the conditions speak of.
            EXPECT_EQ(memcmp(&image, &settings, sizeof image), 0);
        }
    }
}

struct RefusedCase {
    const char *what;
    // Called after the ticks are set, it changes the list in place into a set that cannot be
    // written. The message is what the writer must then say.
    void (*spoil)(CandidateList *list);
    const char *message;
};

void NothingTicked(CandidateList *list)
{
    for (int i = 0; i < list->count; i++)
        list->rows[i].ticked = 0;
}

// For a size, condition.value is the lower end of the range. The width 250..350 becomes 250..249,
// the narrowest range that is empty, and these numbers appear in the message expected.
void EmptyRange(CandidateList *list)
{
    for (int i = 0; i < list->count; i++)
        if (list->rows[i].condition.fact == FACT_WIDTH)
            list->rows[i].condition.high = list->rows[i].condition.value - 1;
}

// Adds a ticked condition that WS_BORDER be absent, beside the one that it be present;
// ListCandidates itself does not list both. The new row is written just past the count, so the
// array must have room for one more.
void RequiredAndForbidden(CandidateList *list)
{
    Candidate &extra = list->rows[list->count++];
    extra = Candidate{GROUP_STYLES, ExerciseCondition{FACT_STYLE, WINDOW_STYLE_ROW_BORDER, 0, 1, 0}, 1, 0};
}

// The first refusal has a message of its own. The other two begin with the same words, that the
// program would not read such an exercise, and then give the particular reason.
const RefusedCase RefusedCases[] = {
    {"nothing ticked", NothingTicked, "Не отмечено ни одного условия: упражнению нечего проверять."},
    {"an empty range", EmptyRange, "Такое упражнение программа не прочтёт: пустой диапазон «250..249»: начало "
                                   "больше конца."},
    {"a bit required and forbidden", RequiredAndForbidden,
     "Такое упражнение программа не прочтёт: константа «WS_BORDER» и требуется, и запрещена."},
};

TEST(ExerciseFile, ASetTheReaderWouldRefuseIsRefusedWithAMessage)
{
    for (const RefusedCase &c : RefusedCases) {
        SCOPED_TRACE(c.what);
        CandidateList &list = List(Settings(PopupAnswer));
        TickOnly(&list, {"WS_BORDER: должен быть", "ширина: 250..350"});
        c.spoil(&list);
        static Exercise made;
        ExerciseOfTicks(list, "Т", "З", &made);
        static char bytes[EXERCISE_FILE_CAPACITY], message[512];
        TextBuffer file = {bytes, sizeof bytes, 0}, why = {message, sizeof message, 0};
        EXPECT_FALSE(WriteExerciseFile(made, 0, &file, &why));
        EXPECT_STREQ(why.text, c.message);
        // Emptied so that the second comparison sees what WriteTeacherAnswer wrote, not the text
        // left by WriteExerciseFile. Both must refuse the same sets with the same words.
        TextClear(&why);
        EXPECT_FALSE(WriteTeacherAnswer(made, Settings(PopupAnswer), &file, &why));
        EXPECT_STREQ(why.text, c.message);
    }
}

/* ---- The teacher's answer ----------------------------------------------- */

TEST(TeacherAnswer, IsTheSettingsWithTheExercisesLinesAndMeetsIt)
{
    // Uses the default ticks as they come. The exercise and the answer are made from the same
    // settings, so the check must find nothing to report: 0 and an empty text.
    CandidateList &list = List(Settings(PopupAnswer));
    static Exercise made;
    ExerciseOfTicks(list, "Т", "З", &made);
    static char exerciseBytes[EXERCISE_FILE_CAPACITY], answerBytes[EXERCISE_FILE_CAPACITY], message[512],
        reportBytes[4096];
    TextBuffer exercise = {exerciseBytes, sizeof exerciseBytes, 0}, answer = {answerBytes, sizeof answerBytes, 0};
    TextBuffer why = {message, sizeof message, 0}, report = {reportBytes, sizeof reportBytes, 0};
    ASSERT_TRUE(WriteExerciseFile(made, 0, &exercise, &why)) << why.text;
    ASSERT_TRUE(WriteTeacherAnswer(made, Settings(PopupAnswer), &answer, &why)) << why.text;
    EXPECT_EQ(CheckTeacherAnswer(exercise.text, exercise.length, answer.text, answer.length, &report), 0)
        << report.text;
    EXPECT_STREQ(report.text, "");
}

TEST(TeacherAnswer, NamesTheConditionItDoesNotMeetAndTheOneItCannotDecide)
{
    static const char Exercise[] = "lumevra-settings 1\nexercise.title = \"T\"\nexpect.style.has = WS_POPUP\n"
                                   "expect.state = normal\nexpect.width = 250..350\n";
    static const char Answer[] = "lumevra-settings 1\nwindow.style = WS_POPUP\nwindow.width = 500\n"
                                 "window.height = 200\ndisplay.show = SW_SHOWDEFAULT\n";
    static const char WideAnswer[] = "lumevra-settings 1\nwindow.style = WS_POPUP\nwindow.width = 500\n"
                                     "window.height = 200\n";
    static char bytes[4096];
    TextBuffer report = {bytes, sizeof bytes, 0};
    // The result agrees with the lines of the report: 1 for the one condition missed, 2 below for
    // the two undecided. The sizes leave out the literal's terminating null, which is no part of
    // the file. The report is not cleared between calls, so each check must start it afresh.
    EXPECT_EQ(CheckTeacherAnswer(Exercise, sizeof Exercise - 1, WideAnswer, sizeof WideAnswer - 1, &report), 1);
    EXPECT_STREQ(report.text, "не выполнено: ширина: 250..350, есть 500\r\n");
    // The width is 500 here too, yet it is reported as undecided and not as missed, because the
    // show command is settled before the size is compared.
    EXPECT_EQ(CheckTeacherAnswer(Exercise, sizeof Exercise - 1, Answer, sizeof Answer - 1, &report), 2);
    EXPECT_STREQ(report.text,
                 "не решить: состояние: normal — SW_SHOWDEFAULT берёт команду показа из параметров запуска процесса\r\n"
                 "не решить: ширина: 250..350 — SW_SHOWDEFAULT берёт команду показа из параметров запуска процесса\r\n");
    static const char Refused[] = "lumevra-settings 1\nexpect.width = 400..300\n";
    EXPECT_EQ(CheckTeacherAnswer(Refused, sizeof Refused - 1, WideAnswer, sizeof WideAnswer - 1, &report), -1);
    EXPECT_STREQ(report.text, "Строка 2: пустой диапазон «400..300»: начало больше конца.");
}

} // namespace
