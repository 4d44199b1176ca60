// What a screen reader calls each of a pane's boxes and spinners: the pane's title, then the
// field, so that twelve hour boxes stay apart ("Tokyo, hour offset").
#pragma once

#include <string>
#include <string_view>

namespace worldial {

enum class PaneField { Title, HourOffset, MinuteOffset };

// A title of spaces only names nothing: the field alone is the name then ("Hour offset").
std::wstring PaneFieldName(std::wstring_view title, PaneField field);

}  // namespace worldial
