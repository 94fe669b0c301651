/* null_write.c: a Win32 program that crashes at once, writing through a null
 * pointer, for the check that a crash under the tests' Wine is reported
 * (tests/wine/expect-crash-report). */
int main(void)
{
    *(volatile int *)0 = 1;
    return 0;
}
