#include "wingui/lazy_library_win32.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

// A system DLL that nothing in this windowing test program links or loads: the LDAP client.
constexpr wchar_t kUnusedDll[] = L"wldap32.dll";

TEST(LazyLibrary, MapsItsDllAtTheFirstLookUpAndReleasesItWhenGone) {
  ASSERT_EQ(GetModuleHandleW(kUnusedDll), nullptr);
  {
    LazyLibrary library(kUnusedDll);
    EXPECT_EQ(GetModuleHandleW(kUnusedDll), nullptr);
    EXPECT_NE(library.Find<void()>("ldap_initW"), nullptr);
    EXPECT_NE(GetModuleHandleW(kUnusedDll), nullptr);
    // The second look-up reuses the mapping.
    EXPECT_NE(library.Find<void()>("ldap_unbind"), nullptr);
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
