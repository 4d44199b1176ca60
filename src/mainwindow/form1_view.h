// What the main window's rules ask of the real window. Lengths are in twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pane/display_control.h"

namespace worldial {

enum class MenuItem { ShowCheck, Topmost };

// The main menu's commands, whether chosen from the menu bar, by accelerator or from the tray's menu.
enum class MenuCommand {
  Options,
  SaveNow,
  Topmost,
  ShowCheck,
  Import,
  Export,
  Exit,
  Help,
  UpdateCheck,
  ResetSettings,
  About,
  // Not on the menu bar: a pane's menu and their shortcuts.
  PlanATime,
  CopyAllTimes,
};

// Where one pane window goes in the grid.
struct PanePlace {
  int index = 0;
  double left = 0;
  double top = 0;
};

class Form1View {
 public:
  virtual ~Form1View() = default;

  // Start-up pieces owned by the window services.
  virtual void AttachSystemCommands() = 0;
  virtual void DetachSystemCommands() = 0;
  virtual void StartClock() = 0;  // Timer1 at 10 ms
  virtual void StopClock() = 0;
  virtual void AppendAboutToSystemMenu() = 0;

  // The window itself.
  virtual void SetTitle(const std::wstring& title) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetTopmost(bool topmost) = 0;
  virtual void SetLocalTimeText(const std::wstring& text) = 0;  // Label7
  virtual void SetWindowWidth(double outerWidthTwips) = 0;      // 2400 per column
  virtual void SetFrameLeft(double leftTwips) = 0;              // LSTFrame
  virtual void SetBusyPointer(bool busy) = 0;
  virtual void MakeOpaque() = 0;
  virtual void MakeTranslucent(uint8_t alpha) = 0;
  virtual void Close() = 0;  // as the close box does

  // Pane windows, by pane index. A created pane window stays hidden until the grid places it.
  virtual void CreatePaneWindow(int index, DisplayControl& pane) = 0;
  virtual void DestroyPaneWindow(int index) = 0;  // hides, then destroys
  // Places and shows every pane window at once, in focus order: the whole grid as it now stands.
  virtual void PlacePanes(const std::vector<PanePlace>& grid) = 0;

  // Menu states, as the rules keep them, and the tray icon.
  virtual void SetMenuChecked(MenuItem item, bool checked) = 0;
  virtual void SetMenuEnabled(MenuItem item, bool enabled) = 0;
  virtual bool TrayAdd() = 0;  // false when the icon is not in the tray afterwards
  virtual void TrayRemove() = 0;
  // Returns when the menu has closed, with the command chosen from it, if any.
  virtual std::optional<MenuCommand> ShowFileMenuAsPopup() = 0;
  virtual void FocusWindow() = 0;

  // Other windows and the outside world.
  virtual void ShowAbout() = 0;
  virtual void ShowOptions() = 0;
  virtual void OpenHelp() = 0;
  virtual void OpenUpdatePage() = 0;

  // The "Plan a Time" window: opened (or brought to the front), and closed, which ends planning.
  virtual void ShowPlanner() = 0;
  virtual void ClosePlanner() = 0;
  // Puts the times the panes show on the clipboard.
  virtual void CopyAllTimes() = 0;
};

}  // namespace worldial
