/* save_program.cpp: "Сохранить программу...": the program text into a file
 * the user names, and beside it, when the program loads a menu by name, the
 * resource script of those menus, so that the two compile to a window with
 * the menu the live window has. The two are one save: the question before
 * replacing names both, a name that would make them one file is refused,
 * and both are written whole or neither changes (files/files.h).
 */
#include "shell/save_program.h"

#include "codegen/menu_script.h"
#include "codegen/platform.h"
#include "codegen/source.h"
#include "files/files.h"
#include "shell/app.h"
#include "shell/menu_walk.h"

static const char ProgramFilter[] = "Программа на C (*.c)\0*.c\0Все файлы (*.*)\0*.*\0";
static const FileDialogTexts ProgramTexts = {"Сохранить программу", ProgramFilter, "c"};

static MenuScriptMenu LoadedMenus[2];
static char MenuScriptText[MENU_SCRIPT_CAPACITY];
static TextBuffer MenuScript = {MenuScriptText, MENU_SCRIPT_CAPACITY, 0};

static WCHAR ProgramPath[FILE_PATH_CAPACITY];
static WCHAR ScriptPath[FILE_PATH_CAPACITY];

/* The path with its file's extension (if any) replaced by .rc. */
static void ScriptPathOf(const WCHAR *path, WCHAR *script)
{
    lstrcpynW(script, path, FILE_PATH_CAPACITY - 3);
    WCHAR *dot = 0;
    for (WCHAR *p = script; *p; p++) {
        if (*p == L'.')
            dot = p;
        else if (*p == L'\\' || *p == L'/')
            dot = 0;
    }
    if (dot)
        *dot = 0;
    lstrcatW(script, L".rc");
}

/* The program, and its script when the program loads a menu by name. */
static BOOL PlanProgramSave(const WCHAR *chosen, FileSave *save, char *refusal)
{
    lstrcpynW(ProgramPath, chosen, FILE_PATH_CAPACITY);
    save->count = 1;
    save->paths[0] = ProgramPath;
    const char *names[2] = {0, 0};
    if (MenusLoadedByName(names) == 0)
        return TRUE;
    ScriptPathOf(ProgramPath, ScriptPath);
    if (lstrcmpiW(ScriptPath, ProgramPath) == 0) {
        lstrcpyA(refusal, "под этим именем встал бы сценарий ресурсов меню, который сохраняется рядом с "
                          "программой: выберите для программы имя с расширением .c.");
        return FALSE;
    }
    save->count = 2;
    save->paths[1] = ScriptPath;
    return TRUE;
}

/* The script of the menus the program loads by name into MenuScript;
 * FALSE, after a message box that names the script, when a menu cannot be
 * read. */
static BOOL BuildSavedMenuScript(HWND owner)
{
    const char *names[2] = {0, 0};
    int32_t count = MenusLoadedByName(names);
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
            ShowFileError(owner, "Не удалось прочитать меню для файла", ScriptPath,
                          error ? error : (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND,
                          "Программа сохраняется без него.");
            return FALSE;
        }
    }
    BuildMenuScript(&MenuScript, LoadedMenus, count);
    return TRUE;
}

void SaveProgram(HWND owner)
{
    static WCHAR path[FILE_PATH_CAPACITY];
    static FileSave save;
    lstrcpyW(path, L"window.c");
    if (!AskSaveFileName(owner, ProgramTexts, PlanProgramSave, path, &save))
        return;
    save.bytes[0] = SourceText.text;
    save.sizes[0] = SourceText.length;
    if (save.count == 2) {
        if (BuildSavedMenuScript(owner)) {
            save.bytes[1] = MenuScript.text;
            save.sizes[1] = MenuScript.length;
        } else {
            save.count = 1;
        }
    }
    WriteFilesWhole(owner, save);
}
