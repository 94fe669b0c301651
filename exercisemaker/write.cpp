/* write.cpp: the exercise file of the ticked candidates and the teacher's
 * own answer, each read back by the exercise reader before it is given
 * out, and the teacher's answer checked as the batch check checks one
 * (see exercisemaker.h).
 */
#include "exercisemaker/exercisemaker.h"

#include <string.h>

#include "text/textbuf.h"
#include "exercise/exercise.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"

static const char NothingTicked[] = "Не отмечено ни одного условия: упражнению нечего проверять.";

void ExerciseOfTicks(const CandidateList &list, const char *title, const char *task, Exercise *exercise)
{
    memset(exercise, 0, sizeof *exercise);
    exercise->present = true;
    /* Cut to their limits, as the dialog's fields take them. */
    strncpy(exercise->title, title, EXERCISE_TITLE_LIMIT);
    strncpy(exercise->task, task, EXERCISE_TASK_LIMIT);
    for (int32_t i = 0; i < list.count && exercise->count < EXERCISE_CONDITIONS_MAX; i++) {
        const ExerciseCondition &c = list.rows[i].condition;
        if (!list.rows[i].ticked)
            continue;
        exercise->conditions[exercise->count++] = c;
        /* The texts are the exercise's only with their conditions. */
        if (c.fact == FACT_CAPTION)
            CopySettingText(exercise->caption, list.caption);
        if (c.fact == FACT_TEXT)
            CopySettingText(exercise->text, list.text);
    }
}

/* The reader's message without its "Строка N: ": the line is of a file
 * the teacher has not seen. */
static void SetReaderMessage(TextBuffer *message, const SettingsFileError &error)
{
    const char *text = error.message;
    const char *colon = strstr(text, ": ");
    TextSet(message, "Такое упражнение программа не прочтёт: ");
    TextAppend(message, error.line > 0 && colon != 0 ? colon + 2 : text);
}

/* Reads file back as the exercise reader does: the same settings (when
 * settings is not null) and the same exercise, or *message says why not. */
static bool ReadsBack(const TextBuffer &file, const Exercise &exercise, const SettingsImage *settings,
                      TextBuffer *message)
{
    static SettingsImage image;
    static Exercise again;
    static SettingsFileError error;
    if (!ParseExerciseFile(file.text, file.length, &image, &again, &error)) {
        SetReaderMessage(message, error);
        return false;
    }
    bool same = settings == 0 || SameSettings(image, *settings);
    if (!same || !SameConditions(exercise, again) || strcmp(exercise.title, again.title) != 0 ||
        strcmp(exercise.task, again.task) != 0) {
        TextSet(message, "Записанное упражнение читается иначе, чем задано.");
        return false;
    }
    return true;
}

/* Whether text holds this line (n bytes, its line end with it) whole. */
static bool HasLine(const char *text, const char *line, uint32_t n)
{
    for (const char *p = text; p != 0 && *p != '\0';) {
        if (strncmp(p, line, n) == 0)
            return true;
        p = strchr(p, '\n');
        p = p != 0 ? p + 1 : 0;
    }
    return false;
}

static bool Refuse(TextBuffer *message, const char *text)
{
    TextSet(message, text);
    return false;
}

bool WriteExerciseFile(const Exercise &exercise, const SettingsImage *start, TextBuffer *file, TextBuffer *message)
{
    if (exercise.count == 0)
        return Refuse(message, NothingTicked);
    static SettingsImage defaults;
    StartupSettingsImage(&defaults);
    static char startBytes[SETTINGS_FILE_CAPACITY], defaultBytes[SETTINGS_FILE_CAPACITY];
    TextBuffer startText = {startBytes, sizeof startBytes, 0};
    TextBuffer defaultText = {defaultBytes, sizeof defaultBytes, 0};
    if (!WriteSettingsFile(start != 0 ? *start : defaults, &startText) || !WriteSettingsFile(defaults, &defaultText))
        return Refuse(message, "Параметры начала не поместились в файл.");
    /* The format line, the window's style the student starts from, then
     * each line of the start that the defaults do not have as it stands. */
    TextClear(file);
    const char *line = startText.text;
    for (bool first = true; *line != '\0'; first = false) {
        const char *end = strchr(line, '\n');
        uint32_t n = (uint32_t)(end != 0 ? end + 1 - line : strlen(line));
        if (first || strncmp(line, "window.style = ", 15) == 0 || !HasLine(defaultText.text, line, n))
            TextAppendBytes(file, line, n);
        line += n;
    }
    TextAppend(file, "\n");
    if (!AppendExerciseLines(file, exercise))
        return Refuse(message, "Упражнение не поместилось в файл.");
    return ReadsBack(*file, exercise, start != 0 ? start : &defaults, message);
}

bool WriteTeacherAnswer(const Exercise &exercise, const SettingsImage &answer, TextBuffer *file, TextBuffer *message)
{
    if (exercise.count == 0)
        return Refuse(message, NothingTicked);
    if (!WriteSettingsFile(answer, file) || !AppendExerciseLines(file, exercise))
        return Refuse(message, "Ответ не поместился в файл.");
    return ReadsBack(*file, exercise, &answer, message);
}

int CheckTeacherAnswer(const char *exerciseBytes, uint32_t exerciseSize, const char *answerBytes, uint32_t answerSize,
                       TextBuffer *report)
{
    static SettingsImage start, answer;
    static Exercise teacher, own;
    static SettingsFileError error;
    TextClear(report);
    if (!ParseExerciseFile(exerciseBytes, exerciseSize, &start, &teacher, &error) ||
        !ParseExerciseFile(answerBytes, answerSize, &answer, &own, &error)) {
        TextSet(report, error.message);
        return -1;
    }
    /* As the batch check checks an answer: the exercise's conditions, the
     * window the answer's settings decide. */
    static ExerciseFacts facts;
    DecideWindowFacts(answer, &facts);
    int failing = 0;
    for (int32_t i = 0; i < teacher.count; i++) {
        const ExerciseCondition &c = teacher.conditions[i];
        ConditionVerdict verdict = CheckCondition(teacher, c, facts);
        if (verdict == CONDITION_MET)
            continue;
        failing++;
        if (verdict == CONDITION_NOT_MET) {
            TextAppend(report, "не выполнено: ");
            AppendConditionLine(report, teacher, c, facts, verdict);
        } else {
            TextAppend(report, "не решить: ");
            AppendConditionName(report, teacher, c);
            TextAppend(report, " — ");
            TextAppend(report, UndecidedReason(answer, c));
        }
        TextAppend(report, "\r\n");
    }
    return failing;
}
