/* text.cpp: wide text for paths and boxes, the conversions between wide
 * text, code page 1251 and UTF-8, and paths of any length (see files.h and
 * internal.h). */
#include "files/files.h"
#include "files/internal.h"

void WideClear(WideText *text)
{
    text->length = 0;
    text->text[0] = 0;
}

void WideAppend(WideText *text, const WCHAR *more)
{
    while (*more && text->length < text->capacity - 1)
        text->text[text->length++] = *more++;
    text->text[text->length] = 0;
}

void WideAppendCp1251(WideText *text, const char *more)
{
    int room = text->capacity - 1 - text->length;
    int n = room > 0 ? MultiByteToWideChar(1251, 0, more, lstrlenA(more), text->text + text->length, room) : 0;
    text->length += n;
    text->text[text->length] = 0;
}

/* A conversion of a zero-terminated text that always leaves a
 * zero-terminated result, cut where the buffer ends. */
void WideOfCp1251(const char *text, WCHAR *wide, int capacity)
{
    WideText out = {wide, capacity, 0};
    WideClear(&out);
    WideAppendCp1251(&out, text);
}

void Utf8OfWide(const WCHAR *wide, char *utf8, int capacity)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, wide, lstrlenW(wide), utf8, capacity - 1, 0, 0);
    utf8[n > 0 ? n : 0] = '\0';
}

static BOOL IsSeparator(WCHAR c)
{
    return c == L'\\' || c == L'/';
}

void SystemPathOf(const WCHAR *path, WCHAR *out)
{
    static WCHAR full[FILE_PATH_CAPACITY];
    DWORD n = 0;
    if (lstrlenW(path) >= MAX_PATH && !(path[0] == L'\\' && path[1] == L'\\' && path[2] == L'?'))
        n = GetFullPathNameW(path, FILE_PATH_CAPACITY, full, 0);
    if (n == 0 || n >= FILE_PATH_CAPACITY - 8) {
        lstrcpynW(out, path, FILE_PATH_CAPACITY);
        return;
    }
    if (IsSeparator(full[0]) && IsSeparator(full[1])) {
        lstrcpyW(out, L"\\\\?\\UNC\\");
        lstrcatW(out, full + 2);
    } else {
        lstrcpyW(out, L"\\\\?\\");
        lstrcatW(out, full);
    }
    /* Past the prefix the system takes no forward slashes. */
    for (WCHAR *p = out; *p; p++)
        if (*p == L'/')
            *p = L'\\';
}

BOOL PathExists(const WCHAR *path)
{
    static WCHAR system[FILE_PATH_CAPACITY];
    SystemPathOf(path, system);
    return GetFileAttributesW(system) != INVALID_FILE_ATTRIBUTES;
}

void WideOfMessage(const char *message, WCHAR *wide, int capacity)
{
    WideOfCp1251(message, wide, capacity);
    if (wide[0] != 0)
        CharUpperBuffW(wide, 1);
}

void FolderOfPath(const WCHAR *path, WCHAR *folder)
{
    lstrcpynW(folder, path, FILE_PATH_CAPACITY);
    WCHAR *end = 0;
    for (WCHAR *p = folder; *p; p++)
        if (IsSeparator(*p))
            end = p;
    if (end)
        end[1] = 0;
    else
        lstrcpyW(folder, L".");
}
