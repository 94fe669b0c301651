/* print_mode.cpp: "lumevra.exe /print [--] [FILE | -]": the program text
 * for a settings file (or for the one on standard input, or for the
 * start-up settings) on standard output, byte for byte what the viewer
 * would show, with no window made, so that it runs with no display too.
 * The arguments, the names and kinds of file refused, and the messages are
 * those of the native lumevra-print. A failure goes to standard error and
 * gives exit code 1: as wide text when standard error is a console, as
 * UTF-8 when it is a file or a pipe (what a terminal on Linux shows under
 * Wine).
 */
#include "shell/shell.h"

#include "codegen/source.h"
#include "codegen/textbuf.h"
#include "files/files.h"
#include "printing/print.h"
#include "settingsfile/settingsfile.h"

/* One byte more than a settings file may have, so that a larger file is
 * refused as such by the reader. */
static char FileBytes[SETTINGS_FILE_LIMIT + 1];

static BOOL WriteAll(HANDLE handle, const char *bytes, DWORD size)
{
    DWORD written = 0;
    return handle != NULL && handle != INVALID_HANDLE_VALUE && WriteFile(handle, bytes, size, &written, 0) &&
           written == size;
}

/* A UTF-8 line on a standard handle: wide on a console, as it is else. */
static BOOL WriteLine(DWORD which, const TextBuffer &line)
{
    HANDLE handle = GetStdHandle(which);
    DWORD mode;
    if (handle != NULL && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        static WCHAR wide[4 * FILE_PATH_CAPACITY];
        int n = MultiByteToWideChar(CP_UTF8, 0, line.text, (int)line.length, wide, (int)(sizeof wide / sizeof wide[0]));
        DWORD written;
        return WriteConsoleW(handle, wide, (DWORD)n, &written, 0);
    }
    return WriteAll(handle, line.text, line.length);
}

/* "lumevra: FILE: message" and a line end on standard error; the path is
 * UTF-8, the message code page 1251. */
static void Complain(const char *path, const char *message)
{
    static char utf8[3 * FILE_PATH_CAPACITY + 4 * SETTINGS_MESSAGE_SIZE + 64];
    TextBuffer line = {utf8, sizeof utf8, 0};
    TextSet(&line, "lumevra: ");
    if (path != 0) {
        TextAppend(&line, path);
        TextAppend(&line, ": ");
    }
    AppendUtf8OfCp1251(&line, message, TextLength(message));
    TextAppend(&line, "\r\n");
    WriteLine(STD_ERROR_HANDLE, line);
}

/* The system's text for an error code, without its line end. */
static void SystemText(DWORD code, char *reason, DWORD size)
{
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, 0, code, 0, reason, size, 0);
    if (n == 0)
        n = (DWORD)wsprintfA(reason, "ошибка %lu", (unsigned long)code);
    while (n > 0 && (reason[n - 1] == '\r' || reason[n - 1] == '\n' || reason[n - 1] == ' '))
        reason[--n] = '\0';
}

/* The settings file's bytes into FileBytes: TRUE, or FALSE once the
 * failure has been told. */
static BOOL ReadSettingsBytes(const PrintRequest &request, const WCHAR *path, DWORD *size)
{
    const char *refusal = 0;
    DWORD error = request.fromStandardInput ? ReadStandardInput(FileBytes, sizeof FileBytes, size)
                                            : ReadFileBytes(path, FileBytes, sizeof FileBytes, size, &refusal);
    if (error == ERROR_FILE_TOO_LARGE) {
        *size = sizeof FileBytes;   /* the reader says what is wrong */
        return TRUE;
    }
    if (error == 0)
        return TRUE;
    if (refusal != 0) {
        Complain(request.path, refusal);
        return FALSE;
    }
    char message[512 + 64];
    lstrcpyA(message, PrintReadFailure);
    lstrcatA(message, ": ");
    SystemText(error, message + lstrlenA(message), 512);
    Complain(request.path, message);
    return FALSE;
}

enum { PRINT_ARGUMENTS_MAX = 8 };

int RunPrintMode(int count, WCHAR **arguments, const char *usage)
{
    /* The arguments as UTF-8 for the shared parser and the messages; a
     * path is opened by its wide text. */
    static char utf8[PRINT_ARGUMENTS_MAX][3 * FILE_PATH_CAPACITY];
    const char *texts[PRINT_ARGUMENTS_MAX];
    int n = count < PRINT_ARGUMENTS_MAX ? count : PRINT_ARGUMENTS_MAX;
    for (int i = 0; i < n; i++) {
        Utf8OfWide(arguments[i], utf8[i], sizeof utf8[i]);
        texts[i] = utf8[i];
    }
    PrintRequest request;
    ParsePrintArguments(n, texts, &request);
    if (count > n)
        request.command = PRINT_BAD_ARGUMENTS;
    if (request.command == PRINT_USAGE) {
        static char line[1024];
        TextBuffer text = {line, sizeof line, 0};
        TextClear(&text);
        AppendUtf8OfCp1251(&text, usage, TextLength(usage));
        TextAppend(&text, "\r\n");
        return WriteLine(STD_OUTPUT_HANDLE, text) ? 0 : 1;
    }
    if (request.command == PRINT_BAD_ARGUMENTS) {
        Complain(0, usage);
        return 1;
    }
    DWORD size = 0;
    const WCHAR *path = 0;
    for (int i = 0; i < n && request.path != 0; i++)
        if (texts[i] == request.path)
            path = arguments[i];
    if (request.path != 0 && !ReadSettingsBytes(request, path, &size))
        return 1;
    InstallPrintWindowSystem();
    static SettingsFileError refusal;
    if (!BuildPrintedProgram(request.path != 0 ? FileBytes : 0, size, &refusal)) {
        Complain(request.path, refusal.message);
        return 1;
    }
    if (!WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), SourceText.text, SourceText.length)) {
        Complain(0, "не удалось записать программу в стандартный вывод.");
        return 1;
    }
    return 0;
}
