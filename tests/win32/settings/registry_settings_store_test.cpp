#include "settings/registry_settings_store_win32.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace worldial {
namespace {

using namespace std::string_literals;

class RegistrySettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, RegistrySettingsStore::kKeyPath); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, RegistrySettingsStore::kKeyPath); }
};

// The store keeps its key open between reads: it must still see the key made by the first save, and
// a key deleted and made again behind its back (the registry editor, another program).
TEST_F(RegistrySettingsStoreTest, ReadsFollowTheKeyAsItIsMadeDeletedAndMadeAgain) {
  RegistrySettingsStore store;
  EXPECT_EQ(store.Read(L"NumPanes"), std::nullopt);

  store.SaveSetting(L"NumPanes", L"3");
  EXPECT_EQ(store.Read(L"NumPanes"), L"3"s);
  EXPECT_EQ(store.Read(L"Translucent"), std::nullopt);

  ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, RegistrySettingsStore::kKeyPath), ERROR_SUCCESS);
  EXPECT_EQ(store.Read(L"NumPanes"), std::nullopt);

  RegistrySettingsStore other;
  other.SaveSetting(L"NumPanes", L"9");
  EXPECT_EQ(store.Read(L"NumPanes"), L"9"s);

  EXPECT_TRUE(store.DeleteSetting(L"NumPanes"));
  EXPECT_EQ(store.Read(L"NumPanes"), std::nullopt);
}

}  // namespace
}  // namespace worldial
