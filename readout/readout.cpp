/* readout.cpp: the text of the readout: the request beside what the window
 * system made of it, the three style words named as the student wrote them
 * with who changed each bit, the table of known pitfalls, and two windows
 * side by side, line by line and bit by bit.
 */
#include "readout/readout.h"

#include <string.h>

#include "windowfacts/rules.h"


/* Each byte in its form from TextAppendLiteral, but for two: the tab is
 * written \t, so that no control byte is left in a line, and a question
 * mark after another stays as it is, since each byte is passed alone. */
void AppendQuotedText(TextBuffer *out, const char *text, uint32_t limit)
{
    // The limit is tested before the byte is read, so text needs its terminating null only when it
    // is shorter than limit.
    for (uint32_t i = 0; i < limit && text[i] != '\0'; i++) {
        if (text[i] == '\t') {
            // The room left, with one byte kept for the terminating null. The tab's two characters
            // go in together or not at all, so the text never ends in half of a \t.
            if (out->capacity - 1 - out->length < 2)
                break;
            TextAppend(out, "\\t");
        } else {
            const char one[2] = {text[i], '\0'};
            uint32_t before = out->length;
            TextAppendLiteral(out, one);
            // A length that did not move is taken as no room left. Going on could put a later,
            // shorter byte after the gap and show a text the caller never had.
            if (out->length == before)
                break;
        }
    }
}

/* ---- Style words ---------------------------------------------------- */

static uint32_t MaskOf(const OptionEntry &row)
{
    // A mask lets a row speak of bits that must be clear as well as of bits that are set. Without
    // one the row speaks only of the bits in its value.
    return row.mask != 0 ? row.mask : row.value;
}

/* Rows of one constant: the same value, the same bits spoken of. */
static bool SameConstant(const OptionEntry &a, const OptionEntry &b)
{
    return a.value == b.value && MaskOf(a) == MaskOf(b);
}

// The masked bits must equal the value, not merely include it: with value 0x40 and mask 0xC0 the
// word 0x40 holds the row and 0xC0 does not. A row with value 0 and no mask is held by every word,
// so AppendStyleWord also asks for a tick on rows of value 0.
static bool Holds(const OptionEntry &row, uint32_t word)
{
    return (word & MaskOf(row)) == row.value;
}

/* The row that names row r's constant on this window: one whose context
 * applies, the ticked one before the others, a first name before a
 * synonym, else the first in the table. */
static int NamingRow(const StyleNames &names, int r)
{
    // Any score beats -1, and row r matches itself, so the result is a valid row whenever r is.
    // Every row of one constant gets the same answer; the loops below rely on this and test
    // NamingRow(names, r) == r to take each constant once.
    int best = r, bestScore = -1;
    for (int i = 0; i < names.count; i++) {
        const OptionEntry &row = names.rows[i];
        if (!SameConstant(row, names.rows[r]))
            continue;
        // A context other than these three applies exactly when the window is not a child.
        bool applies = row.context == NAME_ANYWHERE || row.context == NAME_SYNONYM ||
                       (row.context == NAME_ON_CHILD) == names.child;
        // The weights 4, 2 and 1 rank the rules strictly: an unticked synonym that applies scores
        // 4 and beats a ticked first name that does not, with 2 + 1 = 3. Bit i of ticked belongs
        // to row i.
        int score = (applies ? 4 : 0) + (int)((names.ticked >> i) & 1) * 2 + (row.context != NAME_SYNONYM);
        // The strict comparison leaves a tie with the earlier row of the table.
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

/* The constant's name; with others, its other rows in parentheses. */
static void AppendConstant(TextBuffer *out, const StyleNames &names, int r, bool others)
{
    int primary = NamingRow(names, r);
    TextAppend(out, names.rows[primary].name);
    // join.named stays false until a name is joined, so a constant with a single row gets neither
    // the opening nor the closing parenthesis.
    NameJoin join = {out, "/", false};
    for (int i = 0; others && i < names.count; i++)
        if (i != primary && SameConstant(names.rows[i], names.rows[primary])) {
            if (!join.named)
                TextAppend(out, " (");
            TextJoinName(&join, names.rows[i].name);
        }
    if (join.named)
        TextAppend(out, ")");
}

void AppendBitName(TextBuffer *out, const StyleNames &names, uint32_t bit)
{
    // Both value and mask must be exactly this bit. A row that has the bit as its value but a
    // wider mask also speaks of other bits, so it cannot name the bit alone; with no row left the
    // bit is written as a number, such as 0x00000800.
    for (int r = 0; r < names.count; r++)
        if (names.rows[r].value == bit && MaskOf(names.rows[r]) == bit) {
            AppendConstant(out, names, r, true);
            return;
        }
    TextAppendFormat(out, "0x%08X", (unsigned)bit);
}

/* A part of a combined constant: another constant whose bits are among
 * its own and agree with its value. */
static bool PartOf(const OptionEntry &part, const OptionEntry &whole)
{
    // Excluding the same constant keeps a synonym from counting as a part of its twin; otherwise
    // two rows of one constant would each rule the other out as not the largest. The mask test
    // comes first in meaning: a part of value 0 belongs only if the whole speaks of those bits
    // too.
    return !SameConstant(part, whole) && (MaskOf(part) & ~MaskOf(whole)) == 0 &&
           (whole.value & MaskOf(part)) == part.value;
}

/* " = WS_OVERLAPPED | WS_CAPTION | ...": the largest parts, each once, as
 * the constant's definition spells them: the one of value 0 first, then
 * by value, highest first. */
static void AppendParts(TextBuffer *out, const StyleNames &names, int whole)
{
    const OptionEntry &w = names.rows[whole];
    /* Its parts, each by the row that names it, found once. */
    int parts[32], partCount = 0;
    for (int r = 0; r < names.count && partCount < COUNT_OF(parts); r++)
        if (PartOf(names.rows[r], w) && NamingRow(names, r) == r)
            parts[partCount++] = r;
    const char *separator = " = ";
    // Starts above every possible key. It is 64 bits wide because 1 << 32 does not fit in 32.
    uint64_t below = 1ull << 32;   /* the key of the part written last */
    // Each round picks the highest key below the last one written, so the list comes out sorted
    // without being rearranged. The key falls strictly from round to round, which ends the loop.
    for (;;) {
        int next = -1;
        uint64_t key = 0;
        for (int i = 0; i < partCount; i++) {
            const OptionEntry &row = names.rows[parts[i]];
            // Value 0 takes the key 0xFFFFFFFF to come before the ordinary values, though as a
            // number it is the smallest.
            uint64_t k = row.value == 0 ? (1ull << 32) - 1 : row.value;
            if (k >= below || k < key)
                continue;
            bool largest = true;
            // A part inside another part is left to that one: for a whole of 0x7 with unmasked
            // parts 0x1, 0x3 and 0x4, the output names 0x4 and then 0x3, and 0x1 is dropped. The
            // row itself needs no skipping, since PartOf refuses the same constant.
            for (int j = 0; j < partCount && largest; j++)
                largest = !PartOf(row, names.rows[parts[j]]);
            if (largest) {
                next = parts[i];
                key = k;
            }
        }
        if (next < 0)
            return;
        TextAppend(out, separator);
        AppendConstant(out, names, next, false);
        separator = " | ";
        below = key;
    }
}

int StyleNamingRow(const StyleNames &names, int r)
{
    return NamingRow(names, r);
}

// Applies the same rule for the largest parts as AppendParts, but stores row indices in table
// order instead of writing names by value. It stops at max, so a return value equal to max may
// mean that more parts exist.
int StyleLargestParts(const StyleNames &names, int whole, int *parts, int max)
{
    const OptionEntry &w = names.rows[whole];
    int n = 0;
    for (int r = 0; r < names.count && n < max; r++) {
        if (!PartOf(names.rows[r], w) || NamingRow(names, r) != r)
            continue;
        bool largest = true;
        // Row j stands in the way only if it is another naming row, is itself a part of the whole,
        // and contains row r. Each clause here clears j of one of these conditions.
        for (int j = 0; j < names.count && largest; j++)
            largest = j == r || !PartOf(names.rows[j], w) || NamingRow(names, j) != j ||
                      !PartOf(names.rows[r], names.rows[j]);
        if (largest)
            parts[n++] = r;
    }
    return n;
}

// Tells one bit's life by comparing neighbouring stages: requested, created, shown, now. The
// argument must be a single bit, since several at once would mix their stories. A bit asked for
// and dropped at creation gives two facts, the request and the removal, joined by a comma.
void AppendBitStory(TextBuffer *out, const StyleHistory &h, uint32_t bit)
{
    NameJoin join = {out, ", ", false};
    if (h.requested & bit)
        TextJoinName(&join, "запрошен");
    else if (h.created & bit)
        TextJoinName(&join, "добавлен системой при создании");
    if (h.requested & ~h.created & bit)
        TextJoinName(&join, "снят системой при создании");
    // The exclusive or finds a change between the two stages, and the later word gives its
    // direction.
    if ((h.created ^ h.shown) & bit) {
        TextJoinName(&join, (h.shown & bit) ? "установлен" : "снят");
        // Appended directly rather than joined, so the call belongs to the fact just written and
        // gets no comma before it.
        TextAppendFormat(out, " вызовом ShowWindow(%s)", h.showCommand);
    }
    // For a window not yet shown, WordOf copies the created word into shown. A change made since
    // then is therefore told here and not blamed on ShowWindow.
    if ((h.shown ^ h.now) & bit) {
        TextJoinName(&join, (h.now & bit) ? "установлен" : "снят");
        TextAppend(out, " позже (пользователем или оконным менеджером)");
    }
    // Reached for a bit that is clear in all four words. FormatComparison depends on it: a bit
    // neither window ever had gives equal texts and is skipped.
    if (!join.named)
        TextAppend(out, "нет");
}

/* "; вместе: X" for each combined constant the window now holds, not
 * asked for whole, that this bit completes. */
static void AppendCompleted(TextBuffer *out, const StyleNames &names, const StyleHistory &h, uint32_t bit)
{
    for (int r = 0; r < names.count; r++) {
        const OptionEntry &row = names.rows[r];
        // The value and itself less one share a bit only when two or more bits are set: 0x6 & 0x5
        // is 0x4, but 0x4 & 0x3 is 0. Single bits are thus left out. A constant with two bits
        // nobody asked for is mentioned on the line of each.
        if ((row.value & bit) && (row.value & (row.value - 1)) && NamingRow(names, r) == r && Holds(row, h.now) &&
            !Holds(row, h.requested)) {
            TextAppend(out, "; вместе: ");
            AppendConstant(out, names, r, false);
        }
    }
}

void AppendStyleWord(TextBuffer *out, const StyleNames &names, const StyleHistory &h)
{
    /* The combined constants asked for, the largest first, and the
     * constants of value 0 whose rows were ticked: found in one pass over
     * the rows, then written by their number of bits, in the table's order. */
    int asked[32], askedCount = 0;
    for (int r = 0; r < names.count && askedCount < COUNT_OF(asked); r++) {
        const OptionEntry &row = names.rows[r];
        int bits = __builtin_popcount(row.value);
        // Single bits are left to the second loop. A value of 0 is held whenever its masked bits
        // are clear, which says nothing of intent, so it also needs its tick.
        if (bits != 1 && Holds(row, h.requested) && (bits != 0 || ((names.ticked >> r) & 1)) &&
            NamingRow(names, r) == r)
            asked[askedCount++] = r;
    }
    uint32_t covered = 0;
    // Counting down to 0 inclusive puts the constants of value 0 last; the inner loop keeps table
    // order among equal counts.
    for (int bits = 32; bits >= 0; bits--)
        for (int i = 0; i < askedCount; i++) {
            const OptionEntry &row = names.rows[asked[i]];
            if (__builtin_popcount(row.value) != bits)
                continue;
            TextAppend(out, "    ");
            AppendConstant(out, names, asked[i], true);
            if (bits > 1)
                AppendParts(out, names, asked[i]);
            TextAppend(out, ": запрошен\r\n");
            // Collects the bits already explained by a combined constant, so that the loop below
            // can leave out those that never changed.
            covered |= row.value;
        }
    /* Each bit asked for that they do not hold or that changed, then each
     * bit nobody asked for, lowest first. */
    uint32_t kept = h.requested & h.created & h.shown & h.now;
    // Walks the 32 bits twice: b from 0 to 31 takes the bits asked for, 32 to 63 the rest. Bit 0x8
    // is written at b = 3 if requested and at b = 35 if not.
    for (int b = 0; b < 64; b++) {
        uint32_t bit = 1u << (b & 31);
        // This flag hides the array of the same name above.
        bool asked = (h.requested & bit) != 0;
        // A covered bit is silent only if it was set at all four stages. One that a combined
        // constant asked for and the system removed still gets its own line, or the loss would go
        // untold.
        if (asked != (b < 32) || !((h.requested | h.created | h.shown | h.now) & bit) || (covered & kept & bit))
            continue;
        TextAppend(out, "    ");
        AppendBitName(out, names, bit);
        TextAppend(out, ": ");
        AppendBitStory(out, h, bit);
        if (!(h.requested & bit))
            AppendCompleted(out, names, h, bit);
        TextAppend(out, "\r\n");
    }
}

/* The three words of a window: their rows, and what each was when. */
enum { WORD_CLASS, WORD_STYLE, WORD_EX_STYLE, WORD_COUNT };

// A row outside the table, such as -1, gives a question mark instead of a read out of bounds.
static const char *RowName(const OptionEntry *rows, int count, int32_t row)
{
    return row >= 0 && row < count ? rows[row].name : "?";
}

// Indexed by the WORD_ constants, so the entries must stand in the order of that enum.
static const struct {
    const OptionEntry *rows;
    int count;
    const char *heading;
} Words[WORD_COUNT] = {
    {ClassStyleOptions, CLASS_STYLE_ROWS, "Стиль класса"},
    {WindowStyleOptions, WINDOW_STYLE_ROWS, "Стиль окна"},
    {ExStyleOptions, EX_STYLE_ROWS, "Расширенный стиль"},
};

static void WordOf(int word, const RequestedWindow &r, const ActualWindow &a, StyleNames *names, StyleHistory *h)
{
    names->rows = Words[word].rows;
    names->count = Words[word].count;
    // Taken from the requested window style for all three words, the extended and the class style
    // included. It decides which of several names for one value NamingRow prefers.
    names->child = (r.style & WindowStyleOptions[WINDOW_STYLE_ROW_CHILD].value) != 0;
    // Set before the word is filled in: the braces below read h->showCommand back while replacing
    // the whole structure.
    h->showCommand = RowName(ShowOptions, SHOW_ROWS, r.showRow);
    if (word == WORD_CLASS) {
        // There is only one reading of the class style, and it stands for created, shown and now.
        // The story of a class bit can therefore only be a request or a difference at creation.
        names->ticked = r.classStyleRows;
        *h = {r.classStyle, a.classStyle, a.classStyle, a.classStyle, h->showCommand};
    } else if (word == WORD_STYLE) {
        names->ticked = r.styleRows;
        *h = {r.style, a.createdStyle, a.shownYet ? a.shownStyle : a.createdStyle, a.style, h->showCommand};
    } else {
        names->ticked = r.exStyleRows;
        *h = {r.exStyle, a.createdExStyle, a.shownYet ? a.shownExStyle : a.createdExStyle, a.exStyle, h->showCommand};
    }
}

/* The names of the bits asked for, for a request no window came of. */
static void AppendRequestedWord(TextBuffer *out, int word, const RequestedWindow &r)
{
    ActualWindow none;
    memset(&none, 0, sizeof none);
    StyleNames names;
    StyleHistory h;
    WordOf(word, r, none, &names, &h);
    // Overrides the zeros that WordOf took from the empty window. Left as they were, they would
    // report every requested bit as removed by the system at creation.
    h.created = h.shown = h.now = h.requested;
    AppendStyleWord(out, names, h);
}

/* ---- Pitfalls ------------------------------------------------------- */

static bool DoubleClickWithoutClassStyle(const RequestedWindow &request)
{
    // Whether the option is selected comes from the shared TextOptions table and not from the
    // request, so the answer depends on the table's state at the time of the call.
    return TextOptions[TEXT_ROW_LBUTTONDBLCLK].selected &&
           !(request.classStyle & ClassStyleOptions[CLASS_STYLE_ROW_DBLCLKS].value);
}

static bool ChildWithoutParent(const RequestedWindow &request)
{
    /* With WS_POPUP too the window is a top-level popup: it needs no parent. */
    return IsChildStyle(request.style) && request.parent == 0;
}

static bool PopupWithDefaultSize(const RequestedWindow &request)
{
    // Elements 2 and 3 are the width and the height; either one left to the default is enough.
    return (request.style & WindowStyleOptions[WINDOW_STYLE_ROW_POPUP].value) &&
           ((uint32_t)request.position[2] == POSITION_DEFAULT || (uint32_t)request.position[3] == POSITION_DEFAULT);
}

static bool TransparentTextOnNullBackground(const RequestedWindow &request)
{
    return TextOptions[TEXT_ROW_TRANSPARENT].selected && request.backgroundRow == BACKGROUND_ROW_NULL;
}

static bool ServedByMainWndProc(const RequestedWindow &request)
{
    return request.procedure == PROC_MAIN;
}

static bool ServedByDefWindowProc(const RequestedWindow &request)
{
    return request.procedure == PROC_DEFAULT;
}

// The test sees only the request and never the actual window, so the same table serves an open
// window, a closed one and one that was not created.
struct Pitfall {
    bool (*applies)(const RequestedWindow &request);
    const char *text;
};

// Rows are tried from top to bottom and each that applies is printed, so their order here is the
// order of the hints.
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
    {ServedByMainWndProc,
     "Окно обслуживает MainWndProc, процедура главного окна: закрытие этого окна завершит всю "
     "программу."},
    {ServedByDefWindowProc,
     "Окно обслуживает DefWindowProc: она не вызывает PostQuitMessage, и скомпилированная программа "
     "после закрытия окна продолжит работать без окна."},
};

int AppendPitfalls(TextBuffer *out, const RequestedWindow &request)
{
    int applied = 0;
    for (int p = 0; p < COUNT_OF(Pitfalls); p++) {
        if (!Pitfalls[p].applies(request))
            continue;
        // The heading waits for the first hint that applies; with none, nothing is written and the
        // result is 0.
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
    // A set can name several rows when they share one object: 0x5 gives the names of rows 0 and 2
    // with a slash between them. The bound of 32 keeps the shift within the width of the set.
    NameJoin names = {out, "/", false};
    for (int r = 0; r < count && r < 32; r++)
        if (set & (1u << r))
            TextJoinName(&names, rows[r].name);
    if (!names.named)
        TextAppendFormat(out, "0x%08lX", (unsigned long)handle);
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

static void AppendHandle(TextBuffer *out, uintptr_t handle)
{
    if (handle == 0)
        TextAppend(out, "нет");
    else
        TextAppendFormat(out, "0x%08lX", (unsigned long)handle);
}

/* The class objects: icon, cursor and background, each a row asked for
 * and the rows whose object the class holds. */
static const struct {
    const char *label;
    const OptionEntry *rows;
    int count;
    // Pointers to members let one case of AppendReadoutLine serve all three objects: the row is
    // read from the request, the set and the handle from the actual window.
    int32_t RequestedWindow::*row;
    uint32_t ActualWindow::*set;
    uintptr_t ActualWindow::*handle;
} ClassObjects[] = {
    {"Значок", IconOptions, ICON_ROWS, &RequestedWindow::iconRow, &ActualWindow::iconRows, &ActualWindow::icon},
    {"Курсор", CursorOptions, CURSOR_ROWS, &RequestedWindow::cursorRow, &ActualWindow::cursorRows, &ActualWindow::cursor},
    {"Фон", BackgroundOptions, BACKGROUND_ROWS, &RequestedWindow::backgroundRow, &ActualWindow::backgroundRows,
     &ActualWindow::background},
};

/* The lines of a readout after its style words, each of one fact; the
 * comparison of two windows sets these side by side. */
enum ReadoutLine {
    // The order is the order of output. FormatReadout splits the list at LINE_POSITION to put the
    // window's style words in between, so a line added before it lands among the class's facts and
    // one added after it among the window's.
    LINE_HEADER, LINE_ICON, LINE_CURSOR, LINE_BACKGROUND, LINE_CLASS_MENU, LINE_PROCEDURE,
    LINE_POSITION, LINE_WINDOW_RECT, LINE_CLIENT, LINE_STATE, LINE_PARENT, LINE_OWNER, LINE_MENU,
    LINE_COUNT
};

static void AppendReadoutLine(TextBuffer *out, int line, const RequestedWindow &r, const ActualWindow &a)
{
    static const char *const positionLabels[4] = {"x", "y", "ширина", "высота"};
    // Left, top, right, bottom. The size is found by subtraction: (100, 50) - (420, 290) is 320 x
    // 240.
    const int32_t *w = a.windowRect;
    switch (line) {
    case LINE_HEADER:
        TextAppendFormat(out, "Класс %s, заголовок \"", r.className);
        AppendQuotedText(out, r.caption, TEXT_BUFFER_SIZE);
        TextAppend(out, "\"");
        break;
    case LINE_ICON:
    case LINE_CURSOR:
    case LINE_BACKGROUND: {
        // Works only while the three line constants are consecutive and in the order of
        // ClassObjects.
        const auto &o = ClassObjects[line - LINE_ICON];
        TextAppendFormat(out, "%s: запрошено %s, у класса ", o.label, RowName(o.rows, o.count, r.*o.row));
        AppendRowSet(out, o.rows, o.count, a.*o.set, a.*o.handle);
        break;
    }
    case LINE_CLASS_MENU:
        TextAppendFormat(out, "Меню класса: %s", r.classMenu != NULL ? r.classMenu : "NULL");
        break;
    case LINE_PROCEDURE: {
        const ChoiceEntry *proc = ChosenEntry(WndProcChoices, (uint32_t)r.procedure);
        TextAppendFormat(out, "Оконная процедура: %s, класс %s", proc != NULL ? proc->word : "?", r.className);
        break;
    }
    case LINE_POSITION:
        TextAppend(out, "Положение и размер: запрошено ");
        for (int k = 0; k < 4; k++) {
            if (k > 0)
                TextAppend(out, ", ");
            AppendPosition(out, positionLabels[k], r.position[k]);
        }
        break;
    case LINE_WINDOW_RECT:
        TextAppendFormat(out, "Прямоугольник окна %s: (%d, %d) - (%d, %d), %d x %d",
                         a.rectInParent ? "в клиентских координатах родителя" : "на экране", (int)w[0], (int)w[1],
                         (int)w[2], (int)w[3], (int)(w[2] - w[0]), (int)(w[3] - w[1]));
        break;
    case LINE_CLIENT:
        TextAppendFormat(out, "Клиентская область: %d x %d", (int)(a.clientRect[2] - a.clientRect[0]),
                         (int)(a.clientRect[3] - a.clientRect[1]));
        break;
    case LINE_STATE:
        TextAppendFormat(out, "Видимо: %s, свёрнуто: %s, развёрнуто: %s", YesNo(a.visible), YesNo(a.minimized),
                         YesNo(a.maximized));
        break;
    case LINE_PARENT:
        TextAppendFormat(out, "Родительское окно: запрошено %s (", r.parentLabel);
        AppendHandle(out, r.parent);
        TextAppend(out, "), сейчас ");
        AppendHandle(out, a.parent);
        break;
    case LINE_OWNER:
        TextAppend(out, "Владелец: ");
        AppendHandle(out, a.owner);
        break;
    case LINE_MENU:
        TextAppendFormat(out, "Меню окна: запрошено %s (", r.windowMenuLabel);
        AppendHandle(out, r.windowMenu);
        TextAppendFormat(out, "), у окна меню %s", a.menu != 0 ? "есть" : "нет");
        if (a.menu != 0)
            TextAppendFormat(out, " (0x%08lX)", (unsigned long)a.menu);
        break;
    }
    // Every line gets its line break here, so the cases write none, and AppendIfDifferent can set
    // two finished lines one after the other.
    TextAppend(out, "\r\n");
}

static void AppendWord(TextBuffer *out, int word, const RequestedWindow &r, const ActualWindow &a)
{
    StyleNames names;
    StyleHistory h;
    WordOf(word, r, a, &names, &h);
    TextAppendFormat(out, "%s: запрошено 0x%08X, %s 0x%08X (%s)\r\n", Words[word].heading, (unsigned)h.requested,
                     word == WORD_CLASS ? "у класса" : "сейчас", (unsigned)h.now,
                     word == WORD_CLASS ? "GetClassLong" : "GetWindowLong");
    AppendStyleWord(out, names, h);
}

// The range excludes its end, so two calls that share a boundary neither repeat nor skip a line.
static void AppendLines(TextBuffer *out, int from, int to, const RequestedWindow &r, const ActualWindow &a)
{
    for (int line = from; line < to; line++)
        AppendReadoutLine(out, line, r, a);
}

void FormatReadout(TextBuffer *out, const RequestedWindow &request, const ActualWindow &actual)
{
    TextClear(out);
    TextAppendFormat(out, "Окно 0x%08lX: ", (unsigned long)actual.window);
    AppendReadoutLine(out, LINE_HEADER, request, actual);
    // For a closed window only what the request holds is told: the position asked for and the
    // hints. The style words and handles are left out, as there is no window for them to describe.
    if (!actual.exists) {
        TextAppend(out, "Окно закрыто.\r\n");
        AppendReadoutLine(out, LINE_POSITION, request, actual);
        AppendPitfalls(out, request);
        return;
    }
    AppendWord(out, WORD_CLASS, request, actual);
    AppendLines(out, LINE_ICON, LINE_POSITION, request, actual);
    AppendWord(out, WORD_STYLE, request, actual);
    AppendWord(out, WORD_EX_STYLE, request, actual);
    AppendLines(out, LINE_POSITION, LINE_COUNT, request, actual);
    AppendPitfalls(out, request);
}

/* ---- Two windows side by side ---------------------------------------- */

enum { COMPARED_LINE_CAPACITY = 1200 };

// Each out[k] points into text[k] of the same object, so a plain copy of the structure would go on
// writing into the original's text.
struct ComparedLines {
    char text[2][COMPARED_LINE_CAPACITY];
    TextBuffer out[2];
};

// Must run before each pair of texts; otherwise a new line would be added to the previous one and
// the comparison would cover both.
static void StartCompared(ComparedLines *c)
{
    for (int k = 0; k < 2; k++) {
        c->out[k] = {c->text[k], sizeof c->text[k], 0};
        TextClear(&c->out[k]);
    }
}

/* "    первое: LINE" and "    второе: LINE" when the two lines differ. */
static bool AppendIfDifferent(TextBuffer *out, const ComparedLines &c)
{
    if (strcmp(c.text[0], c.text[1]) == 0)
        return false;
    // The format has no line break of its own: both texts come from AppendReadoutLine and already
    // end in one.
    TextAppendFormat(out, "    первое: %s    второе: %s", c.text[0], c.text[1]);
    return true;
}

/* A window placed where the system chose: both asked for the same
 * position and size, with CW_USEDEFAULT among them. */
static bool PlacedBySystem(const RequestedWindow &a, const RequestedWindow &b)
{
    // Both asking for x by default and the same y, width and height gives true. Both asking for
    // the same fixed numbers gives false, and so does any difference between the two requests.
    bool byDefault = false;
    for (int k = 0; k < 4; k++) {
        if (a.position[k] != b.position[k])
            return false;
        byDefault = byDefault || (uint32_t)a.position[k] == POSITION_DEFAULT;
    }
    return byDefault;
}

void FormatComparison(TextBuffer *out, const RequestedWindow &firstRequest, const ActualWindow &first,
                      const RequestedWindow &secondRequest, const ActualWindow &second)
{
    TextClear(out);
    TextAppendFormat(out, "Сравнение: первое окно 0x%08lX, второе окно 0x%08lX\r\n", (unsigned long)first.window,
                     (unsigned long)second.window);
    if (!first.exists || !second.exists) {
        TextAppend(out, "Сравнить можно только окна, которые существуют.\r\n");
        return;
    }
    const RequestedWindow *r[2] = {&firstRequest, &secondRequest};
    const ActualWindow *a[2] = {&first, &second};
    // Static, so the buffers stay off the stack but are shared by all calls: two comparisons must
    // not run at the same time.
    static ComparedLines c;
    bool differs = false;
    TextAppend(out, "Различия:\r\n");
    bool bySystem = PlacedBySystem(firstRequest, secondRequest);
    for (int line = LINE_HEADER; line < LINE_COUNT; line++) {
        // With equal requests and a default among them, a different rectangle is the system's
        // choice. It is held back for the section at the end and does not count as a difference.
        if (line == LINE_WINDOW_RECT && bySystem)
            continue;
        StartCompared(&c);
        for (int k = 0; k < 2; k++)
            AppendReadoutLine(&c.out[k], line, *r[k], *a[k]);
        // The |= evaluates its right side each time. A short-circuiting || would stop printing
        // lines after the first difference.
        differs |= AppendIfDifferent(out, c);
        if (line != LINE_PROCEDURE)
            continue;
        /* The three words, bit by bit, after the class's lines. */
        for (int word = 0; word < WORD_COUNT; word++) {
            StyleNames names[2];
            StyleHistory h[2];
            for (int k = 0; k < 2; k++)
                WordOf(word, *r[k], *a[k], &names[k], &h[k]);
            for (int b = 0; b < 32; b++) {
                uint32_t bit = 1u << b;
                StartCompared(&c);
                // The stories are compared, not just the final bits: a bit set in both windows
                // still counts as a difference if one asked for it and the other got it from the
                // system.
                for (int k = 0; k < 2; k++)
                    AppendBitStory(&c.out[k], h[k], bit);
                if (strcmp(c.text[0], c.text[1]) == 0)
                    continue;
                TextAppendFormat(out, "    %s, ", Words[word].heading);
                // The line has room for one name, chosen by the second window's ticks and by
                // whether it is a child.
                AppendBitName(out, names[1], bit);
                TextAppendFormat(out, ": у первого %s; у второго %s\r\n", c.text[0], c.text[1]);
                differs = true;
            }
        }
    }
    if (!differs)
        TextAppend(out, "    нет\r\n");
    if (!bySystem)
        return;
    StartCompared(&c);
    for (int k = 0; k < 2; k++)
        AppendReadoutLine(&c.out[k], LINE_WINDOW_RECT, *r[k], *a[k]);
    TextAppend(out, "Размещение, выбранное системой (CW_USEDEFAULT), а не параметрами:\r\n");
    if (!AppendIfDifferent(out, c))
        TextAppend(out, "    одинаковое\r\n");
}

void FormatCreationFailure(TextBuffer *out, const RequestedWindow &request, uint32_t error,
                           const char *systemText)
{
    // Stands in for the window that does not exist. Of the readout lines only the header and the
    // position are used with it, and both read the request alone, so its zeros are never shown.
    ActualWindow none;
    memset(&none, 0, sizeof none);
    TextClear(out);
    AppendReadoutLine(out, LINE_HEADER, request, none);
    TextAppendFormat(out, "Окно не создано: CreateWindowEx вернула NULL, GetLastError() = %u.\r\n", (unsigned)error);
    TextAppendFormat(out, "Сообщение системы: %s", systemText != NULL ? systemText : "");
    // System messages often bring their own line break, so one is added only when missing, as with
    // a null or empty text. The length test comes first, so that the comparison never starts
    // before the buffer.
    if (out->length < 2 || strcmp(out->text + out->length - 2, "\r\n") != 0)
        TextAppend(out, "\r\n");
    for (int word = 0; word < WORD_COUNT; word++) {
        TextAppendFormat(out, "%s: запрошено 0x%08X\r\n", Words[word].heading,
                         (unsigned)(word == WORD_CLASS ? request.classStyle
                                    : word == WORD_STYLE ? request.style : request.exStyle));
        AppendRequestedWord(out, word, request);
    }
    AppendReadoutLine(out, LINE_POSITION, request, none);
    // Written out here because LINE_PARENT would also state the present parent, which a window
    // never created does not have.
    TextAppendFormat(out, "Родительское окно: запрошено %s (", request.parentLabel);
    AppendHandle(out, request.parent);
    TextAppend(out, ")\r\n");
    AppendPitfalls(out, request);
}
