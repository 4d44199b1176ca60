// The window system of this test program is made ready on the main thread before any test runs.
//
// Under Wine, a thread's first window call registers the system's window classes once per process,
// loading their cursors through the DLL loader, while a thread that loads a DLL registering classes
// of its own (the common controls, loaded on first use) holds the loader's lock and waits for that
// once. A test whose helper thread makes the process's first window call just as the test's thread
// loads the common controls then hangs for good, with no window shown. Done here first, the
// registration is over before any test starts a thread.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

class WindowSystemReady : public testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(GetDesktopWindow()); }
};

[[maybe_unused]] const testing::Environment* const kWindowSystemReady =
    testing::AddGlobalTestEnvironment(new WindowSystemReady);

}  // namespace
