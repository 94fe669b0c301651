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

/* ---- Copies and the record of a save ----------------------------------- */

/* The copies of a save over files of mode 600 and 640 are made with mode
 * 600 before a byte is copied, named after their files; looked at while
 * the save is held between the copies and the first write. */
TEST_F(FileKeeping, TheCopiesOfASaveAreAsPrivateAsTheirFiles)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    for (const char *mode : {"600", "640"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(WriteBytes(In("window.c"), "old program"));
        ASSERT_TRUE(WriteBytes(In("window.rc"), "old script"));
        ASSERT_TRUE(WriteBytes(In("CMakeLists.txt"), OwnBuildFile("old build file")));
        RunShell(folder, std::string("chmod ") + mode + " window.c window.rc CMakeLists.txt");
        /* The save waits at the seam until the test has looked. */
        static HANDLE held, release;
        held = CreateEventA(NULL, TRUE, FALSE, NULL);
        release = CreateEventA(NULL, TRUE, FALSE, NULL);
        RunOnGuiThread([] {
            SaveHeld = [] {
                SetEvent(held);
                WaitForSingleObject(release, 20000);
            };
        });
        HWND dialog = CommandAndType(IDM_SAVEPROGRAM, "window.c", In("window.c"));
        ASSERT_NE((HWND)NULL, dialog);
        PressKey(VK_RETURN);
        HWND question = WaitForBoxOwnedBy(dialog);
        ASSERT_NE((HWND)NULL, question);
        PostButtonClick(question, IDYES);
        const bool wasHeld = WaitForSingleObject(held, 10000) == WAIT_OBJECT_0;
        const std::string copies = wasHeld ? RunShell(folder, "stat -c '%n %a' *.lumevra-old") : "";
        SetEvent(release);
        ASSERT_TRUE(wasHeld) << "the save did not reach the point between the copies and the writes";
        ASSERT_TRUE(WaitWindowGone(dialog, 10000));
        SyncGui();
        RunOnGuiThread([] { SaveHeld = 0; });
        CloseHandle(held);
        CloseHandle(release);
        const std::string &held_ = copies;
        EXPECT_EQ("CMakeLists.txt.lumevra-old 600\nwindow.c.lumevra-old 600\nwindow.rc.lumevra-old 600", held_);
        EXPECT_EQ(std::string(mode) + " " + mode + " " + mode,
                  RunShell(folder, "stat -c '%a' window.c window.rc CMakeLists.txt | tr '\\n' ' ' | sed 's/ $//'"))
            << "the files keep their own modes";
        EXPECT_EQ((std::set<std::string>{"window.c", "window.rc", "CMakeLists.txt"}), FilesIn(folder))
            << "the copies and the record go when the save ends";
    }
}

/* A save of three files cut short after each of its steps, as a crash cuts
 * it (the test build's seam: nothing after the step is done, nothing is
 * cleaned up); then the program starts again. Over old files the steps
 * are the record (1), the copies (2 to 4) and the writes (5 to 7); of new
 * files, the record (1), then for each file its new contents written (2,
 * 4, 6) and moved to its name (3, 5, 7). */
struct CutSave {
    const char *name;
    bool oldFiles;
    int step;
};

class ProgramAndScriptCut : public ProgramAndScript, public ::testing::WithParamInterface<CutSave> {
protected:
    const char *const names[3] = {"window.c", "window.rc", "CMakeLists.txt"};
    std::string oldFiles[3], newFiles[3];

    void WriteOldFiles()
    {
        for (int i = 0; i < 3; i++)
            ASSERT_TRUE(WriteBytes(In(names[i]), oldFiles[i]));
    }

    void RemoveFiles()
    {
        for (const char *name : names)
            DeleteFileA(In(name).c_str());
    }

    /* Сохранить программу over the files, cut short after the step. The
     * program started again after an earlier cut has its default window,
     * without a menu: it is given the menu again, so that every save is of
     * the same three files. */
    void CutSaveAt(int step)
    {
        CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
        RunOnGuiThread([step] {
            FaultDelay[FAULT_SAVE_CRASH] = step - 1;
            FaultCountdown[FAULT_SAVE_CRASH] = 1;
        });
        HWND dialog = OpenAndType(In("window.c"));
        ASSERT_NE((HWND)NULL, dialog);
        PressKey(VK_RETURN);
        if (GetParam().oldFiles) {
            HWND question = WaitForBoxOwnedBy(dialog);
            ASSERT_NE((HWND)NULL, question);
            PostButtonClick(question, IDYES);
        }
        ASSERT_TRUE(WaitWindowGone(dialog, 10000));
        SyncGui();
        RunOnGuiThread([] { FaultCountdown[FAULT_SAVE_CRASH] = 0; });
        ASSERT_TRUE(FilesIn(folder).count("lumevra-save.txt")) << "the save keeps no record beside its files";
        StopProgram();
        ASSERT_TRUE(StartProgram()) << "the program did not start again after the cut";
    }

    /* Whether the file i was written whole before the cut. */
    bool Written(int i) const
    {
        const CutSave &c = GetParam();
        return c.oldFiles ? c.step >= 5 + i : c.step >= 3 + 2 * i;
    }

    void ExpectOnly(const std::set<std::string> &files)
    {
        EXPECT_EQ(files, FilesIn(folder)) << "no copy, no new contents aside, no record is left";
    }
};

TEST_P(ProgramAndScriptCut, TheNextStartSaysWhatItFoundAndPutsBackOrKeeps)
{
    const CutSave &c = GetParam();
    oldFiles[0] = std::string(2000, 'p');
    oldFiles[1] = std::string(2000, 's');
    oldFiles[2] = OwnBuildFile(std::string(2000, 'b'));
    /* The new files, as a save that is not cut writes them. */
    ASSERT_TRUE(CreateDirectoryA(In("new").c_str(), NULL));
    HWND dialog = OpenAndType(In("new\\window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));
    SyncGui();
    for (int i = 0; i < 3; i++)
        newFiles[i] = Bytes(In((std::string("new\\") + names[i]).c_str()));
    const bool anyWritten = Written(0);

    for (bool putBack : {true, false}) {
        SCOPED_TRACE(putBack ? "Вернуть прежние файлы" : "Оставить как есть");
        if (c.oldFiles)
            ASSERT_NO_FATAL_FAILURE(WriteOldFiles());
        else
            RemoveFiles();
        ASSERT_NO_FATAL_FAILURE(CutSaveAt(c.step));
        HWND box = WaitForBoxOwnedBy(hMainWnd);
        ASSERT_NE((HWND)NULL, box) << "the start said nothing of the save that was cut short";
        const std::string text = MessageText(box);
        EXPECT_EQ(0u, text.find("Сохранение файлов в этой папке было прервано")) << text;
        for (int i = 0; i < 3; i++) {
            const char *state = Written(i) ? " — новый" : " — прежний";
            EXPECT_NE(std::string::npos, text.find(In(names[i]) + state)) << names[i] << ": " << text;
        }
        if (!anyWritten) {
            /* Nothing changed: a notice, and the files stay old. */
            EXPECT_NE(std::string::npos, text.find("Ни один файл не изменён")) << text;
            EXPECT_EQ((HWND)NULL, GetDlgItem(box, IDYES)) << "nothing to choose";
            PostButtonClick(box, IDOK);
            ASSERT_TRUE(WaitWindowGone(box));
            SyncGui();
            if (c.oldFiles) {
                for (int i = 0; i < 3; i++)
                    EXPECT_TRUE(SameBytes(oldFiles[i], Bytes(In(names[i])))) << names[i];
                ExpectOnly({"window.c", "window.rc", "CMakeLists.txt"});
            } else {
                ExpectOnly({});
            }
            break;
        }
        ASSERT_NE((HWND)NULL, GetDlgItem(box, IDYES));
        EXPECT_EQ("Вернуть прежние файлы", WindowText(GetDlgItem(box, IDYES)));
        EXPECT_EQ("Оставить как есть", WindowText(GetDlgItem(box, IDNO)));
        if (c.oldFiles) {
            EXPECT_NE(std::string::npos, text.find(In("window.c.lumevra-old"))) << "where the old contents are: "
                                                                                << text;
        }
        PostButtonClick(box, putBack ? IDYES : IDNO);
        ASSERT_TRUE(WaitWindowGone(box));
        SyncGui();
        std::set<std::string> left;
        for (int i = 0; i < 3; i++) {
            const bool isNew = !putBack && Written(i);
            if (isNew || c.oldFiles)
                left.insert(names[i]);
            if (isNew) {
                EXPECT_TRUE(SameBytes(newFiles[i], Bytes(In(names[i])))) << names[i] << " is the new file";
            } else if (c.oldFiles) {
                EXPECT_TRUE(SameBytes(oldFiles[i], Bytes(In(names[i])))) << names[i] << " is the old file";
            }
        }
        ExpectOnly(left);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ProgramAndScriptCut,
    ::testing::Values(CutSave{"OldAfterTheRecord", true, 1}, CutSave{"OldAfterTheFirstCopy", true, 2},
                      CutSave{"OldAfterTheCopies", true, 4}, CutSave{"OldAfterTheProgram", true, 5},
                      CutSave{"OldAfterTheScript", true, 6}, CutSave{"OldAfterAll", true, 7},
                      CutSave{"NewBeforeTheFirstMove", false, 2}, CutSave{"NewAfterTheProgram", false, 3},
                      CutSave{"NewAfterAll", false, 7}),
    [](const ::testing::TestParamInfo<CutSave> &info) { return std::string(info.param.name); });

/* A copy cut short (its size or contents not the old ones) is never
 * offered: the start says the old files cannot come back, and leaves them. */
TEST_F(ProgramAndScript, ACopyThatIsNotWholeIsNeverOffered)
{
    const std::string oldProgram(2000, 'p');
    ASSERT_TRUE(WriteBytes(In("window.c"), oldProgram));
    ASSERT_TRUE(WriteBytes(In("window.rc"), "old script"));
    ASSERT_TRUE(WriteBytes(In("CMakeLists.txt"), OwnBuildFile("old")));
    RunOnGuiThread([] {
        FaultDelay[FAULT_SAVE_CRASH] = 4;   /* after the program's write */
        FaultCountdown[FAULT_SAVE_CRASH] = 1;
    });
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question);
    PostButtonClick(question, IDYES);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));
    SyncGui();
    const std::string written = Bytes(In("window.c"));
    ASSERT_TRUE(WriteBytes(In("window.c.lumevra-old"), oldProgram.substr(0, 1000))) << "the copy cut in half";
    StopProgram();
    ASSERT_TRUE(StartProgram());
    HWND box = WaitForBoxOwnedBy(hMainWnd);
    ASSERT_NE((HWND)NULL, box);
    const std::string text = MessageText(box);
    EXPECT_NE(std::string::npos, text.find("не цела")) << text;
    EXPECT_EQ((HWND)NULL, GetDlgItem(box, IDYES)) << "a copy that is not whole is offered: " << text;
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    SyncGui();
    EXPECT_TRUE(SameBytes(written, Bytes(In("window.c"))));
    EXPECT_EQ((std::set<std::string>{"window.c", "window.rc", "CMakeLists.txt"}), FilesIn(folder));
}
