/* system_added_styles.h: the style bits the window system adds of its own
 * when it creates a window, so that a test can ask for every requested bit
 * and allow only these beyond them. They are read from the table of the
 * system's rules (windowfacts/rules.h), which the batch check decides by.
 * Win32 tests only.
 */
#ifndef LUMEVRA_TESTS_COMMON_SYSTEM_ADDED_STYLES_H
#define LUMEVRA_TESTS_COMMON_SYSTEM_ADDED_STYLES_H

#include <windows.h>

#include "windowfacts/rules.h"

/* The words CreateWindowEx leaves of a request with a parent given (the
 * bits added do not depend on which). */
inline void SystemCreatedWords(DWORD style, DWORD exStyle, uint32_t *created, uint32_t *createdEx)
{
    WindowAsk ask = {style, exStyle, 0, -1, {0, 0, 0, 0}};
    for (int32_t i = 0; i < ParentChoices.count; i++)
        if (ParentChoices.rows[i].target == TARGET_MAIN_WINDOW)
            ask.parentChoice = i;
    CreatedWords(ask, created, createdEx);
}

/* Bits CreateWindowEx adds to a window that is not a child: every such
 * window clips its siblings, and an overlapped window (neither popup nor
 * child) always gets a title bar. */
inline DWORD StyleBitsTheSystemAdds(DWORD requested)
{
    uint32_t style, exStyle;
    SystemCreatedWords(requested, 0, &style, &exStyle);
    return style & ~requested;
}

/* The extended bit the system adds: the raised outer edge of a window with
 * a dialog frame or a sizing border (a title bar includes the dialog frame
 * bit), and of every window with the modal dialog frame. */
inline DWORD ExStyleBitsTheSystemAdds(DWORD style, DWORD exStyle)
{
    uint32_t created, createdEx;
    SystemCreatedWords(style, exStyle, &created, &createdEx);
    return createdEx & ~exStyle;
}

#endif
