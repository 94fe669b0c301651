/* class_fragment_test.cpp: the ClassDialog's commit: the nine lines of the
 * ClassFragment, the applied ExperimentalClassRecord, the class-menu flag,
 * and the LoadIcon, LoadCursor and GetStockObject calls it makes.
 */
#include "tests/native/documented_rows.h"
#include "tests/native/support.h"

/* The nine lines of a ClassFragment from its six variable lines. */
static std::string ClassLines(const std::string &style, const std::string &icon, const std::string &cursor,
                              const std::string &proc, const std::string &menu, const std::string &background)
{
    // The empty string at index 6 separates the assignments from RegisterClass, and the empty
    // string at the end is the ninth line. Both belong to the fragment, so dropping either one
    // breaks the whole-text comparison.
    return Lines({style, icon, cursor, proc, menu, background, "", "\tRegisterClass(&cls);", ""});
}

// Follows one commit from the dialog's choices to four results: the fragment's text, the applied
// record, the calls made on the way, and the place of the fragment in the whole program. They are
// checked together because the text and the record must describe the same class.
TEST_F(GenerationTest, ClassExampleLineForLine)
{
    Commit(ClassDialog, [] {
        // Style rows are independent ticks, so they are cleared first; the mask checked below then
        // comes from rows 5 and 10 alone, whatever was ticked before.
        SelectNone(WorkingCopy.classStyles, CLASS_STYLE_ROWS);
        WorkingCopy.classStyles[5] = 1;    /* CS_HREDRAW */
        WorkingCopy.classStyles[10] = 1;   /* CS_VREDRAW */
        SelectOnly(WorkingCopy.icons, ICON_ROWS, 7);      /* IDI_QUESTION */
        SelectOnly(WorkingCopy.cursors, CURSOR_ROWS, 3);  /* IDC_CROSS */
        WorkingCopy.wndProcChoice = 1;
        WorkingCopy.classMenuChoice = 1;
        // Row 24 is a system colour and not a stock brush, so it makes no GetStockObject call.
        // That is why three actions are expected below, where the default commit makes four.
        SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 24);   /* COLOR_WINDOW */
    });
    EXPECT_EQ(Lines({"\tcls.style = CS_HREDRAW | CS_VREDRAW;",
                     "\tcls.hIcon = LoadIcon(NULL, IDI_QUESTION);",
                     "\tcls.hCursor = LoadCursor(NULL, IDC_CROSS);",
                     "\tcls.lpfnWndProc = DefWindowProc;",
                     "\tcls.lpszMenuName = \"EXPERIMENTAL\";",
                     "\tcls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);",
                     "",
                     "\tRegisterClass(&cls);",
                     ""}),
              TextOf(ClassFragment));
    // CS_HREDRAW is 2 and CS_VREDRAW is 1, so the two ticked rows give 2 | 1 = 3.
    EXPECT_EQ(3u, ExperimentalClassRecord.style);
    EXPECT_EQ(1, classMenuExperimental);
    EXPECT_EQ(FakeProcedures[PROC_DEFAULT], ExperimentalClassRecord.lpfnWndProc);
    EXPECT_STREQ("EXPERIMENTAL", ExperimentalClassRecord.lpszMenuName);
    // Windows accepts a colour index plus one in place of a brush handle: COLOR_WINDOW is 5, so
    // the field holds 6.
    EXPECT_EQ((WinHandle)(uintptr_t)6, ExperimentalClassRecord.hbrBackground);

    std::vector<FakeCall> actions = FakeActions();
    // An ASSERT and not an EXPECT, because the checks below index the vector; with fewer calls the
    // test has to stop here.
    ASSERT_EQ(3u, actions.size());
    EXPECT_EQ(FAKE_LOAD_ICON, actions[0].kind);
    // Predefined icons and cursors belong to the system, so they are loaded with a null instance,
    // and the number is the resource identifier: 32514 for IDI_QUESTION, 32515 for IDC_CROSS. The
    // handle returned by each call must be the one stored in the record.
    EXPECT_EQ((WinHandle)0, actions[0].handle);
    EXPECT_EQ(32514, actions[0].number);
    EXPECT_EQ(actions[0].result, ExperimentalClassRecord.hIcon);
    EXPECT_EQ(FAKE_LOAD_CURSOR, actions[1].kind);
    EXPECT_EQ((WinHandle)0, actions[1].handle);
    EXPECT_EQ(32515, actions[1].number);
    EXPECT_EQ(actions[1].result, ExperimentalClassRecord.hCursor);
    EXPECT_EQ(FAKE_SET_WINDOW_TEXT, actions[2].kind);

    /* The fragment stands at lines 20 to 28 of the program, and the class
     * menu brings the command block into the window procedure. */
    std::vector<std::string> lines = SplitLines(TextOf(SourceText));
    ASSERT_GT(lines.size(), 60u);
    EXPECT_EQ("\tcls.style = CS_HREDRAW | CS_VREDRAW;", lines[19]);
    // The style line is index 0 of the fragment and stands at index 19 of the program;
    // RegisterClass is index 7 of the fragment, hence 19 + 7 = 26.
    EXPECT_EQ("\tRegisterClass(&cls);", lines[26]);
    EXPECT_EQ("\tcase WM_COMMAND:", lines[60]);
}

TEST_F(GenerationTest, DefaultClassCommitCallsInOrder)
{
    // Commits without an edit, so the calls and the record come from the default choices. The
    // order matters here: icon, cursor, background brush, and the window text last.
    Commit(ClassDialog);
    std::vector<FakeCall> actions = FakeActions();
    ASSERT_EQ(4u, actions.size());
    EXPECT_EQ(FAKE_LOAD_ICON, actions[0].kind);
    EXPECT_EQ(32512, actions[0].number);
    EXPECT_EQ(FAKE_LOAD_CURSOR, actions[1].kind);
    EXPECT_EQ(32512, actions[1].number);
    EXPECT_EQ(FAKE_GET_STOCK_OBJECT, actions[2].kind);
    // WHITE_BRUSH is stock object 0, so a zero here is a real request for a brush and not a
    // missing one.
    EXPECT_EQ(0, actions[2].number);
    EXPECT_EQ(FAKE_SET_WINDOW_TEXT, actions[3].kind);
    EXPECT_EQ(actions[0].result, ExperimentalClassRecord.hIcon);
    EXPECT_EQ(actions[1].result, ExperimentalClassRecord.hCursor);
    EXPECT_EQ(actions[2].result, ExperimentalClassRecord.hbrBackground);
    EXPECT_EQ(0u, ExperimentalClassRecord.style);
    EXPECT_EQ(FakeProcedures[PROC_EXPERIMENTAL], ExperimentalClassRecord.lpfnWndProc);
    EXPECT_EQ((const char *)0, ExperimentalClassRecord.lpszMenuName);
    EXPECT_EQ(0, classMenuExperimental);
    // The class fragment takes 263 characters of the default program from offset 505, and the
    // window fragment's test starts where this one ends, at 505 + 263. A fixture edit that moves
    // or resizes this part needs the numbers changed in both tests.
    EXPECT_EQ(ReadFixture("default_program.txt").substr(505, 263), TextOf(ClassFragment));
}

/* Class styles: none, all, and single rows; the list in table order. */
struct ClassStyleCase {
    const char *name;
    // Row numbers in the order they are ticked, which may differ from the table order that the
    // written list follows.
    std::vector<int> rows;
    const char *line;
    uint32_t style;
};

class ClassStyles : public GenerationTest, public ::testing::WithParamInterface<ClassStyleCase> {};

// Checks the same ticks twice, as the names joined in the style line and as the mask in the
// record, so that a name paired with the wrong bit shows up.
TEST_P(ClassStyles, ListAndMask)
{
    const ClassStyleCase &c = GetParam();
    Commit(ClassDialog, [&] {
        SelectNone(WorkingCopy.classStyles, CLASS_STYLE_ROWS);
        for (int r : c.rows)
            WorkingCopy.classStyles[r] = 1;
    });
    EXPECT_EQ(std::string(c.line), SplitLines(TextOf(ClassFragment))[0]);
    EXPECT_EQ(c.style, ExperimentalClassRecord.style);
    // However many styles are joined, they stay on one line, so the fragment keeps its nine lines
    // and the fixed indexes used by the other tests hold.
    EXPECT_EQ(9u, SplitLines(TextOf(ClassFragment)).size());
}

// The masks are the OR of the rows' values. For OwnDcAndSaveBits, 0x20 | 0x800 = 0x820. With all
// rows ticked, 0x7000 + 0xA00 + 0xEB = 0x7AEB. TickedBackwards ticks row 10 before row 5, yet
// CS_HREDRAW, row 5, must still be written first.
static const ClassStyleCase ClassStyleCases[] = {
    {"None", {}, "\tcls.style = 0;", 0},
    {"All", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     "\tcls.style = CS_BYTEALIGNCLIENT | CS_BYTEALIGNWINDOW | CS_CLASSDC | CS_DBLCLKS | CS_GLOBALCLASS | "
     "CS_HREDRAW | CS_NOCLOSE | CS_OWNDC | CS_PARENTDC | CS_SAVEBITS | CS_VREDRAW;",
     0x7AEB},
    {"TickedBackwards", {10, 5}, "\tcls.style = CS_HREDRAW | CS_VREDRAW;", 3},
    {"DblClks", {3}, "\tcls.style = CS_DBLCLKS;", 0x8},
    {"OwnDcAndSaveBits", {7, 9}, "\tcls.style = CS_OWNDC | CS_SAVEBITS;", 0x820},
};

// The generator turns the name field into the test's name, so each name must be unique in the
// table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ClassStyles, ::testing::ValuesIn(ClassStyleCases),
                         [](const ::testing::TestParamInfo<ClassStyleCase> &info) { return std::string(info.param.name); });

/* Every row of the icon, cursor and background groups: its line, what the
 * record gets and which call it makes ("NULL" rows: none). One row per
 * group: the line of the fragment it writes, the call that loads its
 * handle, the record field, and the line of a loaded row. */
struct RadioGroupCase {
    const char *label;
    // Serves as the key for DocumentedRowsOf, which gives the expected names and values of this
    // group's rows.
    const OptionEntry *table;
    // Points into the global WorkingCopy, so one test body can select a row in whichever group the
    // case names.
    int32_t *flags;
    int count;
    size_t line;                 /* index in the ClassFragment */
    const char *nullLine;
    FakeCallKind call;
    // Points into the global ExperimentalClassRecord and is read after the commit, so it shows the
    // value just applied.
    WinHandle *field;
    /* The line of row r, and whether the row's handle is loaded by the
     * call; a system colour is no call but the colour index + 1. */
    std::string (*lineOf)(int row, const char *name);
    // Asked only for rows above 0; the test handles the "NULL" row first, as that row has neither
    // a call nor a lineOf text.
    bool (*loads)(int row);
};

static std::string IconLine(int, const char *name)
{
    return std::string("\tcls.hIcon = LoadIcon(NULL, ") + name + ");";
}
static std::string CursorLine(int, const char *name)
{
    return std::string("\tcls.hCursor = LoadCursor(NULL, ") + name + ");";
}
// Rows 1 to 7 are stock objects and later rows are system colours. Row 7 gives
// GetStockObject(WHITE_BRUSH), while row 23 gives (COLOR_SCROLLBAR + 1).
static std::string BackgroundLine(int row, const char *name)
{
    return row <= 7 ? std::string("\tcls.hbrBackground = (HBRUSH)GetStockObject(") + name + ");"
                    : std::string("\tcls.hbrBackground = (HBRUSH)(") + name + " + 1);";
}
static bool AlwaysLoads(int) { return true; }
// Uses the same limit, row 7, as BackgroundLine. The two must change together, or the expected
// text and the expected call would disagree about a row.
static bool StockRowLoads(int row) { return row <= 7; }

enum RadioGroup { GROUP_ICON, GROUP_CURSOR, GROUP_BACKGROUND };   /* index in RadioGroups */
// The order must match the RadioGroup enum, which indexes this array. The numbers 1, 2 and 5 are
// the places of the icon, cursor and background lines among the nine lines of the fragment.
static const RadioGroupCase RadioGroups[] = {
    {"Icon", IconOptions, WorkingCopy.icons, ICON_ROWS, 1, "\tcls.hIcon = NULL;",
     FAKE_LOAD_ICON, &ExperimentalClassRecord.hIcon, IconLine, AlwaysLoads},
    {"Cursor", CursorOptions, WorkingCopy.cursors, CURSOR_ROWS, 2, "\tcls.hCursor = NULL;",
     FAKE_LOAD_CURSOR, &ExperimentalClassRecord.hCursor, CursorLine, AlwaysLoads},
    {"Background", BackgroundOptions, WorkingCopy.backgrounds, BACKGROUND_ROWS, 5, "\tcls.hbrBackground = NULL;",
     FAKE_GET_STOCK_OBJECT, &ExperimentalClassRecord.hbrBackground, BackgroundLine, StockRowLoads},
};

struct RadioRowCase {
    // Points at an element of RadioGroups, which lets the test recognise its own group by address.
    const RadioGroupCase *group;
    int row;
};

// Expands each group into one case per row, from row 0 up to its count, so a row added to a table
// is tested once the count grows.
static std::vector<RadioRowCase> AllRadioRows()
{
    std::vector<RadioRowCase> cases;
    for (const RadioGroupCase &g : RadioGroups)
        for (int r = 0; r < g.count; r++)
            cases.push_back({&g, r});
    return cases;
}

class ClassRadioRows : public GenerationTest, public ::testing::WithParamInterface<RadioRowCase> {};

TEST_P(ClassRadioRows, LineRecordAndCall)
{
    const RadioGroupCase &g = *GetParam().group;
    const int row = GetParam().row;
    // Only one group is changed; the other choices keep their defaults, and the loop below relies
    // on that.
    Commit(ClassDialog, [&] { SelectOnly(g.flags, g.count, row); });
    std::vector<std::string> lines = SplitLines(TextOf(ClassFragment));
    ASSERT_EQ(9u, lines.size());

    /* The other two groups keep their default row: one call each. */
    for (const RadioGroupCase &other : RadioGroups)
        if (&other != &g) {
            EXPECT_EQ(1u, FakeActionsOf(other.call).size()) << other.label;
        }

    // The expected name and value come from the documented rows, not from the option table being
    // tested, so a wrong entry there cannot confirm itself.
    const DocumentedRow &doc = DocumentedRowsOf(g.table)[row];
    std::vector<FakeCall> calls = FakeActionsOf(g.call);
    // Row 0 is tested before loads(), because both loads functions would answer true for it
    // although it makes no call.
    if (row == 0) {
        EXPECT_EQ(g.nullLine, lines[g.line]);
        EXPECT_EQ((WinHandle)0, *g.field);
        EXPECT_TRUE(calls.empty());
    } else if (g.loads(row)) {
        EXPECT_EQ(g.lineOf(row, doc.name), lines[g.line]);
        ASSERT_EQ(1u, calls.size());
        // GetStockObject takes no instance, so the handle is checked only for icons and cursors.
        if (g.call != FAKE_GET_STOCK_OBJECT) {
            EXPECT_EQ((WinHandle)0, calls[0].handle) << "a system resource: no instance";
        }
        EXPECT_EQ((int64_t)doc.value, calls[0].number);
        EXPECT_EQ(calls[0].result, *g.field);
    } else {
        EXPECT_EQ(g.lineOf(row, doc.name), lines[g.line]);
        EXPECT_TRUE(calls.empty());
        // The added one keeps colour index 0 apart from a null brush.
        EXPECT_EQ((WinHandle)(uintptr_t)(doc.value + 1), *g.field);
    }
}

// Builds names such as Icon7_IDI_QUESTION. The label and row number already make a name unique, so
// rows that share a value cannot clash.
static std::string RadioRowName(const ::testing::TestParamInfo<RadioRowCase> &info)
{
    const RadioGroupCase &g = *info.param.group;
    return std::string(g.label) + Decimal(info.param.row) + "_" + DocumentedRowsOf(g.table)[info.param.row].name;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, ClassRadioRows, ::testing::ValuesIn(AllRadioRows()), RadioRowName);

/* The three "NULL" rows at once: no load of any kind. */
TEST_F(GenerationTest, NullIconCursorAndBackgroundMakeNoCall)
{
    Commit(ClassDialog, [] {
        SelectOnly(WorkingCopy.icons, ICON_ROWS, 0);
        SelectOnly(WorkingCopy.cursors, CURSOR_ROWS, 0);
        SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 0);
    });
    EXPECT_EQ(ClassLines("\tcls.style = 0;", "\tcls.hIcon = NULL;", "\tcls.hCursor = NULL;",
                         "\tcls.lpfnWndProc = ExperimentalWndProc;", "\tcls.lpszMenuName = NULL;",
                         "\tcls.hbrBackground = NULL;"),
              TextOf(ClassFragment));
    std::vector<FakeCall> actions = FakeActions();
    // Setting the window text is the one action left, which also rules out an unexpected call of
    // another kind.
    ASSERT_EQ(1u, actions.size());
    EXPECT_EQ(FAKE_SET_WINDOW_TEXT, actions[0].kind);
    EXPECT_EQ((WinHandle)0, ExperimentalClassRecord.hIcon);
    EXPECT_EQ((WinHandle)0, ExperimentalClassRecord.hCursor);
    EXPECT_EQ((WinHandle)0, ExperimentalClassRecord.hbrBackground);
}

/* Rows that share a value load the same object under their own names. */
struct SharedValueCase {
    const char *name;
    RadioGroup group;
    int rowA;
    int rowB;
    const char *lineA;
    const char *lineB;
    // The identifier both rows must pass to the load call, for example 32513 for IDI_HAND and
    // IDI_ERROR.
    int64_t number;
};

class ClassSharedValues : public GenerationTest, public ::testing::WithParamInterface<SharedValueCase> {};

TEST_P(ClassSharedValues, SameObjectOwnNames)
{
    const SharedValueCase &c = GetParam();
    std::string lines[2];
    // Starts at -1, which no case expects, so a number that was not filled in cannot pass for a
    // real one.
    int64_t numbers[2] = {-1, -1};
    const int rows[2] = {c.rowA, c.rowB};
    const RadioGroupCase &g = RadioGroups[c.group];
    for (int k = 0; k < 2; k++) {
        // Each pass must count its own call; without clearing, the second pass would see two calls
        // and stop at the ASSERT.
        FakeClearCalls();
        Commit(ClassDialog, [&] { SelectOnly(g.flags, g.count, rows[k]); });
        lines[k] = SplitLines(TextOf(ClassFragment))[g.line];
        std::vector<FakeCall> calls = FakeActionsOf(g.call);
        ASSERT_EQ(1u, calls.size());
        numbers[k] = calls[0].number;
    }
    EXPECT_EQ(std::string(c.lineA), lines[0]);
    EXPECT_EQ(std::string(c.lineB), lines[1]);
    EXPECT_EQ(c.number, numbers[0]);
    EXPECT_EQ(c.number, numbers[1]);
}

static const SharedValueCase SharedValueCases[] = {
    {"HandAndError", GROUP_ICON, 5, 3, "\tcls.hIcon = LoadIcon(NULL, IDI_HAND);", "\tcls.hIcon = LoadIcon(NULL, IDI_ERROR);", 32513},
    {"AsteriskAndInformation", GROUP_ICON, 2, 6, "\tcls.hIcon = LoadIcon(NULL, IDI_ASTERISK);",
     "\tcls.hIcon = LoadIcon(NULL, IDI_INFORMATION);", 32516},
    {"ExclamationAndWarning", GROUP_ICON, 4, 8, "\tcls.hIcon = LoadIcon(NULL, IDI_EXCLAMATION);",
     "\tcls.hIcon = LoadIcon(NULL, IDI_WARNING);", 32515},
    {"HollowAndNullBrush", GROUP_BACKGROUND, 4, 6, "\tcls.hbrBackground = (HBRUSH)GetStockObject(HOLLOW_BRUSH);",
     "\tcls.hbrBackground = (HBRUSH)GetStockObject(NULL_BRUSH);", 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClassSharedValues, ::testing::ValuesIn(SharedValueCases),
                         [](const ::testing::TestParamInfo<SharedValueCase> &info) { return std::string(info.param.name); });

/* Background rows 0, 7 and 23 all hold 0 and mean three different things. */
TEST_F(GenerationTest, BackgroundRowsWithValueZero)
{
    // COLOR_SCROLLBAR is colour index 0, so the record gets 0 + 1 = 1 and no stock object is asked
    // for.
    Commit(ClassDialog, [] { SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 23); });
    EXPECT_EQ("\tcls.hbrBackground = (HBRUSH)(COLOR_SCROLLBAR + 1);", SplitLines(TextOf(ClassFragment))[5]);
    EXPECT_EQ((WinHandle)(uintptr_t)1, ExperimentalClassRecord.hbrBackground);
    EXPECT_TRUE(FakeActionsOf(FAKE_GET_STOCK_OBJECT).empty());

    FakeClearCalls();
    // The same value 0 is now a stock object number: GetStockObject(0) is called and its handle is
    // stored.
    Commit(ClassDialog, [] { SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 7); });
    EXPECT_EQ("\tcls.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);", SplitLines(TextOf(ClassFragment))[5]);
    std::vector<FakeCall> stock = FakeActionsOf(FAKE_GET_STOCK_OBJECT);
    ASSERT_EQ(1u, stock.size());
    EXPECT_EQ(0, stock[0].number);
    EXPECT_EQ(stock[0].result, ExperimentalClassRecord.hbrBackground);

    FakeClearCalls();
    // Here the field itself is zero. The calls were cleared just before, so the empty list below
    // speaks for this commit alone.
    Commit(ClassDialog, [] { SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 0); });
    EXPECT_EQ("\tcls.hbrBackground = NULL;", SplitLines(TextOf(ClassFragment))[5]);
    EXPECT_EQ((WinHandle)0, ExperimentalClassRecord.hbrBackground);
    EXPECT_TRUE(FakeActionsOf(FAKE_GET_STOCK_OBJECT).empty());
}

/* Window procedure and class menu choices. */
struct ClassChoiceCase {
    const char *name;
    // Also the index into FakeProcedures, so the choices and that array must keep the same order:
    // 0 experimental, 1 default, 2 main.
    int32_t procChoice;
    int32_t menuChoice;
    const char *procLine;
    const char *menuLine;
    const char *menuName;   /* null: no class menu */
    // Expected classMenuExperimental: 1 for menu choice 1, and 0 for no menu or the main menu.
    int32_t experimental;
};

class ClassChoices : public GenerationTest, public ::testing::WithParamInterface<ClassChoiceCase> {};

TEST_P(ClassChoices, LinesRecordAndFlag)
{
    const ClassChoiceCase &c = GetParam();
    Commit(ClassDialog, [&] {
        WorkingCopy.wndProcChoice = c.procChoice;
        WorkingCopy.classMenuChoice = c.menuChoice;
    });
    std::vector<std::string> lines = SplitLines(TextOf(ClassFragment));
    ASSERT_EQ(9u, lines.size());
    EXPECT_EQ(std::string(c.procLine), lines[3]);
    EXPECT_EQ(std::string(c.menuLine), lines[4]);
    EXPECT_EQ(FakeProcedures[c.procChoice], ExperimentalClassRecord.lpfnWndProc);
    // A null name needs its own branch: the record must then hold a null pointer, not an empty
    // string.
    if (c.menuName)
        EXPECT_STREQ(c.menuName, ExperimentalClassRecord.lpszMenuName);
    else
        EXPECT_EQ((const char *)0, ExperimentalClassRecord.lpszMenuName);
    EXPECT_EQ(c.experimental, classMenuExperimental);
    EXPECT_TRUE(FakeActionsOf(FAKE_LOAD_MENU).empty()) << "the class menu is named, not loaded";
}

// The last two rows keep the main procedure and change only the menu, which shows that the flag
// follows the menu choice and not the procedure.
static const ClassChoiceCase ClassChoiceCases[] = {
    {"ExperimentalProcNoMenu", 0, 0, "\tcls.lpfnWndProc = ExperimentalWndProc;", "\tcls.lpszMenuName = NULL;", 0, 0},
    {"DefaultProcExperimentalMenu", 1, 1, "\tcls.lpfnWndProc = DefWindowProc;", "\tcls.lpszMenuName = \"EXPERIMENTAL\";",
     "EXPERIMENTAL", 1},
    {"MainProcMainMenu", 2, 2, "\tcls.lpfnWndProc = MainWndProc;", "\tcls.lpszMenuName = \"MAINWNDMENU\";",
     "MAINWNDMENU", 0},
    {"MainProcExperimentalMenu", 2, 1, "\tcls.lpfnWndProc = MainWndProc;", "\tcls.lpszMenuName = \"EXPERIMENTAL\";",
     "EXPERIMENTAL", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClassChoices, ::testing::ValuesIn(ClassChoiceCases),
                         [](const ::testing::TestParamInfo<ClassChoiceCase> &info) { return std::string(info.param.name); });

/* The class menu alone adds and removes the command block. */
TEST_F(GenerationTest, ClassMenuAloneAddsAndRemovesTheCommandBlock)
{
    Commit(ClassDialog, [] { WorkingCopy.classMenuChoice = 1; });
    std::string handler = TextOf(HandlerFragment);
    EXPECT_EQ(0u, handler.find("\tcase WM_COMMAND:\r\n"));
    // Searching for the handler joined to SourceTail proves that the block stands directly before
    // the tail, not just somewhere in the program.
    EXPECT_NE(std::string::npos, TextOf(SourceText).find(handler + SourceTail));

    // Choice 2 also names a menu, yet the block goes away; only the experimental menu brings it
    // in.
    Commit(ClassDialog, [] { WorkingCopy.classMenuChoice = 2; });
    EXPECT_EQ("", TextOf(HandlerFragment));
    Commit(ClassDialog, [] { WorkingCopy.classMenuChoice = 1; });
    EXPECT_EQ(handler, TextOf(HandlerFragment));
    Commit(ClassDialog, [] { WorkingCopy.classMenuChoice = 0; });
    EXPECT_EQ("", TextOf(HandlerFragment));
    // After adding and removing the block twice, the program must equal the default fixture
    // exactly, so no trace of an earlier commit may stay in the text.
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
}
