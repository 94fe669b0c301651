/* modeless.cpp: opening a modeless window, or bringing it to the front
 * (see modeless.h).
 */
#include "modeless/modeless.h"

void OpenModeless(HWND open, HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure)
{
    if (open != NULL) {
        if (IsIconic(open))
            ShowWindow(open, SW_RESTORE);
        SetForegroundWindow(open);
        BringWindowToTop(open);
        return;
    }
    HWND hwnd = CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), owner, procedure, 0);
    if (hwnd != NULL)
        ShowWindow(hwnd, SW_SHOW);
}

bool ModelessMessage(HWND open, MSG *msg)
{
    return open != NULL && IsDialogMessageA(open, msg);
}
