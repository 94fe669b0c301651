/* support.cpp: the shared fixture and helpers of the native tests (see
 * support.h). */
#include "tests/native/support.h"

#include "tests/common/file_bytes.h"

#include <stdio.h>
#include <string.h>

#ifndef LUMEVRA_FIXTURE_DIR
#error "LUMEVRA_FIXTURE_DIR names the folder of the test fixtures"
#endif

// The order matters: the fake is reset before anything runs against it, both records are zeroed
// before InitSettings fills in defaults, and the call record is emptied last, so a test sees only
// the calls it causes itself.
void ResetProgramState()
{
    FakeReset();
    memset(&WorkingCopy, 0, sizeof WorkingCopy);
    memset(&ExperimentalClassRecord, 0, sizeof ExperimentalClassRecord);
    activeDialog = NoDialog;
    currentPage = 0;
    InitSettings();
    BuildStartupSource();
    FakeClearCalls();
}

void GenerationTest::SetUp()
{
    ResetProgramState();
}

void Commit(ParamDialogKind kind, const std::function<void()> &edit)
{
    activeDialog = kind;
    SnapshotSettings();
    // The default argument is an empty std::function, and calling one throws
    // std::bad_function_call; the check lets a test accept a dialog unchanged.
    if (edit)
        edit();
    CommitSettings();
}

// Here edit must not be empty. No commit follows, so on return activeDialog is still kind and the
// edits are still in WorkingCopy.
void OpenAndCancel(ParamDialogKind kind, const std::function<void()> &edit)
{
    activeDialog = kind;
    SnapshotSettings();
    edit();
}

void SelectOnly(int32_t *flags, int count, int row)
{
    // A row outside 0 to count - 1 matches nothing and leaves every flag clear.
    for (int i = 0; i < count; i++)
        flags[i] = i == row ? 1 : 0;
}

void SelectNone(int32_t *flags, int count)
{
    for (int i = 0; i < count; i++)
        flags[i] = 0;
}

void SelectAll(int32_t *flags, int count)
{
    for (int i = 0; i < count; i++)
        flags[i] = 1;
}

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string out;
    for (const std::string &line : lines)
        out += line + "\r\n";
    return out;
}

std::string Lines(const std::vector<std::string> &lines)
{
    std::string out;
    for (const std::string &line : lines)
        out += line + "\r\n";
    return out;
}

// "a\r\nb" gives "a", "b" and false; "a\r\n" gives "a" and true; an empty text gives no lines and
// true. A lone CR or LF stays inside its line.
std::vector<std::string> SplitLines(const std::string &text, bool *complete)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (complete)
        *complete = start == text.size();
    if (start != text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string TextOf(const TextBuffer &buffer)
{
    // A mismatch is recorded but does not end the test; the string returned follows the tracked
    // length.
    EXPECT_EQ(buffer.length, (uint32_t)strlen(buffer.text)) << "tracked length differs from the text";
    return std::string(buffer.text, buffer.length);
}

std::string ReadFixture(const char *name)
{
    std::string path = std::string(LUMEVRA_FIXTURE_DIR) + "/" + name;
    std::string bytes;
    // The failure is not fatal either, so the caller goes on with whatever bytes holds.
    if (!ReadFileBytes(path.c_str(), &bytes))
        ADD_FAILURE() << "cannot read fixture " << path;
    return bytes;
}

std::string Decimal(long long n)
{
    // The longest value, -9223372036854775808, takes 20 characters and the terminator.
    char digits[32];
    snprintf(digits, sizeof digits, "%lld", n);
    return digits;
}

void ExpectDefaultCreationValues()
{
    EXPECT_STREQ("ExperimentalClass", CreateParams.lpClassName);
    EXPECT_EQ(0x00CF0000u, CreateParams.dwStyle);
    EXPECT_EQ(0u, CreateParams.dwExStyle);
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.x);
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.y);
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.nWidth);
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.nHeight);
    EXPECT_EQ(1, CreateParams.nCmdShow);
    EXPECT_EQ((WinHandle)0, CreateParams.hWndParent);
    EXPECT_EQ((WinHandle)0, CreateParams.hMenu);
    EXPECT_EQ(0, CreateParams.menuLoaded);
    EXPECT_EQ((void *)0, CreateParams.lpParam);
    EXPECT_EQ(0, windowMenuExperimental);
}

/* A CSV reader as RFC 4180 reads it, with ';' between fields. */
std::vector<std::vector<std::string>> ReadCsv(const std::string &text)
{
    // Starting with one row of one empty field keeps rows.back().back() valid from the first byte.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // Taken anew on each pass, since adding a field or row may move the strings.
        std::string &field = rows.back().back();
        // A quote opens a quoted field only at its start; in a"b it is an ordinary character.
        // Inside quotes ';' and CR LF are plain text and a doubled quote gives one, so "x""y;z"
        // reads as x"y;z.
        if (c == '"' && field.empty()) {
            for (i++; i < text.size(); i++) {
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"')
                    field += text[++i];
                else if (text[i] == '"')
                    break;
                else
                    field += text[i];
            }
            i++;
        } else if (c == ';') {
            rows.back().emplace_back();
            i++;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.emplace_back(1);
            i += 2;
        } else {
            field += c;
            i++;
        }
    }
    // The CR LF after the last row has already opened another one; it is dropped here, and an
    // empty text yields no rows.
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}
