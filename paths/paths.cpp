/* paths.cpp: names refused before anything is opened, and the messages of
 * files refused by their kind (see paths.h). */
#include "paths/paths.h"

#include <string.h>

// Judges a path by its text alone, without asking the system, and holds the refusal messages in
// code page 1251. RefusedPathName sorts the name into a PathRefusal and PathRefusalMessage turns
// that into text; RefusedFile calls them in that order before it looks at the file's attributes.
// The messages begin with a small letter because WideOfMessage raises it for a box.
const char NotARegularFileMessage[] =
    "это не обычный файл (канал, устройство или сокет): параметры читаются из файла, "
    "а стандартный ввод — с аргументом «-».";
const char FolderNotFileMessage[] = "это папка, а не файл.";
const char ReadOnlyFileMessage[] = "файл только для чтения: он не заменён.";

static const char DeviceNameMessage[] =
    "это имя устройства Windows (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9), а не файла: "
    "такого файла на Windows быть не может, выберите другое имя.";
static const char StandardStreamMessage[] =
    "это поток процесса, а не файл: чтобы прочитать стандартный ввод, укажите «-».";
static const char EmptyNameMessage[] = "имя файла пусто.";

// Changes only a to z, so the bytes of other letters in a UTF-8 path pass through untouched.
static char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

/* The last part of a path, after its last / or \ (and a drive's colon). */
static const char *LastPart(const char *path)
{
    const char *last = path;
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\' || *p == ':')
            last = p + 1;
    return last;
}

/* Whether the n bytes of a name are the device name, in any case. */
static bool SameName(const char *name, size_t n, const char *device)
{
    // Equal lengths first: a mere prefix such as "CO" cannot match, and the loop stays inside both
    // texts. Only name is raised, so device must be given in capitals.
    if (strlen(device) != n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (AsciiUpper(name[i]) != device[i])
            return false;
    return true;
}

// The name counts up to its first dot, less trailing spaces: "dir/aux .tar.gz" gives "aux" and is
// refused, while "auxiliary.c" gives "auxiliary" and passes.
static bool IsReservedDeviceName(const char *path)
{
    static const char *const Devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    const char *name = LastPart(path);
    size_t n = 0;
    while (name[n] != '\0' && name[n] != '.')
        n++;
    while (n > 0 && name[n - 1] == ' ')
        n--;
    for (const char *device : Devices)
        if (SameName(name, n, device))
            return true;
    // Exactly one digit from 1 to 9 may follow: "com1.txt" is refused, "COM0" and "COM10" are not.
    if (n == 4 && (SameName(name, 3, "COM") || SameName(name, 3, "LPT")) && name[3] >= '1' && name[3] <= '9')
        return true;
    return false;
}

/* Whether text begins with prefix; *rest is then what follows it. */
static bool BeginsWith(const char *text, const char *prefix, const char **rest)
{
    size_t n = strlen(prefix);
    if (strncmp(text, prefix, n) != 0)
        return false;
    *rest = text + n;
    return true;
}

static bool AllDigits(const char *text)
{
    // Without this check a bare "/dev/fd/" would count as a stream.
    if (*text == '\0')
        return false;
    for (; *text; text++)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}

// Compared exactly, case included: "/dev/fd/3" is a stream, "/dev/fd/3x" is not.
static bool NamesStandardStream(const char *path)
{
    const char *rest;
    if (strcmp(path, "/dev/stdin") == 0 || strcmp(path, "/dev/stdout") == 0 || strcmp(path, "/dev/stderr") == 0)
        return true;
    if (BeginsWith(path, "/dev/fd/", &rest) || BeginsWith(path, "/proc/self/fd/", &rest))
        return AllDigits(rest);
    return false;
}

PathRefusal RefusedPathName(const char *path)
{
    if (path[0] == '\0')
        return PATH_EMPTY;
    if (NamesStandardStream(path))
        return PATH_STANDARD_STREAM;
    if (IsReservedDeviceName(path))
        return PATH_DEVICE_NAME;
    return PATH_ACCEPTED;
}

// The result points to constant text, so the caller may keep it and must not free it;
// PATH_ACCEPTED gives an empty text, not null.
const char *PathRefusalMessage(PathRefusal refusal)
{
    switch (refusal) {
    case PATH_EMPTY:           return EmptyNameMessage;
    case PATH_DEVICE_NAME:     return DeviceNameMessage;
    case PATH_STANDARD_STREAM: return StandardStreamMessage;
    default:                   return "";
    }
}
