/* window.h: the facts of one window of "Создать окно", as plain numbers:
 * what was asked for at the moment of the call (RequestedWindow, which
 * DescribeRequest takes of the committed settings), and what the window
 * system made of it (ActualWindow, read from the live window by the Win32
 * side). The readout, "Проверить", the batch check and the fuzz target
 * read the same records.
 *
 * Portable code: handles are plain numbers; the texts are in code page
 * 1251.
 */
#ifndef LUMEVRA_WINDOWFACTS_WINDOW_H
#define LUMEVRA_WINDOWFACTS_WINDOW_H

#include <stdint.h>

#include "settings/options.h"

/* What one "Создать окно" asked for, taken at the moment of the call. */
struct RequestedWindow {
    char className[64];
    char caption[TEXT_BUFFER_SIZE];
    /* The class the window is made of, as it was registered. */
    uint32_t classStyle;
    int32_t iconRow;              /* IconOptions row */
    int32_t cursorRow;            /* CursorOptions row */
    int32_t backgroundRow;        /* BackgroundOptions row */
    const char *classMenu;        /* the menu's resource name; null: none */
    /* The CreateWindowEx arguments. */
    uint32_t style;
    uint32_t exStyle;
    int32_t position[4];          /* x, y, width, height; CW_USEDEFAULT as POSITION_DEFAULT */
    const char *parentLabel;      /* the parent choice as the dialog lists it */
    uintptr_t parent;             /* its handle; 0: none */
    /* The window each row of ParentChoices stood for at the call; 0: none. */
    uintptr_t choiceWindows[4];
    const char *windowMenuLabel;  /* the window-menu choice as the dialog lists it */
    uintptr_t windowMenu;         /* its handle; 0: none */
    /* The rows ticked in the dialogs, bit r = row r. */
    uint32_t classStyleRows, styleRows, exStyleRows;
    int32_t procedure;            /* the class's WindowProcedureChoice */
    int32_t showRow;              /* the ShowOptions row of the show command */
};

/* What the window system has made of it, read from the window. */
struct ActualWindow {
    uintptr_t window;             /* its handle */
    int32_t exists;               /* 0: the window is gone; nothing below counts */
    uint32_t classStyle;          /* GetClassLong(GCL_STYLE) */
    uintptr_t icon, cursor, background;
    /* The rows whose object the class holds, bit r = row r; 0: no row's. */
    uint32_t iconRows, cursorRows, backgroundRows;
    uint32_t style;               /* GetWindowLong(GWL_STYLE) */
    uint32_t exStyle;             /* GetWindowLong(GWL_EXSTYLE) */
    int32_t windowRect[4];        /* left, top, right, bottom */
    int32_t rectInParent;         /* 1: windowRect in the parent's client coordinates; 0: on the screen */
    int32_t clientRect[4];
    int32_t visible, minimized, maximized;
    uintptr_t parent;             /* 0: none (a top-level window) */
    uintptr_t owner;              /* 0: none */
    uintptr_t menu;               /* 0: none */
    /* The style words as they were right after CreateWindowEx returned,
     * and right after the program's ShowWindow. */
    uint32_t createdStyle, createdExStyle;
    uint32_t shownStyle, shownExStyle;
    int32_t shownYet;             /* 0: ShowWindow has not been called yet */
};

/* What "Создать окно" asks for now: the class the window is made of, as
 * it was registered (the class record of the committed settings, or the
 * program's own main class when the request names it), and the creation
 * arguments of CreateParams (request.cpp). */
void DescribeRequest(RequestedWindow *request);

/* Whether two requests ask for the same window: the same class, arguments,
 * ticked rows, procedure and show command (the windows the parent choices
 * stood for aside, which come and go with the windows themselves). */
bool SameRequest(const RequestedWindow &a, const RequestedWindow &b);

#endif
