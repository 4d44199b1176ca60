#include "about/sys_info_win32.h"

#include <windows.h>

#include "common/unique_handle_win32.h"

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
  UniqueHKey key;
  LSTATUS status = RegOpenKeyExW(rootKey, keyName.c_str(), 0, KEY_QUERY_VALUE, key.put());
  if (status != ERROR_SUCCESS) return {static_cast<int32_t>(status), 0, {}};
  RegistryData data;
  data.bytes.assign(kRegistryBufferSize, 0);
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(data.bytes.size());
  status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, data.bytes.data(), &size);
  if (status != ERROR_SUCCESS) return {static_cast<int32_t>(status), 0, {}};
  data.type = type;
  data.bytes.resize(size);
  return data;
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
