// The real main window: creates the frame, menu, panes and tray icon, and forwards every event
// to the Form1 rules.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/later_start_queue.h"
#include "mainwindow/local_time_frame_win32.h"
#include "mainwindow/main_menu_win32.h"
#include "mainwindow/pane_grid_placer_win32.h"
#include "mainwindow/planner_link_win32.h"
#include "mainwindow/tray_icon_win32.h"
#include "winservices/isubclass_win32.h"
#include "wingui/control_table_win32.h"
#include "wingui/focus_keeper_win32.h"
#include "wingui/unique_handle_win32.h"
#include "wingui/window_base_win32.h"

namespace worldial {

// The main window's class: a later start of the program finds the running copy by it.
inline constexpr wchar_t kMainWindowClass[] = L"WorldialMainWindow";

class MainWindow final : public WindowBase, public Form1View, public ISubclass {
 public:
  MainWindow(const Form1Services& services, const PlanningServices& planning);
  ~MainWindow() override;

  // Creates the window, hidden; Load then runs the start-up sequence, which shows it.
  void Create();
  void Load(const std::wstring& argumentText);
  HACCEL Accelerators() const { return menu_.Accelerators(); }
  HACCEL PlannerAccelerators() const { return menu_.PlannerAccelerators(); }
  // The "Plan a Time" window while it is open: the message loop gives it its dialog keys.
  HWND Planner() const { return planner_.Handle(); }

  // Form1View
  void AttachSystemCommands() override;
  void DetachSystemCommands() override;
  void StartClock() override;
  void StopClock() override;
  void AppendAboutToSystemMenu() override;
  void SetTitle(const std::wstring& title) override;
  void SetVisible(bool visible) override;
  void SetTopmost(bool topmost) override;
  void SetLocalTimeText(const std::wstring& text) override;
  void SetWindowWidth(double outerWidthTwips) override;
  void SetFrameLeft(double leftTwips) override;
  void SetBusyPointer(bool busy) override;
  void MakeOpaque() override;
  void MakeTranslucent(uint8_t alpha) override;
  void Close() override;
  void CreatePaneWindow(int index, DisplayControl& pane) override;
  void DestroyPaneWindow(int index) override;
  void PlacePanes(const std::vector<PanePlace>& grid) override;
  void SetMenuChecked(MenuItem item, bool checked) override { menu_.SetChecked(item, checked); }
  void SetMenuEnabled(MenuItem item, bool enabled) override { menu_.SetEnabled(item, enabled); }
  bool TrayAdd() override { return tray_.Add(); }
  void TrayRemove() override { tray_.Remove(); }
  std::optional<MenuCommand> ShowFileMenuAsPopup() override;
  void FocusWindow() override;
  void ShowAbout() override;
  void ShowOptions() override;
  void OpenHelp() override;
  void OpenUpdatePage() override;
  void ShowPlanner() override { planner_.Open(); }
  void ClosePlanner() override { planner_.Close(); }
  void CopyAllTimes() override { planner_.CopyAllTimes(); }

  // ISubclass: the system commands of this window.
  int32_t MsgResponse() const override { return ResponseConsume; }
  void MsgResponse(int32_t) override {}
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // At a new DPI the window keeps the suggested corner and fits the grid, as at start-up.
  void PlaceAtNewDpi(const RECT& suggested) override;
  void LayOutAtNewDpi() override;
  // Sizes the window so that its client area holds the grid of the last width at its DPI.
  void FitToGrid();
  // The program's icons at the sizes of the window's DPI, in the title bar and the tray.
  void LoadIcons();
  void OnPaneMenu(int index, POINT at);
  void ChooseZone(int index);
  void RepaintLayout();
  bool QueueLaterStart(LPARAM copyData);
  void RunLaterStarts();

  Form1Services services_;
  MainMenu menu_;
  TwipsLayout layout_;
  // The grid's width as last set, to lay it out again at another DPI.
  double windowWidthTwips_ = 0;
  UniqueIcon bigIcon_;
  UniqueIcon smallIcon_;
  TrayIcon tray_;
  LocalTimeFrame localTime_;
  PaneGridPlacer panes_;
  FocusKeeper focus_;
  // Start-up runs: the window shows before its panes are filled, and a box that had the focus
  // meanwhile would show the end of its text. The focus goes to a control once start-up is done.
  bool loading_ = false;
  bool busy_ = false;
  // Argument texts of later starts, run one after the other once no modal window of ours is open.
  LaterStartQueue laterStarts_;
  Form1 form_;
  PlannerLink planner_;
};

}  // namespace worldial
