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
  bool IsVisible() const override { return visible; }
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
  void BeginPaneLayout() override { ++layoutHeld; }
  void EndPaneLayout() override {
    if (--layoutHeld == 0) ++layoutPasses;
  }
  void CreatePaneWindow(int index, DisplayControl&) override {
    NoteLayoutChange();
    panes[index] = PaneWindow{};
    focusOrder.push_back(index);
    Log(L"create " + std::to_wstring(index));
  }
  void DestroyPaneWindow(int index) override {
    NoteLayoutChange();
    panes.erase(index);
    std::erase(focusOrder, index);
    Log(L"destroy " + std::to_wstring(index));
  }
  void SetPaneTop(int index, double top) override {
    NoteLayoutChange();
    panes.at(index).top = top;
  }
  void SetPaneLeft(int index, double left) override {
    NoteLayoutChange();
    panes.at(index).left = left;
  }
  void SetPaneFocusPosition(int index, int position) override {
    NoteLayoutChange();
    std::erase(focusOrder, index);
    focusOrder.insert(focusOrder.begin() + std::min<std::size_t>(position, focusOrder.size()), index);
  }
  void ShowPane(int index) override {
    NoteLayoutChange();
    panes.at(index).visible = true;
  }
  void SetMenuChecked(MenuItem item, bool checked) override {
    (item == MenuItem::ShowCheck ? showChecked : topmostChecked) = checked;
  }
  bool IsMenuChecked(MenuItem item) const override {
    return item == MenuItem::ShowCheck ? showChecked : topmostChecked;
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
  void ShowFileMenuAsPopup() override {
    ++popupMenus;
    if (duringPopup) duringPopup();
  }
  void FocusWindow() override { Log(L"focus"); }
  void ShowAbout() override { Log(L"about"); }
  void ShowOptions() override { Log(L"options"); }
  void OpenHelp() override { Log(L"help"); }
  void OpenUpdatePage() override { Log(L"update page"); }

  void Log(const std::wstring& entry) {
    calls.push_back(entry);
    if (entry == failingCall) throw AppError(7, L"Worldial", L"Out of memory");
  }
  // A pane change outside a layout batch would be laid out on its own.
  void NoteLayoutChange() {
    if (layoutHeld == 0) ++unbatchedPaneChanges;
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
  int layoutHeld = 0;
  int layoutPasses = 0;
  int unbatchedPaneChanges = 0;
  bool showChecked = true;
  bool topmostChecked = false;
  bool topmostEnabled = true;
  bool trayIcon = false;
  bool trayRefuses = false;
  int popupMenus = 0;
  std::function<void()> duringPopup;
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
  ZoneClock zones{zoneCatalogue, utc};
  Form1 form{view, Form1Services{store, errors, prompts, clock, formats, transfer, zones, paneKeys}};

  std::vector<std::wstring> Titles() {
    std::vector<std::wstring> titles;
    for (int i = 0; i < form.PaneCount(); ++i) titles.push_back(form.Pane(i).ZoneTitleProp());
    return titles;
  }
};

}  // namespace worldial::test_doubles
