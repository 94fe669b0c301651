/* menu_ids_test.cpp: every command of the program's menus has its name in
 * the message log. The menus are read from the resource script itself
 * (resources/lumevra.rc), their ids' numbers from resources/resource.h, so
 * that a command added to a menu later fails here until the log's table of
 * ids names it too: a WM_COMMAND from each item is logged as
 * "IDM_NAME (NUMBER) из меню", never as a bare "id NUMBER".
 */
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "readout/readout.h"
#include "tests/common/file_bytes.h"

namespace {

const std::string SourceRoot = std::string(LUMEVRA_FIXTURE_DIR) + "/../../";

struct ScriptMenuItem {
    std::string menu;   /* the menu's resource name */
    std::string text;   /* as the script spells it */
    std::string id;     /* the id as written: a name of resource.h or a number */
};

std::vector<std::string> ScriptLines(const std::string &path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path.c_str(), &bytes)) << "cannot read " << path;
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        lines.push_back(first == std::string::npos ? std::string() : line.substr(first));
        at = end + 1;
    }
    return lines;
}

/* The items of every MENU (or MENUEX) of the script, separators and
 * popups left out. */
std::vector<ScriptMenuItem> MenuItemsOfScript()
{
    std::vector<ScriptMenuItem> items;
    std::string menu;
    for (const std::string &line : ScriptLines(SourceRoot + "resources/lumevra.rc")) {
        size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(0, 2, "/*") != 0 &&
            (line.compare(space, std::string::npos, " MENU") == 0 ||
             line.compare(space, std::string::npos, " MENUEX") == 0))
            menu = line.substr(0, space);
        if (line.compare(0, 9, "MENUITEM ") != 0 || line.compare(9, 9, "SEPARATOR") == 0)
            continue;
        EXPECT_FALSE(menu.empty()) << "an item outside any menu: " << line;
        size_t open = line.find('"');
        size_t close = line.find("\",", open + 1);
        EXPECT_TRUE(open != std::string::npos && close != std::string::npos) << "an item unread: " << line;
        if (open == std::string::npos || close == std::string::npos)
            continue;
        size_t from = line.find_first_not_of(" \t", close + 2);
        size_t to = line.find_first_of(" \t,", from);
        items.push_back({menu, line.substr(open + 1, close - open - 1), line.substr(from, to - from)});
    }
    return items;
}

/* "#define NAME NUMBER" of resource.h. */
std::map<std::string, unsigned> ResourceNumbers()
{
    std::map<std::string, unsigned> numbers;
    for (const std::string &line : ScriptLines(SourceRoot + "resources/resource.h")) {
        if (line.compare(0, 8, "#define ") != 0)
            continue;
        size_t nameEnd = line.find_first_of(" \t", 8);
        if (nameEnd == std::string::npos)
            continue;
        size_t value = line.find_first_not_of(" \t", nameEnd);
        if (value == std::string::npos || line[value] < '0' || line[value] > '9')
            continue;
        numbers[line.substr(8, nameEnd - 8)] = (unsigned)strtoul(line.c_str() + value, nullptr, 0);
    }
    return numbers;
}

std::string LoggedCommand(unsigned id)
{
    static char bytes[512];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    LoggedMessage m = {0x0111, id, 0, {}, 0};
    FormatLogLine(&out, m);
    std::string line(out.text, out.length);
    size_t decoded = line.rfind("  ");
    return decoded == std::string::npos ? line : line.substr(decoded + 2);
}

}  // namespace

TEST(MenuIds, EveryCommandOfTheProgramsMenusIsNamedInTheLog)
{
    const std::vector<ScriptMenuItem> items = MenuItemsOfScript();
    const std::map<std::string, unsigned> numbers = ResourceNumbers();
    /* Both menus a window can carry, read whole. */
    std::map<std::string, int> itemsOfMenu;
    for (const ScriptMenuItem &item : items)
        itemsOfMenu[item.menu]++;
    EXPECT_GT(itemsOfMenu["MAINWNDMENU"], 0) << "no item of MAINWNDMENU was read";
    EXPECT_GT(itemsOfMenu["EXPERIMENTAL"], 0) << "no item of EXPERIMENTAL was read";
    for (const ScriptMenuItem &item : items) {
        SCOPED_TRACE(item.menu + ": " + item.text);
        auto number = numbers.find(item.id);
        ASSERT_NE(numbers.end(), number) << "the id " << item.id << " is no name of resource.h";
        std::string expected = item.id + " (" + std::to_string(number->second) + ") из меню";
        EXPECT_EQ(expected, LoggedCommand(number->second));
    }
}
