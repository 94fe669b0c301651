/* commit_bench.cpp: how long CommitSettings takes for each dialog with every
 * option at its longest (every style selected, 255-byte caption and text,
 * both menus EXPERIMENTAL, an event, transparent), beside a plain memcpy of
 * as many bytes as the SourceText it produces. The aim is a commit within
 * ten times that copy. The window system is a stand-in that does nothing,
 * so only the program's own work is measured.
 */
#include <string.h>

#include <benchmark/benchmark.h>

#include "codegen/applied.h"
#include "codegen/platform.h"
#include "codegen/source.h"
#include "settings/options.h"
#include "tests/common/null_window_system.h"

WindowSystemCalls WindowSystem;

/* The texts: 255 bytes of Cyrillic words with a quoted word and a path
 * in them; or, densest of all, 255 double quotes, each written as two bytes
 * in the generated literal. */
static int DenseTexts;

static void LongText(char *to)
{
    static const char words[] =
        "Окно \"Проверка\" по пути C:\\Учебные\\Окна: заголовок и текст длиной "
        "в двести пятьдесят пять символов, ";
    size_t n = strlen(words);
    for (size_t i = 0; i < 255; i++)
        to[i] = DenseTexts ? '"' : words[i % n];
    to[255] = '\0';
}

static void EditLongest(ParamDialogKind kind)
{
    switch (kind) {
    case ClassDialog:
        for (int i = 0; i < CLASS_STYLE_ROWS; i++)
            WorkingCopy.classStyles[i] = 1;
        WorkingCopy.classMenuChoice = 1;
        break;
    case WindowDialog:
        for (int i = 0; i < WINDOW_STYLE_ROWS; i++)
            WorkingCopy.windowStyles[i] = 1;
        for (int i = 0; i < EX_STYLE_ROWS; i++)
            WorkingCopy.exStyles[i] = 1;
        for (int k = 0; k < 4; k++)
            WorkingCopy.position[k] = -2147483647;
        LongText(WorkingCopy.caption);
        WorkingCopy.windowMenuChoice = 1;
        WorkingCopy.parentChoice = 1;
        break;
    case DisplayDialog:
        LongText(WorkingCopy.text);
        WorkingCopy.textX = -2147483647;
        WorkingCopy.textY = -2147483647;
        WorkingCopy.opaque = 0;
        WorkingCopy.transparent = 1;
        for (int k = 0; k < 4; k++)
            WorkingCopy.events[k] = k == 3;
        break;
    default:
        break;
    }
}

/* Every dialog committed once with its longest settings. */
static void SetUpLongest()
{
    InstallNullWindowSystem();
    InitSettings();
    BuildStartupSource();
    const ParamDialogKind kinds[] = {ClassDialog, WindowDialog, DisplayDialog};
    for (ParamDialogKind kind : kinds) {
        activeDialog = kind;
        SnapshotSettings();
        EditLongest(kind);
        CommitSettings();
    }
}

static void BM_Commit(benchmark::State &state)
{
    ParamDialogKind kind = (ParamDialogKind)state.range(0);
    DenseTexts = (int)state.range(1);
    SetUpLongest();
    activeDialog = kind;
    SnapshotSettings();
    for (auto _ : state) {
        CommitSettings();
        benchmark::DoNotOptimize(SourceText.text);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = SourceText.length;
    state.SetBytesProcessed((int64_t)state.iterations() * SourceText.length);
}

static void BM_CopyOfSourceSize(benchmark::State &state)
{
    DenseTexts = (int)state.range(0);
    SetUpLongest();
    static char from[SOURCE_CAPACITY];
    static char to[SOURCE_CAPACITY];
    memcpy(from, SourceText.text, SourceText.length);
    size_t n = SourceText.length;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from);
        memcpy(to, from, n);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = (double)n;
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)n);
}

/* Arguments: the dialog (its ParamDialogKind), and 1 for the dense texts. */
BENCHMARK(BM_Commit)->ArgNames({"dialog", "dense"})
    ->Args({ClassDialog, 0})->Args({WindowDialog, 0})->Args({DisplayDialog, 0})
    ->Args({ClassDialog, 1})->Args({WindowDialog, 1})->Args({DisplayDialog, 1});
BENCHMARK(BM_CopyOfSourceSize)->ArgName("dense")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
