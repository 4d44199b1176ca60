// The times as text for the clipboard: one line for the local time and one per pane, in display
// order, "Tokyo: Thu 18/12/2026 17:05 (UTC+09:00)", in the user's locale formats.
#pragma once

#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "planner/planned_times.h"

namespace worldial {

// The title of the local time's line: the frame's own caption.
inline constexpr wchar_t kLocalTimeTitle[] = L"Local System Time";

struct CopiedLine {
  std::wstring title;
  ShownTime shown;
};

// Each line: title, ": ", abbreviated day name, short date, time without seconds, the offset from
// UTC in brackets, then CR LF. A line break or other control character in a title becomes a space,
// so that every pane keeps one line.
std::wstring CopiedTimesText(const std::vector<CopiedLine>& lines, const LocaleFormats& formats);

}  // namespace worldial
