/* origin.cpp: the origins of the program's lines as they are written.
 *
 * The records of the fragments and of SourceText, the Piece functions that
 * append a text and note the rows behind it in the same step, the origins
 * of the fixed texts and of the start-up fragments line for line (their
 * texts are in source.cpp), the names of the parts of the program, and the
 * list of the rows the text never writes.
 */
#include "codegen/origin.h"

#include <string.h>

#include "codegen/applied.h"
#include "codegen/internal.h"
#include "settings/options.h"

// Capacities of one fragment's record and of one expression's. Rows are counted over the whole
// fragment, not per line: a line touched by three rows uses three of the 128. What does not fit is
// dropped and sets cut, so nothing is written past an array.
enum { FRAGMENT_ORIGIN_LINES = 40, FRAGMENT_ORIGIN_ROWS = 128, EXPRESSION_ORIGIN_ROWS = 32 };

static LineOrigin SourceLineOrigins[SOURCE_ORIGIN_LINES];
static OriginRow SourceRowOrigins[SOURCE_ORIGIN_ROWS];
// The six zeros are the state OriginClear leaves, so a record is usable before its first clear. It
// only points to its static arrays; nothing is allocated or freed.
OriginRecord SourceOrigins = {SourceLineOrigins, SourceRowOrigins, SOURCE_ORIGIN_LINES, SOURCE_ORIGIN_ROWS,
                              0, 0, 0, 0, 0, 0};

// FRAGMENT_RECORD(Class) defines ClassLines and ClassRows, private to this file, and ClassOrigins,
// which internal.h declares for the others.
#define FRAGMENT_RECORD(name)                                                                          \
    static LineOrigin name##Lines[FRAGMENT_ORIGIN_LINES];                                              \
    static OriginRow name##Rows[FRAGMENT_ORIGIN_ROWS];                                                 \
    OriginRecord name##Origins = {name##Lines, name##Rows, FRAGMENT_ORIGIN_LINES, FRAGMENT_ORIGIN_ROWS, \
                                  0, 0, 0, 0, 0, 0}

FRAGMENT_RECORD(Class);
FRAGMENT_RECORD(Create);
FRAGMENT_RECORD(Show);
FRAGMENT_RECORD(Handler);

/* An expression lies within one line: rows only. */
static OriginRow WindowStyleRows[EXPRESSION_ORIGIN_ROWS];
static OriginRow ExStyleRows[EXPRESSION_ORIGIN_ROWS];
// With no line array and a line capacity of 0, EndLine takes its full branch and sets cut instead
// of writing through the null pointer. An expression must therefore hold no line end.
static OriginRecord WindowStyleOrigins = {0, WindowStyleRows, 0, EXPRESSION_ORIGIN_ROWS, 0, 0, 0, 0, 0, 0};
static OriginRecord ExStyleOrigins = {0, ExStyleRows, 0, EXPRESSION_ORIGIN_ROWS, 0, 0, 0, 0, 0, 0};

// The extern declarations in internal.h give these constants external linkage; without them a
// const at namespace scope would be local to this file.
const Piece ClassPiece = {&ClassFragment, &ClassOrigins};
const Piece CreatePiece = {&CreateFragment, &CreateOrigins};
const Piece ShowPiece = {&ShowFragment, &ShowOrigins};
const Piece HandlerPiece = {&HandlerFragment, &HandlerOrigins};
const Piece WindowStylePiece = {&WindowStyleExpression, &WindowStyleOrigins};
const Piece ExStylePiece = {&ExStyleExpression, &ExStyleOrigins};

/* ---- Writing ------------------------------------------------------------ */

void OriginClear(OriginRecord *origins)
{
    // Only the counters go back; old entries stay in the arrays and are unreachable, because
    // readers go by lineCount and rowCount. lineStart 0 is right only if the text is emptied too,
    // as PieceStart does.
    origins->lineCount = 0;
    origins->rowCount = 0;
    origins->openRows = 0;
    origins->part = 0;
    origins->cut = 0;
    origins->lineStart = 0;
}

static void AddRow(OriginRecord *origins, int table, int row, uint32_t start, uint32_t end)
{
    // LineOrigin keeps its row count in a uint8_t, so an open line stops at 255 rows. A dropped
    // row leaves openRows unchanged, which keeps the count in step with what was stored.
    if (origins->rowCount >= origins->rowCapacity || origins->openRows == 0xFF) {
        origins->cut = 1;
        return;
    }
    OriginRow &r = origins->rows[origins->rowCount++];
    r.table = (uint8_t)table;
    r.row = (uint8_t)row;
    r.start = (uint16_t)start;
    r.end = (uint16_t)end;
    origins->openRows++;
}

/* The line that began at lineStart ends before next. */
static void EndLine(OriginRecord *origins, uint32_t next)
{
    // The open line's rows are the last openRows entries of the row array. With rowCount 7 and
    // openRows 2, firstRow becomes 5 and the line owns rows 5 and 6.
    if (origins->lineCount < origins->lineCapacity) {
        LineOrigin &line = origins->lines[origins->lineCount++];
        line.part = origins->part;
        line.rowCount = (uint8_t)origins->openRows;
        line.firstRow = (uint16_t)(origins->rowCount - origins->openRows);
    } else {
        // The rows of a line that finds no place stay in the array without an owner. openRows must
        // still be reset below, or the next line would claim them.
        origins->cut = 1;
    }
    origins->openRows = 0;
    origins->lineStart = next;
}

/* A row as the record names it. */
struct RowPlace {
    int table;
    int row;
};

/* The table and row of an entry of the option tables. */
static RowPlace PlaceOf(const OptionEntry *entry)
{
    // The row number is a pointer difference, so entry must point into the option tables
    // themselves; a copy of a row has no place there.
    const OptionTable *t = OptionTableOf(entry);
    RowPlace place = {(int)(t - OptionTables), (int)(entry - t->rows)};
    return place;
}

/* The bytes from `from` to the text's end were appended: each line end
 * among them ends a line; each stretch of them on a line, past its leading
 * tabs and before its CR LF, is the span of every one of the rows that
 * wrote them (none for a fixed text). */
static void NoteAppended(const Piece &piece, uint32_t from, const RowPlace *rows, int count)
{
    const char *text = piece.text->text;
    uint32_t end = piece.text->length;
    uint32_t stretch = from;
    for (;;) {
        // The search is bounded by the text's length and needs no terminating zero. After a final
        // line end, stretch equals end, nothing is found and the loop returns with a new, empty
        // line open.
        const char *lf = (const char *)memchr(text + stretch, '\n', end - stretch);
        uint32_t at = lf != 0 ? (uint32_t)(lf - text) : end;
        bool lineEnd = lf != 0;
        // Worked case: BuildHandlerFragment appends "\tbreak;\r\n\r\n" to a line that already
        // holds one tab. The second tab is skipped and the CR dropped, so "break;" gets the span 2
        // to 8. The next line is only CR LF, its stretch shrinks to nothing and it gets no row.
        uint32_t first = stretch, last = at;
        while (first < last && text[first] == '\t')
            first++;
        // A CR is left out only when its LF was appended in the same call; split between two
        // calls, it would count as part of the first one's span.
        if (lineEnd && last > first && text[last - 1] == '\r')
            last--;
        if (last > first)
            for (int k = 0; k < count; k++)
                AddRow(piece.origins, rows[k].table, rows[k].row, first - piece.origins->lineStart,
                       last - piece.origins->lineStart);
        if (!lineEnd)
            return;
        // The rows must be added before this call, which closes the line over them and moves
        // lineStart, the base of every span.
        EndLine(piece.origins, at + 1);
        stretch = at + 1;
    }
}

void PieceStart(const Piece &piece, int part)
{
    // Text and record are emptied together because spans are differences between positions in
    // both. The part is set last, since OriginClear resets it to 0.
    TextClear(piece.text);
    OriginClear(piece.origins);
    piece.origins->part = (uint8_t)part;
}

void PieceInPart(const Piece &piece, int part)
{
    // EndLine reads the part when a line ends, so a line already begun takes the new part as well.
    // Change it between lines, as BuildHandlerFragment does after its blank line.
    piece.origins->part = (uint8_t)part;
}

void PieceFixed(const Piece &piece, const char *text)
{
    uint32_t from = piece.text->length;
    TextAppend(piece.text, text);
    NoteAppended(piece, from, 0, 0);
}

void PieceRowSince(const Piece &piece, uint32_t from, const OptionEntry *row)
{
    // The bytes from `from` on must not have been noted before, or their line ends would be
    // counted twice, and `from` must not lie before lineStart, or the unsigned differences would
    // wrap.
    RowPlace place = PlaceOf(row);
    NoteAppended(piece, from, &place, 1);
}

void PieceRow(const Piece &piece, const char *text, const OptionEntry *row)
{
    uint32_t from = piece.text->length;
    TextAppend(piece.text, text);
    PieceRowSince(piece, from, row);
}

void PieceRows(const Piece &piece, const char *text, const OptionEntry *const *rows, int count)
{
    RowPlace places[4];
    int n = 0;
    for (int k = 0; k < count && n < COUNT_OF(places); k++)
        places[n++] = PlaceOf(rows[k]);
    uint32_t from = piece.text->length;
    TextAppend(piece.text, text);
    NoteAppended(piece, from, places, n);
}

void PieceInt(const Piece &piece, int32_t number, const OptionEntry *row)
{
    uint32_t from = piece.text->length;
    TextAppendInt(piece.text, number);
    PieceRowSince(piece, from, row);
}

void PieceLiteral(const Piece &piece, const char *text, const OptionEntry *row)
{
    // Taken before the opening quote, so quotes and escaped text form one span instead of three.
    uint32_t from = piece.text->length;
    TextAppend(piece.text, "\"");
    TextAppendLiteral(piece.text, text);
    TextAppend(piece.text, "\"");
    PieceRowSince(piece, from, row);
}

void PieceNoRow(const Piece &piece, const char *text, const OptionEntry *rows)
{
    // rows serves only to find the table; ORIGIN_NO_ROW takes the place of a row number.
    RowPlace place = {PlaceOf(rows).table, ORIGIN_NO_ROW};
    uint32_t from = piece.text->length;
    TextAppend(piece.text, text);
    NoteAppended(piece, from, &place, 1);
}

void PieceAppend(const Piece &piece, const Piece &expression)
{
    // The expression's spans count from its own start, so they move by the length of the line so
    // far, which has to be read before the append. After "\tcls.style = " the shift is 13, and the
    // span 0 to 1 of a "0" becomes 13 to 14.
    uint32_t shift = piece.text->length - piece.origins->lineStart;
    TextAppendBuffer(piece.text, expression.text);
    const OriginRecord *from = expression.origins;
    for (int i = 0; i < from->rowCount; i++) {
        const OriginRow &r = from->rows[i];
        AddRow(piece.origins, r.table, r.row, r.start + shift, r.end + shift);
    }
    // A list of rows cut in the scratch record is incomplete here too.
    if (from->cut)
        piece.origins->cut = 1;
}

void OriginAppendFixed(OriginRecord *origins, const FixedLine *lines, int count)
{
    for (int i = 0; i < count; i++) {
        origins->part = lines[i].part;
        if (lines[i].table != ORIGIN_NO_TABLE)
            AddRow(origins, lines[i].table, lines[i].row, lines[i].start, lines[i].end);
        // These spans already count from their line's start, so lineStart is not used and 0 will
        // do.
        EndLine(origins, 0);
    }
}

void OriginAppendRecord(OriginRecord *origins, const OriginRecord *other)
{
    for (int i = 0; i < other->lineCount; i++) {
        const LineOrigin &line = other->lines[i];
        origins->part = line.part;
        for (int k = 0; k < line.rowCount; k++) {
            const OriginRow &r = other->rows[line.firstRow + k];
            // Adding the rows one by one lets EndLine work out firstRow anew for this record; the
            // other record's index would point at the wrong rows. Rows of a line the other record
            // has not ended are not copied.
            AddRow(origins, r.table, r.row, r.start, r.end);
        }
        EndLine(origins, 0);
    }
    if (other->cut)
        origins->cut = 1;
}

/* ---- The fixed texts ----------------------------------------------------- */

/* The tables' places in OptionTables. */
enum {
    // PlaceOf numbers a table by its position in OptionTables, so this order must match that
    // array. Otherwise the line tables below and the fragments built later would name different
    // tables for the same row.
    T_CLASS_STYLE = 0, T_ICON, T_CURSOR, T_CLASS_CHOICE, T_BACKGROUND, T_WINDOW_STYLE, T_EX_STYLE,
    T_WINDOW_CHOICE, T_SHOW, T_TEXT
};

// ORIGIN_NO_TABLE makes OriginAppendFixed add no row, so the three zeros are never read.
#define FIXED(part) {part, ORIGIN_NO_TABLE, 0, 0, 0}

// Entries match lines by position alone: one missing or extra entry shifts the origins of all the
// lines after it. Too few entries compile without an error, the rest being filled with zeros.
const FixedLine SourceHeaderLines[SOURCE_HEADER_LINES] = {
    FIXED(PART_INCLUDES), FIXED(PART_INCLUDES),
    FIXED(PART_COMMAND_IDS), FIXED(PART_COMMAND_IDS), FIXED(PART_COMMAND_IDS),
    FIXED(PART_DECLARATIONS), FIXED(PART_DECLARATIONS), FIXED(PART_DECLARATIONS), FIXED(PART_DECLARATIONS),
    FIXED(PART_WINMAIN_HEAD), FIXED(PART_WINMAIN_HEAD), FIXED(PART_WINMAIN_HEAD), FIXED(PART_WINMAIN_HEAD),
    FIXED(PART_WINMAIN_HEAD), FIXED(PART_WINMAIN_HEAD),
    FIXED(PART_CLASS_RECORD), FIXED(PART_CLASS_RECORD), FIXED(PART_CLASS_RECORD), FIXED(PART_CLASS_RECORD),
};

// The first two lines still belong to the part that ShowFragment began, since the text is joined
// in that order.
const FixedLine SourceMiddleLines[SOURCE_MIDDLE_LINES] = {
    FIXED(PART_SHOW_WINDOW), FIXED(PART_SHOW_WINDOW),
    FIXED(PART_MESSAGE_LOOP), FIXED(PART_MESSAGE_LOOP), FIXED(PART_MESSAGE_LOOP), FIXED(PART_MESSAGE_LOOP),
    FIXED(PART_MESSAGE_LOOP), FIXED(PART_MESSAGE_LOOP), FIXED(PART_MESSAGE_LOOP), FIXED(PART_MESSAGE_LOOP),
    FIXED(PART_WNDPROC_HEAD), FIXED(PART_WNDPROC_HEAD), FIXED(PART_WNDPROC_HEAD), FIXED(PART_WNDPROC_HEAD),
    FIXED(PART_WNDPROC_HEAD), FIXED(PART_WNDPROC_HEAD), FIXED(PART_WNDPROC_HEAD),
};

const FixedLine SourceTailLines[SOURCE_TAIL_LINES] = {
    FIXED(PART_DESTROY_HANDLER), FIXED(PART_DESTROY_HANDLER), FIXED(PART_DESTROY_HANDLER),
    FIXED(PART_DEFAULT_HANDLING), FIXED(PART_DEFAULT_HANDLING), FIXED(PART_DEFAULT_HANDLING),
    FIXED(PART_DEFAULT_HANDLING), FIXED(PART_DEFAULT_HANDLING),
};

/* The spans count bytes from the line's first one, its tabs included:
 * "\tcls.style = 0;" has its "0" at 13. */
const FixedLine StartupClassLines[STARTUP_CLASS_LINES] = {
    {PART_CLASS_RECORD, T_CLASS_STYLE, ORIGIN_NO_ROW, 13, 14},                    /* 0 */
    {PART_CLASS_RECORD, T_ICON, ICON_ROW_APPLICATION, 28, 43},                    /* IDI_APPLICATION */
    {PART_CLASS_RECORD, T_CURSOR, CURSOR_ROW_ARROW, 32, 41},                      /* IDC_ARROW */
    {PART_CLASS_RECORD, T_CLASS_CHOICE, CLASS_CHOICE_WNDPROC, 1, 39},             /* the statement */
    {PART_CLASS_RECORD, T_CLASS_CHOICE, CLASS_CHOICE_MENU, 1, 25},                /* the statement */
    {PART_CLASS_RECORD, T_BACKGROUND, BACKGROUND_ROW_WHITE, 44, 55},              /* WHITE_BRUSH */
    FIXED(PART_CLASS_REGISTRATION), FIXED(PART_CLASS_REGISTRATION), FIXED(PART_CLASS_REGISTRATION),
};

// Two tabs put each argument at 2, so the 13 bytes of CW_USEDEFAULT end at 15. The spans of parent
// and menu take in the comma, 4 + 1 bytes ending at 7. The numbers are fixed, so a change to
// StartupCreateFragment needs one here.
const FixedLine StartupCreateLines[STARTUP_CREATE_LINES] = {
    FIXED(PART_WINDOW_CREATION),
    {PART_WINDOW_CREATION, T_EX_STYLE, ORIGIN_NO_ROW, 2, 3},                      /* 0 */
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_CLASS, 2, 21},          /* "ExperimentalClass" */
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_CAPTION, 2, 22},        /* the caption, quoted */
    {PART_WINDOW_CREATION, T_WINDOW_STYLE, WINDOW_STYLE_ROW_OVERLAPPEDWINDOW, 2, 21},
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_X, 2, 15},              /* CW_USEDEFAULT */
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_Y, 2, 15},
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_WIDTH, 2, 15},
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_HEIGHT, 2, 15},
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_PARENT, 2, 7},          /* NULL, */
    {PART_WINDOW_CREATION, T_WINDOW_CHOICE, WINDOW_CHOICE_MENU, 2, 7},            /* NULL, */
    FIXED(PART_WINDOW_CREATION), FIXED(PART_WINDOW_CREATION),
};

// Agrees with ApplyDisplaySettings: an empty line, then a tab and the 17 bytes of
// "ShowWindow(hWin, ", which put the name at 18; its 13 bytes end at 31.
const FixedLine StartupShowLines[STARTUP_SHOW_LINES] = {
    FIXED(PART_SHOW_WINDOW),
    {PART_SHOW_WINDOW, T_SHOW, SHOW_ROW_SHOWNORMAL, 18, 31},                      /* SW_SHOWNORMAL */
};

// Indexed by part number, so the names must stand in the order of the PART_ values.
static const char *const PartNames[PROGRAM_PART_COUNT] = {
    "includes",
    "command ids",
    "declarations",
    "head of WinMain",
    "class record",
    "class registration",
    "window creation",
    "showing the window",
    "message loop",
    "head of the window procedure",
    "WM_COMMAND handler",
    "event handler",
    "WM_DESTROY handler",
    "default handling",
};

const char *ProgramPartName(int part)
{
    return part >= 0 && part < PROGRAM_PART_COUNT ? PartNames[part] : "";
}

/* ---- The rows the text never writes -------------------------------------- */

const UnwrittenRow UnwrittenRows[UNWRITTEN_ROW_COUNT] = {
    {T_TEXT, TEXT_ROW_OPAQUE, UNWRITTEN_ALWAYS},
    {T_TEXT, TEXT_ROW_NO_EVENT, UNWRITTEN_ALWAYS},
    {T_TEXT, TEXT_ROW_TEXT, UNWRITTEN_WITHOUT_DRAWING},
    {T_TEXT, TEXT_ROW_X, UNWRITTEN_WITHOUT_DRAWING},
    {T_TEXT, TEXT_ROW_Y, UNWRITTEN_WITHOUT_DRAWING},
    {T_TEXT, TEXT_ROW_TRANSPARENT, UNWRITTEN_WITHOUT_DRAWING},
};

bool RowChosen(int table, int row)
{
    // The range check comes first because table and row index the arrays directly below.
    if (table < 0 || table >= OPTION_TABLE_COUNT || row < 0 || row >= OptionTables[table].count)
        return false;
    const OptionTable &t = OptionTables[table];
    // Rows of a ScalarBinding table count as chosen without a look at their flag. The text table
    // is split: from TEXT_ROW_OPAQUE on its rows go by their flag, so the row order matters here.
    if (t.kind != ScalarBinding || (table == T_TEXT && row >= TEXT_ROW_OPAQUE))
        return t.rows[row].selected != 0;
    return true;
}

bool DrawingWritten()
{
    // These are the conditions under which BuildHandlerFragment calls AppendDrawing; an event
    // added to EventBlocks has to be added here too.
    return classMenuExperimental || windowMenuExperimental || TextOptions[TEXT_ROW_PAINT].selected ||
           TextOptions[TEXT_ROW_LBUTTONDOWN].selected || TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected;
}

bool RowWritten(int table, int row)
{
    if (!RowChosen(table, row))
        return false;
    for (int i = 0; i < UNWRITTEN_ROW_COUNT; i++) {
        const UnwrittenRow &u = UnwrittenRows[i];
        // With no event selected and no EXPERIMENTAL menu, TEXT_ROW_X gives false; selecting
        // TEXT_ROW_PAINT makes it true. TEXT_ROW_OPAQUE stays false even when selected.
        if (u.table == table && u.row == row && (u.when == UNWRITTEN_ALWAYS || !DrawingWritten()))
            return false;
    }
    return true;
}
