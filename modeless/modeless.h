/* modeless.h: the one way a modeless window of the program ("Свойства
 * окна", "Упражнение", "Откуда строка") opens, or comes to the front when
 * it is open, and takes its keys in the message loop; and how the
 * controls of a resizable one follow its size and where it is put.
 */
#ifndef LUMEVRA_MODELESS_MODELESS_H
#define LUMEVRA_MODELESS_MODELESS_H

#include <windows.h>
#include <stdint.h>

/* When open (the window's handle, null while it is closed) is a window,
 * brings it to the front, restored when it is minimized; otherwise makes
 * the dialog of the template, owned by owner, and shows it. The dialog's
 * procedure keeps its handle from WM_INITDIALOG to WM_DESTROY. */
void OpenModeless(HWND open, HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure);

/* The open window's keyboard handling (IsDialogMessage), for the message
 * loop: true when the message was its and has been handled. */
bool ModelessMessage(HWND open, MSG *msg);

/* ---- A resizable window's layout (layout.cpp) -------------------------- */

/* Of the width gained, a control is WIDENED by it, MOVED right by it, or
 * KEPT as it is. */
enum ModelessAnchorX { ANCHOR_WIDENED = 0, ANCHOR_MOVED = 1, ANCHOR_KEPT = 2 };

/* How a control follows the window's size: of the height gained, it moves
 * down by moveY and grows by growY halves; x says what the width gained
 * does to it. */
struct ModelessAnchor {
    int id;
    uint8_t moveY, growY;
    uint8_t x;   /* ModelessAnchorX */
};

/* A window's anchors, the template's layout in pixels of this screen (the
 * client area and each control's rectangle in it, templateRects holding
 * count of them), the window's smallest size, and where the user left it
 * while the program runs. */
struct ModelessLayout {
    const ModelessAnchor *anchors;
    int count;
    RECT *templateRects;
    SIZE templateClient;
    POINT smallestWindow;
    WINDOWPLACEMENT lastPlacement;
    bool placed;
};

/* Where a window stands the first time it opens: at the right edge of the
 * work area, at its top or its bottom. */
enum ModelessCorner { CORNER_TOP_RIGHT, CORNER_BOTTOM_RIGHT };

/* WM_INITDIALOG: the template's layout and its smallest size taken, of
 * count anchors with a rectangle of rects for each; then the window put
 * where the user left it or, the first time, at the corner. It stays
 * hidden for its opener to show. */
void TakeModelessLayout(HWND hwnd, ModelessLayout *layout, const ModelessAnchor *anchors, int count, RECT *rects,
                        ModelessCorner corner);
/* WM_SIZE: each control moved as its anchor says; FALSE while minimized or
 * before the layout was taken. */
BOOL FollowModelessSize(HWND hwnd, const ModelessLayout &layout, WPARAM kind, LPARAM size);
/* WM_GETMINMAXINFO: the smallest size, once known. */
BOOL KeepSmallestSize(const ModelessLayout &layout, LPARAM info);
/* WM_DESTROY: where the window is, for the next time it opens. */
void RememberModelessPlace(HWND hwnd, ModelessLayout *layout);
/* The program's state anew (the tests' start): no place, no layout. */
void ForgetModelessLayout(ModelessLayout *layout);

#endif
