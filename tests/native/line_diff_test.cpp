/* line_diff_test.cpp: DiffLines, the shortest line edit script between two
 * texts: lines added, removed and changed, at the start, in the middle and
 * at the end, the whole text replaced, and the WM_PAINT handler block
 * added to the default program.
 */
#include "tests/native/support.h"

#include "text/linediff.h"

namespace {

/* An edit as the cases write it: kind, old line, new line. */
struct Edit {
    int kind;
    int oldLine;
    int newLine;
};

struct DiffCase {
    const char *name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<Edit> edits;
};

std::vector<Edit> EditsOf(const LineDiff &diff)
{
    std::vector<Edit> edits;
    for (int i = 0; i < diff.count; i++)
        edits.push_back({diff.edits[i].kind, diff.edits[i].oldLine, diff.edits[i].newLine});
    return edits;
}

std::string Describe(const std::vector<Edit> &edits)
{
    static const char *const kinds[] = {"added", "removed", "changed"};
    std::string text;
    for (const Edit &e : edits)
        text += std::string(kinds[e.kind]) + " " + std::to_string(e.oldLine) + "/" + std::to_string(e.newLine) + "; ";
    return text;
}

LineDiff Diff;

std::vector<Edit> DiffOf(const std::string &before, const std::string &after)
{
    EXPECT_TRUE(DiffLines(before.data(), (uint32_t)before.size(), after.data(), (uint32_t)after.size(), &Diff));
    return EditsOf(Diff);
}

const DiffCase DiffCases[] = {
    {"Same", {"a", "b", "c"}, {"a", "b", "c"}, {}},
    {"BothEmpty", {}, {}, {}},
    {"AddedAtTheStart", {"b", "c"}, {"a", "b", "c"}, {{LINE_ADDED, 0, 0}}},
    {"AddedInTheMiddle", {"a", "c"}, {"a", "b", "c"}, {{LINE_ADDED, 1, 1}}},
    {"AddedAtTheEnd", {"a", "b"}, {"a", "b", "c"}, {{LINE_ADDED, 2, 2}}},
    {"RemovedAtTheStart", {"a", "b", "c"}, {"b", "c"}, {{LINE_REMOVED, 0, 0}}},
    {"RemovedInTheMiddle", {"a", "b", "c"}, {"a", "c"}, {{LINE_REMOVED, 1, 1}}},
    {"RemovedAtTheEnd", {"a", "b", "c"}, {"a", "b"}, {{LINE_REMOVED, 2, 2}}},
    {"ChangedAtTheStart", {"a", "b", "c"}, {"x", "b", "c"}, {{LINE_CHANGED, 0, 0}}},
    {"ChangedInTheMiddle", {"a", "b", "c"}, {"a", "x", "c"}, {{LINE_CHANGED, 1, 1}}},
    {"ChangedAtTheEnd", {"a", "b", "c"}, {"a", "b", "x"}, {{LINE_CHANGED, 2, 2}}},
    {"WholeTextReplaced", {"a", "b"}, {"x", "y", "z"},
     {{LINE_CHANGED, 0, 0}, {LINE_CHANGED, 1, 1}, {LINE_ADDED, 2, 2}}},
    {"EverythingRemoved", {"a", "b"}, {}, {{LINE_REMOVED, 0, 0}, {LINE_REMOVED, 1, 0}}},
    {"EverythingAdded", {}, {"a", "b"}, {{LINE_ADDED, 0, 0}, {LINE_ADDED, 0, 1}}},
    /* Two lines became one: one changed, one removed. */
    {"TwoBecameOne", {"a", "b", "c", "d"}, {"a", "x", "d"}, {{LINE_CHANGED, 1, 1}, {LINE_REMOVED, 2, 2}}},
    /* Edits at two places, the kept lines between them. */
    {"TwoPlaces", {"a", "b", "c", "d", "e"}, {"a", "c", "d", "x", "e", "f"},
     {{LINE_REMOVED, 1, 1}, {LINE_ADDED, 4, 3}, {LINE_ADDED, 5, 5}}},
    /* Repeated lines: the shortest script keeps as many as it can. */
    {"RepeatedLines", {"x", "a", "x", "b"}, {"a", "x", "b", "x"}, {{LINE_REMOVED, 0, 0}, {LINE_ADDED, 4, 3}}},
    /* A line moved is one removal and one addition, never a change. */
    {"LineMoved", {"a", "b", "c"}, {"b", "c", "a"}, {{LINE_REMOVED, 0, 0}, {LINE_ADDED, 3, 2}}},
};

class LineDiffCases : public ::testing::TestWithParam<DiffCase> {};

TEST_P(LineDiffCases, GiveTheShortestScript)
{
    const DiffCase &c = GetParam();
    std::vector<Edit> edits = DiffOf(Lines(c.before), Lines(c.after));
    EXPECT_EQ(Describe(c.edits), Describe(edits));
    EXPECT_EQ((int)c.before.size(), Diff.oldLines);
    EXPECT_EQ((int)c.after.size(), Diff.newLines);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineDiffCases, ::testing::ValuesIn(DiffCases),
                         [](const ::testing::TestParamInfo<DiffCase> &info) { return std::string(info.param.name); });

TEST(LineDiff, ComparesLinesWithoutTheirCarriageReturns)
{
    /* The same lines, ended by CR LF and by LF, and a last line without
     * its end: nothing changed but that line's end, which no line holds. */
    EXPECT_EQ("", Describe(DiffOf("a\r\nb\r\nc", "a\nb\nc\n")));
    EXPECT_EQ(3, Diff.oldLines);
    EXPECT_EQ(3, Diff.newLines);
    /* An empty line is a line. */
    EXPECT_EQ("added 1/1; ", Describe(DiffOf("a\r\nb\r\n", "a\r\n\r\nb\r\n")));
    /* A line that differs only by a CR in its middle differs. */
    EXPECT_EQ("changed 0/0; ", Describe(DiffOf("a b\n", "a\rb\n")));
}

TEST(LineDiff, RefusesTextsOfMoreLinesThanItsCapacity)
{
    std::string many;
    for (int i = 0; i <= DIFF_LINE_CAPACITY; i++)
        many += std::to_string(i) + "\r\n";
    std::string few = "0\r\n";
    EXPECT_FALSE(DiffLines(many.data(), (uint32_t)many.size(), few.data(), (uint32_t)few.size(), &Diff));
    EXPECT_EQ(0, Diff.count);
    EXPECT_FALSE(DiffLines(few.data(), (uint32_t)few.size(), many.data(), (uint32_t)many.size(), &Diff));
    /* At the capacity, every line of the one replaced by every line of the
     * other. */
    std::string full, other;
    for (int i = 0; i < DIFF_LINE_CAPACITY; i++) {
        full += "a" + std::to_string(i) + "\n";
        other += "b" + std::to_string(i) + "\n";
    }
    ASSERT_TRUE(DiffLines(full.data(), (uint32_t)full.size(), other.data(), (uint32_t)other.size(), &Diff));
    EXPECT_EQ(DIFF_LINE_CAPACITY, Diff.count);
    for (int i = 0; i < Diff.count; i++)
        EXPECT_EQ(LINE_CHANGED, Diff.edits[i].kind);
}

/* The WM_PAINT block added to the default program: exactly its six lines
 * added, before WM_DESTROY's case, and nothing after them. */
TEST_F(GenerationTest, AddingThePaintBlockAddsExactlyItsLines)
{
    std::string before = TextOf(SourceText);
    Commit(DisplayDialog, [] { SelectOnly(WorkingCopy.events, 4, 1); });
    std::string after = TextOf(SourceText);
    std::vector<Edit> edits = DiffOf(before, after);
    /* Lines 61 to 66 of the new program (60 to 65 from 0): case WM_PAINT,
     * BeginPaint, TextOut, EndPaint, break and the blank line, all before
     * line 61 of the old one, WM_DESTROY's case. */
    std::vector<Edit> expected;
    for (int k = 0; k < 6; k++)
        expected.push_back({LINE_ADDED, 60, 60 + k});
    EXPECT_EQ(Describe(expected), Describe(edits));
    std::vector<std::string> lines = SplitLines(after);
    EXPECT_EQ("\tcase WM_PAINT:", lines[60]);
    EXPECT_EQ("", lines[65]);
    EXPECT_EQ("\tcase WM_DESTROY:", lines[66]);
}

/* A style ticked: the one style line changed. */
TEST_F(GenerationTest, TickingAStyleChangesItsLine)
{
    std::string before = TextOf(SourceText);
    Commit(WindowDialog, [] { WorkingCopy.windowStyles[WINDOW_STYLE_ROW_CAPTION] = 1; });
    std::vector<Edit> edits = DiffOf(before, TextOf(SourceText));
    EXPECT_EQ("changed 32/32; ", Describe(edits));
    EXPECT_EQ("\t\tWS_CAPTION | WS_OVERLAPPEDWINDOW,", SplitLines(TextOf(SourceText))[32]);
}

}  // namespace
