/* applied.h: the values that a commit applies, beside the generated text.
 *
 * ExperimentalClassRecord is the WNDCLASS with which ExperimentalClass is
 * registered; CreateParams are the CreateWindowEx arguments and the show
 * command with which "Создать окно" creates a window. The fragment builders
 * set them together with the text, so that the live window and the generated
 * program always agree.
 */
#ifndef LUMEVRA_CODEGEN_APPLIED_H
#define LUMEVRA_CODEGEN_APPLIED_H

#include <stdint.h>

#include "codegen/platform.h"

/* An ANSI WNDCLASS, field for field and in the same order; the Win32 build
 * checks that the layouts match and registers it as one. */
struct ClassRecord {
    uint32_t style;
    void *lpfnWndProc;
    int32_t cbClsExtra;
    int32_t cbWndExtra;
    WinHandle hInstance;
    WinHandle hIcon;
    WinHandle hCursor;
    WinHandle hbrBackground;
    const char *lpszMenuName;
    const char *lpszClassName;
};

struct CreateParamsRecord {
    const char *lpClassName;
    const char *lpWindowName;
    uint32_t dwStyle;
    int32_t x;
    int32_t y;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nCmdShow;
    uint32_t dwExStyle;
    WinHandle hWndParent;
    WinHandle hMenu;
    int32_t menuLoaded;
    void *lpParam;
};

/* The object a row of the class's choice lists stands for, as the class
 * record holds it: null for the NULL row 0, else the system's icon or
 * cursor loaded with a null instance, or a stock brush (the background's
 * rows to BACKGROUND_ROW_LAST_STOCK), or a system colour's index + 1 (the
 * later rows: the row decides, not the value, since stock numbers and
 * colour indices overlap). Through WindowSystem, for the class fragment,
 * the classes the program registers at start-up and the readout alike. */
WinHandle IconOfRow(int row);
WinHandle CursorOfRow(int row);
WinHandle BackgroundOfRow(int row);

extern ClassRecord ExperimentalClassRecord;
extern CreateParamsRecord CreateParams;
extern int32_t classMenuExperimental;
extern int32_t windowMenuExperimental;

#endif
