/* harness.h: driving the real program under Wine, as a user would.
 *
 * A test starts the program (RunProgram, the body of WinMain) on a GUI thread
 * of its own inside the test process; the test thread then acts as the user:
 * it gives menu commands, clicks controls, presses keys and types, and reads
 * the results back from the windows themselves (texts, styles, classes,
 * rectangles, pixels, the clipboard). Everything the program does happens on
 * its GUI thread, exactly as in lumevra.exe; the test thread only sends and
 * posts messages, injects input and reads.
 *
 * A few tests run the built lumevra.exe itself in a process of its own
 * (StartLumevraExe), for what only a real process shows: its start-up show
 * command, its exit code.
 */
#ifndef LUMEVRA_TESTS_WINE_HARNESS_H
#define LUMEVRA_TESTS_WINE_HARNESS_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/file_bytes.h"

/* ---- The program on its GUI thread ---------------------------------- */

/* Starts the program on a new GUI thread with fresh program state and waits
 * until the main window exists and its viewer holds the program text.
 * Returns false if that does not happen in time. */
bool StartProgram();
/* Waits for the GUI thread to end (the message loop got WM_QUIT); true if it
 * ended, and then ProgramExitCode() is RunProgram's result. */
bool WaitProgramEnd(DWORD milliseconds = 10000);
int ProgramExitCode();
bool ProgramRunning();
/* Ends a program that is still running (Exit command, then harder means),
 * and unregisters its window classes so the next start is fresh. */
void StopProgram();
DWORD ProgramThreadId();

/* Every test of the live program derives its fixture from this: the program
 * is started before the test and stopped after it. */
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

/* Runs a function on the GUI thread, between two messages of its loop (or of
 * a modal loop that is running), and waits for it. For what no user can do
 * but a test must (UpdateWindow before reading pixels, for instance). */
void RunOnGuiThread(const std::function<void()> &fn);
/* Returns once the GUI thread has handled every message posted to it before
 * this call (a posted message is handled after them). */
void SyncGui();
/* Returns once what the GUI thread has painted so far is on the screen,
 * for reading pixels. */
void ShowPainting();

/* Messages the GUI thread's window procedures were called with, recorded by
 * hooks from RecordMessages() on (which forgets what was recorded before)
 * until the program ends: WM_CREATE, WM_DESTROY, WM_PAINT, WM_COMMAND,
 * WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_CLOSE, WM_SIZE, WM_SETFOCUS. Reading
 * them in a test that did not ask for them is a failure of the test. */
struct RecordedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
};
void RecordMessages();
std::vector<RecordedMessage> RecordedMessages();
bool WasSent(HWND hwnd, UINT message);
void ClearRecordedMessages();

/* ---- Finding windows -------------------------------------------------- */

/* Polls until the predicate holds; false after the timeout. */
bool WaitUntil(const std::function<bool()> &predicate, DWORD milliseconds = 5000);

/* Top-level windows of the GUI thread, in Z order. */
std::vector<HWND> GuiThreadWindows();
/* A top-level window of the GUI thread with this class (null: any) and
 * window text (null: any), waited for. */
HWND WaitForWindow(const char *className, const char *title, DWORD milliseconds = 5000);
/* A top-level dialog (#32770) of the GUI thread with this caption. */
HWND WaitForDialog(const char *caption, DWORD milliseconds = 5000);
/* Waits until the window no longer exists. */
bool WaitWindowGone(HWND hwnd, DWORD milliseconds = 5000);

std::string WindowText(HWND hwnd);
std::string ClassNameOf(HWND hwnd);
LONG StyleOf(HWND hwnd);
LONG ExStyleOf(HWND hwnd);
/* Direct children of a window, in Z order (the dialog's control order). */
std::vector<HWND> ChildWindows(HWND parent);
/* The message a message box shows: the text of its message control. */
std::string MessageText(HWND box);

/* ---- Acting as the user ----------------------------------------------- */

/* A menu command, as choosing the item sends it: WM_COMMAND with the id as
 * the whole wParam, posted, so that a modal dialog it opens does not block
 * the test. */
void MenuCommand(HWND window, WPARAM id);
/* The windows of the ExperimentalWindowList, head first. */
std::vector<HWND> ListedWindows();
/* "Создать окно" from the main menu, once the program has handled it: the
 * new window, or null if the list did not get a new head. */
HWND CreateByMenu();
/* Chooses a menu item through the menu bar with the keyboard, the way a
 * user does: Alt, the popup's mnemonic, the item's mnemonic. The window is
 * brought to the front first. */
void MenuByKeyboard(HWND window, wchar_t popupMnemonic, wchar_t itemMnemonic);

/* Brings a top-level window to the front and gives it the focus. */
void Activate(HWND hwnd);
/* A mouse click (button down and up) at a point in the window's client
 * coordinates, as real input through SendInput, once the point shows that
 * window or a child of it (a failure names what covers it). */
void ClickAt(HWND hwnd, int x, int y);
/* One mouse event (a move, with the flags of a button) at a screen point,
 * once the screen has its size. */
void MouseEvent(POINT screen, DWORD flags);
void DoubleClickAt(HWND hwnd, int x, int y);
/* Clicks the middle of a control, once nothing covers it there (a failure
 * names the control and what covers it); a check box whose check the click
 * does not change, or a radio button it leaves unchecked, is a failure
 * naming it. */
void ClickControl(HWND control);
/* Drags with the left button from one screen point to another in steps,
 * the press once it reaches the window and the moves once the system's
 * loop has begun; false, with a failure naming the window, when it cannot
 * be reached or the press begins no move or size. */
bool DragOnScreen(HWND window, POINT from, POINT to);
/* A window as a failure names it: class, text (in UTF-8) and control id. */
std::string DescribeWindow(HWND hwnd);
/* A text of code page 1251 in UTF-8, as a failure prints it. */
std::string Utf8OfCp1251(const std::string &text);
/* A failure's message as it is printed: the code page 1251 in it, as bytes
 * or as GoogleTest's escapes of them, in UTF-8; UTF-8 left as it is. */
std::string ReadableMessage(const char *message);
/* Returns once the GUI thread has taken from its queue and handled all
 * input sent before the call, and the messages that input posted; true if
 * that happened within 10 s (a failure is reported if not). The actions
 * below each end with it. */
bool WaitInputHandled();
/* Presses and releases a key (virtual-key code), with Alt held if asked. */
void PressKey(WORD vk, bool withAlt = false);
/* Presses a key while the modifiers (VK_CONTROL, VK_SHIFT, ...) are held. */
void PressWithModifiers(const std::vector<WORD> &modifiers, WORD vk);
/* The GUI_ flags of the program's GUI thread (GUI_INMOVESIZE while the
 * system's loop moves or sizes a window). */
DWORD GuiThreadFlags();
/* The window of the program's GUI thread that has the keyboard focus. */
HWND ProgramFocus();
/* The mnemonic of a control's text: the letter after '&', upper case; 0
 * when it has none. */
wchar_t MnemonicOf(HWND control);
/* The different mnemonics among a window's child controls; *named says how
 * many controls have one (as many as there are letters when no two share). */
size_t DistinctMnemonics(HWND window, size_t *named);
/* Alt and a letter's key, without Shift: the WM_SYSCHAR that
 * TranslateMessage posts for the keystroke, the small letter in code page
 * 1251 (Wine's keyboard of the tests' display has no Cyrillic letters, and
 * Wine tells a Cyrillic mnemonic apart by case), to the control that has
 * the focus; the program's message loop gives it to the dialog as it gives
 * a keystroke's. */
void PressAltWith(wchar_t letter);
/* The lines of a multi-line edit control's text (CR LF between them). */
std::vector<std::string> EditLines(const std::string &text);
/* Types a text (CP1251 bytes) into the window that has the focus. */
void TypeText(const char *text);
/* Types a wide text, of any letters, into the window that has the focus. */
void TypeWideText(const std::wstring &text);
/* Clicks the tab of the given index on a tab control. */
void ClickTab(HWND tab, int index);
/* Clicks a dialog button by BM_CLICK, posted (the handler may open a modal
 * box). */
void PostButtonClick(HWND dialog, int id);
/* Replaces the text of an edit field (or of a combo box's edit) as a user
 * does: a click into it, End, Shift+Home, Delete, then typing; true once the
 * field shows the text. */
bool TypeInto(HWND field, const std::string &text);
/* Empties an edit field as TypeInto does and pastes the clipboard into it
 * with Ctrl+V, pressed again (at most three times) when Wine let the Ctrl
 * go under it and a V was typed; true once the field shows the text. */
bool PasteInto(HWND field, const std::string &text);
/* Opens a drop-down list with a click and picks an item with the arrow keys
 * and Enter; true once the list shows that item chosen. */
bool ChooseItem(HWND list, int index);
/* Whether a check box or radio button of a dialog is checked. */
bool Checked(HWND dialog, int id);

/* ---- Reading results -------------------------------------------------- */

/* CF_TEXT on the clipboard, or "" when there is none. */
std::string ClipboardText();
bool SetClipboardText(const char *text);
/* A pixel of the window's client area as the screen shows it. */
COLORREF ClientPixel(HWND hwnd, int x, int y);
/* Saves a BMP of the whole screen into the artifacts folder
 * (LUMEVRA_ARTIFACTS), named after the test; for looking at failures. */
void SaveScreenshot(const char *name);

/* A Unix path from the environment as a Windows path on Wine's Z: drive
 * ("" when the variable is not set). */
std::string WindowsPathFromEnvironment(const char *variable);
/* Windows path of a file of the source tree (LUMEVRA_SOURCE_DIR). */
std::string SourcePath(const char *relative);

/* ---- Windows of the tests' own ---------------------------------------- */

/* A plain top-level window of the tests' own class (DefWindowProc, the
 * dialog face), for the page templates, which are child dialogs, to be
 * made in, as a host dialog's tab control holds a page in the program.
 * Made on the calling thread; the caller destroys it. */
HWND CreateTestHost(const char *caption, DWORD style, int x, int y, int width, int height);

/* ---- The real executable ---------------------------------------------- */

/* A process a test started, owned by the test: whatever way the test ends
 * (a failed ASSERT returns early, an exception unwinds), the destructor ends
 * the process if it still runs and waits until it is gone. The process is
 * also put in a job that ends it with the test process, should that be
 * killed. */
struct ChildProcess {
    PROCESS_INFORMATION info = {};
    ChildProcess() = default;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    ~ChildProcess() { End(); }
    /* Terminates the process if it still runs, waits for it and closes the
     * handles; false if it could not be ended. */
    bool End();
};

/* Starts a program as an owned child, with a start-up show command
 * (STARTF_USESHOWWINDOW) and the arguments after its name on its command
 * line. */
bool StartChildProcess(const std::string &exe, int showCommand, ChildProcess *child,
                       const std::string &arguments = std::string());
/* The same with wide arguments, for names of any letters. */
bool StartChildProcessWide(const std::string &exe, int showCommand, ChildProcess *child,
                           const std::wstring &arguments);
/* Windows path of lumevra.exe (from LUMEVRA_EXE), or "" if unknown. */
std::string LumevraExePath();
/* Starts lumevra.exe with a start-up show command and arguments. */
bool StartLumevraExe(int showCommand, ChildProcess *child, const std::string &arguments = std::string());
/* Runs lumevra.exe with arguments, its standard output and error going to
 * files, until it ends: its exit code (-1 if it did not end in time), and
 * the bytes it wrote to each. */
int RunLumevraExeCapturing(const std::string &arguments, std::string *out, std::string *err,
                           DWORD milliseconds = 30000);
/* The same with wide arguments, and an inheritable handle as its standard
 * input (null: none). */
int RunLumevraExeCapturingWide(const std::wstring &arguments, std::string *out, std::string *err,
                               DWORD milliseconds = 30000, HANDLE input = NULL);
/* The top-level window of a class owned by the process's main thread. */
HWND WaitForProcessWindow(const ChildProcess &child, const char *className,
                          DWORD milliseconds = 10000);
/* Waits for the process to end and returns its exit code, or -1. */
int WaitProcessExit(const ChildProcess &child, DWORD milliseconds = 10000);

#endif
