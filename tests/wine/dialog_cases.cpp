/* dialog_cases.cpp: the parameter dialogs as the Wine tests drive them (see
 * dialog_cases.h).
 */
#include "tests/wine/dialog_cases.h"

#include "resources/resource.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"

// Describes each parameter dialog as a table and drives it from there: the menu command opens it,
// the caption finds it, and a marker control in its child dialog tells which page is up. One tab
// index serves labels, pageMarks and the clicked tab, so their order must agree.
const DialogCase ClassCase = {
    "class", IDM_CLASSDLG, ClassDialog, "Параметры структуры WNDCLASS", 3,
    {"Стиль и значок", "Курсор, меню, функция окна", "Фон окна"},
    {IDC_CS_BYTEALIGNCLIENT, IDC_CURSOR_NULL, IDC_BG_NULL}};
const DialogCase WindowCase = {
    "window", IDM_WINDOWDLG, WindowDialog, "Параметры функции CreateWindowEx()", 3,
    {"Стили", "Расширенные стили", "Прочие"},
    {IDC_WS_BORDER, IDC_WS_EX_ACCEPTFILES, IDC_CAPTION}};
// With two tabs, the third label and mark are fillers that loops bounded by tabs never reach.
const DialogCase DisplayCase = {
    "display", IDM_DISPLAYDLG, DisplayDialog, "Дополнительные параметры", 2,
    {"Отображение окна", "Текст в окне", NULL},
    {IDC_SW_HIDE, IDC_TEXT, 0}};

const DialogCase *const AllDialogs[3] = {&ClassCase, &WindowCase, &DisplayCase};

HWND PageOf(HWND dialog)
{
    // "#32770" is the system's dialog class, which singles out the page among the other children.
    for (HWND child : ChildWindows(dialog))
        if (ClassNameOf(child) == "#32770")
            return child;
    return NULL;
}

HWND TabOf(const DialogCase &c, HWND dialog)
{
    // The dialog's kind doubles as the control id of its tab control.
    return GetDlgItem(dialog, c.kind);
}

int ShownPage(const DialogCase &c, HWND dialog)
{
    HWND page = PageOf(dialog);
    if (page == NULL)
        return -1;
    // With the second page of WindowCase up, IDC_WS_BORDER is absent and IDC_WS_EX_ACCEPTFILES
    // gives 1.
    for (int i = 0; i < c.tabs; i++)
        if (GetDlgItem(page, c.pageMarks[i]) != NULL)
            return i;
    return -1;
}

HWND OpenFrom(HWND window, const DialogCase &c)
{
    MenuCommand(window, c.command);
    HWND dialog = WaitForDialog(c.caption);
    if (dialog != NULL)
        WaitUntil([&] { return PageOf(dialog) != NULL && IsWindowVisible(dialog); });
    return dialog;
}

HWND Open(const DialogCase &c)
{
    return OpenFrom(hMainWnd, c);
}

bool ShowTab(const DialogCase &c, HWND dialog, int index)
{
    ClickTab(TabOf(c, dialog), index);
    return WaitUntil([&] { return ShownPage(c, dialog) == index; });
}

bool CloseWith(HWND dialog, int button)
{
    PostButtonClick(dialog, button);
    return WaitWindowGone(dialog);
}

HWND OpenAt(const DialogCase &c, int tab)
{
    HWND dialog = Open(c);
    // A dialog reopens on the page it was left on, so even tab 0 is clicked.
    if (dialog != NULL && !ShowTab(c, dialog, tab))
        return NULL;
    return dialog;
}
