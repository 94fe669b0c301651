/* window.cpp: the "Свойства окна" window itself: the list of the
 * experimental windows, the readout of the chosen one, and the log of its
 * messages; when they are remade, the layout that follows the window's
 * size, and the log's lines onto the clipboard.
 *
 * The log shows the newest LOG_CAPACITY of the messages kept that the
 * filter lets through, each line read from its parameters as it is shown:
 * ticking or unticking "Показывать частые" shows the kept ones anew.
 *
 * The window is resizable: the readout and the log share the height gained
 * (PropsLayout), down to three quarters of the template's width and of the
 * readout's and the log's heights; closed and opened again, it comes back
 * where the user left it, as large.
 *
 * One refresh per burst. The first message noted starts the readout's
 * refresh timer; the readout is remade on the first tick that finds
 * nothing new noted since the one before, that is once the burst is over,
 * whether its messages came from this thread, another one or another
 * process: a single message shows within a tenth of a second. A burst that
 * goes on (the frame dragged, a flood of messages) is shown all the same
 * every REFRESH_LATE_MS, or, where a refresh takes longer than a
 * REFRESH_SHARE-th of that, as often as keeps the refreshes to that share
 * of the thread's time: each refresh is painted at once and timed.
 *
 * Two windows side by side. "Сравнить с" sets the chosen window beside
 * the one made before it or beside an entry of the list; the readout then
 * holds their comparison, remade as either window changes.
 */
#include "windowprops/windowprops.h"

#include <string.h>

#include "codegen/origin.h"
#include "codegen/source.h"
#include "text/textbuf.h"
#include "errors/errors.h"
#include "modeless/modeless.h"
#include "resources/resource.h"
#include "settings/options.h"
#include "windowprops/internal.h"

static const char NoWindowsText[] = "Окон, созданных командой \"Создать окно\", пока нет.";

/* ---- The controls ----------------------------------------------------- */

/* "0x00010044  Настраиваемое окно", with the window's state. */
static void FormatListEntry(TextBuffer *out, const WatchedWindow &w)
{
    if (w.hwnd == NULL) {
        TextAppendFormat(out, "не создано (ошибка %lu)  ", (unsigned long)w.error);
    } else {
        TextAppendFormat(out, "0x%08lX  ", (unsigned long)(uintptr_t)w.hwnd);
        if (!RecordAlive(w))
            TextAppend(out, "(закрыто)  ");
    }
    AppendQuotedText(out, w.request.caption, 80);
}

/* The list of windows, and the same entries after the fixed choices of
 * "Сравнить с". */
static void FillWindowList()
{
    static const char *const CompareChoices[COMPARE_FIXED_ITEMS] = {"ничем", "окном, созданным перед ним"};
    HWND list = GetDlgItem(Props.dialog, IDC_PROPS_WINDOWS);
    HWND compare = GetDlgItem(Props.dialog, IDC_PROPS_COMPARE);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    SendMessageA(compare, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < COMPARE_FIXED_ITEMS; i++)
        SendMessageA(compare, CB_ADDSTRING, 0, (LPARAM)CompareChoices[i]);
    char entry[LIST_ENTRY_CAPACITY];
    for (int i = 0; i < Props.watchedCount; i++) {
        TextBuffer out = {entry, sizeof entry, 0};
        TextClear(&out);
        FormatListEntry(&out, Props.watched[i]);
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)entry);
        SendMessageA(compare, CB_ADDSTRING, 0, (LPARAM)entry);
    }
    SendMessageA(list, LB_SETCURSEL, (WPARAM)Props.chosen, 0);
    SendMessageA(compare, CB_SETCURSEL, (WPARAM)(Props.compareWith >= 0 ? Props.compareWith + COMPARE_FIXED_ITEMS : -1 - Props.compareWith), 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, NULL, TRUE);
}

/* The edit's text made the wanted one by replacing only the lines that
 * differ from what it shows: a refresh that moves a rectangle rewrites a
 * line or two, not the whole readout, and the edit redraws only those. The
 * first visible line stays where it was. */
static void ReplaceChangedLines(HWND edit, const char *shown, char *wanted, uint32_t wantedLength)
{
    uint32_t shownLength = (uint32_t)strlen(shown);
    uint32_t head = 0;
    while (head < shownLength && head < wantedLength && shown[head] == wanted[head])
        head++;
    while (head > 0 && wanted[head - 1] != '\n')
        head--;
    uint32_t tail = 0;
    while (tail < shownLength - head && tail < wantedLength - head &&
           shown[shownLength - 1 - tail] == wanted[wantedLength - 1 - tail])
        tail++;
    while (tail > 0 && wanted[wantedLength - tail - 1] != '\n')
        tail--;
    LRESULT top = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageA(edit, EM_SETSEL, (WPARAM)head, (LPARAM)(shownLength - tail));
    char kept = wanted[wantedLength - tail];
    wanted[wantedLength - tail] = '\0';
    SendMessageA(edit, EM_REPLACESEL, FALSE, (LPARAM)(wanted + head));
    wanted[wantedLength - tail] = kept;
    SendMessageA(edit, EM_SETSEL, 0, 0);
    LRESULT now = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
    if (now != top)
        SendMessageA(edit, EM_LINESCROLL, 0, top - now);
}

/* The readout of the chosen record, or its comparison with another; the
 * edit keeps its scroll position, and is left alone when nothing has
 * changed. */
static void ShowReadout()
{
    TextBuffer out = {Props.readoutBuffer, sizeof Props.readoutBuffer, 0};
    TextClear(&out);
    int target = CompareTarget();
    if (target >= 0) {
        static ActualWindow actual[2];
        ReadActualWindow(Props.watched[target], &actual[0]);
        ReadActualWindow(Props.watched[Props.chosen], &actual[1]);
        FormatComparison(&out, Props.watched[target].request, actual[0], Props.watched[Props.chosen].request, actual[1]);
    } else if (Props.chosen < 0) {
        TextAppend(&out, NoWindowsText);
    } else if (Props.watched[Props.chosen].hwnd == NULL) {
        char text[512];
        SystemErrorText(Props.watched[Props.chosen].error, text, sizeof text, SYSTEM_TEXT_AS_WRITTEN);
        FormatCreationFailure(&out, Props.watched[Props.chosen].request, Props.watched[Props.chosen].error, text);
    } else {
        ActualWindow actual;
        ReadActualWindow(Props.watched[Props.chosen], &actual);
        FormatReadout(&out, Props.watched[Props.chosen].request, actual);
    }
    if (strcmp(Props.readoutBuffer, Props.shownReadout) == 0)
        return;
    ReplaceChangedLines(GetDlgItem(Props.dialog, IDC_PROPS_READOUT), Props.shownReadout, Props.readoutBuffer, out.length);
    memcpy(Props.shownReadout, Props.readoutBuffer, out.length + 1);
}

/* Whether the log shows the message: a frequent one only when asked to. */
static bool LineShown(const LoggedMessage &m)
{
    return Props.showFrequent || !IsFrequentMessage(m.message);
}

/* The lines noted since the last update that the filter shows, the oldest
 * dropped beyond LOG_CAPACITY, in one batch with the list box's drawing
 * off (emptied first when the log has started anew); the newest is
 * scrolled into view. */
static void FlushLog()
{
    HWND list = GetDlgItem(Props.dialog, IDC_PROPS_LOG);
    uint32_t oldest = Props.logWritten > (uint32_t)LOG_KEPT ? Props.logWritten - LOG_KEPT : 0;
    uint32_t first = Props.logWritten, lines = 0;
    while (first != Props.logShown && first != oldest && lines < LOG_CAPACITY)
        lines += LineShown(Props.log[--first % LOG_KEPT]);
    Props.logShown = Props.logWritten;
    if (lines == 0) {
        if (Props.logEmptied)
            SendMessageA(list, LB_RESETCONTENT, 0, 0);
        Props.logEmptied = false;
        return;
    }
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    if (lines >= LOG_CAPACITY || Props.logEmptied)
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
    Props.logEmptied = false;
    char line[LIST_ENTRY_CAPACITY];
    for (uint32_t n = first; n != Props.logWritten; n++) {
        const LoggedMessage &m = Props.log[n % LOG_KEPT];
        if (!LineShown(m))
            continue;
        TextBuffer out = {line, sizeof line, 0};
        TextClear(&out);
        FormatLogLine(&out, m);
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)line);
    }
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (; count > LOG_CAPACITY; count--)
        SendMessageA(list, LB_DELETESTRING, 0, 0);
    SendMessageA(list, LB_SETTOPINDEX, (WPARAM)(count - 1), 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, NULL, TRUE);
}

/* The filter changed: the log shown anew from the messages kept. */
static void ShowLogAnew()
{
    Props.logShown = 0;
    Props.logEmptied = true;
    FlushLog();
}

/* ---- The dialog --------------------------------------------------------- */

/* How each control follows the window's size: every one gets the width
 * gained, but the list's label, which keeps its own, and "Показать в
 * программе" beside it, which moves with the right edge; of the height
 * gained, a control moves down by moveY and grows by growY halves. The readout and the log share it; the labels and the check
 * box go with what they stand by. A control added to the template joins
 * with a row. */
static const ModelessAnchor PropsLayout[] = {
    {IDC_PROPS_WINDOWS_LABEL, 0, 0, ANCHOR_KEPT},
    {IDC_PROPS_SHOW_LINE, 0, 0, ANCHOR_MOVED},
    {IDC_PROPS_WINDOWS, 0, 0, ANCHOR_WIDENED},
    {IDC_PROPS_READOUT_LABEL, 0, 0, ANCHOR_WIDENED},
    {IDC_PROPS_READOUT, 0, 1, ANCHOR_WIDENED},
    {IDC_PROPS_LOG_LABEL, 1, 0, ANCHOR_WIDENED},
    {IDC_PROPS_LOG, 1, 1, ANCHOR_WIDENED},
    {IDC_PROPS_FREQUENT, 2, 0, ANCHOR_WIDENED},
    {IDC_PROPS_COMPARE_LABEL, 2, 0, ANCHOR_WIDENED},
    {IDC_PROPS_COMPARE, 2, 0, ANCHOR_WIDENED},
};
static_assert(COUNT_OF(PropsLayout) == LAYOUT_ROWS, "a row of the layout for each control that follows the size");

/* The list, the readout and the log as WatchWndProc noted them, painted. */
static void UpdateNow()
{
    DWORD start = GetTickCount();
    if (Props.listStale)
        FillWindowList();
    Props.listStale = false;
    if (Props.readoutStale)
        ShowReadout();
    Props.readoutStale = false;
    FlushLog();
    RedrawWindow(Props.dialog, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Props.waitingSince = GetTickCount();
    /* A refresh as costly as the costliest recent one (which is forgotten a
     * quarter at each refresh) keeps within its share. */
    DWORD took = Props.waitingSince - start;
    Props.refreshCost = took > Props.refreshCost - Props.refreshCost / 4 ? took : Props.refreshCost - Props.refreshCost / 4;
    Props.lateAfter = Props.refreshCost * REFRESH_SHARE > (DWORD)REFRESH_LATE_MS ? Props.refreshCost * REFRESH_SHARE : (DWORD)REFRESH_LATE_MS;
}

/* A tick of the refresh timer: what was noted is shown once the
 * burst is over, or when it has waited lateAfter. */
static INT_PTR OnTimer(WPARAM id)
{
    if (id != REFRESH_TIMER)
        return FALSE;
    bool goesOn = Props.notedSinceTick;
    Props.notedSinceTick = false;
    if (goesOn && GetTickCount() - Props.waitingSince < Props.lateAfter)
        return TRUE;
    if (!goesOn) {
        KillTimer(Props.dialog, REFRESH_TIMER);
        Props.timerRunning = false;
    }
    UpdateNow();
    return TRUE;
}

static INT_PTR OnInitDialog(HWND hwnd)
{
    Props.dialog = hwnd;
    /* First at the top right of the work area, away from where the system
     * puts new windows. */
    TakeModelessLayout(hwnd, &Props.layout, PropsLayout, LAYOUT_ROWS, Props.templateRects, CORNER_TOP_RIGHT);
    CheckDlgButton(hwnd, IDC_PROPS_FREQUENT, Props.showFrequent ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < Props.watchedCount; i++)
        Subclass(Props.watched[i]);
    Props.chosen = Props.watchedCount > 0 ? 0 : -1;
    Props.shownReadout[0] = '\0';
    EmptyLog();
    Props.listStale = true;
    Props.readoutStale = true;
    UpdateNow();
    return TRUE;
}

/* Another window chosen: its readout, and a log of its own from now on. */
static void OnWindowChosen()
{
    LRESULT selected = SendDlgItemMessageA(Props.dialog, IDC_PROPS_WINDOWS, LB_GETCURSEL, 0, 0);
    if (selected < 0 || selected >= Props.watchedCount || selected == Props.chosen)
        return;
    Props.chosen = (int)selected;
    EmptyLog();
    Props.readoutStale = true;
    UpdateNow();
}

/* "Сравнить с": nothing, the window made before the chosen one, or an
 * entry of the list. */
static void OnCompareChosen()
{
    LRESULT item = SendDlgItemMessageA(Props.dialog, IDC_PROPS_COMPARE, CB_GETCURSEL, 0, 0);
    if (item < 0)
        return;
    Props.compareWith = item >= COMPARE_FIXED_ITEMS ? (int)item - COMPARE_FIXED_ITEMS : -1 - (int)item;
    Props.readoutStale = true;
    UpdateNow();
}

/* ---- Показать в программе ------------------------------------------ */

/* The style words of the readout, by their headings, and the tables whose
 * rows write them into the program. */
static const struct {
    const char *heading;
    const OptionEntry *rows;
} ShownWords[] = {
    {"Стиль класса:", ClassStyleOptions},
    {"Стиль окна:", WindowStyleOptions},
    {"Расширенный стиль:", ExStyleOptions},
};

static void TellAboutLine(const char *format, const char *name)
{
    static char text[512];
    TextBuffer out = {text, sizeof text, 0};
    TextClear(&out);
    TextAppendFormat(&out, format, name);
    MessageBoxA(Props.dialog, text, "Свойства окна", MB_OK | MB_ICONINFORMATION);
}

/* The line of the program text that writes the row, or -1. */
static int ProgramLineOf(const OptionEntry *rows, const char *name)
{
    int table = (int)(OptionTableOf(rows) - OptionTables);
    for (int line = 0; line < SourceOrigins.lineCount; line++) {
        const LineOrigin &l = SourceOrigins.lines[line];
        for (int k = 0; k < l.rowCount; k++) {
            const OriginRow &r = SourceOrigins.rows[l.firstRow + k];
            if (r.table == table && r.row != ORIGIN_NO_ROW && strcmp(rows[r.row].name, name) == 0)
                return line;
        }
    }
    return -1;
}

/* The readout's line under its caret names a style constant: a requested
 * one is selected in the viewer, where the program writes it; one the
 * system set, or one the text no longer writes, is told instead. */
static void OnShowInProgram()
{
    static char readout[sizeof Props.readoutBuffer];
    HWND edit = GetDlgItem(Props.dialog, IDC_PROPS_READOUT);
    GetWindowTextA(edit, readout, sizeof readout);
    DWORD caret = 0;
    SendMessageA(edit, EM_GETSEL, (WPARAM)&caret, 0);
    uint32_t length = (uint32_t)strlen(readout);
    uint32_t start = caret < length ? caret : length;
    while (start > 0 && readout[start - 1] != '\n')
        start--;
    /* The word the line is under: the heading above it. */
    int word = -1;
    for (uint32_t at = start; word < 0;) {
        for (int w = 0; w < COUNT_OF(ShownWords) && word < 0; w++)
            if (strncmp(readout + at, ShownWords[w].heading, strlen(ShownWords[w].heading)) == 0)
                word = w;
        if (at == 0 || readout[at] != ' ')
            break;
        at--;
        while (at > 0 && readout[at - 1] != '\n')
            at--;
    }
    static char name[64];
    int n = 0;
    const char *c = readout + start;
    while (*c == ' ')
        c++;
    while ((unsigned char)*c > ' ' && *c != ':' && *c != '(' && n < (int)sizeof name - 1)
        name[n++] = *c++;
    name[n] = '\0';
    const char *story = strstr(c, ": ");
    bool styleName = strncmp(name, "WS_", 3) == 0 || strncmp(name, "CS_", 3) == 0;
    if (word < 0 || c == readout + start || !styleName || story == 0) {
        MessageBoxA(Props.dialog, "Поставьте курсор в поле свойств на строку стиля, например «WS_CAPTION: запрошен», "
                    "и нажмите кнопку ещё раз.", "Свойства окна", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (strncmp(story + 2, "запрошен", 8) != 0) {
        TellAboutLine("%s программа не запрашивала: этот бит установила система, и в тексте программы его нет.", name);
        return;
    }
    int line = ProgramLineOf(ShownWords[word].rows, name);
    HWND viewer = WindowPropsHost.viewer();
    if (line < 0 || viewer == NULL) {
        TellAboutLine("%s был запрошен при создании окна, но в нынешнем тексте программы его нет: параметры "
                      "изменились после того, как окно было создано.", name);
        return;
    }
    int lineStart = (int)SendMessageA(viewer, EM_LINEINDEX, line, 0);
    int lineLength = (int)SendMessageA(viewer, EM_LINELENGTH, lineStart, 0);
    SetForegroundWindow(GetAncestor(viewer, GA_ROOT));
    SetFocus(viewer);
    SendMessageA(viewer, EM_SETSEL, lineStart, lineStart + lineLength);
    SendMessageA(viewer, EM_SCROLLCARET, 0, 0);
}

static INT_PTR OnCommand(HWND hwnd, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_PROPS_WINDOWS:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            OnWindowChosen();
        return TRUE;
    case IDC_PROPS_COMPARE:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            OnCompareChosen();
        return TRUE;
    case IDC_PROPS_SHOW_LINE:
        OnShowInProgram();
        return TRUE;
    case IDC_PROPS_FREQUENT:
        Props.showFrequent = IsDlgButtonChecked(hwnd, IDC_PROPS_FREQUENT) == BST_CHECKED;
        ShowLogAnew();
        return TRUE;
    case IDCANCEL:   /* Esc and the close box */
        DestroyWindow(hwnd);
        return TRUE;
    }
    return FALSE;
}

/* The selected lines of the log onto the clipboard, as text, each ending
 * with CR LF. */
static void CopyLogSelection(HWND list)
{
    static int selected[LOG_CAPACITY];
    LRESULT count = SendMessageA(list, LB_GETSELITEMS, LOG_CAPACITY, (LPARAM)selected);
    if (count <= 0)
        return;
    SIZE_T size = 1;
    for (LRESULT i = 0; i < count; i++)
        size += (SIZE_T)SendMessageA(list, LB_GETTEXTLEN, (WPARAM)selected[i], 0) + 2;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    char *text = memory != NULL ? (char *)GlobalLock(memory) : NULL;
    if (text == NULL) {
        GlobalFree(memory);
        return;
    }
    char *end = text;
    for (LRESULT i = 0; i < count; i++) {
        end += SendMessageA(list, LB_GETTEXT, (WPARAM)selected[i], (LPARAM)end);
        *end++ = '\r';
        *end++ = '\n';
    }
    *end = '\0';
    GlobalUnlock(memory);
    if (OpenClipboard(Props.dialog)) {
        EmptyClipboard();
        if (SetClipboardData(CF_TEXT, memory) != NULL)
            memory = NULL;
        CloseClipboard();
    }
    GlobalFree(memory);
}

/* Ctrl+C in the log copies its selected lines; every other key is the
 * list box's own. */
static INT_PTR OnVKeyToItem(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    HWND list = GetDlgItem(hwnd, IDC_PROPS_LOG);
    if ((HWND)lParam != list || LOWORD(wParam) != 'C' || GetKeyState(VK_CONTROL) >= 0)
        return -1;
    CopyLogSelection(list);
    return -2;
}

static INT_PTR OnDestroy()
{
    RememberModelessPlace(Props.dialog, &Props.layout);
    for (int i = 0; i < Props.watchedCount; i++)
        Unsubclass(Props.watched[i]);
    KillTimer(Props.dialog, REFRESH_TIMER);
    Props.dialog = NULL;
    Props.timerRunning = false;
    Props.notedSinceTick = false;
    return TRUE;
}

static INT_PTR CALLBACK WindowPropsDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:    return OnInitDialog(hwnd);
    case WM_COMMAND:       return OnCommand(hwnd, wParam);
    case WM_VKEYTOITEM:    return OnVKeyToItem(hwnd, wParam, lParam);
    case WM_TIMER:         return OnTimer(wParam);
    case WM_SIZE:          return FollowModelessSize(hwnd, Props.layout, wParam, lParam);
    case WM_GETMINMAXINFO: return KeepSmallestSize(Props.layout, lParam);
    case WM_DESTROY:       return OnDestroy();
    default:               return FALSE;
    }
}

void OpenWindowProps(HINSTANCE instance, HWND owner)
{
    OpenModeless(Props.dialog, instance, IDD_WINDOWPROPS, owner, WindowPropsDlgProc);
}

bool WindowPropsMessage(MSG *msg)
{
    return ModelessMessage(Props.dialog, msg);
}

void ResetWindowProps()
{
    Props = WindowPropsState();
}
