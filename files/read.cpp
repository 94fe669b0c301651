/* read.cpp: a file read whole, at most a given size, and the message box
 * when it cannot be (see files.h). */
#include "files/files.h"

DWORD ReadFileBytes(const char *path, void *bytes, DWORD capacity, DWORD *size)
{
    *size = 0;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, 0, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = 0;
    LARGE_INTEGER length;
    if (!GetFileSizeEx(file, &length)) {
        error = GetLastError();
    } else if (length.QuadPart > (LONGLONG)capacity) {
        error = ERROR_FILE_TOO_LARGE;
    } else {
        /* Read until the end: a file may give its bytes in several parts. */
        DWORD total = 0, got = 0;
        while (total < capacity) {
            if (!ReadFile(file, (char *)bytes + total, capacity - total, &got, 0)) {
                error = GetLastError();
                break;
            }
            if (got == 0)
                break;
            total += got;
        }
        if (error == 0 && total == capacity) {
            /* Grown since its size was taken: one byte more says so. */
            char more;
            if (ReadFile(file, &more, 1, &got, 0) && got != 0)
                error = ERROR_FILE_TOO_LARGE;
        }
        *size = total;
    }
    CloseHandle(file);
    return error;
}

static const char ReadFailure[] = "Не удалось прочитать файл";

BOOL ReadFileWhole(HWND owner, const char *path, void *bytes, DWORD capacity, DWORD *size)
{
    DWORD error = ReadFileBytes(path, bytes, capacity, size);
    if (error == 0)
        return TRUE;
    if (error != ERROR_FILE_TOO_LARGE) {
        ShowFileError(owner, ReadFailure, path, error);
        return FALSE;
    }
    /* The system's text for this code speaks of saving: the box says it in
     * its own words. */
    char text[MAX_PATH + 128];
    wsprintfA(text, "%s\n%s\n\nФайл больше %lu байт.", ReadFailure, path, (unsigned long)capacity);
    MessageBoxA(owner, text, "Lumevra", MB_OK | MB_ICONERROR);
    return FALSE;
}
