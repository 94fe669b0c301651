/* save_program_test.cpp: Файл > "Сохранить программу..." through the real
 * Save As dialog, driven as a user drives it: the name typed into the
 * dialog's name field, Enter, the overwrite question answered, Cancel.
 *
 * The saved program is the viewer's text byte for byte; beside it a
 * resource script is written exactly when the program loads a menu by name
 * (the class menu or the window menu, EXPERIMENTAL or the main menu), and
 * it is the fixtures' script of those menus; the build file CMakeLists.txt
 * is written beside them, the fixtures' build file of a program alone or
 * with its script, and names that it cannot stand beside or take are
 * refused in the dialog; saving over a file asks first
 * and then replaces it whole, but a build file this program did not write
 * is left as it is, and a notice says so; the dialog starts in the user's
 * documents folder, wherever the program was started, and then in the
 * folder of the last file saved; Cancel writes nothing; into a folder without
 * write access (LUMEVRA_UNWRITABLE_FOLDER, made so by
 * prepare-unwritable-folder) the save fails with a message box that names
 * the file and gives the system's reason, and leaves the old files there
 * as they were.
 *
 * The programs saved with a menu are also left, with their scripts, in the
 * folder that LUMEVRA_SAVED_CASES names (as case_NAME.c and case_NAME.rc),
 * each with case_NAME.expect: the facts its window must show, the menu of
 * the live window of the same settings among them. tests/generated builds
 * each program with its script and runs it, and the compiled window's menu
 * must be the live window's. The program saved without a menu and the one
 * with both menus are also left as they were saved, with the script and
 * the build file, in a folder build_NAME of its own there, with
 * window.expect, for tests/generated to build through the build file
 * (every program with a menu gets the same build file).
 */
#include "tests/wine/experimental_support.h"

#include <set>

#include <shlobj.h>

#include "shell/menu_walk.h"
#include "tests/common/expected_facts.h"
#include "tests/common/menu_facts.h"
#include "tests/wine/file_dialogs.h"

class SaveProgram : public FileFolderTest {
protected:
    /* Файл > Сохранить программу..., the proposed name checked, the path
     * typed into the name field; the dialog is left open. */
    HWND OpenAndType(const std::string &path) { return CommandAndType(IDM_SAVEPROGRAM, "window.c", path); }

    /* The whole save of a user who types the path and presses Enter. */
    void SaveAs(const std::string &path) { ChooseFile(IDM_SAVEPROGRAM, "window.c", path); }

    /* The facts of the live window that "Создать окно" makes with the
     * same settings, the menu it carries among them, in
     * LUMEVRA_SAVED_CASES: for a program with a menu, case_NAME.expect
     * beside the program and its script as case_NAME.c and case_NAME.rc;
     * with withBuildFile, window.expect in build_NAME, beside the files of
     * this folder's save (window.c, window.rc if it was written,
     * CMakeLists.txt). */
    void LeaveForBuilding(const char *name, const char *menuName, bool withBuildFile)
    {
        std::string saved = WindowsPathFromEnvironment("LUMEVRA_SAVED_CASES");
        if (saved.empty())
            return;
        CreateDirectoryA(saved.c_str(), NULL);
        const std::string base = saved + "\\case_" + name, build = saved + "\\build_" + name;
        if (withBuildFile) {
            /* Nothing of an earlier run's save stays beside this one's. */
            CreateDirectoryA(build.c_str(), NULL);
            for (const std::string &file : FilesIn(build))
                DeleteFileA((build + "\\" + file).c_str());
            for (const std::string &file : FilesIn(folder))
                EXPECT_TRUE(CopyFileA(In(file.c_str()).c_str(), (build + "\\" + file).c_str(), FALSE)) << file;
        }
        if (menuName) {
            EXPECT_TRUE(CopyFileA(In("window.c").c_str(), (base + ".c").c_str(), FALSE));
            EXPECT_TRUE(CopyFileA(In("window.rc").c_str(), (base + ".rc").c_str(), FALSE));
        }

        HWND hwnd = CreateByMenu();
        ASSERT_NE((HWND)NULL, hwnd);
        static MenuScriptMenu live;
        BOOL read = TRUE;
        WindowFacts expected;
        RunOnGuiThread([&] {
            if (menuName)
                read = ReadLoadedMenu(GetMenu(hwnd), menuName, &live);
            ExpectedWindowFacts(&expected);
        });
        ASSERT_TRUE(read) << "the live window's menu could not be read";
        if (menuName) {
            snprintf(expected.menu, sizeof expected.menu, "%s", MenuFactsText(live).c_str());
            EXPECT_TRUE(WriteWindowFacts((base + ".expect").c_str(), expected));
        }
        if (withBuildFile) {
            EXPECT_TRUE(WriteWindowFacts((build + "\\window.expect").c_str(), expected));
        }
    }
};

TEST_F(SaveProgram, WritesTheViewersTextAndNoScriptWithoutAMenu)
{
    SaveAs(In("window.c"));
    EXPECT_TRUE(SameBytes(ViewerText(), Bytes(In("window.c"))));
    EXPECT_TRUE(SameBytes(Fixture("default_program.txt"), Bytes(In("window.c"))));
    EXPECT_TRUE(SameBytes(Fixture("build_file_window.txt"), Bytes(In("CMakeLists.txt"))));
    EXPECT_EQ((std::set<std::string>{"window.c", "CMakeLists.txt"}), FilesIn(folder))
        << "the program and its build file, no script";
    LeaveForBuilding("WithoutMenu", nullptr, true);
}

TEST_F(SaveProgram, TheExtensionIsAddedToANameWithout)
{
    CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { w.windowMenuChoice = 1; });
    SaveAs(In("okno"));
    EXPECT_TRUE(SameBytes(ViewerText(), Bytes(In("okno.c"))));
    EXPECT_EQ((std::set<std::string>{"okno.c", "okno.rc", "CMakeLists.txt"}), FilesIn(folder));
    EXPECT_NE(std::string::npos, Bytes(In("CMakeLists.txt")).find("\r\nadd_executable(okno WIN32 \"okno.c\" \"okno.rc\")\r\n"))
        << Bytes(In("CMakeLists.txt"));
}

/* Names the build file cannot stand beside (it would be the program) or
 * cannot take: refused in a box, the dialog stays open, nothing written. */
TEST_F(SaveProgram, NamesTheBuildFileCannotTakeAreRefused)
{
    for (const char *name : {"CMakeLists.txt", "cmakelists.TXT", "a$b.c", "a;b.c"}) {
        SCOPED_TRACE(name);
        HWND dialog = OpenAndType(In(name));
        ASSERT_NE((HWND)NULL, dialog);
        PressKey(VK_RETURN);
        HWND box = WaitForBoxOwnedBy(dialog);
        ASSERT_NE((HWND)NULL, box) << "the name was not refused";
        EXPECT_NE(std::string::npos, MessageText(box).find("CMakeLists.txt")) << MessageText(box);
        ASSERT_NO_FATAL_FAILURE(AcknowledgeRefusalAndCancel(box, dialog));
        EXPECT_TRUE(FilesIn(folder).empty());
    }
}

/* The class menu and window menu rows (0 NULL, 1 EXPERIMENTAL, 2 the main
 * menu) and the fixtures of the menus the script must hold, in order. */
struct MenuSaveCase {
    const char *name;
    int32_t classMenu;
    int32_t windowMenu;
    std::vector<const char *> menus;
};

class SaveProgramMenus : public SaveProgram, public ::testing::WithParamInterface<MenuSaveCase> {
protected:
    /* The saved cases of an earlier run go before this one's are left. */
    static void SetUpTestSuite()
    {
        std::string saved = WindowsPathFromEnvironment("LUMEVRA_SAVED_CASES");
        if (saved.empty())
            return;
        for (const std::string &name : FilesIn(saved))
            DeleteFileA((saved + "\\" + name).c_str());
    }
};

TEST_P(SaveProgramMenus, ScriptBesideTheProgramHoldsExactlyTheMenusLoaded)
{
    const MenuSaveCase &c = GetParam();
    CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.classMenuChoice = c.classMenu; });
    CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { w.windowMenuChoice = c.windowMenu; });
    SaveAs(In("window.c"));
    EXPECT_TRUE(SameBytes(ViewerText(), Bytes(In("window.c"))));
    std::string script = Fixture("menu_script_header.rc");
    for (const char *menu : c.menus)
        script += Fixture(menu);
    EXPECT_TRUE(SameBytes(script, Bytes(In("window.rc"))));
    EXPECT_TRUE(SameBytes(Fixture("build_file_window_rc.txt"), Bytes(In("CMakeLists.txt"))));
    EXPECT_EQ((std::set<std::string>{"window.c", "window.rc", "CMakeLists.txt"}), FilesIn(folder));
    LeaveForBuilding(c.name, CarriedMenuName(), c.menus.size() == 2);
}

INSTANTIATE_TEST_SUITE_P(
    ClassAndWindowMenus, SaveProgramMenus,
    ::testing::Values(MenuSaveCase{"ExperimentalClassMenu", 1, 0, {"menu_experimental.rc"}},
                      MenuSaveCase{"ExperimentalWindowMenu", 0, 1, {"menu_experimental.rc"}},
                      MenuSaveCase{"MainClassMenu", 2, 0, {"menu_main.rc"}},
                      MenuSaveCase{"MainWindowMenu", 0, 2, {"menu_main.rc"}},
                      MenuSaveCase{"MainClassMenuExperimentalWindowMenu", 2, 1,
                                   {"menu_main.rc", "menu_experimental.rc"}}),
    [](const ::testing::TestParamInfo<MenuSaveCase> &info) { return std::string(info.param.name); });

TEST_F(SaveProgram, OverAFileAsksFirstAndThenReplacesItWhole)
{
    const std::string old(6000, 'x');
    ASSERT_TRUE(WriteBytes(In("window.c"), old));

    /* "No": the dialog stays, and Cancel then leaves the old file. */
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "saving over a file did not ask";
    EXPECT_NE((HWND)NULL, GetDlgItem(question, IDYES)) << "the question has a Yes button";
    EXPECT_NE((HWND)NULL, GetDlgItem(question, IDNO)) << "the question has a No button";
    ASSERT_NO_FATAL_FAILURE(AnswerNoAndCancel(question, dialog));
    EXPECT_TRUE(SameBytes(old, Bytes(In("window.c"))));

    /* "Yes": the file is the program, nothing of the longer old file left. */
    dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "saving over a file did not ask";
    PostButtonClick(question, IDYES);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));
    SyncGui();
    EXPECT_TRUE(SameBytes(ViewerText(), Bytes(In("window.c"))));
    EXPECT_EQ((std::set<std::string>{"window.c", "CMakeLists.txt"}), FilesIn(folder)) << "no temporary file left";
}

/* A CMakeLists.txt of the student's own in the folder: the program is
 * saved beside it, the build file is not replaced (nor asked about), and a
 * notice names it. One of this program's own is replaced as before. */
TEST_F(SaveProgram, ABuildFileItDidNotWriteIsLeftAsItIsAndSaid)
{
    const std::string foreign = "cmake_minimum_required(VERSION 3.20)\r\nproject(mine C)\r\n"
                                "add_executable(mine main.c)\r\n";
    ASSERT_TRUE(WriteBytes(In("CMakeLists.txt"), foreign));
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000)) << "the save asked about a file it does not replace";
    HWND box = WaitForBoxOwnedBy(hMainWnd);
    ASSERT_NE((HWND)NULL, box) << "the save said nothing of the build file it left";
    EXPECT_EQ("Lumevra", WindowText(box));
    const std::string text = MessageText(box);
    EXPECT_NE(std::string::npos, text.find(In("CMakeLists.txt"))) << "the notice names the build file: " << text;
    EXPECT_NE(std::string::npos, text.find("оставлен как есть")) << text;
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    SyncGui();
    EXPECT_TRUE(SameBytes(foreign, Bytes(In("CMakeLists.txt"))));
    EXPECT_TRUE(SameBytes(ViewerText(), Bytes(In("window.c"))));
    EXPECT_EQ((std::set<std::string>{"window.c", "CMakeLists.txt"}), FilesIn(folder));

    /* The build file of an earlier save is the program's own: replaced. */
    ASSERT_TRUE(WriteBytes(In("CMakeLists.txt"), Fixture("build_file_window_rc.txt")));
    ASSERT_TRUE(DeleteFileA(In("window.c").c_str()));
    dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "replacing its own build file did not ask";
    EXPECT_NE(std::string::npos, MessageText(question).find("CMakeLists.txt")) << MessageText(question);
    PostButtonClick(question, IDYES);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));
    SyncGui();
    EXPECT_TRUE(SameBytes(Fixture("build_file_window.txt"), Bytes(In("CMakeLists.txt"))));
}

/* The folder an Explorer-style file dialog shows. */
static std::wstring DialogFolder(HWND dialog)
{
    WCHAR shown[MAX_PATH] = L"";
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, (LPARAM)shown);
    std::wstring folder = shown;
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

/* Started from another folder (the process's current folder is the test's
 * own), the first dialog starts in the user's documents folder; after a
 * save, every dialog starts where that file went. */
TEST_F(SaveProgram, TheDialogsStartInTheDocumentsAndThenWhereTheLastFileWent)
{
    WCHAR started[MAX_PATH], documents[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, started);
    ASSERT_EQ(S_OK, SHGetFolderPathW(NULL, CSIDL_PERSONAL, NULL, 0, documents));
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    const std::wstring here = Wide(folder);

    MenuCommand(hMainWnd, IDM_SAVEPROGRAM);
    HWND dialog = WaitForFileDialog();
    ASSERT_NE((HWND)NULL, dialog);
    EXPECT_EQ(0, lstrcmpiW(documents, DialogFolder(dialog).c_str()))
        << "the first dialog shows " << Utf8OfWide(DialogFolder(dialog)) << ", not the documents folder "
        << Utf8OfWide(documents);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitWindowGone(dialog));

    SaveAs(In("window.c"));
    for (WPARAM command : {(WPARAM)IDM_OPENSETTINGS, (WPARAM)IDM_SAVESETTINGS, (WPARAM)IDM_SAVEPROGRAM}) {
        MenuCommand(hMainWnd, command);
        dialog = WaitForFileDialog();
        ASSERT_NE((HWND)NULL, dialog);
        EXPECT_EQ(0, lstrcmpiW(here.c_str(), DialogFolder(dialog).c_str()))
            << "command " << command << " shows " << Utf8OfWide(DialogFolder(dialog));
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitWindowGone(dialog));
    }
    SetCurrentDirectoryW(started);
}

TEST_F(SaveProgram, CancelWritesNothing)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { w.classMenuChoice = 1; });
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitWindowGone(dialog)) << "Esc did not close the Save As dialog";
    SyncGui();
    EXPECT_TRUE(FilesIn(folder).empty());
    EXPECT_TRUE(ProgramRunning());
}

TEST_F(SaveProgram, IntoAFolderWithoutWriteAccessTellsAndLeavesTheOldFiles)
{
    const std::string locked = WindowsPathFromEnvironment("LUMEVRA_UNWRITABLE_FOLDER");
    ASSERT_FALSE(locked.empty()) << "LUMEVRA_UNWRITABLE_FOLDER names the folder without write access";
    const std::string program = locked + "\\window.c";
    const std::string script = locked + "\\window.rc";
    const std::string oldProgram = Bytes(program);
    const std::string oldScript = Bytes(script);
    ASSERT_FALSE(oldProgram.empty());
    {
        /* The folder really refuses a new file. */
        HANDLE probe = CreateFileA((locked + "\\probe").c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, 0, NULL);
        if (probe != INVALID_HANDLE_VALUE) {
            CloseHandle(probe);
            DeleteFileA((locked + "\\probe").c_str());
            FAIL() << locked << " accepts new files: the failure cannot be shown there";
        }
    }

    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { w.classMenuChoice = 1; });
    HWND dialog = OpenAndType(program);
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    HWND question = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, question) << "saving over a file did not ask";
    PostButtonClick(question, IDYES);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));

    HWND box = WaitForBoxOwnedBy(hMainWnd);
    ASSERT_NE((HWND)NULL, box) << "the failed save showed no message box";
    EXPECT_EQ("Lumevra", WindowText(box));
    const std::string text = MessageText(box);
    EXPECT_NE(std::string::npos, text.find(program)) << "the box names the file: " << text;
    char reason[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, ERROR_ACCESS_DENIED, 0, reason,
                   sizeof reason, NULL);
    ASSERT_NE('\0', reason[0]);
    std::string said = reason;
    said.erase(said.find_last_not_of("\r\n ") + 1);
    EXPECT_NE(std::string::npos, text.find(said)) << "the box gives the system's reason: " << text;
    EXPECT_NE(std::string::npos, text.find("не изменён")) << "the box says the files did not change: " << text;
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    SyncGui();

    EXPECT_TRUE(SameBytes(oldProgram, Bytes(program)));
    EXPECT_TRUE(SameBytes(oldScript, Bytes(script)));
    EXPECT_EQ((std::set<std::string>{"window.c", "window.rc"}), FilesIn(locked)) << "no temporary file left";
    EXPECT_TRUE(ProgramRunning());
}

/* The menus cannot be read (the test build's switch makes LoadMenu fail):
 * the program is saved, the script is not, and a message box says so,
 * naming the script. */
TEST_F(SaveProgram, AScriptWhoseMenusCannotBeReadIsToldAndNotWritten)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { w.classMenuChoice = 1; });
    RunOnGuiThread([] { FaultCountdown[FAULT_LOADMENU] = 1; });
    HWND dialog = OpenAndType(In("window.c"));
    ASSERT_NE((HWND)NULL, dialog);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));
    HWND box = WaitForBoxOwnedBy(hMainWnd);
    ASSERT_NE((HWND)NULL, box) << "no message box for the script";
    EXPECT_EQ("Lumevra", WindowText(box));
    const std::string text = MessageText(box);
    EXPECT_NE(std::string::npos, text.find("Не удалось прочитать меню")) << text;
    EXPECT_NE(std::string::npos, text.find(In("window.rc"))) << "the box names the script: " << text;
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    SyncGui();
    EXPECT_TRUE(SameBytes(ViewerText(), Bytes(In("window.c"))));
    EXPECT_TRUE(SameBytes(Fixture("build_file_window.txt"), Bytes(In("CMakeLists.txt"))))
        << "the build file builds the program without its script";
    EXPECT_EQ((std::set<std::string>{"window.c", "CMakeLists.txt"}), FilesIn(folder)) << "no script, no temporary file";
}

/* ---- Names of every class ----------------------------------------------- */

/* A name typed into the dialog, with or without a menu: saved, its build
 * file naming the files as they are stored and the target given, or
 * refused with a message before anything is written. The saved ones are
 * left in LUMEVRA_SAVED_CASES as names_N, for tests/generated to build
 * with Make and with Ninja. */
struct NameClass {
    std::string name;
    bool menu;
    const char *target;     /* null: refused */
    const char *refusal;    /* what the refusal says */
};

TEST_F(SaveProgram, ANameOfEveryClassIsSavedAndBuiltOrRefused)
{
    const std::string longName = std::string(244, 'a') + ".c", tooLong = std::string(247, 'a') + ".c";
    const NameClass cases[] = {
        {"all.c", false, "program", nullptr},
        {"install.c", true, "program", nullptr},
        {"ZERO_CHECK.c", false, "program", nullptr},
        {"a'b.c", true, "program", nullptr},
        {"a(b).c", true, "program", nullptr},
        {"a`b.c", true, "program", nullptr},
        {longName, true, "program", nullptr},
        {longName, false, "program", nullptr},
        {tooLong, true, nullptr, "248 байт"},
        {std::string(249, 'a') + ".c", false, nullptr, "248 байт"},
        {"prog.c.", false, nullptr, "кончается точкой"},
        {"CMakeLists.txt.", false, nullptr, "кончается точкой"},
    };
    const std::string saved = WindowsPathFromEnvironment("LUMEVRA_SAVED_CASES");
    int number = 0;
    for (const NameClass &c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20) + (c.menu ? " with a menu" : ""));
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) { w.windowMenuChoice = c.menu ? 1 : 0; });
        HWND dialog = OpenAndType(In(c.name.c_str()));
        ASSERT_NE((HWND)NULL, dialog);
        PressKey(VK_RETURN);
        if (!c.target) {
            HWND box = WaitForBoxOwnedBy(dialog);
            ASSERT_NE((HWND)NULL, box) << "the name was not refused";
            EXPECT_NE(std::string::npos, MessageText(box).find(c.refusal)) << MessageText(box);
            ASSERT_NO_FATAL_FAILURE(AcknowledgeRefusalAndCancel(box, dialog));
            EXPECT_TRUE(FilesIn(folder).empty()) << "nothing is written";
            continue;
        }
        ASSERT_TRUE(WaitWindowGone(dialog, 10000));
        SyncGui();
        const std::string script = c.name.substr(0, c.name.size() - 2) + ".rc";
        std::set<std::string> files = {c.name, "CMakeLists.txt"};
        if (c.menu)
            files.insert(script);
        EXPECT_EQ(files, FilesIn(folder));
        const std::string build = Bytes(In("CMakeLists.txt"));
        EXPECT_NE(std::string::npos, build.find(std::string("add_executable(") + c.target + " WIN32 \"" + c.name + "\""))
            << build;
        if (c.menu) {
            EXPECT_NE(std::string::npos, build.find("\"" + script + "\"")) << "the script as it is stored: " << build;
        }
        if (!saved.empty()) {
            const std::string to = saved + "\\names_" + std::to_string(++number);
            CreateDirectoryA(saved.c_str(), NULL);
            CreateDirectoryA(to.c_str(), NULL);
            for (const std::string &file : FilesIn(to))
                DeleteFileW(LongForm(Wide(to + "\\" + file)).c_str());
            for (const std::string &file : files)
                EXPECT_TRUE(MoveFileW(LongForm(Wide(In(file.c_str()))).c_str(), LongForm(Wide(to + "\\" + file)).c_str()))
                    << file;
        } else {
            for (const std::string &file : files)
                DeleteFileW(LongForm(Wide(In(file.c_str()))).c_str());
        }
    }
}
