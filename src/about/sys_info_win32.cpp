#include "about/sys_info_win32.h"

#include <windows.h>

#include <utility>

#include "wingui/unique_handle_win32.h"
#include "winservices/registry_win32.h"

namespace worldial {

RegistryData Win32SysInfoPlatform::RegistryRead(RegistryRoot root, const std::wstring& keyName,
                                                const std::wstring& valueName) {
  HKEY rootKey = HKEY_LOCAL_MACHINE;
  switch (root) {
    case RegistryRoot::LocalMachine:
      rootKey = HKEY_LOCAL_MACHINE;
      break;
  }
  // Reading needs no more than query rights; an ordinary user has no others on this root.
  Registry::RawValue value = Registry::ReadRaw(rootKey, keyName, valueName);
  if (value.status != ERROR_SUCCESS) return {static_cast<int32_t>(value.status), 0, {}};
  // The lookup reads into a buffer of fixed size: a longer value does not fit it.
  if (value.bytes.size() > kRegistryBufferSize) return {ERROR_MORE_DATA, 0, {}};
  return {0, value.type, std::move(value.bytes)};
}

bool Win32SysInfoPlatform::FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

bool Win32SysInfoPlatform::StartProgram(const std::wstring& path) {
  // The path names the program itself, so spaces in it cannot make another program run.
  std::wstring commandLine = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return false;
  }
  UniqueKernelHandle processHandle(process.hProcess);
  UniqueKernelHandle threadHandle(process.hThread);
  return true;
}

}  // namespace worldial
