// The real main window: creates the frame, menu, panes and tray icon, and forwards every event
// to the Form1 rules.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wingui/control_table_win32.h"
#include "wingui/unique_handle_win32.h"
#include "wingui/window_base_win32.h"
#include "mainwindow/form1.h"
#include "pane/pane_window_win32.h"
#include "winservices/isubclass_win32.h"

namespace worldial {

// The main window's class: a later start of the program finds the running copy by it.
inline constexpr wchar_t kMainWindowClass[] = L"WorldialMainWindow";

class MainWindow final : public WindowBase, public Form1View, public ISubclass {
 public:
  explicit MainWindow(const Form1Services& services);
  ~MainWindow() override;

  // Creates the window, hidden; Load then runs the start-up sequence, which shows it.
  void Create();
  void Load(const std::wstring& argumentText) { form_.Load(argumentText); }
  HACCEL Accelerators() const { return accelerators_; }

  // Form1View
  void AttachSystemCommands() override;
  void DetachSystemCommands() override;
  void StartClock() override;
  void StopClock() override;
  void AppendAboutToSystemMenu() override;
  void SetTitle(const std::wstring& title) override;
  void SetVisible(bool visible) override;
  bool IsVisible() const override;
  void SetTopmost(bool topmost) override;
  void SetLocalTimeText(const std::wstring& text) override;
  void SetWindowWidth(double outerWidthTwips) override;
  void SetFrameLeft(double leftTwips) override;
  void SetBusyPointer(bool busy) override;
  void MakeOpaque() override;
  void MakeTranslucent(uint8_t alpha) override;
  void BeginPaneLayout() override;
  void EndPaneLayout() override;
  void CreatePaneWindow(int index, DisplayControl& pane) override;
  void DestroyPaneWindow(int index) override;
  void SetPaneTop(int index, double topTwips) override;
  void SetPaneLeft(int index, double leftTwips) override;
  void SetPaneFocusPosition(int index, int position) override;
  void ShowPane(int index) override;
  void SetMenuChecked(MenuItem item, bool checked) override;
  bool IsMenuChecked(MenuItem item) const override;
  void SetMenuEnabled(MenuItem item, bool enabled) override;
  bool TrayAdd() override;
  void TrayRemove() override;
  void ShowFileMenuAsPopup() override;
  void FocusWindow() override;
  void ShowAbout() override;
  void ShowOptions() override;
  void OpenHelp() override;
  void OpenUpdatePage() override;

  // ISubclass: the system commands of this window.
  int32_t MsgResponse() const override { return ResponseConsume; }
  void MsgResponse(int32_t) override {}
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct PanePlace {
    std::unique_ptr<PaneWindow> window;
    double left = 0;
    double top = 0;
    bool shown = false;
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // At a new DPI the window keeps the suggested corner and fits the grid, as at start-up.
  void PlaceAtNewDpi(const RECT& suggested) override;
  void LayOutAtNewDpi() override;
  // Sizes the window so that its client area holds the grid of the last width at its DPI.
  void FitToGrid();
  // The program's icons at the sizes of the window's DPI, in the title bar and the tray.
  void LoadIcons();
  void OnCommand(int id);
  void OnPaneMenu(int index, PaneMenuChoice choice);
  void CreateLocalTimeFrame();
  void ArrangePanes();
  void RepaintLayout();
  UINT MenuId(MenuItem item) const;
  bool QueueLaterStart(LPARAM copyData);
  void RunLaterStarts();

  Form1Services services_;
  HMENU menu_ = nullptr;  // owned by the window
  HACCEL accelerators_ = nullptr;
  TwipsLayout layout_;
  // The grid's width and the frame's place as last set, to lay them out again at another DPI.
  double windowWidthTwips_ = 0;
  double frameLeftTwips_ = 0;
  bool trayShown_ = false;
  UniqueIcon bigIcon_;
  UniqueIcon smallIcon_;
  UniqueIcon trayIcon_;
  // Looked up once: the clock writes Label7 a hundred times a second.
  HWND frame_ = nullptr;
  HWND label7_ = nullptr;
  std::map<int, PanePlace> panes_;
  std::vector<int> focusOrder_;
  // Open BeginPaneLayout calls: the panes are arranged and the window repainted when it returns to 0.
  int layoutHeld_ = 0;
  NOTIFYICONDATAW trayIconData_{};
  UINT taskbarCreated_ = 0;
  bool busy_ = false;
  // Argument texts of later starts, run one after the other once no modal window of ours is open.
  std::deque<std::wstring> laterStarts_;
  bool runningLaterStart_ = false;
  Form1 form_;
};

}  // namespace worldial
