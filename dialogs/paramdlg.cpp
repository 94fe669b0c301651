/* paramdlg.cpp: the tabbed parameter dialogs (not yet built). */
#include "dialogs/dialogs.h"

ParamDialogSetupRecord ParamDialogSetup;

void OpenParamDialog(HWND, ParamDialogKind) {}
INT_PTR CALLBACK ParamDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
INT_PTR CALLBACK PageDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
void FillPage(HWND) {}
void ReadPage(HWND) {}
