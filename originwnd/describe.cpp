/* describe.cpp: the words of "Откуда строка" (see describe.h): the
 * explanation and the title of each fixed part, the titles of the option
 * tables, and the origin of a changed line.
 */
#include "originwnd/describe.h"

#include "settings/options.h"

// Puts the origin of program lines into Russian words: fixed titles and explanations looked up by
// index, and sentences about a changed line. AppendLineEdit finds the line in the old and the new
// text, pairs each with its entry in that text's origin record, and lets AppendOrigin choose
// between a part's title and the names written from an option table. Names are compared by table
// and row and quoted from the line's own bytes. RowAtColumn works separately, from a column to one
// of the line's rows. Nothing is kept between calls: words go to the caller's buffer, and the line
// views point into the caller's texts and records.
struct PartWords {
    const char *title;
    const char *explanation;
};

// Indexed by part number, so the entries must stand in the order of those numbers. An entry too
// many does not compile, but one too few leaves null pointers, which the range checks below do not
// catch.
static const PartWords Parts[PROGRAM_PART_COUNT] = {
    {"Подключение заголовков",
     "Подключает заголовочный файл windows.h с объявлениями функций, структур и констант Win32. Без него "
     "компилятор не знает ни одного имени из тех, что стоят ниже."},
    {"Номера команд меню",
     "Задаёт номера команд меню EXPERIMENTAL. Эти же номера приходят в wParam сообщения WM_COMMAND, когда "
     "пользователь выбирает пункт меню."},
    {"Объявления",
     "Объявляет дескриптор экземпляра программы и прототип оконной функции, чтобы WinMain могла назвать "
     "функцию раньше, чем та определена."},
    {"Начало WinMain",
     "Начало WinMain, точки входа программы с окнами, и её переменные: структура класса, дескриптор окна "
     "и сообщение."},
    {"Структура класса окна",
     "Заполняет поля структуры WNDCLASS, которые не зависят от параметров: дополнительную память класса и "
     "окна, экземпляр программы и имя класса."},
    {"Регистрация класса",
     "Регистрирует класс окна функцией RegisterClass. Если регистрация не удалась, окно этого класса "
     "создать нельзя, и программа завершается."},
    {"Создание окна",
     "Создаёт окно функцией CreateWindowEx и запоминает его дескриптор. Если функция вернула NULL, окна "
     "нет, и программа завершается."},
    {"Показ окна",
     "Показывает окно функцией ShowWindow и сразу перерисовывает его клиентскую область функцией "
     "UpdateWindow."},
    {"Цикл обработки сообщений",
     "GetMessage берёт сообщение из очереди, TranslateMessage превращает нажатия клавиш в символы, "
     "DispatchMessage передаёт сообщение оконной функции. Цикл кончается с приходом WM_QUIT, и WinMain "
     "возвращает код выхода."},
    {"Начало оконной функции",
     "Начало оконной функции: система вызывает её для каждого сообщения окна, а оператор switch разбирает "
     "сообщения по номеру."},
    {"Обработчик WM_COMMAND",
     "Обрабатывает WM_COMMAND: команды меню EXPERIMENTAL закрывают окно или выводят в нём текст."},
    {"Обработчик события",
     "Выводит текст по выбранному событию: берёт контекст устройства окна, пишет текст функцией TextOut и "
     "освобождает контекст."},
    {"Обработчик WM_DESTROY",
     "Окно уничтожено: PostQuitMessage ставит в очередь WM_QUIT, чтобы цикл сообщений закончился."},
    {"Обработка по умолчанию",
     "Все остальные сообщения передаются функции DefWindowProc, которая обрабатывает их так, как принято "
     "по умолчанию. Здесь оконная функция кончается."},
};

const char *PartExplanation(int part)
{
    return part >= 0 && part < PROGRAM_PART_COUNT ? Parts[part].explanation : "";
}

const char *PartTitle(int part)
{
    // A part out of range gives an empty string rather than null, so AppendOrigin appends the
    // result without a test.
    return part >= 0 && part < PROGRAM_PART_COUNT ? Parts[part].title : "";
}

/* In the order of OptionTables. */
static const char *const TableTitles[OPTION_TABLE_COUNT] = {
    "Стиль класса", "Значок", "Курсор", "Класс окна", "Фон окна",
    "Стиль окна", "Расширенный стиль окна", "Окно", "Отображение окна", "Текст в окне",
};

const char *OptionTableTitle(int table)
{
    return table >= 0 && table < OPTION_TABLE_COUNT ? TableTitles[table] : "";
}

// The result counts from the line's own firstRow, not from the start of origins.rows; -1 means
// that the line is out of range or has no rows.
int RowAtColumn(const OriginRecord &origins, int line, int column)
{
    if (line < 0 || line >= origins.lineCount || origins.lines[line].rowCount == 0)
        return -1;
    const LineOrigin &l = origins.lines[line];
    // A span is half open: with names at 4 to 10 and 13 to 20, column 4 gives 0, column 10 is
    // already outside the first name, and column 13 gives 1.
    for (int k = 0; k < l.rowCount; k++)
        if (column >= origins.rows[l.firstRow + k].start && column < origins.rows[l.firstRow + k].end)
            return k;
    /* Between names, or right after one: the one before. */
    int chosen = 0;
    // With the same names, column 11 gives 0 and column 25 gives 1. A column before the first name
    // matches nothing here and keeps 0, which exists because a line without rows has returned
    // already.
    for (int k = 0; k < l.rowCount; k++)
        if (origins.rows[l.firstRow + k].end <= column)
            chosen = k;
    return chosen;
}

enum { SPAN_SHOWN = 80 };   /* bytes of a span a change names */

void AppendRowSpan(TextBuffer *out, const char *line, uint32_t lineLength, const OriginRow &row)
{
    // Both ends are held within the line, so a span of 15 to 30 in a line of 20 bytes gives 15 to
    // 20, and one wholly past the end gives nothing.
    uint32_t start = row.start < lineLength ? row.start : lineLength;
    uint32_t end = row.end < lineLength ? row.end : lineLength;
    // The lengths are unsigned: without this, a reversed span would wrap to a huge length below.
    if (end < start)
        end = start;
    // A span of exactly 80 bytes is written whole; one of 81 gives its first 80 and the dots.
    if (end - start > SPAN_SHOWN) {
        TextAppendBytes(out, line + start, SPAN_SHOWN);
        TextAppend(out, "...");
        return;
    }
    TextAppendBytes(out, line + start, end - start);
}

// n counts from 0. On failure neither output is written, which ViewLine relies on for its zero
// length.
bool FindLine(const char *text, uint32_t length, int n, uint32_t *start, uint32_t *lineLength)
{
    uint32_t at = 0;
    for (int i = 0; i < n; i++) {
        const char *lf = (const char *)memchr(text + at, '\n', length - at);
        if (lf == 0)
            return false;
        at = (uint32_t)(lf - text) + 1;
    }
    if (at >= length && n > 0)
        return false;
    const char *lf = (const char *)memchr(text + at, '\n', length - at);
    uint32_t end = lf != 0 ? (uint32_t)(lf - text) : length;
    // The carriage return is not part of the line. Testing end > at first keeps an empty line from
    // looking at the byte before its start.
    if (end > at && text[end - 1] == '\r')
        end--;
    *start = at;
    *lineLength = end - at;
    return true;
}

/* A text's line, with its origin, as a change reads it. */
struct LineView {
    const char *text;
    uint32_t length;
    // Null when the text has no such line or the record does not reach it; rows may be read only
    // when this is set.
    const LineOrigin *origin;
    const OriginRow *rows;
};

// The view is filled in even on failure, as an empty line without origin, so a caller may ignore
// the result.
static bool ViewLine(const char *text, const OriginRecord &origins, int n, LineView *view)
{
    uint32_t start = 0;
    view->length = 0;
    view->text = text;
    view->origin = 0;
    view->rows = 0;
    if (!FindLine(text, (uint32_t)strlen(text), n, &start, &view->length))
        return false;
    view->text = text + start;
    if (n < origins.lineCount) {
        view->origin = &origins.lines[n];
        view->rows = origins.rows + view->origin->firstRow;
    }
    return true;
}

static bool HasRow(const LineView &view, const OriginRow &row)
{
    if (view.origin == 0)
        return false;
    // Spans are not compared, so a name that only moved along the line still counts as present.
    for (int k = 0; k < view.origin->rowCount; k++)
        if (view.rows[k].table == row.table && view.rows[k].row == row.row)
            return true;
    return false;
}

/* The rows of one line that the other has not, by the span each wrote:
 * ", WS_CAPTION"; false when there are none. */
static bool AppendRowsMissing(TextBuffer *out, const char *verb, const LineView &from, const LineView &other,
                              bool first)
{
    bool any = false;
    for (int k = 0; from.origin != 0 && k < from.origin->rowCount; k++) {
        const OriginRow &r = from.rows[k];
        if (r.row == ORIGIN_NO_ROW || HasRow(other, r))
            continue;
        // Only the very first name after the heading's colon takes a bare space. The verb is
        // written once, before the first name, giving " добавлен WS_CAPTION, WS_SYSMENU".
        TextAppend(out, first && !any ? " " : ", ");
        if (!any)
            TextAppendFormat(out, "%s ", verb);
        AppendRowSpan(out, from.text, from.length, r);
        any = true;
    }
    return any;
}

/* The names a line of rows writes: "WS_OVERLAPPEDWINDOW, WS_CAPTION". */
static void AppendRowNames(TextBuffer *out, const LineView &view)
{
    // Reads the origin without a test, so the caller must have ruled out null, as AppendOrigin
    // does at its start.
    for (int k = 0; k < view.origin->rowCount; k++) {
        if (k > 0)
            TextAppend(out, ", ");
        AppendRowSpan(out, view.text, view.length, view.rows[k]);
    }
}

static void AppendOrigin(TextBuffer *out, const LineView &view, const LineView *before)
{
    if (view.origin == 0)
        return;
    if (view.origin->rowCount == 0) {
        TextAppend(out, PartTitle(view.origin->part));
        return;
    }
    // The heading comes from the first row's table alone; the empty case above guarantees that
    // this row exists.
    TextAppendFormat(out, "%s:", OptionTableTitle(view.rows[0].table));
    // A null before means there is nothing to compare with. A before that merely has no origin
    // goes on to the comparison, where each table row of view counts as missing from it.
    if (before == 0) {
        TextAppend(out, " ");
        AppendRowNames(out, view);
        return;
    }
    bool added = AppendRowsMissing(out, "добавлен", view, *before, true);
    // Passing !added joins the two lists: after an added name this one opens with a comma, as in
    // "добавлен WS_CAPTION, убран WS_POPUP".
    bool removed = AppendRowsMissing(out, "убран", *before, view, !added);
    // Reached when both lines hold the same table rows, or differ only in rows marked
    // ORIGIN_NO_ROW, which the comparison skips; the names are then listed in full.
    if (!added && !removed) {
        TextAppend(out, " теперь ");
        AppendRowNames(out, view);
    }
}

void AppendLineEdit(TextBuffer *out, const LineEdit &edit, const char *before, const OriginRecord &beforeOrigins,
                    const char *after, const OriginRecord &afterOrigins)
{
    LineView was, now;
    // The results are not checked: a line that is not found has no origin, and AppendOrigin writes
    // nothing for it.
    ViewLine(before, beforeOrigins, edit.oldLine, &was);
    ViewLine(after, afterOrigins, edit.newLine, &now);
    switch (edit.kind) {
    case LINE_ADDED:
        TextAppendFormat(out, "Строка %d добавлена: ", edit.newLine + 1);
        AppendOrigin(out, now, 0);
        break;
    case LINE_REMOVED:
        TextAppendFormat(out, "Удалена строка перед строкой %d: ", edit.newLine + 1);
        AppendOrigin(out, was, 0);
        break;
    default:
        TextAppendFormat(out, "Строка %d изменена: ", edit.newLine + 1);
        if (now.origin != 0 && now.origin->rowCount == 0 && was.origin != 0 && was.origin->rowCount != 0)
            AppendOrigin(out, was, &now);
        else
            AppendOrigin(out, now, &was);
        break;
    }
}
