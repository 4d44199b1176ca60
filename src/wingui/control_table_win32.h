// Child controls described by a table in twips, created in one go with their tool tips, and laid
// out from the same table again whenever the window's DPI changes.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "common/twips.h"
#include "wingui/unique_handle_win32.h"

namespace worldial {

// The program's dialog font ("MS Sans Serif" 8.25 point) at a DPI, plain, bold or as links show it.
enum class ControlFont { Normal, Bold, Link };

UniqueFont CreateDialogFont(int dpi, bool bold = false, bool underline = false);

// The height a drop-down list box is given is that of its dropped list: makes room there for `rows`
// entries, at the control's present font. Again after every new layout.
void SizeDroppedList(HWND combo, int rows);

// A tool tip window for the controls of `parent`. A pop-up: the top-level window above `parent` owns it.
HWND CreateToolTipWindow(HWND parent);
// Shows `text` as the tool tip of `control`, a child of `parent`; TTM_UPDATETIPTEXTW changes it.
void AddToolTip(HWND toolTips, HWND parent, HWND control, const wchar_t* text);

struct ControlSpec {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;  // besides WS_CHILD
  DWORD exStyle;
  TwipsRect rect;
  int id;
  const wchar_t* toolTip = nullptr;  // none when null
  ControlFont font = ControlFont::Normal;
};

// The controls of one window as laid out at one DPI: their places in twips and their fonts, which
// the layout makes when a control first needs one and keeps while the controls use them.
class TwipsLayout {
 public:
  explicit TwipsLayout(int dpi = 96) : dpi_(dpi) {}

  HFONT Font(ControlFont kind);

  // Creates the table's controls on `parent` in table order, which is also their tab and z-order,
  // where they belong and with their fonts, and returns them in table order. The controls with a
  // tool tip share one tool tip window, owned by `parent` and destroyed with it. Frames (group
  // boxes) are drawn without the visual theme, so that their captions take the colours `parent`
  // gives its texts, as every other text on the face does.
  std::vector<HWND> Add(HWND parent, std::span<const ControlSpec> table);
  // Lays every control out again at `dpi`, with fonts made for it.
  void Rescale(HWND parent, int dpi);

 private:
  struct Place {
    HWND control;
    TwipsRect rect;
    ControlFont font;
    std::wstring labelText;  // as a one-line label draws it; empty for other controls
  };
  // Every one-line label grows to its text where it has room.
  void FitLabels(HWND parent);

  int dpi_;
  UniqueFont fonts_[3];
  std::vector<Place> places_;
};

}  // namespace worldial
