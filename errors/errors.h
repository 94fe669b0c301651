/* errors.h: the system's text for an error code and the program's error
 * box, one of each for the whole program, and every other box of a
 * failure. A Win32 folder on the ground floor: it needs the window system
 * alone, so that every Win32 folder may use it. */
#ifndef LUMEVRA_ERRORS_ERRORS_H
#define LUMEVRA_ERRORS_ERRORS_H

#include <windows.h>

/* How the system's text is given: as the system writes it, with the line
 * end it closes with (the box of a failed "Создать окно" and the readout
 * show it so), or without that line end (a line of a message of ours). */
enum SystemTextForm {
    SYSTEM_TEXT_AS_WRITTEN,
    SYSTEM_TEXT_TRIMMED
};

/* The system's text for an error code in text, which holds capacity
 * characters; its length, or 0 and an empty text when the system has none
 * to give. */
DWORD SystemErrorTextW(DWORD error, WCHAR *text, DWORD capacity, SystemTextForm form);

/* The same text in the code page of the program's narrow texts. */
DWORD SystemErrorText(DWORD error, char *text, DWORD capacity, SystemTextForm form);

/* What is said of a CreateWindowEx that returned NULL and left error 0:
 * the system's text for 0 tells of a success, so it is never shown. */
extern const char CreateWindowExGaveNoReason[];

/* The program's error box: caption "Lumevra", an OK button and the error
 * icon, owned by owner (may be null). */
void ShowErrorBoxW(HWND owner, const WCHAR *text);

/* The same box under a caption of its own: a failure told in the words
 * of the window it happened in (a file dialog's title). */
void ShowErrorBoxTitledW(HWND owner, const WCHAR *text, const WCHAR *caption);

/* The same box for a text of the program's own (code page 1251). */
void ShowErrorBox(HWND owner, const char *text);

/* A failure told in a box of its own caption, buttons and icon (type), a
 * text of the program's own (code page 1251): the boxes the student's
 * program shows as it is written (a failed "Создать окно", a class that
 * cannot be registered anew), and a page left without tooltips. */
void ShowFailureBox(HWND owner, const char *text, const char *caption, UINT type);

/* The program's notice: the same caption and button with the information
 * icon, for what a command did otherwise than asked, not a failure. */
void ShowNoticeBoxW(HWND owner, const WCHAR *text);

/* The program's question between two ways on (code page 1251 button
 * texts, each on a button wide enough for it), with the warning icon and
 * the same caption; the box cannot be closed but by one of them. TRUE for
 * the first. */
BOOL AskChoiceBoxW(HWND owner, const WCHAR *text, const char *first, const char *second);

#endif
