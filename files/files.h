/* files.h: one way to ask for files, write them whole and read them whole.
 *
 * The system's standard Save As and Open dialogs, each titled by what it
 * does; a save of one or more files (a program and its resource script)
 * that writes all of them whole or changes none; a read of a whole file of
 * at most a given size. A path is wide text, exactly as the user typed it
 * or the command line gave it, and reaches the system so; only the
 * program's own texts are code page 1251. Failures are told in message
 * boxes that name the files. Win32 code; it needs only the window system.
 *
 * What "whole or not at all" means for a save:
 * - a file that does not exist yet is written under a temporary name in
 *   its folder and moved to its name when it is complete: it is there
 *   whole, or not at all;
 * - a file that exists is written in place, so that it stays what it was
 *   (its mode, owner and group, its other hard links, the symbolic link
 *   that names it): its old contents are first copied aside, into a
 *   temporary file beside it, and written back if the write fails; the
 *   copy is removed at the end. Where no copy can be made beside it (a
 *   folder without write access) the file is not replaced, and the box
 *   says so;
 * - a symbolic link whose target is missing gets its target made, through
 *   the link; a read-only file, a folder, a pipe or a device and a device
 *   name of Windows (aux, con.lumevra, ...) are refused before anything
 *   is written;
 * - the files of one save are written one after the other; when one
 *   cannot be written, those already written get their old contents back
 *   (or are removed, if they are new), so none has changed, and the box
 *   says which file failed and why. Only when that restoring fails too is
 *   the set left changed; the box then names the copy that holds the old
 *   contents.
 */
#ifndef LUMEVRA_FILES_FILES_H
#define LUMEVRA_FILES_FILES_H

#include <windows.h>

enum {
    FILE_PATH_CAPACITY = 32768,   /* wide characters: the longest path Windows takes */
    SAVE_FILES_MAX = 4            /* the files one save may write */
};

/* The files of one save: the paths (the chosen one first) and the bytes
 * each is to hold. The paths point to buffers of FILE_PATH_CAPACITY wide
 * characters that the caller keeps. */
struct FileSave {
    int count;
    WCHAR *paths[SAVE_FILES_MAX];
    const void *bytes[SAVE_FILES_MAX];
    DWORD sizes[SAVE_FILES_MAX];
};

/* Works out, from the path chosen in the Save As dialog, the paths of all
 * the files the save writes (save->count and save->paths; the chosen one
 * is paths[0]). FALSE with a message (code page 1251) in refusal, which
 * holds 512 bytes, when the name cannot be used. */
typedef BOOL (*PlanSave)(const WCHAR *chosen, FileSave *save, char *refusal);

/* What a file dialog shows: its title, the filter (pairs of zero-terminated
 * texts, a double zero at the end) and the default extension without the
 * dot; code page 1251. */
struct FileDialogTexts {
    const char *title;
    const char *filter;
    const char *defaultExtension;
};

/* The standard Save As dialog, owned by owner. path (FILE_PATH_CAPACITY)
 * holds the proposed name on entry and the chosen path on return. Before
 * the dialog closes, plan works out every file of the save, and a name
 * that cannot be used (refused by plan, a device name, a folder, a
 * read-only file) is told in a box, the dialog staying open for another;
 * when any of the files exists, one question names every file that would
 * be replaced, and No leaves the dialog open. save is then filled by plan
 * for the chosen path. FALSE when the user cancels (path is then left as
 * it was). */
BOOL AskSaveFileName(HWND owner, const FileDialogTexts &texts, PlanSave plan, WCHAR *path, FileSave *save);

/* The standard Open dialog (the file must exist). */
BOOL AskOpenFileName(HWND owner, const FileDialogTexts &texts, WCHAR *path);

/* A file dialog given a bare name (no folder) starts in the folder of the
 * last file opened or saved in this run, else in the user's documents
 * folder. This forgets that folder, as a new run starts. */
void ForgetFileFolder();

/* Writes every file of save (see the top of this file), whole or not at
 * all. FALSE after a message box owned by owner (caption "Lumevra", error
 * icon) that names the file that failed, gives the reason and says what
 * state the files are in. */
BOOL WriteFilesWhole(HWND owner, const FileSave &save);

/* A save of several files in the folder of path that was cut short (the
 * program killed, the machine off: its record is beside the files), found
 * and told: which files are new, which old, which cut in the middle, and
 * where the old contents are; the user then chooses "Вернуть прежние
 * файлы" (the old set comes back whole) or "Оставить как есть" (the new
 * files stay), and the copies and the record go. A copy that is not the
 * whole of the old contents is never offered: the files are then left as
 * they are, and the box says so. Nothing is shown when there is no such
 * save. Each open and save of a file looks so into its folder first. */
void FinishInterruptedSave(HWND owner, const WCHAR *path);

/* The same for the folder of the last save of any run that did not end,
 * noted in the user's application data: the program's start looks there. */
void FinishNotedSave(HWND owner);

/* The message box of a failed file operation (caption "Lumevra", error
 * icon): the failure (code page 1251, such as "Не удалось записать
 * файл"), the file's name, the system's text for the error code, and a
 * closing line (may be null). */
void ShowFileError(HWND owner, const char *failure, const WCHAR *path, DWORD error, const char *closing = 0);

/* The same with a reason of the program's own (code page 1251) instead of
 * the system's text for an error code. */
void ShowFileRefusal(HWND owner, const char *failure, const WCHAR *path, const char *reason, const char *closing = 0);

/* The program's notice about a file (caption "Lumevra", the information
 * icon): the file's name, then the notice (code page 1251). */
void ShowFileNotice(HWND owner, const WCHAR *path, const char *notice);

/* Why a file is not read or written by its name or its kind: 0 when it may
 * be, or a message (code page 1251, from paths/paths.h) for a device name
 * of Windows, a standard stream, a folder, or anything that is not a
 * regular file. A file that does not exist is not refused here. */
const char *RefusedFile(const WCHAR *path);

/* Reads the whole file at path into bytes, which hold capacity bytes: 0
 * with *size set, or the system's error code; ERROR_FILE_TOO_LARGE when
 * the file holds more than capacity bytes. A file refused by RefusedFile
 * is not opened: ERROR_INVALID_NAME then, with *refusal set to its
 * message (otherwise *refusal is 0). Nothing is shown. */
DWORD ReadFileBytes(const WCHAR *path, void *bytes, DWORD capacity, DWORD *size, const char **refusal);

/* Reads the standard input to its end, at most capacity bytes (one more
 * gives ERROR_FILE_TOO_LARGE): 0 with *size set, or the system's error
 * code. */
DWORD ReadStandardInput(void *bytes, DWORD capacity, DWORD *size);

/* The message box of a failed read of ReadFileBytes ("Не удалось
 * прочитать файл", the file's name, and the reason, or for a file larger
 * than capacity, its limit), owned by owner: its error code, its refusal
 * and the capacity it was given. */
void ShowReadFailure(HWND owner, const WCHAR *path, DWORD error, const char *refusal, DWORD capacity);

/* Code page 1251 as wide text, and wide text as UTF-8 (what a path is
 * shown as). Each result is zero-terminated and cut to the capacity (in
 * its own units). */
void WideOfCp1251(const char *text, WCHAR *wide, int capacity);
void Utf8OfWide(const WCHAR *wide, char *utf8, int capacity);

#endif
