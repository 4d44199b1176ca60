/*
 * Drives a real pane window and the model behind it from one test thread, and checks that the two
 * stay in step in both directions. Text, clicks and pastes are sent as messages to the controls
 * and read back from the model, or the model is written and the controls are read. Sent messages
 * run the window procedures before they return, so no test waits for anything. Time moves by hand:
 * a test sets the rig's clock or UTC time, then calls CallUpdate to have the label and the marks
 * brought up to date.
 */
#include "pane/pane_window_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "../wingui/accessible_name_probe.h"
#include "../wingui/layout_checks.h"
#include "planner/working_hours.h"
#include "support/key_input_win32.h"
#include "support/pane_doubles.h"

namespace worldial {
namespace {

using accessibility_test::AccessibleName;

using test_doubles::PaneRig;

// Cuts a text longer than 255 characters. A null or unknown window reads as an empty text, just as
// an empty control does, so tests that expect emptiness of a control that may not exist check its
// handle first.
std::wstring Text(HWND window) {
  wchar_t buffer[256] = {};
  GetWindowTextW(window, buffer, 256);
  return buffer;
}

// Start equals end when nothing is selected, and then both are the caret's place. The positions
// come back through the pointers because the message's return value packs them into 16 bits each.
std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// From 0 to -1 is the edit control's way of saying the whole text; the next character or paste
// then replaces it instead of adding to it.
void SelectAll(HWND edit) { SendMessageW(edit, EM_SETSEL, 0, -1); }

// Sends the characters straight to the control, with no key-down messages, so the box needs no
// focus to be typed in. Each character is handled in full before the next is sent.
void Type(HWND edit, std::wstring_view keys) {
  for (wchar_t key : keys) SendMessageW(edit, WM_CHAR, key, 1);
}

// The assertion leaves only this helper when the clipboard can't be opened; the calling test goes
// on.
void PutOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  // One more character for the closing NUL, which CF_UNICODETEXT needs: "ab" takes (2 + 1) * 2 = 6
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  // The clipboard takes movable memory only. Once SetClipboardData has succeeded the block belongs
  // to the system, which is why it is not freed here.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// Holds keys down in this thread's keyboard state, which is what the edit control reads.
class HeldKeys {
 public:
  // The new state starts as a copy of the saved one, so keys not in the list keep the state they
  // had. The keys stay down until the object goes out of scope, so the messages they should affect
  // must be sent before that.
  explicit HeldKeys(std::initializer_list<int> keys) {
    GetKeyboardState(saved_);
    BYTE state[256];
    std::memcpy(state, saved_, sizeof(state));
    // 0x80 is the high bit of a key's byte, the one that means down.
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
  }
  ~HeldKeys() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256] = {};
};

// Ctrl+V, as the keyboard delivers it: the key, then its control character.
void PressCtrlV(HWND edit) {
  HeldKeys control{VK_CONTROL};
  SendMessageW(edit, WM_KEYDOWN, 'V', 1);
  // A control character is the letter's code with its upper bits dropped: 'V' is 0x56, and 0x56 &
  // 0x1F is 0x16.
  SendMessageW(edit, WM_CHAR, 0x16, 1);
}

// Shift+Insert, which the edit control would otherwise paste without a WM_PASTE.
void PressShiftInsert(HWND edit) {
  HeldKeys shift{VK_SHIFT};
  SendMessageW(edit, WM_KEYDOWN, VK_INSERT, 1);
}

// A left click in the upper or lower half of an up-down control.
void ClickArrow(HWND upDown, bool upper) {
  RECT client{};
  GetClientRect(upDown, &client);
  // Aims at the middle of the chosen half: in a control 20 pixels high, y is 5 for the upper arrow
  // and 15 for the lower.
  const int y = upper ? client.bottom / 4 : client.bottom * 3 / 4;
  const LPARAM point = MAKELPARAM(client.right / 2, y);
  SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, point);
  // The release ends the press; without it the control would go on as if the button were held,
  // repeating its step.
  SendMessageW(upDown, WM_LBUTTONUP, 0, point);
}

// Takes the address of an int as its reference data and adds one for each WM_SETTEXT before
// passing it on. A write of the same text as before counts too, which is what shows up needless
// writes.
LRESULT CALLBACK CountSetText(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count) {
  if (message == WM_SETTEXT) ++*reinterpret_cast<int*>(count);
  return DefSubclassProc(window, message, wParam, lParam);
}

// Counts every message, queries such as WM_GETTEXT included, so even reading a control's text
// raises the count.
LRESULT CALLBACK CountMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count) {
  ++*reinterpret_cast<int*>(count);
  return DefSubclassProc(window, message, wParam, lParam);
}

// Gives each test a pane of its own at 96 DPI, on a top-level parent that is never shown unless
// the test shows it. Tests that move the focus show the parent and the pane first.
class PaneWindowTest : public ::testing::Test {
 protected:
  // Members are set up in the order they are declared, so the rig's pane and the parent window
  // exist by the time the PaneWindow is made from them.
  PaneWindowTest()
      : parent_(CreateWindowExW(0, L"STATIC", L"Pane test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)),
        window_(std::make_unique<PaneWindow>(parent_, rig_.pane, 96)) {}
  ~PaneWindowTest() override {
    // The pane window goes first, while its parent, its model and the write counter still exist;
    // the members themselves are destroyed only after this body.
    window_.reset();
    DestroyWindow(parent_);
  }

  // Null when the pane has no child with this id, which is how the tests tell that a line of marks
  // has not been made yet.
  HWND Control(int id) const { return GetDlgItem(window_->Handle(), id); }
  // Counts the texts written into a control from now on.
  int& CountWrites(int id) {
    // Call this once per test: a second call frees the int that the first control's subclass still
    // points to.
    writes_ = std::make_unique<int>(0);
    SetWindowSubclass(Control(id), CountSetText, 1, reinterpret_cast<DWORD_PTR>(writes_.get()));
    return *writes_;
  }

  // Declared before window_, which is built on this rig's pane and must not outlive it.
  PaneRig rig_;
  HWND parent_;
  std::unique_ptr<PaneWindow> window_;
  // Held on the heap so that its address, which the subclass keeps, stays the same.
  std::unique_ptr<int> writes_;
};

TEST_F(PaneWindowTest, IsAHiddenChildLaidOutInTwips) {
  HWND pane = window_->Handle();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(GetParent(pane), parent_);
  EXPECT_FALSE(IsWindowVisible(pane));
  // This style lets dialog keyboard handling go into the pane and reach its boxes, instead of
  // treating the pane as a single stop.
  EXPECT_TRUE(GetWindowLongW(pane, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  RECT client{};
  GetClientRect(pane, &client);
  // An inch is 1440 twips, so a pixel at 96 DPI is 15 of them: 2295 / 15 = 153 and 1335 / 15 = 89.
  EXPECT_EQ(client.right, 153);  // 2295 x 1335 twips at 96 DPI
  EXPECT_EQ(client.bottom, 89);

  // All nine controls are shown, inside the pane, none covering another but the frame holding them.
  EXPECT_EQ(layout_test::VisibleChildren(pane).size(), 9u);
  EXPECT_TRUE(layout_test::LayoutFaults(pane, 96).empty())
      << testing::PrintToString(layout_test::LayoutFaults(pane, 96));
  EXPECT_EQ(Text(Control(pane_ids::kHrLabel)), L"H:");
  EXPECT_EQ(Text(Control(pane_ids::kMinLabel)), L"M:");
  EXPECT_EQ(SendMessageW(Control(pane_ids::kZoneTitle), EM_GETLIMITTEXT, 0, 0), 45);
  // Three characters hold the widest hour offset, "-24".
  EXPECT_EQ(SendMessageW(Control(pane_ids::kHrText), EM_GETLIMITTEXT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(Control(pane_ids::kMinText), EM_GETLIMITTEXT, 0, 0), 255);
}

TEST_F(PaneWindowTest, ScalesWithTheDpi) {
  PaneRig rig;
  PaneWindow large(parent_, rig.pane, 144);
  RECT client{};
  GetClientRect(large.Handle(), &client);
  // At 144 DPI a pixel is 10 twips, so the sizes are 229.5 and 133.5; both halves round up, to 230
  // and 134.
  EXPECT_EQ(client.right, 230);
  EXPECT_EQ(client.bottom, 134);
  const auto faults = layout_test::LayoutFaults(large.Handle(), 144);
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
  const auto scaling = layout_test::ScalingFaults(window_->Handle(), large.Handle(), 144);
  EXPECT_TRUE(scaling.empty()) << testing::PrintToString(scaling);
}

TEST_F(PaneWindowTest, RescaledPaneIsLaidOutAsOneMadeAtTheNewDpi) {
  // One window goes through all four sizes and back to 96, so each rescale starts from the last
  // one's result. Rounding errors that added up from step to step would show against the freshly
  // made pane.
  for (const int dpi : {120, 144, 192, 96}) {
    window_->Rescale(dpi);
    PaneRig rig;
    PaneWindow fresh(parent_, rig.pane, dpi);
    RECT rescaled{}, made{};
    GetClientRect(window_->Handle(), &rescaled);
    GetClientRect(fresh.Handle(), &made);
    EXPECT_TRUE(EqualRect(&rescaled, &made)) << dpi;
    const auto was = layout_test::VisibleChildren(window_->Handle());
    const auto is = layout_test::VisibleChildren(fresh.Handle());
    // The loop below pairs the controls by index, so it may run only when both lists have the same
    // length.
    ASSERT_EQ(was.size(), is.size());
    for (std::size_t i = 0; i < was.size(); ++i) {
      EXPECT_EQ(was[i].id, is[i].id);
      EXPECT_TRUE(EqualRect(&was[i].rect, &is[i].rect)) << dpi << " DPI, control " << was[i].id;
      // Up-down controls draw no text and keep no font.
      const auto handle = reinterpret_cast<HFONT>(SendMessageW(was[i].window, WM_GETFONT, 0, 0));
      if (!handle) continue;
      LOGFONTW font{};
      GetObjectW(handle, sizeof(font), &font);
      // A negative height asks for the height of the characters without the internal leading. For
      // 8.25 points it is 11 at 96 DPI, 13.75 rounded to 14 at 120, 16.5 rounded to 17 at 144, and
      // 22 at 192.
      EXPECT_EQ(font.lfHeight, -static_cast<LONG>(std::lround(8.25 * dpi / 72.0))) << dpi << " " << was[i].id;
    }
  }
}

TEST_F(PaneWindowTest, TypedDigitsBuildTheNumberUndisturbed) {
  HWND hour = Control(pane_ids::kHrText);
  const int& writes = CountWrites(pane_ids::kHrText);
  Type(hour, L"12");
  EXPECT_EQ(Text(hour), L"12");
  EXPECT_EQ(rig_.pane.HourValue(), 12);
  EXPECT_EQ(Selection(hour), std::make_pair(DWORD{2}, DWORD{2}));
  // The model has nothing to correct in "1" or "12", so it must not write the box: a write would
  // move the caret while the user is still typing.
  EXPECT_EQ(writes, 0);
  EXPECT_GE(rig_.host.Count(), 2);
}

TEST_F(PaneWindowTest, RefusedKeysNeverReachTheOffsetBoxes) {
  HWND hour = Control(pane_ids::kHrText);
  HWND minute = Control(pane_ids::kMinText);
  Type(hour, L"-12");
  Type(hour, L"a.+ x\x16\x03\r\t3");  // letters, signs, control characters, a fourth character
  EXPECT_EQ(Text(hour), L"-12");
  EXPECT_EQ(rig_.pane.HourValue(), -12);

  // The minute box takes no minus sign, unlike the hour box, so only the 4 gets through.
  Type(minute, L"4-a+.");
  EXPECT_EQ(Text(minute), L"4");
  EXPECT_EQ(rig_.pane.MinuteValue(), 4);

  Type(hour, L"\b");  // backspace passes
  EXPECT_EQ(Text(hour), L"-1");
  EXPECT_EQ(rig_.pane.HourValue(), -1);
  EXPECT_TRUE(rig_.reporter.reports.empty());
}

TEST_F(PaneWindowTest, TitleTakesAnyTextUpToFortyFive) {
  HWND title = Control(pane_ids::kZoneTitle);
  Type(title, L"S\u00e3o Paulo -3");
  EXPECT_EQ(rig_.pane.ZoneTitleProp(), L"S\u00e3o Paulo -3");
  Type(title, std::wstring(40, L'x'));
  // The first text has 12 characters and 40 more are typed, 52 in all; the box stops at 45 and the
  // last seven are dropped.
  EXPECT_EQ(Text(title).size(), 45u);
  EXPECT_EQ(rig_.pane.ZoneTitleProp(), Text(title));
}

TEST_F(PaneWindowTest, RewrittenBoxKeepsTheCaretAtTheEndWhileTypedIn) {
  ShowWindow(parent_, SW_SHOW);
  ShowWindow(window_->Handle(), SW_SHOW);
  HWND hour = Control(pane_ids::kHrText);
  rig_.pane.SetHrTextProp(L"3");
  SetFocus(hour);
  SelectAll(hour);
  Type(hour, L"05");  // "05" while the value is 3 becomes "5"
  EXPECT_EQ(Text(hour), L"5");
  EXPECT_EQ(rig_.pane.HourValue(), 5);
  // Writing a text into an edit control puts its caret at the start, so the pane has to move it
  // back behind the text. Otherwise the next key would land in front of what was typed.
  EXPECT_EQ(Selection(hour), std::make_pair(DWORD{1}, DWORD{1}));

  // The sign lands behind the 5 only because the caret was kept at the end; from the start of the
  // box it would give "-5" with no rewrite to test.
  Type(hour, L"-");  // "5-" becomes "-5"
  EXPECT_EQ(Text(hour), L"-5");
  EXPECT_EQ(rig_.pane.HourValue(), -5);
  EXPECT_EQ(Selection(hour), std::make_pair(DWORD{2}, DWORD{2}));
  Type(hour, L"\b");
  EXPECT_EQ(Text(hour), L"-");
  // A lone "-" holds no number, so the value stays what it was before the backspace.
  EXPECT_EQ(rig_.pane.HourValue(), -5);

  HWND minute = Control(pane_ids::kMinText);
  SetFocus(minute);
  Type(minute, L"75");  // out of range: the box shows "0"
  EXPECT_EQ(Text(minute), L"0");
  EXPECT_EQ(Selection(minute), std::make_pair(DWORD{1}, DWORD{1}));
}

TEST_F(PaneWindowTest, TextWrittenIntoABoxWithoutTheFocusShowsFromItsStart) {
  ShowWindow(parent_, SW_SHOW);
  ShowWindow(window_->Handle(), SW_SHOW);
  HWND title = Control(pane_ids::kZoneTitle);
  HWND hour = Control(pane_ids::kHrText);
  // Typed far past the box's width, which scrolls it to the end, then left.
  SetFocus(title);
  Type(title, L"Somewhere far beyond the right edge of this box");
  // For a single-line box this message gives the index of the first visible character. It must be
  // above 0 here, or the check for 0 further down would hold even if nothing scrolled the box
  // back.
  ASSERT_GT(SendMessageW(title, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  SetFocus(hour);
  // Far wider than the box; written while another box has the focus.
  rig_.pane.SetZoneTitleProp(L"Los Angeles (Pacific Time) and the Pacific coast");
  EXPECT_EQ(SendMessageW(title, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  EXPECT_EQ(Selection(title), std::make_pair(DWORD{0}, DWORD{0}));
  // The hour box has the focus: its rewrite keeps the caret at the end.
  rig_.pane.SetHrTextProp(L"5-");
  EXPECT_EQ(Text(hour), L"-5");
  EXPECT_EQ(Selection(hour), std::make_pair(DWORD{2}, DWORD{2}));
}

TEST_F(PaneWindowTest, PasteIsRefusedWholeWhenAnyCharacterIsRefused) {
  HWND hour = Control(pane_ids::kHrText);
  HWND minute = Control(pane_ids::kMinText);

  PutOnClipboard(hour, L"ab");
  SendMessageW(hour, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(hour), L"");
  PutOnClipboard(hour, L"7");
  SendMessageW(hour, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(hour), L"7");
  EXPECT_EQ(rig_.pane.HourValue(), 7);

  PutOnClipboard(hour, L"1x");
  // With everything selected, an accepted paste would replace the 7. That the 7 is still there
  // shows that the refusal came before the selection was deleted.
  SelectAll(hour);
  PressCtrlV(hour);
  EXPECT_EQ(Text(hour), L"7");
  PutOnClipboard(hour, L"-3");
  SelectAll(hour);
  PressCtrlV(hour);
  EXPECT_EQ(Text(hour), L"-3");
  EXPECT_EQ(rig_.pane.HourValue(), -3);

  PutOnClipboard(minute, L"5 ");
  PressShiftInsert(minute);
  EXPECT_EQ(Text(minute), L"");
  PutOnClipboard(minute, L"-5");
  SendMessageW(minute, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(minute), L"");

  // Digits pass even when they make no offset: the minute rule reports the overflow.
  PutOnClipboard(minute, L"99999");
  // The whole text arrives as one change, so the overflow is reported once; the minute box's limit
  // of 255 characters leaves room for all five digits.
  PressShiftInsert(minute);
  EXPECT_EQ(Text(minute), L"99999");
  // Stops the test when the list is empty, because the lines below read its first entry.
  ASSERT_EQ(rig_.reporter.reports.size(), 1u);
  EXPECT_EQ(rig_.reporter.reports[0].number, kErrorOverflow);
  EXPECT_EQ(rig_.reporter.reports[0].proc, L"MinText_Change");
}

TEST_F(PaneWindowTest, ArrowClicksMoveTheValuesAndStopAtTheEnds) {
  HWND hourArrows = Control(pane_ids::kHrUpDown);
  HWND minuteArrows = Control(pane_ids::kMinUpDown);
  rig_.pane.SetHrTextProp(L"23");
  rig_.pane.SetMinTextProp(L"0");

  ClickArrow(hourArrows, true);
  EXPECT_EQ(rig_.pane.HourValue(), 24);
  EXPECT_EQ(Text(Control(pane_ids::kHrText)), L"24");
  ClickArrow(hourArrows, true);  // no wrap-around
  EXPECT_EQ(rig_.pane.HourValue(), 24);
  ClickArrow(hourArrows, false);
  EXPECT_EQ(rig_.pane.HourValue(), 23);
  // The spinner keeps a position of its own, which must agree with the model after a refused
  // click. Had it gone on to 25, the click down would have led to 24, not 23.
  EXPECT_EQ(SendMessageW(hourArrows, UDM_GETPOS32, 0, 0), 23);

  ClickArrow(minuteArrows, false);
  EXPECT_EQ(rig_.pane.MinuteValue(), 0);
  ClickArrow(minuteArrows, true);
  EXPECT_EQ(rig_.pane.MinuteValue(), 1);
  EXPECT_EQ(Text(Control(pane_ids::kMinText)), L"1");

  rig_.pane.SetHrTextProp(L"-24");
  ClickArrow(hourArrows, false);
  EXPECT_EQ(rig_.pane.HourValue(), -24);
  rig_.pane.SetMinTextProp(L"59");
  ClickArrow(minuteArrows, true);
  EXPECT_EQ(rig_.pane.MinuteValue(), 59);
}

TEST_F(PaneWindowTest, TabVisitsTheBoxesThenTheSpinnersAndRoundAgain) {
  ShowWindow(parent_, SW_SHOW);
  ShowWindow(window_->Handle(), SW_SHOW);
  SetFocus(Control(pane_ids::kZoneTitle));
  for (const int next :
       {pane_ids::kHrText, pane_ids::kMinText, pane_ids::kHrUpDown, pane_ids::kMinUpDown, pane_ids::kZoneTitle}) {
    PressKey(parent_, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), next);
  }
  SetFocus(Control(pane_ids::kHrText));
  // Shift stays down until the end of the test, which turns the Tab below into a step backwards.
  HeldKeys shift{VK_SHIFT};
  PressKey(parent_, VK_TAB);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), pane_ids::kZoneTitle);
}

TEST_F(PaneWindowTest, UpAndDownStepTheValuesFromTheSpinnersAndTheBoxesAndStopAtTheEnds) {
  ShowWindow(parent_, SW_SHOW);
  ShowWindow(window_->Handle(), SW_SHOW);
  // Each row sets a start text, puts the focus on a box or spinner, presses one key and gives the
  // value expected after it. Hours run from -24 to 24 and minutes from 0 to 59; a key at either
  // end changes nothing, and an hour of 0 steps down to -1.
  const struct {
    int focus;
    const wchar_t* start;
    WPARAM key;
    int16_t expected;
  } cases[] = {
      {pane_ids::kHrUpDown, L"23", VK_UP, 24},     {pane_ids::kHrUpDown, L"24", VK_UP, 24},
      {pane_ids::kHrUpDown, L"-23", VK_DOWN, -24}, {pane_ids::kHrUpDown, L"-24", VK_DOWN, -24},
      {pane_ids::kHrText, L"5", VK_UP, 6},         {pane_ids::kHrText, L"-24", VK_DOWN, -24},
      {pane_ids::kHrText, L"0", VK_DOWN, -1},      {pane_ids::kMinUpDown, L"58", VK_UP, 59},
      {pane_ids::kMinUpDown, L"59", VK_UP, 59},    {pane_ids::kMinUpDown, L"0", VK_DOWN, 0},
      {pane_ids::kMinText, L"30", VK_DOWN, 29},    {pane_ids::kMinText, L"59", VK_UP, 59},
  };
  for (const auto& c : cases) {
    const bool hour = c.focus == pane_ids::kHrUpDown || c.focus == pane_ids::kHrText;
    // Every row writes its own start value, so no row depends on where the one before it ended.
    hour ? rig_.pane.SetHrTextProp(c.start) : rig_.pane.SetMinTextProp(c.start);
    SetFocus(Control(c.focus));
    PressKey(parent_, c.key);
    const std::wstring why = std::wstring(c.start) + (c.key == VK_UP ? L" up" : L" down");
    EXPECT_EQ(hour ? rig_.pane.HourValue() : rig_.pane.MinuteValue(), c.expected) << testing::PrintToString(why);
    EXPECT_EQ(Text(Control(hour ? pane_ids::kHrText : pane_ids::kMinText)), std::to_wstring(c.expected))
        << testing::PrintToString(why);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.focus);  // the key steps, it does not move the focus
  }
  // A lone "-" keeps the value it had; Up steps from that value.
  rig_.pane.SetHrTextProp(L"-3");
  rig_.pane.SetHrTextProp(L"-");
  SetFocus(Control(pane_ids::kHrText));
  PressKey(parent_, VK_UP);
  EXPECT_EQ(rig_.pane.HourValue(), -2);
  EXPECT_EQ(Text(Control(pane_ids::kHrText)), L"-2");
  EXPECT_TRUE(rig_.reporter.reports.empty());
}

TEST_F(PaneWindowTest, BoxesAndSpinnersAreNamedAfterThePaneTitleAndFollowIt) {
  // Checks all five names at once: a box and its spinner share one name, and the title box has its
  // own.
  const auto expectNames = [&](const wchar_t* title, const wchar_t* hour, const wchar_t* minute) {
    EXPECT_EQ(AccessibleName(Control(pane_ids::kZoneTitle)), title);
    EXPECT_EQ(AccessibleName(Control(pane_ids::kHrText)), hour);
    EXPECT_EQ(AccessibleName(Control(pane_ids::kHrUpDown)), hour);
    EXPECT_EQ(AccessibleName(Control(pane_ids::kMinText)), minute);
    EXPECT_EQ(AccessibleName(Control(pane_ids::kMinUpDown)), minute);
  };
  expectNames(L"Title", L"Hour offset", L"Minute offset");
  rig_.pane.SetZoneTitleProp(L"Tokyo");
  expectNames(L"Tokyo, title", L"Tokyo, hour offset", L"Tokyo, minute offset");
  // Typed at the end of the title, as after a click behind its text.
  SendMessageW(Control(pane_ids::kZoneTitle), EM_SETSEL, 5, 5);
  Type(Control(pane_ids::kZoneTitle), L" JST");
  expectNames(L"Tokyo JST, title", L"Tokyo JST, hour offset", L"Tokyo JST, minute offset");

  // The shown time reads as its own text.
  rig_.clock.now = {2024, 3, 1, 12, 0, 5};
  rig_.pane.SetHrTextProp(L"9");
  rig_.pane.CallUpdate();
  EXPECT_EQ(AccessibleName(Control(pane_ids::kTimeLabel)), L"2024-03-01 21:00:05");
}

// The tool tip text of a control of `pane`, from whichever tool tip window of this thread holds it;
// nothing when none does.
std::optional<std::wstring> ToolTipOf(HWND pane, HWND control) {
  // Carries the tool to look for into the callback and the text found out of it, since a lambda
  // used as a Win32 callback can capture nothing.
  struct Search {
    TTTOOLINFOW tool;
    std::optional<std::wstring> text;
  } search{};
  // The size of the structure without its last, reserved field, which older versions of the common
  // controls accept as well.
  search.tool.cbSize = TTTOOLINFOW_V2_SIZE;
  search.tool.hwnd = pane;
  // A tool is known by its owner window together with its id, and here the id is the control's own
  // handle.
  search.tool.uId = reinterpret_cast<UINT_PTR>(control);
  // Tool tips are top-level windows, not children of the pane, so they are looked for among all
  // the windows of this thread.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        auto& search = *reinterpret_cast<Search*>(found);
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        if (std::wstring_view(className) != TOOLTIPS_CLASSW) return TRUE;
        TTTOOLINFOW tool = search.tool;
        // Fails when this tool tip window does not hold the tool; the search then goes on with the
        // next window.
        if (!SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return TRUE;
        wchar_t text[256] = {};
        // Starts again from the untouched search data, because the message above has filled its
        // copy in.
        tool = search.tool;
        tool.lpszText = text;
        SendMessageW(window, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        search.text = text;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  // Having no tool and having a tool with an empty text are different answers: the first is
  // nullopt, the second an empty string, and the tests tell them apart.
  return search.text;
}

TEST_F(PaneWindowTest, MarksShowOnLinesOfTheirOwnNearTheTimeAndJoinThePanesAccessibleName) {
  rig_.pane.SetZoneTitleProp(L"Oslo");
  // No line of marks until a mark comes.
  EXPECT_EQ(Control(pane_ids::kWorkingMark), nullptr);
  EXPECT_EQ(Control(pane_ids::kMarks), nullptr);

  rig_.pane.SetWorkingMark(L"Off", L"Outside working hours");
  HWND working = Control(pane_ids::kWorkingMark);
  ASSERT_NE(working, nullptr);
  EXPECT_EQ(Text(working), L"Off");
  // Looks at the control's own style, because IsWindowVisible would be false for any child while
  // the pane and its parent are hidden.
  EXPECT_NE(GetWindowLongW(working, GWL_STYLE) & WS_VISIBLE, 0);
  EXPECT_EQ(Control(pane_ids::kMarks), nullptr);
  EXPECT_EQ(AccessibleName(Control(pane_ids::kFrame)), L"Oslo, Outside working hours");

  // The zone's mark on its own line; the title leads the name as it changes.
  const std::wstring autumn = L"Clocks go back 1 hour on Sunday 25 October 2026 at 03:00 (UTC+02:00 to UTC+01:00)";
  // The clocks change on 25 October at 03:00 in UTC+02:00, which is 01:00 UTC. That is six days
  // and 13 hours ahead, within the week in which the mark shows.
  rig_.utc.now = {{2026, 10, 18, 12, 0, 0}};
  rig_.pane.SetTimeZoneProp(L"W. Europe Standard Time");
  rig_.pane.CallUpdate();
  HWND change = Control(pane_ids::kMarks);
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(Text(change), L"Clocks go back Sun");
  EXPECT_EQ(Text(working), L"Off");
  rig_.pane.SetZoneTitleProp(L"Bergen");
  EXPECT_EQ(AccessibleName(Control(pane_ids::kFrame)), L"Bergen, Outside working hours, " + autumn);

  // Working hours between the title and the time's text, the change beneath that text and above the
  // offsets; drawn above the time label, whose lower part the change's line covers.
  const auto rectOf = [&](int id) {
    RECT rect{};
    GetWindowRect(Control(id), &rect);
    // Turns the two corners of the rectangle from screen coordinates into the pane's, so that all
    // the controls compare in one system.
    MapWindowPoints(nullptr, window_->Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  };
  const RECT title = rectOf(pane_ids::kZoneTitle), label = rectOf(pane_ids::kTimeLabel);
  const RECT workingLine = rectOf(pane_ids::kWorkingMark), changeLine = rectOf(pane_ids::kMarks);
  EXPECT_GE(workingLine.top, title.bottom);
  EXPECT_LE(workingLine.bottom, label.top);
  EXPECT_GT(changeLine.top, label.top);
  EXPECT_LE(changeLine.bottom, rectOf(pane_ids::kHrText).top);
  // GW_CHILD gives the child at the top of the Z order. The change's line must be that one,
  // because it overlaps the time label and would otherwise be painted over.
  EXPECT_EQ(GetWindow(window_->Handle(), GW_CHILD), change);

  // Clearing a mark empties its line but keeps the control, so the handles taken above still
  // serve.
  rig_.pane.SetWorkingMark(L"", L"");
  EXPECT_EQ(Text(working), L"");
  EXPECT_EQ(Text(change), L"Clocks go back Sun");
  rig_.pane.SetTimeZoneProp(L"");
  // Taking the zone away clears the mark at once, without waiting for the next update.
  EXPECT_EQ(Text(change), L"");
  EXPECT_EQ(AccessibleName(Control(pane_ids::kFrame)), L"Bergen");
}

using layout_test::TextWidth;

int TextHeight(HWND control) {
  HDC dc = GetDC(control);
  // The control's own font has to be selected, as a fresh device context measures in the system
  // font. The old one is put back before the context is released.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return metrics.tmHeight;
}

int ClientWidth(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  return client.right;
}

// Both marks at once, each kind's longer one, fit their lines; the hour box shows "-24" between its
// margins.
TEST_F(PaneWindowTest, TheMarksAndTheWidestHourOffsetAreReadableInFullAt96And144Dpi) {
  rig_.utc.now = {{2026, 3, 22, 12, 0, 0}};  // a week before Europe's clocks go forward
  rig_.pane.SetTimeZoneProp(L"W. Europe Standard Time");
  rig_.pane.CallUpdate();
  // Without a mark its line would be empty, and an empty text fits any width, so the checks below
  // would prove nothing.
  ASSERT_NE(rig_.pane.ChangeMark(), L"");
  rig_.pane.SetTimeZoneProp(L"");
  rig_.pane.SetHrTextProp(L"-24");
  rig_.pane.SetTimeZoneProp(L"W. Europe Standard Time");
  rig_.pane.CallUpdate();
  for (const int dpi : {96, 144}) {
    window_->Rescale(dpi);
    for (const PlanMark mark : {PlanMark::WorkingHours, PlanMark::OffHours, PlanMark::Night}) {
      // The working mark's text differs for each kind, so all three are put through the same line
      // at both scales.
      rig_.pane.SetWorkingMark(WorkingMarkText(mark), WorkingMarkSpoken(mark));
      for (const int id : {pane_ids::kWorkingMark, pane_ids::kMarks}) {
        HWND line = Control(id);
        ASSERT_TRUE(line);
        const std::string shown = testing::PrintToString(Text(line));
        EXPECT_LE(TextWidth(line, Text(line)), ClientWidth(line)) << dpi << " DPI: " << shown;
        RECT client{};
        GetClientRect(line, &client);
        EXPECT_LE(TextHeight(line), client.bottom) << dpi << " DPI: " << shown;
      }
    }
  }
  rig_.pane.SetTimeZoneProp(L"");
  rig_.pane.SetHrTextProp(L"-24");
  for (const int dpi : {96, 144}) {
    window_->Rescale(dpi);
    HWND hour = Control(pane_ids::kHrText);
    ASSERT_EQ(Text(hour), L"-24");
    // The low word is the left margin and the high word the right one; both take room away from
    // the text.
    const auto margins = static_cast<DWORD>(SendMessageW(hour, EM_GETMARGINS, 0, 0));
    EXPECT_LE(TextWidth(hour, L"-24") + LOWORD(margins) + HIWORD(margins), ClientWidth(hour)) << dpi << " DPI";
  }
}

TEST_F(PaneWindowTest, AFollowedZonesNextChangeIsTheTimeLabelsToolTipAndInTheWeekBeforeAMark) {
  HWND label = Control(pane_ids::kTimeLabel);
  // A fixed pane has neither.
  rig_.pane.CallUpdate();
  EXPECT_FALSE(ToolTipOf(window_->Handle(), label));
  EXPECT_EQ(Control(pane_ids::kMarks), nullptr);

  const std::wstring autumn = L"Clocks go back 1 hour on Sunday 25 October 2026 at 03:00 (UTC+02:00 to UTC+01:00)";
  rig_.utc.now = {{2026, 10, 18, 12, 0, 0}};
  rig_.pane.SetZoneTitleProp(L"Berlin");
  rig_.pane.SetTimeZoneProp(L"W. Europe Standard Time");
  rig_.pane.CallUpdate();
  EXPECT_EQ(ToolTipOf(window_->Handle(), label), autumn);
  // The label takes the mouse, so that its tool tip shows.
  EXPECT_NE(GetWindowLongW(label, GWL_STYLE) & SS_NOTIFY, 0);
  ASSERT_NE(Control(pane_ids::kMarks), nullptr);
  EXPECT_EQ(Text(Control(pane_ids::kMarks)), L"Clocks go back Sun");
  EXPECT_EQ(AccessibleName(Control(pane_ids::kFrame)), L"Berlin, " + autumn);

  // Exactly the moment of the autumn change, 03:00 less two hours. That change now counts as past,
  // so the tool tip turns to the one in March, which is months away and gets no mark.
  rig_.utc.now = {{2026, 10, 25, 1, 0, 0}};
  rig_.pane.CallUpdate();
  EXPECT_EQ(ToolTipOf(window_->Handle(), label),
            L"Clocks go forward 1 hour on Sunday 28 March 2027 at 02:00 (UTC+01:00 to UTC+02:00)");
  EXPECT_EQ(Text(Control(pane_ids::kMarks)), L"");

  rig_.utc.now = {{2026, 10, 18, 12, 0, 0}};
  // This zone has no clock changes ahead: the tool set up for the earlier zone stays, with an
  // empty text.
  rig_.pane.SetTimeZoneProp(L"Tokyo Standard Time");
  rig_.pane.CallUpdate();
  EXPECT_EQ(ToolTipOf(window_->Handle(), label), L"");
  EXPECT_EQ(Text(Control(pane_ids::kMarks)), L"");
}

TEST_F(PaneWindowTest, ModelWrittenFromOutsideShowsInTheControls) {
  rig_.clock.now = {2024, 3, 1, 12, 0, 5};
  rig_.pane.SetHrTextProp(L"-5");
  rig_.pane.SetMinTextProp(L"30");
  rig_.pane.SetZoneTitleProp(L"New York");
  rig_.pane.CallUpdate();
  EXPECT_EQ(Text(Control(pane_ids::kHrText)), L"-5");
  EXPECT_EQ(Text(Control(pane_ids::kMinText)), L"30");
  EXPECT_EQ(Text(Control(pane_ids::kZoneTitle)), L"New York");
  // The minutes are added even when the hours are negative: 12:00:05 less 5 hours is 07:00:05, and
  // 30 minutes more is 07:30:05.
  EXPECT_EQ(Text(Control(pane_ids::kTimeLabel)), L"2024-03-01 07:30:05");
  EXPECT_EQ(SendMessageW(Control(pane_ids::kHrUpDown), UDM_GETPOS32, 0, 0), -5);
  EXPECT_EQ(SendMessageW(Control(pane_ids::kMinUpDown), UDM_GETPOS32, 0, 0), 30);
  // Written texts run the rules once, in the model, not again through the boxes' change notices.
  EXPECT_TRUE(rig_.reporter.reports.empty());
}

TEST_F(PaneWindowTest, TicksWriteTheTimeLabelAloneAndOnlyWhenItsTextChanges) {
  rig_.pane.SetHrTextProp(L"3");
  rig_.pane.SetZoneTitleProp(L"Lima");
  Type(Control(pane_ids::kMinText), L"7");
  // Counting starts only after the offsets and the title are set, so their own writes are left
  // out.
  const int& writes = CountWrites(pane_ids::kTimeLabel);
  // Every message the boxes and spinners get from now on: a tick has nothing to ask them.
  int others = 0;
  for (const int id :
       {pane_ids::kZoneTitle, pane_ids::kHrText, pane_ids::kMinText, pane_ids::kHrUpDown, pane_ids::kMinUpDown}) {
    SetWindowSubclass(Control(id), CountMessages, 2, reinterpret_cast<DWORD_PTR>(&others));
  }
  rig_.pane.CallUpdate();
  rig_.pane.CallUpdate();
  rig_.pane.CallUpdate();
  // The first update changes the label's text; the next two find the clock where it was and write
  // nothing.
  EXPECT_EQ(writes, 1);
  rig_.clock.now.second = 1;
  rig_.pane.CallUpdate();
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(Text(Control(pane_ids::kTimeLabel)), L"2024-03-01 15:07:01");
}

TEST_F(PaneWindowTest, FocusSelectsTheStartOfTheOffsetBoxes) {
  ShowWindow(parent_, SW_SHOW);
  ShowWindow(window_->Handle(), SW_SHOW);
  rig_.pane.SetHrTextProp(L"-12");
  rig_.pane.SetMinTextProp(L"5");
  rig_.pane.SetMinTextProp(L"005");  // the value stays 5, so the text stays
  ASSERT_EQ(Text(Control(pane_ids::kMinText)), L"005");

  SetFocus(Control(pane_ids::kMinText));
  // Makes sure that the focus really moved, as the selection is set in answer to that.
  ASSERT_EQ(GetFocus(), Control(pane_ids::kMinText));
  // The minute box selects two characters at most, so the third of "005" stays outside. The hour
  // box below selects three, enough for "-12".
  EXPECT_EQ(Selection(Control(pane_ids::kMinText)), std::make_pair(DWORD{0}, DWORD{2}));
  SetFocus(Control(pane_ids::kHrText));
  ASSERT_EQ(GetFocus(), Control(pane_ids::kHrText));
  EXPECT_EQ(Selection(Control(pane_ids::kHrText)), std::make_pair(DWORD{0}, DWORD{3}));
}

TEST(PaneWindow, DestroysItsWindowAndOutlivesItsParent) {
  PaneRig rig;
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  auto window = std::make_unique<PaneWindow>(parent, rig.pane, 96);
  HWND pane = window->Handle();
  window.reset();
  EXPECT_FALSE(IsWindow(pane));
  // The model outlives its window, so a write after the window is gone must not reach the
  // destroyed controls.
  rig.pane.SetHrTextProp(L"4");  // no window listens any more

  window = std::make_unique<PaneWindow>(parent, rig.pane, 96);
  // A new window on the same model shows the value written while there was none.
  EXPECT_EQ(Text(GetDlgItem(window->Handle(), pane_ids::kHrText)), L"4");
  // Destroying the parent destroys the pane's window with it, behind the back of the PaneWindow
  // object. The object must then give a null handle, take further writes to the model, and still
  // be deleted without trouble.
  DestroyWindow(parent);
  EXPECT_EQ(window->Handle(), nullptr);
  rig.pane.SetHrTextProp(L"6");
  window.reset();
}

}  // namespace
}  // namespace worldial
