/* batch_check_test.cpp: the batch check as the native lumevra-print runs
 * it (print_posix.cpp), on real folders of answers whose names students
 * chose: a class by a folder and by a pattern, names that would forge a
 * line of the report or reach the terminal as a command, names that are
 * not UTF-8, and names a spreadsheet would run as formulas. The rules
 * are those of docs/exercises.md ("The batch check").
 */
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "paths/paths.h"
#include "printmode/print.h"
#include "printmode/print_posix.h"
#include "tests/native/support.h"

namespace {

// These are globals because KeepOutput and KeepComplaint get no context argument to find a test's
// own strings through. Check empties both before it runs, so after a call they hold what that one
// run wrote, and a test that needs an earlier report must copy it first.
std::string Output, Complaints;

// Appends by the size given, so a piece needs no terminating null and raw control bytes arrive
// unchanged. The answer is true whatever comes, so no test here sees a failed write.
bool KeepOutput(const char *bytes, uint32_t size)
{
    Output.append(bytes, size);
    return true;
}

// A null path becomes an empty string, because building a std::string from a null pointer is
// undefined. Such a complaint starts with ": ".
void KeepComplaint(const char *path, const char *message)
{
    Complaints += std::string(path ? path : "") + ": " + message + "\n";
}

/* A folder of its own for a test, with the exercise of the fixtures in it
 * as exercise.lumevra, made the current folder while the test runs. */
class ClassFolder : public ::testing::Test {
protected:
    // The old folder is read before the change of folder, so that TearDown can go back to it.
    // mkdtemp replaces the X's of folder in place, which is why the member is a writable array;
    // from then on it holds the real, absolute path.
    void SetUp() override
    {
        ASSERT_NE(nullptr, getcwd(before, sizeof before));
        ASSERT_NE(nullptr, mkdtemp(folder));
        ASSERT_EQ(0, chdir(folder));
        Put("exercise.lumevra", "exercises/fixed-frame.lumevra");
    }
    // Leaves the folder before deleting it. As folder is an absolute path, Remove works from
    // wherever the process stands, even if a failed assertion left the test inside a subfolder.
    void TearDown() override
    {
        EXPECT_EQ(0, chdir(before));
        Remove(folder);
    }
    /* The fixture's bytes as the file name (in the current folder). */
    void Put(const std::string &name, const char *fixture)
    {
        std::string bytes = ReadFixture(fixture);
        FILE *f = fopen(name.c_str(), "wb");
        ASSERT_NE(nullptr, f) << name;
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    // A path that opendir cannot open is taken for a file and unlinked. In a folder "." and ".."
    // must be skipped, or the recursion would go round in the same folder and climb into /tmp.
    // rmdir comes last, since it takes an empty folder only.
    static void Remove(const std::string &path)
    {
        DIR *dir = opendir(path.c_str());
        if (dir == nullptr) {
            unlink(path.c_str());
            return;
        }
        for (struct dirent *e; (e = readdir(dir)) != nullptr;)
            if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                Remove(path + "/" + e->d_name);
        closedir(dir);
        rmdir(path.c_str());
    }
    /* lumevra-print --check [--csv] exercise.lumevra ARGUMENTS... */
    int Check(std::vector<const char *> arguments, bool csv = false)
    {
        // Each insert goes to the front, so the words are added in reverse: Check({"class"}, true)
        // ends as --check --csv exercise.lumevra class. The inserts must be finished before data()
        // is handed out below, because an insert may move the array.
        arguments.insert(arguments.begin(), "exercise.lumevra");
        if (csv)
            arguments.insert(arguments.begin(), "--csv");
        arguments.insert(arguments.begin(), "--check");
        Output.clear();
        Complaints.clear();
        PrintRequest request;
        ParsePrintArguments((int)arguments.size(), arguments.data(), &request);
        EXPECT_EQ(PRINT_CHECK, request.command);
        CheckFrontEnd end = PosixCheckFrontEnd(arguments.data(), KeepOutput, KeepComplaint);
        return RunExerciseCheck(request, (int)arguments.size(), arguments.data(), end);
    }
    char before[4096];
    char folder[64] = "/tmp/lumevra-class-XXXXXX";
};

/* The lines of a report (each ended by "\n"), and whether it ended so. */
std::vector<std::string> ReportLines(const std::string &report)
{
    std::vector<std::string> lines;
    // start stands just after the last line end found, so it equals the report's size only when
    // the report ends with one. For "a\nb" the lines are just "a", start is 2 and the size 3, and
    // the check fails; an empty report gives no lines and passes.
    size_t start = 0;
    for (size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(report.substr(start, end - start));
    EXPECT_EQ(report.size(), start) << "the report does not end with a line end";
    return lines;
}

/* Whether text is UTF-8 throughout. */
bool IsUtf8(const std::string &text)
{
    // The lead byte gives the length n; 0 marks a byte that cannot lead, such as a stray
    // continuation byte or 0xC0. The size test comes before the inner loop so that a sequence cut
    // off at the end is not read past. For D0 AF, n is 2 and AF & C0 is 80, so i moves on by 2.
    for (size_t i = 0; i < text.size();) {
        unsigned char c = (unsigned char)text[i];
        size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > text.size())
            return false;
        for (size_t k = 1; k < n; k++)
            if (((unsigned char)text[i + k] & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// What a report line says after the name and ": " for the fixtures met.lumevra and
// one-missed.lumevra. The second differs in one condition of 14, so a test can tell from the text
// which fixture a name was read from.
const char Met[] = u8"выполнено, условий 14 из 14";
const char OneMissed[] = u8"не выполнено, условий 13 из 14; не выполнены: WS_THICKFRAME: должен отсутствовать, есть";

}  // namespace

/* ---- A class by a folder and by a pattern ----------------------------- */

TEST_F(ClassFolder, AFolderGivesItsSettingsFilesInTheOrderOfTheirNamesBytes)
{
    // The order expected is that of bytes, whatever the locale: A is 41, a is 61, b is 62 and the
    // first byte of Я is D0 in hexadecimal. The hidden file, notes.txt and the folder
    // inner.lumevra are there to be left out when the folder itself is the argument.
    ASSERT_EQ(0, mkdir("class", 0700));
    Put("class/b.lumevra", "exercises/answers/met.lumevra");
    Put("class/A.LUMEVRA", "exercises/answers/one-missed.lumevra");
    Put(u8"class/Яковлев.lumevra", "exercises/answers/met.lumevra");
    Put("class/a.lumevra", "exercises/answers/one-missed.lumevra");
    Put("class/.hidden.lumevra", "exercises/answers/met.lumevra");
    Put("class/notes.txt", "exercises/answers/met.lumevra");
    ASSERT_EQ(0, mkdir("class/inner.lumevra", 0700));
    ASSERT_EQ(0, mkdir("empty", 0700));
    const std::string expected = std::string("class/A.LUMEVRA: ") + OneMissed + "\n" +
                                 "class/a.lumevra: " + OneMissed + "\n" + "class/b.lumevra: " + Met + "\n" +
                                 u8"class/Яковлев.lumevra: " + Met + "\n";
    struct Case {
        const char *argument;
        std::string report;
    } cases[] = {
        {"class", expected},
        {"class/", expected},
        {"class/*.lumevra", expected},
        {"class/*.LUMEVRA", expected},
        {"class/?.lumevra", std::string("class/A.LUMEVRA: ") + OneMissed + "\n" + "class/a.lumevra: " + OneMissed +
                                "\n" + "class/b.lumevra: " + Met + "\n"},
        {"class/*", expected.substr(0, expected.find(u8"class/Яковлев")) + "class/notes.txt: " + Met + "\n" +
                        u8"class/Яковлев.lumevra: " + Met + "\n"},
        {"empty", u8"empty: отказ: в папке нет файлов .lumevra.\n"},
        {"class/z*.lumevra", u8"class/z*.lumevra: отказ: ни один файл не подходит под шаблон.\n"},
        {"absent/*.lumevra", u8"absent/*.lumevra: отказ: не удалось прочитать папку.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(CHECK_NOT_ALL_MET, Check({c.argument}));
        std::vector<std::string> lines = ReportLines(Output);
        ASSERT_FALSE(lines.empty());
        // Cuts off the closing summary line: its length without the line end, which ReportLines
        // removed, and 1 for that line end. What remains is compared whole, so an extra answer or
        // a wrong order fails.
        EXPECT_EQ(c.report, Output.substr(0, Output.size() - lines.back().size() - 1));
        EXPECT_EQ("", Complaints);
    }
    /* A pattern in the current folder, the arguments kept in their order. */
    Put("class/exercise.lumevra", "exercises/fixed-frame.lumevra");
    // Check names the exercise relative to the current folder, hence the copy put into class
    // first. "?.lumevra" matches one character, so exercise.lumevra stays out, while b.lumevra is
    // checked twice, once for each argument: b, A, a, b make the 4 answers of the summary.
    ASSERT_EQ(0, chdir("class"));
    EXPECT_EQ(CHECK_NOT_ALL_MET, Check({"b.lumevra", "?.lumevra"}));
    EXPECT_EQ(0u, Output.find(std::string("b.lumevra: ") + Met + "\nA.LUMEVRA: " + OneMissed + "\na.lumevra: " +
                              OneMissed + "\nb.lumevra: " + Met + "\n" + u8"Ответов: 4;"))
        << Output;
    ASSERT_EQ(0, chdir(".."));
}

TEST_F(ClassFolder, AFileNamedLikeAPatternIsThatFile)
{
    // Read as a pattern the argument would match both files. The star's file would still come
    // first then, as * sorts before -, so the first line proves little; the result does, because
    // star-other.lumevra misses a condition and would make it CHECK_NOT_ALL_MET.
    Put("star*.lumevra", "exercises/answers/met.lumevra");
    Put("star-other.lumevra", "exercises/answers/one-missed.lumevra");
    EXPECT_EQ(CHECK_ALL_MET, Check({"star*.lumevra"}));
    EXPECT_EQ(std::string("star*.lumevra: ") + Met + "\n", ReportLines(Output)[0] + "\n");
}

TEST(ClassList, MoreAnswersThanOneCheckTakesAreRefusedWhole)
{
    static const char *const arguments[] = {"--check", "exercise.lumevra", "class"};
    PrintRequest request;
    ParsePrintArguments(3, arguments, &request);
    CheckFrontEnd end = {};
    end.kind = [](int) { return ARGUMENT_FOLDER; };
    end.list = [](int, bool, void (*found)(const char *, bool)) {
        char name[32];
        // Reports one name more than the limit, so the whole list must be refused rather than cut
        // short. The name buffer is reused for each call of found and gone after the return, so a
        // list that is to last needs its own copies.
        for (int i = 0; i <= CLASS_ANSWERS_MAX; i++) {
            snprintf(name, sizeof name, "%06d.lumevra", i);
            found(name, false);
        }
        return true;
    };
    const ClassAnswer *answers;
    int count;
    EXPECT_FALSE(ListClass(request, 3, arguments, end, &answers, &count));
    end.list = [](int, bool, void (*found)(const char *, bool)) {
        char name[32];
        // Exactly the limit, reported backwards: the answers must come out sorted. The zero
        // padding makes byte order the same as number order, so 000000 is first and 065535 last.
        for (int i = CLASS_ANSWERS_MAX - 1; i >= 0; i--) {
            snprintf(name, sizeof name, "%06d.lumevra", i);
            found(name, false);
        }
        return true;
    };
    ASSERT_TRUE(ListClass(request, 3, arguments, end, &answers, &count));
    ASSERT_EQ(CLASS_ANSWERS_MAX, count);
    EXPECT_STREQ("class/000000.lumevra", answers[0].name);
    EXPECT_STREQ("class/065535.lumevra", answers[count - 1].name);
}

/* ---- Names that would forge the report -------------------------------- */

TEST_F(ClassFolder, ANamesControlsAreEscapedInTheReportAndItsBytesKeptUtf8InTheTable)
{
    ASSERT_EQ(0, mkdir("class", 0700));
    // The report escapes controls, C2 9B included although it is well-formed UTF-8, while the
    // table keeps them raw. Bytes that are not UTF-8, such as the overlong C0 AF and the surrogate
    // ED A0 80, are escaped in both. The split literals keep the 2 of "2J" from being read as part
    // of the hexadecimal escape.
    struct Name {
        std::string file, report, table;
    } names[] = {
        {u8"Иванов.lumevra: выполнено, условий 14 из 14\nПетров.lumevra",
         u8"Иванов.lumevra: выполнено, условий 14 из 14\\nПетров.lumevra",
         u8"Иванов.lumevra: выполнено, условий 14 из 14\nПетров.lumevra"},
        {"a\r\tb.lumevra", "a\\r\\tb.lumevra", "a\r\tb.lumevra"},
        {"\x1B[2J\x1B[31mred.lumevra", "\\x1B[2J\\x1B[31mred.lumevra", "\x1B[2J\x1B[31mred.lumevra"},
        {"bell\x07\x7F.lumevra", "bell\\x07\\x7F.lumevra", "bell\x07\x7F.lumevra"},
        {"c1\xC2\x9B" "2J.lumevra", "c1\\xC2\\x9B2J.lumevra", "c1\xC2\x9B" "2J.lumevra"},
        {"cp1251-\xC8\xE2\xE0\xED\xEE\xE2.lumevra", "cp1251-\\xC8\\xE2\\xE0\\xED\\xEE\\xE2.lumevra",
         "cp1251-\\xC8\\xE2\\xE0\\xED\\xEE\\xE2.lumevra"},
        {"overlong-\xC0\xAF-\xED\xA0\x80.lumevra", "overlong-\\xC0\\xAF-\\xED\\xA0\\x80.lumevra",
         "overlong-\\xC0\\xAF-\\xED\\xA0\\x80.lumevra"},
    };
    for (const Name &n : names)
        Put("class/" + n.file, "exercises/answers/one-missed.lumevra");

    EXPECT_EQ(CHECK_NOT_ALL_MET, Check({"class"}));
    std::vector<std::string> lines = ReportLines(Output);
    ASSERT_EQ(std::size(names) + 1, lines.size()) << "a name made a line of its own:\n" << Output;
    EXPECT_EQ(std::string::npos, Output.find('\x1B'));
    EXPECT_EQ(std::string::npos, Output.find('\r'));
    EXPECT_TRUE(IsUtf8(Output));
    for (const Name &n : names) {
        std::string line = "class/" + n.report + ": " + OneMissed;
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), line)) << line << "\n" << Output;
    }
    /* The table: UTF-8 whatever the bytes, each name read back by a CSV
     * reader as the docs say. */
    EXPECT_EQ(CHECK_NOT_ALL_MET, Check({"class"}, true));
    EXPECT_TRUE(IsUtf8(Output));
    // Passes over the three bytes ahead of the header row, which would otherwise become part of
    // its first cell. Row 0 is the header, so the names start at row 1; they are searched for, not
    // compared by position.
    std::vector<std::vector<std::string>> rows = ReadCsv(Output.substr(3));
    ASSERT_EQ(std::size(names) + 1, rows.size());
    std::vector<std::string> read;
    for (size_t i = 1; i < rows.size(); i++) {
        read.push_back(rows[i][0]);
        EXPECT_EQ("13", rows[i][1]);
    }
    for (const Name &n : names)
        EXPECT_NE(read.end(), std::find(read.begin(), read.end(), "class/" + n.table)) << n.table;
}

/* ---- A gradebook that is safe to open --------------------------------- */

TEST_F(ClassFolder, NamesThatASpreadsheetWouldRunComeOutAsTextAndTheRestAsBefore)
{
    /* Each character a spreadsheet starts a formula with, as a name's
     * first; and names as before, quoted only for what RFC 4180 quotes. */
    struct Name {
        // field is the raw CSV text. For ="x";1 the apostrophe goes in front, the inner quotes are
        // doubled and the whole is quoted. In a=1 the sign is not first, so the name stays bare.
        std::string file, field;
    } names[] = {
        {"=1+2.lumevra", "\"'=1+2.lumevra\""},
        {"+7(999)1234567.lumevra", "\"'+7(999)1234567.lumevra\""},
        {"-2+3.lumevra", "\"'-2+3.lumevra\""},
        {"@SUM(A1).lumevra", "\"'@SUM(A1).lumevra\""},
        {"\t=HYPERLINK(1).lumevra", "\"'\t=HYPERLINK(1).lumevra\""},
        {"\r=1.lumevra", "\"'\r=1.lumevra\""},
        {"=\"x\";1.lumevra", "\"'=\"\"x\"\";1.lumevra\""},
        {u8"Иванов.lumevra", u8"Иванов.lumevra"},
        {"a=1.lumevra", "a=1.lumevra"},
        {u8"Петрова;Анна.lumevra", u8"\"Петрова;Анна.lumevra\""},
        {u8"Сидоров, \"лучший\".lumevra", u8"\"Сидоров, \"\"лучший\"\".lumevra\""},
    };
    std::vector<const char *> arguments;
    for (const Name &n : names) {
        Put(n.file, "exercises/answers/met.lumevra");
        // The pointers refer to strings inside names, which must stay unchanged until Check
        // returns. Rows are expected in the order of these arguments, and -2+3.lumevra must pass
        // as an answer in spite of its leading hyphen.
        arguments.push_back(n.file.c_str());
    }
    Put("refused.lumevra", "exercises/answers/refused.lumevra");
    arguments.push_back("refused.lumevra");
    EXPECT_EQ(CHECK_NOT_ALL_MET, Check(arguments, true));

    /* The raw bytes: each row begins with its name's field, the count and
     * the verdicts follow; a refused answer has no count. */
    std::string verdicts;
    for (int i = 0; i < 14; i++)
        verdicts += u8";выполнено";
    // The first CR LF ends the header, so at is the start of the first answer's row. It advances
    // by the length expected, and the comparison of the refused row runs to the end of the output,
    // so nothing may follow that row.
    size_t at = Output.find("\r\n") + 2;
    for (const Name &n : names) {
        std::string row = n.field + ";14" + verdicts + u8";как в упражнении\r\n";
        EXPECT_EQ(row, Output.substr(at, row.size())) << n.file;
        at += row.size();
    }
    std::string reason = u8"Строка 3: неизвестное значение «WS_BOGUS» ключа «window.style».";
    std::string refused = "refused.lumevra;";
    for (int i = 0; i < 14; i++)
        refused += ";" + reason;
    refused += ";\r\n";
    EXPECT_EQ(refused, Output.substr(at));

    /* Read back: each dangerous name is text that begins with an
     * apostrophe, the others are as they were. */
    std::vector<std::vector<std::string>> rows = ReadCsv(Output.substr(3));
    ASSERT_EQ(std::size(names) + 2, rows.size());
    for (size_t i = 0; i < std::size(names); i++) {
        const std::string &file = names[i].file, &cell = rows[i + 1][0];
        // The names are not empty, which matters here: strchr also finds the terminating null, so
        // an empty name would count as dangerous.
        bool dangerous = strchr("=+-@\t\r", file[0]) != nullptr;
        EXPECT_EQ(dangerous ? "'" + file : file, cell);
        EXPECT_EQ(nullptr, strchr("=+-@\t\r", cell[0])) << cell;
    }
    EXPECT_EQ("", rows.back()[1]);
}

/* ---- Names Windows forbids -------------------------------------------- */

TEST_F(ClassFolder, TheNativePrinterReadsNamesWindowsForbids)
{
    const std::string name = u8"Иванов, \"Ваня\".lumevra";
    // Secures the premise first: without a name Windows forbids, the rest would show nothing. The
    // report gives the comma and the quotes as they are, since the quoting of fields belongs to
    // the table.
    ASSERT_TRUE(WindowsForbidsName(name.c_str()));
    Put(name, "exercises/answers/met.lumevra");
    EXPECT_EQ(CHECK_ALL_MET, Check({name.c_str()}));
    EXPECT_EQ(name + ": " + Met + "\n", ReportLines(Output)[0] + "\n");
}
