/* display_fragment.cpp: ApplyDisplaySettings and BuildHandlerFragment.
 *
 * The DisplayDialog's commit sets the show command and the ShowFragment.
 * Every commit rebuilds the HandlerFragment: the generated window procedure's
 * WM_COMMAND block (when a class or window menu is EXPERIMENTAL) and the
 * block that draws the display text on the chosen event, the same drawing
 * that the live experimental windows do. The display text is written as a C
 * string literal (quotes and backslashes escaped); its TextOut count stays
 * the number of bytes the live window draws.
 */
#include "codegen/applied.h"
#include "codegen/internal.h"
#include "settings/options.h"

void ApplyDisplaySettings()
{
    TextSet(&ShowFragment, "\r\n\t");
    for (int r = 0; r < SHOW_ROWS; r++) {
        if (!ShowOptions[r].selected)
            continue;
        CreateParams.nCmdShow = (int32_t)ShowOptions[r].value;
        TextAppend(&ShowFragment, "ShowWindow(hWin, ");
        TextAppend(&ShowFragment, ShowOptions[r].name);
        TextAppend(&ShowFragment, ");\r\n");
    }
}

/* The head and the end of the event block of each drawing event. */
struct EventBlock {
    int row;
    const char *head;
    const char *end;
};

static const EventBlock EventBlocks[] = {
    {TEXT_ROW_PAINT,
     "\tcase WM_PAINT:\r\n\t\thDC = BeginPaint(hWnd, &ps);\r\n\t",
     "\tEndPaint(hWnd, &ps);\r\n\t"},
    {TEXT_ROW_LBUTTONDOWN,
     "\tcase WM_LBUTTONDOWN:\r\n\t\thDC = GetDC(hWnd);\r\n\t",
     "\tReleaseDC(hWnd, hDC);\r\n\t"},
    {TEXT_ROW_LBUTTONDBLCLK,
     "\tcase WM_LBUTTONDBLCLK:\r\n\t\thDC = GetDC(hWnd);\r\n\t",
     "\tReleaseDC(hWnd, hDC);\r\n\t"},
};

/* The drawing statements, each line closed by CR LF and the indentation of
 * the next one (indent). */
static void AppendDrawing(const char *indent)
{
    int transparent = TextOptions[TEXT_ROW_TRANSPARENT].selected;
    if (transparent) {
        TextAppend(&HandlerFragment, "\tSetBkMode(hDC, TRANSPARENT);\r\n");
        TextAppend(&HandlerFragment, indent);
    }
    TextAppend(&HandlerFragment, "\tTextOut(hDC, ");
    TextAppendInt(&HandlerFragment, (int32_t)TextOptions[TEXT_ROW_X].value);
    TextAppend(&HandlerFragment, ", ");
    TextAppendInt(&HandlerFragment, (int32_t)TextOptions[TEXT_ROW_Y].value);
    TextAppend(&HandlerFragment, ", \"");
    TextAppendLiteral(&HandlerFragment, committedText);
    TextAppend(&HandlerFragment, "\", ");
    TextAppendInt(&HandlerFragment, (int32_t)TextLength(committedText));
    TextAppend(&HandlerFragment, ");\r\n");
    TextAppend(&HandlerFragment, indent);
    if (transparent) {
        TextAppend(&HandlerFragment, "\tSetBkMode(hDC, OPAQUE);\r\n");
        TextAppend(&HandlerFragment, indent);
    }
}

void BuildHandlerFragment()
{
    TextClear(&HandlerFragment);

    if (classMenuExperimental || windowMenuExperimental) {
        TextAppend(&HandlerFragment,
                   "\tcase WM_COMMAND:\r\n\t\tif(wParam==IDM_WINCLOSE)\r\n\t\t"
                   "\tSendMessage(hWnd, WM_CLOSE, 0, 0L);\r\n\t"
                   "\telse if(wParam == IDM_WINTXT)\r\n\t\t{\r\n\t\t"
                   "\thDC = GetDC(hWnd);\r\n\t\t");
        AppendDrawing("\t\t");
        TextAppend(&HandlerFragment, "\tReleaseDC(hWnd, hDC);\r\n\t\t}\r\n\t\tbreak;\r\n\r\n");
    }

    for (unsigned e = 0; e < sizeof(EventBlocks) / sizeof(EventBlocks[0]); e++) {
        if (!TextOptions[EventBlocks[e].row].selected)
            continue;
        TextAppend(&HandlerFragment, EventBlocks[e].head);
        AppendDrawing("\t");
        TextAppend(&HandlerFragment, EventBlocks[e].end);
        TextAppend(&HandlerFragment, "\tbreak;\r\n\r\n");
        break;
    }
}
