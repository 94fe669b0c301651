/* window.cpp: the "Откуда строка" window (see originwnd.h): the viewer
 * followed while the window is open, the line under its caret shown with
 * its origin, the place of a row in the parameter dialogs read from their
 * resource templates, the changes of each new text, and the layout that
 * follows the window's size.
 *
 * The window keeps the text it last saw, with its origins: a new text set
 * in the viewer is compared with it line by line (text/linediff.h), and
 * the changed lines are listed with their origins (describe.h).
 */
#include "originwnd/originwnd.h"

#include "codegen/origin.h"
#include "codegen/source.h"
#include "dialogs/dialogs.h"
#include "modeless/modeless.h"
#include "originwnd/describe.h"
#include "resources/resource.h"
#include "text/linediff.h"
#include "text/textbuf.h"

OriginWindowShell OriginWindowHost;

enum { LAYOUT_ROWS = 9 };

struct OriginWindowState {
    HWND dialog;
    HINSTANCE instance;
    HWND viewer;            /* subclassed while the window is open */
    WNDPROC viewerProc;     /* the viewer's procedure under FollowViewerProc */
    WNDPROC editProc;       /* the edit control's own procedure */
    DWORD selStart, selEnd; /* the viewer's selection as last seen */
    int shownLine;          /* the line shown, -1: none yet */
    int shownColumn;
    int modalDialogs;       /* parameter dialogs and About boxes open */
    bool selecting;         /* the window itself selects in the viewer */
    /* The rows of the shown line, in the list's order. */
    int rowCount;
    OriginRow rows[64];
    /* What the controls show, so that a move of the caret sets only what
     * changed: a move along a line keeps its text, most lines of a part
     * share its explanation, and a line of rows the rows of the line
     * before. */
    char shownText[SOURCE_CAPACITY];
    char shownItems[2048];
    char shownDetails[2048];
    /* The layout. */
    ModelessLayout layout;
    RECT templateRects[LAYOUT_ROWS];
    /* The text last seen, and its origins. */
    char before[SOURCE_CAPACITY];
    LineOrigin beforeLines[SOURCE_ORIGIN_LINES];
    OriginRow beforeRows[SOURCE_ORIGIN_ROWS];
    OriginRecord beforeOrigins;
};
static OriginWindowState Origin;

/* ---- Where a row is set ------------------------------------------------ */

/* A dialog template's caption, or the label of one of its controls: the
 * control's own text, or, for a control without one (a list, an edit
 * field), the label to its left on its row, or else the one right above it.
 * Both forms of template (DIALOG and DIALOGEX) are read. */
struct TemplateItem {
    int id;
    short x, y, cx, cy;
    bool isStatic;
    const WCHAR *title;   /* null: an ordinal or none */
};

enum { TEMPLATE_ITEMS = 64 };

static const WORD *SkipNameOrOrdinal(const WORD *p)
{
    if (*p == 0xFFFF)
        return p + 2;
    while (*p++ != 0) {
    }
    return p;
}

static const WORD *AlignToDword(const WORD *p)
{
    return (const WORD *)(((uintptr_t)p + 3) & ~(uintptr_t)3);
}

/* The items of a template, and its caption; the count, or -1. */
static int ReadTemplate(HINSTANCE instance, WORD id, const WCHAR **caption, TemplateItem *items)
{
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG);
    HGLOBAL loaded = found != NULL ? LoadResource(instance, found) : NULL;
    const WORD *p = loaded != NULL ? (const WORD *)LockResource(loaded) : 0;
    if (p == 0)
        return -1;
    bool extended = p[0] == 1 && p[1] == 0xFFFF;
    DWORD style;
    int count;
    if (extended) {
        style = *(const DWORD *)(p + 6);
        count = p[8];
        p += 13;
    } else {
        style = *(const DWORD *)p;
        count = p[4];
        p += 9;
    }
    p = SkipNameOrOrdinal(p);   /* menu */
    p = SkipNameOrOrdinal(p);   /* class */
    *caption = (const WCHAR *)p;
    p = SkipNameOrOrdinal(p);
    if (style & DS_SETFONT) {
        p += extended ? 3 : 1;   /* the size (and weight, italic and charset) */
        p = SkipNameOrOrdinal(p);
    }
    if (count > TEMPLATE_ITEMS)
        count = TEMPLATE_ITEMS;
    for (int i = 0; i < count; i++) {
        p = AlignToDword(p);
        TemplateItem &item = items[i];
        const short *place;
        if (extended) {
            place = (const short *)(p + 6);
            item.id = (int)*(const DWORD *)(p + 10);
            p += 12;
        } else {
            place = (const short *)(p + 4);
            item.id = (short)p[8];
            p += 9;
        }
        item.x = place[0];
        item.y = place[1];
        item.cx = place[2];
        item.cy = place[3];
        item.isStatic = p[0] == 0xFFFF ? p[1] == 0x0082 : lstrcmpiW((const WCHAR *)p, L"Static") == 0;
        p = SkipNameOrOrdinal(p);
        item.title = p[0] == 0xFFFF ? 0 : (const WCHAR *)p;
        p = SkipNameOrOrdinal(p);
        p = (const WORD *)((const BYTE *)(p + 1) + *p);   /* the creation data */
    }
    return count;
}

/* A label as the user reads it: no '&', no ':' or blanks at its end. */
static void PlainLabel(const WCHAR *label, char *out, int size)
{
    out[0] = '\0';
    if (label == 0)
        return;
    static char bytes[256];
    WideCharToMultiByte(1251, 0, label, -1, bytes, sizeof bytes, NULL, NULL);
    int n = 0;
    for (const char *c = bytes; *c != '\0' && n < size - 1; c++)
        if (*c != '&')
            out[n++] = *c;
    while (n > 0 && (out[n - 1] == ':' || out[n - 1] == ' '))
        n--;
    out[n] = '\0';
}

static bool HasText(const WCHAR *title)
{
    return title != 0 && title[0] != 0;
}

static void ControlLabel(HINSTANCE instance, WORD page, int control, char *out, int size)
{
    static TemplateItem items[TEMPLATE_ITEMS];
    const WCHAR *caption = 0;
    int count = ReadTemplate(instance, page, &caption, items);
    out[0] = '\0';
    const TemplateItem *it = 0;
    for (int i = 0; i < count; i++)
        if (items[i].id == control)
            it = &items[i];
    if (it == 0)
        return;
    if (HasText(it->title)) {
        PlainLabel(it->title, out, size);
        return;
    }
    const TemplateItem *left = 0, *above = 0;
    for (int i = 0; i < count; i++) {
        const TemplateItem &s = items[i];
        if (!s.isStatic || !HasText(s.title))
            continue;
        int middle = s.y + s.cy / 2;
        if (middle >= it->y && middle <= it->y + it->cy && s.x + s.cx <= it->x + 2 && (left == 0 || s.x > left->x))
            left = &s;
        if (s.y + s.cy <= it->y && s.x >= it->x - 4 && s.x <= it->x + 4 && (above == 0 || s.y > above->y))
            above = &s;
    }
    PlainLabel(left != 0 ? left->title : above != 0 ? above->title : 0, out, size);
}

/* Where a row is set: its dialog, page and control, from the bindings of
 * the pages; false for a row no page shows. */
struct ParamPlace {
    ParamDialogKind dialog;
    int page;
    int control;
    const WorkingBinding *binding;
};

static bool PlaceOfRow(const OriginRow &row, ParamPlace *place)
{
    if (row.table >= OPTION_TABLE_COUNT)
        return false;
    const OptionTable &t = OptionTables[row.table];
    const OptionEntry *entry = t.rows + (row.row == ORIGIN_NO_ROW ? 0 : row.row);
    const WorkingBinding *w = BindingOfRow(entry);
    if (w == 0)
        return false;
    place->dialog = w->dialog;
    place->page = w->page;
    place->control = entry->controlId;
    place->binding = w;
    return true;
}

/* "Параметры структуры WNDCLASS › Стиль и значок › CS_DBLCLKS", or without
 * the control for the "0" of a group with nothing ticked. */
static void AppendPath(TextBuffer *out, const OriginRow &row, const ParamPlace &place)
{
    static TemplateItem items[TEMPLATE_ITEMS];
    const WCHAR *caption = 0;
    char text[256];
    if (ReadTemplate(Origin.instance, ParamDialogTemplate(place.dialog), &caption, items) >= 0) {
        PlainLabel(caption, text, sizeof text);
        TextAppend(out, text);
    }
    const char *page = ParamPageLabel(place.dialog, place.page);
    if (page != 0)
        TextAppendFormat(out, " \x9B %s", page);
    if (row.row != ORIGIN_NO_ROW) {
        ControlLabel(Origin.instance, ParamPageTemplate(place.dialog, place.page), place.control, text, sizeof text);
        if (text[0] != '\0')
            TextAppendFormat(out, " \x9B %s", text);
    }
    TextAppend(out, "\r\n");
}

/* The constant and its value, or the value a scalar row holds, and the
 * option's tooltip from the string table. */
static void AppendRowValue(TextBuffer *out, const OriginRow &row, const ParamPlace *place, const char *line,
                           uint32_t lineLength)
{
    const OptionTable &t = OptionTables[row.table];
    if (row.row == ORIGIN_NO_ROW) {
        TextAppend(out, "Ни один флажок группы не отмечен: значение 0.\r\n");
        return;
    }
    const OptionEntry &e = t.rows[row.row];
    if (t.kind != ScalarBinding) {
        TextAppendFormat(out, "Константа: %s = 0x%08lX\r\n", e.name != 0 ? e.name : "", (unsigned long)e.value);
    } else if (place != 0 && place->binding->kind == BIND_DROPLIST && place->binding->choices != 0) {
        const ChoiceEntry *chosen = ChosenEntry(*place->binding->choices, e.value);
        TextAppendFormat(out, "Выбрано: %s\r\n", chosen != 0 ? chosen->label : "");
    } else {
        TextAppend(out, "Значение: ");
        AppendRowSpan(out, line, lineLength, row);
        TextAppend(out, "\r\n");
    }
    static char tooltip[512];
    if (t.tooltipBase != 0 && LoadStringA(Origin.instance, t.tooltipBase + row.row, tooltip, sizeof tooltip) > 0)
        TextAppendFormat(out, "Подсказка: %s\r\n", tooltip);
}

/* ---- The line under the caret ------------------------------------------ */

static void EnableOpen()
{
    LRESULT chosen = SendDlgItemMessageA(Origin.dialog, IDC_ORIGIN_ROWS, LB_GETCURSEL, 0, 0);
    ParamPlace place;
    bool can = Origin.modalDialogs == 0 && chosen >= 0 && chosen < Origin.rowCount &&
               PlaceOfRow(Origin.rows[chosen], &place);
    HWND button = GetDlgItem(Origin.dialog, IDC_ORIGIN_OPEN);
    if (!can && GetFocus() == button)
        SendMessageA(Origin.dialog, WM_NEXTDLGCTL, 0, FALSE);
    /* Disabling a window cancels its modes each time, though it stays as
     * it was: only a change is made. */
    if ((IsWindowEnabled(button) != FALSE) != can)
        EnableWindow(button, can);
}

/* The chosen row of the list, or the fixed part, in the details. */
static void ShowDetails(int line)
{
    static char bytes[2048];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    uint32_t start = 0, length = 0;
    FindLine(SourceText.text, SourceText.length, line, &start, &length);
    LRESULT chosen = SendDlgItemMessageA(Origin.dialog, IDC_ORIGIN_ROWS, LB_GETCURSEL, 0, 0);
    if (line >= SourceOrigins.lineCount) {
        TextAppend(&out, "Этой строки нет в тексте программы.");
    } else if (Origin.rowCount == 0) {
        int part = SourceOrigins.lines[line].part;
        TextAppendFormat(&out, "%s. %s", PartTitle(part), PartExplanation(part));
    } else if (chosen >= 0 && chosen < Origin.rowCount) {
        const OriginRow &row = Origin.rows[chosen];
        ParamPlace place;
        bool placed = PlaceOfRow(row, &place);
        if (placed)
            AppendPath(&out, row, place);
        AppendRowValue(&out, row, placed ? &place : 0, SourceText.text + start, length);
    }
    if (strcmp(out.text, Origin.shownDetails) != 0) {
        memcpy(Origin.shownDetails, out.text, out.length + 1);
        SetDlgItemTextA(Origin.dialog, IDC_ORIGIN_DETAILS, out.text);
    }
    EnableOpen();
}

/* The line, its rows in the list with the one at the column chosen, and
 * the details. */
static void ShowLine(int line, int column)
{
    Origin.shownLine = line;
    Origin.shownColumn = column;
    static char text[SOURCE_CAPACITY];
    uint32_t start = 0, length = 0;
    text[0] = '\0';
    if (FindLine(SourceText.text, SourceText.length, line, &start, &length)) {
        memcpy(text, SourceText.text + start, length);
        text[length] = '\0';
    }
    if (strcmp(text, Origin.shownText) != 0) {
        memcpy(Origin.shownText, text, length + 1);
        SetDlgItemTextA(Origin.dialog, IDC_ORIGIN_LINE, text);
    }

    /* The list's items, one after another, each ending with a line end. */
    static char items[sizeof Origin.shownItems];
    TextBuffer out = {items, sizeof items, 0};
    TextClear(&out);
    Origin.rowCount = 0;
    int chosen = -1;
    if (line < SourceOrigins.lineCount) {
        const LineOrigin &l = SourceOrigins.lines[line];
        for (int k = 0; k < l.rowCount && k < COUNT_OF(Origin.rows); k++) {
            const OriginRow &row = SourceOrigins.rows[l.firstRow + k];
            Origin.rows[Origin.rowCount++] = row;
            TextAppendFormat(&out, "%s: ", OptionTableTitle(row.table));
            AppendRowSpan(&out, SourceText.text + start, length, row);
            TextAppendBytes(&out, "\n", 1);
        }
        chosen = RowAtColumn(SourceOrigins, line, column);
    }
    HWND list = GetDlgItem(Origin.dialog, IDC_ORIGIN_ROWS);
    if (strcmp(items, Origin.shownItems) != 0) {
        memcpy(Origin.shownItems, items, out.length + 1);
        SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        for (char *item = items; *item != '\0';) {
            char *end = strchr(item, '\n');
            if (end == 0)
                break;
            *end = '\0';
            SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)item);
            item = end + 1;
        }
        SendMessageA(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, NULL, TRUE);
    }
    if (SendMessageA(list, LB_GETCURSEL, 0, 0) != chosen)
        SendMessageA(list, LB_SETCURSEL, chosen, 0);
    ShowDetails(line);
}

/* A question to the viewer, asked of the edit control itself: passed down
 * its subclasses, each message would cost a look-up of the property that
 * holds them, and none of them answers these. */
static LRESULT AskViewer(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(Origin.editProc, Origin.viewer, message, wParam, lParam);
}

/* The viewer's selection moved: the line of its start, and the row at
 * its column, when either changed. */
static void FollowCaret(bool anew)
{
    DWORD start = 0, end = 0;
    AskViewer(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    if (!anew && start == Origin.selStart && end == Origin.selEnd)
        return;
    Origin.selStart = start;
    Origin.selEnd = end;
    int line = (int)AskViewer(EM_LINEFROMCHAR, start, 0);
    int column = (int)(start - (DWORD)AskViewer(EM_LINEINDEX, line, 0));
    if (!anew && line == Origin.shownLine &&
        RowAtColumn(SourceOrigins, line, column) == RowAtColumn(SourceOrigins, line, Origin.shownColumn))
        return;
    ShowLine(line, column);
}

/* ---- What a new text changed -------------------------------------------- */

enum { CHANGES_LISTED = 40 };

static void KeepText()
{
    /* The lines' texts and origins are new: each control is set anew,
     * even to an empty text, as none of them shows this one. */
    static const char nothingShown[] = "\1";
    memcpy(Origin.shownText, nothingShown, sizeof nothingShown);
    memcpy(Origin.shownItems, nothingShown, sizeof nothingShown);
    memcpy(Origin.shownDetails, nothingShown, sizeof nothingShown);
    uint32_t n = SourceText.length < SOURCE_CAPACITY - 1 ? SourceText.length : SOURCE_CAPACITY - 1;
    memcpy(Origin.before, SourceText.text, n);
    Origin.before[n] = '\0';
    Origin.beforeOrigins = SourceOrigins;
    Origin.beforeOrigins.lines = Origin.beforeLines;
    Origin.beforeOrigins.rows = Origin.beforeRows;
    memcpy(Origin.beforeLines, SourceOrigins.lines, sizeof(LineOrigin) * SourceOrigins.lineCount);
    memcpy(Origin.beforeRows, SourceOrigins.rows, sizeof(OriginRow) * SourceOrigins.rowCount);
}

/* The new text against the one kept: its changed lines listed, the first
 * of them selected in the viewer and scrolled into view. */
static void OnNewText()
{
    static LineDiff diff;
    static char bytes[CHANGES_LISTED * 160 + 256];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    bool compared = DiffLines(Origin.before, (uint32_t)strlen(Origin.before), SourceText.text, SourceText.length, &diff);
    if (!compared)
        TextAppend(&out, "Текст программы слишком длинный, чтобы сравнить его с прежним.");
    else if (diff.count == 0)
        TextAppend(&out, "Текст программы не изменился.");
    for (int i = 0; compared && i < diff.count && i < CHANGES_LISTED; i++) {
        AppendLineEdit(&out, diff.edits[i], Origin.before, Origin.beforeOrigins, SourceText.text, SourceOrigins);
        TextAppend(&out, "\r\n");
    }
    if (compared && diff.count > CHANGES_LISTED)
        TextAppendFormat(&out, "И ещё изменений: %d.", diff.count - CHANGES_LISTED);
    SetDlgItemTextA(Origin.dialog, IDC_ORIGIN_CHANGES, out.text);
    KeepText();

    if (compared && diff.count > 0) {
        int line = diff.edits[0].newLine;
        int lines = (int)SendMessageA(Origin.viewer, EM_GETLINECOUNT, 0, 0);
        if (line >= lines)
            line = lines - 1;
        int start = (int)SendMessageA(Origin.viewer, EM_LINEINDEX, line, 0);
        int length = (int)SendMessageA(Origin.viewer, EM_LINELENGTH, start, 0);
        Origin.selecting = true;
        SendMessageA(Origin.viewer, EM_SETSEL, start, start + length);
        SendMessageA(Origin.viewer, EM_SCROLLCARET, 0, 0);
        Origin.selecting = false;
    }
    FollowCaret(true);
}

static void FollowViewer(HWND viewer);

/* The viewer, while the window is open: after each message that can move
 * its caret, the line under it; after its new text, the changes. The
 * viewer's procedure is replaced rather than subclassed through the
 * common controls: every message the viewer gets passes here, and a
 * subclass of theirs looks up a property of the window for each. */
static LRESULT CALLBACK FollowViewerProc(HWND viewer, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC under = Origin.viewerProc;
    if (message == WM_NCDESTROY) {
        FollowViewer(NULL);
        return CallWindowProcA(under, viewer, message, wParam, lParam);
    }
    LRESULT result = CallWindowProcA(under, viewer, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT:
        if ((const char *)lParam == SourceText.text && Origin.dialog != NULL)
            OnNewText();
        break;
    case WM_MOUSEMOVE:
        if (wParam & MK_LBUTTON)
            FollowCaret(false);
        break;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case EM_SETSEL:
        if (!Origin.selecting)
            FollowCaret(false);
        break;
    default:
        break;
    }
    return result;
}

static void FollowViewer(HWND viewer)
{
    if (Origin.viewer == viewer)
        return;
    if (Origin.viewer != NULL)
        SetWindowLongPtrA(Origin.viewer, GWLP_WNDPROC, (LONG_PTR)Origin.viewerProc);
    Origin.viewer = viewer;
    if (viewer != NULL) {
        Origin.editProc = (WNDPROC)GetClassLongPtrA(viewer, GCLP_WNDPROC);
        Origin.viewerProc = (WNDPROC)SetWindowLongPtrA(viewer, GWLP_WNDPROC, (LONG_PTR)FollowViewerProc);
    }
}

/* ---- The dialog --------------------------------------------------------- */

/* How each control follows the window's size: moved down by moveY and
 * grown by growY halves of the height gained; widened by the width gained
 * unless it is the button. */
static const ModelessAnchor OriginLayout[LAYOUT_ROWS] = {
    {IDC_ORIGIN_LINE_LABEL, 0, 0, ANCHOR_WIDENED},
    {IDC_ORIGIN_LINE, 0, 0, ANCHOR_WIDENED},
    {IDC_ORIGIN_ROWS_LABEL, 0, 0, ANCHOR_WIDENED},
    {IDC_ORIGIN_ROWS, 0, 0, ANCHOR_WIDENED},
    {IDC_ORIGIN_DETAILS_LABEL, 0, 0, ANCHOR_WIDENED},
    {IDC_ORIGIN_DETAILS, 0, 1, ANCHOR_WIDENED},
    {IDC_ORIGIN_OPEN, 1, 0, ANCHOR_KEPT},
    {IDC_ORIGIN_CHANGES_LABEL, 1, 0, ANCHOR_WIDENED},
    {IDC_ORIGIN_CHANGES, 1, 1, ANCHOR_WIDENED},
};

static INT_PTR OnInitDialog(HWND hwnd)
{
    Origin.dialog = hwnd;
    /* First at the bottom right of the work area, clear of "Свойства окна"
     * at its top right. */
    TakeModelessLayout(hwnd, &Origin.layout, OriginLayout, LAYOUT_ROWS, Origin.templateRects, CORNER_BOTTOM_RIGHT);
    KeepText();
    Origin.shownLine = -1;
    FollowViewer(OriginWindowHost.viewer());
    if (Origin.viewer != NULL)
        FollowCaret(true);
    return TRUE;
}

/* "Открыть параметр": the chosen row's dialog, on its page, with the focus
 * on its control. */
static void OnOpenParameter()
{
    LRESULT chosen = SendDlgItemMessageA(Origin.dialog, IDC_ORIGIN_ROWS, LB_GETCURSEL, 0, 0);
    ParamPlace place;
    if (Origin.modalDialogs != 0 || chosen < 0 || chosen >= Origin.rowCount || !PlaceOfRow(Origin.rows[chosen], &place))
        return;
    OriginWindowHost.openParameter(place.dialog, place.page, place.control);
}

static INT_PTR OnCommand(HWND hwnd, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_ORIGIN_ROWS:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            ShowDetails(Origin.shownLine);
        return TRUE;
    case IDC_ORIGIN_OPEN:
        OnOpenParameter();
        return TRUE;
    case IDCANCEL:   /* Esc and the close box */
        DestroyWindow(hwnd);
        return TRUE;
    }
    return FALSE;
}

static INT_PTR OnDestroy()
{
    RememberModelessPlace(Origin.dialog, &Origin.layout);
    FollowViewer(NULL);
    Origin.dialog = NULL;
    return TRUE;
}

static INT_PTR CALLBACK OriginDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:    return OnInitDialog(hwnd);
    case WM_COMMAND:       return OnCommand(hwnd, wParam);
    case WM_SIZE:          return FollowModelessSize(hwnd, Origin.layout, wParam, lParam);
    case WM_GETMINMAXINFO: return KeepSmallestSize(Origin.layout, lParam);
    case WM_DESTROY:       return OnDestroy();
    default:               return FALSE;
    }
}

void OpenOriginWindow(HINSTANCE instance, HWND owner)
{
    Origin.instance = instance;
    OpenModeless(Origin.dialog, instance, IDD_LINEORIGIN, owner, OriginDlgProc);
}

bool OriginWindowMessage(MSG *msg)
{
    return ModelessMessage(Origin.dialog, msg);
}

void FollowNewestViewer()
{
    if (Origin.dialog == NULL || Origin.viewer == OriginWindowHost.viewer())
        return;
    FollowViewer(OriginWindowHost.viewer());
    if (Origin.viewer != NULL)
        FollowCaret(true);
}

void NoteModalDialog(bool open)
{
    /* The newest viewer is the one the dialog's commit writes to. */
    if (open && Origin.dialog != NULL)
        FollowViewer(OriginWindowHost.viewer());
    Origin.modalDialogs += open ? 1 : -1;
    if (Origin.modalDialogs < 0)
        Origin.modalDialogs = 0;
    if (Origin.dialog != NULL)
        EnableOpen();
}

void ResetOriginWindow()
{
    Origin.dialog = NULL;
    Origin.viewer = NULL;
    Origin.modalDialogs = 0;
    ForgetModelessLayout(&Origin.layout);
}
