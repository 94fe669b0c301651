/* documented_rows.h: the documented rows of the ten option tables, for the
 * tests to compare the program's tables with (see documented_rows.cpp). */
#ifndef LUMEVRA_TESTS_NATIVE_DOCUMENTED_ROWS_H
#define LUMEVRA_TESTS_NATIVE_DOCUMENTED_ROWS_H

#include <stdint.h>

#include "settings/options.h"

struct DocumentedRow {
    int32_t controlId;
    uint32_t value;      /* the constant's value; for scalar rows the default */
    const char *name;    /* null where the row has no constant name */
};

struct DocumentedTable {
    const char *label;
    const OptionEntry *table;   /* the program's table of that name */
    const DocumentedRow *rows;
    int32_t count;
    int32_t tooltipBase;        /* 0: the table has no tooltips */
    OptionKind kind;
};

enum { DOCUMENTED_TABLE_COUNT = 10 };
extern const DocumentedTable DocumentedTables[DOCUMENTED_TABLE_COUNT];

/* The documented rows of one of the program's tables. */
const DocumentedRow *DocumentedRowsOf(const OptionEntry *table);
/* OR of the documented values of the rows whose bits are set (bit i: row i). */
uint32_t DocumentedMask(const OptionEntry *table, uint32_t rowBits);

#endif
