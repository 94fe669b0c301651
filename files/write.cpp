/* write.cpp: the files of one save written whole or not at all, each kept
 * what it was where it exists (see the top of files.h for exactly what
 * that guarantees). */
#include "files/files.h"
#include "files/internal.h"

#include "paths/paths.h"
#include "seams/faults.h"

static const char WriteFailure[] = "Не удалось записать файл";

/* What became of one file of the save, so that it can be put back. */
enum WriteKind {
    WRITE_NONE,          /* not touched yet */
    WRITE_NEW,           /* made new: put back by removing it */
    WRITE_IN_PLACE,      /* written in place: put back from its copy */
    WRITE_THROUGH_LINK   /* a link's missing target made: put back by emptying it */
};

struct FileWrite {
    WriteKind kind;
    WCHAR system[FILE_PATH_CAPACITY];   /* the path as the system takes it */
    WCHAR copy[FILE_PATH_CAPACITY];     /* the copy of the old contents */
    BOOL noCopy;                        /* no copy could be made beside it */
};

static FileWrite Writes[SAVE_FILES_MAX];

/* size bytes from bytes to an open file, at its current place. */
static DWORD WriteAll(HANDLE file, const void *bytes, DWORD size)
{
    DWORD written = 0;
    if (!WriteFile(file, bytes, size, &written, 0))
        return GetLastError();
    return written == size ? 0 : (DWORD)ERROR_DISK_FULL;
}

/* The bytes of a saved file; the test build can make them stop at half,
 * as a full disk would. */
static DWORD WriteSaved(HANDLE file, const void *bytes, DWORD size)
{
    if (FaultInjected(FAULT_SAVE_WRITE)) {
        WriteAll(file, bytes, size / 2);
        return ERROR_DISK_FULL;
    }
    return WriteAll(file, bytes, size);
}

/* Ends a write: the file cut where the writing ended, on the disk, closed.
 * The first error wins. */
static DWORD FinishWrite(HANDLE file, DWORD error)
{
    if (error == 0 && !SetEndOfFile(file))
        error = GetLastError();
    if (error == 0 && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == 0)
        error = GetLastError();
    return error;
}

/* A new file beside path, made for writing under a name no other file has:
 * its handle, with its name in temporary, or INVALID_HANDLE_VALUE. */
static HANDLE CreateBeside(const WCHAR *path, WCHAR *temporary)
{
    static WCHAR folder[FILE_PATH_CAPACITY];
    FolderOfPath(path, folder);
    DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 64 && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS); attempt++) {
        WCHAR name[32];
        wsprintfW(name, L"lmv%08lx.tmp", (unsigned long)(seed + (DWORD)attempt * 7919u));
        if (lstrlenW(folder) + lstrlenW(name) >= FILE_PATH_CAPACITY)
            break;
        lstrcpyW(temporary, folder);
        lstrcatW(temporary, name);
        HANDLE file = CreateFileW(temporary, GENERIC_READ | GENERIC_WRITE, 0, 0, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, 0);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        error = GetLastError();
    }
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

/* Copies the whole contents of one file into another, open for writing,
 * which is then finished (cut, flushed, closed). */
static DWORD CopyInto(const WCHAR *from, HANDLE to)
{
    HANDLE source = CreateFileW(from, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, 0);
    if (source == INVALID_HANDLE_VALUE)
        return FinishWrite(to, GetLastError());
    static char chunk[1 << 16];
    DWORD error = 0, got = 0;
    while (error == 0) {
        if (!ReadFile(source, chunk, sizeof chunk, &got, 0)) {
            error = GetLastError();
            break;
        }
        if (got == 0)
            break;
        error = WriteAll(to, chunk, got);
    }
    CloseHandle(source);
    return FinishWrite(to, error);
}

/* An existing file opened for writing in place, from its start. */
static HANDLE OpenInPlace(const WCHAR *system, DWORD disposition)
{
    return CreateFileW(system, GENERIC_WRITE, FILE_SHARE_READ, 0, disposition, FILE_ATTRIBUTE_NORMAL, 0);
}

/* Whether the name is taken although the system finds no file by it: a
 * symbolic link whose target is missing (a new file cannot be made under
 * that name, and a move would replace the link). */
static BOOL IsLinkToNothing(const WCHAR *system)
{
    HANDLE probe = CreateFileW(system, GENERIC_WRITE, 0, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, 0);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        DeleteFileW(system);
        return FALSE;
    }
    DWORD error = GetLastError();
    return (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) &&
           GetFileAttributesW(system) == INVALID_FILE_ATTRIBUTES;
}

/* Writes one file of the save, recording how in *w. On failure the file is
 * as it was (or, where even that failed, its old contents are in w->copy,
 * which is then kept). */
static DWORD WriteOne(FileWrite *w, const WCHAR *path, const void *bytes, DWORD size)
{
    w->kind = WRITE_NONE;
    w->copy[0] = 0;
    w->noCopy = FALSE;
    SystemPathOf(path, w->system);
    if (GetFileAttributesW(w->system) != INVALID_FILE_ATTRIBUTES) {
        /* The old contents aside first, then the new ones in place. */
        HANDLE copy = CreateBeside(w->system, w->copy);
        if (copy == INVALID_HANDLE_VALUE) {
            w->copy[0] = 0;
            w->noCopy = TRUE;
            return GetLastError();
        }
        DWORD error = CopyInto(w->system, copy);
        if (error != 0) {
            DeleteFileW(w->copy);
            w->copy[0] = 0;
            return error;
        }
        HANDLE file = OpenInPlace(w->system, OPEN_EXISTING);
        if (file == INVALID_HANDLE_VALUE) {
            /* Not opened for writing (another user's file): untouched. */
            error = GetLastError();
            DeleteFileW(w->copy);
            w->copy[0] = 0;
            return error;
        }
        w->kind = WRITE_IN_PLACE;
        return FinishWrite(file, WriteSaved(file, bytes, size));
    }
    if (IsLinkToNothing(w->system)) {
        /* Opening through the link makes the file it names. */
        HANDLE file = OpenInPlace(w->system, OPEN_ALWAYS);
        if (file == INVALID_HANDLE_VALUE)
            return GetLastError();
        w->kind = WRITE_THROUGH_LINK;
        return FinishWrite(file, WriteSaved(file, bytes, size));
    }
    /* A new file: complete under a temporary name, then moved to its own
     * (never over a file that has appeared there meanwhile). */
    static WCHAR temporary[FILE_PATH_CAPACITY];
    HANDLE file = CreateBeside(w->system, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = FinishWrite(file, WriteSaved(file, bytes, size));
    if (error == 0 && !MoveFileExW(temporary, w->system, MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0) {
        DeleteFileW(temporary);
        return error;
    }
    w->kind = WRITE_NEW;
    return 0;
}

/* Puts one written file back as it was; TRUE if that worked. The copy of
 * an in-place write is removed once it is back, and kept if not. */
static BOOL PutBack(FileWrite *w)
{
    BOOL back = TRUE;
    switch (w->kind) {
    case WRITE_NEW:
        back = DeleteFileW(w->system);
        break;
    case WRITE_IN_PLACE: {
        HANDLE file = OpenInPlace(w->system, OPEN_EXISTING);
        back = file != INVALID_HANDLE_VALUE && CopyInto(w->copy, file) == 0;
        if (back) {
            DeleteFileW(w->copy);
            w->copy[0] = 0;
        }
        break;
    }
    case WRITE_THROUGH_LINK: {
        /* The link stays; the file it names was not there before, and is
         * left empty (it cannot be removed by the link's name). */
        HANDLE file = OpenInPlace(w->system, OPEN_EXISTING);
        back = file != INVALID_HANDLE_VALUE && FinishWrite(file, 0) == 0;
        break;
    }
    case WRITE_NONE:
        break;
    }
    w->kind = WRITE_NONE;
    return back;
}

/* The closing line of a failed save: that nothing changed, or which file
 * could not be put back and where its old contents are. */
static void DescribeState(WideText *closing, const FileSave &save, int failed, BOOL allBack)
{
    WideClear(closing);
    if (failed >= 0 && Writes[failed].noCopy) {
        WideAppendCp1251(closing, "Рядом с файлом нельзя сделать копию его прежнего содержимого, "
                                  "а без неё он не заменяется.\n");
    }
    if (allBack) {
        WideAppendCp1251(closing, save.count == 1 ? "Файл не изменён." : "Ни один из файлов не изменён:");
        for (int i = 0; save.count > 1 && i < save.count; i++) {
            WideAppend(closing, L"\n");
            WideAppend(closing, save.paths[i]);
        }
        return;
    }
    WideAppendCp1251(closing, "Прежнее содержимое вернуть не удалось; оно сохранено в файлах:");
    for (int i = 0; i <= failed && i < save.count; i++) {
        if (Writes[i].copy[0] == 0)
            continue;
        WideAppend(closing, L"\n");
        WideAppend(closing, save.paths[i]);
        WideAppendCp1251(closing, " — ");
        WideAppend(closing, Writes[i].copy);
    }
}

const char *RefusedForWriting(const WCHAR *path)
{
    const char *refusal = RefusedFile(path);
    if (refusal != 0)
        return refusal;
    static WCHAR system[FILE_PATH_CAPACITY];
    SystemPathOf(path, system);
    DWORD attributes = GetFileAttributesW(system);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ReadOnlyFileMessage;
    return 0;
}

BOOL WriteFilesWhole(HWND owner, const FileSave &save)
{
    static WCHAR closingText[4 * FILE_PATH_CAPACITY];
    WideText closing = {closingText, sizeof closingText / sizeof closingText[0], 0};
    for (int i = 0; i < save.count; i++) {
        const char *refusal = RefusedForWriting(save.paths[i]);
        if (refusal != 0) {
            DescribeState(&closing, save, -1, TRUE);
            static WCHAR reason[1024];
            WideOfMessage(refusal, reason, 1024);
            ShowFileBox(owner, WriteFailure, save.paths[i], reason, closing.text);
            return FALSE;
        }
    }
    for (int i = 0; i < save.count; i++) {
        DWORD error = WriteOne(&Writes[i], save.paths[i], save.bytes[i], save.sizes[i]);
        if (error == 0)
            continue;
        BOOL allBack = PutBack(&Writes[i]);
        for (int j = i - 1; j >= 0; j--)
            allBack = PutBack(&Writes[j]) && allBack;
        DescribeState(&closing, save, i, allBack);
        WCHAR reason[512];
        FileErrorReason(error, reason, 512);
        ShowFileBox(owner, WriteFailure, save.paths[i], reason, closing.text);
        return FALSE;
    }
    for (int i = 0; i < save.count; i++) {
        if (Writes[i].kind == WRITE_IN_PLACE)
            DeleteFileW(Writes[i].copy);
        Writes[i].kind = WRITE_NONE;
        Writes[i].copy[0] = 0;
    }
    NoteFileFolder(save.paths[0]);
    return TRUE;
}
