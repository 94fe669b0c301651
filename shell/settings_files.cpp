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
#include "files/files.h"
#include "settingsfile/settingsfile.h"

static char FileBytes[SETTINGS_FILE_LIMIT];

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
    return CommitAllParamDialogs(owner, image);
}
