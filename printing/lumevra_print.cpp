/* lumevra_print.cpp: the native command lumevra-print [FILE], print mode
 * for scripts without Wine. Writes the program text for FILE (or for the
 * start-up settings) to standard output, byte for byte what the program's
 * viewer shows (code page 1251, CR LF), and exits 0; a file that cannot be
 * read or is refused gives a message on standard error, in UTF-8, and exit
 * code 1. */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "codegen/platform.h"
#include "codegen/source.h"
#include "codegen/textbuf.h"
#include "printing/print.h"
#include "settingsfile/settingsfile.h"

WindowSystemCalls WindowSystem;

/* One byte more than a settings file may have, so a larger file is seen. */
static char FileBytes[SETTINGS_FILE_LIMIT + 1];

/* "lumevra-print: " and a message of code page 1251, as UTF-8, on stderr. */
static void Complain(const char *path, const char *message)
{
    static char text[2 * SETTINGS_MESSAGE_SIZE + 4096];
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

static bool ReadWholeFile(const char *path, uint32_t *size)
{
    FILE *f = fopen(path, "rb");
    if (f == NULL)
        return false;
    size_t n = fread(FileBytes, 1, sizeof FileBytes, f);
    bool failed = ferror(f) != 0;
    fclose(f);
    *size = (uint32_t)n;
    return !failed;
}

static const char Usage[] = "lumevra-print [ФАЙЛ.lumevra]";

int main(int argc, char **argv)
{
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        static char usage[256];
        TextBuffer line = {usage, sizeof usage, 0};
        TextClear(&line);
        AppendUtf8OfCp1251(&line, Usage, (uint32_t)strlen(Usage));
        TextAppend(&line, "\n");
        fwrite(line.text, 1, line.length, stdout);
        return 0;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        Complain(0, Usage);
        return 1;
    }
    const char *path = argc == 2 ? argv[1] : 0;
    uint32_t size = 0;
    if (path != 0 && !ReadWholeFile(path, &size)) {
        static char message[512];
        TextBuffer m = {message, sizeof message, 0};
        TextSet(&m, PrintReadFailure);
        TextAppend(&m, " (");
        TextAppend(&m, strerror(errno));
        TextAppend(&m, ").");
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
