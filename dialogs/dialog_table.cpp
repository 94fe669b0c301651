/* dialog_table.cpp: the description of the three parameter dialogs.
 *
 * One row per dialog kind: its host template and its pages. Each page has
 * its tab label and template, the list of bindings between its controls and
 * the WorkingCopy (in the order in which the page is filled), and the table
 * rows whose tooltips it shows, in the order in which they are registered.
 * Every control id comes from an option-table row; the opener, FillPage,
 * ReadPage and the tooltips all read this one table.
 */
#include "dialogs/dialogs.h"

#include <stddef.h>

#include "resources/resource.h"

#define COUNT_OF(a) (int)(sizeof(a) / sizeof((a)[0]))

/* Items of the drop-down lists, in the order they are added: the index of
 * an item is the working value. */
static const char *const WndProcItems[] = {
    "Экспериментальная", "DefWindowProc", "Главной программы",
};
static const char *const MenuItems[] = {
    "NULL", "Экспериментальное", "Меню главной программы",
};
static const char *const ParentItems[] = {
    "NULL", "Редактируемое окно", "Главное окно программы",
};
static const char *const ClassItems[] = {
    "Экспериментальный", "Главной программы",
};

/* Class dialog, "Стиль и значок" (110). */
static const PageBinding StyleIconBindings[] = {
    {BIND_CHECKBOXES, ClassStyleOptions, CLASS_STYLE_ROWS, WorkingCopy.classStyles, 0, 0, 0},
    {BIND_RADIOGROUP, IconOptions, ICON_ROWS, WorkingCopy.icons, 0, 0, 0},
};
static const TooltipRange StyleIconTooltips[] = {
    {IconOptions, ICON_ROW_NULL + 1, ICON_ROWS - 1},
    {ClassStyleOptions, 0, CLASS_STYLE_ROWS - 1},
};

/* Class dialog, "Курсор, меню, функция окна" (109). */
static const PageBinding CursorMenuBindings[] = {
    {BIND_RADIOGROUP, CursorOptions, CURSOR_ROWS, WorkingCopy.cursors, 0, 0, 0},
    {BIND_DROPLIST, ClassChoiceOptions + CLASS_CHOICE_WNDPROC, 1, &WorkingCopy.wndProcChoice,
     0, WndProcItems, COUNT_OF(WndProcItems)},
    {BIND_DROPLIST, ClassChoiceOptions + CLASS_CHOICE_MENU, 1, &WorkingCopy.classMenuChoice,
     0, MenuItems, COUNT_OF(MenuItems)},
};
static const TooltipRange CursorMenuTooltips[] = {
    {CursorOptions, CURSOR_ROW_NULL + 1, CURSOR_ROWS - 1},
};

/* Class dialog, "Фон окна" (108). */
static const PageBinding BackgroundBindings[] = {
    {BIND_RADIOGROUP, BackgroundOptions, BACKGROUND_ROWS, WorkingCopy.backgrounds, 0, 0, 0},
};
static const TooltipRange BackgroundTooltips[] = {
    {BackgroundOptions, BACKGROUND_ROW_NULL + 1, BACKGROUND_ROWS - 1},
};

/* Window dialog, "Стили" (104). */
static const PageBinding WindowStyleBindings[] = {
    {BIND_CHECKBOXES, WindowStyleOptions, WINDOW_STYLE_ROWS, WorkingCopy.windowStyles, 0, 0, 0},
};
static const TooltipRange WindowStyleTooltips[] = {
    {WindowStyleOptions, 0, WINDOW_STYLE_ROWS - 1},
};

/* Window dialog, "Расширенные стили" (106). */
static const PageBinding ExStyleBindings[] = {
    {BIND_CHECKBOXES, ExStyleOptions, EX_STYLE_ROWS, WorkingCopy.exStyles, 0, 0, 0},
};
static const TooltipRange ExStyleTooltips[] = {
    {ExStyleOptions, 0, EX_STYLE_ROWS - 1},
};

/* Window dialog, "Прочие" (107): no tooltips. */
static const PageBinding WindowOtherBindings[] = {
    {BIND_POSITIONTEXT, WindowChoiceOptions + WINDOW_CHOICE_X, 4, WorkingCopy.position, 0, 0, 0},
    {BIND_TEXT, WindowChoiceOptions + WINDOW_CHOICE_CAPTION, 1, 0, WorkingCopy.caption, 0, 0},
    {BIND_POSITIONITEM, WindowChoiceOptions + WINDOW_CHOICE_X, 4, 0, 0, 0, 0},
    {BIND_DROPLIST, WindowChoiceOptions + WINDOW_CHOICE_MENU, 1, &WorkingCopy.windowMenuChoice,
     0, MenuItems, COUNT_OF(MenuItems)},
    {BIND_DROPLIST, WindowChoiceOptions + WINDOW_CHOICE_PARENT, 1, &WorkingCopy.parentChoice,
     0, ParentItems, COUNT_OF(ParentItems)},
    {BIND_DROPLIST, WindowChoiceOptions + WINDOW_CHOICE_CLASS, 1, &WorkingCopy.classChoice,
     0, ClassItems, COUNT_OF(ClassItems)},
};

/* Display dialog, "Отображение окна" (111). */
static const PageBinding ShowBindings[] = {
    {BIND_RADIOGROUP, ShowOptions, SHOW_ROWS, WorkingCopy.showCommands, 0, 0, 0},
};
static const TooltipRange ShowTooltips[] = {
    {ShowOptions, 0, SHOW_ROWS - 1},
};

/* Display dialog, "Текст в окне" (112): no tooltips. The opaque row and
 * the transparent row bind WorkingCopy.opaque and .transparent, which lie
 * side by side. */
static const PageBinding TextBindings[] = {
    {BIND_TEXT, TextOptions + TEXT_ROW_TEXT, 1, 0, WorkingCopy.text, 0, 0},
    {BIND_NUMBER, TextOptions + TEXT_ROW_X, 1, &WorkingCopy.textX, 0, 0, 0},
    {BIND_NUMBER, TextOptions + TEXT_ROW_Y, 1, &WorkingCopy.textY, 0, 0, 0},
    {BIND_BACKGROUNDMODE, TextOptions + TEXT_ROW_OPAQUE, 2, &WorkingCopy.opaque, 0, 0, 0},
    {BIND_RADIOGROUP, TextOptions + TEXT_ROW_NO_EVENT, 4, WorkingCopy.events, 0, 0, 0},
};

static_assert(offsetof(WorkingCopyRecord, transparent) ==
                  offsetof(WorkingCopyRecord, opaque) + sizeof(int32_t),
              "the background pair is bound as two neighbouring flags");

#define PAGE(label, id, bindings, tooltips) \
    {label, id, bindings, COUNT_OF(bindings), tooltips, COUNT_OF(tooltips)}
#define PAGE_WITHOUT_TOOLTIPS(label, id, bindings) \
    {label, id, bindings, COUNT_OF(bindings), 0, 0}

const ParamDialogDescription ParamDialogs[PARAM_DIALOG_COUNT] = {
    {ClassDialog, IDD_CLASSDLG, 3, {
        PAGE("Стиль и значок", IDD_PAGE_STYLEICON, StyleIconBindings, StyleIconTooltips),
        PAGE("Курсор, меню, функция окна", IDD_PAGE_CURSORMENU, CursorMenuBindings, CursorMenuTooltips),
        PAGE("Фон окна", IDD_PAGE_BACKGROUND, BackgroundBindings, BackgroundTooltips),
    }},
    {WindowDialog, IDD_WINDOWDLG, 3, {
        PAGE("Стили", IDD_PAGE_WINDOWSTYLES, WindowStyleBindings, WindowStyleTooltips),
        PAGE("Расширенные стили", IDD_PAGE_EXSTYLES, ExStyleBindings, ExStyleTooltips),
        PAGE_WITHOUT_TOOLTIPS("Прочие", IDD_PAGE_WINDOWOTHER, WindowOtherBindings),
    }},
    {DisplayDialog, IDD_DISPLAYDLG, 2, {
        PAGE("Отображение окна", IDD_PAGE_SHOW, ShowBindings, ShowTooltips),
        PAGE_WITHOUT_TOOLTIPS("Текст в окне", IDD_PAGE_TEXT, TextBindings),
        {0, 0, 0, 0, 0, 0},
    }},
};

const ParamDialogDescription *FindParamDialog(ParamDialogKind kind)
{
    for (int d = 0; d < PARAM_DIALOG_COUNT; d++)
        if (ParamDialogs[d].kind == kind)
            return &ParamDialogs[d];
    return 0;
}

const PageDescription *CurrentPageDescription()
{
    const ParamDialogDescription *dialog = FindParamDialog(activeDialog);
    if (dialog == 0 || currentPage < 0 || currentPage >= dialog->pageCount)
        return 0;
    return &dialog->pages[currentPage];
}

const OptionTable *OptionTableOf(const OptionEntry *rows)
{
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        if (rows >= OptionTables[t].rows && rows < OptionTables[t].rows + OptionTables[t].count)
            return &OptionTables[t];
    return 0;
}
