/* harness_self_check_test.cpp: a program a test starts is the test's own and
 * never outlives it.
 *
 * In the ordinary test build the test below starts lumevra.exe, finds its
 * main window and ends it with Exit. Built with LUMEVRA_SELF_CHECK_FAILS,
 * which only the binary lumevra_self_check.exe is, it fails an assertion
 * right after the start instead: the early return that the process guard
 * must survive. tests/wine/expect-own-failure runs that binary as every
 * Win32 test runs and checks that it fails with this message, soon, and
 * leaves no process behind.
 */
#include "tests/wine/harness.h"

#include <stdio.h>

#include "resources/resource.h"

TEST(HarnessSelfCheck, TheProgramATestStartedEndsWithTheTest)
{
    ChildProcess child;
    ASSERT_TRUE(StartLumevraExe(SW_SHOWNORMAL, &child)) << LumevraExePath();
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE(main, (HWND)NULL) << "lumevra.exe showed no main window";
    printf("self-check: lumevra.exe runs as process %lu\n", child.info.dwProcessId);
#ifdef LUMEVRA_SELF_CHECK_FAILS
    ASSERT_TRUE(false) << "self-check: the deliberate failure right after lumevra.exe started";
#endif
    PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(WaitProcessExit(child), 0);
}
