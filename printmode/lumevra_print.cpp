/* lumevra_print.cpp: the native command lumevra-print [--] [FILE | -],
 * print mode's front end for scripts without Wine (the shared part is
 * print.cpp). Writes the program text for FILE,
 * for the settings file on standard input ("-"), or for the start-up
 * settings to standard output, byte for byte what the program's viewer
 * shows (code page 1251, CR LF), and exits 0; a file that cannot be read
 * or is refused gives a message on standard error, in UTF-8, and exit
 * code 1. It takes the same arguments as "lumevra.exe /print" and refuses
 * the same names and kinds of file with the same messages: a device name
 * of Windows, a process's own stream, a folder, anything but a regular
 * file. Only the reading is its own (POSIX calls). */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "codegen/platform.h"
#include "codegen/source.h"
#include "text/textbuf.h"
#include "paths/paths.h"
#include "printmode/print.h"
#include "settingsfile/settingsfile.h"

WindowSystemCalls WindowSystem;

/* "lumevra-print: " and a message of code page 1251, as UTF-8, on stderr. */
static void Complain(const char *path, const char *message)
{
    static char text[2 * SETTINGS_MESSAGE_SIZE + 3 * 4096 + 64];
    TextBuffer out = {text, sizeof text, 0};
    TextSet(&out, "lumevra-print: ");
    if (path != 0) {
        TextAppend(&out, path);   /* the name as the system gave it */
        TextAppend(&out, ": ");
    }
    AppendUtf8OfCp1251(&out, message, (uint32_t)strlen(message));
    TextAppend(&out, "\n");
    fwrite(out.text, 1, out.length, stderr);
}

/* Reads one chunk, again when a signal cut it short. */
static ssize_t ReadSome(int fd, char *bytes, size_t n)
{
    ssize_t got;
    do
        got = read(fd, bytes, n);
    while (got < 0 && errno == EINTR);
    return got;
}

/* A failure of the system's, with its text. */
static void ReadFailed(PrintRead *result)
{
    result->end = PRINT_READ_FAILED;
    result->reason = strerror(errno);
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

/* Reads the file at path whole. Nothing but a regular file is opened for
 * reading: the name is looked at first, and the file is opened without
 * waiting for a writer and looked at again. */
static void ReadWholeFile(const char *path, PrintRead *result)
{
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

static const char Usage[] = "lumevra-print [--] [ФАЙЛ.lumevra | -]";

/* The batch check's side: its files by name, its report on stdout. */
static char **CheckArguments;

static void ReadCheckFile(int argument, PrintRead *result)
{
    *result = PrintRead{PRINT_READ_WHOLE, 0, 0, 0};
    ReadWholeFile(CheckArguments[argument], result);
}

static bool WriteReport(const char *bytes, uint32_t size)
{
    return fwrite(bytes, 1, size, stdout) == size && fflush(stdout) == 0;
}

int main(int argc, char **argv)
{
    PrintRequest request;
    ParsePrintArguments(argc - 1, argv + 1, &request);
    if (request.command == PRINT_CHECK) {
        CheckArguments = argv + 1;
        const CheckFrontEnd end = {ReadCheckFile, WriteReport, Complain};
        return RunExerciseCheck(request, argc - 1, argv + 1, end);
    }
    if (request.command != PRINT_PROGRAM) {
        static char usage[256];
        TextBuffer line = {usage, sizeof usage, 0};
        TextClear(&line);
        if (request.command == PRINT_BAD_ARGUMENTS)
            TextAppend(&line, "lumevra-print: ");
        AppendUtf8OfCp1251(&line, Usage, (uint32_t)strlen(Usage));
        TextAppend(&line, "\n");
        fwrite(line.text, 1, line.length, request.command == PRINT_USAGE ? stdout : stderr);
        return request.command == PRINT_USAGE ? 0 : 1;
    }
    PrintRead file = {PRINT_READ_WHOLE, 0, 0, 0};
    if (request.fromStandardInput)
        ReadToEnd(0, &file);
    else if (request.path != 0)
        ReadWholeFile(request.path, &file);
    const char *refusal = PrintedProgramRefusal(request.path != 0 ? &file : 0);
    if (refusal != 0) {
        Complain(request.path, refusal);
        return 1;
    }
    if (fwrite(SourceText.text, 1, SourceText.length, stdout) != SourceText.length || fflush(stdout) != 0) {
        Complain(0, PrintWriteFailure);
        return 1;
    }
    return 0;
}
