/* dialogs.cpp: the standard Save As and Open dialogs, titled by what they
 * do (see files.h). Save As works out every file of the save before it
 * closes: a name that cannot be used is told there and then (a name
 * Windows does not allow as it was typed, before the dialog makes another
 * of it), and one question names every file that would be replaced; No,
 * or a refused name, leaves the dialog open for another name. The dialogs' library is
 * loaded at the first of them: most sessions open none, and an import of
 * it would load it, and the modules it needs, at every start. A dialog
 * given a bare name starts in the folder of the last file of the run, or
 * in the user's documents. */
#include "errors/errors.h"
#include "files/files.h"
#include "files/internal.h"
#include "paths/paths.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

/* ---- The dialogs' library ---------------------------------------------- */

typedef BOOL(WINAPI *FileDialogCall)(OPENFILENAMEW *);
typedef DWORD(WINAPI *ExtendedErrorCall)();

/* What a library that could not be loaded answers: the dialog does not
 * open, and its failure is that of its initialisation. */
static BOOL WINAPI NoFileDialog(OPENFILENAMEW *) { return FALSE; }
static DWORD WINAPI NoDialogLibrary() { return CDERR_INITIALIZATION; }

struct CommonDialogCalls {
    FileDialogCall getSaveFileName;
    FileDialogCall getOpenFileName;
    ExtendedErrorCall extendedError;
};
static CommonDialogCalls CommonDialogs;

/* Loads comdlg32 once, at the first file dialog. */
static const CommonDialogCalls &LoadCommonDialogs()
{
    if (CommonDialogs.getSaveFileName != 0)
        return CommonDialogs;
    HMODULE library = LoadLibraryA("comdlg32.dll");
    FARPROC save = library ? GetProcAddress(library, "GetSaveFileNameW") : 0;
    FARPROC open = library ? GetProcAddress(library, "GetOpenFileNameW") : 0;
    FARPROC error = library ? GetProcAddress(library, "CommDlgExtendedError") : 0;
    if (save != 0 && open != 0 && error != 0) {
        CommonDialogs.getSaveFileName = (FileDialogCall)(void *)save;
        CommonDialogs.getOpenFileName = (FileDialogCall)(void *)open;
        CommonDialogs.extendedError = (ExtendedErrorCall)(void *)error;
    } else {
        CommonDialogs.getSaveFileName = NoFileDialog;
        CommonDialogs.getOpenFileName = NoFileDialog;
        CommonDialogs.extendedError = NoDialogLibrary;
    }
    return CommonDialogs;
}

/* ---- The dialogs ---------------------------------------------------------- */

/* The dialog's texts as wide text: the filter's pairs keep their zeros. */
struct WideDialogTexts {
    WCHAR title[128];
    WCHAR filter[512];
    WCHAR extension[16];
};

static void WidenTexts(const FileDialogTexts &texts, WideDialogTexts *wide)
{
    WideOfCp1251(texts.title, wide->title, 128);
    int n = 0;
    while (texts.filter[n] != '\0' || texts.filter[n + 1] != '\0')
        n++;
    int w = MultiByteToWideChar(1251, 0, texts.filter, n + 2, wide->filter, 511);
    wide->filter[w > 0 ? w : 0] = 0;
    WideOfCp1251(texts.defaultExtension, wide->extension, 16);
}

/* What the hooks need: the plan of a save and where it goes (for Open,
 * none), and whether a path too long for the dialog was taken. */
struct SaveDialogContext {
    PlanSave plan;
    FileSave *save;
    BOOL tookLongPath;
};

/* A box owned by the file dialog, in the program's words. */
static int AskInDialog(HWND dialog, const WCHAR *text, const char *caption, UINT type)
{
    WCHAR wideCaption[64];
    WideOfCp1251(caption, wideCaption, 64);
    return MessageBoxW(dialog, text, wideCaption, type);
}

/* Refuses a name in the dialog: the path and why; the dialog stays. */
static void RefuseInDialog(HWND dialog, const WCHAR *path, const char *reason)
{
    static WCHAR buffer[FILE_PATH_CAPACITY + 1024];
    WideText text = {buffer, sizeof buffer / sizeof buffer[0], 0};
    WideClear(&text);
    WideAppend(&text, path);
    WideAppend(&text, L"\n\n");
    static WCHAR why[1024];
    WideOfMessage(reason, why, 1024);
    WideAppend(&text, why);
    ShowErrorBoxW(dialog, text.text);
}

/* The chosen path checked as a whole save: TRUE to let the dialog close. */
static BOOL AcceptChosenPath(HWND dialog, const SaveDialogContext *context, const WCHAR *chosen)
{
    char refusal[512] = "";
    if (!context->plan(chosen, context->save, refusal)) {
        RefuseInDialog(dialog, chosen, refusal);
        return FALSE;
    }
    const FileSave &save = *context->save;
    int existing = 0;
    for (int i = 0; i < save.count; i++) {
        const char *reason = RefusedForWriting(save.paths[i]);
        if (reason != 0) {
            RefuseInDialog(dialog, save.paths[i], reason);
            return FALSE;
        }
        existing += PathExists(save.paths[i]) ? 1 : 0;
    }
    if (existing == 0)
        return TRUE;
    static WCHAR buffer[SAVE_FILES_MAX * FILE_PATH_CAPACITY + 256];
    WideText text = {buffer, sizeof buffer / sizeof buffer[0], 0};
    WideClear(&text);
    WideAppendCp1251(&text, existing == 1 ? "Файл уже существует:" : "Эти файлы уже существуют:");
    for (int i = 0; i < save.count; i++) {
        if (!PathExists(save.paths[i]))
            continue;
        WideAppend(&text, L"\n");
        WideAppend(&text, save.paths[i]);
    }
    WideAppendCp1251(&text, existing == 1 ? "\n\nЗаменить его?" : "\n\nЗаменить их?");
    return AskInDialog(dialog, text.text, existing == 1 ? "Замена файла" : "Замена файлов",
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

/* ---- Names Windows does not allow ----------------------------------- */

/* Why Windows would not take the name typed into the name field, as the
 * user typed it (the system's dialog would quietly make another name of
 * it: the part after a quote, the name without its trailing dot): a
 * message in reason (code page 1251), or FALSE when the name may be
 * used. A name in quotes as a whole is taken as it stands inside them, as
 * the dialog takes it; only its last part is looked at (a folder that
 * does not exist is the dialog's to tell), by the rule print mode applies
 * too (paths/: nothing after the folder, "." and ".." pass). */
static BOOL ForbiddenTypedName(const WCHAR *typed, char *reason, int capacity)
{
    int length = lstrlenW(typed);
    const WCHAR *name = typed;
    if (length >= 2 && typed[0] == L'"' && typed[length - 1] == L'"') {
        BOOL inner = FALSE;
        for (int i = 1; i < length - 1; i++)
            inner = inner || typed[i] == L'"';
        if (!inner) {
            name = typed + 1;
            length -= 2;
        }
    }
    /* The last part, after the last separator: the drive of a full path
     * is before it. A name such as "a:b" is taken for what it looks like,
     * a name with a colon, not for a file on drive A:. */
    int start = 0;
    for (int i = 0; i < length; i++)
        if (name[i] == L'\\' || name[i] == L'/')
            start = i + 1;
    /* A pattern ("*.c") is not a name: the dialog shows the files that
     * match it, and saves nothing. */
    for (int i = start; i < length; i++)
        if (name[i] == L'*' || name[i] == L'?')
            return FALSE;
    static WCHAR last[FILE_PATH_CAPACITY];
    static char utf8[3 * FILE_PATH_CAPACITY];
    lstrcpynW(last, name + start, length - start + 1);
    Utf8OfWide(last, utf8, sizeof utf8);
    char which = 0;
    NamePartFault fault = WindowsFaultOfPart(utf8, (size_t)lstrlenA(utf8), &which);
    if (fault == PART_FORBIDDEN_CHARACTER) {
        wsprintfA(reason, "в имени файла есть знак «%c», а Windows не допускает в именах файлов ни одного "
                          "из знаков \" * : < > ? |. Введите другое имя.", which);
        return TRUE;
    }
    if (fault == PART_ALLOWED)
        return FALSE;
    lstrcpynA(reason, fault == PART_ENDS_WITH_DOT ? "имя файла кончается точкой" : "имя файла кончается пробелом",
              capacity);
    lstrcatA(reason, ", а Windows не допускает имён, которые кончаются точкой или пробелом. Введите другое имя.");
    return TRUE;
}

/* The name field's text as typed; FALSE when the dialog has none. */
static BOOL TypedName(HWND dialog, WCHAR *typed, int capacity)
{
    HWND field = GetDlgItem(dialog, cmb13);
    if (field == NULL)
        field = GetDlgItem(dialog, edt1);
    return field != NULL && GetWindowTextW(field, typed, capacity) > 0;
}

/* A name typed that Windows does not allow, refused in the dialog: TRUE
 * when it was (the dialog stays open for another name). */
static BOOL RefuseForbiddenName(HWND dialog, const WCHAR *typed)
{
    char reason[512];
    if (!ForbiddenTypedName(typed, reason, sizeof reason))
        return FALSE;
    RefuseInDialog(dialog, typed, reason);
    return TRUE;
}

/* What the name field holds, read at OK: one at a time. */
static WCHAR Typed[FILE_PATH_CAPACITY];

/* The same for the name field as it stands. */
static BOOL RefuseForbiddenTypedName(HWND dialog)
{
    return TypedName(dialog, Typed, FILE_PATH_CAPACITY) && RefuseForbiddenName(dialog, Typed);
}

static WCHAR Chosen[FILE_PATH_CAPACITY];

/* Whether a path is a full one: a drive and a separator, or two
 * separators (\\server, \\?\). */
static BOOL IsFullPath(const WCHAR *path)
{
    if (path[0] != 0 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/'))
        return TRUE;
    return (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/');
}

/* OK in a file dialog with a path as long as MAX_PATH or longer in the name
 * field: the system's dialog would drop it as if cancelled, so it is taken
 * here (checked as the dialog would check it) and the dialog is closed;
 * TRUE when the press is handled so. */
static BOOL TakeLongPath(HWND dialog, SaveDialogContext *context)
{
    if (!TypedName(dialog, Typed, FILE_PATH_CAPACITY) || lstrlenW(Typed) < MAX_PATH - 1)
        return FALSE;
    if (context->plan != 0 && RefuseForbiddenName(dialog, Typed))
        return TRUE;
    if (!IsFullPath(Typed)) {
        RefuseInDialog(dialog, Typed, "имя слишком длинное для окна выбора файла: укажите полный путь "
                                      "к файлу, начиная с диска.");
        return TRUE;
    }
    if (context->plan != 0) {
        if (!AcceptChosenPath(dialog, context, Typed))
            return TRUE;
    } else if (!PathExists(Typed)) {
        RefuseInDialog(dialog, Typed, "такого файла нет.");
        return TRUE;
    }
    lstrcpynW(Chosen, Typed, FILE_PATH_CAPACITY);
    context->tookLongPath = TRUE;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

/* The file dialog itself, subclassed by its hook: OK with a long path;
 * for Save As, OK with a name Windows does not allow, refused before the
 * dialog reads it (the system's own dialog tells some such names in words
 * of its own, and makes another name of others). */
static LRESULT CALLBACK FileDialogSubclass(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                           DWORD_PTR data)
{
    SaveDialogContext *context = (SaveDialogContext *)data;
    if (message == WM_COMMAND && wParam == IDOK &&
        (TakeLongPath(dialog, context) || (context->plan != 0 && RefuseForbiddenTypedName(dialog))))
        return 0;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(dialog, FileDialogSubclass, id);
    return DefSubclassProc(dialog, message, wParam, lParam);
}

/* The hook of the Explorer-style dialogs: the dialog subclassed at its
 * start; for Save As, CDN_FILEOK, the moment the user has chosen a name
 * and the dialog would close. */
static UINT_PTR CALLBACK FileHookProc(HWND hook, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        LPARAM context = ((OPENFILENAMEW *)lParam)->lCustData;
        SetWindowLongPtrW(hook, GWLP_USERDATA, (LONG_PTR)context);
        SetWindowSubclass(GetParent(hook), FileDialogSubclass, 0, (DWORD_PTR)context);
        return TRUE;
    }
    if (message == WM_NOTIFY && ((NMHDR *)lParam)->code == CDN_FILEOK) {
        const OFNOTIFYW *notify = (const OFNOTIFYW *)lParam;
        const SaveDialogContext *context = (const SaveDialogContext *)GetWindowLongPtrW(hook, GWLP_USERDATA);
        if (context == 0 || context->plan == 0)
            return FALSE;
        HWND dialog = GetParent(hook);
        if (RefuseForbiddenTypedName(dialog) || !AcceptChosenPath(dialog, context, notify->lpOFN->lpstrFile)) {
            SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
            return TRUE;
        }
    }
    return FALSE;
}

/* A dialog that ended without a name: the user cancelled it, or it failed
 * (a name it could not take, such as one longer than it handles); a
 * failure is told, with what the user typed. */
static void TellDialogFailure(HWND owner, const WideDialogTexts &texts)
{
    DWORD error = LoadCommonDialogs().extendedError();
    if (error == 0)
        return;
    char reason[256];
    if (error == FNERR_BUFFERTOOSMALL || error == FNERR_INVALIDFILENAME)
        lstrcpyA(reason, "Системное окно выбора файла не приняло это имя: оно слишком длинное или недопустимое. "
                         "Выберите файл с более коротким путём.");
    else
        wsprintfA(reason, "Системное окно выбора файла не смогло завершить выбор (код ошибки 0x%04lX).",
                  (unsigned long)error);
    static WCHAR text[FILE_PATH_CAPACITY + 512];
    WideText box = {text, sizeof text / sizeof text[0], 0};
    WideClear(&box);
    WideAppendCp1251(&box, reason);
    if (Chosen[0] != 0) {
        WideAppend(&box, L"\n\n");
        WideAppend(&box, Chosen);
    }
    ShowErrorBoxTitledW(owner, box.text, texts.title);
}

/* ---- The folder a dialog starts in ------------------------------------ */

/* The folder of the last file opened or saved in this run; empty before. */
static WCHAR LastFolder[FILE_PATH_CAPACITY];

void ForgetFileFolder()
{
    LastFolder[0] = 0;
}

void NoteFileFolder(const WCHAR *path)
{
    static WCHAR full[FILE_PATH_CAPACITY];
    DWORD n = GetFullPathNameW(path, FILE_PATH_CAPACITY, full, 0);
    if (n != 0 && n < FILE_PATH_CAPACITY)
        FolderOfPath(full, LastFolder);
}

/* Whether a name the dialog is given says its folder. */
static BOOL HasFolder(const WCHAR *path)
{
    for (const WCHAR *p = path; *p; p++)
        if (*p == L'\\' || *p == L'/' || *p == L':')
            return TRUE;
    return FALSE;
}

typedef HRESULT(WINAPI *FolderPathCall)(HWND, int, HANDLE, DWORD, LPWSTR);

/* Where a dialog given a bare name starts: the folder of the last file of
 * this run, else the user's documents folder (the shell's library is
 * loaded by the dialogs anyway), else the user's own folder; never the
 * folder the process happened to start in, which may be the program's. */
static const WCHAR *StartFolder()
{
    if (LastFolder[0] != 0)
        return LastFolder;
    static WCHAR folder[MAX_PATH];
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    FolderPathCall folderPath = shell ? (FolderPathCall)(void *)GetProcAddress(shell, "SHGetFolderPathW") : 0;
    if (folderPath != 0 && folderPath(0, CSIDL_PERSONAL, 0, 0, folder) == S_OK && folder[0] != 0)
        return folder;
    DWORD n = GetEnvironmentVariableW(L"USERPROFILE", folder, MAX_PATH);
    return n != 0 && n < MAX_PATH ? folder : 0;
}

/* Fills the dialog record that both file dialogs share. */
static void PrepareFileDialog(OPENFILENAMEW *ofn, HWND owner, const WideDialogTexts &texts, const WCHAR *path,
                              DWORD flags)
{
    lstrcpynW(Chosen, path, FILE_PATH_CAPACITY);
    ZeroMemory(ofn, sizeof *ofn);
    ofn->lStructSize = sizeof *ofn;
    ofn->hwndOwner = owner;
    ofn->lpstrFilter = texts.filter;
    ofn->nFilterIndex = 1;
    ofn->lpstrFile = Chosen;
    ofn->nMaxFile = FILE_PATH_CAPACITY;
    ofn->lpstrTitle = texts.title;
    ofn->lpstrDefExt = texts.extension;
    ofn->Flags = flags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR;
    ofn->lpfnHook = FileHookProc;
    if (!HasFolder(path))
        ofn->lpstrInitialDir = StartFolder();
}

BOOL AskSaveFileName(HWND owner, const FileDialogTexts &texts, PlanSave plan, WCHAR *path, FileSave *save)
{
    static WideDialogTexts wide;
    WidenTexts(texts, &wide);
    SaveDialogContext context = {plan, save, FALSE};
    OPENFILENAMEW ofn;
    PrepareFileDialog(&ofn, owner, wide, path, 0);
    ofn.lCustData = (LPARAM)&context;
    if (!LoadCommonDialogs().getSaveFileName(&ofn) && !context.tookLongPath) {
        TellDialogFailure(owner, wide);
        return FALSE;
    }
    char refusal[512];
    if (!plan(Chosen, save, refusal))
        return FALSE;
    lstrcpynW(path, Chosen, FILE_PATH_CAPACITY);
    NoteFileFolder(path);
    return TRUE;
}

BOOL AskOpenFileName(HWND owner, const FileDialogTexts &texts, WCHAR *path)
{
    static WideDialogTexts wide;
    WidenTexts(texts, &wide);
    SaveDialogContext context = {0, 0, FALSE};
    OPENFILENAMEW ofn;
    PrepareFileDialog(&ofn, owner, wide, path, OFN_FILEMUSTEXIST);
    ofn.lCustData = (LPARAM)&context;
    if (!LoadCommonDialogs().getOpenFileName(&ofn) && !context.tookLongPath) {
        TellDialogFailure(owner, wide);
        return FALSE;
    }
    lstrcpynW(path, Chosen, FILE_PATH_CAPACITY);
    NoteFileFolder(path);
    return TRUE;
}
