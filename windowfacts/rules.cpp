/* rules.cpp: the table of the window system's rules (see rules.h) and the
 * walks of it: the refusal of a request, the words after CreateWindowEx,
 * the state and the style after ShowWindow, the kept size, the window a
 * new one is attached to. Each rule is one row, with what it applies to as
 * a small function and its reason as the program says it.
 */
#include "windowfacts/rules.h"

#include <stddef.h>

/* ---- The bits the rules speak of --------------------------------------- */

static uint32_t Style(int row)
{
    return WindowStyleOptions[row].value;
}

static uint32_t ExStyle(int row)
{
    return ExStyleOptions[row].value;
}

static bool Has(uint32_t word, uint32_t bits)
{
    return (word & bits) != 0;
}

bool IsChildStyle(uint32_t style)
{
    return (style & (Style(WINDOW_STYLE_ROW_CHILD) | Style(WINDOW_STYLE_ROW_POPUP))) == Style(WINDOW_STYLE_ROW_CHILD);
}

static bool ParentGiven(const WindowAsk &ask)
{
    const ChoiceEntry *parent = ChosenEntry(ParentChoices, (uint32_t)ask.parentChoice);
    return parent != 0 && parent->target != TARGET_NO_WINDOW;
}

/* Neither WS_POPUP nor WS_CHILD: an overlapped window. */
static bool Overlapped(uint32_t style)
{
    return !Has(style, Style(WINDOW_STYLE_ROW_CHILD) | Style(WINDOW_STYLE_ROW_POPUP));
}

/* A frame that takes the raised outer edge: a dialog frame (a title bar
 * holds its bit) or a sizing border. */
static bool Framed(uint32_t style)
{
    return Has(style, Style(WINDOW_STYLE_ROW_DLGFRAME) | Style(WINDOW_STYLE_ROW_THICKFRAME));
}

static bool PositionDefault(int32_t value)
{
    return (uint32_t)value == POSITION_DEFAULT;
}

/* ---- What each rule applies to ---------------------------------------- */

static bool ChildWithoutParent(const WindowAsk &ask)
{
    return IsChildStyle(ask.style) && !ParentGiven(ask);
}

static bool MdiChild(const WindowAsk &ask)
{
    return Has(ask.exStyle, ExStyle(EX_STYLE_ROW_MDICHILD));
}

static bool NotChild(const WindowAsk &ask)
{
    return !IsChildStyle(ask.style);
}

static bool OverlappedWindow(const WindowAsk &ask)
{
    return Overlapped(ask.style);
}

static bool EdgeAdded(const WindowAsk &ask)
{
    if (Has(ask.exStyle, ExStyle(EX_STYLE_ROW_DLGMODALFRAME)))
        return true;
    /* A static edge on a child or a popup keeps the outer edge as asked. */
    return Framed(ask.style) &&
           !(Has(ask.exStyle, ExStyle(EX_STYLE_ROW_STATICEDGE)) && !Overlapped(ask.style));
}

static bool EdgeRemoved(const WindowAsk &ask)
{
    if (Has(ask.exStyle, ExStyle(EX_STYLE_ROW_DLGMODALFRAME)))
        return false;
    return !Framed(ask.style) || (Has(ask.exStyle, ExStyle(EX_STYLE_ROW_STATICEDGE)) && !Overlapped(ask.style));
}

/* WS_CHILD is looked at alone here, WS_POPUP or not. */
static bool ChildBit(const WindowAsk &ask)
{
    return Has(ask.style, Style(WINDOW_STYLE_ROW_CHILD));
}

static bool StartsMinimizedOrMaximized(const WindowAsk &ask)
{
    return Has(ask.style, Style(WINDOW_STYLE_ROW_MINIMIZE) | Style(WINDOW_STYLE_ROW_MAXIMIZE));
}

/* An overlapped window shown at creation whose x is CW_USEDEFAULT takes
 * its y, when that is not CW_USEDEFAULT too, as the show command of that
 * first showing. */
static bool YIsFirstShowCommand(const WindowAsk &ask)
{
    return Overlapped(ask.style) && Has(ask.style, Style(WINDOW_STYLE_ROW_VISIBLE)) &&
           !StartsMinimizedOrMaximized(ask) && PositionDefault(ask.position[0]) && !PositionDefault(ask.position[1]);
}

static bool ShownByStartup(const WindowAsk &ask)
{
    return ask.showRow == SHOW_ROW_SHOWDEFAULT;
}

static bool DefaultWidthOfOverlapped(const WindowAsk &ask)
{
    return Overlapped(ask.style) && PositionDefault(ask.position[2]);
}

static bool DefaultHeightOfOverlapped(const WindowAsk &ask)
{
    return Overlapped(ask.style) && PositionDefault(ask.position[3]);
}

/* ---- The table ---------------------------------------------------------- */

static const WindowRule Rules[] = {
    {"MdiChildOutsideClient", RULE_NO_WINDOW, MdiChild, RULE_WORD_NONE, 0, 0,
     "WS_EX_MDICHILD: дочернее окно MDI создаётся только в окне класса MDICLIENT, а у программы такого "
     "окна нет; CreateWindowEx возвращает NULL раньше всех других проверок и ошибки не называет"},
    {"ChildWithoutParent", RULE_NO_WINDOW, ChildWithoutParent, RULE_WORD_NONE, 0, 1406,
     "WS_CHILD без WS_POPUP и без родительского окна: дочернему окну нужен родитель, CreateWindowEx "
     "такое окно не создаёт (ошибка 1406, ERROR_TLW_WITH_WSCHILD)"},
    {"NotChildClipsSiblings", RULE_ADDS, NotChild, RULE_WORD_STYLE, WINDOW_STYLE_ROW_CLIPSIBLINGS, 0,
     "окно, которое не дочернее (нет WS_CHILD или есть WS_POPUP), система всегда создаёт с WS_CLIPSIBLINGS"},
    {"OverlappedGetsCaption", RULE_ADDS, OverlappedWindow, RULE_WORD_STYLE, WINDOW_STYLE_ROW_CAPTION, 0,
     "перекрывающееся окно (ни WS_POPUP, ни WS_CHILD) всегда получает заголовок, WS_CAPTION"},
    {"FrameGetsWindowEdge", RULE_ADDS, EdgeAdded, RULE_WORD_EXSTYLE, EX_STYLE_ROW_WINDOWEDGE, 0,
     "окну с рамкой диалога или толстой рамкой (заголовок включает WS_DLGFRAME) или с "
     "WS_EX_DLGMODALFRAME система добавляет WS_EX_WINDOWEDGE; дочернему или всплывающему окну с "
     "WS_EX_STATICEDGE без WS_EX_DLGMODALFRAME — нет"},
    {"NoFrameNoWindowEdge", RULE_REMOVES, EdgeRemoved, RULE_WORD_EXSTYLE, EX_STYLE_ROW_WINDOWEDGE, 0,
     "без WS_EX_DLGMODALFRAME система снимает WS_EX_WINDOWEDGE, даже запрошенный (и в составе "
     "WS_EX_OVERLAPPEDWINDOW, WS_EX_PALETTEWINDOW), у окна без рамки диалога и толстой рамки, а также у "
     "дочернего или всплывающего окна с WS_EX_STATICEDGE"},
    {"ChildNeverTopmost", RULE_REMOVES, ChildBit, RULE_WORD_EXSTYLE, EX_STYLE_ROW_TOPMOST, 0,
     "окно со стилем WS_CHILD (даже вместе с WS_POPUP) не бывает поверх всех: система снимает "
     "WS_EX_TOPMOST (и в составе WS_EX_PALETTEWINDOW)"},
    {"FirstShowCommandFromY", RULE_CREATED_STATE_UNKNOWN, YIsFirstShowCommand, RULE_WORD_NONE, 0, 0,
     "у видимого перекрывающегося окна с x = CW_USEDEFAULT значение y служит командой первого показа: "
     "в каком состоянии окно создано, зависит от неё"},
    {"ShowDefaultFromStartup", RULE_STATE_UNKNOWN, ShownByStartup, RULE_WORD_NONE, 0, 0,
     "SW_SHOWDEFAULT берёт команду показа из параметров запуска процесса"},
    {"DefaultSizeFromScreen", RULE_SIZE_UNKNOWN, DefaultWidthOfOverlapped, RULE_WORD_NONE, 3, 0,
     "ширину CW_USEDEFAULT перекрывающегося окна, а с ней и высоту, система берёт от размеров экрана"},
    {"DefaultHeightFromScreen", RULE_SIZE_UNKNOWN, DefaultHeightOfOverlapped, RULE_WORD_NONE, 2, 0,
     "высоту CW_USEDEFAULT перекрывающегося окна система берёт от размеров экрана"},
};
enum { RULE_COUNT = sizeof Rules / sizeof Rules[0] };

const WindowRule *WindowRuleRows(int *count)
{
    *count = RULE_COUNT;
    return Rules;
}

static bool AnyRuleOf(int32_t kind, const WindowAsk &ask)
{
    for (int r = 0; r < RULE_COUNT; r++)
        if (Rules[r].kind == kind && Rules[r].applies(ask))
            return true;
    return false;
}

void AskOfSettings(const SettingsImage &image, WindowAsk *ask)
{
    ask->style = 0;
    for (int r = 0; r < WINDOW_STYLE_ROWS; r++)
        if (image.windowStyles[r])
            ask->style |= WindowStyleOptions[r].value;
    ask->exStyle = 0;
    for (int r = 0; r < EX_STYLE_ROWS; r++)
        if (image.exStyles[r])
            ask->exStyle |= ExStyleOptions[r].value;
    ask->parentChoice = image.parentChoice;
    ask->showRow = -1;
    for (int r = SHOW_ROWS - 1; r >= 0; r--)
        if (image.showCommands[r])
            ask->showRow = r;
    for (int i = 0; i < 4; i++)
        ask->position[i] = image.position[i];
}

const WindowRule *RefusingRule(const WindowAsk &ask)
{
    for (int r = 0; r < RULE_COUNT; r++)
        if (Rules[r].kind == RULE_NO_WINDOW && Rules[r].applies(ask))
            return &Rules[r];
    return 0;
}

const char *CreationRefusal(const SettingsImage &image)
{
    WindowAsk ask;
    AskOfSettings(image, &ask);
    const WindowRule *rule = RefusingRule(ask);
    return rule != 0 ? rule->reason : 0;
}

void CreatedWords(const WindowAsk &ask, uint32_t *style, uint32_t *exStyle)
{
    WindowAsk now = ask;
    for (int r = 0; r < RULE_COUNT; r++) {
        const WindowRule &rule = Rules[r];
        if ((rule.kind != RULE_ADDS && rule.kind != RULE_REMOVES) || !rule.applies(now))
            continue;
        uint32_t *word = rule.word == RULE_WORD_STYLE ? &now.style : &now.exStyle;
        uint32_t bits = rule.word == RULE_WORD_STYLE ? Style(rule.row) : ExStyle(rule.row);
        *word = rule.kind == RULE_ADDS ? *word | bits : *word & ~bits;
    }
    *style = now.style;
    *exStyle = now.exStyle;
}

/* ---- ShowWindow --------------------------------------------------------- */

/* The state CreateWindowEx leaves: WS_MINIMIZE wins over WS_MAXIMIZE. */
static int32_t CreatedState(const WindowAsk &ask)
{
    if (AnyRuleOf(RULE_CREATED_STATE_UNKNOWN, ask))
        return WINDOW_FACT_UNKNOWN;
    if (Has(ask.style, Style(WINDOW_STYLE_ROW_MINIMIZE)))
        return STATE_MINIMIZED;
    if (Has(ask.style, Style(WINDOW_STYLE_ROW_MAXIMIZE)))
        return STATE_MAXIMIZED;
    return STATE_NORMAL;
}

/* What each show command leaves, by the state the window was created in
 * (normal, maximized, minimized). SW_SHOW and SW_SHOWNA show it as it is;
 * SW_RESTORE, SW_SHOWNORMAL and SW_SHOWNOACTIVATE restore it (a window
 * created minimized was never maximized: it comes back normal); SW_HIDE
 * hides it and leaves its WS_MINIMIZE or WS_MAXIMIZE; SW_SHOWDEFAULT is
 * the start-up's (a rule above). */
enum { UNKNOWN = WINDOW_FACT_UNKNOWN, N = STATE_NORMAL, X = STATE_MAXIMIZED, I = STATE_MINIMIZED, H = STATE_HIDDEN };
static const int8_t ShowStates[SHOW_ROWS][3] = {
    /* SW_HIDE */            {H, H, H},
    /* SW_MAXIMIZE */        {X, X, X},
    /* SW_MINIMIZE */        {I, I, I},
    /* SW_RESTORE */         {N, N, N},
    /* SW_SHOW */            {N, X, I},
    /* SW_SHOWDEFAULT */     {UNKNOWN, UNKNOWN, UNKNOWN},
    /* SW_SHOWMAXIMIZED */   {X, X, X},
    /* SW_SHOWMINIMIZED */   {I, I, I},
    /* SW_SHOWMINNOACTIVE */ {I, I, I},
    /* SW_SHOWNA */          {N, X, I},
    /* SW_SHOWNOACTIVATE */  {N, N, N},
    /* SW_SHOWNORMAL */      {N, N, N},
};

int32_t ShownState(const WindowAsk &ask)
{
    if (ask.showRow < 0 || ask.showRow >= SHOW_ROWS || AnyRuleOf(RULE_STATE_UNKNOWN, ask))
        return WINDOW_FACT_UNKNOWN;
    const int8_t *row = ShowStates[ask.showRow];
    int32_t created = CreatedState(ask);
    if (created != WINDOW_FACT_UNKNOWN)
        return row[created];
    /* Created in a state not told: only a command that leaves the same
     * state from each. */
    return row[0] == row[1] && row[1] == row[2] ? (int32_t)row[0] : (int32_t)WINDOW_FACT_UNKNOWN;
}

void ShownStyle(const WindowAsk &ask, uint32_t *style, uint32_t *unknown)
{
    uint32_t exStyle;
    CreatedWords(ask, style, &exStyle);
    uint32_t visible = Style(WINDOW_STYLE_ROW_VISIBLE), minimized = Style(WINDOW_STYLE_ROW_MINIMIZE),
             maximized = Style(WINDOW_STYLE_ROW_MAXIMIZE);
    int32_t state = ShownState(ask);
    int32_t created = CreatedState(ask);
    *style &= ~(visible | minimized | maximized);
    *unknown = 0;
    if (state == WINDOW_FACT_UNKNOWN) {
        *unknown = visible | minimized | maximized;
        return;
    }
    if (state != STATE_HIDDEN)
        *style |= visible;
    /* Hidden, a window keeps the state it had. */
    int32_t kept = state == STATE_HIDDEN ? created : state;
    if (kept == WINDOW_FACT_UNKNOWN)
        *unknown = minimized | maximized;
    else
        *style |= (kept == STATE_MINIMIZED ? minimized : 0) | (kept == STATE_MAXIMIZED ? maximized : 0);
}

/* ---- Sizes -------------------------------------------------------------- */

/* Within these outer sizes the system keeps what a window with a sizing
 * border or an overlapped window asks for: above the smallest tracking
 * size (a title bar's buttons and borders, larger at a higher resolution)
 * and below the largest, which is the screen's, at least 1024 x 768. */
enum { KEPT_WIDTH_MIN = 200, KEPT_WIDTH_MAX = 1024, KEPT_HEIGHT_MIN = 100, KEPT_HEIGHT_MAX = 768 };

int32_t ShownSize(const WindowAsk &ask, int d)
{
    for (int r = 0; r < RULE_COUNT; r++)
        if (Rules[r].kind == RULE_SIZE_UNKNOWN && (Rules[r].row >> d & 1) && Rules[r].applies(ask))
            return WINDOW_FACT_UNKNOWN;
    int32_t state = ShownState(ask);
    if (state != STATE_NORMAL && state != STATE_HIDDEN)
        return WINDOW_FACT_UNKNOWN;
    /* A hidden window keeps the rectangle of the state it was created in. */
    if (state == STATE_HIDDEN && CreatedState(ask) != STATE_NORMAL)
        return WINDOW_FACT_UNKNOWN;
    /* A child or a popup asked for CW_USEDEFAULT as its width gets no
     * size at all; CW_USEDEFAULT as its height alone is a negative size. */
    int32_t asked = ask.position[2 + d];
    if (PositionDefault(ask.position[2]))
        asked = 0;
    /* A window with a sizing border, or an overlapped one, is kept
     * between its tracking sizes; every size below 0 is 0. */
    if (Has(ask.style, Style(WINDOW_STYLE_ROW_THICKFRAME)) || Overlapped(ask.style)) {
        static const int32_t Least[2] = {KEPT_WIDTH_MIN, KEPT_HEIGHT_MIN};
        static const int32_t Most[2] = {KEPT_WIDTH_MAX, KEPT_HEIGHT_MAX};
        return asked >= Least[d] && asked <= Most[d] ? asked : WINDOW_FACT_UNKNOWN;
    }
    return asked < 0 ? 0 : asked;
}

/* ---- Owner and parent --------------------------------------------------- */

int32_t AttachedChoice(const WindowAsk &ask)
{
    if (IsChildStyle(ask.style) || !ParentGiven(ask))
        return ask.parentChoice;
    /* The top-level window of every window the list offers is the main
     * window: the viewer is its child. */
    for (int32_t i = 0; i < ParentChoices.count; i++)
        if (ParentChoices.rows[i].target == TARGET_MAIN_WINDOW)
            return i;
    return WINDOW_FACT_UNKNOWN;
}
