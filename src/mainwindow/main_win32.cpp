// Worldial's entry point: the program starts by loading its main window and ends with it.
#include <windows.h>
#include <commctrl.h>

#include "wingui/lazy_library_win32.h"
#include "wingui/local_clock_win32.h"
#include "wingui/user_prompts_win32.h"
#include "wingui/window_boundary_win32.h"
#include "errors/dialog_error_win32.h"
#include "errors/exit_codes.h"
#include "mainwindow/command_line.h"
#include "mainwindow/main_window_win32.h"
#include "mainwindow/single_instance_win32.h"
#include "settings/registry_settings_store_win32.h"
#include "settings/settings_file_system_win32.h"
#include "settings/settings_transfer.h"
#include "settings/text_codec_win32.h"
#include "zones/utc_clock_win32.h"
#include "zones/zone_catalogue_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace worldial;
  // Before anything loads a DLL: none may come from the program's folder (a Downloads folder).
  LoadDllsFromSystemFolderOnly();
  const std::wstring argumentText = ArgumentText(GetCommandLineW());
  // Two clocks would each save their panes at the end, the later one over the other's edits.
  const SingleInstance instance(argumentText);
  if (instance.OtherCopyRuns()) {
    if (instance.HandedOver()) return exit_codes::kEnded;
    SingleInstance::SayNotHandedOver(argumentText);
    return exit_codes::kNotHandedOver;
  }

  INITCOMMONCONTROLSEX controls{
      sizeof(controls), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_LINK_CLASS};
  InitCommonControlsEx(&controls);

  RegistrySettingsStore store;
  SystemClock clock;
  UserLocaleFormats formats;
  DialogError errors(clock, formats);
  // Every window reports a failure that reaches its procedure here, then follows the user's choice.
  const ScopedBoundaryReporter boundary(errors);
  WindowPrompts prompts;
  SystemTextCodec codec;
  Win32SettingsFileSystem files;
  SettingsTransfer transfer(store, prompts, files, codec);
  SystemZoneCatalogue zoneCatalogue;
  SystemUtcClock utc;
  // The panes and the local time read the clocks through the planner's: now, or a planned moment.
  PlannedClock shownClock(clock, utc);
  ZoneClock zones(zoneCatalogue, shownClock);
  ZoneRuleBook zoneRules(zoneCatalogue);
  MainWindow mainWindow(Form1Services{store, errors, prompts, shownClock, formats, transfer, zones},
                        PlanningServices{shownClock, zoneRules});
  // Start-up runs outside any window procedure: a failure there is reported like any other, never
  // an end without a word.
  const bool started = AtBoundary(
      L"Form1", L"Main",
      [&] {
        mainWindow.Create();
        errors.SetOwner(mainWindow.Handle());
        prompts.SetOwner(mainWindow.Handle());
        mainWindow.Load(argumentText);
        return true;
      },
      [] { return false; });
  if (!started) return exit_codes::kNotStarted;

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    HWND main = mainWindow.Handle();
    // The shortcuts are the main window's: in the planner, Ctrl+X is no Exit.
    const bool forMain = main && (message.hwnd == main || IsChild(main, message.hwnd));
    if (forMain && TranslateAcceleratorW(main, mainWindow.Accelerators(), &message)) continue;
    HWND planner = mainWindow.Planner();
    // Planning and copying the times work there too; their commands go to the main window.
    const bool forPlanner = planner && (message.hwnd == planner || IsChild(planner, message.hwnd));
    if (forPlanner && TranslateAcceleratorW(main, mainWindow.PlannerAccelerators(), &message)) continue;
    if (planner && IsDialogMessageW(planner, &message)) continue;
    if (main && IsDialogMessageW(main, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
