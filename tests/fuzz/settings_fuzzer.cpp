/* settings_fuzzer.cpp: a libFuzzer target for the settings store and the
 * generated program.
 *
 * Each input is read as a series of dialog sessions. A session opens one of
 * the three parameter dialogs (SnapshotSettings), makes edits of the
 * WorkingCopy of the kinds the dialog pages can produce, and accepts
 * (CommitSettings) or cancels. The edits stay within what the controls give:
 * a check box 0 or 1, one row of a radio group, a list index within its
 * list, any signed 32-bit position or text position, a text of 0 to 255
 * non-zero bytes. After every snapshot and every commit the target checks
 * what must always hold of the settings and of the generated program, and
 * of the window readout of the window they make, and of the origin of
 * every line of the program (CheckOrigins), and aborts with a message naming the broken rule when something does not.
 *
 * Input format, byte by byte (a missing byte reads as 0, and the input ends
 * after the session in which it runs out, or after MAX_SESSIONS sessions):
 *   session := dialog count edit*
 *     dialog: value % 3 picks the class, window or display dialog; with
 *             bit 0x80 set the dialog is cancelled instead of accepted
 *     count:  value % 16 edits follow
 *   edit := target operand; target % (edits of that dialog) picks one row
 *     of the dialog's EditTargets table below; the operand by kind:
 *     check box:  row, state (state & 1)
 *     radio:      row (exactly that row of the group is selected)
 *     list:       index (value % number of items)
 *     position:   row (x, y, width, height), 4 bytes little-endian
 *     number:     4 bytes little-endian
 *     text:       length, then that many bytes; a zero ends the text early
 * After the sessions the committed settings are saved as a settings file,
 * which must be read back whole and give the same settings.
 *
 * An input that begins with "lumevra-settings" is a settings file instead,
 * opened in the freshly started program. A refused file must leave every
 * committed value, fragment and the program text as they were, with a
 * message that names a line of the file; an accepted one is committed as
 * the three dialogs' OKs would, the program is checked as after any commit,
 * and writing what was read must read back the same. The same file is
 * read as an exercise too (CheckExerciseFile).
 */
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "codegen/applied.h"
#include "codegen/internal.h"
#include "codegen/menu_script.h"
#include "codegen/origin.h"
#include "codegen/platform.h"
#include "codegen/source.h"
#include "text/textbuf.h"
#include "readout/readout.h"
#include "settings/options.h"
#include "paths/paths.h"
#include "settingsfile/settingsfile.h"
#include "exercise/exercise.h"
#include "exercisemaker/exercisemaker.h"
#include "windowfacts/window.h"
#include "tests/common/owned_tables.h"


/* ---- Counters and findings ------------------------------------------------ */

static unsigned long long InputCount, CommitCount, FileCount, AcceptedFileCount;

static void PrintFigure()
{
    fprintf(stderr, "settings fuzzer: %llu inputs, %llu commits, %llu settings files (%llu accepted)\n",
            InputCount, CommitCount, FileCount, AcceptedFileCount);
}

/* Shows a text with its bytes below 0x20, its backslashes and its bytes above
 * 0x7E as \xNN, so that a finding shows exactly what was generated. */
static void PrintBytes(const char *label, const char *bytes, size_t n)
{
    fprintf(stderr, "  %s (%zu bytes): ", label, n);
    for (size_t i = 0; i < n; i++) {
        unsigned char c = (unsigned char)bytes[i];
        if (c < 0x20 || c > 0x7E || c == '\\')
            fprintf(stderr, "\\x%02X", c);
        else
            fputc(c, stderr);
    }
    fputc('\n', stderr);
}

static const char *FindingLine;
static size_t FindingLineLength;

/* Reports a broken rule, with the line it concerns when there is one, and
 * ends the run: libFuzzer keeps the input as a crash file. */
[[noreturn]] static void Finding(const char *rule)
{
    fprintf(stderr, "\nFINDING: %s\n", rule);
    if (FindingLine)
        PrintBytes("line", FindingLine, FindingLineLength);
    PrintBytes("committedCaption", committedCaption, strnlen(committedCaption, TEXT_BUFFER_SIZE));
    PrintBytes("committedText", committedText, strnlen(committedText, TEXT_BUFFER_SIZE));
    PrintFigure();
    abort();
}

/* The rule may be a printf format; it is formatted only when broken. */
static void Require(bool holds, const char *rule, ...) __attribute__((format(printf, 2, 3)));
static void Require(bool holds, const char *rule, ...)
{
    if (holds)
        return;
    static char message[512];
    va_list args;
    va_start(args, rule);
    vsnprintf(message, sizeof message, rule, args);
    va_end(args);
    Finding(message);
}

/* ---- The window system ---------------------------------------------------- */

/* Every loaded object's handle tells what was loaded, so the applied record
 * can be checked against the committed rows without recording calls. */
static const uintptr_t IconBase = 0x10000000, CursorBase = 0x20000000, StockBase = 0x30000000;
static const WinHandle FuzzInstance = (WinHandle)0x00400000;
static const WinHandle FuzzMainWindow = (WinHandle)0x00010010;
static const WinHandle FuzzEditWindow = (WinHandle)0x00010020;
static const WinHandle ExperimentalMenuHandle = (WinHandle)0x40000001;
static const WinHandle MainMenuHandle = (WinHandle)0x40000002;
static char ProcedureMarks[PROC_CHOICES];

WindowSystemCalls WindowSystem;

static int ViewerTextCount;
static const char *ViewerText;

static void FuzzSetWindowText(WinHandle window, const char *text)
{
    Require(window == FuzzEditWindow, "the program text goes to a window other than the viewer");
    ViewerTextCount++;
    ViewerText = text;
}

static WinHandle FuzzLoadIcon(WinHandle instance, uint32_t number)
{
    Require(instance == 0, "LoadIcon is called with an instance; system icons need NULL");
    return (WinHandle)(IconBase | number);
}

static WinHandle FuzzLoadCursor(WinHandle instance, uint32_t number)
{
    Require(instance == 0, "LoadCursor is called with an instance; system cursors need NULL");
    return (WinHandle)(CursorBase | number);
}

static WinHandle FuzzGetStockObject(int32_t object)
{
    Require(object >= 0 && object <= 5, "GetStockObject is called with no stock brush number");
    return (WinHandle)(StockBase | (uint32_t)object);
}

static WinHandle FuzzLoadMenu(WinHandle instance, const char *name)
{
    Require(instance == FuzzInstance, "LoadMenu is called without the program's instance");
    if (strcmp(name, "EXPERIMENTAL") == 0)
        return ExperimentalMenuHandle;
    if (strcmp(name, "MAINWNDMENU") == 0)
        return MainMenuHandle;
    Finding("LoadMenu is called with a menu the program does not have");
}

static WinHandle FuzzGetInstance() { return FuzzInstance; }
static WinHandle FuzzGetMainWindow() { return FuzzMainWindow; }
static WinHandle FuzzGetEditWindow() { return FuzzEditWindow; }

/* ---- Edits the dialog pages can produce ---------------------------------- */

enum EditKind { EDIT_CHECKBOX, EDIT_RADIO, EDIT_LIST, EDIT_POSITION, EDIT_NUMBER, EDIT_TEXT };

/* One group of working values and the committed rows it mirrors: flags on
 * the rows' selected fields, scalars on the rows' values, a text on a
 * committed buffer. */
struct EditTarget {
    ParamDialogKind dialog;
    EditKind kind;
    int32_t *values[4];     /* the working values, one per row (lists: one) */
    int count;              /* rows; for a list the number of its items */
    OptionEntry *rows;      /* the committed rows, in the same order */
    char *text;             /* EDIT_TEXT: the working text */
    char *committed;        /* EDIT_TEXT: the committed buffer */
};

/* The background mode pair and the event group are radio groups whose
 * working values are separate members, hence the pointers. */
static const EditTarget EditTargets[] = {
    {ClassDialog, EDIT_CHECKBOX, {WorkingCopy.classStyles}, CLASS_STYLE_ROWS, ClassStyleOptions, 0, 0},
    {ClassDialog, EDIT_RADIO, {WorkingCopy.icons}, ICON_ROWS, IconOptions, 0, 0},
    {ClassDialog, EDIT_RADIO, {WorkingCopy.cursors}, CURSOR_ROWS, CursorOptions, 0, 0},
    {ClassDialog, EDIT_LIST, {&WorkingCopy.wndProcChoice}, 3, &ClassChoiceOptions[CLASS_CHOICE_WNDPROC], 0, 0},
    {ClassDialog, EDIT_LIST, {&WorkingCopy.classMenuChoice}, 3, &ClassChoiceOptions[CLASS_CHOICE_MENU], 0, 0},
    {ClassDialog, EDIT_RADIO, {WorkingCopy.backgrounds}, BACKGROUND_ROWS, BackgroundOptions, 0, 0},

    {WindowDialog, EDIT_CHECKBOX, {WorkingCopy.windowStyles}, WINDOW_STYLE_ROWS, WindowStyleOptions, 0, 0},
    {WindowDialog, EDIT_CHECKBOX, {WorkingCopy.exStyles}, EX_STYLE_ROWS, ExStyleOptions, 0, 0},
    {WindowDialog, EDIT_POSITION,
     {&WorkingCopy.position[0], &WorkingCopy.position[1], &WorkingCopy.position[2], &WorkingCopy.position[3]},
     4, &WindowChoiceOptions[WINDOW_CHOICE_X], 0, 0},
    {WindowDialog, EDIT_TEXT, {0}, 0, 0, WorkingCopy.caption, committedCaption},
    {WindowDialog, EDIT_LIST, {&WorkingCopy.windowMenuChoice}, 3, &WindowChoiceOptions[WINDOW_CHOICE_MENU], 0, 0},
    {WindowDialog, EDIT_LIST, {&WorkingCopy.parentChoice}, 3, &WindowChoiceOptions[WINDOW_CHOICE_PARENT], 0, 0},
    {WindowDialog, EDIT_LIST, {&WorkingCopy.classChoice}, 2, &WindowChoiceOptions[WINDOW_CHOICE_CLASS], 0, 0},

    {DisplayDialog, EDIT_RADIO, {WorkingCopy.showCommands}, SHOW_ROWS, ShowOptions, 0, 0},
    {DisplayDialog, EDIT_TEXT, {0}, 0, 0, WorkingCopy.text, committedText},
    {DisplayDialog, EDIT_NUMBER, {&WorkingCopy.textX}, 1, &TextOptions[TEXT_ROW_X], 0, 0},
    {DisplayDialog, EDIT_NUMBER, {&WorkingCopy.textY}, 1, &TextOptions[TEXT_ROW_Y], 0, 0},
    {DisplayDialog, EDIT_RADIO, {&WorkingCopy.opaque, &WorkingCopy.transparent}, 2,
     &TextOptions[TEXT_ROW_OPAQUE], 0, 0},
    {DisplayDialog, EDIT_RADIO,
     {&WorkingCopy.events[0], &WorkingCopy.events[1], &WorkingCopy.events[2], &WorkingCopy.events[3]}, 4,
     &TextOptions[TEXT_ROW_NO_EVENT], 0, 0},
};

/* The working value of row r: flag arrays are given by their first element,
 * groups of separate members by one pointer per row. */
static int32_t *WorkingValue(const EditTarget &t, int r)
{
    return t.values[1] ? t.values[r] : t.values[0] + r;
}

/* The committed field that row r of a target mirrors. */
static uint32_t CommittedValue(const EditTarget &t, int r)
{
    if (t.kind == EDIT_CHECKBOX || t.kind == EDIT_RADIO)
        return (uint32_t)t.rows[r].selected;
    return t.rows[r].value;
}

static int Rows(const EditTarget &t)
{
    return t.kind == EDIT_LIST ? 1 : t.count;
}

/* ---- Reading the input ---------------------------------------------------- */

struct InputReader {
    const uint8_t *data;
    size_t size;
    size_t at;
};

static bool Exhausted(const InputReader &in)
{
    return in.at >= in.size;
}

static uint8_t NextByte(InputReader &in)
{
    return in.at < in.size ? in.data[in.at++] : 0;
}

static int32_t NextInt(InputReader &in)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v |= (uint32_t)NextByte(in) << (8 * i);
    return (int32_t)v;
}

static ParamDialogKind DialogOf(uint8_t b)
{
    static const ParamDialogKind kinds[3] = {ClassDialog, WindowDialog, DisplayDialog};
    return kinds[(b & 0x7F) % 3];
}

static void ApplyEdit(const EditTarget &t, InputReader &in)
{
    switch (t.kind) {
    case EDIT_CHECKBOX: {
        int r = NextByte(in) % t.count;
        *WorkingValue(t, r) = NextByte(in) & 1;
        break;
    }
    case EDIT_RADIO: {
        int chosen = NextByte(in) % t.count;
        for (int r = 0; r < t.count; r++)
            *WorkingValue(t, r) = r == chosen ? 1 : 0;
        break;
    }
    case EDIT_LIST:
        *t.values[0] = NextByte(in) % t.count;
        break;
    case EDIT_POSITION: {
        int r = NextByte(in) % t.count;
        *WorkingValue(t, r) = NextInt(in);
        break;
    }
    case EDIT_NUMBER:
        *t.values[0] = NextInt(in);
        break;
    case EDIT_TEXT: {
        int length = NextByte(in);
        int n = 0;
        bool ended = false;
        for (int i = 0; i < length; i++) {
            uint8_t c = NextByte(in);
            if (c == 0)
                ended = true;
            if (!ended)
                t.text[n++] = (char)c;
        }
        t.text[n] = '\0';
        break;
    }
    }
}

/* ---- What must hold -------------------------------------------------------- */

struct NamedBuffer {
    const TextBuffer *buffer;
    uint32_t capacity;
    const char *name;
};

static const NamedBuffer Buffers[] = {
    {&ClassFragment, FRAGMENT_CAPACITY, "ClassFragment"},
    {&CreateFragment, FRAGMENT_CAPACITY, "CreateFragment"},
    {&ShowFragment, FRAGMENT_CAPACITY, "ShowFragment"},
    {&HandlerFragment, FRAGMENT_CAPACITY, "HandlerFragment"},
    {&SourceText, SOURCE_CAPACITY, "SourceText"},
    {&WindowStyleExpression, FRAGMENT_CAPACITY, "window-style StyleExpression"},
    {&ExStyleExpression, FRAGMENT_CAPACITY, "extended-style StyleExpression"},
};

/* Every buffer: the capacity it was made with, the zero within it, and a
 * tracked length that is the text's length. */
static void CheckBuffers()
{
    for (int i = 0; i < COUNT_OF(Buffers); i++) {
        const NamedBuffer &b = Buffers[i];
        Require(b.buffer->capacity == b.capacity, "%s: capacity changed", b.name);
        Require(b.buffer->length < b.capacity, "%s: tracked length %u is not below the capacity", b.name,
                b.buffer->length);
        Require(b.buffer->text[b.buffer->length] == '\0', "%s: no terminating zero at the tracked length %u",
                b.name, b.buffer->length);
        size_t n = strnlen(b.buffer->text, b.capacity);
        Require(n == b.buffer->length, "%s: tracked length %u, text length %zu", b.name, b.buffer->length, n);
    }
}

static bool EndsWith(const TextBuffer &b, const char *tail)
{
    size_t n = strlen(tail);
    return b.length >= n && memcmp(b.text + b.length - n, tail, n) == 0;
}

/* SourceText is exactly the seven pieces in their order, nothing cut, and it
 * is what the viewer was given. */
static void CheckAssembly()
{
    static char expected[4 * SOURCE_CAPACITY];
    size_t n = 0;
    const char *pieces[7] = {SourceHeader, ClassFragment.text, CreateFragment.text, ShowFragment.text,
                             SourceMiddle, HandlerFragment.text, SourceTail};
    for (int i = 0; i < 7; i++) {
        size_t len = strlen(pieces[i]);
        memcpy(expected + n, pieces[i], len);
        n += len;
    }
    Require(n == SourceText.length && memcmp(expected, SourceText.text, n) == 0,
            "SourceText is not the header, the four fragments, the middle and the tail joined");
    Require(ViewerText != 0 && strcmp(ViewerText, SourceText.text) == 0,
            "the viewer does not hold SourceText");

    const TextBuffer *fragments[4] = {&ClassFragment, &CreateFragment, &ShowFragment, &HandlerFragment};
    for (int i = 0; i < 4; i++)
        if (fragments[i]->length != 0) {
            Require(EndsWith(*fragments[i], "\r\n"), "%s does not end with CR LF", Buffers[i].name);
        }
    Require(ShowFragment.length >= 2 && memcmp(ShowFragment.text, "\r\n", 2) == 0,
            "ShowFragment does not begin with an empty line");
}

static bool IsTrigraphEnd(char c)
{
    return c && strchr("=/'()!<>-", c) != 0;
}

/* One line, CR LF excluded: no other control byte than the tab, no trigraph,
 * and every string literal closed on the line. */
static void CheckLine(const char *line, size_t n)
{
    FindingLine = line;
    FindingLineLength = n;
    bool inLiteral = false;
    for (size_t i = 0; i < n; i++) {
        unsigned char c = (unsigned char)line[i];
        if (c == '\r')
            Finding("a CR inside a line");
        if (c < 0x20 && c != '\t')
            Finding("a control byte other than the tab inside a line");
        if (c == '?' && i + 2 < n && line[i + 1] == '?' && IsTrigraphEnd(line[i + 2]))
            Finding("a trigraph in a line");
        if (!inLiteral) {
            if (c == '"')
                inLiteral = true;
        } else if (c == '\\') {
            if (i + 1 == n)
                Finding("a string literal ends its line with a backslash");
            i++;
        } else if (c == '"') {
            inLiteral = false;
        }
    }
    Require(!inLiteral, "a string literal does not close on its own line");
    FindingLine = 0;
}

/* Every line ends with CR LF and holds no other CR or LF. */
static void CheckLines(const TextBuffer &text)
{
    size_t start = 0;
    for (size_t i = 0; i < text.length; i++) {
        if (text.text[i] != '\n')
            continue;
        if (i == start || text.text[i - 1] != '\r') {
            FindingLine = text.text + start;
            FindingLineLength = i - start;
            Finding("an LF without a CR before it");
        }
        CheckLine(text.text + start, i - 1 - start);
        start = i + 1;
    }
    if (start != text.length) {
        FindingLine = text.text + start;
        FindingLineLength = text.length - start;
        Finding("the program text does not end with CR LF");
    }
}

/* The literal the program must write for a text: " and \ escaped, CR and LF
 * as \r and \n, other bytes below 0x20 but the tab as three octal digits,
 * a ? after a ? as \?; every other byte as it is. */
static size_t EscapeLiteral(const char *text, char *out)
{
    size_t n = 0;
    for (size_t i = 0; text[i]; i++) {
        unsigned char c = (unsigned char)text[i];
        if (c == '"' || c == '\\') {
            out[n++] = '\\';
            out[n++] = (char)c;
        } else if (c == '\r') {
            out[n++] = '\\';
            out[n++] = 'r';
        } else if (c == '\n') {
            out[n++] = '\\';
            out[n++] = 'n';
        } else if (c < 0x20 && c != '\t') {
            out[n++] = '\\';
            out[n++] = (char)('0' + (c >> 6));
            out[n++] = (char)('0' + ((c >> 3) & 7));
            out[n++] = (char)('0' + (c & 7));
        } else if (c == '?' && i > 0 && text[i - 1] == '?') {
            out[n++] = '\\';
            out[n++] = '?';
        } else {
            out[n++] = (char)c;
        }
    }
    out[n] = '\0';
    return n;
}

/* What a C compiler makes of the inside of a literal: the bytes it stands
 * for. False when an escape is not one the language knows. */
static bool UnescapeLiteral(const char *lit, size_t n, char *out, size_t *outLength)
{
    size_t k = 0;
    for (size_t i = 0; i < n; i++) {
        char c = lit[i];
        if (c != '\\') {
            out[k++] = c;
            continue;
        }
        if (++i >= n)
            return false;
        c = lit[i];
        switch (c) {
        case '"': case '\\': case '?': case '\'': out[k++] = c; break;
        case 'r': out[k++] = '\r'; break;
        case 'n': out[k++] = '\n'; break;
        case 't': out[k++] = '\t'; break;
        case 'a': out[k++] = '\a'; break;
        case 'b': out[k++] = '\b'; break;
        case 'f': out[k++] = '\f'; break;
        case 'v': out[k++] = '\v'; break;
        default:
            if (c >= '0' && c <= '7') {
                unsigned v = 0;
                int digits = 0;
                while (digits < 3 && i < n && lit[i] >= '0' && lit[i] <= '7') {
                    v = v * 8 + (unsigned)(lit[i] - '0');
                    i++;
                    digits++;
                }
                i--;
                if (v > 0xFF)
                    return false;
                out[k++] = (char)v;
            } else {
                return false;
            }
        }
    }
    *outLength = k;
    return true;
}

/* The literal that begins at the quote text[at] and ends at the next quote
 * that no backslash escapes; its inside in *inside, *length bytes. */
static bool LiteralAt(const char *text, size_t n, size_t at, const char **inside, size_t *length, size_t *after)
{
    if (at >= n || text[at] != '"')
        return false;
    size_t i = at + 1;
    while (i < n && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
    if (i >= n)
        return false;
    *inside = text + at + 1;
    *length = i - at - 1;
    *after = i + 1;
    return true;
}

/* A literal of the generated program that stands for a committed text: it
 * is the text escaped by the rules above, and it unescapes to the text. */
static void CheckLiteral(const char *inside, size_t length, const char *committed, const char *what)
{
    static char expected[8 * TEXT_BUFFER_SIZE], decoded[8 * TEXT_BUFFER_SIZE];
    size_t decodedLength = 0;
    Require(UnescapeLiteral(inside, length, decoded, &decodedLength),
            "the %s literal holds an escape C does not know", what);
    Require(decodedLength == strlen(committed) && memcmp(decoded, committed, decodedLength) == 0,
            "the %s literal does not unescape to the committed bytes", what);
    size_t n = EscapeLiteral(committed, expected);
    Require(n == length && memcmp(expected, inside, n) == 0,
            "the %s literal is not the committed text escaped as the program escapes", what);
}

/* The n-th line (from 0) of a buffer; false if it has fewer lines. */
static bool LineOf(const TextBuffer &b, int index, const char **line, size_t *n)
{
    size_t start = 0;
    for (int k = 0;; k++) {
        const char *end = (const char *)memchr(b.text + start, '\n', b.length - start);
        if (end == 0)
            return false;
        size_t stop = (size_t)(end - b.text);
        if (k == index) {
            *line = b.text + start;
            *n = stop - start - 1;   /* CR LF excluded; CheckLines saw the CR */
            return true;
        }
        start = stop + 1;
    }
}

static bool Equals(const char *line, size_t n, const char *text)
{
    return strlen(text) == n && memcmp(line, text, n) == 0;
}

static int SelectedRow(const OptionEntry *rows, int first, int count, const char *group)
{
    int found = -1;
    for (int r = first; r < first + count; r++)
        if (rows[r].selected) {
            Require(found < 0, "more than one row of %s is selected", group);
            found = r;
        }
    Require(found >= 0, "no row of %s is selected", group);
    return found;
}

/* The CreateFragment's class, caption and position lines. */
static void CheckCreateFragment()
{
    const char *line;
    size_t n;
    int parent = (int)WindowChoiceOptions[WINDOW_CHOICE_PARENT].value;
    int lines = 0;
    while (LineOf(CreateFragment, lines, &line, &n))
        lines++;
    Require(lines == (parent ? 14 : 13), "the CreateFragment does not have 13 lines, 14 with a parent");

    const char *className = WindowChoiceOptions[WINDOW_CHOICE_CLASS].value ? "\t\t\"MainWndClass\","
                                                                             : "\t\t\"ExperimentalClass\",";
    LineOf(CreateFragment, 2, &line, &n);
    FindingLine = line;
    FindingLineLength = n;
    Require(Equals(line, n, className), "the class line does not name the committed class");

    LineOf(CreateFragment, 3, &line, &n);
    FindingLine = line;
    FindingLineLength = n;
    const char *inside = 0;
    size_t length = 0, after = 0;
    Require(n >= 2 && memcmp(line, "\t\t", 2) == 0 && LiteralAt(line, n, 2, &inside, &length, &after) &&
                after + 1 == n && line[after] == ',',
            "the caption line is not two tabs, one literal and a comma");
    CheckLiteral(inside, length, committedCaption, "caption");

    for (int k = 0; k < 4; k++) {
        char expected[32];
        uint32_t v = WindowChoiceOptions[WINDOW_CHOICE_X + k].value;
        if (v == POSITION_DEFAULT)
            snprintf(expected, sizeof expected, "\t\tCW_USEDEFAULT,");
        else
            snprintf(expected, sizeof expected, "\t\t%d,", (int32_t)v);
        LineOf(CreateFragment, 5 + k, &line, &n);
        FindingLine = line;
        FindingLineLength = n;
        Require(Equals(line, n, expected), "a position line does not show the committed position");
    }
    FindingLine = 0;
}

/* Every TextOut line of the HandlerFragment: the committed position, the
 * committed text as its literal, and its byte count; one line in each block
 * there must be, the background mode around each when it is transparent. */
static void CheckHandlerFragment()
{
    int expectedBlocks = (classMenuExperimental || windowMenuExperimental) ? 1 : 0;
    int event = SelectedRow(TextOptions, TEXT_ROW_NO_EVENT, 4, "the text events");
    if (event != TEXT_ROW_NO_EVENT)
        expectedBlocks++;
    int transparent = TextOptions[TEXT_ROW_TRANSPARENT].selected;
    Require(transparent != TextOptions[TEXT_ROW_OPAQUE].selected,
            "opaque and transparent are both set or both clear");

    char head[64];
    int headLength = snprintf(head, sizeof head, "TextOut(hDC, %d, %d, ",
                              (int32_t)TextOptions[TEXT_ROW_X].value, (int32_t)TextOptions[TEXT_ROW_Y].value);
    char tail[32];
    snprintf(tail, sizeof tail, ", %u);", (unsigned)strlen(committedText));

    int textOuts = 0, transparentModes = 0, opaqueModes = 0;
    const char *line;
    size_t n;
    for (int k = 0; LineOf(HandlerFragment, k, &line, &n); k++) {
        FindingLine = line;
        FindingLineLength = n;
        size_t tabs = 0;
        while (tabs < n && line[tabs] == '\t')
            tabs++;
        const char *body = line + tabs;
        size_t bodyLength = n - tabs;
        if (Equals(body, bodyLength, "SetBkMode(hDC, TRANSPARENT);"))
            transparentModes++;
        if (Equals(body, bodyLength, "SetBkMode(hDC, OPAQUE);"))
            opaqueModes++;
        if (bodyLength < 8 || memcmp(body, "TextOut(", 8) != 0)
            continue;
        textOuts++;
        Require(bodyLength > (size_t)headLength && memcmp(body, head, headLength) == 0,
                "a TextOut line does not draw at the committed position");
        const char *inside = 0;
        size_t length = 0, after = 0;
        Require(LiteralAt(body, bodyLength, headLength, &inside, &length, &after),
                "a TextOut line has no text literal after the position");
        CheckLiteral(inside, length, committedText, "display text");
        Require(Equals(body + after, bodyLength - after, tail),
                "the TextOut count is not the byte count of the committed text");
    }
    FindingLine = 0;
    Require(textOuts == expectedBlocks, "the HandlerFragment has not one TextOut line per block");
    Require(transparentModes == (transparent ? textOuts : 0) && opaqueModes == transparentModes,
            "the background mode lines do not follow the transparent setting");
}

/* The applied class record and creation arguments agree with the committed
 * rows. */
static void CheckAppliedValues()
{
    const ClassRecord &c = ExperimentalClassRecord;
    uint32_t style = 0;
    for (int r = 0; r < CLASS_STYLE_ROWS; r++)
        if (ClassStyleOptions[r].selected)
            style |= ClassStyleOptions[r].value;
    Require(c.style == style, "the class style is not the OR of the selected class styles");

    int icon = SelectedRow(IconOptions, 0, ICON_ROWS, "IconOptions");
    Require(c.hIcon == (icon == 0 ? 0 : (WinHandle)(IconBase | IconOptions[icon].value)),
            "the class icon is not the selected icon");
    int cursor = SelectedRow(CursorOptions, 0, CURSOR_ROWS, "CursorOptions");
    Require(c.hCursor == (cursor == 0 ? 0 : (WinHandle)(CursorBase | CursorOptions[cursor].value)),
            "the class cursor is not the selected cursor");
    int background = SelectedRow(BackgroundOptions, 0, BACKGROUND_ROWS, "BackgroundOptions");
    WinHandle brush = background == 0 ? 0
                      : background <= 7 ? (WinHandle)(StockBase | BackgroundOptions[background].value)
                                        : (WinHandle)(uintptr_t)(BackgroundOptions[background].value + 1);
    Require(c.hbrBackground == brush, "the class background is not the selected brush");

    uint32_t proc = ClassChoiceOptions[CLASS_CHOICE_WNDPROC].value;
    Require(proc < PROC_CHOICES && c.lpfnWndProc == &ProcedureMarks[proc],
            "the class procedure is not the chosen one");
    uint32_t menu = ClassChoiceOptions[CLASS_CHOICE_MENU].value;
    static const char *const classMenus[3] = {0, "EXPERIMENTAL", "MAINWNDMENU"};
    Require(menu < 3 && (classMenus[menu] ? c.lpszMenuName && strcmp(c.lpszMenuName, classMenus[menu]) == 0
                                          : c.lpszMenuName == 0),
            "the class menu name is not the chosen menu");
    Require(classMenuExperimental == (menu == 1 ? 1 : 0),
            "classMenuExperimental does not follow the class menu");
    Require(c.cbClsExtra == 0 && c.cbWndExtra == 0 && c.hInstance == FuzzInstance && c.lpszClassName &&
                strcmp(c.lpszClassName, "ExperimentalClass") == 0,
            "a class field that no setting changes has changed");

    const CreateParamsRecord &p = CreateParams;
    uint32_t windowStyle = 0, exStyle = 0;
    for (int r = 0; r < WINDOW_STYLE_ROWS; r++)
        if (WindowStyleOptions[r].selected)
            windowStyle |= WindowStyleOptions[r].value;
    for (int r = 0; r < EX_STYLE_ROWS; r++)
        if (ExStyleOptions[r].selected)
            exStyle |= ExStyleOptions[r].value;
    Require(p.dwStyle == windowStyle, "dwStyle is not the OR of the selected window styles");
    Require(p.dwExStyle == exStyle, "dwExStyle is not the OR of the selected extended styles");
    Require(p.x == (int32_t)WindowChoiceOptions[WINDOW_CHOICE_X].value &&
                p.y == (int32_t)WindowChoiceOptions[WINDOW_CHOICE_Y].value &&
                p.nWidth == (int32_t)WindowChoiceOptions[WINDOW_CHOICE_WIDTH].value &&
                p.nHeight == (int32_t)WindowChoiceOptions[WINDOW_CHOICE_HEIGHT].value,
            "the applied position and size are not the committed ones");
    uint32_t cls = WindowChoiceOptions[WINDOW_CHOICE_CLASS].value;
    Require(cls < 2 && p.lpClassName && strcmp(p.lpClassName, cls ? "MainWndClass" : "ExperimentalClass") == 0,
            "lpClassName is not the chosen class");
    Require(p.lpWindowName && strcmp(p.lpWindowName, committedCaption) == 0,
            "lpWindowName is not the committed caption");
    uint32_t parent = WindowChoiceOptions[WINDOW_CHOICE_PARENT].value;
    static const WinHandle parents[3] = {0, FuzzEditWindow, FuzzMainWindow};
    Require(parent < 3 && p.hWndParent == parents[parent], "hWndParent is not the chosen parent");
    uint32_t windowMenu = WindowChoiceOptions[WINDOW_CHOICE_MENU].value;
    static const WinHandle menus[3] = {0, ExperimentalMenuHandle, MainMenuHandle};
    Require(windowMenu < 3 && p.hMenu == menus[windowMenu], "hMenu is not the chosen menu");
    Require(p.menuLoaded == (windowMenu != 0 ? 1 : 0), "menuLoaded does not follow the window menu");
    Require(windowMenuExperimental == (windowMenu == 1 ? 1 : 0),
            "windowMenuExperimental does not follow the window menu");
    int show = SelectedRow(ShowOptions, 0, SHOW_ROWS, "ShowOptions");
    Require(p.nCmdShow == (int32_t)ShowOptions[show].value, "nCmdShow is not the selected show command");
    Require(p.lpParam == 0, "lpParam has changed");
}

/* The menus the program loads by name are exactly those its text loads,
 * each once, and their resource script defines each of them, in
 * that order, in whole lines. */
static MenuScriptMenu ScriptMenus[2];
static char ScriptText[MENU_SCRIPT_CAPACITY];
static TextBuffer Script = {ScriptText, MENU_SCRIPT_CAPACITY, 0};

static void CheckMenusLoaded()
{
    const char *names[2] = {0, 0};
    int32_t count = MenusLoadedByName(names);
    Require(count >= 0 && count <= 2, "at most two menus are loaded by name, not %d", (int)count);
    static const char *const known[2] = {"EXPERIMENTAL", "MAINWNDMENU"};
    for (const char *name : known) {
        /* As the class menu or as the window menu; a caption or text in a
         * literal cannot hold these, since its quotes are escaped. */
        char asClassMenu[48], asWindowMenu[48];
        snprintf(asClassMenu, sizeof asClassMenu, "lpszMenuName = \"%s\";", name);
        snprintf(asWindowMenu, sizeof asWindowMenu, "LoadMenu(hInst,\"%s\")", name);
        bool spelled = strstr(SourceText.text, asClassMenu) != 0 || strstr(SourceText.text, asWindowMenu) != 0;
        int listed = 0;
        for (int32_t i = 0; i < count; i++)
            listed += strcmp(names[i], name) == 0;
        Require(listed == (spelled ? 1 : 0), "the menu %s is listed %d times but %s in the program text", name,
                listed, spelled ? "named" : "not named");
    }
    for (int32_t i = 0; i < count; i++) {
        ScriptMenus[i].name = names[i];
        ScriptMenus[i].count = 0;
    }
    BuildMenuScript(&Script, ScriptMenus, count);
    Require(Script.length + 1 < Script.capacity, "the resource script fills its buffer");
    Require(Script.length >= 2 && strcmp(Script.text + Script.length - 2, "\r\n") == 0,
            "the resource script ends with CR LF");
    const char *at = Script.text;
    for (int32_t i = 0; i < count; i++) {
        char head[48];
        snprintf(head, sizeof head, "\r\n%s MENU\r\nBEGIN\r\nEND\r\n", names[i]);
        const char *found = strstr(at, head);
        Require(found != 0, "the resource script defines %s after the menus before it", names[i]);
        if (found)
            at = found + strlen(head);
    }
}

/* ---- The window readout --------------------------------------------------- */

static int BitCount(uint32_t word)
{
    int n = 0;
    for (; word; word &= word - 1)
        n++;
    return n;
}

/* The readout of the window the committed settings make, against a window
 * whose words differ from the request by bits of the commit count: the
 * text is whole and terminated, every line ends with CR LF and holds no
 * other control byte, the caption unescapes to the committed one, every
 * bit line names something and says how it came to be, and each bit in
 * which a word differs from the request has a line of its own that says
 * the system added or took it away. The attempt's failure is read the
 * same way, and changes nothing. */
static void CheckReadout()
{
    RequestedWindow r;
    DescribeRequest(&r);
    ActualWindow a;
    memset(&a, 0, sizeof a);
    a.window = 0x00010044;
    a.exists = 1;
    uint32_t noise = (uint32_t)CommitCount * 0x9E3779B9u;
    a.classStyle = r.classStyle ^ (noise & 0x0000FFFFu);
    a.style = r.style ^ noise;
    a.exStyle = r.exStyle ^ (noise >> 7);
    a.createdStyle = a.shownStyle = a.style;
    a.createdExStyle = a.shownExStyle = a.exStyle;
    a.shownYet = 1;
    a.iconRows = noise & 0x3FFu;
    a.background = noise;

    static char text[16384];
    for (int failed = 0; failed < 2; failed++) {
        TextBuffer out = {text, sizeof text, 0};
        if (failed)
            FormatCreationFailure(&out, r, 1406, "system text\r\n");
        else
            FormatReadout(&out, r, a);
        Require(out.length == strlen(text), "the readout's tracked length is not its text's");
        Require(out.length + 1 < sizeof text, "the readout does not fit its buffer");
        size_t start = 0;
        int lineNumber = 0, changedLines = 0;
        for (size_t i = 0; i < out.length; i++) {
            unsigned char c = (unsigned char)text[i];
            if (c != '\n') {
                FindingLine = text + start;
                FindingLineLength = i - start;
                Require(c >= 0x20 || (c == '\r' && i + 1 < out.length && text[i + 1] == '\n'),
                        "a control byte inside a line of the readout");
                continue;
            }
            Require(i > start && text[i - 1] == '\r', "an LF without a CR in the readout");
            const char *line = text + start;
            size_t n = i - 1 - start;
            if (lineNumber == 0) {
                const char *open = (const char *)memchr(line, '"', n);
                const char *inside = NULL;
                size_t length = 0, after = 0;
                Require(open != NULL && LiteralAt(line, n, (size_t)(open - line), &inside, &length, &after) &&
                            after == n,
                        "the readout's first line does not end with the quoted caption");
                static char caption[TEXT_BUFFER_SIZE * 4];
                size_t captionLength = 0;
                Require(UnescapeLiteral(inside, length, caption, &captionLength) &&
                            captionLength == strlen(committedCaption) &&
                            memcmp(caption, committedCaption, captionLength) == 0,
                        "the readout's caption is not the committed one");
            }
            if (n > 4 && memcmp(line, "    ", 4) == 0) {
                static const char separator[] = ": ";
                const char *story = NULL;
                for (size_t k = 5; k + 2 < n && story == NULL; k++)
                    if (memcmp(line + k, separator, 2) == 0)
                        story = line + k + 2;
                Require(story != NULL, "a bit line without its name and how it came to be");
                /* "добавлен системой при создании", "запрошен, снят системой при создании" */
                static const char added[] = "\xE4\xEE\xE1\xE0\xE2\xEB\xE5\xED \xF1\xE8\xF1\xF2\xE5\xEC\xEE\xE9 \xEF\xF0\xE8 "
                                            "\xF1\xEE\xE7\xE4\xE0\xED\xE8\xE8";
                static const char removed[] = "\xE7\xE0\xEF\xF0\xEE\xF8\xE5\xED, \xF1\xED\xFF\xF2 \xF1\xE8\xF1\xF2\xE5\xEC\xEE\xE9 "
                                              "\xEF\xF0\xE8 \xF1\xEE\xE7\xE4\xE0\xED\xE8\xE8";
                size_t left = (size_t)(line + n - story);
                changedLines += (left >= sizeof added - 1 && memcmp(story, added, sizeof added - 1) == 0) ||
                                (left >= sizeof removed - 1 && memcmp(story, removed, sizeof removed - 1) == 0);
            }
            lineNumber++;
            start = i + 1;
        }
        FindingLine = 0;
        Require(start == out.length, "the readout does not end with CR LF");
        int expected = failed ? 0
                              : BitCount(r.classStyle ^ a.classStyle) + BitCount(r.style ^ a.style) +
                                    BitCount(r.exStyle ^ a.exStyle);
        Require(changedLines == expected, "the readout has %d lines of changed bits for %d bits", changedLines,
                expected);
    }
}

/* Every line of the program has an origin; every row an origin names
 * exists, is in effect and lies within its line; and every row the
 * settings write (all that are in effect but those the list of unwritten
 * rows leaves out) stands behind at least one line. */
static void CheckOrigins()
{
    Require(!SourceOrigins.cut, "the origins of the lines do not fit their record");
    const char *text = SourceText.text;
    uint32_t start = 0;
    int line = 0;
    static bool seen[OPTION_TABLE_COUNT][64];
    memset(seen, 0, sizeof seen);
    for (uint32_t at = 0; at < SourceText.length; at++) {
        if (text[at] != '\n')
            continue;
        uint32_t length = at - start;   /* with its CR */
        FindingLine = text + start;
        FindingLineLength = length;
        Require(line < SourceOrigins.lineCount, "line %d has no origin", line + 1);
        const LineOrigin &origin = SourceOrigins.lines[line];
        Require(origin.part < PROGRAM_PART_COUNT, "line %d lies in no part of the program", line + 1);
        for (int k = 0; k < origin.rowCount; k++) {
            const OriginRow &r = SourceOrigins.rows[origin.firstRow + k];
            Require(r.table < OPTION_TABLE_COUNT, "line %d names table %d", line + 1, r.table);
            Require(r.start < r.end && r.end < length, "line %d: a span of %u to %u in a line of %u bytes",
                    line + 1, r.start, r.end, length);
            const OptionTable &t = OptionTables[r.table];
            if (r.row == ORIGIN_NO_ROW) {
                for (int row = 0; row < t.count; row++)
                    Require(!t.rows[row].selected, "line %d names %s as without a row, and row %d is selected",
                            line + 1, t.label, row);
                continue;
            }
            Require(r.row < t.count, "line %d names row %d of %s", line + 1, r.row, t.label);
            Require(RowChosen(r.table, r.row), "line %d names row %d of %s, which is not in effect", line + 1,
                    r.row, t.label);
            Require(RowWritten(r.table, r.row), "line %d names row %d of %s, which the text never writes",
                    line + 1, r.row, t.label);
            seen[r.table][r.row] = true;
        }
        start = at + 1;
        line++;
    }
    FindingLine = 0;
    Require(line == SourceOrigins.lineCount, "%d lines, %d origins", line, (int)SourceOrigins.lineCount);
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        for (int row = 0; row < OptionTables[t].count; row++)
            Require(!RowWritten(t, row) || seen[t][row], "row %d of %s is written and behind no line", row,
                    OptionTables[t].label);
}

static void CheckProgram()
{
    CheckBuffers();
    CheckAssembly();
    CheckLines(SourceText);
    CheckOrigins();
    CheckCreateFragment();
    CheckHandlerFragment();
    CheckAppliedValues();
    CheckMenusLoaded();
    CheckReadout();
}

static WorkingCopyRecord SavedWorkingCopy;

/* After a snapshot the dialog's working values are its committed ones, and
 * the other dialogs' working values are what they were. */
static void CheckSnapshot(ParamDialogKind dialog)
{
    for (int i = 0; i < COUNT_OF(EditTargets); i++) {
        const EditTarget &t = EditTargets[i];
        if (t.dialog != dialog) {
            /* The same member in the saved copy, at the same offset. */
            const char *base = (const char *)&WorkingCopy, *saved = (const char *)&SavedWorkingCopy;
            if (t.kind == EDIT_TEXT) {
                Require(strcmp(t.text, saved + (t.text - base)) == 0,
                        "a snapshot changes a working text of another dialog");
                continue;
            }
            for (int r = 0; r < Rows(t); r++) {
                const char *member = (const char *)WorkingValue(t, r);
                Require(memcmp(member, saved + (member - base), sizeof(int32_t)) == 0,
                        "a snapshot changes a working value of another dialog");
            }
            continue;
        }
        if (t.kind == EDIT_TEXT) {
            Require(strcmp(t.text, t.committed) == 0, "a snapshot does not copy a committed text");
            continue;
        }
        for (int r = 0; r < Rows(t); r++)
            Require((uint32_t)*WorkingValue(t, r) == CommittedValue(t, r),
                    "a snapshot does not copy a committed value");
    }
}

/* The committed state before a commit, to tell what the commit changed. */
static OptionEntry SavedRows[COUNT_OF(OwnedTables)][32];
static char SavedCaption[TEXT_BUFFER_SIZE], SavedText[TEXT_BUFFER_SIZE];
static char SavedFragments[3][FRAGMENT_CAPACITY];
static TextBuffer *const DialogFragments[3] = {&ClassFragment, &CreateFragment, &ShowFragment};
static const ParamDialogKind FragmentDialogs[3] = {ClassDialog, WindowDialog, DisplayDialog};

static void SaveCommittedState()
{
    for (int i = 0; i < COUNT_OF(OwnedTables); i++)
        memcpy(SavedRows[i], OwnedTables[i].rows, OwnedTables[i].count * sizeof(OptionEntry));
    memcpy(SavedCaption, committedCaption, TEXT_BUFFER_SIZE);
    memcpy(SavedText, committedText, TEXT_BUFFER_SIZE);
    for (int i = 0; i < 3; i++)
        memcpy(SavedFragments[i], DialogFragments[i]->text, DialogFragments[i]->length + 1);
}

/* A commit copies the dialog's working values into its rows and texts,
 * changes no control id or name, and leaves the other dialogs' committed
 * values and fragments as they were. */
static void CheckCommitted(ParamDialogKind dialog)
{
    for (int i = 0; i < COUNT_OF(OwnedTables); i++) {
        const OwnedTable &t = OwnedTables[i];
        for (int r = 0; r < t.count; r++) {
            const OptionEntry &now = t.rows[r], &before = SavedRows[i][r];
            Require(now.controlId == before.controlId && now.name == before.name,
                    "a commit changes a row's control id or name");
            if (t.dialog != dialog)
                Require(now.selected == before.selected && now.value == before.value,
                        "a commit changes the committed values of another dialog");
        }
    }
    for (int i = 0; i < COUNT_OF(EditTargets); i++) {
        const EditTarget &t = EditTargets[i];
        if (t.dialog != dialog)
            continue;
        if (t.kind == EDIT_TEXT) {
            Require(strcmp(t.text, t.committed) == 0, "a commit does not copy a working text back");
            continue;
        }
        for (int r = 0; r < Rows(t); r++)
            Require((uint32_t)*WorkingValue(t, r) == CommittedValue(t, r),
                    "a commit does not copy a working value back");
    }
    if (dialog != WindowDialog)
        Require(strcmp(committedCaption, SavedCaption) == 0, "a commit of another dialog changes the caption");
    if (dialog != DisplayDialog)
        Require(strcmp(committedText, SavedText) == 0, "a commit of another dialog changes the display text");
    for (int i = 0; i < 3; i++)
        if (FragmentDialogs[i] != dialog)
            Require(strcmp(SavedFragments[i], DialogFragments[i]->text) == 0,
                    "a commit rebuilds the fragment of another dialog");
}

/* ---- Program state ---------------------------------------------------------- */

static char DefaultProgram[SOURCE_CAPACITY];
static size_t DefaultProgramLength;

/* The class record as start-up registers it (the shell's RegisterClasses). */
static void ResetClassRecord()
{
    ClassRecord &c = ExperimentalClassRecord;
    memset(&c, 0, sizeof c);
    c.style = 0;
    c.lpfnWndProc = WindowSystem.procedures[PROC_EXPERIMENTAL];
    c.hInstance = FuzzInstance;
    c.hIcon = FuzzLoadIcon(0, 32512);      /* IDI_APPLICATION */
    c.hCursor = FuzzLoadCursor(0, 32512);  /* IDC_ARROW */
    c.hbrBackground = FuzzGetStockObject(0);  /* WHITE_BRUSH */
    c.lpszMenuName = 0;
    c.lpszClassName = ExperimentalClassName;
}

static void StartProgram()
{
    memset(&WorkingCopy, 0, sizeof WorkingCopy);
    activeDialog = NoDialog;
    currentPage = 0;
    ResetClassRecord();
    ViewerTextCount = 0;
    ViewerText = 0;
    InitSettings();
    BuildStartupSource();
    Require(ViewerTextCount == 1, "start-up does not put the program text into the viewer once");
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    atexit(PrintFigure);
    const WindowSystemCalls fuzz = {
        FuzzSetWindowText, FuzzLoadIcon, FuzzLoadCursor, FuzzGetStockObject, FuzzLoadMenu,
        FuzzGetInstance, FuzzGetMainWindow, FuzzGetEditWindow,
        {&ProcedureMarks[PROC_EXPERIMENTAL], &ProcedureMarks[PROC_DEFAULT], &ProcedureMarks[PROC_MAIN]},
    };
    WindowSystem = fuzz;

    /* The start-up text must be the default program, byte for byte: this
     * also shows that the sources were compiled to code page 1251. */
    FILE *f = fopen(LUMEVRA_DEFAULT_PROGRAM, "rb");
    if (f == 0) {
        fprintf(stderr, "settings fuzzer: cannot read %s\n", LUMEVRA_DEFAULT_PROGRAM);
        exit(2);
    }
    DefaultProgramLength = fread(DefaultProgram, 1, sizeof DefaultProgram - 1, f);
    fclose(f);
    StartProgram();
    Require(SourceText.length == DefaultProgramLength &&
                memcmp(SourceText.text, DefaultProgram, DefaultProgramLength) == 0,
            "the start-up program is not the default program");
    CheckProgram();
    return 0;
}

/* ---- Settings files ------------------------------------------------------ */

/* The committed state is what SaveCommittedState kept: rows, texts and the
 * three dialogs' fragments. */
static void CheckNothingCommitted(const char *what)
{
    for (int i = 0; i < COUNT_OF(OwnedTables); i++) {
        const OwnedTable &t = OwnedTables[i];
        for (int r = 0; r < t.count; r++)
            Require(memcmp(&t.rows[r], &SavedRows[i][r], sizeof(OptionEntry)) == 0,
                    "%s changes a committed row", what);
    }
    Require(strcmp(committedCaption, SavedCaption) == 0 && strcmp(committedText, SavedText) == 0,
            "%s changes a committed text", what);
    for (int i = 0; i < 3; i++)
        Require(strcmp(SavedFragments[i], DialogFragments[i]->text) == 0, "%s changes a fragment", what);
}

static char WrittenBytes[2][SETTINGS_FILE_CAPACITY];

/* The committed settings as a file, into WrittenBytes[which]. */
static TextBuffer WriteCommitted(int which)
{
    static SettingsImage image;
    CommittedSettingsImage(&image);
    TextBuffer file = {WrittenBytes[which], SETTINGS_FILE_CAPACITY, 0};
    Require(WriteSettingsFile(image, &file), "the committed settings do not fit a settings file");
    return file;
}

/* Saved, opened in a fresh program and saved again: the same file, the same
 * program text. */
static void CheckSavedFileReadsBack()
{
    static char program[SOURCE_CAPACITY];
    memcpy(program, SourceText.text, SourceText.length + 1);
    TextBuffer first = WriteCommitted(0);

    StartProgram();
    static SettingsImage image;
    SettingsFileError error;
    if (!ParseSettingsFile(first.text, first.length, &image, &error)) {
        FindingLine = error.message;
        FindingLineLength = strlen(error.message);
        Finding("a saved settings file is refused");
    }
    ViewerTextCount = 0;
    CommitSettingsImage(image);
    Require(ViewerTextCount == 1, "an opened file does not put the program text into the viewer once");
    CheckProgram();
    Require(strcmp(program, SourceText.text) == 0, "an opened file gives another program than the one saved");
    TextBuffer second = WriteCommitted(1);
    Require(first.length == second.length && memcmp(first.text, second.text, first.length) == 0,
            "the settings opened are not saved as the file they came from");
}

static const char FileMark[] = "lumevra-settings";

static bool IsSettingsFile(const uint8_t *data, size_t size)
{
    return size >= sizeof FileMark - 1 && memcmp(data, FileMark, sizeof FileMark - 1) == 0;
}

/* The file's first line taken as a file's name, as both printers look at
 * one before they open it: a refusal always has its message. */
static void CheckNameOfFirstLine(const uint8_t *data, size_t size)
{
    static char name[4096];
    size_t n = 0;
    while (n < size && n + 1 < sizeof name && data[n] != '\n' && data[n] != '\0') {
        name[n] = (char)data[n];
        n++;
    }
    name[n] = '\0';
    PathRefusal refusal = RefusedPathName(name);
    Require(refusal == PATH_ACCEPTED || PathRefusalMessage(refusal)[0] != '\0', "a refused name without a message");
}

/* An exercise made of the window the settings decide, with the input's
 * bytes as the ticks: the writer's file is read back by the exercise
 * reader, never refused, with the same conditions. */
static void CheckMadeExercise(const uint8_t *data, size_t size, const SettingsImage &settings)
{
    static CandidateList list;
    ListCandidates(settings, 0, (int32_t)(size % 200), &list);
    for (int32_t i = 0; i < list.count; i++)
        list.rows[i].ticked = size > 0 && ((data[(size_t)i % size] >> (i % 8)) & 1);
    static Exercise made, read;
    ExerciseOfTicks(list, "Title", "Task\nline", &made);
    static char bytes[EXERCISE_FILE_CAPACITY], message[512];
    TextBuffer file = {bytes, sizeof bytes, 0}, why = {message, sizeof message, 0};
    bool written = WriteExerciseFile(made, &settings, &file, &why);
    Require(written || made.count == 0, "a made exercise is refused: %s", why.text);
    if (!written)
        return;
    static SettingsImage image;
    SettingsFileError error;
    Require(ParseExerciseFile(file.text, file.length, &image, &read, &error), "a made exercise is not read: %s",
            error.message);
    Require(SameConditions(made, read) && read.count == made.count, "a made exercise reads back as another");
}

/* The same file read as an exercise: a file the settings reader takes is
 * the same settings with no exercise; one with an exercise is refused
 * with a line of the file, or gives conditions that each get a verdict and
 * a line, and whose kept lines after the written settings read back as
 * the same exercise. */
static void CheckExerciseFile(const uint8_t *data, size_t size, bool plainAccepted, const SettingsImage &plain)
{
    static SettingsImage image;
    static Exercise exercise, again;
    SettingsFileError error;
    error.line = -1;
    bool accepted = ParseExerciseFile((const char *)data, (uint32_t)size, &image, &exercise, &error);
    if (plainAccepted) {
        Require(accepted, "a settings file is refused as an exercise: %s", error.message);
        Require(!exercise.present && exercise.count == 0, "a settings file without exercise keys has an exercise");
        Require(memcmp(&image, &plain, sizeof image) == 0, "an exercise's settings differ from the file's");
    }
    if (!accepted) {
        int32_t lines = 1;
        for (size_t i = 0; i < size; i++)
            lines += data[i] == '\n';
        Require(error.line >= 0 && error.line <= lines, "an exercise's refusal names line %d of %d", (int)error.line,
                (int)lines);
        return;
    }
    static ExerciseFacts facts;
    DecideWindowFacts(image, &facts);
    static char bytes[1 << 16];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    int met = FormatExerciseCheck(&out, exercise, facts);
    Require(met >= 0 && met <= exercise.count, "%d of %d conditions met", met, (int)exercise.count);
    Require(out.length + 1 < out.capacity, "the check's lines do not fit");
    static char file[SETTINGS_FILE_CAPACITY + EXERCISE_SOURCE_SIZE];
    TextBuffer saved = {file, sizeof file, 0};
    Require(WriteSettingsFile(image, &saved), "an exercise's settings are not written");
    TextAppendBytes(&saved, exercise.source, exercise.sourceLength);
    static SettingsImage reread;
    Require(ParseExerciseFile(saved.text, saved.length, &reread, &again, &error),
            "a saved exercise is refused: %s", error.message);
    Require(SameConditions(exercise, again) && strcmp(exercise.title, again.title) == 0 &&
                strcmp(exercise.task, again.task) == 0 && exercise.present == again.present,
            "a saved exercise reads back as another");
}

static void OpenSettingsFile(const uint8_t *data, size_t size)
{
    FileCount++;
    CheckNameOfFirstLine(data, size);
    StartProgram();
    SaveCommittedState();
    static SettingsImage image;
    SettingsFileError error;
    error.line = -1;
    error.message[0] = '\0';
    ViewerTextCount = 0;
    bool plainAccepted = ParseSettingsFile((const char *)data, (uint32_t)size, &image, &error);
    CheckExerciseFile(data, size, plainAccepted, image);
    if (plainAccepted)
        CheckMadeExercise(data, size, image);
    if (!plainAccepted) {
        CheckNothingCommitted("a refused settings file");
        Require(ViewerTextCount == 0, "a refused settings file reaches the viewer");
        int32_t lines = 1;
        for (size_t i = 0; i < size; i++)
            lines += data[i] == '\n';
        Require(error.line >= 0 && error.line <= lines, "a refusal names line %d of a file of %d lines",
                (int)error.line, (int)lines);
        size_t n = strnlen(error.message, SETTINGS_MESSAGE_SIZE);
        Require(n > 0 && n < SETTINGS_MESSAGE_SIZE, "a refusal has no message");
        if (error.line > 0) {
            char head[32];
            snprintf(head, sizeof head, "\xD1\xF2\xF0\xEE\xEA\xE0 %d: ", (int)error.line);   /* "Строка N: " */
            Require(strncmp(error.message, head, strlen(head)) == 0, "a refusal's message does not begin with its line");
        }
        return;
    }
    CommitSettingsImage(image);
    CommitCount++;
    AcceptedFileCount++;
    Require(ViewerTextCount == 1, "an opened file does not put the program text into the viewer once");
    CheckProgram();
    CheckSavedFileReadsBack();
}

/* Enough for every option at its longest (the densest seeds need six), few
 * enough that the fuzzer spends its time on new inputs. */
enum { MAX_SESSIONS = 8 };

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    InputCount++;
    if (IsSettingsFile(data, size)) {
        OpenSettingsFile(data, size);
        return 0;
    }
    StartProgram();
    InputReader in = {data, size, 0};
    for (int session = 0; session < MAX_SESSIONS && !Exhausted(in); session++) {
        uint8_t dialogByte = NextByte(in);
        ParamDialogKind dialog = DialogOf(dialogByte);
        activeDialog = dialog;
        SavedWorkingCopy = WorkingCopy;
        SnapshotSettings();
        CheckSnapshot(dialog);

        int targets[COUNT_OF(EditTargets)], targetCount = 0;
        for (int i = 0; i < COUNT_OF(EditTargets); i++)
            if (EditTargets[i].dialog == dialog)
                targets[targetCount++] = i;
        int edits = NextByte(in) % 16;
        for (int e = 0; e < edits; e++)
            ApplyEdit(EditTargets[targets[NextByte(in) % targetCount]], in);

        if (dialogByte & 0x80)
            continue;   /* Cancel: nothing is committed */
        SaveCommittedState();
        ViewerTextCount = 0;
        CommitSettings();
        CommitCount++;
        Require(ViewerTextCount == 1, "a commit does not put the program text into the viewer once");
        CheckCommitted(dialog);
        CheckProgram();
    }
    CheckSavedFileReadsBack();
    return 0;
}
