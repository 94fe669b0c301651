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

// A text buffer with its own storage. The member out points into buffer of the same object, so a
// copy would go on writing to the original's storage; the tests use it only as a local variable.
// The order of the members matters, as out is initialised from buffer.
struct Text {
    char buffer[16384];
    TextBuffer out = {buffer, sizeof buffer, 0};
    // buffer has no initial value, so it is cleared before the first append.
    Text() { TextClear(&out); }
    std::string str() const { return std::string(out.text, out.length); }
};

/* The row of that name in a table. */
int RowNamed(const OptionEntry *rows, int count, const char *name)
{
    // A row's name may be null, so that is checked before strcmp. The first row with the name
    // wins.
    for (int r = 0; r < count; r++)
        if (rows[r].name != nullptr && strcmp(rows[r].name, name) == 0)
            return r;
    // ADD_FAILURE does not stop the test, so a valid row number is still returned: the calling
    // test goes on with row 0 and is reported as failed.
    ADD_FAILURE() << "no row " << name;
    return 0;
}

/* The rows ticked, as the request keeps them. */
uint32_t Ticked(const OptionEntry *rows, int count, std::initializer_list<const char *> names)
{
    // The bit number is the row's place in the table and not a bit of the style word: row 3 gives
    // 0x8 whatever that row's value is. The set has 32 places, and an empty list gives 0.
    uint32_t set = 0;
    for (const char *name : names)
        set |= 1u << RowNamed(rows, count, name);
    return set;
}

/* The request of the default settings: ExperimentalClass, WS_OVERLAPPEDWINDOW,
 * CW_USEDEFAULT everywhere, no parent, no menu. */
RequestedWindow DefaultRequest()
{
    RequestedWindow r;
    // What is not filled in below has to be zero: no class or extended style, no parent, and
    // procedure choice 0, which is ExperimentalWndProc. The memset must therefore come before the
    // assignments.
    memset(&r, 0, sizeof r);
    strcpy(r.className, "ExperimentalClass");
    strcpy(r.caption, "Настраиваемое окно");
    r.iconRow = ICON_ROW_APPLICATION;
    r.cursorRow = CURSOR_ROW_ARROW;
    r.backgroundRow = BACKGROUND_ROW_WHITE;
    // The style word and styleRows further down describe the same choice, once as bits and once as
    // ticked rows. A test that changes only the word leaves the tick of WS_OVERLAPPEDWINDOW in
    // place.
    r.style = 0x00CF0000u;
    // The entries are x, y, width and height, in this order. The pitfall cases overwrite entries 2
    // and 3 to give a window a size of its own.
    for (int k = 0; k < 4; k++)
        r.position[k] = (int32_t)POSITION_DEFAULT;
    r.parentLabel = "NULL";
    r.windowMenuLabel = "NULL";
    r.styleRows = 1u << WINDOW_STYLE_ROW_OVERLAPPEDWINDOW;
    r.showRow = SHOW_ROW_SHOWNORMAL;
    return r;
}

class ReadoutTest : public ::testing::Test {
protected:
    // Some tests tick rows of the global TextOptions, so each test starts from the program's
    // initial state and does not depend on which one ran before it.
    void SetUp() override { ResetProgramState(); }
};

}  // namespace

// Two rules choose the name that comes first. For a bit shared by two different styles the child
// flag decides and the tick is ignored; for synonyms the tick decides and the child flag is
// ignored, as with WS_SIZEBOX on a child. The other name follows in parentheses.
TEST_F(ReadoutTest, EachBitIsNamedByTheRowThatAppliesWithTheOthersInParentheses)
{
    const struct {
        const OptionEntry *rows;
        int count;
        // The names in braces live as long as the array cases, because the list is initialised in
        // place as part of it. A copy of a row kept beyond the test would refer to names that are
        // gone.
        std::initializer_list<const char *> ticked;
        bool child;
        uint32_t bit;
        const char *name;
    } cases[] = {
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, false, 0x00800000u, "WS_BORDER"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, false, 0x04000000u, "WS_CLIPSIBLINGS"},
        /* A bit two rows share: the box on a window that is no child, the
         * group and the tab stop on a child, whichever was ticked. */
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, false, 0x00020000u, "WS_MINIMIZEBOX (WS_GROUP)"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_GROUP"}, false, 0x00020000u, "WS_MINIMIZEBOX (WS_GROUP)"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, true, 0x00020000u, "WS_GROUP (WS_MINIMIZEBOX)"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, false, 0x00010000u, "WS_MAXIMIZEBOX (WS_TABSTOP)"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_MAXIMIZEBOX"}, true, 0x00010000u, "WS_TABSTOP (WS_MAXIMIZEBOX)"},
        /* Synonyms: by the row ticked, else by the first name. */
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, false, 0x20000000u, "WS_MINIMIZE (WS_ICONIC)"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_ICONIC"}, false, 0x20000000u, "WS_ICONIC (WS_MINIMIZE)"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, false, 0x00040000u, "WS_THICKFRAME (WS_SIZEBOX)"},
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_SIZEBOX"}, true, 0x00040000u, "WS_SIZEBOX (WS_THICKFRAME)"},
        /* A bit no row names: hexadecimal. WS_CAPTION is two bits, never one. */
        {WindowStyleOptions, WINDOW_STYLE_ROWS, {}, false, 0x00000040u, "0x00000040"},
        {ExStyleOptions, EX_STYLE_ROWS, {}, false, 0x00000100u, "WS_EX_WINDOWEDGE"},
        {ExStyleOptions, EX_STYLE_ROWS, {}, false, 0x00080000u, "0x00080000"},
        {ClassStyleOptions, CLASS_STYLE_ROWS, {}, false, 0x00000008u, "CS_DBLCLKS"},
        {ClassStyleOptions, CLASS_STYLE_ROWS, {}, false, 0x00010000u, "0x00010000"},
    };
    for (const auto &c : cases) {
        // The names are turned into a set of rows only here, for the table of this case, since the
        // same row number means another constant in another table.
        StyleNames names = {c.rows, c.count, Ticked(c.rows, c.count, c.ticked), c.child};
        Text t;
        AppendBitName(&t.out, names, c.bit);
        EXPECT_EQ(c.name, t.str()) << std::hex << c.bit << (c.child ? " on a child" : "");
    }
}

/* The parts of the combined constants, as their definitions spell them. */
#define OVERLAPPEDWINDOW_PARTS \
    " = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX: запрошен\r\n"
// These are macros and not constants because the expected texts below are put together from
// adjacent string literals, which the compiler joins. WS_CAPTION has a line of its own, even right
// after WS_OVERLAPPEDWINDOW, since it is itself a combination of two bits.
#define CAPTION_LINE "    WS_CAPTION = WS_BORDER | WS_DLGFRAME: запрошен\r\n"
// Begins with a space, as it follows the verb of the story directly: "установлен" or "снят".
#define LATER " позже (пользователем или оконным менеджером)"

/* A style word as the student wrote it and as each moment left it. */
TEST_F(ReadoutTest, AWordIsNamedAsAskedForWithWhoChangedEachBit)
{
    const struct {
        const char *what;
        const OptionEntry *rows;
        int count;
        std::initializer_list<const char *> ticked;
        // Each word is compared with the one before it to tell who changed a bit. In the default
        // window 0x00CF0000 becomes 0x04CF0000, so the system added 0x04000000, WS_CLIPSIBLINGS.
        // Then it becomes 0x14CF0000, so ShowWindow set 0x10000000, WS_VISIBLE. The last member is
        // the name of the show command, used in the story of a bit changed by that call.
        StyleHistory h;   /* requested, created, shown, now */
        // The whole output, so the order of lines is tested too. Combined constants that were
        // asked for come first, then the other requested bits from the lowest up, then the bits
        // that came in later, again from the lowest up. That is why WS_VISIBLE, once requested,
        // stands before WS_DLGFRAME in the SW_HIDE case.
        const char *lines;
    } cases[] = {
        {"the default window", WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_OVERLAPPEDWINDOW"},
         {0x00CF0000u, 0x04CF0000u, 0x14CF0000u, 0x14CF0000u, "SW_SHOWNORMAL"},
         "    WS_OVERLAPPEDWINDOW (WS_TILEDWINDOW)" OVERLAPPEDWINDOW_PARTS CAPTION_LINE
         "    WS_CLIPSIBLINGS: добавлен системой при создании\r\n"
         "    WS_VISIBLE: установлен вызовом ShowWindow(SW_SHOWNORMAL)\r\n"},
        {"its synonym ticked", WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_TILEDWINDOW"},
         {0x00CF0000u, 0x00CF0000u, 0x00CF0000u, 0x00CF0000u, "SW_SHOW"},
         "    WS_TILEDWINDOW (WS_OVERLAPPEDWINDOW)" OVERLAPPEDWINDOW_PARTS CAPTION_LINE},
        {"its parts ticked one by one", WindowStyleOptions, WINDOW_STYLE_ROWS,
         {"WS_CAPTION", "WS_SYSMENU", "WS_SIZEBOX", "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"},
         {0x00CF0000u, 0x00CF0000u, 0x00CF0000u, 0x00CF0000u, "SW_SHOW"},
         "    WS_OVERLAPPEDWINDOW (WS_TILEDWINDOW)"
         " = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_SIZEBOX | WS_MINIMIZEBOX | WS_MAXIMIZEBOX: запрошен\r\n"
         CAPTION_LINE},
        {"maximized by the show command", WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_OVERLAPPEDWINDOW"},
         {0x00CF0000u, 0x04CF0000u, 0x15CF0000u, 0x15CF0000u, "SW_SHOWMAXIMIZED"},
         "    WS_OVERLAPPEDWINDOW (WS_TILEDWINDOW)" OVERLAPPEDWINDOW_PARTS CAPTION_LINE
         "    WS_MAXIMIZE: установлен вызовом ShowWindow(SW_SHOWMAXIMIZED)\r\n"
         "    WS_CLIPSIBLINGS: добавлен системой при создании\r\n"
         "    WS_VISIBLE: установлен вызовом ShowWindow(SW_SHOWMAXIMIZED)\r\n"},
        {"WS_MAXIMIZE restored by SW_SHOWNORMAL, maximized by the user later", WindowStyleOptions,
         WINDOW_STYLE_ROWS, {"WS_CAPTION", "WS_MAXIMIZE"},
         {0x01C00000u, 0x05C00000u, 0x14C00000u, 0x15C00000u, "SW_SHOWNORMAL"},
         CAPTION_LINE
         "    WS_MAXIMIZE: запрошен, снят вызовом ShowWindow(SW_SHOWNORMAL), установлен" LATER "\r\n"
         "    WS_CLIPSIBLINGS: добавлен системой при создании\r\n"
         "    WS_VISIBLE: установлен вызовом ShowWindow(SW_SHOWNORMAL)\r\n"},
        {"WS_VISIBLE hidden by SW_HIDE", WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_VISIBLE", "WS_SYSMENU"},
         {0x10080000u, 0x14C80000u, 0x04C80000u, 0x04C80000u, "SW_HIDE"},
         "    WS_SYSMENU: запрошен\r\n"
         "    WS_VISIBLE: запрошен, снят вызовом ShowWindow(SW_HIDE)\r\n"
         "    WS_DLGFRAME: добавлен системой при создании; вместе: WS_CAPTION\r\n"
         "    WS_BORDER: добавлен системой при создании; вместе: WS_CAPTION\r\n"
         "    WS_CLIPSIBLINGS: добавлен системой при создании\r\n"},
        {"a part the system took away", WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_OVERLAPPEDWINDOW"},
         {0x00CF0000u, 0x00CB0000u, 0x00CB0000u, 0x00CB0000u, "SW_SHOW"},
         "    WS_OVERLAPPEDWINDOW (WS_TILEDWINDOW)" OVERLAPPEDWINDOW_PARTS CAPTION_LINE
         "    WS_THICKFRAME (WS_SIZEBOX): запрошен, снят системой при создании\r\n"},
        {"WS_OVERLAPPED alone", WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_OVERLAPPED"},
         {0, 0x04C00000u, 0x14C00000u, 0x14C00000u, "SW_SHOWNORMAL"},
         "    WS_OVERLAPPED (WS_TILED): запрошен\r\n"
         "    WS_DLGFRAME: добавлен системой при создании; вместе: WS_CAPTION\r\n"
         "    WS_BORDER: добавлен системой при создании; вместе: WS_CAPTION\r\n"
         "    WS_CLIPSIBLINGS: добавлен системой при создании\r\n"
         "    WS_VISIBLE: установлен вызовом ShowWindow(SW_SHOWNORMAL)\r\n"},
        {"nothing ticked, nothing named", WindowStyleOptions, WINDOW_STYLE_ROWS, {}, {0, 0, 0, 0, "SW_SHOW"}, ""},
        {"WS_POPUPWINDOW", WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_POPUPWINDOW"},
         {0x80880000u, 0x80880000u, 0x80880000u, 0x80880000u, "SW_SHOW"},
         "    WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU: запрошен\r\n"},
        {"both boxes of a top-level window", WindowStyleOptions, WINDOW_STYLE_ROWS,
         {"WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"}, {0x00030000u, 0x00030000u, 0x00030000u, 0x00030000u, "SW_SHOW"},
         "    WS_MAXIMIZEBOX (WS_TABSTOP): запрошен\r\n"
         "    WS_MINIMIZEBOX (WS_GROUP): запрошен\r\n"},
        {"WS_EX_OVERLAPPEDWINDOW", ExStyleOptions, EX_STYLE_ROWS, {"WS_EX_OVERLAPPEDWINDOW"},
         {0x300u, 0x300u, 0x300u, 0x300u, "SW_SHOW"},
         "    WS_EX_OVERLAPPEDWINDOW = WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE: запрошен\r\n"},
        {"WS_EX_PALETTEWINDOW", ExStyleOptions, EX_STYLE_ROWS, {"WS_EX_PALETTEWINDOW"},
         {0x188u, 0x188u, 0x188u, 0x188u, "SW_SHOW"},
         "    WS_EX_PALETTEWINDOW = WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST: запрошен\r\n"},
        {"WS_EX_WINDOWEDGE added to WS_EX_CLIENTEDGE", ExStyleOptions, EX_STYLE_ROWS, {"WS_EX_CLIENTEDGE"},
         {0x200u, 0x300u, 0x300u, 0x300u, "SW_SHOW"},
         "    WS_EX_CLIENTEDGE: запрошен\r\n"
         "    WS_EX_WINDOWEDGE: добавлен системой при создании; вместе: WS_EX_OVERLAPPEDWINDOW\r\n"},
        {"a constant of value 0 ticked", ExStyleOptions, EX_STYLE_ROWS, {"WS_EX_LEFT", "WS_EX_LTRREADING"},
         {0, 0, 0, 0, "SW_SHOW"},
         "    WS_EX_LEFT: запрошен\r\n"
         "    WS_EX_LTRREADING: запрошен\r\n"},
        {"a class style the class has not", ClassStyleOptions, CLASS_STYLE_ROWS, {"CS_DBLCLKS"},
         {0x8u, 0, 0, 0, "SW_SHOW"}, "    CS_DBLCLKS: запрошен, снят системой при создании\r\n"},
    };
    for (const auto &c : cases) {
        // No case here is a child, so the shared bits read as the minimize and maximize boxes. The
        // ticks also choose the spelling inside a combination: with WS_SIZEBOX ticked, the parts
        // of WS_OVERLAPPEDWINDOW list it instead of WS_THICKFRAME.
        StyleNames names = {c.rows, c.count, Ticked(c.rows, c.count, c.ticked), false};
        Text t;
        // A part that the system removed does not break up its combination. With 0x00CF0000 asked
        // for and 0x00CB0000 created, the line of WS_OVERLAPPEDWINDOW stays as requested, and the
        // lost bit 0x00040000 gets a line of its own that says who took it away.
        AppendStyleWord(&t.out, names, c.h);
        EXPECT_EQ(c.lines, t.str()) << c.what;
    }
}

// The same two bits that name the boxes of a top-level window name the group and the tab stop
// here, because the child member of StyleNames is true.
TEST_F(ReadoutTest, AChildNamesTheGroupAndTheTabStop)
{
    StyleNames names = {WindowStyleOptions, WINDOW_STYLE_ROWS,
                        Ticked(WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_CHILD", "WS_VISIBLE", "WS_GROUP", "WS_TABSTOP"}),
                        true};
    // 0x50030000 is WS_CHILD 0x40000000, WS_VISIBLE 0x10000000, WS_GROUP 0x00020000 and WS_TABSTOP
    // 0x00010000. The word is the same at the four moments, so each line says only that the bit
    // was requested.
    const StyleHistory h = {0x50030000u, 0x50030000u, 0x50030000u, 0x50030000u, "SW_SHOW"};
    Text t;
    AppendStyleWord(&t.out, names, h);
    EXPECT_EQ("    WS_TABSTOP (WS_MAXIMIZEBOX): запрошен\r\n"
              "    WS_GROUP (WS_MINIMIZEBOX): запрошен\r\n"
              "    WS_VISIBLE: запрошен\r\n"
              "    WS_CHILD: запрошен\r\n",
              t.str());
    /* WS_OVERLAPPEDWINDOW says "no child": on a child its bits are named by
     * their parts. */
    names.ticked = Ticked(WindowStyleOptions, WINDOW_STYLE_ROWS, {"WS_CHILD", "WS_OVERLAPPEDWINDOW"});
    const StyleHistory child = {0x40CF0000u | WindowStyleOptions[WINDOW_STYLE_ROW_CHILD].value, 0x40CF0000u, 0x40CF0000u, 0x40CF0000u, "SW_SHOW"};
    Text u;
    AppendStyleWord(&u.out, names, child);
    EXPECT_EQ(std::string::npos, u.str().find("WS_OVERLAPPEDWINDOW =")) << u.str();
    // 0x40CF0000 contains bit 0x00020000, which on a child must come out on a line of its own
    // under the name WS_GROUP.
    EXPECT_NE(std::string::npos, u.str().find("    WS_GROUP (WS_MINIMIZEBOX): запрошен\r\n")) << u.str();
}

TEST_F(ReadoutTest, EachMomentOfABitIsTold)
{
    const struct {
        // The words hold a single bit, 0 or 1, so a row reads as that bit's value when requested,
        // after creation, after ShowWindow and now. {0, 1, 1, 0} is added at creation, untouched
        // by ShowWindow and taken away later.
        StyleHistory h;
        const char *story;
    } cases[] = {
        {{1, 1, 1, 1, "SW_SHOW"}, "запрошен"},
        {{0, 1, 1, 1, "SW_SHOW"}, "добавлен системой при создании"},
        {{1, 0, 0, 0, "SW_SHOW"}, "запрошен, снят системой при создании"},
        {{0, 0, 1, 1, "SW_SHOWNORMAL"}, "установлен вызовом ShowWindow(SW_SHOWNORMAL)"},
        {{1, 1, 0, 0, "SW_HIDE"}, "запрошен, снят вызовом ShowWindow(SW_HIDE)"},
        {{0, 0, 0, 1, "SW_SHOW"}, "установлен" LATER},
        {{0, 1, 1, 0, "SW_SHOW"}, "добавлен системой при создании, снят" LATER},
        {{0, 0, 0, 0, "SW_SHOW"}, "нет"},
    };
    for (const auto &c : cases) {
        Text t;
        // The last argument is the mask of the bit whose story is told; here it is the lowest one.
        // A bit that was clear at each moment still gets a word, "нет", which the comparison of
        // two windows prints for the side that lacks a style.
        AppendBitStory(&t.out, c.h, 1);
        EXPECT_EQ(c.story, t.str());
    }
}

// Each hint is tried with its condition met and, for those that need two things at once, with one
// of them absent. A transparent text gives no hint on a white background, and a NULL background
// gives none under opaque text.
TEST_F(ReadoutTest, EachPitfallHoldsOnlyWhenItsConditionDoes)
{
    const std::string dblclk = "CS_DBLCLKS";
    const std::string child = "WS_CHILD без родительского окна";
    const std::string popup = "WS_POPUP с размерами CW_USEDEFAULT";
    const std::string transparent = "фоне класса NULL";
    const std::string mainProc = "Окно обслуживает MainWndProc, процедура главного окна: закрытие этого окна завершит";
    const std::string defProc = "Окно обслуживает DefWindowProc: она не вызывает PostQuitMessage, и скомпилированная "
                                "программа после закрытия окна продолжит работать";
    struct Case {
        const char *what;
        // Changes the default request, and in some cases the global TextOptions as well. The
        // lambdas capture nothing, which is what lets them convert to a plain function pointer.
        void (*set)(RequestedWindow &r);
        // Points to one of the strings above, so those have to be declared before the table and
        // outlive it. Each holds just a part of the hint, enough to tell it from the others.
        const std::string *expected;   /* null: no hint */
    };
    const Case cases[] = {
        {"defaults", [](RequestedWindow &) {}, nullptr},
        {"double click, no CS_DBLCLKS", [](RequestedWindow &) { TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected = 1; }, &dblclk},
        {"double click with CS_DBLCLKS",
         [](RequestedWindow &r) {
             TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected = 1;
             // 0x8 is CS_DBLCLKS. With it the class does receive double clicks, so the tick of
             // WM_LBUTTONDBLCLK needs no hint.
             r.classStyle = 0x8;
         },
         nullptr},
        {"child without parent", [](RequestedWindow &r) { r.style = 0x40000000u; }, &child},
        {"child and popup without parent: a top-level popup",
         [](RequestedWindow &r) {
             // 0xC0000000 is WS_POPUP and WS_CHILD together. The missing parent gives no hint
             // then, and the size is set so that the hint about a popup with CW_USEDEFAULT does
             // not appear in its place.
             r.style = 0xC0000000u;
             r.position[2] = 200;
             r.position[3] = 100;
         },
         nullptr},
        {"child with parent",
         [](RequestedWindow &r) {
             r.style = 0x40000000u;
             // The hint depends only on whether there is a parent, so a nonzero number is enough;
             // no window with this handle has to exist.
             r.parent = 0x1234;
         },
         nullptr},
        {"popup, default size", [](RequestedWindow &r) { r.style = 0x80000000u; }, &popup},
        {"popup, default height only",
         [](RequestedWindow &r) {
             r.style = 0x80000000u;
             // Only the width is given and the height stays CW_USEDEFAULT: one dimension left to
             // the system is enough for the hint.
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
        {"served by MainWndProc", [](RequestedWindow &r) { r.procedure = PROC_MAIN; }, &mainProc},
        {"served by DefWindowProc", [](RequestedWindow &r) { r.procedure = PROC_DEFAULT; }, &defProc},
    };
    for (const Case &c : cases) {
        // Must come before the setter. A row of TextOptions ticked by an earlier case would
        // otherwise still be selected and add its hint to this one.
        ResetProgramState();
        RequestedWindow r = DefaultRequest();
        c.set(r);
        Text t;
        // The return value is the number of hints written. It is compared as well as the text, so
        // a second, unexpected hint fails the case even when the expected one is present.
        int applied = AppendPitfalls(&t.out, r);
        if (c.expected == nullptr) {
            EXPECT_EQ(0, applied) << c.what;
            // Without hints the heading is not written either, so a readout can call this for each
            // window and get no empty section.
            EXPECT_EQ("", t.str()) << c.what;
        } else {
            EXPECT_EQ(1, applied) << c.what;
            EXPECT_EQ(0u, t.str().find("Подсказки:\r\n  - ")) << c.what << ": " << t.str();
            EXPECT_NE(std::string::npos, t.str().find(*c.expected)) << c.what << ": " << t.str();
        }
    }
}

// The request and the facts differ on purpose in a few places, so that the lines show both sides:
// the background matches no row, the extended style was added by the system, and the window was
// maximized after it had been shown.
TEST_F(ReadoutTest, AWindowsReadoutSetsTheRequestBesideTheFacts)
{
    RequestedWindow r = DefaultRequest();
    r.classStyle = 0x8;
    ActualWindow a;
    memset(&a, 0, sizeof a);
    a.window = 0x10044;
    a.exists = 1;
    a.classStyle = 0x8;
    // A set of rows, one bit for each row number, like the ticks of the request.
    a.iconRows = 1u << ICON_ROW_APPLICATION;
    a.cursorRows = 1u << CURSOR_ROW_ARROW;
    a.background = 0x1234;   /* no row's brush */
    // Differs from shownStyle 0x14CF0000 by 0x01000000, WS_MAXIMIZE. As the bit came after
    // ShowWindow, the readout has to put it down to the user or the window manager and not to the
    // show command.
    a.style = 0x15CF0000u;
    a.exStyle = 0x100u;
    a.createdStyle = 0x04CF0000u;
    a.createdExStyle = 0x100u;
    a.shownStyle = 0x14CF0000u;
    a.shownExStyle = 0x100u;
    a.shownYet = 1;
    // Left, top, right and bottom. The readout prints the size as the differences: 310 - 10 = 300
    // and 220 - 20 = 200.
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
        "Меню класса: NULL\r\nОконная процедура: ExperimentalWndProc, класс ExperimentalClass\r\n",
        "Стиль окна: запрошено 0x00CF0000, сейчас 0x15CF0000 (GetWindowLong)\r\n",
        "    WS_MAXIMIZE: установлен позже (пользователем или оконным менеджером)\r\n",
        "    WS_VISIBLE: установлен вызовом ShowWindow(SW_SHOWNORMAL)\r\n",
        "Расширенный стиль: запрошено 0x00000000, сейчас 0x00000100 (GetWindowLong)\r\n"
        "    WS_EX_WINDOWEDGE: добавлен системой при создании\r\n",
        "Положение и размер: запрошено x CW_USEDEFAULT, y CW_USEDEFAULT, ширина CW_USEDEFAULT, высота CW_USEDEFAULT\r\n",
        "Прямоугольник окна на экране: (10, 20) - (310, 220), 300 x 200\r\n",
        "Клиентская область: 292 x 181\r\n",
        "Видимо: да, свёрнуто: нет, развёрнуто: да\r\n",
        "Родительское окно: запрошено NULL (нет), сейчас нет\r\n",
        "Меню окна: запрошено NULL (нет), у окна меню нет\r\n",
    };
    // Each piece is sought on its own, so the order of the sections is not tested. Pieces that
    // hold several lines do fix that those lines follow one another.
    for (const char *line : lines)
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\nin:\n" << text;
    EXPECT_EQ(std::string::npos, text.find("Подсказки")) << text;

    /* A child's rectangle is in its parent's client area, and says so. */
    a.rectInParent = 1;
    // The flag changes only the words about the coordinates; the four numbers are printed as they
    // are, without being converted.
    FormatReadout(&t.out, r, a);
    EXPECT_NE(std::string::npos,
              t.str().find("Прямоугольник окна в клиентских координатах родителя: (10, 20) - (310, 220), 300 x 200\r\n"))
        << t.str();
    /* The procedure of each choice, by its name in the generated program. */
    const char *procedures[PROC_CHOICES] = {"ExperimentalWndProc", "DefWindowProc", "MainWndProc"};
    // The names are indexed by the choice, so they stand in the order of the PROC_ constants. A
    // new choice needs its name in the array: an entry left out would be a null pointer added to a
    // string.
    for (int p = 0; p < PROC_CHOICES; p++) {
        r.procedure = p;
        FormatReadout(&t.out, r, a);
        EXPECT_NE(std::string::npos, t.str().find(std::string("Оконная процедура: ") + procedures[p] + ", класс"))
            << t.str();
    }
    // Puts back the two things changed above, so that the next readout differs from the first one
    // only in that the window no longer exists.
    r.procedure = PROC_EXPERIMENTAL;
    a.rectInParent = 0;

    /* The same record once the window is gone. */
    a.exists = 0;
    FormatReadout(&t.out, r, a);
    EXPECT_NE(std::string::npos, t.str().find("Окно закрыто.\r\n")) << t.str();
    // The buffer held a full readout with "сейчас" in it a moment ago, so this passes only if
    // FormatReadout starts the text afresh instead of appending. For a closed window no present
    // values are given.
    EXPECT_EQ(std::string::npos, t.str().find("сейчас")) << t.str();
}

TEST_F(ReadoutTest, AFailedAttemptShowsTheSystemsTextAndTheRequest)
{
    RequestedWindow r = DefaultRequest();
    // Only the style word changes, while styleRows still has WS_OVERLAPPEDWINDOW ticked. The
    // expected text names WS_CHILD alone: a tick helps to choose among the names of the bits in
    // the word, but adds no bits to it.
    r.style = 0x40000000u;
    Text t;
    FormatCreationFailure(&t.out, r, 1406, "Cannot create a top-level child window.\r\n");
    const std::string text = t.str();
    EXPECT_NE(std::string::npos, text.find("GetLastError() = 1406.\r\n")) << text;
    // The system's text ends in its own line break. The next section must follow directly, so the
    // break is neither doubled nor lost.
    EXPECT_NE(std::string::npos, text.find("Сообщение системы: Cannot create a top-level child window.\r\nСтиль")) << text;
    EXPECT_NE(std::string::npos, text.find("Стиль окна: запрошено 0x40000000\r\n    WS_CHILD: запрошен\r\n")) << text;
    // The hints are given for a failed attempt too. Here the hint names the very cause of error
    // 1406, a child window without a parent.
    EXPECT_NE(std::string::npos, text.find("WS_CHILD без родительского окна")) << text;
}

/* The facts of the default window at a place of its own. */
ActualWindow DefaultWindow(uintptr_t handle, int32_t left, int32_t top)
{
    ActualWindow a;
    memset(&a, 0, sizeof a);
    a.window = handle;
    a.exists = 1;
    a.iconRows = 1u << ICON_ROW_APPLICATION;
    a.cursorRows = 1u << CURSOR_ROW_ARROW;
    // The background is known by its row here, unlike in the readout test above, where no row
    // matched and the brush was printed as a number.
    a.backgroundRows = 1u << BACKGROUND_ROW_WHITE;
    a.createdStyle = 0x04CF0000u;
    // The present style equals the one right after ShowWindow, so no bit of this window is told as
    // changed later. Between creation and showing only WS_VISIBLE, 0x10000000, was added.
    a.shownStyle = a.style = 0x14CF0000u;
    a.createdExStyle = a.shownExStyle = a.exStyle = 0x100u;
    a.shownYet = 1;
    // The size is always 400 x 300, so two windows made by this function differ only in handle and
    // place until a test changes more.
    const int32_t window[4] = {left, top, left + 400, top + 300};
    const int32_t client[4] = {0, 0, 392, 273};
    memcpy(a.windowRect, window, sizeof window);
    memcpy(a.clientRect, client, sizeof client);
    a.visible = 1;
    return a;
}

/* Two windows that differ in one option: that difference alone, the way
 * the readout of each names it. */
TEST_F(ReadoutTest, TwoWindowsSideBySideShowOnlyWhatDiffers)
{
    const char *differences = "Различия:\r\n";
    const char *placement = "Размещение, выбранное системой (CW_USEDEFAULT), а не параметрами:\r\n";
    struct Case {
        const char *what;
        bool byDefault;   /* both asked for CW_USEDEFAULT */
        // Applied to the second window only; the first stays the default one. It gets both the
        // request and the facts, since a changed option shows up in the two of them.
        void (*change)(RequestedWindow &r, ActualWindow &a);
        const char *lines;   /* what follows "Различия:" */
    };
    const Case cases[] = {
        {"the same options", false, [](RequestedWindow &, ActualWindow &) {}, "    нет\r\n"},
        {"one extended style", false,
         [](RequestedWindow &r, ActualWindow &a) {
             r.exStyle |= 0x10u;
             r.exStyleRows = 1u << 0;
             a.createdExStyle = a.shownExStyle = a.exStyle = 0x110u;
         },
         "    Расширенный стиль, WS_EX_ACCEPTFILES: у первого нет; у второго запрошен\r\n"},
        {"one extended style, placed by the system", true,
         [](RequestedWindow &r, ActualWindow &a) {
             // Unlike the case before, exStyleRows is not set here, and the same line is expected:
             // WS_EX_ACCEPTFILES is found from bit 0x10 without its tick.
             r.exStyle |= 0x10u;
             a.createdExStyle = a.shownExStyle = a.exStyle = 0x110u;
         },
         "    Расширенный стиль, WS_EX_ACCEPTFILES: у первого нет; у второго запрошен\r\n"},
        {"the cursor", false,
         [](RequestedWindow &r, ActualWindow &a) {
             r.cursorRow = 3;
             a.cursorRows = 1u << 3;
         },
         "    первое: Курсор: запрошено IDC_ARROW, у класса IDC_ARROW\r\n"
         "    второе: Курсор: запрошено IDC_CROSS, у класса IDC_CROSS\r\n"},
        {"the show command", false,
         [](RequestedWindow &r, ActualWindow &a) {
             r.showRow = 6;
             // createdStyle stays 0x04CF0000, so both WS_MAXIMIZE and WS_VISIBLE appear between
             // creation and showing and are put down to ShowWindow. WS_VISIBLE is set in both
             // windows and is still listed, because the command that set it differs.
             a.shownStyle = a.style = 0x15CF0000u;
             a.maximized = 1;
         },
         /* In the readout's order: the styles, then the state. */
         "    Стиль окна, WS_MAXIMIZE: у первого нет; у второго установлен вызовом ShowWindow(SW_SHOWMAXIMIZED)\r\n"
         "    Стиль окна, WS_VISIBLE: у первого установлен вызовом ShowWindow(SW_SHOWNORMAL); "
         "у второго установлен вызовом ShowWindow(SW_SHOWMAXIMIZED)\r\n"
         "    первое: Видимо: да, свёрнуто: нет, развёрнуто: нет\r\n"
         "    второе: Видимо: да, свёрнуто: нет, развёрнуто: да\r\n"},
    };
    for (const Case &c : cases) {
        RequestedWindow r1 = DefaultRequest(), r2 = DefaultRequest();
        const int32_t fixed[4] = {100, 80, 400, 300};
        // With a fixed place both requests ask for the same rectangle, and the facts agree.
        // Otherwise the requests keep CW_USEDEFAULT, and the second window stands 22 pixels
        // further right and down, as a system that cascades windows would put it.
        if (!c.byDefault) {
            memcpy(r1.position, fixed, sizeof fixed);
            memcpy(r2.position, fixed, sizeof fixed);
        }
        ActualWindow a1 = DefaultWindow(0x10044, 100, 80);
        ActualWindow a2 = DefaultWindow(0x10046, c.byDefault ? 122 : 100, c.byDefault ? 102 : 80);
        c.change(r2, a2);
        Text t;
        FormatComparison(&t.out, r1, a1, r2, a2);
        std::string expected = std::string("Сравнение: первое окно 0x00010044, второе окно 0x00010046\r\n") +
                               differences + c.lines;
        // A rectangle that differs because the system chose it goes under a heading of its own
        // after the differences, so that it is not mistaken for an effect of the option changed.
        if (c.byDefault)
            expected += std::string(placement) +
                        "    первое: Прямоугольник окна на экране: (100, 80) - (500, 380), 400 x 300\r\n"
                        "    второе: Прямоугольник окна на экране: (122, 102) - (522, 402), 400 x 300\r\n";
        EXPECT_EQ(expected, t.str()) << c.what;
    }
}

// The counterpart of the case placed by the system: both windows share one request with a fixed
// position, so a different rectangle cannot be the system's choice. It has to stand right under
// the heading of differences, with no section about CW_USEDEFAULT.
TEST_F(ReadoutTest, AFixedPlaceThatDiffersIsADifferenceOfTheWindows)
{
    RequestedWindow r = DefaultRequest();
    const int32_t fixed[4] = {100, 80, 400, 300};
    memcpy(r.position, fixed, sizeof fixed);
    ActualWindow a1 = DefaultWindow(0x10044, 100, 80), a2 = DefaultWindow(0x10046, 150, 80);
    Text t;
    FormatComparison(&t.out, r, a1, r, a2);
    EXPECT_NE(std::string::npos, t.str().find("Различия:\r\n"
                                              "    первое: Прямоугольник окна на экране: (100, 80) - (500, 380), 400 x 300\r\n"
                                              "    второе: Прямоугольник окна на экране: (150, 80) - (550, 380), 400 x 300\r\n"))
        << t.str();
    EXPECT_EQ(std::string::npos, t.str().find("CW_USEDEFAULT")) << t.str();
    /* A window that is gone has nothing to compare. */
    a2.exists = 0;
    FormatComparison(&t.out, r, a1, r, a2);
    EXPECT_NE(std::string::npos, t.str().find("Сравнить можно только окна, которые существуют.\r\n")) << t.str();
    // The heading was in this buffer after the call before, so its absence also shows that
    // FormatComparison begins with an empty text.
    EXPECT_EQ(std::string::npos, t.str().find("Различия")) << t.str();
}

TEST_F(ReadoutTest, ATextThatDoesNotFitIsCutAndTerminated)
{
    // Room for 7 characters and the terminator. "WS_" takes 3, so of "0x12345678" only "0x12"
    // fits. The length counts what was kept and not what was asked for, and an append to the full
    // buffer changes nothing.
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
    // An empty table would pass both loops below without a single check, so the test stops here
    // instead.
    ASSERT_GT(count, 0);
    // Strictly less, so two rows with the same number fail as well as two in the wrong order.
    for (int i = 1; i < count; i++)
        EXPECT_LT(rows[i - 1].number, rows[i].number) << rows[i].name;
    // The address is compared and not the name: the search has to find this very row, the first
    // and the last of the table included.
    for (int i = 0; i < count; i++)
        EXPECT_EQ(&rows[i], FindMessageName(rows[i].number)) << rows[i].name;
}

std::string LogLine(const LoggedMessage &m)
{
    char buffer[256];
    TextBuffer out = {buffer, sizeof buffer, 0};
    TextClear(&out);
    FormatLogLine(&out, m);
    // The characters are copied into the returned string before buffer goes out of scope. The copy
    // ends at the terminator, so FormatLogLine has to leave one.
    return buffer;
}

// A message that the table does not hold is given by its number in four hexadecimal digits in
// place of the name. Number 0 is an ordinary message, WM_NULL, and does not mean that there is
// none.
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
    // Most parameters are two 16-bit halves. In 0x0032003C the low half 0x3C is x 60 and the high
    // half 0x32 is y 50; the halves are signed, so 0xFFF6FFFB is x -5, y -10. In a WM_COMMAND the
    // high half of wParam tells the source: 0x00019C41 has 1 there, an accelerator, and 0x9C41 =
    // 40001 below it.
    const struct {
        // Message, wParam, lParam, four position numbers and the flags. The last two are filled in
        // for the position messages 0x0046 and 0x0047 only: their lParam is a pointer to a
        // structure, so its values have to be kept with the record.
        LoggedMessage m;
        // Values without a name are treated by kind. An unknown hit-test code or size type is
        // dropped and the rest of the line stays. Unknown flag bits and keys are given in
        // hexadecimal. An unknown system command, or a character above one byte, leaves nothing to
        // say, and the line ends after lParam.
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
        // The row's name is read just below, so a message without a row must end the test here.
        ASSERT_NE(nullptr, row) << std::hex << c.m.message;
        // The name is taken from the table itself, so this test is about the words after the two
        // parameters and not about how the message is spelled.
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
    // Each pair of rows in a group is compared once. A value held by two rows would have two
    // names, and which one a log line showed would depend on their order.
    for (int group = 0; group < CONSTANT_GROUPS; group++) {
        int count = 0;
        const char *prefix = nullptr;
        const ConstantName *rows = ConstantNameRows(group, &prefix, &count);
        ASSERT_GT(count, 0) << group;
        for (int i = 0; i < count; i++)
            for (int j = i + 1; j < count; j++)
                EXPECT_NE(rows[i].value, rows[j].value) << rows[i].name << " and " << rows[j].name;
    }
    // Room for 39 characters: 19 for the name of the message and 19 for the wParam part, so the
    // cut falls in the gap before lParam. The result must be exactly the start of the whole line.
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
    // Mouse moves inside and outside the client area, the hit test, the cursor and the timer:
    // messages that come in streams and would crowd the others out of a log.
    for (uint32_t frequent : {0x0200u, 0x00A0u, 0x0084u, 0x0020u, 0x0113u})
        EXPECT_TRUE(IsFrequentMessage(frequent)) << std::hex << frequent;
    // The button messages sit right after the mouse move 0x0200 and must not be caught with it. An
    // unnamed number such as 0x0401 is not frequent either.
    for (uint32_t rare : {0x0201u, 0x0202u, 0x0203u, 0x000Fu, 0x0047u, 0x0401u})
        EXPECT_FALSE(IsFrequentMessage(rare)) << std::hex << rare;
}

// The text is escaped as in a C string literal, so a caption with line breaks still takes one
// line. Control characters without a short escape are written with three octal digits, the most
// such an escape can have, so a digit that follows in the text is not read as part of it.
TEST(ReadoutQuoting, ACaptionStaysOnItsLine)
{
    const struct {
        const char *text;
        // Where the text is to be cut, apart from the size of the buffer: with 3, "abcdef" gives
        // "abc". 1024 is more than the other texts need, so they come out whole.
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

// The buffer takes 3 characters, and "ab" leaves room for one. A quote or a tab needs two and \001
// needs four, so the escape is dropped as a whole; half of it would leave a lone backslash.
TEST(ReadoutQuoting, AnEscapeThatDoesNotFitIsLeftOutWhole)
{
    for (const char *text : {"ab\"c", "ab\tc", "ab\001c"}) {
        char small[4];
        TextBuffer out = {small, sizeof small, 0};
        TextClear(&out);
        AppendQuotedText(&out, text, 1024);
        // The "c" after the escape would still fit but must not appear: once something has been
        // left out, the text ends there, and does not go on with a gap inside it.
        EXPECT_STREQ("ab", small) << text;
        EXPECT_EQ(2u, out.length) << text;
    }
}
