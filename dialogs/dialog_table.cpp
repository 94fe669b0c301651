/* dialog_table.cpp: the description of the three parameter dialogs.
 *
 * One row per dialog kind: its host template and its pages. Each page has
 * its tab label and template and the table rows whose tooltips it shows, in
 * the order in which they are registered. Every control id comes from an
 * option-table row; which controls a page binds is the settings'
 * WorkingBindings table. The opener and the tooltips read this one table.
 */
#include "dialogs/internal.h"

#include "resources/resource.h"
#include "settings/options.h"


/* Class dialog, "Стиль и значок" (110). */
static const TooltipRange StyleIconTooltips[] = {
    {IconOptions, ICON_ROW_NULL + 1, ICON_ROWS - 1},
    {ClassStyleOptions, 0, CLASS_STYLE_ROWS - 1},
};

/* Class dialog, "Курсор, меню, функция окна" (109). */
static const TooltipRange CursorMenuTooltips[] = {
    {CursorOptions, CURSOR_ROW_NULL + 1, CURSOR_ROWS - 1},
};

/* Class dialog, "Фон окна" (108). */
static const TooltipRange BackgroundTooltips[] = {
    {BackgroundOptions, BACKGROUND_ROW_NULL + 1, BACKGROUND_ROWS - 1},
};

/* Window dialog, "Стили" (104). */
static const TooltipRange WindowStyleTooltips[] = {
    {WindowStyleOptions, 0, WINDOW_STYLE_ROWS - 1},
};

/* Window dialog, "Расширенные стили" (106). */
static const TooltipRange ExStyleTooltips[] = {
    {ExStyleOptions, 0, EX_STYLE_ROWS - 1},
};

/* Display dialog, "Отображение окна" (111). */
static const TooltipRange ShowTooltips[] = {
    {ShowOptions, 0, SHOW_ROWS - 1},
};

/* "Прочие" (107) and "Текст в окне" (112) have no tooltips. */
#define PAGE(label, id, tooltips) {label, id, tooltips, COUNT_OF(tooltips)}
#define PAGE_WITHOUT_TOOLTIPS(label, id) {label, id, 0, 0}

const ParamDialogDescription ParamDialogs[PARAM_DIALOG_COUNT] = {
    {ClassDialog, IDD_CLASSDLG, 3, {
        PAGE("Стиль и значок", IDD_PAGE_STYLEICON, StyleIconTooltips),
        PAGE("Курсор, меню, функция окна", IDD_PAGE_CURSORMENU, CursorMenuTooltips),
        PAGE("Фон окна", IDD_PAGE_BACKGROUND, BackgroundTooltips),
    }},
    {WindowDialog, IDD_WINDOWDLG, 3, {
        PAGE("Стили", IDD_PAGE_WINDOWSTYLES, WindowStyleTooltips),
        PAGE("Расширенные стили", IDD_PAGE_EXSTYLES, ExStyleTooltips),
        PAGE_WITHOUT_TOOLTIPS("Прочие", IDD_PAGE_WINDOWOTHER),
    }},
    {DisplayDialog, IDD_DISPLAYDLG, 2, {
        PAGE("Отображение окна", IDD_PAGE_SHOW, ShowTooltips),
        PAGE_WITHOUT_TOOLTIPS("Текст в окне", IDD_PAGE_TEXT),
        {0, 0, 0, 0},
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
