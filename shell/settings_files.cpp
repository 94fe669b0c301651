/* settings_files.cpp: settings files in the program: Файл > Открыть
 * параметры... and Сохранить параметры..., and the file named on the
 * command line.
 *
 * Opening reads the file whole, parses it into an image and, only when the
 * whole file is good, accepts the three dialogs at once with it
 * (CommitAllParamDialogs); a file that cannot be read or is refused is
 * named in a message box with the line and what is wrong, and nothing
 * changes. Saving writes the committed settings whole or not at all.
 */
#include "shell/settings_files.h"

#include "dialogs/dialogs.h"
#include "codegen/textbuf.h"
#include "files/files.h"
#include "settingsfile/settingsfile.h"

static char FileBytes[SETTINGS_FILE_LIMIT];

/* The file dialogs' filter and the name they propose: the file last opened
 * or saved, at first "параметры.lumevra". */
static const char SettingsFilter[] = "Параметры Lumevra (*.lumevra)\0*.lumevra\0Все файлы (*.*)\0*.*\0";
static const char ProposedName[] = "параметры.lumevra";
static char SettingsPath[MAX_PATH];

void ResetSettingsFiles()
{
    lstrcpyA(SettingsPath, ProposedName);
}

static const char OpenFailure[] = "Не удалось открыть параметры из файла";

/* The refusal of a file that was read: the file, the line and what is
 * wrong, and that nothing has changed. */
static void ShowRefusal(HWND owner, const char *path, const SettingsFileError &error)
{
    static char text[SETTINGS_MESSAGE_SIZE + MAX_PATH + 128];
    lstrcpyA(text, OpenFailure);
    lstrcatA(text, "\n");
    lstrcatA(text, path);
    lstrcatA(text, "\n\n");
    lstrcatA(text, error.message);
    lstrcatA(text, "\n\nПараметры не изменены.");
    MessageBoxA(owner, text, "Lumevra", MB_OK | MB_ICONERROR);
}

BOOL OpenSettingsFile(HWND owner, const char *path)
{
    if (BringOpenParamDialogToFront())
        return FALSE;
    DWORD size = 0;
    if (!ReadFileWhole(owner, path, FileBytes, sizeof FileBytes, &size))
        return FALSE;
    static SettingsImage image;
    static SettingsFileError error;
    if (!ParseSettingsFile(FileBytes, size, &image, &error)) {
        ShowRefusal(owner, path, error);
        return FALSE;
    }
    if (!CommitAllParamDialogs(owner, image))
        return FALSE;
    lstrcpynA(SettingsPath, path, MAX_PATH);
    return TRUE;
}

void AskAndOpenSettings(HWND owner)
{
    if (BringOpenParamDialogToFront())
        return;
    char path[MAX_PATH];
    lstrcpynA(path, SettingsPath, MAX_PATH);
    if (AskOpenFileName(owner, SettingsFilter, SettingsFileExtension, path))
        OpenSettingsFile(owner, path);
}

void AskAndSaveSettings(HWND owner)
{
    char path[MAX_PATH];
    lstrcpynA(path, SettingsPath, MAX_PATH);
    if (!AskSaveFileName(owner, SettingsFilter, SettingsFileExtension, path))
        return;
    static SettingsImage image;
    static char bytes[SETTINGS_FILE_CAPACITY];
    TextBuffer file = {bytes, sizeof bytes, 0};
    CommittedSettingsImage(&image);
    if (!WriteSettingsFile(image, &file)) {
        MessageBoxA(owner, "Параметры не поместились в файл: ничего не записано.", "Lumevra", MB_OK | MB_ICONERROR);
        return;
    }
    if (WriteFileWhole(owner, path, file.text, file.length))
        lstrcpynA(SettingsPath, path, MAX_PATH);
}
