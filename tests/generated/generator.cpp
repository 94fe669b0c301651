/* generator.cpp: writes the program text of each self-contained settings
 * case (tests/common/program_cases) and the facts its window must show.
 *
 *   lumevra_case_generator OUTDIR
 *
 * For case N it writes OUTDIR/case_N.c, the SourceText bytes exactly as the
 * viewer gets them, and OUTDIR/case_N.expect, one fact a line, from the
 * values the same commit applied to the program's own windows:
 *   class ExperimentalClass
 *   caption <the caption bytes in hex, nothing for an empty caption>
 *   style 0x........   exstyle 0x........   classstyle 0x........
 *   x|y|width|height <number or CW_USEDEFAULT>
 *   show <ShowWindow command>
 *   procedure ExperimentalWndProc|DefWindowProc
 *   drawing compared   (only for a case whose drawing is compared)
 * It prints the number of cases, one case name a line. A Win32 console
 * program; the window system is a stand-in of its own, since no window is
 * created here.
 */
#include <stdio.h>
#include <string.h>

#include "codegen/applied.h"
#include "codegen/platform.h"
#include "codegen/source.h"
#include "settings/options.h"
#include "tests/common/null_window_system.h"
#include "tests/common/program_cases.h"

WindowSystemCalls WindowSystem;

static void WritePosition(FILE *f, const char *key, int32_t value)
{
    if ((uint32_t)value == POSITION_DEFAULT)
        fprintf(f, "%s CW_USEDEFAULT\n", key);
    else
        fprintf(f, "%s %ld\n", key, (long)value);
}

static bool WriteCase(const char *dir, int n, const ProgramCase &c)
{
    char path[1024];
    snprintf(path, sizeof path, "%s\\case_%d.c", dir, n);
    FILE *source = fopen(path, "wb");
    if (!source) {
        fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    bool ok = fwrite(SourceText.text, 1, SourceText.length, source) == SourceText.length;
    ok = fclose(source) == 0 && ok;

    snprintf(path, sizeof path, "%s\\case_%d.expect", dir, n);
    FILE *f = fopen(path, "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    fprintf(f, "class %s\n", CreateParams.lpClassName);
    fprintf(f, "caption ");
    for (const unsigned char *p = (const unsigned char *)CreateParams.lpWindowName; *p; p++)
        fprintf(f, "%02X", *p);
    fprintf(f, "\n");
    fprintf(f, "style 0x%08lX\n", (unsigned long)CreateParams.dwStyle);
    fprintf(f, "exstyle 0x%08lX\n", (unsigned long)CreateParams.dwExStyle);
    fprintf(f, "classstyle 0x%08lX\n", (unsigned long)ExperimentalClassRecord.style);
    WritePosition(f, "x", CreateParams.x);
    WritePosition(f, "y", CreateParams.y);
    WritePosition(f, "width", CreateParams.nWidth);
    WritePosition(f, "height", CreateParams.nHeight);
    fprintf(f, "show %ld\n", (long)CreateParams.nCmdShow);
    fprintf(f, "procedure %s\n",
            ExperimentalClassRecord.lpfnWndProc == WindowSystem.procedures[PROC_DEFAULT] ? "DefWindowProc"
                                                                                      : "ExperimentalWndProc");
    if (c.drawingCompared)
        fprintf(f, "drawing compared\n");
    ok = fclose(f) == 0 && ok;
    return ok;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: lumevra_case_generator OUTDIR\n");
        return 2;
    }
    InstallNullWindowSystem();
    printf("%d\n", ProgramCaseCount);
    for (int n = 0; n < ProgramCaseCount; n++) {
        InitSettings();
        BuildStartupSource();
        ApplyProgramCase(&ProgramCases[n]);
        if (!WriteCase(argv[1], n, ProgramCases[n]))
            return 1;
        printf("%s\n", ProgramCases[n].name);
    }
    return 0;
}
