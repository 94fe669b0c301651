/* internal.h: what the files of codegen/ share among themselves (and the
 * tests that look at the pieces of the text).
 *
 * The program text is SourceHeader, ClassFragment, CreateFragment,
 * ShowFragment, SourceMiddle, HandlerFragment and SourceTail, joined in this
 * order into SourceText, which goes into the viewer. The fixed texts never
 * change; each fragment is rebuilt by the commit of its own dialog, and the
 * HandlerFragment by every commit.
 *
 * Each fragment is written as a Piece: its text and the origins of its
 * lines (codegen/origin.h), appended together by the Piece functions, so
 * that every line ends with its origin as it is written.
 */
#ifndef LUMEVRA_CODEGEN_INTERNAL_H
#define LUMEVRA_CODEGEN_INTERNAL_H

#include "codegen/origin.h"
#include "codegen/source.h"
#include "text/textbuf.h"
#include "settings/options.h"

enum { FRAGMENT_CAPACITY = 4000 };

extern TextBuffer ClassFragment;
extern TextBuffer CreateFragment;
extern TextBuffer ShowFragment;
extern TextBuffer HandlerFragment;
extern TextBuffer WindowStyleExpression;   /* scratch: style name lists */
extern TextBuffer ExStyleExpression;       /* scratch: extended-style names */

extern const char SourceHeader[];
extern const char SourceMiddle[];
extern const char SourceTail[];

/* The fragments of the default settings, as start-up sets them. */
extern const char StartupClassFragment[];
extern const char StartupCreateFragment[];
extern const char StartupShowFragment[];

/* A text and the origins of its lines, written together. */
struct Piece {
    TextBuffer *text;
    OriginRecord *origins;
};

extern const Piece ClassPiece;
extern const Piece CreatePiece;
extern const Piece ShowPiece;
extern const Piece HandlerPiece;
extern const Piece WindowStylePiece;   /* scratch: one expression, no line end */
extern const Piece ExStylePiece;

/* Empties the text and its origins; the lines ended next lie in part. */
void PieceStart(const Piece &piece, int part);
/* The lines ended next lie in part. */
void PieceInPart(const Piece &piece, int part);
/* Appends a fixed text: every line it ends has the rows written since the
 * line began. */
void PieceFixed(const Piece &piece, const char *text);
/* Appends a text that a row wrote: each line it touches gets the row, with
 * the span of the text on that line (its leading tabs and its line end
 * left out). rows[0] to rows[count - 1] wrote it together (a handler block
 * of both menus). */
void PieceRow(const Piece &piece, const char *text, const OptionEntry *row);
void PieceRows(const Piece &piece, const char *text, const OptionEntry *const *rows, int count);
/* The same for the bytes appended since from (TextOf the piece's length). */
void PieceRowSince(const Piece &piece, uint32_t from, const OptionEntry *row);
/* A number a row holds, and a text of a row as a string literal with its
 * quotes. */
void PieceInt(const Piece &piece, int32_t number, const OptionEntry *row);
void PieceLiteral(const Piece &piece, const char *text, const OptionEntry *row);
/* The "0" of a style expression of a table none of whose rows is
 * selected. */
void PieceNoRow(const Piece &piece, const char *text, const OptionEntry *rows);
/* Appends an expression (a scratch piece within one line) with its rows. */
void PieceAppend(const Piece &piece, const Piece &expression);

/* A line of a fixed text and its origin: its part, and the one row behind
 * it with its span (table ORIGIN_NO_TABLE: none). */
struct FixedLine {
    uint8_t part;
    uint8_t table;
    uint8_t row;
    uint16_t start;
    uint16_t end;
};

/* Appends the origins of the lines of a fixed text. */
void OriginAppendFixed(OriginRecord *origins, const FixedLine *lines, int count);
/* Appends the lines of another record (every one of them ended). */
void OriginAppendRecord(OriginRecord *origins, const OriginRecord *other);
/* Empties a record. */
void OriginClear(OriginRecord *origins);

/* The origins of the fixed texts and of the start-up fragments, line for
 * line. */
extern const FixedLine SourceHeaderLines[];
extern const FixedLine SourceMiddleLines[];
extern const FixedLine SourceTailLines[];
extern const FixedLine StartupClassLines[];
extern const FixedLine StartupCreateLines[];
extern const FixedLine StartupShowLines[];
enum {
    SOURCE_HEADER_LINES = 19, SOURCE_MIDDLE_LINES = 17, SOURCE_TAIL_LINES = 8,
    STARTUP_CLASS_LINES = 9, STARTUP_CREATE_LINES = 13, STARTUP_SHOW_LINES = 2
};

/* The origins of the fragments' lines. */
extern OriginRecord ClassOrigins;
extern OriginRecord CreateOrigins;
extern OriginRecord ShowOrigins;
extern OriginRecord HandlerOrigins;

/* Appends the names of the selected rows joined by " | ", each with its
 * span, or "0" when none is selected; returns the OR of their values. */
uint32_t AppendStyleNames(const Piece &expression, const OptionEntry *rows, int count);

/* Joins the pieces into SourceText and puts it into the viewer. */
void AssembleSource();

/* Sets CreateParams and the two menu flags to their start-up values: those
 * of the default rows and of choice 0 of every list. */
void ResetAppliedValues();

/* The fragment builders, run by CommitSettings. */
void ApplyClassSettings();
void ApplyCreationSettings();
void ApplyDisplaySettings();
void BuildHandlerFragment();

#endif
