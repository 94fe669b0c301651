/* dialogs.h: the parameter dialogs as the rest of the program meets them.
 *
 * This is the one header through which the shell and the dialogs meet. The
 * shell opens a dialog with OpenParamDialog; what the dialogs need of the
 * shell in return (the instance, the tab font's description, and on OK of
 * the class dialog the commit with the experimental windows destroyed and
 * their class registered anew) it hands over once, at start-up, in
 * ParamDialogHost. The dialogs include nothing of the shell.
 */
#ifndef LUMEVRA_DIALOGS_DIALOGS_H
#define LUMEVRA_DIALOGS_DIALOGS_H

#include <windows.h>

#include "settings/options.h"

/* What the dialogs use of the program around them; filled before the first
 * dialog opens. */
struct ParamDialogHostRecord {
    HINSTANCE instance;
    const LOGFONTA *tabLogFont;            /* made into each dialog's tab font */
    /* The class dialog's OK: commit() run with every window "Создать окно"
     * made destroyed first and ExperimentalClass unregistered before and
     * registered again after; FALSE, with nothing committed and the failure
     * told in a box owned by owner, when the class cannot be unregistered. */
    BOOL (*commitWithClassRegisteredAnew)(HWND owner, void (*commit)());
};
extern ParamDialogHostRecord ParamDialogHost;

/* The menu commands "К&ласс окна...", "&Окно..." and "&Дополнительно...":
 * set up, snapshot and run the dialog of that kind, owned by the window
 * that received the command. If a parameter dialog is open already, it is
 * brought to the front instead. */
void OpenParamDialog(HWND owner, ParamDialogKind kind);

/* The same dialog opened on one of its pages, with the focus on one of
 * that page's controls (a control id of resource.h; 0: the page's own
 * first). The page is remembered as if the user had left the dialog on it;
 * a page of -1 opens the dialog as its menu item does, on the page
 * remembered. */
void OpenParamDialogAt(HWND owner, ParamDialogKind kind, int page, int control);

/* What names a dialog and its pages, as the user sees them: the host
 * template's id and a page's template id (0 when there is no such page),
 * and the label of a page's tab (null when there is none). */
WORD ParamDialogTemplate(ParamDialogKind kind);
WORD ParamPageTemplate(ParamDialogKind kind, int page);
const char *ParamPageLabel(ParamDialogKind kind, int page);

/* The steps of OK once the page on screen has been read back: the page is
 * remembered and CommitSettings run, for the class dialog with the
 * experimental windows destroyed and ExperimentalClass registered anew
 * around them (ParamDialogHost). FALSE, with nothing remembered or
 * committed and the box of a failed re-registration owned by dialog, when
 * the class cannot be unregistered. The tests commit a dialog's working
 * copy through it too, exactly as its OK does. */
BOOL CommitParamDialog(HWND dialog);

/* The end of the program's message loop: what the dialogs keep from one
 * open to the next (the hook that gives them their keys) is let go. */
void EndParamDialogs();

/* If a parameter dialog is open, brings it to the front and returns TRUE:
 * what would replace the settings under it must wait until it is closed. */
BOOL BringOpenParamDialogToFront();

#endif
