/* creation_fragment.cpp: ApplyCreationSettings, the WindowDialog's commit.
 *
 * Turns the committed window settings into CreateParams, the arguments of
 * "Создать окно", and into the CreateFragment, the generated program's
 * CreateWindowEx statement (13 lines, 14 with a parent). The caption is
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
static uint32_t BuildStyleExpression(TextBuffer *expression, const OptionEntry *rows, int count)
{
    TextSet(expression, "\t");
    return AppendStyleNames(expression, rows, count);
}

/* "\tCW_USEDEFAULT" for the special value, else a tab and the number. */
static void AppendPosition(int32_t value)
{
    if ((uint32_t)value == POSITION_DEFAULT) {
        TextAppend(&CreateFragment, "\tCW_USEDEFAULT");
    } else {
        TextAppend(&CreateFragment, "\t");
        TextAppendInt(&CreateFragment, value);
    }
    TextAppend(&CreateFragment, ",\r\n\t");
}

void ApplyCreationSettings()
{
    TextSet(&CreateFragment, "\t");
    CreateParams.dwStyle = BuildStyleExpression(&WindowStyleExpression, WindowStyleOptions, WINDOW_STYLE_ROWS);
    CreateParams.dwExStyle = BuildStyleExpression(&ExStyleExpression, ExStyleOptions, EX_STYLE_ROWS);
    CreateParams.lpWindowName = committedCaption;

    const ChoiceEntry *windowClass = ChosenEntry(WindowClassChoices, WindowChoiceOptions[WINDOW_CHOICE_CLASS].value);
    if (windowClass != 0)
        CreateParams.lpClassName = windowClass->name;

    TextAppend(&CreateFragment, "HWND hWin = CreateWindowEx(\r\n\t");
    TextAppendBuffer(&CreateFragment, &ExStyleExpression);
    TextAppend(&CreateFragment, ",\r\n\t\t\"");
    TextAppend(&CreateFragment, CreateParams.lpClassName);
    TextAppend(&CreateFragment, "\",\r\n\t\t\"");
    TextAppendLiteral(&CreateFragment, committedCaption);
    TextAppend(&CreateFragment, "\",\r\n\t");
    TextAppendBuffer(&CreateFragment, &WindowStyleExpression);
    TextAppend(&CreateFragment, ",\r\n\t");

    int32_t *positions[4] = {&CreateParams.x, &CreateParams.y, &CreateParams.nWidth, &CreateParams.nHeight};
    for (int k = 0; k < 4; k++) {
        *positions[k] = (int32_t)WindowChoiceOptions[WINDOW_CHOICE_X + k].value;
        AppendPosition(*positions[k]);
    }

    const ChoiceEntry *parent = ChosenEntry(ParentChoices, WindowChoiceOptions[WINDOW_CHOICE_PARENT].value);
    if (parent != 0) {
        TextAppend(&CreateFragment, parent->line);
        CreateParams.hWndParent = ParentWindow(parent->target);
    }

    const ChoiceEntry *menu = ChosenEntry(WindowMenuChoices, WindowChoiceOptions[WINDOW_CHOICE_MENU].value);
    if (menu != 0) {
        TextAppend(&CreateFragment, menu->line);
        CreateParams.hMenu = menu->name ? WindowSystem.loadMenu(WindowSystem.instance(), menu->name) : 0;
        CreateParams.menuLoaded = menu->name ? 1 : 0;
        windowMenuExperimental = menu->experimental;
    }

    TextAppend(&CreateFragment, "\thInst,\r\n\t");
    TextAppend(&CreateFragment, "\tNULL);\r\n");
}
