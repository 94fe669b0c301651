/* faults.cpp: the storage of the test build's seams (faults.h); empty in
 * the program itself. */
#include "dialogs/faults.h"

#ifdef LUMEVRA_FAULT_INJECTION
int FaultCountdown[FAULT_POINTS];
int ParamDialogStatesAlive;
#endif
