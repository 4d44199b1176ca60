// A DLL planted beside the program (the portable zip unpacked in a Downloads folder, where a
// download may already have left a UxTheme.dll) never runs inside it. Wine is told to prefer such
// native DLLs to its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "file_dialog_helpers.h"
#include "settings_fixture.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kPlantedDll[] = WORLDIAL_PLANTED_DLL_PATH;

// While it lives, Wine prefers native DLLs named uxtheme to its own in every Worldial.exe it starts,
// as Windows takes a DLL that is not one of its known DLLs from the program's folder.
class NativeUxThemeFirst {
 public:
  NativeUxThemeFirst() {
    RegSetKeyValueW(HKEY_CURRENT_USER, kOverrides, L"uxtheme", REG_SZ, kNativeFirst, sizeof kNativeFirst);
  }
  ~NativeUxThemeFirst() { RegDeleteTreeW(HKEY_CURRENT_USER, kAppDefaults); }
  NativeUxThemeFirst(const NativeUxThemeFirst&) = delete;
  NativeUxThemeFirst& operator=(const NativeUxThemeFirst&) = delete;

 private:
  static constexpr wchar_t kAppDefaults[] = L"Software\\Wine\\AppDefaults\\Worldial.exe";
  static constexpr wchar_t kOverrides[] = L"Software\\Wine\\AppDefaults\\Worldial.exe\\DllOverrides";
  static constexpr wchar_t kNativeFirst[] = L"native,builtin";
};

class PlantedDll : public WithoutSettings {
 protected:
  TempFolder folder_;
};

TEST_F(PlantedDll, AUxThemeBesideTheProgramNeverRuns) {
  const std::wstring program = folder_.File(L"Worldial.exe");
  ASSERT_TRUE(CopyFileW(WorldialExePath().c_str(), program.c_str(), TRUE));
  ASSERT_TRUE(CopyFileW(kPlantedDll, folder_.File(L"UxTheme.dll").c_str(), TRUE));
  const NativeUxThemeFirst nativeFirst;
  {
    WorldialProcess worldial(L"", L"", program);
    HWND main = worldial.Main();
    EXPECT_TRUE(main);
    // Through start-up to the first tick of the clock, which has then drawn every themed control.
    if (main) {
      EXPECT_TRUE(WaitUntil([&] { return !WindowText(GetDlgItem(main, 91)).empty(); }));
      PostMessageW(main, WM_CLOSE, 0, 0);
      EXPECT_TRUE(worldial.WaitForExit());
    }
  }
  EXPECT_FALSE(FileExists(folder_.File(L"planted-dll-ran"))) << "the planted UxTheme.dll ran inside Worldial";

  // The planted DLL does run where it is loaded, so the check above can see it (under a name of its
  // own: this test program has the system's uxtheme mapped).
  ASSERT_TRUE(CopyFileW(kPlantedDll, folder_.File(L"planted.dll").c_str(), TRUE));
  const HMODULE loaded = LoadLibraryW(folder_.File(L"planted.dll").c_str());
  ASSERT_TRUE(loaded);
  FreeLibrary(loaded);
  EXPECT_TRUE(FileExists(folder_.File(L"planted-dll-ran")));
}

}  // namespace
}  // namespace worldial::e2e
