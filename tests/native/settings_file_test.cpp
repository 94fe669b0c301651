/* settings_file_test.cpp: settings files, read and written.
 *
 * Every settings case saved and opened again gives the same program text,
 * the same committed values and the same applied values; the start-up
 * settings are written exactly as the documented start-up file and that
 * file opened changes nothing; a hand-written partial exercise is accepted
 * with its keys applied and the others at their start-up values; and a
 * table of bad files is refused, each with its line and message, with
 * nothing changed.
 */
#include "settingsfile/settingsfile.h"

#include <string.h>

#include <string>

#include "codegen/source.h"
#include "paths/paths.h"
#include "printmode/print.h"
#include "tests/common/program_cases.h"
#include "tests/native/support.h"

/* ---- Helpers ------------------------------------------------------------ */

static SettingsImage Committed()
{
    // The static image is filled again by each call, but the caller gets a copy, so an image taken
    // before a reset or another commit stays as it was.
    static SettingsImage image;
    CommittedSettingsImage(&image);
    return image;
}

// The result is taken by length rather than up to a zero, and copied out of the static buffer, so
// two written files can be compared byte for byte after the buffer has been used again.
static std::string Written(const SettingsImage &image)
{
    static char bytes[SETTINGS_FILE_CAPACITY];
    TextBuffer file = {bytes, sizeof bytes, 0};
    EXPECT_TRUE(WriteSettingsFile(image, &file)) << "the file did not fit its buffer";
    return std::string(file.text, file.length);
}

static std::string WrittenCommitted()
{
    return Written(Committed());
}

/* Every member of two images, the texts up to their zero. */
static void ExpectSameImage(const SettingsImage &a, const SettingsImage &b)
{
    // The arrays are compared over their whole size, the texts as strings: what lies behind a
    // text's zero is no part of the setting. A member added to SettingsImage has to be added here
    // too, or the round trips will not notice its loss.
    EXPECT_EQ(0, memcmp(a.classStyles, b.classStyles, sizeof a.classStyles));
    EXPECT_EQ(0, memcmp(a.icons, b.icons, sizeof a.icons));
    EXPECT_EQ(0, memcmp(a.cursors, b.cursors, sizeof a.cursors));
    EXPECT_EQ(a.wndProcChoice, b.wndProcChoice);
    EXPECT_EQ(a.classMenuChoice, b.classMenuChoice);
    EXPECT_EQ(0, memcmp(a.backgrounds, b.backgrounds, sizeof a.backgrounds));
    EXPECT_EQ(0, memcmp(a.windowStyles, b.windowStyles, sizeof a.windowStyles));
    EXPECT_EQ(0, memcmp(a.exStyles, b.exStyles, sizeof a.exStyles));
    EXPECT_EQ(0, memcmp(a.position, b.position, sizeof a.position));
    EXPECT_STREQ(a.caption, b.caption);
    EXPECT_EQ(a.windowMenuChoice, b.windowMenuChoice);
    EXPECT_EQ(a.parentChoice, b.parentChoice);
    EXPECT_EQ(a.classChoice, b.classChoice);
    EXPECT_EQ(0, memcmp(a.showCommands, b.showCommands, sizeof a.showCommands));
    EXPECT_STREQ(a.text, b.text);
    EXPECT_EQ(a.textX, b.textX);
    EXPECT_EQ(a.textY, b.textY);
    EXPECT_EQ(a.opaque, b.opaque);
    EXPECT_EQ(a.transparent, b.transparent);
    EXPECT_EQ(0, memcmp(a.events, b.events, sizeof a.events));
}

/* Everything a commit applies, handles included: after a reset the fake
 * hands out the same handles for the same calls. The loads are compared
 * call by call; the program text as it ends (the three OKs of the dialogs
 * show it three times, an opened file once). */
struct AppliedState {
    std::string source;
    ClassRecord classRecord;
    CreateParamsRecord createParams;
    int32_t classMenu, windowMenu;
    std::vector<FakeCall> actions;
};

// Returns copies, so a result taken before ResetProgramState can be compared with one taken after
// it. Pointers inside the two records are copied as pointers, without the text they point at.
static AppliedState Applied()
{
    std::vector<FakeCall> loads;
    for (const FakeCall &call : FakeActions())
        if (call.kind != FAKE_SET_WINDOW_TEXT)
            loads.push_back(call);
    return AppliedState{TextOf(SourceText), ExperimentalClassRecord, CreateParams,
                        classMenuExperimental, windowMenuExperimental, loads};
}

static void ExpectSameApplied(const AppliedState &a, const AppliedState &b)
{
    EXPECT_EQ(a.source, b.source);
    // Compared as raw bytes, so a pointer member such as lpszMenuName must hold the same address
    // in both, not merely point at an equal text.
    EXPECT_EQ(0, memcmp(&a.classRecord, &b.classRecord, sizeof a.classRecord)) << "class record";
    EXPECT_EQ(0, memcmp(&a.createParams, &b.createParams, sizeof a.createParams)) << "creation arguments";
    EXPECT_EQ(a.classMenu, b.classMenu);
    EXPECT_EQ(a.windowMenu, b.windowMenu);
    // Leaves this helper when the counts differ, because the loop below indexes both lists by the
    // length of the first. The calling test goes on.
    ASSERT_EQ(a.actions.size(), b.actions.size());
    for (size_t i = 0; i < a.actions.size(); i++) {
        EXPECT_EQ(a.actions[i].kind, b.actions[i].kind) << "call " << i;
        EXPECT_EQ(a.actions[i].number, b.actions[i].number) << "call " << i;
        EXPECT_EQ(a.actions[i].text, b.actions[i].text) << "call " << i;
        EXPECT_EQ(a.actions[i].result, b.actions[i].result) << "call " << i;
    }
}

/* Parses a file that must be accepted. */
static SettingsImage Parsed(const std::string &bytes)
{
    static SettingsImage image;
    SettingsFileError error;
    // Set beforehand so that the failure message below has defined values to print. EXPECT_TRUE
    // does not stop the test, so after a refusal the caller still gets an image, with whatever the
    // parser left in it.
    error.line = -1;
    error.message[0] = '\0';
    EXPECT_TRUE(ParseSettingsFile(bytes.data(), (uint32_t)bytes.size(), &image, &error))
        << "line " << error.line << ": " << error.message;
    return image;
}

/* Commits the settings the way the three dialogs' OKs do, one after the
 * other, from a fresh start, and returns what was applied. */
static AppliedState AppliedAfter(const std::function<void()> &commit)
{
    // Both sides of a comparison have to begin with this reset: without it the recorded handles
    // would differ, and the calls of an earlier commit would still be in the list.
    ResetProgramState();
    commit();
    return Applied();
}

/* Saves the committed settings, opens the file in a freshly started
 * program, and expects the same settings, text and applied values as the
 * given commit gave. */
static void ExpectRoundTrip(const std::function<void()> &commit)
{
    // The applied values, the image and the file are all taken before the reset below, since the
    // reset wipes the state they come from.
    AppliedState direct = AppliedAfter(commit);
    SettingsImage before = Committed();
    std::string file = WrittenCommitted();

    // From here on the file is the only source of the settings. Without the reset, a commit that
    // forgot a value could go unnoticed, because the right one would still be in place.
    ResetProgramState();
    SettingsImage read = Parsed(file);
    ExpectSameImage(before, read);
    CommitSettingsImage(read);
    AppliedState opened = Applied();
    ExpectSameApplied(direct, opened);
    ExpectSameImage(before, Committed());
    // Written once more, now from the values that came out of the file: the same bytes show that
    // reading and committing lost nothing the writer can express.
    EXPECT_EQ(file, WrittenCommitted()) << "what was read is not written back the same";
}

/* ---- Round trip ----------------------------------------------------------- */

class SettingsFileCase : public GenerationTest, public ::testing::WithParamInterface<int> {};

TEST_P(SettingsFileCase, SavedAndOpenedGivesTheSameProgram)
{
    const ProgramCase *c = &ProgramCases[GetParam()];
    ExpectRoundTrip([c] { ApplyProgramCase(c); });
}

// Range leaves out its upper end, so the indexes run from 0 to ProgramCaseCount - 1, and each one
// is part of its test's name.
INSTANTIATE_TEST_SUITE_P(ProgramCases, SettingsFileCase, ::testing::Range(0, ProgramCaseCount),
                         [](const ::testing::TestParamInfo<int> &info) { return "Case" + Decimal(info.param); });

class SettingsFileLiteral : public GenerationTest, public ::testing::WithParamInterface<int> {};

/* Captions and texts of every kind of byte a literal treats apart. */
TEST_P(SettingsFileLiteral, CaptionAndTextRoundTrip)
{
    const LiteralText &t = LiteralTexts[GetParam()];
    ExpectRoundTrip([&t] {
        // The class dialog is committed with nothing changed, because opening a file commits all
        // three dialogs and the recorded calls of both ways are compared.
        Commit(ClassDialog);
        Commit(WindowDialog, [&t] { CopySettingText(WorkingCopy.caption, t.text); });
        Commit(DisplayDialog, [&t] {
            CopySettingText(WorkingCopy.text, t.text);
            SelectOnly(WorkingCopy.events, 4, EVENT_PAINT);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(LiteralTexts, SettingsFileLiteral, ::testing::Range(0, LiteralTextCount),
                         [](const ::testing::TestParamInfo<int> &info) { return "Text" + Decimal(info.param); });

/* What the program cases leave out: the main program's procedure, menu,
 * windows and class, every style at once, the extremes of the numbers,
 * and texts of every byte from 1 to 255. */
TEST_F(GenerationTest, SettingsFileRoundTripOfEveryChoice)
{
    // Three passes take the three-way lists through items 0, 1 and 2. The window's class takes
    // choice % 2 instead, which gives 0, 1, 0.
    for (int choice = 0; choice < 3; choice++) {
        SCOPED_TRACE("list item " + Decimal(choice));
        ExpectRoundTrip([choice] {
            Commit(ClassDialog, [choice] {
                SelectAll(WorkingCopy.classStyles, CLASS_STYLE_ROWS);
                // Counted from the end of the table: passes 0, 1 and 2 take the last row, the one
                // before it and the one before that. The cursors are taken from the front.
                SelectOnly(WorkingCopy.icons, ICON_ROWS, ICON_ROWS - 1 - choice);
                SelectOnly(WorkingCopy.cursors, CURSOR_ROWS, choice);
                SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, BACKGROUND_ROWS - 1 - choice);
                WorkingCopy.wndProcChoice = choice;
                WorkingCopy.classMenuChoice = choice;
            });
            Commit(WindowDialog, [choice] {
                SelectAll(WorkingCopy.windowStyles, WINDOW_STYLE_ROWS);
                SelectAll(WorkingCopy.exStyles, EX_STYLE_ROWS);
                // The four numbers are the largest, a negative one, zero and the smallest but one.
                // INT32_MIN has the bits 0x80000000 of CW_USEDEFAULT, which the start-up settings
                // already use; textX below covers it as a plain number.
                WorkingCopy.position[0] = INT32_MAX;
                WorkingCopy.position[1] = -1;
                WorkingCopy.position[2] = 0;
                WorkingCopy.position[3] = INT32_MIN + 1;
                WorkingCopy.windowMenuChoice = choice;
                WorkingCopy.parentChoice = choice;
                WorkingCopy.classChoice = choice % 2;
                char caption[256];
                // Index i holds byte i + 1, so the caption runs from 1 to 255, and zero, which
                // would end it, is left out. With 255 bytes it is also the longest text a settings
                // file may hold.
                for (int i = 0; i < 255; i++)
                    caption[i] = (char)(i + 1);
                caption[255] = '\0';
                CopySettingText(WorkingCopy.caption, caption);
            });
            Commit(DisplayDialog, [choice] {
                SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, choice);
                char text[256];
                // The same bytes in falling order, 255 down to 1, so a byte is followed by another
                // neighbour than in the caption.
                for (int i = 0; i < 255; i++)
                    text[i] = (char)(255 - i);
                text[255] = '\0';
                CopySettingText(WorkingCopy.text, text);
                WorkingCopy.textX = INT32_MIN;
                WorkingCopy.textY = INT32_MAX;
                // Exactly one of the pair is set: 0 and 1, then 1 and 0, then 0 and 1.
                WorkingCopy.opaque = choice % 2;
                WorkingCopy.transparent = 1 - choice % 2;
                // Rows 1, 2 and 3 of the four event rows; row 0 is not reached here.
                SelectOnly(WorkingCopy.events, 4, choice + 1);
            });
        });
    }
}

/* ---- The start-up settings ---------------------------------------------- */

TEST_F(GenerationTest, StartupSettingsAreWrittenAsTheDocumentedFile)
{
    // Two ways to the same bytes: the settings this test starts with, and the image
    // StartupSettingsImage builds. Comparing both with the stored file catches a default changed
    // in one place alone.
    EXPECT_EQ(ReadFixture("settings/startup.lumevra"), WrittenCommitted());
    SettingsImage startup;
    StartupSettingsImage(&startup);
    EXPECT_EQ(ReadFixture("settings/startup.lumevra"), Written(startup));
}

TEST_F(GenerationTest, StartupImageLeavesTheCommittedSettingsAlone)
{
    // The committed settings have to differ from the start-up ones first, or a
    // StartupSettingsImage that reset them would pass unseen. The page numbers 2 and 1 set below
    // serve the same end.
    ApplyProgramCase(&ProgramCases[1]);
    SettingsImage before = Committed();
    rememberedPage[0] = 2;
    rememberedPage[2] = 1;
    SettingsImage startup;
    StartupSettingsImage(&startup);
    ExpectSameImage(before, Committed());
    EXPECT_EQ(2, rememberedPage[0]);
    EXPECT_EQ(1, rememberedPage[2]);
    EXPECT_STREQ("Настраиваемое окно", startup.caption);
}

TEST_F(GenerationTest, StartupFileOpenedChangesNothing)
{
    // Taken before the commit, so the comparison below is with the settings the test started from
    // rather than with the file itself.
    SettingsImage before = Committed();
    CommitSettingsImage(Parsed(ReadFixture("settings/startup.lumevra")));
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
    ExpectSameImage(before, Committed());
    ExpectDefaultCreationValues();
    EXPECT_STREQ("Настраиваемое окно", CreateParams.lpWindowName);
    EXPECT_EQ(FakeProcedures[PROC_EXPERIMENTAL], ExperimentalClassRecord.lpfnWndProc);
    // The start-up class has no menu, which is a null pointer here and not an empty name.
    EXPECT_EQ((const char *)0, ExperimentalClassRecord.lpszMenuName);
    EXPECT_EQ(0u, ExperimentalClassRecord.style);
    EXPECT_EQ(0, classMenuExperimental);
    EXPECT_EQ(0, windowMenuExperimental);
}

TEST_F(GenerationTest, FileWithOnlyTheFormatLineIsTheStartupSettings)
{
    // Another case is committed first, so an image whose missing keys were filled from the
    // committed settings instead of the start-up ones would differ.
    ApplyProgramCase(&ProgramCases[2]);
    SettingsImage startup;
    StartupSettingsImage(&startup);
    ExpectSameImage(startup, Parsed("lumevra-settings 1\n"));
    // The same line behind a UTF-8 byte order mark and without a line end. The l after \xBF is no
    // hexadecimal digit, so the escape ends where it should.
    ExpectSameImage(startup, Parsed("\xEF\xBB\xBFlumevra-settings 1"));
}

/* ---- A hand-written exercise ------------------------------------------- */

TEST_F(GenerationTest, HandWrittenExerciseIsAccepted)
{
    CommitSettingsImage(Parsed(ReadFixture("settings/exercise.lumevra")));

    /* Its keys. */
    EXPECT_EQ(0x2u | 0x1u, ExperimentalClassRecord.style);
    // Windows takes a system colour as a class background in the form of its number plus one, so
    // that colour 0 is not mistaken for no brush at all.
    EXPECT_EQ((WinHandle)(uintptr_t)(5 + 1), ExperimentalClassRecord.hbrBackground);   /* COLOR_WINDOW */
    // The file is UTF-8 while the committed text is in code page 1251, so the plain literals here
    // have to be compiled to that code page; the u8 ones in this file stay UTF-8.
    EXPECT_STREQ("Упражнение «Щелчок»", committedCaption);
    EXPECT_EQ(0x00CF0000u | 0x10000000u, CreateParams.dwStyle);
    EXPECT_EQ(100, CreateParams.x);
    EXPECT_EQ(-1, CreateParams.nWidth);
    EXPECT_STREQ("Привет, \"мир\"!\r\n\\?", committedText);
    // Rows of one group exclude each other, so the chosen row and its rival are both looked at:
    // the click against no event, transparent against opaque.
    EXPECT_EQ(1, TextOptions[TEXT_ROW_LBUTTONDOWN].selected);
    EXPECT_EQ(0, TextOptions[TEXT_ROW_NO_EVENT].selected);
    EXPECT_EQ(1, TextOptions[TEXT_ROW_TRANSPARENT].selected);
    EXPECT_EQ(0, TextOptions[TEXT_ROW_OPAQUE].selected);

    /* The keys it leaves out keep their start-up values. */
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.y);
    // 0x80000000 is CW_USEDEFAULT; the cast is needed because the member is signed, where the same
    // bits read -2147483648.
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.nHeight);
    EXPECT_EQ(1, IconOptions[ICON_ROW_APPLICATION].selected);
    EXPECT_EQ(1, CursorOptions[CURSOR_ROW_ARROW].selected);
    EXPECT_EQ(1, ShowOptions[SHOW_ROW_SHOWNORMAL].selected);
    EXPECT_EQ(10u, TextOptions[TEXT_ROW_X].value);
    EXPECT_EQ(0u, WindowChoiceOptions[WINDOW_CHOICE_MENU].value);

    // Except for the TextOut call, the searched texts include the line end on both sides, so a
    // whole line has to match and not a part of a longer one.
    const std::string source = TextOf(SourceText);
    EXPECT_NE(std::string::npos, source.find("\r\n\tcls.style = CS_HREDRAW | CS_VREDRAW;\r\n"));
    EXPECT_NE(std::string::npos, source.find("\r\n\tcls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);\r\n"));
    EXPECT_NE(std::string::npos, source.find("\r\n\t\t\"Упражнение «Щелчок»\",\r\n"));
    EXPECT_NE(std::string::npos, source.find("\r\n\t\tWS_OVERLAPPEDWINDOW | WS_VISIBLE,\r\n"));
    EXPECT_NE(std::string::npos, source.find("\r\n\tcase WM_LBUTTONDOWN:\r\n"));
    // The 18 is the length in code page 1251 bytes once the escapes are undone: the first word and
    // its comma 7, the blank 8, the quoted word with its quotes 13, the exclamation mark 14, CR
    // and LF 16, the backslash 17, the question mark 18.
    EXPECT_NE(std::string::npos,
              source.find("TextOut(hDC, 10, 10, \"Привет, \\\"мир\\\"!\\r\\n\\\\?\", 18);\r\n"));
}

/* Each word a value may be, read and applied. */
TEST_F(GenerationTest, SettingsFileWordsOfTheLists)
{
    // The file gives names where the program keeps other things: a procedure address, an item
    // number, a window handle, a style bit. The checks below follow the words to those values or
    // to the generated text.
    CommitSettingsImage(Parsed("lumevra-settings 1\n"
                               "class.wndproc = MainWndProc\n"
                               "class.menu = MAINWNDMENU\n"
                               "window.menu = EXPERIMENTAL\n"
                               "window.parent = hEditWnd\n"
                               "window.class = MainWndClass\n"
                               "window.exstyle = WS_EX_TOPMOST | WS_EX_LEFT\n"
                               "class.icon = NULL\n"
                               "class.cursor = IDC_WAIT\n"
                               "class.background = NULL\n"
                               "display.show = SW_HIDE\n"
                               "display.event = WM_LBUTTONDBLCLK\n"
                               "window.height = -2147483648\n"));
    EXPECT_EQ(FakeProcedures[PROC_MAIN], ExperimentalClassRecord.lpfnWndProc);
    EXPECT_STREQ("MAINWNDMENU", ExperimentalClassRecord.lpszMenuName);
    EXPECT_EQ(1, windowMenuExperimental);
    EXPECT_EQ(FakeEditWindow, CreateParams.hWndParent);
    EXPECT_STREQ("MainWndClass", CreateParams.lpClassName);
    // WS_EX_LEFT is 0, so it leaves no trace in the number. That it was chosen shows only in the
    // generated text, which is searched for it below.
    EXPECT_EQ(0x8u, CreateParams.dwExStyle);
    EXPECT_EQ((WinHandle)0, ExperimentalClassRecord.hIcon);
    EXPECT_EQ((WinHandle)0, ExperimentalClassRecord.hbrBackground);
    EXPECT_EQ(0, CreateParams.nCmdShow);
    EXPECT_EQ(1, TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected);
    // The file gave this as the decimal -2147483648, the lowest number accepted.
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.nHeight);
    const std::string source = TextOf(SourceText);
    EXPECT_NE(std::string::npos, source.find("\r\n\tcls.hCursor = LoadCursor(NULL, IDC_WAIT);\r\n"));
    // The order of the names does not follow the file, which has WS_EX_TOPMOST first.
    EXPECT_NE(std::string::npos, source.find("\r\n\t\tWS_EX_LEFT | WS_EX_TOPMOST,\r\n"));
}

/* ---- Bad files ------------------------------------------------------------ */

struct BadFile {
    // Turned into the test's name below, so two entries must still differ when everything but
    // letters and digits has become an underscore.
    const char *name;
    // A std::string rather than a char pointer, because some of the files hold zero bytes and are
    // passed with their full length.
    std::string bytes;
    // 0 when the refusal concerns the file as a whole; its message then names no line either.
    int32_t line;
    const char *message;
};

static std::string Header(const std::string &rest)
{
    return "lumevra-settings 1\n" + rest;
}

static std::string Repeated(char c, size_t n)
{
    return std::string(n, c);
}

/* A file of exactly n bytes: the format line, then comment lines. */
static std::string FileOfSize(size_t n)
{
    std::string file = "lumevra-settings 1\n";
    while (file.size() + 100 < n)
        file += "#" + Repeated('x', 98) + "\n";
    file += "#" + Repeated('y', n - file.size() - 1);
    return file;
}

// Entries holding a zero byte are built with an explicit length, as a plain literal would be taken
// to end at its first zero. \x7F and ELF are separate literals because E is a hexadecimal digit
// and would be read into the escape. The expected messages are compared in full, so a reworded
// message has to be changed here as well.
static const BadFile BadFiles[] = {
    {"empty file", "", 1,
     "Строка 1: это не файл параметров: первая строка должна быть «lumevra-settings 1»."},
    {"no format line", "class.style = 0\n", 1,
     "Строка 1: это не файл параметров: первая строка должна быть «lumevra-settings 1»."},
    {"another version", "lumevra-settings 2\n", 1,
     "Строка 1: версия формата «2» не поддерживается: программа читает версию 1."},
    {"another version after a tab", "lumevra-settings\t2 # next year's\n", 1,
     "Строка 1: версия формата «2» не поддерживается: программа читает версию 1."},
    {"more after the version", "lumevra-settings 1 2\n", 1,
     "Строка 1: лишний текст «2» после версии формата: первая строка должна быть «lumevra-settings 1»."},
    {"UTF-16 with its byte order mark", std::string("\xFF\xFEl\0u\0m\0", 8), 1,
     "Строка 1: файл в кодировке UTF-16: файл параметров пишется в UTF-8; сохраните его в этой кодировке."},
    {"UTF-16 big-endian", std::string("\xFE\xFF\0l\0u", 6), 1,
     "Строка 1: файл в кодировке UTF-16: файл параметров пишется в UTF-8; сохраните его в этой кодировке."},
    {"empty key", Header(u8"# ключ\n = 5\n"), 3, "Строка 3: пустой ключ перед «=»."},
    {"no equals sign", Header("class.style CS_HREDRAW\n"), 2, "Строка 2: ожидается «ключ = значение»."},
    {"unknown key", Header("window.colour = 5\n"), 2, "Строка 2: неизвестный ключ «window.colour»."},
    {"remembered tab is no key", Header("class.tab = 1\n"), 2, "Строка 2: неизвестный ключ «class.tab»."},
    {"key without value", Header(u8"window.x =   # позже\n"), 2, "Строка 2: у ключа «window.x» нет значения."},
    {"unknown constant", Header("class.icon = IDI_SHIELD\n"), 2,
     "Строка 2: неизвестное значение «IDI_SHIELD» ключа «class.icon»."},
    {"constant of another table", Header("class.style = WS_VISIBLE\n"), 2,
     "Строка 2: неизвестное значение «WS_VISIBLE» ключа «class.style»."},
    {"constant in lower case", Header("display.show = sw_hide\n"), 2,
     "Строка 2: неизвестное значение «sw_hide» ключа «display.show»."},
    {"empty name in a style list", Header("window.style = WS_CAPTION |\n"), 2,
     "Строка 2: неизвестное значение «» ключа «window.style»."},
    {"constant given twice", Header("window.style = WS_CAPTION | WS_CAPTION\n"), 2,
     "Строка 2: константа «WS_CAPTION» указана дважды."},
    {"unknown list word", Header("window.parent = hWnd\n"), 2,
     "Строка 2: неизвестное значение «hWnd» ключа «window.parent»."},
    {"number too large", Header("display.x = 2147483648\n"), 2,
     "Строка 2: число «2147483648» вне пределов от -2147483648 до 2147483647."},
    {"number too small", Header("window.width = -2147483649\n"), 2,
     "Строка 2: число «-2147483649» вне пределов от -2147483648 до 2147483647."},
    {"number with many digits", Header("display.y = 000000000000000000000000000001x\n"), 2,
     "Строка 2: «000000000000000000000000000001x» — не число и не константа."},
    {"no number", Header("display.y = ten\n"), 2, "Строка 2: «ten» — не число и не константа."},
    {"unterminated quote", Header(u8"window.caption = \"Окно\n"), 2, "Строка 2: текст не закрыт кавычкой."},
    {"text without quotes", Header(u8"display.text = Привет\n"), 2,
     "Строка 2: текст ключа «display.text» пишется в двойных кавычках."},
    {"something after the text", Header("display.text = \"a\" \"b\"\n"), 2,
     "Строка 2: лишнее после текста: «\"b\"»."},
    {"unknown escape", Header("display.text = \"a\\tb\"\n"), 2,
     "Строка 2: в тексте неизвестная escape-последовательность «\\tb\"» (допустимы \\\", \\\\, \\r, \\n, "
     "\\? и три восьмеричные цифры)."},
    {"short octal escape", Header("display.text = \"\\01\"\n"), 2,
     "Строка 2: в тексте неизвестная escape-последовательность «\\01\"» (допустимы \\\", \\\\, \\r, \\n, "
     "\\? и три восьмеричные цифры)."},
    {"zero byte escaped", Header("display.text = \"a\\000b\"\n"), 2,
     "Строка 2: в тексте нулевой байт (\\000): текст на нём кончился бы."},
    {"invalid UTF-8", Header(u8"# хорошо\n" "window.caption = \"\xC3\x28\"\n"), 3,
     "Строка 3: текст не в кодировке UTF-8."},
    {"overlong UTF-8", Header("window.caption = \"\xC0\xAF\"\n"), 2, "Строка 2: текст не в кодировке UTF-8."},
    {"character outside code page 1251", Header("window.caption = \"Gr\xC3\xBC\xC3\x9F\"\n"), 2,
     "Строка 2: символа U+00FC нет в кодовой странице 1251."},
    {"character beyond the basic plane", Header("display.text = \"\xF0\x9F\x98\x80\"\n"), 2,
     "Строка 2: символа U+1F600 нет в кодовой странице 1251."},
    {"text one byte too long", Header("display.text = \"" + Repeated('x', 256) + "\"\n"), 2,
     "Строка 2: текст длиннее 255 байт."},
    {"Cyrillic text one byte too long",
     Header("window.caption = \"" + [] {
         // 256 letters are 512 bytes in the file but 256 in code page 1251. The limit of 255
         // counts the converted bytes, so this is one too many; the round trip of the byte values
         // 1 to 255 passes although its UTF-8 form is longer than 255.
         std::string s;
         for (int i = 0; i < 256; i++)
             s += "\xD0\xAF";   /* Я: two bytes of UTF-8, one of code page 1251 */
         return s;
     }() + "\"\n"),
     2, "Строка 2: текст длиннее 255 байт."},
    {"escapes one byte too long", Header("display.text = \"" + [] {
         // Each pass adds two escapes, \001 and \r, six characters that stand for 2 bytes: 128
         // passes give 256 bytes, one above the limit.
         std::string s;
         for (int i = 0; i < 128; i++)
             s += "\\001\\r";
         return s;
     }() + "\"\n"),
     2, "Строка 2: текст длиннее 255 байт."},
    {"repeated key", Header("window.x = 1\n\nwindow.x = 1\n"), 4,
     "Строка 4: ключ «window.x» уже задан в строке 2."},
    {"control byte", Header("window.caption = \"a\x01z\"\n"), 2,
     "Строка 2: управляющий символ с кодом 1: это не текстовый файл."},
    {"lone CR inside a line", Header("window.x = 1\rwindow.y = 2\n"), 2,
     "Строка 2: управляющий символ с кодом 13: это не текстовый файл."},
    {"binary file", std::string("\x7F" "ELF\x01\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x03\0", 20), 1,
     "Строка 1: в файле нулевой байт: это двоичный файл, а не файл параметров."},
    {"zero byte after good lines", Header("window.x = 1\nwindow.y = 2") + std::string("\0\n", 2), 3,
     "Строка 3: в файле нулевой байт: это двоичный файл, а не файл параметров."},
    {"1 MiB and 1 byte", FileOfSize(SETTINGS_FILE_LIMIT + 1), 0,
     "файл больше 1 МиБ (1048576 байт): это не файл параметров."},
};

class SettingsFileRefused : public GenerationTest, public ::testing::WithParamInterface<int> {};

TEST_P(SettingsFileRefused, WithItsLineAndMessageAndNothingChanged)
{
    const BadFile &bad = BadFiles[GetParam()];
    // Settings other than the start-up ones are committed, so a refused file that reset them or
    // replaced a part of them would show in the comparison below.
    ApplyProgramCase(&ProgramCases[1]);
    SettingsImage before = Committed();
    std::string source = TextOf(SourceText);
    // Has to come after the commit above, whose own calls would otherwise fail the last check of
    // this test.
    FakeClearCalls();

    static SettingsImage image;
    SettingsFileError error;
    // Marks that no entry expects, so a parser that refused the file without setting the line or
    // the message would be caught.
    error.line = -1;
    strcpy(error.message, "untouched");
    EXPECT_FALSE(ParseSettingsFile(bad.bytes.data(), (uint32_t)bad.bytes.size(), &image, &error));
    EXPECT_EQ(bad.line, error.line);
    EXPECT_STREQ(bad.message, error.message);

    ExpectSameImage(before, Committed());
    EXPECT_EQ(source, TextOf(SourceText));
    EXPECT_TRUE(FakeActions().empty()) << "a refused file reached the window system";
}

// The range comes from the table's size, so a new entry becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(BadFiles, SettingsFileRefused,
                         ::testing::Range(0, (int)(sizeof BadFiles / sizeof BadFiles[0])),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // GoogleTest allows just ASCII letters, digits and underscores in a
                             // parameter's name, so anything else becomes an underscore: "1 MiB
                             // and 1 byte" gives 1_MiB_and_1_byte.
                             std::string name;
                             for (const char *p = BadFiles[info.param].name; *p; p++)
                                 name += (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') ||
                                                 (*p >= '0' && *p <= '9')
                                             ? *p
                                             : '_';
                             return name;
                         });

/* The limits themselves are allowed. */
TEST_F(GenerationTest, SettingsFileAtItsLimitsIsAccepted)
{
    std::string file = FileOfSize(SETTINGS_FILE_LIMIT);
    // The builder is checked too: a file one byte short would be accepted as well and prove
    // nothing about the limit.
    ASSERT_EQ((size_t)SETTINGS_FILE_LIMIT, file.size());
    Parsed(file);

    // One file at several limits: a text of 255 bytes, the lowest and the highest number, one CRLF
    // line among LF ones, and a caption with escapes, a real tab and characters outside ASCII.
    SettingsImage image = Parsed(Header("display.text = \"" + Repeated('x', 255) + "\"\n"
                                        "display.x = -2147483648\n"
                                        "display.y = 2147483647\r\n"
                                        u8"window.caption = \"\\001\\377\\?\\\"\\\\\\r\\n\t€Ё" "\xC2\x98\"\n"));
    EXPECT_EQ(255u, strlen(image.text));
    EXPECT_EQ(INT32_MIN, image.textX);
    EXPECT_EQ(INT32_MAX, image.textY);
    // The euro sign and the Cyrillic letter become 0x88 and 0xA8, and U+0098, two bytes in the
    // file, becomes 0x98. The tab stands in the file as itself, since an escaped \t is refused.
    EXPECT_STREQ("\001\377?\"\\\r\n\t\x88\xA8\x98", image.caption);
}

/* Comments, blanks and line ends a hand-written file may have. */
TEST_F(GenerationTest, SettingsFileLayoutIsFree)
{
    // Code page 1251 limits the texts, not the comments. A # ends the value straight after a
    // number or a blank, but inside quotes it belongs to the text.
    SettingsImage image = Parsed("lumevra-settings 1   \r\n"
                                 "   # a comment with \xE2\x9C\x93, which code page 1251 lacks\r\n"
                                 "\r\n"
                                 "\twindow.x=5#five\n"
                                 "window.style =WS_CAPTION|WS_SYSMENU   # two\n"
                                 u8"window.caption = \"#не комментарий\"  # комментарий\n");
    EXPECT_EQ(5, image.position[0]);
    EXPECT_EQ(1, image.windowStyles[1]);    /* WS_CAPTION */
    EXPECT_EQ(1, image.windowStyles[19]);   /* WS_SYSMENU */
    EXPECT_EQ(0, image.windowStyles[15]);   /* the start-up WS_OVERLAPPEDWINDOW is replaced */
    EXPECT_STREQ("#не комментарий", image.caption);

    /* The format line takes blanks and a comment like any other. */
    EXPECT_EQ(7, Parsed("lumevra-settings\t1 # the format\nwindow.x = 7\n").position[0]);
    EXPECT_EQ(8, Parsed("  lumevra-settings   1#\nwindow.x = 8\n").position[0]);
}

/* ---- Print mode ------------------------------------------------------------ */

TEST(PrintMode, StartupProgramAndFileProgram)
{
    SettingsFileError error;
    // This is a plain TEST without the GenerationTest fixture, so it resets the program state and
    // puts in print mode's window system itself.
    ResetProgramState();
    InstallPrintWindowSystem();
    ASSERT_TRUE(BuildPrintedProgram(0, 0, &error));
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));

    std::string exercise = ReadFixture("settings/exercise.lumevra");
    ASSERT_TRUE(BuildPrintedProgram(exercise.data(), (uint32_t)exercise.size(), &error)) << error.message;
    std::string printed = TextOf(SourceText);

    // The second way to the same text: the file parsed and committed directly, without print mode.
    ResetProgramState();
    CommitSettingsImage(Parsed(exercise));
    EXPECT_EQ(TextOf(SourceText), printed);

    InstallPrintWindowSystem();
    std::string bad = Header("window.x = y\n");
    EXPECT_FALSE(BuildPrintedProgram(bad.data(), (uint32_t)bad.size(), &error));
    EXPECT_EQ(2, error.line);
    FakeReset();
}

/* Both print front ends read a file their own way and hand the end of
 * the reading to print mode, which words every failure alike: a file too
 * large to be read in the words the reader refuses one with, the
 * program's own refusal as it is, a failure of the system's after "не
 * удалось прочитать файл: " (the wording tests/wine/settings_files_test.cpp
 * expects of lumevra.exe /print) in the words docs/exercises.md gives each
 * cause, whichever system's code it came from. */
TEST(PrintMode, EveryEndOfTheReadingIsWordedOnceForBothFrontEnds)
{
    SettingsFileError parsed;
    // The expected words are taken from the parser's own refusal of a file one byte over the
    // limit, so the two wordings cannot drift apart without failing this test.
    std::string large = FileOfSize(SETTINGS_FILE_LIMIT + 1);
    SettingsImage image;
    ASSERT_FALSE(ParseSettingsFile(large.data(), (uint32_t)large.size(), &image, &parsed));
    struct Case {
        const char *what;
        // READ_NOT_FOUND also stands in the rows that are not failed reads, and the words expected
        // there say nothing of a missing file: the cause counts for PRINT_READ_FAILED alone. The
        // system's code appears in the words just for READ_OTHER_FAILURE, as code 28.
        PrintRead read;
        std::string message;
    } cases[] = {
        {"too large", {PRINT_READ_TOO_LARGE, SETTINGS_FILE_LIMIT, 0, READ_NOT_FOUND, 0}, parsed.message},
        {"refused", {PRINT_READ_REFUSED, 0, FolderNotFileMessage, READ_NOT_FOUND, 0}, FolderNotFileMessage},
        {"not found", {PRINT_READ_FAILED, 0, 0, READ_NOT_FOUND, 2}, "не удалось прочитать файл: такого файла нет."},
        {"access denied", {PRINT_READ_FAILED, 0, 0, READ_ACCESS_DENIED, 13},
         "не удалось прочитать файл: нет доступа к файлу."},
        {"in use", {PRINT_READ_FAILED, 0, 0, READ_IN_USE, 32},
         "не удалось прочитать файл: файл занят другой программой."},
        {"name too long", {PRINT_READ_FAILED, 0, 0, READ_NAME_TOO_LONG, 36},
         "не удалось прочитать файл: путь к файлу длиннее, чем берёт система."},
        {"device", {PRINT_READ_FAILED, 0, 0, READ_DEVICE_ERROR, 5},
         "не удалось прочитать файл: ошибка диска или устройства."},
        {"other", {PRINT_READ_FAILED, 0, 0, READ_OTHER_FAILURE, 28},
         "не удалось прочитать файл: ошибка системы, код 28."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        InstallPrintWindowSystem();
        static char text[SETTINGS_MESSAGE_SIZE + 512];
        TextBuffer message = {text, sizeof text, 0};
        EXPECT_FALSE(BuildPrintedProgramOfRead(&c.read, &message));
        EXPECT_EQ(c.message, message.text);
    }

    /* A whole file is the program of its bytes; no file, the start-up one. */
    std::string exercise = ReadFixture("settings/exercise.lumevra");
    // PrintRead holds the size but not the bytes, which are looked for in PrintFileBytes, so they
    // have to be there before the call.
    memcpy(PrintFileBytes, exercise.data(), exercise.size());
    PrintRead whole = {PRINT_READ_WHOLE, (uint32_t)exercise.size(), 0, READ_NOT_FOUND, 0};
    static char text[SETTINGS_MESSAGE_SIZE + 512];
    TextBuffer message = {text, sizeof text, 0};
    ResetProgramState();
    ASSERT_TRUE(BuildPrintedProgramOfRead(&whole, &message)) << message.text;
    std::string printed = TextOf(SourceText);
    ResetProgramState();
    CommitSettingsImage(Parsed(exercise));
    EXPECT_EQ(TextOf(SourceText), printed);
    ResetProgramState();
    // A null read stands for no file given. The reset before it makes sure that the exercise
    // committed above is not what gets printed.
    ASSERT_TRUE(BuildPrintedProgramOfRead(0, &message));
    EXPECT_EQ(ReadFixture("default_program.txt"), TextOf(SourceText));
    FakeReset();
}

/* ---- The viewer's text is set once --------------------------------------- */

/* The texts put into the viewer by the calls so far. */
static std::vector<std::string> ViewerTexts()
{
    // Kept in the order of the calls, so the last element is what the viewer ends up showing.
    std::vector<std::string> texts;
    for (const FakeCall &call : FakeActionsOf(FAKE_SET_WINDOW_TEXT)) {
        EXPECT_EQ(FakeEditWindow, call.handle) << "a text went to another window than the viewer";
        texts.push_back(call.text);
    }
    return texts;
}

/* Opening a file commits the three dialogs in one step: the same values and
 * the same program as their three OKs one after the other, and the viewer
 * gets its text once, the finished program. */
TEST_F(GenerationTest, OpeningAFileSetsTheViewersTextOnce)
{
    static const char *const files[] = {"settings/exercise.lumevra", "settings/startup.lumevra"};
    for (const char *name : files) {
        SCOPED_TRACE(name);
        SettingsImage image = Parsed(ReadFixture(name));
        // The whole image is put into the working copy for each of the three OKs, as if the file's
        // values had been entered by hand.
        AppliedState byDialogs = AppliedAfter([&] {
            for (ParamDialogKind kind : {ClassDialog, WindowDialog, DisplayDialog})
                Commit(kind, [&] { WorkingCopy = image; });
        });
        // Has to be read before the reset below, which starts the record of calls over.
        std::vector<std::string> threeOks = ViewerTexts();
        ASSERT_EQ(3u, threeOks.size()) << "each OK shows its program";

        ResetProgramState();
        CommitSettingsImage(image);
        std::vector<std::string> opened = ViewerTexts();
        ASSERT_EQ(1u, opened.size());
        // The first two texts were made with dialogs still to come; the last one is the finished
        // program.
        EXPECT_EQ(threeOks.back(), opened[0]);
        EXPECT_EQ(TextOf(SourceText), opened[0]);
        // Applied leaves the text calls out, so their number, three against one, does not disturb
        // this comparison.
        ExpectSameApplied(byDialogs, Applied());
        ExpectSameImage(image, Committed());
    }
}

/* A start-up with a file shows the file's program and never the default
 * one; without a file, or with a refused one, the default program. Either
 * way the viewer's text is set once. Start-up runs as print mode runs it,
 * through the recording window system. */
TEST(StartupWithFile, SetsTheViewersTextOnce)
{
    const std::string exercise = ReadFixture("settings/exercise.lumevra");
    const std::string refused = Header("window.x = y\n");
    const std::string defaultProgram = ReadFixture("default_program.txt");
    struct Case {
        const char *what;
        const std::string *file;   /* null: no file */
        bool accepted;
    } cases[] = {
        {"no file", 0, true},
        {"the exercise", &exercise, true},
        {"a refused file", &refused, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        // Drops anything the reset may have recorded, so the count below is of the build alone.
        FakeClearCalls();
        SettingsFileError error;
        // Without a file both the pointer and the size are 0, and that counts as accepted.
        EXPECT_EQ(c.accepted, BuildPrintedProgram(c.file ? c.file->data() : 0,
                                                  c.file ? (uint32_t)c.file->size() : 0, &error));
        std::vector<std::string> texts = ViewerTexts();
        // This holds for the refused file too: a program shown for it and then replaced by the
        // default one would make two texts.
        ASSERT_EQ(1u, texts.size());
        EXPECT_EQ(TextOf(SourceText), texts[0]);
        // The cases are told apart by the address of their string, which works because the table
        // points at the locals above.
        if (c.file == &exercise) {
            // Guards the check itself: if the exercise gave the default program, showing the wrong
            // one of the two could not be noticed.
            EXPECT_NE(defaultProgram, texts[0]);
            ExpectSameImage(Parsed(exercise), Committed());
        } else {
            EXPECT_EQ(defaultProgram, texts[0]);
        }
    }
}
