/* pages.cpp: FillPage and ReadPage, the binding of a page's controls to the
 * WorkingCopy.
 *
 * The page is the one that activeDialog and currentPage name; its entries
 * of the settings' WorkingBindings say which rows, and so which control
 * ids, it shows and which working values they mirror. FillPage gives a new
 * page its tooltip control, sets the controls and registers the tools;
 * ReadPage stores the controls' states back, just before the page is
 * destroyed. Each kind of binding has its fill and its read side by side.
 */
#include "dialogs/internal.h"

#include <string.h>

/* ---- Check boxes and radio groups: a button per row -------------------- */

static void FillCheckBoxes(HWND page, const WorkingBinding &b)
{
    for (int r = 0; r < b.count; r++)
        CheckDlgButton(page, b.rows[r].controlId, b.values[r] ? BST_CHECKED : BST_UNCHECKED);
}

/* The first set flag's button is checked; with none set no call is made and
 * no button of the group is checked. */
static void FillRadioGroup(HWND page, const WorkingBinding &b)
{
    for (int r = 0; r < b.count; r++)
        if (b.values[r]) {
            CheckRadioButton(page, b.rows[0].controlId, b.rows[b.count - 1].controlId,
                             b.rows[r].controlId);
            return;
        }
}

/* Checked gives 1, unchecked 0; an indeterminate button leaves the flag. */
static void CheckRule(HWND page, int controlId, int32_t *flag)
{
    UINT state = IsDlgButtonChecked(page, controlId);
    if (state == BST_CHECKED)
        *flag = 1;
    else if (state == BST_UNCHECKED)
        *flag = 0;
}

static void ReadButtons(HWND page, const WorkingBinding &b)
{
    for (int r = 0; r < b.count; r++)
        CheckRule(page, b.rows[r].controlId, &b.values[r]);
}

/* ---- The opaque / transparent pair ------------------------------------- */

/* Opaque checks the first button; anything else the second. The transparent
 * flag is not consulted. */
static void FillBackgroundMode(HWND page, const WorkingBinding &b)
{
    int opaque = b.rows[0].controlId, transparent = b.rows[1].controlId;
    CheckRadioButton(page, opaque, transparent, b.values[0] ? opaque : transparent);
}

/* Only the opaque button is read; exactly one of the two flags ends at 1. */
static void ReadBackgroundMode(HWND page, const WorkingBinding &b)
{
    int opaque = IsDlgButtonChecked(page, b.rows[0].controlId) == BST_CHECKED;
    b.values[0] = opaque ? 1 : 0;
    b.values[1] = opaque ? 0 : 1;
}

/* ---- Drop-down lists of choices ---------------------------------------- */

static void FillDropList(HWND page, const WorkingBinding &b)
{
    HWND list = GetDlgItem(page, b.rows[0].controlId);
    for (int i = 0; i < b.choices->count; i++)
        SendMessageA(list, CB_ADDSTRING, 0, (LPARAM)b.choices->rows[i].label);
    SendMessageA(list, CB_SETCURSEL, (WPARAM)b.values[0], 0);
}

/* The selection as it comes: CB_ERR (-1) when nothing is selected. */
static void ReadDropList(HWND page, const WorkingBinding &b)
{
    b.values[0] = (int32_t)SendDlgItemMessageA(page, b.rows[0].controlId, CB_GETCURSEL, 0, 0);
}

/* ---- The position combo boxes ------------------------------------------ */

/* CW_USEDEFAULT is shown by its name, any other position as a number. */
static void FillPositionTexts(HWND page, const WorkingBinding &b)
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

static void FillPositionItems(HWND page, const WorkingBinding &b)
{
    for (int r = 0; r < b.count; r++)
        SendDlgItemMessageA(page, b.rows[r].controlId, CB_ADDSTRING, 0,
                            (LPARAM)PositionDefaultName);
}

/* Exactly "CW_USEDEFAULT" is the default position; any other text is taken
 * as a signed number, and what is no number gives 0. */
static void ReadPositionTexts(HWND page, const WorkingBinding &b)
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

/* ---- Numbers and texts in edit fields ---------------------------------- */

static void FillNumber(HWND page, const WorkingBinding &b)
{
    char text[16];
    wsprintfA(text, "%d", b.values[0]);
    SendDlgItemMessageA(page, b.rows[0].controlId, WM_SETTEXT, 0, (LPARAM)text);
}

/* A text the conversion does not accept keeps the old value. */
static void ReadNumber(HWND page, const WorkingBinding &b)
{
    BOOL converted = FALSE;
    int value = (int)GetDlgItemInt(page, b.rows[0].controlId, &converted, TRUE);
    if (converted)
        b.values[0] = value;
}

static void FillText(HWND page, const WorkingBinding &b)
{
    SendDlgItemMessageA(page, b.rows[0].controlId, WM_SETTEXT, 0, (LPARAM)b.text);
}

/* At most 255 characters and the terminating zero reach the WorkingCopy. */
static void ReadText(HWND page, const WorkingBinding &b)
{
    SendDlgItemMessageA(page, b.rows[0].controlId, WM_GETTEXT, TEXT_READ_LIMIT, (LPARAM)b.text);
}

/* ---- The two operations ------------------------------------------------ */

typedef void (*BindingStep)(HWND page, const WorkingBinding &binding);

struct BindingSteps {
    BindingStep fill;
    BindingStep read;   /* null: nothing to read */
};

/* By BindingKind. */
static const BindingSteps Steps[] = {
    {FillCheckBoxes,     ReadButtons},          /* BIND_CHECKBOXES */
    {FillRadioGroup,     ReadButtons},          /* BIND_RADIOGROUP */
    {FillBackgroundMode, ReadBackgroundMode},   /* BIND_BACKGROUNDMODE */
    {FillDropList,       ReadDropList},         /* BIND_DROPLIST */
    {FillPositionTexts,  ReadPositionTexts},    /* BIND_POSITIONTEXT */
    {FillPositionItems,  0},                    /* BIND_POSITIONITEM */
    {FillNumber,         ReadNumber},           /* BIND_NUMBER */
    {FillText,           ReadText},             /* BIND_TEXT */
};
static_assert(sizeof Steps / sizeof Steps[0] == BIND_TEXT + 1, "one entry per BindingKind");

/* Whether a binding belongs to the page that activeDialog and currentPage
 * name. */
static bool OnCurrentPage(const WorkingBinding &b)
{
    return b.dialog == activeDialog && b.page == currentPage;
}

void FillPage(HWND page)
{
    ParamDialogState *state = StateOf(GetParent(page));
    state->pageTooltip = CreatePageTooltip(page);
    const PageDescription *description = CurrentPageDescription();
    if (description == 0)
        return;
    for (int e = 0; e < WORKING_BINDING_COUNT; e++)
        if (OnCurrentPage(WorkingBindings[e]))
            Steps[WorkingBindings[e].kind].fill(page, WorkingBindings[e]);
    AddPageTools(state->pageTooltip, page, description);
}

void ReadPage(HWND page)
{
    if (page == NULL || CurrentPageDescription() == 0)
        return;
    for (int e = 0; e < WORKING_BINDING_COUNT; e++) {
        const WorkingBinding &b = WorkingBindings[e];
        if (OnCurrentPage(b) && Steps[b.kind].read != 0)
            Steps[b.kind].read(page, b);
    }
}
