#include "winservices/subclass_property_names.h"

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
  const std::wstring messagePrefix = OldWindowProc(window) + L"#";
  return name == OldWindowProc(window) || name == AttachmentCount(window) || name.starts_with(messagePrefix);
}

}  // namespace worldial::SubclassProperty
