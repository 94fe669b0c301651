/* readout.cpp: the text of the readout: the request beside what the window
 * system made of it, every bit of the three style words named and marked,
 * and the table of known pitfalls.
 */
#include "readout/readout.h"

#include <string.h>

#define COUNT_OF(a) (int)(sizeof(a) / sizeof((a)[0]))

/* Each byte in its form from TextAppendLiteral, but for two: the tab is
 * written \t, so that no control byte is left in a line, and a question
 * mark after another stays as it is, since each byte is passed alone. */
void AppendQuotedText(TextBuffer *out, const char *text, uint32_t limit)
{
    for (uint32_t i = 0; i < limit && text[i] != '\0'; i++) {
        if (text[i] == '\t') {
            if (out->capacity - 1 - out->length < 2)
                break;
            TextAppend(out, "\\t");
        } else {
            const char one[2] = {text[i], '\0'};
            uint32_t before = out->length;
            TextAppendLiteral(out, one);
            if (out->length == before)
                break;
        }
    }
}

/* ---- Style words ---------------------------------------------------- */

/* How one bit of a style word came to be, and the words it is written as. */
enum StyleBitMark {
    BIT_REQUESTED,           /* asked for, and the window has it */
    BIT_ADDED_BY_SYSTEM,     /* not asked for, and the window has it */
    BIT_REMOVED_BY_SYSTEM    /* asked for, and the window has it not */
};

static const char *const StyleBitMarkTexts[] = {
    "запрошен",
    "добавлен системой",
    "запрошен, снят системой",
};

/* One more name of a list joined by "/". */
void AppendBitName(TextBuffer *out, const OptionEntry *rows, int count, uint32_t bit)
{
    NameJoin names = {out, "/", false};
    for (int r = 0; r < count; r++)
        if (rows[r].value == bit)
            TextJoinName(&names, rows[r].name);
    if (!names.named)
        TextAppendFormat(out, "0x%08X", (unsigned)bit);
}

void AppendStyleBits(TextBuffer *out, const OptionEntry *rows, int count, uint32_t requested,
                     uint32_t actual)
{
    for (int b = 0; b < 32; b++) {
        uint32_t bit = 1u << b;
        if (!((requested | actual) & bit))
            continue;
        StyleBitMark mark = !(requested & bit) ? BIT_ADDED_BY_SYSTEM
                            : (actual & bit)   ? BIT_REQUESTED
                                               : BIT_REMOVED_BY_SYSTEM;
        TextAppend(out, "    ");
        AppendBitName(out, rows, count, bit);
        TextAppendFormat(out, ": %s\r\n", StyleBitMarkTexts[mark]);
    }
}

/* The bits of a word alone, for a request no window came of. */
static void AppendRequestedBits(TextBuffer *out, const OptionEntry *rows, int count, uint32_t requested)
{
    for (int b = 0; b < 32; b++) {
        uint32_t bit = 1u << b;
        if (!(requested & bit))
            continue;
        TextAppend(out, "    ");
        AppendBitName(out, rows, count, bit);
        TextAppend(out, "\r\n");
    }
}

/* ---- Pitfalls ------------------------------------------------------- */

/* The value of the row named so; the tables hold every constant once. */
static uint32_t ValueNamed(const OptionEntry *rows, int count, const char *name)
{
    for (int r = 0; r < count; r++)
        if (rows[r].name != NULL && strcmp(rows[r].name, name) == 0)
            return rows[r].value;
    return 0;
}

static bool DoubleClickWithoutClassStyle(const RequestedWindow &request)
{
    return TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected &&
           !(request.classStyle & ValueNamed(ClassStyleOptions, CLASS_STYLE_ROWS, "CS_DBLCLKS"));
}

static bool ChildWithoutParent(const RequestedWindow &request)
{
    return (request.style & ValueNamed(WindowStyleOptions, WINDOW_STYLE_ROWS, "WS_CHILD")) && request.parent == 0;
}

static bool PopupWithDefaultSize(const RequestedWindow &request)
{
    return (request.style & ValueNamed(WindowStyleOptions, WINDOW_STYLE_ROWS, "WS_POPUP")) &&
           ((uint32_t)request.position[2] == POSITION_DEFAULT || (uint32_t)request.position[3] == POSITION_DEFAULT);
}

static bool TransparentTextOnNullBackground(const RequestedWindow &request)
{
    return TextOptions[TEXT_ROW_TRANSPARENT].selected && request.backgroundRow == BACKGROUND_ROW_NULL;
}

struct Pitfall {
    bool (*applies)(const RequestedWindow &request);
    const char *text;
};

static const Pitfall Pitfalls[] = {
    {DoubleClickWithoutClassStyle,
     "Текст выводится по WM_LBUTTONDBLCLK, но в стиле класса нет CS_DBLCLKS: двойной щелчок "
     "придёт в окно как два WM_LBUTTONDOWN, и текст не появится."},
    {ChildWithoutParent,
     "Стиль WS_CHILD без родительского окна: CreateWindowEx такое окно не создаёт (ошибка 1406)."},
    {PopupWithDefaultSize,
     "WS_POPUP с размерами CW_USEDEFAULT: размер по умолчанию система даёт только перекрывающимся "
     "окнам, у всплывающего ширина и высота будут нулевыми."},
    {TransparentTextOnNullBackground,
     "Прозрачный фон текста при фоне класса NULL: окно не стирает свой фон, и текст ложится поверх "
     "того, что было на экране под окном."},
};

int AppendPitfalls(TextBuffer *out, const RequestedWindow &request)
{
    int applied = 0;
    for (int p = 0; p < COUNT_OF(Pitfalls); p++) {
        if (!Pitfalls[p].applies(request))
            continue;
        if (applied == 0)
            TextAppend(out, "Подсказки:\r\n");
        TextAppendFormat(out, "  - %s\r\n", Pitfalls[p].text);
        applied++;
    }
    return applied;
}

/* ---- The readout ---------------------------------------------------- */

/* The names of the rows in a set (bit r = row r), joined by "/"; the
 * handle in hexadecimal when no row's object is it. */
static void AppendRowSet(TextBuffer *out, const OptionEntry *rows, int count, uint32_t set, uintptr_t handle)
{
    NameJoin names = {out, "/", false};
    for (int r = 0; r < count && r < 32; r++)
        if (set & (1u << r))
            TextJoinName(&names, rows[r].name);
    if (!names.named)
        TextAppendFormat(out, "0x%08lX", (unsigned long)handle);
}

static const char *RowName(const OptionEntry *rows, int count, int32_t row)
{
    return row >= 0 && row < count ? rows[row].name : "?";
}

static const char *YesNo(int32_t flag)
{
    return flag ? "да" : "нет";
}

static void AppendPosition(TextBuffer *out, const char *label, int32_t value)
{
    if ((uint32_t)value == POSITION_DEFAULT)
        TextAppendFormat(out, "%s %s", label, PositionDefaultName);
    else
        TextAppendFormat(out, "%s %d", label, (int)value);
}

static void AppendRequestedPosition(TextBuffer *out, const RequestedWindow &request)
{
    static const char *const labels[4] = {"x", "y", "ширина", "высота"};
    TextAppend(out, "Положение и размер: запрошено ");
    for (int k = 0; k < 4; k++) {
        if (k > 0)
            TextAppend(out, ", ");
        AppendPosition(out, labels[k], request.position[k]);
    }
    TextAppend(out, "\r\n");
}

static void AppendHeader(TextBuffer *out, const RequestedWindow &request)
{
    TextAppendFormat(out, "Класс %s, заголовок \"", request.className);
    AppendQuotedText(out, request.caption, TEXT_BUFFER_SIZE);
    TextAppend(out, "\"\r\n");
}

static void AppendWindowHeader(TextBuffer *out, const RequestedWindow &request, const ActualWindow &actual)
{
    TextAppendFormat(out, "Окно 0x%08lX: ", (unsigned long)actual.window);
    AppendHeader(out, request);
}

static void AppendClass(TextBuffer *out, const RequestedWindow &request, const ActualWindow &actual)
{
    TextAppendFormat(out, "Стиль класса: запрошено 0x%08X, у класса 0x%08X (GetClassLong)\r\n",
                  (unsigned)request.classStyle, (unsigned)actual.classStyle);
    AppendStyleBits(out, ClassStyleOptions, CLASS_STYLE_ROWS, request.classStyle, actual.classStyle);
    TextAppendFormat(out, "Значок: запрошено %s, у класса ", RowName(IconOptions, ICON_ROWS, request.iconRow));
    AppendRowSet(out, IconOptions, ICON_ROWS, actual.iconRows, actual.icon);
    TextAppendFormat(out, "\r\nКурсор: запрошено %s, у класса ", RowName(CursorOptions, CURSOR_ROWS, request.cursorRow));
    AppendRowSet(out, CursorOptions, CURSOR_ROWS, actual.cursorRows, actual.cursor);
    TextAppendFormat(out, "\r\nФон: запрошено %s, у класса ",
                  RowName(BackgroundOptions, BACKGROUND_ROWS, request.backgroundRow));
    AppendRowSet(out, BackgroundOptions, BACKGROUND_ROWS, actual.backgroundRows, actual.background);
    TextAppendFormat(out, "\r\nМеню класса: %s\r\n", request.classMenu != NULL ? request.classMenu : "NULL");
}

static void AppendStyles(TextBuffer *out, const RequestedWindow &request, const ActualWindow &actual)
{
    TextAppendFormat(out, "Стиль окна: запрошено 0x%08X, сейчас 0x%08X (GetWindowLong)\r\n",
                  (unsigned)request.style, (unsigned)actual.style);
    AppendStyleBits(out, WindowStyleOptions, WINDOW_STYLE_ROWS, request.style, actual.style);
    TextAppendFormat(out, "Расширенный стиль: запрошено 0x%08X, сейчас 0x%08X (GetWindowLong)\r\n",
                  (unsigned)request.exStyle, (unsigned)actual.exStyle);
    AppendStyleBits(out, ExStyleOptions, EX_STYLE_ROWS, request.exStyle, actual.exStyle);
}

static void AppendRectangles(TextBuffer *out, const ActualWindow &actual)
{
    const int32_t *w = actual.windowRect;
    const int32_t *c = actual.clientRect;
    TextAppendFormat(out, "Прямоугольник окна: (%d, %d) - (%d, %d), %d x %d\r\n", (int)w[0], (int)w[1], (int)w[2],
                  (int)w[3], (int)(w[2] - w[0]), (int)(w[3] - w[1]));
    TextAppendFormat(out, "Клиентская область: %d x %d\r\n", (int)(c[2] - c[0]), (int)(c[3] - c[1]));
    TextAppendFormat(out, "Видимо: %s, свёрнуто: %s, развёрнуто: %s\r\n", YesNo(actual.visible),
                  YesNo(actual.minimized), YesNo(actual.maximized));
}

static void AppendHandle(TextBuffer *out, uintptr_t handle)
{
    if (handle == 0)
        TextAppend(out, "нет");
    else
        TextAppendFormat(out, "0x%08lX", (unsigned long)handle);
}

static void AppendRelations(TextBuffer *out, const RequestedWindow &request, const ActualWindow &actual)
{
    TextAppendFormat(out, "Родительское окно: запрошено %s (", request.parentLabel);
    AppendHandle(out, request.parent);
    TextAppend(out, "), сейчас ");
    AppendHandle(out, actual.parent);
    TextAppend(out, "\r\nВладелец: ");
    AppendHandle(out, actual.owner);
    TextAppendFormat(out, "\r\nМеню окна: запрошено %s (", request.windowMenuLabel);
    AppendHandle(out, request.windowMenu);
    TextAppendFormat(out, "), у окна меню %s", actual.menu != 0 ? "есть" : "нет");
    if (actual.menu != 0)
        TextAppendFormat(out, " (0x%08lX)", (unsigned long)actual.menu);
    TextAppend(out, "\r\n");
}

void FormatReadout(TextBuffer *out, const RequestedWindow &request, const ActualWindow &actual)
{
    TextClear(out);
    AppendWindowHeader(out, request, actual);
    if (!actual.exists) {
        TextAppend(out, "Окно закрыто.\r\n");
        AppendRequestedPosition(out, request);
        AppendPitfalls(out, request);
        return;
    }
    AppendClass(out, request, actual);
    AppendStyles(out, request, actual);
    AppendRequestedPosition(out, request);
    AppendRectangles(out, actual);
    AppendRelations(out, request, actual);
    AppendPitfalls(out, request);
}

void FormatCreationFailure(TextBuffer *out, const RequestedWindow &request, uint32_t error,
                           const char *systemText)
{
    TextClear(out);
    AppendHeader(out, request);
    TextAppendFormat(out, "Окно не создано: CreateWindowEx вернула NULL, GetLastError() = %u.\r\n", (unsigned)error);
    TextAppendFormat(out, "Сообщение системы: %s", systemText != NULL ? systemText : "");
    if (out->length < 2 || strcmp(out->text + out->length - 2, "\r\n") != 0)
        TextAppend(out, "\r\n");
    TextAppendFormat(out, "Стиль класса: запрошено 0x%08X\r\n", (unsigned)request.classStyle);
    AppendRequestedBits(out, ClassStyleOptions, CLASS_STYLE_ROWS, request.classStyle);
    TextAppendFormat(out, "Стиль окна: запрошено 0x%08X\r\n", (unsigned)request.style);
    AppendRequestedBits(out, WindowStyleOptions, WINDOW_STYLE_ROWS, request.style);
    TextAppendFormat(out, "Расширенный стиль: запрошено 0x%08X\r\n", (unsigned)request.exStyle);
    AppendRequestedBits(out, ExStyleOptions, EX_STYLE_ROWS, request.exStyle);
    AppendRequestedPosition(out, request);
    TextAppendFormat(out, "Родительское окно: запрошено %s (", request.parentLabel);
    AppendHandle(out, request.parent);
    TextAppend(out, ")\r\n");
    AppendPitfalls(out, request);
}
