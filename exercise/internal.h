/* internal.h: what the files of exercise/ share among themselves: the one
 * table of the keys an exercise may hold, read by the reader (read.cpp) and
 * named by the check's lines (check.cpp).
 *
 *   keys.cpp    the table of the keys, each with the fact it is about and
 *               where its values are spelled;
 *   read.cpp    the keys read beside a file's settings into the list of
 *               conditions;
 *   decide.cpp  what a window is, as the settings decide it (by the rules
 *               of windowfacts/) or as a live window's facts say;
 *   check.cpp   each condition checked once, and written with its verdict;
 *   write.cpp   the lines of an exercise written from its conditions.
 */
#ifndef LUMEVRA_EXERCISE_INTERNAL_H
#define LUMEVRA_EXERCISE_INTERNAL_H

#include <stdint.h>

#include "exercise/exercise.h"
#include "settings/options.h"

/* The two keys of the exercise's own texts, in place of a fact. */
enum { KEY_TITLE = -1, KEY_TASK = -2 };

/* What a key's value is made of. */
enum ExpectValue { VALUE_BITS, VALUE_ROW, VALUE_CHOICE, VALUE_WORD, VALUE_RANGE, VALUE_TEXT, VALUE_TITLE };

struct ExpectKey {
    const char *key;
    int32_t value;                  /* ExpectValue */
    int32_t fact;                   /* ExerciseFact, or KEY_TITLE, KEY_TASK */
    int32_t lacks;
    const OptionEntry *rows;        /* VALUE_BITS, VALUE_ROW */
    const ChoiceList *choices;      /* VALUE_CHOICE */
    const char *const *words;       /* VALUE_WORD */
    int32_t count;                  /* rows or words */
    const char *label;              /* the fact's name in the lines; bits: none */
};

enum { EXPECT_KEY_COUNT = 20 };
extern const ExpectKey ExpectKeys[EXPECT_KEY_COUNT];

/* The key a condition of this fact comes from (for bits: either of two,
 * whose rows are the same). */
const ExpectKey &KeyOfFact(int32_t fact);
/* How many words a key's values are spelled with. */
int32_t WordCount(const ExpectKey &k);
/* Word i of a key's values, as the file spells it. */
const char *KeyWord(const ExpectKey &k, int32_t i);

#endif
