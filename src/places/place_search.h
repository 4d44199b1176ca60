// Finding places by name as the user types: every word typed starts a word of the place's name, one
// of its other names, its province or its country, accents and case aside ("sao pa" finds
// "São Paulo"). Places whose name holds every word come first, then the rest; each group in the
// table's order, most populous first.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace worldial {

// At most this many places are listed: typing one more letter narrows the rest.
inline constexpr size_t kMostPlacesListed = 300;

// The positions in the table of the places the text finds, best first; none for a text without a
// letter or digit.
std::vector<size_t> FindPlaces(std::wstring_view text);

}  // namespace worldial
