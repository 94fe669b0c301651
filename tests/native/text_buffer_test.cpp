/* text_buffer_test.cpp: appends to the fixed text buffers never write past
 * them, whatever they are given, and the longest settings the dialogs can
 * produce fit every buffer with room to spare.
 *
 * The small buffers here sit inside larger arrays filled with a guard byte,
 * so any byte written past the capacity shows; the sanitizer build also
 * catches writes past the program's own static buffers.
 */
#include "tests/native/support.h"

#include <string.h>

enum { GUARD = 0x7E, SLACK = 16 };

struct GuardedBuffer {
    char storage[64 + SLACK];
    TextBuffer buffer;

    explicit GuardedBuffer(uint32_t capacity)
    {
        memset(storage, GUARD, sizeof storage);
        buffer.text = storage;
        buffer.capacity = capacity;
        buffer.length = 0;
        storage[0] = '\0';
    }

    bool GuardIntact() const
    {
        for (size_t i = buffer.capacity; i < sizeof storage; i++)
            if ((unsigned char)storage[i] != GUARD)
                return false;
        return true;
    }
};

/* What is appended, and what the buffer must then hold. */
enum AppendKind { APPEND_TEXT, APPEND_INT, APPEND_LITERAL };

struct AppendCase {
    const char *name;
    uint32_t capacity;
    const char *start;      /* TextSet first */
    AppendKind kind;
    const char *text;
    int32_t number;
    const char *expected;
};

class TextAppends : public ::testing::TestWithParam<AppendCase> {};

TEST_P(TextAppends, StopAtTheCapacity)
{
    const AppendCase &c = GetParam();
    GuardedBuffer g(c.capacity);
    TextSet(&g.buffer, c.start);
    switch (c.kind) {
    case APPEND_TEXT: TextAppend(&g.buffer, c.text); break;
    case APPEND_INT: TextAppendInt(&g.buffer, c.number); break;
    case APPEND_LITERAL: TextAppendLiteral(&g.buffer, c.text); break;
    }
    EXPECT_EQ(std::string(c.expected), std::string(g.buffer.text));
    EXPECT_EQ(strlen(c.expected), g.buffer.length);
    EXPECT_LT(g.buffer.length, g.buffer.capacity);
    EXPECT_TRUE(g.GuardIntact()) << "written past the capacity";
}

static const AppendCase AppendCases[] = {
    {"TextFits", 8, "ab", APPEND_TEXT, "cde", 0, "abcde"},
    {"TextFillsExactly", 8, "ab", APPEND_TEXT, "cdefg", 0, "abcdefg"},
    {"TextCut", 8, "ab", APPEND_TEXT, "cdefghijkl", 0, "abcdefg"},
    {"TextIntoFullBuffer", 4, "abc", APPEND_TEXT, "d", 0, "abc"},
    {"SetCut", 4, "abcdefgh", APPEND_TEXT, "", 0, "abc"},
    {"OneByteBuffer", 1, "abc", APPEND_TEXT, "def", 0, ""},
    {"IntFits", 16, "", APPEND_INT, 0, -2147483647 - 1, "-2147483648"},
    {"IntZero", 4, "", APPEND_INT, 0, 0, "0"},
    {"IntLargest", 16, "=", APPEND_INT, 0, 2147483647, "=2147483647"},
    {"IntCut", 5, "", APPEND_INT, 0, -123456, "-123"},
    {"IntIntoFullBuffer", 3, "ab", APPEND_INT, 0, 7, "ab"},
    {"LiteralEscapes", 32, "", APPEND_LITERAL, "a\"b\\c", 0, "a\\\"b\\\\c"},
    {"LiteralOtherBytesStay", 32, "", APPEND_LITERAL, "\t'?\xC0\xFF", 0, "\t'?\xC0\xFF"},
    {"LiteralCut", 6, "", APPEND_LITERAL, "\"\"\"\"", 0, "\\\"\\\"\\"},
    {"LiteralIntoFullBuffer", 3, "ab", APPEND_LITERAL, "\"", 0, "ab"},
    {"LiteralLongWithoutEscapes", 64, "", APPEND_LITERAL, "abcdefghijklmnopqrstuvwxyzАБВГДЕЖЗ", 0,
     "abcdefghijklmnopqrstuvwxyzАБВГДЕЖЗ"},
    {"LiteralEscapesAmongLongRuns", 64, "<", APPEND_LITERAL, "12345678\"2345678\\23456\"", 0,
     "<12345678\\\"2345678\\\\23456\\\""},
    {"LiteralEveryByteEscaped", 64, "", APPEND_LITERAL, "\"\\\"\\\"\\\"\\\"\\", 0,
     "\\\"\\\\\\\"\\\\\\\"\\\\\\\"\\\\\\\"\\\\"},
    {"LiteralCutAmongLongRuns", 16, "", APPEND_LITERAL, "abcdefgh\"jklmnop", 0, "abcdefgh\\\"jklmn"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextAppends, ::testing::ValuesIn(AppendCases),
                         [](const ::testing::TestParamInfo<AppendCase> &info) { return std::string(info.param.name); });

TEST(TextBuffers, LengthAndClear)
{
    EXPECT_EQ(0u, TextLength(""));
    EXPECT_EQ(15u, TextLength("Выводимый текст"));
    GuardedBuffer g(16);
    GuardedBuffer other(16);
    TextSet(&g.buffer, "abc");
    TextSet(&other.buffer, "def");
    TextAppendBuffer(&g.buffer, &other.buffer);
    EXPECT_STREQ("abcdef", g.buffer.text);
    EXPECT_EQ(6u, g.buffer.length);
    TextClear(&g.buffer);
    EXPECT_STREQ("", g.buffer.text);
    EXPECT_EQ(0u, g.buffer.length);
    EXPECT_TRUE(g.GuardIntact());
}

/* Every option at its longest: all styles, 255-byte caption and text made
 * of quotes (each written as two bytes), both menus EXPERIMENTAL, an event,
 * transparent. Each piece is complete and well inside its buffer. */
TEST_F(GenerationTest, LongestReachableSettingsFitWithRoomToSpare)
{
    const std::string quotes(255, '"');
    Commit(ClassDialog, [] {
        for (int i = 0; i < CLASS_STYLE_ROWS; i++)
            WorkingCopy.classStyles[i] = 1;
        SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 21);
        WorkingCopy.classMenuChoice = 1;
    });
    Commit(WindowDialog, [&] {
        for (int i = 0; i < WINDOW_STYLE_ROWS; i++)
            WorkingCopy.windowStyles[i] = 1;
        for (int i = 0; i < EX_STYLE_ROWS; i++)
            WorkingCopy.exStyles[i] = 1;
        strcpy(WorkingCopy.caption, quotes.c_str());
        WorkingCopy.position[0] = -2147483647;
        WorkingCopy.position[1] = -2147483647;
        WorkingCopy.position[2] = -2147483647;
        WorkingCopy.position[3] = -2147483647;
        WorkingCopy.parentChoice = 1;
        WorkingCopy.windowMenuChoice = 1;
    });
    Commit(DisplayDialog, [&] {
        strcpy(WorkingCopy.text, quotes.c_str());
        WorkingCopy.textX = -2147483647;
        WorkingCopy.textY = -2147483647;
        WorkingCopy.opaque = 0;
        WorkingCopy.transparent = 1;
        SelectOnly(WorkingCopy.events, 4, 3);
        SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, 8);
    });
    const TextBuffer *fragments[] = {&ClassFragment, &CreateFragment, &ShowFragment, &HandlerFragment,
                                     &WindowStyleExpression, &ExStyleExpression};
    for (const TextBuffer *f : fragments)
        EXPECT_LT(f->length, f->capacity / 2);
    EXPECT_LT(SourceText.length, SourceText.capacity / 2);

    const std::string escaped = [&] {
        std::string e;
        for (size_t i = 0; i < quotes.size(); i++)
            e += "\\\"";
        return e;
    }();
    std::string source = TextOf(SourceText);
    EXPECT_EQ(std::string(SourceTail), source.substr(source.size() - strlen(SourceTail)));
    EXPECT_NE(std::string::npos, TextOf(CreateFragment).find("\t\t\"" + escaped + "\",\r\n"));
    EXPECT_NE(std::string::npos, TextOf(HandlerFragment).find("\"" + escaped + "\", 255);\r\n"));
    EXPECT_EQ(13u + 8u, SplitLines(TextOf(HandlerFragment)).size());
    EXPECT_EQ(14u, SplitLines(TextOf(CreateFragment)).size());
}

/* Texts far longer than any page can enter (1023 quotes each, written as
 * 2046 bytes, twice in the handler): the fragments are cut at their
 * capacity, zero-terminated, and nothing is written past any buffer. */
TEST_F(GenerationTest, OverlongTextsAreCutNeverOverflow)
{
    Commit(WindowDialog, [] {
        memset(WorkingCopy.caption, '"', sizeof WorkingCopy.caption);
        WorkingCopy.windowMenuChoice = 1;
        for (int i = 0; i < WINDOW_STYLE_ROWS; i++)
            WorkingCopy.windowStyles[i] = 1;
    });
    Commit(DisplayDialog, [] {
        memset(WorkingCopy.text, '\\', sizeof WorkingCopy.text);
        WorkingCopy.opaque = 0;
        WorkingCopy.transparent = 1;
        SelectOnly(WorkingCopy.events, 4, 1);
    });
    EXPECT_EQ(1023u, TextLength(committedCaption));
    EXPECT_EQ(1023u, TextLength(committedText));
    /* The creation fragment still fits; the handler does not and is cut. */
    EXPECT_EQ(std::string("\tNULL);\r\n"), TextOf(CreateFragment).substr(CreateFragment.length - 9));
    EXPECT_EQ(HandlerFragment.capacity - 1, HandlerFragment.length);
    EXPECT_EQ(HandlerFragment.length, TextLength(HandlerFragment.text));
    EXPECT_LT(SourceText.length, SourceText.capacity);
    EXPECT_EQ(SourceText.length, TextLength(SourceText.text));
    std::vector<FakeCall> texts = FakeActionsOf(FAKE_SET_WINDOW_TEXT);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(TextOf(SourceText), texts.back().text);
}
