/* file_keeping_test.cpp: saving over a file keeps what the file was, seen
 * from Linux, where the program under Wine cannot see it: its mode, its
 * owner, its other hard links, the symbolic link that names it; a
 * symbolic link whose target is missing gets its target; a read-only file
 * is refused and left as it was. And the program with its resource script
 * is one save: the question names both, a name that would make them one
 * file is refused, and a failure on the second file leaves both old files
 * as they were.
 *
 * The files are made and looked at with a shell on the Linux side (Wine
 * starts a Linux program as it starts a Windows one); what the shell finds
 * is written into a file that the test reads, since Wine does not hand
 * back a Linux program's exit code.
 */
#include "tests/wine/experimental_support.h"

#include "tests/wine/file_dialogs.h"

namespace {

/* The Linux path of a Windows path, through Wine's own export (absent on
 * Windows, where these tests do not run). */
std::string UnixPathOf(const std::string &windowsPath)
{
    typedef char *(CDECL * UnixName)(const WCHAR *);
    UnixName unixName = (UnixName)(void *)GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
    if (unixName == NULL)
        return std::string();
    char *name = unixName(Wide(windowsPath).c_str());
    if (name == NULL)
        return std::string();
    std::string path = name;
    HeapFree(GetProcessHeap(), 0, name);
    return path;
}

/* Runs a shell script in a folder (a Windows path) on the Linux side,
 * through the shell beside the test (tests/wine/beside-shell, its folder
 * of requests in LUMEVRA_SHELL_REQUESTS), and returns what it printed. */
std::string RunShell(const std::string &folder, const std::string &script)
{
    static int number = 0;
    const std::string requests = WindowsPathFromEnvironment("LUMEVRA_SHELL_REQUESTS");
    if (requests.empty()) {
        ADD_FAILURE() << "LUMEVRA_SHELL_REQUESTS names no folder: the suite runs beside a shell (beside-shell)";
        return std::string();
    }
    const std::string base = requests + "\\" + std::to_string(++number);
    const std::string request = "cd '" + UnixPathOf(folder) + "' && { " + script + "\n}\n";
    EXPECT_TRUE(WriteBytes(base + ".sh", request));
    EXPECT_TRUE(MoveFileA((base + ".sh").c_str(), (base + ".request").c_str()));
    const std::string answer = base + ".answer";
    EXPECT_TRUE(WaitUntil([&] { return GetFileAttributesA(answer.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000))
        << "the shell beside the test did not answer: " << script;
    std::string text;
    ReadFileBytes(answer.c_str(), &text);
    DeleteFileA(answer.c_str());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

}  // namespace

/* A file saved over as it was made on the Linux side (prepare, in the test's
 * folder, making f.lumevra), and what the shell must find after the save (look). */
struct KeptFile {
    const char *name;
    const char *prepare;
    const char *look;
    const char *found;
    bool needsRoot;
};

class FileKeeping : public FileFolderTest, public ::testing::WithParamInterface<KeptFile> {
protected:
    void SetUp() override
    {
        FileFolderTest::SetUp();
        ASSERT_FALSE(UnixPathOf(folder).empty()) << "no Linux path for " << folder;
    }

    /* Сохранить параметры over f.lumevra, answering Yes when asked. */
    void SaveOverTheFile()
    {
        HWND dialog = CommandAndType(IDM_SAVESETTINGS, nullptr, In("f.lumevra"));
        ASSERT_NE((HWND)NULL, dialog);
        PressKey(VK_RETURN);
        HWND question = NULL;
        ASSERT_TRUE(WaitUntil([&] {
            for (HWND w : GuiThreadWindows())
                if (ClassNameOf(w) == "#32770" && GetWindow(w, GW_OWNER) == dialog && GetDlgItem(w, 0xFFFF))
                    question = w;
            return question != NULL || !IsWindow(dialog);
        }, 10000)) << "the Save As dialog neither asked nor closed";
        if (question != NULL)
            PostButtonClick(question, IDYES);
        ASSERT_TRUE(WaitWindowGone(dialog, 10000)) << "the Save As dialog stayed open";
        SyncGui();
    }
};

TEST_P(FileKeeping, SavingOverTheFileKeepsWhatItWas)
{
    const KeptFile &c = GetParam();
    if (c.needsRoot && RunShell(folder, "id -u") != "0")
        GTEST_SKIP() << "only root can give a file to another user; the tests do not run as root here";
    RunShell(folder, c.prepare);
    ASSERT_NO_FATAL_FAILURE(SaveOverTheFile());
    EXPECT_EQ(c.found, RunShell(folder, c.look)) << "after saving over " << c.name;
    EXPECT_TRUE(SameBytes(Fixture("settings/startup.lumevra"), Bytes(In("f.lumevra"))))
        << "the file does not read as the saved settings";
    EXPECT_EQ("", RunShell(folder, "ls -A | grep -v -x -e f.lumevra -e other -e target"))
        << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileKeeping,
    ::testing::Values(
        KeptFile{"Mode600", "printf old >f.lumevra; chmod 600 f.lumevra", "stat -c %a f.lumevra", "600", false},
        KeptFile{"Mode664", "printf old >f.lumevra; chmod 664 f.lumevra", "stat -c %a f.lumevra", "664", false},
        KeptFile{"HardLink", "printf old >f.lumevra; ln f.lumevra other",
                 "stat -c %h f.lumevra; cmp f.lumevra other && echo same", "2\nsame", false},
        KeptFile{"SymbolicLink", "printf old >target; ln -s target f.lumevra",
                 "test -L f.lumevra && readlink f.lumevra; cmp f.lumevra target && echo same", "target\nsame", false},
        KeptFile{"LinkWithoutTarget", "ln -s target f.lumevra",
                 "test -L f.lumevra && readlink f.lumevra; cmp f.lumevra target && echo same", "target\nsame", false},
        KeptFile{"AnotherUsersFile", "printf old >f.lumevra; chown nobody f.lumevra; chmod 666 f.lumevra",
                 "stat -c '%U %a' f.lumevra", "nobody 666", true}),
    [](const ::testing::TestParamInfo<KeptFile> &info) { return std::string(info.param.name); });

TEST_F(FileKeeping, AReadOnlyFileIsRefusedAndLeftAsItWas)
{
    RunShell(folder, "printf old >f.lumevra; chmod 444 f.lumevra");
    HWND dialog = CommandAndType(IDM_SAVESETTINGS, nullptr, In("f.lumevra"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND box = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, box) << "saving over a read-only file was not refused";
    EXPECT_NE(std::string::npos, MessageText(box).find("только для чтения")) << MessageText(box);
    ASSERT_NO_FATAL_FAILURE(AcknowledgeRefusalAndCancel(box, dialog));
    EXPECT_EQ("old\n444", RunShell(folder, "cat f.lumevra; echo; stat -c %a f.lumevra"));
}

/* Another user's file that this user may read but not write: the save
 * fails when it opens the file, and the file, its owner and its folder are
 * as they were, no copy left. */
TEST_F(FileKeeping, AnotherUsersFileThatCannotBeWrittenIsLeftAsItWas)
{
    if (RunShell(folder, "id -u") != "0")
        GTEST_SKIP() << "only root can give a file to another user; the tests do not run as root here";
    RunShell(folder, "printf old >f.lumevra; chown nobody f.lumevra; chmod 644 f.lumevra");
    ASSERT_NO_FATAL_FAILURE(SaveOverTheFile());
    HWND box = WaitForBoxOwnedBy(hMainWnd);
    ASSERT_NE((HWND)NULL, box) << "the failed save showed no message box";
    EXPECT_NE(std::string::npos, MessageText(box).find("Файл не изменён")) << MessageText(box);
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    SyncGui();
    EXPECT_EQ("old\nnobody 644", RunShell(folder, "cat f.lumevra; echo; stat -c '%U %a' f.lumevra"));
    EXPECT_EQ("f.lumevra", RunShell(folder, "ls -A")) << "a copy was left";
}

/* ---- The program and its script, one save ----------------------------- */

/* A build file as an earlier save of this program left it (its first line
 * says so) and then changed by hand: one a save may replace. */
static std::string OwnBuildFile(const std::string &rest)
{
    const std::string saved = Fixture("build_file_window.txt");
    return saved.substr(0, saved.find("\r\n") + 2) + rest;
}

class ProgramAndScript : public FileFolderTest {
protected:
    void SetUp() override
    {
        FileFolderTest::SetUp();
        CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    }

    HWND OpenAndType(const std::string &path) { return CommandAndType(IDM_SAVEPROGRAM, "window.c", path); }
};

TEST_F(ProgramAndScript, TheQuestionNamesEveryFileAndNoLeavesThemAll)
{
    ASSERT_TRUE(WriteBytes(In("window.c"), "old program"));
    ASSERT_TRUE(WriteBytes(In("window.rc"), "old script"));
    ASSERT_TRUE(WriteBytes(In("CMakeLists.txt"), OwnBuildFile("old build file")));
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "saving over the two files did not ask";
    const std::string text = MessageText(question);
    EXPECT_NE(std::string::npos, text.find(In("window.c"))) << text;
    EXPECT_NE(std::string::npos, text.find(In("window.rc"))) << text;
    EXPECT_NE(std::string::npos, text.find(In("CMakeLists.txt"))) << text;
    EXPECT_NE("Ошибка", WindowText(question)) << "the question has a title of its own";
    ASSERT_NO_FATAL_FAILURE(AnswerNoAndCancel(question, dialog));
    EXPECT_EQ("old program", Bytes(In("window.c")));
    EXPECT_EQ("old script", Bytes(In("window.rc")));
    EXPECT_EQ(OwnBuildFile("old build file"), Bytes(In("CMakeLists.txt")));
}

TEST_F(ProgramAndScript, ABuildFileOnlyIsAskedAboutAndYesReplacesIt)
{
    /* A build file of an earlier save, edited by hand, beside a new
     * program: the question names it and nothing else; No leaves it, Yes
     * writes the program's. (One the program did not write is never
     * replaced: SaveProgram.ABuildFileItDidNotWriteIsLeftAsItIsAndSaid.) */
    const std::string edited = OwnBuildFile("hand-edited build file");
    ASSERT_TRUE(WriteBytes(In("CMakeLists.txt"), edited));
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "the build file beside the program would be replaced without a question";
    const std::string text = MessageText(question);
    EXPECT_NE(std::string::npos, text.find(In("CMakeLists.txt"))) << text;
    EXPECT_EQ(std::string::npos, text.find(In("window.c"))) << "only the file that exists is named: " << text;
    ASSERT_NO_FATAL_FAILURE(AnswerNoAndCancel(question, dialog));
    EXPECT_EQ(edited, Bytes(In("CMakeLists.txt")));
    EXPECT_EQ((std::set<std::string>{"CMakeLists.txt"}), FilesIn(folder));

    dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question);
    ASSERT_NO_FATAL_FAILURE(AnswerYesAndWait(question, dialog));
    EXPECT_TRUE(SameBytes(Fixture("build_file_window_rc.txt"), Bytes(In("CMakeLists.txt"))));
    EXPECT_EQ((std::set<std::string>{"window.c", "window.rc", "CMakeLists.txt"}), FilesIn(folder));
}

TEST_F(ProgramAndScript, AScriptOnlyNewFileIsAskedAboutToo)
{
    /* A hand-written script beside a new program: the question names it. */
    ASSERT_TRUE(WriteBytes(In("mine.rc"), "hand-written script"));
    HWND dialog = OpenAndType(In("mine.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "the script beside the program would be replaced without a question";
    EXPECT_NE(std::string::npos, MessageText(question).find(In("mine.rc"))) << MessageText(question);
    ASSERT_NO_FATAL_FAILURE(AnswerNoAndCancel(question, dialog));
    EXPECT_EQ("hand-written script", Bytes(In("mine.rc")));
    EXPECT_EQ((std::set<std::string>{"mine.rc"}), FilesIn(folder));
}

TEST_F(ProgramAndScript, ANameOfTheScriptIsRefused)
{
    HWND dialog = OpenAndType(In("mine.rc"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND box = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, box) << "a name that makes the program its own script was not refused";
    EXPECT_NE(std::string::npos, MessageText(box).find(".c")) << MessageText(box);
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    PostButtonClick(dialog, IDCANCEL);
    ASSERT_TRUE(WaitWindowGone(dialog));
    SyncGui();
    EXPECT_TRUE(FilesIn(folder).empty());
}

/* The second file (the script) or the third (the build file) stops at
 * half, as on a full disk: those before it get their old contents back
 * (or go, if they were new), and the box says so. */
struct FailedPair {
    const char *name;
    bool oldFiles;
    int failing;             /* the file that fails: 1 the script, 2 the build file */
};

class ProgramAndScriptFailure : public ProgramAndScript, public ::testing::WithParamInterface<FailedPair> {};

TEST_P(ProgramAndScriptFailure, LeavesBothFilesAsTheyWere)
{
    const bool old = GetParam().oldFiles;
    const int failing = GetParam().failing;
    const char *const names[] = {"window.c", "window.rc", "CMakeLists.txt"};
    const std::string oldProgram(3000, 'p'), oldScript(3000, 's'), oldBuildFile = OwnBuildFile(std::string(3000, 'b'));
    if (old) {
        ASSERT_TRUE(WriteBytes(In("window.c"), oldProgram));
        ASSERT_TRUE(WriteBytes(In("window.rc"), oldScript));
        ASSERT_TRUE(WriteBytes(In("CMakeLists.txt"), oldBuildFile));
    }
    RunOnGuiThread([failing] {
        FaultDelay[FAULT_SAVE_WRITE] = failing;
        FaultCountdown[FAULT_SAVE_WRITE] = 1;
    });
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    if (old) {
        HWND question = WaitForBoxOwnedBy(dialog);
        ASSERT_NE((HWND)NULL, question);
        PostButtonClick(question, IDYES);
    }
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));
    HWND box = WaitForBoxOwnedBy(hMainWnd);
    ASSERT_NE((HWND)NULL, box) << "the failed save showed no message box";
    const std::string text = MessageText(box);
    EXPECT_EQ(0u, text.find(std::string("Не удалось записать файл\n") + In(names[failing]))) << text;
    EXPECT_NE(std::string::npos, text.find("Ни один из файлов не изменён")) << text;
    EXPECT_NE(std::string::npos, text.find(In("window.c"))) << text;
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    SyncGui();
    if (old) {
        EXPECT_TRUE(SameBytes(oldProgram, Bytes(In("window.c"))));
        EXPECT_TRUE(SameBytes(oldScript, Bytes(In("window.rc"))));
        EXPECT_TRUE(SameBytes(oldBuildFile, Bytes(In("CMakeLists.txt"))));
        EXPECT_EQ((std::set<std::string>{"window.c", "window.rc", "CMakeLists.txt"}), FilesIn(folder))
            << "no copy left";
    } else {
        EXPECT_TRUE(FilesIn(folder).empty()) << "the new files were left without the one that failed";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramAndScriptFailure,
                         ::testing::Values(FailedPair{"OverOldFiles", true, 1}, FailedPair{"NewFiles", false, 1},
                                           FailedPair{"BuildFileOverOldFiles", true, 2},
                                           FailedPair{"BuildFileOfNewFiles", false, 2}),
                         [](const ::testing::TestParamInfo<FailedPair> &info) { return std::string(info.param.name); });
