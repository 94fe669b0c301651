/* settings_files.cpp: settings files in the program: Файл > Открыть
 * параметры... and Сохранить параметры..., and the file named on the
 * command line.
 *
 * Opening reads the file whole, parses it into an image and, only when the
 * whole file is good, closes the experimental windows (without ending the
 * program, whatever procedure serves them) and accepts the three dialogs
 * at once with it (CommitAllParamDialogs); a file that cannot be read or
 * is refused is named in a message box with the line and what is wrong,
 * and nothing changes. Saving writes the committed settings whole or not
 * at all.
 */
#include "shell/settings_files.h"

#include "dialogs/dialogs.h"
#include "codegen/textbuf.h"
#include "files/files.h"
#include "settingsfile/settingsfile.h"
#include "shell/experimental.h"

static char FileBytes[SETTINGS_FILE_LIMIT];

/* The file dialogs' filter and the name they propose: the file last opened
 * or saved, at first "параметры.lumevra". */
static const char SettingsFilter[] = "Параметры Lumevra (*.lumevra)\0*.lumevra\0Все файлы (*.*)\0*.*\0";
static const FileDialogTexts OpenTexts = {"Открыть параметры", SettingsFilter, SettingsFileExtension};
static const FileDialogTexts SaveTexts = {"Сохранить параметры", SettingsFilter, SettingsFileExtension};
static const char ProposedName[] = "параметры.lumevra";
static WCHAR SettingsPath[FILE_PATH_CAPACITY];

void ResetSettingsFiles()
{
    WideOfCp1251(ProposedName, SettingsPath, FILE_PATH_CAPACITY);
}

static const char OpenFailure[] = "Не удалось открыть параметры из файла";

BOOL OpenSettingsFile(HWND owner, const WCHAR *path)
{
    if (BringOpenParamDialogToFront())
        return FALSE;
    DWORD size = 0;
    if (!ReadFileWhole(owner, path, FileBytes, sizeof FileBytes, &size))
        return FALSE;
    static SettingsImage image;
    static SettingsFileError error;
    if (!ParseSettingsFile(FileBytes, size, &image, &error)) {
        ShowFileRefusal(owner, OpenFailure, path, error.message, "Параметры не изменены.");
        return FALSE;
    }
    DestroyExperimentalWindowsSparingProgram();
    if (!CommitAllParamDialogs(owner, image))
        return FALSE;
    if (path != SettingsPath)
        lstrcpynW(SettingsPath, path, FILE_PATH_CAPACITY);
    return TRUE;
}

void AskAndOpenSettings(HWND owner)
{
    if (BringOpenParamDialogToFront())
        return;
    static WCHAR path[FILE_PATH_CAPACITY];
    lstrcpynW(path, SettingsPath, FILE_PATH_CAPACITY);
    if (AskOpenFileName(owner, OpenTexts, path))
        OpenSettingsFile(owner, path);
}

/* A settings file is one file: the one chosen. */
static WCHAR SavePath[FILE_PATH_CAPACITY];

static BOOL PlanSettingsSave(const WCHAR *chosen, FileSave *save, char *)
{
    lstrcpynW(SavePath, chosen, FILE_PATH_CAPACITY);
    save->count = 1;
    save->paths[0] = SavePath;
    return TRUE;
}

void AskAndSaveSettings(HWND owner)
{
    static WCHAR path[FILE_PATH_CAPACITY];
    lstrcpynW(path, SettingsPath, FILE_PATH_CAPACITY);
    static FileSave save;
    if (!AskSaveFileName(owner, SaveTexts, PlanSettingsSave, path, &save))
        return;
    static SettingsImage image;
    static char bytes[SETTINGS_FILE_CAPACITY];
    TextBuffer file = {bytes, sizeof bytes, 0};
    CommittedSettingsImage(&image);
    if (!WriteSettingsFile(image, &file)) {
        MessageBoxA(owner, "Параметры не поместились в файл: ничего не записано.", "Lumevra", MB_OK | MB_ICONERROR);
        return;
    }
    save.bytes[0] = file.text;
    save.sizes[0] = file.length;
    if (WriteFilesWhole(owner, save))
        lstrcpynW(SettingsPath, path, FILE_PATH_CAPACITY);
}
