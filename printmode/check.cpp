/* check.cpp: the batch check of print mode, "--check [--csv] EXERCISE
 * ANSWER...", shared by lumevra-print and "lumevra.exe /print" (see
 * print.h). The conditions are the exercise's; an answer's own expect.*
 * lines are not trusted, only compared with them. Each answer's settings
 * decide what its window would be (DecideWindowFacts). The report is
 * UTF-8: one line per answer and a summary, or a table for a gradebook
 * (a byte order mark, ';' between fields, quoted as RFC 4180 says, CR LF
 * after each row). Students name their own files: in the report a name's
 * control characters are escaped, so that no name makes a line of its
 * own or reaches the terminal as a command; in the table a field that a
 * spreadsheet would take for a formula begins with an apostrophe, and
 * bytes that are not UTF-8 are written as \xHH.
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
static bool ReadExercise(const CheckFrontEnd &end, const ClassAnswer &file, SettingsImage *image, Exercise *exercise)
{
    PrintRead read = {PRINT_READ_WHOLE, 0, 0, READ_NOT_FOUND, 0};
    if (file.refusal != 0) {
        TextSet(&Message, file.refusal);
        return false;
    }
    end.read(file, &read);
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

static void CheckAnswer(const CheckFrontEnd &end, const ClassAnswer &file, AnswerResult *r)
{
    memset(r, 0, sizeof *r);
    r->refused = !ReadExercise(end, file, &AnswerImage, &Answer);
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

/* The length of the UTF-8 character at text, or 0 when its bytes are none
 * (a stray continuation, an overlong form, a surrogate, past U+10FFFF). */
static int Utf8CharacterLength(const char *text)
{
    const unsigned char *u = (const unsigned char *)text;
    if (u[0] < 0x80)
        return 1;
    int n = u[0] >= 0xC2 && u[0] <= 0xDF ? 2 : u[0] >= 0xE0 && u[0] <= 0xEF ? 3 : u[0] >= 0xF0 && u[0] <= 0xF4 ? 4 : 0;
    for (int i = 1; i < n; i++)
        if ((u[i] & 0xC0) != 0x80)
            return 0;
    if ((u[0] == 0xE0 && u[1] < 0xA0) || (u[0] == 0xED && u[1] >= 0xA0) || (u[0] == 0xF0 && u[1] < 0x90) ||
        (u[0] == 0xF4 && u[1] >= 0x90))
        return 0;
    return n;
}

/* "\n", "\r", "\t", or "\xHH" for each of n bytes. */
static void AppendEscapedBytes(TextBuffer *out, const char *bytes, int n)
{
    for (int i = 0; i < n; i++) {
        unsigned char c = (unsigned char)bytes[i];
        if (c == '\n')
            TextAppend(out, "\\n");
        else if (c == '\r')
            TextAppend(out, "\\r");
        else if (c == '\t')
            TextAppend(out, "\\t");
        else
            TextAppendFormat(out, "\\x%02X", c);
    }
}

/* A name as the table holds it: its bytes, but "\xHH" for each that is
 * not UTF-8, so that the table is UTF-8 whatever the name is. */
static void AppendUtf8Name(TextBuffer *out, const char *name)
{
    for (const char *p = name; *p != '\0';) {
        int n = Utf8CharacterLength(p);
        if (n == 0)
            TextAppendFormat(out, "\\x%02X", (unsigned char)*p++);
        else
            TextAppendBytes(out, p, (uint32_t)n), p += n;
    }
}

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
            AppendConditionLine(&Part, Teacher, Teacher.conditions[i], r.facts, verdict);
        separator = "; ";
    }
}

void AppendShownName(TextBuffer *out, const char *name)
{
    for (const char *p = name; *p != '\0';) {
        unsigned char c = (unsigned char)*p;
        int n = Utf8CharacterLength(p);
        bool control = c < 0x20 || c == 0x7F || (n == 2 && c == 0xC2 && (unsigned char)p[1] < 0xA0);
        if (n == 0 || control) {
            AppendEscapedBytes(out, p, n == 0 ? 1 : n);
            p += n == 0 ? 1 : n;
        } else {
            TextAppendBytes(out, p, (uint32_t)n);
            p += n;
        }
    }
}

static void TextLine(const char *name, const AnswerResult &r)
{
    TextClear(&Line);
    AppendShownName(&Line, name);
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
 * comma, for readers that take the comma for the separator). A field that
 * begins with what a spreadsheet takes for the start of a formula (= + -
 * @, a tab or a carriage return) gets an apostrophe before it, inside the
 * quotes: the spreadsheet shows it as text. */
static void AppendField(TextBuffer *out, const char *text, uint32_t n)
{
    bool formula = n > 0 && strchr("=+-@\t\r", text[0]) != 0 && text[0] != '\0';
    bool quoted = formula;
    for (uint32_t i = 0; i < n; i++)
        quoted |= strchr(";\",\r\n", text[i]) != 0 && text[i] != '\0';
    if (!quoted) {
        TextAppendBytes(out, text, n);
        return;
    }
    TextAppend(out, formula ? "\"'" : "\"");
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
    static char utf8[sizeof LineBytes / 4];
    TextBuffer shown = {utf8, sizeof utf8, 0};
    TextClear(&shown);
    AppendUtf8Name(&shown, name);
    TextClear(&Line);
    AppendField(&Line, shown.text, shown.length);
    TextClear(&Part);
    if (!r.refused)
        TextAppendInt(&Part, r.met);   /* a refused file has no count: 0 would read as a score */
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

/* The report is written a block at a time, not a line at a time: a class
 * of thousands is thousands of lines. */
static char ReportBytes[1 << 16];
static uint32_t ReportLength;

/* Line after the report so far; false when a block was not written. */
static bool Emit(const CheckFrontEnd &end)
{
    if (ReportLength + Line.length > sizeof ReportBytes) {
        bool written = end.write(ReportBytes, ReportLength);
        ReportLength = 0;
        if (!written)
            return false;
        if (Line.length > sizeof ReportBytes)
            return end.write(Line.text, Line.length);
    }
    memcpy(ReportBytes + ReportLength, Line.text, Line.length);
    ReportLength += Line.length;
    return true;
}

static bool EmitRest(const CheckFrontEnd &end)
{
    bool written = ReportLength == 0 || end.write(ReportBytes, ReportLength);
    ReportLength = 0;
    return written;
}

int RunExerciseCheck(const PrintRequest &request, int count, const char *const *arguments, const CheckFrontEnd &end)
{
    static SettingsImage image;
    const ClassAnswer exercise = {arguments[request.first], request.first, false, 0};
    if (!ReadExercise(end, exercise, &image, &Teacher) || Teacher.count == 0) {
        end.complain(arguments[request.first], Teacher.count == 0 && Message.length == 0 ? NoConditions : Message.text);
        return CHECK_FAILED;
    }
    const ClassAnswer *files;
    int answers = 0;
    if (!ListClass(request, count, arguments, end, &files, &answers)) {
        end.complain(0, ClassTooLarge);
        return CHECK_FAILED;
    }
    int done = 0, notDone = 0, undecided = 0, refused = 0;
    ReportLength = 0;
    bool written = true;
    if (request.csv) {
        CsvHeader();
        written = Emit(end);
    }
    static AnswerResult r;
    for (int a = 0; a < answers && written; a++) {
        CheckAnswer(end, files[a], &r);
        refused += r.refused;
        done += !r.refused && r.met == Teacher.count;
        notDone += !r.refused && r.notMet != 0;
        undecided += !r.refused && r.notMet == 0 && r.undecided != 0;
        if (request.csv)
            CsvRow(files[a].name, r);
        else
            TextLine(files[a].name, r);
        written = Emit(end);
    }
    if (!request.csv && written) {
        TextClear(&Line);
        TextSet(&Part, "");
        TextAppendFormat(&Part, "Ответов: %d; выполнено: %d, не выполнено: %d, не решено: %d, отказано: %d.\n",
                         answers, done, notDone, undecided, refused);
        FlushPart();
        written = Emit(end);
    }
    written = written && EmitRest(end);
    if (!written) {
        end.complain(0, PrintWriteFailure);
        return CHECK_FAILED;
    }
    return done == answers ? CHECK_ALL_MET : CHECK_NOT_ALL_MET;
}
