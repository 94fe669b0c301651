/* resources_test.cpp: the program's resources as its code and its user meet
 * them: the menus, the dialog templates and the string table with the
 * tooltip texts.
 *
 * The tests run in-process on the test thread; the program itself is not
 * started. The test executable links the program's resource script, so the
 * module of GetModuleHandle(NULL) holds the resources. The templates are read
 * twice: byte by byte as stored (form, header, and every control's class, id,
 * text, rectangle and exact style, in order), and as real dialogs created
 * from them (the page controls against the option tables, the radio groups,
 * the tab order, the default buttons, the About box). Every expected number
 * and text is written here from the program's design tables, never read back from the
 * program; texts are CP1251 literals (the sources are compiled with
 * -fexec-charset=CP1251), and the ANSI calls need the Russian locale of the
 * Wine session (code page 1251).
 */
#include "tests/wine/harness.h"

#include <commctrl.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "settings/options.h"
#include "tests/common/tooltip_texts.h"

namespace {

// MAKELANGID puts the sublanguage above bit 10: (1 << 10) | 0x19 = 1024 + 25 = 1049.
// LoadStoredTemplate looks templates up under this id, and EveryResourceIsRussian expects it as
// the sole language of each menu, dialog and string block.
const WORD RussianLanguage = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);   /* 1049 */

// The handle of the running test executable. GetModuleHandleA adds no reference to the module, so
// callers must not free the handle.
HINSTANCE Module()
{
    return GetModuleHandleA(NULL);
}

// Packs the number into the low word of a pointer. The result is good for resource calls but must
// not be dereferenced or printed as text, which is why the test tables carry a separate label for
// their traces.
LPCSTR TemplateName(WORD number)
{
    return MAKEINTRESOURCEA(number);
}

/* UTF-16 as CP1251; a character outside CP1251 turns the result into a
 * marker, so no comparison with an expected text can succeed. */
std::string Cp1251(const WCHAR *text, int length)
{
    // WideCharToMultiByte fails on a length of 0 and takes -1 to mean zero-terminated input, so
    // empty text is settled here and does not reach it.
    if (length <= 0)
        return std::string();
    BOOL lossy = FALSE;
    // The first call measures and the second converts into a string of just that size.
    // WC_NO_BEST_FIT_CHARS stops the system from quietly putting a similar-looking letter in place
    // of one that CP1251 lacks; such a character becomes the default character and sets lossy.
    int size = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, text, length, NULL, 0, NULL, &lossy);
    std::string result(size, '\0');
    WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, text, length, &result[0], size, NULL, &lossy);
    return lossy ? "<not CP1251: " + result + ">" : result;
}

// Window class names are case-insensitive in Windows, so the comparison ignores case too; a
// template that stores "BUTTON" and one that uses the predefined ordinal, read back as "Button",
// count as the same class.
bool SameClass(const std::string &a, const char *b)
{
    return lstrcmpiA(a.c_str(), b) == 0;
}

/* The control id of a label or group box (IDC_STATIC, -1), however the
 * system reports it: -1, or 0xFFFF from the 16-bit id of the standard form. */
bool IsStaticId(int id)
{
    return id == -1 || id == 0xFFFF;
}

// ASSERT_EQ returns from this helper and not from the test that called it: the failure is
// recorded, and the test's own comparisons still run after it.
void ExpectRussianCodePage()
{
    ASSERT_EQ(1251u, GetACP()) << "the ANSI calls must give CP1251: run under the Russian locale";
}

/* ---- Dialog templates as stored ------------------------------------------ */

struct StoredControl {
    std::string className;   /* predefined ordinals as their class names */
    // -1 for labels and group boxes in both template forms: the 16-bit 0xFFFF of the standard form
    // is sign-extended, and the extended form stores 32 bits.
    int id;
    std::string text;
    // Position and size in dialog units, as stored; no window is created to obtain them, so the
    // font in use cannot change them.
    short x, y, cx, cy;
    DWORD style, exStyle, helpId;
    // The byte count of the creation data behind the control. The reader skips those bytes and
    // keeps just the count.
    WORD extraBytes;
};

// One template decoded into plain values and strings, with no pointers into the resource.
// TemplateReader::Read appends to controls without clearing it, so each load needs a fresh struct;
// the tests declare one inside their loops.
struct StoredTemplate {
    bool extended;
    DWORD style, exStyle, helpId;
    short x, y, cx, cy;
    bool hasMenu, hasClass;
    std::string caption;
    // Weight, italic and charset are stored in the extended form alone. The reader sets them to 0
    // for the standard form, so one expectation of 0 serves both.
    WORD pointSize, weight;
    BYTE italic, charset;
    std::string face;
    std::vector<StoredControl> controls;
};

/* Reads DLGTEMPLATE and DLGTEMPLATEEX with their items. */
class TemplateReader {
public:
    // Keeps pointers into the caller's memory without owning it. The end pointer is one past the
    // last byte, and the bounds checks of Peek and Word measure against it.
    TemplateReader(const BYTE *data, DWORD size) : base(data), at(data), end(data + size) {}

    // Consumes the template strictly front to back. Most fields have no fixed offset, because
    // menu, class, caption and font name vary in length, so each read relies on the one before it
    // having taken exactly its own bytes. Returns false if the data ended early; the struct is
    // then partly filled.
    bool Read(StoredTemplate *t)
    {
        // The extended form opens with version 1 and signature 0xFFFF. Peek does not move the
        // position, so for the standard form the same four bytes can be read again as the style.
        // Page 104, with style 0x50000440, gives 0x0440 and 0x5000 here and is taken as standard.
        t->extended = Peek(0) == 1 && Peek(1) == 0xFFFF;
        if (t->extended) {
            // Steps over the version and signature words that were already checked by peeking.
            Word();
            Word();
            t->helpId = Dword();
            t->exStyle = Dword();
            // The extended form has the style after the extended style, the standard form before
            // it. Swapping the reads would exchange the two values without any overrun to reveal
            // it.
            t->style = Dword();
        } else {
            t->helpId = 0;
            t->style = Dword();
            t->exStyle = Dword();
        }
        WORD count = Word();
        t->x = (short)Word();
        t->y = (short)Word();
        t->cx = (short)Word();
        t->cy = (short)Word();
        // Both entries have to be read even though just their presence is kept, since their length
        // decides where the caption begins. A single zero word means none.
        t->hasMenu = !TextOrOrdinal().empty();
        t->hasClass = !TextOrOrdinal().empty();
        t->caption = Text();
        t->pointSize = t->weight = 0;
        t->italic = t->charset = 0;
        // The font fields exist only when the style has DS_SETFONT. Reading them without the flag
        // would eat into the first control, and skipping them with it would take the point size
        // for control data.
        if (t->style & DS_SETFONT) {
            t->pointSize = Word();
            if (t->extended) {
                t->weight = Word();
                // Italic and charset are two neighbouring bytes, read here as one word.
                // Little-endian order puts the first byte, italic, into the low half.
                WORD italicAndCharset = Word();
                t->italic = LOBYTE(italicAndCharset);
                t->charset = HIBYTE(italicAndCharset);
            }
            t->face = Text();
        }
        // The overrun test ends the loop as soon as data runs out; otherwise a damaged count could
        // add up to 65535 empty controls.
        for (WORD i = 0; i < count && !overrun; i++) {
            // Each item starts on a DWORD boundary, while the texts before it can end on any WORD.
            // Without this step a control behind an odd number of words would be read two bytes
            // early.
            AlignDword();
            StoredControl c;
            if (t->extended) {
                c.helpId = Dword();
                c.exStyle = Dword();
                c.style = Dword();
            } else {
                c.helpId = 0;
                c.style = Dword();
                c.exStyle = Dword();
            }
            c.x = (short)Word();
            c.y = (short)Word();
            c.cx = (short)Word();
            c.cy = (short)Word();
            // The id is 32 bits wide in the extended form and 16 in the standard one. The cast to
            // short turns 0xFFFF into -1, so a label has the same id in template 108 as in the
            // others; ids such as 1194 are unaffected.
            c.id = t->extended ? (int)Dword() : (short)Word();
            c.className = TextOrOrdinal();
            c.text = TextOrOrdinal();
            c.extraBytes = Word();
            // Creation data lies between the count and the next item. This step may move past the
            // end without setting overrun, which the final comparison with end catches when there
            // is no further control to read.
            at += c.extraBytes;
            t->controls.push_back(c);
        }
        return !overrun && at <= end;
    }

private:
    // Looks ahead by whole words without moving. Past the end it gives 0 and leaves overrun alone;
    // the Word call that later consumes the same place reports the shortage.
    WORD Peek(int index) const
    {
        WORD v = 0;
        if (at + 2 * index + 2 <= end)
            memcpy(&v, at + 2 * index, 2);
        return v;
    }
    // The one place that takes bytes from the template, so its bounds check covers Dword, Text and
    // TextOrOrdinal as well. After a failure it returns 0 and stays where it is, and overrun is
    // not reset.
    WORD Word()
    {
        if (at + 2 > end) {
            overrun = true;
            return 0;
        }
        WORD v;
        memcpy(&v, at, 2);
        at += 2;
        return v;
    }
    DWORD Dword()
    {
        // The low word goes into a variable first because the order in which operands of one
        // expression are evaluated is not fixed, and two Word calls inside MAKELONG could swap the
        // halves. The bytes C0 08 C8 80 give 0x08C0, then 0x80C8, together 0x80C808C0.
        WORD low = Word();
        return MAKELONG(low, Word());
    }
    std::string Text()
    {
        std::wstring text;
        // Reads up to the terminating zero and consumes it too, so the position ends on the next
        // field. When the data runs out, Word returns 0 and the loop ends in the same way.
        for (WORD c = Word(); c != 0 && !overrun; c = Word())
            text += (WCHAR)c;
        return Cp1251(text.c_str(), (int)text.size());
    }
    /* sz_Or_Ord: none, 0xFFFF and an ordinal (the predefined control
     * classes by name, anything else as "#n"), or a text. */
    std::string TextOrOrdinal()
    {
        // The first word is peeked at, not taken: if it is neither 0 nor 0xFFFF it is already the
        // first character, and Text has to read it again.
        WORD first = Peek(0);
        if (first == 0) {
            Word();
            return std::string();
        }
        if (first != 0xFFFF)
            return Text();
        Word();
        WORD ordinal = Word();
        static const char *const predefined[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
        // The array follows the ordinals in order, so 0x80 is "Button" and 0x82 gives index 2,
        // "Static". The array must keep this order, as the control tables compare by these names.
        if (ordinal >= 0x80 && ordinal <= 0x85)
            return predefined[ordinal - 0x80];
        return "#" + std::to_string(ordinal);
    }
    void AlignDword()
    {
        // Rounds the offset from the start of the template, not the address, up to a multiple of
        // 4: offset 26 becomes 29 & ~3 = 28, and 28 stays 28.
        at = base + ((at - base + 3) & ~3);
    }

    const BYTE *base;
    const BYTE *at;
    const BYTE *end;
    // Set by Word at the first read beyond the end and kept set, so Read can test it once at the
    // end and does not need to check each field.
    bool overrun = false;
};

::testing::AssertionResult LoadStoredTemplate(LPCSTR name, StoredTemplate *t)
{
    // Asks for the template by language and does not leave the choice to the user's locale, so the
    // result does not depend on the session's settings.
    HRSRC found = FindResourceExA(Module(), RT_DIALOG, name, RussianLanguage);
    if (found == NULL)
        return ::testing::AssertionFailure() << "no dialog template in language 1049";
    // The pointer refers to the mapped module and stays valid while the module is loaded; there is
    // nothing to release. Read copies everything it keeps, so the struct does not depend on it.
    const BYTE *data = (const BYTE *)LockResource(LoadResource(Module(), found));
    if (data == NULL)
        return ::testing::AssertionFailure() << "the template does not load";
    TemplateReader reader(data, SizeofResource(Module(), found));
    if (!reader.Read(t))
        return ::testing::AssertionFailure() << "the template is cut short";
    return ::testing::AssertionSuccess();
}

/* ---- The templates ----------------------------------------------------------- */

struct ExpectedControl {
    // Class names are compared without regard to case, texts exactly, including trailing spaces
    // such as the one in "COLOR_WINDOWTEXT ".
    const char *className;
    int id;
    const char *text;
    short x, y, cx, cy;
    // The full stored style with the WS_ bits. 0x50000000 is WS_CHILD | WS_VISIBLE, 0x00020000
    // WS_GROUP, 0x00010000 WS_TABSTOP, and the low digits hold the type of the control's own
    // class.
    DWORD style;
};

// Both buttons end in 0, BS_PUSHBUTTON, so this dialog has no default button; in 102 and 103 the
// first one ends in 1, BS_DEFPUSHBUTTON. HostCases expects the same difference from the created
// dialogs.
const ExpectedControl Template101Controls[] = {
    {"Button",             1, "Принять",  61, 190,  50,  14, 0x50010000},
    {"Button",             2, "Отмена",  151, 190,  50,  14, 0x50010000},
    {"SysTabControl32", 1158, "Tab1",      7,   7, 266, 181, 0x50010000},
};

const ExpectedControl Template102Controls[] = {
    {"Button",             1, "Зарегистрировать",  26, 190, 102,  14, 0x50010001},
    {"Button",             2, "Отмена",           146, 190, 102,  14, 0x50010000},
    {"SysTabControl32", 1159, "Tab1",               7,   7, 266, 181, 0x50010000},
};

const ExpectedControl Template103Controls[] = {
    {"Button",             1, "Принять",  62, 190,  50,  14, 0x50010001},
    {"Button",             2, "Отмена",  160, 190,  50,  14, 0x50010000},
    {"SysTabControl32", 1160, "Tab1",      7,   7, 266, 181, 0x50010000},
};

// The type digit 3 is BS_AUTOCHECKBOX. The first box alone has WS_TABSTOP (0x50010003 against
// 0x50000003 for the rest), so Tab stops once on the page.
const ExpectedControl Template104Controls[] = {
    {"Button", 1021, "WS_BORDER",            16,  13,  60, 10, 0x50010003},
    {"Button", 1022, "WS_CAPTION",           16,  23,  60, 10, 0x50000003},
    {"Button", 1023, "WS_CHILD",             16,  33,  50, 10, 0x50000003},
    {"Button", 1024, "WS_CLIPCHILDREN",      16,  43,  79, 10, 0x50000003},
    {"Button", 1025, "WS_CLIPSIBLINGS",      16,  53,  75, 10, 0x50000003},
    {"Button", 1026, "WS_DISABLED",          16,  63,  64, 10, 0x50000003},
    {"Button", 1027, "WS_DLGFRAME",          16,  73,  68, 10, 0x50000003},
    {"Button", 1028, "WS_GROUP",             16,  83,  55, 10, 0x50000003},
    {"Button", 1029, "WS_HSCROLL",           16,  93,  62, 10, 0x50000003},
    {"Button", 1030, "WS_ICONIC",            16, 103,  53, 10, 0x50000003},
    {"Button", 1031, "WS_MAXIMIZE",          16, 113,  62, 10, 0x50000003},
    {"Button", 1032, "WS_MAXIMIZEBOX",       16, 123,  80, 10, 0x50000003},
    {"Button", 1033, "WS_MINIMIZE",          16, 133,  60, 10, 0x50000003},
    {"Button", 1034, "WS_MINIMIZEBOX",      130,  13,  78, 10, 0x50000003},
    {"Button", 1035, "WS_OVERLAPPED",       130,  23,  76, 10, 0x50000003},
    {"Button", 1036, "WS_OVERLAPPEDWINDOW", 130,  33, 110, 10, 0x50000003},
    {"Button", 1037, "WS_POPUP",            130,  43,  54, 10, 0x50000003},
    {"Button", 1038, "WS_POPUPWINDOW",      130,  53,  89, 10, 0x50000003},
    {"Button", 1039, "WS_SIZEBOX",          130,  63,  59, 10, 0x50000003},
    {"Button", 1040, "WS_SYSMENU",          130,  73,  64, 10, 0x50000003},
    {"Button", 1041, "WS_TABSTOP",          130,  83,  63, 10, 0x50000003},
    {"Button", 1042, "WS_THICKFRAME",       130,  93,  74, 10, 0x50000003},
    {"Button", 1043, "WS_TILED",            130, 103,  50, 10, 0x50000003},
    {"Button", 1044, "WS_TILEDWINDOW",      130, 113,  84, 10, 0x50000003},
    {"Button", 1045, "WS_VISIBLE",          130, 123,  55, 10, 0x50000003},
    {"Button", 1046, "WS_VSCROLL",          130, 133,  61, 10, 0x50000003},
};

const ExpectedControl Template106Controls[] = {
    {"Button", 1000, "WS_EX_ACCEPTFILES",       13,  23,  89, 10, 0x50010003},
    {"Button", 1001, "WS_EX_APPWINDOW",         13,  33,  90, 10, 0x50000003},
    {"Button", 1002, "WS_EX_CLIENTEDGE",        13,  43,  90, 10, 0x50000003},
    {"Button", 1003, "WS_EX_CONTEXTHELP",       13,  53,  97, 10, 0x50000003},
    {"Button", 1004, "WS_EX_CONTROLPARENT",     13,  63, 108, 10, 0x50000003},
    {"Button", 1005, "WS_EX_DLGMODALFRAME",     13,  73, 108, 10, 0x50000003},
    {"Button", 1006, "WS_EX_LEFT",              13,  83,  59, 10, 0x50000003},
    {"Button", 1007, "WS_EX_LEFTSCROLLBAR",     13,  93, 104, 10, 0x50000003},
    {"Button", 1008, "WS_EX_LTRREADING",        13, 103,  90, 10, 0x50000003},
    {"Button", 1009, "WS_EX_MDICHILD",          13, 113,  79, 10, 0x50000003},
    {"Button", 1010, "WS_EX_NOPARENTNOTIFY",    13, 123, 110, 10, 0x50000003},
    {"Button", 1011, "WS_EX_OVERLAPPEDWINDOW", 127,  23, 130, 10, 0x50000003},
    {"Button", 1012, "WS_EX_PALETTEWINDOW",    127,  33, 108, 10, 0x50000003},
    {"Button", 1013, "WS_EX_RIGHT",            127,  43,  69, 10, 0x50000003},
    {"Button", 1014, "WS_EX_RIGHTSCROLLBAR",   127,  53, 109, 10, 0x50000003},
    {"Button", 1015, "WS_EX_RTLREADING",       127,  63,  90, 10, 0x50000003},
    {"Button", 1016, "WS_EX_STATICEDGE",       127,  73,  90, 10, 0x50000003},
    {"Button", 1017, "WS_EX_TOOLWINDOW",       127,  83,  95, 10, 0x50000003},
    {"Button", 1018, "WS_EX_TOPMOST",          127,  93,  80, 10, 0x50000003},
    {"Button", 1019, "WS_EX_TRANSPARENT",      127, 103,  99, 10, 0x50000003},
    {"Button", 1020, "WS_EX_WINDOWEDGE",       127, 113,  96, 10, 0x50000003},
};

// The rows are in stored order, which is also the tab order: caption field and lists come before
// the four position boxes, although those stand at the left. 0x50210403 ends in 3, a drop-down
// list, and 0x50210002 in 2, an editable box. The height of a combo box includes its opened list.
const ExpectedControl Template107Controls[] = {
    {"Button",     -1, "Расположение окна",   7,   7, 115, 136, 0x50000007},
    {"Static",     -1, "слева",              10,  30,  21,   8, 0x50020000},
    {"Static",     -1, "сверху",             10,  47,  23,   8, 0x50020000},
    {"Static",     -1, "ширина",             10,  88,  28,   8, 0x50020000},
    {"Static",     -1, "высота",             10, 108,  26,   8, 0x50020000},
    {"Static",     -1, "Заголовок окна",    138,   9,  54,   8, 0x50020000},
    {"Edit",     1047, "",                  138,  19, 102,  14, 0x50810080},
    {"Static",     -1, "Меню окна",         138,  43,  37,   8, 0x50020000},
    {"ComboBox", 1194, "",                  138,  53, 105,  41, 0x50210403},
    {"Static",     -1, "Родительское окно", 138,  75,  67,   8, 0x50020000},
    {"ComboBox", 1195, "",                  138,  85, 102,  42, 0x50210403},
    {"Static",     -1, "Класс окна",        138, 107,  40,   8, 0x50020000},
    {"ComboBox", 1055, "",                  138, 117, 102,  45, 0x50210403},
    {"ComboBox", 1152, "",                   38,  28,  82,  30, 0x50210002},
    {"ComboBox", 1153, "",                   38,  45,  82,  30, 0x50210002},
    {"ComboBox", 1154, "",                   38,  86,  82,  30, 0x50210002},
    {"ComboBox", 1155, "",                   38, 106,  82,  30, 0x50210002},
};

// Just the first button has WS_GROUP (0x50030009). The two labels are 0x50000000, without the
// 0x00020000 that labels on other pages have; with it they would cut the 27 radio buttons into
// separate groups, and a click would no longer clear the choices across a label.
const ExpectedControl Template108Controls[] = {
    {"Button", 1096, "NULL",                    6,   2,  33, 10, 0x50030009},
    {"Static",   -1, "GetStockObject():",       6,  15,  61,  8, 0x50000000},
    {"Button", 1097, "BLACK_BRUSH",             6,  26,  65, 10, 0x50010009},
    {"Button", 1098, "DKGRAY_BRUSH",            6,  36,  72, 10, 0x50010009},
    {"Button", 1099, "GRAY_BRUSH",              6,  46,  63, 10, 0x50010009},
    {"Button", 1100, "HOLLOW_BRUSH",            6,  56,  72, 10, 0x50010009},
    {"Button", 1101, "LTGRAY_BRUSH",            6,  66,  71, 10, 0x50010009},
    {"Button", 1102, "NULL_BRUSH",              6,  76,  61, 10, 0x50010009},
    {"Button", 1103, "WHITE_BRUSH",             6,  86,  66, 10, 0x50010009},
    {"Static",   -1, "Системные цвета:",        6, 101,  64,  8, 0x50000000},
    {"Button", 1104, "COLOR_ACTIVEBORDER",      6, 112,  96, 10, 0x50010009},
    {"Button", 1105, "COLOR_ACTIVECAPTION",     6, 122,  99, 10, 0x50010009},
    {"Button", 1106, "COLOR_APPWORKSPACE",      6, 132, 103, 10, 0x50010009},
    {"Button", 1107, "COLOR_BACKGROUND",        6, 144,  99, 10, 0x50010009},
    {"Button", 1108, "COLOR_BTNFACE",         132,   4,  74, 10, 0x50010009},
    {"Button", 1109, "COLOR_BTNSHADOW",       132,  14,  89, 10, 0x50010009},
    {"Button", 1110, "COLOR_BTNTEXT",         132,  24,  74, 10, 0x50010009},
    {"Button", 1111, "COLOR_CAPTIONTEXT",     132,  34,  90, 10, 0x50010009},
    {"Button", 1112, "COLOR_GRAYTEXT",        132,  44,  79, 10, 0x50010009},
    {"Button", 1113, "COLOR_HIGHLIGHT",       132,  54,  79, 10, 0x50010009},
    {"Button", 1114, "COLOR_HIGHLIGHTTEXT",   132,  64, 102, 10, 0x50010009},
    {"Button", 1115, "COLOR_INACTIVEBORDER",  132,  74, 103, 10, 0x50010009},
    {"Button", 1116, "COLOR_INACTIVECAPTION", 132,  83, 105, 10, 0x50010009},
    {"Button", 1117, "COLOR_MENU",            132,  94,  63, 10, 0x50010009},
    {"Button", 1118, "COLOR_MENUTEXT",        132, 104,  80, 10, 0x50010009},
    {"Button", 1119, "COLOR_SCROLLBAR",       132, 114,  83, 10, 0x50010009},
    {"Button", 1120, "COLOR_WINDOW",          132, 124,  75, 10, 0x50010009},
    {"Button", 1121, "COLOR_WINDOWFRAME",     132, 134,  97, 10, 0x50010009},
    {"Button", 1122, "COLOR_WINDOWTEXT ",     132, 144,  93, 10, 0x50010009},
};

// The label between "NULL" and the cursors has no WS_GROUP, so 1135 to 1148 stay one group. The
// label "Функция окна:" behind them has it (0x50020000) and closes the group.
const ExpectedControl Template109Controls[] = {
    {"Button",   1135, "NULL",             24,  23,  33, 10, 0x50030009},
    {"Static",     -1, "LoadCursor():",    24,  33,  47,  8, 0x50000000},
    {"Button",   1136, "IDC_APPSTARTING",  24,  45,  79, 10, 0x50000009},
    {"Button",   1137, "IDC_ARROW",        24,  55,  57, 10, 0x50000009},
    {"Button",   1138, "IDC_CROSS",        24,  65,  54, 10, 0x50000009},
    {"Button",   1139, "IDC_HELP",         24,  75,  48, 10, 0x50000009},
    {"Button",   1140, "IDC_IBEAM",        24,  85,  51, 10, 0x50000009},
    {"Button",   1141, "IDC_NO",          131,  18,  41, 10, 0x50000009},
    {"Button",   1142, "IDC_SIZEALL",     131,  28,  57, 10, 0x50000009},
    {"Button",   1143, "IDC_SIZENESW",    131,  38,  66, 10, 0x50000009},
    {"Button",   1144, "IDC_SIZENS",      131,  48,  55, 10, 0x50000009},
    {"Button",   1145, "IDC_SIZENWSE",    131,  58,  66, 10, 0x50000009},
    {"Button",   1146, "IDC_SIZEWE",      131,  68,  56, 10, 0x50000009},
    {"Button",   1147, "IDC_UPARROW",     131,  78,  66, 10, 0x50000009},
    {"Button",   1148, "IDC_WAIT",        131,  88,  48, 10, 0x50000009},
    {"Button",     -1, "Курсор",           16,   9, 225, 95, 0x50000007},
    {"Static",     -1, "Функция окна:",    16, 115,  52,  8, 0x50020000},
    {"ComboBox", 1053, "",                 16, 130, 100, 50, 0x50210403},
    {"Static",     -1, "Меню:",           131, 115,  22,  8, 0x50020000},
    {"ComboBox", 1054, "",                131, 130, 107, 49, 0x50210403},
};

// Check boxes come first and radio buttons second. WS_GROUP on 1125 starts the icon group, and
// "LoadIcon():" goes without it so that "NULL" stays in the same group as the icons.
const ExpectedControl Template110Controls[] = {
    {"Button",   -1, "Стиль класса",        14,   6, 109, 144, 0x50000007},
    {"Button", 1056, "CS_BYTEALIGNCLIENT",  20,  19,  90,  10, 0x50030003},
    {"Button", 1057, "CS_BYTEALIGNWINDOW",  20,  30, 100,  10, 0x50000003},
    {"Button", 1058, "CS_CLASSDC",          20,  41,  60,  10, 0x50000003},
    {"Button", 1059, "CS_DBLCLKS",          20,  52,  58,  10, 0x50000003},
    {"Button", 1060, "CS_GLOBALCLASS",      20,  63,  76,  10, 0x50000003},
    {"Button", 1061, "CS_HREDRAW",          20,  74,  64,  10, 0x50000003},
    {"Button", 1062, "CS_NOCLOSE",          20,  85,  61,  10, 0x50000003},
    {"Button", 1063, "CS_OWNDC",            20,  96,  55,  10, 0x50000003},
    {"Button", 1064, "CS_PARENTDC",         20, 107,  66,  10, 0x50000003},
    {"Button", 1065, "CS_SAVEBITS",         20, 118,  62,  10, 0x50000003},
    {"Button", 1066, "CS_VREDRAW",          20, 129,  64,  10, 0x50000003},
    {"Button",   -1, "Значок",             136,   6, 109, 144, 0x50000007},
    {"Button", 1125, "NULL",               140,  19,  33,  10, 0x50030009},
    {"Static",   -1, "LoadIcon():",        140,  30,  40,   8, 0x50000000},
    {"Button", 1126, "IDI_APPLICATION",    140,  40,  74,  10, 0x50000009},
    {"Button", 1127, "IDI_ASTERISK",       140,  51,  61,  10, 0x50000009},
    {"Button", 1128, "IDI_ERROR",          140,  62,  52,  10, 0x50000009},
    {"Button", 1129, "IDI_EXCLAMATION",    140,  73,  75,  10, 0x50000009},
    {"Button", 1130, "IDI_HAND",           140,  84,  47,  10, 0x50000009},
    {"Button", 1131, "IDI_INFORMATION",    140,  95,  79,  10, 0x50000009},
    {"Button", 1132, "IDI_QUESTION",       140, 106,  63,  10, 0x50000009},
    {"Button", 1133, "IDI_WARNING",        140, 117,  60,  10, 0x50000009},
    {"Button", 1134, "IDI_WINLOGO",        140, 128,  61,  10, 0x50000009},
};

// No control here has WS_GROUP, so the whole page acts as one group, and the 12 radio buttons
// exclude one another without it.
const ExpectedControl Template111Controls[] = {
    {"Button",   -1, "Функция ShowWindow()",  18,  14, 222, 113, 0x50000007},
    {"Button", 1182, "SW_HIDE",               26,  40,  47,  10, 0x50010009},
    {"Button", 1183, "SW_MAXIMIZE",           26,  52,  62,  10, 0x50000009},
    {"Button", 1184, "SW_MINIMIZE",           26,  64,  60,  10, 0x50000009},
    {"Button", 1185, "SW_RESTORE",            26,  76,  64,  10, 0x50000009},
    {"Button", 1186, "SW_SHOW",               26,  88,  52,  10, 0x50000009},
    {"Button", 1187, "SW_SHOWDEFAULT",        26, 100,  83,  10, 0x50000009},
    {"Button", 1188, "SW_SHOWMAXIMIZED",     124,  40,  93,  10, 0x50000009},
    {"Button", 1189, "SW_SHOWMINIMIZED",     124,  52,  91,  10, 0x50000009},
    {"Button", 1190, "SW_SHOWMINNOACTIVE",   124,  64, 103,  10, 0x50000009},
    {"Button", 1191, "SW_SHOWNA",            124,  76,  66,  10, 0x50000009},
    {"Button", 1192, "SW_SHOWNOACTIVATE",    124,  88, 100,  10, 0x50000009},
    {"Button", 1193, "SW_SHOWNORMAL",        124, 100,  85,  10, 0x50000009},
};

// WS_GROUP on 1175 and on 1177 makes two independent choices. The group box between them has no
// WS_GROUP and would not separate them by itself; the label after 1180 ends the second group.
const ExpectedControl Template112Controls[] = {
    {"Static",   -1, "Текст для отображения в окне:",   7,   7, 110,   8, 0x50020000},
    {"Edit",   1181, "",                                7,  20, 241,  14, 0x50810080},
    {"Button",   -1, "Размещение",                      7,  43, 109,  40, 0x50000007},
    {"Static",   -1, "x:",                             13,  59,   8,   8, 0x50020000},
    {"Edit",   1173, "",                               27,  58,  29,  14, 0x50810080},
    {"Static",   -1, "y:",                             63,  59,   8,   8, 0x50020000},
    {"Edit",   1174, "",                               77,  58,  29,  14, 0x50810080},
    {"Button",   -1, "Фон текста",                      7,  91, 109,  52, 0x50000007},
    {"Button", 1175, "обычный",                        15, 108,  47,  10, 0x50030009},
    {"Button", 1176, "прозрачный",                     15, 120,  58,  10, 0x50000009},
    {"Button",   -1, "Событие",                       128,  42, 121, 101, 0x50000007},
    {"Button", 1177, "текст не выводить",             138,  56,  82,  10, 0x50030009},
    {"Button", 1178, "WM_PAINT",                      138,  75,  52,  10, 0x50000009},
    {"Button", 1179, "на щелчок мыши ",               138,  94,  74,  10, 0x50000009},
    {"Button", 1180, "на двойной щелчок",             138, 115,  82,  10, 0x50000009},
    {"Static",   -1, "(WM_LBUTTONDOWN)",              147, 104,  80,   8, 0x50020000},
    {"Static",   -1, "(WM_LBUTTONDBLCLK)",            147, 125,  83,   8, 0x50020000},
};

// Listed in stored order, which differs from the order on screen: the y values 25, 5 and 15 put
// the author line at the bottom.
const ExpectedControl AboutBoxControls[] = {
    {"Static", -1, "Автор программы Tavrel",     0, 25, 144,  8, 0x50020001},
    {"Static", -1, "Учебная программа Lumevra",  0,  5, 144,  8, 0x50020001},
    {"Static", -1, "Версия 2.0 ",                0, 15, 144,  8, 0x50020001},
    {"Button",  1, "OK",                        53, 49,  32, 13, 0x50030001},
};

// One row per template. The label is for failure traces, because name may be a packed number that
// cannot be printed; name goes to the resource lookup as it is.
struct ExpectedTemplate {
    const char *label;
    LPCSTR name;
    bool extended;
    DWORD style;
    short x, y, cx, cy;
    const char *caption;
    const ExpectedControl *controls;
    size_t count;
};

// Expands to two initializers, the pointer and the element count, which fill the last two fields
// of ExpectedTemplate. The argument must be a real array; with a pointer the division would give a
// wrong count.
#define CONTROLS(array) array, sizeof(array) / sizeof(array[0])

const DWORD HostStyle = 0x80C808C0;   /* WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME | DS_SETFONT */
const DWORD PageStyle = 0x50000440;   /* WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_SETFONT */
const DWORD AboutStyle = 0x00C808C0;  /* the host style without WS_POPUP */

// Both template tests walk this list, so a template must be entered here to have its header and
// controls compared. Template 108 is the one in extended form and is 160 units high where the
// other pages have 150.
const ExpectedTemplate Templates[] = {
    {"101", TemplateName(101), false, HostStyle, 0, 0, 280, 207, "Параметры функции CreateWindowEx()", CONTROLS(Template101Controls)},
    {"102", TemplateName(102), false, HostStyle, 0, 0, 280, 207, "Параметры структуры WNDCLASS", CONTROLS(Template102Controls)},
    {"103", TemplateName(103), false, HostStyle, 0, 0, 280, 207, "Дополнительные параметры", CONTROLS(Template103Controls)},
    {"104", TemplateName(104), false, PageStyle, 0, 0, 250, 150, "", CONTROLS(Template104Controls)},
    {"106", TemplateName(106), false, PageStyle, 0, 0, 250, 150, "", CONTROLS(Template106Controls)},
    {"107", TemplateName(107), false, PageStyle, 0, 0, 250, 150, "", CONTROLS(Template107Controls)},
    {"108", TemplateName(108), true,  PageStyle, 0, 0, 250, 160, "", CONTROLS(Template108Controls)},
    {"109", TemplateName(109), false, PageStyle, 0, 0, 250, 150, "", CONTROLS(Template109Controls)},
    {"110", TemplateName(110), false, PageStyle, 0, 0, 250, 150, "", CONTROLS(Template110Controls)},
    {"111", TemplateName(111), false, PageStyle, 0, 0, 250, 150, "", CONTROLS(Template111Controls)},
    {"112", TemplateName(112), false, PageStyle, 0, 0, 250, 150, "", CONTROLS(Template112Controls)},
    {"AboutBox", "AboutBox", false, AboutStyle, 22, 17, 144, 67, "О программе ", CONTROLS(AboutBoxControls)},
};

/* ---- Real dialogs ----------------------------------------------------------- */

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    /* FALSE to WM_INITDIALOG as well: no focus is given, so no push button
     * takes the default look from the focus. */
    return FALSE;
}

// Handles what is already queued and returns when the queue is empty; PeekMessageA does not wait,
// so a test cannot hang here.
void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

/* A window destroyed with its scope. */
class OwnedWindow {
public:
    // Takes over the handle: whoever passes a window in must not expect it to live longer than
    // this object. NULL is accepted, so the result of a failed creation can be wrapped first and
    // checked through get() afterwards.
    explicit OwnedWindow(HWND hwnd = NULL) : hwnd_(hwnd) {}
    ~OwnedWindow()
    {
        // IsWindow covers a window that was destroyed before the scope ended. The destructor also
        // runs when an ASSERT leaves the test early, so a failing test does not leave its window
        // behind.
        if (hwnd_ != NULL && IsWindow(hwnd_))
            DestroyWindow(hwnd_);
        // Works off messages left over from the destruction, so they are not met by the next
        // window or test.
        PumpMessages();
    }
    // Two copies would both try to destroy the same window.
    OwnedWindow(const OwnedWindow &) = delete;
    OwnedWindow &operator=(const OwnedWindow &) = delete;
    HWND get() const { return hwnd_; }

private:
    HWND hwnd_;
};

/* A plain top-level window that holds a page, as a host dialog's tab
 * control does. Hidden, or shown and active where buttons are clicked. */
HWND CreatePageHost(bool visible)
{
    HWND host = CreateTestHost("Resources", WS_POPUP | WS_CAPTION | (visible ? WS_VISIBLE : 0), 20, 20, 600, 420);
    if (host != NULL && visible) {
        // BM_CLICK may fail on a button in a dialog that is not active, so the host is activated
        // before the click tests use it. A hidden host is enough for tests that just look at the
        // controls.
        SetForegroundWindow(host);
        SetActiveWindow(host);
    }
    PumpMessages();
    return host;
}

// The page templates are WS_CHILD, so a host is required as parent. The page is destroyed along
// with its host if a test stops before destroying it itself.
HWND CreatePage(HWND host, WORD templateId)
{
    return CreateDialogParamA(Module(), TemplateName(templateId), host, QuietDialogProc, 0);
}

/* A host dialog or the About box, modeless and hidden (their templates have
 * no WS_VISIBLE). */
HWND CreateTopLevelDialog(LPCSTR name)
{
    // Registers the tab control class. The host templates contain a SysTabControl32 and do not
    // have DS_NOFAILCREATE, so without the registration the control could not be created and
    // CreateDialogParamA would return NULL.
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    return CreateDialogParamA(Module(), name, NULL, QuietDialogProc, 0);
}

// Keeps the low four bits, the button type. The type is a number and not a set of flags:
// 0x50010009 gives 9, BS_AUTORADIOBUTTON, and testing single bits would confuse types.
LONG ButtonType(HWND control)
{
    return StyleOf(control) & BS_TYPEMASK;
}

// The class is checked first because the same low bits mean something else for other classes, such
// as the alignment of a label.
bool IsRadioButton(HWND control)
{
    return SameClass(ClassNameOf(control), "Button") && ButtonType(control) == BS_AUTORADIOBUTTON;
}

// Both ends are included: Ids(1177, 1180) gives 1177, 1178, 1179 and 1180. A last id below the
// first gives an empty list.
std::vector<int> Ids(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; id++)
        ids.push_back(id);
    return ids;
}

}  // namespace

/* ---- The resources the program holds ------------------------------------- */

namespace {

// Gives numbered and named resources one printable form, so both fit in one set: number 101
// becomes "#101", a name stays as it is. The result is a copy, which matters because the
// enumeration owns the name it passes to a callback.
std::string ResourceName(LPCSTR name)
{
    return IS_INTRESOURCE(name) ? "#" + std::to_string((unsigned)(ULONG_PTR)name) : std::string(name);
}

// The enumeration hands its last argument through as param, here the address of the caller's set.
// The cast must match the type that the caller passed; this callback and CollectName expect a set
// of strings, CollectLanguage a set of WORD.
BOOL CALLBACK CollectType(HMODULE, LPSTR type, LONG_PTR param)
{
    ((std::set<std::string> *)param)->insert(ResourceName(type));
    // TRUE asks for the next entry; FALSE would end the enumeration after the first one.
    return TRUE;
}

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param)
{
    ((std::set<std::string> *)param)->insert(ResourceName(name));
    return TRUE;
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR param)
{
    ((std::set<WORD> *)param)->insert(language);
    return TRUE;
}

// The callback runs during the call, so passing the address of the local set is sound. A type that
// the module does not hold gives an empty set.
std::set<std::string> NamesOf(LPCSTR type)
{
    std::set<std::string> names;
    EnumResourceNamesA(Module(), type, CollectName, (LONG_PTR)&names);
    return names;
}

// The reverse of ResourceName: "#104" becomes the packed number 104, any other label its own
// characters. In the second case the pointer leads into label, so label must outlive the use of
// the result, and *number is not written.
LPCSTR NameFromLabel(const std::string &label, unsigned *number)
{
    if (label[0] == '#') {
        *number = (unsigned)atoi(label.c_str() + 1);
        return MAKEINTRESOURCEA(*number);
    }
    return label.c_str();
}

}  // namespace

TEST(ResourcesInventory, OnlyMenusDialogsAndStrings)
{
    std::set<std::string> types;
    // The comparison is for the whole set, so any added kind of resource fails the test, for
    // instance version information ("#16") or a manifest ("#24").
    EnumResourceTypesA(Module(), CollectType, (LONG_PTR)&types);
    EXPECT_EQ((std::set<std::string>{"#4", "#5", "#6"}), types) << "RT_MENU, RT_DIALOG and RT_STRING only";

    // The names are expected in capitals, the form in which resource compilers store them.
    // NamesAreFoundWithoutRegardToCase covers the mixed-case spellings.
    EXPECT_EQ((std::set<std::string>{"EXPERIMENTAL", "MAINWNDMENU"}), NamesOf(RT_MENU));
    EXPECT_EQ((std::set<std::string>{"#101", "#102", "#103", "#104", "#106", "#107", "#108", "#109", "#110",
                                     "#111", "#112", "#130", "#131", "#132", "#133", "ABOUTBOX"}),
              NamesOf(RT_DIALOG))
        << "three host dialogs, eight pages (no 105), the About box, the window readout, the exercise, the new "
           "exercise and the origin of a line";
    /* Ids 111 to 228 lie in the string blocks 7 (96 to 111) to 15 (224 to 239). */
    EXPECT_EQ((std::set<std::string>{"#7", "#8", "#9", "#10", "#11", "#12", "#13", "#14", "#15"}), NamesOf(RT_STRING));
}

TEST(ResourcesInventory, EveryResourceIsRussian)
{
    EXPECT_EQ(1049, RussianLanguage);
    for (LPCSTR type : {RT_MENU, RT_DIALOG, RT_STRING}) {
        for (const std::string &label : NamesOf(type)) {
            SCOPED_TRACE("type " + ResourceName(type) + ", resource " + label);
            unsigned number = 0;
            LPCSTR name = NameFromLabel(label, &number);
            std::set<WORD> languages;
            EnumResourceLanguagesA(Module(), type, name, CollectLanguage, (LONG_PTR)&languages);
            // The set must hold just this language, so a second translation or a language-neutral
            // copy fails as well as a missing Russian one.
            EXPECT_EQ(std::set<WORD>{RussianLanguage}, languages);
        }
    }
}

TEST(ResourcesInventory, NamesAreFoundWithoutRegardToCase)
{
    /* The main window class names its menu "MainWndMenu"; the About box is
     * opened as "AboutBox". */
    EXPECT_NE(nullptr, FindResourceA(Module(), "MainWndMenu", RT_MENU));
    EXPECT_NE(nullptr, FindResourceA(Module(), "AboutBox", RT_DIALOG));
    EXPECT_EQ(nullptr, FindResourceA(Module(), TemplateName(105), RT_DIALOG)) << "there is no template 105";
}

/* ---- The templates byte by byte ------------------------------------------- */

TEST(ResourcesTemplates, HeadersAreAsListed)
{
    for (const ExpectedTemplate &e : Templates) {
        SCOPED_TRACE(std::string("template ") + e.label);
        // Declared inside the loop because Read appends to controls; a struct shared by all
        // templates would collect the controls of the earlier ones.
        StoredTemplate t;
        ASSERT_TRUE(LoadStoredTemplate(e.name, &t));
        EXPECT_EQ(e.extended, t.extended) << "only 108 is DLGTEMPLATEEX";
        EXPECT_EQ(e.style, t.style);
        EXPECT_EQ(0u, t.exStyle);
        EXPECT_EQ(0u, t.helpId);
        EXPECT_EQ(e.x, t.x);
        EXPECT_EQ(e.y, t.y);
        EXPECT_EQ(e.cx, t.cx);
        EXPECT_EQ(e.cy, t.cy);
        EXPECT_FALSE(t.hasMenu);
        EXPECT_FALSE(t.hasClass);
        EXPECT_EQ(e.caption, t.caption);
        EXPECT_EQ(8, t.pointSize);
        EXPECT_EQ("MS Sans Serif", t.face);
        // For the standard templates these three zeros come from the reader's defaults. For 108
        // they are values stored in the template, so here they really test its font fields.
        EXPECT_EQ(0, t.weight);
        EXPECT_EQ(0, t.italic);
        EXPECT_EQ(0, t.charset);
    }
}

TEST(ResourcesTemplates, ControlsAreAsListedInOrder)
{
    for (const ExpectedTemplate &e : Templates) {
        SCOPED_TRACE(std::string("template ") + e.label);
        StoredTemplate t;
        ASSERT_TRUE(LoadStoredTemplate(e.name, &t));
        // Has to stop the test on a mismatch, since the loop below uses the expected count to
        // index the controls that were read.
        ASSERT_EQ(e.count, t.controls.size());
        for (size_t i = 0; i < e.count; i++) {
            const ExpectedControl &x = e.controls[i];
            const StoredControl &c = t.controls[i];
            SCOPED_TRACE("control #" + std::to_string(i + 1) + " \"" + x.text + "\"");
            EXPECT_TRUE(SameClass(c.className, x.className)) << c.className << " is not " << x.className;
            EXPECT_EQ(x.id, c.id);
            EXPECT_EQ(x.text, c.text);
            EXPECT_EQ(x.x, c.x);
            EXPECT_EQ(x.y, c.y);
            EXPECT_EQ(x.cx, c.cx);
            EXPECT_EQ(x.cy, c.cy);
            // The message repeats both styles in hexadecimal, as the tables write them; the
            // default output would show decimal numbers.
            EXPECT_EQ(x.style, c.style) << std::hex << "0x" << x.style << " expected, 0x" << c.style << " stored";
            EXPECT_EQ(0u, c.exStyle);
            EXPECT_EQ(0u, c.helpId);
            EXPECT_EQ(0, c.extraBytes);
        }
    }
}

/* ---- Pages against the option tables --------------------------------------- */

namespace {

/* Which page shows which tables. */
struct PageCase {
    WORD templateId;
    // The title of the tab, used to make failure messages readable; nothing compares it with the
    // program.
    const char *tab;
    // Each table is named by a pointer to its first row, and the tests compare these pointers, not
    // the contents.
    std::vector<const OptionEntry *> tables;
};

const PageCase PageCases[] = {
    {110, "Стиль и значок", {ClassStyleOptions, IconOptions}},
    {109, "Курсор, меню, функция окна", {CursorOptions, ClassChoiceOptions}},
    {108, "Фон окна", {BackgroundOptions}},
    {104, "Стили", {WindowStyleOptions}},
    {106, "Расширенные стили", {ExStyleOptions}},
    {107, "Прочие", {WindowChoiceOptions}},
    {111, "Отображение окна", {ShowOptions}},
    {112, "Текст в окне", {TextOptions}},
};

/* The table that starts at these rows, or null. */
const OptionTable *TableOf(const OptionEntry *rows)
{
    // The second condition rejects a table that begins at a different row than the one given, so a
    // page entry has to name the start of a table.
    const OptionTable *table = OptionTableOf(rows);
    return table != nullptr && table->rows == rows ? table : nullptr;
}

// The kinds are told apart by window class and, for buttons and combo boxes, by the type bits of
// the style; KindOfRow gives the expected kind and IsOfKind tests a real control for it.
enum ControlKind { CheckBox, RadioButton, EditField, DropDownList, DropDownCombo };

/* The control that the design gives a row. */
ControlKind KindOfRow(const OptionTable &table, int row)
{
    // A table with one kind of choice settles all its rows at once; the mixed tables that follow
    // need the row number as well.
    if (table.kind == MultiSelect)
        return CheckBox;
    if (table.kind == SingleChoice)
        return RadioButton;
    // Relies on the row order of TextOptions: rows up to TEXT_ROW_Y are the typed values, the
    // later ones the radio buttons. Page 112 matches this with three edit fields and six radio
    // buttons.
    if (table.rows == TextOptions)
        return row <= TEXT_ROW_Y ? EditField : RadioButton;
    if (table.rows == WindowChoiceOptions) {
        // Rows up to WINDOW_CHOICE_HEIGHT are the four position and size boxes, where a number can
        // be typed as well as picked, so they are editable. A row inserted before that constant's
        // row would be expected as such a box too.
        if (row <= WINDOW_CHOICE_HEIGHT)
            return DropDownCombo;
        return row == WINDOW_CHOICE_CAPTION ? EditField : DropDownList;
    }
    // What the tests above leave undecided is expected as a drop-down list, the form that 1053 and
    // 1054 have on page 109.
    return DropDownList;
}

::testing::AssertionResult IsOfKind(HWND control, ControlKind kind)
{
    std::string cls = ClassNameOf(control);
    LONG style = StyleOf(control);
    bool ok = false;
    const char *expected = "";
    switch (kind) {
    case CheckBox:
        expected = "an auto check box";
        ok = SameClass(cls, "Button") && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
        break;
    case RadioButton:
        expected = "an auto radio button";
        ok = SameClass(cls, "Button") && (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
        break;
    case EditField:
        expected = "an edit field";
        ok = SameClass(cls, "Edit");
        break;
    case DropDownList:
        expected = "a drop-down list";
        // The two low bits hold the combo type as a number: 0x50210403 & 3 = 3 is the pure list,
        // 0x50210002 & 3 = 2 the editable one. Testing bit 2 alone would accept both.
        ok = SameClass(cls, "ComboBox") && (style & 3) == CBS_DROPDOWNLIST;
        break;
    case DropDownCombo:
        expected = "an editable drop-down combo box";
        ok = SameClass(cls, "ComboBox") && (style & 3) == CBS_DROPDOWN;
        break;
    }
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "class " << cls << ", style 0x" << std::hex << style
                                         << ": not " << expected;
}

}  // namespace

TEST(ResourcesPages, EveryTableIsOnExactlyOnePage)
{
    std::vector<const OptionEntry *> shown;
    for (const PageCase &page : PageCases)
        for (const OptionEntry *rows : page.tables) {
            EXPECT_NE(nullptr, TableOf(rows)) << "page " << page.templateId;
            shown.push_back(rows);
        }
    std::set<const OptionEntry *> distinct(shown.begin(), shown.end());
    // Equal sizes mean that no table is listed twice. Together with the comparison against
    // OPTION_TABLE_COUNT and the TableOf check of each entry, this puts every table on one page
    // and no more.
    EXPECT_EQ(shown.size(), distinct.size());
    EXPECT_EQ((size_t)OPTION_TABLE_COUNT, distinct.size());
}

TEST(ResourcesPages, EveryRowHasItsControlOfTheRightKind)
{
    // Hidden is enough here, as the controls are inspected but not clicked.
    OwnedWindow host(CreatePageHost(false));
    ASSERT_NE(nullptr, host.get());
    for (const PageCase &page : PageCases) {
        SCOPED_TRACE(std::string("page ") + std::to_string(page.templateId) + " \"" + page.tab + "\"");
        HWND dialog = CreatePage(host.get(), page.templateId);
        ASSERT_NE(nullptr, dialog);
        for (const OptionEntry *rows : page.tables) {
            const OptionTable *table = TableOf(rows);
            ASSERT_NE(nullptr, table);
            for (int r = 0; r < table->count; r++) {
                SCOPED_TRACE(std::string(table->label) + " row " + std::to_string(r) + ", control " +
                             std::to_string(table->rows[r].controlId));
                HWND control = GetDlgItem(dialog, table->rows[r].controlId);
                ASSERT_NE(nullptr, control);
                // The control has to be a direct child of the page and not a window inside another
                // control.
                EXPECT_EQ(dialog, GetParent(control));
                EXPECT_TRUE(IsOfKind(control, KindOfRow(*table, r)));
            }
        }
        // The page goes before the next one is created, so just one page at a time sits in the
        // shared host.
        DestroyWindow(dialog);
    }
}

TEST(ResourcesPages, ControlIdsAreExactlyThoseOfTheRows)
{
    OwnedWindow host(CreatePageHost(false));
    ASSERT_NE(nullptr, host.get());
    for (const PageCase &page : PageCases) {
        SCOPED_TRACE(std::string("page ") + std::to_string(page.templateId) + " \"" + page.tab + "\"");
        HWND dialog = CreatePage(host.get(), page.templateId);
        ASSERT_NE(nullptr, dialog);
        // A multiset keeps duplicates, so an id used by two rows, or given to two controls, makes
        // the two sides differ; a plain set would hide it.
        std::multiset<int> rowIds;
        for (const OptionEntry *rows : page.tables) {
            const OptionTable *table = TableOf(rows);
            ASSERT_NE(nullptr, table);
            for (int r = 0; r < table->count; r++)
                rowIds.insert(table->rows[r].controlId);
        }
        std::multiset<int> controlIds;
        for (HWND child : ChildWindows(dialog)) {
            int id = GetDlgCtrlID(child);
            // Labels and group boxes share one id that belongs to no row, so they stay out of the
            // comparison. The check on their class and type keeps a working control from escaping
            // the test by having that id.
            if (IsStaticId(id)) {
                std::string cls = ClassNameOf(child);
                EXPECT_TRUE(SameClass(cls, "Static") ||
                            (SameClass(cls, "Button") && ButtonType(child) == BS_GROUPBOX))
                    << "only labels and group boxes have IDC_STATIC: \"" << WindowText(child) << "\"";
            } else {
                controlIds.insert(id);
            }
        }
        // Works in both directions: a row without a control fails, and so does a control that no
        // row knows.
        EXPECT_EQ(rowIds, controlIds);
        DestroyWindow(dialog);
    }
}

/* ---- Radio groups ------------------------------------------------------------ */

namespace {

/* The radio groups of the pages, by control id; pages without radio buttons
 * have none. */
struct RadioGroupCase {
    WORD templateId;
    // Each inner list holds one group in template order. GroupsHoldEveryRadioButtonOfThePage joins
    // the lists and compares them with the order of the windows, so the order matters.
    std::vector<std::vector<int>> groups;
};

const RadioGroupCase RadioGroupCases[] = {
    {108, {Ids(1096, 1122)}},                     /* all 27 backgrounds, across both labels */
    {109, {Ids(1135, 1148)}},                     /* the 14 cursors, across "LoadCursor():" */
    {110, {Ids(1125, 1134)}},                     /* the 10 icons, across "LoadIcon():" */
    {111, {Ids(1182, 1193)}},                     /* the 12 show commands, no group style at all */
    {112, {Ids(1175, 1176), Ids(1177, 1180)}},    /* text background; event */
    {104, {}},
    {106, {}},
    {107, {}},
};

void CheckButtons(HWND dialog, const std::vector<std::vector<int>> &groups)
{
    // BM_SETCHECK changes the addressed button alone and does not clear its neighbours, so a whole
    // page can be checked at once, a state that clicking could not produce. From there each button
    // that a click clears can be seen.
    for (const std::vector<int> &group : groups)
        for (int id : group)
            SendDlgItemMessageA(dialog, id, BM_SETCHECK, BST_CHECKED, 0);
}

}  // namespace

TEST(ResourcesRadioGroups, GroupsHoldEveryRadioButtonOfThePage)
{
    OwnedWindow host(CreatePageHost(false));
    ASSERT_NE(nullptr, host.get());
    for (const RadioGroupCase &c : RadioGroupCases) {
        SCOPED_TRACE("page " + std::to_string(c.templateId));
        HWND dialog = CreatePage(host.get(), c.templateId);
        ASSERT_NE(nullptr, dialog);
        // The groups are joined into one list. For pages listed with no groups it stays empty, so
        // a radio button that turns up on page 104, 106 or 107 fails the comparison.
        std::vector<int> listed;
        for (const std::vector<int> &group : c.groups)
            listed.insert(listed.end(), group.begin(), group.end());
        std::vector<int> found;
        for (HWND child : ChildWindows(dialog))
            if (IsRadioButton(child))
                found.push_back(GetDlgCtrlID(child));
        EXPECT_EQ(listed, found) << "radio buttons in template order";
        DestroyWindow(dialog);
    }
}

TEST(ResourcesRadioGroups, ClickingAButtonClearsExactlyTheOthersOfItsGroup)
{
    // Needs the visible, active host, because the buttons are clicked.
    OwnedWindow host(CreatePageHost(true));
    ASSERT_NE(nullptr, host.get());
    for (const RadioGroupCase &c : RadioGroupCases) {
        if (c.groups.empty())
            continue;
        HWND dialog = CreatePage(host.get(), c.templateId);
        ASSERT_NE(nullptr, dialog);
        for (size_t g = 0; g < c.groups.size(); g++) {
            for (int clicked : c.groups[g]) {
                SCOPED_TRACE("page " + std::to_string(c.templateId) + ", click on " + std::to_string(clicked));
                /* Every radio button of the page checked, then one click. */
                CheckButtons(dialog, c.groups);
                // All buttons are checked again before each click, since the previous click has
                // cleared the rest of its group.
                HWND button = GetDlgItem(dialog, clicked);
                ASSERT_NE(nullptr, button);
                // BM_CLICK acts as a press and release of the mouse, so the automatic radio button
                // clears its group by itself, as it does for a user. Setting the check with
                // BM_SETCHECK would not exercise the WS_GROUP limits.
                SendMessageA(button, BM_CLICK, 0, 0);
                PumpMessages();
                for (size_t h = 0; h < c.groups.size(); h++)
                    for (int id : c.groups[h]) {
                        // Other groups must keep their checks, and within the clicked group just
                        // the clicked button may. On page 112 a click on 1176 leaves 1175 off,
                        // 1176 on, and 1177 to 1180 still on.
                        UINT expected = (h != g || id == clicked) ? BST_CHECKED : BST_UNCHECKED;
                        EXPECT_EQ(expected, IsDlgButtonChecked(dialog, id)) << "button " << id;
                    }
            }
        }
        DestroyWindow(dialog);
    }
}

/* ---- Tab order ---------------------------------------------------------------- */

TEST(ResourcesTabOrder, WindowOtherPageVisitsCaptionAndListsBeforePositions)
{
    OwnedWindow host(CreatePageHost(true));
    ASSERT_NE(nullptr, host.get());
    HWND dialog = CreatePage(host.get(), 107);
    ASSERT_NE(nullptr, dialog);
    /* The caption field, the menu, parent and class lists, then x, y, width
     * and height; after the last the Tab key comes back to the first. */
    const std::vector<int> expected = {1047, 1194, 1195, 1055, 1152, 1153, 1154, 1155, 1047};
    // With NULL as the starting point and FALSE for forwards, the search gives the first control
    // with a tab stop.
    HWND first = GetNextDlgTabItem(dialog, NULL, FALSE);
    ASSERT_NE(nullptr, first);
    std::vector<int> visited;
    HWND at = first;
    // Nine steps for eight controls: the ninth has to arrive at 1047 again. The fixed number of
    // steps also ends the walk if the order loops without coming back to the first control.
    for (size_t i = 0; i < expected.size() && at != NULL; i++) {
        visited.push_back(GetDlgCtrlID(at));
        at = GetNextDlgTabItem(dialog, at, FALSE);
    }
    EXPECT_EQ(expected, visited);
    // TRUE searches backwards, so from the first control it must wrap around to the last one,
    // 1155.
    HWND last = GetNextDlgTabItem(dialog, first, TRUE);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(1155, GetDlgCtrlID(last)) << "Shift+Tab from the caption field goes to the height box";
}

/* ---- Host dialogs ---------------------------------------------------------------- */

namespace {

struct HostCase {
    WORD templateId;
    const char *caption;
    // Serves twice: as the id of the tab control and, compared with kind below, as the value of
    // the program's ParamDialogKind. Changing one means changing the other.
    int tabId;
    ParamDialogKind kind;
    const char *okText;
    // Whether the template gives IDOK the type BS_DEFPUSHBUTTON; false for 101 alone.
    bool okIsDefault;
};

const HostCase HostCases[] = {
    {101, "Параметры функции CreateWindowEx()", 1158, WindowDialog, "Принять", false},
    {102, "Параметры структуры WNDCLASS", 1159, ClassDialog, "Зарегистрировать", true},
    {103, "Дополнительные параметры", 1160, DisplayDialog, "Принять", true},
};

}  // namespace

TEST(ResourcesHostDialogs, CaptionButtonsAndTabControl)
{
    ExpectRussianCodePage();
    for (const HostCase &c : HostCases) {
        SCOPED_TRACE("template " + std::to_string(c.templateId));
        // Lives for one pass of the loop, so each dialog is destroyed before the next is created.
        OwnedWindow dialog(CreateTopLevelDialog(TemplateName(c.templateId)));
        ASSERT_NE(nullptr, dialog.get());
        EXPECT_EQ(c.caption, WindowText(dialog.get()));
        std::vector<HWND> children = ChildWindows(dialog.get());
        // Must stop the test when the number is wrong, as the next lines index the three children
        // in template order.
        ASSERT_EQ(3u, children.size());
        EXPECT_EQ(IDOK, GetDlgCtrlID(children[0]));
        EXPECT_EQ(IDCANCEL, GetDlgCtrlID(children[1]));
        EXPECT_EQ(c.tabId, GetDlgCtrlID(children[2]));
        EXPECT_EQ((int)c.kind, c.tabId) << "the tab control's id is the ParamDialogKind";
        char text[64] = "";
        GetDlgItemTextA(dialog.get(), IDOK, text, sizeof text);
        EXPECT_STREQ(c.okText, text);
        GetDlgItemTextA(dialog.get(), IDCANCEL, text, sizeof text);
        EXPECT_STREQ("Отмена", text);
        EXPECT_TRUE(SameClass(ClassNameOf(children[2]), WC_TABCONTROLA)) << ClassNameOf(children[2]);
        // A dialog template has no place for tabs, and QuietDialogProc adds none, so the control
        // starts out empty.
        EXPECT_EQ(0, TabCtrl_GetItemCount(children[2])) << "the tabs are added at run time";
    }
}

TEST(ResourcesHostDialogs, OnlyClassAndDisplayDialogsHaveADefaultButton)
{
    for (const HostCase &c : HostCases) {
        SCOPED_TRACE("template " + std::to_string(c.templateId));
        OwnedWindow dialog(CreateTopLevelDialog(TemplateName(c.templateId)));
        ASSERT_NE(nullptr, dialog.get());
        HWND ok = GetDlgItem(dialog.get(), IDOK);
        HWND cancel = GetDlgItem(dialog.get(), IDCANCEL);
        ASSERT_NE(nullptr, ok);
        ASSERT_NE(nullptr, cancel);
        // The answer has two halves: DC_HASDEFID in the high word says that a default id exists,
        // and the low word holds that id. For 102 and 103 it must be exactly IDOK with the mark.
        LRESULT defId = SendMessageA(dialog.get(), DM_GETDEFID, 0, 0);
        if (c.okIsDefault) {
            EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), defId);
            EXPECT_EQ(BS_DEFPUSHBUTTON, ButtonType(ok));
            // The dialog manager finds out through this message which button currently has the
            // default look, so the answer is checked as well as the style.
            EXPECT_TRUE(SendMessageA(ok, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        } else {
            /* The dialog manager's own default id (IDOK when no template
             * button is the default) names a plain push button here. */
            if (HIWORD(defId) == DC_HASDEFID) {
                HWND named = GetDlgItem(dialog.get(), LOWORD(defId));
                if (named != NULL) {
                    EXPECT_EQ(BS_PUSHBUTTON, ButtonType(named)) << "DM_GETDEFID names " << LOWORD(defId);
                }
            }
            EXPECT_EQ(BS_PUSHBUTTON, ButtonType(ok));
            // This holds as long as no button has been given the focus, because a push button that
            // receives it is turned into the default one. QuietDialogProc returns FALSE to prevent
            // that.
            EXPECT_TRUE(SendMessageA(ok, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
        }
        EXPECT_EQ(BS_PUSHBUTTON, ButtonType(cancel)) << "Cancel is never the default button";
    }
}

/* ---- The About box ----------------------------------------------------------------- */

TEST(ResourcesAboutBox, ThreeCentredLinesAndAnOkButton)
{
    ExpectRussianCodePage();
    OwnedWindow about(CreateTopLevelDialog("AboutBox"));
    ASSERT_NE(nullptr, about.get());
    EXPECT_EQ("О программе ", WindowText(about.get()));
    // The About box differs from the host dialogs in this bit: its stored style is 0x00C808C0,
    // theirs 0x80C808C0.
    EXPECT_EQ(0, StyleOf(about.get()) & WS_POPUP);

    std::vector<HWND> children = ChildWindows(about.get());
    // Three labels and the button; a different number has to end the test before the children are
    // indexed.
    ASSERT_EQ(4u, children.size());
    /* In the order of the template: the author line first. */
    const char *const lines[] = {"Автор программы Tavrel", "Учебная программа Lumevra", "Версия 2.0 "};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_TRUE(SameClass(ClassNameOf(children[i]), "Static"));
        EXPECT_EQ(SS_CENTER, StyleOf(children[i]) & SS_TYPEMASK);
        EXPECT_TRUE(IsStaticId(GetDlgCtrlID(children[i])));
        EXPECT_EQ(lines[i], WindowText(children[i]));
    }
    /* On screen, from the top: title, version, author. */
    std::vector<std::pair<LONG, std::string>> byTop;
    for (int i = 0; i < 3; i++) {
        RECT rc;
        // These are screen coordinates that depend on font and position, so just their order is
        // tested and not their values. The stored y values 5, 15 and 25 are covered by
        // ControlsAreAsListedInOrder.
        GetWindowRect(children[i], &rc);
        byTop.push_back({rc.top, WindowText(children[i])});
    }
    std::sort(byTop.begin(), byTop.end());
    EXPECT_EQ("Учебная программа Lumevra", byTop[0].second);
    EXPECT_EQ("Версия 2.0 ", byTop[1].second);
    EXPECT_EQ("Автор программы Tavrel", byTop[2].second);
    // Needed beside the sorting: lines with the same top would be sorted by their text and could
    // still come out in the expected order. Strictly growing values rule that out.
    EXPECT_LT(byTop[0].first, byTop[1].first);
    EXPECT_LT(byTop[1].first, byTop[2].first);

    EXPECT_EQ(children[3], GetDlgItem(about.get(), IDOK));
    char text[16] = "";
    GetDlgItemTextA(about.get(), IDOK, text, sizeof text);
    EXPECT_STREQ("OK", text);
    EXPECT_EQ(BS_DEFPUSHBUTTON, ButtonType(children[3]));
    EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), SendMessageA(about.get(), DM_GETDEFID, 0, 0));
}

/* ---- Menus ----------------------------------------------------------------------- */

namespace {

struct ExpectedItem {
    // Not compared for a separator, which is recognised by its null text.
    UINT id;
    const char *text;   /* null: a separator */
};

struct ExpectedPopup {
    // Includes the "&" that marks the access key, since the menu returns its texts with it; moving
    // an access key therefore fails the test.
    const char *text;
    std::vector<ExpectedItem> items;
};

const ExpectedItem Separator = {0, nullptr};

const std::vector<ExpectedPopup> MainMenu = {
    {"&Файл", {{40002, "&Создать окно"}, {40013, "Сво&йства окна..."}, Separator, {40011, "&Открыть параметры..."},
               {40012, "Сохранить пара&метры..."}, {40010, "Сохранить про&грамму..."},
               {40015, "Сохранить &упражнение..."}, Separator,
               {100, "О п&рограмме..."}, Separator, {40001, "&Выход"}}},
    {"&Правка", {{40008, "&Копировать"}, Separator, {40009, "&Выделить все"}, {40016, "&Откуда строка..."}}},
    {"П&араметры", {{40003, "К&ласс окна..."}, {40004, "&Окно..."}, {40005, "&Дополнительно..."}, {40014, "&Упражнение..."}}},
};

const std::vector<ExpectedPopup> ExperimentalMenu = {
    {"&Окно", {{40006, "&Закрыть"}}},
    {"&Текст", {{40007, "&Вывести"}}},
};

struct MenuCase {
    const char *name;
    // Points to a shared list, so MainMenu can be checked under both spellings of its name without
    // a copy.
    const std::vector<ExpectedPopup> *popups;
};

/* By the names the code loads them with. */
const MenuCase MenuCases[] = {
    {"MainWndMenu", &MainMenu},
    {"MAINWNDMENU", &MainMenu},
    {"EXPERIMENTAL", &ExperimentalMenu},
};

struct MenuEntry {
    UINT type, state, id;
    HMENU submenu;
    std::string text;
};

// Reads one entry by position, because popups and separators have no id of their own to search by.
// The text is copied out of the local buffer into the result.
MenuEntry EntryOf(HMENU menu, int position)
{
    char text[128] = "";
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    // The size goes in as the room available, terminator included, so a text of more than 127
    // bytes would arrive cut and fail the comparison.
    info.cch = sizeof text;
    // Values that no expectation matches. A failed query must not look like a good entry, and
    // zeros would: MFT_STRING and an enabled, unchecked state are both 0.
    MenuEntry entry = {~0u, ~0u, ~0u, NULL, "<no item>"};
    if (GetMenuItemInfoA(menu, position, TRUE, &info))
        entry = {info.fType, info.fState, info.wID, info.hSubMenu, text};
    return entry;
}

}  // namespace

TEST(ResourcesMenus, PopupsItemsAndSeparatorsInOrder)
{
    ExpectRussianCodePage();
    for (const MenuCase &c : MenuCases) {
        SCOPED_TRACE(std::string("menu ") + c.name);
        HMENU menu = LoadMenuA(Module(), c.name);
        ASSERT_NE(nullptr, menu);
        const std::vector<ExpectedPopup> &popups = *c.popups;
        // Stops the test if the numbers differ, before positions are read; the same is done for
        // the items of each popup.
        ASSERT_EQ((int)popups.size(), GetMenuItemCount(menu));
        for (size_t p = 0; p < popups.size(); p++) {
            SCOPED_TRACE(std::string("popup ") + popups[p].text);
            MenuEntry popup = EntryOf(menu, (int)p);
            EXPECT_EQ(popups[p].text, popup.text);
            // MFT_STRING is 0, so equality demands more than a text: no other type flag, such as a
            // column break or owner drawing, may be set.
            EXPECT_EQ((UINT)MFT_STRING, popup.type);
            EXPECT_EQ(0u, popup.state) << "not disabled, checked or grayed";
            ASSERT_NE(nullptr, popup.submenu);
            const std::vector<ExpectedItem> &items = popups[p].items;
            ASSERT_EQ((int)items.size(), GetMenuItemCount(popup.submenu));
            for (size_t i = 0; i < items.size(); i++) {
                SCOPED_TRACE("item " + std::to_string(i));
                MenuEntry item = EntryOf(popup.submenu, (int)i);
                EXPECT_EQ(nullptr, item.submenu);
                if (items[i].text == nullptr) {
                    // Tested as a bit and not by equality; id, text and state of a separator are
                    // left out of the comparison.
                    EXPECT_TRUE(item.type & MFT_SEPARATOR) << "a separator";
                } else {
                    EXPECT_EQ((UINT)MFT_STRING, item.type);
                    EXPECT_EQ(items[i].id, item.id);
                    EXPECT_EQ(items[i].text, item.text);
                    EXPECT_EQ(0u, item.state) << "not disabled, checked or grayed";
                }
            }
        }
        // A menu that is not attached to a window is not freed by the system until the process
        // ends, so the test destroys it; this takes the popups with it.
        DestroyMenu(menu);
    }
}

TEST(ResourcesMenus, CommandIdsAreThoseOfTheHeader)
{
    /* The code dispatches on the names; the table above is the design's. */
    const UINT main[] = {IDM_CREATEWINDOW, IDM_SAVEPROGRAM, IDM_ABOUT, IDM_EXIT, IDM_COPY, IDM_SELECTALL,
                         IDM_CLASSDLG, IDM_WINDOWDLG, IDM_DISPLAYDLG, IDM_WINDOWPROPS, IDM_OPENSETTINGS,
                         IDM_SAVESETTINGS, IDM_EXERCISE, IDM_SAVEEXERCISE, IDM_LINEORIGIN};
    // Matched with the names above by position: the third name, IDM_ABOUT, goes with the third
    // number, 100. A new command has to be added at the same place in both lists, since the loop
    // takes its length from the names.
    const UINT expectedMain[] = {40002, 40010, 100, 40001, 40008, 40009, 40003, 40004, 40005, 40013, 40011, 40012,
                                 40014, 40015, 40016};
    for (size_t i = 0; i < sizeof main / sizeof main[0]; i++)
        EXPECT_EQ(expectedMain[i], main[i]);
    EXPECT_EQ(40006u, (UINT)IDM_WINCLOSE);
    EXPECT_EQ(40007u, (UINT)IDM_WINTXT);
}

/* ---- The string table ------------------------------------------------------------ */

namespace {

// Returns the text and, through length, the number of bytes that LoadStringA reported. An id
// without a text gives 0, and the buffer is then not looked at.
std::string LoadText(UINT id, int *length)
{
    char buffer[1024];
    *length = LoadStringA(Module(), id, buffer, sizeof buffer);
    return std::string(buffer, *length > 0 ? *length : 0);
}

}  // namespace

TEST(ResourcesStrings, TooltipTextsAreExactlyThoseOfTheOptionTables)
{
    ExpectRussianCodePage();
    // The ids 111 to 228 make 228 - 111 + 1 = 118 texts. The loop indexes the expected table, so a
    // wrong count ends the test first.
    ASSERT_EQ(118, (int)TOOLTIP_TEXT_COUNT);
    for (int i = 0; i < TOOLTIP_TEXT_COUNT; i++) {
        const TooltipText &s = TooltipTexts[i];
        SCOPED_TRACE("string " + std::to_string(s.stringId));
        // Entry 0 must be string 111 and entry 117 string 228, which proves that the expected
        // table has neither gaps nor duplicates.
        EXPECT_EQ(111 + i, s.stringId) << "the expected table runs from 111 to 228";
        int length = 0;
        EXPECT_EQ(s.text, LoadText(s.stringId, &length));
        EXPECT_EQ((int)strlen(s.text), length);
    }
}

TEST(ResourcesStrings, NoOtherIds)
{
    // Starts at -1 so that the 0 expected below must have been written by LoadText.
    int length = -1;
    EXPECT_EQ("", LoadText(110, &length));
    EXPECT_EQ(0, length);
    EXPECT_EQ("", LoadText(229, &length));
    EXPECT_EQ(0, length);
    /* Nor any other id of the blocks that hold 111 to 228 (96 to 239). */
    for (UINT id = 96; id < 240; id++) {
        // Strings are stored in blocks of 16, so the first and last blocks also hold ids outside
        // the range, 96 to 110 and 229 to 239. An extra text there would not add a block and would
        // go unnoticed by the inventory test.
        if (id >= 111 && id <= 228)
            continue;
        LoadText(id, &length);
        EXPECT_EQ(0, length) << "string " << id;
    }
}

TEST(ResourcesStrings, EveryTooltipRowFindsItsText)
{
    /* The tooltip rule: row r's tooltip is tooltipBase + r; "NULL" rows
     * have none, and together the rows use every id from 111 to 228 once. */
    ExpectRussianCodePage();
    // Keeps duplicates, so two tables whose id ranges overlap are found in the final comparison.
    std::multiset<UINT> used;
    for (const OptionTable &table : OptionTables) {
        // A base of 0 marks a table without tooltips.
        if (table.tooltipBase == 0)
            continue;
        for (int r = 0; r < table.count; r++) {
            // A "NULL" row is left out but keeps its place in the count: if row 0 is "NULL", row 1
            // still uses tooltipBase + 1. The null check comes first because a row may have no
            // name, which strcmp cannot take.
            if (table.rows[r].name != nullptr && strcmp(table.rows[r].name, "NULL") == 0)
                continue;
            UINT id = (UINT)(table.tooltipBase + r);
            SCOPED_TRACE(std::string(table.label) + " row " + std::to_string(r) + ", string " + std::to_string(id));
            used.insert(id);
            const TooltipText *expected = FindTooltipText((int)id);
            ASSERT_NE(nullptr, expected);
            // Ties the text to the control and not just to the id, so a base that is off by one
            // fails here even where the id itself exists.
            EXPECT_EQ(expected->controlId, table.rows[r].controlId) << "the text is that of another row";
            int length = 0;
            EXPECT_EQ(expected->text, LoadText(id, &length));
        }
    }
    std::multiset<UINT> all;
    for (UINT id = 111; id <= 228; id++)
        all.insert(id);
    // Equality means that each id from 111 to 228 is used once: an unused text, a duplicate and an
    // id out of range all make the two sides differ.
    EXPECT_EQ(all, used);
}
