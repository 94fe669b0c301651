/* origin_words_test.cpp: the words of "Откуда строка": the changes a
 * commit makes, each line with its origin, from a table of commits of the
 * default program (WS_CAPTION added to the style line, a style taken
 * away and another added, a class style where none was, the caption and
 * the drawing block added); the row of a style line under each column;
 * and an explanation and a title for every part of the program.
 */
#include "tests/native/support.h"

#include <string.h>

#include "originwnd/describe.h"

namespace {

/* The number (from 1) of the line of the default program that holds a
 * text, from the fixture of that program. */
int DefaultLineOf(const char *text)
{
    std::vector<std::string> lines = SplitLines(ReadFixture("default_program.txt"));
    for (size_t i = 0; i < lines.size(); i++)
        if (lines[i].find(text) != std::string::npos)
            return (int)i + 1;
    ADD_FAILURE() << "the default program has no line with " << text;
    return 0;
}

std::string Numbered(const char *format, int line)
{
    char text[256];
    snprintf(text, sizeof text, format, line);
    return text;
}

/* The change lines of a commit, as the window lists them. */
std::vector<std::string> ChangesOf(const std::function<void()> &commit)
{
    static char before[SOURCE_CAPACITY];
    static LineOrigin lines[SOURCE_ORIGIN_LINES];
    static OriginRow rows[SOURCE_ORIGIN_ROWS];
    memcpy(before, SourceText.text, SourceText.length + 1);
    OriginRecord kept = SourceOrigins;
    memcpy(lines, SourceOrigins.lines, sizeof lines);
    memcpy(rows, SourceOrigins.rows, sizeof rows);
    kept.lines = lines;
    kept.rows = rows;
    commit();
    static LineDiff diff;
    EXPECT_TRUE(DiffLines(before, (uint32_t)strlen(before), SourceText.text, SourceText.length, &diff));
    std::vector<std::string> words;
    for (int i = 0; i < diff.count; i++) {
        static char bytes[512];
        TextBuffer out = {bytes, sizeof bytes, 0};
        TextClear(&out);
        AppendLineEdit(&out, diff.edits[i], before, kept, SourceText.text, SourceOrigins);
        words.push_back(bytes);
    }
    return words;
}

}  // namespace

TEST_F(GenerationTest, ChangedLinesAreNamedByTheirOrigin)
{
    /* "Стиль окна: добавлен WS_CAPTION", as the user's guide writes it. */
    int style = DefaultLineOf("\t\tWS_OVERLAPPEDWINDOW,");
    EXPECT_EQ(ChangesOf([] { Commit(WindowDialog, [] { WorkingCopy.windowStyles[WINDOW_STYLE_ROW_CAPTION] = 1; }); }),
              std::vector<std::string>{Numbered("Строка %d изменена: Стиль окна: добавлен WS_CAPTION", style)});
    EXPECT_EQ(ChangesOf([] {
                  Commit(WindowDialog, [] {
                      WorkingCopy.windowStyles[WINDOW_STYLE_ROW_OVERLAPPEDWINDOW] = 0;
                      WorkingCopy.windowStyles[WINDOW_STYLE_ROW_POPUP] = 1;
                  });
              }),
              std::vector<std::string>{Numbered(
                  "Строка %d изменена: Стиль окна: добавлен WS_POPUP, убран WS_OVERLAPPEDWINDOW", style)});

    /* A class style where the line said 0. */
    int classStyle = DefaultLineOf("\tcls.style = 0;");
    EXPECT_EQ(ChangesOf([] { Commit(ClassDialog, [] { WorkingCopy.classStyles[CLASS_STYLE_ROW_DBLCLKS] = 1; }); }),
              std::vector<std::string>{Numbered("Строка %d изменена: Стиль класса: добавлен CS_DBLCLKS", classStyle)});

    /* The same row with another value. */
    int caption = DefaultLineOf("\"Настраиваемое окно\"");
    EXPECT_EQ(ChangesOf([] { Commit(WindowDialog, [] { CopySettingText(WorkingCopy.caption, "Моё окно"); }); }),
              std::vector<std::string>{Numbered("Строка %d изменена: Окно: теперь \"Моё окно\"", caption)});

    /* Nothing changed: nothing listed. */
    EXPECT_TRUE(ChangesOf([] { Commit(DisplayDialog); }).empty());
}

TEST_F(GenerationTest, AnAddedBlockIsListedLineByLineWithItsOrigins)
{
    int before = (int)SplitLines(TextOf(SourceText)).size();
    std::vector<std::string> changes = ChangesOf([] { Commit(DisplayDialog, [] { SelectOnly(WorkingCopy.events, 4, 1); }); });
    int after = (int)SplitLines(TextOf(SourceText)).size();
    ASSERT_EQ((int)changes.size(), after - before) << "only the lines of the block, each added";
    int first = DefaultLineOf("\tcase WM_DESTROY:");
    for (size_t i = 0; i < changes.size(); i++)
        EXPECT_EQ(changes[i].compare(0, Numbered("Строка %d добавлена: ", first + (int)i).size(),
                                     Numbered("Строка %d добавлена: ", first + (int)i)), 0) << changes[i];
    EXPECT_EQ(changes.front(), Numbered("Строка %d добавлена: Текст в окне: case WM_PAINT:", first))
        << "the case of the event chosen";
    bool drawn = false;
    for (const std::string &c : changes)
        drawn = drawn || c.find("Текст в окне: ") != std::string::npos;
    EXPECT_TRUE(drawn) << "the TextOut line names the text rows";
}

TEST(OriginWords, TheRowUnderAColumnOfAStyleLine)
{
    /* "\tcls.style = CS_DBLCLKS | CS_HREDRAW;": the names at 13..23 and
     * 26..36. */
    LineOrigin line = {PART_CLASS_RECORD, 2, 0};
    OriginRow rows[2] = {{0, 3, 13, 23}, {0, 5, 26, 36}};
    OriginRecord record = {&line, rows, 1, 2, 1, 2, 0, 0, 0, 0};
    static const struct {
        int column, row;
    } Cases[] = {{0, 0}, {13, 0}, {22, 0}, {23, 0}, {25, 0}, {26, 1}, {35, 1}, {36, 1}, {40, 1}};
    for (const auto &c : Cases)
        EXPECT_EQ(RowAtColumn(record, 0, c.column), c.row) << "column " << c.column;
    LineOrigin fixed = {PART_MESSAGE_LOOP, 0, 0};
    OriginRecord none = {&fixed, rows, 1, 2, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(RowAtColumn(none, 0, 3), -1);
    EXPECT_EQ(RowAtColumn(none, 1, 3), -1) << "past the last line";
}

TEST(OriginWords, EveryPartHasATitleAndAnExplanation)
{
    for (int part = 0; part < PROGRAM_PART_COUNT; part++) {
        EXPECT_GT(strlen(PartTitle(part)), 0u) << part;
        EXPECT_GT(strlen(PartExplanation(part)), strlen(PartTitle(part))) << part;
        for (int other = 0; other < part; other++)
            EXPECT_STRNE(PartExplanation(part), PartExplanation(other)) << part << " and " << other;
    }
    EXPECT_STREQ(PartTitle(PROGRAM_PART_COUNT), "");
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        EXPECT_GT(strlen(OptionTableTitle(t)), 0u) << OptionTables[t].label;
}
