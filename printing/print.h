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

/* The start of the message of a file that cannot be read, code page 1251. */
extern const char PrintReadFailure[];   /* "не удалось прочитать файл" */

#endif
