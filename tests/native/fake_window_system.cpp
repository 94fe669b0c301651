/* fake_window_system.cpp: the recording WindowSystem of the native tests
 * (see fake_window_system.h). */
#include "tests/native/fake_window_system.h"

// Each fake function appends a FakeCall to one shared list and returns a handle where its kind has
// one, and FakeReset puts those functions into the WindowSystem table, so code that calls through
// the table is recorded. Before the first FakeReset the table is zero-filled, so a test has to
// call it before the code under test runs. FakeClearCalls empties the list between two steps of a
// test, and the action queries hand back filtered copies of it.
WindowSystemCalls WindowSystem;

static std::vector<FakeCall> Calls;
static uintptr_t NextHandle;

/* Handles of their own ranges, so that none can be mistaken for another. */
const WinHandle FakeInstance = (WinHandle)(uintptr_t)0x00400000;
const WinHandle FakeMainWindow = (WinHandle)(uintptr_t)0x00010010;
const WinHandle FakeEditWindow = (WinHandle)(uintptr_t)0x00010020;

// Only the addresses of these bytes matter: elements of one array are distinct and never null. A
// new procedure choice needs its own entry in the initializer below, or its pointer would be null.
static char ProcedureMarks[PROC_CHOICES];
void *const FakeProcedures[PROC_CHOICES] = {
    &ProcedureMarks[0], &ProcedureMarks[1], &ProcedureMarks[2]};

// Steps before it returns, so the first handle after FakeReset is 0x7000010 and the second
// 0x7000020.
static WinHandle NewHandle()
{
    NextHandle += 0x10;
    return (WinHandle)NextHandle;
}

static void Record(FakeCallKind kind, WinHandle handle, int64_t number, const char *text, WinHandle result)
{
    FakeCall call;
    call.kind = kind;
    call.handle = handle;
    call.number = number;
    // A std::string must not be built from a null pointer, and the calls without a text pass 0.
    call.text = text ? text : "";
    call.result = result;
    Calls.push_back(call);
}

static void FakeSetWindowText(WinHandle window, const char *text)
{
    Record(FAKE_SET_WINDOW_TEXT, window, 0, text, 0);
}

static WinHandle FakeLoadIcon(WinHandle instance, uint32_t number)
{
    WinHandle h = NewHandle();
    Record(FAKE_LOAD_ICON, instance, number, 0, h);
    return h;
}

static WinHandle FakeLoadCursor(WinHandle instance, uint32_t number)
{
    WinHandle h = NewHandle();
    Record(FAKE_LOAD_CURSOR, instance, number, 0, h);
    return h;
}

static WinHandle FakeGetStockObject(int32_t object)
{
    WinHandle h = NewHandle();
    Record(FAKE_GET_STOCK_OBJECT, 0, object, 0, h);
    return h;
}

static WinHandle FakeLoadMenu(WinHandle instance, const char *name)
{
    WinHandle h = NewHandle();
    Record(FAKE_LOAD_MENU, instance, 0, name, h);
    return h;
}

static WinHandle FakeGetInstance()
{
    Record(FAKE_INSTANCE, 0, 0, 0, FakeInstance);
    return FakeInstance;
}

static WinHandle FakeGetMainWindow()
{
    Record(FAKE_MAIN_WINDOW, 0, 0, 0, FakeMainWindow);
    return FakeMainWindow;
}

static WinHandle FakeGetEditWindow()
{
    Record(FAKE_EDIT_WINDOW, 0, 0, 0, FakeEditWindow);
    return FakeEditWindow;
}

void FakeReset()
{
    // The order must follow the members of WindowSystemCalls. The three handle getters share one
    // signature, so swapping them would still compile.
    const WindowSystemCalls fake = {
        FakeSetWindowText, FakeLoadIcon, FakeLoadCursor, FakeGetStockObject, FakeLoadMenu,
        FakeGetInstance, FakeGetMainWindow, FakeGetEditWindow,
        {FakeProcedures[PROC_EXPERIMENTAL], FakeProcedures[PROC_DEFAULT], FakeProcedures[PROC_MAIN]},
    };
    WindowSystem = fake;
    Calls.clear();
    /* Loaded handles start far from the fixed ones above. */
    NextHandle = 0x7000000;
}

void FakeClearCalls()
{
    Calls.clear();
}

// Refers to the live list: later calls change it, and a reference to one of its elements may
// dangle once the list grows.
const std::vector<FakeCall> &FakeCalls()
{
    return Calls;
}

static bool IsAction(FakeCallKind kind)
{
    return kind == FAKE_SET_WINDOW_TEXT || kind == FAKE_LOAD_ICON || kind == FAKE_LOAD_CURSOR ||
           kind == FAKE_GET_STOCK_OBJECT || kind == FAKE_LOAD_MENU;
}

// Returns copies, which further recorded calls do not change.
std::vector<FakeCall> FakeActions()
{
    std::vector<FakeCall> out;
    for (size_t i = 0; i < Calls.size(); i++)
        if (IsAction(Calls[i].kind))
            out.push_back(Calls[i]);
    return out;
}

std::vector<FakeCall> FakeActionsOf(FakeCallKind kind)
{
    std::vector<FakeCall> out;
    for (size_t i = 0; i < Calls.size(); i++)
        if (Calls[i].kind == kind)
            out.push_back(Calls[i]);
    return out;
}

const char *FakeCallName(FakeCallKind kind)
{
    switch (kind) {
    case FAKE_SET_WINDOW_TEXT:  return "setWindowText";
    case FAKE_LOAD_ICON:        return "loadIcon";
    case FAKE_LOAD_CURSOR:      return "loadCursor";
    case FAKE_GET_STOCK_OBJECT: return "getStockObject";
    case FAKE_LOAD_MENU:        return "loadMenu";
    case FAKE_INSTANCE:         return "instance";
    case FAKE_MAIN_WINDOW:      return "mainWindow";
    case FAKE_EDIT_WINDOW:      return "editWindow";
    }
    return "?";
}
