/* origin.h: where each line of the program text comes from.
 *
 * Beside SourceText, SourceOrigins holds one LineOrigin per line of it, in
 * the order of the lines: the part of the program the line lies in, and
 * the option rows that made it, each with the span of the line that row
 * wrote (the constant's name, a number, a string literal with its quotes,
 * or the whole statement when a choice or a handler block made it). A line
 * without rows is fixed: it stands in every program. A line that joins
 * several rows (a style expression) has one row per name, in the order of
 * the names. The record is filled by the fragment builders and the
 * assembly as each line is appended, never read back from the text.
 *
 * Rows are named by their table's place in OptionTables and their place in
 * the table; ORIGIN_NO_ROW names a table of which no row is selected (the
 * "0" of a style expression without names).
 */
#ifndef LUMEVRA_CODEGEN_ORIGIN_H
#define LUMEVRA_CODEGEN_ORIGIN_H

#include <stdint.h>

/* The parts of the program, in the order in which they stand in it. */
enum ProgramPart {
    PART_INCLUDES = 0,          /* #include "windows.h" */
    PART_COMMAND_IDS,           /* the IDM_ defines of the menu's commands */
    PART_DECLARATIONS,          /* hInst and the window procedure's prototype */
    PART_WINMAIN_HEAD,          /* WinMain's head and its variables */
    PART_CLASS_RECORD,          /* the fields of cls */
    PART_CLASS_REGISTRATION,    /* RegisterClass(&cls) */
    PART_WINDOW_CREATION,       /* the CreateWindowEx statement */
    PART_SHOW_WINDOW,           /* ShowWindow and UpdateWindow */
    PART_MESSAGE_LOOP,          /* the message loop and WinMain's end */
    PART_WNDPROC_HEAD,          /* the window procedure's head and its switch */
    PART_COMMAND_HANDLER,       /* case WM_COMMAND: the EXPERIMENTAL menu's commands */
    PART_EVENT_HANDLER,         /* the case of the event that draws the text */
    PART_DESTROY_HANDLER,       /* case WM_DESTROY */
    PART_DEFAULT_HANDLING,      /* the default case and the procedure's end */
    PROGRAM_PART_COUNT
};

/* The part's name, in the program's own words: "message loop". */
const char *ProgramPartName(int part);

enum { ORIGIN_NO_TABLE = 0xFF, ORIGIN_NO_ROW = 0xFF };

/* A row behind a line, and the bytes of the line it wrote: [start, end),
 * counted from the line's first byte. */
struct OriginRow {
    uint8_t table;     /* index into OptionTables */
    uint8_t row;       /* index into the table's rows, or ORIGIN_NO_ROW */
    uint16_t start;
    uint16_t end;
};

/* A line: its part, and its rows at rows[firstRow] to rows[firstRow +
 * rowCount - 1] of its record. */
struct LineOrigin {
    uint8_t part;       /* a ProgramPart */
    uint8_t rowCount;   /* 0: a fixed line */
    uint16_t firstRow;
};

/* The origins of the lines of one text: fixed arrays with their capacity,
 * like a TextBuffer. The builders stop at the capacity and note it in cut,
 * so that no setting can make them write past an array. */
struct OriginRecord {
    LineOrigin *lines;
    OriginRow *rows;
    uint16_t lineCapacity;
    uint16_t rowCapacity;
    uint16_t lineCount;
    uint16_t rowCount;
    uint16_t openRows;     /* rows of the line not yet ended */
    uint8_t part;          /* the part of the lines ended next */
    uint8_t cut;           /* 1: a line or a row did not fit */
    uint32_t lineStart;    /* where the line not yet ended begins in the text */
};

enum { SOURCE_ORIGIN_LINES = 160, SOURCE_ORIGIN_ROWS = 320 };

/* The origin of every line of SourceText (codegen/source.h). */
extern OriginRecord SourceOrigins;

/* ---- The rows the text never writes ---------------------------------
 * Some committed rows leave no line of their own: the opaque background
 * (the text is drawn without SetBkMode), the event "none" (no event
 * block), and the rows of the drawing when the program draws nothing
 * (neither an event nor the EXPERIMENTAL menu's WM_COMMAND block). */
enum UnwrittenWhen {
    UNWRITTEN_ALWAYS = 0,
    UNWRITTEN_WITHOUT_DRAWING = 1
};

struct UnwrittenRow {
    uint8_t table;
    uint8_t row;
    uint8_t when;   /* an UnwrittenWhen */
};

enum { UNWRITTEN_ROW_COUNT = 6 };
extern const UnwrittenRow UnwrittenRows[UNWRITTEN_ROW_COUNT];

/* Whether the committed row is in effect: a selected row of a table of
 * check boxes or radio buttons, a value of a scalar table (every row of
 * the scalar tables but TextOptions' radio rows, which are flags). */
bool RowChosen(int table, int row);

/* Whether the program text draws the display text: an event block, or the
 * WM_COMMAND block of the EXPERIMENTAL menu (the values the last commit
 * applied decide, as they decide the handler fragment). */
bool DrawingWritten();

/* Whether the committed settings write the row into the text: it is
 * chosen and the list above does not leave it out. */
bool RowWritten(int table, int row);

#endif
