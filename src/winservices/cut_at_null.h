// Text read from a fixed-size buffer ends at its first NUL character.
#pragma once

#include <string>
#include <string_view>

namespace worldial {

// The part of the text before its first NUL; the whole text when it holds none.
std::wstring CutAtNull(std::wstring_view text);

}  // namespace worldial
