/* saverecord.h: the record a save of several files keeps beside them
 * while it runs, so that a save cut short (the program killed, the
 * machine off) is found and finished or undone at the next start.
 *
 * Before the first file of a save is touched, the record names each file
 * (by its name in the folder, which is the record's own), says whether it
 * existed (its old contents are then copied aside, into NAME.lumevra-old)
 * or is new (written as NAME.lumevra-new and then moved to its name), and
 * gives the size and checksum of its old and of its new contents. From
 * those, whatever is on the disk after a crash says which files are old,
 * which are new, which are neither (cut in the middle of their write), and
 * whether a copy is whole: one whose size or checksum is not the old
 * contents' is never taken for them. The record is UTF-8 text, readable
 * by the user, and ends with a line "end": one without it was cut while
 * it was written, before any file was touched. Portable code.
 */
#ifndef LUMEVRA_SAVERECORD_SAVERECORD_H
#define LUMEVRA_SAVERECORD_SAVERECORD_H

#include <stdint.h>

#include "text/textbuf.h"

enum {
    SAVE_RECORD_FILES_MAX = 4,        /* the files one save may write */
    SAVE_RECORD_NAME_CAPACITY = 1024, /* a name of 255 wide characters as UTF-8, and its zero */
    SAVE_RECORD_CAPACITY = 8192       /* the longest record */
};

/* The record's name in the folder of the save, and what the names of a
 * file's copy and of its new contents add to the file's name. */
#define SAVE_RECORD_NAME "lumevra-save.txt"
#define SAVE_COPY_SUFFIX ".lumevra-old"
#define SAVE_NEW_SUFFIX ".lumevra-new"

/* What a file of the save was before it. */
enum SavedFileKind {
    SAVED_FILE_OLD,    /* it existed: its old contents are in its copy */
    SAVED_FILE_NEW,    /* it did not: undone by removing it */
    SAVED_FILE_LINK    /* a symbolic link to no file: undone by emptying the file it made */
};

struct SavedFile {
    SavedFileKind kind;
    uint32_t oldSize, oldSum;   /* 0 and the empty checksum for a new file */
    uint32_t newSize, newSum;
    char name[SAVE_RECORD_NAME_CAPACITY];   /* UTF-8, no folder */
};

struct SaveRecord {
    int count;
    SavedFile files[SAVE_RECORD_FILES_MAX];
};

/* The checksum of contents, taken piece by piece: start with
 * SAVE_CHECKSUM_START and feed each piece with the sum so far. */
enum { SAVE_CHECKSUM_START = 0x811C9DC5u };
uint32_t SaveChecksum(uint32_t sum, const void *bytes, uint32_t size);

/* The record's text (out is cleared first); false if it does not fit. */
bool BuildSaveRecord(TextBuffer *out, const SaveRecord &record);

/* The record read back from its bytes; false for one that is not whole
 * (no "end" line) or not a record this program wrote. */
bool ReadSaveRecord(const char *bytes, uint32_t size, SaveRecord *record);

/* What a file of the save holds after a crash. */
enum SavedFileState {
    SAVED_STATE_OLD,       /* what it held before the save (a new file: not there) */
    SAVED_STATE_NEW,       /* what the save was writing */
    SAVED_STATE_NEITHER    /* cut in the middle of its write */
};

/* The state of a file of the record from what is on the disk: whether it
 * is there, its size and checksum. */
SavedFileState StateOfSavedFile(const SavedFile &file, bool present, uint32_t size, uint32_t sum);

/* Whether a copy is the whole of the old contents of the file. */
bool IsWholeCopy(const SavedFile &file, bool present, uint32_t size, uint32_t sum);

#endif
