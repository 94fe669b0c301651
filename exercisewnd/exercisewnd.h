/* exercisewnd.h: "Упражнение", the modeless window of an opened exercise:
 * its title and task, and "Проверить", which checks each condition
 * against the newest live window "Создать окно" made (as the shell
 * answers it), and names it; when
 * the newest attempt made no window, it says so, with the system's reason,
 * and meets nothing.
 *
 * The shell tells it of every settings file opened: a file with an
 * exercise opens the window, one without forgets the exercise. The menu
 * command opens it again at any time.
 */
#ifndef LUMEVRA_EXERCISEWND_EXERCISEWND_H
#define LUMEVRA_EXERCISEWND_EXERCISEWND_H

#include <windows.h>

#include "exercise/exercise.h"
#include "windowfacts/window.h"

/* What "Проверить" asks of the shell, which keeps the attempts of
 * "Создать окно" and the one list of their windows: whether the newest
 * attempt failed (with what was asked for and its error), and the newest
 * window that still exists (with what was asked for and what the system
 * made of it). */
struct ExerciseWindowShell {
    bool (*newestAttemptFailed)(RequestedWindow *request, DWORD *error);
    bool (*readNewestWindow)(RequestedWindow *request, ActualWindow *actual);
};
extern ExerciseWindowShell ExerciseWindowHost;

/* A settings file has been opened with this exercise (present or not). */
void NoteOpenedExercise(HINSTANCE instance, HWND owner, const Exercise &exercise);
/* The exercise opened last, or null when none is: a save keeps its lines. */
const Exercise *OpenedExercise();

/* Opens the window, or brings it to the front when it is open. */
void OpenExerciseWindow(HINSTANCE instance, HWND owner);
/* The open window's keyboard handling (IsDialogMessage), for the message
 * loop: true when the message was its and has been handled. */
bool ExerciseWindowMessage(MSG *msg);
/* Forgets the exercise and the window, as a new process starts (for the
 * tests, which start the program anew on a new thread of one process). */
void ResetExerciseWindow();

#endif
