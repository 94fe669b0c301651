/* print.cpp: the portable part of print mode (see print.h): its window
 * system, its arguments, the buffer a file is read into, the wording of
 * its failures, and the build of the printed program. */
#include "printmode/print.h"

#include <string.h>

#include "codegen/platform.h"
#include "codegen/source.h"
#include "exercise/exercise.h"
#include "settings/options.h"
#include "text/textbuf.h"
#include "settingsfile/settingsfile.h"

char PrintFileBytes[SETTINGS_FILE_LIMIT];

static const char PrintReadFailure[] = "не удалось прочитать файл: ";
const char PrintWriteFailure[] = "не удалось записать программу в стандартный вывод.";

/* Nothing is shown and nothing is loaded: every handle is null, and the
 * procedures are never called. */
static void NoWindowText(WinHandle, const char *) {}
static WinHandle NoResource(WinHandle, uint32_t) { return 0; }
static WinHandle NoStockObject(int32_t) { return 0; }
static WinHandle NoMenu(WinHandle, const char *) { return 0; }
static WinHandle NoHandle() { return 0; }

void InstallPrintWindowSystem()
{
    const WindowSystemCalls none = {
        NoWindowText, NoResource, NoResource, NoStockObject, NoMenu,
        NoHandle, NoHandle, NoHandle,
        {0, 0, 0},
    };
    WindowSystem = none;
}

void ParsePrintArguments(int count, const char *const *arguments, PrintRequest *request)
{
    request->command = PRINT_PROGRAM;
    request->path = 0;
    request->fromStandardInput = false;
    request->csv = false;
    request->first = 0;
    request->wrong = 0;
    if (count >= 1 && strcmp(arguments[0], "--check") == 0) {
        int i = 1;
        if (i < count && strcmp(arguments[i], "--csv") == 0)
            request->csv = true, i++;
        if (i < count && strcmp(arguments[i], "--") == 0)
            i++;
        request->command = count - i >= 2 ? PRINT_CHECK : PRINT_BAD_ARGUMENTS;
        if (count - i < 2)
            request->wrong = count - i == 0 ? "после --check нужны файл упражнения и ответы к нему."
                                            : "после файла упражнения нужен хотя бы один ответ (файл, папка или шаблон).";
        request->first = i;
        return;
    }
    if (count == 1 && (strcmp(arguments[0], "--help") == 0 || strcmp(arguments[0], "-h") == 0)) {
        request->command = PRINT_USAGE;
        return;
    }
    int i = 0;
    if (i < count && strcmp(arguments[i], "--") == 0)
        i++;
    if (i < count) {
        request->path = arguments[i];
        request->fromStandardInput = strcmp(arguments[i], "-") == 0 && i == 0;
        i++;
    }
    if (i < count) {
        request->command = PRINT_BAD_ARGUMENTS;
        request->wrong = "файл для печати программы берётся один.";
    }
}

bool BuildPrintedProgram(const char *bytes, uint32_t size, SettingsFileError *error)
{
    /* As the program starts: the file's program in place of the default
     * one, which is built only when there is no file or it is refused. */
    InitSettings();
    static SettingsImage image;
    static Exercise exercise;   /* an exercise's file prints its settings' program */
    if (bytes == 0 || !ParseExerciseFile(bytes, size, &image, &exercise, error)) {
        BuildStartupSource();
        return bytes == 0;
    }
    CommitSettingsImage(image);
    return true;
}

void DescribeFailedRead(const PrintRead &read, TextBuffer *message)
{
    if (read.end == PRINT_READ_TOO_LARGE) {
        TextSet(message, SettingsFileTooLarge);
    } else if (read.end == PRINT_READ_REFUSED) {
        TextSet(message, read.refusal);
    } else {
        /* One text for one cause, whatever system said it: the report of
         * either printer reads the same. */
        static const char *const Failures[] = {
            "такого файла нет.",                    /* READ_NOT_FOUND */
            "нет доступа к файлу.",                 /* READ_ACCESS_DENIED */
            "файл занят другой программой.",        /* READ_IN_USE */
            "путь к файлу длиннее, чем берёт система.",   /* READ_NAME_TOO_LONG */
            "ошибка диска или устройства.",         /* READ_DEVICE_ERROR */
        };
        TextSet(message, PrintReadFailure);
        if (read.failure < READ_OTHER_FAILURE)
            TextAppend(message, Failures[read.failure]);
        else
            TextAppendFormat(message, "ошибка системы, код %lu.", read.code);
    }
}

bool BuildPrintedProgramOfRead(const PrintRead *read, TextBuffer *message)
{
    TextClear(message);
    if (read != 0 && read->end != PRINT_READ_WHOLE) {
        DescribeFailedRead(*read, message);
        return false;
    }
    static SettingsFileError error;
    if (!BuildPrintedProgram(read != 0 ? PrintFileBytes : 0, read != 0 ? read->size : 0, &error)) {
        TextSet(message, error.message);
        return false;
    }
    return true;
}

const char *PrintedProgramRefusal(const PrintRead *read)
{
    InstallPrintWindowSystem();
    static char text[SETTINGS_MESSAGE_SIZE + 512];
    TextBuffer message = {text, sizeof text, 0};
    return BuildPrintedProgramOfRead(read, &message) ? 0 : message.text;
}
