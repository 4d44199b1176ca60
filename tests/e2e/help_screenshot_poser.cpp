// Poses Worldial for the help page's pictures (scripts/help-screenshots.sh): starts it with a set of
// example panes, then shows the main window, Options, About and the planner one after the other. For each it
// prints "name left top right bottom" (the window's rectangle on the desktop) and waits for a line
// on its input, which says the picture has been taken.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "planner/find_a_time_panel_win32.h"
#include "planner/frm_plan_a_time_win32.h"
#include "resources/resource_ids.h"
#include "worldial_driver.h"

namespace {

using namespace worldial::e2e;

// Prints the rectangle of the window (and of the one beside it) and waits until the picture has been taken.
bool Pose(const char* name, HWND window, HWND beside = nullptr) {
  if (!window || !RoundTrip(window)) {
    std::fprintf(stderr, "no window to show as %s\n", name);
    return false;
  }
  // Each window paints all of itself before the picture: a message round trip comes before the
  // paints, which wait for an empty queue.
  for (HWND shown : {window, beside}) {
    if (shown) RedrawWindow(shown, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  RECT r{};
  GetWindowRect(window, &r);
  if (beside) {
    RECT other{};
    GetWindowRect(beside, &other);
    UnionRect(&r, &r, &other);
  }
  std::printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
  std::fflush(stdout);
  std::string taken;
  return static_cast<bool>(std::getline(std::cin, taken));
}

bool ShowDialog(WorldialProcess& worldial, int command, const wchar_t* caption, const char* name) {
  worldial.Command(command);
  HWND dialog = worldial.WaitForDialog(caption);
  if (!Pose(name, dialog)) return false;
  WorldialProcess::PressButton(dialog, IDCANCEL);
  return WaitUntil([&] { return !IsWindow(dialog); });
}

}  // namespace

int main() {
  ClearSettings();
  StorePanes({{L"0", L"0", L"London"},
              {L"-5", L"0", L"New York"},
              {L"1", L"0", L"Berlin"},
              {L"-8", L"0", L"Seattle"},
              {L"9", L"0", L"Tokyo"},
              {L"5", L"30", L"Mumbai"}});
  WorldialProcess worldial;
  HWND main = worldial.Main();
  if (!Pose("main", main)) return 1;
  if (!ShowDialog(worldial, IDM_OPTIONS, L"Options", "options")) return 1;
  if (!ShowDialog(worldial, IDM_ABOUT, L"About Worldial", "about")) return 1;
  // The planner beside the main window, at the next time that suits the most places, with its strip.
  worldial.Command(IDM_PLAN_TIME);
  HWND planner = worldial.WaitForDialog(L"Plan a Time");
  if (!planner) return 1;
  WorldialProcess::PressButton(planner, worldial::plan_a_time_ids::kFindNext);
  HWND found = GetDlgItem(planner, worldial::plan_a_time_ids::kFound);
  if (!WaitUntil([&] { return !WindowText(found).empty(); })) return 1;
  if (!Pose("planner", main, planner)) return 1;
  PostMessageW(main, WM_CLOSE, 0, 0);
  return worldial.WaitForExit() ? 0 : 1;
}
