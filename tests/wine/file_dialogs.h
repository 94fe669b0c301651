/* file_dialogs.h: what the tests of the commands that open and save files
 * share: the system's Open and Save As dialogs driven as a user drives them
 * (the path typed into the name field, Enter), the message boxes they and
 * the commands show, files read, written and listed, byte strings compared
 * with a short message, and a folder of each test's own for its files.
 */
#ifndef LUMEVRA_TESTS_WINE_FILE_DIALOGS_H
#define LUMEVRA_TESTS_WINE_FILE_DIALOGS_H

#include <stdio.h>

#include <set>
#include <string>

#include "shell/app.h"
#include "tests/wine/harness.h"

/* The name field of a file dialog: the combo box of the Explorer-style
 * dialog (cmb13) or its edit (edt1). */
inline HWND NameField(HWND dialog)
{
    HWND field = GetDlgItem(dialog, 0x47c);
    return field ? field : GetDlgItem(dialog, 0x480);
}

/* The Open or Save As dialog a command opened: a dialog of the GUI thread
 * with a name field. */
inline HWND WaitForFileDialog()
{
    HWND found = NULL;
    WaitUntil([&] {
        for (HWND w : GuiThreadWindows())
            if (ClassNameOf(w) == "#32770" && IsWindowVisible(w) && NameField(w)) {
                found = w;
                return true;
            }
        return false;
    }, 10000);
    return found;
}

/* A message box owned by a window: a question or a failure. */
inline HWND WaitForBoxOwnedBy(HWND owner)
{
    HWND found = NULL;
    WaitUntil([&] {
        for (HWND w : GuiThreadWindows())
            if (ClassNameOf(w) == "#32770" && GetWindow(w, GW_OWNER) == owner && GetDlgItem(w, 0xFFFF)) {
                found = w;
                return true;
            }
        return false;
    }, 10000);
    return found;
}

/* "No" to the question whether to save over a file: the question goes, the
 * Save As dialog stays open for another name, and is then cancelled. */
inline void AnswerNoAndCancel(HWND question, HWND dialog)
{
    PostButtonClick(question, IDNO);
    ASSERT_TRUE(WaitWindowGone(question));
    EXPECT_TRUE(IsWindow(dialog)) << "after No the Save As dialog is still open";
    PostButtonClick(dialog, IDCANCEL);
    ASSERT_TRUE(WaitWindowGone(dialog));
    SyncGui();
}

/* Names of the files in a folder. */
inline std::set<std::string> FilesIn(const std::string &folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

inline std::string Bytes(const std::string &path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path.c_str(), &bytes)) << "cannot read " << path;
    return bytes;
}

inline bool WriteBytes(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

/* Two byte strings, compared with a short message: their sizes and the
 * first byte where they differ. */
inline ::testing::AssertionResult SameBytes(const std::string &expected, const std::string &actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        at++;
    return ::testing::AssertionFailure() << "expected " << expected.size() << " bytes, got " << actual.size()
                                         << "; they differ from byte " << at << ": \""
                                         << expected.substr(at, 40) << "\" against \"" << actual.substr(at, 40)
                                         << "\"";
}

/* A file of tests/fixtures. */
inline std::string Fixture(const char *name)
{
    return Bytes(SourcePath("tests/fixtures/") + name);
}

/* The viewer's text as the window holds it. */
inline std::string ViewerText()
{
    std::string text;
    RunOnGuiThread([&] { text = WindowText(hEditWnd); });
    return text;
}

/* The program started, and a new folder of the test's own for its files,
 * emptied and removed after the test. */
class FileFolderTest : public ProgramTest {
protected:
    std::string folder;

    void SetUp() override
    {
        ProgramTest::SetUp();
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        char name[MAX_PATH];
        wsprintfA(name, "%slumevra-files-%lu-%lu", temp, GetCurrentProcessId(), GetTickCount());
        folder = name;
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), NULL)) << "cannot make " << folder;
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
        for (const std::string &name : FilesIn(folder))
            DeleteFileA((folder + "\\" + name).c_str());
        RemoveDirectoryA(folder.c_str());
    }

    std::string In(const char *name) const { return folder + "\\" + name; }

    /* A menu command that opens a file dialog, the proposed name checked
     * (null: not checked), and the path typed into the name field as a
     * user does it: a click into it, End, as many Backspaces as it has
     * letters, the path. The dialog is left open. */
    HWND CommandAndType(WPARAM command, const char *proposed, const std::string &path)
    {
        MenuCommand(hMainWnd, command);
        HWND dialog = WaitForFileDialog();
        if (!dialog) {
            ADD_FAILURE() << "the command opened no file dialog";
            return NULL;
        }
        HWND field = NameField(dialog);
        HWND edit = ClassNameOf(field) == "ComboBox" ? GetWindow(field, GW_CHILD) : field;
        if (proposed != nullptr) {
            EXPECT_EQ(proposed, WindowText(edit)) << "the proposed name";
        }
        ClickControl(edit);
        PressKey(VK_END);
        for (size_t n = WindowText(edit).size(); n > 0; n--)
            PressKey(VK_BACK);
        TypeText(path.c_str());
        EXPECT_TRUE(WaitUntil([&] { return WindowText(edit) == path; }))
            << "the name field shows " << WindowText(edit) << " instead of " << path;
        return dialog;
    }

    /* The whole of a command whose dialog a user answers with a typed path
     * and Enter. */
    void ChooseFile(WPARAM command, const char *proposed, const std::string &path)
    {
        HWND dialog = CommandAndType(command, proposed, path);
        ASSERT_NE((HWND)NULL, dialog);
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitWindowGone(dialog, 10000)) << "the file dialog stayed open";
        SyncGui();
    }
};

#endif
