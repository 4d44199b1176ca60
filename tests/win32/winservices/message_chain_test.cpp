#include "winservices/message_chain_win32.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services_test_support.h"

namespace worldial {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

constexpr UINT kProbe = WM_APP + 1;
constexpr UINT kNested = WM_APP + 2;

Log& Calls() {
  static Log calls;
  return calls;
}

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe || message == kNested) {
    Calls().push_back("own");
    return 40 + static_cast<LRESULT>(wParam);
  }
  if (message == WM_NCDESTROY) Calls().push_back("own destroyed");
  return DefWindowProcW(window, message, wParam, lParam);
}

// Notes its name (its data), and hands the probe on with 1 added to wParam; on a probe with
// wParam 100 it sends the window a nested message first.
LRESULT Passing(const NextInChain& next, HWND window, UINT message, WPARAM wParam, LPARAM lParam, uintptr_t data) {
  if (message == kProbe || message == kNested) {
    Calls().push_back(reinterpret_cast<const char*>(data));
    if (message == kProbe && wParam == 100) SendMessageW(window, kNested, 0, 0);
    return next(window, message, wParam + 1, lParam);
  }
  return next(window, message, wParam, lParam);
}

LRESULT Consuming(const NextInChain& next, HWND window, UINT message, WPARAM wParam, LPARAM lParam, uintptr_t) {
  if (message == kProbe) {
    Calls().push_back("consumed");
    return 7;
  }
  return next(window, message, wParam, lParam);
}

class MessageChainTest : public testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  test::TestWindow window_{OwnProcedure, WS_OVERLAPPEDWINDOW};
};

TEST_F(MessageChainTest, TheLastPutInFrontSeesAMessageFirstAndEachHandsItOn) {
  ASSERT_TRUE(ChainInFront(window_.get(), Passing, reinterpret_cast<uintptr_t>("first")));
  ASSERT_TRUE(ChainInFront(window_.get(), Passing, reinterpret_cast<uintptr_t>("second")));

  EXPECT_EQ(SendMessageW(window_.get(), kProbe, 0, 0), 42);
  EXPECT_THAT(Calls(), ElementsAre("second", "first", "own"));

  // A message sent from inside the chain runs through the whole chain and back.
  Calls().clear();
  EXPECT_EQ(SendMessageW(window_.get(), kProbe, 100, 0), 142);
  EXPECT_THAT(Calls(), ElementsAre("second", "second", "first", "own", "first", "own"));
}

TEST_F(MessageChainTest, AProcedureThatKeepsTheMessageEndsItsWay) {
  ASSERT_TRUE(ChainInFront(window_.get(), Passing, reinterpret_cast<uintptr_t>("inner")));
  ASSERT_TRUE(ChainInFront(window_.get(), Consuming, 0));
  EXPECT_EQ(SendMessageW(window_.get(), kProbe, 0, 0), 7);
  EXPECT_THAT(Calls(), ElementsAre("consumed"));
}

// The chain goes with the window; a later window, which may get the same handle, starts without it.
TEST_F(MessageChainTest, TheChainEndsWithTheWindowsLastMessage) {
  ASSERT_TRUE(ChainInFront(window_.get(), Passing, reinterpret_cast<uintptr_t>("chained")));
  DestroyWindow(window_.get());
  EXPECT_THAT(Calls(), ElementsAre("own destroyed"));

  for (int i = 0; i < 3; ++i) {
    Calls().clear();
    test::TestWindow later(OwnProcedure, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(SendMessageW(later.get(), kProbe, 0, 0), 40);
    EXPECT_THAT(Calls(), ElementsAre("own"));
  }
}

TEST_F(MessageChainTest, AnotherThreadsWindowIsRefused) {
  EXPECT_FALSE(ChainInFront(GetDesktopWindow(), Passing, 0));
  EXPECT_FALSE(ChainInFront(nullptr, Passing, 0));
}

}  // namespace
}  // namespace worldial
