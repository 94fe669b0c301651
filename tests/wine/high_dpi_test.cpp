/* high_dpi_test.cpp: on a screen of 144 dots per inch the viewer's and the
 * tabs' fonts grow with the screen, by half again, as the dialogs' own
 * fonts do. The suite runs in a Wine session of its own whose screen has
 * that resolution; at 96 the same expectations hold with the heights of
 * the main window and dialog tests (14 and 16).
 */
#include "tests/wine/harness.h"
#include "tests/wine/dialog_cases.h"

#include "shell/app.h"

namespace {

int ScreenDpi()
{
    HDC screen = GetDC(NULL);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(NULL, screen);
    return dpi;
}

/* The distance from the top of one line of an edit control to the next. */
int LineHeight(HWND edit)
{
    LRESULT second = SendMessageA(edit, EM_LINEINDEX, 1, 0);
    LRESULT top0 = SendMessageA(edit, EM_POSFROMCHAR, 0, 0);
    LRESULT top1 = SendMessageA(edit, EM_POSFROMCHAR, second, 0);
    return (short)HIWORD(top1) - (short)HIWORD(top0);
}

LONG FontHeight(HWND window)
{
    LOGFONTA lf = {};
    GetObjectA((HFONT)SendMessageA(window, WM_GETFONT, 0, 0), sizeof lf, &lf);
    return lf.lfHeight;
}

}  // namespace

using HighDpi = ProgramTest;

TEST_F(HighDpi, TheSessionScreenHas144DotsPerInch)
{
    EXPECT_EQ(ScreenDpi(), 144);
}

/* The viewer against an edit control of the same kind holding the same
 * text in the font the viewer has at 96 dots per inch (Courier of height
 * 14, RUSSIAN_CHARSET, FF_MODERN | FIXED_PITCH). */
TEST_F(HighDpi, ViewerLineHeightIsHalfAsMuchAgainAsAt96)
{
    ASSERT_EQ(ScreenDpi(), 144);
    EXPECT_EQ(FontHeight(hEditWnd), 21);
    HWND reference = CreateWindowExA(0, "Edit", NULL, WS_POPUP | ES_MULTILINE | ES_READONLY, 0, 0, 600, 400,
                                     NULL, NULL, GetModuleHandleA(NULL), NULL);
    ASSERT_NE(reference, nullptr);
    HFONT font96 = CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | FIXED_PITCH, "Courier");
    SendMessageA(reference, WM_SETFONT, (WPARAM)font96, FALSE);
    SetWindowTextA(reference, WindowText(hEditWnd).c_str());
    int at96 = LineHeight(reference);
    int shown = LineHeight(hEditWnd);
    DestroyWindow(reference);
    DeleteObject(font96);
    ASSERT_GT(at96, 0);
    EXPECT_EQ(shown * 2, at96 * 3) << "the viewer's lines are " << shown << " px apart, " << at96
                                   << " px at 96 dots per inch";
}

TEST_F(HighDpi, TabFontIsHalfAsHighAgain)
{
    ASSERT_EQ(ScreenDpi(), 144);
    for (const DialogCase *c : AllDialogs) {
        SCOPED_TRACE(c->name);
        HWND dialog = Open(*c);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(FontHeight(TabOf(*c, dialog)), 24);
        ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
    }
}
