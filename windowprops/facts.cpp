/* facts.cpp: the facts of a live window as the readout reads them
 * (ActualWindow), from the window itself (GetWindowLong, GetClassLong, its
 * rectangles and state) each time the readout is made; nothing is ever
 * sent to it, so it gets no message it would not get without the readout.
 */
#include "windowprops/windowprops.h"

#include <string.h>

#include "codegen/applied.h"
#include "settings/options.h"
#include "windowfacts/rules.h"
#include "windowprops/internal.h"

/* The object each row stands for is the class fragment's own
 * (IconOfRow, CursorOfRow, BackgroundOfRow). The system's shared objects
 * are the same for the whole process, so each is looked up once
 * (RowObjectsOf), and kept beside the window's state, which forgets them
 * never. */
static_assert(ICON_ROWS <= 32 && CURSOR_ROWS <= 32 && BACKGROUND_ROWS <= 32, "a set of rows is one 32-bit word");

/* The objects of one choice list's rows, looked up on first use. */
struct RowObjects {
    int count;
    WinHandle (*objectOfRow)(int row);
    bool loaded;
    uintptr_t objects[32];
};

static RowObjects IconObjects = {ICON_ROWS, IconOfRow, false, {}};
static RowObjects CursorObjects = {CURSOR_ROWS, CursorOfRow, false, {}};
static RowObjects BackgroundObjects = {BACKGROUND_ROWS, BackgroundOfRow, false, {}};

static const uintptr_t *RowObjectsOf(RowObjects *rows)
{
    if (!rows->loaded) {
        for (int r = 0; r < rows->count; r++)
            rows->objects[r] = (uintptr_t)rows->objectOfRow(r);
        rows->loaded = true;
    }
    return rows->objects;
}

/* The rows whose object is this handle, as a set. */
static uint32_t RowsHolding(uintptr_t handle, RowObjects *rows)
{
    const uintptr_t *objects = RowObjectsOf(rows);
    uint32_t set = 0;
    for (int r = 0; r < rows->count; r++)
        if (objects[r] == handle)
            set |= 1u << r;
    return set;
}

/* A rectangle as the readout keeps it: left, top, right, bottom. */
static void StoreRect(int32_t to[4], const RECT &rc)
{
    to[0] = rc.left;
    to[1] = rc.top;
    to[2] = rc.right;
    to[3] = rc.bottom;
}

void ReadActualWindow(const WatchedWindow &w, ActualWindow *a)
{
    memset(a, 0, sizeof *a);
    a->window = (uintptr_t)w.hwnd;
    a->exists = RecordAlive(w);
    if (!a->exists)
        return;
    HWND h = w.hwnd;
    a->classStyle = (uint32_t)GetClassLongA(h, GCL_STYLE);
    a->icon = (uintptr_t)GetClassLongPtrA(h, GCLP_HICON);
    a->cursor = (uintptr_t)GetClassLongPtrA(h, GCLP_HCURSOR);
    a->background = (uintptr_t)GetClassLongPtrA(h, GCLP_HBRBACKGROUND);
    a->iconRows = RowsHolding(a->icon, &IconObjects);
    a->cursorRows = RowsHolding(a->cursor, &CursorObjects);
    a->backgroundRows = RowsHolding(a->background, &BackgroundObjects);
    a->style = (uint32_t)GetWindowLongA(h, GWL_STYLE);
    a->exStyle = (uint32_t)GetWindowLongA(h, GWL_EXSTYLE);
    a->createdStyle = w.createdStyle;
    a->createdExStyle = w.createdExStyle;
    a->shownStyle = w.shownStyle;
    a->shownExStyle = w.shownExStyle;
    a->shownYet = w.shown;
    bool child = IsChildStyle(a->style);
    HWND parent = child ? GetAncestor(h, GA_PARENT) : NULL;
    a->parent = (uintptr_t)parent;
    /* A child's rectangle in its parent's client area, where its
     * coordinates were asked for. */
    RECT rc;
    GetWindowRect(h, &rc);
    if (parent != NULL)
        MapWindowPoints(HWND_DESKTOP, parent, (POINT *)&rc, 2);
    a->rectInParent = parent != NULL;
    StoreRect(a->windowRect, rc);
    GetClientRect(h, &rc);
    StoreRect(a->clientRect, rc);
    a->visible = IsWindowVisible(h) != 0;
    a->minimized = IsIconic(h) != 0;
    a->maximized = IsZoomed(h) != 0;
    a->owner = (uintptr_t)GetWindow(h, GW_OWNER);
    a->menu = child ? 0 : (uintptr_t)GetMenu(h);
}

bool ReadWindowFacts(HWND hwnd, ActualWindow *actual)
{
    for (int i = 0; i < Props.watchedCount; i++)
        if (Props.watched[i].hwnd == hwnd && RecordAlive(Props.watched[i])) {
            ReadActualWindow(Props.watched[i], actual);
            return true;
        }
    return false;
}
