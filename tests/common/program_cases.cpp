/* program_cases.cpp: the settings cases whose generated program is
 * self-contained, and how a case is committed (see program_cases.h). */
#include "tests/common/program_cases.h"

#include "codegen/source.h"
#include "settings/options.h"

/* Window style rows, by name. */
enum {
    // These are row indices, not WS_ values: SetRowFlags turns bit 19 of a case's windowStyleRows
    // into flags[19], the row called R_WS_SYSMENU. They must follow the row order of
    // WindowStyleOptions, because a row inserted there would make the cases tick its neighbours
    // without a compile error. Names that share one value in Windows, such as WS_MINIMIZE and
    // WS_ICONIC, still have separate rows and can be ticked together.
    R_WS_BORDER = 0, R_WS_CAPTION = 1, R_WS_CLIPCHILDREN = 3, R_WS_CLIPSIBLINGS = 4, R_WS_DISABLED = 5,
    R_WS_DLGFRAME = 6, R_WS_HSCROLL = 8, R_WS_ICONIC = 9, R_WS_MAXIMIZEBOX = 11, R_WS_MINIMIZE = 12,
    R_WS_MINIMIZEBOX = 13, R_WS_OVERLAPPED = 14, R_WS_OVERLAPPEDWINDOW = 15, R_WS_POPUP = 16,
    R_WS_POPUPWINDOW = 17, R_WS_SIZEBOX = 18, R_WS_SYSMENU = 19, R_WS_THICKFRAME = 21,
    R_WS_TILEDWINDOW = 23, R_WS_VISIBLE = 24, R_WS_VSCROLL = 25
};

/* Extended style rows. */
enum {
    // Rows rather than style bits matter here because WS_EX_LEFT, WS_EX_LTRREADING and
    // WS_EX_RIGHTSCROLLBAR are all zero in Windows. A mask of style values could not tell whether
    // they were ticked, whereas a mask of rows can.
    R_EX_ACCEPTFILES = 0, R_EX_APPWINDOW = 1, R_EX_CLIENTEDGE = 2, R_EX_CONTROLPARENT = 4,
    R_EX_DLGMODALFRAME = 5, R_EX_LEFT = 6, R_EX_LEFTSCROLLBAR = 7, R_EX_LTRREADING = 8,
    R_EX_NOPARENTNOTIFY = 10, R_EX_OVERLAPPEDWINDOW = 11, R_EX_RIGHT = 13, R_EX_RIGHTSCROLLBAR = 14,
    R_EX_RTLREADING = 15, R_EX_STATICEDGE = 16, R_EX_TOOLWINDOW = 17, R_EX_TOPMOST = 18,
    R_EX_TRANSPARENT = 19, R_EX_WINDOWEDGE = 20
};

/* Class style rows. */
enum {
    // The row number and the Windows value differ: R_CS_HREDRAW is row 5, while CS_HREDRAW is 2.
    // Neither can stand in for the other.
    R_CS_BYTEALIGNCLIENT = 0, R_CS_BYTEALIGNWINDOW = 1, R_CS_CLASSDC = 2, R_CS_DBLCLKS = 3,
    R_CS_GLOBALCLASS = 4, R_CS_HREDRAW = 5, R_CS_NOCLOSE = 6, R_CS_OWNDC = 7, R_CS_SAVEBITS = 9,
    R_CS_VREDRAW = 10
};

/* Radio rows. */
enum {
    // Four separate numberings share this enum, so a number has meaning only with its own table: 1
    // is IDI_APPLICATION among the icons, BLACK_BRUSH among the backgrounds and SW_MAXIMIZE among
    // the show commands. Row 0 is a real choice, such as the null icon, and not a sign that
    // nothing is chosen. The R_SW_ rows are not ShowWindow arguments either: R_SW_SHOWNORMAL is
    // 11, SW_SHOWNORMAL is 1.
    R_ICON_NULL = 0, R_IDI_APPLICATION = 1, R_IDI_HAND = 5, R_IDI_QUESTION = 7, R_IDI_WINLOGO = 9,
    R_CURSOR_NULL = 0, R_IDC_ARROW = 2, R_IDC_CROSS = 3, R_IDC_IBEAM = 5, R_IDC_WAIT = 13,
    R_BG_NULL = 0, R_BLACK_BRUSH = 1, R_LTGRAY_BRUSH = 5, R_WHITE_BRUSH = 7, R_COLOR_BTNFACE = 12,
    R_COLOR_SCROLLBAR = 23, R_COLOR_WINDOW = 24,
    R_SW_HIDE = 0, R_SW_MAXIMIZE = 1, R_SW_RESTORE = 3, R_SW_SHOW = 4, R_SW_SHOWDEFAULT = 5,
    R_SW_SHOWMAXIMIZED = 6, R_SW_SHOWMINIMIZED = 7, R_SW_SHOWMINNOACTIVE = 8, R_SW_SHOWNA = 9,
    R_SW_SHOWNOACTIVATE = 10, R_SW_SHOWNORMAL = 11
};

/* The texts with the literals they must give, written out by the rules:
 * \" and \\ for quotes and backslashes, \r and \n for CR and LF, three
 * octal digits for the other bytes below 0x20 but the tab, and \? for a
 * question mark right after a question mark. Question marks after question
 * marks are written ?\? here too, so that this source holds no trigraph. */
constexpr LiteralText LiteralTexts[] = {
    {"a lone CR",
     "p\rq",
     "p\\rq"},
    {"a lone CR, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"p\rq\" C:\\Путь\\p\rq Окно с текстом и кавычками, Окно с текстом и кавычками, Окн"
     "о с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с "
     "текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно p\rq",
     "Окно \\\"p\\rq\\\" C:\\\\Путь\\\\p\\rq Окно с текстом и кавычками, Окно с текстом и кавы"
     "чками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычкам"
     "и, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, О"
     "кно p\\rq"},
    {"an LF",
     "p\nq",
     "p\\nq"},
    {"an LF, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"p\nq\" C:\\Путь\\p\nq Окно с текстом и кавычками, Окно с текстом и кавычками, Окн"
     "о с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с "
     "текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно p\nq",
     "Окно \\\"p\\nq\\\" C:\\\\Путь\\\\p\\nq Окно с текстом и кавычками, Окно с текстом и кавы"
     "чками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычкам"
     "и, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, О"
     "кно p\\nq"},
    {"CR LF",
     "p\r\nq",
     "p\\r\\nq"},
    {"CR LF, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"p\r\nq\" C:\\Путь\\p\r\nq Окно с текстом и кавычками, Окно с текстом и кавычками,"
     " Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окн"
     "о с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окp\r\n"
     "q",
     "Окно \\\"p\\r\\nq\\\" C:\\\\Путь\\\\p\\r\\nq Окно с текстом и кавычками, Окно с текстом "
     "и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и ка"
     "вычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычк"
     "ами, Окp\\r\\nq"},
    {"a CR at the end",
     "Окно\r",
     "Окно\\r"},
    {"a CR at the end, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"Окно\r\" C:\\Путь\\Окно\r Окно с текстом и кавычками, Окно с текстом и кавычками,"
     " Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окн"
     "о с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками,Окно\r",
     "Окно \\\"Окно\\r\\\" C:\\\\Путь\\\\Окно\\r Окно с текстом и кавычками, Окно с текстом и "
     "кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавы"
     "чками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычкам"
     "и,Окно\\r"},
    {"control bytes",
     "\001\032\033",
     "\\001\\032\\033"},
    {"control bytes, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"\001\032\033\" C:\\Путь\\\001\032\033 Окно с текстом и кавычками, Окно с текстом "
     "и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и ка"
     "вычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычк"
     "ами, Окно \001\032\033",
     "Окно \\\"\\001\\032\\033\\\" C:\\\\Путь\\\\\\001\\032\\033 Окно с текстом и кавычками, О"
     "кно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно "
     "с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с те"
     "кстом и кавычками, Окно \\001\\032\\033"},
    {"?\?/",
     "?\?/",
     "?\\?/"},
    {"?\?/, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"?\?/\" C:\\Путь\\?\?/ Окно с текстом и кавычками, Окно с текстом и кавычками, Окн"
     "о с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с "
     "текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно ?\?/",
     "Окно \\\"?\\?/\\\" C:\\\\Путь\\\\?\\?/ Окно с текстом и кавычками, Окно с текстом и кавы"
     "чками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычкам"
     "и, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, О"
     "кно ?\\?/"},
    {"?\?=",
     "?\?=",
     "?\\?="},
    {"?\?=, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"?\?=\" C:\\Путь\\?\?= Окно с текстом и кавычками, Окно с текстом и кавычками, Окн"
     "о с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с "
     "текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно ?\?=",
     "Окно \\\"?\\?=\\\" C:\\\\Путь\\\\?\\?= Окно с текстом и кавычками, Окно с текстом и кавы"
     "чками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычкам"
     "и, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, О"
     "кно ?\\?="},
    {"?\??",
     "?\?\?",
     "?\\?\\?"},
    {"?\??, 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"?\?\?\" C:\\Путь\\?\?\? Окно с текстом и кавычками, Окно с текстом и кавычками, О"
     "кно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно "
     "с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно ?\?"
     "\?",
     "Окно \\\"?\\?\\?\\\" C:\\\\Путь\\\\?\\?\\? Окно с текстом и кавычками, Окно с текстом и "
     "кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавы"
     "чками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычкам"
     "и, Окно ?\\?\\?"},
    {"\"?\?/\"",
     "\"?\?/\"",
     "\\\"?\\?/\\\""},
    {"\"?\?/\", 255 bytes with quotes, backslashes and Cyrillic",
     "Окно \"\"?\?/\"\" C:\\Путь\\\"?\?/\" Окно с текстом и кавычками, Окно с текстом и кавычк"
     "ами, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками,"
     " Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками,\"?"
     "\?/\"",
     "Окно \\\"\\\"?\\?/\\\"\\\" C:\\\\Путь\\\\\\\"?\\?/\\\" Окно с текстом и кавычками, Окно "
     "с текстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с те"
     "кстом и кавычками, Окно с текстом и кавычками, Окно с текстом и кавычками, Окно с тексто"
     "м и кавычками,\\\"?\\?/\\\""},
};

// The entries come in pairs, the short text at an even index and its 255-byte form at the next odd
// one, and LITERAL_CASE below picks them by number. New pairs therefore belong at the end, since
// an insertion would shift the texts of existing cases. The length of 255 counts one byte for a
// Cyrillic letter, so it holds only with a single-byte execution character set.
const int LiteralTextCount = (int)(sizeof(LiteralTexts) / sizeof(LiteralTexts[0]));

/* 255 bytes, \001\032\033 85 times, and their 1020-byte literal. */
#define CONTROL_BYTES_15 "\001\032\033\001\032\033\001\032\033\001\032\033\001\032\033"
// Seventeen pieces of 15 bytes make 255. These are macros and not arrays because adjacent string
// literals are joined by the compiler, which lets the result serve both as an initializer and as
// the operand of sizeof.
#define CONTROL_BYTES_255                                                                          \
    CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 \
    CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 \
    CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15 CONTROL_BYTES_15
// The doubled backslashes make this the spelling of the bytes and not the bytes themselves: four
// characters for each of the 15 control bytes, so 60.
#define CONTROL_LITERAL_60 "\\001\\032\\033\\001\\032\\033\\001\\032\\033\\001\\032\\033\\001\\032\\033"
// The same seventeen repetitions as in CONTROL_BYTES_255, so that the two stay in step: 17 times
// 60 is 1020. A change in the number of pieces has to be made in both macros.
#define CONTROL_LITERAL_1020                                                                       \
    CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60    \
    CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60    \
    CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60 CONTROL_LITERAL_60    \
    CONTROL_LITERAL_60 CONTROL_LITERAL_60
// sizeof counts the terminating null, hence 256 for 255 bytes. A piece lost or added in the macro
// stops the build here instead of quietly weakening the longest case.
static_assert(sizeof CONTROL_BYTES_255 == 256, "255 bytes");
// Four characters for each of 255 bytes, and the terminator: 255 * 4 + 1 = 1021.
static_assert(sizeof CONTROL_LITERAL_1020 == 1021, "written as 1020");

// The initializers are positional and follow the three rounds of ApplyProgramCase. After the name
// come the class settings (style rows, icon, cursor, background, window procedure, class menu),
// then the window settings (style rows, extended rows, position, caption, window menu), then the
// display settings (show row, text, its x and y, transparent, event). The row constants are plain
// integers, so two swapped rows still compile. Cases that end with the event leave the remaining
// members zero, which makes their literal pointers null.
const ProgramCase ProgramCases[] = {
    {"defaults",
     0, R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 0,
     ROW(R_WS_OVERLAPPEDWINDOW), 0, {CW_DEFAULT, CW_DEFAULT, CW_DEFAULT, CW_DEFAULT},
     "Настраиваемое окно", 0,
     R_SW_SHOWNORMAL, "Выводимый текст", 10, 10, 0, EVENT_NONE},
    {"placed window painting its text",
     ROW(R_CS_HREDRAW) | ROW(R_CS_VREDRAW), R_IDI_QUESTION, R_IDC_CROSS, R_COLOR_WINDOW, 0, 0,
     ROW(R_WS_OVERLAPPEDWINDOW) | ROW(R_WS_VISIBLE), 0, {40, 30, 400, 300},
     "Окно с позицией", 0,
     R_SW_SHOWNORMAL, "Текст при WM_PAINT", 15, 20, 0, EVENT_PAINT},
    {"quotes in caption and text, window menu",
     ROW(R_CS_DBLCLKS), R_IDI_HAND, R_IDC_IBEAM, R_COLOR_BTNFACE, 0, 0,
     ROW(R_WS_CAPTION) | ROW(R_WS_SYSMENU) | ROW(R_WS_THICKFRAME) | ROW(R_WS_MINIMIZEBOX),
     ROW(R_EX_CLIENTEDGE) | ROW(R_EX_TOPMOST), {-20, 10, 350, 220},
     "Окно \"в кавычках\"", 1,
     R_SW_SHOW, "Он сказал: \"Да\"", -5, 0, 1, EVENT_LBUTTONDOWN},
    {"backslashes, both menus",
     ROW(R_CS_DBLCLKS) | ROW(R_CS_OWNDC), R_IDI_WINLOGO, R_IDC_WAIT, R_LTGRAY_BRUSH, 0, 1,
     ROW(R_WS_TILEDWINDOW) | ROW(R_WS_OVERLAPPEDWINDOW) | ROW(R_WS_VSCROLL) | ROW(R_WS_HSCROLL),
     ROW(R_EX_WINDOWEDGE) | ROW(R_EX_ACCEPTFILES), {0, 0, 500, 260},
     "C:\\Путь\\к\\окну\\", 1,
     R_SW_SHOWNOACTIVATE, "a\\b\\\\c\\\"d", 0, 0, 0, EVENT_LBUTTONDBLCLK},
    {"popup with DefWindowProc",
     ROW(R_CS_SAVEBITS), R_ICON_NULL, R_CURSOR_NULL, R_BLACK_BRUSH, 1, 0,
     ROW(R_WS_POPUP) | ROW(R_WS_BORDER) | ROW(R_WS_SYSMENU),
     ROW(R_EX_TOOLWINDOW) | ROW(R_EX_TOPMOST), {100, 120, 320, 200},
     "Всплывающее окно", 0,
     R_SW_SHOWNA, "Не выводится", 1, 1, 1, EVENT_NONE},
    {"no style, empty caption and text",
     0, R_IDI_APPLICATION, R_IDC_ARROW, R_BG_NULL, 0, 0,
     0, 0, {0, 0, 250, 150},
     "", 0,
     R_SW_SHOWNORMAL, "", 0, 0, 0, EVENT_PAINT},
    {"overlapped and zero-valued extended styles",
     ROW(R_CS_BYTEALIGNCLIENT) | ROW(R_CS_BYTEALIGNWINDOW), R_IDI_APPLICATION, R_IDC_ARROW, R_COLOR_SCROLLBAR, 0, 0,
     ROW(R_WS_OVERLAPPED) | ROW(R_WS_SYSMENU) | ROW(R_WS_CLIPCHILDREN),
     ROW(R_EX_LEFT) | ROW(R_EX_LTRREADING) | ROW(R_EX_RIGHTSCROLLBAR) | ROW(R_EX_STATICEDGE),
     {200, 150, 300, 200},
     "Перекрывающееся 'окно' %d", 0,
     R_SW_SHOWDEFAULT, "Проценты %s и апостроф '", 30, 40, 1, EVENT_PAINT},
    {"maximized",
     ROW(R_CS_HREDRAW), R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 0,
     ROW(R_WS_OVERLAPPEDWINDOW), ROW(R_EX_OVERLAPPEDWINDOW), {CW_DEFAULT, CW_DEFAULT, CW_DEFAULT, CW_DEFAULT},
     "Развёрнутое окно", 0,
     R_SW_SHOWMAXIMIZED, "Текст", 10, 10, 0, EVENT_LBUTTONDOWN},
    {"minimized without activation",
     0, R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 1, 0,
     ROW(R_WS_CAPTION) | ROW(R_WS_SYSMENU) | ROW(R_WS_MINIMIZEBOX), 0, {60, 70, 280, 180},
     "Свёрнутое окно", 0,
     R_SW_SHOWMINNOACTIVE, "Текст", 10, 10, 0, EVENT_NONE},
    {"hidden after being created visible",
     ROW(R_CS_NOCLOSE), R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 1,
     ROW(R_WS_OVERLAPPEDWINDOW) | ROW(R_WS_VISIBLE), 0, {10, 20, 300, 200},
     "Скрытое окно", 0,
     R_SW_HIDE, "Скрытый \\ текст", 5, 5, 1, EVENT_PAINT},
    {"disabled dialog-framed window",
     ROW(R_CS_GLOBALCLASS) | ROW(R_CS_CLASSDC), R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 0,
     ROW(R_WS_DLGFRAME) | ROW(R_WS_SYSMENU) | ROW(R_WS_DISABLED) | ROW(R_WS_CLIPSIBLINGS),
     ROW(R_EX_DLGMODALFRAME) | ROW(R_EX_CONTROLPARENT) | ROW(R_EX_NOPARENTNOTIFY), {90, 80, 330, 210},
     "Недоступное окно", 0,
     R_SW_SHOWNORMAL, "Текст", 10, 10, 0, EVENT_NONE},
    {"created minimized, then restored",
     0, R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 0,
     ROW(R_WS_OVERLAPPEDWINDOW) | ROW(R_WS_MINIMIZE) | ROW(R_WS_ICONIC), 0, {70, 60, 360, 240},
     "Восстановленное окно", 0,
     R_SW_RESTORE, "Текст", 10, 10, 0, EVENT_LBUTTONDBLCLK},
    {"right-to-left reading, left scroll bar",
     ROW(R_CS_VREDRAW), R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 0,
     ROW(R_WS_POPUPWINDOW) | ROW(R_WS_CAPTION) | ROW(R_WS_VSCROLL),
     ROW(R_EX_RTLREADING) | ROW(R_EX_RIGHT) | ROW(R_EX_LEFTSCROLLBAR) | ROW(R_EX_APPWINDOW) | ROW(R_EX_TRANSPARENT),
     {150, 100, 300, 200},
     "Справа налево", 0,
     R_SW_SHOWNORMAL, "Текст", 10, 10, 0, EVENT_NONE},

    /* A caption and a display text from LiteralTexts (by index), in a
     * placed window that draws its text on WM_PAINT. */
#define LITERAL_CASE(name, captionIndex, textIndex, transparent)                                    \
    {name,                                                                                          \
     0, R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 0,                                        \
     ROW(R_WS_OVERLAPPEDWINDOW), 0, {60, 50, 460, 160},                                             \
     LiteralTexts[captionIndex].text, 0,                                                            \
     R_SW_SHOWNORMAL, LiteralTexts[textIndex].text, 8, 12, transparent, EVENT_PAINT,                \
     LiteralTexts[captionIndex].literal, LiteralTexts[textIndex].literal, 1}
    /* Each escaped text alone in one place and within 255 bytes in the
     * other. */
    LITERAL_CASE("lone CR in the caption, in a long text", 0, 1, 0),
    LITERAL_CASE("LF in a long caption and in the text", 3, 2, 1),
    LITERAL_CASE("CR LF in the caption, in a long text", 4, 5, 0),
    LITERAL_CASE("CR at the end of a long caption and of the text", 7, 6, 1),
    LITERAL_CASE("control bytes in the caption, in a long text", 8, 9, 0),
    LITERAL_CASE("trigraph ?\?/ in a long caption and in the text", 11, 10, 1),
    LITERAL_CASE("trigraph ?\?= in the caption, in a long text", 12, 13, 0),
    LITERAL_CASE("three question marks in a long caption and in the text", 15, 14, 1),
    LITERAL_CASE("quoted trigraph in the caption, in a long text", 16, 17, 0),
#undef LITERAL_CASE
    /* The densest literal: 255 control bytes, each written as four, in the
     * caption and twice in the handler (the menu EXPERIMENTAL adds the
     * command block). */
    {"255 control bytes in caption and text, window menu",
     0, R_IDI_APPLICATION, R_IDC_ARROW, R_WHITE_BRUSH, 0, 0,
     ROW(R_WS_OVERLAPPEDWINDOW), 0, {60, 50, 460, 160},
     CONTROL_BYTES_255, 1,
     R_SW_SHOWNORMAL, CONTROL_BYTES_255, 8, 12, 1, EVENT_PAINT,
     CONTROL_LITERAL_1020, CONTROL_LITERAL_1020, 1},
};

// Taken from the initializer, so a case added above is counted without further edits. The division
// has to stay where the array's full size is known.
const int ProgramCaseCount = (int)(sizeof(ProgramCases) / sizeof(ProgramCases[0]));

// Rewrites the whole flag array from a bit mask, clearing rows as well as setting them, so nothing
// ticked earlier survives. With rows 0x420, bits 5 and 10 are set: flags[5] and flags[10] become 1
// and the others 0. Bits at or above count are dropped without notice.
static void SetRowFlags(int32_t *flags, int count, uint32_t rows)
{
    // count must not exceed 32, because shifting a 32-bit value by its width or more is undefined.
    // A table that outgrows this needs a wider mask in the cases too.
    for (int i = 0; i < count; i++)
        flags[i] = (rows >> i) & 1u;
}

// The radio-button counterpart of SetRowFlags: it takes a row number, not a mask. A row outside 0
// to count - 1 writes nothing out of bounds but leaves the group with no row chosen.
static void SetOneFlag(int32_t *flags, int count, int32_t row)
{
    // The loop visits the other rows as well so that the former choice is cleared; setting
    // flags[row] alone could leave two radio rows on.
    for (int i = 0; i < count; i++)
        flags[i] = i == row ? 1 : 0;
}

// Commits a case the way a user would who goes through the three dialogs in turn: choose the
// dialog, take a snapshot, edit WorkingCopy, commit. It works on the shared globals activeDialog
// and WorkingCopy, so two cases cannot be applied at once, and activeDialog is left at
// DisplayDialog. c must not be null. The case's name and expected literals are not read here.
void ApplyProgramCase(const ProgramCase *c)
{
    // Set ahead of both calls because neither SnapshotSettings nor CommitSettings takes an
    // argument: this global is how the round says which dialog it stands for.
    activeDialog = ClassDialog;
    SnapshotSettings();
    // Class styles combine freely, so they come as a mask, while the icon, cursor and background
    // below are each one row out of a group.
    SetRowFlags(WorkingCopy.classStyles, CLASS_STYLE_ROWS, c->classStyleRows);
    SetOneFlag(WorkingCopy.icons, ICON_ROWS, c->iconRow);
    SetOneFlag(WorkingCopy.cursors, CURSOR_ROWS, c->cursorRow);
    SetOneFlag(WorkingCopy.backgrounds, BACKGROUND_ROWS, c->backgroundRow);
    // The procedure and the menu are held as a choice number and not as an array of flags, so they
    // are assigned directly and without a range check. Choice 0 is the row RegisterClasses uses at
    // start-up; the case "popup with DefWindowProc" takes 1.
    WorkingCopy.wndProcChoice = c->wndProcChoice;
    WorkingCopy.classMenuChoice = c->classMenuChoice;
    // The class edits have to be committed before activeDialog moves on, or they would be pending
    // under the window dialog's name.
    CommitSettings();

    activeDialog = WindowDialog;
    SnapshotSettings();
    // A mask of 0 is meaningful: the case with no style clears the rows that an earlier case or
    // the defaults had ticked.
    SetRowFlags(WorkingCopy.windowStyles, WINDOW_STYLE_ROWS, c->windowStyleRows);
    SetRowFlags(WorkingCopy.exStyles, EX_STYLE_ROWS, c->exStyleRows);
    // The order is x, y, width, height, so {40, 30, 400, 300} places a 400 by 300 window at (40,
    // 30). Negative coordinates are valid, as in {-20, 10, 350, 220}, and CW_DEFAULT is copied
    // like any other number.
    for (int k = 0; k < 4; k++)
        WorkingCopy.position[k] = c->position[k];
    // The longest captions in the table are 255 bytes, 256 with the terminator, so the caption's
    // storage cannot shrink below that. An empty caption is a case of its own and replaces the
    // earlier one.
    CopySettingText(WorkingCopy.caption, c->caption);
    // Independent of the class menu committed in the first round. When a case sets both,
    // CarriedMenuName expects the window's menu if its entry has a name, and falls back to the
    // class's otherwise.
    WorkingCopy.windowMenuChoice = c->windowMenuChoice;
    // A case has no member for the parent or the class choice. Both are put back to 0 so that a
    // value from earlier commits cannot leak into the generated program.
    WorkingCopy.parentChoice = 0;
    WorkingCopy.classChoice = 0;
    CommitSettings();

    activeDialog = DisplayDialog;
    SnapshotSettings();
    // As in the other radio groups, this is the row in ShowOptions and not the SW_ value.
    SetOneFlag(WorkingCopy.showCommands, SHOW_ROWS, c->showRow);
    CopySettingText(WorkingCopy.text, c->text);
    // The coordinates are taken as they are, negative ones included: one case draws at (-5, 0),
    // partly outside the client area.
    WorkingCopy.textX = c->textX;
    WorkingCopy.textY = c->textY;
    // One member of the case drives two opposite flags. Both are written, so that exactly one is
    // on whatever the snapshot held: transparent 1 gives opaque 0 and transparent 1, and 0 gives
    // the reverse.
    WorkingCopy.opaque = c->transparent ? 0 : 1;
    WorkingCopy.transparent = c->transparent ? 1 : 0;
    // The case's event serves as the row number here, so it has to lie in 0 to 3 to choose one;
    // anything else would clear all four flags. The 4 must follow the size of the events group.
    SetOneFlag(WorkingCopy.events, 4, c->event);
    // Only after this third commit does the case stand as a whole; between the rounds the
    // committed settings mix this case with the one before it.
    CommitSettings();
}
