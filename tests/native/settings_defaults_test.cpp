/* settings_defaults_test.cpp: the option tables' rows and the settings
 * right after start-up, against the documented tables (documented_rows.cpp).
 */
#include "tests/native/documented_rows.h"
#include "tests/native/support.h"

#include <string.h>

// Compares the live option tables with the documented ones, then checks the settings at start-up,
// after a reset and when a dialog's snapshot is taken. The table tests walk OptionTables and
// DocumentedTables by the same index, so both arrays must keep the same order. The GenerationTest
// cases read the committed rows and globals directly. One of them first edits WorkingCopy through
// Commit for each dialog, so that InitSettings has something to undo.
TEST(OptionTables, EveryTableIsListedWithItsDocumentedShape)
{
    // The assertion has to stop the test here: the loop indexes both arrays up to the documented
    // count and would read past a shorter OptionTables.
    ASSERT_EQ((int)OPTION_TABLE_COUNT, (int)DOCUMENTED_TABLE_COUNT);
    for (int t = 0; t < DOCUMENTED_TABLE_COUNT; t++) {
        const DocumentedTable &doc = DocumentedTables[t];
        const OptionTable &table = OptionTables[t];
        SCOPED_TRACE(doc.label);
        // This compares addresses, so an entry that points to another array with equal rows still
        // fails.
        EXPECT_EQ(doc.table, table.rows);
        EXPECT_EQ(doc.count, table.count);
        EXPECT_EQ(doc.tooltipBase, table.tooltipBase);
        EXPECT_EQ(doc.kind, table.kind);
        EXPECT_STREQ(doc.label, table.label);
    }
}

// The parameter is a table index, which makes every table a test case of its own; a fatal
// assertion in one table leaves the others running.
class OptionTableRows : public ::testing::TestWithParam<int> {};

/* Control id, value and name of every row of the constant tables. */
TEST_P(OptionTableRows, MatchTheDocumentedRows)
{
    const DocumentedTable &doc = DocumentedTables[GetParam()];
    const OptionTable &table = OptionTables[GetParam()];
    ASSERT_EQ(doc.count, table.count);
    for (int r = 0; r < doc.count; r++) {
        SCOPED_TRACE(std::string(doc.label) + " row " + Decimal(r));
        EXPECT_EQ(doc.rows[r].controlId, table.rows[r].controlId);
        if (doc.kind == ScalarBinding)
            continue;   /* values and names of the scalar rows: defaults below */
        EXPECT_EQ(doc.rows[r].value, table.rows[r].value);
        // EXPECT_STREQ accepts two null pointers as equal, so a missing name has to be ruled out
        // first.
        ASSERT_NE((const char *)0, table.rows[r].name);
        EXPECT_STREQ(doc.rows[r].name, table.rows[r].name);
    }
}

// Range excludes its end, so the indexes run from 0 to DOCUMENTED_TABLE_COUNT - 1. The labels
// become test names, which googletest requires to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllTables, OptionTableRows, ::testing::Range(0, (int)DOCUMENTED_TABLE_COUNT),
                         [](const ::testing::TestParamInfo<int> &info) { return std::string(DocumentedTables[info.param].label); });

TEST(OptionTables, ControlIdsAreDistinct)
{
    std::vector<int32_t> ids;
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        for (int r = 0; r < OptionTables[t].count; r++)
            ids.push_back(OptionTables[t].rows[r].controlId);
    // Ids are gathered from all tables before comparing, so a clash between two tables is found
    // too. Starting j at i + 1 visits each pair once; an id used three times gives three failures.
    for (size_t i = 0; i < ids.size(); i++)
        for (size_t j = i + 1; j < ids.size(); j++)
            EXPECT_NE(ids[i], ids[j]) << "control id " << ids[i] << " twice";
}

/* Which rows are selected right after start-up, table by table. */
struct DefaultSelection {
    const OptionEntry *table;
    int count;
    const char *label;
    // An empty list is still a check: no row of that table may be selected.
    std::vector<int> selectedRows;
};

TEST_F(GenerationTest, DefaultsSelectTheDocumentedRows)
{
    const DefaultSelection defaults[] = {
        {ClassStyleOptions, CLASS_STYLE_ROWS, "ClassStyleOptions", {}},
        {IconOptions, ICON_ROWS, "IconOptions", {1}},
        {CursorOptions, CURSOR_ROWS, "CursorOptions", {2}},
        {ClassChoiceOptions, CLASS_CHOICE_ROWS, "ClassChoiceOptions", {}},
        {BackgroundOptions, BACKGROUND_ROWS, "BackgroundOptions", {7}},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, "WindowStyleOptions", {15}},
        {ExStyleOptions, EX_STYLE_ROWS, "ExStyleOptions", {}},
        {WindowChoiceOptions, WINDOW_CHOICE_ROWS, "WindowChoiceOptions", {}},
        {ShowOptions, SHOW_ROWS, "ShowOptions", {11}},
        {TextOptions, TEXT_ROWS, "TextOptions", {3, 5}},
    };
    for (const DefaultSelection &d : defaults) {
        for (int r = 0; r < d.count; r++) {
            bool expected = false;
            // A match sticks through the rest of the list. With {3, 5}, row 3 becomes true at the
            // first entry and stays true at the second, while row 4 stays false.
            for (int s : d.selectedRows)
                expected = expected || s == r;
            EXPECT_EQ(expected ? 1 : 0, d.table[r].selected) << d.label << " row " << r;
        }
    }
}

TEST_F(GenerationTest, DefaultScalarsTextsAndPages)
{
    // The first four rows hold the window position and size defaults; 0x80000000 is the Win32
    // value of CW_USEDEFAULT, and the row's name must be the symbol, not the number.
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(0x80000000u, WindowChoiceOptions[k].value) << "position " << k;
        EXPECT_STREQ("CW_USEDEFAULT", WindowChoiceOptions[k].name);
    }
    EXPECT_STREQ("Настраиваемое окно", committedCaption);
    EXPECT_STREQ("Выводимый текст", committedText);
    // The pointers must be equal, not just the texts: the row refers to the committed caption
    // itself, and the next line asks the same of the text row.
    EXPECT_EQ(committedCaption, WindowChoiceOptions[WINDOW_CHOICE_CAPTION].name);
    EXPECT_EQ(committedText, TextOptions[TEXT_ROW_TEXT].name);
    EXPECT_EQ(10u, TextOptions[TEXT_ROW_X].value);
    EXPECT_EQ(10u, TextOptions[TEXT_ROW_Y].value);
    EXPECT_EQ(0u, WindowChoiceOptions[WINDOW_CHOICE_MENU].value);
    EXPECT_EQ(0u, WindowChoiceOptions[WINDOW_CHOICE_PARENT].value);
    EXPECT_EQ(0u, WindowChoiceOptions[WINDOW_CHOICE_CLASS].value);
    EXPECT_EQ(0u, ClassChoiceOptions[CLASS_CHOICE_WNDPROC].value);
    EXPECT_EQ(0u, ClassChoiceOptions[CLASS_CHOICE_MENU].value);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(0, rememberedPage[i]) << "dialog " << i;
    /* Rows that bind a scalar keep selected at 0. */
    EXPECT_EQ(0, ClassChoiceOptions[0].selected);
    EXPECT_EQ(0, ClassChoiceOptions[1].selected);
    for (int r = 0; r < WINDOW_CHOICE_ROWS; r++)
        EXPECT_EQ(0, WindowChoiceOptions[r].selected) << "WindowChoiceOptions row " << r;
    // Rows 3 and 5 of this table start selected, so they must lie outside this range.
    for (int r = TEXT_ROW_TEXT; r <= TEXT_ROW_Y; r++)
        EXPECT_EQ(0, TextOptions[r].selected) << "TextOptions row " << r;
}

/* The applied values begin at their start-up values. */
TEST_F(GenerationTest, StartupAppliedValues)
{
    ExpectDefaultCreationValues();
    EXPECT_STREQ("Настраиваемое окно", CreateParams.lpWindowName);
    EXPECT_EQ(0, classMenuExperimental);
}

/* InitSettings puts back the defaults over whatever the settings held, and
 * the start-up text built after it is the default program again. */
TEST_F(GenerationTest, InitSettingsRestoresTheDefaults)
{
    // Each edit checked below moves a setting off its default, such as icon row 0 instead of 1;
    // otherwise the reset could pass without doing anything.
    Commit(ClassDialog, [] {
        WorkingCopy.classStyles[3] = 1;
        SelectOnly(WorkingCopy.icons, ICON_ROWS, 0);
        WorkingCopy.classMenuChoice = 1;
    });
    Commit(WindowDialog, [] {
        WorkingCopy.position[0] = 5;
        strcpy(WorkingCopy.caption, "x");
        WorkingCopy.parentChoice = 2;
    });
    Commit(DisplayDialog, [] {
        SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, 0);
        WorkingCopy.textX = -1;
        SelectOnly(WorkingCopy.events, 4, 1);
    });
    rememberedPage[0] = 2;
    rememberedPage[2] = 1;
    InitSettings();
    // The text has to be built after the reset, because it is compared with the default program at
    // the end.
    BuildStartupSource();
    EXPECT_EQ(0, ClassStyleOptions[3].selected);
    EXPECT_EQ(1, IconOptions[1].selected);
    // The row picked earlier must be cleared as well; setting row 1 alone would leave two icons
    // selected.
    EXPECT_EQ(0, IconOptions[0].selected);
    EXPECT_EQ(0u, ClassChoiceOptions[1].value);
    EXPECT_EQ(0x80000000u, WindowChoiceOptions[0].value);
    EXPECT_EQ(0u, WindowChoiceOptions[WINDOW_CHOICE_PARENT].value);
    EXPECT_STREQ("Настраиваемое окно", committedCaption);
    EXPECT_EQ(1, ShowOptions[11].selected);
    EXPECT_EQ(0, ShowOptions[0].selected);
    EXPECT_EQ(10u, TextOptions[TEXT_ROW_X].value);
    EXPECT_EQ(1, TextOptions[TEXT_ROW_NO_EVENT].selected);
    EXPECT_EQ(0, TextOptions[TEXT_ROW_PAINT].selected);
    EXPECT_EQ(0, rememberedPage[0]);
    EXPECT_EQ(0, rememberedPage[2]);
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
}

/* Every dialog opens on its first page after start-up, and later on the
 * page it remembers. */
TEST_F(GenerationTest, SnapshotStartsOnTheRememberedPage)
{
    const ParamDialogKind kinds[] = {ClassDialog, WindowDialog, DisplayDialog};
    for (int i = 0; i < 3; i++) {
        // A page number other than 0 shows that the result comes from SnapshotSettings and not
        // from the previous round.
        currentPage = 7;
        activeDialog = kinds[i];
        SnapshotSettings();
        EXPECT_EQ(0, currentPage) << "dialog " << kinds[i];
    }
    rememberedPage[0] = 2;
    rememberedPage[1] = 1;
    rememberedPage[2] = 1;
    const int32_t expected[] = {2, 1, 1};
    for (int i = 0; i < 3; i++) {
        activeDialog = kinds[i];
        SnapshotSettings();
        EXPECT_EQ(expected[i], currentPage) << "dialog " << kinds[i];
        // The order of kinds is also the slot order of rememberedPage: ClassDialog 0, WindowDialog
        // 1, DisplayDialog 2.
        EXPECT_EQ(i, DialogIndex(kinds[i]));
    }
    // NoDialog has no remembered page, so its result must not be used as an array index.
    EXPECT_EQ(-1, DialogIndex(NoDialog));
}
