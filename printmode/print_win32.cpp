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
 * lumevra-print (check.cpp), with the answers of a folder or a pattern
 * listed by the system's calls (answers.cpp). One difference from the
 * native command it cannot help: a name that Windows forbids (paths/) is
 * refused, where Linux has such files.
 */
#include "printmode/print_win32.h"

#include "codegen/source.h"
#include "text/textbuf.h"
#include "files/files.h"
#include "paths/paths.h"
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
        AppendShownName(&line, path);
        TextAppend(&line, ": ");
    }
    AppendUtf8OfCp1251(&line, message, TextLength(message));
    TextAppend(&line, "\r\n");
    WriteLine(STD_ERROR_HANDLE, line);
}

/* The cause of a failure of the system's, by its code. */
static PrintReadFailure FailureOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND: case ERROR_PATH_NOT_FOUND: case ERROR_INVALID_DRIVE: case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
        return READ_NOT_FOUND;
    case ERROR_ACCESS_DENIED:
        return READ_ACCESS_DENIED;
    case ERROR_SHARING_VIOLATION: case ERROR_LOCK_VIOLATION:
        return READ_IN_USE;
    case ERROR_FILENAME_EXCED_RANGE: case ERROR_BUFFER_OVERFLOW:
        return READ_NAME_TOO_LONG;
    case ERROR_CRC: case ERROR_READ_FAULT: case ERROR_GEN_FAILURE: case ERROR_IO_DEVICE: case ERROR_NOT_READY:
        return READ_DEVICE_ERROR;
    default:
        return READ_OTHER_FAILURE;
    }
}

/* The settings file (or the standard input) read into PrintFileBytes:
 * the file at path, whose name is utf8. */
static void ReadPrintFile(const PrintRequest &request, const WCHAR *path, const char *utf8, PrintRead *result)
{
    DWORD size = 0;
    const char *refusal = 0;
    DWORD error = 0;
    if (request.fromStandardInput) {
        error = ReadStandardInput(PrintFileBytes, sizeof PrintFileBytes, &size);
    } else if (RefusedPathName(utf8) == PATH_ACCEPTED && WindowsForbidsName(utf8)) {
        refusal = WindowsForbiddenNameMessage;
        error = ERROR_INVALID_NAME;
    } else {
        error = ReadFileBytes(path, PrintFileBytes, sizeof PrintFileBytes, &size, &refusal);
    }
    if (error == ERROR_INVALID_NAME && refusal == 0)
        refusal = WindowsForbiddenNameMessage;   /* not the system's bare "wrong name" */
    result->size = size;
    result->refusal = refusal;
    result->failure = FailureOf(error);
    result->code = error;
    if (error == 0)
        result->end = PRINT_READ_WHOLE;
    else if (error == ERROR_FILE_TOO_LARGE)
        result->end = PRINT_READ_TOO_LARGE;
    else if (refusal != 0)
        result->end = PRINT_READ_REFUSED;
    else
        result->end = PRINT_READ_FAILED;
}

/* A command line has at most 32,767 characters (the system's limit), so
 * it holds at most 16,384 arguments, each of them at most 3 bytes of UTF-8
 * a character: a larger class comes by a folder or a pattern. */
enum { PRINT_ARGUMENTS_MAX = 16384, PRINT_ARGUMENT_BYTES = 3 * 32768 + PRINT_ARGUMENTS_MAX };

/* The batch check's side: its files by their wide names, its report on
 * standard output. */
static WCHAR **CheckPaths;

static void ReadCheckFile(const ClassAnswer &answer, PrintRead *result)
{
    /* A file found in a folder or by a pattern has a name the system gave
     * in wide characters, which its UTF-8 gives back whole. */
    static WCHAR found[FILE_PATH_CAPACITY];
    const WCHAR *path = CheckPaths[answer.argument];
    if (answer.found) {
        int n = MultiByteToWideChar(CP_UTF8, 0, answer.name, -1, found, FILE_PATH_CAPACITY);
        found[n > 0 ? n - 1 : 0] = 0;
        path = found;
    }
    PrintRequest request = {PRINT_CHECK, 0, false, false, 0, 0};
    ReadPrintFile(request, path, answer.name, result);
}

static bool WriteReport(const char *bytes, uint32_t size)
{
    return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes, size);
}

static ArgumentKind KindOfArgument(int argument)
{
    const char *refusal = RefusedFile(CheckPaths[argument]);
    if (refusal == FolderNotFileMessage)
        return ARGUMENT_FOLDER;
    if (refusal != 0 || GetFileAttributesW(CheckPaths[argument]) != INVALID_FILE_ATTRIBUTES)
        return ARGUMENT_OTHER;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME
               ? ARGUMENT_MISSING : ARGUMENT_OTHER;
}

/* The entries of a folder (or of the folder of a pattern), matched by the
 * program itself (answers.cpp), not by the system's rules of old short
 * names. */
static bool ListFolder(int argument, bool pattern, void (*found)(const char *name, bool folder))
{
    static WCHAR search[FILE_PATH_CAPACITY];
    const WCHAR *path = CheckPaths[argument];
    int n = lstrlenW(path);
    if (pattern)
        while (n > 0 && path[n - 1] != L'\\' && path[n - 1] != L'/' && !(n == 2 && path[1] == L':'))
            n--;
    if (n + 3 > FILE_PATH_CAPACITY)
        return false;
    lstrcpynW(search, path, n + 1);
    if (n > 0 && search[n - 1] != L'\\' && search[n - 1] != L'/' && !(n == 2 && search[1] == L':'))
        search[n++] = L'\\';
    lstrcpyW(search + n, L"*");
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(search, &entry);
    if (find == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;   /* a folder with nothing in it */
    static char name[3 * MAX_PATH + 1];
    do {
        if (lstrcmpW(entry.cFileName, L".") == 0 || lstrcmpW(entry.cFileName, L"..") == 0)
            continue;
        Utf8OfWide(entry.cFileName, name, sizeof name);
        found(name, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return true;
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
        if (request.wrong != 0)
            Complain(0, request.wrong);
        Complain(0, usage);
        return 1;
    }
    if (request.command == PRINT_CHECK) {
        CheckPaths = arguments;
        const CheckFrontEnd end = {ReadCheckFile, WriteReport, Complain, KindOfArgument, ListFolder, true};
        return RunExerciseCheck(request, n, texts, end);
    }
    const WCHAR *path = 0;
    for (int i = 0; i < n && request.path != 0; i++)
        if (texts[i] == request.path)
            path = arguments[i];
    PrintRead file = {PRINT_READ_WHOLE, 0, 0, READ_NOT_FOUND, 0};
    if (request.path != 0)
        ReadPrintFile(request, path, request.path, &file);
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
