/* program_cases_test.cpp: the self-contained program cases of
 * tests/common, committed as the dialogs commit them: the applied values are
 * what the case's rows stand for (by the documented values), and the program
 * names nothing it does not define itself.
 */
#include "tests/common/program_cases.h"
#include "tests/native/documented_rows.h"
#include "tests/native/support.h"

#include <string.h>

class ProgramCaseSettings : public GenerationTest, public ::testing::WithParamInterface<int> {};

/* The literal of a case's caption or text that has no other escapes. */
static std::string Escaped(const char *text)
{
    std::string out;
    for (; *text; text++) {
        if (*text == '"' || *text == '\\')
            out += '\\';
        out += *text;
    }
    return out;
}

TEST_P(ProgramCaseSettings, AppliedValuesAndText)
{
    const ProgramCase &c = ProgramCases[GetParam()];
    ApplyProgramCase(&c);
    EXPECT_EQ(DocumentedMask(ClassStyleOptions, c.classStyleRows), ExperimentalClassRecord.style);
    EXPECT_EQ(FakeProcedures[c.wndProcChoice], ExperimentalClassRecord.lpfnWndProc);
    EXPECT_EQ(DocumentedMask(WindowStyleOptions, c.windowStyleRows), CreateParams.dwStyle);
    EXPECT_EQ(DocumentedMask(ExStyleOptions, c.exStyleRows), CreateParams.dwExStyle);
    EXPECT_STREQ("ExperimentalClass", CreateParams.lpClassName);
    EXPECT_STREQ(c.caption, CreateParams.lpWindowName);
    EXPECT_EQ(c.position[0], CreateParams.x);
    EXPECT_EQ(c.position[1], CreateParams.y);
    EXPECT_EQ(c.position[2], CreateParams.nWidth);
    EXPECT_EQ(c.position[3], CreateParams.nHeight);
    EXPECT_EQ((int32_t)DocumentedRowsOf(ShowOptions)[c.showRow].value, CreateParams.nCmdShow);
    EXPECT_EQ((WinHandle)0, CreateParams.hWndParent);
    EXPECT_STREQ(c.text, committedText);

    const std::string source = TextOf(SourceText);
    const std::string caption = c.captionLiteral ? c.captionLiteral : Escaped(c.caption);
    const std::string text = c.textLiteral ? c.textLiteral : Escaped(c.text);
    EXPECT_NE(std::string::npos, source.find("\t\t\"" + caption + "\",\r\n"));
    if (c.event != EVENT_NONE || c.classMenuChoice == 1 || c.windowMenuChoice == 1) {
        EXPECT_NE(std::string::npos,
                  source.find("\"" + text + "\", " + Decimal((long long)strlen(c.text)) + ");\r\n"));
    }
    const char *const foreign[] = {"hMainWnd", "hEditWnd", "MainWndProc", "MAINWNDMENU", "MainWndClass"};
    for (const char *name : foreign)
        EXPECT_EQ(std::string::npos, source.find(name)) << name;
    EXPECT_EQ(std::string(SourceTail), source.substr(source.size() - strlen(SourceTail)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramCaseSettings, ::testing::Range(0, ProgramCaseCount),
                         [](const ::testing::TestParamInfo<int> &info) { return "Case" + Decimal(info.param); });

/* Cases are independent: applying one after another gives what applying it
 * alone gives. */
TEST_F(GenerationTest, ProgramCasesDoNotDependOnTheirOrder)
{
    std::vector<std::string> alone;
    for (int i = 0; i < ProgramCaseCount; i++) {
        ResetProgramState();
        ApplyProgramCase(&ProgramCases[i]);
        alone.push_back(TextOf(SourceText));
    }
    ResetProgramState();
    for (int i = ProgramCaseCount - 1; i >= 0; i--) {
        ApplyProgramCase(&ProgramCases[i]);
        EXPECT_EQ(alone[i], TextOf(SourceText)) << ProgramCases[i].name;
    }
}

/* Every text of LiteralTexts, as a caption and as a display text, gives its
 * literal in the creation line and in the TextOut line, where N stays the
 * stored length; the long ones are 255 bytes, as long as a page takes. */
TEST_F(GenerationTest, LiteralTextsGiveTheirLiterals)
{
    ASSERT_GT(LiteralTextCount, 0);
    for (int i = 0; i < LiteralTextCount; i++) {
        const LiteralText &t = LiteralTexts[i];
        SCOPED_TRACE(t.name);
        if (strstr(t.name, "255 bytes") != NULL) {
            EXPECT_EQ(255u, strlen(t.text));
        }
        Commit(WindowDialog, [&] { strcpy(WorkingCopy.caption, t.text); });
        Commit(DisplayDialog, [&] {
            strcpy(WorkingCopy.text, t.text);
            SelectOnly(WorkingCopy.events, 4, 1);
        });
        EXPECT_STREQ(t.text, committedCaption);
        EXPECT_STREQ(t.text, committedText);
        EXPECT_EQ("\t\t\"" + std::string(t.literal) + "\",", SplitLines(TextOf(CreateFragment))[3]);
        EXPECT_EQ("\t\tTextOut(hDC, 10, 10, \"" + std::string(t.literal) + "\", " +
                      Decimal((long long)strlen(t.text)) + ");",
                  SplitLines(TextOf(HandlerFragment))[2]);
    }
}
