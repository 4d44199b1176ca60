// What the main window's rules ask of the real window. Lengths are in twips.
#pragma once

#include <cstdint>
#include <string>

#include "pane/display_control.h"

namespace worldial {

enum class MenuItem { ShowCheck, Topmost };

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
  virtual bool IsVisible() const = 0;
  virtual void SetTopmost(bool topmost) = 0;
  virtual void SetLocalTimeText(const std::wstring& text) = 0;  // Label7
  virtual void SetWindowWidth(double outerWidthTwips) = 0;      // 2400 per column
  virtual void SetFrameLeft(double leftTwips) = 0;              // LSTFrame
  virtual void SetBusyPointer(bool busy) = 0;
  virtual void MakeOpaque() = 0;
  virtual void MakeTranslucent(uint8_t alpha) = 0;

  // While the grid is built or changed, the window may hold back placing, stacking, showing and
  // repainting the panes until the matching EndPaneLayout, and do it once then. Calls nest.
  virtual void BeginPaneLayout() = 0;
  virtual void EndPaneLayout() = 0;

  // Pane windows, by pane index. A created pane window is hidden at pane 0's place.
  virtual void CreatePaneWindow(int index, DisplayControl& pane) = 0;
  virtual void DestroyPaneWindow(int index) = 0;  // hides, then destroys
  virtual void SetPaneTop(int index, double topTwips) = 0;
  virtual void SetPaneLeft(int index, double leftTwips) = 0;
  virtual void SetPaneFocusPosition(int index, int position) = 0;
  virtual void ShowPane(int index) = 0;

  // Menu states and the tray icon.
  virtual void SetMenuChecked(MenuItem item, bool checked) = 0;
  virtual bool IsMenuChecked(MenuItem item) const = 0;
  virtual void SetMenuEnabled(MenuItem item, bool enabled) = 0;
  virtual bool TrayAdd() = 0;  // false when the icon is not in the tray afterwards
  virtual void TrayRemove() = 0;
  virtual void ShowFileMenuAsPopup() = 0;  // returns when the menu has closed and its chosen command has run
  virtual void FocusWindow() = 0;

  // Other windows and the outside world.
  virtual void ShowAbout() = 0;
  virtual void ShowOptions() = 0;
  virtual void OpenHelp() = 0;
  virtual void OpenUpdatePage() = 0;
};

}  // namespace worldial
