// The System Information lookup's platform: the registry, the file system and process start.
#pragma once

#include "about/sys_info.h"

namespace worldial {

class Win32SysInfoPlatform : public SysInfoPlatform {
 public:
  RegistryData RegistryRead(RegistryRoot root, const std::wstring& keyName, const std::wstring& valueName) override;
  bool FileExists(const std::wstring& path) override;
  bool StartProgram(const std::wstring& path) override;
};

}  // namespace worldial
