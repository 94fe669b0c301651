/* files.h: one way to read a file whole.
 *
 * Win32 code; it needs only the window system.
 */
#ifndef LUMEVRA_FILES_FILES_H
#define LUMEVRA_FILES_FILES_H

#include <windows.h>

/* Reads the whole file at path into bytes, which hold capacity bytes: 0
 * with *size set, or the system's error code; ERROR_FILE_TOO_LARGE when
 * the file holds more than capacity bytes. Nothing is shown. */
DWORD ReadFileBytes(const char *path, void *bytes, DWORD capacity, DWORD *size);

/* The same for the user: on any failure a message box owned by owner
 * (caption "Lumevra", error icon) names the file and says what went wrong,
 * in the system's words or, for a file larger than capacity, in ours; the
 * result is then FALSE. */
BOOL ReadFileWhole(HWND owner, const char *path, void *bytes, DWORD capacity, DWORD *size);

#endif
