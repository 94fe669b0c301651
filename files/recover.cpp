/* recover.cpp: a save of several files that was cut short, found by its
 * record beside the files at the next open, save or start, told to the
 * user, and finished or undone as the user chooses (see files.h and
 * saverecord/saverecord.h). */
#include "files/files.h"
#include "files/internal.h"

#include "errors/errors.h"
#include "saverecord/saverecord.h"

// Detects a multi-file save that stopped midway and either undoes it or leaves it, after telling
// the user. Control enters by the path of a file being used or by the folder noted in the user's
// application data, and both lead to FinishInFolder. That reads the record, compares size and
// checksum of each file and its copy with it, and fills Found and FoundRecord, which the
// describing, restoring and removing steps then share. The copies and the record must outlive a
// restoration, since a failed one is tried again from them.
BOOL SumOfFile(const WCHAR *system, uint32_t *size, uint32_t *sum)
{
    *size = 0;
    *sum = SAVE_CHECKSUM_START;
    HANDLE file = CreateFileW(system, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    static char chunk[1 << 16];
    DWORD got = 0;
    BOOL read;
    while ((read = ReadFile(file, chunk, sizeof chunk, &got, 0)) && got != 0) {
        *sum = SaveChecksum(*sum, chunk, got);
        *size += got;
    }
    // The error is taken before CloseHandle, which may overwrite it, and set again for the caller.
    // An empty file ends the loop at once with TRUE, size 0 and the starting checksum.
    DWORD error = GetLastError();
    CloseHandle(file);
    SetLastError(error);
    return read;
}

BOOL NameBeside(const WCHAR *path, const char *ending, int index, WCHAR *out)
{
    WCHAR wide[32];
    WideOfCp1251(ending, wide, 32);
    int length = lstrlenW(path), extra = lstrlenW(wide), name = length;
    while (name > 0 && path[name - 1] != L'\\' && path[name - 1] != L'/')
        name--;
    /* The longest name of a file: 255 characters. */
    int keep = length - name + extra <= 255 ? length : name + 255 - extra - 2;
    if (keep + extra + 2 >= FILE_PATH_CAPACITY)
        return FALSE;
    // The count given to lstrcpynW includes the terminating zero, hence keep + 1.
    lstrcpynW(out, path, keep + 1);
    if (keep < length) {
        // The index becomes a single digit, so it must stay below 10. It keeps apart two long
        // names of one save that share the same start.
        WCHAR mark[3] = {L'~', (WCHAR)(L'0' + index), 0};
        lstrcatW(out, mark);
    }
    lstrcatW(out, wide);
    return TRUE;
}

void RecordPathOf(const WCHAR *folder, WCHAR *out)
{
    // The folder "." yields the bare record name, relative to the current folder. Any other folder
    // must already end with its separator, because the name is appended directly.
    if (lstrcmpW(folder, L".") == 0)
        out[0] = 0;
    else
        lstrcpynW(out, folder, FILE_PATH_CAPACITY - 32);
    lstrcatW(out, L"" SAVE_RECORD_NAME);
}

/* ---- The note of a save that runs ---------------------------------- */

/* Where the note is: a file of the user's application data. */
static BOOL NotePath(WCHAR *path)
{
    DWORD n = GetEnvironmentVariableW(L"APPDATA", path, MAX_PATH);
    // A result of MAX_PATH or more is the size needed, not a length, and the buffer then holds no
    // usable path. Callers pass 2 * MAX_PATH characters, which leaves room for the name appended
    // next.
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    lstrcatW(path, L"\\lumevra-unfinished-save.txt");
    return TRUE;
}

// Holds one folder at a time, as CREATE_ALWAYS replaces an earlier note. Failures are silent: the
// record beside the files can still be found when that folder is next used.
void NoteUnfinishedSave(const WCHAR *folder)
{
    WCHAR path[2 * MAX_PATH];
    if (!NotePath(path))
        return;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written;
    // The text is stored as raw wide characters without a terminator; FinishNotedSave adds the
    // zero after reading.
    WriteFile(file, folder, (DWORD)lstrlenW(folder) * sizeof(WCHAR), &written, 0);
    FlushFileBuffers(file);
    CloseHandle(file);
}

void ForgetUnfinishedSave()
{
    WCHAR path[2 * MAX_PATH];
    if (NotePath(path))
        DeleteFileW(path);
}

/* ---- Finding and finishing ------------------------------------------ */

/* One file of the record: its paths and what is on the disk. */
struct FoundFile {
    WCHAR path[FILE_PATH_CAPACITY];
    WCHAR copy[FILE_PATH_CAPACITY];
    SavedFileState state;
    BOOL wholeCopy;
};
// Static because each entry holds two paths of full capacity, too much for the stack. One recovery
// at a time can use these.
static FoundFile Found[SAVE_RECORD_FILES_MAX];
static SaveRecord FoundRecord;

/* The file's old contents written back from its copy, in place, as a
 * failed save puts a file back. */
static DWORD PutBackFromCopy(const FoundFile &f)
{
    // OPEN_ALWAYS lets a file that has since vanished be made again from its copy.
    HANDLE to = OpenInPlace(f.path, OPEN_ALWAYS);
    return to == INVALID_HANDLE_VALUE ? GetLastError() : CopyInto(f.copy, to);
}

/* One file of the set as it was before the save. */
static DWORD PutBackFound(const SavedFile &saved, const FoundFile &f)
{
    // Skipping files already in their old state lets a restoration that failed halfway be
    // repeated: those put back earlier are left alone.
    if (f.state == SAVED_STATE_OLD)
        return 0;
    if (saved.kind == SAVED_FILE_OLD)
        return PutBackFromCopy(f);
    if (saved.kind == SAVED_FILE_NEW)
        return DeleteFileW(f.path) ? 0 : GetLastError();
    // The remaining kind is a file that was empty before: finishing the write at position 0 cuts
    // it to no length.
    HANDLE file = OpenInPlace(f.path, OPEN_EXISTING);
    return file == INVALID_HANDLE_VALUE ? GetLastError() : FinishWrite(file, 0);
}

/* The copies, the files of new contents not yet moved, and the record go. */
static void RemoveLeftovers(const WCHAR *record)
{
    static WCHAR fresh[FILE_PATH_CAPACITY];
    for (int i = 0; i < FoundRecord.count; i++) {
        DeleteFileW(Found[i].copy);
        if (NameBeside(Found[i].path, SAVE_NEW_SUFFIX, i, fresh))
            DeleteFileW(fresh);
    }
    // The record goes after the leftovers it lists, so an interruption during the removal still
    // leaves it to be found.
    DeleteFileW(record);
    ForgetUnfinishedSave();
}

// Indexed by the file's state, so the order must match the values of SavedFileState.
static const char *const StateWords[] = {"прежний", "новый", "записан не до конца"};

/* The box's text: the folder, each file and its state, the copies. */
static void DescribeFound(WideText *text, const WCHAR *folder, BOOL allOld, BOOL restorable)
{
    WideClear(text);
    WideAppendCp1251(text, "Сохранение файлов в этой папке было прервано: программа или система завершилась, "
                           "не дописав их.\n");
    WideAppend(text, folder);
    WideAppend(text, L"\n");
    for (int i = 0; i < FoundRecord.count; i++) {
        const SavedFile &saved = FoundRecord.files[i];
        WideAppend(text, L"\n");
        WideAppend(text, Found[i].path);
        WideAppendCp1251(text, " — ");
        if (Found[i].state == SAVED_STATE_OLD && saved.kind != SAVED_FILE_OLD)
            WideAppendCp1251(text, "прежний: его нет, как не было до сохранения");
        else
            WideAppendCp1251(text, StateWords[Found[i].state]);
    }
    if (allOld) {
        WideAppendCp1251(text, "\n\nНи один файл не изменён. Копии и запись о сохранении удалены.");
        return;
    }
    if (!restorable) {
        WideAppendCp1251(text, "\n\nКопия прежнего содержимого не цела, и прежние файлы вернуть нельзя: "
                               "файлы оставлены как есть. Копии и запись о сохранении удалены.");
        return;
    }
    BOOL header = FALSE;
    for (int i = 0; i < FoundRecord.count; i++) {
        // Copies are named just for files that changed and whose copy is intact.
        if (!Found[i].wholeCopy || Found[i].state == SAVED_STATE_OLD)
            continue;
        if (!header)
            WideAppendCp1251(text, "\n\nПрежнее содержимое хранится в копиях:");
        header = TRUE;
        WideAppend(text, L"\n");
        WideAppend(text, Found[i].copy);
    }
    WideAppendCp1251(text, "\n\n«Вернуть прежние файлы» вернёт все файлы такими, какими они были до сохранения; "
                           "«Оставить как есть» оставит их такими, как сейчас. Копии и запись о сохранении "
                           "затем удаляются.");
}

/* The interrupted save of a folder (with its separator), if its record is
 * there. */
static void FinishInFolder(HWND owner, const WCHAR *folder)
{
    static WCHAR record[FILE_PATH_CAPACITY];
    RecordPathOf(folder, record);
    static char bytes[SAVE_RECORD_CAPACITY];
    DWORD size = 0;
    const char *refusal = 0;
    if (GetFileAttributesW(record) == INVALID_FILE_ATTRIBUTES ||
        ReadFileBytes(record, bytes, sizeof bytes, &size, &refusal) != 0)
        return;
    if (!ReadSaveRecord(bytes, size, &FoundRecord)) {
        /* Cut while it was written: no file had been touched yet. */
        FoundRecord.count = 0;
        RemoveLeftovers(record);
        return;
    }
    BOOL allOld = TRUE, restorable = TRUE;
    for (int i = 0; i < FoundRecord.count; i++) {
        const SavedFile &saved = FoundRecord.files[i];
        FoundFile &f = Found[i];
        static WCHAR name[SAVE_RECORD_NAME_CAPACITY];
        if (MultiByteToWideChar(CP_UTF8, 0, saved.name, -1, name, SAVE_RECORD_NAME_CAPACITY) == 0)
            name[0] = 0;
        RecordPathOf(folder, f.path);
        // Cutting the record's name off again leaves the folder prefix, which is empty for ".".
        // The sizeof counts the literal's terminator, hence the - 1.
        f.path[lstrlenW(f.path) - (sizeof SAVE_RECORD_NAME - 1)] = 0;
        lstrcatW(f.path, name);
        if (!NameBeside(f.path, SAVE_COPY_SUFFIX, i, f.copy))
            f.copy[0] = 0;
        uint32_t fileSize = 0, fileSum = 0, copySize = 0, copySum = 0;
        BOOL present = GetFileAttributesW(f.path) != INVALID_FILE_ATTRIBUTES;
        BOOL readable = present && SumOfFile(f.path, &fileSize, &fileSum);
        // A file that exists but cannot be read counts as neither old nor new, since its size and
        // checksum are incomplete.
        f.state = present && !readable ? SAVED_STATE_NEITHER : StateOfSavedFile(saved, present, fileSize, fileSum);
        BOOL copyThere = SumOfFile(f.copy, &copySize, &copySum);
        f.wholeCopy = IsWholeCopy(saved, copyThere, copySize, copySum);
        allOld = allOld && f.state == SAVED_STATE_OLD;
        // Only a changed file that had old contents needs its copy; the other kinds are undone by
        // deleting or emptying.
        if (f.state != SAVED_STATE_OLD && saved.kind == SAVED_FILE_OLD && !f.wholeCopy)
            restorable = FALSE;
    }
    static WCHAR buffer[(SAVE_RECORD_FILES_MAX * 2 + 1) * FILE_PATH_CAPACITY / 2];
    WideText text = {buffer, sizeof buffer / sizeof buffer[0], 0};
    DescribeFound(&text, folder, allOld, restorable);
    // No choice is left in either case, so the leftovers go first and the box then truthfully says
    // they are removed.
    if (allOld || !restorable) {
        RemoveLeftovers(record);
        ShowNoticeBoxW(owner, text.text);
        return;
    }
    if (AskChoiceBoxW(owner, text.text, "Вернуть прежние файлы", "Оставить как есть")) {
        for (int i = 0; i < FoundRecord.count; i++) {
            DWORD error = PutBackFound(FoundRecord.files[i], Found[i]);
            if (error != 0) {
                ShowFileError(owner, "Не удалось вернуть прежнее содержимое файла", Found[i].path, error,
                              "Копии и запись о сохранении оставлены: Lumevra предложит вернуть файлы снова.");
                // Returning before RemoveLeftovers keeps the copies, the record and the note for
                // the next attempt.
                return;
            }
        }
    }
    RemoveLeftovers(record);
}

void FinishInterruptedSave(HWND owner, const WCHAR *path)
{
    static WCHAR system[FILE_PATH_CAPACITY], folder[FILE_PATH_CAPACITY];
    // Converted first, so that the folder carries the long-path prefix when one is needed and the
    // names built from it work too.
    SystemPathOf(path, system);
    FolderOfPath(system, folder);
    FinishInFolder(owner, folder);
}

void FinishNotedSave(HWND owner)
{
    WCHAR path[2 * MAX_PATH];
    if (!NotePath(path))
        return;
    static WCHAR folder[FILE_PATH_CAPACITY];
    DWORD size = 0;
    const char *refusal = 0;
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES ||
        ReadFileBytes(path, folder, (FILE_PATH_CAPACITY - 1) * sizeof(WCHAR), &size, &refusal) != 0)
        return;
    // The size is in bytes: a folder of 5 characters reads as 10 bytes, and the zero goes to index
    // 5. The read was limited to one character less than the buffer to leave room for it.
    folder[size / sizeof(WCHAR)] = 0;
    static WCHAR record[FILE_PATH_CAPACITY];
    RecordPathOf(folder, record);
    // A note whose folder no longer has a record is stale and is dropped without a box.
    if (folder[0] != 0 && GetFileAttributesW(record) != INVALID_FILE_ATTRIBUTES)
        FinishInFolder(owner, folder);
    else
        ForgetUnfinishedSave();
}
