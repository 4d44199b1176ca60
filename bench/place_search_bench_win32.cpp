// One keystroke in the Time Zone dialog, measured under Wine: the search over the whole table of
// places with its ranking, beside the list box's own refill with what it found (redrawing off, as
// the dialog does). Also the first search, which folds the table once, and whether the table was
// touched before any search (the working set grows by it only at the first search: start-up and the
// clock tick never read it).
// Prints a table; run: wine build/windows/bench/PlaceSearchBench.exe
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "zones/zone_catalogue_win32.h"
#include "zones/zone_names.h"
#include "zones/zone_search.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

size_t WorkingSetKb() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return counters.WorkingSetSize / 1024;
}

void Refill(HWND list, const std::vector<worldial::ZoneSearchItem>& items) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const auto& item : items) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

int wmain() {
  const std::vector<worldial::TimeZoneRule> zones = worldial::InListOrder(worldial::SystemZoneCatalogue().Zones());
  HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0, 400, 300, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  const size_t before = WorkingSetKb();
  const auto firstStart = Clock::now();
  worldial::SearchZonesAndPlaces(zones, L"t");
  const double first = Microseconds(Clock::now() - firstStart);
  std::printf("zones on this system: %zu; first search (folds the table once): %.0f us\n", zones.size(), first);
  std::printf("working set before any search %zu KB, after the first %zu KB: the table is read only then\n\n", before,
              WorkingSetKb());
  std::printf("| typed | items | search (us, median of 200) | list refill (us, median of 20) |\n|---|---|---|---|\n");
  for (const wchar_t* typed :
       {L"t", L"to", L"toronto", L"s", L"san fr", L"sao paulo", L"springfield", L"canada", L"+5:30", L"xqzzyv", L""}) {
    std::vector<double> searches;
    std::vector<worldial::ZoneSearchItem> items;
    for (int i = 0; i < 200; ++i) {
      const auto start = Clock::now();
      items = worldial::SearchZonesAndPlaces(zones, typed);
      searches.push_back(Microseconds(Clock::now() - start));
    }
    std::vector<double> refills;
    for (int i = 0; i < 20; ++i) {
      const auto start = Clock::now();
      Refill(list, items);
      refills.push_back(Microseconds(Clock::now() - start));
    }
    std::nth_element(searches.begin(), searches.begin() + 100, searches.end());
    std::nth_element(refills.begin(), refills.begin() + 10, refills.end());
    std::printf("| \"%ls\" | %zu | %.0f | %.0f |\n", typed, items.size(), searches[100], refills[10]);
  }
  DestroyWindow(list);
  return 0;
}
