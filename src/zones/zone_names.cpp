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

int ShownMinutesEast(const TimeZoneRule& zone) {
  const std::wstring& name = zone.displayName;
  if (name.starts_with(L"(UTC)")) return 0;
  const auto digit = [&](std::size_t at) { return at < name.size() && name[at] >= L'0' && name[at] <= L'9'; };
  // "(UTC", a sign, two digits of hours, ":", two digits of minutes, ")".
  if (name.starts_with(L"(UTC") && name.size() > 10 && (name[4] == L'+' || name[4] == L'-') && digit(5) && digit(6) &&
      name[7] == L':' && digit(8) && digit(9) && name[10] == L')') {
    const int minutes = ((name[5] - L'0') * 10 + (name[6] - L'0')) * 60 + (name[8] - L'0') * 10 + (name[9] - L'0');
    return name[4] == L'-' ? -minutes : minutes;
  }
  return -zone.bias;
}

std::wstring CityPart(const std::wstring& displayName) {
  const std::wstring name = Trimmed(displayName);
  const auto close = name.find(L')');
  if (name.rfind(L"(UTC", 0) != 0 || close == std::wstring::npos) return name;
  return Trimmed(name.substr(close + 1));
}

std::vector<TimeZoneRule> InListOrder(std::vector<TimeZoneRule> zones) {
  struct Entry {
    int minutesEast;
    std::wstring foldedName;
    TimeZoneRule zone;
  };
  std::vector<Entry> entries;
  entries.reserve(zones.size());
  for (TimeZoneRule& zone : zones) {
    std::wstring folded = zone.displayName;
    std::transform(folded.begin(), folded.end(), folded.begin(), Folded);
    entries.push_back({ShownMinutesEast(zone), std::move(folded), std::move(zone)});
  }
  // Names that differ only in case keep an order of their own.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.minutesEast != b.minutesEast) return a.minutesEast < b.minutesEast;
    if (a.foldedName != b.foldedName) return a.foldedName < b.foldedName;
    return a.zone.displayName < b.zone.displayName;
  });
  zones.clear();
  for (Entry& entry : entries) zones.push_back(std::move(entry.zone));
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
