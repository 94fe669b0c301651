/* class_fragment.cpp: ApplyClassSettings, the ClassDialog's commit.
 *
 * Turns the committed class settings into the ExperimentalClassRecord and the
 * ClassFragment, the nine lines that fill the generated program's cls record,
 * from "\tcls.style = ..." to "\tRegisterClass(&cls);", each line with its
 * origin (the rows behind it). Also decides whether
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
    PieceStart(ClassPiece, PART_CLASS_RECORD);
    PieceFixed(ClassPiece, "\tcls.style = ");
    PieceStart(WindowStylePiece, PART_CLASS_RECORD);
    ExperimentalClassRecord.style = AppendStyleNames(WindowStylePiece, ClassStyleOptions, CLASS_STYLE_ROWS);
    PieceAppend(ClassPiece, WindowStylePiece);
    PieceFixed(ClassPiece, ";\r\n");
}

WinHandle IconOfRow(int row)
{
    return row == ICON_ROW_NULL ? 0 : WindowSystem.loadIcon(0, IconOptions[row].value);
}

WinHandle CursorOfRow(int row)
{
    return row == CURSOR_ROW_NULL ? 0 : WindowSystem.loadCursor(0, CursorOptions[row].value);
}

WinHandle BackgroundOfRow(int row)
{
    if (row == BACKGROUND_ROW_NULL)
        return 0;
    if (row <= BACKGROUND_ROW_LAST_STOCK)
        return WindowSystem.getStockObject((int32_t)BackgroundOptions[row].value);
    return (WinHandle)(uintptr_t)(BackgroundOptions[row].value + 1);
}

/* A system resource of the class, icon or cursor: the table it is chosen
 * from, the words of its line, and the object of a row. */
struct ResourceLine {
    const OptionEntry *rows;
    int count;
    const char *nullPrefix;   /* before the "NULL" of row 0 */
    const char *loadPrefix;   /* before the row's name */
    WinHandle (*objectOfRow)(int row);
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
            PieceFixed(ClassPiece, line.nullPrefix);
            PieceRow(ClassPiece, line.rows[r].name, &line.rows[r]);
        } else {
            PieceFixed(ClassPiece, line.loadPrefix);
            PieceRow(ClassPiece, line.rows[r].name, &line.rows[r]);
            PieceFixed(ClassPiece, ")");
        }
        PieceFixed(ClassPiece, ";\r\n");
        *line.field = line.objectOfRow(r);
    }
}

static void AppendIconAndCursor()
{
    static const ResourceLine icon = {
        IconOptions, ICON_ROWS, "\tcls.hIcon = ", "\tcls.hIcon = LoadIcon(NULL, ",
        IconOfRow, &ExperimentalClassRecord.hIcon};
    static const ResourceLine cursor = {
        CursorOptions, CURSOR_ROWS, "\tcls.hCursor = ", "\tcls.hCursor = LoadCursor(NULL, ",
        CursorOfRow, &ExperimentalClassRecord.hCursor};
    AppendResourceLine(icon);
    AppendResourceLine(cursor);
}

/* The background line. Rows 1 to 7 are stock brushes, later rows system
 * colours whose brush is the colour index + 1 (BackgroundOfRow). */
static void AppendBackground()
{
    for (int r = 0; r < BACKGROUND_ROWS; r++) {
        if (!BackgroundOptions[r].selected)
            continue;
        const OptionEntry &row = BackgroundOptions[r];
        ExperimentalClassRecord.hbrBackground = BackgroundOfRow(r);
        if (r == BACKGROUND_ROW_NULL) {
            PieceFixed(ClassPiece, "\tcls.hbrBackground = ");
            PieceRow(ClassPiece, row.name, &row);
            PieceFixed(ClassPiece, ";\r\n");
        } else if (r <= BACKGROUND_ROW_LAST_STOCK) {
            PieceFixed(ClassPiece, "\tcls.hbrBackground = (HBRUSH)GetStockObject(");
            PieceRow(ClassPiece, row.name, &row);
            PieceFixed(ClassPiece, ");\r\n");
        } else {
            PieceFixed(ClassPiece, "\tcls.hbrBackground = (HBRUSH)(");
            PieceRow(ClassPiece, row.name, &row);
            PieceFixed(ClassPiece, " + 1);\r\n");
        }
    }
}

void ApplyClassSettings()
{
    AppendClassStyles();
    AppendIconAndCursor();

    const ChoiceEntry *proc = ChosenEntry(WndProcChoices, ClassChoiceOptions[CLASS_CHOICE_WNDPROC].value);
    if (proc != 0) {
        PieceRow(ClassPiece, proc->line, &ClassChoiceOptions[CLASS_CHOICE_WNDPROC]);
        ExperimentalClassRecord.lpfnWndProc = WindowSystem.procedures[proc->target];
    }

    const ChoiceEntry *menu = ChosenEntry(ClassMenuChoices, ClassChoiceOptions[CLASS_CHOICE_MENU].value);
    if (menu != 0) {
        PieceRow(ClassPiece, menu->line, &ClassChoiceOptions[CLASS_CHOICE_MENU]);
        ExperimentalClassRecord.lpszMenuName = menu->name;
        classMenuExperimental = menu->experimental;
    }

    AppendBackground();
    PieceInPart(ClassPiece, PART_CLASS_REGISTRATION);
    PieceFixed(ClassPiece, "\r\n\tRegisterClass(&cls);\r\n\r\n");
}
