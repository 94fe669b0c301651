/* originwnd.h: "Откуда строка", the modeless window that tells where the
 * viewer's line under the caret comes from: the option rows that wrote it
 * (the one whose constant holds the caret chosen) with the dialog, page
 * and control that set it, the constant's value and the option's tooltip,
 * or what the fixed part of the program it lies in does; "Открыть
 * параметр" opens that dialog on that page with the focus on that
 * control. While it is open, each new program text lists the lines it
 * changed, each with its origin, and the viewer selects the first of them.
 *
 * The viewer is subclassed only while the window is open, and followed in
 * the messages that move its caret or replace its text.
 */
#ifndef LUMEVRA_ORIGINWND_ORIGINWND_H
#define LUMEVRA_ORIGINWND_ORIGINWND_H

#include <windows.h>

#include "settings/options.h"

/* What the window asks of the shell: the viewer hEditWnd names, and a
 * parameter dialog opened as its menu item opens it (modal, owned by the
 * main window), on a page with the focus on a control. */
struct OriginWindowShell {
    HWND (*viewer)();
    void (*openParameter)(ParamDialogKind kind, int page, int control);
};
extern OriginWindowShell OriginWindowHost;

/* Opens the window, or brings it to the front when it is open. */
void OpenOriginWindow(HINSTANCE instance, HWND owner);
/* The open window's keyboard handling (IsDialogMessage), for the message
 * loop: true when the message was its and has been handled. */
bool OriginWindowMessage(MSG *msg);
/* hEditWnd names another viewer (a window MainWndProc serves made its
 * own, or the one it named is gone): the open window follows that one. */
void FollowNewestViewer();
/* A parameter dialog or the About box opens (true) or has closed: while
 * one is open, "Открыть параметр" is disabled. */
void NoteModalDialog(bool open);
/* Forgets the window and its place, as a new process starts (for the
 * tests, which start the program anew on a new thread of one process). */
void ResetOriginWindow();

#endif
