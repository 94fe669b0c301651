/* options.cpp: the rows of the ten option tables, the committed texts, the
 * WorkingCopy, the choice lists, the binding table, and the operations on
 * them: InitSettings (defaults), SnapshotSettings (committed -> working)
 * and CopyBackSettings (working -> committed) of one dialog, and the same
 * two moves of all three dialogs to and from a SettingsImage, with the
 * image of the start-up settings. Each table row holds a
 * control id, a value and a name; the rows' selected fields and the scalar
 * rows' values are the settings.
 */
#include "settings/options.h"

#include <stddef.h>
#include <string.h>

#include "resources/resource.h"

// Keeps the program's settings in static tables and moves them to and from flat records. A setting
// lives in a row's selected flag, in its value, or in a text buffer its name points at;
// WorkingBindings pairs those rows with fields of WorkingCopy. MoveBoundValues walks the bindings
// in either direction, for the active dialog or for all three, and the snapshot, copy-back and
// image functions are thin calls of it. InitSettings must run first, because until then no option
// is selected and the committed texts are empty. The choice lists turn a stored index into
// generated code and a run-time value.
const char PositionDefaultName[] = "CW_USEDEFAULT";
const char DefaultCaption[] = "Настраиваемое окно";
static const char DefaultText[] = "Выводимый текст";

// The caption row of WindowChoiceOptions points at this buffer through its name, and the text row
// of TextOptions points at the next one. CommittedBuffer writes through those pointers, so both
// must stay writable and of TEXT_BUFFER_SIZE bytes.
char committedCaption[TEXT_BUFFER_SIZE];
char committedText[TEXT_BUFFER_SIZE];

// The bindings hold addresses inside this object, and BoundValuesIn and BoundTextIn use its start
// as the origin for offsets into other records of the same type.
WorkingCopyRecord WorkingCopy;
// Selects whose bindings SnapshotSettings and CopyBackSettings move, so it must be set before
// either is called; both do nothing while it names no dialog.
ParamDialogKind activeDialog;
int32_t currentPage;
// Indexed by DialogIndex: class, window, display. SnapshotSettings copies the dialog's entry into
// currentPage.
int32_t rememberedPage[3];

// The position of a row is its identity in the working copy: row i is moved to and from
// classStyles[i]. Inserting or reordering rows therefore shifts what an existing SettingsImage
// means. The same holds for the other tables of check boxes and radio buttons.
OptionEntry ClassStyleOptions[CLASS_STYLE_ROWS] = {
    {0, IDC_CS_BYTEALIGNCLIENT,        0x1000u,    "CS_BYTEALIGNCLIENT"},
    {0, IDC_CS_BYTEALIGNWINDOW,        0x2000u,    "CS_BYTEALIGNWINDOW"},
    {0, IDC_CS_CLASSDC,                0x40u,      "CS_CLASSDC"},
    {0, IDC_CS_DBLCLKS,                0x8u,       "CS_DBLCLKS"},
    {0, IDC_CS_GLOBALCLASS,            0x4000u,    "CS_GLOBALCLASS"},
    {0, IDC_CS_HREDRAW,                0x2u,       "CS_HREDRAW"},
    {0, IDC_CS_NOCLOSE,                0x200u,     "CS_NOCLOSE"},
    {0, IDC_CS_OWNDC,                  0x20u,      "CS_OWNDC"},
    {0, IDC_CS_PARENTDC,               0x80u,      "CS_PARENTDC"},
    {0, IDC_CS_SAVEBITS,               0x800u,     "CS_SAVEBITS"},
    {0, IDC_CS_VREDRAW,                0x1u,       "CS_VREDRAW"},
};

// Several names share a value, as IDI_ERROR and IDI_HAND do with 32513, so a value alone does not
// tell which row was chosen; the selected flag does.
OptionEntry IconOptions[ICON_ROWS] = {
    {0, IDC_ICON_NULL,                 0u,         "NULL"},
    {0, IDC_IDI_APPLICATION,           32512u,     "IDI_APPLICATION"},
    {0, IDC_IDI_ASTERISK,              32516u,     "IDI_ASTERISK"},
    {0, IDC_IDI_ERROR,                 32513u,     "IDI_ERROR"},
    {0, IDC_IDI_EXCLAMATION,           32515u,     "IDI_EXCLAMATION"},
    {0, IDC_IDI_HAND,                  32513u,     "IDI_HAND"},
    {0, IDC_IDI_INFORMATION,           32516u,     "IDI_INFORMATION"},
    {0, IDC_IDI_QUESTION,              32514u,     "IDI_QUESTION"},
    {0, IDC_IDI_WARNING,               32515u,     "IDI_WARNING"},
    {0, IDC_IDI_WINLOGO,               32517u,     "IDI_WINLOGO"},
};

// The values are the ordinals of the system cursors. Some equal icon ordinals (32512 is both
// IDC_ARROW and IDI_APPLICATION), so a value means something only together with its table.
OptionEntry CursorOptions[CURSOR_ROWS] = {
    {0, IDC_CURSOR_NULL,               0u,         "NULL"},
    {0, IDC_IDC_APPSTARTING,           32650u,     "IDC_APPSTARTING"},
    {0, IDC_IDC_ARROW,                 32512u,     "IDC_ARROW"},
    {0, IDC_IDC_CROSS,                 32515u,     "IDC_CROSS"},
    {0, IDC_IDC_HELP,                  32651u,     "IDC_HELP"},
    {0, IDC_IDC_IBEAM,                 32513u,     "IDC_IBEAM"},
    {0, IDC_IDC_NO,                    32648u,     "IDC_NO"},
    {0, IDC_IDC_SIZEALL,               32646u,     "IDC_SIZEALL"},
    {0, IDC_IDC_SIZENESW,              32643u,     "IDC_SIZENESW"},
    {0, IDC_IDC_SIZENS,                32645u,     "IDC_SIZENS"},
    {0, IDC_IDC_SIZENWSE,              32642u,     "IDC_SIZENWSE"},
    {0, IDC_IDC_SIZEWE,                32644u,     "IDC_SIZEWE"},
    {0, IDC_IDC_UPARROW,               32516u,     "IDC_UPARROW"},
    {0, IDC_IDC_WAIT,                  32514u,     "IDC_WAIT"},
};

// Three kinds of row share this table: NULL, stock brushes and system colours, and their numbers
// overlap. Value 0 is NULL, WHITE_BRUSH and COLOR_SCROLLBAR, so code using a row must know its
// kind as well as its value. The colour rows hold the plain index, without the 1 that Windows
// wants added when a colour stands as a class background.
OptionEntry BackgroundOptions[BACKGROUND_ROWS] = {
    {0, IDC_BG_NULL,                   0u,         "NULL"},
    {0, IDC_BLACK_BRUSH,               4u,         "BLACK_BRUSH"},
    {0, IDC_DKGRAY_BRUSH,              3u,         "DKGRAY_BRUSH"},
    {0, IDC_GRAY_BRUSH,                2u,         "GRAY_BRUSH"},
    {0, IDC_HOLLOW_BRUSH,              5u,         "HOLLOW_BRUSH"},
    {0, IDC_LTGRAY_BRUSH,              1u,         "LTGRAY_BRUSH"},
    {0, IDC_NULL_BRUSH,                5u,         "NULL_BRUSH"},
    {0, IDC_WHITE_BRUSH,               0u,         "WHITE_BRUSH"},
    {0, IDC_COLOR_ACTIVEBORDER,        10u,        "COLOR_ACTIVEBORDER"},
    {0, IDC_COLOR_ACTIVECAPTION,       2u,         "COLOR_ACTIVECAPTION"},
    {0, IDC_COLOR_APPWORKSPACE,        12u,        "COLOR_APPWORKSPACE"},
    {0, IDC_COLOR_BACKGROUND,          1u,         "COLOR_BACKGROUND"},
    {0, IDC_COLOR_BTNFACE,             15u,        "COLOR_BTNFACE"},
    {0, IDC_COLOR_BTNSHADOW,           16u,        "COLOR_BTNSHADOW"},
    {0, IDC_COLOR_BTNTEXT,             18u,        "COLOR_BTNTEXT"},
    {0, IDC_COLOR_CAPTIONTEXT,         9u,         "COLOR_CAPTIONTEXT"},
    {0, IDC_COLOR_GRAYTEXT,            17u,        "COLOR_GRAYTEXT"},
    {0, IDC_COLOR_HIGHLIGHT,           13u,        "COLOR_HIGHLIGHT"},
    {0, IDC_COLOR_HIGHLIGHTTEXT,       14u,        "COLOR_HIGHLIGHTTEXT"},
    {0, IDC_COLOR_INACTIVEBORDER,      11u,        "COLOR_INACTIVEBORDER"},
    {0, IDC_COLOR_INACTIVECAPTION,     3u,         "COLOR_INACTIVECAPTION"},
    {0, IDC_COLOR_MENU,                4u,         "COLOR_MENU"},
    {0, IDC_COLOR_MENUTEXT,            7u,         "COLOR_MENUTEXT"},
    {0, IDC_COLOR_SCROLLBAR,           0u,         "COLOR_SCROLLBAR"},
    {0, IDC_COLOR_WINDOW,              5u,         "COLOR_WINDOW"},
    {0, IDC_COLOR_WINDOWFRAME,         6u,         "COLOR_WINDOWFRAME"},
    {0, IDC_COLOR_WINDOWTEXT,          8u,         "COLOR_WINDOWTEXT"},
};

/* The constants of value 0 and WS_OVERLAPPEDWINDOW carry the bits they
 * say are clear; a bit two rows share is named by the row of its context
 * (on a child it is WS_GROUP or WS_TABSTOP, elsewhere a box), a constant
 * of two names by its first unless the second was ticked. */
OptionEntry WindowStyleOptions[WINDOW_STYLE_ROWS] = {
    {0, IDC_WS_BORDER,                 0x00800000u, "WS_BORDER"},
    {0, IDC_WS_CAPTION,                0x00C00000u, "WS_CAPTION"},
    {0, IDC_WS_CHILD,                  0x40000000u, "WS_CHILD"},
    {0, IDC_WS_CLIPCHILDREN,           0x02000000u, "WS_CLIPCHILDREN"},
    {0, IDC_WS_CLIPSIBLINGS,           0x04000000u, "WS_CLIPSIBLINGS"},
    {0, IDC_WS_DISABLED,               0x08000000u, "WS_DISABLED"},
    {0, IDC_WS_DLGFRAME,               0x00400000u, "WS_DLGFRAME"},
    {0, IDC_WS_GROUP,                  0x00020000u, "WS_GROUP", 0, NAME_ON_CHILD},
    {0, IDC_WS_HSCROLL,                0x00100000u, "WS_HSCROLL"},
    {0, IDC_WS_ICONIC,                 0x20000000u, "WS_ICONIC", 0, NAME_SYNONYM},
    {0, IDC_WS_MAXIMIZE,               0x01000000u, "WS_MAXIMIZE"},
    {0, IDC_WS_MAXIMIZEBOX,            0x00010000u, "WS_MAXIMIZEBOX", 0, NAME_OFF_CHILD},
    {0, IDC_WS_MINIMIZE,               0x20000000u, "WS_MINIMIZE"},
    {0, IDC_WS_MINIMIZEBOX,            0x00020000u, "WS_MINIMIZEBOX", 0, NAME_OFF_CHILD},
    {0, IDC_WS_OVERLAPPED,             0x00000000u, "WS_OVERLAPPED", 0xC0000000u},
    {0, IDC_WS_OVERLAPPEDWINDOW,       0x00CF0000u, "WS_OVERLAPPEDWINDOW", 0xC0CF0000u},
    {0, IDC_WS_POPUP,                  0x80000000u, "WS_POPUP"},
    {0, IDC_WS_POPUPWINDOW,            0x80880000u, "WS_POPUPWINDOW"},
    {0, IDC_WS_SIZEBOX,                0x00040000u, "WS_SIZEBOX", 0, NAME_SYNONYM},
    {0, IDC_WS_SYSMENU,                0x00080000u, "WS_SYSMENU"},
    {0, IDC_WS_TABSTOP,                0x00010000u, "WS_TABSTOP", 0, NAME_ON_CHILD},
    {0, IDC_WS_THICKFRAME,             0x00040000u, "WS_THICKFRAME"},
    {0, IDC_WS_TILED,                  0x00000000u, "WS_TILED", 0xC0000000u, NAME_SYNONYM},
    {0, IDC_WS_TILEDWINDOW,            0x00CF0000u, "WS_TILEDWINDOW", 0xC0CF0000u, NAME_SYNONYM},
    {0, IDC_WS_VISIBLE,                0x10000000u, "WS_VISIBLE"},
    {0, IDC_WS_VSCROLL,                0x00200000u, "WS_VSCROLL"},
};

// Rows of value 0 carry the bit whose absence they stand for: WS_EX_LEFT has 0x1000, the value of
// WS_EX_RIGHT. Two rows are sums of others: WS_EX_OVERLAPPEDWINDOW is 0x100 + 0x200, and
// WS_EX_PALETTEWINDOW is 0x100 + 0x80 + 0x08.
OptionEntry ExStyleOptions[EX_STYLE_ROWS] = {
    {0, IDC_WS_EX_ACCEPTFILES,         0x00000010u, "WS_EX_ACCEPTFILES"},
    {0, IDC_WS_EX_APPWINDOW,           0x00040000u, "WS_EX_APPWINDOW"},
    {0, IDC_WS_EX_CLIENTEDGE,          0x00000200u, "WS_EX_CLIENTEDGE"},
    {0, IDC_WS_EX_CONTEXTHELP,         0x00000400u, "WS_EX_CONTEXTHELP"},
    {0, IDC_WS_EX_CONTROLPARENT,       0x00010000u, "WS_EX_CONTROLPARENT"},
    {0, IDC_WS_EX_DLGMODALFRAME,       0x00000001u, "WS_EX_DLGMODALFRAME"},
    {0, IDC_WS_EX_LEFT,                0x00000000u, "WS_EX_LEFT", 0x00001000u},
    {0, IDC_WS_EX_LEFTSCROLLBAR,       0x00004000u, "WS_EX_LEFTSCROLLBAR"},
    {0, IDC_WS_EX_LTRREADING,          0x00000000u, "WS_EX_LTRREADING", 0x00002000u},
    {0, IDC_WS_EX_MDICHILD,            0x00000040u, "WS_EX_MDICHILD"},
    {0, IDC_WS_EX_NOPARENTNOTIFY,      0x00000004u, "WS_EX_NOPARENTNOTIFY"},
    {0, IDC_WS_EX_OVERLAPPEDWINDOW,    0x00000300u, "WS_EX_OVERLAPPEDWINDOW"},
    {0, IDC_WS_EX_PALETTEWINDOW,       0x00000188u, "WS_EX_PALETTEWINDOW"},
    {0, IDC_WS_EX_RIGHT,               0x00001000u, "WS_EX_RIGHT"},
    {0, IDC_WS_EX_RIGHTSCROLLBAR,      0x00000000u, "WS_EX_RIGHTSCROLLBAR", 0x00004000u},
    {0, IDC_WS_EX_RTLREADING,          0x00002000u, "WS_EX_RTLREADING"},
    {0, IDC_WS_EX_STATICEDGE,          0x00020000u, "WS_EX_STATICEDGE"},
    {0, IDC_WS_EX_TOOLWINDOW,          0x00000080u, "WS_EX_TOOLWINDOW"},
    {0, IDC_WS_EX_TOPMOST,             0x00000008u, "WS_EX_TOPMOST"},
    {0, IDC_WS_EX_TRANSPARENT,         0x00000020u, "WS_EX_TRANSPARENT"},
    {0, IDC_WS_EX_WINDOWEDGE,          0x00000100u, "WS_EX_WINDOWEDGE"},
};

// Sorted by name, not by value, so a row index is not a show command: SW_SHOWNORMAL is the last
// row but has value 1. SW_MAXIMIZE and SW_SHOWMAXIMIZED both have 3.
OptionEntry ShowOptions[SHOW_ROWS] = {
    {0, IDC_SW_HIDE,                   0u,         "SW_HIDE"},
    {0, IDC_SW_MAXIMIZE,               3u,         "SW_MAXIMIZE"},
    {0, IDC_SW_MINIMIZE,               6u,         "SW_MINIMIZE"},
    {0, IDC_SW_RESTORE,                9u,         "SW_RESTORE"},
    {0, IDC_SW_SHOW,                   5u,         "SW_SHOW"},
    {0, IDC_SW_SHOWDEFAULT,            10u,        "SW_SHOWDEFAULT"},
    {0, IDC_SW_SHOWMAXIMIZED,          3u,         "SW_SHOWMAXIMIZED"},
    {0, IDC_SW_SHOWMINIMIZED,          2u,         "SW_SHOWMINIMIZED"},
    {0, IDC_SW_SHOWMINNOACTIVE,        7u,         "SW_SHOWMINNOACTIVE"},
    {0, IDC_SW_SHOWNA,                 8u,         "SW_SHOWNA"},
    {0, IDC_SW_SHOWNOACTIVATE,         4u,         "SW_SHOWNOACTIVATE"},
    {0, IDC_SW_SHOWNORMAL,             1u,         "SW_SHOWNORMAL"},
};
/* Scalar bindings to the two drop-down lists of page 109. */
OptionEntry ClassChoiceOptions[CLASS_CHOICE_ROWS] = {
    {0, IDC_WNDPROC,   0u, 0},
    {0, IDC_CLASSMENU, 0u, 0},
};

/* Scalar bindings to the controls of page 107. */
OptionEntry WindowChoiceOptions[WINDOW_CHOICE_ROWS] = {
    {0, IDC_POS_X,       POSITION_DEFAULT, PositionDefaultName},
    {0, IDC_POS_Y,       POSITION_DEFAULT, PositionDefaultName},
    {0, IDC_POS_WIDTH,   POSITION_DEFAULT, PositionDefaultName},
    {0, IDC_POS_HEIGHT,  POSITION_DEFAULT, PositionDefaultName},
    {0, IDC_CAPTION,     0u,               committedCaption},
    {0, IDC_WINDOWMENU,  0u,               0},
    {0, IDC_PARENT,      0u,               0},
    {0, IDC_WINDOWCLASS, 0u,               0},
};

/* The controls of page 112: text, its position, background mode, event. */
OptionEntry TextOptions[TEXT_ROWS] = {
    {0, IDC_TEXT,                0u,  committedText},
    {0, IDC_TEXT_X,              10u, 0},
    {0, IDC_TEXT_Y,              10u, 0},
    {0, IDC_TEXT_OPAQUE,         0u,  0},
    {0, IDC_TEXT_TRANSPARENT,    0u,  0},
    {0, IDC_EVENT_NONE,          0u,  0},
    {0, IDC_EVENT_PAINT,         0u,  0},
    {0, IDC_EVENT_LBUTTONDOWN,   0u,  0},
    {0, IDC_EVENT_LBUTTONDBLCLK, 0u,  0},
};

// InitSettings clears, and OptionTableOf searches, just the tables listed here, so a new table
// needs a line here and a higher OPTION_TABLE_COUNT. The ScalarBinding tables have 0 in place of a
// string base.
const OptionTable OptionTables[OPTION_TABLE_COUNT] = {
    {ClassStyleOptions,   CLASS_STYLE_ROWS,   IDS_BASE_CLASSSTYLES,  MultiSelect,   "ClassStyleOptions"},
    {IconOptions,         ICON_ROWS,          IDS_BASE_ICONS,        SingleChoice,  "IconOptions"},
    {CursorOptions,       CURSOR_ROWS,        IDS_BASE_CURSORS,      SingleChoice,  "CursorOptions"},
    {ClassChoiceOptions,  CLASS_CHOICE_ROWS,  0,                     ScalarBinding, "ClassChoiceOptions"},
    {BackgroundOptions,   BACKGROUND_ROWS,    IDS_BASE_BACKGROUNDS,  SingleChoice,  "BackgroundOptions"},
    {WindowStyleOptions,  WINDOW_STYLE_ROWS,  IDS_BASE_WINDOWSTYLES, MultiSelect,   "WindowStyleOptions"},
    {ExStyleOptions,      EX_STYLE_ROWS,      IDS_BASE_EXSTYLES,     MultiSelect,   "ExStyleOptions"},
    {WindowChoiceOptions, WINDOW_CHOICE_ROWS, 0,                     ScalarBinding, "WindowChoiceOptions"},
    {ShowOptions,         SHOW_ROWS,          IDS_BASE_SHOW,         SingleChoice,  "ShowOptions"},
    {TextOptions,         TEXT_ROWS,          0,                     ScalarBinding, "TextOptions"},
};

// Finds the table by address, so a pointer into the middle of one works too: WindowChoiceOptions +
// WINDOW_CHOICE_MENU gives the entry of WindowChoiceOptions. A row that lies in none of the tables
// gives null.
const OptionTable *OptionTableOf(const OptionEntry *rows)
{
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        if (rows >= OptionTables[t].rows && rows < OptionTables[t].rows + OptionTables[t].count)
            return &OptionTables[t];
    return 0;
}

/* ---- Choice lists ---------------------------------------------------- */

const char ExperimentalClassName[] = "ExperimentalClass";
const char MainClassName[] = "MainWndClass";

/* The main window's class is registered at start-up with these (a
 * resource name is matched without regard to case: the menu is
 * MAINWNDMENU's). */
const MainClassRows MainClass = {0, ICON_ROW_APPLICATION, CURSOR_ROW_ARROW, BACKGROUND_ROW_WHITE, "MainWndMenu", PROC_MAIN};
// Both menu lists point at this name and the next for the menu itself, but spell the names again
// inside their generated lines. A renamed menu has to be changed in both places.
static const char ExperimentalMenuName[] = "EXPERIMENTAL";
static const char MainMenuName[] = "MAINWNDMENU";

// Takes the count from the array, so a row added to a list is counted without another edit. The
// argument must be the array itself, not a pointer to it.
#define CHOICES(rows) {rows, COUNT_OF(rows)}

/* "Функция окна" of page 109: the cls.lpfnWndProc line and the procedure. */
static const ChoiceEntry WndProcRows[] = {
    {"Экспериментальная", "\tcls.lpfnWndProc = ExperimentalWndProc;\r\n", "ExperimentalWndProc", 0, PROC_EXPERIMENTAL, 0},
    {"DefWindowProc",     "\tcls.lpfnWndProc = DefWindowProc;\r\n",       "DefWindowProc",       0, PROC_DEFAULT,      0},
    {"Главной программы", "\tcls.lpfnWndProc = MainWndProc;\r\n",         "MainWndProc",         0, PROC_MAIN,         0},
};

/* "Меню" of page 109: the cls.lpszMenuName line and the menu named. */
static const ChoiceEntry ClassMenuRows[] = {
    {"NULL",                   "\tcls.lpszMenuName = NULL;\r\n",            "NULL",         0,                    0, 0},
    {"Экспериментальное",      "\tcls.lpszMenuName = \"EXPERIMENTAL\";\r\n", "EXPERIMENTAL", ExperimentalMenuName, 0, 1},
    {"Меню главной программы", "\tcls.lpszMenuName = \"MAINWNDMENU\";\r\n",  "MAINWNDMENU",  MainMenuName,         0, 0},
};

/* "Меню" of page 107: the hMenu argument and the menu loaded for it. */
static const ChoiceEntry WindowMenuRows[] = {
    {"NULL",                   "\tNULL,\r\n\t",                           "NULL",         0,                    0, 0},
    {"Экспериментальное",      "\tLoadMenu(hInst,\"EXPERIMENTAL\"),\r\n\t", "EXPERIMENTAL", ExperimentalMenuName, 0, 1},
    {"Меню главной программы", "\tLoadMenu(hInst,\"MAINWNDMENU\"),\r\n\t",  "MAINWNDMENU",  MainMenuName,         0, 0},
};

/* "Родительское окно" of page 107: the hWndParent argument, a parent being
 * preceded by a reminder that it must exist first, and the window. */
#define PARENT_REMINDER "//Необходимо предварительно создать главное окно\r\n\t"
// The fifth field says which window is meant instead of holding a handle, because the table is
// constant data and window handles exist only at run time.
static const ChoiceEntry ParentRows[] = {
    {"NULL",                   "\tNULL,\r\n\t",                      "NULL",     0, TARGET_NO_WINDOW,   0},
    {"Редактируемое окно",     PARENT_REMINDER "\thEditWnd,\r\n\t", "hEditWnd", 0, TARGET_EDIT_WINDOW, 0},
    {"Главное окно программы", PARENT_REMINDER "\thMainWnd,\r\n\t", "hMainWnd", 0, TARGET_MAIN_WINDOW, 0},
};

/* "Класс окна" of page 107: the class; the generated call spells its name
 * as a string, so the name is the line. */
static const ChoiceEntry WindowClassRows[] = {
    {"Экспериментальный", 0, "ExperimentalClass", ExperimentalClassName, 0, 0},
    {"Главной программы", 0, "MainWndClass",      MainClassName,         0, 0},
};

// A setting bound to one of these lists is stored as the index of its row. Reordering rows changes
// what stored indexes mean, and the first row is the start-up choice because StartupSettingsImage
// leaves the indexes at 0.
const ChoiceList WndProcChoices = CHOICES(WndProcRows);
const ChoiceList ClassMenuChoices = CHOICES(ClassMenuRows);
const ChoiceList WindowMenuChoices = CHOICES(WindowMenuRows);
const ChoiceList ParentChoices = CHOICES(ParentRows);
const ChoiceList WindowClassChoices = CHOICES(WindowClassRows);

// The index is unsigned, so a single comparison refuses both ends: for a list of three, 2 gives
// the last row, while 3, or a -1 converted to 0xFFFFFFFF, gives null. Callers must expect that
// null.
const ChoiceEntry *ChosenEntry(const ChoiceList &list, uint32_t index)
{
    return index < (uint32_t)list.count ? &list.rows[index] : 0;
}

/* ---- Bindings --------------------------------------------------------- */

/* By dialog and page, and inside a page in the order in which it is filled.
 * The opaque and the transparent row bind WorkingCopy.opaque and
 * .transparent, which lie side by side. */
const WorkingBinding WorkingBindings[WORKING_BINDING_COUNT] = {
    /* ClassDialog, "Стиль и значок" */
    {ClassDialog, 0, BIND_CHECKBOXES, ClassStyleOptions, CLASS_STYLE_ROWS, WorkingCopy.classStyles, 0, 0},
    {ClassDialog, 0, BIND_RADIOGROUP, IconOptions, ICON_ROWS, WorkingCopy.icons, 0, 0},
    /* ClassDialog, "Курсор, меню, функция окна" */
    {ClassDialog, 1, BIND_RADIOGROUP, CursorOptions, CURSOR_ROWS, WorkingCopy.cursors, 0, 0},
    {ClassDialog, 1, BIND_DROPLIST, ClassChoiceOptions + CLASS_CHOICE_WNDPROC, 1,
     &WorkingCopy.wndProcChoice, 0, &WndProcChoices},
    {ClassDialog, 1, BIND_DROPLIST, ClassChoiceOptions + CLASS_CHOICE_MENU, 1,
     &WorkingCopy.classMenuChoice, 0, &ClassMenuChoices},
    /* ClassDialog, "Фон окна" */
    {ClassDialog, 2, BIND_RADIOGROUP, BackgroundOptions, BACKGROUND_ROWS, WorkingCopy.backgrounds, 0, 0},
    /* WindowDialog, "Стили" */
    {WindowDialog, 0, BIND_CHECKBOXES, WindowStyleOptions, WINDOW_STYLE_ROWS, WorkingCopy.windowStyles, 0, 0},
    /* WindowDialog, "Расширенные стили" */
    {WindowDialog, 1, BIND_CHECKBOXES, ExStyleOptions, EX_STYLE_ROWS, WorkingCopy.exStyles, 0, 0},
    /* WindowDialog, "Прочие" */
    {WindowDialog, 2, BIND_POSITIONTEXT, WindowChoiceOptions + WINDOW_CHOICE_X, 4, WorkingCopy.position, 0, 0},
    {WindowDialog, 2, BIND_TEXT, WindowChoiceOptions + WINDOW_CHOICE_CAPTION, 1, 0, WorkingCopy.caption, 0},
    {WindowDialog, 2, BIND_POSITIONITEM, WindowChoiceOptions + WINDOW_CHOICE_X, 4, 0, 0, 0},
    {WindowDialog, 2, BIND_DROPLIST, WindowChoiceOptions + WINDOW_CHOICE_MENU, 1,
     &WorkingCopy.windowMenuChoice, 0, &WindowMenuChoices},
    {WindowDialog, 2, BIND_DROPLIST, WindowChoiceOptions + WINDOW_CHOICE_PARENT, 1,
     &WorkingCopy.parentChoice, 0, &ParentChoices},
    {WindowDialog, 2, BIND_DROPLIST, WindowChoiceOptions + WINDOW_CHOICE_CLASS, 1,
     &WorkingCopy.classChoice, 0, &WindowClassChoices},
    /* DisplayDialog, "Отображение окна" */
    {DisplayDialog, 0, BIND_RADIOGROUP, ShowOptions, SHOW_ROWS, WorkingCopy.showCommands, 0, 0},
    /* DisplayDialog, "Текст в окне" */
    {DisplayDialog, 1, BIND_TEXT, TextOptions + TEXT_ROW_TEXT, 1, 0, WorkingCopy.text, 0},
    {DisplayDialog, 1, BIND_NUMBER, TextOptions + TEXT_ROW_X, 1, &WorkingCopy.textX, 0, 0},
    {DisplayDialog, 1, BIND_NUMBER, TextOptions + TEXT_ROW_Y, 1, &WorkingCopy.textY, 0, 0},
    {DisplayDialog, 1, BIND_BACKGROUNDMODE, TextOptions + TEXT_ROW_OPAQUE, 2, &WorkingCopy.opaque, 0, 0},
    {DisplayDialog, 1, BIND_RADIOGROUP, TextOptions + TEXT_ROW_NO_EVENT, 4, WorkingCopy.events, 0, 0},
};

// Finds the binding whose run of rows contains this one, so a row inside a group finds the binding
// of the group: the height row finds the one that starts at WINDOW_CHOICE_X and covers four rows.
const WorkingBinding *BindingOfRow(const OptionEntry *row)
{
    for (int e = 0; e < WORKING_BINDING_COUNT; e++) {
        const WorkingBinding &b = WorkingBindings[e];
        // The four position rows are bound twice. The BIND_POSITIONITEM entry has no values to
        // point at, so it is skipped and the BIND_POSITIONTEXT entry answers for them.
        if (b.kind != BIND_POSITIONITEM && row >= b.rows && row < b.rows + b.count)
            return &b;
    }
    return 0;
}

// BIND_BACKGROUNDMODE starts at opaque and has a count of 2, so values[1] must land on
// transparent. A field placed between them would receive the second flag instead.
static_assert(offsetof(WorkingCopyRecord, transparent) ==
                  offsetof(WorkingCopyRecord, opaque) + sizeof(int32_t),
              "the background pair is bound as two neighbouring flags");

/* Which field of a bound row holds the setting. */
enum BoundField { FIELD_SELECTED, FIELD_VALUE, FIELD_BUFFER, FIELD_NONE };

// Lets MoveBoundValues deal with three kinds of storage rather than with each kind of control. A
// new BindingKind that is not listed here falls to FIELD_NONE, and its setting is then not moved
// at all.
static BoundField FieldOf(BindingKind kind)
{
    switch (kind) {
    case BIND_CHECKBOXES:
    case BIND_RADIOGROUP:
    case BIND_BACKGROUNDMODE:
        return FIELD_SELECTED;
    // A drop-down list keeps the index of its choice in the row's value, and the position and
    // number rows keep the number itself there.
    case BIND_DROPLIST:
    case BIND_POSITIONTEXT:
    case BIND_NUMBER:
        return FIELD_VALUE;
    case BIND_TEXT:
        return FIELD_BUFFER;
    // BIND_POSITIONITEM lands here: its rows are already moved by the BIND_POSITIONTEXT binding,
    // and it has no values of its own.
    default:
        return FIELD_NONE;
    }
}

/* The committed buffer of a text row: the row's name points at it. */
static char *CommittedBuffer(const WorkingBinding &b)
{
    // The cast is valid for BIND_TEXT rows, whose names point at the writable committed arrays.
    // The position rows point at PositionDefaultName, which is constant, so their bindings must
    // not be passed here.
    return (char *)b.rows[0].name;
}

// Gives an index into rememberedPage, or -1 when the kind is none of the three dialogs. Callers
// test for a negative result before indexing, and use it as the check that a dialog is active.
int DialogIndex(ParamDialogKind kind)
{
    switch (kind) {
    case ClassDialog:   return 0;
    case WindowDialog:  return 1;
    case DisplayDialog: return 2;
    default:            return -1;
    }
}

// Copies at most TEXT_BUFFER_SIZE - 1 bytes and always ends the result with a zero; a longer text
// is cut. The destination must have room for TEXT_BUFFER_SIZE bytes.
void CopySettingText(char *to, const char *from)
{
    // The bounded length means a source that lacks its zero is not read beyond the buffer size.
    size_t n = strnlen(from, TEXT_BUFFER_SIZE - 1);
    // memmove, unlike memcpy, also allows the two buffers to overlap or be the same.
    memmove(to, from, n);
    to[n] = '\0';
}

// Fills the caller's record alone; the tables stay as they are until the image is handed to
// CopyBackSettingsImage.
void StartupSettingsImage(SettingsImage *image)
{
    // Everything not set below is off or 0, and the bytes behind the end of each text are zero as
    // well.
    memset(image, 0, sizeof *image);
    image->windowStyles[WINDOW_STYLE_ROW_OVERLAPPEDWINDOW] = 1;
    // Each radio group gets exactly one selected row, here and in the lines that follow; the
    // clearing above has left the others of the group off.
    image->icons[ICON_ROW_APPLICATION] = 1;
    image->cursors[CURSOR_ROW_ARROW] = 1;
    image->backgrounds[BACKGROUND_ROW_WHITE] = 1;
    image->showCommands[SHOW_ROW_SHOWNORMAL] = 1;
    // The other half of the pair, transparent, stays 0, so just one background mode is on.
    image->opaque = 1;
    // The events binding starts at TEXT_ROW_NO_EVENT, so element 0 is the "no event" row and not
    // the first row of TextOptions.
    image->events[0] = 1;

    CopySettingText(image->caption, DefaultCaption);
    CopySettingText(image->text, DefaultText);

    // The loop counts in rows of WindowChoiceOptions, and subtracting WINDOW_CHOICE_X turns a row
    // into an element of position: x, y, width, height become 0 to 3.
    for (int k = WINDOW_CHOICE_X; k <= WINDOW_CHOICE_HEIGHT; k++)
        image->position[k - WINDOW_CHOICE_X] = (int32_t)POSITION_DEFAULT;
    // TextOptions has the same 10 in its initial rows, but InitSettings overwrites those from this
    // image, so this is where the start-up position is decided.
    image->textX = 10;
    image->textY = 10;
    /* Every list starts on its first item: the choices stay 0. */
}

// Puts the tables, the texts and the remembered pages into their start-up state, and can be called
// again to return to it. WorkingCopy, activeDialog and currentPage are not touched.
void InitSettings()
{
    for (int i = 0; i < 3; i++)
        rememberedPage[i] = 0;

    // Reaches every row, including the scalar ones whose selected flag has no binding and would
    // not be reset by the copy back below.
    for (int t = 0; t < OPTION_TABLE_COUNT; t++)
        for (int r = 0; r < OptionTables[t].count; r++)
            OptionTables[t].rows[r].selected = 0;

    // Static storage keeps the record off the stack but is shared by all calls, so two threads
    // must not run this at once. Nothing remains from an earlier call, since the image is cleared
    // before it is filled.
    static SettingsImage startup;
    StartupSettingsImage(&startup);
    CopyBackSettingsImage(startup);
}

/* The two ways a dialog's bound values move: into the working copy when the
 * dialog opens, back into the option tables and texts when it is accepted. */
enum BindingDirection { INTO_WORKING_COPY, BACK_TO_SETTINGS };

// Takes the distance of the bound field from the start of WorkingCopy and applies it to record. A
// binding to WorkingCopy.textX thus gives record->textX, and with record equal to &WorkingCopy it
// gives the bound address itself. The binding must have values: text bindings and
// BIND_POSITIONITEM hold null there.
int32_t *BoundValuesIn(WorkingCopyRecord *record, const WorkingBinding &b)
{
    return (int32_t *)((char *)record + ((const char *)b.values - (const char *)&WorkingCopy));
}

// The counterpart of BoundValuesIn for BIND_TEXT bindings, the ones with a text address; for the
// rest b.text is null and the distance would be meaningless.
char *BoundTextIn(WorkingCopyRecord *record, const WorkingBinding &b)
{
    return (char *)record + (b.text - (const char *)&WorkingCopy);
}

/* Moves every bound value of a dialog (NoDialog: of all three) the given
 * way, between the committed state and record. */
static void MoveBoundValues(BindingDirection direction, ParamDialogKind dialog, WorkingCopyRecord *record)
{
    bool into = direction == INTO_WORKING_COPY;
    for (int e = 0; e < WORKING_BINDING_COUNT; e++) {
        const WorkingBinding &b = WorkingBindings[e];
        // NoDialog switches the filter off, which is how a whole image is moved with the same
        // loop.
        if (dialog != NoDialog && b.dialog != dialog)
            continue;
        switch (FieldOf(b.kind)) {
        case FIELD_SELECTED: {
            int32_t *values = BoundValuesIn(record, b);
            for (int i = 0; i < b.count; i++) {
                // Flags are copied as they are, without a check that a radio group has exactly one
                // set; whoever fills the record must see to that.
                if (into)
                    values[i] = b.rows[i].selected;
                else
                    b.rows[i].selected = values[i];
            }
            break;
        }
        case FIELD_VALUE: {
            int32_t *values = BoundValuesIn(record, b);
            for (int i = 0; i < b.count; i++) {
                // Rows hold unsigned values and the record signed ones. The casts keep the bits,
                // so a text position of -5 is kept in its row as 0xFFFFFFFB and comes out as -5
                // again.
                if (into)
                    values[i] = (int32_t)b.rows[i].value;
                else
                    b.rows[i].value = (uint32_t)values[i];
            }
            break;
        }
        case FIELD_BUFFER:
            // Both ways go through CopySettingText, so the text that arrives is cut to the buffer
            // size and ended with a zero.
            if (into)
                CopySettingText(BoundTextIn(record, b), CommittedBuffer(b));
            else
                CopySettingText(CommittedBuffer(b), BoundTextIn(record, b));
            break;
        case FIELD_NONE:
            break;
        }
    }
}

// Call it when a dialog opens, after activeDialog is set. Fields that belong to the other two
// dialogs are not refreshed and may hold what an earlier dialog left, so read just the active
// dialog's part of WorkingCopy.
void SnapshotSettings()
{
    int index = DialogIndex(activeDialog);
    if (index < 0)
        return;
    MoveBoundValues(INTO_WORKING_COPY, activeDialog, &WorkingCopy);
    currentPage = rememberedPage[index];
}

// The commit step: edits made in WorkingCopy have no effect on the tables until this runs, and a
// dialog that ends without it leaves the settings as they were. The page shown is not recorded
// here.
void CopyBackSettings()
{
    if (DialogIndex(activeDialog) < 0)
        return;
    MoveBoundValues(BACK_TO_SETTINGS, activeDialog, &WorkingCopy);
}

// Writes the bound fields and no others. The image is not cleared first, so bytes behind the end
// of a text keep what the caller had there; clear it beforehand if whole images are to be
// compared.
void CommittedSettingsImage(SettingsImage *image)
{
    MoveBoundValues(INTO_WORKING_COPY, NoDialog, image);
}

// Replaces the settings of all three dialogs at once, whatever activeDialog says. Values are taken
// over unchecked, so a choice index outside its list is stored as it is and shows up later as a
// null from ChosenEntry. An open dialog's WorkingCopy does not follow the change.
void CopyBackSettingsImage(const SettingsImage &image)
{
    /* Only read: the move back reads the record and writes the tables. */
    MoveBoundValues(BACK_TO_SETTINGS, NoDialog, (SettingsImage *)&image);
}
