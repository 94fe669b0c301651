/* faults.cpp: the storage of the test build's seams (faults.h); empty in
 * the program itself. */
#include "seams/faults.h"

#ifdef LUMEVRA_FAULT_INJECTION
int FaultCountdown[FAULT_POINTS];
int FaultDelay[FAULT_POINTS];
int ParamDialogStatesAlive;
void (*SaveHeld)();
#endif
