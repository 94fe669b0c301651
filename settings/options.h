/* options.h: the option tables and the settings store.
 *
 * Every group of options is a fixed array of OptionEntry rows. A row names
 * one Win32 constant (its value and the name the generated source spells),
 * or binds one scalar setting, and carries the id of the dialog control that
 * shows it. The tables are at once the committed settings (the selected and
 * value fields), the binding of the dialog pages and the words of the
 * generated program. Rows are told apart by index, never by value.
 *
 * Beside the tables: the two committed text buffers, the WorkingCopy that an
 * open parameter dialog edits, the dialog and page state, and the committed
 * settings of all three dialogs taken or put back as one value.
 * Portable code: no window-system header is needed here.
 */
#ifndef LUMEVRA_SETTINGS_OPTIONS_H
#define LUMEVRA_SETTINGS_OPTIONS_H

#include <stdint.h>

/* Where the name of a style constant applies: a bit that two rows share
 * with different meanings (WS_GROUP and WS_MINIMIZEBOX), and the second
 * name of a constant (WS_SIZEBOX beside WS_THICKFRAME), which names it
 * first only where the student ticked it. */
enum NameContext {
    NAME_ANYWHERE = 0,
    NAME_ON_CHILD = 1,    /* the bit means this on a WS_CHILD window */
    NAME_OFF_CHILD = 2,   /* and this on any other */
    NAME_SYNONYM = 3
};

struct OptionEntry {
    int32_t selected;    /* 1 when the row is chosen; 0 in scalar rows */
    int32_t controlId;   /* the dialog control that shows the row */
    uint32_t value;      /* the constant's value, or the bound scalar */
    const char *name;    /* the constant's name; a text buffer; or null */
    /* Style rows: the bits the constant speaks of, where they are more than
     * its value (WS_OVERLAPPED is 0 and says "neither WS_POPUP nor
     * WS_CHILD"); 0: the value's own bits. A word holds the constant when
     * (word & mask) == value. */
    uint32_t mask = 0;
    int32_t context = NAME_ANYWHERE;   /* a NameContext */
};

/* How a table's rows are shown and chosen. */
enum OptionKind {
    MultiSelect,   /* check boxes, any number of rows selected */
    SingleChoice,  /* one group of auto radio buttons */
    ScalarBinding  /* edit fields, combo boxes and drop-down lists */
};

/* A table as the dialogs, tooltips and tests walk it. */
struct OptionTable {
    OptionEntry *rows;
    int32_t count;
    int32_t tooltipBase;   /* string id of row 0's tooltip; 0: none */
    OptionKind kind;
    const char *label;     /* the table's own name, for messages */
};

/* The count of a table's rows (of any array's elements), for the tables
 * of every folder. */
#define COUNT_OF(a) (int)(sizeof(a) / sizeof((a)[0]))

/* Row counts, fixed for the life of the program. */
enum {
    CLASS_STYLE_ROWS = 11,
    ICON_ROWS = 10,
    CURSOR_ROWS = 14,
    CLASS_CHOICE_ROWS = 2,
    BACKGROUND_ROWS = 27,
    WINDOW_STYLE_ROWS = 26,
    EX_STYLE_ROWS = 21,
    WINDOW_CHOICE_ROWS = 8,
    SHOW_ROWS = 12,
    TEXT_ROWS = 9,
    OPTION_TABLE_COUNT = 10
};

/* Rows of the scalar tables. */
enum ClassChoiceRow { CLASS_CHOICE_WNDPROC = 0, CLASS_CHOICE_MENU = 1 };
enum WindowChoiceRow {
    WINDOW_CHOICE_X = 0, WINDOW_CHOICE_Y, WINDOW_CHOICE_WIDTH, WINDOW_CHOICE_HEIGHT,
    WINDOW_CHOICE_CAPTION, WINDOW_CHOICE_MENU, WINDOW_CHOICE_PARENT, WINDOW_CHOICE_CLASS
};
enum TextRow {
    TEXT_ROW_TEXT = 0, TEXT_ROW_X, TEXT_ROW_Y, TEXT_ROW_OPAQUE, TEXT_ROW_TRANSPARENT,
    TEXT_ROW_NO_EVENT, TEXT_ROW_PAINT, TEXT_ROW_LBUTTONDOWN, TEXT_ROW_LBUTTONDBLCLK
};

/* Meaningful rows of the single-choice tables. */
enum {
    ICON_ROW_NULL = 0, ICON_ROW_APPLICATION = 1,
    CURSOR_ROW_NULL = 0, CURSOR_ROW_ARROW = 2,
    BACKGROUND_ROW_NULL = 0, BACKGROUND_ROW_LAST_STOCK = 7, BACKGROUND_ROW_WHITE = 7,
    SHOW_ROW_HIDE = 0, SHOW_ROW_MAXIMIZE = 1, SHOW_ROW_MINIMIZE = 2, SHOW_ROW_RESTORE = 3, SHOW_ROW_SHOW = 4,
    SHOW_ROW_SHOWDEFAULT = 5, SHOW_ROW_SHOWMAXIMIZED = 6, SHOW_ROW_SHOWMINIMIZED = 7, SHOW_ROW_SHOWMINNOACTIVE = 8,
    SHOW_ROW_SHOWNA = 9, SHOW_ROW_SHOWNOACTIVATE = 10, SHOW_ROW_SHOWNORMAL = 11
};

/* The rows of the style tables that the code speaks of (the rules of the
 * window system in windowfacts/, the readout's pitfalls), by their place in
 * ClassStyleOptions, WindowStyleOptions and ExStyleOptions: a bit's value
 * is its row's, never a copy. */
enum { CLASS_STYLE_ROW_DBLCLKS = 3 };
enum {
    WINDOW_STYLE_ROW_BORDER = 0, WINDOW_STYLE_ROW_CAPTION = 1, WINDOW_STYLE_ROW_CHILD = 2,
    WINDOW_STYLE_ROW_CLIPSIBLINGS = 4, WINDOW_STYLE_ROW_DLGFRAME = 6, WINDOW_STYLE_ROW_MAXIMIZE = 10,
    WINDOW_STYLE_ROW_MINIMIZE = 12, WINDOW_STYLE_ROW_OVERLAPPEDWINDOW = 15, WINDOW_STYLE_ROW_POPUP = 16,
    WINDOW_STYLE_ROW_THICKFRAME = 21, WINDOW_STYLE_ROW_VISIBLE = 24
};
enum {
    EX_STYLE_ROW_CLIENTEDGE = 2, EX_STYLE_ROW_DLGMODALFRAME = 5, EX_STYLE_ROW_MDICHILD = 9,
    EX_STYLE_ROW_STATICEDGE = 16, EX_STYLE_ROW_TOPMOST = 18, EX_STYLE_ROW_WINDOWEDGE = 20
};

/* The special position value and the text that stands for it. */
#define POSITION_DEFAULT 0x80000000u
extern const char PositionDefaultName[];   /* "CW_USEDEFAULT" */

/* The ten option tables: the committed state. */
extern OptionEntry ClassStyleOptions[CLASS_STYLE_ROWS];
extern OptionEntry IconOptions[ICON_ROWS];
extern OptionEntry CursorOptions[CURSOR_ROWS];
extern OptionEntry ClassChoiceOptions[CLASS_CHOICE_ROWS];
extern OptionEntry BackgroundOptions[BACKGROUND_ROWS];
extern OptionEntry WindowStyleOptions[WINDOW_STYLE_ROWS];
extern OptionEntry ExStyleOptions[EX_STYLE_ROWS];
extern OptionEntry WindowChoiceOptions[WINDOW_CHOICE_ROWS];
extern OptionEntry ShowOptions[SHOW_ROWS];
extern OptionEntry TextOptions[TEXT_ROWS];

/* All ten, in the order above, for code that walks every table. */
extern const OptionTable OptionTables[OPTION_TABLE_COUNT];

/* The table whose rows these are, or null. */
const OptionTable *OptionTableOf(const OptionEntry *rows);

/* The committed texts: caption of created windows, text they draw. */
enum { TEXT_BUFFER_SIZE = 1024, TEXT_READ_LIMIT = 256 };
extern char committedCaption[TEXT_BUFFER_SIZE];
extern char committedText[TEXT_BUFFER_SIZE];
extern const char DefaultCaption[];   /* "Настраиваемое окно" */

/* ---- Choice lists ----------------------------------------------------
 * The drop-down lists of the pages hold choices rather than constants. One
 * ChoiceList per list; its row i is list item i, and holds everything about
 * that choice: the item's label, the text the generated program spells for
 * it, the menu or class name it applies, the procedure or window it stands
 * for, whether it is the EXPERIMENTAL menu, and the one word of the
 * generated program that names it in a settings file. The dialog's list,
 * the fragment builders, the window-menu refresh, the start-up values and
 * the settings files all read these rows. */
struct ChoiceEntry {
    const char *label;       /* the list item */
    const char *line;        /* what the generated source spells; null: the name */
    const char *word;        /* the choice's one word, as a settings file spells it */
    const char *name;        /* the menu or class name applied; null: none */
    int32_t target;          /* WindowProcedureChoice or WindowChoiceTarget */
    int32_t experimental;    /* 1: the menu EXPERIMENTAL */
};

struct ChoiceList {
    const ChoiceEntry *rows;
    int32_t count;
};

/* The three window procedures a class may be given. */
enum WindowProcedureChoice {
    PROC_EXPERIMENTAL = 0,  /* ExperimentalWndProc */
    PROC_DEFAULT = 1,       /* DefWindowProc */
    PROC_MAIN = 2,          /* MainWndProc */
    PROC_CHOICES = 3
};

/* The windows a parent choice stands for. */
enum WindowChoiceTarget {
    TARGET_NO_WINDOW = 0,
    TARGET_EDIT_WINDOW,     /* the SourceViewer, hEditWnd */
    TARGET_MAIN_WINDOW      /* the main window, hMainWnd */
};

extern const ChoiceList WndProcChoices;      /* ClassChoiceOptions row 0 */
extern const ChoiceList ClassMenuChoices;    /* ClassChoiceOptions row 1 */
extern const ChoiceList WindowMenuChoices;   /* WindowChoiceOptions row 5 */
extern const ChoiceList ParentChoices;       /* WindowChoiceOptions row 6 */
extern const ChoiceList WindowClassChoices;  /* WindowChoiceOptions row 7 */

/* The row a committed choice index names, or null when the index is none
 * of the list's. */
const ChoiceEntry *ChosenEntry(const ChoiceList &list, uint32_t index);

extern const char ExperimentalClassName[];   /* "ExperimentalClass" */
extern const char MainClassName[];           /* "MainWndClass" */

/* What MainWndClass, the main window's class, is registered with: its
 * class style, the rows of the option tables of its objects, its menu's
 * resource name and its procedure. A window made of it has these, whatever
 * the class settings say. */
struct MainClassRows {
    uint32_t style;
    int32_t iconRow;
    int32_t cursorRow;
    int32_t backgroundRow;
    const char *menuName;
    int32_t procedure;       /* WindowProcedureChoice */
};
extern const MainClassRows MainClass;

/* The parameter dialogs, by the control ids of their tab controls. */
enum ParamDialogKind {
    NoDialog = 0,
    WindowDialog = 1158,
    ClassDialog = 1159,
    DisplayDialog = 1160
};

/* The values that an open dialog edits, one set per dialog. Flags are 0 or 1,
 * choices are list indices. The members of the three dialogs are disjoint. */
struct WorkingCopyRecord {
    /* ClassDialog */
    int32_t classStyles[CLASS_STYLE_ROWS];
    int32_t icons[ICON_ROWS];
    int32_t cursors[CURSOR_ROWS];
    int32_t wndProcChoice;
    int32_t classMenuChoice;
    int32_t backgrounds[BACKGROUND_ROWS];
    /* WindowDialog */
    int32_t windowStyles[WINDOW_STYLE_ROWS];
    int32_t exStyles[EX_STYLE_ROWS];
    int32_t position[4];              /* x, y, width, height */
    char caption[TEXT_BUFFER_SIZE];
    int32_t windowMenuChoice;
    int32_t parentChoice;
    int32_t classChoice;
    /* DisplayDialog */
    int32_t showCommands[SHOW_ROWS];
    char text[TEXT_BUFFER_SIZE];
    int32_t textX;
    int32_t textY;
    int32_t opaque;
    int32_t transparent;
    int32_t events[4];                /* none, WM_PAINT, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK */
};

extern WorkingCopyRecord WorkingCopy;
extern ParamDialogKind activeDialog;  /* the dialog open or about to open */
extern int32_t currentPage;           /* page shown in the open dialog */
extern int32_t rememberedPage[3];     /* per dialog, see DialogIndex */

/* ---- Bindings ----------------------------------------------------------
 * The one table that binds table rows to WorkingCopy members. Each entry is
 * one group of a page's controls: the rows it shows (and so their control
 * ids), the working values that mirror them, and how they are shown. The
 * snapshot and the copy-back walk the entries of a dialog; a page is filled
 * and read by walking the entries of its dialog and page, in table order. */
enum BindingKind {
    BIND_CHECKBOXES,     /* one check box per row; flags */
    BIND_RADIOGROUP,     /* one auto radio group over the rows; flags */
    BIND_BACKGROUNDMODE, /* the opaque / transparent radio pair; two flags */
    BIND_DROPLIST,       /* a drop-down list of choices; index = value */
    BIND_POSITIONTEXT,   /* the texts of the position combo boxes; values */
    BIND_POSITIONITEM,   /* their single list item "CW_USEDEFAULT"; no value */
    BIND_NUMBER,         /* an edit field holding a signed number; value */
    BIND_TEXT            /* an edit field holding a text; the row's buffer */
};

struct WorkingBinding {
    ParamDialogKind dialog;
    int32_t page;                /* index of the page in its dialog */
    BindingKind kind;
    OptionEntry *rows;           /* the first bound row */
    int32_t count;               /* rows bound, from the first */
    int32_t *values;             /* flags or scalars, one per row */
    char *text;                  /* BIND_TEXT: the working text buffer */
    const ChoiceList *choices;   /* BIND_DROPLIST: the list's items */
};

enum { WORKING_BINDING_COUNT = 20 };
extern const WorkingBinding WorkingBindings[WORKING_BINDING_COUNT];

/* The binding that shows a row on a page (never the position combo boxes'
 * "CW_USEDEFAULT" item), or null for a row no page shows. */
const WorkingBinding *BindingOfRow(const OptionEntry *row);

/* Where a binding's working values (its text) lie in another record of the
 * WorkingCopy's layout, such as an image: at the same offsets. */
int32_t *BoundValuesIn(WorkingCopyRecord *record, const WorkingBinding &b);
char *BoundTextIn(WorkingCopyRecord *record, const WorkingBinding &b);

/* Index of a dialog in rememberedPage: 0 class, 1 window, 2 display;
 * -1 for any other value. */
int DialogIndex(ParamDialogKind kind);

/* Fills every table with its defaults. The start-up program text is built
 * from them afterwards (BuildStartupSource, codegen/source.h). */
void InitSettings();

/* Copies the committed state of activeDialog into the WorkingCopy and starts
 * the dialog on its remembered page. */
void SnapshotSettings();

/* The copy-back step of a commit: the WorkingCopy of activeDialog into the
 * committed state (the exact reverse of the snapshot, page index aside). */
void CopyBackSettings();

/* ---- The settings as one value ----------------------------------------
 * A SettingsImage holds the values of all three dialogs at once, in the
 * layout of the WorkingCopy. What handles the settings whole (settings
 * files, print mode, the opening of a file) reads and writes the committed
 * state through it, without going through activeDialog or the WorkingCopy;
 * the dialogs keep their own snapshot and copy-back of one dialog. */
typedef WorkingCopyRecord SettingsImage;

/* The committed settings of the three dialogs. */
void CommittedSettingsImage(SettingsImage *image);

/* The settings as the program starts with them, the values InitSettings
 * commits. The committed settings are left as they are. */
void StartupSettingsImage(SettingsImage *image);

/* The copy-back step of all three dialogs at once: every value of image
 * into the committed state. The pages are not remembered. */
void CopyBackSettingsImage(const SettingsImage &image);

/* Copies a zero-terminated text into a TEXT_BUFFER_SIZE buffer, stopping at
 * its terminating zero and never past the buffer. */
void CopySettingText(char *to, const char *from);

#endif
