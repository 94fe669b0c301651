/* source.h: the generated program's text and how it is put together.
 *
 * The program text is SourceHeader, ClassFragment, CreateFragment,
 * ShowFragment, SourceMiddle, HandlerFragment and SourceTail, joined in this
 * order into SourceText, which goes into the viewer. The fixed texts never
 * change; each fragment is rebuilt by the commit of its own dialog, and the
 * HandlerFragment by every commit.
 */
#ifndef LUMEVRA_CODEGEN_SOURCE_H
#define LUMEVRA_CODEGEN_SOURCE_H

#include "codegen/textbuf.h"

enum { FRAGMENT_CAPACITY = 4000, SOURCE_CAPACITY = 10000 };

extern TextBuffer ClassFragment;
extern TextBuffer CreateFragment;
extern TextBuffer ShowFragment;
extern TextBuffer HandlerFragment;
extern TextBuffer SourceText;
extern TextBuffer WindowStyleExpression;   /* scratch: style name lists */
extern TextBuffer ExStyleExpression;       /* scratch: extended-style names */

extern const char SourceHeader[];
extern const char SourceMiddle[];
extern const char SourceTail[];

/* The fragments of the default settings, as start-up sets them. */
extern const char StartupClassFragment[];
extern const char StartupCreateFragment[];
extern const char StartupShowFragment[];

/* Start-up: the default fragments, the start-up applied values, and the
 * assembled default program in the viewer. Run at the end of InitSettings. */
void BuildStartupSource();

/* Joins the pieces into SourceText and puts it into the viewer. */
void AssembleSource();

/* OK of a parameter dialog: copies the WorkingCopy of activeDialog back,
 * applies it and rebuilds its fragment, rebuilds the HandlerFragment, and
 * assembles the program. */
void CommitSettings();

#endif
