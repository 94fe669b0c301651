/* system_added_styles.h: the style bits the window system adds of its own
 * when it creates a window, so that a test can ask for every requested bit
 * and allow only these beyond them. Win32 tests only.
 */
#ifndef LUMEVRA_TESTS_COMMON_SYSTEM_ADDED_STYLES_H
#define LUMEVRA_TESTS_COMMON_SYSTEM_ADDED_STYLES_H

#include <windows.h>

/* Bits CreateWindowEx adds to a window that is not a child: every such
 * window clips its siblings, and an overlapped window (neither popup nor
 * child) always gets a title bar. */
inline DWORD StyleBitsTheSystemAdds(DWORD requested)
{
    if (requested & WS_CHILD)
        return 0;
    DWORD added = WS_CLIPSIBLINGS;
    if (!(requested & WS_POPUP))
        added |= WS_CAPTION;
    return added;
}

/* The extended bit the system adds: the raised outer edge of every window
 * with a dialog frame or a sizing border (a title bar includes the dialog
 * frame bit), and of every window with the modal dialog frame. */
inline DWORD ExStyleBitsTheSystemAdds(DWORD style, DWORD exStyle)
{
    if ((style & (WS_DLGFRAME | WS_THICKFRAME)) || (exStyle & WS_EX_DLGMODALFRAME))
        return WS_EX_WINDOWEDGE;
    return 0;
}

#endif
