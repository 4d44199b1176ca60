// Copy All Times while another program holds the clipboard open: the copy lands once the clipboard
// is free again, the window answering meanwhile, and a clipboard that stays taken is told in words.
#include <gtest/gtest.h>

#include "clipboard_helpers.h"
#include "file_dialog_helpers.h"
#include "resources/resource_ids.h"
#include "settings_fixture.h"
#include "tray_and_menus_helpers.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kNotCopied[] =
    L"The times could not be copied: another program is using the clipboard. Try again in a moment.";
constexpr wchar_t kBefore[] = L"before the copy";

class CopyAllTimes : public WithoutSettings {};

TEST_F(CopyAllTimes, AClipboardHeldForAMomentTakesTheTimesOnceFree) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  PutClipboardText(kBefore);
  {
    const OpenClipboardScope held(nullptr);
    ASSERT_TRUE(held.Open());
    worldial.Command(IDM_COPY_TIMES);
    // The command has run, and failed to open the clipboard; the window still answers.
    ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  }
  EXPECT_TRUE(WaitUntil([] { return ClipboardText().starts_with(L"Local System Time: "); })) << ClipboardText();
  EXPECT_FALSE(WaitForMessageBox(worldial, L"Worldial", kNotCopied, nullptr, 0ms));
}

TEST_F(CopyAllTimes, AClipboardThatStaysTakenIsToldInAMessage) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());
  PutClipboardText(kBefore);
  HWND message = nullptr;
  {
    const OpenClipboardScope held(nullptr);
    ASSERT_TRUE(held.Open());
    worldial.Command(IDM_COPY_TIMES);
    message = WaitForMessageBox(worldial, L"Worldial", kNotCopied);
  }
  ASSERT_TRUE(message);
  ASSERT_TRUE(Dismiss(message, IDOK));
  // Given up: the clipboard keeps what it held.
  ASSERT_TRUE(WaitUntilPostedMessagesHandled(worldial));
  EXPECT_EQ(ClipboardText(), kBefore);
}

}  // namespace
}  // namespace worldial::e2e
