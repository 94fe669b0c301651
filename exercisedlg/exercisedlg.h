/* exercisedlg.h: "Новое упражнение", the modal dialog of Файл > Сохранить
 * упражнение...: the window the teacher built, as the conditions of an
 * exercise, written to a file beside the program's other settings files.
 *
 * The candidates come from the newest live window the shell knows (named
 * as made of older settings when the settings changed since), or, with no
 * window, from what the committed settings decide (exercisemaker/). With
 * an exercise open, the dialog starts from its title, task and
 * conditions. The save goes through the one way files are saved (files/):
 * the exercise file and, if asked, the teacher's own answer, both whole or
 * neither. Win32 code.
 */
#ifndef LUMEVRA_EXERCISEDLG_EXERCISEDLG_H
#define LUMEVRA_EXERCISEDLG_EXERCISEDLG_H

#include <windows.h>

#include "exercise/exercise.h"
#include "windowfacts/window.h"

/* What the dialog asks of the shell: the newest experimental window that
 * still exists (what was asked for and what the system made of it), and
 * the exercise open now (null: none). */
struct NewExerciseShell {
    bool (*readNewestWindow)(RequestedWindow *request, ActualWindow *actual);
    const Exercise *(*openedExercise)();
};
extern NewExerciseShell NewExerciseHost;

/* Файл > Сохранить упражнение...: the dialog, owned by owner, and the save
 * it ends with. */
void SaveNewExercise(HINSTANCE instance, HWND owner);

/* Forgets the name the Save As dialog proposes, as a new process starts. */
void ResetNewExercise();

#endif
