// What the two twelve-pane reference programs share: Worldial's main window with its menu, the local
// time frame and twelve panes, created once by Worldial's own pane window and filled once, with the
// clock's 10 ms timer.
#include "twelve_panes_window_win32.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wingui/dpi_win32.h"
#include "wingui/local_clock_win32.h"
#include "wingui/dialog_base_win32.h"
#include "mainwindow/grid_geometry.h"
#include "settings/settings_store.h"
#include "pane/pane_window_win32.h"
#include "reference_window_win32.h"
#include "resources/resource_ids.h"

namespace worldial::bench {
namespace {

// The local time label's control id, which the start-up probe reads as Worldial's.
constexpr int kClockLabelId = 91;

class IdleHost : public PaneHost {
 public:
  void AutoSaveMsgOn() override {}
};

class SilentErrors : public ErrorReporter {
 public:
  int32_t HandleError(int32_t, const std::wstring&, int16_t, const std::wstring&, const std::wstring&) override {
    return kChoiceNone;
  }
  void EndProgramNow() override { ExitProcess(1); }
};

struct Content {
  IdleHost host;
  SilentErrors errors;
  SystemClock clock;
  UserLocaleFormats formats;
  UniqueFont font;
  UniqueFont boldFont;
  std::vector<std::unique_ptr<DisplayControl>> models;
  std::vector<std::unique_ptr<PaneWindow>> panes;
  HWND clockLabel = nullptr;
  std::wstring clockText;

  // What Worldial's clock does each tick: the clock label and each pane's time, written when they
  // change (the panes write only what changed).
  void Tick() {
    std::wstring text = formats.LongTime(clock.Now());
    if (text != clockText) {
      clockText = std::move(text);
      SetWindowTextW(clockLabel, clockText.c_str());
    }
    for (const auto& model : models) model->CallUpdate();
  }

  void Fill(HWND window, int dpi) {
    font = CreateDialogFont(dpi);
    boldFont = CreateDialogFont(dpi, true);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const double left = grid::FrameLeft(grid::WindowWidth(kMaxPanes));
    HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                 window, reinterpret_cast<HMENU>(INT_PTR{kClockLabelId}), instance, nullptr);
    HWND frame =
        CreateWindowExW(0, L"BUTTON", L"Local System Time", WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, 0,
                        0, 0, window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    SendMessageW(frame, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont.get()), FALSE);
    PlaceInTwips(frame, {left, grid::kFrameTop, grid::kFrameWidth, 855}, dpi);
    PlaceInTwips(label, {left + 480, grid::kFrameTop + 360, 1215, 375}, dpi);
    clockLabel = label;
    clockText = formats.LongTime(clock.Now());
    SetWindowTextW(label, clockText.c_str());
    for (int i = 0; i < kMaxPanes; ++i) {
      models.push_back(std::make_unique<DisplayControl>(host, errors, clock, formats));
      models.back()->CallUpdate();
      panes.push_back(std::make_unique<PaneWindow>(window, *models.back(), dpi));
      HWND pane = panes.back()->Handle();
      SetWindowPos(pane, nullptr, TwipsToPixels(grid::kColumnPitch * (i / 2), dpi),
                   TwipsToPixels(i % 2 ? grid::kRowPitch : 0, dpi), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      ShowWindow(pane, SW_SHOWNA);
    }
  }
};

}  // namespace

int RunTwelvePanesWindow(const wchar_t* className, bool changeTexts) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  Content content;
  // The window owns its menu and destroys it with itself.
  HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINMENU));
  std::function<void()> tick;
  if (changeTexts) tick = [&content] { content.Tick(); };
  const int code =
      RunReferenceWindow({className, menu, true, [&](HWND window, int dpi) { content.Fill(window, dpi); }, tick});
  content.panes.clear();
  return code;
}

}  // namespace worldial::bench
