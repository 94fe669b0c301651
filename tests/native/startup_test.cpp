/* startup_test.cpp: the program text at start-up and after commits that
 * change nothing.
 *
 * The expected text is the fixture default_program.txt: the 68 lines of the
 * default program in code page 1251, each ended by CR LF, 1495 bytes.
 */
#include "tests/native/support.h"

#include <string.h>

TEST(StartupText, FixtureIsTheSixtyEightLineProgram)
{
    std::string expected = ReadFixture("default_program.txt");
    bool complete = false;
    EXPECT_EQ(1495u, expected.size());
    EXPECT_EQ(68u, SplitLines(expected, &complete).size());
    EXPECT_TRUE(complete);
}

TEST_F(GenerationTest, StartupTextIsTheDefaultProgram)
{
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
}

TEST_F(GenerationTest, StartupTextIsHandedToTheViewerOnce)
{
    FakeReset();   /* the start-up again, this time with its calls recorded */
    InitSettings();
    BuildStartupSource();
    std::vector<FakeCall> actions = FakeActions();
    ASSERT_EQ(1u, actions.size());
    EXPECT_EQ(FAKE_SET_WINDOW_TEXT, actions[0].kind);
    EXPECT_EQ(FakeEditWindow, actions[0].handle);
    EXPECT_EQ(ReadFixture("default_program.txt"), actions[0].text);
}

/* The pieces of the default program, by the lines they hold. */
struct PieceCase {
    const char *name;
    const char *text;
    size_t size;
    int firstLine;   /* 1-based, in the default program */
    int lastLine;
};

static std::string LinesOfDefault(int first, int last)
{
    std::vector<std::string> lines = SplitLines(ReadFixture("default_program.txt"));
    std::vector<std::string> part(lines.begin() + (first - 1), lines.begin() + last);
    return Lines(part);
}

class StartupPieces : public GenerationTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(StartupPieces, HoldTheirLinesOfTheDefaultProgram)
{
    const PieceCase &c = GetParam();
    EXPECT_EQ(c.size, strlen(c.text));
    EXPECT_EQ(LinesOfDefault(c.firstLine, c.lastLine), std::string(c.text));
}

static const PieceCase FixedPieces[] = {
    {"SourceHeader", SourceHeader, 505, 1, 19},
    {"SourceMiddle", SourceMiddle, 334, 44, 60},
    {"SourceTail", SourceTail, 137, 61, 68},
    {"StartupClassFragment", StartupClassFragment, 263, 20, 28},
    {"StartupCreateFragment", StartupCreateFragment, 219, 29, 41},
    {"StartupShowFragment", StartupShowFragment, 37, 42, 43},
};

INSTANTIATE_TEST_SUITE_P(Fixed, StartupPieces, ::testing::ValuesIn(FixedPieces),
                         [](const ::testing::TestParamInfo<PieceCase> &info) { return std::string(info.param.name); });

TEST_F(GenerationTest, StartupFragmentsAreSetAndTheHandlerIsEmpty)
{
    EXPECT_EQ(263u, ClassFragment.length);
    EXPECT_EQ(219u, CreateFragment.length);
    EXPECT_EQ(37u, ShowFragment.length);
    EXPECT_EQ(LinesOfDefault(20, 28), TextOf(ClassFragment));
    EXPECT_EQ(LinesOfDefault(29, 41), TextOf(CreateFragment));
    EXPECT_EQ("\r\n\tShowWindow(hWin, SW_SHOWNORMAL);\r\n", TextOf(ShowFragment));
    EXPECT_EQ("", TextOf(HandlerFragment));
}

/* Confirming dialogs without changing anything, alone and in sequences. */
struct UnchangedCommitCase {
    const char *name;
    ParamDialogKind dialogs[3];
};

class UnchangedCommits : public GenerationTest, public ::testing::WithParamInterface<UnchangedCommitCase> {};

TEST_P(UnchangedCommits, ReproduceTheDefaultProgram)
{
    const std::string expected = ReadFixture("default_program.txt");
    for (ParamDialogKind kind : GetParam().dialogs) {
        if (kind == NoDialog)
            continue;
        FakeClearCalls();
        Commit(kind);
        EXPECT_EQ(expected, TextOf(SourceText)) << "after the commit of dialog " << kind;
        std::vector<FakeCall> texts = FakeActionsOf(FAKE_SET_WINDOW_TEXT);
        ASSERT_EQ(1u, texts.size());
        EXPECT_EQ(FakeEditWindow, texts[0].handle);
        EXPECT_EQ(expected, texts[0].text);
    }
}

static const UnchangedCommitCase UnchangedCommitCases[] = {
    {"Class", {ClassDialog, NoDialog, NoDialog}},
    {"Window", {WindowDialog, NoDialog, NoDialog}},
    {"Display", {DisplayDialog, NoDialog, NoDialog}},
    {"ClassWindowDisplay", {ClassDialog, WindowDialog, DisplayDialog}},
    {"DisplayWindowClass", {DisplayDialog, WindowDialog, ClassDialog}},
    {"WindowWindowWindow", {WindowDialog, WindowDialog, WindowDialog}},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, UnchangedCommits, ::testing::ValuesIn(UnchangedCommitCases),
                         [](const ::testing::TestParamInfo<UnchangedCommitCase> &info) { return std::string(info.param.name); });

/* A commit while no parameter dialog is active copies and applies nothing,
 * but still rebuilds the handler and hands the text to the viewer. */
TEST_F(GenerationTest, CommitWithoutActiveDialogOnlyReassembles)
{
    activeDialog = NoDialog;
    WorkingCopy.classStyles[0] = 1;
    WorkingCopy.windowStyles[0] = 1;
    WorkingCopy.showCommands[0] = 1;
    CommitSettings();
    EXPECT_EQ(0, ClassStyleOptions[0].selected);
    EXPECT_EQ(0, WindowStyleOptions[0].selected);
    EXPECT_EQ(0, ShowOptions[0].selected);
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
    std::vector<FakeCall> actions = FakeActions();
    ASSERT_EQ(1u, actions.size());
    EXPECT_EQ(FAKE_SET_WINDOW_TEXT, actions[0].kind);
}
