/* creation_fragment.cpp: ApplyCreationSettings, the WindowDialog's commit.
 *
 * Turns the committed window settings into CreateParams, the arguments of
 * "Создать окно", and into the CreateFragment, the generated program's
 * CreateWindowEx statement (13 lines, 14 with a parent). The caption is
 * written as a C string literal, so quotes and backslashes are escaped there;
 * CreateParams keep the caption as it is.
 */
#include "codegen/applied.h"
#include "codegen/source.h"
#include "settings/options.h"

CreateParamsRecord CreateParams;
int32_t windowMenuExperimental;

const char ExperimentalClassName[] = "ExperimentalClass";
const char MainClassName[] = "MainWndClass";

static const char InitialCaption[] = "Настраиваемое окно";

static const char *const ClassChoices[] = {ExperimentalClassName, MainClassName};

/* Parent choice: the comment and argument written; the handle is read from
 * the window system at commit time. */
static const char ParentComment[] = "//Необходимо предварительно создать главное окно\r\n\t";
static const char *const ParentLines[] = {
    "\tNULL,\r\n\t",
    "\thEditWnd,\r\n\t",
    "\thMainWnd,\r\n\t",
};

/* Window-menu choice: the argument written and the menu loaded. */
struct WindowMenuChoice {
    const char *line;
    const char *menuName;
    int32_t experimental;
};

static const WindowMenuChoice WindowMenuChoices[] = {
    {"\tNULL,\r\n\t", 0, 0},
    {"\tLoadMenu(hInst,\"EXPERIMENTAL\"),\r\n\t", ExperimentalMenuName, 1},
    {"\tLoadMenu(hInst,\"MAINWNDMENU\"),\r\n\t", MainMenuName, 0},
};

#define COUNT_OF(a) (uint32_t)(sizeof(a) / sizeof((a)[0]))

void ResetAppliedValues()
{
    CreateParams.lpClassName = ExperimentalClassName;
    CreateParams.lpWindowName = InitialCaption;
    CreateParams.dwStyle = 0x00CF0000u;
    CreateParams.x = (int32_t)POSITION_DEFAULT;
    CreateParams.y = (int32_t)POSITION_DEFAULT;
    CreateParams.nWidth = (int32_t)POSITION_DEFAULT;
    CreateParams.nHeight = (int32_t)POSITION_DEFAULT;
    CreateParams.nCmdShow = 1;
    CreateParams.dwExStyle = 0;
    CreateParams.hWndParent = 0;
    CreateParams.hMenu = 0;
    CreateParams.menuLoaded = 0;
    CreateParams.lpParam = 0;
    classMenuExperimental = 0;
    windowMenuExperimental = 0;
}

/* A tab and the selected names joined by " | ", or "\t0"; returns the OR of
 * their values. */
static uint32_t BuildStyleExpression(TextBuffer *expression, const OptionEntry *rows, int count)
{
    uint32_t mask = 0;
    TextSet(expression, "\t");
    for (int r = 0; r < count; r++) {
        if (!rows[r].selected)
            continue;
        mask |= rows[r].value;
        if (expression->length > 1)
            TextAppend(expression, " | ");
        TextAppend(expression, rows[r].name);
    }
    if (expression->length == 1)
        TextAppend(expression, "0");
    return mask;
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

    uint32_t classChoice = WindowChoiceOptions[WINDOW_CHOICE_CLASS].value;
    if (classChoice < COUNT_OF(ClassChoices))
        CreateParams.lpClassName = ClassChoices[classChoice];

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

    uint32_t parent = WindowChoiceOptions[WINDOW_CHOICE_PARENT].value;
    if (parent < COUNT_OF(ParentLines)) {
        if (parent != 0)
            TextAppend(&CreateFragment, ParentComment);
        TextAppend(&CreateFragment, ParentLines[parent]);
        CreateParams.hWndParent = parent == 1 ? WindowSystem.editWindow()
                                : parent == 2 ? WindowSystem.mainWindow() : 0;
    }

    uint32_t menu = WindowChoiceOptions[WINDOW_CHOICE_MENU].value;
    if (menu < COUNT_OF(WindowMenuChoices)) {
        const WindowMenuChoice &choice = WindowMenuChoices[menu];
        TextAppend(&CreateFragment, choice.line);
        CreateParams.hMenu = choice.menuName ? WindowSystem.loadMenu(WindowSystem.instance(), choice.menuName) : 0;
        CreateParams.menuLoaded = choice.menuName ? 1 : 0;
        windowMenuExperimental = choice.experimental;
    }

    TextAppend(&CreateFragment, "\thInst,\r\n\t");
    TextAppend(&CreateFragment, "\tNULL);\r\n");
}
