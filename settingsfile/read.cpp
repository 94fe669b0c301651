/* read.cpp: the reader of settings files: a whole file checked and parsed
 * into an image, line by line, each key's value read as its binding's kind
 * says (keys.cpp), and the message of a refused file, which names the line
 * and what is wrong (see settingsfile.h).
 */
#include "settingsfile/settingsfile.h"

#include <string.h>

#include "text/span.h"
#include "text/textbuf.h"
#include "settings/options.h"
#include "settingsfile/internal.h"

// Checks a file in two passes and fills the image in the second. ParseSettingsFileWith first
// screens the raw bytes for size, a UTF-16 mark and zero bytes, then cuts lines, and each goes
// through CheckLineBytes before it is read. The first line goes to ReadFormatLine; later ones that
// are neither blank nor comments go to ReadSettingLine, which finds the key and lets ReadValue
// pick the reader for its binding's kind. Readers store through the pointers of a BoundKey, so a
// refused file can leave the image partly filled. The first refusal fills the shared
// SettingsFileError, and its false result is passed straight up.
const char SettingsFileTooLarge[] = "файл больше 1 МиБ (1048576 байт): это не файл параметров.";

/* ---- Messages ---------------------------------------------------------- */

/* A part of a line quoted in a message: converted to code page 1251 where
 * it can be, '?' where not, and cut after 60 bytes. */
static void AppendQuoted(TextBuffer *message, const char *bytes, uint32_t n)
{
    TextAppend(message, "«");
    uint32_t shown = 0;
    // Two counts run here: i moves over the UTF-8 bytes read, shown counts the bytes written. A
    // two-byte Cyrillic letter moves i by 2 and shown by 1.
    for (uint32_t i = 0; i < n && shown < 60; shown++) {
        uint32_t c = '?';
        int length = DecodeUtf8((const unsigned char *)bytes + i, n - i, &c);
        // Bytes that do not decode are stepped over one at a time; without this i would stand
        // still.
        if (length == 0)
            length = 1;
        // A character outside the code page gives a negative byte, so the one test below 0x20
        // turns both it and control characters into '?'.
        int byte = Cp1251Byte(c);
        char out = (char)(byte < 0x20 ? '?' : byte);
        TextAppendBytes(message, &out, 1);
        i += (uint32_t)length;
        // Tested before shown is incremented, so 59 means the 60th byte has just been written; the
        // dots appear only if input is left.
        if (shown == 59 && i < n)
            TextAppend(message, "...");
    }
    TextAppend(message, "»");
}

/* A message under construction: "Строка N: " and what follows. */
struct Refusal {
    SettingsFileError *error;
    TextBuffer message;
};

static Refusal StartRefusal(SettingsFileError *error, int32_t line)
{
    // The buffer writes directly into error->message, so the Refusal may be returned by value and
    // what is appended to the copy still lands in the caller's error.
    Refusal r = {error, {error->message, SETTINGS_MESSAGE_SIZE, 0}};
    error->line = line;
    TextClear(&r.message);
    if (line > 0) {
        TextAppend(&r.message, "Строка ");
        TextAppendInt(&r.message, line);
        TextAppend(&r.message, ": ");
    }
    return r;
}

/* The common form: a text, optionally a quoted part and a closing text. */
static bool Refuse(SettingsFileError *error, int32_t line, const char *what, const char *quoted = 0,
                   uint32_t quotedLength = 0, const char *after = 0)
{
    // The result is false in every case, which lets callers refuse and leave with a single return
    // statement.
    Refusal r = StartRefusal(error, line);
    TextAppend(&r.message, what);
    if (quoted != 0)
        AppendQuoted(&r.message, quoted, quotedLength);
    if (after != 0)
        TextAppend(&r.message, after);
    return false;
}

/* ---- Reading ----------------------------------------------------------- */

/* Everything from a '#' on is a comment. */
static Span CutComment(Span s)
{
    // Meant for values that are not texts. ReadText passes its value on uncut, because a '#'
    // between quotes belongs to the text.
    const char *hash = (const char *)memchr(s.p, '#', s.n);
    if (hash != 0)
        s.n = (uint32_t)(hash - s.p);
    return Trim(s);
}

/* What one line of the file is being read against. */
struct LineContext {
    int32_t line;
    const SettingKey *key;
    // Blanks are trimmed, but a trailing comment may still be attached; ReadSettingLine has made
    // sure that the value is not empty and does not start with '#'.
    Span value;
    SettingsFileError *error;
};

static bool UnknownValue(const LineContext &c, Span word)
{
    // Built by hand because the message quotes two parts, the word and the key, while Refuse takes
    // one.
    Refusal r = StartRefusal(c.error, c.line);
    TextAppend(&r.message, "неизвестное значение ");
    AppendQuoted(&r.message, word.p, word.n);
    TextAppend(&r.message, " ключа ");
    AppendQuoted(&r.message, c.key->key, (uint32_t)strlen(c.key->key));
    TextAppend(&r.message, ".");
    return false;
}

/* The row of a radio group or check-box group spelled by a word, or -1. */
static int RowOfWord(const LineContext &c, const BoundKey &bound, Span word)
{
    // The index returned is also the row's index in bound.values, which ReadFlags and ReadRadio
    // rely on.
    for (int r = 0; r < bound.binding->count; r++)
        if (SpanIs(word, RowWord(*c.key, bound, r)))
            return r;
    return -1;
}

static const int MAX_GROUP_ROWS = 32;
static_assert((int)CLASS_STYLE_ROWS <= MAX_GROUP_ROWS && (int)WINDOW_STYLE_ROWS <= MAX_GROUP_ROWS &&
                  (int)EX_STYLE_ROWS <= MAX_GROUP_ROWS,
              "the flags of a check-box group are gathered in MAX_GROUP_ROWS");

/* "0", or names of the group's rows joined by '|'. */
static bool ReadFlags(const LineContext &c, const BoundKey &bound)
{
    Span value = CutComment(c.value);
    int count = bound.binding->count;
    // Gathered here first, so the image's rows stay as they were until the whole list has proved
    // good; the same array reveals a name given twice.
    int32_t flags[MAX_GROUP_ROWS] = {0};
    // A lone "0" skips the loop and leaves all flags zero, which clears the group.
    if (!SpanIs(value, "0")) {
        const char *p = value.p, *end = value.p + value.n;
        for (;;) {
            // For "A | B" the first pass takes "A" and moves p past the bar; the second finds no
            // bar, takes "B" up to the end and stops. A trailing bar yields an empty word, which
            // is looked up like any other.
            const char *bar = (const char *)memchr(p, '|', (size_t)(end - p));
            Span word = Trim(Span{p, (uint32_t)((bar ? bar : end) - p)});
            int r = RowOfWord(c, bound, word);
            if (r < 0)
                return UnknownValue(c, word);
            if (flags[r])
                return Refuse(c.error, c.line, "константа ", word.p, word.n, " указана дважды.");
            flags[r] = 1;
            if (bar == 0)
                break;
            p = bar + 1;
        }
    }
    // Every row is written, zeros included, so a row selected at start-up is cleared when the file
    // does not name it.
    for (int r = 0; r < count; r++)
        bound.values[r] = flags[r];
    return true;
}

/* The name of one row: that row selected, the others not. */
static bool ReadRadio(const LineContext &c, const BoundKey &bound)
{
    Span word = CutComment(c.value);
    int chosen = RowOfWord(c, bound, word);
    if (chosen < 0)
        return UnknownValue(c, word);
    for (int r = 0; r < bound.binding->count; r++)
        bound.values[r] = r == chosen ? 1 : 0;
    return true;
}

static bool ReadChoice(const LineContext &c, const BoundKey &bound)
{
    Span word = CutComment(c.value);
    const ChoiceList &list = *bound.binding->choices;
    for (int i = 0; i < list.count; i++)
        if (SpanIs(word, list.rows[i].word)) {
            // What is stored is the entry's position in the choice list, not the constant it
            // names.
            bound.values[0] = i;
            return true;
        }
    return UnknownValue(c, word);
}

/* A signed decimal within 32 bits. */
static bool ReadNumberWord(const LineContext &c, Span word, int32_t *number)
{
    uint32_t i = 0;
    bool negative = word.n > 0 && word.p[0] == '-';
    if (negative)
        i++;
    // Catches both an empty word and a lone "-".
    if (i == word.n)
        return Refuse(c.error, c.line, "", word.p, word.n, " — не число и не константа.");
    uint64_t magnitude = 0;
    for (; i < word.n; i++) {
        char d = word.p[i];
        if (d < '0' || d > '9')
            return Refuse(c.error, c.line, "", word.p, word.n, " — не число и не константа.");
        magnitude = magnitude * 10 + (uint64_t)(d - '0');
        // Stopping at the first value above 2^31 keeps a long run of digits from overflowing the
        // 64-bit sum. Such a value exceeds both limits below, so it is refused as out of range
        // without its remaining characters being looked at.
        if (magnitude > 0x80000000u)
            break;
    }
    // The negative side reaches one further: "-2147483648" has magnitude 0x80000000 and passes,
    // while "2147483648" is refused. The negation is done in unsigned arithmetic because that
    // magnitude has no positive int32_t.
    if (magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu))
        return Refuse(c.error, c.line, "число ", word.p, word.n,
                      " вне пределов от -2147483648 до 2147483647.");
    *number = (int32_t)(negative ? 0u - (uint32_t)magnitude : (uint32_t)magnitude);
    return true;
}

static bool ReadPosition(const LineContext &c, const BoundKey &bound)
{
    Span word = CutComment(c.value);
    // The symbolic name has to be tried before the number, since ReadNumberWord refuses anything
    // but digits and a leading minus.
    if (SpanIs(word, PositionDefaultName)) {
        bound.values[0] = (int32_t)POSITION_DEFAULT;
        return true;
    }
    return ReadNumberWord(c, word, &bound.values[0]);
}

static bool ReadNumber(const LineContext &c, const BoundKey &bound)
{
    return ReadNumberWord(c, CutComment(c.value), &bound.values[0]);
}

/* One escape after a backslash at s[*i]: the byte it stands for, or -1. */
static int EscapedByte(Span s, uint32_t *i)
{
    // On entry *i is at the byte after the backslash. Success moves it past the escape; on -1 it
    // is left where it was.
    if (*i >= s.n)
        return -1;
    char e = s.p[*i];
    switch (e) {
    case '"': case '\\': case '?':
        (*i)++;
        return (unsigned char)e;
    case 'r':
        (*i)++;
        return '\r';
    case 'n':
        (*i)++;
        return '\n';
    default:
        break;
    }
    // What remains is an octal escape, which needs exactly three digits: "\101" runs through 1, 8
    // and 65, giving 'A', while "\7" followed by the closing quote is refused.
    if (*i + 3 > s.n)
        return -1;
    int value = 0;
    for (int k = 0; k < 3; k++) {
        char d = s.p[*i + k];
        if (d < '0' || d > '7')
            return -1;
        value = value * 8 + (d - '0');
    }
    // Three octal digits can reach 511, so "\377" (255) is the highest accepted.
    if (value > 0xFF)
        return -1;
    *i += 3;
    return value;
}

/* A text in double quotes, with the escapes of the generated literals,
 * converted to code page 1251 into out (at most limit bytes and a zero);
 * nothing but a comment after it. */
static bool ReadQuoted(Span s, int32_t line, const char *key, uint32_t limit, char *out, SettingsFileError *error)
{
    if (s.n == 0 || s.p[0] != '"')
        return Refuse(error, line, "текст ключа ", key, (uint32_t)strlen(key), " пишется в двойных кавычках.");
    uint32_t length = 0, i = 1;
    bool closed = false;
    while (i < s.n) {
        unsigned char b = (unsigned char)s.p[i];
        int byte;
        // An escaped quote does not get here, as EscapedByte has already consumed it together with
        // its backslash.
        if (b == '"') {
            closed = true;
            i++;
            break;
        }
        if (b == '\\') {
            // Keeps the backslash's position, so that a refusal can quote the escape from its
            // start, at most four bytes: the backslash and three digits.
            uint32_t at = i++;
            byte = EscapedByte(s, &i);
            if (byte < 0) {
                uint32_t shown = s.n - at < 4 ? s.n - at : 4;
                return Refuse(error, line, "в тексте неизвестная escape-последовательность ", s.p + at,
                              shown, " (допустимы \\\", \\\\, \\r, \\n, \\? и три восьмеричные цифры).");
            }
            if (byte == 0)
                return Refuse(error, line, "в тексте нулевой байт (\\000): текст на нём кончился бы.");
        } else {
            uint32_t character = 0;
            int n = DecodeUtf8((const unsigned char *)s.p + i, s.n - i, &character);
            i += (uint32_t)n;   /* the whole line was checked: n > 0 */
            // Only characters written directly are converted; an escape already gives the code
            // page 1251 byte itself.
            byte = Cp1251Byte(character);
            if (byte < 0) {
                Refusal r = StartRefusal(error, line);
                TextAppend(&r.message, "символа U+");
                static const char hex[] = "0123456789ABCDEF";
                char digits[6];
                int d = 0;
                // Picks the top hex digit to print, with at least four digits: U+4E2D starts at
                // shift 12 and gives "4E2D", U+1F600 starts at 16 and gives "1F600".
                for (int shift = character > 0xFFFFF ? 20 : character > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4)
                    digits[d++] = hex[(character >> shift) & 0xF];
                TextAppendBytes(&r.message, digits, (uint32_t)d);
                TextAppend(&r.message, " нет в кодовой странице 1251.");
                return false;
            }
        }
        // Checked before storing, so a text of exactly limit bytes passes and out needs limit + 1
        // bytes with the zero. The limit counts converted bytes, not the UTF-8 bytes of the file.
        if (length == limit) {
            Refusal r = StartRefusal(error, line);
            TextAppend(&r.message, "текст длиннее ");
            TextAppendInt(&r.message, (int32_t)limit);
            TextAppend(&r.message, " байт.");
            return false;
        }
        out[length++] = (char)byte;
    }
    if (!closed)
        return Refuse(error, line, "текст не закрыт кавычкой.");
    Span rest = Trim(Span{s.p + i, s.n - i});
    if (rest.n > 0 && rest.p[0] != '#')
        return Refuse(error, line, "лишнее после текста: ", rest.p, rest.n, ".");
    // The terminator is written only on success; after a refusal out may hold an unterminated
    // beginning of the text.
    out[length] = '\0';
    return true;
}

/* The text of a key; the image's buffer holds it only when it was read
 * whole. */
static bool ReadText(const LineContext &c, const BoundKey &bound)
{
    char text[TEXT_BUFFER_SIZE];
    if (!ReadQuoted(c.value, c.line, c.key->key, SETTINGS_TEXT_LIMIT, text, c.error))
        return false;
    // strlen finds the full length because ReadQuoted refuses a zero byte within the text.
    memcpy(bound.text, text, strlen(text) + 1);
    return true;
}

bool ReadSettingsText(const SettingsLine &line, const char *key, uint32_t limit, char *out, SettingsFileError *error)
{
    return ReadQuoted(Span{line.value, line.valueLength}, line.line, key, limit, out, error);
}

bool RefuseSettingsLine(SettingsFileError *error, int32_t line, const char *what, const char *quoted,
                        uint32_t quotedLength, const char *after)
{
    return Refuse(error, line, what, quoted, quotedLength, after);
}

static bool ReadValue(const LineContext &c, const BoundKey &bound)
{
    switch (bound.binding->kind) {
    case BIND_CHECKBOXES:     return ReadFlags(c, bound);
    case BIND_RADIOGROUP:     return ReadRadio(c, bound);
    // Choosing row 0 sets values[0] to 1 and another row sets it to 0; that one value is what the
    // writer looks at when it spells the pair.
    case BIND_BACKGROUNDMODE: return ReadRadio(c, bound);
    case BIND_DROPLIST:       return ReadChoice(c, bound);
    case BIND_POSITIONTEXT:   return ReadPosition(c, bound);
    case BIND_NUMBER:         return ReadNumber(c, bound);
    case BIND_TEXT:           return ReadText(c, bound);
    default:                  return false;
    }
}

/* The bytes of a line, CR LF or LF excluded: no control byte but the tab,
 * and UTF-8 throughout. */
static bool CheckLineBytes(Span s, int32_t line, SettingsFileError *error)
{
    for (uint32_t i = 0; i < s.n;) {
        unsigned char b = (unsigned char)s.p[i];
        // The caller strips a single CR at the end of the line, so a CR anywhere else is refused
        // here as a control byte.
        if (b < 0x20 && b != '\t') {
            Refusal r = StartRefusal(error, line);
            TextAppend(&r.message, "управляющий символ с кодом ");
            TextAppendInt(&r.message, b);
            TextAppend(&r.message, ": это не текстовый файл.");
            return false;
        }
        uint32_t character;
        int n = DecodeUtf8((const unsigned char *)s.p + i, s.n - i, &character);
        if (n == 0)
            return Refuse(error, line, "текст не в кодировке UTF-8.");
        i += (uint32_t)n;
    }
    return true;
}

/* The first line: the format and its version, "lumevra-settings 1", with
 * any blanks between the two and around them, and a comment after. */
static bool ReadFormatLine(Span s, SettingsFileError *error)
{
    s = Trim(s);
    if (SpanIs(s, FormatLine))
        return true;
    uint32_t name = (uint32_t)strlen(FormatName);
    // The length test comes first so that s.p[name] exists; the blank test keeps a longer word
    // that merely begins with the format name from passing.
    if (s.n <= name || memcmp(s.p, FormatName, name) != 0 || !IsBlank(s.p[name]))
        return Refuse(error, 1, "это не файл параметров: первая строка должна быть «lumevra-settings 1».");
    Span rest = Trim(Span{s.p + name, s.n - name});
    uint32_t version = 0;
    // The version ends at a blank or at '#', so "1#note" is read as version 1 with a comment.
    while (version < rest.n && !IsBlank(rest.p[version]) && rest.p[version] != '#')
        version++;
    Span after = Trim(Span{rest.p + version, rest.n - version});
    // Comparing the length as well refuses "10", which also begins with '1'. If '#' follows the
    // name at once, version is 0 and the line is refused here too.
    if (version != 1 || rest.p[0] != '1')
        return Refuse(error, 1, "версия формата ", rest.p, version, " не поддерживается: программа читает версию 1.");
    /* A comment may follow, as on every line. */
    if (after.n != 0 && after.p[0] != '#')
        return Refuse(error, 1, "лишний текст ", after.p, after.n,
                      " после версии формата: первая строка должна быть «lumevra-settings 1».");
    return true;
}

/* One setting line, "key = value". */
static bool ReadSettingLine(Span s, int32_t line, int32_t *seen, SettingsImage *image,
                            const OtherKeysReader *other, SettingsFileError *error)
{
    // The first '=' divides the line, so later ones stay in the value, as in window.caption =
    // "a=b".
    const char *equals = (const char *)memchr(s.p, '=', s.n);
    if (equals == 0)
        return Refuse(error, line, "ожидается «ключ = значение».");
    Span key = Trim(Span{s.p, (uint32_t)(equals - s.p)});
    Span value = Trim(Span{equals + 1, (uint32_t)(s.p + s.n - equals - 1)});
    if (key.n == 0)
        return Refuse(error, line, "пустой ключ перед «=».");
    int k = 0;
    while (k < SettingKeyCount && !SpanIs(key, SettingKeys[k].key))
        k++;
    // Keys outside the table leave before the checks for repeats and missing values below, so
    // those are up to the other reader. When it answers SETTINGS_LINE_REFUSED no message is added
    // here: it must have filled the error itself.
    if (k == SettingKeyCount) {
        SettingsLine taken = {line, key.p, key.n, value.p, value.n};
        int read = other != 0 ? other->read(other->context, taken, error) : SETTINGS_LINE_NOT_MINE;
        if (read == SETTINGS_LINE_NOT_MINE)
            return Refuse(error, line, "неизвестный ключ ", key.p, key.n, ".");
        return read == SETTINGS_LINE_TAKEN;
    }
    if (seen[k] != 0) {
        Refusal r = StartRefusal(error, line);
        TextAppend(&r.message, "ключ ");
        AppendQuoted(&r.message, key.p, key.n);
        TextAppend(&r.message, " уже задан в строке ");
        TextAppendInt(&r.message, seen[k]);
        TextAppend(&r.message, ".");
        return false;
    }
    seen[k] = line;
    // A '#' in first place starts a comment even for a text key, since a text has to begin with a
    // quote.
    if (value.n == 0 || value.p[0] == '#')
        return Refuse(error, line, "у ключа ", key.p, key.n, " нет значения.");
    LineContext c = {line, &SettingKeys[k], value, error};
    return ReadValue(c, Bind(SettingKeys[k], image));
}

bool ParseSettingsFile(const char *bytes, uint32_t size, SettingsImage *image, SettingsFileError *error)
{
    return ParseSettingsFileWith(bytes, size, image, 0, error);
}

bool ParseSettingsFileWith(const char *bytes, uint32_t size, SettingsImage *image, const OtherKeysReader *other,
                           SettingsFileError *error)
{
    if (size > SETTINGS_FILE_LIMIT)
        return Refuse(error, 0, SettingsFileTooLarge);

    /* UTF-16, by its byte order mark: told as such, not as a binary file. */
    if (size >= 2 && (memcmp(bytes, "\xFF\xFE", 2) == 0 || memcmp(bytes, "\xFE\xFF", 2) == 0))
        return Refuse(error, 1, "файл в кодировке UTF-16: файл параметров пишется в UTF-8; "
                                "сохраните его в этой кодировке.");

    /* A zero byte anywhere: a binary file, told apart before anything else. */
    const char *zero = (const char *)memchr(bytes, '\0', size);
    if (zero != 0) {
        int32_t line = 1;
        for (const char *p = bytes; p < zero; p++)
            line += *p == '\n';
        return Refuse(error, line, "в файле нулевой байт: это двоичный файл, а не файл параметров.");
    }

    // Must precede the reading of lines, which overwrite these start-up values key by key.
    StartupSettingsImage(image);
    // Indexed like SettingKeys, so SETTING_KEYS_MAX must not be smaller than SettingKeyCount.
    int32_t seen[SETTING_KEYS_MAX] = {0};
    uint32_t at = 0;
    if (size >= 3 && memcmp(bytes, "\xEF\xBB\xBF", 3) == 0)
        at = 3;   /* the byte order mark some editors put first */
    int32_t line = 0;
    // The body runs at least once, so an empty file, or one with just a byte order mark, still
    // reaches ReadFormatLine and is refused. A final line feed leaves at equal to size and starts
    // no extra line.
    do {
        line++;
        const char *end = (const char *)memchr(bytes + at, '\n', size - at);
        uint32_t n = end ? (uint32_t)(end - (bytes + at)) : size - at;
        Span s = {bytes + at, n};
        if (s.n > 0 && s.p[s.n - 1] == '\r')
            s.n--;
        // Advances by n, which still counts the CR that s has dropped: for "ab\r\n" n is 3, s.n is
        // 2 and at moves by 4.
        at += n + (end ? 1 : 0);
        // Comes before comments are skipped, so a bad byte inside a comment refuses the file too.
        if (!CheckLineBytes(s, line, error))
            return false;
        if (line == 1) {
            if (!ReadFormatLine(s, error))
                return false;
            continue;
        }
        s = Trim(s);
        if (s.n == 0 || s.p[0] == '#')
            continue;
        if (!ReadSettingLine(s, line, seen, image, other, error))
            return false;
    } while (at < size);
    return true;
}
