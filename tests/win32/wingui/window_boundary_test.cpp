/*
 * Throws exceptions inside a real window's message handling and checks that SendMessageW still
 * returns normally, with the failure passed to a reporter as an error number and the name it
 * happened under. Each failure test loads the scripted reporter with an answer, builds a window
 * around a throwing function, sends it one message and then reads the reporter. The fixture
 * installs the reporter before a test makes its window.
 */
#include "wingui/window_boundary_win32.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "support/core_doubles.h"
#include "wingui/window_base_win32.h"
#include "common/error_reporter.h"

namespace worldial {
namespace {

constexpr UINT kFail = WM_APP + 1;

// A window whose handling of kFail raises what the test asks for; every other message is handled
// by default.
class FailingWindow final : public WindowBase {
 public:
  explicit FailingWindow(std::function<void()> fail) : WindowBase(L"Form1"), fail_(std::move(fail)) {
    // Registering the same class name twice fails, so the static does it once per process and
    // later windows check the remembered result.
    static const bool registered = [] {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof(windowClass);
      windowClass.lpfnWndProc = WindowProcedure;
      windowClass.hInstance = GetModuleHandleW(nullptr);
      windowClass.lpszClassName = L"WorldialBoundaryTest";
      return RegisterClassExW(&windowClass) != 0;
    }();
    EXPECT_TRUE(registered);
    CreateWindowExW(0, L"WorldialBoundaryTest", L"Test", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
  }
  ~FailingWindow() override {
    // The handle is already null if the test destroyed the window itself.
    if (Handle()) DestroyWindow(Handle());
  }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kFail) {
      fail_();
      return 1;
    }
    // Unlike kFail, the exception does not leave HandleMessage here: Guard reports it under the
    // given name and control goes on to the default handling.
    if (message == WM_GETTEXTLENGTH) Guard(L"Text_Length", fail_);
    return DefaultHandling(message, wParam, lParam);
  }

  std::function<void()> fail_;
};

class WindowBoundaryTest : public testing::Test {
 protected:
  test_doubles::ScriptedReporter errors;
  // Declared after errors, so it is built on a live reporter and goes before it.
  ScopedBoundaryReporter boundary{errors};
};

TEST_F(WindowBoundaryTest, AFailureIsReportedWithItsOwnNumberAndTheMessageGetsItsDefault) {
  // The first number wraps to a negative one as a signed 32-bit value: 0x80040000 is -2147221504,
  // and adding 13091 gives -2147208413.
  const struct {
    std::function<void()> fail;
    const wchar_t* reported;
  } cases[] = {
      {[] { throw AppError(0x80040000 + 13091, L"Worldial.WindowProc", L"Invalid window"); },
       L"-2147208413 Form1.WindowProc"},
      {[] { throw OverflowError(); }, L"6 Form1.WindowProc"},
      {[] { throw std::bad_alloc(); }, L"7 Form1.WindowProc"},
      {[] { throw std::logic_error("broken"); }, L"51 Form1.WindowProc"},
  };
  for (const auto& c : cases) {
    // Assigned in place, so that the object boundary was built on stays the same while each case
    // starts with no reports.
    errors = test_doubles::ScriptedReporter(kChoiceNone);
    FailingWindow window(c.fail);
    ASSERT_TRUE(window.Handle());
    // DefWindowProcW answers an application message with 0; the handler would have answered 1.
    EXPECT_EQ(SendMessageW(window.Handle(), kFail, 0, 0), 0);
    EXPECT_EQ(errors.Summaries(), std::vector<std::wstring>{c.reported});
    EXPECT_FALSE(errors.Ended());
  }
}

TEST_F(WindowBoundaryTest, AHandlerIsReportedUnderItsOwnNameAndAbortEndsTheProgram) {
  // The abort is only recorded in the reporter, so the test process lives on to check Ended().
  errors = test_doubles::ScriptedReporter(kChoiceAbort);
  FailingWindow window([] { throw TypeMismatchError(); });
  // The guarded handler fails; the window's own handling then goes on: "Test" has four characters.
  EXPECT_EQ(SendMessageW(window.Handle(), WM_GETTEXTLENGTH, 0, 0), 4);
  EXPECT_EQ(errors.Summaries(), std::vector<std::wstring>{L"13 Form1.Text_Length"});
  EXPECT_TRUE(errors.Ended());
}

TEST_F(WindowBoundaryTest, TheObjectIsReleasedWhenItsWindowIsDestroyed) {
  FailingWindow window([] {});
  // Copied first, because the window object forgets its handle during DestroyWindow.
  HWND handle = window.Handle();
  DestroyWindow(handle);
  EXPECT_EQ(window.Handle(), nullptr);
  EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
}  // namespace worldial
