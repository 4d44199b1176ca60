// The program laid out at the DPI it runs at and after a change of DPI, and its dialogs inside the
// screen wherever the main window stands.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/twips.h"
#include "mainwindow/grid_geometry.h"
#include "pane/pane_control_ids.h"
#include "resources/resource_ids.h"
#include "settings/frm_options_win32.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr int kFrameId = 90;
constexpr int kLabel7Id = 91;
constexpr int kErrorExitButtonId = 1001;
// Lies under HKEY_CURRENT_USER; its LogPixels value holds the DPI that these tests change.
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

// A control's id and its place inside its pane. There are 1440 twips to an inch, so 15 make a
// pixel at 96 DPI: a width of 2295 is 153 pixels.
struct TwipsPlace {
  int id;
  double left, top, width, height;
};

// The pane's controls as its layout table gives them.
constexpr TwipsPlace kPanePlaces[] = {
    {pane_ids::kZoneTitle, 120, 0, 2055, 285},   {pane_ids::kHrText, 600, 960, 375, 285},
    {pane_ids::kMinText, 1680, 960, 375, 285},   {pane_ids::kTimeLabel, 200, 480, 1960, 375},
    {pane_ids::kHrUpDown, 360, 960, 255, 255},   {pane_ids::kMinUpDown, 1440, 960, 255, 255},
    {pane_ids::kMinLabel, 1200, 1005, 255, 255}, {pane_ids::kHrLabel, 120, 1005, 255, 255},
    {pane_ids::kFrame, 0, 0, 2295, 1335},
};

// Corner and size are converted apart and then added, because converting the right edge as a whole
// can round differently. At 144 DPI a left of 1005 and a width of 255 are 100.5 and 25.5 pixels,
// while their sum is exactly 126.
RECT PixelsOf(double left, double top, double width, double height, int dpi) {
  const int x = TwipsToPixels(left, dpi);
  const int y = TwipsToPixels(top, dpi);
  return {x, y, x + TwipsToPixels(width, dpi), y + TwipsToPixels(height, dpi)};
}

// The window's rectangle in the client coordinates of `parent`; a RECT is mapped as its two corner
// points. For a null window it keeps a size of zero, so a missing control shows up as a difference
// in LayoutFaults.
RECT RectIn(HWND window, HWND parent) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::wstring Describe(const RECT& r) {
  return L"(" + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L")-(" + std::to_wstring(r.right) + L"," +
         std::to_wstring(r.bottom) + L")";
}

// Every place where the running program's main window and panes differ from the twips layout at `dpi`.
std::vector<std::wstring> LayoutFaults(WorldialProcess& worldial, int dpi) {
  std::vector<std::wstring> faults;
  // Differences are collected instead of stopping at the first, so one failed run names every
  // misplaced window.
  const auto expect = [&](const std::wstring& what, const RECT& is, const RECT& wanted) {
    if (!EqualRect(&is, &wanted)) faults.push_back(what + L" at " + Describe(is) + L", not " + Describe(wanted));
  };
  HWND main = worldial.Main();
  const int panes = worldial.PaneCount();
  RECT client{};
  GetClientRect(main, &client);
  const double width = grid::WindowWidth(panes);
  expect(L"client area", client, PixelsOf(0, 0, grid::ClientWidth(width), grid::kClientHeight, dpi));
  // With one or two panes there is a single column, and the frame starts at the left edge.
  const double frameLeft = panes < 3 ? 0 : grid::FrameLeft(width);
  expect(L"frame", RectIn(GetDlgItem(main, kFrameId), main), PixelsOf(frameLeft, grid::kFrameTop, 2295, 855, dpi));
  expect(L"local time", RectIn(GetDlgItem(main, kLabel7Id), main),
         PixelsOf(frameLeft + 480, grid::kFrameTop + 360, 1215, 375, dpi));
  for (int i = 0; i < panes; ++i) {
    HWND pane = worldial.Pane(i);
    const std::wstring name = L"pane " + std::to_wstring(i);
    // Panes fill the grid column by column, even ones in the top row and odd ones below: pane 3
    // stands in column 3 / 2 = 1, bottom row.
    expect(name, RectIn(pane, main),
           PixelsOf(grid::kColumnPitch * (i / 2), i % 2 ? grid::kRowPitch : 0, 2295, 1335, dpi));
    for (const TwipsPlace& place : kPanePlaces) {
      expect(name + L" control " + std::to_wstring(place.id), RectIn(GetDlgItem(pane, place.id), pane),
             PixelsOf(place.left, place.top, place.width, place.height, dpi));
    }
  }
  return faults;
}

// The width of a text in the program's dialog font at `dpi`, measured here as the program measures it.
int TextWidth(const std::wstring& text, int dpi) {
  // A negative height asks for the character height without the internal leading. 8.25 points are
  // 11 pixels at 96 DPI; at 144 DPI they are 16.5, which lround takes to 17.
  HFONT font = CreateFontW(-static_cast<int>(std::lround(8.25 * dpi / 72.0)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // The font must be out of the device context before DeleteObject can delete it.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return extent.cx;
}

// The one-line labels of `dialog` too narrow for their text at `dpi`. A label two lines tall
// wraps by design.
std::vector<std::wstring> ClippedLabels(HWND dialog, int dpi) {
  std::vector<std::wstring> clipped;
  // 255 twips is the height of one line: 17 pixels at 96 DPI. The check below allows one pixel
  // more for rounding.
  const int lineHeight = TwipsToPixels(255, dpi);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    std::wstring text = WindowText(child);
    // SS_LEFT is zero, so the style has to be compared under its mask and cannot be tested as a
    // flag. Other static types, such as icons or centred texts, are passed over.
    if (ClassName(child) != L"Static" || (style & SS_TYPEMASK) != SS_LEFT || text.empty()) continue;
    RECT client{};
    GetClientRect(child, &client);
    if (client.bottom > lineHeight + 1) continue;
    // Without SS_NOPREFIX an ampersand marks the access key and is not drawn, so measuring it
    // would make the text seem too wide.
    if (!(style & SS_NOPREFIX)) std::erase(text, L'&');
    const int needed = TextWidth(text, dpi);
    if (client.right < needed) {
      clipped.push_back(L"\"" + text + L"\" " + std::to_wstring(client.right) + L" < " + std::to_wstring(needed));
    }
  }
  return clipped;
}

// Runs each test with the program's settings cleared and puts the user's DPI value back
// afterwards. Tests change the DPI through WriteDpi, before they start the program that is to take
// it.
class DpiLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    // Read before the test body runs, while the value is still the user's own.
    saved_ = ReadDpi();
  }
  void TearDown() override {
    if (saved_) {
      WriteDpi(*saved_);
    } else {
      // There was no value before the test, so it is deleted again; writing some default would
      // leave the user with a setting they never had.
      HKEY key = nullptr;
      if (RegOpenKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueW(key, L"LogPixels");
        RegCloseKey(key);
      }
    }
    ClearSettings();
  }

  // The DPI that programs started from now on take (Wine reads it at each start).
  static void WriteDpi(DWORD dpi) {
    HKEY key = nullptr;
    // Opens the key, or creates it when it is not there yet.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
    RegCloseKey(key);
  }
  static std::optional<DWORD> ReadDpi() {
    DWORD dpi = 0;
    DWORD size = sizeof(dpi);
    // Only a REG_DWORD is accepted; a missing value gives nothing.
    if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &dpi, &size) !=
        ERROR_SUCCESS) {
      return std::nullopt;
    }
    return dpi;
  }

  // The LogPixels value found by SetUp; empty when there was none, which makes TearDown delete the
  // value.
  std::optional<DWORD> saved_;
};

// Starts a new process for each DPI, since the value is taken at the start. Six panes make three
// columns, so the frame's offset from the left edge is checked as well.
TEST_F(DpiLayout, MainWindowAndPanesFollowTheTwipsLayoutAtTheDpiTheyStartAt) {
  for (const int dpi : {96, 120, 144, 192}) {
    WriteDpi(dpi);
    WriteSetting(L"NumPanes", L"6");
    WorldialProcess worldial;
    ASSERT_TRUE(worldial.Main()) << dpi;
    ASSERT_EQ(worldial.PaneCount(), 6);
    const auto faults = LayoutFaults(worldial, dpi);
    EXPECT_TRUE(faults.empty()) << dpi << " DPI: " << testing::PrintToString(faults);
    // The process has to end before the next round, so that two copies of the program do not run
    // side by side.
    worldial.Command(IDM_EXIT);
    EXPECT_TRUE(worldial.WaitForExit());
  }
}

// Checks three dialogs of a running program, then the error dialog, which needs a second process
// because it comes from a failed start.
TEST_F(DpiLayout, DialogLabelsShowTheirWholeText) {
  for (const int dpi : {96, 144, 192}) {
    WriteDpi(dpi);
    {
      WorldialProcess worldial;
      ASSERT_TRUE(worldial.Main()) << dpi;
      for (const auto& [command, caption] :
           {std::pair{IDM_ABOUT, L"About Worldial"}, {IDM_OPTIONS, L"Options"}, {IDM_PLAN_TIME, L"Plan a Time"}}) {
        // Posted, not sent: SendMessage returns only when the handler does, and for a modal dialog
        // that would be after it closes.
        PostMessageW(worldial.Main(), WM_COMMAND, command, 0);
        HWND dialog = worldial.WaitForDialog(caption);
        ASSERT_TRUE(dialog) << dpi;
        const auto clipped = ClippedLabels(dialog, dpi);
        EXPECT_TRUE(clipped.empty()) << dpi << " DPI, " << testing::PrintToString(std::wstring(caption)) << ": "
                                     << testing::PrintToString(clipped);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        // The next command waits until this dialog is gone, so dialogs are opened one at a time.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
      }
      worldial.Command(IDM_EXIT);
      EXPECT_TRUE(worldial.WaitForExit());
    }
    // A pane count the program cannot read brings the error dialog up at start-up.
    WriteSetting(L"NumPanes", L"abc");
    WorldialProcess failing;
    HWND dialog = failing.WaitForDialog(L"Worldial Program Error", 30s);
    ASSERT_TRUE(dialog) << dpi;
    const auto clipped = ClippedLabels(dialog, dpi);
    EXPECT_TRUE(clipped.empty()) << dpi << " DPI, error dialog: " << testing::PrintToString(clipped);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kErrorExitButtonId, BN_CLICKED), 0);
    EXPECT_TRUE(failing.WaitForExit());
    // Removes the unreadable pane count, or the next round's first process would fail to start as
    // well.
    ClearSettings();
  }
}

// WM_DPICHANGED carries a pointer to the suggested rectangle: it is written into the program's
// own memory, as the system would.
class RemoteRect {
 public:
  // The handle needs the rights for memory operations and writing, and stays the caller's: it must
  // remain open until this object is destroyed. If the allocation fails, Address() gives 0.
  RemoteRect(HANDLE process, const RECT& rect) : process_(process) {
    memory_ = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (memory_) WriteProcessMemory(process, memory_, &rect, sizeof(rect), nullptr);
  }
  ~RemoteRect() {
    // MEM_RELEASE requires a size of 0 and frees the whole allocation.
    if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
  }
  // A copy would free the same remote memory a second time.
  RemoteRect(const RemoteRect&) = delete;
  RemoteRect& operator=(const RemoteRect&) = delete;
  LPARAM Address() const { return reinterpret_cast<LPARAM>(memory_); }

 private:
  HANDLE process_;
  void* memory_ = nullptr;
};

// Changes the DPI of a program that is already running, checks its corner and layout, then adds
// panes to see that they take the new DPI too.
TEST_F(DpiLayout, DpiChangeLaysTheRunningProgramOutAgain) {
  WriteDpi(96);
  WriteSetting(L"NumPanes", L"6");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  // Confirms the layout at 96 DPI first, so that later differences can only come from the change.
  ASSERT_TRUE(LayoutFaults(worldial, 96).empty());

  // The system suggests a rectangle that keeps the window's corner and scales its size; the
  // program takes the corner and fits its size to the grid.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, worldial.Id());
  ASSERT_TRUE(process);
  const RECT suggested{40, 30, 40 + 700, 30 + 500};
  {
    RemoteRect remote(process, suggested);
    ASSERT_NE(remote.Address(), 0);
    // Sent, so the call returns only after the program has handled the message; the rectangle is
    // freed at the end of this block. Both words of wParam carry the new DPI, across and down.
    SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(144, 144), remote.Address());
  }
  CloseHandle(process);

  RECT window{};
  GetWindowRect(main, &window);
  // Only the corner is compared with the suggestion. The size is covered by LayoutFaults, which
  // expects the grid's own client area at 144 DPI.
  EXPECT_EQ(window.left, suggested.left);
  EXPECT_EQ(window.top, suggested.top);
  const auto faults = LayoutFaults(worldial, 144);
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);

  // Panes added afterwards come at the new DPI too.
  PostMessageW(main, WM_COMMAND, IDM_OPTIONS, 0);
  HWND options = worldial.WaitForDialog(L"Options");
  ASSERT_TRUE(options);
  HWND combo = GetDlgItem(options, options_ids::kCombo1);
  SendMessageW(combo, CB_SETCURSEL, 7, 0);
  // CB_SETCURSEL does not notify the parent, so the change is announced by hand as a user's choice
  // would be. Index 7 stands for eight panes, which adds a fourth column.
  SendMessageW(options, WM_COMMAND, MAKEWPARAM(options_ids::kCombo1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  SendMessageW(options, WM_COMMAND, MAKEWPARAM(options_ids::kCmdOK, BN_CLICKED), 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }));
  ASSERT_EQ(worldial.PaneCount(), 8);
  const auto grown = LayoutFaults(worldial, 144);
  EXPECT_TRUE(grown.empty()) << testing::PrintToString(grown);
  worldial.Command(IDM_EXIT);
  EXPECT_TRUE(worldial.WaitForExit());
}

// Adds the work area to the DPI fixture, whose set-up and clean-up also serve these tests.
class DialogPlacement : public DpiLayout {
 protected:
  // The work area of the main window's monitor.
  static RECT WorkAreaOf(HWND main) {
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the structure's size is filled in first.
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitor);
    // The work area leaves out the taskbar and docked bars, unlike the monitor's full rectangle.
    return monitor.rcWork;
  }
};

// Moves a one-pane window to the edges of the work area and partly beyond them, and opens each
// dialog at every stop. The program stays the same throughout, so each dialog is also placed
// repeatedly by one process.
TEST_F(DialogPlacement, DialogsLieInsideTheWorkAreaWhereverTheMainWindowStands) {
  WriteSetting(L"NumPanes", L"1");
  WorldialProcess worldial;
  HWND main = worldial.Main();
  ASSERT_TRUE(main);
  const RECT work = WorkAreaOf(main);
  RECT own{};
  GetWindowRect(main, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const struct {
    const char* where;
    POINT corner;
  } places[] = {
      {"at the left edge", {work.left, work.top + 200}},
      {"partly off the left edge", {work.left - width / 2, work.top + 200}},
      {"at the right edge", {work.right - width, work.top + 200}},
      {"partly off the right edge", {work.right - width / 2, work.top + 200}},
      {"at the bottom", {work.left + 400, work.bottom - height}},
      {"partly below the bottom", {work.left + 400, work.bottom - height / 3}},
      {"in the bottom right corner", {work.right - width, work.bottom - height}},
  };
  for (const auto& place : places) {
    // SWP_NOSIZE makes the zero width and height count for nothing: the window only moves.
    SetWindowPos(main, nullptr, place.corner.x, place.corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const auto& [command, caption] :
         {std::pair{IDM_ABOUT, L"About Worldial"}, {IDM_OPTIONS, L"Options"}, {IDM_PLAN_TIME, L"Plan a Time"}}) {
      PostMessageW(main, WM_COMMAND, command, 0);
      HWND dialog = worldial.WaitForDialog(caption);
      ASSERT_TRUE(dialog) << place.where;
      RECT rect{};
      GetWindowRect(dialog, &rect);
      RECT inside{};
      // The common part equals the dialog's own rectangle only if the dialog lies wholly inside;
      // any part outside makes it smaller.
      IntersectRect(&inside, &rect, &work);
      EXPECT_TRUE(EqualRect(&inside, &rect)) << testing::PrintToString(std::wstring(caption)) << " " << place.where
                                             << ": " << Describe(rect) << " in " << Describe(work);
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    }
  }
  worldial.Command(IDM_EXIT);
  EXPECT_TRUE(worldial.WaitForExit());
}

// Twelve panes, the main window centred on the screen, at its right edge and in its top right corner:
// the planner covers none of the main window where the work area has room beside, below or above
// it; otherwise (at 144 DPI, where the panes are wider than the screen, and centred) no more than
// the three panes it cannot help reaching over, and not the local time.
TEST_F(DialogPlacement, ThePlannerCoversNoneOfTheMainWindowWhereItHasRoomAndOtherwiseTheFewestPanes) {
  WriteSetting(L"NumPanes", L"12");
  for (const int dpi : {96, 144}) {
    WriteDpi(dpi);
    WorldialProcess worldial;
    HWND main = worldial.Main();
    ASSERT_TRUE(main) << dpi;
    ASSERT_EQ(worldial.PaneCount(), 12);
    const RECT work = WorkAreaOf(main);
    RECT own{};
    GetWindowRect(main, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // The top that centres the window vertically in the work area.
    const int middle = work.top + (work.bottom - work.top - height) / 2;
    const struct {
      const wchar_t* where;
      POINT corner;
    } places[] = {
        {L"centred", {work.left + (work.right - work.left - width) / 2, middle}},
        {L"at the right edge", {work.right - width, middle}},
        {L"in the top right corner", {work.right - width, work.top}},
    };
    for (const auto& place : places) {
      SetWindowPos(main, nullptr, place.corner.x, place.corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      // Read again because the window has moved; the checks below use where it really stands.
      GetWindowRect(main, &own);
      worldial.Command(IDM_PLAN_TIME);
      HWND planner = worldial.WaitForDialog(L"Plan a Time");
      ASSERT_TRUE(planner) << dpi << " DPI, " << std::wstring(place.where);
      RECT placed{};
      GetWindowRect(planner, &placed);
      const std::wstring context = std::to_wstring(dpi) + L" DPI, " + place.where + L": " + Describe(placed) +
                                   L" beside " + Describe(own) + L" in " + Describe(work);
      RECT inside{};
      IntersectRect(&inside, &placed, &work);
      EXPECT_TRUE(EqualRect(&inside, &placed)) << context;
      const auto covers = [&](HWND control) {
        RECT rect{};
        GetWindowRect(control, &rect);
        RECT common{};
        // IntersectRect reports an overlap only if it has an area, so windows that merely share an
        // edge do not count as covering.
        return IntersectRect(&common, &rect, &placed) != FALSE;
      };
      const int plannerWidth = placed.right - placed.left, plannerHeight = placed.bottom - placed.top;
      // Room on a single side is enough, and an exact fit counts. The size is the planner's own as
      // shown, so it follows the DPI.
      const bool room = own.left - work.left >= plannerWidth || work.right - own.right >= plannerWidth ||
                        own.top - work.top >= plannerHeight || work.bottom - own.bottom >= plannerHeight;
      if (room) {
        EXPECT_FALSE(covers(main)) << context;
      } else {
        EXPECT_FALSE(covers(GetDlgItem(main, kFrameId))) << context;
        int covered = 0;
        // The panes' control ids run on from kFirstPane, one for each pane.
        for (int i = 0; i < 12; ++i) covered += covers(GetDlgItem(main, pane_ids::kFirstPane + i)) ? 1 : 0;
        // The planner, with its day strip taller than the main window, stands over both rows of panes
        // wherever it goes: at best over the few columns that the room beside the window leaves it.
        RECT pane{};
        GetWindowRect(GetDlgItem(main, pane_ids::kFirstPane), &pane);
        // Both differences are negative when the main window reaches past both sides of the work
        // area; the room is then 0.
        const int besideRoom = std::max<int>(0, std::max(own.left - work.left, work.right - own.right));
        // The width of the planner that finds no room beside the window and so has to lie over it.
        const int overlap = std::max(0, plannerWidth - besideRoom);
        // At least 1, since it divides below.
        const int paneWidth = std::max<int>(1, pane.right - pane.left);
        // The overlap is rounded up to whole columns of two panes each, and three panes are
        // allowed in any case. With panes 153 wide, an overlap of 300 gives (300 + 152) / 153 = 2
        // columns, so up to 4 panes; an overlap of 100 gives 1 column, and the limit stays 3.
        EXPECT_LE(covered, std::max(3, 2 * ((overlap + paneWidth - 1) / paneWidth))) << context;
      }
      PostMessageW(planner, WM_COMMAND, IDCANCEL, 0);
      // The planner must be gone before the window moves on, or the next WaitForDialog could find
      // the old one.
      ASSERT_TRUE(WaitUntil([&] { return !IsWindow(planner); }));
    }
    worldial.Command(IDM_EXIT);
    EXPECT_TRUE(worldial.WaitForExit());
  }
}

}  // namespace
}  // namespace worldial::e2e
