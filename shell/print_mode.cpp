/* print_mode.cpp: "lumevra.exe /print [FILE]": the program text for a
 * settings file (or for the start-up settings) on standard output, byte for
 * byte what the viewer would show, with no window made, so that it runs
 * with no display too. A failure goes to standard error and gives exit
 * code 1: as wide text when standard error is a console, as UTF-8 when it
 * is a file or a pipe (what a terminal on Linux shows under Wine).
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

/* "lumevra: FILE: message" and a line end on standard error; the message
 * is in code page 1251. */
static void Complain(const char *path, const char *message)
{
    static char line[2 * SETTINGS_MESSAGE_SIZE + 2 * MAX_PATH + 64];
    TextBuffer text = {line, sizeof line, 0};
    TextSet(&text, "lumevra: ");
    if (path != 0) {
        TextAppend(&text, path);
        TextAppend(&text, ": ");
    }
    TextAppend(&text, message);
    TextAppend(&text, "\r\n");

    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode;
    if (error != NULL && error != INVALID_HANDLE_VALUE && GetConsoleMode(error, &mode)) {
        static WCHAR wide[sizeof line];
        int n = MultiByteToWideChar(1251, 0, text.text, (int)text.length, wide, (int)(sizeof wide / sizeof wide[0]));
        DWORD written;
        WriteConsoleW(error, wide, (DWORD)n, &written, 0);
        return;
    }
    static char utf8[3 * sizeof line];
    TextBuffer out = {utf8, sizeof utf8, 0};
    TextClear(&out);
    AppendUtf8OfCp1251(&out, text.text, text.length);
    WriteAll(error, out.text, out.length);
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

int RunPrintMode(const char *path)
{
    DWORD size = 0;
    if (path != 0) {
        DWORD error = ReadFileBytes(path, FileBytes, sizeof FileBytes, &size);
        if (error == ERROR_FILE_TOO_LARGE) {
            size = sizeof FileBytes;   /* the reader says what is wrong */
        } else if (error != 0) {
            char message[512 + 64];
            lstrcpyA(message, PrintReadFailure);
            lstrcatA(message, ": ");
            SystemText(error, message + lstrlenA(message), 512);
            Complain(path, message);
            return 1;
        }
    }
    InstallPrintWindowSystem();
    static SettingsFileError refusal;
    if (!BuildPrintedProgram(path != 0 ? FileBytes : 0, size, &refusal)) {
        Complain(path, refusal.message);
        return 1;
    }
    if (!WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), SourceText.text, SourceText.length)) {
        Complain(0, "не удалось записать программу в стандартный вывод.");
        return 1;
    }
    return 0;
}

int RefusePrintArguments(const char *usage)
{
    Complain(0, usage);
    return 1;
}
