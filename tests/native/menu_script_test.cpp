/* menu_script_test.cpp: which menus a program loads by name, and the
 * resource script written for them.
 *
 * The menus here are the design's tables of the two menus (with the save
 * command of the Файл menu); the scripts they must give are the fixtures
 * menu_script_header.rc, menu_experimental.rc and menu_main.rc.
 */
#include "tests/native/support.h"

#include <string.h>

#include "codegen/menu_script.h"

namespace {

// Describes menus by hand, has BuildMenuScript write them as resource script text and compares the
// result with fixtures or expected fragments. A menu is a flat list in which MENU_POPUP opens a
// level and MENU_END closes it; MenuOf packs such a list into a MenuScriptMenu, and ScriptOf runs
// the builder into one shared buffer and returns the text. The MenusLoaded cases work apart from
// the script: they commit a class menu and a window menu, then check the names from
// MenusLoadedByName, also against the program text.
struct Line {
    int32_t kind;
    uint32_t id;
    const char *text;
};

MenuScriptMenu MenuOf(const char *name, std::initializer_list<Line> lines)
{
    // Zeroed so that count starts at 0 and can serve as the next free slot.
    MenuScriptMenu menu = {};
    menu.name = name;
    for (const Line &line : lines) {
        // After the loop count equals the number of lines given. The list must fit the items
        // array, as nothing here checks it.
        MenuScriptItem &item = menu.items[menu.count++];
        item.kind = line.kind;
        item.id = line.id;
        // A null text, as separators and ends have, becomes an empty string. snprintf cuts a text
        // longer than the field and still terminates it.
        snprintf(item.text, sizeof item.text, "%s", line.text ? line.text : "");
    }
    return menu;
}

MenuScriptMenu ExperimentalMenu()
{
    return MenuOf("EXPERIMENTAL", {{MENU_POPUP, 0, "&Окно"},
                                   {MENU_COMMAND, 40006, "&Закрыть"},
                                   {MENU_END, 0, 0},
                                   {MENU_POPUP, 0, "&Текст"},
                                   {MENU_COMMAND, 40007, "&Вывести"},
                                   {MENU_END, 0, 0}});
}

MenuScriptMenu MainMenu()
{
    // The ids do not rise in list order (40002 is followed by 40013), so the fixture also shows
    // that items keep the order given and are not sorted.
    return MenuOf("MAINWNDMENU", {{MENU_POPUP, 0, "&Файл"},
                                  {MENU_COMMAND, 40002, "&Создать окно"},
                                  {MENU_COMMAND, 40013, "Сво&йства окна..."},
                                  {MENU_SEPARATOR, 0, 0},
                                  {MENU_COMMAND, 40011, "&Открыть параметры..."},
                                  {MENU_COMMAND, 40012, "Сохранить пара&метры..."},
                                  {MENU_COMMAND, 40010, "Сохранить про&грамму..."},
                                  {MENU_COMMAND, 40015, "Сохранить &упражнение..."},
                                  {MENU_SEPARATOR, 0, 0},
                                  {MENU_COMMAND, 100, "О п&рограмме..."},
                                  {MENU_SEPARATOR, 0, 0},
                                  {MENU_COMMAND, 40001, "&Выход"},
                                  {MENU_END, 0, 0},
                                  {MENU_POPUP, 0, "&Правка"},
                                  {MENU_COMMAND, 40008, "&Копировать"},
                                  {MENU_SEPARATOR, 0, 0},
                                  {MENU_COMMAND, 40009, "&Выделить все"},
                                  {MENU_COMMAND, 40016, "&Откуда строка..."},
                                  {MENU_END, 0, 0},
                                  {MENU_POPUP, 0, "П&араметры"},
                                  {MENU_COMMAND, 40003, "К&ласс окна..."},
                                  {MENU_COMMAND, 40004, "&Окно..."},
                                  {MENU_COMMAND, 40005, "&Дополнительно..."},
                                  {MENU_COMMAND, 40014, "&Упражнение..."},
                                  {MENU_END, 0, 0}});
}

char ScriptText[MENU_SCRIPT_CAPACITY];
// One buffer serves each test here, so a build has to start it afresh: text left from an earlier
// call would break the comparisons with whole fixtures.
TextBuffer Script = {ScriptText, MENU_SCRIPT_CAPACITY, 0};

std::string ScriptOf(const std::vector<MenuScriptMenu> &menus)
{
    BuildMenuScript(&Script, menus.data(), (int32_t)menus.size());
    return TextOf(Script);
}

}  // namespace

TEST(MenuScript, ExperimentalMenuIsTheFixture)
{
    EXPECT_EQ(ReadFixture("menu_script_header.rc") + ReadFixture("menu_experimental.rc"),
              ScriptOf({ExperimentalMenu()}));
}

TEST(MenuScript, MainMenuIsTheFixture)
{
    EXPECT_EQ(ReadFixture("menu_script_header.rc") + ReadFixture("menu_main.rc"), ScriptOf({MainMenu()}));
}

TEST(MenuScript, BothMenusInTheOrderGiven)
{
    // The header is expected once, ahead of both menus, and the menus in the order passed rather
    // than by name.
    EXPECT_EQ(ReadFixture("menu_script_header.rc") + ReadFixture("menu_main.rc") +
                  ReadFixture("menu_experimental.rc"),
              ScriptOf({MainMenu(), ExperimentalMenu()}));
}

TEST(MenuScript, EveryLineEndsWithCrLfAndTheCodePageIsStated)
{
    std::string script = ScriptOf({MainMenu(), ExperimentalMenu()});
    // Starts false, so the check below passes only if SplitLines sets it.
    bool complete = false;
    std::vector<std::string> lines = SplitLines(script, &complete);
    EXPECT_TRUE(complete);
    for (const std::string &line : lines) {
        // A carriage return or line feed still inside a split line would mean an ending other than
        // the CR LF pair.
        EXPECT_EQ(std::string::npos, line.find('\r')) << line;
        EXPECT_EQ(std::string::npos, line.find('\n')) << line;
    }
    // The line ends on both sides pin the directive to a line of its own.
    EXPECT_NE(std::string::npos, script.find("\r\n#pragma code_page(1251)\r\n"));
}

TEST(MenuScript, QuotesBackslashesAndTabsAreEscaped)
{
    std::string script = ScriptOf({MenuOf("EXPERIMENTAL", {{MENU_POPUP, 0, "\"Окно\""},
                                                           {MENU_COMMAND, 7, "a\\b\tF1"},
                                                           {MENU_END, 0, 0}})});
    // The script doubles a quote inside a string. The three quotes before the word are thus the
    // opening delimiter and one doubled quote, and the three after it mirror them.
    EXPECT_NE(std::string::npos, script.find("    POPUP \"\"\"Окно\"\"\"\r\n"));
    // Read past the C++ escapes: the script holds two backslashes for the one in the text, and a
    // backslash with the letter t for the tab.
    EXPECT_NE(std::string::npos, script.find("        MENUITEM \"a\\\\b\\tF1\", 7\r\n"));
}

TEST(MenuScript, NestedPopupsAndAnOpenPopupAreClosed)
{
    // The single MENU_END closes B, so D belongs to A again. A has no end of its own, and the
    // builder must supply it.
    std::string script = ScriptOf({MenuOf("EXPERIMENTAL", {{MENU_POPUP, 0, "A"},
                                                           {MENU_POPUP, 0, "B"},
                                                           {MENU_COMMAND, 1, "C"},
                                                           {MENU_END, 0, 0},
                                                           {MENU_COMMAND, 2, "D"}})});
    // Each level indents by four more spaces, so C stands at twelve and D at eight. The fragment
    // is searched for because the header precedes it.
    EXPECT_NE(std::string::npos, script.find(Lines({"EXPERIMENTAL MENU", "BEGIN", "    POPUP \"A\"", "    BEGIN",
                                                    "        POPUP \"B\"", "        BEGIN",
                                                    "            MENUITEM \"C\", 1", "        END",
                                                    "        MENUITEM \"D\", 2", "    END", "END"})));
}

/* Class menu row x window menu row: the names loaded, class menu first,
 * each once. Rows: 0 NULL, 1 EXPERIMENTAL, 2 the main menu. */
struct LoadedCase {
    int32_t classMenu;
    int32_t windowMenu;
    std::vector<std::string> names;
};

class MenusLoaded : public GenerationTest, public ::testing::WithParamInterface<LoadedCase> {};

TEST_P(MenusLoaded, AreTheClassMenuThenTheWindowMenu)
{
    const LoadedCase &c = GetParam();
    Commit(ClassDialog, [&] { WorkingCopy.classMenuChoice = c.classMenu; });
    Commit(WindowDialog, [&] { WorkingCopy.windowMenuChoice = c.windowMenu; });
    // Two slots are enough, one for each menu. Only the first `count` are read, as a std::string
    // must not be built from a null pointer.
    const char *names[2] = {0, 0};
    int32_t count = MenusLoadedByName(names);
    std::vector<std::string> loaded;
    for (int32_t i = 0; i < count; i++)
        loaded.push_back(names[i]);
    EXPECT_EQ(c.names, loaded);
    /* Each name is the one the program text spells. */
    for (const std::string &name : loaded)
        EXPECT_NE(std::string::npos, TextOf(SourceText).find("\"" + name + "\"")) << name;
}

// Covers the nine pairs of three class choices and three window choices. Equal choices such as 1
// and 1 give one name, while 1, 2 against 2, 1 shows that the order follows the class menu and not
// the row number.
INSTANTIATE_TEST_SUITE_P(ClassAndWindowMenu, MenusLoaded,
                         ::testing::Values(LoadedCase{0, 0, {}},
                                           LoadedCase{1, 0, {"EXPERIMENTAL"}},
                                           LoadedCase{2, 0, {"MAINWNDMENU"}},
                                           LoadedCase{0, 1, {"EXPERIMENTAL"}},
                                           LoadedCase{0, 2, {"MAINWNDMENU"}},
                                           LoadedCase{1, 1, {"EXPERIMENTAL"}},
                                           LoadedCase{2, 2, {"MAINWNDMENU"}},
                                           LoadedCase{1, 2, {"EXPERIMENTAL", "MAINWNDMENU"}},
                                           LoadedCase{2, 1, {"MAINWNDMENU", "EXPERIMENTAL"}}));
