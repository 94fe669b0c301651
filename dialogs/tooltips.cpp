/* tooltips.cpp: the PageTooltip, one tooltip control per page instance, and
 * its tools: one per option row that has a tooltip, its text the string
 * tooltipBase + row of the row's table.
 *
 * The control is a pop-up created with the page as parent, so the window
 * system makes the parameter dialog its owner and destroys it with the
 * dialog. Each tool subclasses its control to see the mouse; a subclass must
 * be removed before its window is destroyed, so the tools of a page are
 * deleted before a tab change destroys the page (its tooltip control stays,
 * without tools, until the dialog ends). Where the common controls do not
 * clean up after a destroyed subclassed window (Wine), this is what keeps
 * every tab change from leaving the subclass records of its controls behind.
 */
#include "dialogs/internal.h"

#include <commctrl.h>

#include "errors/errors.h"
#include "seams/faults.h"

/* The tools are registered with the TOOLINFO of the record's second
 * version: up to and including lParam, 44 bytes. */
static const UINT PageToolInfoSize = TTTOOLINFOA_V2_SIZE;

HWND CreatePageTooltip(HWND page)
{
    HWND tooltip = NULL;
    if (!FaultInjected(FAULT_TOOLTIP_CREATE))
        tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, NULL, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  page, NULL, ParamDialogHost.instance, NULL);
    if (tooltip == NULL) {
        /* The page is filled all the same; it only shows no tooltips. */
        ShowFailureBox(NULL, "tooltip create failed", "", MB_OK);
        return NULL;
    }
    SendMessageA(tooltip, TTM_ACTIVATE, TRUE, 0);
    SetWindowPos(tooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return tooltip;
}

/* In the order of the page's tooltip ranges. The control keeps its own copy
 * of each text, so one buffer serves every tool. */
void AddPageTools(HWND tooltip, HWND page, const PageDescription *description)
{
    char text[TEXT_BUFFER_SIZE];
    if (tooltip == NULL)
        return;
    TOOLINFOA info;
    ZeroMemory(&info, sizeof info);
    info.cbSize = PageToolInfoSize;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = page;
    info.hinst = ParamDialogHost.instance;
    info.lpszText = text;
    for (int t = 0; t < description->tooltipCount; t++) {
        const TooltipRange &range = description->tooltips[t];
        const OptionTable *table = OptionTableOf(range.rows);
        for (int r = range.first; r <= range.last; r++) {
            info.uId = (UINT_PTR)GetDlgItem(page, range.rows[r].controlId);
            LoadStringA(ParamDialogHost.instance, table->tooltipBase + r, text, sizeof text);
            SendMessageA(tooltip, TTM_ADDTOOLA, 0, (LPARAM)&info);
        }
    }
}

void RemovePageTools(HWND tooltip)
{
    if (tooltip == NULL || !IsWindow(tooltip))
        return;
    TOOLINFOA info;
    ZeroMemory(&info, sizeof info);
    info.cbSize = PageToolInfoSize;
    while (SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, (LPARAM)&info))
        SendMessageA(tooltip, TTM_DELTOOLA, 0, (LPARAM)&info);
}
