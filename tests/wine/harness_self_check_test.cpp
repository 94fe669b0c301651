/* harness_self_check_test.cpp: a program a test starts is the test's own and
 * never outlives it.
 *
 * In the ordinary test build the test below starts lumevra.exe, finds its
 * main window and ends it with Exit. Built with LUMEVRA_SELF_CHECK_FAILS,
 * which only the binary lumevra_self_check.exe is, it fails an assertion
 * right after the start instead: the early return that the process guard
 * must survive; and a second test, in the same test process, finds that
 * lumevra.exe gone already, ended with the failed test and not only with
 * the process. tests/wine/expect-own-failure runs that binary as every
 * Win32 test runs, its output a pipe as under CTest, and checks that it
 * fails with this message and only this failure, soon, releases its output
 * and leaves no process behind.
 *
 * A failure's texts are printed in UTF-8, as the terminal shows them,
 * whether a check printed the program's code page 1251 as escapes or as
 * its bytes.
 */
#include "tests/wine/harness.h"

#include <stdio.h>

#include "resources/resource.h"

#ifdef LUMEVRA_SELF_CHECK_FAILS
/* The process id of the lumevra.exe the failing test started. */
static DWORD startedProgramId;
#endif

TEST(HarnessSelfCheck, TheProgramATestStartedEndsWithTheTest)
{
    ChildProcess child;
    ASSERT_TRUE(StartLumevraExe(SW_SHOWNORMAL, &child)) << LumevraExePath();
    HWND main = WaitForProcessWindow(child, "MainWndClass");
    ASSERT_NE(main, (HWND)NULL) << "lumevra.exe showed no main window";
    printf("self-check: lumevra.exe runs as process %lu\n", child.info.dwProcessId);
#ifdef LUMEVRA_SELF_CHECK_FAILS
    startedProgramId = child.info.dwProcessId;
    ASSERT_TRUE(false) << "self-check: the deliberate failure right after lumevra.exe started";
#endif
    PostMessageA(main, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(WaitProcessExit(child), 0);
}

#ifdef LUMEVRA_SELF_CHECK_FAILS
TEST(HarnessSelfCheck, ThenTheProgramIsGoneBeforeTheNextTest)
{
    ASSERT_NE(startedProgramId, 0u) << "the failing test did not start lumevra.exe";
    HANDLE program = OpenProcess(SYNCHRONIZE, FALSE, startedProgramId);
    bool gone = program == NULL || WaitForSingleObject(program, 0) == WAIT_OBJECT_0;
    if (program != NULL)
        CloseHandle(program);
    EXPECT_TRUE(gone) << "lumevra.exe " << startedProgramId << " still runs after the test that started it";
}
#endif

TEST(HarnessSelfCheck, AFailuresTextsArePrintedAsTheTerminalShowsThem)
{
    struct Case {
        const char *message;
        const char *printed;
    };
    const Case cases[] = {
        /* As GoogleTest escapes a compared text: "долж" in code page 1251. */
        {"Which is: \"\\xE4\\xEE\\xEB\\xE6\"", u8"Which is: \"долж\""},
        /* As a streamed text of the program's: its bytes. */
        {"\xD1\xE2\xEE\xE9\xF1\xF2\xE2\xE0 \xEE\xEA\xED\xE0", u8"Свойства окна"},
        /* The harness's own descriptions are UTF-8 already, and ASCII and a
         * backslash that escapes nothing stay. */
        {u8"Button \"Принять\" (id 1)", u8"Button \"Принять\" (id 1)"},
        {"C:\\users\\x41 \\x7F", "C:\\users\\x41 \\x7F"},
        /* Both in one message. */
        {"\xCE\xCA and \\xCE\\xCA", u8"ОК and ОК"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(std::string(c.printed), ReadableMessage(c.message)) << c.message;
}
