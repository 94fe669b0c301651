/* paramdlg.cpp: the tabbed parameter dialogs.
 *
 * OpenParamDialog runs one of the three dialogs modally. ParamDlgProc sets it
 * up (tabs, tab font, the page templates locked once), shows one page at a
 * time under the tabs, reads the page back when the user leaves it, and ends
 * with OK (read the page, commit; for the class dialog re-register the class)
 * or Cancel (nothing committed). PageDlgProc places each new page in the tab
 * control's display area and fills it.
 *
 * Only one parameter dialog is open at a time: its dialog commands can also
 * come from an experimental window that carries the main menu and is not the
 * disabled owner, and those bring the open dialog to the front instead of
 * opening a second one over the same WorkingCopy.
 */
#include "dialogs/dialogs.h"

#include <commctrl.h>

#include "codegen/applied.h"
#include "codegen/source.h"
#include "shell/shell.h"

ParamDialogSetupRecord ParamDialogSetup;
HWND OpenParamDialogWindow;
HFONT TabFont;

static ParamDialogState *StateOf(HWND dialog)
{
    return (ParamDialogState *)GetWindowLongPtrA(dialog, GWLP_USERDATA);
}

void OpenParamDialog(HWND owner, ParamDialogKind kind)
{
    if (OpenParamDialogWindow != NULL) {
        SetForegroundWindow(OpenParamDialogWindow);
        return;
    }
    const ParamDialogDescription *d = FindParamDialog(kind);
    if (d == 0)
        return;
    for (int p = 0; p < d->pageCount; p++) {
        ParamDialogSetup.tabLabels[p] = d->pages[p].tabLabel;
        ParamDialogSetup.pageTemplates[p] = d->pages[p].pageTemplate;
    }
    activeDialog = kind;
    SnapshotSettings();
    DialogBoxParamA(hInst, MAKEINTRESOURCEA(d->dialogTemplate), owner, ParamDlgProc, 0);
    /* The modal loop can also end without OK or Cancel: on WM_QUIT, or when
     * the owner is destroyed under the dialog. */
    OpenParamDialogWindow = NULL;
}

static HWND CreatePage(HWND dialog, const ParamDialogState *state, int page)
{
    return CreateDialogIndirectParamA(hInst, (LPCDLGTEMPLATEA)state->templates[page], dialog,
                                      PageDlgProc, 0);
}

static int PageCountOf(ParamDialogKind kind)
{
    const ParamDialogDescription *d = FindParamDialog(kind);
    return d != 0 ? d->pageCount : 0;
}

BOOL InitParamDialog(HWND dialog)
{
    ParamDialogState *state = (ParamDialogState *)LocalAlloc(LPTR, sizeof(ParamDialogState));
    SetWindowLongPtrA(dialog, GWLP_USERDATA, (LONG_PTR)state);
    OpenParamDialogWindow = dialog;

    state->tabControl = GetDlgItem(dialog, activeDialog);
    int pages = PageCountOf(activeDialog);
    for (int p = 0; p < pages; p++) {
        TCITEMA item;
        ZeroMemory(&item, sizeof item);
        item.mask = TCIF_TEXT;
        item.pszText = (LPSTR)ParamDialogSetup.tabLabels[p];
        SendMessageA(state->tabControl, TCM_INSERTITEMA, p, (LPARAM)&item);
    }

    TabFont = CreateFontIndirectA(&TabLogFont);
    SendMessageA(state->tabControl, WM_SETFONT, (WPARAM)TabFont, TRUE);

    /* Located and locked once; every page of this opening is made from them. */
    for (int p = 0; p < pages; p++) {
        HRSRC found = FindResourceA(hInst, MAKEINTRESOURCEA(ParamDialogSetup.pageTemplates[p]),
                                    (LPCSTR)RT_DIALOG);
        HGLOBAL loaded = LoadResource(hInst, found);
        state->templates[p] = LockResource(loaded);
    }

    /* SnapshotSettings has made currentPage the remembered page. */
    int remembered = rememberedPage[DialogIndex(activeDialog)];
    SendMessageA(state->tabControl, TCM_SETCURSEL, remembered, 0);
    state->pageWindow = CreatePage(dialog, state, remembered);
    return TRUE;
}

void SwitchPage(HWND dialog)
{
    ParamDialogState *state = StateOf(dialog);
    int index = (int)SendMessageA(state->tabControl, TCM_GETCURSEL, 0, 0);
    if (state->pageWindow != NULL) {
        ReadPage(state->pageWindow);   /* currentPage still names the old page */
        RemovePageTools();
        DestroyWindow(state->pageWindow);
    }
    currentPage = index;
    state->pageWindow = CreatePage(dialog, state, index);
}

void AcceptParamDialog(HWND dialog)
{
    /* Everything needed after the experimental windows are gone is taken
     * now: when the dialog's owner is one of them, the dialog goes too. */
    ParamDialogState *state = StateOf(dialog);
    ParamDialogKind kind = activeDialog;
    int index = DialogIndex(kind);
    HFONT font = TabFont;
    bool alive = true;

    ReadPage(state->pageWindow);

    if (kind == ClassDialog) {
        DestroyExperimentalWindowList();
        alive = IsWindow(dialog) != 0;
        if (!UnregisterClassA(ExperimentalClassName, hInst)) {
            MessageBoxA(alive ? dialog : NULL,
                        "Ошибка перерегистрации класса.\r\nПерезапустите приложение",
                        "Функция RegisterClass()", MB_OK);
            DeleteObject(font);
            TabFont = NULL;
            LocalFree(state);
            OpenParamDialogWindow = NULL;
            if (alive) {
                SetWindowLongPtrA(dialog, GWLP_USERDATA, 0);
                EndDialog(dialog, 0);
            }
            return;
        }
    }

    rememberedPage[index] = currentPage;
    CommitSettings();
    if (kind == ClassDialog)
        RegisterExperimentalClass();

    DeleteObject(font);
    TabFont = NULL;
    LocalFree(state);
    OpenParamDialogWindow = NULL;
    if (alive) {
        SetWindowLongPtrA(dialog, GWLP_USERDATA, 0);
        EndDialog(dialog, 0);
    }
}

void CancelParamDialog(HWND dialog)
{
    ParamDialogState *state = StateOf(dialog);
    rememberedPage[DialogIndex(activeDialog)] = currentPage;
    EndDialog(dialog, 0);
    DeleteObject(TabFont);
    TabFont = NULL;
    SetWindowLongPtrA(dialog, GWLP_USERDATA, 0);
    LocalFree(state);
    OpenParamDialogWindow = NULL;
}

INT_PTR CALLBACK ParamDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitParamDialog(dialog);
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

INT_PTR CALLBACK PageDlgProc(HWND page, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
        return InitPage(page);
    return FALSE;
}
