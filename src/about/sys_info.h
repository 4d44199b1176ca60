// The System Information lookup behind the About box's button: where the tool is registered, how
// a registry value reads as text, and when the user is told that the tool is unavailable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace worldial {

enum class RegistryRoot { LocalMachine };

inline constexpr uint32_t kRegSz = 1;
inline constexpr uint32_t kRegDword = 4;
// The most bytes one value read takes.
inline constexpr std::size_t kRegistryBufferSize = 1024;

struct RegistryData {
  int32_t status = 0;  // 0 on success, else the platform's error code
  uint32_t type = 0;
  std::vector<uint8_t> bytes;  // as stored; text values are UTF-16LE
};

// What the lookup needs from the platform.
class SysInfoPlatform {
 public:
  virtual ~SysInfoPlatform() = default;
  // Reads one value of a key opened for reading only; the key is closed again before returning.
  virtual RegistryData RegistryRead(RegistryRoot root, const std::wstring& keyName, const std::wstring& valueName) = 0;
  // True for an existing normal file (not a folder, hidden or system file).
  virtual bool FileExists(const std::wstring& path) = 0;
  // Starts the program in a normal window; false when it could not be started.
  virtual bool StartProgram(const std::wstring& path) = 0;
};

// A value that was read but holds no bytes at all: the lookup cannot go on.
class EmptyRegistryValueError : public std::runtime_error {
 public:
  EmptyRegistryValueError() : std::runtime_error("empty registry value") {}
};

// Reads `subKeyRef` of `keyName` as text into `keyVal`. Text values lose one trailing NUL;
// 32-bit numbers become "&h" and their bytes, most significant first, as upper-case hex, without
// a zero top byte (261 gives "&h000105"); other types leave `keyVal` as it was. False with
// `keyVal` empty when the key or value cannot be read; throws EmptyRegistryValueError when the
// value has no bytes.
bool GetKeyValue(SysInfoPlatform& platform, RegistryRoot keyRoot, const std::wstring& keyName,
                 const std::wstring& subKeyRef, std::wstring& keyVal);

inline constexpr wchar_t kSysInfoUnavailable[] = L"System Information Is Unavailable At This Time";

enum class SysInfoOutcome { Started, Unavailable };

// Finds the System Information tool through the registry and starts it. Unavailable means the
// caller shows kSysInfoUnavailable (OK button only, captioned with the application's title).
SysInfoOutcome StartSysInfo(SysInfoPlatform& platform);

}  // namespace worldial
