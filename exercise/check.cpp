/* check.cpp: each condition of an exercise checked against the facts of a
 * window, once, and written in the readout's words with the verdict it got
 * (see exercise.h).
 */
#include "exercise/exercise.h"

#include <string.h>

#include "text/textbuf.h"
#include "exercise/internal.h"

// Judges an exercise's conditions against the facts of a window and writes one line for each, then
// a closing line. FormatExerciseCheck drives it: CheckCondition gives the verdict, and
// AppendConditionLine turns the same condition, facts and verdict into words. Both sort a
// condition by comparing its fact number with STYLE_WORDS, FACT_WIDTH and FACT_CAPTION, so the
// order of the fact constants is part of the logic: style words, then indexed facts, sizes and
// texts.
const char ExerciseDone[] = "Упражнение выполнено";

ConditionVerdict CheckCondition(const Exercise &exercise, const ExerciseCondition &c, const ExerciseFacts &facts)
{
    const ExpectKey &k = KeyOfFact(c.fact);
    // Comes first, so that without a window even a condition that a style be absent is not met.
    if (facts.refusal != 0)
        return CONDITION_NOT_MET;
    bool met;
    if (c.fact < STYLE_WORDS) {
        uint32_t bits = k.rows[c.value].value;
        // One unknown bit of the mask is enough to leave the condition undecided, whatever the
        // known bits say.
        if (facts.unknownBits[c.fact] & bits)
            return CONDITION_UNDECIDED;
        uint32_t has = facts.words[c.fact] & bits;
        // A style may span several bits and counts as present only when all are set: with bits 6
        // and a word holding 2, has is 2, so "lacks" is met and "must be" is not.
        met = c.lacks ? has != bits : has == bits;
    } else if (c.fact < FACT_WIDTH) {
        int32_t fact = facts.index[c.fact - FACT_ICON];
        if (fact == FACT_UNDECIDED)
            return CONDITION_UNDECIDED;
        // For VALUE_ROW the fact is a set of rows, one bit each: 5 meets values 0 and 2, but not
        // 1. For other keys it is the value itself.
        met = k.value == VALUE_ROW ? fact >= 0 && ((fact >> c.value) & 1) : fact == c.value;
    } else if (c.fact < FACT_CAPTION) {
        int32_t size = facts.size[c.fact - FACT_WIDTH];
        if (size == FACT_UNDECIDED)
            return CONDITION_UNDECIDED;
        // Both ends belong to the range: 100..200 accepts 100 and 200.
        met = size >= c.value && size <= c.high;
    } else {
        const char *text = c.fact == FACT_CAPTION ? facts.caption : facts.text;
        // Null means the text is not known; an empty text is known and is compared, byte for byte.
        if (text == 0)
            return CONDITION_UNDECIDED;
        met = strcmp(text, c.fact == FACT_CAPTION ? exercise.caption : exercise.text) == 0;
    }
    return met ? CONDITION_MET : CONDITION_NOT_MET;
}

static void AppendRange(TextBuffer *out, int32_t low, int32_t high)
{
    TextAppendInt(out, low);
    TextAppend(out, "..");
    TextAppendInt(out, high);
}

static void AppendText(TextBuffer *out, const char *text)
{
    TextAppend(out, "«");
    TextAppend(out, text);
    TextAppend(out, "»");
}

void AppendConditionName(TextBuffer *out, const Exercise &exercise, const ExerciseCondition &c)
{
    const ExpectKey &k = KeyOfFact(c.fact);
    if (c.fact < STYLE_WORDS) {
        TextAppend(out, k.rows[c.value].name);
        TextAppend(out, c.lacks ? ": должен отсутствовать" : ": должен быть");
        return;
    }
    TextAppend(out, k.label);
    TextAppend(out, ": ");
    if (c.fact < FACT_WIDTH)
        TextAppend(out, KeyWord(k, c.value));
    else if (c.fact < FACT_CAPTION)
        AppendRange(out, c.value, c.high);
    else
        AppendText(out, c.fact == FACT_CAPTION ? exercise.caption : exercise.text);
}

/* What the window has of a fact that the condition does not meet. */
static void AppendActual(TextBuffer *out, const ExpectKey &k, const ExerciseCondition &c, const ExerciseFacts &facts)
{
    // A style gets here only when its condition is not met, so the answer is the opposite of what
    // was asked. Sizes and texts also come here when met, to show the actual value.
    if (c.fact < STYLE_WORDS) {
        TextAppend(out, c.lacks ? "есть" : "нет");
    } else if (c.fact < FACT_WIDTH) {
        int32_t fact = facts.index[c.fact - FACT_ICON];
        if (k.value == VALUE_ROW) {
            // Finds the lowest set row: 6 gives row 1, and any higher rows go unnamed.
            int32_t r = 0;
            while (r < k.count && !((fact >> r) & 1))
                r++;
            fact = r < k.count ? r : FACT_NO_ROW;
        }
        TextAppend(out, "есть ");
        // The range check keeps KeyWord from being asked for a word outside the key's list.
        TextAppend(out, fact >= 0 && fact < WordCount(k) ? KeyWord(k, fact) : "другое");
    } else if (c.fact < FACT_CAPTION) {
        TextAppend(out, "есть ");
        TextAppendInt(out, facts.size[c.fact - FACT_WIDTH]);
    } else {
        TextAppend(out, "есть ");
        AppendText(out, c.fact == FACT_CAPTION ? facts.caption : facts.text);
    }
}

void AppendConditionLine(TextBuffer *out, const Exercise &exercise, const ExerciseCondition &c,
                         const ExerciseFacts &facts, ConditionVerdict verdict)
{
    AppendConditionName(out, exercise, c);
    TextAppend(out, ", ");
    // Tested before the verdict, because a refusal also yields CONDITION_NOT_MET and would
    // otherwise be reported as facts of a window that does not exist.
    if (facts.refusal != 0)
        TextAppend(out, "окна нет");
    else if (verdict == CONDITION_UNDECIDED)
        TextAppend(out, "по параметрам не решить");
    else if (verdict == CONDITION_MET && c.fact < FACT_WIDTH)
        TextAppend(out, c.fact < STYLE_WORDS && c.lacks ? "нет" : "есть");
    else
        AppendActual(out, KeyOfFact(c.fact), c, facts);
}

// Returns the number of conditions met. An undecided one gets the same [-] mark as a failed one
// and does not count, so it too holds back the closing "done" line.
int FormatExerciseCheck(TextBuffer *out, const Exercise &exercise, const ExerciseFacts &facts)
{
    int met = 0;
    for (int32_t i = 0; i < exercise.count; i++) {
        const ExerciseCondition &c = exercise.conditions[i];
        ConditionVerdict verdict = CheckCondition(exercise, c, facts);
        met += verdict == CONDITION_MET;
        TextAppend(out, verdict == CONDITION_MET ? "[+] " : "[-] ");
        AppendConditionLine(out, exercise, c, facts, verdict);
        TextAppend(out, "\r\n");
    }
    // An exercise with no conditions counts as done, 0 being equal to 0.
    if (met == exercise.count) {
        TextAppend(out, ExerciseDone);
        TextAppend(out, ".\r\n");
    } else {
        TextAppendFormat(out, "Выполнено условий: %d из %d.\r\n", met, (int)exercise.count);
    }
    return met;
}
