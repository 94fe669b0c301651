/* paths.cpp: names refused before anything is opened, and the messages of
 * files refused by their kind (see paths.h). */
#include "paths/paths.h"

#include <string.h>

// Judges a path by its bytes alone, with no system call and no state kept between calls.
// RefusedPathName tests the whole path against stream names and its last part against device
// names, and returns a code that PathRefusalMessage turns into text. WindowsForbidsName instead
// walks the parts after any prefix and drive, stopping at the first fault. The pattern functions
// divide a path at FolderPartLength, and NameMatchesPattern compares one name with one pattern.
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

// Bytes outside a to z come back unchanged, whatever the locale, so UTF-8 sequences are never
// altered.
static char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

/* The last part of a path, after its last / or \ (and a drive's colon). */
static const char *LastPart(const char *path)
{
    const char *last = path;
    // "C:aux" gives "aux"; a path ending in a separator gives the empty string.
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\' || *p == ':')
            last = p + 1;
    return last;
}

/* Whether the n bytes of a name are the device name, in any case. */
static bool SameName(const char *name, size_t n, const char *device)
{
    // Equal lengths keep the loop inside both strings. Only name is folded, so device must be
    // given in upper case.
    if (strlen(device) != n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (AsciiUpper(name[i]) != device[i])
            return false;
    return true;
}

static bool IsReservedDeviceName(const char *path)
{
    static const char *const Devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    const char *name = LastPart(path);
    size_t n = 0;
    // The name stops at its first dot, not its last: "aux.tar.gz" is compared as "aux". Spaces are
    // cut afterwards, so "con .txt" goes from 4 bytes to 3.
    while (name[n] != '\0' && name[n] != '.')
        n++;
    while (n > 0 && name[n - 1] == ' ')
        n--;
    for (const char *device : Devices)
        if (SameName(name, n, device))
            return true;
    // "COM10" has five bytes and "COM0" is below the digit range, so neither is refused.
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
    // Without this test the loop would accept an empty text, and "/dev/fd/" would count as a
    // stream.
    if (*text == '\0')
        return false;
    for (; *text; text++)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}

static bool NamesStandardStream(const char *path)
{
    const char *rest;
    if (strcmp(path, "/dev/stdin") == 0 || strcmp(path, "/dev/stdout") == 0 || strcmp(path, "/dev/stderr") == 0)
        return true;
    // rest is set only by a prefix that matched. "/dev/fd/3" leaves "3"; "/dev/fd/3/x" leaves
    // "3/x", which is not all digits.
    if (BeginsWith(path, "/dev/fd/", &rest) || BeginsWith(path, "/proc/self/fd/", &rest))
        return AllDigits(rest);
    return false;
}

PathRefusal RefusedPathName(const char *path)
{
    // The two tests below would both let an empty path through.
    if (path[0] == '\0')
        return PATH_EMPTY;
    if (NamesStandardStream(path))
        return PATH_STANDARD_STREAM;
    if (IsReservedDeviceName(path))
        return PATH_DEVICE_NAME;
    return PATH_ACCEPTED;
}

const char *PathRefusalMessage(PathRefusal refusal)
{
    switch (refusal) {
    case PATH_EMPTY:           return EmptyNameMessage;
    case PATH_DEVICE_NAME:     return DeviceNameMessage;
    case PATH_STANDARD_STREAM: return StandardStreamMessage;
    default:                   return "";
    }
}

/* ---- Names Windows forbids --------------------------------------------- */

const char WindowsForbiddenNameMessage[] =
    "Windows не допускает такого имени файла: в имени файла или папки не может быть символов "
    "\" * : < > ? | и управляющих, и оно не может кончаться точкой или пробелом; переименуйте файл.";

static bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

/* Where the parts of path begin: after \\?\ or \\.\ and a drive. */
static const char *FirstPart(const char *path)
{
    // Each comparison fails at the terminator, so a short path is never read past its end.
    // "\\?\C:\a" is left as "\a".
    if (IsSeparator(path[0]) && IsSeparator(path[1]) && (path[2] == '?' || path[2] == '.') && IsSeparator(path[3]))
        path += 4;
    char letter = AsciiUpper(path[0]);
    if (letter >= 'A' && letter <= 'Z' && path[1] == ':')
        path += 2;
    return path;
}

NamePartFault WindowsFaultOfPart(const char *part, size_t n, char *which)
{
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
    for (size_t i = 0; i < n; i++)
        if ((unsigned char)part[i] < 0x20 || part[i] == 0x7F || strchr("\"*:<>?|", part[i]) != 0) {
            *which = part[i];
            return PART_FORBIDDEN_CHARACTER;
        }
    bool dots = (n == 1 && part[0] == '.') || (n == 2 && part[0] == '.' && part[1] == '.');
    // Doubled or leading separators give empty parts; they must leave here, before part[n - 1] is
    // read.
    if (n == 0 || dots)
        return PART_ALLOWED;
    return part[n - 1] == '.' ? PART_ENDS_WITH_DOT : part[n - 1] == ' ' ? PART_ENDS_WITH_SPACE : PART_ALLOWED;
}

bool WindowsForbidsName(const char *path)
{
    const char *p = FirstPart(path);
    while (*p != '\0') {
        const char *start = p;
        while (*p != '\0' && !IsSeparator(*p))
            p++;
        char which;
        if (WindowsFaultOfPart(start, (size_t)(p - start), &which) != PART_ALLOWED)
            return true;
        // Steps over a separator only, never over the terminator.
        if (*p != '\0')
            p++;
    }
    return false;
}

/* ---- Patterns and folders of answers ---------------------------------- */

uint32_t FolderPartLength(const char *path)
{
    uint32_t length = 0;
    // A colon counts only as the second byte: "C:x" gives 2, while "dir/a:b" gives 4.
    for (uint32_t i = 0; path[i] != '\0'; i++)
        if (IsSeparator(path[i]) || (i == 1 && path[i] == ':'))
            length = i + 1;
    return length;
}

static bool HoldsPattern(const char *text, size_t n)
{
    for (size_t i = 0; i < n; i++)
        if (text[i] == '*' || text[i] == '?')
            return true;
    return false;
}

bool NameHasPattern(const char *path)
{
    const char *name = path + FolderPartLength(path);
    return HoldsPattern(name, strlen(name));
}

bool FolderHasPattern(const char *path)
{
    const char *parts = FirstPart(path);
    const char *name = path + FolderPartLength(path);
    // Starting at parts keeps the '?' of "\\?\" from counting as a pattern. In "\\?\C:x" name is
    // at 4 and parts at 6, so without the first test the subtraction would wrap to a huge length.
    return name > parts && HoldsPattern(parts, (size_t)(name - parts));
}

/* The length of the character at text: a UTF-8 sequence, or 1 for a byte
 * that begins none. */
static int CharacterLength(const char *text)
{
    unsigned char c = (unsigned char)text[0];
    int n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 1;
    // The line above gives 3 to bytes from 0xF5 up, which begin no UTF-8 character.
    if (c >= 0xF5)
        n = 1;
    // A terminator is no continuation byte, so a sequence cut short counts as 1 and the caller
    // cannot step past the end.
    for (int i = 1; i < n; i++)
        if (((unsigned char)text[i] & 0xC0) != 0x80)
            return 1;
    return n;
}

bool NameMatchesPattern(const char *name, const char *pattern)
{
    if (name[0] == '.' && pattern[0] != '.')
        return false;
    /* The usual walk: at a mismatch, the last '*' takes one more character. */
    const char *star = 0, *resume = 0;
    // With "*ab" and "abab", the first "ab" matches but name goes on, so the star takes "a", then
    // "b", and the second "ab" ends both. Going back to the last star is enough; earlier ones need
    // no retry.
    while (*name != '\0') {
        if (*pattern == '*') {
            star = ++pattern;
            resume = name;
        } else if (*pattern == '?') {
            pattern++;
            name += CharacterLength(name);
        } else if (*pattern != '\0' && AsciiUpper(*pattern) == AsciiUpper(*name)) {
            pattern++;
            name++;
        } else if (star != 0) {
            pattern = star;
            resume += CharacterLength(resume);
            name = resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" accepts "a".
    while (*pattern == '*')
        pattern++;
    return *pattern == '\0';
}

bool IsAnswerFileName(const char *name)
{
    static const char Extension[] = ".LUMEVRA";
    size_t n = strlen(name), e = sizeof Extension - 1;
    // n > e keeps the start of the comparison inside name: "a.lumevra" has 9 bytes against 8, so
    // it starts at 1.
    return name[0] != '.' && n > e && SameName(name + n - e, e, Extension);
}
