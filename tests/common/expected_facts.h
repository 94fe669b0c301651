/* expected_facts.h: the facts the window of a generated program must show,
 * from the values the last commits applied to the program's own windows
 * (the creation arguments and the class record): for the case generator,
 * and for the Wine test that saves programs through the Save As dialog.
 * Win32 builds only.
 */
#ifndef LUMEVRA_TESTS_COMMON_EXPECTED_FACTS_H
#define LUMEVRA_TESTS_COMMON_EXPECTED_FACTS_H

#include <stdio.h>

#include "codegen/applied.h"
#include "codegen/platform.h"
#include "settings/options.h"
#include "tests/common/window_facts.h"

/* The resource name of the menu the window carries: the window menu's if
 * one is loaded, else the class menu's; null when it has none. */
inline const char *CarriedMenuName()
{
    const ChoiceEntry *windowMenu = ChosenEntry(WindowMenuChoices, WindowChoiceOptions[WINDOW_CHOICE_MENU].value);
    if (windowMenu != 0 && windowMenu->name != 0)
        return windowMenu->name;
    return ExperimentalClassRecord.lpszMenuName;
}

/* Every fact but the drawing and the menu, which the caller states. */
inline void ExpectedWindowFacts(WindowFacts *expected)
{
    ClearWindowFacts(expected);
    snprintf(expected->className, sizeof expected->className, "%s", CreateParams.lpClassName);
    snprintf(expected->caption, sizeof expected->caption, "%s", CreateParams.lpWindowName);
    expected->style = CreateParams.dwStyle;
    expected->exStyle = CreateParams.dwExStyle;
    expected->classStyle = ExperimentalClassRecord.style;
    const int32_t positions[4] = {CreateParams.x, CreateParams.y, CreateParams.nWidth, CreateParams.nHeight};
    for (int k = 0; k < 4; k++) {
        expected->given[k] = (uint32_t)positions[k] != POSITION_DEFAULT;
        expected->position[k] = expected->given[k] ? positions[k] : 0;
    }
    expected->show = CreateParams.nCmdShow;
    expected->defaultProcedure = ExperimentalClassRecord.lpfnWndProc == WindowSystem.procedures[PROC_DEFAULT];
}

#endif
