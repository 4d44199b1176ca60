/*
 * Finds the System Information program through two registry entries and starts it through the
 * given platform. StartSysInfo first asks GetKeyValue for the program's full path and, if that
 * cannot be read, for a folder to which it adds the file name. A failed step or a standard
 * exception ends as Unavailable.
 */
#include "about/sys_info.h"

namespace worldial {
namespace {

// Joins byte pairs with the low byte first, so 41 00 becomes "A"; an odd last byte is dropped.
std::wstring DecodeText(const std::vector<uint8_t>& bytes) {
  std::wstring text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8)));
  }
  // The stored terminator, when there is one; any further NULs are part of the value.
  if (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

std::wstring DecodeNumber(std::vector<uint8_t> bytes) {
  // Needs at least one byte, which GetKeyValue ensures by throwing on empty data. Only one zero
  // byte goes: 1 is stored as 01 00 00 00 and gives "&h000001".
  if (bytes.back() == 0) bytes.pop_back();
  static constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";
  std::wstring text = L"&h";
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    text.push_back(kHexDigits[*byte >> 4]);
    text.push_back(kHexDigits[*byte & 0x0F]);
  }
  return text;
}

}  // namespace

bool GetKeyValue(SysInfoPlatform& platform, RegistryRoot keyRoot, const std::wstring& keyName,
                 const std::wstring& subKeyRef, std::wstring& keyVal) {
  const RegistryData data = platform.RegistryRead(keyRoot, keyName, subKeyRef);
  if (data.status != 0) {
    keyVal.clear();
    return false;
  }
  if (data.bytes.empty()) {
    keyVal.clear();
    throw EmptyRegistryValueError();
  }
  if (data.type == kRegSz) {
    keyVal = DecodeText(data.bytes);
  } else if (data.type == kRegDword) {
    keyVal = DecodeNumber(data.bytes);
  }
  return true;
}

SysInfoOutcome StartSysInfo(SysInfoPlatform& platform) {
  try {
    std::wstring path;
    // The folder is tried only when this read returns false. A PATH value without bytes throws
    // instead and goes straight to the catch below.
    if (!GetKeyValue(platform, RegistryRoot::LocalMachine, L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", L"PATH",
                     path)) {
      std::wstring folder;
      if (!GetKeyValue(platform, RegistryRoot::LocalMachine, L"SOFTWARE\\Microsoft\\Shared Tools Location", L"MSINFO",
                       folder)) {
        return SysInfoOutcome::Unavailable;
      }
      path = folder + L"\\MSINFO32.EXE";
      // Only the path built from the folder is checked here; a registered PATH goes directly to
      // StartProgram, whose failure gives the same outcome.
      if (!platform.FileExists(path)) return SysInfoOutcome::Unavailable;
    }
    return platform.StartProgram(path) ? SysInfoOutcome::Started : SysInfoOutcome::Unavailable;
  } catch (const std::exception&) {
    // Whatever went wrong while looking, the user hears only that the tool is unavailable.
    return SysInfoOutcome::Unavailable;
  }
}

}  // namespace worldial
