/* modeless.h: the one way a modeless window of the program ("Свойства
 * окна", "Упражнение") opens, or comes to the front when it is open, and
 * takes its keys in the message loop.
 */
#ifndef LUMEVRA_MODELESS_MODELESS_H
#define LUMEVRA_MODELESS_MODELESS_H

#include <windows.h>

/* When open (the window's handle, null while it is closed) is a window,
 * brings it to the front, restored when it is minimized; otherwise makes
 * the dialog of the template, owned by owner, and shows it. The dialog's
 * procedure keeps its handle from WM_INITDIALOG to WM_DESTROY. */
void OpenModeless(HWND open, HINSTANCE instance, int templateId, HWND owner, DLGPROC procedure);

/* The open window's keyboard handling (IsDialogMessage), for the message
 * loop: true when the message was its and has been handled. */
bool ModelessMessage(HWND open, MSG *msg);

#endif
