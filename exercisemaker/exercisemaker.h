/* exercisemaker.h: an exercise made of a window the teacher built: the
 * conditions the window meets, offered as candidates; how the batch check
 * will decide each; the exercise file written of the ones ticked, and the
 * teacher's own answer checked against it.
 *
 * The candidates come from a settings image and, where one exists, the
 * facts of the newest live window (LiveWindowFacts); without one, from
 * what the settings decide (DecideWindowFacts). They are grouped as the
 * keys of an exercise are: the window style, the extended style, the class
 * style, the class's fields (icon, cursor, background, menu, procedure),
 * the state after ShowWindow, the size, the parent, the event, the text and
 * the caption. A style word gives each bit the window has or lacks once,
 * by the row the readout names it with: a combined constant the window
 * holds whole as one candidate, never a row of value 0, and a combined
 * constant that was ticked in the program's defaults and no longer is a
 * "lacks" for each of its largest parts the window lacks. Ticked at first
 * are the candidates the window of the program's defaults does not meet,
 * but for the bits the system alone adds or removes.
 *
 * The writer writes the ticked candidates as the exercise reader reads
 * them and reads the file back before it is given out: a set the reader
 * would refuse, or nothing ticked, is refused with a message.
 *
 * Portable code; texts in code page 1251, files in UTF-8.
 */
#ifndef LUMEVRA_EXERCISEMAKER_EXERCISEMAKER_H
#define LUMEVRA_EXERCISEMAKER_EXERCISEMAKER_H

#include <stdint.h>

#include "text/textbuf.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"
#include "exercise/exercise.h"

/* The groups, in the order the list shows them. */
enum CandidateGroup {
    GROUP_STYLES, GROUP_EX_STYLES, GROUP_CLASS_STYLES, GROUP_CLASS_FIELDS, GROUP_STATE,
    GROUP_SIZE, GROUP_PARENT, GROUP_EVENT, GROUP_TEXT, GROUP_CAPTION, CANDIDATE_GROUPS
};

enum {
    CANDIDATES_MAX = 2 * (CLASS_STYLE_ROWS + WINDOW_STYLE_ROWS + EX_STYLE_ROWS) + 16,
    SIZE_MARGIN_DEFAULT = 50,   /* pixels either side of today's size */
    EXERCISE_FILE_CAPACITY = SETTINGS_FILE_CAPACITY + 2 * EXERCISE_SOURCE_SIZE
};

struct Candidate {
    int32_t group;                 /* CandidateGroup */
    ExerciseCondition condition;   /* as the reader would read it; line 0 */
    int32_t ticked;                /* 1: part of the exercise */
    int32_t bySystem;              /* 1: the system alone adds or removes these bits */
};

struct CandidateList {
    int32_t count;
    Candidate rows[CANDIDATES_MAX];
    char caption[TEXT_BUFFER_SIZE];   /* the window's caption, of FACT_CAPTION */
    char text[TEXT_BUFFER_SIZE];      /* the text it draws, of FACT_TEXT */
    const char *refusal;              /* not null: no window is made, for this reason; no candidates */
};

/* The candidates of a window: of live (null: what settings decide) and
 * of settings, with sizes margin pixels either side of the window's. */
void ListCandidates(const SettingsImage &settings, const ExerciseFacts *live, int32_t margin, CandidateList *list);

/* The group's name as the list heads it ("Стили окна"). */
const char *CandidateGroupName(int32_t group);

/* The candidate as the gradebook's column names it ("WS_POPUP: должен
 * быть", "ширина: 250..350"). */
void AppendCandidateName(TextBuffer *out, const CandidateList &list, const Candidate &c);

/* How the batch check decides the candidate of an answer with these
 * settings: the verdict its check gives, and, when it cannot decide (or
 * no window is made), why, by the rule's reason. */
struct CandidateDecision {
    ConditionVerdict verdict;
    const char *why;   /* null when the check decides */
};
void DecideCandidate(const CandidateList &list, const Candidate &c, const SettingsImage &settings,
                     CandidateDecision *decision);

/* Why the batch check cannot decide the condition from these settings:
 * the reason of the rule that leaves it open, or the program's words. */
const char *UndecidedReason(const SettingsImage &settings, const ExerciseCondition &c);

/* The exercise of the ticked candidates, with its title and task (code
 * page 1251). */
void ExerciseOfTicks(const CandidateList &list, const char *title, const char *task, Exercise *exercise);

/* The exercise file: the format line, the window style of start (null:
 * the program's defaults) and its keys whose values differ from the
 * defaults', an empty
 * line and the exercise's lines, as examples/popup/exercise.lumevra is
 * written. The file is read back by the exercise reader: false with
 * *message saying why when nothing is ticked or the reader would refuse
 * it (file then unspecified). */
bool WriteExerciseFile(const Exercise &exercise, const SettingsImage *start, TextBuffer *file, TextBuffer *message);

/* The teacher's own answer: the whole settings file of answer, and the
 * exercise's lines after it, as Сохранить параметры writes an answer. */
bool WriteTeacherAnswer(const Exercise &exercise, const SettingsImage &answer, TextBuffer *file, TextBuffer *message);

/* The teacher's answer checked against the exercise as the batch check
 * checks an answer: each condition it does not meet or cannot decide on
 * its line ("не выполнено: ...", "не решить: ... — why"). Returns how many;
 * -1 when a file is refused (the reader's message in report). */
int CheckTeacherAnswer(const char *exercise, uint32_t exerciseSize, const char *answer, uint32_t answerSize,
                       TextBuffer *report);

#endif
