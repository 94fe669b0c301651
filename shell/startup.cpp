/* startup.cpp: the program's start: the instance, the common controls, the
 * two window classes, the main window, the settings file named on the
 * command line if any, and the message loop.
 */
#include "shell/shell.h"

#include <commctrl.h>
#include <stddef.h>
#include <string.h>

#include "codegen/applied.h"
#include "codegen/platform.h"
#include "dialogs/dialogs.h"
#include "files/files.h"
#include "seams/faults.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/internal.h"
#include "shell/settings_files.h"
#include "windowprops/windowprops.h"
#include "exercisewnd/exercisewnd.h"
#include "exercisedlg/exercisedlg.h"
#include "originwnd/originwnd.h"

HINSTANCE hInst;
HWND hMainWnd;
LOGFONTA TabLogFont;

/* The class record is registered as the WNDCLASS it mirrors. */
static_assert(sizeof(ClassRecord) == sizeof(WNDCLASSA), "ClassRecord must be a WNDCLASSA");
static_assert(offsetof(ClassRecord, lpfnWndProc) == offsetof(WNDCLASSA, lpfnWndProc), "layout");
static_assert(offsetof(ClassRecord, hbrBackground) == offsetof(WNDCLASSA, hbrBackground), "layout");
static_assert(offsetof(ClassRecord, lpszClassName) == offsetof(WNDCLASSA, lpszClassName), "layout");

static const char MainWindowTitle[] = "Lumevra";

ATOM RegisterExperimentalClass()
{
    return RegisterClassA((const WNDCLASSA *)&ExperimentalClassRecord);
}

/* ExperimentalClass from its initial record (the defaults of the class
 * settings), then MainWndClass. Neither result is looked at: a failure
 * shows when a window of the class is created. */
static void RegisterClasses(HINSTANCE instance)
{
    ExperimentalClassRecord.style = 0;
    ExperimentalClassRecord.lpfnWndProc = WindowSystem.procedures[WndProcChoices.rows[0].target];
    ExperimentalClassRecord.cbClsExtra = 0;
    ExperimentalClassRecord.cbWndExtra = 0;
    ExperimentalClassRecord.hInstance = instance;
    ExperimentalClassRecord.hIcon = IconOfRow(ICON_ROW_APPLICATION);
    ExperimentalClassRecord.hCursor = CursorOfRow(CURSOR_ROW_ARROW);
    ExperimentalClassRecord.hbrBackground = BackgroundOfRow(BACKGROUND_ROW_WHITE);
    ExperimentalClassRecord.lpszMenuName = ClassMenuChoices.rows[0].name;
    ExperimentalClassRecord.lpszClassName = ExperimentalClassName;
    RegisterExperimentalClass();

    WNDCLASSA main;
    main.style = MainClass.style;
    main.lpfnWndProc = MainWndProc;
    main.cbClsExtra = 0;
    main.cbWndExtra = 0;
    main.hInstance = instance;
    main.hIcon = (HICON)IconOfRow(MainClass.iconRow);
    main.hCursor = (HCURSOR)CursorOfRow(MainClass.cursorRow);
    main.hbrBackground = (HBRUSH)BackgroundOfRow(MainClass.backgroundRow);
    main.lpszMenuName = MainClass.menuName;
    main.lpszClassName = MainClassName;
    RegisterClassA(&main);
}

int ScaledToScreen(int pixels)
{
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    return dpi > 0 ? MulDiv(pixels, dpi, 96) : pixels;
}

/* The main window, always maximized; the viewer is made by its WM_CREATE.
 * Then the tab font's description (16 pixels at 96 dots per inch, scaled
 * to the screen), the default settings, and the program of the settings
 * file named on the command line or else the default program. */
static int CreateMainWindow(HINSTANCE instance, const WCHAR *settingsFile)
{
    HWND hwnd = FaultInjected(FAULT_MAIN_WINDOW)
                    ? NULL
                    : CreateWindowExA(0, MainClassName, MainWindowTitle, WS_OVERLAPPEDWINDOW,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      NULL, NULL, instance, NULL);
    if (hwnd == NULL)
        return 0;
    hMainWnd = hwnd;
    ShowWindow(hMainWnd, SW_SHOWMAXIMIZED);
    UpdateWindow(hMainWnd);

    memset(&TabLogFont, 0, sizeof TabLogFont);
    TabLogFont.lfHeight = ScaledToScreen(16);
    strcpy(TabLogFont.lfFaceName, "MS Sans Serif");

    InitSettings();
    StartWithSettingsFile(hMainWnd, settingsFile);
    FinishNotedSave(hMainWnd);
    return 1;
}

/* The class dialog's OK: the experimental windows go as the user's
 * closing would, so that one MainWndProc serves ends the program. */
static BOOL CommitClassDialog(HWND dialog, void (*commit)())
{
    return CommitWithClassRegisteredAnew(dialog, TEARDOWN_MAY_END_PROGRAM, commit);
}

/* What "Откуда строка" asks of the shell: the newest viewer, and a
 * parameter dialog opened as its menu item opens it, owned by the main
 * window. */
static HWND NewestViewer()
{
    return hEditWnd;
}

static void OpenParameterOfLine(ParamDialogKind kind, int page, int control)
{
    RunParamDialog(hMainWnd, kind, page, control);
}

/* What the parameter dialogs and the readout use of the shell. */
static void InstallDialogHost()
{
    ParamDialogHost.instance = hInst;
    ParamDialogHost.tabLogFont = &TabLogFont;
    ParamDialogHost.commitWithClassRegisteredAnew = CommitClassDialog;
    WindowPropsHost.experimentalWindowListed = ExperimentalWindowListed;
    WindowPropsHost.viewer = NewestViewer;
    ExerciseWindowHost.newestAttemptFailed = NewestAttemptFailed;
    ExerciseWindowHost.readNewestWindow = ReadNewestWindow;
    NewExerciseHost.readNewestWindow = ReadNewestWindow;
    NewExerciseHost.openedExercise = OpenedExercise;
    OriginWindowHost.viewer = NewestViewer;
    OriginWindowHost.openParameter = OpenParameterOfLine;
}

/* The exit code is the quit message's, 0; a program that could not create
 * its main window, and so could show nothing, ends with 1 instead, so that
 * whoever started it learns that it failed. */
int RunProgram(HINSTANCE instance, const WCHAR *settingsFile)
{
    hInst = instance;
    InstallWindowSystem();
    InstallDialogHost();
    ResetSettingsFiles();
    ResetNewExercise();
    ForgetNewestAttempt();
    InitCommonControls();
    RegisterClasses(hInst);
    if (!CreateMainWindow(hInst, settingsFile))
        return 1;

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (WindowPropsMessage(&msg) || ExerciseWindowMessage(&msg) || OriginWindowMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EndParamDialogs();
    return (int)msg.wParam;
}
