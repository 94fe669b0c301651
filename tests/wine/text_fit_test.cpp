/* text_fit_test.cpp: every text of every dialog template fits its control,
 * in the control's own font, at the resolution of the session's screen (the
 * suite runs at 96 and, in a session of its own, at 144 dots per inch).
 *
 * Each template is made into a real dialog (a page inside a plain host
 * window), and every label, check box, radio button, push button and group
 * box is measured: its text with DrawText's DT_CALCRECT in the font the
 * control answers WM_GETFONT with, against the control's client rectangle
 * less what the system draws there besides the text: the box of a check box
 * or radio button and the gap after it, the frame of a push button, the
 * frame and indent of a group box; the program itself is not started for
 * this. The choices of the lists are measured in the live program's pages,
 * which fill them, against the field where the list shows its choice.
 */
#include "tests/wine/harness.h"
#include "tests/wine/dialog_cases.h"

#include <string>

namespace {

HINSTANCE Module()
{
    return GetModuleHandleA(NULL);
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

/* A plain window for the page templates, which are child dialogs. */
HWND CreateHost()
{
    return CreateTestHost("Text fit", WS_POPUP | WS_CAPTION, 0, 0, 900, 700);
}

struct TemplateCase {
    const char *name;   /* as the failure names it */
    LPCSTR resource;
    bool page;          /* a child dialog, made inside the host */
};

const TemplateCase Templates[] = {
    {"101 (the window dialog)", MAKEINTRESOURCEA(101), false},
    {"102 (the class dialog)", MAKEINTRESOURCEA(102), false},
    {"103 (the display dialog)", MAKEINTRESOURCEA(103), false},
    {"104 (\"Стили\")", MAKEINTRESOURCEA(104), true},
    {"106 (\"Расширенные стили\")", MAKEINTRESOURCEA(106), true},
    {"107 (\"Прочие\")", MAKEINTRESOURCEA(107), true},
    {"108 (\"Фон окна\")", MAKEINTRESOURCEA(108), true},
    {"109 (\"Курсор, меню, функция окна\")", MAKEINTRESOURCEA(109), true},
    {"110 (\"Стиль и значок\")", MAKEINTRESOURCEA(110), true},
    {"111 (\"Отображение окна\")", MAKEINTRESOURCEA(111), true},
    {"112 (\"Текст в окне\")", MAKEINTRESOURCEA(112), true},
    {"AboutBox", "AboutBox", false},
    {"130 (\"Свойства окна\")", MAKEINTRESOURCEA(130), false},
    {"131 (\"Упражнение\")", MAKEINTRESOURCEA(131), false},
    {"132 (\"Новое упражнение\")", MAKEINTRESOURCEA(132), false},
    {"133 (\"Откуда строка\")", MAKEINTRESOURCEA(133), false},
};

enum ControlKind { NotMeasured, Label, CheckOrRadio, PushButton, GroupBox };

ControlKind KindOf(HWND control)
{
    char name[32] = "";
    GetClassNameA(control, name, sizeof name);
    LONG style = GetWindowLongA(control, GWL_STYLE);
    if (lstrcmpiA(name, "Static") == 0)
        return (style & SS_TYPEMASK) <= SS_RIGHT ? Label : NotMeasured;
    if (lstrcmpiA(name, "Button") != 0)
        return NotMeasured;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON: case BS_DEFPUSHBUTTON:
        return PushButton;
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
        return CheckOrRadio;
    case BS_GROUPBOX:
        return GroupBox;
    default:
        return NotMeasured;
    }
}

const char *KindName(ControlKind kind)
{
    switch (kind) {
    case Label:        return "label";
    case CheckOrRadio: return "check box or radio button";
    case PushButton:   return "push button";
    case GroupBox:     return "group box";
    default:           return "control";
    }
}

/* The room a control leaves its text, in pixels, in the font's terms. */
SIZE RoomFor(ControlKind kind, const RECT &client, const TEXTMETRICA &tm)
{
    SIZE room = {client.right - client.left, client.bottom - client.top};
    switch (kind) {
    case CheckOrRadio:
        /* The box, as wide as a menu check mark, and half a character
         * before the text. */
        room.cx -= GetSystemMetrics(SM_CXMENUCHECK) + tm.tmAveCharWidth / 2;
        break;
    case PushButton:
        /* The raised frame on either side. */
        room.cx -= 2 * 2 * GetSystemMetrics(SM_CXEDGE);
        room.cy -= 2 * GetSystemMetrics(SM_CYEDGE);
        break;
    case GroupBox:
        /* The frame line and an indent of a character on either side; the
         * text sits on the top line. */
        room.cx -= 2 * (GetSystemMetrics(SM_CXEDGE) + tm.tmAveCharWidth);
        break;
    default:
        break;
    }
    return room;
}

std::string Failures(HWND dialog, const char *templateName)
{
    std::string failures;
    int dpi = 0;
    for (HWND control = GetWindow(dialog, GW_CHILD); control != NULL; control = GetWindow(control, GW_HWNDNEXT)) {
        ControlKind kind = KindOf(control);
        char text[256] = "";
        GetWindowTextA(control, text, sizeof text);
        if (kind == NotMeasured || text[0] == '\0')
            continue;
        HDC dc = GetDC(control);
        dpi = GetDeviceCaps(dc, LOGPIXELSY);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(control, WM_GETFONT, 0, 0));
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        RECT extent = {0, 0, 0, 0};
        DrawTextA(dc, text, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, old);
        ReleaseDC(control, dc);

        RECT client;
        GetClientRect(control, &client);
        SIZE room = RoomFor(kind, client, tm);
        SIZE need = {extent.right - extent.left, extent.bottom - extent.top};
        if (need.cx > room.cx || need.cy > room.cy)
            failures += std::string("template ") + templateName + ", " + KindName(kind) + " \"" + text + "\" (id " +
                        std::to_string((short)GetDlgCtrlID(control)) + "): the text takes " + std::to_string(need.cx) +
                        " x " + std::to_string(need.cy) + " px, the control leaves it " +
                        std::to_string(room.cx) + " x " + std::to_string(room.cy) + " px (control " +
                        std::to_string(client.right) + " x " + std::to_string(client.bottom) + " px, " +
                        std::to_string(dpi) + " dpi)\n";
    }
    return failures;
}

}  // namespace

TEST(TextFit, EveryTextFitsItsControl)
{
    HWND host = CreateHost();
    ASSERT_NE(nullptr, host);
    std::string failures;
    for (const TemplateCase &t : Templates) {
        HWND dialog = CreateDialogParamA(Module(), t.resource, t.page ? host : NULL, QuietDialogProc, 0);
        ASSERT_NE(nullptr, dialog) << "template " << t.name << " does not make a dialog";
        ASSERT_NE(nullptr, GetWindow(dialog, GW_CHILD)) << "template " << t.name << " has no controls";
        failures += Failures(dialog, t.name);
        DestroyWindow(dialog);
    }
    DestroyWindow(host);
    EXPECT_TRUE(failures.empty()) << failures;
}

/* The fit is measured in the real fonts: the one the templates name, at the
 * size the dialog asks for, not a wider one that Wine put in its place. */
TEST(TextFit, DialogsGetTheirOwnFont)
{
    HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(102), NULL, QuietDialogProc, 0);
    ASSERT_NE(nullptr, dialog);
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(dialog, WM_GETFONT, 0, 0));
    char face[LF_FACESIZE] = "";
    GetTextFaceA(dc, sizeof face, face);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
    /* At 96 dots per inch Wine's own bitmap MS Sans Serif; elsewhere the
     * scalable font that stands in for it. */
    EXPECT_STREQ("MS Sans Serif", face);
    /* 8 points: 8 / 72 of an inch for the letters, and a little more. */
    int points8 = MulDiv(8, dpi, 72);
    EXPECT_GE(tm.tmHeight, points8) << dpi << " dpi";
    EXPECT_LE(tm.tmHeight, points8 + points8 / 2) << dpi << " dpi";
}

/* Every choice of every list and position box, as the pages fill them,
 * fits the field that shows the chosen one (for a box the user types into,
 * the field is its edit control). */
using TextFitOfChoices = ProgramTest;

TEST_F(TextFitOfChoices, EveryChoiceFitsTheFieldThatShowsIt)
{
    std::string failures;
    for (const DialogCase *c : AllDialogs) {
        for (int tab = 0; tab < c->tabs; tab++) {
            HWND dialog = OpenAt(*c, tab);
            ASSERT_NE(dialog, nullptr) << c->name << " dialog, tab " << tab;
            for (HWND box : ChildWindows(PageOf(dialog))) {
                if (ClassNameOf(box) != "ComboBox")
                    continue;
                COMBOBOXINFO info = {};
                info.cbSize = sizeof info;
                ASSERT_TRUE(GetComboBoxInfo(box, &info));
                RECT field = info.rcItem;
                if (info.hwndItem != NULL && info.hwndItem != box) {
                    /* The edit's text area, less its margins. */
                    SendMessageA(info.hwndItem, EM_GETRECT, 0, (LPARAM)&field);
                }
                SIZE room = {field.right - field.left, field.bottom - field.top};
                HDC dc = GetDC(box);
                int dpi = GetDeviceCaps(dc, LOGPIXELSY);
                HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(box, WM_GETFONT, 0, 0));
                int items = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
                for (int i = 0; i < items; i++) {
                    char text[256] = "";
                    if (SendMessageA(box, CB_GETLBTEXTLEN, i, 0) >= (LRESULT)sizeof text)
                        continue;
                    SendMessageA(box, CB_GETLBTEXT, i, (LPARAM)text);
                    RECT extent = {0, 0, 0, 0};
                    DrawTextA(dc, text, -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
                    SIZE need = {extent.right - extent.left, extent.bottom - extent.top};
                    if (need.cx > room.cx || need.cy > room.cy)
                        failures += std::string(c->name) + " dialog, tab \"" + c->labels[tab] + "\", list " +
                                    std::to_string(GetDlgCtrlID(box)) + ", choice \"" + text + "\": the text takes " +
                                    std::to_string(need.cx) + " x " + std::to_string(need.cy) +
                                    " px, the field leaves it " + std::to_string(room.cx) + " x " +
                                    std::to_string(room.cy) + " px (" + std::to_string(dpi) + " dpi)\n";
                }
                SelectObject(dc, old);
                ReleaseDC(box, dc);
                EXPECT_GT(items, 0) << c->name << " dialog, list " << GetDlgCtrlID(box) << " holds no choices";
            }
            ASSERT_TRUE(CloseWith(dialog, IDCANCEL));
        }
    }
    EXPECT_TRUE(failures.empty()) << failures;
}
