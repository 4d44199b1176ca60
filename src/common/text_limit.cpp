/*
 * Shortens a text only between whole characters: at limit 3, "ab" plus a surrogate pair gives
 * "ab".
 */
#include "common/text_limit.h"

namespace worldial {
std::wstring_view CutToLimit(std::wstring_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  if (limit > 0 && IsHighSurrogate(CodeUnit(text[limit - 1])) && IsLowSurrogate(CodeUnit(text[limit]))) --limit;
  return text.substr(0, limit);
}

}  // namespace worldial
