/* layout.cpp: a resizable modeless window's controls following its size,
 * its smallest size, and its place kept while the program runs (see
 * modeless.h).
 */
#include "modeless/modeless.h"

static void PlaceModeless(HWND hwnd, ModelessLayout *layout, ModelessCorner corner);

void TakeModelessLayout(HWND hwnd, ModelessLayout *layout, const ModelessAnchor *anchors, int count, RECT *rects,
                        ModelessCorner corner)
{
    layout->anchors = anchors;
    layout->count = count;
    layout->templateRects = rects;
    RECT rc;
    GetClientRect(hwnd, &rc);
    layout->templateClient.cx = rc.right;
    layout->templateClient.cy = rc.bottom;
    for (int i = 0; i < layout->count; i++) {
        HWND control = GetDlgItem(hwnd, layout->anchors[i].id);
        /* A drop-down list's height, as MoveWindow takes it, is that of the
         * list open; any other control answers 0. */
        if (!SendMessageA(control, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&layout->templateRects[i]))
            GetWindowRect(control, &layout->templateRects[i]);
        MapWindowPoints(NULL, hwnd, (POINT *)&layout->templateRects[i], 2);
    }
    /* Three quarters of the template's width; of its height, the controls
     * that grow give up a quarter of theirs, so that each keeps a few lines
     * whatever the rows below them take. */
    int growing = 0;
    for (int i = 0; i < layout->count; i++)
        if (layout->anchors[i].growY != 0)
            growing += layout->templateRects[i].bottom - layout->templateRects[i].top;
    GetWindowRect(hwnd, &rc);
    layout->smallestWindow.x = (rc.right - rc.left) * 3 / 4;
    layout->smallestWindow.y = (rc.bottom - rc.top) - growing / 4;
    PlaceModeless(hwnd, layout, corner);
}

BOOL FollowModelessSize(HWND hwnd, const ModelessLayout &layout, WPARAM kind, LPARAM size)
{
    if (kind == SIZE_MINIMIZED || layout.templateClient.cx == 0)
        return FALSE;
    int dx = LOWORD(size) - layout.templateClient.cx, dy = HIWORD(size) - layout.templateClient.cy;
    for (int i = 0; i < layout.count; i++) {
        const ModelessAnchor &a = layout.anchors[i];
        const RECT &rc = layout.templateRects[i];
        int top = rc.top + dy * a.moveY / 2;
        int bottom = rc.bottom + dy * (a.moveY + a.growY) / 2;
        int left = rc.left + (a.x == ANCHOR_MOVED ? dx : 0);
        int width = rc.right - rc.left + (a.x == ANCHOR_WIDENED ? dx : 0);
        MoveWindow(GetDlgItem(hwnd, a.id), left, top, width, bottom - top, TRUE);
    }
    return TRUE;
}

BOOL KeepSmallestSize(const ModelessLayout &layout, LPARAM info)
{
    if (layout.smallestWindow.x != 0)
        ((MINMAXINFO *)info)->ptMinTrackSize = layout.smallestWindow;
    return TRUE;
}

static void PlaceModeless(HWND hwnd, ModelessLayout *layout, ModelessCorner corner)
{
    if (layout->placed) {
        layout->lastPlacement.showCmd = SW_HIDE;   /* shown by the opener */
        SetWindowPlacement(hwnd, &layout->lastPlacement);
        return;
    }
    RECT work, rc;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(hwnd, &rc);
    int y = corner == CORNER_TOP_RIGHT ? work.top : work.bottom - (rc.bottom - rc.top);
    SetWindowPos(hwnd, NULL, work.right - (rc.right - rc.left), y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RememberModelessPlace(HWND hwnd, ModelessLayout *layout)
{
    layout->lastPlacement.length = sizeof layout->lastPlacement;
    layout->placed = GetWindowPlacement(hwnd, &layout->lastPlacement) != 0;
}

void ForgetModelessLayout(ModelessLayout *layout)
{
    layout->placed = false;
    layout->templateClient.cx = 0;
    layout->smallestWindow.x = 0;
}
