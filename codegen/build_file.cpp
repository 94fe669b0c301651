/* build_file.cpp: the build file of a saved program (see build_file.h). */
#include "codegen/build_file.h"

bool BuildFileTakesName(const char *name)
{
    return !strpbrk(name, "$;");
}

bool BuildFileNameFits(const char *name)
{
    return TextLength(name) <= BUILD_FILE_NAME_LIMIT;
}

/* The characters of a name that the resource compiler's command for its
 * preprocessor does not carry: a script so named is compiled from a copy
 * under a name of the build's own. */
static bool ScriptNeedsCopy(const char *script)
{
    return strpbrk(script, "'()`") != 0;
}

/* The whole file but the line that sets the language of a program not
 * named .c: what it builds and how it is built where a student builds it
 * (UTF-8: CMake reads nothing else), then the code page of the program's
 * strings in each compiler's words, for C alone (the resource compiler
 * takes none of them). Its arguments: the program, the target, " RC" with
 * a script, the line that copies a script (or nothing), the target, the
 * program, and the script in quotes after a blank. In the sources' names, in double quotes, CMake would read only
 * \, " and $, none of which a name that the build file takes holds. */
/* How the first line of every build file this program writes begins and
 * goes on after the program's name: the mark by which a save knows its
 * own build file from one it did not write. */
static const char MarkStart[] = u8"# Сборка программы ";
static const char MarkAfterName[] = u8", сохранённой Lumevra;";

static const char Text[] =
    u8"# Сборка программы %s, сохранённой Lumevra; без UNICODE: она для функций ANSI.\r\n"
    u8"# Visual Studio: открыть эту папку. Linux, MinGW-w64 (64 бита: x86_64 вместо i686):\r\n"
    "#   cmake -S . -B build -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=i686-w64-mingw32-gcc"
    " && cmake --build build\r\n"
    "cmake_minimum_required(VERSION 3.15)\r\n"
    "project(%s LANGUAGES C%s)\r\n"
    "if(CMAKE_C_COMPILER_ID STREQUAL \"MSVC\")\r\n"
    "  string(APPEND CMAKE_C_FLAGS \" /source-charset:windows-1251 /execution-charset:windows-1251\")\r\n"
    "elseif(CMAKE_C_COMPILER_ID STREQUAL \"Clang\")\r\n"
    "  string(APPEND CMAKE_C_FLAGS \" -Wno-invalid-source-encoding\")\r\n"
    "else()\r\n"
    "  string(APPEND CMAKE_C_FLAGS \" -finput-charset=CP1251 -fexec-charset=CP1251\")\r\n"
    "endif()\r\n"
    "%s"
    "add_executable(%s WIN32 \"%s\"%s)\r\n";

/* The copy of a script whose name the resource compiler's command does
 * not carry, and how add_executable names that copy. */
static const char ScriptCopy[] =
    "configure_file(\"%s\" \"${CMAKE_CURRENT_BINARY_DIR}/program.rc\" COPYONLY)\r\n";
static const char CopiedScript[] = " \"${CMAKE_CURRENT_BINARY_DIR}/program.rc\"";

/* The names CMake keeps for targets of its own, in one generator or
 * another; a program of such a name gets the target "program". */
static const char *const ReservedTargets[] = {
    "all", "clean", "help", "install", "test", "package", "package_source", "edit_cache", "rebuild_cache",
    "ALL_BUILD", "ZERO_CHECK", "RUN_TESTS", "INSTALL", "PACKAGE", "list_install_components", 0};

/* Whether two ASCII names are the same in any case. */
static bool SameInAnyCase(const char *a, const char *b, uint32_t length)
{
    if (TextLength(b) != length)
        return false;
    for (uint32_t i = 0; i < length; i++) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = (char)(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = (char)(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool IsSavedBuildFile(const char *bytes, uint32_t size)
{
    uint32_t start = TextLength(MarkStart), after = TextLength(MarkAfterName);
    if (size < start || memcmp(bytes, MarkStart, start) != 0)
        return false;
    for (uint32_t i = start; i + after <= size && bytes[i] != '\r' && bytes[i] != '\n'; i++)
        if (memcmp(bytes + i, MarkAfterName, after) == 0)
            return true;
    return false;
}

/* The program's name without its extension, if CMake takes it as a
 * target's name; "program" otherwise. */
static void TargetOf(const char *program, TextBuffer *target)
{
    const char *dot = strrchr(program, '.');
    uint32_t length = dot ? (uint32_t)(dot - program) : TextLength(program);
    for (uint32_t i = 0; i < length; i++) {
        char c = program[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || strchr("_.+-", c)))
            length = 0;
    }
    for (int i = 0; length && ReservedTargets[i]; i++)
        if (SameInAnyCase(program, ReservedTargets[i], length))
            length = 0;
    if (length > BUILD_TARGET_LIMIT)
        length = 0;
    TextSet(target, length ? program : "program");
    if (length)
        target->text[target->length = length] = '\0';
}

void BuildBuildFile(TextBuffer *file, const char *program, const char *script)
{
    static char targetText[256], scriptText[1024], copyText[1200];
    TextBuffer target = {targetText, sizeof targetText, 0};
    TextBuffer quoted = {scriptText, sizeof scriptText, 0};
    TextBuffer copy = {copyText, sizeof copyText, 0};
    TextClear(&quoted);
    TextClear(&copy);
    TargetOf(program, &target);
    if (script && ScriptNeedsCopy(script)) {
        TextAppendFormat(&copy, ScriptCopy, script);
        TextAppend(&quoted, CopiedScript);
    } else if (script) {
        TextAppendFormat(&quoted, " \"%s\"", script);
    }
    TextClear(file);
    TextAppendFormat(file, Text, program, target.text, script ? " RC" : "", copy.text, target.text, program,
                     quoted.text);
    const char *dot = strrchr(program, '.');
    if (!dot || strcmp(dot, ".c") != 0)
        TextAppendFormat(file, "set_source_files_properties(\"%s\" PROPERTIES LANGUAGE C)\r\n", program);
}
