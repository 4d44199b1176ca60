// The Win32 window of one time pane: its controls mirror a DisplayControl and forward the user's
// edits and arrow clicks to it.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wingui/control_table_win32.h"
#include "wingui/window_base_win32.h"
#include "pane/display_control.h"
#include "pane/pane_control_ids.h"

namespace worldial {

// The short marks a pane can show on lines of their own near its time.
enum class PaneMark { WorkingHours, ClockChange };

class PaneWindow final : public WindowBase, public PaneObserver {
 public:
  // Creates the pane as a hidden child of `parent` at (0,0), 2295x1335 twips at `dpi`, bound to
  // `model`, which must outlive this window. The pane window observes the model for its life.
  PaneWindow(HWND parent, DisplayControl& model, int dpi);
  ~PaneWindow() override;

  // Lays the pane out again at `dpi`: its size, its controls and their font.
  void Rescale(int dpi);

  // Writes the model into the controls, touching only those that show something else. What the
  // controls show is known here, so a tick that changes the time writes the time label alone.
  void PaneChanged() override;

  // Who shows the pane's menu (on a right-click, Shift+F10 or the menu key), at a point on the screen.
  void SetMenuHandler(std::function<void(POINT)> handler) { menuHandler_ = std::move(handler); }

 private:
  // Shows `shown` as the pane's mark of that kind, or removes it when "". The pane's accessible name
  // (its frame's) is its title followed by what each mark says: `spoken`, or `shown` when `spoken`
  // is "". A mark's line is made when the first mark of its kind comes (a pane that never shows one
  // costs nothing), drawn in the system's colours like the pane's other texts.
  void SetMark(PaneMark kind, const std::wstring& shown, const std::wstring& spoken = L"");
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void SetUpControls();
  void NarrowOffsetMargins();
  void NameControls();
  void OnEditCommand(int id, WORD code);
  LRESULT OnNotify(const NMHDR& header, LPARAM lParam);
  void ShowPaneMenu(LPARAM screenPoint);
  void ShowFollowing(bool following);
  void ShowMark(PaneMark kind);
  void NameFrame();
  // The time label's tool tip: the notice of the followed zone's next change, "" for none.
  void ShowChangeNotice(const std::wstring& notice);
  void WriteBox(HWND edit, std::wstring& shown, const std::wstring& text);
  HWND Control(int id) const;

  // What the controls show: the texts as written or typed, the spinners' positions once written.
  struct Shown {
    std::wstring title, hourText, minuteText, timeLabel;
    std::optional<int16_t> hour, minute;
  };

  DisplayControl& model_;
  TwipsLayout layout_;
  // The controls in the order of the pane's control table, kept from their creation.
  std::vector<HWND> controls_;
  Shown shown_;
  // The box that has the keyboard focus, as its focus notices tell; none when no box has it.
  HWND focusedBox_ = nullptr;
  // True while PaneChanged writes the controls: the change notices that causes are not the user's.
  bool writing_ = false;
  bool showsFollowing_ = false;
  std::function<void(POINT)> menuHandler_;
  // The title the accessible names were made from.
  std::wstring namedTitle_;
  struct Mark {
    std::wstring shown, spoken;
  };
  std::array<Mark, 2> marks_;
  std::array<HWND, 2> markLines_{};         // each made with the first mark of its kind
  std::optional<std::wstring> namedFrame_;  // the frame's accessible name, once it has one of its own
  // The time label's tool tip, made with the first notice; a pop-up that the pane must destroy.
  UniqueWindow changeTip_;
  std::wstring shownNotice_;
};

}  // namespace worldial
