/* settings_files_test.cpp: settings files in the real program: Файл >
 * "Сохранить параметры..." and "Открыть параметры..." through the system's
 * Save As and Open dialogs, driven as a user drives them (the path typed
 * into the name field, Enter, the overwrite question answered), the program
 * started with a file, and print mode.
 *
 * Saving writes the committed settings as the settings file of those
 * settings, asking before a file is replaced; opening replaces the settings
 * of all three dialogs at once, closing the experimental windows and
 * registering the class anew; a file that is refused is named in a message
 * box with its line and changes nothing; "lumevra.exe FILE" opens FILE at
 * start-up, and a refused FILE leaves the default program, shown behind
 * the box that says why; "lumevra.exe /print FILE" writes exactly the
 * viewer's text.
 */
#include "tests/wine/experimental_support.h"

#include "settingsfile/settingsfile.h"
#include "tests/wine/file_dialogs.h"

namespace {

/* The settings file of the committed settings, as the writer makes it. */
std::string CommittedFile()
{
    std::string bytes;
    RunOnGuiThread([&] {
        static SettingsImage image;
        static char buffer[SETTINGS_FILE_CAPACITY];
        TextBuffer file = {buffer, sizeof buffer, 0};
        CommittedSettingsImage(&image);
        if (WriteSettingsFile(image, &file))
            bytes.assign(file.text, file.length);
    });
    return bytes;
}

/* The program text "lumevra.exe /print" writes for a file. */
std::string Printed(const std::string &path)
{
    std::string out, err;
    EXPECT_EQ(0, RunLumevraExeCapturing("/print \"" + path + "\"", &out, &err)) << err;
    EXPECT_EQ("", err);
    return out;
}

/* UTF-8 of a code page 1251 text, for what goes into files. */
std::string Utf8(const char *cp1251)
{
    static char buffer[4096];
    TextBuffer out = {buffer, sizeof buffer, 0};
    TextClear(&out);
    AppendUtf8OfCp1251(&out, cp1251, (uint32_t)strlen(cp1251));
    return std::string(out.text, out.length);
}

}  // namespace

class SettingsFiles : public FileFolderTest {};

TEST_F(SettingsFiles, SaveWritesTheCommittedSettings)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) {
        CopySettingText(w.caption, "Урок \"первый\"\r\n");
        w.position[0] = -40;
    });
    CommitDisplay(OnPaint, true, 7, 8);
    /* A name without the extension gets it. */
    ChooseFile(IDM_SAVESETTINGS, "параметры.lumevra", In("lesson"));

    std::string saved = Bytes(In("lesson.lumevra"));
    EXPECT_TRUE(SameBytes(CommittedFile(), saved));
    EXPECT_EQ(0u, saved.find("lumevra-settings 1\n"));
    EXPECT_NE(std::string::npos, saved.find("\nwindow.caption = \"" + Utf8("Урок \\\"первый\\\"\\r\\n") + "\"\n"));
    EXPECT_NE(std::string::npos, saved.find("\nwindow.x = -40\n"));
    EXPECT_NE(std::string::npos, saved.find("\ndisplay.event = WM_PAINT\n"));
    EXPECT_NE(std::string::npos, saved.find("\ndisplay.background = TRANSPARENT\n"));

    /* The next save proposes the file just saved (its folder is the
     * dialog's, its name in the field). */
    HWND dialog = CommandAndType(IDM_SAVESETTINGS, "lesson.lumevra", In("x.lumevra"));
    ASSERT_NE((HWND)NULL, dialog);
    PostButtonClick(dialog, IDCANCEL);
    ASSERT_TRUE(WaitWindowGone(dialog));
    SyncGui();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(In("x.lumevra").c_str())) << "Cancel wrote a file";
}

TEST_F(SettingsFiles, SaveOverAFileAsksFirstAndThenReplacesItWhole)
{
    const std::string old = "lumevra-settings 1\n" + std::string(5000, '#') + "\n";
    ASSERT_TRUE(WriteBytes(In("old.lumevra"), old));

    HWND dialog = CommandAndType(IDM_SAVESETTINGS, nullptr, In("old.lumevra"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "saving over a file did not ask";
    ASSERT_NO_FATAL_FAILURE(AnswerNoAndCancel(question, dialog));
    EXPECT_TRUE(SameBytes(old, Bytes(In("old.lumevra"))));

    dialog = CommandAndType(IDM_SAVESETTINGS, nullptr, In("old.lumevra"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question);
    ASSERT_NO_FATAL_FAILURE(AnswerYesAndWait(question, dialog));
    EXPECT_TRUE(SameBytes(Fixture("settings/startup.lumevra"), Bytes(In("old.lumevra"))));
}

TEST_F(SettingsFiles, OpenReplacesTheSettingsOfAllThreeDialogs)
{
    HWND before = CreateByMenu();
    ASSERT_NE((HWND)NULL, before);
    ASSERT_TRUE(WriteBytes(In("exercise.lumevra"), Fixture("settings/exercise.lumevra")));

    ChooseFile(IDM_OPENSETTINGS, "параметры.lumevra", In("exercise.lumevra"));
    EXPECT_TRUE(WaitWindowGone(before)) << "the experimental windows were not closed";
    EXPECT_TRUE(ListedWindows().empty());

    /* The program text is the one print mode gives for the file. */
    EXPECT_TRUE(SameBytes(Printed(In("exercise.lumevra")), ViewerText()));
    EXPECT_NE(std::string::npos, ViewerText().find("\r\n\tcls.style = CS_HREDRAW | CS_VREDRAW;\r\n"));

    /* The class is registered anew from the file's class settings. */
    WNDCLASSA cls = {};
    ASSERT_TRUE(GetClassInfoA(hInst, "ExperimentalClass", &cls));
    EXPECT_EQ((UINT)(CS_HREDRAW | CS_VREDRAW), cls.style);
    EXPECT_EQ((HBRUSH)(COLOR_WINDOW + 1), cls.hbrBackground);

    /* A window made now has the file's window settings. */
    HWND after = CreateByMenu();
    ASSERT_NE((HWND)NULL, after);
    EXPECT_EQ("Упражнение «Щелчок»", WindowText(after));
    EXPECT_TRUE(StyleOf(after) & WS_VISIBLE);

    /* The display settings are the file's too. */
    EXPECT_STREQ("Привет, \"мир\"!\r\n\\?", committedText);
    EXPECT_EQ(1, TextOptions[TEXT_ROW_LBUTTONDOWN].selected);
    EXPECT_EQ(1, TextOptions[TEXT_ROW_TRANSPARENT].selected);
}

/* A file that is refused, and what the box must say of it. */
struct RefusedFile {
    const char *name;
    std::string bytes;
    const char *says;
};

class SettingsFilesRefused : public SettingsFiles, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(SettingsFilesRefused, OpenShowsWhyAndChangesNothing)
{
    const RefusedFile &bad = GetParam();
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { CopySettingText(w.caption, "До открытия"); });
    HWND window = CreateByMenu();
    ASSERT_NE((HWND)NULL, window);
    std::string text = ViewerText();
    std::string path = In("bad.lumevra");
    ASSERT_TRUE(WriteBytes(path, bad.bytes));

    ChooseFile(IDM_OPENSETTINGS, nullptr, path);
    HWND box = WaitForBoxOwnedBy(hMainWnd);
    ASSERT_NE((HWND)NULL, box) << "a bad file was refused without a message";
    EXPECT_EQ("Lumevra", WindowText(box));
    std::string message = MessageText(box);
    EXPECT_NE(std::string::npos, message.find(path)) << message;
    EXPECT_NE(std::string::npos, message.find(bad.says)) << message;
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    SyncGui();

    EXPECT_EQ(text, ViewerText());
    EXPECT_TRUE(IsWindow(window)) << "a refused file closed the experimental windows";
    EXPECT_STREQ("До открытия", committedCaption);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, SettingsFilesRefused,
    ::testing::Values(
        RefusedFile{"RepeatedKey", "lumevra-settings 1\nwindow.x = 1\n\nwindow.x = 2\n",
                    "Строка 4: ключ «window.x» уже задан в строке 2."},
        RefusedFile{"UnknownConstant", "lumevra-settings 1\nwindow.caption = \"x\"\nclass.icon = IDI_SHIELD\n",
                    "Строка 3: неизвестное значение «IDI_SHIELD» ключа «class.icon»."},
        RefusedFile{"LargerThanOneMebibyte", "lumevra-settings 1\n" + std::string(SETTINGS_FILE_LIMIT, '#'),
                    "Файл больше 1048576 байт."}),
    [](const ::testing::TestParamInfo<RefusedFile> &info) { return std::string(info.param.name); });

TEST_F(SettingsFiles, ProgramStartedWithAFileOpensIt)
{
    std::string path = In("exercise.lumevra");
    ASSERT_TRUE(WriteBytes(path, Fixture("settings/exercise.lumevra")));
    std::string printed = Printed(path);
    ASSERT_NE(std::string::npos, printed.find("\"Упражнение «Щелчок»\""));

    ChildProcess child;
    ASSERT_TRUE(StartLumevraExe(SW_SHOWNORMAL, &child, "\"" + path + "\"")) << LumevraExePath();
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE((HWND)NULL, main) << "lumevra.exe with a file showed no main window";
    EXPECT_TRUE(WaitUntil([&] { return ProcessViewerText(main) == printed; }, 10000))
        << "the viewer does not show the file's program";
    EXPECT_TRUE(SameBytes(printed, ProcessViewerText(main)));
    PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(0, WaitProcessExit(child));
}

/* A refused file at start-up: the box says why, and behind it the viewer
 * shows the default program, which stays. */
TEST_F(SettingsFiles, ProgramStartedWithARefusedFileShowsTheDefaultProgram)
{
    std::string path = In("bad.lumevra");
    ASSERT_TRUE(WriteBytes(path, "lumevra-settings 1\nwindow.x = y\n"));

    ChildProcess child;
    ASSERT_TRUE(StartLumevraExe(SW_SHOWNORMAL, &child, "\"" + path + "\"")) << LumevraExePath();
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE((HWND)NULL, main) << "lumevra.exe with a refused file showed no main window";
    HWND box = WaitForProcessWindow(child, "#32770");
    ASSERT_NE((HWND)NULL, box) << "a refused file at start-up was refused without a message";
    EXPECT_EQ(main, GetWindow(box, GW_OWNER));
    EXPECT_TRUE(SameBytes(Fixture("default_program.txt"), ProcessViewerText(main)))
        << "behind the box the viewer does not show the default program";
    std::string message = MessageText(box);
    EXPECT_NE(std::string::npos, message.find("Строка 2:")) << message;
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    EXPECT_TRUE(SameBytes(Fixture("default_program.txt"), ProcessViewerText(main)));
    PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(0, WaitProcessExit(child));
}

TEST(PrintMode, StartupProgramOnStandardOutput)
{
    std::string out, err;
    EXPECT_EQ(0, RunLumevraExeCapturing("/print", &out, &err));
    EXPECT_TRUE(SameBytes(Fixture("default_program.txt"), out));
    EXPECT_EQ("", err);
}

TEST(PrintMode, StartupFileGivesTheStartupProgram)
{
    EXPECT_TRUE(SameBytes(Fixture("default_program.txt"), Printed(SourcePath("tests/fixtures/settings/startup.lumevra"))));
}

TEST(PrintMode, RefusedFileGoesToStandardErrorWithExitCodeOne)
{
    char folder[MAX_PATH], path[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    ASSERT_NE(0u, GetTempFileNameA(folder, "lmb", 0, path));
    ASSERT_TRUE(WriteBytes(path, "lumevra-settings 1\ndisplay.x = ten\n"));
    std::string out, err;
    int code = RunLumevraExeCapturing(std::string("/print \"") + path + "\"", &out, &err);
    DeleteFileA(path);
    EXPECT_EQ(1, code);
    EXPECT_EQ("", out);
    EXPECT_EQ("lumevra: " + std::string(path) + ": " + Utf8("Строка 2: «ten» — не число и не константа.") + "\r\n",
              err);

    EXPECT_EQ(1, RunLumevraExeCapturing("/print \"" + std::string(path) + "\"", &out, &err));
    EXPECT_EQ(0u, err.find("lumevra: " + std::string(path) + ": " + Utf8("не удалось прочитать файл: ")))
        << err;
    EXPECT_EQ(1, RunLumevraExeCapturing("/print a b", &out, &err));
    EXPECT_EQ("", out);
    EXPECT_NE(std::string::npos, err.find("/print [")) << err;
}
