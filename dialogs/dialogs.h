/* dialogs.h: the parameter dialogs as the rest of the program meets them.
 *
 * This is the one header through which the shell and the dialogs meet. The
 * shell opens a dialog with OpenParamDialog; what the dialogs need of the
 * shell in return (the instance, the tab font's description, and on OK of
 * the class dialog the teardown of the experimental windows and the new
 * registration of their class) it hands over once, at start-up, in
 * ParamDialogHost. The dialogs include nothing of the shell.
 */
#ifndef LUMEVRA_DIALOGS_DIALOGS_H
#define LUMEVRA_DIALOGS_DIALOGS_H

#include <windows.h>

#include "settings/options.h"
#include "settingsfile/settingsfile.h"

/* What the dialogs use of the program around them; filled before the first
 * dialog opens. */
struct ParamDialogHostRecord {
    HINSTANCE instance;
    const LOGFONTA *tabLogFont;            /* made into each dialog's tab font */
    void (*destroyExperimentalWindows)();  /* every window "Создать окно" made */
    ATOM (*registerExperimentalClass)();   /* from the ExperimentalClassRecord */
};
extern ParamDialogHostRecord ParamDialogHost;

/* The menu commands "К&ласс окна...", "&Окно..." and "&Дополнительно...":
 * set up, snapshot and run the dialog of that kind, owned by the window
 * that received the command. If a parameter dialog is open already, it is
 * brought to the front instead. */
void OpenParamDialog(HWND owner, ParamDialogKind kind);

/* The steps of OK once the page on screen has been read back: for the class
 * dialog the experimental windows are destroyed and ExperimentalClass
 * unregistered; the page is remembered; CommitSettings; for the class dialog
 * the class is registered again. FALSE, with nothing remembered or
 * committed, when the class cannot be unregistered. The tests commit a
 * dialog's working copy through it too, exactly as its OK does. */
BOOL CommitParamDialog();

/* The end of the program's message loop: what the dialogs keep from one
 * open to the next (the hook that gives them their keys) is let go. */
void EndParamDialogs();

/* If a parameter dialog is open, brings it to the front and returns TRUE:
 * what would replace the settings under it must wait until it is closed. */
BOOL BringOpenParamDialogToFront();

/* Opening a settings file: the three dialogs accepted at once with the
 * values of image, as their OKs would be one after the other. The
 * experimental windows are destroyed and ExperimentalClass is unregistered
 * first and registered again from the new record after. When the class
 * cannot be unregistered nothing is committed, the box of a failed
 * re-registration is shown, owned by owner, and the result is FALSE. */
BOOL CommitAllParamDialogs(HWND owner, const SettingsImage &image);

#endif
