/* paths_test.cpp: the names both printers and the program refuse before
 * they open anything (device names of Windows, a process's own streams),
 * and the arguments of print mode, which lumevra.exe /print and
 * lumevra-print read alike.
 */
#include "paths/paths.h"

#include <string.h>

#include <gtest/gtest.h>

#include "printmode/print.h"

// One row of the table: a path and the exact verdict expected for it. The refusal kind is
// compared, so a stream taken for a device name fails the test just as an accepted one would.
struct NamedPath {
    const char *path;
    PathRefusal refusal;
};

/* Device names in any case, with any extension, in any folder, and names
 * that only look like them. */
static const NamedPath NamedPaths[] = {
    {"aux", PATH_DEVICE_NAME},
    {"aux.lumevra", PATH_DEVICE_NAME},
    {"AUX.lumevra", PATH_DEVICE_NAME},
    {"Con.tar.gz", PATH_DEVICE_NAME},
    {"nul.lumevra", PATH_DEVICE_NAME},
    {"prn", PATH_DEVICE_NAME},
    {"com1.lumevra", PATH_DEVICE_NAME},
    {"COM9", PATH_DEVICE_NAME},
    {"lpt1.txt", PATH_DEVICE_NAME},
    {"conin$", PATH_DEVICE_NAME},
    {"CONOUT$.x", PATH_DEVICE_NAME},
    {"aux .lumevra", PATH_DEVICE_NAME},
    {"folder/aux.lumevra", PATH_DEVICE_NAME},
    {"C:\\work\\nul.lumevra", PATH_DEVICE_NAME},
    {"Z:con", PATH_DEVICE_NAME},
    {"/dev/stdin", PATH_STANDARD_STREAM},
    {"/dev/stdout", PATH_STANDARD_STREAM},
    {"/dev/fd/0", PATH_STANDARD_STREAM},
    {"/dev/fd/63", PATH_STANDARD_STREAM},
    {"/proc/self/fd/3", PATH_STANDARD_STREAM},
    {"", PATH_EMPTY},
    {"auxiliary.lumevra", PATH_ACCEPTED},
    {"aux/settings.lumevra", PATH_ACCEPTED},
    {"com0.lumevra", PATH_ACCEPTED},
    {"com10.lumevra", PATH_ACCEPTED},
    {"lpt.lumevra", PATH_ACCEPTED},
    {"null", PATH_ACCEPTED},
    {"my aux.lumevra", PATH_ACCEPTED},
    {".aux", PATH_ACCEPTED},
    {"/dev/fd/", PATH_ACCEPTED},
    {"/dev/fd/x", PATH_ACCEPTED},
    {"/dev/stdin2", PATH_ACCEPTED},
    {"-", PATH_ACCEPTED},
    {"\xC3\xBC.lumevra", PATH_ACCEPTED},
};

class PathNames : public ::testing::TestWithParam<NamedPath> {};

// The rows fix how a name is judged. The part before the first dot counts, so "Con.tar.gz" is
// refused while ".aux" passes. Spaces before that dot are dropped, so "aux .lumevra" is refused.
// The last part of the path alone matters, so "aux/settings.lumevra" passes. The digit must be a
// single one from 1 to 9, so com0 and com10 pass.
TEST_P(PathNames, AreRefusedByNameExactlyWhenTheyMustBe)
{
    const NamedPath &c = GetParam();
    EXPECT_EQ(c.refusal, RefusedPathName(c.path)) << "«" << c.path << "»";
    // An accepted path has no message to check. For a refusal the first character is read
    // directly, so PathRefusalMessage has to return a real string with some text in it.
    if (c.refusal != PATH_ACCEPTED) {
        EXPECT_NE('\0', PathRefusalMessage(c.refusal)[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PathNames, ::testing::ValuesIn(NamedPaths));

// A plain TEST may share its name with the parameterised fixture above, because those tests run
// under the suite name "Table/PathNames". Only the words that tell the user how to go on are
// sought here, so the rest of each message can be reworded freely.
TEST(PathNames, EachRefusalSaysWhatToDo)
{
    EXPECT_NE(nullptr, strstr(PathRefusalMessage(PATH_STANDARD_STREAM), "«-»"));
    EXPECT_NE(nullptr, strstr(PathRefusalMessage(PATH_DEVICE_NAME), "другое имя"));
    EXPECT_NE(nullptr, strstr(NotARegularFileMessage, "«-»"));
}

/* ---- The arguments of print mode ------------------------------------ */

struct PrintArguments {
    // The arguments without the program name, so a caller has to skip argv[0]. In the empty row
    // the count is 0 and data() may be null, so the parser must not read through the pointer then.
    std::vector<const char *> arguments;
    PrintCommand command;
    const char *path;   /* null: none */
    // True for a lone "-" and for no other row. After "--" the same "-" is an ordinary file name,
    // and the flag stays false while the path is still "-".
    bool fromStandardInput;
};

class PrintArgumentParsing : public ::testing::TestWithParam<PrintArguments> {};

TEST_P(PrintArgumentParsing, AsBothPrintersReadThem)
{
    const PrintArguments &c = GetParam();
    PrintRequest request;
    ParsePrintArguments((int)c.arguments.size(), c.arguments.data(), &request);
    EXPECT_EQ(c.command, request.command);
    // Path and flag are compared only when there is a program to print. In the usage and
    // bad-argument rows the null and false are fillers and say nothing about what the parser
    // leaves there.
    if (c.command == PRINT_PROGRAM) {
        if (c.path == nullptr) {
            EXPECT_EQ(nullptr, request.path);
        } else {
            ASSERT_NE(nullptr, request.path);
            EXPECT_STREQ(c.path, request.path);
        }
        EXPECT_EQ(c.fromStandardInput, request.fromStandardInput);
    }
}

// "--" ends the options, so {"--", "--help"} prints a file called "--help". A leading dash alone
// does not make an option: "-dash.lumevra" is a path. The count matters as well: {"--help", "a"}
// is a bad command line and not a request for help.
INSTANTIATE_TEST_SUITE_P(
    Table, PrintArgumentParsing,
    ::testing::Values(PrintArguments{{}, PRINT_PROGRAM, nullptr, false},
                      PrintArguments{{"a.lumevra"}, PRINT_PROGRAM, "a.lumevra", false},
                      PrintArguments{{"-"}, PRINT_PROGRAM, "-", true},
                      PrintArguments{{"-dash.lumevra"}, PRINT_PROGRAM, "-dash.lumevra", false},
                      PrintArguments{{"--", "-x"}, PRINT_PROGRAM, "-x", false},
                      PrintArguments{{"--", "--help"}, PRINT_PROGRAM, "--help", false},
                      PrintArguments{{"--", "-"}, PRINT_PROGRAM, "-", false},
                      PrintArguments{{"--"}, PRINT_PROGRAM, nullptr, false},
                      PrintArguments{{"--help"}, PRINT_USAGE, nullptr, false},
                      PrintArguments{{"-h"}, PRINT_USAGE, nullptr, false},
                      PrintArguments{{"a", "b"}, PRINT_BAD_ARGUMENTS, nullptr, false},
                      PrintArguments{{"--", "a", "b"}, PRINT_BAD_ARGUMENTS, nullptr, false},
                      PrintArguments{{"--help", "a"}, PRINT_BAD_ARGUMENTS, nullptr, false}));

/* ---- Names Windows forbids -------------------------------------------- */

struct ForbiddenName {
    const char *path;
    bool forbidden;
};

/* Each character Windows forbids, in the name and in a folder, a trailing
 * dot or space, and what only looks like them: a drive, the prefixes of
 * long paths, "." and "..", dots and spaces inside a name. */
static const ForbiddenName ForbiddenNames[] = {
    {"Иванов, \"Ваня\".lumevra", true},
    {"a*.lumevra", true},
    {"ab:c.lumevra", true},
    {"class/a:b.lumevra", true},
    {"a<b.lumevra", true},
    {"a>b.lumevra", true},
    {"a?b.lumevra", true},
    {"a|b.lumevra", true},
    {"a\nb.lumevra", true},
    {"a\x1B[31mb.lumevra", true},
    {"a\x7F.lumevra", true},
    {"answer.", true},
    {"answer ", true},
    {"folder./answer.lumevra", true},
    {"folder /answer.lumevra", true},
    {"/tmp/a|b/answer.lumevra", true},
    {"C:\\class\\a\"b.lumevra", true},
    {"Иванов, Ваня.lumevra", false},
    {"C:\\class\\answer.lumevra", false},
    {"Z:answer.lumevra", false},
    {"\\\\?\\C:\\class\\answer.lumevra", false},
    {"\\\\.\\C:\\answer.lumevra", false},
    {"./answer.lumevra", false},
    {"../class/answer.lumevra", false},
    {"class/", false},
    {"a. b.lumevra", false},
    {"a b.c d.lumevra", false},
    {"\xFF\xFE.lumevra", false},
    {"", false},
};

class WindowsNames : public ::testing::TestWithParam<ForbiddenName> {};

// A colon is allowed only as part of a drive, so "Z:answer.lumevra" passes and "ab:c.lumevra" does
// not. The empty path is not forbidden here, though RefusedPathName answers PATH_EMPTY for it, so
// neither check can stand in for the other.
TEST_P(WindowsNames, AreForbiddenAsWindowsForbidsThem)
{
    const ForbiddenName &c = GetParam();
    EXPECT_EQ(c.forbidden, WindowsForbidsName(c.path)) << "«" << c.path << "»";
}

INSTANTIATE_TEST_SUITE_P(Table, WindowsNames, ::testing::ValuesIn(ForbiddenNames));

TEST(WindowsNames, TheRefusalSaysItIsWindowsThatForbidsTheName)
{
    EXPECT_NE(nullptr, strstr(WindowsForbiddenNameMessage, "Windows не допускает"));
    // The list of characters is sought as one string, so its order and the single spaces between
    // the characters are part of what is tested.
    EXPECT_NE(nullptr, strstr(WindowsForbiddenNameMessage, "\" * : < > ? |"));
    EXPECT_NE(nullptr, strstr(WindowsForbiddenNameMessage, "точкой или пробелом"));
}

/* ---- Patterns and folders of answers ---------------------------------- */

struct PatternCase {
    const char *name;
    const char *pattern;
    bool matches;
};

// A pattern has to cover the whole name, so "*.lumevra" does not match a name ending in ".bak".
// "*" may take nothing: "aaa" matches "*a*a*a*" only if each star is empty. "?" takes one
// character, be it a two-byte Cyrillic letter or a stray byte such as 0xFF. A leading dot must be
// written out in the pattern.
static const PatternCase Patterns[] = {
    {"ivanov.lumevra", "*.lumevra", true},
    {"IVANOV.LUMEVRA", "*.lumevra", true},
    {"ivanov.lumevra.bak", "*.lumevra", false},
    {"ivanov.lumevr", "*.lumevra", false},
    {".hidden.lumevra", "*.lumevra", false},
    {".hidden.lumevra", ".*.lumevra", true},
    {"a1.lumevra", "a?.lumevra", true},
    {"a12.lumevra", "a?.lumevra", false},
    {"a.lumevra", "a?.lumevra", false},
    {"яблоко.lumevra", "?блоко.lumevra", true},
    {"\xFF" "b.lumevra", "?b.lumevra", true},
    {"group-1-ivanov.lumevra", "group-*-*.lumevra", true},
    {"group-1.lumevra", "group-*-*.lumevra", false},
    {"aaa", "*a*a*a*", true},
    {"aa", "*a*a*a*", false},
    {"anything", "*", true},
    {"", "*", true},
    {"x", "", false},
};

TEST(AnswerPatterns, MatchAsTheDocsSay)
{
    for (const PatternCase &c : Patterns)
        EXPECT_EQ(c.matches, NameMatchesPattern(c.name, c.pattern)) << "«" << c.name << "» «" << c.pattern << "»";
}

TEST(AnswerPatterns, AreOnlyInTheLastPartAndTheFolderPartEndsAtItsSeparator)
{
    struct Case {
        const char *path;
        // The length in bytes of the folder part with its separator, which is also where the name
        // begins. For "\\\\?\\C:\\class\\*.lumevra" that is 4 for the prefix, 3 for the drive and
        // its backslash and 6 for "class\\", so 13.
        uint32_t folder;
        bool inName, inFolder;
    } cases[] = {
        {"*.lumevra", 0, true, false},
        {"class/*.lumevra", 6, true, false},
        {"C:\\class\\a?.lumevra", 9, true, false},
        {"C:*.lumevra", 2, true, false},
        {"\\\\?\\C:\\class\\*.lumevra", 13, true, false},
        {"cl*ss/answer.lumevra", 6, false, true},
        {"cl?ss/*.lumevra", 6, true, true},
        {"class/answer.lumevra", 6, false, false},
        {"class/", 6, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.folder, FolderPartLength(c.path)) << c.path;
        EXPECT_EQ(c.inName, NameHasPattern(c.path)) << c.path;
        EXPECT_EQ(c.inFolder, FolderHasPattern(c.path)) << c.path;
    }
}

// The extension has to end the name and needs its dot, so "ivanov.lumevra~" and "lumevra" are left
// out. ".lumevra" counts as a hidden file and not as a settings file with an empty name.
TEST(AnswerPatterns, AFolderGivesItsSettingsFilesInAnyCaseButHiddenOnes)
{
    EXPECT_TRUE(IsAnswerFileName("ivanov.lumevra"));
    EXPECT_TRUE(IsAnswerFileName("Petrova.LUMEVRA"));
    EXPECT_TRUE(IsAnswerFileName("x.Lumevra"));
    EXPECT_FALSE(IsAnswerFileName(".lumevra"));
    EXPECT_FALSE(IsAnswerFileName(".ivanov.lumevra"));
    EXPECT_FALSE(IsAnswerFileName("ivanov.lumevra~"));
    EXPECT_FALSE(IsAnswerFileName("ivanov.txt"));
    EXPECT_FALSE(IsAnswerFileName("lumevra"));
}
