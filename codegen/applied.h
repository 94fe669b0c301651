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

extern ClassRecord ExperimentalClassRecord;
extern CreateParamsRecord CreateParams;
extern int32_t classMenuExperimental;
extern int32_t windowMenuExperimental;

#endif
