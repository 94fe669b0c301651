/* experimental.cpp: the experimental windows that "Создать окно" creates,
 * the list that records them, their window procedure and the drawing of the
 * display text.
 *
 * CreateExperimentalWindow creates a window with the applied CreateParams
 * and the committed show command, and records it at the head of the
 * ExperimentalWindowList; it tells the readout ("Свойства окна") of every
 * attempt, made or failed, with what was asked for. ExperimentalWndProc draws the committed display
 * text on the chosen event and answers the EXPERIMENTAL menu; it reads the
 * committed TextOptions rows each time a message arrives, so a display
 * commit reaches every window that exists. DestroyExperimentalWindowList
 * destroys the recorded windows before ExperimentalClass is registered anew,
 * which CommitWithClassRegisteredAnew does, for the class dialog's OK and
 * for opening a settings file alike, and where its failure is told.
 *
 * Which windows the list holds. The user may close an experimental window
 * at any time, and its handle may then be given by the system to some other
 * window. A node must therefore never be trusted by its handle alone: each
 * window we record is marked with the address of its own node, kept in the
 * window's user data (GWLP_USERDATA). Every window starts with user data 0
 * and only the window's own code sets it; none of the procedures an
 * experimental window can have (ExperimentalWndProc, DefWindowProc,
 * MainWndProc) touches it, and no window made by anybody else holds the
 * address of a node of ours. So "node->window carries node" holds exactly
 * while the node's own window exists, whatever its procedure, without any
 * of them having to cooperate. Nodes whose window is gone are dropped at
 * every creation, and the teardown destroys only windows that carry their
 * node's mark, so the list holds only live windows and no other window is
 * ever touched. Reading the user data of one of the program's own windows
 * is cheap, so looking over the whole list costs little beside creating a
 * window.
 */
#include "shell/experimental.h"

#include "codegen/applied.h"
#include "codegen/platform.h"
#include "errors/errors.h"
#include "resources/resource.h"
#include "seams/faults.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/internal.h"
#include "windowfacts/window.h"
#include "windowprops/windowprops.h"

WindowNode *ExperimentalWindowList;

/* The newest attempt that made no window, while no later one has made
 * one. */
static struct {
    bool failed;
    DWORD error;
    RequestedWindow request;
} NewestAttempt;

static const char AllocationFailureText[] = "Ошибка выделения памяти";
static const char CreationFailureCaption[] = "Error";
static const char ReRegistrationFailureText[] = "Ошибка перерегистрации класса.\r\nПерезапустите приложение";
static const char ReRegistrationFailureCaption[] = "Функция RegisterClass()";

/* True while the node's own window exists. */
static bool NodeWindowAlive(const WindowNode *node)
{
    return IsWindow(node->window) && GetWindowLongPtrA(node->window, GWLP_USERDATA) == (LONG_PTR)node;
}

bool ExperimentalWindowListed(HWND hwnd, LONG_PTR mark)
{
    for (const WindowNode *node = ExperimentalWindowList; node != NULL; node = node->next)
        if ((LONG_PTR)node == mark && node->window == hwnd)
            return NodeWindowAlive(node);
    return false;
}

bool NewestAttemptFailed(RequestedWindow *request, DWORD *error)
{
    if (!NewestAttempt.failed)
        return false;
    *request = NewestAttempt.request;
    *error = NewestAttempt.error;
    return true;
}

bool ReadNewestWindow(RequestedWindow *request, ActualWindow *actual)
{
    for (const WindowNode *node = ExperimentalWindowList; node != NULL; node = node->next)
        if (NodeWindowAlive(node)) {
            *request = node->request;
            return ReadWindowFacts(node->window, actual);
        }
    return false;
}

void ForgetNewestAttempt()
{
    NewestAttempt.failed = false;
}

/* Frees the nodes whose window is gone; the order of the others stays. */
static void DropClosedWindows()
{
    WindowNode **link = &ExperimentalWindowList;
    while (*link != NULL) {
        WindowNode *node = *link;
        if (NodeWindowAlive(node)) {
            link = &node->next;
        } else {
            *link = node->next;
            LocalFree(node);
        }
    }
}

/* Step 1: a chosen window menu is destroyed with the window that carried
 * it; the next window gets it loaded anew. A menu that failed to load (a
 * null handle) is no menu either, so the load is tried again. */
static void RefreshWindowMenu()
{
    if (CreateParams.menuLoaded != 1 || IsMenu((HMENU)CreateParams.hMenu))
        return;
    const ChoiceEntry *menu = ChosenEntry(WindowMenuChoices, WindowChoiceOptions[WINDOW_CHOICE_MENU].value);
    if (menu != NULL && menu->name != NULL)
        CreateParams.hMenu = WindowSystem.loadMenu(hInst, menu->name);
}

/* CreateWindowEx failed: the system's own text for the error code. */
static void ReportCreationFailure(DWORD error)
{
    static char text[1024];
    if (error == 0)
        lstrcpynA(text, CreateWindowExGaveNoReason, sizeof text);
    else
        SystemErrorText(error, text, sizeof text, SYSTEM_TEXT_AS_WRITTEN);
    ShowFailureBox(NULL, text, CreationFailureCaption, MB_OK | MB_ICONINFORMATION);
}

static WindowNode *AllocateNode()
{
    if (FaultInjected(FAULT_NODE_ALLOC))
        return NULL;
    return (WindowNode *)LocalAlloc(LPTR, sizeof(WindowNode));
}

void CreateExperimentalWindow()
{
    DropClosedWindows();
    RefreshWindowMenu();
    RequestedWindow request;
    DescribeRequest(&request);
    NoteCreationStarting();

    /* A call that fails without saying why leaves 0, not the error of
     * some earlier call. */
    SetLastError(0);
    HWND hwnd = CreateWindowExA(CreateParams.dwExStyle, CreateParams.lpClassName,
                                CreateParams.lpWindowName, CreateParams.dwStyle,
                                CreateParams.x, CreateParams.y,
                                CreateParams.nWidth, CreateParams.nHeight,
                                (HWND)CreateParams.hWndParent, (HMENU)CreateParams.hMenu,
                                hInst, CreateParams.lpParam);
    if (hwnd == NULL) {
        DWORD error = GetLastError();
        NewestAttempt.failed = true;
        NewestAttempt.error = error;
        NewestAttempt.request = request;
        NoteFailedCreation(request, error);
        ReportCreationFailure(error);
        return;
    }

    WindowNode *node = AllocateNode();
    if (node == NULL) {
        DestroyWindow(hwnd);
        ShowErrorBox(hMainWnd, AllocationFailureText);
        return;
    }
    node->window = hwnd;
    node->next = ExperimentalWindowList;
    node->request = request;
    NewestAttempt.failed = false;
    ExperimentalWindowList = node;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)node);
    NoteCreatedWindow(hwnd, request);

    ShowWindow(hwnd, CreateParams.nCmdShow);
    NoteShownWindow(hwnd);
    UpdateWindow(hwnd);
}

/* Newest first. A window may already be gone when its node is reached,
 * closed by the user or destroyed by some other code since the last
 * creation; only a window that still carries its node's mark is destroyed.
 * The node leaves the list before its window is destroyed, so whatever the
 * destruction sets off finds the list in order. */
void DestroyExperimentalWindowList()
{
    while (ExperimentalWindowList != NULL) {
        WindowNode *node = ExperimentalWindowList;
        ExperimentalWindowList = node->next;
        if (NodeWindowAlive(node))
            DestroyWindow(node->window);
        LocalFree(node);
    }
}

BOOL CommitWithClassRegisteredAnew(HWND owner, WindowsTeardown teardown, void (*commit)())
{
    if (teardown == TEARDOWN_SPARING_PROGRAM)
        DestroyExperimentalWindowsSparingProgram();
    else
        DestroyExperimentalWindowList();
    if (!UnregisterClassA(ExperimentalClassName, hInst)) {
        ShowFailureBox(IsWindow(owner) ? owner : NULL, ReRegistrationFailureText, ReRegistrationFailureCaption, MB_OK);
        return FALSE;
    }
    commit();
    RegisterExperimentalClass();
    return TRUE;
}

void DrawDisplayText(HDC hdc)
{
    bool transparent = TextOptions[TEXT_ROW_TRANSPARENT].selected != 0;
    if (transparent)
        SetBkMode(hdc, TRANSPARENT);
    const char *text = TextOptions[TEXT_ROW_TEXT].name;
    TextOutA(hdc, (int32_t)TextOptions[TEXT_ROW_X].value, (int32_t)TextOptions[TEXT_ROW_Y].value,
             text, lstrlenA(text));
    if (transparent)
        SetBkMode(hdc, OPAQUE);
}

/* Draws the display text in a device context of the window's own. */
static void DrawInWindow(HWND hwnd)
{
    HDC hdc = GetDC(hwnd);
    DrawDisplayText(hdc);
    ReleaseDC(hwnd, hdc);
}

static LRESULT OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (TextOptions[TEXT_ROW_PAINT].selected)
        DrawDisplayText(hdc);
    EndPaint(hwnd, &ps);
    return 0;
}

/* The EXPERIMENTAL menu; every other command is ignored. */
static LRESULT OnCommand(HWND hwnd, WPARAM wParam)
{
    switch (wParam) {
    case IDM_WINCLOSE:
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        break;
    case IDM_WINTXT:
        DrawInWindow(hwnd);
        break;
    }
    return 0;
}

static LRESULT OnMouseEvent(HWND hwnd, int eventRow)
{
    if (TextOptions[eventRow].selected)
        DrawInWindow(hwnd);
    return 0;
}

LRESULT CALLBACK ExperimentalWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:         return OnPaint(hwnd);
    case WM_COMMAND:       return OnCommand(hwnd, wParam);
    case WM_LBUTTONDOWN:   return OnMouseEvent(hwnd, TEXT_ROW_LBUTTONDOWN);
    case WM_LBUTTONDBLCLK: return OnMouseEvent(hwnd, TEXT_ROW_LBUTTONDBLCLK);
    default:               return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
