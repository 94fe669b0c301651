/* exercise_window_test.cpp: "Упражнение" in the real program. Exercises
 * are opened through Файл > Открыть параметры..., solved through the
 * parameter dialogs as a student solves them (check boxes clicked, a list
 * item chosen, OK), and checked with "Проверить" against the window
 * "Создать окно" made: a popup whose WS_CLIPSIBLINGS only the system gave
 * it, a child window of the main window, an exercise failed on purpose
 * whose list names exactly the conditions missed, and a newest attempt that
 * made no window (a child without a parent, WS_EX_MDICHILD), which meets
 * nothing, with the system's reason. Every verdict names the window it
 * checked. Сохранить параметры
 * keeps the exercise's lines after the student's settings. And on every
 * hand-written answer of tests/fixtures/exercises that is not refused,
 * "Проверить" marks each condition the batch check decides as the batch
 * check does (the examples' answers are the batch check's own tests). The
 * menu command brings the open window to the front, restored when it was
 * minimized, as it does "Свойства окна".
 */
#include "tests/wine/experimental_support.h"

#include "exercise/exercise.h"
#include "exercisewnd/exercisewnd.h"
#include "settingsfile/settingsfile.h"
#include "shell/settings_files.h"
#include "tests/wine/dialog_cases.h"
#include "tests/wine/file_dialogs.h"

namespace {

const char ExerciseCaption[] = "Упражнение";

/* The lines of a multi-line edit control's text. */
std::vector<std::string> LinesOf(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

/* "Проверить" clicked, and the list it wrote. */
std::vector<std::string> CheckedLines(HWND window)
{
    HWND result = GetDlgItem(window, IDC_EXERCISE_RESULT);
    SetWindowTextA(result, "");
    /* The button pressed wherever the window just made lies. */
    PostButtonClick(window, IDC_EXERCISE_CHECK);
    EXPECT_TRUE(WaitUntil([&] { return !WindowText(result).empty(); })) << "\"Проверить\" wrote nothing";
    return LinesOf(WindowText(result));
}

/* "Проверить" clicked, the first line of its verdict naming the window
 * checked (its handle as "Свойства окна" lists it, its caption), and the
 * lines after it. */
std::vector<std::string> Verdict(HWND window, HWND checked)
{
    std::vector<std::string> lines = CheckedLines(window);
    char named[512];
    wsprintfA(named, "Проверено окно 0x%08lX «%s».", (unsigned long)(uintptr_t)checked, WindowText(checked).c_str());
    EXPECT_FALSE(lines.empty());
    if (lines.empty())
        return lines;
    EXPECT_EQ(named, lines[0]) << "the verdict names another window";
    lines.erase(lines.begin());
    return lines;
}

/* The system's text for an error as a line shows it, without its line end. */
std::string SystemLine(DWORD error)
{
    std::string text = SystemText(error);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

/* The lines marked not met. */
std::vector<std::string> Missed(const std::vector<std::string> &lines)
{
    std::vector<std::string> missed;
    for (const std::string &line : lines)
        if (line.compare(0, 4, "[-] ") == 0)
            missed.push_back(line.substr(4));
    return missed;
}

/* Check boxes of "Окно..." clicked, tab by tab; then, with parent > 0,
 * that item of the parent list chosen on the last tab; and OK. */
struct TabClicks {
    int tab;
    std::vector<int> ids;
};
void SetWindowStyles(const std::vector<TabClicks> &tabs, int parent = -1)
{
    HWND dialog = OpenAt(WindowCase, tabs[0].tab);
    ASSERT_NE((HWND)NULL, dialog);
    for (const TabClicks &t : tabs) {
        ASSERT_TRUE(ShowTab(WindowCase, dialog, t.tab));
        for (int id : t.ids)
            ClickControl(GetDlgItem(PageOf(dialog), id));
    }
    if (parent >= 0) {
        ASSERT_TRUE(ShowTab(WindowCase, dialog, 2));
        ASSERT_TRUE(ChooseItem(GetDlgItem(PageOf(dialog), IDC_PARENT), parent));
    }
    ASSERT_TRUE(CloseWith(dialog, IDOK));
}

/* The lines the batch check writes for a file, from its settings. */
std::vector<std::string> DecidedLines(const std::string &file, Exercise *exercise)
{
    static SettingsImage image;
    static SettingsFileError error;
    EXPECT_TRUE(ParseExerciseFile(file.data(), (uint32_t)file.size(), &image, exercise, &error)) << error.message;
    static ExerciseFacts facts;
    DecideWindowFacts(image, &facts);
    static char bytes[16384];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    FormatExerciseCheck(&out, *exercise, facts);
    std::vector<std::string> lines = LinesOf(std::string(out.text, out.length));
    for (int32_t i = 0; i < exercise->count; i++)
        if (CheckCondition(*exercise, exercise->conditions[i], facts) == CONDITION_UNDECIDED)
            lines[(size_t)i].clear();
    return lines;
}

}  // namespace

class ExerciseWindow : public FileFolderTest {
protected:
    /* The exercise opened as a student opens it: its window comes up. */
    HWND OpenExercise(const char *source, const char *name)
    {
        EXPECT_TRUE(WriteBytes(In(name), Bytes(SourcePath(source))));
        ChooseFile(IDM_OPENSETTINGS, nullptr, In(name));
        return WaitForDialog(ExerciseCaption);
    }
};

TEST_F(ExerciseWindow, APopupMeetsAConditionOnlyTheSystemsBitMeets)
{
    HWND window = OpenExercise("examples/popup/exercise.lumevra", "popup.lumevra");
    ASSERT_NE((HWND)NULL, window);
    EXPECT_EQ("Всплывающее окно", WindowText(GetDlgItem(window, IDC_EXERCISE_TITLE)));
    EXPECT_EQ(0u, WindowText(GetDlgItem(window, IDC_EXERCISE_TASK)).find("Сделайте из перекрывающегося окна "
                                                                          "всплывающее (WS_POPUP):\r\nбез заголовка"));
    /* Before a window is made there is nothing to check. */
    EXPECT_EQ(std::vector<std::string>{"Окна для проверки нет: создайте его командой «Файл > Создать окно»."},
              CheckedLines(window));

    SetWindowStyles({{0, {IDC_WS_OVERLAPPEDWINDOW, IDC_WS_POPUP, IDC_WS_BORDER}}});
    HWND popup = CreateByMenu();
    ASSERT_NE((HWND)NULL, popup);
    /* Not asked for, and there. */
    EXPECT_FALSE(WindowStyleOptions[RowNamed(WindowStyleOptions, "WS_CLIPSIBLINGS")].selected);
    EXPECT_TRUE(StyleOf(popup) & WS_CLIPSIBLINGS);

    std::vector<std::string> lines = Verdict(window, popup);
    EXPECT_EQ((std::vector<std::string>{
                  "[+] WS_POPUP: должен быть, есть", "[+] WS_BORDER: должен быть, есть",
                  "[+] WS_CLIPSIBLINGS: должен быть, есть", "[+] WS_VISIBLE: должен быть, есть",
                  "[+] WS_CAPTION: должен отсутствовать, нет", "[+] WS_THICKFRAME: должен отсутствовать, нет",
                  "[+] состояние: normal, есть", "[+] ширина: 250..350, есть 300", "[+] высота: 150..250, есть 200",
                  "Упражнение выполнено."}),
              lines);
}

TEST_F(ExerciseWindow, AChildOfTheMainWindowIsCheckedByItsParent)
{
    HWND window = OpenExercise("tests/fixtures/exercises/child.lumevra", "child.lumevra");
    ASSERT_NE((HWND)NULL, window);
    SetWindowStyles({{0, {IDC_WS_OVERLAPPEDWINDOW, IDC_WS_CHILD, IDC_WS_VISIBLE, IDC_WS_BORDER}},
                     {1, {IDC_WS_EX_CLIENTEDGE}}},
                    2);
    HWND child = CreateByMenu();
    ASSERT_NE((HWND)NULL, child);
    EXPECT_EQ(hMainWnd, GetParent(child));
    std::vector<std::string> lines = Verdict(window, child);
    EXPECT_EQ(std::vector<std::string>{}, Missed(lines));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Упражнение выполнено.", lines.back());
    EXPECT_EQ(10u, lines.size());
}

TEST_F(ExerciseWindow, AFailedExerciseNamesExactlyTheMissedConditionsAndIsSavedWithThem)
{
    HWND window = OpenExercise("examples/fixed-frame/exercise.lumevra", "fixed.lumevra");
    ASSERT_NE((HWND)NULL, window);
    /* Only the frame is done: no class style, cursor, caption, text or event. */
    SetWindowStyles({{0, {IDC_WS_OVERLAPPEDWINDOW, IDC_WS_SYSMENU, IDC_WS_MINIMIZEBOX}}});
    HWND made = CreateByMenu();
    ASSERT_NE((HWND)NULL, made);
    std::vector<std::string> lines = Verdict(window, made);
    EXPECT_EQ((std::vector<std::string>{
                  "CS_DBLCLKS: должен быть, нет",
                  "курсор: IDC_CROSS, есть IDC_ARROW",
                  "событие: WM_LBUTTONDBLCLK, есть NONE",
                  "текст: «Двойной щелчок!», есть «Выводимый текст»",
                  "заголовок: «Моё окно», есть «Настраиваемое окно»",
              }),
              Missed(lines));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Выполнено условий: 9 из 14.", lines.back());

    /* The answer saved is the student's settings and the exercise's lines. */
    ChooseFile(IDM_SAVESETTINGS, nullptr, In("answer.lumevra"));
    std::string saved = Bytes(In("answer.lumevra"));
    std::string exercise = Bytes(SourcePath("examples/fixed-frame/exercise.lumevra"));
    std::string lines_of_exercise = exercise.substr(exercise.find("exercise.title = "));
    ASSERT_GT(saved.size(), lines_of_exercise.size());
    EXPECT_EQ(lines_of_exercise, saved.substr(saved.size() - lines_of_exercise.size()));
    EXPECT_NE(std::string::npos, saved.find("\nwindow.style = WS_MINIMIZEBOX | WS_SYSMENU\n"));

    /* Closed, it comes back with its menu command, the task kept. */
    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitWindowGone(window));
    MenuCommand(hMainWnd, IDM_EXERCISE);
    window = WaitForDialog(ExerciseCaption);
    ASSERT_NE((HWND)NULL, window);
    EXPECT_EQ("Окно постоянного размера", WindowText(GetDlgItem(window, IDC_EXERCISE_TITLE)));
}

TEST_F(ExerciseWindow, ChecksAsTheBatchCheckDecidesOnEveryAnswerItDecides)
{
    const char *const answers[] = {
        "tests/fixtures/exercises/answers/met.lumevra", "tests/fixtures/exercises/answers/one-missed.lumevra",
        "tests/fixtures/exercises/answers/several-missed.lumevra",
        "tests/fixtures/exercises/answers/undecided.lumevra", "tests/fixtures/exercises/answers/loosened.lumevra",
    };
    for (const char *answer : answers) {
        SCOPED_TRACE(answer);
        std::string file = Bytes(SourcePath(answer));
        ASSERT_TRUE(WriteBytes(In("answer.lumevra"), file));
        std::wstring path = Wide(In("answer.lumevra"));
        BOOL opened = FALSE;
        RunOnGuiThread([&] { opened = OpenSettingsFile(hMainWnd, path.c_str()); });
        ASSERT_TRUE(opened);
        HWND window = WaitForDialog(ExerciseCaption);
        ASSERT_NE((HWND)NULL, window);
        HWND made = CreateByMenu();
        ASSERT_NE((HWND)NULL, made);
        static Exercise exercise;
        std::vector<std::string> decided = DecidedLines(file, &exercise);
        std::vector<std::string> checked = Verdict(window, made);
        ASSERT_EQ(decided.size(), checked.size());
        int compared = 0;
        for (int32_t i = 0; i < exercise.count; i++) {
            if (decided[(size_t)i].empty())
                continue;
            EXPECT_EQ(decided[(size_t)i], checked[(size_t)i]);
            compared++;
        }
        EXPECT_GT(compared, 0);
    }
}

/* A window that cannot be created: "Проверить" says the newest attempt
 * failed, with the system's reason, and meets nothing, though an older
 * window that meets every condition is still there; the next window made
 * is the one checked. */
TEST_F(ExerciseWindow, AfterAFailedAttemptNothingIsMetAndNoOlderWindowIsChecked)
{
    HWND window = OpenExercise("examples/popup/exercise.lumevra", "popup.lumevra");
    ASSERT_NE((HWND)NULL, window);
    const std::vector<const char *> solved = {"WS_POPUP", "WS_BORDER"};
    auto commitStyles = [](const std::vector<const char *> &styles, const std::vector<const char *> &exStyles) {
        CommitDialog(WindowDialog, [&](WorkingCopyRecord &w) {
            Tick(w.windowStyles, WindowStyleOptions, {});
            Tick(w.exStyles, ExStyleOptions, {});
            for (const char *name : styles)
                w.windowStyles[RowNamed(WindowStyleOptions, name)] = 1;
            for (const char *name : exStyles)
                w.exStyles[RowNamed(ExStyleOptions, name)] = 1;
        });
    };
    commitStyles(solved, {});
    HWND older = CreateByMenu();
    ASSERT_NE((HWND)NULL, older);
    std::vector<std::string> lines = Verdict(window, older);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Упражнение выполнено.", lines.back());

    const struct {
        const char *name;
        std::vector<const char *> styles, exStyles;
        DWORD documentedError;   /* 0: whatever the system reports */
    } causes[] = {
        {"a child without a parent", {"WS_CHILD", "WS_VISIBLE", "WS_BORDER"}, {}, ERROR_TLW_WITH_WSCHILD},
        {"WS_EX_MDICHILD outside an MDI client", solved, {"WS_EX_MDICHILD"}, 0},
    };
    for (const auto &cause : causes) {
        SCOPED_TRACE(cause.name);
        commitStyles(cause.styles, cause.exStyles);
        MenuCommand(hMainWnd, IDM_CREATEWINDOW);
        HWND box = WaitForDialog("Error");
        ASSERT_NE((HWND)NULL, box) << "the window was created";
        DWORD error = ErrorOfTheSameCall();
        if (cause.documentedError != 0) {
            EXPECT_EQ(cause.documentedError, error);
        }
        /* The box never shows the system's text for 0, which tells of a
         * success. */
        if (error == 0)
            EXPECT_EQ("CreateWindowEx вернула NULL, не сообщив причины (GetLastError() = 0).", MessageText(box));
        else
            EXPECT_EQ(SystemLine(error), MessageText(box).substr(0, SystemLine(error).size()));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitWindowGone(box));
        SyncGui();
        /* The system's reason; for a call that fails without giving
         * one, that it gave none. */
        std::string reason = error != 0 ? SystemLine(error)
                                        : "CreateWindowEx вернула NULL, не сообщив причины (GetLastError() = 0).";
        ASSERT_FALSE(reason.empty());
        EXPECT_EQ((std::vector<std::string>{
                      "Последняя попытка не удалась: " + reason,
                      "[-] WS_POPUP: должен быть, окно не создано", "[-] WS_BORDER: должен быть, окно не создано",
                      "[-] WS_CLIPSIBLINGS: должен быть, окно не создано",
                      "[-] WS_VISIBLE: должен быть, окно не создано",
                      "[-] WS_CAPTION: должен отсутствовать, окно не создано",
                      "[-] WS_THICKFRAME: должен отсутствовать, окно не создано",
                      "[-] состояние: normal, окно не создано", "[-] ширина: 250..350, окно не создано",
                      "[-] высота: 150..250, окно не создано", "Выполнено условий: 0 из 9."}),
                  CheckedLines(window));
        EXPECT_TRUE(IsWindow(older)) << "the older window is still there, and not checked";
    }

    commitStyles(solved, {});
    HWND newer = CreateByMenu();
    ASSERT_NE((HWND)NULL, newer);
    lines = Verdict(window, newer);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Упражнение выполнено.", lines.back());
}

TEST_F(ExerciseWindow, WithoutAnExerciseItSaysHowToOpenOneAndAPlainFileForgetsIt)
{
    /* Параметры > Упражнение... by its keys, before any exercise. */
    MenuByKeyboard(hMainWnd, L'а', L'у');
    HWND window = WaitForDialog(ExerciseCaption);
    ASSERT_NE((HWND)NULL, window);
    EXPECT_EQ("Упражнение не открыто", WindowText(GetDlgItem(window, IDC_EXERCISE_TITLE)));
    EXPECT_EQ("Откройте файл упражнения командой «Файл > Открыть параметры...».",
              WindowText(GetDlgItem(window, IDC_EXERCISE_TASK)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDC_EXERCISE_CHECK)));

    /* An exercise, then a file of settings alone: the exercise is gone. */
    ASSERT_TRUE(WriteBytes(In("child.lumevra"), Fixture("exercises/child.lumevra")));
    ChooseFile(IDM_OPENSETTINGS, nullptr, In("child.lumevra"));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(GetDlgItem(window, IDC_EXERCISE_TITLE)) == "Дочернее окно"; }));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, IDC_EXERCISE_CHECK)));
    ASSERT_TRUE(WriteBytes(In("plain.lumevra"), Fixture("settings/startup.lumevra")));
    ChooseFile(IDM_OPENSETTINGS, nullptr, In("plain.lumevra"));
    EXPECT_EQ("Упражнение не открыто", WindowText(GetDlgItem(window, IDC_EXERCISE_TITLE)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDC_EXERCISE_CHECK)));
    /* And a save writes the settings alone, as before. */
    ChooseFile(IDM_SAVESETTINGS, nullptr, In("saved.lumevra"));
    EXPECT_TRUE(SameBytes(Fixture("settings/startup.lumevra"), Bytes(In("saved.lumevra"))));
}

TEST_F(ExerciseWindow, TheCommandBringsTheOpenWindowToTheFrontRestored)
{
    MenuCommand(hMainWnd, IDM_EXERCISE);
    HWND window = WaitForDialog(ExerciseCaption);
    ASSERT_NE((HWND)NULL, window);
    EXPECT_EQ(hMainWnd, GetWindow(window, GW_OWNER));
    Activate(hMainWnd);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == hMainWnd; }));
    MenuCommand(hMainWnd, IDM_EXERCISE);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; })) << "brought to the front";
    PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(window) != 0; }));
    MenuCommand(hMainWnd, IDM_EXERCISE);
    EXPECT_TRUE(WaitUntil([&] { return !IsIconic(window) && GetForegroundWindow() == window; }))
        << "restored and brought to the front";
    int found = 0;
    for (HWND w : GuiThreadWindows())
        found += WindowText(w) == ExerciseCaption;
    EXPECT_EQ(1, found) << "opened once";
}
