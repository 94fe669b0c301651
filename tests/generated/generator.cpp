/* generator.cpp: writes the program text of each self-contained settings
 * case (tests/common/program_cases) and the facts its window must show.
 *
 *   lumevra_case_generator OUTDIR
 *
 * For case N it writes OUTDIR/case_N.c, the SourceText bytes exactly as the
 * viewer gets them, and OUTDIR/case_N.expect, the facts its window must
 * show (every key of tests/common/window_facts.h), from the values the same
 * commit applied to the program's own windows. A case whose program loads a
 * menu by name also gets OUTDIR/case_N.rc, the resource script that the
 * save command writes beside the program, read from the menus of the
 * program's resources, which are linked in here; the expected facts then
 * hold the menu the window carries, read from the same resources. It prints the number of
 * cases, one case name a line. A Win32 console program; the window system
 * is a stand-in of its own, since no window is created here.
 */
#include <stdio.h>
#include <string.h>

#include "codegen/applied.h"
#include "codegen/menu_script.h"
#include "codegen/platform.h"
#include "codegen/source.h"
#include "settings/options.h"
#include "tests/generated/resource_menu.h"
#include "tests/common/expected_facts.h"
#include "tests/common/menu_facts.h"
#include "tests/common/null_window_system.h"
#include "tests/common/program_cases.h"
#include "tests/common/window_facts.h"

WindowSystemCalls WindowSystem;

static MenuScriptMenu Menus[2];
static char ScriptText[MENU_SCRIPT_CAPACITY];
static TextBuffer Script = {ScriptText, MENU_SCRIPT_CAPACITY, 0};

/* The script of the menus the program loads by name, if it loads any, and
 * the menu its window carries into the expected facts. */
static bool WriteMenuScript(const char *dir, int n, WindowFacts *expected)
{
    const char *names[2] = {0, 0};
    int32_t count = MenusLoadedByName(names);
    if (count == 0)
        return true;
    HINSTANCE module = GetModuleHandleA(NULL);
    for (int32_t i = 0; i < count; i++) {
        if (!ReadResourceMenu(module, names[i], &Menus[i])) {
            fprintf(stderr, "cannot read the menu %s\n", names[i]);
            return false;
        }
        const char *carried = CarriedMenuName();
        if (carried != 0 && strcmp(names[i], carried) == 0)
            snprintf(expected->menu, sizeof expected->menu, "%s", MenuFactsText(Menus[i]).c_str());
    }
    BuildMenuScript(&Script, Menus, count);
    char path[1024];
    snprintf(path, sizeof path, "%s\\case_%d.rc", dir, n);
    FILE *f = fopen(path, "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    bool ok = fwrite(Script.text, 1, Script.length, f) == Script.length;
    return fclose(f) == 0 && ok;
}

static bool WriteCase(const char *dir, int n, const ProgramCase &c)
{
    char path[1024];
    snprintf(path, sizeof path, "%s\\case_%d.c", dir, n);
    FILE *source = fopen(path, "wb");
    if (!source) {
        fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    bool ok = fwrite(SourceText.text, 1, SourceText.length, source) == SourceText.length;
    ok = fclose(source) == 0 && ok;

    WindowFacts expected;
    ExpectedWindowFacts(&expected);
    expected.drawingCompared = c.drawingCompared ? 1 : 0;
    if (!WriteMenuScript(dir, n, &expected))
        return false;
    snprintf(path, sizeof path, "%s\\case_%d.expect", dir, n);
    if (!WriteWindowFacts(path, expected)) {
        fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return ok;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: lumevra_case_generator OUTDIR\n");
        return 2;
    }
    InstallNullWindowSystem();
    printf("%d\n", ProgramCaseCount);
    for (int n = 0; n < ProgramCaseCount; n++) {
        InitSettings();
        BuildStartupSource();
        ApplyProgramCase(&ProgramCases[n]);
        if (!WriteCase(argv[1], n, ProgramCases[n]))
            return 1;
        printf("%s\n", ProgramCases[n].name);
    }
    return 0;
}
