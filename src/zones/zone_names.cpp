#include "zones/zone_names.h"

#include <algorithm>

namespace worldial {
namespace {

std::wstring Trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// Lower case of the letters that zone names of the system's languages use. The C library's case
// mapping is no help here: in the "C" locale the Windows runtime maps only A to Z.
wchar_t Folded(wchar_t c) {
  if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<wchar_t>(c + 0x20);
  if (c == 0x178) return 0xFF;
  // Latin Extended-A pairs upper and lower case as even and odd, or as odd and even in two runs.
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && (c % 2 == 1) == oddUpper) {
    return static_cast<wchar_t>(c + 1);
  }
  if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) return static_cast<wchar_t>(c + 0x20);
  if (c >= 0x400 && c <= 0x40F) return static_cast<wchar_t>(c + 0x50);
  return c;
}

}  // namespace

std::wstring CityPart(const std::wstring& displayName) {
  const std::wstring name = Trimmed(displayName);
  const auto close = name.find(L')');
  if (name.rfind(L"(UTC", 0) != 0 || close == std::wstring::npos) return name;
  return Trimmed(name.substr(close + 1));
}

std::vector<TimeZoneRule> InListOrder(std::vector<TimeZoneRule> zones) {
  const auto folded = [](const std::wstring& name) {
    std::wstring result(name);
    std::transform(result.begin(), result.end(), result.begin(), Folded);
    return result;
  };
  // A larger bias lies further west. Names that differ only in case keep an order of their own.
  std::stable_sort(zones.begin(), zones.end(), [&](const TimeZoneRule& a, const TimeZoneRule& b) {
    if (a.bias != b.bias) return a.bias > b.bias;
    const std::wstring foldedA = folded(a.displayName);
    const std::wstring foldedB = folded(b.displayName);
    if (foldedA != foldedB) return foldedA < foldedB;
    return a.displayName < b.displayName;
  });
  return zones;
}

std::vector<size_t> FilterZones(const std::vector<TimeZoneRule>& zones, const std::wstring& text) {
  const auto sameLetter = [](wchar_t a, wchar_t b) { return Folded(a) == Folded(b); };
  std::vector<size_t> kept;
  for (size_t i = 0; i < zones.size(); ++i) {
    const std::wstring& name = zones[i].displayName;
    if (text.empty() || std::search(name.begin(), name.end(), text.begin(), text.end(), sameLetter) != name.end()) {
      kept.push_back(i);
    }
  }
  return kept;
}

}  // namespace worldial
