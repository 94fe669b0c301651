/* build_file_test.cpp: the build file written beside a saved program.
 *
 * The whole file for a program alone and for a program with its resource
 * script is the fixture build_file_window.txt or build_file_window_rc.txt;
 * for other names, the target's name (the program's name without its
 * extension where CMake takes it, "program" otherwise), the sources named
 * in quotes, and the language of a program whose name does not end in .c.
 * The names are UTF-8, as the build file is (the tests' own literals are
 * code page 1251, so the names here are u8 literals).
 */
#include "tests/native/support.h"

#include <string.h>

#include "codegen/build_file.h"

namespace {

char FileText[BUILD_FILE_CAPACITY];

std::string BuildFileOf(const char *program, const char *script)
{
    TextBuffer file = {FileText, BUILD_FILE_CAPACITY, 0};
    TextSet(&file, "left over");
    BuildBuildFile(&file, program, script);
    return TextOf(file);
}

bool HasLine(const std::string &text, const std::string &line)
{
    for (const std::string &each : SplitLines(text))
        if (each == line)
            return true;
    return false;
}

} // namespace

TEST(BuildFile, AProgramAloneIsTheFixture)
{
    EXPECT_EQ(ReadFixture("build_file_window.txt"), BuildFileOf("window.c", 0));
}

TEST(BuildFile, NothingOfTheFileBeforeIsLeft)
{
    /* A build with a script and a longer name, then one without either. */
    BuildFileOf("a-much-longer-name.cpp", "a-much-longer-name.rc");
    EXPECT_EQ(ReadFixture("build_file_window.txt"), BuildFileOf("window.c", 0));
    BuildFileOf(u8"окно.txt", "window.rc");
    EXPECT_EQ(ReadFixture("build_file_window_rc.txt"), BuildFileOf("window.c", "window.rc"));
}

TEST(BuildFile, AProgramWithItsScriptIsTheFixture)
{
    EXPECT_EQ(ReadFixture("build_file_window_rc.txt"), BuildFileOf("window.c", "window.rc"));
}

struct NamedBuild {
    const char *program;
    const char *script;
    const char *target;
    const char *sources;      /* the arguments of add_executable after WIN32 */
    bool languageSet;         /* compiled as C by a source property */
};

class BuildFileNames : public ::testing::TestWithParam<NamedBuild> {};

TEST_P(BuildFileNames, TargetSourcesAndLanguage)
{
    const NamedBuild &c = GetParam();
    const std::string text = BuildFileOf(c.program, c.script);
    const std::string target = c.target;
    SCOPED_TRACE(text);
    EXPECT_TRUE(HasLine(text, std::string(u8"# Сборка программы ") + c.program +
                                  u8", сохранённой Lumevra; без UNICODE: она для функций ANSI."));
    EXPECT_TRUE(HasLine(text, "project(" + target + (c.script ? " LANGUAGES C RC)" : " LANGUAGES C)")));
    EXPECT_TRUE(HasLine(text, "add_executable(" + target + " WIN32 " + c.sources + ")"));
    EXPECT_EQ(c.languageSet,
              HasLine(text, std::string("set_source_files_properties(\"") + c.program + "\" PROPERTIES LANGUAGE C)"));
    /* The code pages, as in the fixtures, whatever the name. */
    const std::string fixture = ReadFixture(c.script ? "build_file_window_rc.txt" : "build_file_window.txt");
    const size_t from = fixture.find("if(CMAKE_C_COMPILER_ID"), to = fixture.find("endif()\r\n") + 9;
    ASSERT_NE(std::string::npos, from);
    EXPECT_NE(std::string::npos, text.find(fixture.substr(from, to - from)));
    EXPECT_EQ(std::string::npos, text.find("UNICODE)")) << "nothing defines UNICODE";
    EXPECT_EQ(std::string::npos, text.find("add_compile_definitions")) << "nothing defines UNICODE";
}

INSTANTIATE_TEST_SUITE_P(
    Names, BuildFileNames,
    ::testing::Values(NamedBuild{"okno.c", "okno.rc", "okno", "\"okno.c\" \"okno.rc\"", false},
                      NamedBuild{"lab-1.2_x+y.c", 0, "lab-1.2_x+y", "\"lab-1.2_x+y.c\"", false},
                      NamedBuild{u8"окно.c", u8"окно.rc", "program", u8"\"окно.c\" \"окно.rc\"", false},
                      NamedBuild{"my window (2).c", 0, "program", "\"my window (2).c\"", false},
                      NamedBuild{"#1.c", 0, "program", "\"#1.c\"", false},
                      NamedBuild{".c", 0, "program", "\".c\"", false},
                      NamedBuild{"window.cpp", "window.rc", "window", "\"window.cpp\" \"window.rc\"", true},
                      NamedBuild{"window.C", 0, "window", "\"window.C\"", true},
                      NamedBuild{"window", 0, "window", "\"window\"", true},
                      NamedBuild{"window.c.txt", 0, "window.c", "\"window.c.txt\"", true},
                      /* The targets CMake keeps for its own, in any case. */
                      NamedBuild{"all.c", 0, "program", "\"all.c\"", false},
                      NamedBuild{"install.c", "install.rc", "program", "\"install.c\" \"install.rc\"", false},
                      NamedBuild{"Clean.c", 0, "program", "\"Clean.c\"", false},
                      NamedBuild{"help.c", 0, "program", "\"help.c\"", false},
                      NamedBuild{"ALL_BUILD.c", 0, "program", "\"ALL_BUILD.c\"", false},
                      NamedBuild{"ZERO_CHECK.c", 0, "program", "\"ZERO_CHECK.c\"", false},
                      NamedBuild{"edit_cache.c", 0, "program", "\"edit_cache.c\"", false},
                      NamedBuild{"rebuild_cache.c", 0, "program", "\"rebuild_cache.c\"", false},
                      NamedBuild{"installer.c", 0, "installer", "\"installer.c\"", false},
                      /* Scripts the resource compiler's command does not carry: compiled from a copy. */
                      NamedBuild{"a'b.c", "a'b.rc", "program", "\"a'b.c\" \"${CMAKE_CURRENT_BINARY_DIR}/program.rc\"", false},
                      NamedBuild{"a(b).c", "a(b).rc", "program", "\"a(b).c\" \"${CMAKE_CURRENT_BINARY_DIR}/program.rc\"", false},
                      NamedBuild{"a`b.c", "a`b.rc", "program", "\"a`b.c\" \"${CMAKE_CURRENT_BINARY_DIR}/program.rc\"", false},
                      NamedBuild{"a(b).c", 0, "program", "\"a(b).c\"", false}));

TEST(BuildFile, AScriptTheResourceCompilerCannotNameIsCopied)
{
    for (const char *name : {"a'b", "a(b)", "a`b"}) {
        const std::string program = std::string(name) + ".c", script = std::string(name) + ".rc";
        const std::string text = BuildFileOf(program.c_str(), script.c_str());
        EXPECT_TRUE(HasLine(text, "configure_file(\"" + script +
                                      "\" \"${CMAKE_CURRENT_BINARY_DIR}/program.rc\" COPYONLY)")) << text;
    }
    EXPECT_EQ(std::string::npos, BuildFileOf("a b.c", "a b.rc").find("configure_file"));
    EXPECT_EQ(std::string::npos, BuildFileOf("a(b).c", 0).find("configure_file"));
}

TEST(BuildFile, ATargetLongerThanNinjaTakesIsProgram)
{
    const std::string fits(BUILD_TARGET_LIMIT, 'a'), longer(BUILD_TARGET_LIMIT + 1, 'a');
    EXPECT_TRUE(HasLine(BuildFileOf((fits + ".c").c_str(), 0), "add_executable(" + fits + " WIN32 \"" + fits + ".c\")"));
    EXPECT_TRUE(HasLine(BuildFileOf((longer + ".c").c_str(), 0), "add_executable(program WIN32 \"" + longer + ".c\")"));
}

TEST(BuildFile, NamesTheGeneratorsTakeAreAtMost248Bytes)
{
    EXPECT_TRUE(BuildFileNameFits(std::string(248, 'a').c_str()));
    EXPECT_FALSE(BuildFileNameFits(std::string(249, 'a').c_str()));
    std::string russian;
    for (int i = 0; i < 124; i++)
        russian += u8"ж";
    EXPECT_TRUE(BuildFileNameFits(russian.c_str()));
    EXPECT_FALSE(BuildFileNameFits((russian + "x").c_str()));
}

TEST(BuildFile, NamesWithADollarOrASemicolonAreNotTaken)
{
    const struct {
        const char *name;
        bool taken;
    } cases[] = {
        {"window.c", true}, {u8"окно #1 (2).c", true}, {"a b.c", true},
        {"$HOME.c", false}, {"a$b.c", false},          {"a;b.c", false}, {"x.c;", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.taken, BuildFileTakesName(c.name)) << c.name;
}

TEST(BuildFile, LongNamesFitWhole)
{
    /* A file name of 255 characters, each two bytes in UTF-8, three times
     * (the comment, the program and the script): the file ends whole. */
    std::string name;
    for (int i = 0; i < 251; i++)
        name += u8"ж";
    const std::string program = name + ".c", script = name + ".rc";
    const std::string text = BuildFileOf(program.c_str(), script.c_str());
    EXPECT_TRUE(HasLine(text, "add_executable(program WIN32 \"" + program + "\" \"" + script + "\")"));
    const std::string last = "add_executable(program WIN32 \"" + program + "\" \"" + script + "\")\r\n";
    ASSERT_GT(text.size(), last.size());
    EXPECT_EQ(last, text.substr(text.size() - last.size())) << "the file ends whole";
}

/* A save replaces only a build file of its own: one whose first line is
 * the one this program writes, for whatever program. */
TEST(BuildFile, ItsOwnFilesAreKnownByTheirFirstLine)
{
    for (const char *name : {"window.c", u8"окно.c", "a b.txt"}) {
        std::string own = BuildFileOf(name, 0);
        EXPECT_TRUE(IsSavedBuildFile(own.data(), (uint32_t)own.size())) << name;
    }
    const std::string fixture = ReadFixture("build_file_window_rc.txt");
    EXPECT_TRUE(IsSavedBuildFile(fixture.data(), (uint32_t)fixture.size()));
    const char *const foreign[] = {
        "",
        "cmake_minimum_required(VERSION 3.20)\r\nproject(mine C)\r\n",
        u8"# Сборка программы window.c\r\n# , сохранённой Lumevra; на второй строке\r\n",
        u8"# Сборка программы window.c, сохранённой вручную\r\n",
        u8"#  Сборка программы window.c, сохранённой Lumevra;\r\n",
        u8"# Сборка программы ",
    };
    for (const char *text : foreign)
        EXPECT_FALSE(IsSavedBuildFile(text, (uint32_t)strlen(text))) << text;
}
