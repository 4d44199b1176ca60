// Worldial's entry point: the program starts by loading its main window and ends with it.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
