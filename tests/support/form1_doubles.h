// A main window that records what the rules asked of it, and a Form1 wired to it and to the other
// stand-ins: memory store and files, scripted prompts and error reports, a clock that stands still.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/app_error.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1_view.h"
#include "planner/planned_clock.h"
#include "settings/settings_transfer.h"
#include "support/core_doubles.h"
#include "support/settings_doubles.h"
#include "support/zone_doubles.h"

namespace worldial::test_doubles {

class FakeForm1View : public Form1View {
 public:
  struct PaneWindow {
    double left = 0, top = 0;
    bool visible = false;
  };

  void AttachSystemCommands() override { Log(L"attach"); }
  void DetachSystemCommands() override { Log(L"detach"); }
  void StartClock() override { Log(L"clock on"); }
  void StopClock() override { Log(L"clock off"); }
  void AppendAboutToSystemMenu() override { Log(L"system menu"); }
  void SetTitle(const std::wstring& text) override { title = text; }
  void SetVisible(bool show) override {
    visible = show;
    Log(show ? L"show" : L"hide");
  }
  void SetTopmost(bool on) override { topmost = on; }
  void SetLocalTimeText(const std::wstring& text) override { localTime = text; }
  void SetWindowWidth(double width) override { windowWidth = width; }
  void SetFrameLeft(double left) override { frameLeft = left; }
  void SetBusyPointer(bool busy) override { Log(busy ? L"busy" : L"normal pointer"); }
  void MakeOpaque() override {
    alpha.reset();
    Log(L"opaque");
  }
  void MakeTranslucent(uint8_t value) override {
    alpha = value;
    Log(L"translucent " + std::to_wstring(value));
  }
  void Close() override { Log(L"close"); }
  void CreatePaneWindow(int index, DisplayControl&) override {
    panes[index] = PaneWindow{};
    Log(L"create " + std::to_wstring(index));
  }
  void DestroyPaneWindow(int index) override {
    panes.erase(index);
    Log(L"destroy " + std::to_wstring(index));
  }
  void PlacePanes(const std::vector<PanePlace>& grid) override {
    ++layoutPasses;
    focusOrder.clear();
    for (const PanePlace& place : grid) {
      // Placing a window that was never created, or is gone, is a fault of the rules.
      PaneWindow& pane = panes.at(place.index);
      pane = PaneWindow{place.left, place.top, true};
      focusOrder.push_back(place.index);
    }
  }
  void SetMenuChecked(MenuItem item, bool checked) override {
    (item == MenuItem::ShowCheck ? showChecked : topmostChecked) = checked;
  }
  void SetMenuEnabled(MenuItem item, bool enabled) override {
    if (item == MenuItem::Topmost) topmostEnabled = enabled;
  }
  bool TrayAdd() override {
    Log(L"tray add");
    if (trayRefuses) return false;
    trayIcon = true;
    return true;
  }
  void TrayRemove() override {
    Log(L"tray remove");
    trayIcon = false;
  }
  std::optional<MenuCommand> ShowFileMenuAsPopup() override {
    ++popupMenus;
    if (duringPopup) duringPopup();
    return popupChoice;
  }
  void FocusWindow() override { Log(L"focus"); }
  void ShowAbout() override { Dialog(L"about"); }
  void ShowOptions() override { Dialog(L"options"); }
  void OpenHelp() override { Log(L"help"); }
  void OpenUpdatePage() override { Log(L"update page"); }
  void ShowPlanner() override { Log(L"planner"); }
  void ClosePlanner() override { Log(L"close planner"); }
  void CopyAllTimes() override { Log(L"copy times"); }

  void Log(const std::wstring& entry) {
    calls.push_back(entry);
    if (entry == failingCall) throw AppError(7, L"Worldial", L"Out of memory");
  }
  void Dialog(const std::wstring& entry) {
    Log(entry);
    if (whileDialogOpen) whileDialogOpen();
  }
  // Pane windows created and never placed since: they would stay hidden.
  int UnplacedPanes() const {
    return static_cast<int>(
        std::count_if(panes.begin(), panes.end(), [](const auto& pane) { return !pane.second.visible; }));
  }

  std::vector<std::wstring> calls;
  // The logged call that fails, as the real window's may (out of memory, say); none when empty.
  std::wstring failingCall;
  std::wstring title;
  std::wstring localTime;
  bool visible = false;
  bool topmost = false;
  double windowWidth = 2400;
  double frameLeft = 0;
  std::optional<uint8_t> alpha;
  std::map<int, PaneWindow> panes;
  std::vector<int> focusOrder;
  // Whole-grid placements: one for each change of the grid, never one for each pane.
  int layoutPasses = 0;
  bool showChecked = true;
  bool topmostChecked = false;
  bool topmostEnabled = true;
  bool trayIcon = false;
  bool trayRefuses = false;
  int popupMenus = 0;
  std::function<void()> duringPopup;
  std::optional<MenuCommand> popupChoice;
  // Runs while About or Options is open, as the user could act meanwhile.
  std::function<void()> whileDialogOpen;
};

// A Form1 wired to the recording view, the memory store and files, and the scripted stand-ins.
struct Form1Fixture {
  Form1Fixture() = default;
  // A window whose panes are kept under these keys.
  explicit Form1Fixture(PaneKeyTable keys) : paneKeys(keys) {}

  PaneKeyTable paneKeys = kPaneKeys;
  FakeForm1View view;
  MemorySettingsStore store;
  ScriptedReporter errors;
  ScriptedPrompts prompts;
  FakeClock clock{{2026, 12, 17, 10, 30, 15}};
  FakeFormats formats;
  MemorySettingsFileSystem files;
  Latin1TextCodec codec;
  SettingsTransfer transfer{store, prompts, files, codec};
  // The local clock above is Central European winter time: 10:30:15 is 9:30:15 UTC.
  FakeZoneCatalogue zoneCatalogue = KnownZones();
  FakeUtcClock utc{{2026, 12, 17, 9, 30, 15}};
  // As the program wires them: the panes and the zones read both clocks through the planner's.
  PlannedClock shown{clock, utc};
  ZoneClock zones{zoneCatalogue, shown};
  Form1 form{view, Form1Services{store, errors, prompts, shown, formats, transfer, zones, paneKeys}};

  std::vector<std::wstring> Titles() {
    std::vector<std::wstring> titles;
    for (int i = 0; i < form.PaneCount(); ++i) titles.push_back(form.Pane(i).ZoneTitleProp());
    return titles;
  }
};

}  // namespace worldial::test_doubles
