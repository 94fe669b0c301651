/* creation_fragment.cpp: ApplyCreationSettings, the WindowDialog's commit.
 *
 * Turns the committed window settings into CreateParams, the arguments of
 * "Создать окно", and into the CreateFragment, the generated program's
 * CreateWindowEx statement (13 lines, 14 with a parent), each line with its
 * origin (the rows behind it). The caption is
 * written as a C string literal, so quotes and backslashes are escaped there;
 * CreateParams keep the caption as it is.
 */
#include "codegen/applied.h"
#include "codegen/internal.h"
#include "settings/options.h"

CreateParamsRecord CreateParams;
int32_t windowMenuExperimental;

/* The window a parent choice stands for, asked of the window system at
 * commit time. */
static WinHandle ParentWindow(int32_t target)
{
    switch (target) {
    case TARGET_EDIT_WINDOW: return WindowSystem.editWindow();
    case TARGET_MAIN_WINDOW: return WindowSystem.mainWindow();
    default:                 return 0;
    }
}

void ResetAppliedValues()
{
    CreateParams.lpClassName = WindowClassChoices.rows[0].name;
    CreateParams.lpWindowName = DefaultCaption;
    CreateParams.dwStyle = WindowStyleOptions[WINDOW_STYLE_ROW_OVERLAPPEDWINDOW].value;
    CreateParams.x = (int32_t)POSITION_DEFAULT;
    CreateParams.y = (int32_t)POSITION_DEFAULT;
    CreateParams.nWidth = (int32_t)POSITION_DEFAULT;
    CreateParams.nHeight = (int32_t)POSITION_DEFAULT;
    CreateParams.nCmdShow = (int32_t)ShowOptions[SHOW_ROW_SHOWNORMAL].value;
    CreateParams.dwExStyle = 0;
    CreateParams.hWndParent = 0;
    CreateParams.hMenu = 0;
    CreateParams.menuLoaded = 0;
    CreateParams.lpParam = 0;
    classMenuExperimental = ClassMenuChoices.rows[0].experimental;
    windowMenuExperimental = WindowMenuChoices.rows[0].experimental;
}

/* A tab and the selected names joined by " | ", or "\t0"; returns the OR of
 * their values. */
static uint32_t BuildStyleExpression(const Piece &expression, const OptionEntry *rows, int count)
{
    PieceStart(expression, PART_WINDOW_CREATION);
    PieceFixed(expression, "\t");
    return AppendStyleNames(expression, rows, count);
}

/* "\tCW_USEDEFAULT" for the special value, else a tab and the number, of
 * the row that holds it. */
static void AppendPosition(int32_t value, const OptionEntry *row)
{
    PieceFixed(CreatePiece, "\t");
    if ((uint32_t)value == POSITION_DEFAULT)
        PieceRow(CreatePiece, PositionDefaultName, row);
    else
        PieceInt(CreatePiece, value, row);
    PieceFixed(CreatePiece, ",\r\n\t");
}

void ApplyCreationSettings()
{
    PieceStart(CreatePiece, PART_WINDOW_CREATION);
    PieceFixed(CreatePiece, "\t");
    CreateParams.dwStyle = BuildStyleExpression(WindowStylePiece, WindowStyleOptions, WINDOW_STYLE_ROWS);
    CreateParams.dwExStyle = BuildStyleExpression(ExStylePiece, ExStyleOptions, EX_STYLE_ROWS);
    CreateParams.lpWindowName = committedCaption;

    const ChoiceEntry *windowClass = ChosenEntry(WindowClassChoices, WindowChoiceOptions[WINDOW_CHOICE_CLASS].value);
    if (windowClass != 0)
        CreateParams.lpClassName = windowClass->name;

    PieceFixed(CreatePiece, "HWND hWin = CreateWindowEx(\r\n\t");
    PieceAppend(CreatePiece, ExStylePiece);
    PieceFixed(CreatePiece, ",\r\n\t\t");
    /* The class name is a name, never escaped: its quotes are the row's. */
    uint32_t from = CreateFragment.length;
    TextAppend(&CreateFragment, "\"");
    TextAppend(&CreateFragment, CreateParams.lpClassName);
    TextAppend(&CreateFragment, "\"");
    PieceRowSince(CreatePiece, from, &WindowChoiceOptions[WINDOW_CHOICE_CLASS]);
    PieceFixed(CreatePiece, ",\r\n\t\t");
    PieceLiteral(CreatePiece, committedCaption, &WindowChoiceOptions[WINDOW_CHOICE_CAPTION]);
    PieceFixed(CreatePiece, ",\r\n\t");
    PieceAppend(CreatePiece, WindowStylePiece);
    PieceFixed(CreatePiece, ",\r\n\t");

    int32_t *positions[4] = {&CreateParams.x, &CreateParams.y, &CreateParams.nWidth, &CreateParams.nHeight};
    for (int k = 0; k < 4; k++) {
        *positions[k] = (int32_t)WindowChoiceOptions[WINDOW_CHOICE_X + k].value;
        AppendPosition(*positions[k], &WindowChoiceOptions[WINDOW_CHOICE_X + k]);
    }

    const ChoiceEntry *parent = ChosenEntry(ParentChoices, WindowChoiceOptions[WINDOW_CHOICE_PARENT].value);
    if (parent != 0) {
        PieceRow(CreatePiece, parent->line, &WindowChoiceOptions[WINDOW_CHOICE_PARENT]);
        CreateParams.hWndParent = ParentWindow(parent->target);
    }

    const ChoiceEntry *menu = ChosenEntry(WindowMenuChoices, WindowChoiceOptions[WINDOW_CHOICE_MENU].value);
    if (menu != 0) {
        PieceRow(CreatePiece, menu->line, &WindowChoiceOptions[WINDOW_CHOICE_MENU]);
        CreateParams.hMenu = menu->name ? WindowSystem.loadMenu(WindowSystem.instance(), menu->name) : 0;
        CreateParams.menuLoaded = menu->name ? 1 : 0;
        windowMenuExperimental = menu->experimental;
    }

    PieceFixed(CreatePiece, "\thInst,\r\n\t");
    PieceFixed(CreatePiece, "\tNULL);\r\n");
}
