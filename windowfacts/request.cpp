/* request.cpp: what "Создать окно" asks for at this moment (see
 * window.h): the class the window is made of, as it was registered, and the
 * creation arguments of CreateParams; the windows the parent choices stand
 * for are the program's own, as WindowSystem gives them.
 */
#include "windowfacts/window.h"

#include <string.h>

#include "codegen/applied.h"
#include "codegen/platform.h"
#include "settings/options.h"

/* The selected row of a radio group; 0 when none is. */
static int32_t SelectedRow(const OptionEntry *rows, int count)
{
    for (int r = 0; r < count; r++)
        if (rows[r].selected)
            return r;
    return 0;
}

static const char *ChoiceLabel(const ChoiceList &list, int row)
{
    const ChoiceEntry *entry = ChosenEntry(list, WindowChoiceOptions[row].value);
    return entry != NULL ? entry->label : "?";
}

static void CopyText(char *to, size_t capacity, const char *from)
{
    size_t n = from != NULL ? strlen(from) : 0;
    if (n >= capacity)
        n = capacity - 1;
    if (n > 0)
        memcpy(to, from, n);
    to[n] = '\0';
}

/* The rows ticked of a table, bit r = row r. */
static uint32_t TickedRows(const OptionEntry *rows, int count)
{
    uint32_t set = 0;
    for (int r = 0; r < count && r < 32; r++)
        if (rows[r].selected)
            set |= 1u << r;
    return set;
}

/* The procedure the class was registered with, by its choice. */
static int32_t ProcedureOf(const void *procedure)
{
    for (int32_t p = 0; p < PROC_CHOICES; p++)
        if (WindowSystem.procedures[p] == procedure)
            return p;
    return PROC_EXPERIMENTAL;
}

/* ExperimentalClass has the committed class settings (a class commit
 * destroys its windows and registers it anew); MainWndClass is always the
 * same. */
static void DescribeClass(RequestedWindow *r)
{
    if (strcmp(CreateParams.lpClassName, MainClassName) == 0) {
        r->classStyle = MainClass.style;
        r->iconRow = MainClass.iconRow;
        r->cursorRow = MainClass.cursorRow;
        r->backgroundRow = MainClass.backgroundRow;
        r->classMenu = MainClass.menuName;
        r->procedure = MainClass.procedure;
        return;
    }
    r->classStyle = ExperimentalClassRecord.style;
    r->iconRow = SelectedRow(IconOptions, ICON_ROWS);
    r->cursorRow = SelectedRow(CursorOptions, CURSOR_ROWS);
    r->backgroundRow = SelectedRow(BackgroundOptions, BACKGROUND_ROWS);
    r->classMenu = ExperimentalClassRecord.lpszMenuName;
    r->classStyleRows = TickedRows(ClassStyleOptions, CLASS_STYLE_ROWS);
    r->procedure = ProcedureOf(ExperimentalClassRecord.lpfnWndProc);
}

void DescribeRequest(RequestedWindow *r)
{
    memset(r, 0, sizeof *r);
    CopyText(r->className, sizeof r->className, CreateParams.lpClassName);
    CopyText(r->caption, sizeof r->caption, CreateParams.lpWindowName);
    DescribeClass(r);
    r->style = CreateParams.dwStyle;
    r->exStyle = CreateParams.dwExStyle;
    r->position[0] = CreateParams.x;
    r->position[1] = CreateParams.y;
    r->position[2] = CreateParams.nWidth;
    r->position[3] = CreateParams.nHeight;
    r->parentLabel = ChoiceLabel(ParentChoices, WINDOW_CHOICE_PARENT);
    r->parent = (uintptr_t)CreateParams.hWndParent;
    for (int32_t i = 0; i < ParentChoices.count && i < 4; i++) {
        int32_t target = ParentChoices.rows[i].target;
        r->choiceWindows[i] = target == TARGET_EDIT_WINDOW   ? (uintptr_t)WindowSystem.editWindow()
                              : target == TARGET_MAIN_WINDOW ? (uintptr_t)WindowSystem.mainWindow()
                                                             : 0;
    }
    r->windowMenuLabel = ChoiceLabel(WindowMenuChoices, WINDOW_CHOICE_MENU);
    r->windowMenu = (uintptr_t)CreateParams.hMenu;
    r->styleRows = TickedRows(WindowStyleOptions, WINDOW_STYLE_ROWS);
    r->exStyleRows = TickedRows(ExStyleOptions, EX_STYLE_ROWS);
    r->showRow = SelectedRow(ShowOptions, SHOW_ROWS);
}

bool SameRequest(const RequestedWindow &a, const RequestedWindow &b)
{
    return a.style == b.style && a.exStyle == b.exStyle && a.classStyle == b.classStyle && a.iconRow == b.iconRow &&
           a.cursorRow == b.cursorRow && a.backgroundRow == b.backgroundRow && a.procedure == b.procedure &&
           a.showRow == b.showRow && a.parent == b.parent && a.windowMenu == b.windowMenu &&
           a.styleRows == b.styleRows && a.exStyleRows == b.exStyleRows && a.classStyleRows == b.classStyleRows &&
           memcmp(a.position, b.position, sizeof a.position) == 0 && strcmp(a.caption, b.caption) == 0 &&
           strcmp(a.className, b.className) == 0;
}
