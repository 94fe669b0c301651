/* faults.h: the test build's seams, all in one place, for the dialogs and
 * the shell alike.
 *
 * Some failure paths (a menu that cannot be loaded, a list node that cannot
 * be allocated, a tooltip control that cannot be created) cannot be provoked
 * on a healthy system. The test build, compiled with LUMEVRA_FAULT_INJECTION,
 * lets a test arm a switch so that the next such call fails; it also counts
 * the parameter-dialog state records that exist, so a test can see that
 * every way a dialog ends frees its record. In the program itself
 * FaultInjected is a constant false, CountParamDialogState does nothing, and
 * the switches and the count do not exist.
 */
#ifndef LUMEVRA_SEAMS_FAULTS_H
#define LUMEVRA_SEAMS_FAULTS_H

enum FaultPoint {
    FAULT_LOADMENU,        /* LoadMenu returns NULL */
    FAULT_NODE_ALLOC,      /* LocalAlloc of a WindowNode returns NULL */
    FAULT_TOOLTIP_CREATE,  /* the page's tooltip control is not created */
    FAULT_MAIN_WINDOW,     /* CreateWindowEx of the main window returns NULL */
    FAULT_SAVE_WRITE,      /* a saved file's bytes stop at half, as on a full disk */
    FAULT_SAVE_CRASH,      /* a save stops after a file's bytes are on the disk, as a crash stops it */
    FAULT_POINTS
};

#ifdef LUMEVRA_FAULT_INJECTION
/* Number of further calls that fail, per point; a test sets it. */
extern int FaultCountdown[FAULT_POINTS];
/* Number of calls that still succeed before those fail, per point. */
extern int FaultDelay[FAULT_POINTS];
/* Parameter-dialog state records allocated and not yet freed. */
extern int ParamDialogStatesAlive;
inline bool FaultInjected(FaultPoint point)
{
    if (FaultCountdown[point] <= 0)
        return false;
    if (FaultDelay[point] > 0) {
        FaultDelay[point]--;
        return false;
    }
    FaultCountdown[point]--;
    return true;
}
inline void CountParamDialogState(int change) { ParamDialogStatesAlive += change; }
/* Called by a save between the copies of the old contents and the first
 * write, when a test has set it: the test looks at the save there. */
extern void (*SaveHeld)();
inline void HoldSave()
{
    if (SaveHeld)
        SaveHeld();
}
#else
inline void HoldSave() {}
inline bool FaultInjected(FaultPoint) { return false; }
inline void CountParamDialogState(int) {}
#endif

#endif
