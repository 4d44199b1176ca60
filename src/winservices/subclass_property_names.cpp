/*
 * Builds decimal property names that tie each entry to a window and, where needed, a message and
 * position, and recognises a window's names again by their leading number.
 */
#include "winservices/subclass_property_names.h"

#include <iterator>

namespace worldial::SubclassProperty {

std::wstring OldWindowProc(int32_t window) { return std::to_wstring(window); }

std::wstring AttachmentCount(int32_t window) { return L"C" + std::to_wstring(window); }

std::wstring ClientCount(int32_t window, int32_t message) {
  return std::to_wstring(window) + L"#" + std::to_wstring(message) + L"C";
}

std::wstring Client(int32_t window, int32_t message, int32_t position) {
  return std::to_wstring(window) + L"#" + std::to_wstring(message) + L"#" + std::to_wstring(position);
}

bool BelongsToWindow(std::wstring_view name, int32_t window) {
  // Read while the system enumerates a window's properties: the window's number is written into a
  // buffer of its own, never into allocated memory.
  wchar_t digits[12];  // "-2147483648"
  std::size_t start = std::size(digits);
  // Widened to 64 bits before negating, because -2147483648 has no positive 32-bit counterpart.
  auto magnitude = static_cast<uint32_t>(window < 0 ? -static_cast<int64_t>(window) : window);
  do {
    digits[--start] = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (window < 0) digits[--start] = L'-';
  const std::wstring_view number(digits + start, std::size(digits) - start);

  // The count's name is the one form that starts with C, so the rest must equal the number
  // exactly.
  if (name.starts_with(L'C')) return name.substr(1) == number;
  if (!name.starts_with(number)) return false;
  const std::wstring_view rest = name.substr(number.size());
  // The number must end here or at a #: for window 12, "123#5" leaves "3#5" and is refused.
  return rest.empty() || rest.starts_with(L'#');
}

}  // namespace worldial::SubclassProperty
