/* messages.cpp: the message log's one table of message numbers and names,
 * the constants its parameters are named with, and the form of a log line.
 *
 * The rows are the messages a student's window meets: creation and
 * destruction, sizing and moving, painting, activation and focus, the
 * mouse and the keyboard, menus and commands, the non-client area. A
 * message the table does not name is logged by its number. The frequent
 * rows are those that come by the dozen at every mouse move or tick, which
 * the log leaves out unless the user asks for them. Each row says how its
 * parameters are read (MessageParams): one reader per kind, each naming
 * what it finds by the constants of the window system (the tables below,
 * by the header's names; a command by the program's own resource ids).
 */
#include "readout/readout.h"

#include <stddef.h>

#include "resources/resource.h"

/* In ascending order of number, one row per number. */
static const MessageName MessageNames[] = {
    {0x0000, 0, PARAMS_NONE, "WM_NULL"},
    {0x0001, 0, PARAMS_NONE, "WM_CREATE"},
    {0x0002, 0, PARAMS_NONE, "WM_DESTROY"},
    {0x0003, 0, PARAMS_POINT, "WM_MOVE"},
    {0x0005, 0, PARAMS_SIZE, "WM_SIZE"},
    {0x0006, 0, PARAMS_ACTIVATE, "WM_ACTIVATE"},
    {0x0007, 0, PARAMS_NONE, "WM_SETFOCUS"},
    {0x0008, 0, PARAMS_NONE, "WM_KILLFOCUS"},
    {0x000A, 0, PARAMS_NONE, "WM_ENABLE"},
    {0x000B, 0, PARAMS_NONE, "WM_SETREDRAW"},
    {0x000C, 0, PARAMS_NONE, "WM_SETTEXT"},
    {0x000D, 0, PARAMS_NONE, "WM_GETTEXT"},
    {0x000E, 0, PARAMS_NONE, "WM_GETTEXTLENGTH"},
    {0x000F, 0, PARAMS_NONE, "WM_PAINT"},
    {0x0010, 0, PARAMS_NONE, "WM_CLOSE"},
    {0x0011, 0, PARAMS_NONE, "WM_QUERYENDSESSION"},
    {0x0012, 0, PARAMS_NONE, "WM_QUIT"},
    {0x0013, 0, PARAMS_NONE, "WM_QUERYOPEN"},
    {0x0014, 0, PARAMS_NONE, "WM_ERASEBKGND"},
    {0x0015, 0, PARAMS_NONE, "WM_SYSCOLORCHANGE"},
    {0x0016, 0, PARAMS_NONE, "WM_ENDSESSION"},
    {0x0018, 0, PARAMS_SHOW, "WM_SHOWWINDOW"},
    {0x001A, 0, PARAMS_NONE, "WM_SETTINGCHANGE"},
    {0x001C, 0, PARAMS_NONE, "WM_ACTIVATEAPP"},
    {0x001F, 0, PARAMS_NONE, "WM_CANCELMODE"},
    {0x0020, 1, PARAMS_NONE, "WM_SETCURSOR"},
    {0x0021, 0, PARAMS_NONE, "WM_MOUSEACTIVATE"},
    {0x0022, 0, PARAMS_NONE, "WM_CHILDACTIVATE"},
    {0x0024, 0, PARAMS_NONE, "WM_GETMINMAXINFO"},
    {0x0026, 0, PARAMS_NONE, "WM_PAINTICON"},
    {0x0027, 0, PARAMS_NONE, "WM_ICONERASEBKGND"},
    {0x0028, 0, PARAMS_NONE, "WM_NEXTDLGCTL"},
    {0x002B, 0, PARAMS_NONE, "WM_DRAWITEM"},
    {0x002C, 0, PARAMS_NONE, "WM_MEASUREITEM"},
    {0x0030, 0, PARAMS_NONE, "WM_SETFONT"},
    {0x0031, 0, PARAMS_NONE, "WM_GETFONT"},
    {0x0037, 0, PARAMS_NONE, "WM_QUERYDRAGICON"},
    {0x003D, 0, PARAMS_NONE, "WM_GETOBJECT"},
    {0x0046, 0, PARAMS_WINDOWPOS, "WM_WINDOWPOSCHANGING"},
    {0x0047, 0, PARAMS_WINDOWPOS, "WM_WINDOWPOSCHANGED"},
    {0x004A, 0, PARAMS_NONE, "WM_COPYDATA"},
    {0x004E, 0, PARAMS_NONE, "WM_NOTIFY"},
    {0x0050, 0, PARAMS_NONE, "WM_INPUTLANGCHANGEREQUEST"},
    {0x0051, 0, PARAMS_NONE, "WM_INPUTLANGCHANGE"},
    {0x0053, 0, PARAMS_NONE, "WM_HELP"},
    {0x0055, 0, PARAMS_NONE, "WM_NOTIFYFORMAT"},
    {0x007B, 0, PARAMS_NONE, "WM_CONTEXTMENU"},
    {0x007C, 0, PARAMS_NONE, "WM_STYLECHANGING"},
    {0x007D, 0, PARAMS_NONE, "WM_STYLECHANGED"},
    {0x007E, 0, PARAMS_NONE, "WM_DISPLAYCHANGE"},
    {0x007F, 0, PARAMS_NONE, "WM_GETICON"},
    {0x0080, 0, PARAMS_NONE, "WM_SETICON"},
    {0x0081, 0, PARAMS_NONE, "WM_NCCREATE"},
    {0x0082, 0, PARAMS_NONE, "WM_NCDESTROY"},
    {0x0083, 0, PARAMS_NONE, "WM_NCCALCSIZE"},
    {0x0084, 1, PARAMS_NCMOUSE, "WM_NCHITTEST"},
    {0x0085, 0, PARAMS_NONE, "WM_NCPAINT"},
    {0x0086, 0, PARAMS_NONE, "WM_NCACTIVATE"},
    {0x0087, 0, PARAMS_NONE, "WM_GETDLGCODE"},
    {0x0088, 0, PARAMS_NONE, "WM_SYNCPAINT"},
    {0x00A0, 1, PARAMS_NCMOUSE, "WM_NCMOUSEMOVE"},
    {0x00A1, 0, PARAMS_NCMOUSE, "WM_NCLBUTTONDOWN"},
    {0x00A2, 0, PARAMS_NCMOUSE, "WM_NCLBUTTONUP"},
    {0x00A3, 0, PARAMS_NCMOUSE, "WM_NCLBUTTONDBLCLK"},
    {0x00A4, 0, PARAMS_NCMOUSE, "WM_NCRBUTTONDOWN"},
    {0x00A5, 0, PARAMS_NCMOUSE, "WM_NCRBUTTONUP"},
    {0x00A6, 0, PARAMS_NCMOUSE, "WM_NCRBUTTONDBLCLK"},
    {0x00A7, 0, PARAMS_NCMOUSE, "WM_NCMBUTTONDOWN"},
    {0x00A8, 0, PARAMS_NCMOUSE, "WM_NCMBUTTONUP"},
    {0x00A9, 0, PARAMS_NCMOUSE, "WM_NCMBUTTONDBLCLK"},
    {0x0100, 0, PARAMS_KEY, "WM_KEYDOWN"},
    {0x0101, 0, PARAMS_KEY, "WM_KEYUP"},
    {0x0102, 0, PARAMS_CHAR, "WM_CHAR"},
    {0x0103, 0, PARAMS_CHAR, "WM_DEADCHAR"},
    {0x0104, 0, PARAMS_KEY, "WM_SYSKEYDOWN"},
    {0x0105, 0, PARAMS_KEY, "WM_SYSKEYUP"},
    {0x0106, 0, PARAMS_CHAR, "WM_SYSCHAR"},
    {0x0107, 0, PARAMS_CHAR, "WM_SYSDEADCHAR"},
    {0x0110, 0, PARAMS_NONE, "WM_INITDIALOG"},
    {0x0111, 0, PARAMS_COMMAND, "WM_COMMAND"},
    {0x0112, 0, PARAMS_SYSCOMMAND, "WM_SYSCOMMAND"},
    {0x0113, 1, PARAMS_NONE, "WM_TIMER"},
    {0x0114, 0, PARAMS_NONE, "WM_HSCROLL"},
    {0x0115, 0, PARAMS_NONE, "WM_VSCROLL"},
    {0x0116, 0, PARAMS_NONE, "WM_INITMENU"},
    {0x0117, 0, PARAMS_NONE, "WM_INITMENUPOPUP"},
    {0x011F, 0, PARAMS_NONE, "WM_MENUSELECT"},
    {0x0120, 0, PARAMS_NONE, "WM_MENUCHAR"},
    {0x0121, 1, PARAMS_NONE, "WM_ENTERIDLE"},
    {0x0125, 0, PARAMS_NONE, "WM_UNINITMENUPOPUP"},
    {0x0127, 0, PARAMS_NONE, "WM_CHANGEUISTATE"},
    {0x0128, 0, PARAMS_NONE, "WM_UPDATEUISTATE"},
    {0x0129, 0, PARAMS_NONE, "WM_QUERYUISTATE"},
    {0x0132, 0, PARAMS_NONE, "WM_CTLCOLORMSGBOX"},
    {0x0133, 0, PARAMS_NONE, "WM_CTLCOLOREDIT"},
    {0x0134, 0, PARAMS_NONE, "WM_CTLCOLORLISTBOX"},
    {0x0135, 0, PARAMS_NONE, "WM_CTLCOLORBTN"},
    {0x0136, 0, PARAMS_NONE, "WM_CTLCOLORDLG"},
    {0x0137, 0, PARAMS_NONE, "WM_CTLCOLORSCROLLBAR"},
    {0x0138, 0, PARAMS_NONE, "WM_CTLCOLORSTATIC"},
    {0x0200, 1, PARAMS_POINT, "WM_MOUSEMOVE"},
    {0x0201, 0, PARAMS_POINT, "WM_LBUTTONDOWN"},
    {0x0202, 0, PARAMS_POINT, "WM_LBUTTONUP"},
    {0x0203, 0, PARAMS_POINT, "WM_LBUTTONDBLCLK"},
    {0x0204, 0, PARAMS_POINT, "WM_RBUTTONDOWN"},
    {0x0205, 0, PARAMS_POINT, "WM_RBUTTONUP"},
    {0x0206, 0, PARAMS_POINT, "WM_RBUTTONDBLCLK"},
    {0x0207, 0, PARAMS_POINT, "WM_MBUTTONDOWN"},
    {0x0208, 0, PARAMS_POINT, "WM_MBUTTONUP"},
    {0x0209, 0, PARAMS_POINT, "WM_MBUTTONDBLCLK"},
    {0x020A, 0, PARAMS_NONE, "WM_MOUSEWHEEL"},
    {0x020B, 0, PARAMS_POINT, "WM_XBUTTONDOWN"},
    {0x020C, 0, PARAMS_POINT, "WM_XBUTTONUP"},
    {0x020D, 0, PARAMS_POINT, "WM_XBUTTONDBLCLK"},
    {0x020E, 0, PARAMS_NONE, "WM_MOUSEHWHEEL"},
    {0x0210, 0, PARAMS_NONE, "WM_PARENTNOTIFY"},
    {0x0211, 0, PARAMS_NONE, "WM_ENTERMENULOOP"},
    {0x0212, 0, PARAMS_NONE, "WM_EXITMENULOOP"},
    {0x0213, 0, PARAMS_NONE, "WM_NEXTMENU"},
    {0x0214, 0, PARAMS_NONE, "WM_SIZING"},
    {0x0215, 0, PARAMS_NONE, "WM_CAPTURECHANGED"},
    {0x0216, 0, PARAMS_NONE, "WM_MOVING"},
    {0x0231, 0, PARAMS_NONE, "WM_ENTERSIZEMOVE"},
    {0x0232, 0, PARAMS_NONE, "WM_EXITSIZEMOVE"},
    {0x0233, 0, PARAMS_NONE, "WM_DROPFILES"},
    {0x0281, 0, PARAMS_NONE, "WM_IME_SETCONTEXT"},
    {0x0282, 0, PARAMS_NONE, "WM_IME_NOTIFY"},
    {0x02A0, 1, PARAMS_NONE, "WM_NCMOUSEHOVER"},
    {0x02A1, 1, PARAMS_NONE, "WM_MOUSEHOVER"},
    {0x02A2, 0, PARAMS_NONE, "WM_NCMOUSELEAVE"},
    {0x02A3, 0, PARAMS_NONE, "WM_MOUSELEAVE"},
    {0x0300, 0, PARAMS_NONE, "WM_CUT"},
    {0x0301, 0, PARAMS_NONE, "WM_COPY"},
    {0x0302, 0, PARAMS_NONE, "WM_PASTE"},
    {0x0303, 0, PARAMS_NONE, "WM_CLEAR"},
    {0x0304, 0, PARAMS_NONE, "WM_UNDO"},
    {0x030F, 0, PARAMS_NONE, "WM_QUERYNEWPALETTE"},
    {0x0311, 0, PARAMS_NONE, "WM_PALETTECHANGED"},
    {0x0312, 0, PARAMS_NONE, "WM_HOTKEY"},
    {0x0317, 0, PARAMS_NONE, "WM_PRINT"},
    {0x0318, 0, PARAMS_NONE, "WM_PRINTCLIENT"},
    {0x0319, 0, PARAMS_NONE, "WM_APPCOMMAND"},
    {0x031A, 0, PARAMS_NONE, "WM_THEMECHANGED"},
};

/* ---- The constants parameters are named with --------------------------- */

static const ConstantName MkNames[] = {
    {0x0001, "LBUTTON"}, {0x0002, "RBUTTON"}, {0x0004, "SHIFT"}, {0x0008, "CONTROL"},
    {0x0010, "MBUTTON"}, {0x0020, "XBUTTON1"}, {0x0040, "XBUTTON2"},
};

static const ConstantName HtNames[] = {
    {1, "CLIENT"}, {2, "CAPTION"}, {3, "SYSMENU"}, {4, "GROWBOX"}, {5, "MENU"},
    {6, "HSCROLL"}, {7, "VSCROLL"}, {8, "MINBUTTON"}, {9, "MAXBUTTON"}, {10, "LEFT"}, {11, "RIGHT"},
    {12, "TOP"}, {13, "TOPLEFT"}, {14, "TOPRIGHT"}, {15, "BOTTOM"}, {16, "BOTTOMLEFT"},
    {17, "BOTTOMRIGHT"}, {18, "BORDER"}, {20, "CLOSE"}, {21, "HELP"},
};

static const ConstantName SizeNames[] = {
    {0, "RESTORED"}, {1, "MINIMIZED"}, {2, "MAXIMIZED"}, {3, "MAXSHOW"}, {4, "MAXHIDE"},
};

static const ConstantName WaNames[] = {
    {0, "INACTIVE"}, {1, "ACTIVE"}, {2, "CLICKACTIVE"},
};

/* The cause of a WM_SHOWWINDOW that ShowWindow did not send. */
static const ConstantName SwNames[] = {
    {1, "PARENTCLOSING"}, {2, "OTHERZOOM"}, {3, "PARENTOPENING"}, {4, "OTHERUNZOOM"},
};

static const ConstantName SwpNames[] = {
    {0x0001, "NOSIZE"}, {0x0002, "NOMOVE"}, {0x0004, "NOZORDER"}, {0x0008, "NOREDRAW"},
    {0x0010, "NOACTIVATE"}, {0x0020, "FRAMECHANGED"}, {0x0040, "SHOWWINDOW"}, {0x0080, "HIDEWINDOW"},
    {0x0100, "NOCOPYBITS"}, {0x0200, "NOOWNERZORDER"}, {0x0400, "NOSENDCHANGING"},
    {0x2000, "DEFERERASE"}, {0x4000, "ASYNCWINDOWPOS"},
};

static const ConstantName ScNames[] = {
    {0xF000, "SIZE"}, {0xF010, "MOVE"}, {0xF020, "MINIMIZE"}, {0xF030, "MAXIMIZE"},
    {0xF040, "NEXTWINDOW"}, {0xF050, "PREVWINDOW"}, {0xF060, "CLOSE"}, {0xF070, "VSCROLL"},
    {0xF080, "HSCROLL"}, {0xF090, "MOUSEMENU"}, {0xF100, "KEYMENU"}, {0xF110, "ARRANGE"},
    {0xF120, "RESTORE"}, {0xF130, "TASKLIST"}, {0xF140, "SCREENSAVE"}, {0xF150, "HOTKEY"},
    {0xF160, "DEFAULT"}, {0xF170, "MONITORPOWER"}, {0xF180, "CONTEXTHELP"},
};

/* The keys a window's WM_KEYDOWN names; a letter or digit is its character
 * ('A', '7'), the keypad's digits and the function keys are counted
 * (VK_NUMPAD0, VK_F1), see AppendKey. */
static const ConstantName VkNames[] = {
    {0x08, "BACK"}, {0x09, "TAB"}, {0x0C, "CLEAR"}, {0x0D, "RETURN"}, {0x10, "SHIFT"}, {0x11, "CONTROL"},
    {0x12, "MENU"}, {0x13, "PAUSE"}, {0x14, "CAPITAL"}, {0x1B, "ESCAPE"}, {0x20, "SPACE"}, {0x21, "PRIOR"},
    {0x22, "NEXT"}, {0x23, "END"}, {0x24, "HOME"}, {0x25, "LEFT"}, {0x26, "UP"}, {0x27, "RIGHT"},
    {0x28, "DOWN"}, {0x2C, "SNAPSHOT"}, {0x2D, "INSERT"}, {0x2E, "DELETE"}, {0x5B, "LWIN"}, {0x5C, "RWIN"},
    {0x5D, "APPS"}, {0x6A, "MULTIPLY"}, {0x6B, "ADD"}, {0x6D, "SUBTRACT"}, {0x6E, "DECIMAL"},
    {0x6F, "DIVIDE"}, {0x90, "NUMLOCK"}, {0x91, "SCROLL"}, {0xBB, "OEM_PLUS"}, {0xBC, "OEM_COMMA"},
    {0xBD, "OEM_MINUS"}, {0xBE, "OEM_PERIOD"},
};

/* The commands of the two menus a window can carry, MAINWNDMENU and
 * EXPERIMENTAL, by the names of resource.h (and of the generated program). */
#define ID(name) {name, &#name[4]}   /* the name after "IDM_" */
static const ConstantName IdmNames[] = {
    ID(IDM_ABOUT), ID(IDM_EXIT), ID(IDM_CREATEWINDOW), ID(IDM_CLASSDLG), ID(IDM_WINDOWDLG),
    ID(IDM_DISPLAYDLG), ID(IDM_WINCLOSE), ID(IDM_WINTXT), ID(IDM_COPY), ID(IDM_SELECTALL),
    ID(IDM_SAVEPROGRAM), ID(IDM_OPENSETTINGS), ID(IDM_SAVESETTINGS), ID(IDM_WINDOWPROPS), ID(IDM_EXERCISE),
    ID(IDM_SAVEEXERCISE),
    ID(IDM_LINEORIGIN),
};
#undef ID

/* Each group's rows name their constants without the prefix they share. */
static const struct {
    const char *prefix;
    const ConstantName *rows;
    int count;
} ConstantGroups[CONSTANT_GROUPS] = {
    {"MK_", MkNames, COUNT_OF(MkNames)},       {"HT", HtNames, COUNT_OF(HtNames)},
    {"SIZE_", SizeNames, COUNT_OF(SizeNames)}, {"WA_", WaNames, COUNT_OF(WaNames)},
    {"SW_", SwNames, COUNT_OF(SwNames)},       {"SWP_", SwpNames, COUNT_OF(SwpNames)},
    {"SC_", ScNames, COUNT_OF(ScNames)},       {"VK_", VkNames, COUNT_OF(VkNames)},
    {"IDM_", IdmNames, COUNT_OF(IdmNames)},
};

const ConstantName *ConstantNameRows(int group, const char **prefix, int *count)
{
    *prefix = ConstantGroups[group].prefix;
    *count = ConstantGroups[group].count;
    return ConstantGroups[group].rows;
}

/* lead, the whole name of the group's row of this value, and trail;
 * nothing, and false, when no row has it. */
static bool AppendConstant(TextBuffer *out, const char *lead, int group, uint32_t value, const char *trail = "")
{
    for (int i = 0; i < ConstantGroups[group].count; i++)
        if (ConstantGroups[group].rows[i].value == value) {
            TextAppendFormat(out, "%s%s%s%s", lead, ConstantGroups[group].prefix, ConstantGroups[group].rows[i].name,
                             trail);
            return true;
        }
    return false;
}

/* The bits set, each by its row or in hexadecimal, joined by " | ", after
 * lead; nothing when no bit is set. */
static void AppendFlags(TextBuffer *out, const char *lead, int group, uint32_t flags)
{
    for (uint32_t bit = 1; flags != 0; bit <<= 1) {
        if (!(flags & bit))
            continue;
        flags &= ~bit;
        if (!AppendConstant(out, lead, group, bit))
            TextAppendFormat(out, "%s0x%08X", lead, (unsigned)bit);
        lead = " | ";
    }
}

/* ---- Reading the parameters --------------------------------------------- */

/* The two signed words of an lParam, as GET_X_LPARAM and GET_Y_LPARAM. */
static void AppendPoint(TextBuffer *out, uint32_t lParam, const char *where)
{
    TextAppendFormat(out, "x %d, y %d%s", (int)(int16_t)(lParam & 0xFFFF), (int)(int16_t)(lParam >> 16), where);
}

/* A mouse message's, or WM_MOVE's, whose wParam is 0. */
static void AppendMouse(TextBuffer *out, const LoggedMessage &m)
{
    AppendPoint(out, m.lParam, "");
    AppendFlags(out, ", ", CONSTANTS_MK, m.wParam & 0xFFFF);
}

static void AppendNcMouse(TextBuffer *out, const LoggedMessage &m)
{
    AppendConstant(out, "", CONSTANTS_HT, m.wParam, ", ");
    AppendPoint(out, m.lParam, " на экране");
}

static void AppendSize(TextBuffer *out, const LoggedMessage &m)
{
    AppendConstant(out, "", CONSTANTS_SIZE, m.wParam, ", ");
    TextAppendFormat(out, "%u x %u", (unsigned)(m.lParam & 0xFFFF), (unsigned)(m.lParam >> 16));
}

static void AppendActivate(TextBuffer *out, const LoggedMessage &m)
{
    AppendConstant(out, "", CONSTANTS_WA, m.wParam & 0xFFFF);
    if (m.wParam >> 16)
        TextAppend(out, ", окно свёрнуто");
}

static void AppendShow(TextBuffer *out, const LoggedMessage &m)
{
    TextAppend(out, m.wParam ? "TRUE" : "FALSE");
    AppendConstant(out, ", ", CONSTANTS_SW, m.lParam);
}

/* Where and how large only when the flags do not say it stays. */
static void AppendWindowPos(TextBuffer *out, const LoggedMessage &m)
{
    const int32_t *p = m.windowPos;
    uint32_t start = out->length;
    if (!(m.windowPosFlags & 0x0002))   /* SWP_NOMOVE */
        TextAppendFormat(out, "x %d, y %d", (int)p[0], (int)p[1]);
    if (!(m.windowPosFlags & 0x0001))   /* SWP_NOSIZE */
        TextAppendFormat(out, "%s%d x %d", out->length != start ? ", " : "", (int)p[2], (int)p[3]);
    AppendFlags(out, out->length != start ? ", " : "", CONSTANTS_SWP, m.windowPosFlags);
}

/* A letter or a digit is its character, as a program compares wParam with
 * it; the keypad's digits and the function keys are counted. */
static void AppendKey(TextBuffer *out, const LoggedMessage &m)
{
    uint32_t vk = m.wParam;
    if (AppendConstant(out, "", CONSTANTS_VK, vk))
        return;
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        TextAppendFormat(out, "'%c'", (char)vk);
    else if (vk >= 0x60 && vk <= 0x69)
        TextAppendFormat(out, "VK_NUMPAD%u", (unsigned)(vk - 0x60));
    else if (vk >= 0x70 && vk <= 0x87)
        TextAppendFormat(out, "VK_F%u", (unsigned)(vk - 0x6F));
    else
        TextAppendFormat(out, "0x%02X", (unsigned)vk);
}

/* The character as a C character literal: 'a', '\r', '\'', '\000'. */
static void AppendCharacter(TextBuffer *out, const LoggedMessage &m)
{
    if (m.wParam > 0xFF)
        return;
    char text[2] = {(char)m.wParam, '\0'};
    TextAppend(out, "'");
    if (m.wParam == 0)
        TextAppend(out, "\\000");
    else if (text[0] == '\'')
        TextAppend(out, "\\'");
    else
        AppendQuotedText(out, text, 4);
    TextAppend(out, "'");
}

/* A menu's or an accelerator's command by its id's name; a control's
 * notification with its code. */
static void AppendCommand(TextBuffer *out, const LoggedMessage &m)
{
    uint32_t id = m.wParam & 0xFFFF, code = m.wParam >> 16;
    if (AppendConstant(out, "", CONSTANTS_IDM, id))
        TextAppendFormat(out, " (%u)", (unsigned)id);
    else
        TextAppendFormat(out, "id %u", (unsigned)id);
    if (code <= 1)
        TextAppend(out, code == 0 ? " из меню" : " от ускорителя");
    else
        TextAppendFormat(out, ", код уведомления %u", (unsigned)code);
}

/* The low four bits are the system's own. */
static void AppendSysCommand(TextBuffer *out, const LoggedMessage &m)
{
    AppendConstant(out, "", CONSTANTS_SC, m.wParam & 0xFFF0);
}

/* By MessageParams. */
static void (*const ParamsReaders[])(TextBuffer *out, const LoggedMessage &m) = {
    NULL,           AppendMouse,     AppendNcMouse, AppendSize,      AppendActivate, AppendShow,
    AppendWindowPos, AppendKey,      AppendCharacter, AppendCommand, AppendSysCommand,
};
static_assert(COUNT_OF(ParamsReaders) == PARAMS_SYSCOMMAND + 1, "a reader for every kind");

const MessageName *FindMessageName(uint32_t number)
{
    size_t low = 0, high = (size_t)COUNT_OF(MessageNames);
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (MessageNames[middle].number < number)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < (size_t)COUNT_OF(MessageNames) && MessageNames[low].number == number)
        return &MessageNames[low];
    return NULL;
}

bool IsFrequentMessage(uint32_t number)
{
    const MessageName *row = FindMessageName(number);
    return row != NULL && row->frequent != 0;
}

void FormatLogLine(TextBuffer *out, const LoggedMessage &m)
{
    const MessageName *row = FindMessageName(m.message);
    if (row != NULL)
        TextAppend(out, row->name);
    else
        TextAppendFormat(out, "0x%04X", (unsigned)m.message);
    TextAppendFormat(out, "  wParam 0x%08X  lParam 0x%08X", (unsigned)m.wParam, (unsigned)m.lParam);
    if (row == NULL || row->params == PARAMS_NONE)
        return;
    uint32_t before = out->length;
    TextAppend(out, "  ");
    ParamsReaders[row->params](out, m);
    if (out->length == before + 2) {   /* nothing found to say */
        out->length = before;
        out->text[before] = '\0';
    }
}

const MessageName *MessageNameRows(int *count)
{
    *count = COUNT_OF(MessageNames);
    return MessageNames;
}
