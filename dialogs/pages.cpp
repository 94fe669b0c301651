/* pages.cpp: FillPage and ReadPage, the binding of a page's controls to the
 * WorkingCopy.
 *
 * The page is the one that activeDialog and currentPage name; its bindings
 * (dialog_table.cpp) say which rows, and so which control ids, it shows and
 * which working values they mirror. FillPage gives a new page its tooltip
 * control, sets the controls and registers the tools; ReadPage stores the
 * controls' states back, just before the page is destroyed.
 */
#include "dialogs/dialogs.h"

#include <string.h>

#include "shell/shell.h"

/* ---- Filling ------------------------------------------------------------ */

static void FillCheckBoxes(HWND page, const PageBinding &b)
{
    for (int r = 0; r < b.count; r++)
        CheckDlgButton(page, b.rows[r].controlId, b.values[r] ? BST_CHECKED : BST_UNCHECKED);
}

/* The first set flag's button is checked; with none set no call is made and
 * no button of the group is checked. */
static void FillRadioGroup(HWND page, const PageBinding &b)
{
    for (int r = 0; r < b.count; r++)
        if (b.values[r]) {
            CheckRadioButton(page, b.rows[0].controlId, b.rows[b.count - 1].controlId,
                             b.rows[r].controlId);
            return;
        }
}

static void FillDropList(HWND page, const PageBinding &b)
{
    HWND list = GetDlgItem(page, b.rows[0].controlId);
    for (int i = 0; i < b.itemCount; i++)
        SendMessageA(list, CB_ADDSTRING, 0, (LPARAM)b.items[i]);
    SendMessageA(list, CB_SETCURSEL, (WPARAM)b.values[0], 0);
}

/* CW_USEDEFAULT is shown by its name, any other position as a number. */
static void FillPositionTexts(HWND page, const PageBinding &b)
{
    char text[16];
    for (int r = 0; r < b.count; r++) {
        const char *shown = PositionDefaultName;
        if ((uint32_t)b.values[r] != POSITION_DEFAULT) {
            wsprintfA(text, "%d", b.values[r]);
            shown = text;
        }
        SendDlgItemMessageA(page, b.rows[r].controlId, WM_SETTEXT, 0, (LPARAM)shown);
    }
}

static void FillPositionItems(HWND page, const PageBinding &b)
{
    for (int r = 0; r < b.count; r++)
        SendDlgItemMessageA(page, b.rows[r].controlId, CB_ADDSTRING, 0,
                            (LPARAM)PositionDefaultName);
}

static void FillText(HWND page, const PageBinding &b)
{
    SendDlgItemMessageA(page, b.rows[0].controlId, WM_SETTEXT, 0, (LPARAM)b.text);
}

static void FillNumber(HWND page, const PageBinding &b)
{
    char text[16];
    wsprintfA(text, "%d", b.values[0]);
    SendDlgItemMessageA(page, b.rows[0].controlId, WM_SETTEXT, 0, (LPARAM)text);
}

/* Opaque checks the first button; anything else the second. The transparent
 * flag is not consulted. */
static void FillBackgroundMode(HWND page, const PageBinding &b)
{
    int opaque = b.rows[0].controlId, transparent = b.rows[1].controlId;
    CheckRadioButton(page, opaque, transparent, b.values[0] ? opaque : transparent);
}

/* ---- Reading ------------------------------------------------------------ */

/* Checked gives 1, unchecked 0; an indeterminate button leaves the flag. */
static void CheckRule(HWND page, int controlId, int32_t *flag)
{
    UINT state = IsDlgButtonChecked(page, controlId);
    if (state == BST_CHECKED)
        *flag = 1;
    else if (state == BST_UNCHECKED)
        *flag = 0;
}

static void ReadButtons(HWND page, const PageBinding &b)
{
    for (int r = 0; r < b.count; r++)
        CheckRule(page, b.rows[r].controlId, &b.values[r]);
}

/* The selection as it comes: CB_ERR (-1) when nothing is selected. */
static void ReadDropList(HWND page, const PageBinding &b)
{
    b.values[0] = (int32_t)SendDlgItemMessageA(page, b.rows[0].controlId, CB_GETCURSEL, 0, 0);
}

/* Exactly "CW_USEDEFAULT" is the default position; any other text is taken
 * as a signed number, and what is no number gives 0. */
static void ReadPositionTexts(HWND page, const PageBinding &b)
{
    char text[TEXT_BUFFER_SIZE];
    for (int r = 0; r < b.count; r++) {
        int id = b.rows[r].controlId;
        text[0] = '\0';
        SendDlgItemMessageA(page, id, WM_GETTEXT, TEXT_READ_LIMIT, (LPARAM)text);
        if (strcmp(text, PositionDefaultName) == 0) {
            b.values[r] = (int32_t)POSITION_DEFAULT;
        } else {
            BOOL converted;
            b.values[r] = (int32_t)GetDlgItemInt(page, id, &converted, TRUE);
        }
    }
}

/* At most 255 characters and the terminating zero reach the WorkingCopy. */
static void ReadText(HWND page, const PageBinding &b)
{
    SendDlgItemMessageA(page, b.rows[0].controlId, WM_GETTEXT, TEXT_READ_LIMIT, (LPARAM)b.text);
}

/* A text the conversion does not accept keeps the old value. */
static void ReadNumber(HWND page, const PageBinding &b)
{
    BOOL converted = FALSE;
    int value = (int)GetDlgItemInt(page, b.rows[0].controlId, &converted, TRUE);
    if (converted)
        b.values[0] = value;
}

/* Only the opaque button is read; exactly one of the two flags ends at 1. */
static void ReadBackgroundMode(HWND page, const PageBinding &b)
{
    int opaque = IsDlgButtonChecked(page, b.rows[0].controlId) == BST_CHECKED;
    b.values[0] = opaque ? 1 : 0;
    b.values[1] = opaque ? 0 : 1;
}

/* ---- The two operations -------------------------------------------------- */

typedef void (*BindingStep)(HWND page, const PageBinding &binding);

struct BindingSteps {
    BindingStep fill;
    BindingStep read;   /* null: nothing to read */
};

/* By BindingKind. */
static const BindingSteps Steps[] = {
    {FillCheckBoxes,     ReadButtons},          /* BIND_CHECKBOXES */
    {FillRadioGroup,     ReadButtons},          /* BIND_RADIOGROUP */
    {FillDropList,       ReadDropList},         /* BIND_DROPLIST */
    {FillPositionTexts,  ReadPositionTexts},    /* BIND_POSITIONTEXT */
    {FillPositionItems,  0},                    /* BIND_POSITIONITEM */
    {FillText,           ReadText},             /* BIND_TEXT */
    {FillNumber,         ReadNumber},           /* BIND_NUMBER */
    {FillBackgroundMode, ReadBackgroundMode},   /* BIND_BACKGROUNDMODE */
};

void FillPage(HWND page)
{
    HWND tooltip = CreatePageTooltip(page);
    const PageDescription *description = CurrentPageDescription();
    if (description == 0)
        return;
    for (int i = 0; i < description->bindingCount; i++) {
        const PageBinding &b = description->bindings[i];
        Steps[b.kind].fill(page, b);
    }
    AddPageTools(tooltip, page, description);
}

void ReadPage(HWND page)
{
    const PageDescription *description = CurrentPageDescription();
    if (page == NULL || description == 0)
        return;
    for (int i = 0; i < description->bindingCount; i++) {
        const PageBinding &b = description->bindings[i];
        if (Steps[b.kind].read != 0)
            Steps[b.kind].read(page, b);
    }
}
