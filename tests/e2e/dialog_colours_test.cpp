#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/maker_addresses.h"
#include "file_dialog_helpers.h"
#include "resources/resource_ids.h"
#include "screen_pixels.h"
#include "support/scoped_system_colours_win32.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// A text of a dialog where the display shows it.
struct ShownText {
  std::wstring name;
  RECT area;
};

// The texts of a dialog on its face: labels and links by their texts; for a frame, the start of
// its caption (left of the caption the frame's line runs, which would read as text on any face).
std::vector<ShownText> TextsOf(HWND dialog, const std::vector<std::wstring>& labels, const std::wstring& frame) {
  std::vector<ShownText> texts;
  for (const std::wstring& label : labels)
    texts.push_back({label, WindowRectOf(FindDescendant(dialog, L"Static", label))});
  if (!frame.empty()) {
    RECT caption = WindowRectOf(FindDescendant(dialog, L"Button", frame));
    caption.bottom = WindowRectOf(FindDescendant(dialog, L"Edit", L"")).top;
    caption.left += 12;
    caption.right = caption.left + 24;
    texts.push_back({frame, caption});
  }
  return texts;
}

class DialogColours : public WithoutSettings {};

// Every text of About and of the error dialog reads on a dark face and in a high-contrast black
// scheme: labels in the face's text colour, frame captions alike, links in a colour that reads.
TEST_F(DialogColours, EveryTextOfAboutAndTheErrorDialogReadsOnDarkFaces) {
  struct Scheme {
    const char* name;
    COLORREF face, buttonText, windowText, hotTrack;
  };
  // The dark scheme leaves the window text black and the hot-track colour the default one, neither
  // of which reads on its face.
  const Scheme schemes[] = {
      {"dark", RGB(32, 32, 40), RGB(230, 230, 230), RGB(0, 0, 0), RGB(0, 102, 204)},
      {"high-contrast black", RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 0)},
  };
  const std::wstring maker = kMakerName;
  struct Dialog {
    const char* name;
    std::function<HWND(std::optional<WorldialProcess>&)> open;
    std::vector<std::wstring> labels;
    std::wstring frame;
  };
  const Dialog dialogs[] = {
      {"About",
       [](std::optional<WorldialProcess>& worldial) {
         worldial.emplace();
         if (!worldial->Main()) return HWND{};
         PostMessageW(worldial->Main(), WM_COMMAND, IDM_ABOUT, 0);
         return worldial->WaitForDialog(L"About Worldial");
       },
       {L"Worldial", L"Version 3.1.0", L"This program displays the current time in up to twelve time zones.",
        maker + L" Web Site", L"E-mail " + maker, maker + L" Message Boards", L"Check For Updates"},
       L""},
      {"error dialog",
       [](std::optional<WorldialProcess>& worldial) {
         WriteSetting(L"NumPanes", L"abc");  // start-up fails and reports it
         worldial.emplace();
         return worldial->WaitForDialog(L"Worldial Program Error", 30s);
       },
       {L"Please press the Save Log button and attach it to an email to", kErrorReportEmail},
       L"Error Data"},
  };
  for (const Scheme& scheme : schemes) {
    const test_doubles::ScopedSystemColours colours{{COLOR_BTNFACE, scheme.face},
                                                    {COLOR_BTNTEXT, scheme.buttonText},
                                                    {COLOR_WINDOWTEXT, scheme.windowText},
                                                    {COLOR_HOTLIGHT, scheme.hotTrack}};
    for (const Dialog& d : dialogs) {
      SCOPED_TRACE(std::string(d.name) + " in the " + scheme.name + " scheme");
      std::optional<WorldialProcess> worldial;
      HWND dialog = d.open(worldial);
      ASSERT_TRUE(dialog);
      for (const auto& [name, area] : TextsOf(dialog, d.labels, d.frame)) {
        EXPECT_TRUE(WaitUntil([&, area = area] {
          const ScreenPixels pixels(area);
          return pixels.CountReadableOn(scheme.face, {0, 0, pixels.Width(), pixels.Height()}) >= 5;
        })) << testing::PrintToString(name);
      }
      ClearSettings();
    }
  }
}

}  // namespace
}  // namespace worldial::e2e
