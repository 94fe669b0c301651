/* windowprops.h: "Свойства окна", the modeless window that shows what the
 * window system made of each experimental window, and the messages the
 * chosen one receives.
 *
 * The shell tells it of every attempt of "Создать окно", whether the window
 * came into being or not, with what was asked for at that moment; the
 * window is opened by the menu command and may be closed and opened again
 * at any time.
 */
#ifndef LUMEVRA_WINDOWPROPS_WINDOWPROPS_H
#define LUMEVRA_WINDOWPROPS_WINDOWPROPS_H

#include <windows.h>

#include "windowfacts/window.h"

/* "Создать окно" is about to call CreateWindowEx: what the new window gets
 * during the call (WM_NCCREATE, WM_CREATE, ...) is kept for its log. */
void NoteCreationStarting();
/* A window "Создать окно" has just created, before it is shown. */
void NoteCreatedWindow(HWND hwnd, const RequestedWindow &request);
/* The window "Создать окно" has just shown with its show command, so
 * that what ShowWindow changed is told apart from what the system did at
 * creation and what changes later. */
void NoteShownWindow(HWND hwnd);
/* An attempt whose CreateWindowEx failed, with GetLastError() taken right
 * after it. */
void NoteFailedCreation(const RequestedWindow &request, DWORD error);

/* What the readout asks of the shell, which keeps the one list of the
 * experimental windows: whether the window hwnd, whose user data was mark
 * when it was made, is still one of them. The readout keeps records of the
 * attempts (failed and closed ones too, with what was asked for), never a
 * list of windows of its own. */
struct WindowPropsShell {
    bool (*experimentalWindowListed)(HWND hwnd, LONG_PTR mark);
    /* The viewer hEditWnd names, in which "Показать в программе" selects
     * a line. */
    HWND (*viewer)();
};
extern WindowPropsShell WindowPropsHost;

/* What the system made of the listed window hwnd, as the readout reads
 * it (the style words of its creation and its show included): true, or
 * false when the window has no record or is gone. */
bool ReadWindowFacts(HWND hwnd, ActualWindow *actual);

/* Opens the window, or brings it to the front when it is open. */
void OpenWindowProps(HINSTANCE instance, HWND owner);
/* The open window's keyboard handling (IsDialogMessage), for the message
 * loop: true when the message was its and has been handled. */
bool WindowPropsMessage(MSG *msg);
/* Forgets every attempt, the log and the open window, as a new process
 * starts: for the tests, which start the program anew on a new thread of
 * one process (the windows of the old thread are gone with it). */
void ResetWindowProps();

#endif
