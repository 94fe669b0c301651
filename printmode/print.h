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
    const char *wrong;         /* PRINT_BAD_ARGUMENTS: what is wrong with them, or null
                                  (code page 1251, no line end) */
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
    PRINT_READ_FAILED       /* the system could not read it: failure says why */
};
/* Why the system could not read a file, in the program's own words, the
 * same from both front ends: each maps its system's codes to these. */
enum PrintReadFailure {
    READ_NOT_FOUND,        /* no such file, or no folder of its path */
    READ_ACCESS_DENIED,    /* the user may not read it */
    READ_IN_USE,           /* another program holds it */
    READ_NAME_TOO_LONG,    /* the path is longer than the system takes */
    READ_DEVICE_ERROR,     /* the disk or the device failed */
    READ_OTHER_FAILURE     /* any other: code is the system's own */
};
struct PrintRead {
    PrintReadEnd end;
    uint32_t size;
    const char *refusal;        /* a message of the program's own, code page 1251 */
    PrintReadFailure failure;   /* PRINT_READ_FAILED */
    unsigned long code;         /* READ_OTHER_FAILURE: the system's code (errno, or Windows's) */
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
/* One answer of a class: an argument as it was given, or a file of the
 * folder or of the pattern an argument names. */
struct ClassAnswer {
    const char *name;      /* UTF-8, as the report shows it and the front end opens it */
    int argument;          /* the argument it was given by or found with */
    bool found;            /* found in a folder or by a pattern, not the argument itself */
    const char *refusal;   /* not null: a folder or pattern that gave no file, and why */
};

/* What an argument names, as the system sees it. */
enum ArgumentKind { ARGUMENT_FOLDER, ARGUMENT_OTHER, ARGUMENT_MISSING };

struct CheckFrontEnd {
    /* Reads the file of an answer (or of the exercise) into PrintFileBytes. */
    void (*read)(const ClassAnswer &answer, PrintRead *result);
    /* Writes bytes to standard output; false when they were not written. */
    bool (*write)(const char *bytes, uint32_t size);
    /* A message (code page 1251) about a file (null: none) on standard error. */
    void (*complain)(const char *path, const char *message);
    /* What argument i names; null: every answer is taken as it is given. */
    ArgumentKind (*kind)(int argument);
    /* Calls found with the name (UTF-8) of each entry of the folder that
     * argument i names (pattern false) or of the folder part of its path
     * (pattern true), and whether the entry is a folder itself; false when
     * the folder cannot be read. */
    bool (*list)(int argument, bool pattern, void (*found)(const char *name, bool folder));
    /* A file found in a folder follows it after a '\' when the folder's
     * name holds one (Windows), else after a '/'. */
    bool windowsSeparators;
};

/* The answers of a check (arguments after the exercise): an argument that
 * names a folder gives its settings files (IsAnswerFileName), one whose
 * last part holds '*' or '?' and that names nothing gives the files that
 * match it (NameMatchesPattern), each in the order of their names' bytes;
 * any other argument is one answer as it stands. A folder or pattern that
 * gives no file is one refused answer. False when there are more answers
 * than one check takes. */
enum { CLASS_ANSWERS_MAX = 65536, CLASS_NAME_BYTES = 1 << 22 };
bool ListClass(const PrintRequest &request, int count, const char *const *arguments, const CheckFrontEnd &end,
               const ClassAnswer **answers, int *found);
extern const char ClassTooLarge[];

/* A name in the text report and in messages: its bytes as they are but
 * for control characters (C0, DEL and C1) and bytes that are not UTF-8:
 * "\n", "\r", "\t", or "\xHH" for each of their bytes. */
void AppendShownName(TextBuffer *out, const char *name);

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
