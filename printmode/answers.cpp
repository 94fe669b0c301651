/* answers.cpp: the answers of a batch check (see print.h, ListClass):
 * each argument after the exercise as it stands, or the settings files of
 * the folder it names, or the files that match its pattern, which the
 * front end lists with its system's calls. Windows programs expand their
 * patterns themselves (its command shell passes them on as they are), and
 * a class of thousands does not fit on its command line: by a folder or a
 * pattern it is one argument. Portable code.
 */
#include "printmode/print.h"

#include <stdlib.h>
#include <string.h>

#include "paths/paths.h"

const char ClassTooLarge[] = "ответов больше, чем берёт одна проверка (65 536): проверьте класс по частям.";

static const char NoAnswerFiles[] = "в папке нет файлов .lumevra.";
static const char NoMatch[] = "ни один файл не подходит под шаблон.";
static const char FolderUnread[] = "не удалось прочитать папку.";
static const char PatternInFolder[] = "знаки * и ? раскрываются только в имени файла, а не в папках.";

/* The class as it is listed, and what the entries of the folder being
 * listed are joined to. */
static struct {
    ClassAnswer answers[CLASS_ANSWERS_MAX];
    char names[CLASS_NAME_BYTES];
    int count;
    uint32_t used;
    bool full;
    int argument;          /* the argument being listed */
    const char *folder;    /* its text before each entry's name */
    uint32_t folderLength;
    char separator;        /* after the folder, or 0 */
    const char *pattern;   /* the pattern, or null for a folder's files */
} Class;

static void Add(const char *name, int argument, bool found, const char *refusal)
{
    if (Class.count == CLASS_ANSWERS_MAX) {
        Class.full = true;
        return;
    }
    ClassAnswer &a = Class.answers[Class.count++];
    a.name = name;
    a.argument = argument;
    a.found = found;
    a.refusal = refusal;
}

/* An entry of the folder being listed: an answer when it is a file of the
 * folder's kind or matches the pattern. */
static void Found(const char *entry, bool folder)
{
    if (folder || (Class.pattern != 0 ? !NameMatchesPattern(entry, Class.pattern) : !IsAnswerFileName(entry)))
        return;
    uint32_t length = (uint32_t)strlen(entry);
    uint32_t size = Class.folderLength + (Class.separator != 0) + length + 1;
    if (size > sizeof Class.names - Class.used) {
        Class.full = true;
        return;
    }
    char *name = Class.names + Class.used;
    uint32_t n = Class.folderLength;
    memcpy(name, Class.folder, n);
    if (Class.separator != 0)
        name[n++] = Class.separator;
    memcpy(name + n, entry, length + 1);
    Class.used += size;
    Add(name, Class.argument, true, 0);
}

static int ByName(const void *a, const void *b)
{
    return strcmp(((const ClassAnswer *)a)->name, ((const ClassAnswer *)b)->name);
}

/* The answers of argument i, a folder (pattern false) or a pattern. */
static void ListArgument(const CheckFrontEnd &end, int i, const char *argument, bool pattern)
{
    Class.argument = i;
    Class.folder = argument;
    Class.folderLength = pattern ? FolderPartLength(argument) : (uint32_t)strlen(argument);
    Class.pattern = pattern ? argument + Class.folderLength : 0;
    Class.separator = 0;
    char last = Class.folderLength > 0 ? argument[Class.folderLength - 1] : '/';
    if (!pattern && last != '/' && last != '\\' && !(Class.folderLength == 2 && last == ':'))
        Class.separator = end.windowsSeparators && strchr(argument, '\\') != 0 ? '\\' : '/';
    int first = Class.count;
    if (!end.list(i, pattern, Found)) {
        Class.count = first;
        Add(argument, i, false, FolderUnread);
        return;
    }
    if (Class.count == first)
        Add(argument, i, false, pattern ? NoMatch : NoAnswerFiles);
    qsort(Class.answers + first, (size_t)(Class.count - first), sizeof Class.answers[0], ByName);
}

bool ListClass(const PrintRequest &request, int count, const char *const *arguments, const CheckFrontEnd &end,
               const ClassAnswer **answers, int *found)
{
    Class.count = 0;
    Class.used = 0;
    Class.full = false;
    for (int i = request.first + 1; i < count && !Class.full; i++) {
        const char *argument = arguments[i];
        ArgumentKind kind = end.kind != 0 ? end.kind(i) : ARGUMENT_OTHER;
        if (kind == ARGUMENT_FOLDER)
            ListArgument(end, i, argument, false);
        else if (kind == ARGUMENT_MISSING && NameHasPattern(argument) && FolderHasPattern(argument))
            Add(argument, i, false, PatternInFolder);
        else if (kind == ARGUMENT_MISSING && NameHasPattern(argument))
            ListArgument(end, i, argument, true);
        else
            Add(argument, i, false, 0);
    }
    *answers = Class.answers;
    *found = Class.count;
    return !Class.full;
}
