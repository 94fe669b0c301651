/* describe.h: the words of "Откуда строка", apart from its window: what
 * each fixed part of the program does, the name of each option table as
 * the user knows it, the row of a line that holds a column, and the origin
 * of a changed line, told by comparing the rows of the line before and
 * after ("Стиль окна: добавлен WS_CAPTION"). Portable code.
 */
#ifndef LUMEVRA_ORIGINWND_DESCRIBE_H
#define LUMEVRA_ORIGINWND_DESCRIBE_H

#include "codegen/origin.h"
#include "text/linediff.h"
#include "text/textbuf.h"

/* One or two sentences on what a part of the program does; "" for none. */
const char *PartExplanation(int part);

/* The part's name as the window shows it: "Цикл обработки сообщений". */
const char *PartTitle(int part);

/* A table of OptionTables as the user knows it: "Стиль окна". */
const char *OptionTableTitle(int table);

/* Of the rows of a line, the one whose span holds the column (a byte of
 * the line, from 0), or the one that ends nearest before it; 0 when none
 * does, -1 when the line has no rows. */
int RowAtColumn(const OriginRecord &origins, int line, int column);

/* The constant, number or text a row wrote, as the line spells it. */
void AppendRowSpan(TextBuffer *out, const char *line, uint32_t lineLength, const OriginRow &row);

/* One changed line: its number in the new text (from 1) and kind, and its
 * origin: for a line of option rows, the table and the names added and
 * taken away, or the value that changed; for a fixed line, its part. The
 * texts are those the origins were noted for. */
void AppendLineEdit(TextBuffer *out, const LineEdit &edit, const char *before, const OriginRecord &beforeOrigins,
                    const char *after, const OriginRecord &afterOrigins);

/* Where line n of a text begins, and its length without CR LF; false
 * when the text has fewer lines. */
bool FindLine(const char *text, uint32_t length, int n, uint32_t *start, uint32_t *lineLength);

#endif
