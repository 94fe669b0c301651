/* print.cpp: print mode's window system and the build of the printed
 * program (see print.h). */
#include "printing/print.h"

#include "codegen/platform.h"
#include "codegen/source.h"
#include "settings/options.h"
#include "settingsfile/settingsfile.h"

const char PrintReadFailure[] = "не удалось прочитать файл";

/* Nothing is shown and nothing is loaded: every handle is null, and the
 * procedures are never called. */
static void NoWindowText(WinHandle, const char *) {}
static WinHandle NoResource(WinHandle, uint32_t) { return 0; }
static WinHandle NoStockObject(int32_t) { return 0; }
static WinHandle NoMenu(WinHandle, const char *) { return 0; }
static WinHandle NoHandle() { return 0; }

void InstallPrintWindowSystem()
{
    const WindowSystemCalls none = {
        NoWindowText, NoResource, NoResource, NoStockObject, NoMenu,
        NoHandle, NoHandle, NoHandle,
        {0, 0, 0},
    };
    WindowSystem = none;
}

bool BuildPrintedProgram(const char *bytes, uint32_t size, SettingsFileError *error)
{
    InitSettings();
    BuildStartupSource();
    if (bytes == 0)
        return true;
    static SettingsImage image;
    if (!ParseSettingsFile(bytes, size, &image, error))
        return false;
    CommitSettingsImage(image);
    return true;
}
