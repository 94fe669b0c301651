/* internal.h: what the files of codegen/ share among themselves (and the
 * tests that look at the pieces of the text).
 *
 * The program text is SourceHeader, ClassFragment, CreateFragment,
 * ShowFragment, SourceMiddle, HandlerFragment and SourceTail, joined in this
 * order into SourceText, which goes into the viewer. The fixed texts never
 * change; each fragment is rebuilt by the commit of its own dialog, and the
 * HandlerFragment by every commit.
 */
#ifndef LUMEVRA_CODEGEN_INTERNAL_H
#define LUMEVRA_CODEGEN_INTERNAL_H

#include "codegen/source.h"
#include "text/textbuf.h"
#include "settings/options.h"

enum { FRAGMENT_CAPACITY = 4000 };

extern TextBuffer ClassFragment;
extern TextBuffer CreateFragment;
extern TextBuffer ShowFragment;
extern TextBuffer HandlerFragment;
extern TextBuffer WindowStyleExpression;   /* scratch: style name lists */
extern TextBuffer ExStyleExpression;       /* scratch: extended-style names */

extern const char SourceHeader[];
extern const char SourceMiddle[];
extern const char SourceTail[];

/* The fragments of the default settings, as start-up sets them. */
extern const char StartupClassFragment[];
extern const char StartupCreateFragment[];
extern const char StartupShowFragment[];

/* Appends the names of the selected rows joined by " | ", or "0" when none
 * is selected; returns the OR of their values. */
uint32_t AppendStyleNames(TextBuffer *expression, const OptionEntry *rows, int count);

/* Joins the pieces into SourceText and puts it into the viewer. */
void AssembleSource();

/* Sets CreateParams and the two menu flags to their start-up values: those
 * of the default rows and of choice 0 of every list. */
void ResetAppliedValues();

/* The fragment builders, run by CommitSettings. */
void ApplyClassSettings();
void ApplyCreationSettings();
void ApplyDisplaySettings();
void BuildHandlerFragment();

#endif
