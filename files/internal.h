/* internal.h: what the files of files/ share among themselves: wide text
 * built by appending, and a path in the form the system takes at any
 * length. */
#ifndef LUMEVRA_FILES_INTERNAL_H
#define LUMEVRA_FILES_INTERNAL_H

#include <windows.h>

#include <stdint.h>

/* A wide text in a fixed buffer, built by appending; cut at its capacity. */
struct WideText {
    WCHAR *text;
    int capacity;
    int length;
};
void WideClear(WideText *text);
void WideAppend(WideText *text, const WCHAR *more);
void WideAppendCp1251(WideText *text, const char *more);

/* The path as the system takes it at any length: a full path of
 * MAX_PATH characters or more gets the \\?\ (or \\?\UNC\) prefix, so that
 * the file functions do not stop at MAX_PATH; a shorter one is copied as
 * it is. out holds FILE_PATH_CAPACITY characters. */
void SystemPathOf(const WCHAR *path, WCHAR *out);

/* Whether a file or folder exists at the path (of any length). */
BOOL PathExists(const WCHAR *path);

/* A message of the program's own (code page 1251, from paths/paths.h or
 * the like: it begins with a small letter, to follow "FILE: ") as wide
 * text that stands on a line of its own, with a capital letter. */
void WideOfMessage(const char *message, WCHAR *wide, int capacity);

/* The folder part of a path, with its last separator ("." if none). */
void FolderOfPath(const WCHAR *path, WCHAR *folder);

/* Ends a write: the file cut where the writing ended, on the disk,
 * closed; the first error wins. */
DWORD FinishWrite(HANDLE file, DWORD error);
/* Copies the whole contents of one file into another, open for writing,
 * which is then finished as FinishWrite finishes it. */
DWORD CopyInto(const WCHAR *from, HANDLE to);
/* A file opened for writing in place, from its start. */
HANDLE OpenInPlace(const WCHAR *system, DWORD disposition);

/* Keeps the folder of a file opened or saved (the file dialogs start there
 * when they are given a bare name). */
void NoteFileFolder(const WCHAR *path);

/* The message box of a failed file operation (caption "Lumevra", error
 * icon): the failure, the file's name, the reason and a closing line (may
 * be null), each apart. */
void ShowFileBox(HWND owner, const char *failure, const WCHAR *path, const WCHAR *reason, const WCHAR *closing);

/* The reason a box of a failed file operation gives: the system's text
 * for the error code without its line end, or the code's number. */
void FileErrorReason(DWORD error, WCHAR *reason, int capacity);

/* Why a file of a save is refused before anything is written (RefusedFile,
 * and a read-only file), or 0. */
const char *RefusedForWriting(const WCHAR *path);

/* ---- The record of a save (write.cpp, recover.cpp) ------------------ */

/* Whether a file is there (the path as the system takes it), and if so
 * its size and the checksum of its contents (saverecord/saverecord.h);
 * FALSE with the error when it cannot be read. */
BOOL SumOfFile(const WCHAR *system, uint32_t *size, uint32_t *sum);

/* The name beside the file at path that holds its old contents or its new
 * ones while a save runs: the file's name and the ending
 * (NAME.lumevra-old); a name too long for that keeps as much of its start
 * as fits, with ~ and the file's place in the save (index) before the
 * ending. FALSE when the path would be too long. */
BOOL NameBeside(const WCHAR *path, const char *ending, int index, WCHAR *out);

/* The path of the record of a save in a folder (with its separator, or
 * "."), in out (FILE_PATH_CAPACITY). */
void RecordPathOf(const WCHAR *folder, WCHAR *out);

/* Notes, where the next start of the program looks (the user's
 * application data), the folder of a save that runs; forgets it when the
 * save has ended. */
void NoteUnfinishedSave(const WCHAR *folder);
void ForgetUnfinishedSave();

#endif
