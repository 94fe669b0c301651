/* documented_rows.cpp: the rows of the option tables as the program's
 * documentation lists them: control id, value and name of every row, in row
 * order, written out from the documented tables, not taken from settings/. The
 * tests compare the program's tables with these, and use the documented
 * values to work out the masks a set of selected rows must give.
 */
#include "tests/native/documented_rows.h"

// Every value is a separate bit, so each set of rows gives its own mask. Rows 5 and 10, CS_HREDRAW
// and CS_VREDRAW, give 0x2 | 0x1 = 0x3.
static const DocumentedRow DocumentedClassStyleOptions[] = {
    {1056, 0x1000u, "CS_BYTEALIGNCLIENT"},
    {1057, 0x2000u, "CS_BYTEALIGNWINDOW"},
    {1058, 0x40u, "CS_CLASSDC"},
    {1059, 0x8u, "CS_DBLCLKS"},
    {1060, 0x4000u, "CS_GLOBALCLASS"},
    {1061, 0x2u, "CS_HREDRAW"},
    {1062, 0x200u, "CS_NOCLOSE"},
    {1063, 0x20u, "CS_OWNDC"},
    {1064, 0x80u, "CS_PARENTDC"},
    {1065, 0x800u, "CS_SAVEBITS"},
    {1066, 0x1u, "CS_VREDRAW"},
};

// Three values occur twice under different names: 0x7F01, 0x7F03 and 0x7F04. A row is therefore
// identified by its position or control id, not by its value.
static const DocumentedRow DocumentedIconOptions[] = {
    {1125, 0x0u, "NULL"},
    {1126, 0x7F00u, "IDI_APPLICATION"},
    {1127, 0x7F04u, "IDI_ASTERISK"},
    {1128, 0x7F01u, "IDI_ERROR"},
    {1129, 0x7F03u, "IDI_EXCLAMATION"},
    {1130, 0x7F01u, "IDI_HAND"},
    {1131, 0x7F04u, "IDI_INFORMATION"},
    {1132, 0x7F02u, "IDI_QUESTION"},
    {1133, 0x7F03u, "IDI_WARNING"},
    {1134, 0x7F05u, "IDI_WINLOGO"},
};

// Some numbers also occur in the icon table: 0x7F00 is IDC_ARROW here and IDI_APPLICATION there. A
// value has meaning only together with its table.
static const DocumentedRow DocumentedCursorOptions[] = {
    {1135, 0x0u, "NULL"},
    {1136, 0x7F8Au, "IDC_APPSTARTING"},
    {1137, 0x7F00u, "IDC_ARROW"},
    {1138, 0x7F03u, "IDC_CROSS"},
    {1139, 0x7F8Bu, "IDC_HELP"},
    {1140, 0x7F01u, "IDC_IBEAM"},
    {1141, 0x7F88u, "IDC_NO"},
    {1142, 0x7F86u, "IDC_SIZEALL"},
    {1143, 0x7F83u, "IDC_SIZENESW"},
    {1144, 0x7F85u, "IDC_SIZENS"},
    {1145, 0x7F82u, "IDC_SIZENWSE"},
    {1146, 0x7F84u, "IDC_SIZEWE"},
    {1147, 0x7F04u, "IDC_UPARROW"},
    {1148, 0x7F02u, "IDC_WAIT"},
};

// Two numbering schemes share this table: rows 1 to 7 are stock brush indexes and rows 8 to 26 are
// system colour indexes. They overlap, so 0x5 stands for HOLLOW_BRUSH, NULL_BRUSH and
// COLOR_WINDOW. The colour rows hold the plain COLOR_ constant, without the 1 that Win32 expects
// to be added when a colour serves as a class background.
static const DocumentedRow DocumentedBackgroundOptions[] = {
    {1096, 0x0u, "NULL"},
    {1097, 0x4u, "BLACK_BRUSH"},
    {1098, 0x3u, "DKGRAY_BRUSH"},
    {1099, 0x2u, "GRAY_BRUSH"},
    {1100, 0x5u, "HOLLOW_BRUSH"},
    {1101, 0x1u, "LTGRAY_BRUSH"},
    {1102, 0x5u, "NULL_BRUSH"},
    {1103, 0x0u, "WHITE_BRUSH"},
    {1104, 0xAu, "COLOR_ACTIVEBORDER"},
    {1105, 0x2u, "COLOR_ACTIVECAPTION"},
    {1106, 0xCu, "COLOR_APPWORKSPACE"},
    {1107, 0x1u, "COLOR_BACKGROUND"},
    {1108, 0xFu, "COLOR_BTNFACE"},
    {1109, 0x10u, "COLOR_BTNSHADOW"},
    {1110, 0x12u, "COLOR_BTNTEXT"},
    {1111, 0x9u, "COLOR_CAPTIONTEXT"},
    {1112, 0x11u, "COLOR_GRAYTEXT"},
    {1113, 0xDu, "COLOR_HIGHLIGHT"},
    {1114, 0xEu, "COLOR_HIGHLIGHTTEXT"},
    {1115, 0xBu, "COLOR_INACTIVEBORDER"},
    {1116, 0x3u, "COLOR_INACTIVECAPTION"},
    {1117, 0x4u, "COLOR_MENU"},
    {1118, 0x7u, "COLOR_MENUTEXT"},
    {1119, 0x0u, "COLOR_SCROLLBAR"},
    {1120, 0x5u, "COLOR_WINDOW"},
    {1121, 0x6u, "COLOR_WINDOWFRAME"},
    {1122, 0x8u, "COLOR_WINDOWTEXT"},
};

// The values overlap. WS_CAPTION is WS_BORDER | WS_DLGFRAME, and 0xCF0000 also takes in the system
// menu, sizing border and both box bits. WS_GROUP shares its bit with WS_MINIMIZEBOX, and
// WS_TABSTOP with WS_MAXIMIZEBOX. Different selections can thus give the same mask, and a mask
// can't be turned back into one set of rows.
static const DocumentedRow DocumentedWindowStyleOptions[] = {
    {1021, 0x800000u, "WS_BORDER"},
    {1022, 0xC00000u, "WS_CAPTION"},
    {1023, 0x40000000u, "WS_CHILD"},
    {1024, 0x2000000u, "WS_CLIPCHILDREN"},
    {1025, 0x4000000u, "WS_CLIPSIBLINGS"},
    {1026, 0x8000000u, "WS_DISABLED"},
    {1027, 0x400000u, "WS_DLGFRAME"},
    {1028, 0x20000u, "WS_GROUP"},
    {1029, 0x100000u, "WS_HSCROLL"},
    {1030, 0x20000000u, "WS_ICONIC"},
    {1031, 0x1000000u, "WS_MAXIMIZE"},
    {1032, 0x10000u, "WS_MAXIMIZEBOX"},
    {1033, 0x20000000u, "WS_MINIMIZE"},
    {1034, 0x20000u, "WS_MINIMIZEBOX"},
    {1035, 0x0u, "WS_OVERLAPPED"},
    {1036, 0xCF0000u, "WS_OVERLAPPEDWINDOW"},
    {1037, 0x80000000u, "WS_POPUP"},
    {1038, 0x80880000u, "WS_POPUPWINDOW"},
    {1039, 0x40000u, "WS_SIZEBOX"},
    {1040, 0x80000u, "WS_SYSMENU"},
    {1041, 0x10000u, "WS_TABSTOP"},
    {1042, 0x40000u, "WS_THICKFRAME"},
    {1043, 0x0u, "WS_TILED"},
    {1044, 0xCF0000u, "WS_TILEDWINDOW"},
    {1045, 0x10000000u, "WS_VISIBLE"},
    {1046, 0x200000u, "WS_VSCROLL"},
};

// Two rows are combinations: 0x300 is 0x100 | 0x200, and 0x188 is 0x100 | 0x80 | 0x8. The three
// rows with value 0 name defaults, so selecting them leaves the mask as it was.
static const DocumentedRow DocumentedExStyleOptions[] = {
    {1000, 0x10u, "WS_EX_ACCEPTFILES"},
    {1001, 0x40000u, "WS_EX_APPWINDOW"},
    {1002, 0x200u, "WS_EX_CLIENTEDGE"},
    {1003, 0x400u, "WS_EX_CONTEXTHELP"},
    {1004, 0x10000u, "WS_EX_CONTROLPARENT"},
    {1005, 0x1u, "WS_EX_DLGMODALFRAME"},
    {1006, 0x0u, "WS_EX_LEFT"},
    {1007, 0x4000u, "WS_EX_LEFTSCROLLBAR"},
    {1008, 0x0u, "WS_EX_LTRREADING"},
    {1009, 0x40u, "WS_EX_MDICHILD"},
    {1010, 0x4u, "WS_EX_NOPARENTNOTIFY"},
    {1011, 0x300u, "WS_EX_OVERLAPPEDWINDOW"},
    {1012, 0x188u, "WS_EX_PALETTEWINDOW"},
    {1013, 0x1000u, "WS_EX_RIGHT"},
    {1014, 0x0u, "WS_EX_RIGHTSCROLLBAR"},
    {1015, 0x2000u, "WS_EX_RTLREADING"},
    {1016, 0x20000u, "WS_EX_STATICEDGE"},
    {1017, 0x80u, "WS_EX_TOOLWINDOW"},
    {1018, 0x8u, "WS_EX_TOPMOST"},
    {1019, 0x20u, "WS_EX_TRANSPARENT"},
    {1020, 0x100u, "WS_EX_WINDOWEDGE"},
};

// SW_MAXIMIZE and SW_SHOWMAXIMIZED are both 3, so a comparison by value alone would not notice
// those two rows changing places.
static const DocumentedRow DocumentedShowOptions[] = {
    {1182, 0x0u, "SW_HIDE"},
    {1183, 0x3u, "SW_MAXIMIZE"},
    {1184, 0x6u, "SW_MINIMIZE"},
    {1185, 0x9u, "SW_RESTORE"},
    {1186, 0x5u, "SW_SHOW"},
    {1187, 0xAu, "SW_SHOWDEFAULT"},
    {1188, 0x3u, "SW_SHOWMAXIMIZED"},
    {1189, 0x2u, "SW_SHOWMINIMIZED"},
    {1190, 0x7u, "SW_SHOWMINNOACTIVE"},
    {1191, 0x8u, "SW_SHOWNA"},
    {1192, 0x4u, "SW_SHOWNOACTIVATE"},
    {1193, 0x1u, "SW_SHOWNORMAL"},
};

/* The scalar tables: only the control ids are fixed; values are settings. */
static const DocumentedRow DocumentedClassChoiceOptions[] = {
    {1053, 0u, 0},
    {1054, 0u, 0},
};

// The control ids do not ascend here, and the row order must be kept as listed. A name of 0 means
// that the row has no constant name, unlike the string "NULL" in the icon, cursor and background
// tables, which is a real name.
static const DocumentedRow DocumentedWindowChoiceOptions[] = {
    {1152, 0x80000000u, "CW_USEDEFAULT"},
    {1153, 0x80000000u, "CW_USEDEFAULT"},
    {1154, 0x80000000u, "CW_USEDEFAULT"},
    {1155, 0x80000000u, "CW_USEDEFAULT"},
    {1047, 0u, 0},
    {1194, 0u, 0},
    {1195, 0u, 0},
    {1055, 0u, 0},
};

// The first row has the highest control id; the others run from 1173 to 1180. Sorting the rows by
// id would break the match by position.
static const DocumentedRow DocumentedTextOptions[] = {
    {1181, 0u, 0},
    {1173, 10u, 0},
    {1174, 10u, 0},
    {1175, 0u, 0},
    {1176, 0u, 0},
    {1177, 0u, 0},
    {1178, 0u, 0},
    {1179, 0u, 0},
    {1180, 0u, 0},
};

// Expands to two initializers, the row array and its length, so DOC(IconOptions) gives
// DocumentedIconOptions and 10. It needs the array itself, since sizeof on a pointer would give a
// wrong count.
#define DOC(t) Documented##t, (int32_t)(sizeof(Documented##t) / sizeof(Documented##t[0]))

// Pairs each table of the program with its documented rows. The name, the table and the DOC
// argument in a line must agree, because the compiler accepts a mismatched pair. The three
// MultiSelect tables are the ones whose values are bit flags.
const DocumentedTable DocumentedTables[DOCUMENTED_TABLE_COUNT] = {
    {"ClassStyleOptions",   ClassStyleOptions,   DOC(ClassStyleOptions),   120, MultiSelect},
    {"IconOptions",         IconOptions,         DOC(IconOptions),         110, SingleChoice},
    {"CursorOptions",       CursorOptions,       DOC(CursorOptions),       130, SingleChoice},
    {"ClassChoiceOptions",  ClassChoiceOptions,  DOC(ClassChoiceOptions),  0,   ScalarBinding},
    {"BackgroundOptions",   BackgroundOptions,   DOC(BackgroundOptions),   143, SingleChoice},
    {"WindowStyleOptions",  WindowStyleOptions,  DOC(WindowStyleOptions),  170, MultiSelect},
    {"ExStyleOptions",      ExStyleOptions,      DOC(ExStyleOptions),      196, MultiSelect},
    {"WindowChoiceOptions", WindowChoiceOptions, DOC(WindowChoiceOptions), 0,   ScalarBinding},
    {"ShowOptions",         ShowOptions,         DOC(ShowOptions),         217, SingleChoice},
    {"TextOptions",         TextOptions,         DOC(TextOptions),         0,   ScalarBinding},
};

// Finds the entry by address, so the caller must pass the program's own table, not a copy or a
// pointer to a later row. The result is 0 when no entry matches.
const DocumentedRow *DocumentedRowsOf(const OptionEntry *table)
{
    for (int t = 0; t < DOCUMENTED_TABLE_COUNT; t++)
        if (DocumentedTables[t].table == table)
            return DocumentedTables[t].rows;
    return 0;
}

// Bit r of rowBits selects row r, and the values of the selected rows are ORed. For
// WindowStyleOptions, rowBits 0x41 picks rows 0 and 6: 0x800000 | 0x400000 = 0xC00000. The table
// must be one of those listed above, and no bit may be set beyond its last row, as the row count
// is not consulted here.
uint32_t DocumentedMask(const OptionEntry *table, uint32_t rowBits)
{
    const DocumentedRow *rows = DocumentedRowsOf(table);
    uint32_t mask = 0;
    // One pass for each bit of rowBits. The longest table has 27 rows, so every row can be
    // selected.
    for (int r = 0; r < 32; r++)
        if (rowBits & (1u << r))
            mask |= rows[r].value;
    // Stays 0 when no bit is set or when only rows of value 0 are selected. OR rather than a sum
    // keeps overlapping rows right: WS_BORDER with WS_CAPTION remains 0xC00000.
    return mask;
}
