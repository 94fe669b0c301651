/* fake_window_system.h: a recording stand-in for the window system.
 *
 * The native tests link this instead of the Win32 calls. It defines the
 * WindowSystem table that settings and generation call through, records
 * every call in order with its arguments, and answers each call that loads
 * something with a handle of its own, distinct from every other handle, so a
 * test can tell which call's result ended up where. The three program
 * handles (instance, main window, viewer) and the three procedures are fixed
 * fake values.
 */
#ifndef LUMEVRA_TESTS_NATIVE_FAKE_WINDOW_SYSTEM_H
#define LUMEVRA_TESTS_NATIVE_FAKE_WINDOW_SYSTEM_H

#include <stdint.h>

#include <string>
#include <vector>

#include "codegen/platform.h"

enum FakeCallKind {
    FAKE_SET_WINDOW_TEXT,
    FAKE_LOAD_ICON,
    FAKE_LOAD_CURSOR,
    FAKE_GET_STOCK_OBJECT,
    FAKE_LOAD_MENU,
    FAKE_INSTANCE,
    FAKE_MAIN_WINDOW,
    FAKE_EDIT_WINDOW
};

/* One recorded call. Only the fields the call has are set. */
struct FakeCall {
    FakeCallKind kind;
    WinHandle handle;       /* window of setWindowText, instance of the loads */
    int64_t number;         /* resource number or stock object */
    std::string text;       /* window text or menu name, as bytes */
    WinHandle result;       /* what the fake returned */
};

/* The fixed handles the fake reports. */
extern const WinHandle FakeInstance;
extern const WinHandle FakeMainWindow;
extern const WinHandle FakeEditWindow;
/* The fake procedure addresses, by WindowProcedureChoice. */
extern void *const FakeProcedures[PROC_CHOICES];

/* Fills WindowSystem with the fake and forgets every recorded call. */
void FakeReset();
/* Forgets the recorded calls, keeps the handle counter running. */
void FakeClearCalls();

/* Every call, in order, the handle queries included. */
const std::vector<FakeCall> &FakeCalls();
/* Only the calls that do something: set a text, load an icon, a cursor, a
 * stock object or a menu; the handle queries left out. */
std::vector<FakeCall> FakeActions();
/* The actions of one kind, in order. */
std::vector<FakeCall> FakeActionsOf(FakeCallKind kind);

const char *FakeCallName(FakeCallKind kind);

#endif
