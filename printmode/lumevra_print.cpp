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
 * file. Only the reading is its own (POSIX calls, print_posix.cpp). */
#include <stdio.h>
#include <string.h>

#include "codegen/platform.h"
#include "codegen/source.h"
#include "text/textbuf.h"
#include "printmode/print.h"
#include "printmode/print_posix.h"
#include "settingsfile/settingsfile.h"

WindowSystemCalls WindowSystem;

/* "lumevra-print: " and a message of code page 1251, as UTF-8, on stderr. */
static void Complain(const char *path, const char *message)
{
    static char text[2 * SETTINGS_MESSAGE_SIZE + 3 * 4096 + 64];
    TextBuffer out = {text, sizeof text, 0};
    TextSet(&out, "lumevra-print: ");
    if (path != 0) {
        AppendShownName(&out, path);   /* the name as the system gave it, its controls escaped */
        TextAppend(&out, ": ");
    }
    AppendUtf8OfCp1251(&out, message, (uint32_t)strlen(message));
    TextAppend(&out, "\n");
    fwrite(out.text, 1, out.length, stderr);
}

static const char Usage[] = "Запуск:\n"
                            "  lumevra-print [--] [ФАЙЛ.lumevra | -]    текст программы для параметров файла\n"
                            "  lumevra-print --check [--csv] [--] УПРАЖНЕНИЕ ОТВЕТ...\n"
                            "                                           проверка ответов класса (файлы, папки, шаблоны)\n"
                            "  lumevra-print --help                     эта справка";

static bool WriteReport(const char *bytes, uint32_t size)
{
    return fwrite(bytes, 1, size, stdout) == size && fflush(stdout) == 0;
}

int main(int argc, char **argv)
{
    PrintRequest request;
    ParsePrintArguments(argc - 1, argv + 1, &request);
    if (request.command == PRINT_CHECK) {
        const CheckFrontEnd end = PosixCheckFrontEnd(argv + 1, WriteReport, Complain);
        return RunExerciseCheck(request, argc - 1, argv + 1, end);
    }
    if (request.command != PRINT_PROGRAM) {
        static char usage[1024];
        TextBuffer line = {usage, sizeof usage, 0};
        TextClear(&line);
        if (request.command == PRINT_BAD_ARGUMENTS) {
            TextAppend(&line, "lumevra-print: ");
            if (request.wrong != 0) {
                AppendUtf8OfCp1251(&line, request.wrong, (uint32_t)strlen(request.wrong));
                TextAppend(&line, "\n");
            }
        }
        AppendUtf8OfCp1251(&line, Usage, (uint32_t)strlen(Usage));
        TextAppend(&line, "\n");
        fwrite(line.text, 1, line.length, request.command == PRINT_USAGE ? stdout : stderr);
        return request.command == PRINT_USAGE ? 0 : 1;
    }
    PrintRead file = {PRINT_READ_WHOLE, 0, 0, READ_NOT_FOUND, 0};
    if (request.fromStandardInput)
        ReadPosixStandardInput(&file);
    else if (request.path != 0)
        ReadPosixFile(request.path, &file);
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
