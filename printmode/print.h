/* print.h: print mode, the program text for a settings file without any
 * window: what "lumevra.exe /print [FILE]" (print_win32.cpp) and the
 * native lumevra-print (lumevra_print.cpp) write to standard output. This
 * is the part both front ends share: their arguments, the one buffer a
 * file is read into with its one limit, the wording of every failure, and
 * the build of the program text. Each front end only reads the file with
 * its own system's calls and writes what it is given.
 *
 * The settings start as the program starts them, the file (if any) is
 * committed as opening it in the program would, and SourceText is then
 * byte for byte what the viewer would show. The window system is one that
 * creates and loads nothing, so no display is needed. Portable code.
 */
#ifndef LUMEVRA_PRINTMODE_PRINT_H
#define LUMEVRA_PRINTMODE_PRINT_H

#include <stdint.h>

#include "text/textbuf.h"
#include "settingsfile/settingsfile.h"

/* Installs the window system of print mode (instead of the real one). */
void InstallPrintWindowSystem();

/* Builds SourceText for the start-up settings and, when bytes is not null,
 * for the settings file of size bytes. False with *error filled when the
 * file is refused; SourceText is then the start-up program. */
bool BuildPrintedProgram(const char *bytes, uint32_t size, SettingsFileError *error);

/* What the arguments of print mode ask for: [--] [FILE | -], --help
 * (-h) alone, or --check [--csv] [--] EXERCISE ANSWER... . An argument that begins with '-' is a file's name like any
 * other, but "-" (the standard input), and "--", which makes the argument
 * after it a name whatever it is; a second name is one too many. */
enum PrintCommand {
    PRINT_PROGRAM,       /* the program text */
    PRINT_CHECK,         /* --check [--csv] [--] EXERCISE ANSWER...: the batch check */
    PRINT_USAGE,         /* the usage on standard output, exit code 0 */
    PRINT_BAD_ARGUMENTS  /* the usage on standard error, exit code 1 */
};
struct PrintRequest {
    PrintCommand command;
    const char *path;          /* the file, or null for the start-up settings */
    bool fromStandardInput;    /* "-": the settings file on standard input */
    bool csv;                  /* PRINT_CHECK: the table for a gradebook */
    int first;                 /* PRINT_CHECK: the argument naming the exercise */
};
void ParsePrintArguments(int count, const char *const *arguments, PrintRequest *request);

/* The one reading of a settings file: the front end reads the file (or
 * the standard input) into PrintFileBytes, at most SETTINGS_FILE_LIMIT
 * bytes, and says in a PrintRead how the reading ended. */
extern char PrintFileBytes[SETTINGS_FILE_LIMIT];

enum PrintReadEnd {
    PRINT_READ_WHOLE,       /* size bytes: the whole file */
    PRINT_READ_TOO_LARGE,   /* the file has more than SETTINGS_FILE_LIMIT bytes */
    PRINT_READ_REFUSED,     /* refused before reading: refusal says why */
    PRINT_READ_FAILED       /* the system could not read it: reason says why */
};
struct PrintRead {
    PrintReadEnd end;
    uint32_t size;
    const char *refusal;   /* a message of the program's own, code page 1251 */
    const char *reason;    /* the system's text, code page 1251 or ASCII */
};

/* Print mode once the front end has read the file (read; null when no
 * file was named: the start-up settings): true with SourceText the program
 * text; false with *message set (code page 1251, no line end) to what the
 * front end writes on standard error after the file's name. */
bool BuildPrintedProgramOfRead(const PrintRead *read, TextBuffer *message);
/* The same as both front ends run it, with the window system that makes
 * nothing installed first: null with SourceText the program text, or the
 * message (in a buffer of its own). */
const char *PrintedProgramRefusal(const PrintRead *read);

/* What the reading of a file that was not read whole says (code page
 * 1251, no line end), into *message. */
void DescribeFailedRead(const PrintRead &read, TextBuffer *message);

/* ---- The batch check ---------------------------------------------------
 * The answers of a class checked against the teacher's exercise (see
 * check.cpp): the conditions come from the exercise; each answer's
 * settings decide what its window would be. The front end reads a file
 * and writes to standard output and standard error. */
struct CheckFrontEnd {
    /* Reads the file of argument i into PrintFileBytes. */
    void (*read)(int argument, PrintRead *result);
    /* Writes bytes to standard output; false when they were not written. */
    bool (*write)(const char *bytes, uint32_t size);
    /* A message (code page 1251) about a file (null: none) on standard error. */
    void (*complain)(const char *path, const char *message);
};

/* Exit codes: every answer meets every condition, some do not, or the
 * exercise itself could not be read, has no conditions, or the report
 * could not be written. */
enum { CHECK_ALL_MET = 0, CHECK_NOT_ALL_MET = 1, CHECK_FAILED = 2 };

/* The check of request (PRINT_CHECK) whose arguments (UTF-8) are these: one
 * line per answer and a summary, or with --csv the table, on standard
 * output; returns the exit code. */
int RunExerciseCheck(const PrintRequest &request, int count, const char *const *arguments, const CheckFrontEnd &end);

/* The message when the program text cannot be written to standard output. */
extern const char PrintWriteFailure[];

#endif
