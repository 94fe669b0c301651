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

std::string LogLine(const LoggedMessage &m)
{
    char buffer[256];
    TextBuffer out = {buffer, sizeof buffer, 0};
    TextClear(&out);
    FormatLogLine(&out, m);
    return buffer;
}

TEST(ReadoutMessages, LinesNameTheMessageOrGiveItsNumber)
{
    const struct {
        uint32_t message, wParam, lParam;
        const char *line;
    } cases[] = {
        {0x000F, 0, 0, "WM_PAINT  wParam 0x00000000  lParam 0x00000000"},
        {0x0000, 0, 0, "WM_NULL  wParam 0x00000000  lParam 0x00000000"},
        {0x0401, 9999, 0xFFFFFFFFu, "0x0401  wParam 0x0000270F  lParam 0xFFFFFFFF"},
        {0x0118, 0xFFF8, 0, "0x0118  wParam 0x0000FFF8  lParam 0x00000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.line, LogLine({c.message, c.wParam, c.lParam, {0, 0, 0, 0}, 0}));
}

/* What each kind of message says in its parameters, after its hexadecimal
 * words: the values as <windows.h> defines them, the names its constants'. */
TEST(ReadoutMessages, TheParametersAreReadByTheKindOfMessage)
{
    const struct {
        LoggedMessage m;
        const char *decoded;   /* what follows "lParam 0x........  "; null: nothing */
    } cases[] = {
        /* Mouse in the client area: signed x and y, the MK_ keys held. */
        {{0x0201, 0x0001, 0x0032003C, {}, 0}, "x 60, y 50, MK_LBUTTON"},
        {{0x0203, 0x0009, 0x000A0005, {}, 0}, "x 5, y 10, MK_LBUTTON | MK_CONTROL"},
        {{0x0205, 0x0000, 0xFFF6FFFBu, {}, 0}, "x -5, y -10"},
        {{0x0200, 0x0014, 0x00010002, {}, 0}, "x 2, y 1, MK_SHIFT | MK_MBUTTON"},
        {{0x020B, 0x00010020, 0x00030004, {}, 0}, "x 4, y 3, MK_XBUTTON1"},
        {{0x0201, 0x0081, 0, {}, 0}, "x 0, y 0, MK_LBUTTON | 0x00000080"},
        /* The non-client area: the hit-test code, a point on the screen. */
        {{0x00A1, 8, 0x00640190, {}, 0}, "HTMINBUTTON, x 400, y 100 на экране"},
        {{0x00A1, 2, 0x00640190, {}, 0}, "HTCAPTION, x 400, y 100 на экране"},
        {{0x00A1, 99, 0x00640190, {}, 0}, "x 400, y 100 на экране"},
        {{0x0084, 0, 0x00140028, {}, 0}, "x 40, y 20 на экране"},
        {{0x00A1, 0, 0x00640190, {}, 0}, "x 400, y 100 на экране"},
        {{0x0003, 0, 0x00600070, {}, 0}, "x 112, y 96"},
        /* Sizes. */
        {{0x0005, 1, 0, {}, 0}, "SIZE_MINIMIZED, 0 x 0"},
        {{0x0005, 0, 0x012C0190, {}, 0}, "SIZE_RESTORED, 400 x 300"},
        {{0x0005, 2, 0x03000400, {}, 0}, "SIZE_MAXIMIZED, 1024 x 768"},
        {{0x0005, 7, 0x00020001, {}, 0}, "1 x 2"},
        /* The system menu's commands: the low four bits are the system's. */
        {{0x0112, 0xF020, 0, {}, 0}, "SC_MINIMIZE"},
        {{0x0112, 0xF012, 0x00500060, {}, 0}, "SC_MOVE"},
        {{0x0112, 0xF060, 0, {}, 0}, "SC_CLOSE"},
        {{0x0112, 0xF120, 0, {}, 0}, "SC_RESTORE"},
        {{0x0112, 0x1234, 0, {}, 0}, nullptr},
        /* Activation, and whether the window is minimized. */
        {{0x0006, 1, 0, {}, 0}, "WA_ACTIVE"},
        {{0x0006, 2, 0x1234, {}, 0}, "WA_CLICKACTIVE"},
        {{0x0006, 0x00010000, 0, {}, 0}, "WA_INACTIVE, окно свёрнуто"},
        /* Keys: by VK_ name, a letter or digit by its character, the
         * keypad's digits and the function keys counted. */
        {{0x0100, 0x0D, 0x001C0001, {}, 0}, "VK_RETURN"},
        {{0x0101, 0x41, 0xC01E0001u, {}, 0}, "'A'"},
        {{0x0100, 0x37, 0, {}, 0}, "'7'"},
        {{0x0104, 0x12, 0, {}, 0}, "VK_MENU"},
        {{0x0100, 0x63, 0, {}, 0}, "VK_NUMPAD3"},
        {{0x0100, 0x70, 0, {}, 0}, "VK_F1"},
        {{0x0100, 0x87, 0, {}, 0}, "VK_F24"},
        {{0x0100, 0x25, 0, {}, 0}, "VK_LEFT"},
        {{0x0100, 0xBE, 0, {}, 0}, "VK_OEM_PERIOD"},
        {{0x0100, 0xFF, 0, {}, 0}, "0xFF"},
            {{0x0100, 0xBA, 0, {}, 0}, "0xBA"},
        /* Characters as a C literal writes them. */
        {{0x0102, 'a', 0, {}, 0}, "'a'"},
        {{0x0102, '\r', 0, {}, 0}, "'\\r'"},
        {{0x0102, '\'', 0, {}, 0}, "'\\''"},
        {{0x0102, '\\', 0, {}, 0}, "'\\\\'"},
        {{0x0102, 0x1B, 0, {}, 0}, "'\\033'"},
        {{0x0102, 0, 0, {}, 0}, "'\\000'"},
        {{0x0102, 0xE4, 0, {}, 0}, "'\xE4'"},   /* CP1251 д */
        {{0x0106, 'x', 0, {}, 0}, "'x'"},
        {{0x0102, 0x1234, 0, {}, 0}, nullptr},
        /* Shown or hidden, and why when ShowWindow was not the cause. */
        {{0x0018, 1, 0, {}, 0}, "TRUE"},
        {{0x0018, 0, 1, {}, 0}, "FALSE, SW_PARENTCLOSING"},
        {{0x0018, 1, 3, {}, 0}, "TRUE, SW_PARENTOPENING"},
        /* A position change: what the flags do not keep, and the flags. */
        {{0x0046, 0, 0x0012FF00, {100, 80, 400, 300}, 0x0014}, "x 100, y 80, 400 x 300, SWP_NOZORDER | SWP_NOACTIVATE"},
        {{0x0047, 0, 0, {100, 80, 400, 300}, 0x0003}, "SWP_NOSIZE | SWP_NOMOVE"},
        {{0x0047, 0, 0, {-8, -8, 1040, 784}, 0x8020}, "x -8, y -8, 1040 x 784, SWP_FRAMECHANGED | 0x00008000"},
        {{0x0046, 0, 0, {5, 6, 7, 8}, 0x0001}, "x 5, y 6, SWP_NOSIZE"},
        {{0x0046, 0, 0, {5, 6, 7, 8}, 0x0002}, "7 x 8, SWP_NOMOVE"},
        {{0x0047, 0, 0, {5, 6, 7, 8}, 0}, "x 5, y 6, 7 x 8"},
        /* Commands by the names of the menus' ids; where they came from. */
        {{0x0111, 40006, 0, {}, 0}, "IDM_WINCLOSE (40006) из меню"},
        {{0x0111, 40007, 0, {}, 0}, "IDM_WINTXT (40007) из меню"},
        {{0x0111, 40002, 0, {}, 0}, "IDM_CREATEWINDOW (40002) из меню"},
        {{0x0111, 0x00019C41, 0, {}, 0}, "IDM_EXIT (40001) от ускорителя"},
        {{0x0111, 0x03000005, 0x1234, {}, 0}, "id 5, код уведомления 768"},
        {{0x0111, 12345, 0, {}, 0}, "id 12345 из меню"},
    };
    for (const auto &c : cases) {
        char head[96];
        snprintf(head, sizeof head, "  wParam 0x%08X  lParam 0x%08X", (unsigned)c.m.wParam, (unsigned)c.m.lParam);
        const MessageName *row = FindMessageName(c.m.message);
        ASSERT_NE(nullptr, row) << std::hex << c.m.message;
        std::string expected = std::string(row->name) + head;
        if (c.decoded != nullptr)
            expected += std::string("  ") + c.decoded;
        EXPECT_EQ(expected, LogLine(c.m));
    }
}

/* The constants' tables have one row per value; a line that does not fit
 * is cut and stays terminated. */
TEST(ReadoutMessages, EachConstantGroupHasOneRowPerValue)
{
    for (int group = 0; group < CONSTANT_GROUPS; group++) {
        int count = 0;
        const char *prefix = nullptr;
        const ConstantName *rows = ConstantNameRows(group, &prefix, &count);
        ASSERT_GT(count, 0) << group;
        for (int i = 0; i < count; i++)
            for (int j = i + 1; j < count; j++)
                EXPECT_NE(rows[i].value, rows[j].value) << rows[i].name << " and " << rows[j].name;
    }
    char small[40];
    TextBuffer out = {small, sizeof small, 0};
    TextClear(&out);
    FormatLogLine(&out, {0x0047, 0, 0, {100, 80, 400, 300}, 0x0014});
    const std::string whole =
        "WM_WINDOWPOSCHANGED  wParam 0x00000000  lParam 0x00000000  x 100, y 80, 400 x 300, SWP_NOZORDER | SWP_NOACTIVATE";
    EXPECT_EQ(whole.substr(0, sizeof small - 1), small);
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
