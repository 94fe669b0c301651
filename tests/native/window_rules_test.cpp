/* window_rules_test.cpp: the table of the window system's rules
 * (windowfacts/): the rows of the style tables it names by place are the
 * constants it means; every rule has a name, a reason and, where it
 * changes bits, a row of bits; the requests that make no window (a child
 * without a parent, a window of MDI outside an MDI client) and the ones
 * that look alike and do (a child with WS_POPUP, a child given a parent);
 * the words after creation and ShowWindow for a table of requests.
 */
#include "windowfacts/rules.h"

#include <string.h>

#include <set>
#include <string>

#include "settings/options.h"
#include "tests/native/support.h"

namespace {

struct NamedRow {
    const OptionEntry *rows;
    int row;
    const char *name;
};

const NamedRow NamedRows[] = {
    {ClassStyleOptions, CLASS_STYLE_ROW_DBLCLKS, "CS_DBLCLKS"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_BORDER, "WS_BORDER"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_CAPTION, "WS_CAPTION"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_CHILD, "WS_CHILD"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_CLIPSIBLINGS, "WS_CLIPSIBLINGS"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_DLGFRAME, "WS_DLGFRAME"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_MAXIMIZE, "WS_MAXIMIZE"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_MINIMIZE, "WS_MINIMIZE"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_OVERLAPPEDWINDOW, "WS_OVERLAPPEDWINDOW"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_POPUP, "WS_POPUP"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_THICKFRAME, "WS_THICKFRAME"},
    {WindowStyleOptions, WINDOW_STYLE_ROW_VISIBLE, "WS_VISIBLE"},
    {ExStyleOptions, EX_STYLE_ROW_CLIENTEDGE, "WS_EX_CLIENTEDGE"},
    {ExStyleOptions, EX_STYLE_ROW_DLGMODALFRAME, "WS_EX_DLGMODALFRAME"},
    {ExStyleOptions, EX_STYLE_ROW_MDICHILD, "WS_EX_MDICHILD"},
    {ExStyleOptions, EX_STYLE_ROW_STATICEDGE, "WS_EX_STATICEDGE"},
    {ExStyleOptions, EX_STYLE_ROW_TOPMOST, "WS_EX_TOPMOST"},
    {ExStyleOptions, EX_STYLE_ROW_WINDOWEDGE, "WS_EX_WINDOWEDGE"},
    {ShowOptions, SHOW_ROW_HIDE, "SW_HIDE"},
    {ShowOptions, SHOW_ROW_MAXIMIZE, "SW_MAXIMIZE"},
    {ShowOptions, SHOW_ROW_MINIMIZE, "SW_MINIMIZE"},
    {ShowOptions, SHOW_ROW_RESTORE, "SW_RESTORE"},
    {ShowOptions, SHOW_ROW_SHOW, "SW_SHOW"},
    {ShowOptions, SHOW_ROW_SHOWDEFAULT, "SW_SHOWDEFAULT"},
    {ShowOptions, SHOW_ROW_SHOWMAXIMIZED, "SW_SHOWMAXIMIZED"},
    {ShowOptions, SHOW_ROW_SHOWMINIMIZED, "SW_SHOWMINIMIZED"},
    {ShowOptions, SHOW_ROW_SHOWMINNOACTIVE, "SW_SHOWMINNOACTIVE"},
    {ShowOptions, SHOW_ROW_SHOWNA, "SW_SHOWNA"},
    {ShowOptions, SHOW_ROW_SHOWNOACTIVATE, "SW_SHOWNOACTIVATE"},
    {ShowOptions, SHOW_ROW_SHOWNORMAL, "SW_SHOWNORMAL"},
};

/* The documented values of the constants the requests below are made of. */
enum : uint32_t {
    CHILD = 0x40000000u, POPUP = 0x80000000u, VISIBLE = 0x10000000u, MINIMIZE = 0x20000000u, MAXIMIZE = 0x01000000u,
    CAPTION = 0x00C00000u, BORDER = 0x00800000u, THICKFRAME = 0x00040000u, CLIPSIBLINGS = 0x04000000u,
    OVERLAPPEDWINDOW = 0x00CF0000u,
    EX_DLGMODALFRAME = 0x1u, EX_TOPMOST = 0x8u, EX_MDICHILD = 0x40u, EX_WINDOWEDGE = 0x100u, EX_CLIENTEDGE = 0x200u,
    EX_STATICEDGE = 0x20000u,
};

enum { NO_PARENT = 0, EDIT_WINDOW = 1, MAIN_WINDOW = 2 };

WindowAsk Ask(uint32_t style, uint32_t exStyle = 0, int32_t parent = NO_PARENT, int32_t show = SHOW_ROW_SHOWNORMAL)
{
    WindowAsk ask = {style, exStyle, parent, show, {10, 10, 300, 200}};
    return ask;
}

}  // namespace

TEST(WindowRules, TheRowsTheyNameByPlaceAreTheirConstants)
{
    for (const NamedRow &r : NamedRows)
        EXPECT_STREQ(r.name, r.rows[r.row].name);
    ASSERT_EQ(ParentChoices.count, 3);
    EXPECT_EQ(TARGET_NO_WINDOW, ParentChoices.rows[NO_PARENT].target);
    EXPECT_EQ(TARGET_EDIT_WINDOW, ParentChoices.rows[EDIT_WINDOW].target);
    EXPECT_EQ(TARGET_MAIN_WINDOW, ParentChoices.rows[MAIN_WINDOW].target);
}

TEST(WindowRules, EachHasANameAReasonAndItsBits)
{
    int count = 0;
    const WindowRule *rules = WindowRuleRows(&count);
    ASSERT_GT(count, 0);
    std::set<std::string> names;
    for (int i = 0; i < count; i++) {
        const WindowRule &r = rules[i];
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(names.insert(r.name).second) << "named twice";
        ASSERT_NE(r.reason, nullptr);
        EXPECT_GT(strlen(r.reason), 20u);
        if (r.kind == RULE_ADDS || r.kind == RULE_REMOVES) {
            const OptionEntry *rows = r.word == RULE_WORD_STYLE ? WindowStyleOptions : ExStyleOptions;
            int rowCount = r.word == RULE_WORD_STYLE ? WINDOW_STYLE_ROWS : EX_STYLE_ROWS;
            ASSERT_TRUE(r.word == RULE_WORD_STYLE || r.word == RULE_WORD_EXSTYLE);
            ASSERT_TRUE(r.row >= 0 && r.row < rowCount);
            EXPECT_NE(0u, rows[r.row].value);
        }
    }
}

TEST(WindowRules, AChildWithoutAParentAndAWindowOfMdiAreNotMade)
{
    struct Case {
        WindowAsk ask;
        const char *rule;   /* null: a window is made */
        uint32_t error;
    };
    const Case cases[] = {
        {Ask(CHILD | VISIBLE), "ChildWithoutParent", 1406},   /* ERROR_TLW_WITH_WSCHILD */
        {Ask(CHILD, 0, EDIT_WINDOW), nullptr, 0},
        {Ask(CHILD | POPUP), nullptr, 0},                     /* a top-level popup */
        {Ask(POPUP), nullptr, 0},
        {Ask(0, EX_MDICHILD), "MdiChildOutsideClient", 0},
        {Ask(CHILD, EX_MDICHILD, MAIN_WINDOW), "MdiChildOutsideClient", 0},
        /* Both: the window of MDI is refused first, with no error. */
        {Ask(CHILD, EX_MDICHILD), "MdiChildOutsideClient", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.ask.style << " " << c.ask.exStyle << " parent "
                                        << c.ask.parentChoice);
        const WindowRule *rule = RefusingRule(c.ask);
        if (c.rule == nullptr) {
            EXPECT_EQ(nullptr, rule) << rule->name;
            continue;
        }
        ASSERT_NE(nullptr, rule);
        EXPECT_STREQ(c.rule, rule->name);
        EXPECT_EQ(c.error, rule->error);
    }
}

TEST(WindowRules, CreationRefusalGivesTheRulesReasonOfTheSettings)
{
    static SettingsImage image;
    StartupSettingsImage(&image);
    EXPECT_EQ(nullptr, CreationRefusal(image));
    image.windowStyles[WINDOW_STYLE_ROW_CHILD] = 1;
    const char *reason = CreationRefusal(image);
    ASSERT_NE(nullptr, reason);
    EXPECT_NE(nullptr, strstr(reason, "ERROR_TLW_WITH_WSCHILD"));
    image.parentChoice = MAIN_WINDOW;
    EXPECT_EQ(nullptr, CreationRefusal(image));
    image.exStyles[EX_STYLE_ROW_MDICHILD] = 1;
    reason = CreationRefusal(image);
    ASSERT_NE(nullptr, reason);
    EXPECT_NE(nullptr, strstr(reason, "MDICLIENT"));
}

TEST(WindowRules, TheWordsAfterCreationAndShowWindow)
{
    struct Case {
        WindowAsk ask;
        uint32_t created, createdEx;   /* after CreateWindowEx */
        uint32_t shown, unknown;       /* after ShowWindow */
        int32_t state;
    };
    const Case cases[] = {
        /* An overlapped window gets its title bar and clips its siblings. */
        {Ask(0), CLIPSIBLINGS | CAPTION, EX_WINDOWEDGE, CLIPSIBLINGS | CAPTION | VISIBLE, 0, STATE_NORMAL},
        /* A popup clips its siblings; a popup child is a popup, never topmost. */
        {Ask(POPUP | BORDER, EX_TOPMOST), POPUP | BORDER | CLIPSIBLINGS, EX_TOPMOST,
         POPUP | BORDER | CLIPSIBLINGS | VISIBLE, 0, STATE_NORMAL},
        {Ask(CHILD | POPUP, EX_TOPMOST), CHILD | POPUP | CLIPSIBLINGS, 0, CHILD | POPUP | CLIPSIBLINGS | VISIBLE, 0,
         STATE_NORMAL},
        /* A child: nothing added, the asked raised edge taken without a frame. */
        {Ask(CHILD | VISIBLE, EX_WINDOWEDGE | EX_CLIENTEDGE, MAIN_WINDOW), CHILD | VISIBLE, EX_CLIENTEDGE,
         CHILD | VISIBLE, 0, STATE_NORMAL},
        /* A static edge: taken from a framed child, kept by an overlapped window. */
        {Ask(CHILD | THICKFRAME, EX_STATICEDGE | EX_WINDOWEDGE, MAIN_WINDOW), CHILD | THICKFRAME, EX_STATICEDGE,
         CHILD | THICKFRAME | VISIBLE, 0, STATE_NORMAL},
        {Ask(OVERLAPPEDWINDOW, EX_STATICEDGE), OVERLAPPEDWINDOW | CLIPSIBLINGS, EX_STATICEDGE | EX_WINDOWEDGE,
         OVERLAPPEDWINDOW | CLIPSIBLINGS | VISIBLE, 0, STATE_NORMAL},
        /* The modal frame takes the raised edge, static edge or not. */
        {Ask(POPUP, EX_DLGMODALFRAME | EX_STATICEDGE), POPUP | CLIPSIBLINGS,
         EX_DLGMODALFRAME | EX_STATICEDGE | EX_WINDOWEDGE, POPUP | CLIPSIBLINGS | VISIBLE, 0, STATE_NORMAL},
        /* Created minimized and maximized: minimized; hidden it keeps the bit. */
        {Ask(POPUP | MINIMIZE | MAXIMIZE, 0, NO_PARENT, SHOW_ROW_SHOW), POPUP | MINIMIZE | MAXIMIZE | CLIPSIBLINGS, 0,
         POPUP | CLIPSIBLINGS | VISIBLE | MINIMIZE, 0, STATE_MINIMIZED},
        {Ask(POPUP | MINIMIZE, 0, NO_PARENT, SHOW_ROW_HIDE), POPUP | MINIMIZE | CLIPSIBLINGS, 0,
         POPUP | CLIPSIBLINGS | MINIMIZE, 0, STATE_HIDDEN},
        {Ask(POPUP | MAXIMIZE | VISIBLE, 0, NO_PARENT, SHOW_ROW_RESTORE), POPUP | MAXIMIZE | VISIBLE | CLIPSIBLINGS, 0,
         POPUP | CLIPSIBLINGS | VISIBLE, 0, STATE_NORMAL},
        /* SW_SHOWDEFAULT: the start-up's, none of the three bits told. */
        {Ask(POPUP, 0, NO_PARENT, SHOW_ROW_SHOWDEFAULT), POPUP | CLIPSIBLINGS, 0, POPUP | CLIPSIBLINGS,
         VISIBLE | MINIMIZE | MAXIMIZE, WINDOW_FACT_UNKNOWN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.ask.style << " " << c.ask.exStyle << " show "
                                        << c.ask.showRow);
        uint32_t style = 0, exStyle = 0, unknown = 0;
        CreatedWords(c.ask, &style, &exStyle);
        EXPECT_EQ(c.created, style);
        EXPECT_EQ(c.createdEx, exStyle);
        ShownStyle(c.ask, &style, &unknown);
        EXPECT_EQ(c.shown, style);
        EXPECT_EQ(c.unknown, unknown);
        EXPECT_EQ(c.state, ShownState(c.ask));
    }
}

TEST(WindowRules, AWindowThatIsNotAChildIsOwnedByTheMainWindow)
{
    EXPECT_EQ(MAIN_WINDOW, AttachedChoice(Ask(POPUP, 0, EDIT_WINDOW)));
    EXPECT_EQ(MAIN_WINDOW, AttachedChoice(Ask(CHILD | POPUP, 0, EDIT_WINDOW)));
    EXPECT_EQ(EDIT_WINDOW, AttachedChoice(Ask(CHILD, 0, EDIT_WINDOW)));
    EXPECT_EQ(NO_PARENT, AttachedChoice(Ask(0)));
    EXPECT_TRUE(IsChildStyle(CHILD | VISIBLE));
    EXPECT_FALSE(IsChildStyle(CHILD | POPUP));
}
