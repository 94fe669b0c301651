/* build_file.h: the build file that goes beside a saved program.
 *
 * "Сохранить программу..." writes, beside the program (and its resource
 * script), a CMakeLists.txt that builds exactly this program with one
 * command: Visual Studio opens the folder and builds it as it stands, and
 * MinGW-w64 (MSYS2, or a cross compiler on Linux given on CMake's command
 * line) and clang build it too. It makes a windowed executable of the
 * program and its script, gives each compiler the program's code page 1251
 * in its own words and defines no UNICODE, since the program is written
 * for the ANSI functions. Portable code.
 */
#ifndef LUMEVRA_CODEGEN_BUILD_FILE_H
#define LUMEVRA_CODEGEN_BUILD_FILE_H

#include <stdint.h>

#include "text/textbuf.h"

enum {
    /* Room for the fixed text and three names of 255 wide characters
     * each as UTF-8. */
    BUILD_FILE_CAPACITY = 4096,
    /* The longest name, in bytes of UTF-8, of a file the build file
     * names: the generators make of it names 7 bytes longer
     * (NAME.obj.d, NAME.res.d), and a file's name holds 255 bytes. */
    BUILD_FILE_NAME_LIMIT = 248,
    /* The longest target named after the program: Ninja makes of it a
     * name 34 bytes longer. Longer ones are "program". */
    BUILD_TARGET_LIMIT = 64
};

/* The name of the build file, in the program's folder. */
#define BUILD_FILE_NAME "CMakeLists.txt"

/* Whether a program's file name can stand in the build file: CMake's
 * generated makefiles take no $ and no ; in a source's name. */
bool BuildFileTakesName(const char *name);

/* Whether a file's name (UTF-8) is short enough for the generators: at
 * most BUILD_FILE_NAME_LIMIT bytes. */
bool BuildFileNameFits(const char *name);

/* Whether a file's bytes are a build file this program wrote: its first
 * line names the saved program as BuildBuildFile names it. A save never
 * replaces a build file that is not. */
bool IsSavedBuildFile(const char *bytes, uint32_t size);

/* The build file of a program saved as program (its file name, UTF-8,
 * without the folder), with the resource script script beside it, or none
 * when script is null; UTF-8 with CR LF line ends. The target, and the
 * executable, take the name of the program without its extension where
 * that is a name CMake takes as it stands (letters, digits, _ . + -, at
 * most BUILD_TARGET_LIMIT of them, none of the names CMake keeps for its
 * own targets, such as all, install or ZERO_CHECK, in any case), and are
 * "program" otherwise. A script whose name holds ' ( ) or ` , which the
 * resource compiler's command does not carry, is compiled from a copy
 * that the build makes in its own folder. A program whose name does not end in .c is
 * compiled as C all the same. The buffer is cleared first. */
void BuildBuildFile(TextBuffer *file, const char *program, const char *script);

#endif
