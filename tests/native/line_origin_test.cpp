/* line_origin_test.cpp: the origin of every line of the program text: the
 * parts of the default program, the start-up origins against those the
 * fragment builders give for the defaults, and a table of settings that
 * reaches every option table with the rows expected behind its lines (each
 * row's span is the text of its constant, as the table names it), and the
 * rows the text never writes.
 */
#include "tests/native/support.h"

#include <string.h>

#include "codegen/origin.h"

namespace {

// Commits dialog settings, then checks the origin record in SourceOrigins against the generated
// text in SourceText, line by line. A line's record holds a program part and a run of entries in
// the shared rows array; an entry names an option table, one of its rows and a span of the line.
// RowsOfLine renders that record and Words renders an expectation in the same format, so a
// mismatch prints as two readable strings. ExpectWholeRecord adds the checks that must hold
// whatever the settings are. The helpers read the globals as they stand, so settings have to be
// committed first.
int TableOf(const OptionEntry *rows)
{
    return (int)(OptionTableOf(rows) - OptionTables);
}

/* The rows behind line `line` of the program, as "table:row=span" words. */
std::string RowsOfLine(size_t line)
{
    // The text is split afresh on each call, so the result follows the latest build. `line` counts
    // from 0 and must be below the number of lines, as nothing here checks it.
    std::vector<std::string> lines = SplitLines(TextOf(SourceText));
    const LineOrigin &origin = SourceOrigins.lines[line];
    std::string words;
    // The rows of a line lie next to each other in the shared array, so firstRow and rowCount are
    // enough to find them.
    for (int k = 0; k < origin.rowCount; k++) {
        const OriginRow &r = SourceOrigins.rows[origin.firstRow + k];
        std::string row = r.row == ORIGIN_NO_ROW ? "none" : std::to_string(r.row);
        // The span is half-open. In "\tcls.style = 0;" the value "0" has start 13 and end 14, as
        // the tab takes offset 0, and substr(13, 1) gives "0". A bad span yields the marker text,
        // which fails the comparison readably where substr could throw.
        std::string span = r.end <= lines[line].size() && r.start < r.end
                               ? lines[line].substr(r.start, r.end - r.start) : "<outside the line>";
        words += std::string(OptionTables[r.table].label) + ":" + row + "=" + span + " ";
    }
    return words;
}

/* What a test expects of a row: its table, row (ORIGIN_NO_ROW: none) and
 * the text of the line it wrote. */
struct Expected {
    // The first row of the table, from which OptionTableOf finds the table's label.
    const OptionEntry *table;
    int row;
    // The exact text between start and end. One row may be expected twice on a line with different
    // spans, as TEXT_ROW_TEXT is for the string and its length.
    const char *span;
};

// Must keep the word format of RowsOfLine, down to the space after each word: row 5 with
// "CS_HREDRAW" becomes the table's label, then ":5=CS_HREDRAW ". An empty list gives an empty
// string, so a case with {} demands that no row stands behind the line.
std::string Words(const std::vector<Expected> &rows)
{
    std::string words;
    for (const Expected &e : rows)
        words += std::string(OptionTableOf(e.table)->label) + ":" + (e.row == ORIGIN_NO_ROW ? "none" :
                 std::to_string(e.row)) + "=" + e.span + " ";
    return words;
}

/* Every line has an origin of a part; every row exists and is chosen, and
 * every row the settings write stands behind a line. */
void ExpectWholeRecord()
{
    std::vector<std::string> lines = SplitLines(TextOf(SourceText));
    // Fatal, because the loop below indexes both records with the same i. A fatal failure only
    // leaves this helper; the calling test goes on.
    ASSERT_EQ(lines.size(), (size_t)SourceOrigins.lineCount);
    EXPECT_EQ(0, SourceOrigins.cut);
    // One flag for each row of each table, set when some line names the row. The last loop
    // compares the flags with RowWritten.
    std::vector<std::vector<bool>> seen(OPTION_TABLE_COUNT);
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        seen[t].assign(OptionTables[t].count, false);
    for (size_t i = 0; i < lines.size(); i++) {
        const LineOrigin &origin = SourceOrigins.lines[i];
        EXPECT_LT(origin.part, PROGRAM_PART_COUNT) << "line " << i + 1;
        for (int k = 0; k < origin.rowCount; k++) {
            const OriginRow &r = SourceOrigins.rows[origin.firstRow + k];
            // Fatal, since r.table is used as an index into OptionTables and `seen` just below.
            ASSERT_LT(r.table, OPTION_TABLE_COUNT) << "line " << i + 1;
            // An empty span is refused. Even an empty text setting passes, since the program
            // spells it as a pair of quotes.
            EXPECT_LT(r.start, r.end) << "line " << i + 1;
            EXPECT_LE(r.end, lines[i].size()) << "line " << i + 1;
            // An entry without a row stands for the value written when nothing in the table is
            // selected, such as the "0" of cls.style. A selected row in that table would
            // contradict it.
            if (r.row == ORIGIN_NO_ROW) {
                for (int row = 0; row < OptionTables[r.table].count; row++)
                    EXPECT_FALSE(OptionTables[r.table].rows[row].selected) << "line " << i + 1;
                continue;
            }
            // Fatal for the same reason as the table check: r.row indexes `seen`.
            ASSERT_LT(r.row, OptionTables[r.table].count) << "line " << i + 1;
            EXPECT_TRUE(RowChosen(r.table, r.row)) << "line " << i + 1 << " names a row not chosen";
            EXPECT_TRUE(RowWritten(r.table, r.row)) << "line " << i + 1 << " names a row listed as unwritten";
            seen[r.table][r.row] = true;
        }
    }
    // The other direction: so far each named row was shown to be written, and now each written row
    // must have been named. Without this, a builder that dropped an origin would go unnoticed.
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        for (int row = 0; row < OptionTables[t].count; row++)
            if (RowWritten(t, row)) {
                EXPECT_TRUE(seen[t][row]) << OptionTables[t].label << " row " << row << " is behind no line";
            }
}

/* The parts of the default program, by its lines (from 1). */
struct PartLines {
    int part;
    int first;
    int last;
};

const PartLines DefaultParts[] = {
    {PART_INCLUDES, 1, 2},            {PART_COMMAND_IDS, 3, 5},       {PART_DECLARATIONS, 6, 9},
    {PART_WINMAIN_HEAD, 10, 15},      {PART_CLASS_RECORD, 16, 25},    {PART_CLASS_REGISTRATION, 26, 28},
    {PART_WINDOW_CREATION, 29, 41},   {PART_SHOW_WINDOW, 42, 45},     {PART_MESSAGE_LOOP, 46, 53},
    {PART_WNDPROC_HEAD, 54, 60},      {PART_DESTROY_HANDLER, 61, 63}, {PART_DEFAULT_HANDLING, 64, 68},
};

TEST_F(GenerationTest, EveryLineOfTheDefaultProgramLiesInItsPart)
{
    // Fatal, because the ranges index up to lines[67].
    ASSERT_EQ(68, SourceOrigins.lineCount);
    for (const PartLines &p : DefaultParts)
        for (int line = p.first; line <= p.last; line++)
            EXPECT_EQ(p.part, SourceOrigins.lines[line - 1].part) << "line " << line;
    ExpectWholeRecord();
}

TEST(ProgramParts, EachHasAName)
{
    for (int part = 0; part < PROGRAM_PART_COUNT; part++) {
        EXPECT_STRNE("", ProgramPartName(part)) << "part " << part;
        // Comparing only with earlier parts meets each pair once and keeps a name from being
        // compared with itself.
        for (int other = 0; other < part; other++)
            EXPECT_STRNE(ProgramPartName(other), ProgramPartName(part));
    }
    // The count is one past the last part; asking for its name must give an empty string.
    EXPECT_STREQ("", ProgramPartName(PROGRAM_PART_COUNT));
}

/* The fixed texts' tables hold a line for each line of their text, and the
 * fixed lines name no row. */
TEST(FixedTexts, HaveAnOriginPerLine)
{
    struct FixedText {
        const char *text;
        const FixedLine *lines;
        int count;
    };
    const FixedText texts[] = {
        {SourceHeader, SourceHeaderLines, SOURCE_HEADER_LINES},
        {SourceMiddle, SourceMiddleLines, SOURCE_MIDDLE_LINES},
        {SourceTail, SourceTailLines, SOURCE_TAIL_LINES},
        {StartupClassFragment, StartupClassLines, STARTUP_CLASS_LINES},
        {StartupCreateFragment, StartupCreateLines, STARTUP_CREATE_LINES},
        {StartupShowFragment, StartupShowLines, STARTUP_SHOW_LINES},
    };
    // Only the first three texts must name no table, so their place in the array matters. The
    // start-up fragments after them are checked for their line count alone.
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < texts[i].count; k++)
            EXPECT_EQ(ORIGIN_NO_TABLE, texts[i].lines[k].table) << "text " << i << " line " << k;
    for (const FixedText &t : texts)
        EXPECT_EQ((size_t)t.count, SplitLines(t.text).size());
}

/* The start-up origins, from their fixed table, are those the builders
 * give for the default settings, line for line and span for span. */
TEST_F(GenerationTest, StartupOriginsAreThoseOfTheDefaults)
{
    // The start-up record is kept as strings before the rebuild, since the comparison below reads
    // SourceOrigins and SourceText again.
    std::vector<std::string> startup;
    for (int i = 0; i < SourceOrigins.lineCount; i++)
        startup.push_back(std::to_string(SourceOrigins.lines[i].part) + " " + RowsOfLine(i));
    // The builders are called directly, without a Commit, so no setting changes. The fragments
    // come first and AssembleSource last.
    ApplyClassSettings();
    ApplyCreationSettings();
    ApplyDisplaySettings();
    BuildHandlerFragment();
    AssembleSource();
    // The rebuilt text has to be the default program before its origins are worth comparing. The
    // line count is then checked fatally because it bounds the index into `startup`.
    ASSERT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
    ASSERT_EQ(startup.size(), (size_t)SourceOrigins.lineCount);
    for (int i = 0; i < SourceOrigins.lineCount; i++)
        EXPECT_EQ(startup[i], std::to_string(SourceOrigins.lines[i].part) + " " + RowsOfLine(i)) << "line " << i + 1;
}

/* A line of a program and what is expected behind it. */
struct LineCase {
    // The whole line with its leading tabs and without its line ending; FindLine compares for
    // equality.
    std::string line;
    int part;
    std::vector<Expected> rows;
};

// The lines must be listed in program order, because the search for each one resumes after the
// line found before it. Lines left out are still covered by ExpectWholeRecord.
struct SettingsCase {
    const char *name;
    std::function<void()> commit;
    std::vector<LineCase> lines;
};

/* The line of the program that reads exactly `text`, from `from`. */
int FindLine(const std::string &text, int from)
{
    // Returns an index from 0, or -1 if no line matches. Starting at `from` lets a repeated line
    // such as "\t\tbreak;" be matched after the lines expected before it.
    std::vector<std::string> lines = SplitLines(TextOf(SourceText));
    for (size_t i = from; i < lines.size(); i++)
        if (lines[i] == text)
            return (int)i;
    return -1;
}

const SettingsCase SettingsCases[] = {
    {"Defaults",
     [] {},
     {{"\tcls.style = 0;", PART_CLASS_RECORD, {{ClassStyleOptions, ORIGIN_NO_ROW, "0"}}},
      {"\tRegisterClass(&cls);", PART_CLASS_REGISTRATION, {}},
      {"\t\t0,", PART_WINDOW_CREATION, {{ExStyleOptions, ORIGIN_NO_ROW, "0"}}},
      {"\tUpdateWindow(hWin);", PART_SHOW_WINDOW, {}}}},
    {"EveryClassTable",
     [] {
         Commit(ClassDialog, [] {
             // The expected line has CS_DBLCLKS first although it is set second: these are flags,
             // so the order of assignment leaves no trace.
             WorkingCopy.classStyles[5] = 1;   /* CS_HREDRAW */
             WorkingCopy.classStyles[CLASS_STYLE_ROW_DBLCLKS] = 1;
             SelectOnly(WorkingCopy.icons, ICON_ROWS, 7);   /* IDI_QUESTION */
             SelectOnly(WorkingCopy.cursors, CURSOR_ROWS, CURSOR_ROW_NULL);
             WorkingCopy.wndProcChoice = PROC_DEFAULT;
             // This choice reaches two places: the lpszMenuName line and the WM_COMMAND block. The
             // block draws the text, whose length 15 is 9 letters, a space and 5 letters. Both
             // coordinates read "10", so only their row numbers tell them apart.
             WorkingCopy.classMenuChoice = 1;   /* EXPERIMENTAL */
             SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 8);   /* COLOR_ACTIVEBORDER */
         });
     },
     {{"\tcls.style = CS_DBLCLKS | CS_HREDRAW;", PART_CLASS_RECORD,
       {{ClassStyleOptions, CLASS_STYLE_ROW_DBLCLKS, "CS_DBLCLKS"}, {ClassStyleOptions, 5, "CS_HREDRAW"}}},
      {"\tcls.hIcon = LoadIcon(NULL, IDI_QUESTION);", PART_CLASS_RECORD, {{IconOptions, 7, "IDI_QUESTION"}}},
      {"\tcls.hCursor = NULL;", PART_CLASS_RECORD, {{CursorOptions, CURSOR_ROW_NULL, "NULL"}}},
      {"\tcls.lpfnWndProc = DefWindowProc;", PART_CLASS_RECORD,
       {{ClassChoiceOptions, CLASS_CHOICE_WNDPROC, "cls.lpfnWndProc = DefWindowProc;"}}},
      {"\tcls.lpszMenuName = \"EXPERIMENTAL\";", PART_CLASS_RECORD,
       {{ClassChoiceOptions, CLASS_CHOICE_MENU, "cls.lpszMenuName = \"EXPERIMENTAL\";"}}},
      {"\tcls.hbrBackground = (HBRUSH)(COLOR_ACTIVEBORDER + 1);", PART_CLASS_RECORD,
       {{BackgroundOptions, 8, "COLOR_ACTIVEBORDER"}}},
      /* The class menu's WM_COMMAND block, and the drawing in it. */
      {"\tcase WM_COMMAND:", PART_COMMAND_HANDLER, {{ClassChoiceOptions, CLASS_CHOICE_MENU, "case WM_COMMAND:"}}},
      {"\t\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);", PART_COMMAND_HANDLER,
       {{TextOptions, TEXT_ROW_X, "10"}, {TextOptions, TEXT_ROW_Y, "10"},
        {TextOptions, TEXT_ROW_TEXT, "\"Выводимый текст\""}, {TextOptions, TEXT_ROW_TEXT, "15"}}},
      {"\t\tbreak;", PART_COMMAND_HANDLER, {{ClassChoiceOptions, CLASS_CHOICE_MENU, "break;"}}}}},
    {"EveryWindowTable",
     [] {
         Commit(WindowDialog, [] {
             WorkingCopy.windowStyles[WINDOW_STYLE_ROW_CAPTION] = 1;
             // Cleared so that the style line holds just the two styles set around it.
             WorkingCopy.windowStyles[WINDOW_STYLE_ROW_OVERLAPPEDWINDOW] = 0;
             WorkingCopy.windowStyles[WINDOW_STYLE_ROW_VISIBLE] = 1;
             WorkingCopy.exStyles[EX_STYLE_ROW_CLIENTEDGE] = 1;
             WorkingCopy.exStyles[EX_STYLE_ROW_TOPMOST] = 1;
             // The quotes inside the caption are written with backslashes, and the expected span
             // covers the escaped literal together with its outer quotes.
             strcpy(WorkingCopy.caption, "Моё \"окно\"");
             // Elements 0 and 2 are the x and the width. Element 1, the y, is left alone and comes
             // out as CW_USEDEFAULT, so numbers and the default are mixed in one case.
             WorkingCopy.position[0] = -20;
             WorkingCopy.position[2] = 300;
             // One choice behind two lines: the comment ahead of the call and the hEditWnd
             // argument.
             WorkingCopy.parentChoice = 1;   /* hEditWnd */
             WorkingCopy.windowMenuChoice = 2;   /* MAINWNDMENU */
             WorkingCopy.classChoice = 1;   /* MainWndClass */
         });
     },
     {{"\t\tWS_EX_CLIENTEDGE | WS_EX_TOPMOST,", PART_WINDOW_CREATION,
       {{ExStyleOptions, EX_STYLE_ROW_CLIENTEDGE, "WS_EX_CLIENTEDGE"},
        {ExStyleOptions, EX_STYLE_ROW_TOPMOST, "WS_EX_TOPMOST"}}},
      {"\t\t\"MainWndClass\",", PART_WINDOW_CREATION,
       {{WindowChoiceOptions, WINDOW_CHOICE_CLASS, "\"MainWndClass\""}}},
      {"\t\t\"Моё \\\"окно\\\"\",", PART_WINDOW_CREATION,
       {{WindowChoiceOptions, WINDOW_CHOICE_CAPTION, "\"Моё \\\"окно\\\"\""}}},
      {"\t\tWS_CAPTION | WS_VISIBLE,", PART_WINDOW_CREATION,
       {{WindowStyleOptions, WINDOW_STYLE_ROW_CAPTION, "WS_CAPTION"},
        {WindowStyleOptions, WINDOW_STYLE_ROW_VISIBLE, "WS_VISIBLE"}}},
      {"\t\t-20,", PART_WINDOW_CREATION, {{WindowChoiceOptions, WINDOW_CHOICE_X, "-20"}}},
      {"\t\tCW_USEDEFAULT,", PART_WINDOW_CREATION, {{WindowChoiceOptions, WINDOW_CHOICE_Y, "CW_USEDEFAULT"}}},
      {"\t\t300,", PART_WINDOW_CREATION, {{WindowChoiceOptions, WINDOW_CHOICE_WIDTH, "300"}}},
      {"\t//Необходимо предварительно создать главное окно", PART_WINDOW_CREATION,
       {{WindowChoiceOptions, WINDOW_CHOICE_PARENT, "//Необходимо предварительно создать главное окно"}}},
      {"\t\thEditWnd,", PART_WINDOW_CREATION, {{WindowChoiceOptions, WINDOW_CHOICE_PARENT, "hEditWnd,"}}},
      {"\t\tLoadMenu(hInst,\"MAINWNDMENU\"),", PART_WINDOW_CREATION,
       {{WindowChoiceOptions, WINDOW_CHOICE_MENU, "LoadMenu(hInst,\"MAINWNDMENU\"),"}}},
      {"\t\thInst,", PART_WINDOW_CREATION, {}}}},
    {"EveryDisplayRow",
     [] {
         Commit(DisplayDialog, [] {
             SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, SHOW_ROW_SHOWMAXIMIZED);
             // The two modes are separate flags, so choosing one means clearing the other by hand.
             WorkingCopy.opaque = 0;
             // The transparent row stands behind two lines, the call before TextOut and the one
             // after it that sets OPAQUE.
             WorkingCopy.transparent = 1;
             SelectOnly(WorkingCopy.events, 4, 2);   /* WM_LBUTTONDOWN */
             WorkingCopy.textX = 25;
             WorkingCopy.textY = -4;
             // An empty text is still drawn: the line ends in a pair of quotes and the length 0,
             // each with its own span for the same row.
             strcpy(WorkingCopy.text, "");
         });
     },
     {{"\tShowWindow(hWin, SW_SHOWMAXIMIZED);", PART_SHOW_WINDOW,
       {{ShowOptions, SHOW_ROW_SHOWMAXIMIZED, "SW_SHOWMAXIMIZED"}}},
      {"\tcase WM_LBUTTONDOWN:", PART_EVENT_HANDLER, {{TextOptions, TEXT_ROW_LBUTTONDOWN, "case WM_LBUTTONDOWN:"}}},
      {"\t\thDC = GetDC(hWnd);", PART_EVENT_HANDLER, {{TextOptions, TEXT_ROW_LBUTTONDOWN, "hDC = GetDC(hWnd);"}}},
      {"\t\tSetBkMode(hDC, TRANSPARENT);", PART_EVENT_HANDLER,
       {{TextOptions, TEXT_ROW_TRANSPARENT, "SetBkMode(hDC, TRANSPARENT);"}}},
      {"\t\tTextOut(hDC, 25, -4, \"\", 0);", PART_EVENT_HANDLER,
       {{TextOptions, TEXT_ROW_X, "25"}, {TextOptions, TEXT_ROW_Y, "-4"}, {TextOptions, TEXT_ROW_TEXT, "\"\""},
        {TextOptions, TEXT_ROW_TEXT, "0"}}},
      {"\t\tSetBkMode(hDC, OPAQUE);", PART_EVENT_HANDLER,
       {{TextOptions, TEXT_ROW_TRANSPARENT, "SetBkMode(hDC, OPAQUE);"}}},
      {"\t\tReleaseDC(hWnd, hDC);", PART_EVENT_HANDLER, {{TextOptions, TEXT_ROW_LBUTTONDOWN, "ReleaseDC(hWnd, hDC);"}}},
      {"\tcase WM_DESTROY:", PART_DESTROY_HANDLER, {}}}},
    {"BothMenusWriteTheCommandBlock",
     [] {
         // Each dialog is committed on its own, yet one WM_COMMAND line is expected, with the
         // class menu's row named before the window menu's.
         Commit(ClassDialog, [] { WorkingCopy.classMenuChoice = 1; });
         Commit(WindowDialog, [] { WorkingCopy.windowMenuChoice = 1; });
     },
     {{"\tcase WM_COMMAND:", PART_COMMAND_HANDLER,
       {{ClassChoiceOptions, CLASS_CHOICE_MENU, "case WM_COMMAND:"},
        {WindowChoiceOptions, WINDOW_CHOICE_MENU, "case WM_COMMAND:"}}},
      {"", PART_COMMAND_HANDLER, {}}}},
};

class LineOrigins : public GenerationTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(LineOrigins, NameTheRowsBehindEachLine)
{
    const SettingsCase &c = GetParam();
    c.commit();
    ExpectWholeRecord();
    int from = 0;
    for (const LineCase &l : c.lines) {
        int line = FindLine(l.line, from);
        // Fatal, as -1 would be used as an index in the next checks.
        ASSERT_GE(line, 0) << "no line " << l.line;
        EXPECT_EQ(l.part, SourceOrigins.lines[line].part) << l.line;
        EXPECT_EQ(Words(l.rows), RowsOfLine(line)) << l.line;
        // Moves past the match so that an equal line later in the case finds a later copy.
        from = line + 1;
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, LineOrigins, ::testing::ValuesIn(SettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase> &info) { return std::string(info.param.name); });

/* The rows the text leaves out: the opaque mode and the event "none"
 * always, the drawing's rows while nothing is drawn. */
TEST_F(GenerationTest, RowsNeverWrittenAreListed)
{
    // RowChosen and RowWritten take the table's index, not a pointer to its rows.
    int text = TableOf(TextOptions);
    EXPECT_FALSE(DrawingWritten());
    // These rows are chosen by default and yet unwritten, which is why the two questions are kept
    // apart.
    for (int row : {TEXT_ROW_TEXT, TEXT_ROW_X, TEXT_ROW_Y, TEXT_ROW_OPAQUE, TEXT_ROW_NO_EVENT}) {
        EXPECT_TRUE(RowChosen(text, row)) << row;
        EXPECT_FALSE(RowWritten(text, row)) << row;
    }
    // Event row 1, WM_PAINT's, brings a handler and with it the drawing, so the text and
    // coordinate rows become written without being touched.
    Commit(DisplayDialog, [] { SelectOnly(WorkingCopy.events, 4, 1); });
    EXPECT_TRUE(DrawingWritten());
    for (int row : {TEXT_ROW_TEXT, TEXT_ROW_X, TEXT_ROW_Y, TEXT_ROW_PAINT})
        EXPECT_TRUE(RowWritten(text, row)) << row;
    EXPECT_FALSE(RowWritten(text, TEXT_ROW_OPAQUE));
    EXPECT_FALSE(RowWritten(text, TEXT_ROW_NO_EVENT));
    EXPECT_FALSE(RowChosen(text, TEXT_ROW_TRANSPARENT));
    ExpectWholeRecord();
    /* The transparent mode without a handler block writes nothing. */
    Commit(DisplayDialog, [] {
        SelectOnly(WorkingCopy.events, 4, 0);
        WorkingCopy.opaque = 0;
        WorkingCopy.transparent = 1;
    });
    EXPECT_TRUE(RowChosen(text, TEXT_ROW_TRANSPARENT));
    EXPECT_FALSE(RowWritten(text, TEXT_ROW_TRANSPARENT));
    ExpectWholeRecord();
}

}  // namespace
