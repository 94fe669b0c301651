/* files.h: one way to ask for a file, write it whole and read it whole.
 *
 * The system's standard Save As and Open dialogs, a write that puts a file
 * in place whole or not at all, and a read of a whole file of at most a
 * given size, telling the user in a message box when they cannot. Win32
 * code; it needs only the window system.
 */
#ifndef LUMEVRA_FILES_FILES_H
#define LUMEVRA_FILES_FILES_H

#include <windows.h>

/* The standard Save As dialog (GetSaveFileName with OFN_OVERWRITEPROMPT,
 * OFN_PATHMUSTEXIST, OFN_HIDEREADONLY, OFN_NOCHANGEDIR), owned by owner.
 * path (MAX_PATH bytes) holds the proposed name on entry and the chosen path
 * on return; filter is a GetSaveFileName filter (pairs of zero-terminated
 * texts, a double zero at the end); defExt the default extension without
 * the dot. FALSE when the user cancels (path is then left as it was). */
BOOL AskSaveFileName(HWND owner, const char *filter, const char *defExt, char *path);

/* The same with the standard Open dialog (GetOpenFileName with
 * OFN_FILEMUSTEXIST, OFN_PATHMUSTEXIST, OFN_HIDEREADONLY, OFN_NOCHANGEDIR). */
BOOL AskOpenFileName(HWND owner, const char *filter, const char *defExt, char *path);

/* Writes size bytes to path, whole or not at all: into a temporary file in
 * the same folder, flushed and closed, then moved over path (MoveFileEx with
 * MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). On any failure the
 * temporary file is removed, a file already at path stays as it was, and a
 * message box owned by owner (caption "Lumevra", error icon) names the file
 * and gives the system's text for the error; the result is then FALSE. */
BOOL WriteFileWhole(HWND owner, const char *path, const void *bytes, DWORD size);

/* The message box of a failed file operation (caption "Lumevra", error
 * icon): the failure (such as "Не удалось записать файл"), the file's
 * name, and the system's text for the error code. */
void ShowFileError(HWND owner, const char *failure, const char *path, DWORD error);

/* Reads the whole file at path into bytes, which hold capacity bytes: 0
 * with *size set, or the system's error code; ERROR_FILE_TOO_LARGE when
 * the file holds more than capacity bytes. Nothing is shown. */
DWORD ReadFileBytes(const char *path, void *bytes, DWORD capacity, DWORD *size);

/* The same for the user: on any failure the message box of a failed file
 * operation ("Не удалось прочитать файл", the file's name, and the system's
 * text for the error, or for a file larger than capacity, its limit) is
 * shown, owned by owner, and the result is FALSE. */
BOOL ReadFileWhole(HWND owner, const char *path, void *bytes, DWORD capacity, DWORD *size);

#endif
