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

/* "Yes" to the question whether to save over a file: the Save As dialog
 * goes with the save made. */
inline void AnswerYesAndWait(HWND question, HWND dialog)
{
    PostButtonClick(question, IDYES);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000));
    SyncGui();
}

/* OK to the box that refuses a name: the box goes, the Save As dialog
 * stays open for another name, and is then cancelled. */
inline void AcknowledgeRefusalAndCancel(HWND box, HWND dialog)
{
    PostButtonClick(box, IDOK);
    ASSERT_TRUE(WaitWindowGone(box));
    EXPECT_TRUE(IsWindow(dialog)) << "the Save As dialog stays open for another name";
    PostButtonClick(dialog, IDCANCEL);
    ASSERT_TRUE(WaitWindowGone(dialog));
    SyncGui();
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

/* ---- Names of any letters -------------------------------------------- */

/* Wide text of a code page 1251 text, and back (letters outside the code
 * page become '?'). */
inline std::wstring Wide(const std::string &cp1251)
{
    std::wstring wide(cp1251.size() + 1, L'\0');
    int n = MultiByteToWideChar(1251, 0, cp1251.c_str(), (int)cp1251.size(), &wide[0], (int)wide.size());
    wide.resize(n > 0 ? n : 0);
    return wide;
}

/* UTF-8 of a wide text, for messages and for what print mode writes. */
inline std::string Utf8OfWide(const std::wstring &wide)
{
    std::string utf8(4 * wide.size() + 1, '\0');
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), (int)wide.size(), &utf8[0], (int)utf8.size(), NULL, NULL);
    utf8.resize(n > 0 ? n : 0);
    return utf8;
}

inline std::wstring WideWindowText(HWND hwnd)
{
    int n = GetWindowTextLengthW(hwnd);
    std::wstring text(n + 1, L'\0');
    n = GetWindowTextW(hwnd, &text[0], n + 1);
    text.resize(n > 0 ? n : 0);
    return text;
}

/* Names of the files in a folder, as wide text. */
inline std::set<std::wstring> WideFilesIn(const std::wstring &folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.insert(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

/* Names of the files in a folder, in code page 1251. */
inline std::set<std::string> FilesIn(const std::string &folder)
{
    std::set<std::string> names;
    for (const std::wstring &name : WideFilesIn(Wide(folder))) {
        std::string narrow(2 * name.size() + 1, '\0');
        int n = WideCharToMultiByte(1251, 0, name.c_str(), (int)name.size(), &narrow[0], (int)narrow.size(), NULL,
                                    NULL);
        narrow.resize(n > 0 ? n : 0);
        names.insert(narrow);
    }
    return names;
}

/* The path as the system takes it at any length (the \\?\ form). */
inline std::wstring LongForm(const std::wstring &path)
{
    return path.size() < MAX_PATH ? path : L"\\\\?\\" + path;
}

/* A file's bytes by a wide path; "" and a failure when it cannot be read. */
inline std::string WideBytes(const std::wstring &path)
{
    std::string bytes;
    HANDLE file = CreateFileW(LongForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    EXPECT_NE(INVALID_HANDLE_VALUE, file) << "cannot read " << Utf8OfWide(path);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0)
        bytes.append(chunk, got);
    CloseHandle(file);
    return bytes;
}

inline bool WriteWideBytes(const std::wstring &path, const std::string &bytes)
{
    HANDLE file = CreateFileW(LongForm(path).c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, NULL) && written == bytes.size();
    return CloseHandle(file) && ok;
}

/* A file of tests/fixtures. */
inline std::string Fixture(const char *name)
{
    return Bytes(SourcePath("tests/fixtures/") + name);
}

/* The viewer of a process's main window, read through WM_GETTEXT. */
inline std::string ProcessViewerText(HWND mainWindow)
{
    HWND viewer = FindWindowExA(mainWindow, NULL, "Edit", NULL);
    if (viewer == NULL)
        return std::string();
    int n = (int)SendMessageA(viewer, WM_GETTEXTLENGTH, 0, 0);
    std::string text(n + 1, '\0');
    n = (int)SendMessageA(viewer, WM_GETTEXT, (WPARAM)(n + 1), (LPARAM)&text[0]);
    text.resize(n > 0 ? n : 0);
    return text;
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
        RemoveTree(LongForm(Wide(folder)));
    }

    /* A folder with everything in it, links removed as links. */
    static void RemoveTree(const std::wstring &path)
    {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = found.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                std::wstring inside = path + L"\\" + name;
                if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !RemoveDirectoryW(inside.c_str()))
                    RemoveTree(inside);
                else if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                    SetFileAttributesW(inside.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(inside.c_str());
                }
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(path.c_str());
    }

    std::string In(const char *name) const { return folder + "\\" + name; }
    std::wstring InWide(const std::wstring &name) const { return Wide(folder) + L"\\" + name; }

    /* The field a file dialog takes its name in: the combo box's edit. */
    static HWND NameEdit(HWND dialog)
    {
        HWND field = NameField(dialog);
        return ClassNameOf(field) == "ComboBox" ? GetWindow(field, GW_CHILD) : field;
    }

    /* A text of any letters typed into the open dialog's name field as a
     * user does it: a click into it, End, as many Backspaces as it has
     * letters, the text. */
    static void TypeIntoNameField(HWND dialog, const std::wstring &text)
    {
        HWND edit = NameEdit(dialog);
        ClickControl(edit);
        PressKey(VK_END);
        for (size_t n = WideWindowText(edit).size(); n > 0; n--)
            PressKey(VK_BACK);
        TypeWideText(text);
        EXPECT_TRUE(WaitUntil([&] { return WideWindowText(edit) == text; }))
            << "the name field shows " << Utf8OfWide(WideWindowText(edit)) << " instead of " << Utf8OfWide(text);
    }

    /* CommandAndType with a path of any letters, typed as wide characters. */
    HWND CommandAndTypeWide(WPARAM command, const std::wstring &path)
    {
        MenuCommand(hMainWnd, command);
        HWND dialog = WaitForFileDialog();
        if (!dialog) {
            ADD_FAILURE() << "the command opened no file dialog";
            return NULL;
        }
        TypeIntoNameField(dialog, path);
        return dialog;
    }

    /* ChooseFile with a path of any letters. */
    void ChooseFileWide(WPARAM command, const std::wstring &path)
    {
        HWND dialog = CommandAndTypeWide(command, path);
        ASSERT_NE((HWND)NULL, dialog);
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitWindowGone(dialog, 10000)) << "the file dialog stayed open";
        SyncGui();
    }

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
