/* build_file.cpp: the build file of a saved program (see build_file.h). */
#include "codegen/build_file.h"

bool BuildFileTakesName(const char *name)
{
    return !strpbrk(name, "$;");
}

/* The file's lines before the target's name: what it builds and how it is
 * built where a student builds it (UTF-8: CMake reads nothing else). */
static const char Head[] = u8"# Сборка программы ";
static const char Usage[] =
    u8", сохранённой Lumevra.\r\n"
    u8"# Windows: Visual Studio открывает эту папку (Файл > Открыть > Папка) и собирает\r\n"
    u8"# программу как есть; MSYS2: cmake -S . -B build -G Ninja && cmake --build build.\r\n"
    u8"# Linux, MinGW-w64 (для 64 бит x86_64 вместо i686):\r\n"
    u8"#   cmake -S . -B build -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=i686-w64-mingw32-gcc"
    u8" && cmake --build build\r\n"
    u8"# Программа написана для функций ANSI: UNICODE не определяется.\r\n"
    u8"cmake_minimum_required(VERSION 3.15)\r\nproject(";
/* The code page of the program's strings, in each compiler's words. */
static const char Charsets[] =
    "if(CMAKE_C_COMPILER_ID STREQUAL \"MSVC\")\r\n"
    "  target_compile_options(@ PRIVATE /source-charset:windows-1251 /execution-charset:windows-1251)\r\n"
    "elseif(CMAKE_C_COMPILER_ID STREQUAL \"Clang\")\r\n"
    "  target_compile_options(@ PRIVATE -Wno-invalid-source-encoding)\r\n"
    "else()\r\n"
    "  target_compile_options(@ PRIVATE -finput-charset=CP1251 -fexec-charset=CP1251)\r\n"
    "endif()\r\n";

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
    TextClear(target);
    if (length)
        TextAppendBytes(target, program, length);
    else
        TextAppend(target, "program");
}

/* A text with each @ replaced by the target's name. */
static void AppendWithTarget(TextBuffer *file, const char *text, const char *target)
{
    for (const char *p = text; *p; p++) {
        if (*p == '@')
            TextAppend(file, target);
        else
            TextAppendBytes(file, p, 1);
    }
}

/* A name in double quotes, after a blank or what before says: a quoted
 * argument of CMake, in which only \, " and $ would be read otherwise,
 * none of which a name that the build file takes holds. */
static void AppendQuoted(TextBuffer *file, const char *name, const char *before = " \"")
{
    TextAppend(file, before);
    TextAppend(file, name);
    TextAppend(file, "\"");
}

void BuildBuildFile(TextBuffer *file, const char *program, const char *script)
{
    static char targetText[256];
    TextBuffer target = {targetText, sizeof targetText, 0};
    TargetOf(program, &target);
    TextClear(file);
    TextAppend(file, Head);
    TextAppend(file, program);
    TextAppend(file, Usage);
    AppendWithTarget(file, script ? "@ LANGUAGES C RC)\r\nadd_executable(@ WIN32" : "@ LANGUAGES C)\r\nadd_executable(@ WIN32",
                     target.text);
    AppendQuoted(file, program);
    if (script)
        AppendQuoted(file, script);
    TextAppend(file, ")\r\n");
    const char *dot = strrchr(program, '.');
    if (!dot || strcmp(dot, ".c") != 0) {
        AppendQuoted(file, program, "set_source_files_properties(\"");
        TextAppend(file, " PROPERTIES LANGUAGE C)\r\n");
    }
    AppendWithTarget(file, Charsets, target.text);
}
