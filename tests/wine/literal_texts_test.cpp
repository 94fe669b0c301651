/* literal_texts_test.cpp: captions and display texts that need escapes in
 * the generated literals (line breaks, control bytes, trigraphs, alone and
 * within 255 bytes of quotes, backslashes and Cyrillic), entered through the
 * real dialogs the ways they reach a field: typed, pasted from the clipboard
 * with Ctrl+V, or set by WM_SETTEXT from another program. Whatever the way,
 * the committed text keeps the bytes as entered, the window "Создать окно"
 * makes carries them as its caption, and the viewer shows the literal that
 * the fixtures of tests/common/program_cases give, in a program text whose
 * every line break is CR LF and which holds no other control byte but the
 * tab. (That such a program compiles and draws as the live window does is
 * the generated programs' check, tests/generated, on the same texts.)
 */
#include "tests/wine/harness.h"
#include "tests/wine/dialog_cases.h"

#include <string.h>

#include <string>

#include "codegen/source.h"
#include "resources/resource.h"
#include "settings/options.h"
#include "shell/app.h"
#include "shell/experimental.h"
#include "shell/shell.h"
#include "tests/common/program_cases.h"

namespace {

enum Route { TYPED, PASTED, SET_BY_MESSAGE };

const char *const RouteNames[] = {"typed", "pasted", "set by WM_SETTEXT"};

/* Whether a text can reach a single-line edit field this way: typing gives
 * printable characters only (Enter and Escape close the dialog); a paste
 * ends at the first LF, since the field keeps one line; WM_SETTEXT takes
 * any text. */
bool Reaches(Route route, const char *text)
{
    for (const char *p = text; *p; p++) {
        unsigned char c = (unsigned char)*p;
        if (route == TYPED && c < 0x20)
            return false;
        if (route == PASTED && c == '\n')
            return false;
    }
    return true;
}

/* How a field's text differs from the text meant for it. */
testing::AssertionResult FieldHolds(HWND field, const std::string &text, const char *route)
{
    std::string shown = WindowText(field);
    if (shown == text)
        return testing::AssertionSuccess();
    size_t same = 0;
    while (same < shown.size() && same < text.size() && shown[same] == text[same])
        same++;
    return testing::AssertionFailure() << route << ", the field shows " << shown.size() << " bytes for "
                                       << text.size() << ", the same up to byte " << same;
}

/* Puts a text into a field the given way; succeeds once the field shows it.
 * Typing and pasting wait for the field themselves, and WM_SETTEXT has set
 * it when SendMessage returns. */
testing::AssertionResult Enter(HWND field, Route route, const std::string &text)
{
    switch (route) {
    case TYPED:
        TypeInto(field, text);
        break;
    case PASTED:
        if (!SetClipboardText(text.c_str()))
            return testing::AssertionFailure() << "the clipboard could not be opened";
        PasteInto(field, text);
        break;
    case SET_BY_MESSAGE:
        SendMessageA(field, WM_SETTEXT, 0, (LPARAM)text.c_str());
        break;
    }
    return FieldHolds(field, text, RouteNames[route]);
}

/* Every line break of the program text is CR LF, and no other byte below
 * 0x20 but the tab is in it. */
void ExpectOnlyWholeLines(const std::string &source)
{
    for (size_t i = 0; i < source.size(); i++) {
        unsigned char c = (unsigned char)source[i];
        if (c == '\r') {
            EXPECT_TRUE(i + 1 < source.size() && source[i + 1] == '\n') << "CR without LF at byte " << i;
        } else if (c == '\n') {
            EXPECT_TRUE(i > 0 && source[i - 1] == '\r') << "LF without CR at byte " << i;
        } else {
            EXPECT_FALSE(c < 0x20 && c != '\t') << "control byte " << (int)c << " at byte " << i;
        }
    }
}

/* The text entered in a field of a page by every route that can carry it,
 * each time committed with OK: the committed buffer then holds it, and the
 * program text holds the line that spells it, in whole lines only. */
void EnterByEveryRoute(const LiteralText &t, const DialogCase &dialogCase, int tab, int field,
                       const char *committed, const std::string &line)
{
    for (Route route : {TYPED, PASTED, SET_BY_MESSAGE}) {
        if (!Reaches(route, t.text))
            continue;
        SCOPED_TRACE(testing::Message() << t.name << ", " << RouteNames[route]);
        HWND dialog = OpenAt(dialogCase, tab);
        ASSERT_NE(dialog, (HWND)NULL);
        ASSERT_TRUE(Enter(GetDlgItem(PageOf(dialog), field), route, t.text));
        ASSERT_TRUE(CloseWith(dialog, IDOK));
        EXPECT_STREQ(committed, t.text);
        const std::string source = WindowText(hEditWnd);
        EXPECT_NE(source.find(line), std::string::npos);
        ExpectOnlyWholeLines(source);
    }
}

}  // namespace

using LiteralTextEntry = ProgramTest;

TEST_F(LiteralTextEntry, CaptionsTypedPastedOrSetGiveTheirLiteral)
{
    ASSERT_GT(LiteralTextCount, 0);
    for (int i = 0; i < LiteralTextCount; i++) {
        const LiteralText &t = LiteralTexts[i];
        const std::string line = "\r\n\t\t\"" + std::string(t.literal) + "\",\r\n\t\tWS_OVERLAPPEDWINDOW,\r\n";
        ASSERT_NO_FATAL_FAILURE(EnterByEveryRoute(t, WindowCase, 2, IDC_CAPTION, committedCaption, line));
        HWND window = CreateByMenu();
        ASSERT_NE(window, (HWND)NULL);
        EXPECT_EQ(WindowText(window), t.text) << t.name;
        SendMessageA(window, WM_CLOSE, 0, 0);
    }
}

TEST_F(LiteralTextEntry, DisplayTextsTypedPastedOrSetGiveTheirLiteral)
{
    /* Drawn on WM_PAINT, so that the program text holds a TextOut line. */
    HWND dialog = OpenAt(DisplayCase, 1);
    ASSERT_NE(dialog, (HWND)NULL);
    ClickControl(GetDlgItem(PageOf(dialog), IDC_EVENT_PAINT));
    ASSERT_TRUE(WaitUntil([&] { return Checked(PageOf(dialog), IDC_EVENT_PAINT); }));
    ASSERT_TRUE(CloseWith(dialog, IDOK));

    ASSERT_GT(LiteralTextCount, 0);
    for (int i = 0; i < LiteralTextCount; i++) {
        const LiteralText &t = LiteralTexts[i];
        /* N is the count of stored bytes, not of the literal's. */
        const std::string line = "\r\n\t\tTextOut(hDC, 10, 10, \"" + std::string(t.literal) + "\", " +
                                 std::to_string(strlen(t.text)) + ");\r\n\t\tEndPaint(hWnd, &ps);\r\n";
        ASSERT_NO_FATAL_FAILURE(EnterByEveryRoute(t, DisplayCase, 1, IDC_TEXT, committedText, line));
    }
}
