/* source.cpp: the fixed texts of the generated program, the fragment
 * buffers, the start-up text, the join of selected style names that the
 * class and creation fragments share, AssembleSource and the order of
 * CommitSettings and of the commit of a whole SettingsImage.
 * Every line of every text ends with CR LF. The origins of the lines of the
 * fixed texts and of the start-up fragments are beside them, in
 * origin.cpp, line for line.
 */
#include "codegen/source.h"

#include "codegen/applied.h"
#include "codegen/internal.h"
#include "codegen/platform.h"
#include "settings/options.h"

static char ClassFragmentText[FRAGMENT_CAPACITY];
static char CreateFragmentText[FRAGMENT_CAPACITY];
static char ShowFragmentText[FRAGMENT_CAPACITY];
static char HandlerFragmentText[FRAGMENT_CAPACITY];
static char SourceTextText[SOURCE_CAPACITY];
static char WindowStyleExpressionText[FRAGMENT_CAPACITY];
static char ExStyleExpressionText[FRAGMENT_CAPACITY];

TextBuffer ClassFragment = {ClassFragmentText, FRAGMENT_CAPACITY, 0};
TextBuffer CreateFragment = {CreateFragmentText, FRAGMENT_CAPACITY, 0};
TextBuffer ShowFragment = {ShowFragmentText, FRAGMENT_CAPACITY, 0};
TextBuffer HandlerFragment = {HandlerFragmentText, FRAGMENT_CAPACITY, 0};
TextBuffer SourceText = {SourceTextText, SOURCE_CAPACITY, 0};
TextBuffer WindowStyleExpression = {WindowStyleExpressionText, FRAGMENT_CAPACITY, 0};
TextBuffer ExStyleExpression = {ExStyleExpressionText, FRAGMENT_CAPACITY, 0};

/* Lines 1 to 19: includes, command ids, declarations, start of WinMain. */
const char SourceHeader[] =
    "#include \"windows.h\"\r\n"
    "\r\n"
    "#define IDM_WINCLOSE 40006\r\n"
    "#define IDM_WINTXT 40007\r\n"
    "\r\n"
    "HINSTANCE hInst;\r\n"
    "LRESULT CALLBACK ExperimentalWndProc(HWND hWnd,UINT message,WPARAM wParam,\r\n"
    "                                     LPARAM lParam);\r\n"
    "\r\n"
    "int APIENTRY WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance,\r\n"
    "                     LPSTR lpCmdLine, int nCmdShow)\r\n"
    "{\r\n"
    "\tMSG msg;\r\n"
    "\tWNDCLASS cls;\r\n"
    "\r\n"
    "\tcls.lpszClassName = \"ExperimentalClass\";\r\n"
    "\tcls.cbClsExtra = 0;\r\n"
    "\tcls.cbWndExtra = 0;\r\n"
    "\tcls.hInstance = hInst=hInstance;\r\n";

/* Lines 44 to 60: the message loop and the head of the window procedure. */
const char SourceMiddle[] =
    "\tUpdateWindow(hWin);\r\n"
    "\r\n"
    "\twhile(GetMessage(&msg, NULL, 0, 0))\r\n"
    "\t{\r\n"
    "\t\tTranslateMessage(&msg);\r\n"
    "\t\tDispatchMessage(&msg);\r\n"
    "\t}\r\n"
    "\treturn (msg.wParam);\r\n"
    "}\r\n"
    "\r\n"
    "LRESULT CALLBACK ExperimentalWndProc(HWND hWnd,UINT message,WPARAM wParam,\r\n"
    "                                     LPARAM lParam)\r\n"
    "{\r\n"
    "\tHDC hDC;\r\n"
    "\tPAINTSTRUCT ps;\r\n"
    "\tswitch(message)\r\n"
    "\t{\r\n";

/* Lines 61 to 68: WM_DESTROY, the default case and the end. */
const char SourceTail[] =
    "\tcase WM_DESTROY:\r\n"
    "\t\tPostQuitMessage(0);\r\n"
    "\t\tbreak;\r\n"
    "\tdefault:\r\n"
    "\t\treturn(DefWindowProc(hWnd,message,wParam,lParam));\r\n"
    "\t}\r\n"
    "\treturn(0);\r\n"
    "}\r\n";

/* Lines 20 to 28 of the default program. */
const char StartupClassFragment[] =
    "\tcls.style = 0;\r\n"
    "\tcls.hIcon = LoadIcon(NULL, IDI_APPLICATION);\r\n"
    "\tcls.hCursor = LoadCursor(NULL, IDC_ARROW);\r\n"
    "\tcls.lpfnWndProc = ExperimentalWndProc;\r\n"
    "\tcls.lpszMenuName = NULL;\r\n"
    "\tcls.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);\r\n"
    "\r\n"
    "\tRegisterClass(&cls);\r\n"
    "\r\n";

/* Lines 29 to 41. */
const char StartupCreateFragment[] =
    "\tHWND hWin = CreateWindowEx(\r\n"
    "\t\t0,\r\n"
    "\t\t\"ExperimentalClass\",\r\n"
    "\t\t\"Настраиваемое окно\",\r\n"
    "\t\tWS_OVERLAPPEDWINDOW,\r\n"
    "\t\tCW_USEDEFAULT,\r\n"
    "\t\tCW_USEDEFAULT,\r\n"
    "\t\tCW_USEDEFAULT,\r\n"
    "\t\tCW_USEDEFAULT,\r\n"
    "\t\tNULL,\r\n"
    "\t\tNULL,\r\n"
    "\t\thInst,\r\n"
    "\t\tNULL);\r\n";

/* Lines 42 and 43. */
const char StartupShowFragment[] =
    "\r\n"
    "\tShowWindow(hWin, SW_SHOWNORMAL);\r\n";

void BuildStartupSource()
{
    ResetAppliedValues();
    TextSet(&ClassFragment, StartupClassFragment);
    TextSet(&CreateFragment, StartupCreateFragment);
    TextSet(&ShowFragment, StartupShowFragment);
    TextClear(&HandlerFragment);
    OriginClear(&ClassOrigins);
    OriginAppendFixed(&ClassOrigins, StartupClassLines, STARTUP_CLASS_LINES);
    OriginClear(&CreateOrigins);
    OriginAppendFixed(&CreateOrigins, StartupCreateLines, STARTUP_CREATE_LINES);
    OriginClear(&ShowOrigins);
    OriginAppendFixed(&ShowOrigins, StartupShowLines, STARTUP_SHOW_LINES);
    OriginClear(&HandlerOrigins);
    AssembleSource();
}

uint32_t AppendStyleNames(const Piece &expression, const OptionEntry *rows, int count)
{
    uint32_t mask = 0;
    bool named = false;
    for (int r = 0; r < count; r++) {
        if (!rows[r].selected)
            continue;
        mask |= rows[r].value;
        if (named)
            PieceFixed(expression, " | ");
        named = true;
        PieceRow(expression, rows[r].name, &rows[r]);
    }
    if (!named)
        PieceNoRow(expression, "0", rows);
    return mask;
}

void AssembleSource()
{
    /* Every piece's length is known: the joins are plain copies. */
    TextClear(&SourceText);
    TextAppendBytes(&SourceText, SourceHeader, sizeof SourceHeader - 1);
    TextAppendBuffer(&SourceText, &ClassFragment);
    TextAppendBuffer(&SourceText, &CreateFragment);
    TextAppendBuffer(&SourceText, &ShowFragment);
    TextAppendBytes(&SourceText, SourceMiddle, sizeof SourceMiddle - 1);
    TextAppendBuffer(&SourceText, &HandlerFragment);
    TextAppendBytes(&SourceText, SourceTail, sizeof SourceTail - 1);
    OriginClear(&SourceOrigins);
    OriginAppendFixed(&SourceOrigins, SourceHeaderLines, SOURCE_HEADER_LINES);
    OriginAppendRecord(&SourceOrigins, &ClassOrigins);
    OriginAppendRecord(&SourceOrigins, &CreateOrigins);
    OriginAppendRecord(&SourceOrigins, &ShowOrigins);
    OriginAppendFixed(&SourceOrigins, SourceMiddleLines, SOURCE_MIDDLE_LINES);
    OriginAppendRecord(&SourceOrigins, &HandlerOrigins);
    OriginAppendFixed(&SourceOrigins, SourceTailLines, SOURCE_TAIL_LINES);
    WindowSystem.setWindowText(WindowSystem.editWindow(), SourceText.text);
}

void CommitSettings()
{
    CopyBackSettings();
    switch (activeDialog) {
    case ClassDialog:
        ApplyClassSettings();
        break;
    case WindowDialog:
        ApplyCreationSettings();
        break;
    case DisplayDialog:
        ApplyDisplaySettings();
        break;
    default:
        break;
    }
    BuildHandlerFragment();
    AssembleSource();
}

void CommitSettingsImage(const SettingsImage &image)
{
    /* The three dialogs' steps in the order of their OKs, and the text
     * assembled and shown once. */
    CopyBackSettingsImage(image);
    ApplyClassSettings();
    ApplyCreationSettings();
    ApplyDisplaySettings();
    BuildHandlerFragment();
    AssembleSource();
}
