/* errors.cpp: the system's text for an error code, and the program's
 * error box (see errors.h). */
#include "errors/errors.h"

static const char ErrorBoxCaption[] = "Lumevra";

DWORD SystemErrorTextW(DWORD error, WCHAR *text, DWORD capacity, SystemTextForm form)
{
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error,
                             MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, capacity, NULL);
    if (n == 0) {
        text[0] = 0;
        return 0;
    }
    if (form == SYSTEM_TEXT_TRIMMED)
        while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L' '))
            text[--n] = 0;
    return n;
}

DWORD SystemErrorText(DWORD error, char *text, DWORD capacity, SystemTextForm form)
{
    WCHAR wide[1024];
    text[0] = '\0';
    if (SystemErrorTextW(error, wide, sizeof wide / sizeof wide[0], form) == 0)
        return 0;
    int n = WideCharToMultiByte(CP_ACP, 0, wide, -1, text, (int)capacity, NULL, NULL);
    if (n == 0) {
        text[0] = '\0';
        return 0;
    }
    return (DWORD)(n - 1);
}

void ShowErrorBoxTitledW(HWND owner, const WCHAR *text, const WCHAR *caption)
{
    MessageBoxW(owner, text, caption, MB_OK | MB_ICONERROR);
}

void ShowErrorBoxW(HWND owner, const WCHAR *text)
{
    WCHAR caption[sizeof ErrorBoxCaption];
    MultiByteToWideChar(1251, 0, ErrorBoxCaption, -1, caption, sizeof caption / sizeof caption[0]);
    ShowErrorBoxTitledW(owner, text, caption);
}

void ShowFailureBox(HWND owner, const char *text, const char *caption, UINT type)
{
    MessageBoxA(owner, text, caption, type);
}

void ShowNoticeBoxW(HWND owner, const WCHAR *text)
{
    WCHAR caption[sizeof ErrorBoxCaption];
    MultiByteToWideChar(1251, 0, ErrorBoxCaption, -1, caption, sizeof caption / sizeof caption[0]);
    MessageBoxW(owner, text, caption, MB_OK | MB_ICONINFORMATION);
}

void ShowErrorBox(HWND owner, const char *text)
{
    static WCHAR wide[2048];
    if (MultiByteToWideChar(1251, 0, text, -1, wide, sizeof wide / sizeof wide[0]) == 0)
        wide[0] = 0;
    ShowErrorBoxW(owner, wide);
}
