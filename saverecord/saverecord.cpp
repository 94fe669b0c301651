/* saverecord.cpp: the record of a save that runs (see saverecord.h). */
#include "saverecord/saverecord.h"

#include <string.h>

// Turns a SaveRecord into text and back, and judges what is on the disk against it.
// BuildSaveRecord writes the head, a "file" line per entry and an "end" line; ReadSaveRecord
// demands the same shape and hands each line to ReadFileLine, which moves one cursor through its
// fields. Sizes and checksums (FNV-1a) are then compared by StateOfSavedFile and IsWholeCopy.
// KindWords must keep the order of SavedFileKind, since writing and reading both index it by kind.
uint32_t SaveChecksum(uint32_t sum, const void *bytes, uint32_t size)
{
    const unsigned char *p = (const unsigned char *)bytes;
    for (uint32_t i = 0; i < size; i++)
        sum = (sum ^ p[i]) * 0x01000193u;
    return sum;
}

/* The head of every record: how it is known, and what it says to a user
 * who finds it. */
static const char Head[] =
    u8"# Lumevra: сохранение файлов в этой папке не закончено.\n"
    u8"# Прежнее содержимое заменяемого файла лежит рядом с ним в ИМЯ" SAVE_COPY_SUFFIX ".\n";
static const char *const KindWords[] = {"old", "new", "link"};

bool BuildSaveRecord(TextBuffer *out, const SaveRecord &record)
{
    TextClear(out);
    TextAppend(out, Head);
    for (int i = 0; i < record.count; i++) {
        const SavedFile &f = record.files[i];
        TextAppendFormat(out, "file %s %lu %08lx %lu %08lx %s\n", KindWords[f.kind], (unsigned long)f.oldSize,
                         (unsigned long)f.oldSum, (unsigned long)f.newSize, (unsigned long)f.newSum, f.name);
    }
    TextAppend(out, "end\n");
    // Strict, so a text that leaves room for just a zero is refused too: with a capacity of 100, a
    // length of 98 passes and 99 fails.
    return out->length + 1 < out->capacity;
}

/* A word of a line, up to a blank; false when there is none. */
static bool ReadWord(const char **p, const char *end, const char **word, uint32_t *length)
{
    const char *s = *p;
    while (s < end && *s != ' ' && *s != '\n')
        s++;
    // A word counts only when a blank closes it; at a newline or the end of the bytes the cursor
    // stays where it was.
    if (s == *p || s >= end || *s != ' ')
        return false;
    *word = *p;
    *length = (uint32_t)(s - *p);
    *p = s + 1;
    return true;
}

/* A number of the record, in the base it is written in. */
static bool ReadNumber(const char **p, const char *end, int base, uint32_t *value)
{
    const char *word;
    uint32_t length;
    // Ten decimal digits reach at most 9999999999, so the 64-bit sum cannot overflow; the test
    // after the loop then refuses 4294967296 and above.
    if (!ReadWord(p, end, &word, &length) || length > (base == 16 ? 8u : 10u))
        return false;
    uint64_t v = 0;
    for (uint32_t i = 0; i < length; i++) {
        char c = word[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        v = v * (uint64_t)base + (uint64_t)digit;
    }
    if (v > 0xFFFFFFFFu)
        return false;
    *value = (uint32_t)v;
    return true;
}

/* One "file" line, from after its first word to its line end. */
static bool ReadFileLine(const char **p, const char *end, SavedFile *f)
{
    const char *word;
    uint32_t length;
    if (!ReadWord(p, end, &word, &length))
        return false;
    int kind = 0;
    while (kind < 3 && !(TextLength(KindWords[kind]) == length && memcmp(word, KindWords[kind], length) == 0))
        kind++;
    if (kind == 3)
        return false;
    f->kind = (SavedFileKind)kind;
    if (!ReadNumber(p, end, 10, &f->oldSize) || !ReadNumber(p, end, 16, &f->oldSum) ||
        !ReadNumber(p, end, 10, &f->newSize) || !ReadNumber(p, end, 16, &f->newSum))
        return false;
    // The name is the rest of the line, not a word, so it may contain blanks.
    const char *line = (const char *)memchr(*p, '\n', (size_t)(end - *p));
    if (line == 0 || line == *p || line - *p >= SAVE_RECORD_NAME_CAPACITY)
        return false;
    length = (uint32_t)(line - *p);
    for (uint32_t i = 0; i < length; i++)
        if ((*p)[i] == '/' || (*p)[i] == '\\' || (*p)[i] == '\0')
            return false;
    memcpy(f->name, *p, length);
    f->name[length] = '\0';
    *p = line + 1;
    return true;
}

bool ReadSaveRecord(const char *bytes, uint32_t size, SaveRecord *record)
{
    uint32_t head = TextLength(Head);
    if (size < head || memcmp(bytes, Head, head) != 0)
        return false;
    const char *p = bytes + head, *end = bytes + size;
    record->count = 0;
    while (end - p >= 5 && memcmp(p, "file ", 5) == 0) {
        if (record->count == SAVE_RECORD_FILES_MAX)
            return false;
        p += 5;
        if (!ReadFileLine(&p, end, &record->files[record->count]))
            return false;
        record->count++;
    }
    // Bytes after "end", or a record of no files, make it fail. On failure *record may already
    // hold some entries and must not be used.
    return record->count > 0 && end - p == 4 && memcmp(p, "end\n", 4) == 0;
}

// New contents are tested before old ones, so a file whose old and new contents are equal counts
// as new. A new file that is there but does not match newSize and newSum is neither.
SavedFileState StateOfSavedFile(const SavedFile &file, bool present, uint32_t size, uint32_t sum)
{
    if (file.kind == SAVED_FILE_NEW && !present)
        return SAVED_STATE_OLD;
    if (present && size == file.newSize && sum == file.newSum)
        return SAVED_STATE_NEW;
    if (file.kind == SAVED_FILE_OLD && present && size == file.oldSize && sum == file.oldSum)
        return SAVED_STATE_OLD;
    /* The file a link made stays, empty, when the save is undone. */
    if (file.kind == SAVED_FILE_LINK && (!present || size == 0))
        return SAVED_STATE_OLD;
    return SAVED_STATE_NEITHER;
}

bool IsWholeCopy(const SavedFile &file, bool present, uint32_t size, uint32_t sum)
{
    return file.kind == SAVED_FILE_OLD && present && size == file.oldSize && sum == file.oldSum;
}
