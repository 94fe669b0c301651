/* option_constants_test.cpp: every named row of the option tables carries
 * the value of the Win32 constant of its name, as the MinGW-w64 headers
 * define it. The table below names each constant once and takes its value
 * from <windows.h>; each table's rows are matched with it by name. "NULL"
 * rows stand for no object and carry 0; the position rows carry
 * CW_USEDEFAULT.
 */
#include <windows.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "settings/options.h"

struct HeaderConstant {
    const char *name;
    uint32_t value;
};

/* The icon and cursor names are resource numbers made into pointers by
 * MAKEINTRESOURCE; the others are plain numbers. */
#define C(name) {#name, (uint32_t)(uintptr_t)(name)}

static const HeaderConstant HeaderConstants[] = {
    /* ClassStyleOptions */
    C(CS_BYTEALIGNCLIENT), C(CS_BYTEALIGNWINDOW), C(CS_CLASSDC), C(CS_DBLCLKS), C(CS_GLOBALCLASS),
    C(CS_HREDRAW), C(CS_NOCLOSE), C(CS_OWNDC), C(CS_PARENTDC), C(CS_SAVEBITS), C(CS_VREDRAW),
    /* IconOptions */
    C(IDI_APPLICATION), C(IDI_ASTERISK), C(IDI_ERROR), C(IDI_EXCLAMATION), C(IDI_HAND),
    C(IDI_INFORMATION), C(IDI_QUESTION), C(IDI_WARNING), C(IDI_WINLOGO),
    /* CursorOptions */
    C(IDC_APPSTARTING), C(IDC_ARROW), C(IDC_CROSS), C(IDC_HELP), C(IDC_IBEAM), C(IDC_NO),
    C(IDC_SIZEALL), C(IDC_SIZENESW), C(IDC_SIZENS), C(IDC_SIZENWSE), C(IDC_SIZEWE), C(IDC_UPARROW),
    C(IDC_WAIT),
    /* BackgroundOptions */
    C(BLACK_BRUSH), C(DKGRAY_BRUSH), C(GRAY_BRUSH), C(HOLLOW_BRUSH), C(LTGRAY_BRUSH), C(NULL_BRUSH),
    C(WHITE_BRUSH), C(COLOR_ACTIVEBORDER), C(COLOR_ACTIVECAPTION), C(COLOR_APPWORKSPACE),
    C(COLOR_BACKGROUND), C(COLOR_BTNFACE), C(COLOR_BTNSHADOW), C(COLOR_BTNTEXT),
    C(COLOR_CAPTIONTEXT), C(COLOR_GRAYTEXT), C(COLOR_HIGHLIGHT), C(COLOR_HIGHLIGHTTEXT),
    C(COLOR_INACTIVEBORDER), C(COLOR_INACTIVECAPTION), C(COLOR_MENU), C(COLOR_MENUTEXT),
    C(COLOR_SCROLLBAR), C(COLOR_WINDOW), C(COLOR_WINDOWFRAME), C(COLOR_WINDOWTEXT),
    /* WindowStyleOptions */
    C(WS_BORDER), C(WS_CAPTION), C(WS_CHILD), C(WS_CLIPCHILDREN), C(WS_CLIPSIBLINGS),
    C(WS_DISABLED), C(WS_DLGFRAME), C(WS_GROUP), C(WS_HSCROLL), C(WS_ICONIC), C(WS_MAXIMIZE),
    C(WS_MAXIMIZEBOX), C(WS_MINIMIZE), C(WS_MINIMIZEBOX), C(WS_OVERLAPPED), C(WS_OVERLAPPEDWINDOW),
    C(WS_POPUP), C(WS_POPUPWINDOW), C(WS_SIZEBOX), C(WS_SYSMENU), C(WS_TABSTOP), C(WS_THICKFRAME),
    C(WS_TILED), C(WS_TILEDWINDOW), C(WS_VISIBLE), C(WS_VSCROLL),
    /* ExStyleOptions */
    C(WS_EX_ACCEPTFILES), C(WS_EX_APPWINDOW), C(WS_EX_CLIENTEDGE), C(WS_EX_CONTEXTHELP),
    C(WS_EX_CONTROLPARENT), C(WS_EX_DLGMODALFRAME), C(WS_EX_LEFT), C(WS_EX_LEFTSCROLLBAR),
    C(WS_EX_LTRREADING), C(WS_EX_MDICHILD), C(WS_EX_NOPARENTNOTIFY), C(WS_EX_OVERLAPPEDWINDOW),
    C(WS_EX_PALETTEWINDOW), C(WS_EX_RIGHT), C(WS_EX_RIGHTSCROLLBAR), C(WS_EX_RTLREADING),
    C(WS_EX_STATICEDGE), C(WS_EX_TOOLWINDOW), C(WS_EX_TOPMOST), C(WS_EX_TRANSPARENT),
    C(WS_EX_WINDOWEDGE),
    /* ShowOptions */
    C(SW_HIDE), C(SW_MAXIMIZE), C(SW_MINIMIZE), C(SW_RESTORE), C(SW_SHOW), C(SW_SHOWDEFAULT),
    C(SW_SHOWMAXIMIZED), C(SW_SHOWMINIMIZED), C(SW_SHOWMINNOACTIVE), C(SW_SHOWNA),
    C(SW_SHOWNOACTIVATE), C(SW_SHOWNORMAL),
    /* WindowChoiceOptions, the position rows */
    C(CW_USEDEFAULT),
};

#undef C

static const HeaderConstant *FindConstant(const char *name)
{
    for (const HeaderConstant &c : HeaderConstants)
        if (strcmp(c.name, name) == 0)
            return &c;
    return 0;
}

/* The rows whose name is a constant: every row of the check-box and radio
 * tables, and the four position rows. The other scalar rows name a text
 * buffer or nothing. */
static bool NamesAConstant(const OptionTable &table, int row)
{
    if (table.kind != ScalarBinding)
        return true;
    return table.rows == WindowChoiceOptions && row <= WINDOW_CHOICE_HEIGHT;
}

/* Table by table, so that a failure names the table and the row. */
TEST(OptionConstants, RowValuesAreTheHeaderConstants)
{
    for (int t = 0; t < OPTION_TABLE_COUNT; t++) {
        const OptionTable &table = OptionTables[t];
        for (int r = 0; r < table.count; r++) {
            if (!NamesAConstant(table, r))
                continue;
            const OptionEntry &row = table.rows[r];
            SCOPED_TRACE(std::string(table.label) + " row " + std::to_string(r));
            ASSERT_NE((const char *)0, row.name);
            if (strcmp(row.name, "NULL") == 0) {
                EXPECT_EQ(0u, row.value);
                continue;
            }
            const HeaderConstant *c = FindConstant(row.name);
            ASSERT_NE((const HeaderConstant *)0, c) << row.name << " is not a known constant";
            EXPECT_EQ(c->value, row.value) << row.name;
        }
    }
}

/* Every constant of the list is the name of some row: the list covers the
 * tables and nothing beyond them. */
TEST(OptionConstants, EveryConstantNamesARow)
{
    for (const HeaderConstant &c : HeaderConstants) {
        bool found = false;
        for (int t = 0; t < OPTION_TABLE_COUNT && !found; t++)
            for (int r = 0; r < OptionTables[t].count && !found; r++)
                found = NamesAConstant(OptionTables[t], r) && OptionTables[t].rows[r].name &&
                        strcmp(OptionTables[t].rows[r].name, c.name) == 0;
        EXPECT_TRUE(found) << c.name << " names no row";
    }
}

/* The "NULL" rows are the first rows of the icon, cursor and background
 * tables, and only those. */
TEST(OptionConstants, NullRowsAreTheFirstRowsOfTheRadioTables)
{
    const OptionEntry *const withNull[] = {IconOptions, CursorOptions, BackgroundOptions};
    for (int t = 0; t < OPTION_TABLE_COUNT; t++) {
        const OptionTable &table = OptionTables[t];
        for (int r = 0; r < table.count; r++) {
            if (!NamesAConstant(table, r))
                continue;
            bool isNull = strcmp(table.rows[r].name, "NULL") == 0;
            bool expected = false;
            for (const OptionEntry *rows : withNull)
                expected = expected || (table.rows == rows && r == 0);
            EXPECT_EQ(expected, isNull) << table.label << " row " << r;
        }
    }
}
