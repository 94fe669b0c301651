/* paths.h: what the program refuses in a file's name before it opens
 * anything, and the messages of files that are no settings files by their
 * kind, the same in the program and in the native print command.
 *
 * A path is a byte string as the system gave it (UTF-8 on Linux; the
 * Windows program hands its wide paths over as UTF-8); only ASCII is
 * looked at, so any encoding of the rest will do. The messages are Russian,
 * in code page 1251, and begin with a small letter, to follow "FILE: ".
 * Portable code.
 */
#ifndef LUMEVRA_PATHS_PATHS_H
#define LUMEVRA_PATHS_PATHS_H

#include <stdint.h>

/* Why a path is refused by its name alone. */
enum PathRefusal {
    PATH_ACCEPTED,
    PATH_EMPTY,            /* "" */
    PATH_DEVICE_NAME,      /* aux, con.lumevra, COM1.txt, ... */
    PATH_STANDARD_STREAM,  /* /dev/stdin, /dev/fd/0, /proc/self/fd/3, ... */
};

/* The reason a path is refused by its name, or PATH_ACCEPTED: a reserved
 * device name of Windows in its last part (CON, PRN, AUX, NUL, COM1 to
 * COM9, LPT1 to LPT9, CONIN$, CONOUT$, in any case, with any extension,
 * trailing spaces before the extension ignored: such a file cannot exist
 * on Windows, and opening the name opens a device there, and under Wine a
 * serial port), or one of the process's own streams on Linux (/dev/stdin,
 * /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N: under Wine the
 * Wine server would open it, not the program, and it would be the
 * server's stream). */
PathRefusal RefusedPathName(const char *path);

/* The message of a refusal by name (not of PATH_ACCEPTED). */
const char *PathRefusalMessage(PathRefusal refusal);

/* The messages of a file refused by its kind, once the system has said
 * what it is. */
extern const char NotARegularFileMessage[];   /* a pipe, a device, a socket */
extern const char FolderNotFileMessage[];     /* a folder */
extern const char ReadOnlyFileMessage[];      /* a read-only file, not replaced */

#endif
