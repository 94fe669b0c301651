/* display_fragment.cpp: ApplyDisplaySettings and BuildHandlerFragment.
 *
 * The DisplayDialog's commit sets the show command and the ShowFragment.
 * Every commit rebuilds the HandlerFragment: the generated window procedure's
 * WM_COMMAND block (when a class or window menu is EXPERIMENTAL) and the
 * block that draws the display text on the chosen event, the same drawing
 * that the live experimental windows do. The display text is written as a C
 * string literal (quotes and backslashes escaped); its TextOut count stays
 * the number of bytes the live window draws. Every line is written with its
 * origin: the TextOptions rows behind the drawing, the event row behind its
 * block, the menu rows behind the WM_COMMAND block.
 */
#include "codegen/applied.h"
#include "codegen/internal.h"
#include "settings/options.h"

void ApplyDisplaySettings()
{
    PieceStart(ShowPiece, PART_SHOW_WINDOW);
    PieceFixed(ShowPiece, "\r\n\t");
    for (int r = 0; r < SHOW_ROWS; r++) {
        if (!ShowOptions[r].selected)
            continue;
        CreateParams.nCmdShow = (int32_t)ShowOptions[r].value;
        PieceFixed(ShowPiece, "ShowWindow(hWin, ");
        PieceRow(ShowPiece, ShowOptions[r].name, &ShowOptions[r]);
        PieceFixed(ShowPiece, ");\r\n");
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
    const OptionEntry *transparent = &TextOptions[TEXT_ROW_TRANSPARENT];
    if (transparent->selected) {
        PieceRow(HandlerPiece, "\tSetBkMode(hDC, TRANSPARENT);\r\n", transparent);
        PieceFixed(HandlerPiece, indent);
    }
    PieceFixed(HandlerPiece, "\tTextOut(hDC, ");
    PieceInt(HandlerPiece, (int32_t)TextOptions[TEXT_ROW_X].value, &TextOptions[TEXT_ROW_X]);
    PieceFixed(HandlerPiece, ", ");
    PieceInt(HandlerPiece, (int32_t)TextOptions[TEXT_ROW_Y].value, &TextOptions[TEXT_ROW_Y]);
    PieceFixed(HandlerPiece, ", ");
    PieceLiteral(HandlerPiece, committedText, &TextOptions[TEXT_ROW_TEXT]);
    PieceFixed(HandlerPiece, ", ");
    PieceInt(HandlerPiece, (int32_t)TextLength(committedText), &TextOptions[TEXT_ROW_TEXT]);
    PieceFixed(HandlerPiece, ");\r\n");
    PieceFixed(HandlerPiece, indent);
    if (transparent->selected) {
        PieceRow(HandlerPiece, "\tSetBkMode(hDC, OPAQUE);\r\n", transparent);
        PieceFixed(HandlerPiece, indent);
    }
}

void BuildHandlerFragment()
{
    PieceStart(HandlerPiece, PART_COMMAND_HANDLER);

    if (classMenuExperimental || windowMenuExperimental) {
        /* The menu rows that chose the EXPERIMENTAL menu wrote the block. */
        const OptionEntry *menus[2];
        int count = 0;
        if (classMenuExperimental)
            menus[count++] = &ClassChoiceOptions[CLASS_CHOICE_MENU];
        if (windowMenuExperimental)
            menus[count++] = &WindowChoiceOptions[WINDOW_CHOICE_MENU];
        PieceRows(HandlerPiece,
                  "\tcase WM_COMMAND:\r\n\t\tif(wParam==IDM_WINCLOSE)\r\n\t\t"
                  "\tSendMessage(hWnd, WM_CLOSE, 0, 0L);\r\n\t"
                  "\telse if(wParam == IDM_WINTXT)\r\n\t\t{\r\n\t\t"
                  "\thDC = GetDC(hWnd);\r\n\t\t",
                  menus, count);
        AppendDrawing("\t\t");
        PieceRows(HandlerPiece, "\tReleaseDC(hWnd, hDC);\r\n\t\t}\r\n\t\tbreak;\r\n\r\n", menus, count);
    }

    PieceInPart(HandlerPiece, PART_EVENT_HANDLER);
    for (unsigned e = 0; e < sizeof(EventBlocks) / sizeof(EventBlocks[0]); e++) {
        const OptionEntry *event = &TextOptions[EventBlocks[e].row];
        if (!event->selected)
            continue;
        PieceRow(HandlerPiece, EventBlocks[e].head, event);
        AppendDrawing("\t");
        PieceRow(HandlerPiece, EventBlocks[e].end, event);
        PieceRow(HandlerPiece, "\tbreak;\r\n\r\n", event);
        break;
    }
}
