// Identifiers of Worldial's resources and menu commands (shared by the .rc file and the code).
#pragma once

#define IDI_WORLDIAL 1      // program icon, 16 to 256 pixels
#define IDI_TRAY_CLOCK 2    // clock-face tray icon, 16 to 256 pixels
#define IDB_ABOUT_BANNER 3  // About box banner, 59x162, 24-bit
#define IDR_MAINMENU 100
#define IDR_ACCELERATORS 101

// File menu
#define IDM_OPTIONS 1001
#define IDM_SAVE_NOW 1002
#define IDM_TOPMOST 1003
#define IDM_SHOW 1004
#define IDM_IMPORT 1005
#define IDM_EXPORT 1006
#define IDM_EXIT 1007
// Help menu
#define IDM_HELP 1101
#define IDM_UPDATE_CHECK 1102
#define IDM_RESET_SETTINGS 1103
#define IDM_ABOUT 1104

// A pane's own menu: what only a pane does, then the commands it shares with the shortcuts
#define IDR_PANEMENU 102
#define IDM_PANE_TIME_ZONE 1203
#define IDM_PANE_FIXED_OFFSET 1204
#define IDM_PLAN_TIME 1201
#define IDM_COPY_TIMES 1202

// The system menu's "&About Worldial..." command
#define IDM_SYS_ABOUT 1
