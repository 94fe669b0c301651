/* owned_tables.h: the option tables each parameter dialog commits, as the
 * design's pages list them, for the tests of the rule that a commit leaves
 * the other dialogs' committed state alone. */
#ifndef LUMEVRA_TESTS_COMMON_OWNED_TABLES_H
#define LUMEVRA_TESTS_COMMON_OWNED_TABLES_H

#include "settings/options.h"

struct OwnedTable {
    ParamDialogKind dialog;
    OptionEntry *rows;
    int count;
};

inline const OwnedTable OwnedTables[] = {
    {ClassDialog, ClassStyleOptions, CLASS_STYLE_ROWS},
    {ClassDialog, IconOptions, ICON_ROWS},
    {ClassDialog, CursorOptions, CURSOR_ROWS},
    {ClassDialog, ClassChoiceOptions, CLASS_CHOICE_ROWS},
    {ClassDialog, BackgroundOptions, BACKGROUND_ROWS},
    {WindowDialog, WindowStyleOptions, WINDOW_STYLE_ROWS},
    {WindowDialog, ExStyleOptions, EX_STYLE_ROWS},
    {WindowDialog, WindowChoiceOptions, WINDOW_CHOICE_ROWS},
    {DisplayDialog, ShowOptions, SHOW_ROWS},
    {DisplayDialog, TextOptions, TEXT_ROWS},
};

#endif
