/* decide.cpp: what a window is, as far as the conditions ask: decided from
 * the settings by the rules the system follows (windowfacts/), or read from
 * the facts of a live window (see exercise.h).
 */
#include "exercise/exercise.h"

#include <string.h>

#include "exercise/internal.h"
#include "settings/options.h"
#include "windowfacts/rules.h"

static uint32_t SelectedBits(const OptionEntry *rows, const int32_t *selected, int count)
{
    uint32_t word = 0;
    for (int r = 0; r < count; r++)
        if (selected[r])
            word |= rows[r].value;
    return word;
}

static int32_t SelectedRow(const int32_t *selected, int count)
{
    for (int r = 0; r < count; r++)
        if (selected[r])
            return r;
    return FACT_UNDECIDED;
}

/* The rows whose object is the one of row r: the same row, or rows of one
 * kind (stock brushes, system colours) with the same value. */
static int32_t RowsOfObject(const OptionEntry *rows, int count, int32_t r, int32_t lastStock)
{
    if (r < 0)
        return FACT_UNDECIDED;
    int32_t set = 1 << r;
    for (int i = 1; i < count && r > 0; i++)
        if (rows[i].value == rows[r].value && (i <= lastStock) == (r <= lastStock))
            set |= 1 << i;
    return set;
}

/* The WindowMenuChoices row of a menu by its resource name, which the
 * system matches without regard to case; FACT_NO_ROW when none. */
static int32_t MenuOfName(const char *name)
{
    for (int32_t i = 0; name != 0 && i < WindowMenuChoices.count; i++) {
        const char *own = WindowMenuChoices.rows[i].name;
        uint32_t k = 0;
        while (own != 0 && own[k] != '\0' && (own[k] | 0x20) == (name[k] | 0x20))
            k++;
        if (own != 0 && own[k] == '\0' && name[k] == '\0')
            return i;
    }
    return FACT_NO_ROW;
}

void DecideWindowFacts(const SettingsImage &image, ExerciseFacts *facts)
{
    memset(facts, 0, sizeof *facts);
    WindowAsk ask;
    AskOfSettings(image, &ask);
    const WindowRule *refusing = RefusingRule(ask);
    if (refusing != 0) {
        /* No window: nothing of it can be met. */
        facts->refusal = refusing->reason;
        return;
    }
    uint32_t exStyle;
    CreatedWords(ask, &facts->words[1], &exStyle);
    ShownStyle(ask, &facts->words[1], &facts->unknownBits[1]);
    facts->words[2] = exStyle;
    int32_t *index = facts->index;
    /* A window of the main program's class has that class's fields; one
     * of ExperimentalClass the class settings'. */
    const ChoiceEntry *cls = ChosenEntry(WindowClassChoices, (uint32_t)image.classChoice);
    bool mainClass = cls != 0 && strcmp(cls->name, MainClassName) == 0;
    int32_t icon = mainClass ? MainClass.iconRow : SelectedRow(image.icons, ICON_ROWS);
    int32_t cursor = mainClass ? MainClass.cursorRow : SelectedRow(image.cursors, CURSOR_ROWS);
    int32_t background = mainClass ? MainClass.backgroundRow : SelectedRow(image.backgrounds, BACKGROUND_ROWS);
    facts->words[0] = mainClass ? MainClass.style : SelectedBits(ClassStyleOptions, image.classStyles, CLASS_STYLE_ROWS);
    if (cls == 0)
        facts->unknownBits[0] = 0xFFFFFFFFu;
    index[FACT_ICON - FACT_ICON] = RowsOfObject(IconOptions, ICON_ROWS, icon, ICON_ROWS);
    index[FACT_CURSOR - FACT_ICON] = RowsOfObject(CursorOptions, CURSOR_ROWS, cursor, CURSOR_ROWS);
    index[FACT_BACKGROUND - FACT_ICON] =
        RowsOfObject(BackgroundOptions, BACKGROUND_ROWS, background, BACKGROUND_ROW_LAST_STOCK);
    /* A child has no menu; another window the one it is given, or else
     * its class's. */
    int32_t classMenu = mainClass ? MenuOfName(MainClass.menuName) : image.classMenuChoice;
    index[FACT_MENU - FACT_ICON] = IsChildStyle(ask.style) ? 0 : image.windowMenuChoice != 0 ? image.windowMenuChoice : classMenu;
    index[FACT_WNDPROC - FACT_ICON] = mainClass ? MainClass.procedure : image.wndProcChoice;
    index[FACT_PARENT - FACT_ICON] = AttachedChoice(ask);
    index[FACT_STATE - FACT_ICON] = ShownState(ask);
    index[FACT_EVENT - FACT_ICON] = SelectedRow(image.events, 4);
    if (cls == 0)
        for (int f = FACT_ICON; f <= FACT_WNDPROC; f++)
            if (f != FACT_MENU || image.windowMenuChoice == 0)
                index[f - FACT_ICON] = FACT_UNDECIDED;
    for (int d = 0; d < 2; d++)
        facts->size[d] = ShownSize(ask, d);
    facts->caption = image.caption;
    facts->text = image.text;
}

/* The row of a list whose label is this; FACT_NO_ROW when none. */
static int32_t ChoiceOf(const ChoiceList &list, const char *label)
{
    for (int32_t i = 0; i < list.count; i++)
        if (label != 0 && list.rows[i].label != 0 && strcmp(list.rows[i].label, label) == 0)
            return i;
    return FACT_NO_ROW;
}

void LiveWindowFacts(const ActualWindow &actual, const RequestedWindow &request, const SettingsImage &committed,
                     const char *caption, ExerciseFacts *facts)
{
    memset(facts, 0, sizeof *facts);
    facts->words[0] = actual.classStyle;
    facts->words[1] = actual.style;
    facts->words[2] = actual.exStyle;
    int32_t *index = facts->index;
    index[FACT_ICON - FACT_ICON] = (int32_t)actual.iconRows;
    index[FACT_CURSOR - FACT_ICON] = (int32_t)actual.cursorRows;
    index[FACT_BACKGROUND - FACT_ICON] = (int32_t)actual.backgroundRows;
    /* A menu is the one asked for the window, or else its class's. */
    int32_t menu = ChoiceOf(WindowMenuChoices, request.windowMenuLabel);
    if (menu == 0)
        menu = request.classMenu != 0 ? MenuOfName(request.classMenu) : 0;
    index[FACT_MENU - FACT_ICON] = actual.menu == 0 ? 0 : menu;
    index[FACT_WNDPROC - FACT_ICON] = request.procedure;
    /* The parent of a child, the owner of any other window, as the row of
     * the choice that stood for that window. */
    uintptr_t parent = IsChildStyle(actual.style) ? actual.parent : actual.owner;
    int32_t attached = parent == 0 ? 0 : parent == request.parent ? ChoiceOf(ParentChoices, request.parentLabel)
                                                                   : FACT_NO_ROW;
    for (int32_t i = 0; attached == FACT_NO_ROW && i < ParentChoices.count && i < 4; i++)
        if (request.choiceWindows[i] == parent)
            attached = i;
    index[FACT_PARENT - FACT_ICON] = attached;
    index[FACT_STATE - FACT_ICON] = !actual.visible ? STATE_HIDDEN
                                    : actual.minimized ? STATE_MINIMIZED
                                    : actual.maximized ? STATE_MAXIMIZED
                                                       : STATE_NORMAL;
    index[FACT_EVENT - FACT_ICON] = SelectedRow(committed.events, 4);
    facts->size[0] = actual.windowRect[2] - actual.windowRect[0];
    facts->size[1] = actual.windowRect[3] - actual.windowRect[1];
    facts->caption = caption;
    facts->text = committed.text;
}

