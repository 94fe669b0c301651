/* save_program.cpp: "Сохранить программу...": the program text into a file
 * the user names, and beside it, when the program loads a menu by name, the
 * resource script of those menus, so that the two compile to a window with
 * the menu the live window has.
 */
#include "shell/save_program.h"

#include "codegen/menu_script.h"
#include "codegen/platform.h"
#include "codegen/source.h"
#include "files/files.h"
#include "shell/app.h"
#include "shell/menu_walk.h"

static const char ProgramFilter[] = "Программа на C (*.c)\0*.c\0Все файлы (*.*)\0*.*\0";

static MenuScriptMenu LoadedMenus[2];
static char MenuScriptText[MENU_SCRIPT_CAPACITY];
static TextBuffer MenuScript = {MenuScriptText, MENU_SCRIPT_CAPACITY, 0};

/* The path with its file's extension (if any) replaced by .rc. */
static void ScriptPathOf(const char *path, char *script)
{
    lstrcpynA(script, path, MAX_PATH - 3);
    char *dot = 0;
    for (char *p = script; *p; p = CharNextA(p)) {
        if (*p == '.')
            dot = p;
        else if (*p == '\\' || *p == '/')
            dot = 0;
    }
    if (dot)
        *dot = '\0';
    lstrcatA(script, ".rc");
}

/* The script of the menus the program loads by name, beside path; TRUE
 * when there is none to write. */
static BOOL SaveMenuScript(HWND owner, const char *path)
{
    const char *names[2] = {0, 0};
    int32_t count = MenusLoadedByName(names);
    if (count == 0)
        return TRUE;
    char script[MAX_PATH];
    ScriptPathOf(path, script);
    for (int32_t i = 0; i < count; i++) {
        /* Loaded as "Создать окно" loads a window menu, from the program's
         * own resources. */
        SetLastError(0);
        HMENU loaded = (HMENU)WindowSystem.loadMenu(hInst, names[i]);
        BOOL read = loaded && ReadLoadedMenu(loaded, names[i], &LoadedMenus[i]);
        DWORD error = GetLastError();
        if (loaded)
            DestroyMenu(loaded);
        if (!read) {
            ShowFileError(owner, "Не удалось прочитать меню для файла", script,
                          error ? error : (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
            return FALSE;
        }
    }
    BuildMenuScript(&MenuScript, LoadedMenus, count);
    return WriteFileWhole(owner, script, MenuScript.text, MenuScript.length);
}

void SaveProgram(HWND owner)
{
    char path[MAX_PATH] = "window.c";
    if (!AskSaveFileName(owner, ProgramFilter, "c", path))
        return;
    if (WriteFileWhole(owner, path, SourceText.text, SourceText.length))
        SaveMenuScript(owner, path);
}
