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

#include <stddef.h>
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

/* Whether Windows forbids a name in the path, so that no file of that
 * name can exist there: a part of it (between / and \) holds one of
 * " * : < > ? | or a control character, or ends in a dot or a space ("."
 * and ".." aside). A drive ("C:") at the start and the prefixes \\?\ and
 * \\.\ are not parts. Linux allows all of these; "lumevra.exe /print"
 * refuses such a name with WindowsForbiddenNameMessage, where the system
 * would only say the name is wrong. */
bool WindowsForbidsName(const char *path);

/* What Windows finds wrong with one part of a path (n bytes, UTF-8), the
 * rule WindowsForbidsName applies to each part: nothing, a character it
 * does not allow (*which: the first such byte), or the dot or the space
 * the part ends with. */
enum NamePartFault { PART_ALLOWED, PART_FORBIDDEN_CHARACTER, PART_ENDS_WITH_DOT, PART_ENDS_WITH_SPACE };
NamePartFault WindowsFaultOfPart(const char *part, size_t n, char *which);
extern const char WindowsForbiddenNameMessage[];

/* ---- Patterns and folders of answers ---------------------------------- */

/* The length of the folder part of path: up to and with its last / or \
 * (or the colon of a drive, "C:x"); 0 when it has none. */
uint32_t FolderPartLength(const char *path);

/* Whether the last part of path holds '*' or '?', and whether a folder
 * part does (where no pattern is expanded). */
bool NameHasPattern(const char *path);
bool FolderHasPattern(const char *path);

/* Whether a file's name (one part, UTF-8) matches a pattern of one part:
 * '*' any run of characters, '?' one character (a UTF-8 character, or a
 * byte that is none), ASCII letters in either case, as Windows matches
 * them; a name beginning with '.' only when the pattern does too, as the
 * shell's patterns leave such files out. */
bool NameMatchesPattern(const char *name, const char *pattern);

/* Whether a file's name (one part) is that of a settings file a folder of
 * answers gives: it ends in ".lumevra" in any case and does not begin
 * with '.' (as "*.lumevra" would match it). */
bool IsAnswerFileName(const char *name);

/* The messages of a file refused by its kind, once the system has said
 * what it is. */
extern const char NotARegularFileMessage[];   /* a pipe, a device, a socket */
extern const char FolderNotFileMessage[];     /* a folder */
extern const char ReadOnlyFileMessage[];      /* a read-only file, not replaced */

#endif
