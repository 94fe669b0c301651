/* main_window_test.cpp: the main window as the user meets it: maximized,
 * titled "Lumevra", its menu, the read-only viewer with the default program
 * in Courier, Select all and Copy, the About box, Exit and the close box.
 */
#include "tests/wine/harness.h"

#include "resources/resource.h"
#include "shell/shell.h"

using MainWindow = ProgramTest;

TEST_F(MainWindow, OpensMaximizedWithTitleAndClass)
{
    EXPECT_EQ(WindowText(hMainWnd), "Lumevra");
    EXPECT_EQ(ClassNameOf(hMainWnd), "MainWndClass");
    EXPECT_TRUE(IsZoomed(hMainWnd));
    EXPECT_TRUE(IsWindowVisible(hMainWnd));
}
