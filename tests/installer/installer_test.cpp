// The installer and its uninstaller, run silently under Wine as a user would run them: what the
// installation puts in place, a settings file opened through its file type, and a removal that
// takes away what the installation added and nothing else.
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/maker_addresses.h"
#include "file_dialog_helpers.h"
#include "pane/pane_control_ids.h"
#include "worldial_driver.h"

namespace worldial::e2e {
namespace {

constexpr wchar_t kInstaller[] = WORLDIAL_INSTALLER_PATH;
constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Worldial";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kClasses[] = L"Software\\Classes";
constexpr wchar_t kProgId[] = L"Worldial.Settings";
constexpr wchar_t kImportQuestion[] = L"Importing settings will overwrite any current settings!  Proceed?";

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  SHGetKnownFolderPath(id, 0, nullptr, &path);
  std::wstring result = path ? path : L"";
  CoTaskMemFree(path);
  return result;
}

std::wstring InstallFolder() { return KnownFolder(FOLDERID_LocalAppData) + L"\\Programs\\Worldial"; }
std::wstring StartMenuShortcut() { return KnownFolder(FOLDERID_Programs) + L"\\Worldial.lnk"; }
std::wstring DesktopShortcut() { return KnownFolder(FOLDERID_Desktop) + L"\\Worldial.lnk"; }

std::wstring TempFolderPath() {
  wchar_t path[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, path);
  std::wstring text = path;
  if (!text.empty() && text.back() == L'\\') text.pop_back();
  return text;
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

std::optional<DWORD> ReadRegistryDword(HKEY root, const std::wstring& key, const std::wstring& name) {
  DWORD value = 0;
  DWORD bytes = sizeof(value);
  if (RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool KeyExists(HKEY root, const std::wstring& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// Everything of the user's that an installation could touch: every registry key and value under
// HKEY_CURRENT_USER and every file and folder of the user's profile, each with its content. The
// temporary folder is left out: the uninstaller runs from a copy there, as NSIS uninstallers do.
using Snapshot = std::map<std::wstring, std::wstring>;

void AddRegistry(Snapshot& snapshot, HKEY parent, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  snapshot[L"HKCU\\" + path + L"\\"] = L"key";
  std::vector<std::wstring> subkeys;
  for (DWORD i = 0;; ++i) {
    wchar_t name[16384];
    DWORD nameLength = 16384;
    BYTE data[65536];
    DWORD dataBytes = sizeof(data);
    DWORD type = 0;
    if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &dataBytes) != ERROR_SUCCESS) break;
    std::wstring content = std::to_wstring(type) + L":";
    for (DWORD b = 0; b < dataBytes; ++b) content += std::to_wstring(data[b]) + L",";
    snapshot[L"HKCU\\" + path + L"\\:" + std::wstring(name, nameLength)] = content;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameLength = 256;
    if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    subkeys.emplace_back(name, nameLength);
  }
  RegCloseKey(key);
  for (const auto& subkey : subkeys) AddRegistry(snapshot, parent, path.empty() ? subkey : path + L"\\" + subkey);
}

void AddFiles(Snapshot& snapshot, const std::wstring& folder, const std::wstring& skipped) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path = folder + L"\\" + name;
    if (Lower(path) == Lower(skipped)) continue;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      snapshot[path + L"\\"] = L"folder";
      AddFiles(snapshot, path, skipped);
    } else {
      const ULONGLONG size = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
      snapshot[path] = std::to_wstring(size) + L" bytes";
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

Snapshot UserState() {
  Snapshot snapshot;
  AddRegistry(snapshot, HKEY_CURRENT_USER, L"");
  AddFiles(snapshot, KnownFolder(FOLDERID_Profile), TempFolderPath());
  return snapshot;
}

// What differs between two snapshots, one line per entry: "+" added, "-" removed, "*" changed.
std::vector<std::wstring> Differences(const Snapshot& before, const Snapshot& after) {
  std::vector<std::wstring> lines;
  for (const auto& [what, content] : after) {
    const auto old = before.find(what);
    if (old == before.end()) {
      lines.push_back(L"+ " + what);
    } else if (old->second != content) {
      lines.push_back(L"* " + what);
    }
  }
  for (const auto& [what, content] : before) {
    if (!after.count(what)) lines.push_back(L"- " + what);
  }
  return lines;
}

std::string Narrow(const std::vector<std::wstring>& lines) {
  std::string text;
  for (const auto& line : lines) {
    for (wchar_t c : line) text += c < 128 ? static_cast<char>(c) : '?';
    text += '\n';
  }
  return text;
}

// Runs a program and waits until it has ended, and with it every process it started: the
// uninstaller hands its work to a copy of itself and returns at once.
DWORD RunToEnd(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    return GetLastError() | 0x80000000u;
  }
  WaitForSingleObject(info.hProcess, 60000);
  DWORD exitCode = 0;
  GetExitCodeProcess(info.hProcess, &exitCode);
  // A child has been started before its parent ended: either it is in this list or it has ended.
  const HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(processes, &entry); more; more = Process32NextW(processes, &entry)) {
    if (entry.th32ParentProcessID != info.dwProcessId) continue;
    if (const HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID)) {
      WaitForSingleObject(child, 60000);
      CloseHandle(child);
    }
  }
  CloseHandle(processes);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return exitCode;
}

struct Shortcut {
  std::wstring target;
  std::wstring description;
};

Shortcut ReadShortcut(const std::wstring& shortcut) {
  Shortcut read;
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return read;
  }
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t path[MAX_PATH] = {};
    wchar_t description[INFOTIPSIZE] = {};
    if (SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) && SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0))) {
      read.target = path;
      if (SUCCEEDED(link->GetDescription(description, INFOTIPSIZE))) read.description = description;
    }
    file->Release();
  }
  link->Release();
  return read;
}

// Whether a window or any window inside it shows `text`.
bool ShowsText(HWND window, const std::wstring& text) {
  struct Search {
    const std::wstring& text;
    bool found;
  } search{text, WindowText(window) == text};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(param);
        search.found = search.found || WindowText(child) == search.text;
        return !search.found;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A visible dialog of any process whose caption begins with `start` and which has the button: the
// installer's or uninstaller's wizard (Cancel) or its question (Yes).
HWND FindDialog(const std::wstring& start, int buttonId) {
  struct Search {
    const std::wstring& start;
    int buttonId;
    HWND found;
  } search{start, buttonId, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(param);
        wchar_t className[32] = {};
        GetClassNameW(window, className, 32);
        if (IsWindowVisible(window) && std::wstring(className) == L"#32770" &&
            WindowText(window).rfind(search.start, 0) == 0 && GetDlgItem(window, search.buttonId)) {
          search.found = window;
        }
        return search.found == nullptr;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Windows shows the shell HKEY_CLASSES_ROOT as the machine's classes merged with the user's
// HKCU\Software\Classes; Wine's shell reads the machine's only. For as long as this object lives,
// the user's entries of the file type are copied there, so that the shell finds them as on Windows.
class ShellViewOfUserFileType {
 public:
  ShellViewOfUserFileType() {
    for (const wchar_t* name : kNames) {
      const std::wstring key = std::wstring(kClasses) + L"\\" + name;
      HKEY source = nullptr;
      HKEY target = nullptr;
      if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &source) == ERROR_SUCCESS &&
          RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target, nullptr) ==
              ERROR_SUCCESS) {
        RegCopyTreeW(source, nullptr, target);
      }
      if (source) RegCloseKey(source);
      if (target) RegCloseKey(target);
    }
  }
  ~ShellViewOfUserFileType() {
    for (const wchar_t* name : kNames)
      RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kClasses) + L"\\" + name).c_str());
  }
  ShellViewOfUserFileType(const ShellViewOfUserFileType&) = delete;
  ShellViewOfUserFileType& operator=(const ShellViewOfUserFileType&) = delete;

 private:
  static constexpr const wchar_t* kNames[] = {L".wds", kProgId};
};

class Installer : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ClearSettings();
    ASSERT_FALSE(KeyExists(HKEY_CURRENT_USER, kUninstallKey)) << "Worldial is installed already";
    HaveWhatWindowsAlwaysHas();
    before_ = UserState();
  }
  // A user's Windows has these before any installer runs, and an uninstaller rightly leaves them;
  // a fresh test prefix may not have them yet.
  static void HaveWhatWindowsAlwaysHas() {
    CreateDirectoryW((KnownFolder(FOLDERID_LocalAppData) + L"\\Programs").c_str(), nullptr);
    for (const wchar_t* key : {L"Software\\Classes", L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"}) {
      HKEY created = nullptr;
      if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_READ, nullptr, &created, nullptr) ==
          ERROR_SUCCESS) {
        RegCloseKey(created);
      }
    }
  }
  void TearDown() override {
    if (KeyExists(HKEY_CURRENT_USER, kUninstallKey)) Uninstall(L"/REMOVESETTINGS");
    ClearSettings();
    CoUninitialize();
  }

  static DWORD Install(const std::wstring& switches) {
    return RunToEnd(L"\"" + std::wstring(kInstaller) + L"\" /S " + switches);
  }
  // Runs the uninstaller as the list of installed programs names it.
  static DWORD Uninstall(const std::wstring& switches) {
    const auto command = ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"UninstallString");
    if (!command) return ERROR_FILE_NOT_FOUND;
    return RunToEnd(*command + L" /S " + switches);
  }

  Snapshot before_;
};

TEST_F(Installer, SilentInstallationPutsTheProgramsShortcutsFileTypeAndUninstallerInPlace) {
  ASSERT_EQ(Install(L"/DESKTOPSHORTCUT"), 0u);
  const std::wstring folder = InstallFolder();
  const std::wstring program = folder + L"\\Worldial.exe";
  for (const wchar_t* file : {L"Worldial.exe", L"Kicklet.exe", L"Worldial.html", L"Uninstall.exe"}) {
    EXPECT_TRUE(FileExists(folder + L"\\" + file)) << "missing: " << Narrow({file});
  }
  for (const std::wstring& shortcut : {StartMenuShortcut(), DesktopShortcut()}) {
    const Shortcut read = ReadShortcut(shortcut);
    EXPECT_EQ(Lower(read.target), Lower(folder + L"\\Kicklet.exe"));
    EXPECT_EQ(read.description, L"Worldial world clock");
  }

  const std::wstring classes = kClasses;
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, classes + L"\\.wds", L""), kProgId);
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, classes + L"\\" + kProgId, L""), L"Worldial Settings");
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, classes + L"\\" + kProgId + L"\\DefaultIcon", L""),
            L"\"" + program + L"\",0");
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, classes + L"\\" + kProgId + L"\\shell\\open\\command", L""),
            L"\"" + program + L"\" \"%1\"");

  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"DisplayName"), L"Worldial");
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"DisplayVersion"), L"3.1.0");
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"Publisher"), L"Norvane Software");
  // The addresses the program itself names.
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"URLInfoAbout"), kMakerWebSite);
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"HelpLink"), kMakerMessageBoards);
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"URLUpdateInfo"), kUpdatePage);
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"DisplayIcon"), L"\"" + program + L"\",0");
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, L"UninstallString"),
            L"\"" + folder + L"\\Uninstall.exe\"");
  EXPECT_EQ(ReadRegistryDword(HKEY_CURRENT_USER, kUninstallKey, L"NoModify"), 1u);
  EXPECT_EQ(ReadRegistryDword(HKEY_CURRENT_USER, kUninstallKey, L"NoRepair"), 1u);

  // Per user: nothing of the machine's.
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, classes + L"\\" + kProgId));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
}

TEST_F(Installer, OpeningASettingsFileStartsTheInstalledWorldialWithItsImportQuestion) {
  ASSERT_EQ(Install(L""), 0u);
  TempFolder folder;
  const std::wstring file = folder.File(L"Trip plan.wds");  // a blank in the name needs the quotes
  WriteFileBytes(file, AsciiBytes(L"[Worldial]\r\nHourStore0=9\r\nMinuteStore0=30\r\nZoneTitle0=Adelaide\r\n"
                                  L"TotalPanels=1\r\n"));

  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof(execute);
  execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = L"open";
  execute.lpFile = file.c_str();
  execute.nShow = SW_SHOWNORMAL;
  {
    ShellViewOfUserFileType shellView;
    ASSERT_TRUE(ShellExecuteExW(&execute));
  }
  ASSERT_TRUE(execute.hProcess);
  const DWORD processId = GetProcessId(execute.hProcess);
  wchar_t image[MAX_PATH] = {};
  DWORD imageLength = MAX_PATH;
  QueryFullProcessImageNameW(execute.hProcess, 0, image, &imageLength);
  EXPECT_EQ(Lower(image), Lower(InstallFolder() + L"\\Worldial.exe"));

  HWND question = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        question = FindProcessWindow(processId, L"#32770", L"Worldial Settings");
        return question && WorldialProcess::DialogStaticText(question) == kImportQuestion;
      },
      30s));
  ASSERT_TRUE(Dismiss(question, IDYES));
  // The file reached the program by its path: its pane arrives.
  HWND title = nullptr;
  EXPECT_TRUE(WaitUntil([&] {
    HWND main = FindProcessWindow(processId, L"WorldialMainWindow", L"");
    title = GetDlgItem(GetDlgItem(main, pane_ids::kFirstPane), pane_ids::kZoneTitle);
    return title && WindowText(title) == L"Adelaide";
  }));
  PostMessageW(FindProcessWindow(processId, L"WorldialMainWindow", L""), WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(execute.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(execute.hProcess);
  EXPECT_EQ(ReadSetting(L"ZoneTitle0"), L"Adelaide");
}

TEST_F(Installer, SilentInstallationGivesUpWhileWorldialRuns) {
  WorldialProcess worldial;
  ASSERT_TRUE(worldial.Main());

  EXPECT_NE(Install(L""), 0u);

  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kUninstallKey));
  EXPECT_FALSE(FileExists(InstallFolder() + L"\\Worldial.exe"));
}

// Options' start with Windows, as the program writes it for the copy in `folder`.
void WriteStartWithWindows(const std::wstring& folder) {
  const std::wstring command = L"\"" + folder + L"\\worldial.exe\" /registrystart";
  HKEY run = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &run, nullptr);
  RegSetValueExW(run, L"Worldial", 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                 static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(run);
}

TEST_F(Installer, SilentRemovalTakesEverythingAwayAndKeepsTheSettings) {
  ASSERT_EQ(Install(L"/DESKTOPSHORTCUT"), 0u);
  // What the program adds while it is used: its settings and, from Options, its start with Windows.
  WriteSetting(L"ZoneTitle0", L"Adelaide");
  WriteStartWithWindows(InstallFolder());

  ASSERT_EQ(Uninstall(L""), 0u);

  EXPECT_EQ(Narrow(Differences(before_, UserState())),
            "+ HKCU\\Software\\Worldial\\\n"
            "+ HKCU\\Software\\Worldial\\Settings\\\n"
            "+ HKCU\\Software\\Worldial\\Settings\\:ZoneTitle0\n");
}

TEST_F(Installer, RemovalLeavesTheStartWithWindowsOfAnotherCopyAlone) {
  ASSERT_EQ(Install(L""), 0u);
  // A portable copy elsewhere, and one in a folder whose name begins with the installed one's.
  for (const std::wstring& otherFolder : {std::wstring(L"C:\\Tools\\Worldial"), InstallFolder() + L"2"}) {
    WriteStartWithWindows(otherFolder);
    const auto written = ReadRegistryString(HKEY_CURRENT_USER, kRunKey, L"Worldial");

    ASSERT_EQ(Uninstall(L"/REMOVESETTINGS"), 0u);

    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kRunKey, L"Worldial"), written) << Narrow({otherFolder});
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Worldial");
    ASSERT_EQ(Install(L""), 0u);
  }
}

// Each page of the installer and of the uninstaller shows the program's own caption, with nothing
// after it; the Modern UI's pages would add a blank.
TEST_F(Installer, WizardPagesShowThePlainCaption) {
  ASSERT_EQ(Install(L""), 0u);
  struct Wizard {
    std::wstring commandLine;
    std::wstring caption;
    std::wstring pageTitle;  // the heading of the page looked at, past the first
    int presses;             // of Next, to reach it
    bool asksBeforeCancel;
  };
  const Wizard wizards[] = {
      {L"\"" + std::wstring(kInstaller) + L"\"", L"Worldial Setup", L"Choose Components", 1, true},
      {L"\"" + InstallFolder() + L"\\Uninstall.exe\"", L"Worldial Uninstall", L"Uninstall Worldial", 0, false},
  };
  for (const Wizard& wizard : wizards) {
    auto ended = std::async(std::launch::async, [&] { return RunToEnd(wizard.commandLine); });
    HWND window = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (window = FindDialog(L"Worldial", IDCANCEL)) != nullptr; }, 30s))
        << Narrow({wizard.caption});
    for (int press = 0; press < wizard.presses; ++press) PostMessageW(window, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return ShowsText(window, wizard.pageTitle); })) << Narrow({wizard.pageTitle});
    EXPECT_EQ(WindowText(window), wizard.caption);
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    if (wizard.asksBeforeCancel) {
      HWND question = nullptr;
      ASSERT_TRUE(WaitUntil([&] { return (question = FindDialog(wizard.caption, IDYES)) != nullptr; }));
      PostMessageW(question, WM_COMMAND, IDYES, 0);
    }
    EXPECT_EQ(ended.wait_for(60s), std::future_status::ready);
  }
}

TEST_F(Installer, RemovalAskedToRemoveTheSettingsLeavesNoTrace) {
  ASSERT_EQ(Install(L"/DESKTOPSHORTCUT"), 0u);
  WriteSetting(L"ZoneTitle0", L"Adelaide");

  ASSERT_EQ(Uninstall(L"/REMOVESETTINGS"), 0u);

  EXPECT_EQ(Narrow(Differences(before_, UserState())), "");
}

}  // namespace
}  // namespace worldial::e2e
