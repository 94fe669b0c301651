/* print.h: print mode, the program text for a settings file without any
 * window: what "lumevra.exe /print [FILE]" and the native lumevra-print
 * write to standard output.
 *
 * The settings start as the program starts them, the file (if any) is
 * committed as opening it in the program would, and SourceText is then
 * byte for byte what the viewer would show. The window system is one that
 * creates and loads nothing, so no display is needed. Portable code.
 */
#ifndef LUMEVRA_PRINTING_PRINT_H
#define LUMEVRA_PRINTING_PRINT_H

#include <stdint.h>

#include "settingsfile/settingsfile.h"

/* Installs the window system of print mode (instead of the real one). */
void InstallPrintWindowSystem();

/* Builds SourceText for the start-up settings and, when bytes is not null,
 * for the settings file of size bytes. False with *error filled when the
 * file is refused; SourceText is then the start-up program. */
bool BuildPrintedProgram(const char *bytes, uint32_t size, SettingsFileError *error);

/* What the arguments of print mode ask for: [--] [FILE | -], or --help
 * (-h) alone. An argument that begins with '-' is a file's name like any
 * other, but "-" (the standard input), and "--", which makes the argument
 * after it a name whatever it is; a second name is one too many. */
enum PrintCommand {
    PRINT_PROGRAM,       /* the program text */
    PRINT_USAGE,         /* the usage on standard output, exit code 0 */
    PRINT_BAD_ARGUMENTS  /* the usage on standard error, exit code 1 */
};
struct PrintRequest {
    PrintCommand command;
    const char *path;          /* the file, or null for the start-up settings */
    bool fromStandardInput;    /* "-": the settings file on standard input */
};
void ParsePrintArguments(int count, const char *const *arguments, PrintRequest *request);

/* The start of the message of a file that cannot be read, code page 1251. */
extern const char PrintReadFailure[];   /* "не удалось прочитать файл" */

#endif
