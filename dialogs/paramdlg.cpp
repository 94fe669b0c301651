/* paramdlg.cpp: the tabbed parameter dialogs.
 *
 * OpenParamDialog runs one of the three dialogs modally. ParamDlgProc sets it
 * up (tabs, tab font, the page templates locked once), shows one page at a
 * time under the tabs, reads the page back when the user leaves it, and ends
 * with OK (read the page, CommitParamDialog) or Cancel (nothing committed).
 * The class dialog's OK commits through the shell, which destroys the
 * experimental windows and registers their class anew around the commit
 * and tells of a failure (ParamDialogHost).
 * Everything an open dialog makes is in its ParamDialogState, and its
 * WM_NCDESTROY frees all of it, whichever way the dialog ends: OK, Cancel,
 * the failed re-registration, the modal loop ending on WM_QUIT, or the
 * owner destroyed under the dialog. PageDlgProc places each new page in the
 * tab control's display area and fills it. Ctrl+Tab and its kin switch the
 * tabs from the keyboard (dialog_keys.cpp).
 *
 * Only one parameter dialog is open at a time: its dialog commands can also
 * come from an experimental window that carries the main menu and is not the
 * disabled owner, and those bring the open dialog to the front instead of
 * opening a second one over the same WorkingCopy.
 */
#include "dialogs/dialogs.h"

#include <commctrl.h>

#include "codegen/source.h"
#include "dialogs/internal.h"
#include "seams/faults.h"

ParamDialogHostRecord ParamDialogHost;
ParamDialogSetupRecord ParamDialogSetup;
HWND OpenParamDialogWindow;

static INT_PTR CALLBACK ParamDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
static INT_PTR CALLBACK PageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

ParamDialogState *StateOf(HWND dialog)
{
    return (ParamDialogState *)GetWindowLongPtrA(dialog, GWLP_USERDATA);
}

void OpenParamDialog(HWND owner, ParamDialogKind kind)
{
    if (BringOpenParamDialogToFront())
        return;
    const ParamDialogDescription *d = FindParamDialog(kind);
    if (d == 0)
        return;
    for (int p = 0; p < d->pageCount; p++) {
        ParamDialogSetup.tabLabels[p] = d->pages[p].tabLabel;
        ParamDialogSetup.pageTemplates[p] = d->pages[p].pageTemplate;
    }
    activeDialog = kind;
    SnapshotSettings();
    DialogBoxParamA(ParamDialogHost.instance, MAKEINTRESOURCEA(d->dialogTemplate), owner, ParamDlgProc, 0);
}

/* The control that takes the focus when the dialog opened by
 * OpenParamDialogAt shows its page; 0 for every other opening. */
static int focusOnOpen;

void OpenParamDialogAt(HWND owner, ParamDialogKind kind, int page, int control)
{
    const ParamDialogDescription *d = FindParamDialog(kind);
    if (d == 0 || OpenParamDialogWindow != NULL) {
        OpenParamDialog(owner, kind);
        return;
    }
    if (page >= 0 && page < d->pageCount)
        rememberedPage[DialogIndex(kind)] = page;
    focusOnOpen = control;
    OpenParamDialog(owner, kind);
    focusOnOpen = 0;
}

WORD ParamDialogTemplate(ParamDialogKind kind)
{
    const ParamDialogDescription *d = FindParamDialog(kind);
    return d != 0 ? d->dialogTemplate : 0;
}

WORD ParamPageTemplate(ParamDialogKind kind, int page)
{
    const ParamDialogDescription *d = FindParamDialog(kind);
    return d != 0 && page >= 0 && page < d->pageCount ? d->pages[page].pageTemplate : 0;
}

const char *ParamPageLabel(ParamDialogKind kind, int page)
{
    const ParamDialogDescription *d = FindParamDialog(kind);
    return d != 0 && page >= 0 && page < d->pageCount ? d->pages[page].tabLabel : 0;
}

/* The dialog's own commit: the page remembered, then CommitSettings. */
static void CommitWorkingCopy()
{
    rememberedPage[DialogIndex(activeDialog)] = currentPage;
    CommitSettings();
}

BOOL CommitParamDialog(HWND dialog)
{
    if (activeDialog == ClassDialog)
        return ParamDialogHost.commitWithClassRegisteredAnew(dialog, CommitWorkingCopy);
    CommitWorkingCopy();
    return TRUE;
}

void EndParamDialogs()
{
    RemoveDialogKeys();
}

BOOL BringOpenParamDialogToFront()
{
    if (OpenParamDialogWindow == NULL)
        return FALSE;
    SetForegroundWindow(OpenParamDialogWindow);
    return TRUE;
}

static HWND CreatePage(HWND dialog, const ParamDialogState *state, int page)
{
    return CreateDialogIndirectParamA(ParamDialogHost.instance, (LPCDLGTEMPLATEA)state->templates[page],
                                      dialog, PageDlgProc, 0);
}

/* WM_INITDIALOG: the state record, the tabs and their font, the page
 * templates, and the remembered page. */
static void OnInitDialog(HWND dialog)
{
    ParamDialogState *state = (ParamDialogState *)LocalAlloc(LPTR, sizeof(ParamDialogState));
    CountParamDialogState(+1);
    SetWindowLongPtrA(dialog, GWLP_USERDATA, (LONG_PTR)state);
    OpenParamDialogWindow = dialog;

    const ParamDialogDescription *d = FindParamDialog(activeDialog);
    int pages = d != 0 ? d->pageCount : 0;
    state->tabControl = GetDlgItem(dialog, activeDialog);
    for (int p = 0; p < pages; p++) {
        TCITEMA item;
        ZeroMemory(&item, sizeof item);
        item.mask = TCIF_TEXT;
        item.pszText = (LPSTR)ParamDialogSetup.tabLabels[p];
        SendMessageA(state->tabControl, TCM_INSERTITEMA, p, (LPARAM)&item);
    }

    state->tabFont = CreateFontIndirectA(ParamDialogHost.tabLogFont);
    SendMessageA(state->tabControl, WM_SETFONT, (WPARAM)state->tabFont, TRUE);

    /* Located and locked once; every page of this opening is made from them. */
    for (int p = 0; p < pages; p++) {
        HRSRC found = FindResourceA(ParamDialogHost.instance,
                                    MAKEINTRESOURCEA(ParamDialogSetup.pageTemplates[p]), (LPCSTR)RT_DIALOG);
        HGLOBAL loaded = LoadResource(ParamDialogHost.instance, found);
        state->templates[p] = LockResource(loaded);
    }

    /* SnapshotSettings has made currentPage the remembered page. */
    SendMessageA(state->tabControl, TCM_SETCURSEL, currentPage, 0);
    state->pageWindow = CreatePage(dialog, state, currentPage);
    InstallDialogKeys();
    /* Posted: the dialog gives the focus away as it is shown and first
     * activated; this comes after. */
    HWND control = focusOnOpen != 0 && state->pageWindow != NULL ? GetDlgItem(state->pageWindow, focusOnOpen) : NULL;
    if (control != NULL)
        PostMessageA(dialog, WM_NEXTDLGCTL, (WPARAM)control, TRUE);
}

/* TCN_SELCHANGE: the old page is read and destroyed, the new one made.
 * A new page takes the focus as it is made; when the tabs had it (the
 * arrow keys walk the tabs), they get it back, so that the keyboard can go
 * on walking them. */
static void SwitchPage(HWND dialog)
{
    ParamDialogState *state = StateOf(dialog);
    int index = (int)SendMessageA(state->tabControl, TCM_GETCURSEL, 0, 0);
    BOOL onTabs = GetFocus() == state->tabControl;
    if (state->pageWindow != NULL) {
        ReadPage(state->pageWindow);   /* currentPage still names the old page */
        RemovePageTools(state->pageTooltip);
        state->pageTooltip = NULL;
        DestroyWindow(state->pageWindow);
    }
    currentPage = index;
    state->pageWindow = CreatePage(dialog, state, index);
    if (onTabs)
        SetFocus(state->tabControl);
}

void ShowPage(HWND dialog, int index)
{
    SendMessageA(StateOf(dialog)->tabControl, TCM_SETCURSEL, index, 0);
    SwitchPage(dialog);
}

/* IDOK: the page on screen is read and the dialog committed. When the
 * dialog's owner is an experimental window, the class dialog's commit
 * destroys the owner and the dialog with it; then there is nothing left to
 * end (and the box of a failed re-registration has no owner). */
static void AcceptParamDialog(HWND dialog)
{
    ReadPage(StateOf(dialog)->pageWindow);
    CommitParamDialog(dialog);
    if (IsWindow(dialog))
        EndDialog(dialog, 0);
}

/* IDCANCEL (also Esc and the close box): only the page is remembered. */
static void CancelParamDialog(HWND dialog)
{
    rememberedPage[DialogIndex(activeDialog)] = currentPage;
    EndDialog(dialog, 0);
}

/* The last message the dialog gets, after its children are gone: frees
 * what the dialog made and lets the next dialog open. */
static void OnNcDestroy(HWND dialog)
{
    ParamDialogState *state = StateOf(dialog);
    SetWindowLongPtrA(dialog, GWLP_USERDATA, 0);
    if (state != NULL) {
        DeleteObject(state->tabFont);
        LocalFree(state);
        CountParamDialogState(-1);
    }
    OpenParamDialogWindow = NULL;
}

static INT_PTR CALLBACK ParamDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        return FALSE;
    case WM_NOTIFY:
        /* Neither the sender's id nor its handle is looked at. */
        if (((const NMHDR *)lParam)->code == (UINT)TCN_SELCHANGE)
            SwitchPage(dialog);
        return FALSE;
    case WM_COMMAND:
        /* Taken whole: only a click (notification code 0) counts. */
        if (wParam == IDOK) {
            AcceptParamDialog(dialog);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            CancelParamDialog(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_NCDESTROY:
        OnNcDestroy(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

/* Runs inside CreateDialogIndirectParam, before the caller stores the page:
 * moves the page to the top-left corner of the tab control's display area,
 * keeping the template's size, above the tab control, and fills it. */
static BOOL InitPage(HWND page)
{
    ParamDialogState *state = StateOf(GetParent(page));
    RECT rc;
    GetWindowRect(state->tabControl, &rc);
    POINT corner = {rc.left, rc.top};
    ScreenToClient(page, &corner);
    rc.left = corner.x;
    rc.top = corner.y;
    SendMessageA(state->tabControl, TCM_ADJUSTRECT, FALSE, (LPARAM)&rc);
    SetWindowPos(page, HWND_TOP, rc.left, rc.top, 0, 0, SWP_NOSIZE);
    FillPage(page);
    return TRUE;
}

static INT_PTR CALLBACK PageDlgProc(HWND page, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
        return InitPage(page);
    return FALSE;
}
