/* read.cpp: a file, or the standard input, read whole, at most a given
 * size, and the message box when it cannot be (see files.h). */
#include "files/files.h"
#include "files/internal.h"

#include "paths/paths.h"

/* Reads from handle until its end or capacity bytes; one byte more than
 * capacity gives ERROR_FILE_TOO_LARGE. A pipe whose writer has gone ends
 * as a file does. */
static DWORD ReadToEnd(HANDLE handle, void *bytes, DWORD capacity, DWORD *size)
{
    DWORD total = 0, got = 0, error = 0;
    while (total < capacity) {
        if (!ReadFile(handle, (char *)bytes + total, capacity - total, &got, 0)) {
            error = GetLastError();
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
                error = 0;
            break;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (error == 0 && total == capacity) {
        char more;
        if (ReadFile(handle, &more, 1, &got, 0) && got != 0)
            error = ERROR_FILE_TOO_LARGE;
    }
    *size = total;
    return error;
}

DWORD ReadFileBytes(const WCHAR *path, void *bytes, DWORD capacity, DWORD *size, const char **refusal)
{
    *size = 0;
    *refusal = RefusedFile(path);
    if (*refusal != 0)
        return ERROR_INVALID_NAME;
    static WCHAR system[FILE_PATH_CAPACITY];
    SystemPathOf(path, system);
    HANDLE file = CreateFileW(system, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = 0;
    LARGE_INTEGER length;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        /* Opened, but not a file on a disk: what the name led to is not
         * what the system said of it a moment before. */
        *refusal = RefusedFile(path);
        if (*refusal == 0)
            *refusal = NotARegularFileMessage;
        error = ERROR_INVALID_NAME;
    } else if (!GetFileSizeEx(file, &length)) {
        error = GetLastError();
    } else if (length.QuadPart > (LONGLONG)capacity) {
        error = ERROR_FILE_TOO_LARGE;
    } else {
        error = ReadToEnd(file, bytes, capacity, size);
    }
    CloseHandle(file);
    if (error == 0)
        NoteFileFolder(path);
    return error;
}

DWORD ReadStandardInput(void *bytes, DWORD capacity, DWORD *size)
{
    *size = 0;
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == NULL || input == INVALID_HANDLE_VALUE)
        return 0;   /* no standard input: it is empty */
    return ReadToEnd(input, bytes, capacity, size);
}

static const char ReadFailure[] = "Не удалось прочитать файл";

void ShowReadFailure(HWND owner, const WCHAR *path, DWORD error, const char *refusal, DWORD capacity)
{
    if (refusal != 0) {
        ShowFileRefusal(owner, ReadFailure, path, refusal);
    } else if (error == ERROR_FILE_TOO_LARGE) {
        /* The system's text for this code speaks of saving: the box says it
         * in its own words. */
        char limit[64];
        wsprintfA(limit, "Файл больше %lu байт.", (unsigned long)capacity);
        ShowFileRefusal(owner, ReadFailure, path, limit);
    } else {
        ShowFileError(owner, ReadFailure, path, error);
    }
}
