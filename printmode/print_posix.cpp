/* print_posix.cpp: print mode's reading by POSIX calls (see
 * print_posix.h), for the native lumevra-print. The names and kinds of
 * file it refuses and the words of its failures are those of
 * "lumevra.exe /print". */
#include "printmode/print_posix.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "paths/paths.h"

/* Reads one chunk, again when a signal cut it short. */
static ssize_t ReadSome(int fd, char *bytes, size_t n)
{
    ssize_t got;
    do
        got = read(fd, bytes, n);
    while (got < 0 && errno == EINTR);
    return got;
}

/* A failure of the system's, by the cause its errno gives. */
static void ReadFailed(PrintRead *result)
{
    int error = errno;
    result->end = PRINT_READ_FAILED;
    result->code = (unsigned long)error;
    switch (error) {
    case ENOENT: case ENOTDIR:      result->failure = READ_NOT_FOUND; break;
    case EACCES: case EPERM:        result->failure = READ_ACCESS_DENIED; break;
    case EBUSY: case ETXTBSY:       result->failure = READ_IN_USE; break;
    case ENAMETOOLONG:              result->failure = READ_NAME_TOO_LONG; break;
    case EIO: case ENXIO: case ENODEV: result->failure = READ_DEVICE_ERROR; break;
    default:                        result->failure = READ_OTHER_FAILURE; break;
    }
}

/* Reads from a descriptor to its end into PrintFileBytes; a byte more
 * than it holds makes the file too large. */
static void ReadToEnd(int fd, PrintRead *result)
{
    size_t total = 0;
    result->end = PRINT_READ_WHOLE;
    while (total < sizeof PrintFileBytes) {
        ssize_t n = ReadSome(fd, PrintFileBytes + total, sizeof PrintFileBytes - total);
        if (n < 0) {
            ReadFailed(result);
            break;
        }
        if (n == 0)
            break;
        total += (size_t)n;
    }
    char more;
    if (result->end == PRINT_READ_WHOLE && total == sizeof PrintFileBytes && ReadSome(fd, &more, 1) > 0)
        result->end = PRINT_READ_TOO_LARGE;
    result->size = (uint32_t)total;
}

void ReadPosixStandardInput(PrintRead *result)
{
    *result = PrintRead{PRINT_READ_WHOLE, 0, 0, READ_NOT_FOUND, 0};
    ReadToEnd(0, result);
}

/* The message of a file refused by its kind, or 0 for a regular file. */
static const char *RefusedKind(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return FolderNotFileMessage;
    if (!S_ISREG(st.st_mode))
        return NotARegularFileMessage;
    return 0;
}

static void Refused(PrintRead *result, const char *refusal)
{
    result->end = PRINT_READ_REFUSED;
    result->refusal = refusal;
}

void ReadPosixFile(const char *path, PrintRead *result)
{
    *result = PrintRead{PRINT_READ_WHOLE, 0, 0, READ_NOT_FOUND, 0};
    PathRefusal byName = RefusedPathName(path);
    if (byName != PATH_ACCEPTED) {
        Refused(result, PathRefusalMessage(byName));
        return;
    }
    struct stat st;
    if (stat(path, &st) != 0) {
        ReadFailed(result);
        return;
    }
    if (RefusedKind(st) != 0) {
        Refused(result, RefusedKind(st));
        return;
    }
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        ReadFailed(result);
        return;
    }
    if (fstat(fd, &st) != 0) {
        ReadFailed(result);
    } else if (RefusedKind(st) != 0) {
        Refused(result, RefusedKind(st));
    } else {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        ReadToEnd(fd, result);
    }
    close(fd);
}

/* ---- The batch check's side ------------------------------------------- */

static const char *const *CheckArguments;

static void ReadAnswer(const ClassAnswer &answer, PrintRead *result)
{
    ReadPosixFile(answer.name, result);
}

static ArgumentKind KindOf(int argument)
{
    struct stat st;
    if (stat(CheckArguments[argument], &st) != 0)
        return errno == ENOENT ? ARGUMENT_MISSING : ARGUMENT_OTHER;
    return S_ISDIR(st.st_mode) ? ARGUMENT_FOLDER : ARGUMENT_OTHER;
}

static bool ListFolder(int argument, bool pattern, void (*found)(const char *name, bool folder))
{
    static char folder[4096 + 2];
    const char *path = CheckArguments[argument];
    size_t n = pattern ? FolderPartLength(path) : strlen(path);
    if (n >= sizeof folder - 1)
        return false;
    memcpy(folder, path, n);
    if (n == 0)
        folder[n++] = '.';
    folder[n] = '\0';
    DIR *dir = opendir(folder);
    if (dir == 0)
        return false;
    int fd = dirfd(dir);
    for (struct dirent *entry; (entry = readdir(dir)) != 0;) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        /* A folder is left out by what it is, not by what it is called. */
        struct stat st;
        bool isFolder = fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        found(entry->d_name, isFolder);
    }
    closedir(dir);
    return true;
}

CheckFrontEnd PosixCheckFrontEnd(const char *const *arguments, bool (*write)(const char *bytes, uint32_t size),
                                 void (*complain)(const char *path, const char *message))
{
    CheckArguments = arguments;
    return CheckFrontEnd{ReadAnswer, write, complain, KindOf, ListFolder, false};
}
