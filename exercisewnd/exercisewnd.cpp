/* exercisewnd.cpp: the "Упражнение" window (see exercisewnd.h). The check
 * reads the newest live window through windowprops/, as the readout does,
 * and lists each condition in the readout's words (exercise/).
 */
#include "exercisewnd/exercisewnd.h"

#include "text/textbuf.h"
#include "exercise/exercise.h"
#include "resources/resource.h"
#include "settings/options.h"
#include "windowprops/windowprops.h"

// Holds the last opened exercise and runs one modeless dialog that shows it and checks it on
// request. NoteOpenedExercise stores the exercise and refreshes or opens the dialog; the dialog
// procedure fills the controls at creation and runs the check when its button is pressed. The
// dialog handle, null while no dialog exists, tells the other functions whether there is anything
// to update. The exercise outlives the dialog, so closing and reopening shows the same task.
static Exercise Current;
static bool haveExercise;
static HWND hExerciseDlg;

static const char NoExercise[] = "Упражнение не открыто";
static const char HowToOpen[] = "Откройте файл упражнения командой «Файл > Открыть параметры...».";
static const char NoWindow[] = "Окна для проверки нет: создайте его командой «Файл > Создать окно».";

/* A text with its line ends as CR LF, for a multi-line edit control. */
static void SetMultiLineText(int control, const char *text)
{
    // Sized for the worst case, a task of nothing but line feeds: 4000 of them become 8000 bytes,
    // and the closing zero still fits in 8002.
    static char bytes[2 * (EXERCISE_TASK_LIMIT + 1)];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    for (const char *p = text; *p != '\0'; p++) {
        // A "\r\n" already in the text stays as it is; the test for the first byte keeps p[-1]
        // inside the string.
        if (*p == '\n' && (p == text || p[-1] != '\r'))
            TextAppend(&out, "\r");
        TextAppendBytes(&out, p, 1);
    }
    SetDlgItemTextA(hExerciseDlg, control, out.text);
}

static void ShowExercise()
{
    SetDlgItemTextA(hExerciseDlg, IDC_EXERCISE_TITLE, haveExercise ? Current.title : NoExercise);
    SetMultiLineText(IDC_EXERCISE_TASK, haveExercise ? Current.task : HowToOpen);
    // A result on display belongs to the exercise shown before, so it is cleared.
    SetDlgItemTextA(hExerciseDlg, IDC_EXERCISE_RESULT, "");
    EnableWindow(GetDlgItem(hExerciseDlg, IDC_EXERCISE_CHECK), haveExercise);
}

/* "Проверить": each condition against the newest live window. */
static void OnCheck()
{
    static RequestedWindow request;
    static ActualWindow actual;
    if (!ReadNewestWindow(&request, &actual)) {
        SetDlgItemTextA(hExerciseDlg, IDC_EXERCISE_RESULT, NoWindow);
        return;
    }
    static SettingsImage committed;
    CommittedSettingsImage(&committed);
    static char caption[TEXT_BUFFER_SIZE];
    GetWindowTextA((HWND)actual.window, caption, sizeof caption);
    static ExerciseFacts facts;
    LiveWindowFacts(actual, request, committed, caption, &facts);
    // Allows 128 bytes on average for each of at most 128 conditions, 16384 in all.
    static char bytes[EXERCISE_CONDITIONS_MAX * 128];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    FormatExerciseCheck(&out, Current, facts);
    SetDlgItemTextA(hExerciseDlg, IDC_EXERCISE_RESULT, out.text);
}

static INT_PTR CALLBACK ExerciseDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // Must come before ShowExercise, which reaches the controls through this handle.
        hExerciseDlg = hwnd;
        ShowExercise();
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_EXERCISE_CHECK)
            OnCheck();
        else if (LOWORD(wParam) == IDCANCEL)
            DestroyWindow(hwnd);
        return TRUE;
    case WM_DESTROY:
        hExerciseDlg = NULL;
        return TRUE;
    default:
        return FALSE;
    }
}

void OpenExerciseWindow(HINSTANCE instance, HWND owner)
{
    // The returned handle is not needed: WM_INITDIALOG arrives before the call returns and sets
    // hExerciseDlg.
    if (hExerciseDlg == NULL)
        CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_EXERCISE), owner, ExerciseDlgProc, 0);
    if (hExerciseDlg == NULL)
        return;
    ShowWindow(hExerciseDlg, IsIconic(hExerciseDlg) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hExerciseDlg);
}

void NoteOpenedExercise(HINSTANCE instance, HWND owner, const Exercise &exercise)
{
    // Without an exercise, Current keeps its old content, and this flag alone hides it from
    // readers.
    haveExercise = exercise.present;
    if (haveExercise)
        Current = exercise;
    if (hExerciseDlg != NULL)
        ShowExercise();
    if (haveExercise)
        OpenExerciseWindow(instance, owner);
}

const Exercise *OpenedExercise()
{
    // Points at the static copy, whose content changes when another exercise is opened.
    return haveExercise ? &Current : 0;
}

bool ExerciseWindowMessage(MSG *msg)
{
    return hExerciseDlg != NULL && IsDialogMessageA(hExerciseDlg, msg);
}

void ResetExerciseWindow()
{
    haveExercise = false;
    hExerciseDlg = NULL;
}
