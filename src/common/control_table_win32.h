// Child controls described by a table in twips and created in one go, with their tool tips.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "common/twips.h"

namespace worldial {

struct ControlSpec {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;  // besides WS_CHILD
  DWORD exStyle;
  TwipsRect rect;
  int id;
  const wchar_t* toolTip = nullptr;  // none when null
};

// Creates the table's controls on `parent` in table order, which is also their tab and z-order,
// at their twips places for `dpi` and with `font`, and returns them in table order. The controls
// with a tool tip share one tool tip window, owned by `parent` and destroyed with it.
std::vector<HWND> CreateControls(HWND parent, std::span<const ControlSpec> table, int dpi, HFONT font);

}  // namespace worldial
