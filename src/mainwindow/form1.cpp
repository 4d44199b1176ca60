// Form1's life cycle, the pane grid, the clock tick and saving.
#include "mainwindow/form1.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/app_identity.h"
#include "common/number_conversion.h"
#include "mainwindow/command_line.h"
#include "mainwindow/grid_geometry.h"

namespace worldial {
namespace {

const std::wstring kUnsavedTitle = std::wstring(kAppTitle) + L" - Settings Will Be Saved On Exit";

// Two rows: even panes on top, odd ones below, two panes to a column.
PanePlace GridPlace(int index) {
  return PanePlace{index, grid::kColumnPitch * (index / 2), index % 2 != 0 ? grid::kRowPitch : 0};
}

}  // namespace

Form1::Form1(Form1View& view, const Form1Services& services) : view_(view), services_(services) {}

Form1::~Form1() = default;

void Form1::Load(const std::wstring& argumentText) {
  // Pane 0 is part of the window's design: it exists before any start-up step runs.
  if (panes_.empty()) ChangeGrid([&] { CreatePane(0); });

  auto load = FailureBoundary::ReportingTo(services_.errors, L"Form1", L"Form1_Load");
  if (!load.Run([&] { view_.AttachSystemCommands(); })) return;
  if (!load.Run([&] { view_.StartClock(); })) return;
  if (!load.Run([&] { view_.SetVisible(true); })) return;
  if (!load.Run([&] { view_.AppendAboutToSystemMenu(); })) return;
  if (!load.Run([&] {
        const double index =
            RoundHalfEven(StoredTextToNumber(services_.store.GetSetting(keys::kNumPanes, defaults::kNumPanes)) - 1);
        if (index < INT16_MIN || index > INT16_MAX) throw OverflowError();
        lastPaneIndex_ = static_cast<int16_t>(std::min<double>(index, kMaxPanes - 1));
      })) {
    return;
  }
  if (!load.Run([&] { InitialLayout(); })) return;
  FillPanesFromStore(load);
  if (load.Left()) return;
  if (!load.Run([&] { AutoSaveMsgOff(); })) return;
  if (IsRegistryStart(argumentText)) {
    if (!load.Run([&] { HideToTray(); })) return;
  }
  if (NamesSettingsFile(argumentText)) {
    if (!load.Run([&] { ImportSettingsFrom(SettingsFilePath(argumentText)); })) return;
  }
  load.Run([&] { ApplyStoredTranslucency(); });
}

void Form1::InitialLayout() {
  // The bottom row first (from pane 1), then the top row (from pane 2, after pane 0); the focus
  // order still runs pane by pane.
  ChangeGrid([&] {
    for (const int first : {1, 2}) {
      for (int i = first; i <= lastPaneIndex_; i += 2) CreatePane(i);
    }
    FitWindowToGrid(PaneCount());
  });
}

template <typename Change>
void Form1::ChangeGrid(Change&& change) {
  try {
    change();
  } catch (...) {
    PlaceGrid();
    throw;
  }
  PlaceGrid();
}

void Form1::PlaceGrid() {
  // The focus order runs pane by pane; a pane whose creation failed is left out.
  std::vector<PanePlace> places;
  for (int i = 0; i < PaneCount(); ++i) {
    if (panes_[static_cast<std::size_t>(i)]) places.push_back(GridPlace(i));
  }
  view_.PlacePanes(places);
}

void Form1::FillPanesFromStore(FailureBoundary& load) {
  const SettingsStore& store = services_.store;
  for (int i = 0; i < PaneCount(); ++i) {
    DisplayControl& pane = Pane(i);
    for (const PaneKey& field : PaneKeys()) {
      if (!load.Run([&] { (pane.*field.write)(store.GetSetting(field.Key(i), field.Default(i))); })) return;
    }
  }
}

void Form1::ApplyStoredTranslucency() {
  const SettingsStore& store = services_.store;
  if (StoredTextToNumber(store.GetSetting(keys::kTranslucent, defaults::kTranslucent)) != 1) return;
  view_.MakeTranslucent(StoredTextToByte(store.GetSetting(keys::kTranslucency, defaults::kTranslucency)));
}

void Form1::CreatePane(int index) {
  // The start-up layout creates the bottom row first, so indices may arrive out of order.
  const auto slot = static_cast<std::size_t>(index);
  if (panes_.size() <= slot) panes_.resize(slot + 1);
  panes_[slot] =
      std::make_unique<DisplayControl>(*this, services_.errors, services_.clock, services_.formats, &services_.zones);
  view_.CreatePaneWindow(index, *panes_[slot]);
}

void Form1::FitWindowToGrid(int paneCount) {
  // One column keeps the frame at the left; from three panes on it is centred under the grid.
  const double width = grid::WindowWidth(paneCount);
  view_.SetWindowWidth(width);
  view_.SetFrameLeft(paneCount >= 3 ? grid::FrameLeft(width) : 0);
}

void Form1::RemoveLastPane() {
  view_.DestroyPaneWindow(PaneCount() - 1);
  panes_.pop_back();
}

void Form1::QueryUnload() {
  view_.TrayRemove();
  trayIconShown_ = false;
}

void Form1::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  SavePaneKeys(*this, services_.store);
  view_.StopClock();
  view_.TrayRemove();
  trayIconShown_ = false;
  view_.DetachSystemCommands();
}

void Form1::EndSession() {
  if (unloaded_) return;
  QueryUnload();
  Unload();
}

void Form1::Tick() {
  // A hundred ticks a second, one new second: the label's text is made only for that.
  const LocalDateTime now = services_.clock.Now();
  if (now != shownLocalTime_) {
    shownLocalTime_ = now;
    view_.SetLocalTimeText(services_.formats.LongTime(now));
  }
  const int count = PaneCount();
  for (int i = 0; i < count; ++i) Pane(i).CallUpdate();
}

void Form1::ShowTimesAgain() {
  const bool kept = std::exchange(keepTitle_, true);
  Tick();
  keepTitle_ = kept;
}

void Form1::SetPaneCount(int16_t newCount) {
  LayOutPaneCount(newCount);
  StorePaneCount();
  ApplyStoredTranslucency();
}

void Form1::ShowPaneCount(int16_t newCount) {
  LayOutPaneCount(newCount);
  ApplyStoredTranslucency();
}

void Form1::StorePaneCount() { services_.store.SaveSetting(keys::kNumPanes, std::to_wstring(PaneCount())); }

void Form1::LayOutPaneCount(int16_t newCount) {
  // Pane 0 can never go: a count below one is refused before anything changes.
  if (newCount < 1) throw AppError(5, kAppTitle, L"Invalid procedure call or argument");
  view_.MakeOpaque();
  ChangeGrid([&] {
    const int count = PaneCount();
    if (newCount > count) {
      lastPaneIndex_ = static_cast<int16_t>(newCount - 1);
      for (int i = count; i < newCount; ++i) {
        CreatePane(i);
        ResetPane(Pane(i), i, PaneKeys());
      }
    } else {
      while (PaneCount() > newCount) RemoveLastPane();
    }
    FitWindowToGrid(newCount);
  });
}

void Form1::SaveNow() {
  SavePaneKeys(*this, services_.store);
  AutoSaveMsgOff();
}

void Form1::AutoSaveMsgOn() {
  if (!keepTitle_) view_.SetTitle(kUnsavedTitle);
}

void Form1::AutoSaveMsgOff() { view_.SetTitle(kAppTitle); }

void Form1::SetBusyPointer(bool busy) { view_.SetBusyPointer(busy); }

}  // namespace worldial
