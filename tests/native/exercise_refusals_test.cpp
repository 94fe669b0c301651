/* exercise_refusals_test.cpp: the bad exercises of
 * tests/fixtures/exercises/refusals, each refused whole with its line and
 * its own reason, as the table of bad exercises in docs/exercises.md gives
 * them (messages.txt beside the files); and every message of that table is
 * the message of one of these files, so the table cannot promise a refusal
 * that no file shows. A constant required by one key and forbidden by the
 * other is "и требуется, и запрещена" in all three style words; only a
 * constant written twice in one key is "указана дважды".
 */
#include "exercise/exercise.h"

#include <string.h>

#include <string>
#include <vector>

#include "settingsfile/settingsfile.h"
#include "tests/common/file_bytes.h"
#include "tests/native/support.h"

namespace {

const std::string RefusalsFolder = std::string(LUMEVRA_FIXTURE_DIR) + "/exercises/refusals/";

struct DocumentedRefusal {
    std::string file;
    std::string message;   /* UTF-8 */
};

/* The lines of a text, without their line ends. */
std::vector<std::string> TextLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

/* messages.txt: "FILE: MESSAGE" lines, comments left out. */
std::vector<DocumentedRefusal> ExpectedRefusals()
{
    std::vector<DocumentedRefusal> refusals;
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes((RefusalsFolder + "messages.txt").c_str(), &bytes));
    for (const std::string &line : TextLines(bytes)) {
        if (line.empty() || line[0] == '#')
            continue;
        size_t colon = line.find(".lumevra: ");
        EXPECT_NE(std::string::npos, colon) << line;
        if (colon == std::string::npos)
            continue;
        refusals.push_back({line.substr(0, colon + 8), line.substr(colon + 10)});
    }
    return refusals;
}

/* The quoted messages of the table under "## Bad exercises" in
 * docs/exercises.md: "| WHAT | "MESSAGE" |". */
std::vector<std::string> DocumentedMessages()
{
    std::vector<std::string> messages;
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes((std::string(LUMEVRA_FIXTURE_DIR) + "/../../docs/exercises.md").c_str(), &bytes));
    bool inSection = false;
    for (const std::string &line : TextLines(bytes)) {
        if (line.compare(0, 3, "## ") == 0)
            inSection = line == "## Bad exercises";
        if (!inSection || line.empty() || line[0] != '|')
            continue;
        size_t open = line.find(" | \"");
        size_t close = line.rfind("\" |");
        if (open != std::string::npos && close != std::string::npos && close > open + 4)
            messages.push_back(line.substr(open + 4, close - open - 4));
    }
    return messages;
}

/* The program's message (code page 1251) in UTF-8. */
std::string Utf8Message(const char *message)
{
    static char bytes[2048];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    AppendUtf8OfCp1251(&out, message, (uint32_t)strlen(message));
    return std::string(out.text, out.length);
}

}  // namespace

TEST(ExerciseRefusals, EachBadExerciseIsRefusedWithItsOwnReasonAndLine)
{
    const std::vector<DocumentedRefusal> refusals = ExpectedRefusals();
    ASSERT_FALSE(refusals.empty()) << "messages.txt lists no file";
    for (const DocumentedRefusal &r : refusals) {
        SCOPED_TRACE(r.file);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes((RefusalsFolder + r.file).c_str(), &bytes)) << "no such fixture";
        static SettingsImage image;
        static Exercise exercise;
        static SettingsFileError error;
        ASSERT_FALSE(ParseExerciseFile(bytes.data(), (uint32_t)bytes.size(), &image, &exercise, &error))
            << "the exercise was taken";
        EXPECT_EQ(r.message, Utf8Message(error.message));
        /* The line the message names is the one the error holds. */
        EXPECT_EQ(0u, r.message.find(u8"Строка " + std::to_string(error.line) + ": ")) << r.message;
    }
}

TEST(ExerciseRefusals, EveryMessageOfTheDocumentedTableIsAFixturesOwn)
{
    const std::vector<std::string> documented = DocumentedMessages();
    ASSERT_FALSE(documented.empty()) << "docs/exercises.md has no table of bad exercises with messages";
    const std::vector<DocumentedRefusal> refusals = ExpectedRefusals();
    for (const std::string &message : documented) {
        bool found = false;
        for (const DocumentedRefusal &r : refusals)
            found = found || r.message == message;
        EXPECT_TRUE(found) << "no file of tests/fixtures/exercises/refusals is refused with: " << message;
    }
}
