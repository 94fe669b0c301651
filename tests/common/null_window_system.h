/* null_window_system.h: a window system that does nothing, for the programs
 * that run settings and generation without any window: the generator of
 * the generated-program cases and the commit benchmark.
 *
 * Setting a text does nothing; every load and every handle query answers
 * with a mark of its own, so the applied values can still be told apart,
 * and the three procedures are three further marks. The program that
 * includes this defines the WindowSystem table itself (once) and calls
 * InstallNullWindowSystem before InitSettings.
 */
#ifndef LUMEVRA_TESTS_COMMON_NULL_WINDOW_SYSTEM_H
#define LUMEVRA_TESTS_COMMON_NULL_WINDOW_SYSTEM_H

#include "codegen/platform.h"

enum { NULL_SYSTEM_CALL_MARKS = 7 };
static char NullSystemMarks[NULL_SYSTEM_CALL_MARKS + PROC_CHOICES];

static void NullSetWindowText(WinHandle, const char *) {}
static WinHandle NullLoadIcon(WinHandle, uint32_t) { return &NullSystemMarks[0]; }
static WinHandle NullLoadCursor(WinHandle, uint32_t) { return &NullSystemMarks[1]; }
static WinHandle NullStockObject(int32_t) { return &NullSystemMarks[2]; }
static WinHandle NullLoadMenu(WinHandle, const char *) { return &NullSystemMarks[3]; }
static WinHandle NullInstance() { return &NullSystemMarks[4]; }
static WinHandle NullMainWindow() { return &NullSystemMarks[5]; }
static WinHandle NullEditWindow() { return &NullSystemMarks[6]; }

static inline void InstallNullWindowSystem()
{
    const WindowSystemCalls none = {
        NullSetWindowText, NullLoadIcon, NullLoadCursor, NullStockObject, NullLoadMenu,
        NullInstance, NullMainWindow, NullEditWindow,
        {&NullSystemMarks[NULL_SYSTEM_CALL_MARKS + PROC_EXPERIMENTAL],
         &NullSystemMarks[NULL_SYSTEM_CALL_MARKS + PROC_DEFAULT],
         &NullSystemMarks[NULL_SYSTEM_CALL_MARKS + PROC_MAIN]},
    };
    WindowSystem = none;
}

#endif
