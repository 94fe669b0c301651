/* source.h: the generated program's text, as the rest of the program
 * meets it: built at start-up, rebuilt by every commit, shown in the viewer.
 * How it is put together is codegen's own (codegen/internal.h).
 */
#ifndef LUMEVRA_CODEGEN_SOURCE_H
#define LUMEVRA_CODEGEN_SOURCE_H

#include "text/textbuf.h"
#include "settings/options.h"

enum { SOURCE_CAPACITY = 10000 };

/* The whole program text, as the viewer shows it. */
extern TextBuffer SourceText;

/* Start-up: the default fragments, the start-up applied values, and the
 * assembled default program in the viewer. Run once InitSettings has filled
 * the tables. */
void BuildStartupSource();

/* OK of a parameter dialog: copies the WorkingCopy of activeDialog back,
 * applies it and rebuilds its fragment, rebuilds the HandlerFragment, and
 * assembles the program. */
void CommitSettings();

/* The three dialogs accepted at once with the values of image: every value
 * committed, applied and its fragment rebuilt as the class, the window and
 * the display dialog's OKs one after the other would, and the program
 * assembled and put into the viewer once. The shell closes the
 * experimental windows and registers the class anew around it, as it does
 * around the class dialog's OK. */
void CommitSettingsImage(const SettingsImage &image);

#endif
