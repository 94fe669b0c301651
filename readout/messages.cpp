/* messages.cpp: the message log's one table of message numbers and names,
 * and the form of a log line.
 *
 * The rows are the messages a student's window meets: creation and
 * destruction, sizing and moving, painting, activation and focus, the
 * mouse and the keyboard, menus and commands, the non-client area. A
 * message the table does not name is logged by its number. The frequent
 * rows are those that come by the dozen at every mouse move or tick, which
 * the log leaves out unless the user asks for them.
 */
#include "readout/readout.h"

#include <stddef.h>

/* In ascending order of number, one row per number. */
static const MessageName MessageNames[] = {
    {0x0000, "WM_NULL", 0},
    {0x0001, "WM_CREATE", 0},
    {0x0002, "WM_DESTROY", 0},
    {0x0003, "WM_MOVE", 0},
    {0x0005, "WM_SIZE", 0},
    {0x0006, "WM_ACTIVATE", 0},
    {0x0007, "WM_SETFOCUS", 0},
    {0x0008, "WM_KILLFOCUS", 0},
    {0x000A, "WM_ENABLE", 0},
    {0x000B, "WM_SETREDRAW", 0},
    {0x000C, "WM_SETTEXT", 0},
    {0x000D, "WM_GETTEXT", 0},
    {0x000E, "WM_GETTEXTLENGTH", 0},
    {0x000F, "WM_PAINT", 0},
    {0x0010, "WM_CLOSE", 0},
    {0x0011, "WM_QUERYENDSESSION", 0},
    {0x0012, "WM_QUIT", 0},
    {0x0013, "WM_QUERYOPEN", 0},
    {0x0014, "WM_ERASEBKGND", 0},
    {0x0015, "WM_SYSCOLORCHANGE", 0},
    {0x0016, "WM_ENDSESSION", 0},
    {0x0018, "WM_SHOWWINDOW", 0},
    {0x001A, "WM_SETTINGCHANGE", 0},
    {0x001C, "WM_ACTIVATEAPP", 0},
    {0x001F, "WM_CANCELMODE", 0},
    {0x0020, "WM_SETCURSOR", 1},
    {0x0021, "WM_MOUSEACTIVATE", 0},
    {0x0022, "WM_CHILDACTIVATE", 0},
    {0x0024, "WM_GETMINMAXINFO", 0},
    {0x0026, "WM_PAINTICON", 0},
    {0x0027, "WM_ICONERASEBKGND", 0},
    {0x0028, "WM_NEXTDLGCTL", 0},
    {0x002B, "WM_DRAWITEM", 0},
    {0x002C, "WM_MEASUREITEM", 0},
    {0x0030, "WM_SETFONT", 0},
    {0x0031, "WM_GETFONT", 0},
    {0x0037, "WM_QUERYDRAGICON", 0},
    {0x003D, "WM_GETOBJECT", 0},
    {0x0046, "WM_WINDOWPOSCHANGING", 0},
    {0x0047, "WM_WINDOWPOSCHANGED", 0},
    {0x004A, "WM_COPYDATA", 0},
    {0x004E, "WM_NOTIFY", 0},
    {0x0050, "WM_INPUTLANGCHANGEREQUEST", 0},
    {0x0051, "WM_INPUTLANGCHANGE", 0},
    {0x0053, "WM_HELP", 0},
    {0x0055, "WM_NOTIFYFORMAT", 0},
    {0x007B, "WM_CONTEXTMENU", 0},
    {0x007C, "WM_STYLECHANGING", 0},
    {0x007D, "WM_STYLECHANGED", 0},
    {0x007E, "WM_DISPLAYCHANGE", 0},
    {0x007F, "WM_GETICON", 0},
    {0x0080, "WM_SETICON", 0},
    {0x0081, "WM_NCCREATE", 0},
    {0x0082, "WM_NCDESTROY", 0},
    {0x0083, "WM_NCCALCSIZE", 0},
    {0x0084, "WM_NCHITTEST", 1},
    {0x0085, "WM_NCPAINT", 0},
    {0x0086, "WM_NCACTIVATE", 0},
    {0x0087, "WM_GETDLGCODE", 0},
    {0x0088, "WM_SYNCPAINT", 0},
    {0x00A0, "WM_NCMOUSEMOVE", 1},
    {0x00A1, "WM_NCLBUTTONDOWN", 0},
    {0x00A2, "WM_NCLBUTTONUP", 0},
    {0x00A3, "WM_NCLBUTTONDBLCLK", 0},
    {0x00A4, "WM_NCRBUTTONDOWN", 0},
    {0x00A5, "WM_NCRBUTTONUP", 0},
    {0x00A6, "WM_NCRBUTTONDBLCLK", 0},
    {0x00A7, "WM_NCMBUTTONDOWN", 0},
    {0x00A8, "WM_NCMBUTTONUP", 0},
    {0x00A9, "WM_NCMBUTTONDBLCLK", 0},
    {0x0100, "WM_KEYDOWN", 0},
    {0x0101, "WM_KEYUP", 0},
    {0x0102, "WM_CHAR", 0},
    {0x0103, "WM_DEADCHAR", 0},
    {0x0104, "WM_SYSKEYDOWN", 0},
    {0x0105, "WM_SYSKEYUP", 0},
    {0x0106, "WM_SYSCHAR", 0},
    {0x0107, "WM_SYSDEADCHAR", 0},
    {0x0110, "WM_INITDIALOG", 0},
    {0x0111, "WM_COMMAND", 0},
    {0x0112, "WM_SYSCOMMAND", 0},
    {0x0113, "WM_TIMER", 1},
    {0x0114, "WM_HSCROLL", 0},
    {0x0115, "WM_VSCROLL", 0},
    {0x0116, "WM_INITMENU", 0},
    {0x0117, "WM_INITMENUPOPUP", 0},
    {0x011F, "WM_MENUSELECT", 0},
    {0x0120, "WM_MENUCHAR", 0},
    {0x0121, "WM_ENTERIDLE", 1},
    {0x0125, "WM_UNINITMENUPOPUP", 0},
    {0x0127, "WM_CHANGEUISTATE", 0},
    {0x0128, "WM_UPDATEUISTATE", 0},
    {0x0129, "WM_QUERYUISTATE", 0},
    {0x0132, "WM_CTLCOLORMSGBOX", 0},
    {0x0133, "WM_CTLCOLOREDIT", 0},
    {0x0134, "WM_CTLCOLORLISTBOX", 0},
    {0x0135, "WM_CTLCOLORBTN", 0},
    {0x0136, "WM_CTLCOLORDLG", 0},
    {0x0137, "WM_CTLCOLORSCROLLBAR", 0},
    {0x0138, "WM_CTLCOLORSTATIC", 0},
    {0x0200, "WM_MOUSEMOVE", 1},
    {0x0201, "WM_LBUTTONDOWN", 0},
    {0x0202, "WM_LBUTTONUP", 0},
    {0x0203, "WM_LBUTTONDBLCLK", 0},
    {0x0204, "WM_RBUTTONDOWN", 0},
    {0x0205, "WM_RBUTTONUP", 0},
    {0x0206, "WM_RBUTTONDBLCLK", 0},
    {0x0207, "WM_MBUTTONDOWN", 0},
    {0x0208, "WM_MBUTTONUP", 0},
    {0x0209, "WM_MBUTTONDBLCLK", 0},
    {0x020A, "WM_MOUSEWHEEL", 0},
    {0x020B, "WM_XBUTTONDOWN", 0},
    {0x020C, "WM_XBUTTONUP", 0},
    {0x020D, "WM_XBUTTONDBLCLK", 0},
    {0x020E, "WM_MOUSEHWHEEL", 0},
    {0x0210, "WM_PARENTNOTIFY", 0},
    {0x0211, "WM_ENTERMENULOOP", 0},
    {0x0212, "WM_EXITMENULOOP", 0},
    {0x0213, "WM_NEXTMENU", 0},
    {0x0214, "WM_SIZING", 0},
    {0x0215, "WM_CAPTURECHANGED", 0},
    {0x0216, "WM_MOVING", 0},
    {0x0231, "WM_ENTERSIZEMOVE", 0},
    {0x0232, "WM_EXITSIZEMOVE", 0},
    {0x0233, "WM_DROPFILES", 0},
    {0x0281, "WM_IME_SETCONTEXT", 0},
    {0x0282, "WM_IME_NOTIFY", 0},
    {0x02A0, "WM_NCMOUSEHOVER", 1},
    {0x02A1, "WM_MOUSEHOVER", 1},
    {0x02A2, "WM_NCMOUSELEAVE", 0},
    {0x02A3, "WM_MOUSELEAVE", 0},
    {0x0300, "WM_CUT", 0},
    {0x0301, "WM_COPY", 0},
    {0x0302, "WM_PASTE", 0},
    {0x0303, "WM_CLEAR", 0},
    {0x0304, "WM_UNDO", 0},
    {0x030F, "WM_QUERYNEWPALETTE", 0},
    {0x0311, "WM_PALETTECHANGED", 0},
    {0x0312, "WM_HOTKEY", 0},
    {0x0317, "WM_PRINT", 0},
    {0x0318, "WM_PRINTCLIENT", 0},
    {0x0319, "WM_APPCOMMAND", 0},
    {0x031A, "WM_THEMECHANGED", 0},
};

const MessageName *FindMessageName(uint32_t number)
{
    size_t low = 0, high = sizeof MessageNames / sizeof MessageNames[0];
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (MessageNames[middle].number < number)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < sizeof MessageNames / sizeof MessageNames[0] && MessageNames[low].number == number)
        return &MessageNames[low];
    return NULL;
}

bool IsFrequentMessage(uint32_t number)
{
    const MessageName *row = FindMessageName(number);
    return row != NULL && row->frequent != 0;
}

void FormatLogLine(TextBuffer *out, uint32_t message, uint32_t wParam, uint32_t lParam)
{
    const MessageName *row = FindMessageName(message);
    if (row != NULL)
        TextAppend(out, row->name);
    else
        TextAppendFormat(out, "0x%04X", (unsigned)message);
    TextAppendFormat(out, "  wParam 0x%08X  lParam 0x%08X", (unsigned)wParam, (unsigned)lParam);
}

const MessageName *MessageNameRows(int *count)
{
    *count = (int)(sizeof MessageNames / sizeof MessageNames[0]);
    return MessageNames;
}
