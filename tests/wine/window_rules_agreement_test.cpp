/* window_rules_agreement_test.cpp: the batch check never contradicts the
 * live window. Answers are drawn at random with a fixed seed: each row of
 * the three style tables ticked or not at one half, one row of each list
 * (icon, cursor, background, procedure, the two menus, parent, class, show
 * command, event) at even odds, positions and sizes mostly those of a
 * usual window but one in thirty-two from the edges (below the smallest
 * tracking size, beyond a 1024 x 768 screen) and one in sixteen
 * CW_USEDEFAULT. Each is committed as opening a settings file commits it,
 * "Создать окно" makes the window, and its facts are read as "Проверить"
 * reads them. For every condition of every kind, what the batch check
 * decides from the settings (DecideWindowFacts) is what the live window
 * has, and the batch check says no window is made exactly when none is;
 * "не решить" is never a disagreement, but over the answers whose window
 * is made, ends neither maximized nor minimized, is not shown with
 * SW_SHOWDEFAULT and asks for no CW_USEDEFAULT, nine conditions in ten of
 * every kind are decided.
 *
 * 300 answers at 96 dots per inch and 100 at 144; LUMEVRA_AGREEMENT_ANSWERS
 * and LUMEVRA_AGREEMENT_SEED set others (the long check of the scripts
 * runs 3,000 with a new seed). A disagreement names the answer as its
 * settings file spells it and the condition as the gradebook does.
 */
#include "tests/wine/experimental_support.h"

#include "exercise/exercise.h"
#include "settingsfile/settingsfile.h"
#include "windowfacts/rules.h"
#include "shell/experimental.h"

namespace {

/* SplitMix64: a fixed seed gives the same answers on every system. */
struct Draw {
    uint64_t state;
    uint32_t Next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return (uint32_t)((z ^ (z >> 31)) >> 32);
    }
    int32_t Below(int32_t n) { return (int32_t)(Next() % (uint32_t)n); }
    int32_t Between(int32_t low, int32_t high) { return low + Below(high - low + 1); }
};

void Flags(Draw &d, int32_t *flags, int count)
{
    for (int i = 0; i < count; i++)
        flags[i] = d.Below(2);
}

void OneOf(Draw &d, int32_t *flags, int count)
{
    int chosen = d.Below(count);
    for (int i = 0; i < count; i++)
        flags[i] = i == chosen;
}

/* A position: CW_USEDEFAULT one time in sixteen, else anywhere about the
 * screen. A size: CW_USEDEFAULT one time in sixteen; one in thirty-two from the
 * edges (from below 0 to the smallest tracking size, or beyond the
 * screen); else a usual window's. */
int32_t DrawPosition(Draw &d)
{
    return d.Below(16) == 0 ? (int32_t)POSITION_DEFAULT : d.Between(-200, 1300);
}

int32_t DrawSize(Draw &d, int32_t usualLow, int32_t usualHigh, int32_t screen)
{
    if (d.Below(16) == 0)
        return (int32_t)POSITION_DEFAULT;
    if (d.Below(32) == 0)
        return d.Below(2) ? d.Between(-20, usualLow - 1) : d.Between(screen + 1, screen * 3 / 2);
    return d.Between(usualLow, usualHigh);
}

const char *const Captions[] = {"Настраиваемое окно", "Окно", "", "Заголовок \"в кавычках\""};

void DrawAnswer(Draw &d, SettingsImage *image)
{
    StartupSettingsImage(image);
    Flags(d, image->classStyles, CLASS_STYLE_ROWS);
    Flags(d, image->windowStyles, WINDOW_STYLE_ROWS);
    Flags(d, image->exStyles, EX_STYLE_ROWS);
    OneOf(d, image->icons, ICON_ROWS);
    OneOf(d, image->cursors, CURSOR_ROWS);
    OneOf(d, image->backgrounds, BACKGROUND_ROWS);
    OneOf(d, image->showCommands, SHOW_ROWS);
    OneOf(d, image->events, 4);
    image->wndProcChoice = d.Below(WndProcChoices.count);
    image->classMenuChoice = d.Below(ClassMenuChoices.count);
    image->windowMenuChoice = d.Below(WindowMenuChoices.count);
    image->parentChoice = d.Below(ParentChoices.count);
    image->classChoice = d.Below(WindowClassChoices.count);
    image->position[0] = DrawPosition(d);
    image->position[1] = DrawPosition(d);
    image->position[2] = DrawSize(d, 200, 1000, 1024);
    image->position[3] = DrawSize(d, 100, 740, 768);
    CopySettingText(image->caption, Captions[d.Below(4)]);
}

/* The answer as its settings file spells it. */
std::string SettingsText(const SettingsImage &image)
{
    static char bytes[SETTINGS_FILE_LIMIT];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    if (!WriteSettingsFile(image, &out))
        return "<the settings could not be written>";
    return std::string(out.text, out.length);
}

/* The condition as the gradebook names it, in UTF-8 as the settings. */
std::string ConditionName(const Exercise &exercise, const ExerciseCondition &c)
{
    static char bytes[1024], utf8[3 * sizeof bytes];
    TextBuffer out = {bytes, sizeof bytes, 0}, converted = {utf8, sizeof utf8, 0};
    TextClear(&out);
    TextClear(&converted);
    AppendConditionName(&out, exercise, c);
    AppendUtf8OfCp1251(&converted, out.text, out.length);
    return converted.text;
}

/* Every condition an exercise can hold about a fact: each row of a style
 * word (of a value that is not 0) present and absent, each row or word of
 * a list, a size exactly the live one and either side of it, the text as
 * the settings have it and another. */
std::vector<ExerciseCondition> ConditionsOf(int32_t fact, const ExerciseFacts &live)
{
    std::vector<ExerciseCondition> all;
    auto add = [&](int32_t value, int32_t high, int32_t lacks) { all.push_back({fact, value, high, lacks, 0}); };
    const OptionEntry *bits[STYLE_WORDS] = {ClassStyleOptions, WindowStyleOptions, ExStyleOptions};
    const int bitRows[STYLE_WORDS] = {CLASS_STYLE_ROWS, WINDOW_STYLE_ROWS, EX_STYLE_ROWS};
    switch (fact) {
    case FACT_CLASS_STYLE: case FACT_STYLE: case FACT_EXSTYLE:
        for (int r = 0; r < bitRows[fact]; r++)
            if (bits[fact][r].value != 0) {
                add(r, 0, 0);
                add(r, 0, 1);
            }
        break;
    case FACT_ICON: for (int r = 0; r < ICON_ROWS; r++) add(r, 0, 0); break;
    case FACT_CURSOR: for (int r = 0; r < CURSOR_ROWS; r++) add(r, 0, 0); break;
    case FACT_BACKGROUND: for (int r = 0; r < BACKGROUND_ROWS; r++) add(r, 0, 0); break;
    case FACT_MENU: for (int r = 0; r < WindowMenuChoices.count; r++) add(r, 0, 0); break;
    case FACT_WNDPROC: for (int r = 0; r < WndProcChoices.count; r++) add(r, 0, 0); break;
    case FACT_PARENT: for (int r = 0; r < ParentChoices.count; r++) add(r, 0, 0); break;
    case FACT_STATE: for (int r = 0; r < STATE_COUNT; r++) add(r, 0, 0); break;
    case FACT_EVENT: for (int r = 0; r < 4; r++) add(r, 0, 0); break;
    case FACT_WIDTH: case FACT_HEIGHT: {
        int32_t size = live.size[fact - FACT_WIDTH];
        add(size, size, 0);
        add(size + 1, size + 100000, 0);
        add(size - 100000, size - 1, 0);
        break;
    }
    default:   /* the caption and the text: the exercise's own, and another */
        add(0, 0, 0);
        add(1, 0, 0);
        break;
    }
    return all;
}

const char *const KindNames[FACT_COUNT] = {
    "class.style", "style", "exstyle", "icon", "cursor", "background", "menu", "wndproc",
    "parent", "state", "event", "width", "height", "caption", "text",
};

int ScreenDpi()
{
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    return dpi;
}

int EnvironmentNumber(const char *name, int fallback)
{
    const char *text = getenv(name);
    return text != NULL && *text != '\0' ? atoi(text) : fallback;
}

SettingsImage Drawn;
void CommitDrawn()
{
    CommitSettingsImage(Drawn);
}

/* The drawn answer committed as opening its file commits it, the windows
 * before it closed. */
bool CommitAnswer()
{
    BOOL committed = FALSE;
    RunOnGuiThread([&] { committed = CommitWithClassRegisteredAnew(hMainWnd, TEARDOWN_SPARING_PROGRAM, CommitDrawn); });
    return committed != FALSE;
}

/* "Создать окно": the window, or null with the text of the box that said
 * why not, the box closed. */
HWND CreateAnswer(std::string *failure)
{
    HWND hwnd = CreateByMenu();
    if (hwnd != NULL)
        return hwnd;
    HWND box = NULL;
    WaitUntil([&] {
        box = FindWindowA("#32770", "Error");
        return box != NULL;
    }, 2000);
    if (box != NULL) {
        *failure = MessageText(box);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        WaitWindowGone(box);
        SyncGui();
    }
    return NULL;
}

/* What "Проверить" reads of the newest window. */
bool ReadLive(ExerciseFacts *facts, std::string *caption)
{
    bool read = false;
    RunOnGuiThread([&] {
        static RequestedWindow request;
        static ActualWindow actual;
        static SettingsImage committed;
        static char text[TEXT_BUFFER_SIZE];
        read = ReadNewestWindow(&request, &actual);
        if (!read)
            return;
        CommittedSettingsImage(&committed);
        GetWindowTextA((HWND)actual.window, text, sizeof text);
        *caption = text;
        LiveWindowFacts(actual, request, committed, caption->c_str(), facts);
    });
    return read;
}

/* The share counted: a window made, ended neither maximized nor minimized,
 * not shown with SW_SHOWDEFAULT, no CW_USEDEFAULT asked. */
bool Counted(const SettingsImage &image, const ExerciseFacts &live)
{
    for (int i = 0; i < 4; i++)
        if ((uint32_t)image.position[i] == POSITION_DEFAULT)
            return false;
    int32_t state = live.index[FACT_STATE - FACT_ICON];
    uint32_t minMax = WindowStyleOptions[WINDOW_STYLE_ROW_MINIMIZE].value | WindowStyleOptions[WINDOW_STYLE_ROW_MAXIMIZE].value;
    return !image.showCommands[SHOW_ROW_SHOWDEFAULT] && state != STATE_MAXIMIZED && state != STATE_MINIMIZED &&
           !(live.words[1] & minMax);
}

}  // namespace

using WindowRulesAgreement = ProgramTest;

TEST_F(WindowRulesAgreement, TheBatchCheckNeverContradictsTheLiveWindow)
{
    const int dpi = ScreenDpi();
    const int answers = EnvironmentNumber("LUMEVRA_AGREEMENT_ANSWERS", dpi == 144 ? 100 : 300);
    const uint32_t seed = (uint32_t)EnvironmentNumber("LUMEVRA_AGREEMENT_SEED", 34);
    printf("agreement of the batch check with the live window: %d answers, seed %u, %d dots per inch\n", answers,
           (unsigned)seed, dpi);
    ASSERT_GT(answers, 0);
    Draw draw = {seed};
    static Exercise same, other;
    memset(&same, 0, sizeof same);
    memset(&other, 0, sizeof other);
    CopySettingText(other.caption, "Иной заголовок");
    CopySettingText(other.text, "Иной текст");
    int decided[FACT_COUNT] = {}, asked[FACT_COUNT] = {};
    int made = 0, counted = 0, refused = 0, disagreements = 0;
    DWORD start = GetTickCount();
    for (int a = 0; a < answers; a++) {
        DrawAnswer(draw, &Drawn);
        CopySettingText(same.caption, Drawn.caption);
        CopySettingText(same.text, Drawn.text);
        ASSERT_TRUE(CommitAnswer()) << "answer " << a << ": ExperimentalClass could not be registered anew";
        static ExerciseFacts rules;
        DecideWindowFacts(Drawn, &rules);
        std::string failure;
        HWND hwnd = CreateAnswer(&failure);
        if (hwnd == NULL) {
            refused++;
            WindowAsk ask;
            AskOfSettings(Drawn, &ask);
            const WindowRule *rule = RefusingRule(ask);
            if (rule != NULL && rule->error != 0) {
                EXPECT_EQ(SystemText(rule->error), failure) << "answer " << a << ": the error of " << rule->name;
            }
            if (rules.refusal == NULL && disagreements++ < 20)
                ADD_FAILURE() << "answer " << a << ": no window was made (\"" << failure
                              << "\"), but the batch check decides there is one, for\n" << SettingsText(Drawn);
            continue;
        }
        made++;
        if (rules.refusal != NULL) {
            if (disagreements++ < 20)
                ADD_FAILURE() << "answer " << a << ": a window was made, but the batch check says \"окно не создаётся: "
                              << rules.refusal << "\", for\n" << SettingsText(Drawn);
            continue;
        }
        static ExerciseFacts live;
        std::string caption;
        ASSERT_TRUE(ReadLive(&live, &caption)) << "answer " << a << ": \"Проверить\" found no window";
        bool count = Counted(Drawn, live);
        counted += count;
        for (int32_t fact = 0; fact < FACT_COUNT; fact++) {
            for (const ExerciseCondition &c : ConditionsOf(fact, live)) {
                const Exercise &exercise = c.value == 1 && fact >= FACT_CAPTION ? other : same;
                ConditionVerdict verdict = CheckCondition(exercise, c, rules);
                ConditionVerdict truth = CheckCondition(exercise, c, live);
                if (count) {
                    asked[fact]++;
                    decided[fact] += verdict != CONDITION_UNDECIDED;
                }
                if (verdict != CONDITION_UNDECIDED && verdict != truth && disagreements++ < 20)
                    ADD_FAILURE() << "answer " << a << ": \"" << ConditionName(exercise, c) << "\" is "
                                  << (truth == CONDITION_MET ? "met" : "not met") << " by the live window, the batch "
                                  << "check decides the opposite, for\n" << SettingsText(Drawn);
            }
        }
    }
    DWORD seconds = (GetTickCount() - start + 500) / 1000;
    printf("  %d windows made, %d refused, %d counted for the share decided; %d disagreements; %u s\n", made, refused,
           counted, disagreements, (unsigned)seconds);
    EXPECT_EQ(0, disagreements) << "seed " << seed << ", " << answers << " answers";
    ASSERT_GT(counted, 0);
    for (int32_t fact = 0; fact < FACT_COUNT; fact++) {
        double share = asked[fact] > 0 ? (double)decided[fact] / asked[fact] : 0;
        printf("  %-12s decided %5.1f%% of %d conditions\n", KindNames[fact], 100 * share, asked[fact]);
        EXPECT_GE(share, 0.9) << KindNames[fact] << ": the batch check leaves more than one condition in ten "
                              << "undecided (seed " << seed << ")";
    }
}
