/* creation_fragment_test.cpp: the WindowDialog's commit: the lines of the
 * CreateFragment, the applied CreateParams, the window-menu flag and the
 * LoadMenu call.
 */
#include "tests/native/documented_rows.h"
#include "tests/native/support.h"

#include <string.h>

// Sets every kind of choice away from its default in one commit and compares the text, the applied
// parameters and the menu call, so that choices which disturb each other show up here.
TEST_F(GenerationTest, CreationExampleLineForLine)
{
    Commit(WindowDialog, [] {
        // Clears the default WS_OVERLAPPEDWINDOW row. The extended styles need no clearing, as
        // none is ticked by default.
        SelectNone(WorkingCopy.windowStyles, WINDOW_STYLE_ROWS);
        WorkingCopy.exStyles[2] = 1;        /* WS_EX_CLIENTEDGE */
        WorkingCopy.exStyles[18] = 1;       /* WS_EX_TOPMOST */
        WorkingCopy.windowStyles[1] = 1;    /* WS_CAPTION */
        WorkingCopy.windowStyles[19] = 1;   /* WS_SYSMENU */
        WorkingCopy.windowStyles[24] = 1;   /* WS_VISIBLE */
        WorkingCopy.position[0] = 10;
        WorkingCopy.position[1] = -20;
        // This bit pattern is CW_USEDEFAULT, which the fragment must write by name and not as a
        // negative number.
        WorkingCopy.position[2] = (int32_t)0x80000000u;
        WorkingCopy.position[3] = 300;
        WorkingCopy.classChoice = 1;
        WorkingCopy.parentChoice = 2;
        WorkingCopy.windowMenuChoice = 1;
    });
    // Fourteen lines instead of the usual thirteen: a parent other than NULL puts a comment line
    // before its handle, which moves the menu, instance and last argument down by one.
    EXPECT_EQ(Lines({"\tHWND hWin = CreateWindowEx(",
                     "\t\tWS_EX_CLIENTEDGE | WS_EX_TOPMOST,",
                     "\t\t\"MainWndClass\",",
                     "\t\t\"Настраиваемое окно\",",
                     "\t\tWS_CAPTION | WS_SYSMENU | WS_VISIBLE,",
                     "\t\t10,",
                     "\t\t-20,",
                     "\t\tCW_USEDEFAULT,",
                     "\t\t300,",
                     "\t//Необходимо предварительно создать главное окно",
                     "\t\thMainWnd,",
                     "\t\tLoadMenu(hInst,\"EXPERIMENTAL\"),",
                     "\t\thInst,",
                     "\t\tNULL);"}),
              TextOf(CreateFragment));
    // WS_VISIBLE 0x10000000, WS_CAPTION 0x00C00000 and WS_SYSMENU 0x00080000 together give
    // 0x10C80000. Below, WS_EX_CLIENTEDGE 0x200 and WS_EX_TOPMOST 0x8 give 0x208.
    EXPECT_EQ(0x10C80000u, CreateParams.dwStyle);
    EXPECT_EQ(0x208u, CreateParams.dwExStyle);
    EXPECT_EQ(FakeMainWindow, CreateParams.hWndParent);
    EXPECT_STREQ("MainWndClass", CreateParams.lpClassName);
    // Compares addresses, not text: the parameters must point at the committed caption, not at the
    // dialog's working copy or another buffer.
    EXPECT_EQ(committedCaption, CreateParams.lpWindowName);
    EXPECT_EQ(10, CreateParams.x);
    EXPECT_EQ(-20, CreateParams.y);
    EXPECT_EQ((int32_t)0x80000000u, CreateParams.nWidth);
    EXPECT_EQ(300, CreateParams.nHeight);
    EXPECT_EQ(1, CreateParams.menuLoaded);
    EXPECT_EQ(1, windowMenuExperimental);
    EXPECT_EQ(1, CreateParams.nCmdShow);
    std::vector<FakeCall> menus = FakeActionsOf(FAKE_LOAD_MENU);
    ASSERT_EQ(1u, menus.size());
    // The menu is a resource of the program, so it is loaded with the program's instance, unlike
    // the system icons and cursors of the class.
    EXPECT_EQ(FakeInstance, menus[0].handle);
    EXPECT_EQ("EXPERIMENTAL", menus[0].text);
    EXPECT_EQ(menus[0].result, CreateParams.hMenu);
}

/* The request that runs from the "&Окно..." menu to the new program text:
 * WS_VISIBLE ticked, x 100. */
TEST_F(GenerationTest, VisibleStyleAndXOfOneHundred)
{
    // The styles are not cleared, so WS_VISIBLE joins the default WS_OVERLAPPEDWINDOW: 0x00CF0000
    // | 0x10000000 = 0x10CF0000.
    Commit(WindowDialog, [] {
        WorkingCopy.windowStyles[24] = 1;
        WorkingCopy.position[0] = 100;
    });
    std::vector<std::string> lines = SplitLines(TextOf(CreateFragment));
    ASSERT_EQ(13u, lines.size());
    EXPECT_EQ("\t\tWS_OVERLAPPEDWINDOW | WS_VISIBLE,", lines[4]);
    EXPECT_EQ("\t\t100,", lines[5]);
    EXPECT_EQ(100, CreateParams.x);
    EXPECT_EQ(0x10CF0000u, CreateParams.dwStyle);
    // The commit must also write the choices back to the option tables: the tick of row 24, and x
    // as value 0 of the window choices.
    EXPECT_EQ(1, WindowStyleOptions[24].selected);
    EXPECT_EQ(100u, WindowChoiceOptions[0].value);
}

TEST_F(GenerationTest, DefaultWindowCommitKeepsStartupValuesButTheCaption)
{
    Commit(WindowDialog);
    // The window fragment follows the class fragment in the default program, so it starts at 505 +
    // 263 = 768 and takes 219 characters.
    EXPECT_EQ(ReadFixture("default_program.txt").substr(505 + 263, 219), TextOf(CreateFragment));
    ExpectDefaultCreationValues();
    EXPECT_EQ(committedCaption, CreateParams.lpWindowName);
    std::vector<FakeCall> actions = FakeActions();
    // With no menu chosen there is nothing to load, so setting the window text is the only action.
    ASSERT_EQ(1u, actions.size());
    EXPECT_EQ(FAKE_SET_WINDOW_TEXT, actions[0].kind);
}

/* Window and extended styles: none, all, shared values and zero values. */
struct StyleCase {
    const char *name;
    // Rows to tick in the window style table; exRows does the same for the extended styles. An
    // empty list leaves that group without a tick.
    std::vector<int> windowRows;
    std::vector<int> exRows;
    const char *styleLine;   /* line 5 */
    const char *exLine;      /* line 2 */
    uint32_t dwStyle;
    uint32_t dwExStyle;
};

class CreationStyles : public GenerationTest, public ::testing::WithParamInterface<StyleCase> {};

// Checks each mask against the number in the case and again against the documented values, so an
// error in either source is noticed.
TEST_P(CreationStyles, LinesAndMasks)
{
    const StyleCase &c = GetParam();
    Commit(WindowDialog, [&] {
        // Both groups are cleared, or the default WS_OVERLAPPEDWINDOW row would add 0x00CF0000 to
        // every case.
        SelectNone(WorkingCopy.windowStyles, WINDOW_STYLE_ROWS);
        SelectNone(WorkingCopy.exStyles, EX_STYLE_ROWS);
        for (int r : c.windowRows)
            WorkingCopy.windowStyles[r] = 1;
        for (int r : c.exRows)
            WorkingCopy.exStyles[r] = 1;
    });
    std::vector<std::string> lines = SplitLines(TextOf(CreateFragment));
    ASSERT_EQ(13u, lines.size());
    EXPECT_EQ(std::string(c.exLine), lines[1]);
    EXPECT_EQ(std::string(c.styleLine), lines[4]);
    EXPECT_EQ(c.dwStyle, CreateParams.dwStyle);
    EXPECT_EQ(c.dwExStyle, CreateParams.dwExStyle);
    /* The masks are the OR of the documented values of the rows. */
    uint32_t windowBits = 0, exBits = 0;
    for (int r : c.windowRows)
        windowBits |= 1u << r;
    for (int r : c.exRows)
        exBits |= 1u << r;
    EXPECT_EQ(DocumentedMask(WindowStyleOptions, windowBits), CreateParams.dwStyle);
    EXPECT_EQ(DocumentedMask(ExStyleOptions, exBits), CreateParams.dwExStyle);
}

// Names that share a value are all written, though the mask holds the bit once: WS_ICONIC |
// WS_MINIMIZE is still 0x20000000. Rows with value 0, such as WS_OVERLAPPED, appear in the text
// but add nothing. WS_POPUPWINDOW already contains 0x80000000, 0x00800000 and 0x00080000, so
// ticking its parts as well leaves 0x80880000.
static const StyleCase StyleCases[] = {
    {"None", {}, {}, "\t\t0,", "\t\t0,", 0, 0},
    {"AllWindowStyles",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
     {},
     "\t\tWS_BORDER | WS_CAPTION | WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_DISABLED | WS_DLGFRAME | "
     "WS_GROUP | WS_HSCROLL | WS_ICONIC | WS_MAXIMIZE | WS_MAXIMIZEBOX | WS_MINIMIZE | WS_MINIMIZEBOX | "
     "WS_OVERLAPPED | WS_OVERLAPPEDWINDOW | WS_POPUP | WS_POPUPWINDOW | WS_SIZEBOX | WS_SYSMENU | WS_TABSTOP | "
     "WS_THICKFRAME | WS_TILED | WS_TILEDWINDOW | WS_VISIBLE | WS_VSCROLL,",
     "\t\t0,", 0xFFFF0000u, 0},
    {"AllExStyles",
     {},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
     "\t\t0,",
     "\t\tWS_EX_ACCEPTFILES | WS_EX_APPWINDOW | WS_EX_CLIENTEDGE | WS_EX_CONTEXTHELP | WS_EX_CONTROLPARENT | "
     "WS_EX_DLGMODALFRAME | WS_EX_LEFT | WS_EX_LEFTSCROLLBAR | WS_EX_LTRREADING | WS_EX_MDICHILD | "
     "WS_EX_NOPARENTNOTIFY | WS_EX_OVERLAPPEDWINDOW | WS_EX_PALETTEWINDOW | WS_EX_RIGHT | WS_EX_RIGHTSCROLLBAR | "
     "WS_EX_RTLREADING | WS_EX_STATICEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_TRANSPARENT | "
     "WS_EX_WINDOWEDGE,",
     0, 0x777FDu},
    {"IconicAndMinimize", {9, 12}, {}, "\t\tWS_ICONIC | WS_MINIMIZE,", "\t\t0,", 0x20000000u, 0},
    {"GroupAndMinimizeBox", {7, 13}, {}, "\t\tWS_GROUP | WS_MINIMIZEBOX,", "\t\t0,", 0x00020000u, 0},
    {"MaximizeBoxAndTabStop", {11, 20}, {}, "\t\tWS_MAXIMIZEBOX | WS_TABSTOP,", "\t\t0,", 0x00010000u, 0},
    {"OverlappedAndTiled", {14, 22}, {}, "\t\tWS_OVERLAPPED | WS_TILED,", "\t\t0,", 0, 0},
    {"OverlappedWindowAndTiledWindow", {15, 23}, {}, "\t\tWS_OVERLAPPEDWINDOW | WS_TILEDWINDOW,", "\t\t0,", 0x00CF0000u, 0},
    {"SizeBoxAndThickFrame", {18, 21}, {}, "\t\tWS_SIZEBOX | WS_THICKFRAME,", "\t\t0,", 0x00040000u, 0},
    {"PopupWindowOverItsParts", {0, 16, 17, 19}, {}, "\t\tWS_BORDER | WS_POPUP | WS_POPUPWINDOW | WS_SYSMENU,", "\t\t0,",
     0x80880000u, 0},
    {"ExZeroValues", {}, {6, 8, 14}, "\t\t0,", "\t\tWS_EX_LEFT | WS_EX_LTRREADING | WS_EX_RIGHTSCROLLBAR,", 0, 0},
    {"ExOverlappedWindowOverItsParts", {}, {2, 11, 20}, "\t\t0,",
     "\t\tWS_EX_CLIENTEDGE | WS_EX_OVERLAPPEDWINDOW | WS_EX_WINDOWEDGE,", 0, 0x300u},
    {"ExPaletteWindow", {}, {12}, "\t\t0,", "\t\tWS_EX_PALETTEWINDOW,", 0, 0x188u},
};

INSTANTIATE_TEST_SUITE_P(Cases, CreationStyles, ::testing::ValuesIn(StyleCases),
                         [](const ::testing::TestParamInfo<StyleCase> &info) { return std::string(info.param.name); });

/* Position values, each tried as x, y, width and height. */
struct PositionCase {
    const char *name;
    // Kept unsigned so that 0x80000000 can be written directly; the test casts it to the signed
    // type of the position fields.
    uint32_t value;
    const char *line;
};

class CreationPositions : public GenerationTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(CreationPositions, PrintAndApplyInEveryField)
{
    const PositionCase &c = GetParam();
    // Moves the value through x, y, width and height in turn while the other three fields hold 7,
    // so a value that lands in the wrong field is caught.
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE("field " + Decimal(k));
        Commit(WindowDialog, [&] {
            for (int j = 0; j < 4; j++)
                WorkingCopy.position[j] = j == k ? (int32_t)c.value : 7;
        });
        std::vector<std::string> lines = SplitLines(TextOf(CreateFragment));
        ASSERT_EQ(13u, lines.size());
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(j == k ? std::string(c.line) : std::string("\t\t7,"), lines[5 + j]);
        const int32_t applied[4] = {CreateParams.x, CreateParams.y, CreateParams.nWidth, CreateParams.nHeight};
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(j == k ? (int32_t)c.value : 7, applied[j]);
    }
}

// Only 0x80000000 is written as a name. Its neighbours at the ends of the signed range, 2147483647
// and -2147483647, must still come out as plain numbers.
static const PositionCase PositionCases[] = {
    {"Default", 0x80000000u, "\t\tCW_USEDEFAULT,"},
    {"Ten", 10u, "\t\t10,"},
    {"MinusTwenty", (uint32_t)-20, "\t\t-20,"},
    {"Zero", 0u, "\t\t0,"},
    {"ThreeHundred", 300u, "\t\t300,"},
    {"Largest", 2147483647u, "\t\t2147483647,"},
    {"MinusLargest", (uint32_t)-2147483647, "\t\t-2147483647,"},
    {"MinusOne", 0xFFFFFFFFu, "\t\t-1,"},
};

INSTANTIATE_TEST_SUITE_P(Values, CreationPositions, ::testing::ValuesIn(PositionCases),
                         [](const ::testing::TestParamInfo<PositionCase> &info) { return std::string(info.param.name); });

/* Parent choices: the lines, the comment, the applied handle. */
struct ParentCase {
    const char *name;
    int32_t choice;
    std::vector<std::string> lines;   /* from line 10 on */
    WinHandle parent;
};

class CreationParents : public GenerationTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(CreationParents, LinesAndHandle)
{
    const ParentCase &c = GetParam();
    Commit(WindowDialog, [&] { WorkingCopy.parentChoice = c.choice; });
    std::vector<std::string> lines = SplitLines(TextOf(CreateFragment));
    // The first nine lines do not depend on the parent. The NULL case adds four lines for a total
    // of 13, and the two window handles add five, the extra one being the comment, for 14.
    ASSERT_EQ(9u + c.lines.size(), lines.size());
    for (size_t i = 0; i < c.lines.size(); i++)
        EXPECT_EQ(c.lines[i], lines[9 + i]) << "line " << 10 + i;
    EXPECT_EQ(c.parent, CreateParams.hWndParent);
}

// The lines after the handle are listed too, to show that the comment line shifts them without
// changing them.
static const ParentCase ParentCases[] = {
    {"Null", 0, {"\t\tNULL,", "\t\tNULL,", "\t\thInst,", "\t\tNULL);"}, 0},
    {"Viewer", 1,
     {"\t//Необходимо предварительно создать главное окно", "\t\thEditWnd,", "\t\tNULL,", "\t\thInst,", "\t\tNULL);"},
     FakeEditWindow},
    {"MainWindow", 2,
     {"\t//Необходимо предварительно создать главное окно", "\t\thMainWnd,", "\t\tNULL,", "\t\thInst,", "\t\tNULL);"},
     FakeMainWindow},
};

INSTANTIATE_TEST_SUITE_P(Choices, CreationParents, ::testing::ValuesIn(ParentCases),
                         [](const ::testing::TestParamInfo<ParentCase> &info) { return std::string(info.param.name); });

/* Window menu choices: line 11, the handle, both flags and the LoadMenu
 * call with the instance. */
struct WindowMenuCase {
    const char *name;
    int32_t choice;
    const char *line;
    const char *loaded;   /* menu name given to LoadMenu; null: no call */
    // Set for either menu, while experimental is set only for choice 1; the main window's menu is
    // the case that tells the two flags apart.
    int32_t menuLoaded;
    int32_t experimental;
};

class CreationMenus : public GenerationTest, public ::testing::WithParamInterface<WindowMenuCase> {};

TEST_P(CreationMenus, LineHandleFlagsAndCall)
{
    const WindowMenuCase &c = GetParam();
    /* Start from another choice, so that each field is seen to change. */
    Commit(WindowDialog, [&] { WorkingCopy.windowMenuChoice = c.choice == 1 ? 2 : 1; });
    // Drops the LoadMenu call of the first commit, which would otherwise be counted with the one
    // under test.
    FakeClearCalls();
    Commit(WindowDialog, [&] { WorkingCopy.windowMenuChoice = c.choice; });
    // Index 10 holds the menu only while the parent stays NULL; another parent would move it to
    // index 11.
    EXPECT_EQ(std::string(c.line), SplitLines(TextOf(CreateFragment))[10]);
    EXPECT_EQ(c.menuLoaded, CreateParams.menuLoaded);
    EXPECT_EQ(c.experimental, windowMenuExperimental);
    std::vector<FakeCall> menus = FakeActionsOf(FAKE_LOAD_MENU);
    if (c.loaded) {
        ASSERT_EQ(1u, menus.size());
        EXPECT_EQ(FakeInstance, menus[0].handle);
        EXPECT_EQ(std::string(c.loaded), menus[0].text);
        EXPECT_EQ(menus[0].result, CreateParams.hMenu);
    } else {
        EXPECT_TRUE(menus.empty());
        EXPECT_EQ((WinHandle)0, CreateParams.hMenu);
    }
}

static const WindowMenuCase WindowMenuCases[] = {
    {"Null", 0, "\t\tNULL,", 0, 0, 0},
    {"Experimental", 1, "\t\tLoadMenu(hInst,\"EXPERIMENTAL\"),", "EXPERIMENTAL", 1, 1},
    {"MainWindowMenu", 2, "\t\tLoadMenu(hInst,\"MAINWNDMENU\"),", "MAINWNDMENU", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Choices, CreationMenus, ::testing::ValuesIn(WindowMenuCases),
                         [](const ::testing::TestParamInfo<WindowMenuCase> &info) { return std::string(info.param.name); });

/* Class choices: line 3 and the applied class name. */
TEST_F(GenerationTest, ClassChoiceNamesTheClass)
{
    const char *const names[] = {"ExperimentalClass", "MainWndClass"};
    // Counts down so that the second commit has to replace "MainWndClass" with
    // "ExperimentalClass".
    for (int choice = 1; choice >= 0; choice--) {
        Commit(WindowDialog, [&] { WorkingCopy.classChoice = choice; });
        EXPECT_EQ(std::string("\t\t\"") + names[choice] + "\",", SplitLines(TextOf(CreateFragment))[2]);
        EXPECT_STREQ(names[choice], CreateParams.lpClassName);
    }
    /* The header's class line does not follow the choice. */
    EXPECT_NE(std::string::npos, TextOf(SourceText).find("\tcls.lpszClassName = \"ExperimentalClass\";\r\n"));
}

/* Captions: empty, Cyrillic, and the escaping of quotes, backslashes, line
 * breaks, control bytes and trigraphs inside the generated literal; the
 * applied caption stays as typed. */
struct CaptionCase {
    const char *name;
    const char *caption;
    const char *line;
};

class CreationCaptions : public GenerationTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CreationCaptions, LiteralAndAppliedCaption)
{
    const CaptionCase &c = GetParam();
    // strcpy does not check the length, so a case's caption must fit in WorkingCopy.caption
    // together with its terminating zero.
    Commit(WindowDialog, [&] { strcpy(WorkingCopy.caption, c.caption); });
    EXPECT_EQ(std::string(c.line), SplitLines(TextOf(CreateFragment))[3]);
    // The escapes exist only in the generated text; the committed caption must equal what was
    // typed, byte for byte.
    EXPECT_STREQ(c.caption, committedCaption);
    EXPECT_EQ(committedCaption, CreateParams.lpWindowName);
}

// Control bytes become three octal digits, so that a digit after them is not read as part of the
// escape: byte 033 followed by 1 gives \0331. A question mark right after another one gets a
// backslash, which breaks up trigraphs, while the separated ones in "? ?a" stay. A backslash
// before a quote gives four characters, two for each. A tab is left as it is.
static const CaptionCase CaptionCases[] = {
    {"Empty", "", "\t\t\"\","},
    {"Default", "Настраиваемое окно", "\t\t\"Настраиваемое окно\","},
    {"Plain", "My window 1", "\t\t\"My window 1\","},
    {"Quotes", "Окно \"Привет\"", "\t\t\"Окно \\\"Привет\\\"\","},
    {"Backslashes", "C:\\temp\\", "\t\t\"C:\\\\temp\\\\\","},
    {"BackslashBeforeQuote", "a\\\"b", "\t\t\"a\\\\\\\"b\","},
    {"OnlyAQuote", "\"", "\t\t\"\\\"\","},
    {"OtherPunctuationStays", "tab\tand 'single' ? ?a %d", "\t\t\"tab\tand 'single' ? ?a %d\","},
    {"LoneCr", "p\rq", "\t\t\"p\\rq\","},
    {"CrLfAndLf", "a\r\nb\nc", "\t\t\"a\\r\\nb\\nc\","},
    {"ControlBytes", "\001\032\0331", "\t\t\"\\001\\032\\0331\","},
    {"Trigraphs", "?\?/?\?=?\?\?", "\t\t\"?\\?/?\\?=?\\?\\?\","},
    {"QuotedTrigraph", "\"?\?/\"", "\t\t\"\\\"?\\?/\\\"\","},
};

INSTANTIATE_TEST_SUITE_P(Cases, CreationCaptions, ::testing::ValuesIn(CaptionCases),
                         [](const ::testing::TestParamInfo<CaptionCase> &info) { return std::string(info.param.name); });

// The bytes run from 0x80 to 0xFF and then from 0x80 to 0xFE, 255 in all. None is zero, so strcpy
// copies the whole string, and none is an ASCII character that needs an escape, so the literal
// must hold the same bytes.
TEST_F(GenerationTest, LongCp1251CaptionIsWrittenByteForByte)
{
    std::string caption;
    for (int i = 0; i < 255; i++)
        caption += (char)(0x80 + i % 128);
    Commit(WindowDialog, [&] { strcpy(WorkingCopy.caption, caption.c_str()); });
    EXPECT_EQ("\t\t\"" + caption + "\",", SplitLines(TextOf(CreateFragment))[3]);
    // Builds a string from the pointer to compare the text itself, which would reveal a caption
    // cut short when it was applied.
    EXPECT_EQ(caption, std::string(CreateParams.lpWindowName));
}
