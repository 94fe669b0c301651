/* display_fragment_test.cpp: the DisplayDialog's commit (ShowFragment and
 * the show command) and the HandlerFragment that every commit rebuilds: the
 * WM_COMMAND block of the EXPERIMENTAL menus and the event block that draws
 * the display text.
 */
#include "tests/native/support.h"

#include <string.h>

// The window commit comes first and leaves windowMenuChoice at 1, so the later display commit has
// to produce both blocks: 13 lines for the command block and 8 for the event block, each ending in
// an empty line.
TEST_F(GenerationTest, HandlerExampleLineForLine)
{
    Commit(WindowDialog, [] { WorkingCopy.windowMenuChoice = 1; });
    Commit(DisplayDialog, [] {
        SelectOnly(WorkingCopy.events, 4, 2);   /* WM_LBUTTONDOWN */
        // The two mode flags are written as a pair, so that exactly one of them is set when the
        // dialog commits. Transparent mode adds a SetBkMode line on each side of TextOut in both
        // blocks.
        WorkingCopy.opaque = 0;
        WorkingCopy.transparent = 1;
        WorkingCopy.textX = 25;
        WorkingCopy.textY = 40;
    });
    // The last argument of TextOut is the text's length in bytes: nine letters, a space and five
    // letters give 15. The Cyrillic literals in these tests must therefore stay in a single-byte
    // encoding such as CP1251; in UTF-8 the same text would take 29 bytes.
    const std::vector<std::string> expected = {
        "\tcase WM_COMMAND:",
        "\t\tif(wParam==IDM_WINCLOSE)",
        "\t\t\tSendMessage(hWnd, WM_CLOSE, 0, 0L);",
        "\t\telse if(wParam == IDM_WINTXT)",
        "\t\t{",
        "\t\t\thDC = GetDC(hWnd);",
        "\t\t\tSetBkMode(hDC, TRANSPARENT);",
        "\t\t\tTextOut(hDC, 25, 40, \"Выводимый текст\", 15);",
        "\t\t\tSetBkMode(hDC, OPAQUE);",
        "\t\t\tReleaseDC(hWnd, hDC);",
        "\t\t}",
        "\t\tbreak;",
        "",
        "\tcase WM_LBUTTONDOWN:",
        "\t\thDC = GetDC(hWnd);",
        "\t\tSetBkMode(hDC, TRANSPARENT);",
        "\t\tTextOut(hDC, 25, 40, \"Выводимый текст\", 15);",
        "\t\tSetBkMode(hDC, OPAQUE);",
        "\t\tReleaseDC(hWnd, hDC);",
        "\t\tbreak;",
        "",
    };
    EXPECT_EQ(Lines(expected), TextOf(HandlerFragment));

    /* In the program the blocks stand between the switch's brace and
     * WM_DESTROY. */
    std::vector<std::string> lines = SplitLines(TextOf(SourceText));
    // ASSERT rather than EXPECT, because the indexing below would run past the vector if the
    // program were shorter. The frame without handler lines is 68 lines, so with the 21 expected
    // ones the total is 89.
    ASSERT_EQ(68u + expected.size(), lines.size());
    EXPECT_EQ("\tswitch(message)", lines[58]);
    EXPECT_EQ("\t{", lines[59]);
    for (size_t i = 0; i < expected.size(); i++)
        EXPECT_EQ(expected[i], lines[60 + i]);
    // With 21 handler lines at indexes 60 to 80, WM_DESTROY lands at index 81. Any extra or lost
    // line in the handler moves it.
    EXPECT_EQ("\tcase WM_DESTROY:", lines[60 + expected.size()]);
}

// Follows one choice to three places: the fragment, the nCmdShow value for the live window and the
// full program text.
TEST_F(GenerationTest, ShowExampleMaximized)
{
    Commit(DisplayDialog, [] { SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, 6); });
    EXPECT_EQ("\r\n\tShowWindow(hWin, SW_SHOWMAXIMIZED);\r\n", TextOf(ShowFragment));
    EXPECT_EQ(3, CreateParams.nCmdShow);
    std::vector<std::string> lines = SplitLines(TextOf(SourceText));
    // The fragment opens with its own line break, which shows up as this empty line before the
    // call.
    EXPECT_EQ("", lines[41]);
    EXPECT_EQ("\tShowWindow(hWin, SW_SHOWMAXIMIZED);", lines[42]);
}

/* Each of the twelve show rows. */
struct ShowCase {
    // Index into WorkingCopy.showCommands, which is also the order of the show table's rows.
    int row;
    const char *name;
    // Numeric command expected in CreateParams.nCmdShow. Rows 1 and 6 both give 3, so the value
    // alone can't tell them apart; only the generated name can.
    int32_t value;
};

class ShowRows : public GenerationTest, public ::testing::WithParamInterface<ShowCase> {};

// Selects a single row and checks that the name in the text and the number in CreateParams both
// come from it. An off-by-one in the row order would break at least one of the two checks.
TEST_P(ShowRows, LineAndCommand)
{
    const ShowCase &c = GetParam();
    Commit(DisplayDialog, [&] { SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, c.row); });
    EXPECT_EQ(std::string("\r\n\tShowWindow(hWin, ") + c.name + ");\r\n", TextOf(ShowFragment));
    EXPECT_EQ(c.value, CreateParams.nCmdShow);
    EXPECT_TRUE(FakeActionsOf(FAKE_LOAD_MENU).empty());
    EXPECT_EQ(1u, FakeActions().size()) << "a display commit only sets the viewer's text";
}

static const ShowCase ShowCases[] = {
    {0, "SW_HIDE", 0},           {1, "SW_MAXIMIZE", 3},         {2, "SW_MINIMIZE", 6},
    {3, "SW_RESTORE", 9},        {4, "SW_SHOW", 5},             {5, "SW_SHOWDEFAULT", 10},
    {6, "SW_SHOWMAXIMIZED", 3},  {7, "SW_SHOWMINIMIZED", 2},    {8, "SW_SHOWMINNOACTIVE", 7},
    {9, "SW_SHOWNA", 8},         {10, "SW_SHOWNOACTIVATE", 4},  {11, "SW_SHOWNORMAL", 1},
};

// GoogleTest needs parameter names that are unique and made of ASCII letters, digits or
// underscores. The SW_ names meet that, so a failing test shows its row by name.
INSTANTIATE_TEST_SUITE_P(EveryRow, ShowRows, ::testing::ValuesIn(ShowCases),
                         [](const ::testing::TestParamInfo<ShowCase> &info) { return std::string(info.param.name); });

/* The event block of each event, opaque and transparent; the lines written
 * out from the block's layout: head, DC line, optional SetBkMode, TextOut,
 * optional SetBkMode back, end, break, empty line. */
struct EventCase {
    const char *name;
    int event;   /* index into WorkingCopy.events */
    int transparent;
    // Complete expected handler text, with the closing empty line as a final "". An empty list
    // means that the handler must have no text.
    std::vector<std::string> lines;
};

class EventBlocks : public GenerationTest, public ::testing::WithParamInterface<EventCase> {};

// No menu is chosen here, so the handler holds the event block alone. The text and the position
// 10, 10 are not set by the test and come from the starting settings.
TEST_P(EventBlocks, Lines)
{
    const EventCase &c = GetParam();
    Commit(DisplayDialog, [&] {
        SelectOnly(WorkingCopy.events, 4, c.event);
        // Derived from the same field as the line below, so the two flags are opposite in every
        // case.
        WorkingCopy.opaque = !c.transparent;
        WorkingCopy.transparent = c.transparent;
    });
    EXPECT_EQ(Lines(c.lines), TextOf(HandlerFragment));
}

// Covers four event choices in two modes. WM_PAINT pairs BeginPaint with EndPaint, while the mouse
// events pair GetDC with ReleaseDC; index 0 writes nothing in either mode.
static const EventCase EventCases[] = {
    {"NoneOpaque", 0, 0, {}},
    {"NoneTransparent", 0, 1, {}},
    {"PaintOpaque", 1, 0,
     {"\tcase WM_PAINT:", "\t\thDC = BeginPaint(hWnd, &ps);", "\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);",
      "\t\tEndPaint(hWnd, &ps);", "\t\tbreak;", ""}},
    {"PaintTransparent", 1, 1,
     {"\tcase WM_PAINT:", "\t\thDC = BeginPaint(hWnd, &ps);", "\t\tSetBkMode(hDC, TRANSPARENT);",
      "\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);", "\t\tSetBkMode(hDC, OPAQUE);", "\t\tEndPaint(hWnd, &ps);",
      "\t\tbreak;", ""}},
    {"LButtonDownOpaque", 2, 0,
     {"\tcase WM_LBUTTONDOWN:", "\t\thDC = GetDC(hWnd);", "\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);",
      "\t\tReleaseDC(hWnd, hDC);", "\t\tbreak;", ""}},
    {"LButtonDownTransparent", 2, 1,
     {"\tcase WM_LBUTTONDOWN:", "\t\thDC = GetDC(hWnd);", "\t\tSetBkMode(hDC, TRANSPARENT);",
      "\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);", "\t\tSetBkMode(hDC, OPAQUE);", "\t\tReleaseDC(hWnd, hDC);",
      "\t\tbreak;", ""}},
    {"LButtonDblClkOpaque", 3, 0,
     {"\tcase WM_LBUTTONDBLCLK:", "\t\thDC = GetDC(hWnd);", "\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);",
      "\t\tReleaseDC(hWnd, hDC);", "\t\tbreak;", ""}},
    {"LButtonDblClkTransparent", 3, 1,
     {"\tcase WM_LBUTTONDBLCLK:", "\t\thDC = GetDC(hWnd);", "\t\tSetBkMode(hDC, TRANSPARENT);",
      "\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);", "\t\tSetBkMode(hDC, OPAQUE);", "\t\tReleaseDC(hWnd, hDC);",
      "\t\tbreak;", ""}},
};

INSTANTIATE_TEST_SUITE_P(Events, EventBlocks, ::testing::ValuesIn(EventCases),
                         [](const ::testing::TestParamInfo<EventCase> &info) { return std::string(info.param.name); });

/* The command block, opaque and transparent (11 and 13 lines). */
TEST_F(GenerationTest, CommandBlockOpaqueHasElevenLines)
{
    // Reaches the command block through the class menu, where the first test used the window menu.
    // Opaque mode drops the two SetBkMode lines, hence 11 lines instead of 13.
    Commit(ClassDialog, [] { WorkingCopy.classMenuChoice = 1; });
    EXPECT_EQ(Lines({"\tcase WM_COMMAND:", "\t\tif(wParam==IDM_WINCLOSE)", "\t\t\tSendMessage(hWnd, WM_CLOSE, 0, 0L);",
                     "\t\telse if(wParam == IDM_WINTXT)", "\t\t{", "\t\t\thDC = GetDC(hWnd);",
                     "\t\t\tTextOut(hDC, 10, 10, \"Выводимый текст\", 15);", "\t\t\tReleaseDC(hWnd, hDC);", "\t\t}",
                     "\t\tbreak;", ""}),
              TextOf(HandlerFragment));
}

/* Class menu x window menu: the command block once when either is
 * EXPERIMENTAL, never for NULL or MAINWNDMENU. */
struct MenuPairCase {
    const char *name;
    int32_t classMenu;
    int32_t windowMenu;
    bool commandBlock;
};

class CommandBlockMenus : public GenerationTest, public ::testing::WithParamInterface<MenuPairCase> {};

// The handler is read only after both commits, so the window commit must still respect the class
// menu chosen before it. In ExperimentalNull, for example, the second commit sets 0 and the block
// has to survive.
TEST_P(CommandBlockMenus, PresentOnceOrAbsent)
{
    const MenuPairCase &c = GetParam();
    Commit(ClassDialog, [&] { WorkingCopy.classMenuChoice = c.classMenu; });
    Commit(WindowDialog, [&] { WorkingCopy.windowMenuChoice = c.windowMenu; });
    std::string handler = TextOf(HandlerFragment);
    size_t first = handler.find("\tcase WM_COMMAND:");
    if (c.commandBlock) {
        // With no event selected the block must start at offset 0, with nothing written ahead of
        // it.
        EXPECT_EQ(0u, first);
        EXPECT_EQ(std::string::npos, handler.find("\tcase WM_COMMAND:", first + 1)) << "two command blocks";
        EXPECT_EQ(11u, SplitLines(handler).size());
    } else {
        EXPECT_EQ("", handler);
    }
    /* A display commit rebuilds the same handler. */
    Commit(DisplayDialog);
    EXPECT_EQ(handler, TextOf(HandlerFragment));
}

// All nine pairs of the values 0, 1 and 2. The block is expected exactly when at least one side is
// 1.
static const MenuPairCase MenuPairCases[] = {
    {"NullNull", 0, 0, false},
    {"NullExperimental", 0, 1, true},
    {"NullMain", 0, 2, false},
    {"ExperimentalNull", 1, 0, true},
    {"ExperimentalExperimental", 1, 1, true},
    {"ExperimentalMain", 1, 2, true},
    {"MainNull", 2, 0, false},
    {"MainExperimental", 2, 1, true},
    {"MainMain", 2, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Pairs, CommandBlockMenus, ::testing::ValuesIn(MenuPairCases),
                         [](const ::testing::TestParamInfo<MenuPairCase> &info) { return std::string(info.param.name); });

/* The TextOut line for texts and positions: empty text, negative and
 * extreme coordinates, and the escaping inside the literal while N stays
 * the stored length. */
struct TextOutCase {
    const char *name;
    // Raw text as the user would enter it, before escaping. It is copied with strcpy, so it can't
    // contain a zero byte.
    const char *text;
    int32_t x;
    int32_t y;
    // Starts with two tabs as in the event block; the test adds a third for the deeper command
    // block.
    const char *line;   /* the event block's TextOut line */
};

class TextOutLines : public GenerationTest, public ::testing::WithParamInterface<TextOutCase> {};

// Puts one text through both blocks in a single commit, so the two can't differ in escaping,
// coordinates or length.
TEST_P(TextOutLines, InBothBlocks)
{
    const TextOutCase &c = GetParam();
    Commit(WindowDialog, [] { WorkingCopy.windowMenuChoice = 1; });
    Commit(DisplayDialog, [&] {
        strcpy(WorkingCopy.text, c.text);
        WorkingCopy.textX = c.x;
        WorkingCopy.textY = c.y;
        SelectOnly(WorkingCopy.events, 4, 1);
    });
    std::vector<std::string> lines = SplitLines(TextOf(HandlerFragment));
    // 11 command lines plus 6 opaque WM_PAINT lines. TextOut is at index 6 in the first block, and
    // at 11 + 2 = 13 in the second.
    ASSERT_EQ(17u, lines.size());
    EXPECT_EQ("\t" + std::string(c.line), lines[6]) << "command block";
    EXPECT_EQ(std::string(c.line), lines[13]) << "event block";
    // Escaping belongs to the generated source only; the committed text keeps the original bytes.
    EXPECT_STREQ(c.text, committedText);
}

// Each expected line is escaped twice, once for this file and once for the generated program. In
// QuoteAndBackslash the stored text is two bytes, a backslash and a quote; the generated literal
// spells them with four characters, yet N stays 2. A question mark that follows another is written
// as \? so that the generated source can't form a trigraph, and the inputs here are split the same
// way for the same reason.
static const TextOutCase TextOutCases[] = {
    {"Empty", "", 10, 10, "\t\tTextOut(hDC, 10, 10, \"\", 0);"},
    {"NegativeX", "Выводимый текст", -5, 0, "\t\tTextOut(hDC, -5, 0, \"Выводимый текст\", 15);"},
    {"Extremes", "x", 2147483647, (int32_t)0x80000000u, "\t\tTextOut(hDC, 2147483647, -2147483648, \"x\", 1);"},
    {"Quotes", "Он сказал \"да\"", 1, 2, "\t\tTextOut(hDC, 1, 2, \"Он сказал \\\"да\\\"\", 14);"},
    {"Backslash", "a\\b", 1, 2, "\t\tTextOut(hDC, 1, 2, \"a\\\\b\", 3);"},
    {"QuoteAndBackslash", "\\\"", 0, 0, "\t\tTextOut(hDC, 0, 0, \"\\\\\\\"\", 2);"},
    {"PercentAndApostrophe", "100% 'ok'", 3, 4, "\t\tTextOut(hDC, 3, 4, \"100% 'ok'\", 9);"},
    /* Escaped bytes count once each: N is the stored length. */
    {"CrLf", "p\r\nq", 0, 0, "\t\tTextOut(hDC, 0, 0, \"p\\r\\nq\", 4);"},
    {"CrAtTheEnd", "Текст\r", 0, 0, "\t\tTextOut(hDC, 0, 0, \"Текст\\r\", 6);"},
    {"ControlBytes", "\001\032\033", 5, 6, "\t\tTextOut(hDC, 5, 6, \"\\001\\032\\033\", 3);"},
    {"QuotedTrigraph", "\"?\?/\"", 0, 0, "\t\tTextOut(hDC, 0, 0, \"\\\"?\\?/\\\"\", 5);"},
    {"ThreeQuestionMarks", "?\?\?", 0, 0, "\t\tTextOut(hDC, 0, 0, \"?\\?\\?\", 3);"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextOutLines, ::testing::ValuesIn(TextOutCases),
                         [](const ::testing::TestParamInfo<TextOutCase> &info) { return std::string(info.param.name); });

TEST_F(GenerationTest, LongCp1251TextIsWrittenByteForByteWithItsLength)
{
    std::string text;
    // Runs from 0xFF down to 0x80 and then starts over, ending at 0x81. No byte is zero, a quote,
    // a backslash or an ASCII control code, so strcpy copies all 255 and the literal must equal
    // the text unchanged.
    for (int i = 0; i < 255; i++)
        text += (char)(0xFF - i % 128);
    Commit(DisplayDialog, [&] {
        strcpy(WorkingCopy.text, text.c_str());
        SelectOnly(WorkingCopy.events, 4, 3);
    });
    // Index 2 is the TextOut line: the case label and GetDC come before it, and no command block
    // is present.
    EXPECT_EQ("\t\tTextOut(hDC, 10, 10, \"" + text + "\", 255);", SplitLines(TextOf(HandlerFragment))[2]);
}

/* The display commit changes the show command and nothing else applied. */
TEST_F(GenerationTest, DisplayCommitChangesOnlyTheShowCommand)
{
    // Moves some settings away from their starting values first, so that a display commit which
    // reset them would be noticed.
    Commit(WindowDialog, [] {
        WorkingCopy.position[0] = 1;
        WorkingCopy.windowMenuChoice = 1;
    });
    CreateParamsRecord before = CreateParams;
    Commit(DisplayDialog, [] {
        SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, 3);
        strcpy(WorkingCopy.text, "другое");
    });
    CreateParamsRecord after = CreateParams;
    EXPECT_EQ(9, after.nCmdShow);
    // Puts the old command back into the copy, so the one permitted difference is gone and the raw
    // comparison covers the rest of the record without naming its fields.
    after.nCmdShow = before.nCmdShow;
    EXPECT_EQ(0, memcmp(&before, &after, sizeof after));
}
