#include "places/place_search.h"

#include <string>

#include "places/place_table.h"
#include "places/place_text.h"

namespace worldial {
namespace {

// The folded texts of the table, made on the first search and kept while the program runs.
struct FoldedTable {
  std::vector<std::string> names;      // by place: the name and its other names, one after another
  std::vector<std::string> provinces;  // by place: its province and its country
};

const FoldedTable& Folded() {
  static const FoldedTable table = [] {
    FoldedTable folded;
    folded.names.reserve(PlaceCount());
    folded.provinces.reserve(PlaceCount());
    for (size_t i = 0; i < PlaceCount(); ++i) {
      const PlaceRecord place = Place(i);
      folded.names.push_back(FoldedForSearch(place.name));
      std::string where = FoldedForSearch(place.province);
      where += " / ";
      where += FoldedForSearch(place.countryName);
      folded.provinces.push_back(std::move(where));
    }
    for (const PlaceAlias& alias : PlaceAliases()) {
      folded.names[alias.place] += " / ";
      folded.names[alias.place] += FoldedForSearch(alias.name);
    }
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
  std::vector<size_t> byName;
  std::vector<size_t> byWhere;
  for (size_t i = 0; i < table.names.size() && byName.size() < kMostPlacesListed; ++i) {
    bool allInName = true;
    bool all = true;
    for (const std::string& word : words) {
      if (StartsAWord(table.names[i], word)) continue;
      allInName = false;
      if (!StartsAWord(table.provinces[i], word)) {
        all = false;
        break;
      }
    }
    if (allInName) {
      byName.push_back(i);
    } else if (all && byWhere.size() < kMostPlacesListed) {
      byWhere.push_back(i);
    }
  }
  byName.insert(byName.end(), byWhere.begin(), byWhere.end());
  if (byName.size() > kMostPlacesListed) byName.resize(kMostPlacesListed);
  return byName;
}

}  // namespace worldial
