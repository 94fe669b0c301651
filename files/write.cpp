/* write.cpp: the files of one save written whole or not at all, each kept
 * what it was where it exists (see the top of files.h for exactly what
 * that guarantees). */
#include "files/files.h"
#include "files/internal.h"

#include "paths/paths.h"
#include "saverecord/saverecord.h"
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
    WCHAR copy[FILE_PATH_CAPACITY];     /* the copy of the old contents: NAME.lumevra-old */
    BOOL noCopy;                        /* no copy could be made beside it */
};

static FileWrite Writes[SAVE_FILES_MAX];

/* The save's record beside its files (saverecord/saverecord.h), and the
 * path of that record; empty when the save keeps none (its files are not
 * in one folder). */
static SaveRecord Record;
static WCHAR RecordPath[FILE_PATH_CAPACITY];

/* What a step returns when the test build stops the save there as a
 * crash would: nothing after it is done, nothing is cleaned up. */
static const DWORD SAVE_CUT_SHORT = 0xE0000035u;

/* The end of a step of the save (a file's bytes on the disk): in the test
 * build, the point at which the save may be cut short. */
static DWORD StepDone(DWORD error)
{
    if (error == 0 && FaultInjected(FAULT_SAVE_CRASH))
        return SAVE_CUT_SHORT;
    return error;
}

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
DWORD FinishWrite(HANDLE file, DWORD error)
{
    if (error == 0 && !SetEndOfFile(file))
        error = GetLastError();
    if (error == 0 && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == 0)
        error = GetLastError();
    return error;
}

/* The security of a file that only its owner may read and write. The
 * owner is given as "the owner" itself (OWNER RIGHTS, S-1-3-4), which Wine
 * turns into mode 600; Windows takes no such owner, and the file is then
 * made without one, its access list naming only its owner all the same. */
static const BYTE OwnerRightsSid[] = {1, 1, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0};

static HANDLE CreatePrivate(const WCHAR *path)
{
    /* The list: its head, then one entry (a head, the access, the SID). */
    static DWORD aclWords[(sizeof(ACL) + sizeof(ACE_HEADER) + sizeof(DWORD) + sizeof OwnerRightsSid) / 4];
    BYTE *bytes = (BYTE *)aclWords;
    ACL *acl = (ACL *)bytes;
    ACE_HEADER *entry = (ACE_HEADER *)(bytes + sizeof(ACL));
    acl->AclRevision = ACL_REVISION;
    acl->AclSize = (WORD)sizeof aclWords;
    acl->AceCount = 1;
    entry->AceType = ACCESS_ALLOWED_ACE_TYPE;
    entry->AceSize = (WORD)(sizeof aclWords - sizeof(ACL));
    DWORD mask = FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE;
    CopyMemory(bytes + sizeof(ACL) + sizeof(ACE_HEADER), &mask, sizeof mask);
    CopyMemory(bytes + sizeof(ACL) + sizeof(ACE_HEADER) + sizeof mask, OwnerRightsSid, sizeof OwnerRightsSid);
    SECURITY_DESCRIPTOR sd;
    ZeroMemory(&sd, sizeof sd);
    sd.Revision = SECURITY_DESCRIPTOR_REVISION;
    sd.Control = SE_DACL_PRESENT;
    sd.Dacl = acl;
    sd.Owner = (PSID)OwnerRightsSid;
    SECURITY_ATTRIBUTES security = {sizeof security, &sd, FALSE};
    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, &security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_INVALID_OWNER) {
        sd.Owner = 0;
        file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, &security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, 0);
    }
    return file;
}

/* A new file beside path under its name with the ending, made for writing
 * (a file of the program's own left there by a save cut short is replaced):
 * its handle, with its name in made, or INVALID_HANDLE_VALUE. A copy of
 * old contents is private; the new contents get the folder's usual mode,
 * as the new file that they become. */
static HANDLE CreateBeside(const WCHAR *path, const char *ending, int index, BOOL private_, WCHAR *made)
{
    if (!NameBeside(path, ending, index, made)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return INVALID_HANDLE_VALUE;
    }
    DeleteFileW(made);
    if (private_)
        return CreatePrivate(made);
    return CreateFileW(made, GENERIC_READ | GENERIC_WRITE, 0, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, 0);
}

/* Copies the whole contents of one file into another, open for writing,
 * which is then finished (cut, flushed, closed). */
DWORD CopyInto(const WCHAR *from, HANDLE to)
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
HANDLE OpenInPlace(const WCHAR *system, DWORD disposition)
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

/* The old contents of an existing file of the save copied aside, whole
 * and on the disk, into its private copy, before any file is touched. */
static DWORD CopyAside(FileWrite *w)
{
    HANDLE copy = CreateBeside(w->system, SAVE_COPY_SUFFIX, (int)(w - Writes), TRUE, w->copy);
    if (copy == INVALID_HANDLE_VALUE) {
        w->copy[0] = 0;
        w->noCopy = TRUE;
        return GetLastError();
    }
    DWORD error = CopyInto(w->system, copy);
    if (error != 0) {
        DeleteFileW(w->copy);
        w->copy[0] = 0;
    }
    return StepDone(error);
}

/* Writes one file of the save, recording how in *w; an existing one has
 * its copy already. On failure the file is as it was, or is put back by
 * PutBack. */
static DWORD WriteOne(FileWrite *w, const void *bytes, DWORD size)
{
    if (w->copy[0] != 0) {
        HANDLE file = OpenInPlace(w->system, OPEN_EXISTING);
        if (file == INVALID_HANDLE_VALUE)
            return GetLastError();   /* not opened for writing (another user's file): untouched */
        w->kind = WRITE_IN_PLACE;
        return StepDone(FinishWrite(file, WriteSaved(file, bytes, size)));
    }
    if (IsLinkToNothing(w->system)) {
        /* Opening through the link makes the file it names. */
        HANDLE file = OpenInPlace(w->system, OPEN_ALWAYS);
        if (file == INVALID_HANDLE_VALUE)
            return GetLastError();
        w->kind = WRITE_THROUGH_LINK;
        return StepDone(FinishWrite(file, WriteSaved(file, bytes, size)));
    }
    /* A new file: complete under its name with .lumevra-new, then moved to
     * its own (never over a file that has appeared there meanwhile). */
    static WCHAR temporary[FILE_PATH_CAPACITY];
    HANDLE file = CreateBeside(w->system, SAVE_NEW_SUFFIX, (int)(w - Writes), FALSE, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = StepDone(FinishWrite(file, WriteSaved(file, bytes, size)));
    if (error == SAVE_CUT_SHORT)
        return error;
    if (error == 0 && !MoveFileExW(temporary, w->system, MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0) {
        DeleteFileW(temporary);
        return error;
    }
    w->kind = WRITE_NEW;
    return StepDone(0);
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

/* The record of the save, before any file is touched: each file's name,
 * whether it exists, and its old and new contents' sizes and checksums.
 * No record (RecordPath empty) when the files are not in one folder. */
static DWORD BeginRecord(const FileSave &save)
{
    static WCHAR folder[FILE_PATH_CAPACITY], other[FILE_PATH_CAPACITY];
    RecordPath[0] = 0;
    FolderOfPath(Writes[0].system, folder);
    for (int i = 1; i < save.count; i++) {
        FolderOfPath(Writes[i].system, other);
        if (lstrcmpiW(folder, other) != 0)
            return 0;
    }
    Record.count = save.count;
    for (int i = 0; i < save.count; i++) {
        SavedFile &f = Record.files[i];
        const WCHAR *name = Writes[i].system + lstrlenW(folder);
        if (lstrcmpW(folder, L".") == 0)
            name = Writes[i].system;
        Utf8OfWide(name, f.name, SAVE_RECORD_NAME_CAPACITY);
        f.oldSize = 0;
        f.oldSum = SAVE_CHECKSUM_START;
        BOOL exists = GetFileAttributesW(Writes[i].system) != INVALID_FILE_ATTRIBUTES;
        f.kind = exists ? SAVED_FILE_OLD : IsLinkToNothing(Writes[i].system) ? SAVED_FILE_LINK : SAVED_FILE_NEW;
        if (exists && !SumOfFile(Writes[i].system, &f.oldSize, &f.oldSum))
            return GetLastError();
        f.newSize = save.sizes[i];
        f.newSum = SaveChecksum(SAVE_CHECKSUM_START, save.bytes[i], save.sizes[i]);
    }
    static char text[SAVE_RECORD_CAPACITY];
    TextBuffer record = {text, sizeof text, 0};
    if (!BuildSaveRecord(&record, Record))
        return ERROR_BUFFER_OVERFLOW;
    RecordPathOf(folder, RecordPath);
    DeleteFileW(RecordPath);
    HANDLE file = CreateFileW(RecordPath, GENERIC_WRITE, 0, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE) {
        RecordPath[0] = 0;
        return GetLastError();
    }
    DWORD error = FinishWrite(file, WriteAll(file, record.text, record.length));
    if (error != 0) {
        DeleteFileW(RecordPath);
        RecordPath[0] = 0;
        return error;
    }
    NoteUnfinishedSave(folder);
    return StepDone(0);
}

/* The end of a save, whatever its outcome: the copies that are no longer
 * needed and the record go. A copy that holds the only old contents of a
 * file that could not be put back stays, and so does the record, so that
 * the next start offers them again. */
static void EndSave(const FileSave &save, BOOL keepCopies)
{
    for (int i = 0; i < save.count; i++) {
        if (!keepCopies && Writes[i].copy[0] != 0)
            DeleteFileW(Writes[i].copy);
        Writes[i].kind = WRITE_NONE;
        Writes[i].copy[0] = 0;
    }
    if (!keepCopies && RecordPath[0] != 0) {
        DeleteFileW(RecordPath);
        ForgetUnfinishedSave();
    }
    RecordPath[0] = 0;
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
    /* A save of this folder that was cut short is finished or undone
     * first, as the user decides. */
    FinishInterruptedSave(owner, save.paths[0]);
    for (int i = 0; i < save.count; i++) {
        FileWrite *w = &Writes[i];
        w->kind = WRITE_NONE;
        w->copy[0] = 0;
        w->noCopy = FALSE;
        SystemPathOf(save.paths[i], w->system);
    }
    /* The record, then the copies of the old contents, then the files. */
    int failed = 0;
    DWORD error = BeginRecord(save);
    if (error != 0)
        Writes[0].noCopy = GetFileAttributesW(Writes[0].system) != INVALID_FILE_ATTRIBUTES;
    for (int i = 0; error == 0 && i < save.count; i++) {
        failed = i;
        if (GetFileAttributesW(Writes[i].system) != INVALID_FILE_ATTRIBUTES)
            error = CopyAside(&Writes[i]);
    }
    if (error == 0)
        HoldSave();
    BOOL allBack = TRUE;
    for (int i = 0; error == 0 && i < save.count; i++) {
        failed = i;
        error = WriteOne(&Writes[i], save.bytes[i], save.sizes[i]);
        if (error != 0 && error != SAVE_CUT_SHORT) {
            for (int j = i; j >= 0; j--)
                allBack = PutBack(&Writes[j]) && allBack;
        }
    }
    if (error == SAVE_CUT_SHORT)
        return FALSE;   /* as a crash leaves it: the next start finds the record */
    if (error == 0) {
        EndSave(save, FALSE);
        NoteFileFolder(save.paths[0]);
        return TRUE;
    }
    DescribeState(&closing, save, failed, allBack);
    EndSave(save, !allBack);
    WCHAR reason[512];
    FileErrorReason(error, reason, 512);
    ShowFileBox(owner, WriteFailure, save.paths[failed], reason, closing.text);
    return FALSE;
}
