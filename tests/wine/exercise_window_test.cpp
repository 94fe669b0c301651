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
 * minimized, as it does "Свойства окна". And a teacher makes an exercise
 * in the program: a popup built in the dialogs, "Создать окно", Файл >
 * Сохранить упражнение..., the ticks set, the margin tried, each mnemonic
 * of "Новое упражнение" on its control, and the save of the exercise and
 * the teacher's answer; the exercise is the hand-written file, a student
 * opens and solves it, and the batch check passes the teacher's answer.
 */
#include "tests/wine/experimental_support.h"

#include <string.h>

#include <algorithm>

#include "exercise/exercise.h"
#include "exercisewnd/exercisewnd.h"
#include "exercisedlg/exercisedlg.h"
#include "settingsfile/settingsfile.h"
#include "shell/settings_files.h"
#include "tests/wine/dialog_cases.h"
#include "tests/wine/file_dialogs.h"

namespace {

const char ExerciseCaption[] = "Упражнение";

/* "Проверить" clicked, and the list it wrote. */
std::vector<std::string> CheckedLines(HWND window)
{
    HWND result = GetDlgItem(window, IDC_EXERCISE_RESULT);
    SetWindowTextA(result, "");
    /* The button pressed wherever the window just made lies. */
    PostButtonClick(window, IDC_EXERCISE_CHECK);
    EXPECT_TRUE(WaitUntil([&] { return !WindowText(result).empty(); })) << "\"Проверить\" wrote nothing";
    return EditLines(WindowText(result));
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
    std::vector<std::string> lines = EditLines(std::string(out.text, out.length));
    for (int32_t i = 0; i < exercise->count; i++)
        if (CheckCondition(*exercise, exercise->conditions[i], facts) == CONDITION_UNDECIDED)
            lines[(size_t)i].clear();
    return lines;
}

/* ---- "Новое упражнение" ---------------------------------------------- */

const char NewExerciseCaption[] = "Новое упражнение";

/* The rows of the list of conditions: text and whether ticked (a group's
 * heading has no check box: -1). */
struct ConditionRow {
    std::string text;
    int ticked;
};
std::vector<ConditionRow> ConditionRows(HWND dialog)
{
    std::vector<ConditionRow> rows;
    RunOnGuiThread([&] {
        HWND list = GetDlgItem(dialog, IDC_NEWEX_CONDITIONS);
        int count = (int)SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
        for (int i = 0; i < count; i++) {
            char text[512] = "";
            LVITEMA item = {};
            item.iSubItem = 0;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(list, LVM_GETITEMTEXTA, (WPARAM)i, (LPARAM)&item);
            UINT image = (UINT)SendMessageA(list, LVM_GETITEMSTATE, (WPARAM)i, LVIS_STATEIMAGEMASK) >> 12;
            rows.push_back({text, image == 0 ? -1 : image == 2});
        }
    });
    return rows;
}

/* The row's text with the indent of a candidate. */
std::string Indented(const std::string &name)
{
    return "    " + name;
}

/* The check boxes of the list set as a teacher sets them: the row in
 * focus, Space; exactly the rows of these names ticked. */
void TickExactly(HWND dialog, const std::vector<std::string> &names)
{
    HWND list = GetDlgItem(dialog, IDC_NEWEX_CONDITIONS);
    std::vector<ConditionRow> rows = ConditionRows(dialog);
    for (const std::string &name : names)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const ConditionRow &r) { return r.text == Indented(name); }))
            << "no candidate " << name;
    for (size_t i = 0; i < rows.size(); i++) {
        if (rows[i].ticked < 0)
            continue;
        bool wanted = std::find_if(names.begin(), names.end(), [&](const std::string &n) {
                          return rows[i].text == Indented(n);
                      }) != names.end();
        if (wanted == (rows[i].ticked == 1))
            continue;
        RunOnGuiThread([&] {
            SetFocus(list);
            LVITEMA item = {};
            item.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
            item.state = LVIS_FOCUSED | LVIS_SELECTED;
            SendMessageA(list, LVM_SETITEMSTATE, (WPARAM)i, (LPARAM)&item);
            SendMessageA(list, LVM_ENSUREVISIBLE, (WPARAM)i, FALSE);
        });
        PressKey(VK_SPACE);
        EXPECT_TRUE(WaitUntil([&] { return ConditionRows(dialog)[i].ticked == (int)wanted; }))
            << rows[i].text << (wanted ? " not ticked" : " not unticked") << " by Space";
    }
}

/* Each label's mnemonic puts the focus on the control it names; no two
 * controls share a letter. The ones that act (the file's radio button,
 * "Обзор...", the buttons) are only counted. */
void ExpectMnemonicsLand(HWND dialog)
{
    size_t named = 0;
    size_t letters = DistinctMnemonics(dialog, &named);
    EXPECT_EQ(named, letters) << "no two controls share a mnemonic";
    EXPECT_GE(named, 11u);
    const struct {
        int label, control;
    } cases[] = {
        {IDC_NEWEX_TITLE_LABEL, IDC_NEWEX_TITLE},         {IDC_NEWEX_TASK_LABEL, IDC_NEWEX_TASK},
        {IDC_NEWEX_CONDITIONS_LABEL, IDC_NEWEX_CONDITIONS}, {IDC_NEWEX_MARGIN_LABEL, IDC_NEWEX_MARGIN},
        {IDC_NEWEX_DECISION_LABEL, IDC_NEWEX_DECISION},   {IDC_NEWEX_START_DEFAULTS, IDC_NEWEX_START_DEFAULTS},
        {IDC_NEWEX_SAVE_ANSWER, IDC_NEWEX_SAVE_ANSWER},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(WindowText(GetDlgItem(dialog, c.label)));
        wchar_t letter = MnemonicOf(GetDlgItem(dialog, c.label));
        ASSERT_NE(0, letter) << "the label has a mnemonic";
        HWND elsewhere = GetDlgItem(dialog, c.control == IDC_NEWEX_TITLE ? IDC_NEWEX_TASK : IDC_NEWEX_TITLE);
        RunOnGuiThread([&] { SetFocus(elsewhere); });
        ASSERT_EQ(elsewhere, ProgramFocus());
        PressAltWith(letter);
        HWND control = GetDlgItem(dialog, c.control);
        EXPECT_TRUE(WaitUntil([&] { return ProgramFocus() == control; }, 2000))
            << "the focus is on its control, not on " << GetDlgCtrlID(ProgramFocus());
    }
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

/* A teacher's exercise made in the program, then solved as a student. */
TEST_F(ExerciseWindow, ATeachersPopupBecomesTheExerciseFileAStudentSolves)
{
    /* A popup without a caption, 300 by 200, built in the dialogs. */
    auto buildPopup = [] {
        HWND dialog = OpenAt(WindowCase, 0);
        ASSERT_NE((HWND)NULL, dialog);
        for (int id : {IDC_WS_OVERLAPPEDWINDOW, IDC_WS_POPUP, IDC_WS_BORDER})
            ClickControl(GetDlgItem(PageOf(dialog), id));
        ASSERT_TRUE(ShowTab(WindowCase, dialog, 2));
        ASSERT_TRUE(TypeInto(GetDlgItem(PageOf(dialog), IDC_POS_WIDTH), "300"));
        ASSERT_TRUE(TypeInto(GetDlgItem(PageOf(dialog), IDC_POS_HEIGHT), "200"));
        ASSERT_TRUE(CloseWith(dialog, IDOK));
    };
    buildPopup();
    HWND popup = CreateByMenu();
    ASSERT_NE((HWND)NULL, popup);

    /* OK is the default button; Esc cancels. */
    MenuCommand(hMainWnd, IDM_SAVEEXERCISE);
    HWND dialog = WaitForDialog(NewExerciseCaption);
    ASSERT_NE((HWND)NULL, dialog);
    EXPECT_EQ(MAKELRESULT(IDOK, DC_HASDEFID), SendMessageA(dialog, DM_GETDEFID, 0, 0));
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitWindowGone(dialog)) << "Esc did not cancel";

    /* The settings changed since the window was made: the window is named
     * so, and a condition the teacher's settings no longer meet is named
     * before saving; "Вернуться" keeps the dialog. So is a start that
     * already meets every condition. */
    auto toggleThickFrame = [] {
        HWND params = OpenAt(WindowCase, 0);
        ASSERT_NE((HWND)NULL, params);
        ClickControl(GetDlgItem(PageOf(params), IDC_WS_THICKFRAME));
        ASSERT_TRUE(CloseWith(params, IDOK));
    };
    auto answerBox = [](HWND owner, const std::string &named) {
        PostButtonClick(owner, IDOK);
        HWND box = WaitForBoxOwnedBy(owner);
        ASSERT_NE((HWND)NULL, box) << "nothing named before saving: " << named;
        EXPECT_NE(std::string::npos, MessageText(box).find(named)) << MessageText(box);
        PostButtonClick(box, IDNO);
        ASSERT_TRUE(WaitWindowGone(box));
        EXPECT_TRUE(IsWindow(owner)) << "\"Вернуться\" closed the dialog";
    };
    toggleThickFrame();
    MenuCommand(hMainWnd, IDM_SAVEEXERCISE);
    dialog = WaitForDialog(NewExerciseCaption);
    ASSERT_NE((HWND)NULL, dialog);
    EXPECT_NE(std::string::npos,
              WindowText(GetDlgItem(dialog, IDC_NEWEX_ORIGIN)).find("», созданному по прежним параметрам"));
    TickExactly(dialog, {"WS_THICKFRAME: должен отсутствовать"});
    answerBox(dialog, "не выполнено: WS_THICKFRAME: должен отсутствовать, есть");
    TickExactly(dialog, {"WS_CLIPSIBLINGS: должен быть"});
    answerBox(dialog, "Ученик начнёт с окна, которое уже выполняет все отмеченные условия");
    PostButtonClick(dialog, IDCANCEL);
    ASSERT_TRUE(WaitWindowGone(dialog));
    toggleThickFrame();

    MenuCommand(hMainWnd, IDM_SAVEEXERCISE);
    dialog = WaitForDialog(NewExerciseCaption);
    ASSERT_NE((HWND)NULL, dialog);
    char origin[64];
    wsprintfA(origin, "Условия — по окну 0x%08lX «", (unsigned long)(uintptr_t)popup);
    EXPECT_EQ(0u, WindowText(GetDlgItem(dialog, IDC_NEWEX_ORIGIN)).find(origin));
    /* What the teacher changed is ticked at first, under its group's
     * heading; the bits the system adds are offered, not ticked. */
    std::vector<ConditionRow> rows = ConditionRows(dialog);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ("Стили окна", rows[0].text);
    EXPECT_EQ(-1, rows[0].ticked);
    auto tickedOf = [&](const std::string &name) {
        for (const ConditionRow &r : ConditionRows(dialog))
            if (r.text == Indented(name))
                return r.ticked;
        return -2;
    };
    EXPECT_EQ(1, tickedOf("WS_POPUP: должен быть"));
    EXPECT_EQ(1, tickedOf("WS_SYSMENU: должен отсутствовать"));
    EXPECT_EQ(1, tickedOf("ширина: 250..350"));
    EXPECT_EQ(0, tickedOf("WS_CLIPSIBLINGS: должен быть"));

    /* The margin sets the ranges, 50 at first. */
    EXPECT_EQ("50", WindowText(GetDlgItem(dialog, IDC_NEWEX_MARGIN)));
    ASSERT_TRUE(TypeInto(GetDlgItem(dialog, IDC_NEWEX_MARGIN), "10"));
    EXPECT_EQ(1, tickedOf("ширина: 290..310"));
    ASSERT_TRUE(TypeInto(GetDlgItem(dialog, IDC_NEWEX_MARGIN), "50"));
    EXPECT_EQ(1, tickedOf("высота: 150..250"));

    /* Nothing ticked: refused with a message, the dialog stays. */
    TickExactly(dialog, {});
    PostButtonClick(dialog, IDOK);
    HWND refusal = WaitForBoxOwnedBy(dialog);
    ASSERT_NE((HWND)NULL, refusal) << "saving nothing was not refused";
    EXPECT_NE(std::string::npos, MessageText(refusal).find("Не отмечено ни одного условия"));
    PostMessageA(refusal, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitWindowGone(refusal));

    ASSERT_TRUE(TypeInto(GetDlgItem(dialog, IDC_NEWEX_TITLE), "Окно без заголовка"));
    ASSERT_TRUE(TypeInto(GetDlgItem(dialog, IDC_NEWEX_TASK), "Уберите у окна заголовок и рамку изменения размеров,"));
    PressKey(VK_RETURN);
    TypeText("оставьте тонкую рамку. Размер оставьте 300 на 200.");
    EXPECT_TRUE(WaitUntil([&] {
        return WindowText(GetDlgItem(dialog, IDC_NEWEX_TASK)) ==
               "Уберите у окна заголовок и рамку изменения размеров,\r\nоставьте тонкую рамку. Размер оставьте 300 на 200.";
    })) << "Enter makes a new line of the task";
    EXPECT_EQ("Осталось знаков: 3896", WindowText(GetDlgItem(dialog, IDC_NEWEX_TASK_LEFT)));
    TickExactly(dialog, {"WS_POPUP: должен быть", "WS_BORDER: должен быть", "WS_CAPTION: должен отсутствовать",
                         "WS_THICKFRAME: должен отсутствовать", "состояние: normal", "ширина: 250..350",
                         "высота: 150..250"});
    ExpectMnemonicsLand(dialog);   /* its last key ticks "ответ учителя" */
    EXPECT_TRUE(Checked(dialog, IDC_NEWEX_SAVE_ANSWER));
    EXPECT_TRUE(Checked(dialog, IDC_NEWEX_START_DEFAULTS));

    PostButtonClick(dialog, IDOK);
    HWND save = WaitForFileDialog();
    ASSERT_NE((HWND)NULL, save) << "no Save As dialog";
    TypeIntoNameField(save, Wide(In("no-caption.lumevra")));
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitWindowGone(dialog, 10000)) << "\"Новое упражнение\" stayed open";
    EXPECT_TRUE(SameBytes(Fixture("exercises/made/no-caption.lumevra"), Bytes(In("no-caption.lumevra"))));
    std::string answer = Bytes(In("no-caption-ответ.lumevra"));
    EXPECT_NE(std::string::npos, answer.find("\nwindow.style = WS_BORDER | WS_POPUP\n")) << answer;

    /* The batch check passes the teacher's answer. */
    std::string out, err;
    EXPECT_EQ(0, RunLumevraExeCapturingWide(L"/print --check \"" + Wide(In("no-caption.lumevra")) + L"\" \"" +
                                                Wide(In("no-caption-ответ.lumevra")) + L"\"",
                                            &out, &err))
        << out << err;

    /* A student opens it, solves it, and "Проверить" says it is met. */
    ChooseFile(IDM_OPENSETTINGS, nullptr, In("no-caption.lumevra"));
    HWND window = WaitForDialog(ExerciseCaption);
    ASSERT_NE((HWND)NULL, window);
    EXPECT_EQ("Окно без заголовка", WindowText(GetDlgItem(window, IDC_EXERCISE_TITLE)));
    EXPECT_EQ("Уберите у окна заголовок и рамку изменения размеров,\r\nоставьте тонкую рамку. Размер оставьте 300 на 200.",
              WindowText(GetDlgItem(window, IDC_EXERCISE_TASK)));
    buildPopup();
    HWND solved = CreateByMenu();
    ASSERT_NE((HWND)NULL, solved);
    std::vector<std::string> lines = Verdict(window, solved);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Упражнение выполнено.", lines.back());

    /* With the exercise open, a new one starts from its title and its
     * conditions. */
    MenuCommand(hMainWnd, IDM_SAVEEXERCISE);
    dialog = WaitForDialog(NewExerciseCaption);
    ASSERT_NE((HWND)NULL, dialog);
    EXPECT_EQ("Окно без заголовка", WindowText(GetDlgItem(dialog, IDC_NEWEX_TITLE)));
    EXPECT_EQ(WindowText(GetDlgItem(window, IDC_EXERCISE_TASK)), WindowText(GetDlgItem(dialog, IDC_NEWEX_TASK)));
    std::vector<std::string> ticked;
    for (const ConditionRow &r : ConditionRows(dialog))
        if (r.ticked == 1)
            ticked.push_back(r.text);
    EXPECT_EQ((std::vector<std::string>{Indented("WS_POPUP: должен быть"), Indented("WS_BORDER: должен быть"),
                                        Indented("WS_CAPTION: должен отсутствовать"),
                                        Indented("WS_THICKFRAME: должен отсутствовать"),
                                        Indented("состояние: normal"), Indented("ширина: 250..350"),
                                        Indented("высота: 150..250")}),
              ticked);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitWindowGone(dialog));

    /* A range that does not stand evenly around the window's size is the
     * open exercise's own, and the margin is left as it was. */
    std::string uneven = Bytes(In("no-caption.lumevra"));
    size_t at = uneven.find("expect.width = 250..350\n");
    ASSERT_NE(std::string::npos, at);
    uneven.replace(at, strlen("expect.width = 250..350"), "expect.width = 280..400");
    ASSERT_TRUE(WriteBytes(In("uneven.lumevra"), uneven));
    ChooseFile(IDM_OPENSETTINGS, nullptr, In("uneven.lumevra"));
    buildPopup();
    ASSERT_NE((HWND)NULL, CreateByMenu());
    MenuCommand(hMainWnd, IDM_SAVEEXERCISE);
    dialog = WaitForDialog(NewExerciseCaption);
    ASSERT_NE((HWND)NULL, dialog);
    ticked.clear();
    for (const ConditionRow &r : ConditionRows(dialog))
        if (r.ticked == 1)
            ticked.push_back(r.text);
    EXPECT_NE(ticked.end(), std::find(ticked.begin(), ticked.end(), Indented("ширина: 280..400")));
    EXPECT_NE(ticked.end(), std::find(ticked.begin(), ticked.end(), Indented("высота: 150..250")));
    EXPECT_EQ("50", WindowText(GetDlgItem(dialog, IDC_NEWEX_MARGIN)));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitWindowGone(dialog));
}
