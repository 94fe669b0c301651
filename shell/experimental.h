/* experimental.h: the experimental windows that "Создать окно" creates,
 * the list that records them, their window procedure and their class, and
 * the commit that registers the class anew.
 */
#ifndef LUMEVRA_SHELL_EXPERIMENTAL_H
#define LUMEVRA_SHELL_EXPERIMENTAL_H

#include <windows.h>

#include "windowfacts/window.h"

struct WindowNode {
    HWND window;
    WindowNode *next;
    RequestedWindow request;   /* what "Создать окно" asked for */
};
/* Every window "Создать окно" created and that still exists, newest first. */
extern WindowNode *ExperimentalWindowList;

void CreateExperimentalWindow();
/* Whether hwnd is a window of the list that still exists, made with the
 * mark mark (its node's address, kept in its user data): for the readout. */
bool ExperimentalWindowListed(HWND hwnd, LONG_PTR mark);
void DestroyExperimentalWindowList();

/* What every reader of the attempts asks of the shell ("Проверить", the
 * tests). Whether the newest attempt of "Создать окно" failed: true with
 * what was asked for and GetLastError() of the failed call; false when the
 * newest attempt made a window, or there has been none. The list makes no
 * node for a failed attempt, so the newest attempt is kept beside it. */
bool NewestAttemptFailed(RequestedWindow *request, DWORD *error);
/* The newest window of the list that still exists: true with what was
 * asked for and what the system made of it, as the readout reads them;
 * false when there is none. */
bool ReadNewestWindow(RequestedWindow *request, ActualWindow *actual);
/* Forgets the newest attempt, as a new process starts. */
void ForgetNewestAttempt();
/* The same for a command of the program's own (opening a settings file):
 * a window that MainWndProc serves is closed without ending the program,
 * and the main window's viewer gets the program text again (mainwnd.cpp). */
void DestroyExperimentalWindowsSparingProgram();
LRESULT CALLBACK ExperimentalWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
/* Draws the committed display text, as the chosen event does. */
void DrawDisplayText(HDC hdc);
/* Registers ExperimentalClass from the ExperimentalClassRecord. */
ATOM RegisterExperimentalClass();

/* How the experimental windows go before their class is registered anew:
 * as the user's closing would, so that destroying one that MainWndProc
 * serves ends the program (the class dialog's OK), or sparing the program
 * (a command of its own: opening a settings file). */
enum WindowsTeardown { TEARDOWN_MAY_END_PROGRAM, TEARDOWN_SPARING_PROGRAM };

/* The one way the class's settings are committed: the experimental windows
 * destroyed as teardown says, ExperimentalClass unregistered, commit() run
 * (which sets the ExperimentalClassRecord), and the class registered again
 * from the record, its result unexamined. When the class cannot be
 * unregistered nothing is committed, the box of a failed re-registration
 * is shown, owned by owner while owner exists, and the result is FALSE. */
BOOL CommitWithClassRegisteredAnew(HWND owner, WindowsTeardown teardown, void (*commit)());

#endif
