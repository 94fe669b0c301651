/* messages.cpp: the message boxes of failed file operations, and the
 * files refused by their name or kind before they are opened (see
 * files.h). The boxes are wide, so that a path shows as the user typed
 * it, whatever its letters; the program's own words are code page 1251. */
#include "files/files.h"
#include "files/internal.h"

#include "errors/errors.h"
#include "paths/paths.h"

/* The text of a box about a file: a first line of the program's own (may
 * be null), the path, and after a blank line the rest, each part apart. */
static const WCHAR *FileBoxText(const char *first, const WCHAR *path, const WCHAR *rest, const WCHAR *closing)
{
    static WCHAR buffer[FILE_PATH_CAPACITY + 2048];
    WideText text = {buffer, sizeof buffer / sizeof buffer[0], 0};
    WideClear(&text);
    if (first != 0) {
        WideAppendCp1251(&text, first);
        WideAppend(&text, L"\n");
    }
    WideAppend(&text, path);
    WideAppend(&text, L"\n\n");
    WideAppend(&text, rest);
    if (closing != 0) {
        WideAppend(&text, L"\n\n");
        WideAppend(&text, closing);
    }
    return text.text;
}

/* The box: failure, path, reason, closing line, each apart. */
void ShowFileBox(HWND owner, const char *failure, const WCHAR *path, const WCHAR *reason, const WCHAR *closing)
{
    ShowErrorBoxW(owner, FileBoxText(failure, path, reason, closing));
}

void ShowFileNotice(HWND owner, const WCHAR *path, const char *notice)
{
    static WCHAR wide[1024];
    WideOfCp1251(notice, wide, 1024);
    ShowNoticeBoxW(owner, FileBoxText(0, path, wide, 0));
}

void FileErrorReason(DWORD error, WCHAR *reason, int capacity)
{
    if (SystemErrorTextW(error, reason, (DWORD)capacity, SYSTEM_TEXT_TRIMMED) != 0)
        return;
    char number[64];
    wsprintfA(number, "Ошибка %lu.", (unsigned long)error);
    WideOfCp1251(number, reason, capacity);
}

/* A closing line of code page 1251 as wide text (null stays null). */
static const WCHAR *WideClosing(const char *closing)
{
    static WCHAR wide[512];
    if (closing == 0)
        return 0;
    WideOfCp1251(closing, wide, 512);
    return wide;
}

void ShowFileError(HWND owner, const char *failure, const WCHAR *path, DWORD error, const char *closing)
{
    WCHAR reason[512];
    FileErrorReason(error, reason, 512);
    ShowFileBox(owner, failure, path, reason, WideClosing(closing));
}

void ShowFileRefusal(HWND owner, const char *failure, const WCHAR *path, const char *reason, const char *closing)
{
    static WCHAR wide[1024];
    WideOfMessage(reason, wide, 1024);
    ShowFileBox(owner, failure, path, wide, WideClosing(closing));
}

const char *RefusedFile(const WCHAR *path)
{
    static char utf8[3 * FILE_PATH_CAPACITY];
    Utf8OfWide(path, utf8, sizeof utf8);
    PathRefusal byName = RefusedPathName(utf8);
    if (byName != PATH_ACCEPTED)
        return PathRefusalMessage(byName);
    static WCHAR system[FILE_PATH_CAPACITY];
    SystemPathOf(path, system);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW(system, GetFileExInfoStandard, &data)) {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return FolderNotFileMessage;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
            return NotARegularFileMessage;
        return 0;
    }
    /* Wine answers a pipe, a socket or a device (a FIFO, /dev/null) with
     * this code: it has no attributes to give for them. */
    if (GetLastError() == ERROR_INVALID_PARAMETER)
        return NotARegularFileMessage;
    return 0;
}
