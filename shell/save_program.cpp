/* save_program.cpp: "Сохранить программу...": the program text into a file
 * the user names, and beside it, when the program loads a menu by name, the
 * resource script of those menus, so that the two compile to a window with
 * the menu the live window has, and the build file (CMakeLists.txt) that
 * builds them with one command. They are one save: the question before
 * replacing names every file it replaces, a name that would make two of
 * them one file is refused, and all are written whole or none changes
 * (files/files.h). A build file in the folder that this program did not
 * write is left as it is, and the save says so.
 */
#include "shell/save_program.h"

#include "codegen/build_file.h"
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

static const char ForeignBuildFileNotice[] =
    "Этот файл сборки написан не Lumevra, и он оставлен как есть. Программа сохранена без него; "
    "чтобы Lumevra записала свой файл сборки, сохраните программу в другую папку.";

static char BuildFileText[BUILD_FILE_CAPACITY];
static TextBuffer BuildFile = {BuildFileText, BUILD_FILE_CAPACITY, 0};

static WCHAR ProgramPath[FILE_PATH_CAPACITY];
static WCHAR ScriptPath[FILE_PATH_CAPACITY];
static WCHAR BuildFilePath[FILE_PATH_CAPACITY];

/* The file's name in a path: what follows its last separator. */
static WCHAR *NameOf(WCHAR *path)
{
    WCHAR *name = path;
    for (WCHAR *p = path; *p; p++) {
        if (*p == L'\\' || *p == L'/')
            name = p + 1;
    }
    return name;
}

/* A file's name as the build file names it (UTF-8); it holds the longest
 * name of a file, 255 wide characters. */
static void BuildFileNameOf(WCHAR *path, char *name)
{
    Utf8OfWide(NameOf(path), name, 1024);
}

/* The path as the system will store it: its file's name without the dots
 * and blanks it ends with, which Windows drops. */
static void AsStored(WCHAR *path)
{
    WCHAR *name = NameOf(path);
    int n = lstrlenW(name);
    while (n > 0 && (name[n - 1] == L'.' || name[n - 1] == L' '))
        name[--n] = 0;
}

/* Whether two paths of one folder name one file for the system: the same
 * name in any case. */
static BOOL OneFile(const WCHAR *a, const WCHAR *b)
{
    return lstrcmpiW(a, b) == 0;
}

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

/* Whether the save leaves the folder's build file as it is: one this
 * program did not write. */
static BOOL LeftBuildFileAlone;

/* Whether the build file at the path is one a save may write: there is
 * none yet, or this program wrote it. A file that is larger than any it
 * writes, or does not begin as its own do, is someone else's. A file that
 * cannot be read is left to the save, which says why it cannot write it. */
static BOOL BuildFileIsOurs(const WCHAR *path)
{
    static char bytes[BUILD_FILE_CAPACITY];
    DWORD size = 0;
    const char *refusal = 0;
    DWORD error = ReadFileBytes(path, bytes, sizeof bytes, &size, &refusal);
    if (error == ERROR_FILE_TOO_LARGE)
        return FALSE;
    if (error != 0 || refusal != 0)
        return TRUE;
    return IsSavedBuildFile(bytes, size);
}

/* The program, its script when the program loads a menu by name, and the
 * build file in the program's folder, unless another build file is there. */
static BOOL PlanProgramSave(const WCHAR *chosen, FileSave *save, char *refusal)
{
    lstrcpynW(ProgramPath, chosen, FILE_PATH_CAPACITY);
    AsStored(ProgramPath);
    static char name[1024];
    BuildFileNameOf(ProgramPath, name);
    WCHAR *folderEnd = NameOf(ProgramPath);
    /* The folder, cut as ScriptPathOf cuts, so that the name fits. */
    int folder = (int)(folderEnd - ProgramPath);
    lstrcpynW(BuildFilePath, ProgramPath, (folder < FILE_PATH_CAPACITY - 15 ? folder : FILE_PATH_CAPACITY - 15) + 1);
    lstrcatW(BuildFilePath, L"" BUILD_FILE_NAME);
    save->count = 0;
    save->paths[save->count++] = ProgramPath;
    const char *names[2] = {0, 0};
    const char *refused = 0;
    if (*folderEnd == 0) {
        lstrcpyA(refusal, "имя программы состоит из одних точек и пробелов, а их Windows отбрасывает в конце имени. "
                          "Введите другое имя.");
        return FALSE;
    }
    if (!BuildFileTakesName(name)) {
        lstrcpyA(refusal, "в имени программы не должно быть знаков $ и ;: с ними её не соберёт файл сборки "
                          BUILD_FILE_NAME ", который сохраняется рядом с программой.");
        return FALSE;
    }
    if (OneFile(ProgramPath, BuildFilePath))
        refused = "файл сборки " BUILD_FILE_NAME;
    BOOL withScript = MenusLoadedByName(names) != 0;
    if (withScript) {
        ScriptPathOf(ProgramPath, ScriptPath);
        AsStored(ScriptPath);
        if (OneFile(ScriptPath, ProgramPath))
            refused = "сценарий ресурсов меню";
        else if (OneFile(ScriptPath, BuildFilePath))
            refused = "файл сборки " BUILD_FILE_NAME;
        save->paths[save->count++] = ScriptPath;
    }
    if (refused) {
        wsprintfA(refusal, "под этим именем встал бы %s, который сохраняется рядом с программой: выберите для "
                           "программы имя с расширением .c.", refused);
        return FALSE;
    }
    static char script[1024];
    if (withScript)
        BuildFileNameOf(ScriptPath, script);
    BOOL programFits = BuildFileNameFits(name);
    if (!programFits || (withScript && !BuildFileNameFits(script))) {
        wsprintfA(refusal, "имя %s слишком длинное для сборки: Make и Ninja делают из имени каждого файла имена "
                           "на 7 байт длиннее, а имя файла не может быть длиннее 255 байт, так что имя файла "
                           "сборки может занимать не больше %d байт в UTF-8 (%d латинских букв или %d русских).",
                  programFits ? "сценария меню" : "программы", BUILD_FILE_NAME_LIMIT, BUILD_FILE_NAME_LIMIT,
                  BUILD_FILE_NAME_LIMIT / 2);
        return FALSE;
    }
    LeftBuildFileAlone = !BuildFileIsOurs(BuildFilePath);
    if (!LeftBuildFileAlone)
        save->paths[save->count++] = BuildFilePath;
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
    static char program[1024], script[1024];
    BuildFileNameOf(ProgramPath, program);
    int files = save.count - (LeftBuildFileAlone ? 0 : 1);   /* the program and its script */
    BOOL withScript = files == 2 && BuildSavedMenuScript(owner);
    if (withScript) {
        save.bytes[1] = MenuScript.text;
        save.sizes[1] = MenuScript.length;
        BuildFileNameOf(ScriptPath, script);
    } else if (files == 2) {
        /* Saved without its script, the program is built without it. */
        save.paths[1] = BuildFilePath;
        save.count--;
        files = 1;
    }
    if (!LeftBuildFileAlone) {
        BuildBuildFile(&BuildFile, program, withScript ? script : 0);
        save.bytes[files] = BuildFile.text;
        save.sizes[files] = BuildFile.length;
    }
    if (WriteFilesWhole(owner, save) && LeftBuildFileAlone)
        ShowFileNotice(owner, BuildFilePath, ForeignBuildFileNotice);
}
