/* class_fragment.cpp: ApplyClassSettings, the ClassDialog's commit.
 *
 * Turns the committed class settings into the ExperimentalClassRecord and the
 * ClassFragment, the nine lines that fill the generated program's cls record,
 * from "\tcls.style = ..." to "\tRegisterClass(&cls);". Also decides whether
 * the class menu is EXPERIMENTAL, which the HandlerFragment reads.
 */
#include "codegen/applied.h"
#include "codegen/internal.h"
#include "settings/options.h"

ClassRecord ExperimentalClassRecord;
int32_t classMenuExperimental;

/* "\tcls.style = A | B;" and the OR of the selected class styles. */
static void AppendClassStyles()
{
    TextSet(&ClassFragment, "\tcls.style = ");
    TextClear(&WindowStyleExpression);
    ExperimentalClassRecord.style = AppendStyleNames(&WindowStyleExpression, ClassStyleOptions, CLASS_STYLE_ROWS);
    TextAppendBuffer(&ClassFragment, &WindowStyleExpression);
    TextAppend(&ClassFragment, ";\r\n");
}

/* A system resource of the class, icon or cursor: the table it is chosen
 * from, the words of its line, and how it is loaded. */
struct ResourceLine {
    const OptionEntry *rows;
    int count;
    const char *nullLine;     /* for the "NULL" row 0 */
    const char *loadPrefix;   /* before the row's name */
    WinHandle (*const *load)(WinHandle, uint32_t);
    WinHandle *field;
};

/* The line of the selected row: NULL, or a load of the system resource with
 * a null instance. Only a selected non-NULL row loads anything. */
static void AppendResourceLine(const ResourceLine &line)
{
    for (int r = 0; r < line.count; r++) {
        if (!line.rows[r].selected)
            continue;
        if (r == 0) {
            TextAppend(&ClassFragment, line.nullLine);
            *line.field = 0;
        } else {
            TextAppend(&ClassFragment, line.loadPrefix);
            TextAppend(&ClassFragment, line.rows[r].name);
            TextAppend(&ClassFragment, ");\r\n");
            *line.field = (*line.load)(0, line.rows[r].value);
        }
    }
}

static void AppendIconAndCursor()
{
    static const ResourceLine icon = {
        IconOptions, ICON_ROWS, "\tcls.hIcon = NULL;\r\n", "\tcls.hIcon = LoadIcon(NULL, ",
        &WindowSystem.loadIcon, &ExperimentalClassRecord.hIcon};
    static const ResourceLine cursor = {
        CursorOptions, CURSOR_ROWS, "\tcls.hCursor = NULL;\r\n", "\tcls.hCursor = LoadCursor(NULL, ",
        &WindowSystem.loadCursor, &ExperimentalClassRecord.hCursor};
    AppendResourceLine(icon);
    AppendResourceLine(cursor);
}

/* The background line. Rows 1 to 7 are stock brushes, later rows system
 * colours whose brush is the colour index + 1; the row decides, not the
 * value, since stock numbers and colour indices overlap. */
static void AppendBackground()
{
    for (int r = 0; r < BACKGROUND_ROWS; r++) {
        if (!BackgroundOptions[r].selected)
            continue;
        const OptionEntry &row = BackgroundOptions[r];
        if (r == BACKGROUND_ROW_NULL) {
            TextAppend(&ClassFragment, "\tcls.hbrBackground = NULL;\r\n");
            ExperimentalClassRecord.hbrBackground = 0;
        } else if (r <= BACKGROUND_ROW_LAST_STOCK) {
            ExperimentalClassRecord.hbrBackground = WindowSystem.getStockObject((int32_t)row.value);
            TextAppend(&ClassFragment, "\tcls.hbrBackground = (HBRUSH)GetStockObject(");
            TextAppend(&ClassFragment, row.name);
            TextAppend(&ClassFragment, ");\r\n");
        } else {
            ExperimentalClassRecord.hbrBackground = (WinHandle)(uintptr_t)(row.value + 1);
            TextAppend(&ClassFragment, "\tcls.hbrBackground = (HBRUSH)(");
            TextAppend(&ClassFragment, row.name);
            TextAppend(&ClassFragment, " + 1);\r\n");
        }
    }
}

void ApplyClassSettings()
{
    AppendClassStyles();
    AppendIconAndCursor();

    const ChoiceEntry *proc = ChosenEntry(WndProcChoices, ClassChoiceOptions[CLASS_CHOICE_WNDPROC].value);
    if (proc != 0) {
        TextAppend(&ClassFragment, proc->line);
        ExperimentalClassRecord.lpfnWndProc = WindowSystem.procedures[proc->target];
    }

    const ChoiceEntry *menu = ChosenEntry(ClassMenuChoices, ClassChoiceOptions[CLASS_CHOICE_MENU].value);
    if (menu != 0) {
        TextAppend(&ClassFragment, menu->line);
        ExperimentalClassRecord.lpszMenuName = menu->name;
        classMenuExperimental = menu->experimental;
    }

    AppendBackground();
    TextAppend(&ClassFragment, "\r\n\tRegisterClass(&cls);\r\n\r\n");
}
