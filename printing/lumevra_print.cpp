/* lumevra_print.cpp: the native command lumevra-print [--] [FILE | -],
 * print mode for scripts without Wine. Writes the program text for FILE,
 * for the settings file on standard input ("-"), or for the start-up
 * settings to standard output, byte for byte what the program's viewer
 * shows (code page 1251, CR LF), and exits 0; a file that cannot be read
 * or is refused gives a message on standard error, in UTF-8, and exit
 * code 1. It takes the same arguments as "lumevra.exe /print" and refuses
 * the same names and kinds of file with the same messages: a device name
 * of Windows, a process's own stream, a folder, anything but a regular
 * file. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "codegen/platform.h"
#include "codegen/source.h"
#include "codegen/textbuf.h"
#include "paths/paths.h"
#include "printing/print.h"
#include "settingsfile/settingsfile.h"

WindowSystemCalls WindowSystem;

/* One byte more than a settings file may have, so a larger file is seen. */
static char FileBytes[SETTINGS_FILE_LIMIT + 1];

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

/* Reads from a descriptor to its end, at most sizeof FileBytes bytes. */
static bool ReadToEnd(int fd, uint32_t *size)
{
    size_t total = 0;
    while (total < sizeof FileBytes) {
        ssize_t n = read(fd, FileBytes + total, sizeof FileBytes - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        total += (size_t)n;
    }
    *size = (uint32_t)total;
    return true;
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

/* Reads the file at path whole: true, or false with *refusal set to a
 * message of the program's own (or 0, errno then telling why). Nothing but
 * a regular file is opened for reading: the name is looked at first, and
 * the file is opened without waiting for a writer and looked at again. */
static bool ReadWholeFile(const char *path, uint32_t *size, const char **refusal)
{
    *refusal = 0;
    PathRefusal byName = RefusedPathName(path);
    if (byName != PATH_ACCEPTED) {
        *refusal = PathRefusalMessage(byName);
        return false;
    }
    struct stat st;
    if (stat(path, &st) != 0)
        return false;
    if ((*refusal = RefusedKind(st)) != 0)
        return false;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool read = fstat(fd, &st) == 0;
    if (read && (*refusal = RefusedKind(st)) != 0)
        read = false;
    if (read) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        read = ReadToEnd(fd, size);
    }
    int saved = errno;
    close(fd);
    errno = saved;
    return read;
}

static const char Usage[] = "lumevra-print [--] [ФАЙЛ.lumevra | -]";

int main(int argc, char **argv)
{
    PrintRequest request;
    ParsePrintArguments(argc - 1, argv + 1, &request);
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
    const char *path = request.path;
    uint32_t size = 0;
    const char *refusal = 0;
    bool read = path == 0 || (request.fromStandardInput ? ReadToEnd(0, &size) : ReadWholeFile(path, &size, &refusal));
    if (!read) {
        static char message[512];
        TextBuffer m = {message, sizeof message, 0};
        if (refusal != 0) {
            TextSet(&m, refusal);
        } else {
            TextSet(&m, PrintReadFailure);
            TextAppend(&m, " (");
            TextAppend(&m, strerror(errno));
            TextAppend(&m, ").");
        }
        Complain(path, m.text);
        return 1;
    }
    InstallPrintWindowSystem();
    SettingsFileError error;
    if (!BuildPrintedProgram(path ? FileBytes : 0, size, &error)) {
        Complain(path, error.message);
        return 1;
    }
    if (fwrite(SourceText.text, 1, SourceText.length, stdout) != SourceText.length || fflush(stdout) != 0) {
        Complain(0, "не удалось записать программу в стандартный вывод.");
        return 1;
    }
    return 0;
}
