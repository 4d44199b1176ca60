#include "wingui/unique_handle_win32.h"

#include <gtest/gtest.h>

#include <utility>

namespace worldial {
namespace {

// CreateFileW says "no file" with INVALID_HANDLE_VALUE, most other functions with null: either way
// the wrapper is empty, reads as null and closes nothing.
TEST(UniqueHandle, NullAndInvalidHandleValueAreTheOneEmptyState) {
  const UniqueKernelHandle missing(CreateFileW(L"Z:\\no such folder\\no such file", GENERIC_READ, 0, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.get(), nullptr);
  EXPECT_FALSE(UniqueKernelHandle(nullptr));

  UniqueKernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event);
  event.reset(INVALID_HANDLE_VALUE);
  EXPECT_FALSE(event);
  EXPECT_EQ(event.release(), nullptr);
}

TEST(UniqueHandle, OwnsItsHandleUntilReleasedOrMoved) {
  UniqueKernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event);
  const HANDLE raw = event.get();
  UniqueKernelHandle moved(std::move(event));
  EXPECT_FALSE(event);
  EXPECT_EQ(moved.get(), raw);
  const HANDLE released = moved.release();
  EXPECT_FALSE(moved);
  EXPECT_EQ(released, raw);
  EXPECT_TRUE(CloseHandle(released));  // still open: the wrapper let go without closing it
}

}  // namespace
}  // namespace worldial
