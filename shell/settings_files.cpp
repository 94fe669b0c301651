/* settings_files.cpp: settings files in the program: Файл > Открыть
 * параметры... and Сохранить параметры..., and the file named on the
 * command line.
 *
 * Opening reads the file whole, parses it into an image and, only when the
 * whole file is good, commits it whole with the experimental windows closed
 * (without ending the program, whatever procedure serves them) and their
 * class registered anew (CommitWithClassRegisteredAnew, as the class
 * dialog's OK does, and CommitSettingsImage); a file that cannot be read or
 * is refused is named in a message box with the line and what is wrong,
 * and nothing changes. A file named on the command line is opened in
 * place of the default program, which is shown only when the file is not
 * opened (before the box that says why): the start-up sets the viewer's
 * text once. Saving writes the committed settings whole or not at all.
 * A file with an exercise opens its window (exercisewnd/), and a save
 * writes the exercise's lines after the settings.
 */
#include "shell/settings_files.h"

#include "codegen/source.h"
#include "text/textbuf.h"
#include "dialogs/dialogs.h"
#include "errors/errors.h"
#include "exercise/exercise.h"
#include "exercisewnd/exercisewnd.h"
#include "files/files.h"
#include "settingsfile/settingsfile.h"
#include "shell/app.h"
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
    ForgetFileFolder();
}

static const char OpenFailure[] = "Не удалось открыть параметры из файла";

/* Reads path whole and parses it into *image. FALSE, after before() and a
 * message box owned by owner that names the file and what is wrong, when
 * it cannot be read or is refused. */
static Exercise OpenedFileExercise;

static BOOL ReadSettingsImage(HWND owner, const WCHAR *path, SettingsImage *image, void (*before)())
{
    DWORD size = 0;
    const char *refusal = 0;
    FinishInterruptedSave(owner, path);
    DWORD failure = ReadFileBytes(path, FileBytes, sizeof FileBytes, &size, &refusal);
    if (failure != 0) {
        before();
        ShowReadFailure(owner, path, failure, refusal, sizeof FileBytes);
        return FALSE;
    }
    static SettingsFileError error;
    if (!ParseExerciseFile(FileBytes, size, image, &OpenedFileExercise, &error)) {
        before();
        ShowFileRefusal(owner, OpenFailure, path, error.message, "Параметры не изменены.");
        return FALSE;
    }
    return TRUE;
}

/* The image of the file being opened. */
static SettingsImage OpenedImage;

static void CommitOpenedImage()
{
    CommitSettingsImage(OpenedImage);
}

/* The file read, and only when it is good the three dialogs' settings
 * committed with it in one step, the experimental windows closed and their
 * class registered anew around it: the viewer's text is set once. */
static BOOL OpenSettingsImage(HWND owner, const WCHAR *path, void (*before)())
{
    if (!ReadSettingsImage(owner, path, &OpenedImage, before))
        return FALSE;
    if (!CommitWithClassRegisteredAnew(owner, TEARDOWN_SPARING_PROGRAM, CommitOpenedImage))
        return FALSE;
    if (path != SettingsPath)
        lstrcpynW(SettingsPath, path, FILE_PATH_CAPACITY);
    NoteOpenedExercise(hInst, owner, OpenedFileExercise);
    return TRUE;
}

static void NothingBefore() {}

BOOL OpenSettingsFile(HWND owner, const WCHAR *path)
{
    if (BringOpenParamDialogToFront())
        return FALSE;
    return OpenSettingsImage(owner, path, NothingBefore);
}

/* The default program, put into the viewer at most once. */
static BOOL StartupProgramShown;

static void ShowStartupProgram()
{
    if (StartupProgramShown)
        return;
    StartupProgramShown = TRUE;
    BuildStartupSource();
}

void StartWithSettingsFile(HWND owner, const WCHAR *path)
{
    StartupProgramShown = FALSE;
    if (path == 0 || !OpenSettingsImage(owner, path, ShowStartupProgram))
        ShowStartupProgram();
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
    static char bytes[SETTINGS_FILE_CAPACITY + EXERCISE_SOURCE_SIZE];
    TextBuffer file = {bytes, sizeof bytes, 0};
    CommittedSettingsImage(&image);
    if (!WriteSettingsFile(image, &file)) {
        ShowErrorBox(owner, "Параметры не поместились в файл: ничего не записано.");
        return;
    }
    /* An exercise's answer is the exercise with the student's settings. */
    const Exercise *exercise = OpenedExercise();
    if (exercise != 0)
        TextAppendBytes(&file, exercise->source, exercise->sourceLength);
    save.bytes[0] = file.text;
    save.sizes[0] = file.length;
    if (WriteFilesWhole(owner, save))
        lstrcpynW(SettingsPath, path, FILE_PATH_CAPACITY);
}
