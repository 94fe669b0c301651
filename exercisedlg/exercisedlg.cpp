/* exercisedlg.cpp: the "Новое упражнение" dialog (see exercisedlg.h).
 *
 * The list of conditions is one check-box list view: a row without a
 * check box heads each group, the candidates follow it, each named as the
 * gradebook names it. Whether a candidate is ticked lives in the list of
 * candidates; the check boxes only show it. The size's margin changes the
 * ranges in place. For the row in focus, the box under the list says how
 * the check of answers decides it from the teacher's settings, by the
 * rules it uses (DecideCandidate). OK writes the file of the ticked
 * candidates, read back by the exercise reader, and before the Save As
 * dialog names a start that already meets every condition and a
 * condition the teacher's own answer does not meet or leaves undecided,
 * each with the choice to go back.
 */
#include "exercisedlg/exercisedlg.h"

#include <commctrl.h>
#include <string.h>

#include "text/textbuf.h"
#include "errors/errors.h"
#include "exercise/exercise.h"
#include "exercisemaker/exercisemaker.h"
#include "files/files.h"
#include "readout/readout.h"
#include "resources/resource.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"

NewExerciseShell NewExerciseHost;

static const char ExerciseFilter[] = "Параметры Lumevra (*.lumevra)\0*.lumevra\0Все файлы (*.*)\0*.*\0";
static const FileDialogTexts SaveTexts = {"Сохранить упражнение", ExerciseFilter, SettingsFileExtension};
static const FileDialogTexts StartTexts = {"Параметры, с которых начинает ученик", ExerciseFilter,
                                           SettingsFileExtension};
static const char ProposedName[] = "упражнение.lumevra";
static const char AnswerSuffix[] = "-ответ";   /* before the extension of the exercise's name */

/* What the dialog works on. */
static HWND hDlg;
static SettingsImage Answer;          /* the committed settings: the teacher's answer */
static CandidateList List;
static int32_t WindowSize[2];         /* the window's width and height the ranges are around */
static bool StartFromFile;
static SettingsImage Start;           /* the start read from a file */
static WCHAR StartPath[FILE_PATH_CAPACITY];
static WCHAR ExercisePath[FILE_PATH_CAPACITY];
static bool Filling;                  /* the list is being filled: its check boxes change by the program */

enum { MARGIN_DIGITS = 4, NO_CANDIDATE = -1 };

static HWND Conditions()
{
    return GetDlgItem(hDlg, IDC_NEWEX_CONDITIONS);
}

/* ---- The list --------------------------------------------------------- */

static void RowText(const Candidate &c, TextBuffer *out)
{
    TextSet(out, "    ");
    AppendCandidateName(out, List, c);
}

static void SetRowText(int item, const char *text)
{
    LVITEMA lv = {};
    lv.iSubItem = 0;
    lv.pszText = (char *)text;
    SendMessageA(Conditions(), LVM_SETITEMTEXTA, (WPARAM)item, (LPARAM)&lv);
}

/* The candidate of a row, or NO_CANDIDATE for a group's heading. */
static int CandidateOfRow(int item)
{
    LVITEMA lv = {};
    lv.mask = LVIF_PARAM;
    lv.iItem = item;
    if (item < 0 || !SendMessageA(Conditions(), LVM_GETITEMA, 0, (LPARAM)&lv))
        return NO_CANDIDATE;
    return (int)lv.lParam;
}

static int InsertRow(int item, const char *text, int candidate)
{
    LVITEMA lv = {};
    lv.mask = LVIF_TEXT | LVIF_PARAM;
    lv.iItem = item;
    lv.pszText = (char *)text;
    lv.lParam = candidate;
    return (int)SendMessageA(Conditions(), LVM_INSERTITEMA, 0, (LPARAM)&lv);
}

static void SetCheckImage(int item, int image)
{
    LVITEMA lv = {};
    lv.stateMask = LVIS_STATEIMAGEMASK;
    lv.state = INDEXTOSTATEIMAGEMASK(image);
    SendMessageA(Conditions(), LVM_SETITEMSTATE, (WPARAM)item, (LPARAM)&lv);
}

/* Each group that has candidates: its heading (no check box), then its
 * candidates, ticked or not. */
static void FillList()
{
    HWND list = Conditions();
    Filling = true;
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    static char bytes[TEXT_BUFFER_SIZE + 256];
    TextBuffer text = {bytes, sizeof bytes, 0};
    int item = 0;
    for (int32_t i = 0; i < List.count; i++) {
        const Candidate &c = List.rows[i];
        if (i == 0 || List.rows[i - 1].group != c.group) {
            int heading = InsertRow(item++, CandidateGroupName(c.group), NO_CANDIDATE);
            SetCheckImage(heading, 0);
        }
        RowText(c, &text);
        int row = InsertRow(item++, text.text, i);
        SetCheckImage(row, c.ticked ? 2 : 1);
    }
    Filling = false;
    /* The first candidate in focus, so that its decision shows. */
    LVITEMA lv = {};
    lv.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    lv.state = LVIS_FOCUSED | LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, List.count > 0 ? 1 : 0, (LPARAM)&lv);
}

/* The size's ranges around the window's size, margin pixels either side. */
static void SetMargin(int32_t margin)
{
    static char bytes[256];
    TextBuffer text = {bytes, sizeof bytes, 0};
    int items = (int)SendMessageA(Conditions(), LVM_GETITEMCOUNT, 0, 0);
    for (int item = 0; item < items; item++) {
        int i = CandidateOfRow(item);
        if (i == NO_CANDIDATE)
            continue;
        ExerciseCondition &c = List.rows[i].condition;
        if (c.fact != FACT_WIDTH && c.fact != FACT_HEIGHT)
            continue;
        int32_t size = WindowSize[c.fact - FACT_WIDTH];
        c.value = size > margin ? size - margin : 0;
        c.high = size + margin;
        RowText(List.rows[i], &text);
        SetRowText(item, text.text);
    }
}

/* ---- How the check of answers decides --------------------------------- */

static void ShowDecision()
{
    static char bytes[1024];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    int ticked = 0, decided = 0;
    CandidateDecision decision;
    for (int32_t i = 0; i < List.count; i++)
        if (List.rows[i].ticked) {
            ticked++;
            DecideCandidate(List, List.rows[i], Answer, &decision);
            decided += decision.verdict != CONDITION_UNDECIDED;
        }
    int item = (int)SendMessageA(Conditions(), LVM_GETNEXTITEM, (WPARAM)-1, LVNI_FOCUSED);
    int i = CandidateOfRow(item);
    if (i != NO_CANDIDATE) {
        DecideCandidate(List, List.rows[i], Answer, &decision);
        if (decision.verdict == CONDITION_UNDECIDED)
            TextAppendFormat(&out, "Это условие проверка не решит: %s.", decision.why);
        else
            TextAppendFormat(&out, "Это условие проверка решит по параметрам ответа; ваши параметры его %s.",
                             decision.verdict == CONDITION_MET ? "выполняют" : "не выполняют");
        TextAppend(&out, "\r\n");
    }
    TextAppendFormat(&out, "Отмечено условий: %d, проверка решит из них %d.", ticked, decided);
    SetDlgItemTextA(hDlg, IDC_NEWEX_DECISION, out.text);
}

/* ---- Where the candidates come from ------------------------------------ */

/* Whether the window was asked for otherwise than "Создать окно" would
 * ask now: the settings changed since it was made. */
static bool MadeOfOlderSettings(const RequestedWindow &made)
{
    static RequestedWindow now;
    DescribeRequest(&now);
    return !SameRequest(made, now);
}

static char Origin[TEXT_BUFFER_SIZE + 256];

/* The candidates of the newest live window, else of what the settings
 * decide; false with the reason in *refusal when no window is made. */
static bool ListOfWindow(const char **refusal)
{
    static RequestedWindow request;
    static ActualWindow actual;
    static ExerciseFacts facts;
    static char caption[TEXT_BUFFER_SIZE];
    TextBuffer origin = {Origin, sizeof Origin, 0};
    CommittedSettingsImage(&Answer);
    const ExerciseFacts *live = 0;
    if (NewExerciseHost.readNewestWindow != 0 && NewExerciseHost.readNewestWindow(&request, &actual)) {
        GetWindowTextA((HWND)actual.window, caption, sizeof caption);
        LiveWindowFacts(actual, request, Answer, caption, &facts);
        live = &facts;
        TextSet(&origin, "");
        TextAppendFormat(&origin, "Условия — по окну 0x%08lX «", (unsigned long)actual.window);
        AppendQuotedText(&origin, caption, 80);
        TextAppend(&origin, MadeOfOlderSettings(request)
                                ? "», созданному по прежним параметрам: с тех пор они изменены."
                                : "».");
    } else {
        DecideWindowFacts(Answer, &facts);
        TextSet(&origin, "Окна нет: условия — по тому, что решают параметры (окно создаётся командой "
                         "«Файл > Создать окно»).");
    }
    ListCandidates(Answer, live, SIZE_MARGIN_DEFAULT, &List);
    WindowSize[0] = facts.size[0];
    WindowSize[1] = facts.size[1];
    *refusal = List.refusal;
    return List.refusal == 0;
}

static bool SameCondition(const ExerciseCondition &a, const ExerciseCondition &b)
{
    if (a.fact != b.fact)
        return false;
    if (a.fact == FACT_WIDTH || a.fact == FACT_HEIGHT || a.fact == FACT_CAPTION || a.fact == FACT_TEXT)
        return true;
    return a.value == b.value && a.lacks == b.lacks;
}

/* A text with its line ends as CR LF, for a multi-line edit control. */
static void SetMultiLineText(int control, const char *text)
{
    static char bytes[2 * (EXERCISE_TASK_LIMIT + 1)];
    TextBuffer out = {bytes, sizeof bytes, 0};
    TextClear(&out);
    TextAppendCrLf(&out, text);
    SetDlgItemTextA(hDlg, control, out.text);
}

/* The open exercise: its title and task, and its conditions ticked, as
 * far as the window offers them; its ranges of the size kept as it wrote
 * them, and the margin shown as theirs when they stand evenly around the
 * window's size, until the teacher sets another. */
static void StartFromOpenExercise(const Exercise &exercise)
{
    SetDlgItemTextA(hDlg, IDC_NEWEX_TITLE, exercise.title);
    SetMultiLineText(IDC_NEWEX_TASK, exercise.task);
    int32_t margin = -1;   /* -1: no range yet; -2: ranges of different margins */
    for (int32_t i = 0; i < List.count; i++) {
        List.rows[i].ticked = 0;
        ExerciseCondition &c = List.rows[i].condition;
        for (int32_t k = 0; k < exercise.count; k++) {
            const ExerciseCondition &e = exercise.conditions[k];
            if (!SameCondition(c, e))
                continue;
            List.rows[i].ticked = 1;
            if (c.fact != FACT_WIDTH && c.fact != FACT_HEIGHT)
                continue;
            c.value = e.value;
            c.high = e.high;
            int32_t size = WindowSize[c.fact - FACT_WIDTH];
            int32_t even = size - e.value == e.high - size && e.high >= size ? e.high - size : -2;
            margin = margin == -1 || margin == even ? even : -2;
        }
    }
    if (margin >= 0 && margin != SIZE_MARGIN_DEFAULT)
        SetDlgItemInt(hDlg, IDC_NEWEX_MARGIN, (UINT)margin, FALSE);
}

/* ---- The controls ------------------------------------------------------ */

static void ShowTaskLeft()
{
    int used = GetWindowTextLengthA(GetDlgItem(hDlg, IDC_NEWEX_TASK));
    char text[64];
    wsprintfA(text, "Осталось знаков: %d", EXERCISE_TASK_LIMIT - used);
    SetDlgItemTextA(hDlg, IDC_NEWEX_TASK_LEFT, text);
}

static void InitControls()
{
    HWND list = Conditions();
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                 LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    RECT rc;
    GetClientRect(list, &rc);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = rc.right - GetSystemMetrics(SM_CXVSCROLL);
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, (LPARAM)&column);
    SendDlgItemMessageA(hDlg, IDC_NEWEX_TITLE, EM_LIMITTEXT, EXERCISE_TITLE_LIMIT, 0);
    SendDlgItemMessageA(hDlg, IDC_NEWEX_TASK, EM_LIMITTEXT, EXERCISE_TASK_LIMIT, 0);
    SendDlgItemMessageA(hDlg, IDC_NEWEX_MARGIN, EM_LIMITTEXT, MARGIN_DIGITS, 0);
    SetDlgItemInt(hDlg, IDC_NEWEX_MARGIN, SIZE_MARGIN_DEFAULT, FALSE);
    SetDlgItemTextA(hDlg, IDC_NEWEX_ORIGIN, Origin);
    CheckRadioButton(hDlg, IDC_NEWEX_START_DEFAULTS, IDC_NEWEX_START_FILE,
                     StartFromFile ? IDC_NEWEX_START_FILE : IDC_NEWEX_START_DEFAULTS);
    const Exercise *open = NewExerciseHost.openedExercise != 0 ? NewExerciseHost.openedExercise() : 0;
    if (open != 0)
        StartFromOpenExercise(*open);
    FillList();
    ShowTaskLeft();
    ShowDecision();
}

/* The check boxes: a candidate's tick follows its box; a heading has none. */
static LRESULT OnListChange(NMLISTVIEW *change, bool changing)
{
    if (Filling || !(change->uChanged & LVIF_STATE))
        return FALSE;
    bool checkChanged = ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) != 0;
    int i = CandidateOfRow(change->iItem);
    if (changing)
        return checkChanged && i == NO_CANDIDATE;   /* a heading keeps no box */
    if (checkChanged && i != NO_CANDIDATE)
        List.rows[i].ticked = (change->uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    ShowDecision();
    return FALSE;
}

/* "Обзор...": a settings file the student starts from; never the
 * teacher's answer itself. */
static void ChooseStart()
{
    static WCHAR path[FILE_PATH_CAPACITY];
    static char bytes[SETTINGS_FILE_LIMIT];
    if (StartPath[0] == 0)
        WideOfCp1251("параметры.lumevra", StartPath, FILE_PATH_CAPACITY);
    lstrcpynW(path, StartPath, FILE_PATH_CAPACITY);
    if (!AskOpenFileName(hDlg, StartTexts, path))
        return;
    DWORD size = 0;
    const char *refusal = 0;
    DWORD failure = ReadFileBytes(path, bytes, sizeof bytes, &size, &refusal);
    if (failure != 0) {
        ShowReadFailure(hDlg, path, failure, refusal, sizeof bytes);
        return;
    }
    static SettingsImage image;
    static Exercise ignored;
    static SettingsFileError error;
    static const char Failure[] = "Не удалось взять параметры начала из файла";
    if (!ParseExerciseFile(bytes, size, &image, &ignored, &error)) {
        ShowFileRefusal(hDlg, Failure, path, error.message, "Начало не изменено.");
        return;
    }
    if (SameSettings(image, Answer)) {
        ShowFileRefusal(hDlg, Failure, path,
                        "в нём те же параметры, что и ваш ответ: ученику не осталось бы что решать",
                        "Начало не изменено.");
        return;
    }
    Start = image;
    StartFromFile = true;
    lstrcpynW(StartPath, path, FILE_PATH_CAPACITY);
    SetDlgItemTextW(hDlg, IDC_NEWEX_START_PATH, StartPath);
    CheckRadioButton(hDlg, IDC_NEWEX_START_DEFAULTS, IDC_NEWEX_START_FILE, IDC_NEWEX_START_FILE);
}

/* ---- Saving ------------------------------------------------------------ */

static bool SaveAnswerToo;
static WCHAR AnswerPath[FILE_PATH_CAPACITY];

/* The exercise's file is the one chosen; the answer's, beside it, its
 * name with "-ответ" before the extension. */
static BOOL PlanExerciseSave(const WCHAR *chosen, FileSave *save, char *refusal)
{
    lstrcpynW(ExercisePath, chosen, FILE_PATH_CAPACITY);
    save->count = 1;
    save->paths[0] = ExercisePath;
    if (!SaveAnswerToo)
        return TRUE;
    int length = lstrlenW(chosen), dot = length;
    for (int i = length - 1; i >= 0 && chosen[i] != L'\\' && chosen[i] != L'/'; i--)
        if (chosen[i] == L'.') {
            dot = i;
            break;
        }
    WCHAR suffix[16];
    WideOfCp1251(AnswerSuffix, suffix, 16);
    if (length + lstrlenW(suffix) >= FILE_PATH_CAPACITY) {
        lstrcpyA(refusal, "Имя слишком длинное: рядом не поместить файл ответа.");
        return FALSE;
    }
    lstrcpynW(AnswerPath, chosen, dot + 1);
    lstrcatW(AnswerPath, suffix);
    lstrcatW(AnswerPath, chosen + dot);
    save->count = 2;
    save->paths[1] = AnswerPath;
    return TRUE;
}

/* A question between saving and going back; true to save. */
static bool AskToSave(const char *text)
{
    static WCHAR wide[16384];
    WideOfCp1251(text, wide, 16384);
    return AskChoiceBoxW(hDlg, wide, "Сохранить", "Вернуться") != FALSE;
}

/* An edit's text in *to (TEXT_BUFFER_SIZE or the task's room), its line
 * ends as "\n". */
static void ReadText(int control, char *to, int capacity)
{
    GetDlgItemTextA(hDlg, control, to, capacity);
    char *out = to;
    for (const char *p = to; *p != '\0'; p++)
        if (*p != '\r')
            *out++ = *p;
    *out = '\0';
}

static void OnSave()
{
    static char title[TEXT_BUFFER_SIZE], task[2 * EXERCISE_TASK_LIMIT + 2];
    ReadText(IDC_NEWEX_TITLE, title, sizeof title);
    ReadText(IDC_NEWEX_TASK, task, sizeof task);
    static Exercise exercise;
    ExerciseOfTicks(List, title, task, &exercise);
    bool fromFile = IsDlgButtonChecked(hDlg, IDC_NEWEX_START_FILE) == BST_CHECKED && StartFromFile;

    static char fileBytes[EXERCISE_FILE_CAPACITY], answerBytes[EXERCISE_FILE_CAPACITY], messageBytes[1024];
    TextBuffer file = {fileBytes, sizeof fileBytes, 0}, answer = {answerBytes, sizeof answerBytes, 0};
    TextBuffer message = {messageBytes, sizeof messageBytes, 0};
    if (!WriteExerciseFile(exercise, fromFile ? &Start : 0, &file, &message) ||
        !WriteTeacherAnswer(exercise, Answer, &answer, &message)) {
        TextAppend(&message, "\r\nУпражнение не сохранено.");
        ShowErrorBox(hDlg, message.text);
        return;
    }
    static char reportBytes[EXERCISE_CONDITIONS_MAX * 160 + 512];
    TextBuffer report = {reportBytes, sizeof reportBytes, 0};
    /* The exercise's file holds the start: checked as an answer, it is the
     * window the student starts from. */
    if (CheckTeacherAnswer(file.text, file.length, file.text, file.length, &report) == 0 &&
        !AskToSave("Ученик начнёт с окна, которое уже выполняет все отмеченные условия: решать ему будет "
                   "нечего.\r\n\r\nСохранить упражнение так?"))
        return;
    int failing = CheckTeacherAnswer(file.text, file.length, answer.text, answer.length, &report);
    if (failing < 0) {
        ShowErrorBox(hDlg, report.text);
        return;
    }
    if (failing > 0) {
        static char questionBytes[sizeof reportBytes + 256];
        TextBuffer question = {questionBytes, sizeof questionBytes, 0};
        TextSet(&question, "Ваш ответ (нынешние параметры) проверка ответов не засчитает:\r\n\r\n");
        TextAppendBuffer(&question, &report);
        TextAppend(&question, "\r\nСохранить упражнение так?");
        if (!AskToSave(question.text))
            return;
    }
    SaveAnswerToo = IsDlgButtonChecked(hDlg, IDC_NEWEX_SAVE_ANSWER) == BST_CHECKED;
    static WCHAR path[FILE_PATH_CAPACITY];
    lstrcpynW(path, ExercisePath, FILE_PATH_CAPACITY);
    static FileSave save;
    if (!AskSaveFileName(hDlg, SaveTexts, PlanExerciseSave, path, &save))
        return;
    save.bytes[0] = file.text;
    save.sizes[0] = file.length;
    if (save.count == 2) {
        save.bytes[1] = answer.text;
        save.sizes[1] = answer.length;
    }
    if (WriteFilesWhole(hDlg, save))
        EndDialog(hDlg, IDOK);
}

static INT_PTR OnCommand(WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        OnSave();
        return TRUE;
    case IDCANCEL:
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    case IDC_NEWEX_TASK:
        if (HIWORD(wParam) == EN_CHANGE)
            ShowTaskLeft();
        return TRUE;
    case IDC_NEWEX_MARGIN:
        if (HIWORD(wParam) == EN_CHANGE) {
            BOOL read = FALSE;
            UINT margin = GetDlgItemInt(hDlg, IDC_NEWEX_MARGIN, &read, FALSE);
            if (read) {
                SetMargin((int32_t)margin);
                ShowDecision();
            }
        }
        return TRUE;
    case IDC_NEWEX_START_BROWSE:
        ChooseStart();
        return TRUE;
    case IDC_NEWEX_START_FILE:
        /* No file yet: the file is asked for. */
        if (!StartFromFile)
            ChooseStart();
        if (!StartFromFile)
            CheckRadioButton(hDlg, IDC_NEWEX_START_DEFAULTS, IDC_NEWEX_START_FILE, IDC_NEWEX_START_DEFAULTS);
        return TRUE;
    default:
        return FALSE;
    }
}

static INT_PTR CALLBACK NewExerciseDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        hDlg = hwnd;
        InitControls();
        return TRUE;
    case WM_COMMAND:
        return OnCommand(wParam);
    case WM_NOTIFY: {
        NMHDR *header = (NMHDR *)lParam;
        if (header->idFrom != IDC_NEWEX_CONDITIONS ||
            (header->code != LVN_ITEMCHANGING && header->code != LVN_ITEMCHANGED))
            return FALSE;
        LRESULT result = OnListChange((NMLISTVIEW *)lParam, header->code == LVN_ITEMCHANGING);
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    case WM_DESTROY:
        hDlg = NULL;
        return FALSE;
    default:
        return FALSE;
    }
}

void SaveNewExercise(HINSTANCE instance, HWND owner)
{
    const char *refusal = 0;
    if (!ListOfWindow(&refusal)) {
        static char text[1024];
        wsprintfA(text, "Упражнение не из чего составить: по этим параметрам окно не создаётся (%s).", refusal);
        ShowErrorBox(owner, text);
        return;
    }
    StartFromFile = false;
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_NEWEXERCISE), owner, NewExerciseDlgProc, 0);
}

void ResetNewExercise()
{
    WideOfCp1251(ProposedName, ExercisePath, FILE_PATH_CAPACITY);
    StartPath[0] = 0;
    StartFromFile = false;
}
