/* text_buffer_test.cpp: appends to the fixed text buffers never write past
 * them, whatever they are given; texts for string literals are written with
 * the escapes that keep the literal valid C and C++; and the longest
 * settings the dialogs can produce fit every buffer with room to spare.
 *
 * The small buffers here sit inside larger arrays filled with a guard byte,
 * so any byte written past the capacity shows; the sanitizer build also
 * catches writes past the program's own static buffers.
 */
#include "tests/native/support.h"

#include <string.h>

enum { GUARD = 0x7E, SLACK = 16 };

struct GuardedBuffer {
    char storage[128 + SLACK];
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
enum AppendKind { APPEND_TEXT, APPEND_INT, APPEND_LITERAL, APPEND_CRLF };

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
    case APPEND_CRLF: TextAppendCrLf(&g.buffer, c.text); break;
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
    {"LiteralOtherBytesStay", 32, "", APPEND_LITERAL, "\t'?\xC0\xFF\x7F ?a? ?", 0, "\t'?\xC0\xFF\x7F ?a? ?"},
    /* Line breaks, control bytes and trigraphs (a question mark after a
     * question mark is written ?\? in these sources too, so that they hold
     * no trigraph of their own). */
    {"LiteralLoneCr", 32, "", APPEND_LITERAL, "p\rq", 0, "p\\rq"},
    {"LiteralLf", 32, "", APPEND_LITERAL, "p\nq", 0, "p\\nq"},
    {"LiteralCrLf", 32, "", APPEND_LITERAL, "p\r\nq", 0, "p\\r\\nq"},
    {"LiteralCrAtTheEnd", 32, "", APPEND_LITERAL, "p\r", 0, "p\\r"},
    {"LiteralControlBytes", 32, "", APPEND_LITERAL, "\001\032\033", 0, "\\001\\032\\033"},
    {"LiteralControlBytesBesideDigits", 32, "", APPEND_LITERAL, "7\0018\0379", 0, "7\\0018\\0379"},
    {"LiteralEveryControlByteButTheTab", 128, "", APPEND_LITERAL,
     "\001\002\003\004\005\006\007\010\t\013\014\016\017\020\021"
     "\022\023\024\025\026\027\030\031\032\033\034\035\036\037", 0,
     "\\001\\002\\003\\004\\005\\006\\007\\010\t\\013\\014\\016\\017\\020\\021"
     "\\022\\023\\024\\025\\026\\027\\030\\031\\032\\033\\034\\035\\036\\037"},
    {"LiteralTrigraphBackslash", 32, "", APPEND_LITERAL, "?\?/", 0, "?\\?/"},
    {"LiteralTrigraphHash", 32, "", APPEND_LITERAL, "?\?=", 0, "?\\?="},
    {"LiteralThreeQuestionMarks", 32, "", APPEND_LITERAL, "?\?\?", 0, "?\\?\\?"},
    {"LiteralQuotedTrigraph", 32, "", APPEND_LITERAL, "\"?\?/\"", 0, "\\\"?\\?/\\\""},
    {"LiteralEveryTrigraph", 64, "", APPEND_LITERAL, "?\?=?\?(?\?)?\?<?\?>?\?'?\?!?\?-", 0,
     "?\\?=?\\?(?\\?)?\\?<?\\?>?\\?'?\\?!?\\?-"},
    {"LiteralMixed", 64, "", APPEND_LITERAL, "Окно \"?\?/\"\r\n\\\032", 0,
     "Окно \\\"?\\?/\\\"\\r\\n\\\\\\032"},
    /* Cut: an escape goes in whole or not at all, and the text ends there. */
    {"LiteralCut", 6, "", APPEND_LITERAL, "\"\"\"\"", 0, "\\\"\\\""},
    {"LiteralCutBeforeAnOctalEscape", 6, "", APPEND_LITERAL, "ab\001c", 0, "ab"},
    {"LiteralOctalEscapeFillsExactly", 7, "", APPEND_LITERAL, "ab\001c", 0, "ab\\001"},
    {"LiteralOctalEscapeFits", 8, "", APPEND_LITERAL, "ab\001c", 0, "ab\\001c"},
    {"LiteralCutBeforeAQuestionMarkEscape", 4, "", APPEND_LITERAL, "a?\?", 0, "a?"},
    {"LiteralOctalEscapeIntoAlmostFullBuffer", 6, "ab", APPEND_LITERAL, "\033", 0, "ab"},
    {"LiteralIntoFullBuffer", 3, "ab", APPEND_LITERAL, "\"", 0, "ab"},
    {"LiteralLongWithoutEscapes", 64, "", APPEND_LITERAL, "abcdefghijklmnopqrstuvwxyzАБВГДЕЖЗ", 0,
     "abcdefghijklmnopqrstuvwxyzАБВГДЕЖЗ"},
    {"LiteralEscapesAmongLongRuns", 64, "<", APPEND_LITERAL, "12345678\"2345678\\23456\"", 0,
     "<12345678\\\"2345678\\\\23456\\\""},
    {"LiteralEveryByteEscaped", 64, "", APPEND_LITERAL, "\"\\\"\\\"\\\"\\\"\\", 0,
     "\\\"\\\\\\\"\\\\\\\"\\\\\\\"\\\\\\\"\\\\"},
    {"LiteralCutAmongLongRuns", 16, "", APPEND_LITERAL, "abcdefgh\"jklmnop", 0, "abcdefgh\\\"jklmn"},
    /* Line ends for an edit control: CR LF whole, an existing CR LF kept. */
    {"CrLfEachLineEnd", 32, "", APPEND_CRLF, "\nодин\nдва\r\nтри\n", 0, "\r\nодин\r\nдва\r\nтри\r\n"},
    {"CrLfLoneCrKept", 16, "", APPEND_CRLF, "a\rb", 0, "a\rb"},
    {"CrLfCutBeforeTheLineEnd", 4, "ab", APPEND_CRLF, "\nc", 0, "ab"},
    {"CrLfFillsExactly", 5, "ab", APPEND_CRLF, "\nc", 0, "ab\r\n"},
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

/* Every option at its longest: all styles, both menus EXPERIMENTAL, a
 * parent, an event, transparent, extreme numbers, and the given caption and
 * display text. */
static void CommitLongestSettings(const std::string &text)
{
    Commit(ClassDialog, [] {
        SelectAll(WorkingCopy.classStyles, CLASS_STYLE_ROWS);
        SelectOnly(WorkingCopy.backgrounds, BACKGROUND_ROWS, 21);
        WorkingCopy.classMenuChoice = 1;
    });
    Commit(WindowDialog, [&] {
        SelectAll(WorkingCopy.windowStyles, WINDOW_STYLE_ROWS);
        SelectAll(WorkingCopy.exStyles, EX_STYLE_ROWS);
        strcpy(WorkingCopy.caption, text.c_str());
        WorkingCopy.position[0] = -2147483647;
        WorkingCopy.position[1] = -2147483647;
        WorkingCopy.position[2] = -2147483647;
        WorkingCopy.position[3] = -2147483647;
        WorkingCopy.parentChoice = 1;
        WorkingCopy.windowMenuChoice = 1;
    });
    Commit(DisplayDialog, [&] {
        strcpy(WorkingCopy.text, text.c_str());
        WorkingCopy.textX = -2147483647;
        WorkingCopy.textY = -2147483647;
        WorkingCopy.opaque = 0;
        WorkingCopy.transparent = 1;
        SelectOnly(WorkingCopy.events, 4, 3);
        SelectOnly(WorkingCopy.showCommands, SHOW_ROWS, 8);
    });
}

/* The longest settings with a 255-byte caption and text made of quotes
 * (each written as two bytes): each piece is complete and well inside its
 * buffer. */
TEST_F(GenerationTest, LongestReachableSettingsFitWithRoomToSpare)
{
    const std::string quotes(255, '"');
    CommitLongestSettings(quotes);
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

/* The densest literal a page can produce: 255 control bytes, each written
 * as a four-byte octal escape, in the caption and the display text, with
 * every other option at its longest. The 1020-byte literal stands whole in
 * the creation fragment and twice in the handler fragment, which end as
 * always, and the program text is whole. */
TEST_F(GenerationTest, TextsOfFourByteEscapesFitWhole)
{
    std::string text, escaped;
    for (int i = 0; i < 85; i++) {
        text += "\001\032\033";
        escaped += "\\001\\032\\033";
    }
    ASSERT_EQ(255u, text.size());
    ASSERT_EQ(1020u, escaped.size());
    CommitLongestSettings(text);
    EXPECT_STREQ(text.c_str(), committedCaption);
    EXPECT_STREQ(text.c_str(), committedText);

    const std::string creation = TextOf(CreateFragment);
    EXPECT_NE(std::string::npos, creation.find("\r\n\t\t\"" + escaped + "\",\r\n\t\tWS_BORDER"));
    EXPECT_EQ("\t\tNULL);\r\n", creation.substr(creation.size() - 10));
    EXPECT_EQ(14u, SplitLines(creation).size());

    const std::string handler = TextOf(HandlerFragment);
    const std::string drawn = ", \"" + escaped + "\", 255);\r\n";
    size_t first = handler.find("\t\t\tTextOut(hDC, -2147483647, -2147483647" + drawn);
    ASSERT_NE(std::string::npos, first) << "command block";
    EXPECT_NE(std::string::npos, handler.find("\t\tTextOut(hDC, -2147483647, -2147483647" + drawn, first + drawn.size()))
        << "event block";
    EXPECT_EQ("\t\tbreak;\r\n\r\n", handler.substr(handler.size() - 12));
    EXPECT_EQ(13u + 8u, SplitLines(handler).size());

    const TextBuffer *fragments[] = {&CreateFragment, &HandlerFragment, &SourceText};
    for (const TextBuffer *f : fragments) {
        EXPECT_LT(f->length, f->capacity - 1) << "room to spare";
        EXPECT_EQ(f->length, TextLength(f->text));
    }
    const std::string source = TextOf(SourceText);
    EXPECT_EQ(TextOf(ClassFragment).size() + creation.size() + handler.size() + TextOf(ShowFragment).size() +
                  strlen(SourceHeader) + strlen(SourceMiddle) + strlen(SourceTail),
              source.size());
    EXPECT_EQ(std::string(SourceTail), source.substr(source.size() - strlen(SourceTail)));
}

/* Texts far longer than any page can enter (1023 quotes each, written as
 * 2046 bytes, twice in the handler): the fragments are cut at their
 * capacity, zero-terminated, and nothing is written past any buffer. */
TEST_F(GenerationTest, OverlongTextsAreCutNeverOverflow)
{
    Commit(WindowDialog, [] {
        memset(WorkingCopy.caption, '"', sizeof WorkingCopy.caption);
        WorkingCopy.windowMenuChoice = 1;
        SelectAll(WorkingCopy.windowStyles, WINDOW_STYLE_ROWS);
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
