/* exercise.h: exercises, a task that a teacher writes into a settings file
 * with the conditions the student's window must meet, and their check.
 *
 * Beside its settings (where the student starts), a file may hold
 * exercise.title, exercise.task and expect.* lines. The conditions are
 * read into a list, one condition per style bit and one per other key, and
 * checked against the facts of a window: what the system made of it (read
 * from a live window, or decided from the settings by the rules the system
 * follows) and what only the settings say (the event, the text). Each
 * condition is met, not met, or, for facts the settings cannot tell,
 * undecided. The keys, their values and their spelling come from the
 * option tables and the settings keys (settings/options.h,
 * settingsfile/settingsfile.h).
 *
 * Portable code; texts in code page 1251.
 */
#ifndef LUMEVRA_EXERCISE_EXERCISE_H
#define LUMEVRA_EXERCISE_EXERCISE_H

#include <stdint.h>

#include "text/textbuf.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"
#include "readout/readout.h"
#include "windowfacts/rules.h"

enum {
    EXERCISE_TITLE_LIMIT = SETTINGS_TEXT_LIMIT,   /* bytes of the title */
    EXERCISE_TASK_LIMIT = 4000,                   /* bytes (characters) of the task */
    EXERCISE_CONDITIONS_MAX = 128,
    /* The exercise's lines as read: room for the title and the task at
     * their limits written wholly as escapes (\ooo, four bytes a
     * character), and for the conditions. */
    EXERCISE_SOURCE_SIZE = 28672
};

/* What a condition is about: a bit of a style word, or one fact. */
enum ExerciseFact {
    FACT_CLASS_STYLE, FACT_STYLE, FACT_EXSTYLE,   /* the three style words */
    FACT_ICON, FACT_CURSOR, FACT_BACKGROUND,      /* rows of the class's objects */
    FACT_MENU, FACT_WNDPROC, FACT_PARENT,         /* choices of their lists */
    FACT_STATE, FACT_EVENT,                       /* words of their own */
    FACT_WIDTH, FACT_HEIGHT,                      /* sizes in pixels */
    FACT_CAPTION, FACT_TEXT,                      /* texts */
    FACT_COUNT
};
enum { STYLE_WORDS = 3, INDEX_FACTS = FACT_WIDTH - FACT_ICON };

/* The states expect.state names are windowfacts/'s WindowState. */

/* An index fact or a size that the facts cannot tell. */
enum { FACT_UNDECIDED = -1, FACT_NO_ROW = -2 };

struct ExerciseCondition {
    int32_t fact;      /* ExerciseFact */
    int32_t value;     /* the bit's row, the row or word required; the low end of a range */
    int32_t high;      /* the high end of a range */
    int32_t lacks;     /* a style bit: 1 when it must be absent */
    int32_t line;      /* the line of the file that set it */
};

struct Exercise {
    bool present;                          /* the file holds any exercise key */
    char title[TEXT_BUFFER_SIZE];
    char task[EXERCISE_TASK_LIMIT + 1];
    char caption[TEXT_BUFFER_SIZE];        /* expect.caption */
    char text[TEXT_BUFFER_SIZE];           /* expect.text */
    int32_t count;
    ExerciseCondition conditions[EXERCISE_CONDITIONS_MAX];
    /* The exercise's lines as the file wrote them, each with its "\n", in
     * UTF-8: what a save of the settings writes after them. */
    uint32_t sourceLength;
    char source[EXERCISE_SOURCE_SIZE];
};

/* Parses a settings file that may be an exercise: true with *image and
 * *exercise filled (exercise->present false when the file has no exercise
 * key); false with *error filled, the file refused whole with its line. */
bool ParseExerciseFile(const char *bytes, uint32_t size, SettingsImage *image, Exercise *exercise,
                       SettingsFileError *error);

/* Appends the exercise's lines as a file holds them, in UTF-8: the title
 * and the task, then one line per key of the conditions, in the order of
 * the keys' table, the constants of one key in the order of the list (a
 * key whose conditions are none is left out). Every value is spelled as
 * the reader reads it; whether the reader takes the whole is the reader's
 * to say. False when out was too small. */
bool AppendExerciseLines(TextBuffer *out, const Exercise &exercise);

/* Whether two exercises hold the same conditions (in any order). */
bool SameConditions(const Exercise &a, const Exercise &b);

/* What a window is, as far as the conditions ask. */
struct ExerciseFacts {
    uint32_t words[STYLE_WORDS];      /* class style, style, extended style */
    uint32_t unknownBits[STYLE_WORDS];/* bits of them that cannot be told */
    /* FACT_ICON..FACT_EVENT: icon, cursor, background as a set of rows
     * (bit r: row r's object); the others as one index, or FACT_UNDECIDED. */
    int32_t index[INDEX_FACTS];
    int32_t size[2];                  /* outer width and height; FACT_UNDECIDED */
    const char *caption;              /* null: cannot be told */
    const char *text;
    /* Not null: no window is made, for this reason (the rule's), and no
     * condition is met. */
    const char *refusal;
};

/* The facts the settings decide, as the system would make the window, by
 * the rules of windowfacts/: a fact a rule leaves open is undecided, and
 * where no window is made the facts say why. */
void DecideWindowFacts(const SettingsImage &image, ExerciseFacts *facts);

/* The facts of a live window as the readout reads it (actual), made by
 * request, with its caption as the window holds it; what only the
 * settings say (the event, the text) from the committed settings. */
void LiveWindowFacts(const ActualWindow &actual, const RequestedWindow &request, const SettingsImage &committed,
                     const char *caption, ExerciseFacts *facts);

enum ConditionVerdict { CONDITION_MET, CONDITION_NOT_MET, CONDITION_UNDECIDED };

ConditionVerdict CheckCondition(const Exercise &exercise, const ExerciseCondition &c, const ExerciseFacts &facts);

/* The condition as a gradebook's column names it, "WS_THICKFRAME: должен
 * отсутствовать", "ширина: 200..400". */
void AppendConditionName(TextBuffer *out, const Exercise &exercise, const ExerciseCondition &c);

/* The condition and what the window has, by the verdict CheckCondition
 * gave it: "WS_THICKFRAME: должен отсутствовать, есть", "ширина: 200..400,
 * есть 180". */
void AppendConditionLine(TextBuffer *out, const Exercise &exercise, const ExerciseCondition &c,
                         const ExerciseFacts &facts, ConditionVerdict verdict);

/* What "Проверить" writes: each condition on its line, marked met or not,
 * and "Упражнение выполнено" when all are. Returns how many are met. */
int FormatExerciseCheck(TextBuffer *out, const Exercise &exercise, const ExerciseFacts &facts);

extern const char ExerciseDone[];   /* "Упражнение выполнено" */

#endif
