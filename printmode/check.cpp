/* check.cpp: the batch check of print mode, "--check [--csv] EXERCISE
 * ANSWER...", shared by lumevra-print and "lumevra.exe /print" (see
 * print.h). The conditions are the exercise's; an answer's own expect.*
 * lines are not trusted, only compared with them. Each answer's settings
 * decide what its window would be (DecideWindowFacts). The report is
 * UTF-8: one line per answer and a summary, or a table for a gradebook
 * (a byte order mark, ';' between fields, quoted as RFC 4180 says, CR LF
 * after each row).
 */
#include "printmode/print.h"

#include <string.h>

#include "text/textbuf.h"
#include "exercise/exercise.h"
#include "settingsfile/settingsfile.h"

static const char NoConditions[] = "в файле нет условий упражнения (ключей expect.*): проверять нечем.";

/* What became of one answer. */
struct AnswerResult {
    bool refused;
    bool same;                                  /* its conditions are the exercise's */
    int met, notMet, undecided;
    ConditionVerdict verdicts[EXERCISE_CONDITIONS_MAX];
    ExerciseFacts facts;
};

static Exercise Teacher, Answer;
static SettingsImage AnswerImage;
static char MessageBytes[SETTINGS_MESSAGE_SIZE + 4200];
static TextBuffer Message = {MessageBytes, sizeof MessageBytes, 0};

/* Reads and parses argument i as an exercise file into *exercise, with
 * *image; false with Message saying why not. */
static bool ReadExercise(const CheckFrontEnd &end, int argument, SettingsImage *image, Exercise *exercise)
{
    PrintRead read = {PRINT_READ_WHOLE, 0, 0, 0};
    end.read(argument, &read);
    TextClear(&Message);
    if (read.end != PRINT_READ_WHOLE) {
        DescribeFailedRead(read, &Message);
        return false;
    }
    static SettingsFileError error;
    if (!ParseExerciseFile(PrintFileBytes, read.size, image, exercise, &error)) {
        TextSet(&Message, error.message);
        return false;
    }
    return true;
}

static void CheckAnswer(const CheckFrontEnd &end, int argument, AnswerResult *r)
{
    memset(r, 0, sizeof *r);
    r->refused = !ReadExercise(end, argument, &AnswerImage, &Answer);
    if (r->refused)
        return;
    r->same = SameConditions(Teacher, Answer);
    DecideWindowFacts(AnswerImage, &r->facts);
    for (int32_t i = 0; i < Teacher.count; i++) {
        ConditionVerdict v = CheckCondition(Teacher, Teacher.conditions[i], r->facts);
        r->verdicts[i] = v;
        r->met += v == CONDITION_MET;
        r->notMet += v == CONDITION_NOT_MET;
        r->undecided += v == CONDITION_UNDECIDED;
    }
}

/* ---- The report -------------------------------------------------------- */

static char LineBytes[1 << 17];
static TextBuffer Line = {LineBytes, sizeof LineBytes, 0};
static char PartBytes[1 << 15];
static TextBuffer Part = {PartBytes, sizeof PartBytes, 0};

/* The text of Part (code page 1251) after the line, in UTF-8. */
static void FlushPart()
{
    AppendUtf8OfCp1251(&Line, Part.text, Part.length);
    TextClear(&Part);
}

/* "; не выполнены: A; B" for the conditions of one verdict. */
static void AppendConditionsOf(const AnswerResult &r, ConditionVerdict verdict, const char *label)
{
    const char *separator = label;
    for (int32_t i = 0; i < Teacher.count; i++) {
        if (r.verdicts[i] != verdict)
            continue;
        TextAppend(&Part, separator);
        if (verdict == CONDITION_UNDECIDED)
            AppendConditionName(&Part, Teacher, Teacher.conditions[i]);
        else
            AppendConditionLine(&Part, Teacher, Teacher.conditions[i], r.facts);
        separator = "; ";
    }
}

static void TextLine(const char *name, const AnswerResult &r)
{
    TextSet(&Line, name);
    TextSet(&Part, ": ");
    if (r.refused) {
        TextAppend(&Part, "отказ: ");
        TextAppend(&Part, Message.text);
    } else {
        TextAppend(&Part, r.notMet != 0 ? "не выполнено" : r.undecided != 0 ? "не решено" : "выполнено");
        TextAppendFormat(&Part, ", условий %d из %d", r.met, (int)Teacher.count);
        if (r.facts.refusal != 0) {
            TextAppend(&Part, "; окно не создаётся: ");
            TextAppend(&Part, r.facts.refusal);
        } else {
            AppendConditionsOf(r, CONDITION_NOT_MET, "; не выполнены: ");
        }
        AppendConditionsOf(r, CONDITION_UNDECIDED, "; по параметрам не решить: ");
        if (!r.same)
            TextAppend(&Part, " (условия ответа отличаются от условий упражнения)");
    }
    FlushPart();
    TextAppend(&Line, "\n");
}

/* A field as RFC 4180 quotes it: in double quotes, with its quotes
 * doubled, when it holds a separator, a quote or a line break (and a
 * comma, for readers that take the comma for the separator). */
static void AppendField(TextBuffer *out, const char *text, uint32_t n)
{
    bool quoted = false;
    for (uint32_t i = 0; i < n; i++)
        quoted |= strchr(";\",\r\n", text[i]) != 0 && text[i] != '\0';
    if (!quoted) {
        TextAppendBytes(out, text, n);
        return;
    }
    TextAppend(out, "\"");
    for (uint32_t i = 0; i < n; i++) {
        if (text[i] == '"')
            TextAppend(out, "\"");
        TextAppendBytes(out, text + i, 1);
    }
    TextAppend(out, "\"");
}

/* Part as the next field of Line, after a ';' unless it is the first. */
static void FlushField(bool first = false)
{
    static char utf8[3 * sizeof PartBytes];
    TextBuffer field = {utf8, sizeof utf8, 0};
    TextClear(&field);
    AppendUtf8OfCp1251(&field, Part.text, Part.length);
    if (!first)
        TextAppend(&Line, ";");
    AppendField(&Line, field.text, field.length);
    TextClear(&Part);
}

static void CsvHeader()
{
    TextSet(&Line, "\xEF\xBB\xBF");
    TextSet(&Part, "Файл");
    FlushField(true);
    TextSet(&Part, "Выполнено условий");
    FlushField();
    for (int32_t i = 0; i < Teacher.count; i++) {
        AppendConditionName(&Part, Teacher, Teacher.conditions[i]);
        FlushField();
    }
    TextSet(&Part, "Условия ответа");
    FlushField();
    TextAppend(&Line, "\r\n");
}

static void CsvRow(const char *name, const AnswerResult &r)
{
    TextClear(&Line);
    AppendField(&Line, name, (uint32_t)strlen(name));
    TextClear(&Part);
    TextAppendInt(&Part, r.met);
    FlushField();
    static const char *const Words[] = {"выполнено", "не выполнено", "не решить"};
    for (int32_t i = 0; i < Teacher.count; i++) {
        TextSet(&Part, r.refused ? Message.text : Words[r.verdicts[i]]);
        FlushField();
    }
    TextSet(&Part, r.refused ? "" : r.same ? "как в упражнении" : "отличаются");
    FlushField();
    TextAppend(&Line, "\r\n");
}

int RunExerciseCheck(const PrintRequest &request, int count, const char *const *arguments, const CheckFrontEnd &end)
{
    static SettingsImage image;
    if (!ReadExercise(end, request.first, &image, &Teacher) || Teacher.count == 0) {
        end.complain(arguments[request.first], Teacher.count == 0 && Message.length == 0 ? NoConditions : Message.text);
        return CHECK_FAILED;
    }
    int answers = 0, done = 0, notDone = 0, undecided = 0, refused = 0;
    bool written = true;
    if (request.csv) {
        CsvHeader();
        written = end.write(Line.text, Line.length);
    }
    static AnswerResult r;
    for (int a = request.first + 1; a < count && written; a++) {
        CheckAnswer(end, a, &r);
        answers++;
        refused += r.refused;
        done += !r.refused && r.met == Teacher.count;
        notDone += !r.refused && r.notMet != 0;
        undecided += !r.refused && r.notMet == 0 && r.undecided != 0;
        if (request.csv)
            CsvRow(arguments[a], r);
        else
            TextLine(arguments[a], r);
        written = end.write(Line.text, Line.length);
    }
    if (!request.csv && written) {
        TextClear(&Line);
        TextSet(&Part, "");
        TextAppendFormat(&Part, "Ответов: %d; выполнено: %d, не выполнено: %d, не решено: %d, отказано: %d.\n",
                         answers, done, notDone, undecided, refused);
        FlushPart();
        written = end.write(Line.text, Line.length);
    }
    if (!written) {
        end.complain(0, PrintWriteFailure);
        return CHECK_FAILED;
    }
    return done == answers ? CHECK_ALL_MET : CHECK_NOT_ALL_MET;
}
