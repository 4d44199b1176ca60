#include "common/lazy_library_win32.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

// A system DLL that nothing in this test program links or loads.
constexpr wchar_t kUnusedDll[] = L"msimg32.dll";
using AlphaBlendFunction = BOOL WINAPI(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);

TEST(LazyLibrary, MapsItsDllAtTheFirstLookUpAndReleasesItWhenGone) {
  ASSERT_EQ(GetModuleHandleW(kUnusedDll), nullptr);
  {
    LazyLibrary library(kUnusedDll);
    EXPECT_EQ(GetModuleHandleW(kUnusedDll), nullptr);
    EXPECT_NE(library.Find<AlphaBlendFunction>("AlphaBlend"), nullptr);
    EXPECT_NE(GetModuleHandleW(kUnusedDll), nullptr);
    // The second look-up reuses the mapping.
    EXPECT_NE(library.Find<AlphaBlendFunction>("GradientFill"), nullptr);
  }
  EXPECT_EQ(GetModuleHandleW(kUnusedDll), nullptr);
}

TEST(LazyLibrary, FindsNothingWhereTheDllOrTheFunctionIsMissing) {
  LazyLibrary missing(L"worldial_no_such_library.dll");
  EXPECT_EQ(missing.Find<void()>("Anything"), nullptr);
  LazyLibrary present(kUnusedDll);
  EXPECT_EQ(present.Find<void()>("NoSuchFunction"), nullptr);
}

}  // namespace
}  // namespace worldial
