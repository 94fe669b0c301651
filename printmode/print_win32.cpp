/* print_win32.cpp: "lumevra.exe /print [--] [FILE | -]", print mode's
 * front end in the program (the shared part is print.cpp): the program
 * text for a settings file (or for the one on standard input, or for the
 * start-up settings) on standard output, byte for byte what the viewer
 * would show, with no window made, so that it runs with no display too.
 * The arguments, the names and kinds of file refused, and the messages are
 * those of the native lumevra-print; only the reading (the program's own
 * file calls, files/) is its own. A failure goes to standard error and
 * gives exit code 1: as wide text when standard error is a console, as
 * UTF-8 when it is a file or a pipe (what a terminal on Linux shows under
 * Wine). "/print --check" is the batch check of exercises, as in
 * lumevra-print (check.cpp).
 */
#include "printmode/print_win32.h"

#include "codegen/source.h"
#include "text/textbuf.h"
#include "errors/errors.h"
#include "files/files.h"
#include "printmode/print.h"
#include "settingsfile/settingsfile.h"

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

/* The settings file (or the standard input) read into PrintFileBytes. */
static void ReadPrintFile(const PrintRequest &request, const WCHAR *path, PrintRead *result)
{
    static char reason[512];
    DWORD size = 0;
    const char *refusal = 0;
    DWORD error = request.fromStandardInput ? ReadStandardInput(PrintFileBytes, sizeof PrintFileBytes, &size)
                                            : ReadFileBytes(path, PrintFileBytes, sizeof PrintFileBytes, &size, &refusal);
    result->size = size;
    result->refusal = refusal;
    result->reason = reason;
    if (error == 0) {
        result->end = PRINT_READ_WHOLE;
    } else if (error == ERROR_FILE_TOO_LARGE) {
        result->end = PRINT_READ_TOO_LARGE;
    } else if (refusal != 0) {
        result->end = PRINT_READ_REFUSED;
    } else {
        result->end = PRINT_READ_FAILED;
        if (SystemErrorText(error, reason, sizeof reason, SYSTEM_TEXT_TRIMMED) == 0)
            wsprintfA(reason, "ошибка %lu", (unsigned long)error);
    }
}

/* Enough for the answers of several classes at once. */
enum { PRINT_ARGUMENTS_MAX = 1024, PRINT_ARGUMENT_BYTES = 1 << 21 };

/* The batch check's side: its files by their wide names, its report on
 * standard output. */
static WCHAR **CheckPaths;

static void ReadCheckFile(int argument, PrintRead *result)
{
    PrintRequest request = {PRINT_CHECK, 0, false, false, 0};
    ReadPrintFile(request, CheckPaths[argument], result);
}

static bool WriteReport(const char *bytes, uint32_t size)
{
    return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes, size);
}

int RunPrintMode(int count, WCHAR **arguments, const char *usage)
{
    /* The arguments as UTF-8 for the shared parser and the messages; a
     * path is opened by its wide text. */
    static char utf8[PRINT_ARGUMENT_BYTES];
    static const char *texts[PRINT_ARGUMENTS_MAX];
    int n = count < PRINT_ARGUMENTS_MAX ? count : PRINT_ARGUMENTS_MAX;
    int used = 0;
    for (int i = 0; i < n; i++) {
        int room = (int)sizeof utf8 - used;
        if (room < 4) {
            n = i;   /* the rest are too many */
            break;
        }
        int capacity = room < 3 * FILE_PATH_CAPACITY ? room : 3 * FILE_PATH_CAPACITY;
        Utf8OfWide(arguments[i], utf8 + used, capacity);
        texts[i] = utf8 + used;
        used += TextLength(texts[i]) + 1;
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
    if (request.command == PRINT_CHECK) {
        CheckPaths = arguments;
        const CheckFrontEnd end = {ReadCheckFile, WriteReport, Complain};
        return RunExerciseCheck(request, n, texts, end);
    }
    const WCHAR *path = 0;
    for (int i = 0; i < n && request.path != 0; i++)
        if (texts[i] == request.path)
            path = arguments[i];
    PrintRead file = {PRINT_READ_WHOLE, 0, 0, 0};
    if (request.path != 0)
        ReadPrintFile(request, path, &file);
    const char *refusal = PrintedProgramRefusal(request.path != 0 ? &file : 0);
    if (refusal != 0) {
        Complain(request.path, refusal);
        return 1;
    }
    if (!WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), SourceText.text, SourceText.length)) {
        Complain(0, PrintWriteFailure);
        return 1;
    }
    return 0;
}
