/*
 * Joins a pane's title, stripped of its outer spaces, to fixed words for the field.
 */
#include "pane/pane_field_names.h"

namespace worldial {
namespace {

std::wstring_view FieldWords(PaneField field) {
  switch (field) {
    case PaneField::Title:
      return L"title";
    case PaneField::HourOffset:
      return L"hour offset";
    case PaneField::MinuteOffset:
      return L"minute offset";
  }
  return {};
}

}  // namespace

std::wstring PaneFieldName(std::wstring_view title, PaneField field) {
  const auto first = title.find_first_not_of(L' ');
  std::wstring name(FieldWords(field));
  if (first == std::wstring_view::npos) {
    // The field words begin with a lower-case ASCII letter, so this shift turns "title" into
    // "Title"; an empty name would have no first letter to change.
    name[0] = static_cast<wchar_t>(name[0] - L'a' + L'A');
    return name;
  }
  const auto last = title.find_last_not_of(L' ');
  return std::wstring(title.substr(first, last - first + 1)) + L", " + name;
}

}  // namespace worldial
