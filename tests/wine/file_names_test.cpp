/* file_names_test.cpp: file names reach the file system exactly as the user
 * gave them, whatever their letters and their length, through every way a
 * name comes in: the Save As and Open dialogs (the name typed as wide
 * characters), the file named when the program starts, and print mode.
 *
 * For each name a decoy stands beside the file: the name as code page 1251
 * would spell it, where that is another valid name (u.lumevra beside
 * ü.lumevra). It holds other settings and must never be read or touched.
 * Names that Windows does not allow are refused by the Save As dialogs as
 * they were typed. Also: opening a file while a window that MainWndProc
 * serves is alive closes that window and keeps the program running, with
 * the file's settings.
 */
#include "tests/wine/experimental_support.h"

#include <commdlg.h>

#include "settingsfile/settingsfile.h"
#include "tests/wine/file_dialogs.h"

namespace {

/* Names with letters outside code page 1251, and some within it. */
const wchar_t *const Names[] = {
    L"окно.lumevra",
    L"\u00fc.lumevra",                                   /* ü */
    L"\u00e9\u00f1\u00e7\u00f8\u0142\u015f\u011f.lumevra", /* éñçøłşğ */
    L"\u00df.lumevra",                                   /* ß */
    L"\u04d9\u049b.lumevra",                             /* әқ */
    L"\u7a97\u53e3.lumevra",                             /* 窗口 */
    L"\U0001fa9f.lumevra",                               /* an emoji, two UTF-16 units */
    L"a b & 'c' \u00abd\u00bb.lumevra",                  /* spaces, &, quotes */
};

/* The name as a program of code page 1251 would have turned it, or "" when
 * that is the same name or no valid one. */
std::wstring DecoyOf(const std::wstring &name)
{
    std::string narrow(4 * name.size() + 1, '\0');
    int n = WideCharToMultiByte(1251, 0, name.c_str(), (int)name.size(), &narrow[0], (int)narrow.size(), NULL, NULL);
    narrow.resize(n > 0 ? n : 0);
    std::wstring decoy = Wide(narrow);
    if (decoy == name || decoy.find(L'?') != std::wstring::npos)
        return L"";
    return decoy;
}

const char DecoyCaption[] = "Ложный файл";

/* A file whose program text shows its caption. */
std::string SettingsWithCaption(const char *caption)
{
    std::string utf8 = Utf8OfWide(Wide(caption));
    return "lumevra-settings 1\nwindow.caption = \"" + utf8 + "\"\n";
}

/* The program text print mode writes for a path (wide), and its code. */
int PrintedWide(const std::wstring &path, std::string *out)
{
    std::string err;
    int code = RunLumevraExeCapturingWide(L"/print \"" + path + L"\"", out, &err);
    EXPECT_EQ("", err) << Utf8OfWide(path);
    return code;
}

const char FileCaption[] = "Файл с именем как есть";

}  // namespace

class FileNames : public FileFolderTest {
protected:
    /* The file, with the decoy beside it (if it has one). */
    void PlaceFiles(const std::wstring &name)
    {
        for (const std::wstring &old : WideFilesIn(Wide(folder)))
            DeleteFileW(InWide(old).c_str());
        ASSERT_TRUE(WriteWideBytes(InWide(name), SettingsWithCaption(FileCaption)));
        decoy = DecoyOf(name);
        if (!decoy.empty()) {
            ASSERT_TRUE(WriteWideBytes(InWide(decoy), SettingsWithCaption(DecoyCaption)));
        }
    }

    /* The decoy as it was written, and no file but the two. */
    void ExpectDecoyUntouched(const std::wstring &name)
    {
        std::set<std::wstring> expected = {name};
        if (!decoy.empty()) {
            expected.insert(decoy);
            EXPECT_TRUE(SameBytes(SettingsWithCaption(DecoyCaption), WideBytes(InWide(decoy))))
                << "the decoy of " << Utf8OfWide(name) << " was touched";
        }
        EXPECT_EQ(expected, WideFilesIn(Wide(folder))) << Utf8OfWide(name);
    }

    /* A command's file dialog, gone into the test's folder as a user goes
     * there: its path typed into the name field, Enter. */
    HWND OpenInTheFolder(WPARAM command)
    {
        HWND dialog = CommandAndTypeWide(command, Wide(folder));
        if (dialog == NULL)
            return NULL;
        PressKey(VK_RETURN);
        std::wstring shown;
        bool there = WaitUntil([&] {
            WCHAR path[MAX_PATH] = L"";
            SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, (LPARAM)path);
            shown = path;
            return lstrcmpiW(path, Wide(folder).c_str()) == 0;
        });
        EXPECT_TRUE(there) << "the dialog shows " << Utf8OfWide(shown) << ", not " << folder;
        return there ? dialog : NULL;
    }

    std::wstring decoy;
};

TEST_F(FileNames, SaveWritesTheFileOfExactlyThatName)
{
    for (const wchar_t *name : Names) {
        SCOPED_TRACE(Utf8OfWide(name));
        ASSERT_NO_FATAL_FAILURE(PlaceFiles(name));
        DeleteFileW(InWide(name).c_str());
        ASSERT_NO_FATAL_FAILURE(ChooseFileWide(IDM_SAVESETTINGS, InWide(name)));
        EXPECT_TRUE(SameBytes(Fixture("settings/startup.lumevra"), WideBytes(InWide(name))));
        ExpectDecoyUntouched(name);
        EXPECT_TRUE(ProgramRunning());
    }
}

/* Names Windows does not allow, typed into the Save As dialog as a user
 * types a name into the folder it shows: each refused in a box that says
 * why, with the name as typed, the dialog staying open for the next one,
 * nothing written (the system's dialog would have saved another name:
 * Ваня.lumevra for the first). A name in quotes as a whole is the name
 * inside them, and is saved so. Сохранить программу refuses the same. */
TEST_F(FileNames, SaveRefusesANameWindowsDoesNotAllowAsItWasTyped)
{
    const struct {
        const wchar_t *name;
        const char *why;
    } refused[] = {
        {L"Иванов, \"Ваня\".lumevra", "есть знак «\"»"},
        {L"a:b.lumevra", "есть знак «:»"},
        {L"a<b.lumevra", "есть знак «<»"},
        {L"a>b.lumevra", "есть знак «>»"},
        {L"a|b.lumevra", "есть знак «|»"},
        {L"точка.lumevra.", "кончается точкой"},
        {L"пробел.lumevra ", "кончается пробелом"},
    };
    HWND dialog = OpenInTheFolder(IDM_SAVESETTINGS);
    ASSERT_NE((HWND)NULL, dialog);
    for (const auto &r : refused) {
        SCOPED_TRACE(Utf8OfWide(r.name));
        TypeIntoNameField(dialog, r.name);
        PressKey(VK_RETURN);
        HWND box = WaitForBoxOwnedBy(dialog);
        ASSERT_NE((HWND)NULL, box) << "the name was not refused";
        std::string text = MessageText(box);
        EXPECT_NE(std::string::npos, text.find(r.why)) << text;
        EXPECT_NE(std::string::npos, text.find("Windows не допускает")) << text;
        EXPECT_NE(std::string::npos, WideWindowText(GetDlgItem(box, 0xFFFF)).find(r.name)) << "the name as typed";
        PostButtonClick(box, IDOK);
        ASSERT_TRUE(WaitWindowGone(box));
        EXPECT_TRUE(IsWindow(dialog)) << "the Save As dialog stays open for another name";
        EXPECT_EQ(std::set<std::wstring>{}, WideFilesIn(Wide(folder))) << "a file was written";
    }
    TypeIntoNameField(dialog, L"\"в кавычках.lumevra\"");
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000)) << "a name in quotes was not taken";
    SyncGui();
    EXPECT_EQ(std::set<std::wstring>{L"в кавычках.lumevra"}, WideFilesIn(Wide(folder)));

    dialog = OpenInTheFolder(IDM_SAVEPROGRAM);
    ASSERT_NE((HWND)NULL, dialog);
    TypeIntoNameField(dialog, L"Иванов, \"Ваня\".c");
    PressKey(VK_RETURN);
    HWND box = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, box) << "Сохранить программу did not refuse the name";
    EXPECT_NE(std::string::npos, MessageText(box).find("есть знак «\"»")) << MessageText(box);
    ASSERT_NO_FATAL_FAILURE(AcknowledgeRefusalAndCancel(box, dialog));
    EXPECT_EQ(std::set<std::wstring>{L"в кавычках.lumevra"}, WideFilesIn(Wide(folder)));
    EXPECT_TRUE(ProgramRunning());
}

TEST_F(FileNames, OpenReadsTheFileOfExactlyThatName)
{
    for (const wchar_t *name : Names) {
        SCOPED_TRACE(Utf8OfWide(name));
        ASSERT_NO_FATAL_FAILURE(PlaceFiles(name));
        ASSERT_NO_FATAL_FAILURE(ChooseFileWide(IDM_OPENSETTINGS, InWide(name)));
        EXPECT_STREQ(FileCaption, committedCaption);
        ExpectDecoyUntouched(name);
    }
}

TEST_F(FileNames, StartupArgumentAndPrintModeTakeTheNameAsGiven)
{
    for (const wchar_t *name : Names) {
        SCOPED_TRACE(Utf8OfWide(name));
        ASSERT_NO_FATAL_FAILURE(PlaceFiles(name));
        std::string printed;
        EXPECT_EQ(0, PrintedWide(InWide(name), &printed));
        EXPECT_NE(std::string::npos, printed.find(std::string("\"") + FileCaption + "\"")) << printed;

        ChildProcess child;
        ASSERT_TRUE(StartChildProcessWide(LumevraExePath(), SW_SHOWNORMAL, &child, L"\"" + InWide(name) + L"\""));
        HWND main = WaitForProcessWindow(child, "MainWndClass");
        ASSERT_NE((HWND)NULL, main) << "lumevra.exe with the file showed no main window";
        EXPECT_TRUE(WaitUntil([&] { return ProcessViewerText(main) == printed; }, 10000))
            << "the viewer does not show the file's program";
        PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
        EXPECT_EQ(0, WaitProcessExit(child));
        ExpectDecoyUntouched(name);
    }
}

/* A device name of Windows as the file to open at start-up: refused by its
 * name in a message box, before anything is opened (a serial port would
 * hold the program for good), and the program goes on. */
TEST_F(FileNames, ADeviceNameAtStartupIsRefusedAndTheProgramGoesOn)
{
    ChildProcess child;
    ASSERT_TRUE(StartChildProcessWide(LumevraExePath(), SW_SHOWNORMAL, &child, L"\"" + InWide(L"aux.lumevra") + L"\""));
    HWND box = WaitForProcessWindow(child, "#32770");
    ASSERT_NE((HWND)NULL, box) << "no message box refused the device name";
    EXPECT_TRUE(WaitUntil([&] { return MessageText(box).find("имя устройства") != std::string::npos; }))
        << "the box says: " << MessageText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE((HWND)NULL, main);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box did not close";
    PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(0, WaitProcessExit(child)) << "the program did not end on its Exit command";
}

/* A path of more than MAX_PATH characters: folders inside the test's own,
 * the file at the end. */
TEST_F(FileNames, APathLongerThanMaxPathWorksAtStartupAndInPrintMode)
{
    std::wstring path = Wide(folder);
    while (path.size() < MAX_PATH + 40) {
        path += L"\\" + std::wstring(50, L'd');
        ASSERT_TRUE(CreateDirectoryW(LongForm(path).c_str(), NULL)) << Utf8OfWide(path);
    }
    path += L"\\\u00fc.lumevra";
    ASSERT_TRUE(WriteWideBytes(path, SettingsWithCaption(FileCaption)));

    std::string printed;
    EXPECT_EQ(0, PrintedWide(path, &printed));
    EXPECT_NE(std::string::npos, printed.find(std::string("\"") + FileCaption + "\"")) << printed;

    ChildProcess child;
    ASSERT_TRUE(StartChildProcessWide(LumevraExePath(), SW_SHOWNORMAL, &child, L"\"" + path + L"\""));
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE((HWND)NULL, main);
    EXPECT_TRUE(WaitUntil([&] { return ProcessViewerText(main) == printed; }, 10000))
        << "the viewer does not show the file's program";
    PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(0, WaitProcessExit(child));
}

/* Through the Save As and Open dialogs, whose own handling of a name stops
 * at MAX_PATH: the file of exactly that long name is written and read. */
TEST_F(FileNames, ALongPathThroughTheDialogsIsThatFile)
{
    std::wstring inner = Wide(folder);
    while (inner.size() < MAX_PATH + 10) {
        inner += L"\\" + std::wstring(50, L'e');
        ASSERT_TRUE(CreateDirectoryW(LongForm(inner).c_str(), NULL));
    }
    const std::wstring path = inner + L"\\\u00fc.lumevra";
    ASSERT_NO_FATAL_FAILURE(ChooseFileWide(IDM_SAVESETTINGS, path));
    EXPECT_EQ(std::set<std::wstring>{L"\u00fc.lumevra"}, WideFilesIn(LongForm(inner)));
    EXPECT_TRUE(SameBytes(Fixture("settings/startup.lumevra"), WideBytes(path)));

    ASSERT_TRUE(WriteWideBytes(path, SettingsWithCaption(FileCaption)));
    ASSERT_NO_FATAL_FAILURE(ChooseFileWide(IDM_OPENSETTINGS, path));
    EXPECT_STREQ(FileCaption, committedCaption);
}

/* Opening a file closes the windows MainWndProc serves as it closes the
 * others, and the program goes on with the file's settings in the main
 * window's viewer. */
TEST_F(FileNames, OpenWithAWindowOfMainWndProcKeepsTheProgramRunning)
{
    CommitDialog(ClassDialog, [](WorkingCopyRecord &w) { w.wndProcChoice = RowOfChoice(WndProcChoices, "MainWndProc"); });
    HWND served = CreateByMenu();
    ASSERT_NE((HWND)NULL, served);
    ASSERT_TRUE(WriteBytes(In("exercise.lumevra"), Fixture("settings/exercise.lumevra")));

    ChooseFile(IDM_OPENSETTINGS, nullptr, In("exercise.lumevra"));
    EXPECT_TRUE(WaitWindowGone(served)) << "the window of MainWndProc was not closed";
    SyncGui();
    ASSERT_TRUE(ProgramRunning()) << "opening a file ended the program";
    std::string printed;
    EXPECT_EQ(0, PrintedWide(Wide(In("exercise.lumevra")), &printed));
    std::string shown;
    RunOnGuiThread([&] { shown = WindowText(FindWindowExA(hMainWnd, NULL, "Edit", NULL)); });
    EXPECT_TRUE(SameBytes(printed, shown)) << "the main window's viewer does not show the file's program";
    EXPECT_STREQ("Упражнение «Щелчок»", committedCaption);

    /* The program still works: a window of the file's settings, then Exit. */
    HWND after = CreateByMenu();
    ASSERT_NE((HWND)NULL, after);
    EXPECT_EQ("Упражнение «Щелчок»", WindowText(after));
}
