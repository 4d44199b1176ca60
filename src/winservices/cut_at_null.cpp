/*
 * Copies text up to its first NUL; find's npos keeps everything.
 */
#include "winservices/cut_at_null.h"

namespace worldial {

std::wstring CutAtNull(std::wstring_view text) { return std::wstring(text.substr(0, text.find(L'\0'))); }

}  // namespace worldial
