/* readout_test.cpp: the text of "Свойства окна": each bit of a style word
 * named by the option tables and marked, the hints of the known pitfalls,
 * the readout of a window and of a failed attempt, and the message log's
 * names and lines. */
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "readout/readout.h"
#include "settings/options.h"
#include "tests/native/support.h"

namespace {

struct Text {
    char buffer[16384];
    TextBuffer out = {buffer, sizeof buffer, 0};
    Text() { TextClear(&out); }
    std::string str() const { return std::string(out.text, out.length); }
};

std::string BitName(const OptionEntry *rows, int count, uint32_t bit)
{
    Text t;
    AppendBitName(&t.out, rows, count, bit);
    return t.str();
}

std::string Bits(const OptionEntry *rows, int count, uint32_t requested, uint32_t actual)
{
    Text t;
    AppendStyleBits(&t.out, rows, count, requested, actual);
    return t.str();
}

/* The request of the default settings: ExperimentalClass, WS_OVERLAPPEDWINDOW,
 * CW_USEDEFAULT everywhere, no parent, no menu. */
RequestedWindow DefaultRequest()
{
    RequestedWindow r;
    memset(&r, 0, sizeof r);
    strcpy(r.className, "ExperimentalClass");
    strcpy(r.caption, "Настраиваемое окно");
    r.iconRow = ICON_ROW_APPLICATION;
    r.cursorRow = CURSOR_ROW_ARROW;
    r.backgroundRow = BACKGROUND_ROW_WHITE;
    r.style = 0x00CF0000u;
    for (int k = 0; k < 4; k++)
        r.position[k] = (int32_t)POSITION_DEFAULT;
    r.parentLabel = "NULL";
    r.windowMenuLabel = "NULL";
    return r;
}

class ReadoutTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

}  // namespace

TEST_F(ReadoutTest, EachBitIsNamedByTheRowsOfThatOneBit)
{
    const struct {
        const OptionEntry *rows;
        int count;
        uint32_t bit;
        const char *name;
    } cases[] = {
        {WindowStyleOptions, WINDOW_STYLE_ROWS, 0x00800000u, "WS_BORDER"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, 0x04000000u, "WS_CLIPSIBLINGS"},
        /* Rows of the same value are all named, in table order. */
        {WindowStyleOptions, WINDOW_STYLE_ROWS, 0x00020000u, "WS_GROUP/WS_MINIMIZEBOX"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, 0x00010000u, "WS_MAXIMIZEBOX/WS_TABSTOP"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, 0x20000000u, "WS_ICONIC/WS_MINIMIZE"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, 0x00040000u, "WS_SIZEBOX/WS_THICKFRAME"},
        /* A bit no row names: hexadecimal. WS_CAPTION is two bits, never one. */
        {WindowStyleOptions, WINDOW_STYLE_ROWS, 0x00000040u, "0x00000040"},
        {ExStyleOptions, EX_STYLE_ROWS, 0x00000100u, "WS_EX_WINDOWEDGE"},
        {ExStyleOptions, EX_STYLE_ROWS, 0x00000200u, "WS_EX_CLIENTEDGE"},
        {ExStyleOptions, EX_STYLE_ROWS, 0x00080000u, "0x00080000"},
        {ClassStyleOptions, CLASS_STYLE_ROWS, 0x00000008u, "CS_DBLCLKS"},
        {ClassStyleOptions, CLASS_STYLE_ROWS, 0x00010000u, "0x00010000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.name, BitName(c.rows, c.count, c.bit)) << std::hex << c.bit;
}

TEST_F(ReadoutTest, TheDefaultWindowShowsWhatTheSystemAdded)
{
    /* WS_OVERLAPPEDWINDOW as asked; the system adds WS_CLIPSIBLINGS, and
     * ShowWindow WS_VISIBLE. */
    EXPECT_EQ("    WS_MAXIMIZEBOX/WS_TABSTOP: запрошен\r\n"
              "    WS_GROUP/WS_MINIMIZEBOX: запрошен\r\n"
              "    WS_SIZEBOX/WS_THICKFRAME: запрошен\r\n"
              "    WS_SYSMENU: запрошен\r\n"
              "    WS_DLGFRAME: запрошен\r\n"
              "    WS_BORDER: запрошен\r\n"
              "    WS_CLIPSIBLINGS: добавлен системой\r\n"
              "    WS_VISIBLE: добавлен системой\r\n",
              Bits(WindowStyleOptions, WINDOW_STYLE_ROWS, 0x00CF0000u, 0x14CF0000u));
    EXPECT_EQ("    WS_EX_WINDOWEDGE: добавлен системой\r\n", Bits(ExStyleOptions, EX_STYLE_ROWS, 0, 0x100u));
}

TEST_F(ReadoutTest, ABitTheSystemTookAwayIsMarkedSo)
{
    EXPECT_EQ("    WS_MAXIMIZE: запрошен, снят системой\r\n"
              "    WS_VISIBLE: запрошен\r\n",
              Bits(WindowStyleOptions, WINDOW_STYLE_ROWS, 0x11000000u, 0x10000000u));
    EXPECT_EQ("", Bits(WindowStyleOptions, WINDOW_STYLE_ROWS, 0, 0));
}

TEST_F(ReadoutTest, EachPitfallHoldsOnlyWhenItsConditionDoes)
{
    const std::string dblclk = "CS_DBLCLKS";
    const std::string child = "WS_CHILD без родительского окна";
    const std::string popup = "WS_POPUP с размерами CW_USEDEFAULT";
    const std::string transparent = "фоне класса NULL";
    struct Case {
        const char *what;
        void (*set)(RequestedWindow &r);
        const std::string *expected;   /* null: no hint */
    };
    const Case cases[] = {
        {"defaults", [](RequestedWindow &) {}, nullptr},
        {"double click, no CS_DBLCLKS", [](RequestedWindow &) { TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected = 1; }, &dblclk},
        {"double click with CS_DBLCLKS",
         [](RequestedWindow &r) {
             TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected = 1;
             r.classStyle = 0x8;
         },
         nullptr},
        {"child without parent", [](RequestedWindow &r) { r.style = 0x40000000u; }, &child},
        {"child with parent",
         [](RequestedWindow &r) {
             r.style = 0x40000000u;
             r.parent = 0x1234;
         },
         nullptr},
        {"popup, default size", [](RequestedWindow &r) { r.style = 0x80000000u; }, &popup},
        {"popup, default height only",
         [](RequestedWindow &r) {
             r.style = 0x80000000u;
             r.position[2] = 200;
         },
         &popup},
        {"popup of a given size",
         [](RequestedWindow &r) {
             r.style = 0x80000000u;
             r.position[2] = 200;
             r.position[3] = 100;
         },
         nullptr},
        {"transparent on NULL",
         [](RequestedWindow &r) {
             TextOptions[TEXT_ROW_TRANSPARENT].selected = 1;
             r.backgroundRow = BACKGROUND_ROW_NULL;
         },
         &transparent},
        {"transparent on white", [](RequestedWindow &) { TextOptions[TEXT_ROW_TRANSPARENT].selected = 1; }, nullptr},
        {"opaque on NULL", [](RequestedWindow &r) { r.backgroundRow = BACKGROUND_ROW_NULL; }, nullptr},
    };
    for (const Case &c : cases) {
        ResetProgramState();
        RequestedWindow r = DefaultRequest();
        c.set(r);
        Text t;
        int applied = AppendPitfalls(&t.out, r);
        if (c.expected == nullptr) {
            EXPECT_EQ(0, applied) << c.what;
            EXPECT_EQ("", t.str()) << c.what;
        } else {
            EXPECT_EQ(1, applied) << c.what;
            EXPECT_EQ(0u, t.str().find("Подсказки:\r\n  - ")) << c.what << ": " << t.str();
            EXPECT_NE(std::string::npos, t.str().find(*c.expected)) << c.what << ": " << t.str();
        }
    }
}

TEST_F(ReadoutTest, AWindowsReadoutSetsTheRequestBesideTheFacts)
{
    RequestedWindow r = DefaultRequest();
    r.classStyle = 0x8;
    ActualWindow a;
    memset(&a, 0, sizeof a);
    a.window = 0x10044;
    a.exists = 1;
    a.classStyle = 0x8;
    a.iconRows = 1u << ICON_ROW_APPLICATION;
    a.cursorRows = 1u << CURSOR_ROW_ARROW;
    a.background = 0x1234;   /* no row's brush */
    a.style = 0x15CF0000u;
    a.exStyle = 0x100u;
    const int32_t window[4] = {10, 20, 310, 220};
    const int32_t client[4] = {0, 0, 292, 181};
    memcpy(a.windowRect, window, sizeof window);
    memcpy(a.clientRect, client, sizeof client);
    a.visible = 1;
    a.maximized = 1;
    Text t;
    FormatReadout(&t.out, r, a);
    const std::string text = t.str();
    const char *lines[] = {
        "Окно 0x00010044: Класс ExperimentalClass, заголовок \"Настраиваемое окно\"\r\n",
        "Стиль класса: запрошено 0x00000008, у класса 0x00000008 (GetClassLong)\r\n    CS_DBLCLKS: запрошен\r\n",
        "Значок: запрошено IDI_APPLICATION, у класса IDI_APPLICATION\r\n",
        "Курсор: запрошено IDC_ARROW, у класса IDC_ARROW\r\n",
        "Фон: запрошено WHITE_BRUSH, у класса 0x00001234\r\n",
        "Меню класса: NULL\r\n",
        "Стиль окна: запрошено 0x00CF0000, сейчас 0x15CF0000 (GetWindowLong)\r\n",
        "    WS_MAXIMIZE: добавлен системой\r\n",
        "Расширенный стиль: запрошено 0x00000000, сейчас 0x00000100 (GetWindowLong)\r\n"
        "    WS_EX_WINDOWEDGE: добавлен системой\r\n",
        "Положение и размер: запрошено x CW_USEDEFAULT, y CW_USEDEFAULT, ширина CW_USEDEFAULT, высота CW_USEDEFAULT\r\n",
        "Прямоугольник окна: (10, 20) - (310, 220), 300 x 200\r\n",
        "Клиентская область: 292 x 181\r\n",
        "Видимо: да, свёрнуто: нет, развёрнуто: да\r\n",
        "Родительское окно: запрошено NULL (нет), сейчас нет\r\n",
        "Меню окна: запрошено NULL (нет), у окна меню нет\r\n",
    };
    for (const char *line : lines)
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\nin:\n" << text;
    EXPECT_EQ(std::string::npos, text.find("Подсказки")) << text;

    /* The same record once the window is gone. */
    a.exists = 0;
    FormatReadout(&t.out, r, a);
    EXPECT_NE(std::string::npos, t.str().find("Окно закрыто.\r\n")) << t.str();
    EXPECT_EQ(std::string::npos, t.str().find("сейчас")) << t.str();
}

TEST_F(ReadoutTest, AFailedAttemptShowsTheSystemsTextAndTheRequest)
{
    RequestedWindow r = DefaultRequest();
    r.style = 0x40000000u;
    Text t;
    FormatCreationFailure(&t.out, r, 1406, "Cannot create a top-level child window.\r\n");
    const std::string text = t.str();
    EXPECT_NE(std::string::npos, text.find("GetLastError() = 1406.\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Сообщение системы: Cannot create a top-level child window.\r\nСтиль")) << text;
    EXPECT_NE(std::string::npos, text.find("Стиль окна: запрошено 0x40000000\r\n    WS_CHILD\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("WS_CHILD без родительского окна")) << text;
}

TEST_F(ReadoutTest, ATextThatDoesNotFitIsCutAndTerminated)
{
    char small[8];
    TextBuffer out = {small, sizeof small, 0};
    TextClear(&out);
    TextAppend(&out, "WS_");
    TextAppendFormat(&out, "0x%08X", 0x12345678u);
    EXPECT_EQ(7u, out.length);
    EXPECT_STREQ("WS_0x12", small);
    TextAppend(&out, "more");
    EXPECT_STREQ("WS_0x12", small);
}

TEST(ReadoutMessages, TheTableIsOrderedWithOneRowPerNumber)
{
    int count = 0;
    const MessageName *rows = MessageNameRows(&count);
    ASSERT_GT(count, 0);
    for (int i = 1; i < count; i++)
        EXPECT_LT(rows[i - 1].number, rows[i].number) << rows[i].name;
    for (int i = 0; i < count; i++)
        EXPECT_EQ(&rows[i], FindMessageName(rows[i].number)) << rows[i].name;
}

TEST(ReadoutMessages, LinesNameTheMessageOrGiveItsNumber)
{
    const struct {
        uint32_t message, wParam, lParam;
        const char *line;
    } cases[] = {
        {0x0201, 0x1, 0x00140014, "WM_LBUTTONDOWN  wParam 0x00000001  lParam 0x00140014"},
        {0x0203, 0x1, 0x000A0005, "WM_LBUTTONDBLCLK  wParam 0x00000001  lParam 0x000A0005"},
        {0x0000, 0, 0, "WM_NULL  wParam 0x00000000  lParam 0x00000000"},
        {0x0401, 9999, 0xFFFFFFFFu, "0x0401  wParam 0x0000270F  lParam 0xFFFFFFFF"},
        {0x0118, 0xFFF8, 0, "0x0118  wParam 0x0000FFF8  lParam 0x00000000"},
    };
    for (const auto &c : cases) {
        char buffer[128];
        TextBuffer out = {buffer, sizeof buffer, 0};
        TextClear(&out);
        FormatLogLine(&out, c.message, c.wParam, c.lParam);
        EXPECT_STREQ(c.line, buffer);
    }
}

TEST(ReadoutMessages, MouseMovesAndOtherFrequentOnesAreMarked)
{
    for (uint32_t frequent : {0x0200u, 0x00A0u, 0x0084u, 0x0020u, 0x0113u})
        EXPECT_TRUE(IsFrequentMessage(frequent)) << std::hex << frequent;
    for (uint32_t rare : {0x0201u, 0x0202u, 0x0203u, 0x000Fu, 0x0047u, 0x0401u})
        EXPECT_FALSE(IsFrequentMessage(rare)) << std::hex << rare;
}

TEST(ReadoutQuoting, ACaptionStaysOnItsLine)
{
    const struct {
        const char *text;
        uint32_t limit;
        const char *quoted;
    } cases[] = {
        {"Окно \"в кавычках\"", 1024, "Окно \\\"в кавычках\\\""},
        {"C:\\Путь\\к\\окну\\", 1024, "C:\\\\Путь\\\\к\\\\окну\\\\"},
        {"строка\r\nвторая\tтаб", 1024, "строка\\r\\nвторая\\tтаб"},
        {"\001\037 конец", 1024, "\\001\\037 конец"},
        {"", 1024, ""},
        {"abcdef", 3, "abc"},
        {"Что?" "?!", 1024, "Что?" "?!"},   /* a trigraph in the caption stays as typed */
    };
    for (const auto &c : cases) {
        char buffer[256];
        TextBuffer out = {buffer, sizeof buffer, 0};
        TextClear(&out);
        AppendQuotedText(&out, c.text, c.limit);
        EXPECT_STREQ(c.quoted, buffer);
    }
}

TEST(ReadoutQuoting, AnEscapeThatDoesNotFitIsLeftOutWhole)
{
    for (const char *text : {"ab\"c", "ab\tc", "ab\001c"}) {
        char small[4];
        TextBuffer out = {small, sizeof small, 0};
        TextClear(&out);
        AppendQuotedText(&out, text, 1024);
        EXPECT_STREQ("ab", small) << text;
        EXPECT_EQ(2u, out.length) << text;
    }
}
