/*
 * Turns real windows translucent and opaque and reads the result back from the system through the
 * extended style and the layered attributes. The calls may be given a child window, in which case
 * the change shows on the window that the climb through visible parents ends at. The last test
 * checks that climb by itself.
 */
#include "winservices/translucent_wnd_win32.h"

#include <gtest/gtest.h>

#include "services_test_support.h"

namespace worldial {
namespace {

LONG_PTR ExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }
bool IsLayered(HWND window) { return (ExStyle(window) & WS_EX_LAYERED) != 0; }

// The opacity the window shows with; -1 when it has none.
int Alpha(HWND window) {
  BYTE alpha = 0;
  DWORD flags = 0;
  // The query fails for a window that is not layered. -1 lies outside the 0 to 255 of a real
  // opacity, so it can't match an expected one.
  if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || (flags & LWA_ALPHA) == 0) return -1;
  return alpha;
}

class MTranslucentWndTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running where translucency is not supported.
  void SetUp() override { ASSERT_TRUE(MTranslucentWnd::TranslucencySupported()); }
};

TEST_F(MTranslucentWndTest, TopLevelWindowTurnsTranslucentAndOpaqueAgain) {
  test::TestWindow window(DefWindowProcW, WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW);
  const HWND w = window.get();

  EXPECT_TRUE(MTranslucentWnd::MakeTranslucent(w, 128));
  EXPECT_TRUE(IsLayered(w));
  EXPECT_EQ(Alpha(w), 128);
  EXPECT_TRUE(MTranslucentWnd::MakeTranslucent(w, 60));
  EXPECT_EQ(Alpha(w), 60);
  EXPECT_TRUE(MTranslucentWnd::MakeTranslucent(w, 255));  // opaque, but still layered
  EXPECT_TRUE(IsLayered(w));
  EXPECT_EQ(Alpha(w), 255);

  EXPECT_TRUE(MTranslucentWnd::MakeTranslucent(w, 90));
  EXPECT_TRUE(MTranslucentWnd::MakeOpaque(w));
  EXPECT_FALSE(IsLayered(w));
  // Only the layered bit may be cleared; writing a plain 0 as the style would lose this one.
  EXPECT_NE(ExStyle(w) & WS_EX_TOOLWINDOW, 0);  // the other style bits stay
}

TEST_F(MTranslucentWndTest, WindowWithoutExtendedStyleGetsItsOpacity) {
  // Layering such a window returns its previous extended style, 0, which is not a failure.
  test::TestWindow window(DefWindowProcW, WS_POPUP | WS_VISIBLE);
  const HWND w = window.get();
  // Guards the precondition: with any other style bit set, the previous style would not be 0 and
  // the case would go untested.
  ASSERT_EQ(ExStyle(w), 0);

  EXPECT_TRUE(MTranslucentWnd::MakeTranslucent(w, 100));
  EXPECT_EQ(Alpha(w), 100);
  EXPECT_TRUE(MTranslucentWnd::MakeOpaque(w));
  EXPECT_EQ(ExStyle(w), 0);
}

TEST_F(MTranslucentWndTest, ChildOfAVisibleWindowMakesItsTopLevelWindowTranslucent) {
  test::TestWindow parent(DefWindowProcW, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Declared after its parent, so it is destroyed before it.
  test::TestWindow child(DefWindowProcW, WS_CHILD | WS_VISIBLE, 0, parent.get());

  EXPECT_TRUE(MTranslucentWnd::MakeTranslucent(child.get(), 90));
  EXPECT_TRUE(IsLayered(parent.get()));
  EXPECT_EQ(Alpha(parent.get()), 90);
  // The child's own style must stay untouched, as the opacity belongs to the window at the top.
  EXPECT_FALSE(IsLayered(child.get()));

  EXPECT_TRUE(MTranslucentWnd::MakeOpaque(child.get()));
  EXPECT_FALSE(IsLayered(parent.get()));
}

TEST_F(MTranslucentWndTest, TopVisibleAncestorClimbsWhileTheNextWindowIsVisible) {
  test::TestWindow top(DefWindowProcW, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  test::TestWindow middle(DefWindowProcW, WS_CHILD | WS_VISIBLE, 0, top.get());
  test::TestWindow inner(DefWindowProcW, WS_CHILD | WS_VISIBLE, 0, middle.get());
  test::TestWindow hidden(DefWindowProcW, WS_OVERLAPPEDWINDOW);
  // Has the visible style itself, but its parent is hidden, so the climb ends where it starts.
  test::TestWindow childOfHidden(DefWindowProcW, WS_CHILD | WS_VISIBLE, 0, hidden.get());
  test::TestWindow owned(DefWindowProcW, WS_POPUP | WS_VISIBLE, 0, top.get());  // a parent of a popup is its owner

  const struct {
    HWND start;
    HWND expected;
  } cases[] = {
      {top.get(), top.get()},
      {middle.get(), top.get()},
      {inner.get(), top.get()},
      {hidden.get(), hidden.get()},
      {childOfHidden.get(), childOfHidden.get()},
      {owned.get(), top.get()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MTranslucentWnd::TopVisibleAncestor(c.start), c.expected);
  }
}

}  // namespace
}  // namespace worldial
