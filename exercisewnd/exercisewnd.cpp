/* exercisewnd.cpp: the "Упражнение" window (see exercisewnd.h). The check
 * reads the newest live window as the shell answers it (ExerciseWindowHost),
 * with the facts the readout reads,
 * and lists each condition in the readout's words (exercise/), after a line
 * that names the window checked. When the newest attempt of "Создать окно"
 * failed, it says so with the system's reason, and every condition is not
 * met: no older window is looked at until "Создать окно" makes one.
 */
#include "exercisewnd/exercisewnd.h"

#include "text/textbuf.h"
#include "errors/errors.h"
#include "exercise/exercise.h"
#include "modeless/modeless.h"
#include "resources/resource.h"
#include "settings/options.h"

ExerciseWindowShell ExerciseWindowHost;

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
static const char LastAttemptFailed[] = "Последняя попытка не удалась";

/* A text with its line ends as CR LF, for a multi-line edit control. */
static void SetMultiLineText(int control, const char *text)
{
    static char bytes[2 * (EXERCISE_TASK_LIMIT + 1)];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    TextAppendCrLf(&out, text);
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

enum { CHECK_CAPTION_SHOWN = 80 };   /* bytes of the caption the verdict names */

/* The verdict's first line: the window it is about, its handle as the
 * readout writes it and its caption. */
static void AppendCheckedWindow(TextBuffer *out, uintptr_t window, const char *caption)
{
    TextAppendFormat(out, "Проверено окно 0x%08lX «", (unsigned long)window);
    AppendQuotedText(out, caption, CHECK_CAPTION_SHOWN);
    TextAppend(out, "».\r\n");
}

/* The newest attempt failed: the system's reason, and every condition
 * not met, whatever older window is still there. */
static void FormatFailedAttempt(TextBuffer *out, DWORD error)
{
    static char reason[1024];
    reason[0] = '\0';
    if (error != 0)
        SystemErrorText(error, reason, sizeof reason, SYSTEM_TEXT_TRIMMED);
    if (reason[0] != '\0')
        TextAppendFormat(out, "%s: %s\r\n", LastAttemptFailed, reason);
    else if (error != 0)
        TextAppendFormat(out, "%s: ошибка %lu.\r\n", LastAttemptFailed, (unsigned long)error);
    else
        TextAppendFormat(out, "%s: %s\r\n", LastAttemptFailed, CreateWindowExGaveNoReason);
    for (int32_t i = 0; i < Current.count; i++) {
        TextAppend(out, "[-] ");
        AppendConditionName(out, Current, Current.conditions[i]);
        TextAppend(out, ", окно не создано\r\n");
    }
    TextAppendFormat(out, "Выполнено условий: 0 из %d.\r\n", (int)Current.count);
}

/* "Проверить": each condition against the window the newest attempt of
 * "Создать окно" made. */
static void OnCheck()
{
    static char bytes[EXERCISE_CONDITIONS_MAX * 128 + 2048];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    static RequestedWindow request;
    DWORD error = 0;
    if (ExerciseWindowHost.newestAttemptFailed(&request, &error)) {
        FormatFailedAttempt(&out, error);
        SetDlgItemTextA(hExerciseDlg, IDC_EXERCISE_RESULT, out.text);
        return;
    }
    static ActualWindow actual;
    if (!ExerciseWindowHost.readNewestWindow(&request, &actual)) {
        SetDlgItemTextA(hExerciseDlg, IDC_EXERCISE_RESULT, NoWindow);
        return;
    }
    static SettingsImage committed;
    CommittedSettingsImage(&committed);
    static char caption[TEXT_BUFFER_SIZE];
    GetWindowTextA((HWND)actual.window, caption, sizeof caption);
    static ExerciseFacts facts;
    LiveWindowFacts(actual, request, committed, caption, &facts);
    AppendCheckedWindow(&out, actual.window, caption);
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
    OpenModeless(hExerciseDlg, instance, IDD_EXERCISE, owner, ExerciseDlgProc);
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
    return ModelessMessage(hExerciseDlg, msg);
}

void ResetExerciseWindow()
{
    haveExercise = false;
    hExerciseDlg = NULL;
}
