#include "places/place_search.h"

#include <string>

#include "places/place_table.h"
#include "places/place_text.h"

namespace worldial {
namespace {

// The folded texts of the table in one buffer, made on the first search and kept while the program
// runs: for each place its name and other names, then its province and country, so that a search
// is one pass over contiguous text.
struct FoldedTable {
  std::string text;
  std::vector<size_t> start;    // by place, where its text starts; one more entry for the end
  std::vector<size_t> nameEnd;  // by place, where its names end and its province begins
};

const FoldedTable& Folded() {
  static const FoldedTable table = [] {
    std::vector<std::string> otherNames(PlaceCount());
    for (const PlaceAlias& alias : PlaceAliases()) otherNames[alias.place] += " / " + FoldedForSearch(alias.name);
    FoldedTable folded;
    for (size_t i = 0; i < PlaceCount(); ++i) {
      const PlaceRecord place = Place(i);
      folded.start.push_back(folded.text.size());
      folded.text += FoldedForSearch(place.name) + otherNames[i];
      folded.nameEnd.push_back(folded.text.size());
      folded.text += " | " + FoldedForSearch(place.province) + " / " + FoldedForSearch(place.countryName) + "\n";
    }
    folded.start.push_back(folded.text.size());
    return folded;
  }();
  return table;
}

std::vector<std::string> Words(const std::string& folded) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : folded) {
    const bool inWord = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
    if (inWord) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

std::vector<size_t> FindPlaces(std::wstring_view text) {
  const std::vector<std::string> words = Words(FoldedForSearch(text));
  if (words.empty()) return {};
  const FoldedTable& table = Folded();
  const std::string_view all(table.text);
  std::vector<size_t> byName;
  std::vector<size_t> byWhere;
  // The first word's hits lead to the places to look at, in the table's order; each place is looked
  // at once, whatever else the word hits in it.
  size_t place = 0;
  for (size_t at = all.find(words.front()); at != std::string_view::npos && byName.size() < kMostPlacesListed;
       at = all.find(words.front(), table.start[place + 1])) {
    while (table.start[place + 1] <= at) ++place;
    const std::string_view names = all.substr(table.start[place], table.nameEnd[place] - table.start[place]);
    const std::string_view whole = all.substr(table.start[place], table.start[place + 1] - table.start[place]);
    bool allInName = true;
    bool allFound = true;
    for (const std::string& word : words) {
      if (StartsAWord(names, word)) continue;
      allInName = false;
      if (!StartsAWord(whole, word)) {
        allFound = false;
        break;
      }
    }
    if (allInName) {
      byName.push_back(place);
    } else if (allFound && byWhere.size() < kMostPlacesListed) {
      byWhere.push_back(place);
    }
    if (place + 1 == PlaceCount()) break;
  }
  byName.insert(byName.end(), byWhere.begin(), byWhere.end());
  if (byName.size() > kMostPlacesListed) byName.resize(kMostPlacesListed);
  return byName;
}

}  // namespace worldial
