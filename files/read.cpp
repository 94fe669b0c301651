/* read.cpp: a file read whole, at most a given size (see files.h). */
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
    char reason[512];
    if (error == ERROR_FILE_TOO_LARGE) {
        wsprintfA(reason, "Файл больше %lu байт.", (unsigned long)capacity);
    } else if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0, error, 0, reason,
                              sizeof reason, 0) == 0) {
        wsprintfA(reason, "Ошибка %lu.", (unsigned long)error);
    }
    char text[MAX_PATH + sizeof reason + 64];
    wsprintfA(text, "%s\n%s\n\n%s", ReadFailure, path, reason);
    MessageBoxA(owner, text, "Lumevra", MB_OK | MB_ICONERROR);
    return FALSE;
}
