// Key and paste filters of a pane's offset boxes: a refused character never reaches the box.
#pragma once

#include <windows.h>

namespace worldial {

enum class OffsetBox { Hour, Minute };

// Subclasses `edit` for the life of the window: typed characters that the box's key filter
// refuses are dropped, and a paste (menu, Ctrl+V, Shift+Insert) is dropped whole when the
// clipboard text holds any character the box refuses.
void FilterOffsetEdit(HWND edit, OffsetBox box);

}  // namespace worldial
