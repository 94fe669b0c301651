/* files.cpp: the standard file dialogs, and a file written whole or not at
 * all (see files.h). */
#include "files/files.h"

#include <commdlg.h>

/* The folder part of a path, with its last separator ("." if none). */
static void FolderOf(const char *path, char *folder)
{
    lstrcpynA(folder, path, MAX_PATH);
    char *end = 0;
    for (char *p = folder; *p; p = CharNextA(p))
        if (*p == '\\' || *p == '/')
            end = p;
    if (end)
        end[1] = '\0';
    else
        lstrcpyA(folder, ".");
}

void ShowFileError(HWND owner, const char *failure, const char *path, DWORD error)
{
    char reason[512];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0, error, 0,
                             reason, sizeof reason, 0);
    if (n == 0)
        wsprintfA(reason, "Ошибка %lu.", error);
    char text[MAX_PATH + sizeof reason + 128];
    wsprintfA(text, "%s\n%s\n\n%s", failure, path, reason);
    MessageBoxA(owner, text, "Lumevra", MB_OK | MB_ICONERROR);
}

/* Fills the dialog record that both file dialogs share. */
static void PrepareFileDialog(OPENFILENAMEA *ofn, HWND owner, const char *filter, const char *defExt, char *path,
                              DWORD flags)
{
    ZeroMemory(ofn, sizeof *ofn);
    ofn->lStructSize = sizeof *ofn;
    ofn->hwndOwner = owner;
    ofn->lpstrFilter = filter;
    ofn->nFilterIndex = 1;
    ofn->lpstrFile = path;
    ofn->nMaxFile = MAX_PATH;
    ofn->lpstrDefExt = defExt;
    ofn->Flags = flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
}

BOOL AskSaveFileName(HWND owner, const char *filter, const char *defExt, char *path)
{
    char chosen[MAX_PATH];
    lstrcpynA(chosen, path, MAX_PATH);
    OPENFILENAMEA ofn;
    PrepareFileDialog(&ofn, owner, filter, defExt, chosen, OFN_OVERWRITEPROMPT);
    if (!GetSaveFileNameA(&ofn))
        return FALSE;
    lstrcpynA(path, chosen, MAX_PATH);
    return TRUE;
}

BOOL AskOpenFileName(HWND owner, const char *filter, const char *defExt, char *path)
{
    char chosen[MAX_PATH];
    lstrcpynA(chosen, path, MAX_PATH);
    OPENFILENAMEA ofn;
    PrepareFileDialog(&ofn, owner, filter, defExt, chosen, OFN_FILEMUSTEXIST);
    if (!GetOpenFileNameA(&ofn))
        return FALSE;
    lstrcpynA(path, chosen, MAX_PATH);
    return TRUE;
}

/* The bytes into a new temporary file of the folder, flushed and closed.
 * 0 on success, else the error code; the temporary file is gone then. */
static DWORD WriteTemporary(const char *temporary, const void *bytes, DWORD size)
{
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        DeleteFileA(temporary);
        return error;
    }
    DWORD written = 0;
    DWORD error = 0;
    if (!WriteFile(file, bytes, size, &written, 0))
        error = GetLastError();
    else if (written != size)
        error = ERROR_DISK_FULL;
    else if (!FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == 0)
        error = GetLastError();
    if (error != 0)
        DeleteFileA(temporary);
    return error;
}

static const char WriteFailure[] = "Не удалось записать файл";

BOOL WriteFileWhole(HWND owner, const char *path, const void *bytes, DWORD size)
{
    char folder[MAX_PATH];
    char temporary[MAX_PATH];
    FolderOf(path, folder);
    /* GetTempFileName makes the file, with a name no other file has. */
    if (GetTempFileNameA(folder, "lmv", 0, temporary) == 0) {
        ShowFileError(owner, WriteFailure, path, GetLastError());
        return FALSE;
    }
    DWORD error = WriteTemporary(temporary, bytes, size);
    if (error == 0 && !MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
        DeleteFileA(temporary);
    }
    if (error != 0) {
        ShowFileError(owner, WriteFailure, path, error);
        return FALSE;
    }
    return TRUE;
}
