/* window_props_facts_test.cpp: the facts the readout reads of real
 * windows: a child's rectangle in its parent's client area, the procedure
 * that serves the window and its hint, and the comparison of two windows
 * that differ in one option.
 */
#include "tests/wine/window_props_support.h"

using WindowPropsFacts = ProgramTest;

/* "(l, t) - (r, b), w x h" of a rectangle. */
static std::string RectText(const RECT &rc)
{
    // Room for the widest result: six numbers of at most 11 characters and 16 characters of
    // punctuation make 82, and the terminating zero fits too.
    char text[96];
    snprintf(text, sizeof text, "(%ld, %ld) - (%ld, %ld), %ld x %ld", rc.left, rc.top, rc.right, rc.bottom,
             rc.right - rc.left, rc.bottom - rc.top);
    return text;
}

// The expected rectangles are read from the live windows, so the test does not depend on the size
// the system gives the frame. A child is reported relative to its parent, a top-level window
// relative to the screen, and each has its own sentence in the readout.
TEST_F(WindowPropsFacts, AChildsRectangleIsInItsParentsClientArea)
{
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    const NamedCase child = {"child", {"WS_CHILD", "WS_VISIBLE", "WS_CAPTION"}, {}, true, {}, {}};
    std::string text;
    HWND hwnd = MakeNamedCase(props, child, &text);
    ASSERT_NE(hwnd, (HWND)NULL) << text;
    RECT rc;
    GetWindowRect(hwnd, &rc);
    // The RECT is passed as two POINTs, (left, top) and (right, bottom), so one call moves both
    // corners from the screen to the parent's client area.
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), (POINT *)&rc, 2);
    // Both sides of the text comparison below come from the same window, so only this line would
    // notice a child put in the wrong place.
    EXPECT_EQ(20, rc.left) << "where it was asked for";
    EXPECT_TRUE(Contains(text, "Прямоугольник окна в клиентских координатах родителя: " + RectText(rc) + "\r\n")) << text;

    const NamedCase top = {"top-level", {"WS_OVERLAPPEDWINDOW"}, {}, false, {}, {}};
    hwnd = MakeNamedCase(props, top, &text);
    ASSERT_NE(hwnd, (HWND)NULL) << text;
    // No mapping here: GetWindowRect already answers in screen coordinates.
    GetWindowRect(hwnd, &rc);
    EXPECT_TRUE(Contains(text, "Прямоугольник окна на экране: " + RectText(rc) + "\r\n")) << text;
}

TEST_F(WindowPropsFacts, TheProcedureThatServesTheWindowAndItsHint)
{
    const struct {
        const char *procedure;   /* the choice's word */
        const char *hint;        /* null: none of these two */
    } cases[] = {
        {"ExperimentalWndProc", NULL},
        {"DefWindowProc", "Окно обслуживает DefWindowProc: она не вызывает PostQuitMessage, и скомпилированная программа после закрытия окна продолжит работать без окна."},
        {"MainWndProc", "Окно обслуживает MainWndProc, процедура главного окна: закрытие этого окна завершит всю программу."},
    };
    CommitPosition(100, 80, 400, 300);
    HWND props = OpenReadout();
    ASSERT_NE(props, (HWND)NULL);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        // The choice has to be committed before CreateByMenu, and its row is looked up by the
        // word, so reordering the choices does not break the test.
        CommitDialog(ClassDialog, [&](WorkingCopyRecord &w) { w.wndProcChoice = RowOfChoice(WndProcChoices, c.procedure); });
        HWND hwnd = CreateByMenu();
        ASSERT_NE(hwnd, (HWND)NULL);
        std::string text;
        ASSERT_TRUE(WaitReadoutOf(props, hwnd, &text)) << text;
        EXPECT_TRUE(Contains(text, std::string("Оконная процедура: ") + c.procedure + ", класс ExperimentalClass\r\n")) << text;
        for (const auto &other : cases)
            if (other.hint != NULL) {
                // The hints are compared as pointers into the same array, so they are equal just
                // for the case's own row. With DefWindowProc its hint must be there and
                // MainWndProc's must not; with ExperimentalWndProc, whose hint is null, both must
                // be absent.
                EXPECT_EQ(other.hint == c.hint, Contains(text, std::string("  - ") + other.hint + "\r\n")) << text;
            }
    }
}

/* The user ticks one option more, makes a second window and compares it
 * with the one before: that option is all that differs. */
TEST_F(WindowPropsFacts, TwoWindowsThatDifferInOneOption)
{
    for (bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed coordinates" : "CW_USEDEFAULT");
        const int32_t place = fixed ? 100 : (int32_t)POSITION_DEFAULT;
        CommitPosition(place, place, fixed ? 400 : place, fixed ? 300 : place);
        // The first round ends with WS_EX_ACCEPTFILES committed, so each round commits an empty
        // choice before it makes its first window.
        CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { Tick(w.exStyles, ExStyleOptions, {}); });
        HWND props = OpenReadout();
        ASSERT_NE(props, (HWND)NULL);
        HWND first = CreateByMenu();
        CommitDialog(WindowDialog, [](WorkingCopyRecord &w) { Tick(w.exStyles, ExStyleOptions, {"WS_EX_ACCEPTFILES"}); });
        HWND second = CreateByMenu();
        ASSERT_NE(first, (HWND)NULL);
        ASSERT_NE(second, (HWND)NULL);
        std::string text;
        ASSERT_TRUE(WaitReadoutOf(props, second, &text)) << text;
        Activate(props);
        ASSERT_TRUE(ChooseItem(GetDlgItem(props, IDC_PROPS_COMPARE), 1)) << "\"окном, созданным перед ним\"";
        const std::string expected = "Сравнение: первое окно " + Hex8((uint32_t)(uintptr_t)first) + ", второе окно " +
                                     Hex8((uint32_t)(uintptr_t)second) +
                                     "\r\nРазличия:\r\n"
                                     "    Расширенный стиль, WS_EX_ACCEPTFILES: у первого нет; у второго запрошен\r\n";
        const std::string placement = "Размещение, выбранное системой (CW_USEDEFAULT), а не параметрами:\r\n";
        EXPECT_TRUE(WaitUntil([&] {
            text = ReadoutText(props);
            return StartsWith(text, expected);
        })) << text;
        // With fixed coordinates the option must be the whole difference, so the text has to match
        // to its end. With CW_USEDEFAULT the system may place the windows differently: the
        // placement heading must follow at once, but the values after it are left unchecked.
        if (fixed)
            EXPECT_EQ(expected, text);
        else
            EXPECT_EQ(expected + placement, text.substr(0, expected.size() + placement.size()));
        /* "ничем": the readout of the chosen window again. */
        ASSERT_TRUE(ChooseItem(GetDlgItem(props, IDC_PROPS_COMPARE), 0));
        EXPECT_TRUE(WaitReadoutOf(props, second, &text)) << text;
        PostMessageA(props, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitWindowGone(props));
        // A window can be destroyed only by the thread that created it, hence the GUI thread. The
        // next round then compares its own two windows.
        RunOnGuiThread([] { DestroyExperimentalWindowList(); });
    }
}
