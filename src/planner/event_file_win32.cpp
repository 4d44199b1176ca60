/*
 * Asks where to save, then has the caller's callback build the calendar event and writes it to the
 * chosen file. The callback runs only after the dialog is confirmed, so a cancelled save makes
 * neither a UID nor a stamp.
 */
#include "planner/event_file_win32.h"

#include <objbase.h>

#include <string>
#include <vector>

#include "common/app_identity.h"
#include "settings/settings_file_system_win32.h"
#include "wingui/file_dialog_win32.h"
#include "wingui/lazy_library_win32.h"
#include "wingui/user_prompts_win32.h"
#include "zones/utc_clock_win32.h"

namespace worldial {
namespace {

// The list must end with two nulls: the one written here and the one the literal adds.
constexpr wchar_t kFilter[] = L"Calendar Event (*.ics)\0*.ics\0";

// A UID no other event has: a new GUID, or where COM cannot make one, the stamp, the process and the
// tick count.
std::wstring NewEventUid(const UtcInstant& stamp) {
  static LazyLibrary com(L"ole32.dll");
  GUID guid{};
  wchar_t text[64] = {};
  // The fallback serves both a function that is not found and a call that fails.
  if (const auto create = com.Find<decltype(CoCreateGuid)>("CoCreateGuid"); create && SUCCEEDED(create(&guid))) {
    swprintf(text, 64, L"%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", guid.Data1, guid.Data2, guid.Data3,
             guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6],
             guid.Data4[7]);
  } else {
    // A stamp of 5 January 2030, 09:07:03, begins the text with 20300105090703, followed by the
    // process id and the tick count.
    swprintf(text, 64, L"%04d%02d%02d%02d%02d%02d-%lu-%llu", stamp.time.year, stamp.time.month, stamp.time.day,
             stamp.time.hour, stamp.time.minute, stamp.time.second, GetCurrentProcessId(), GetTickCount64());
  }
  return std::wstring(text) + L"@worldial";
}

}  // namespace

void SaveEventAs(HWND owner, const std::function<CalendarEvent(std::wstring uid, const UtcInstant& stamp)>& event) {
  // The buffer both offers the suggested name and receives the chosen path. Its zero fill ends the
  // suggestion, as wstring::copy writes no terminator.
  std::vector<wchar_t> name(32768, L'\0');
  const std::wstring suggested = L"Call.ics";
  suggested.copy(name.data(), suggested.size());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrDefExt = L"ics";
  // OFN_NOCHANGEDIR keeps browsing from changing the process's current directory.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  if (!ShowFileDialog(FileDialog::Save, dialog)) return;
  // Read once, so that the UID's fallback and the event carry the same time.
  const UtcInstant stamp = SystemUtcClock().NowUtc();
  Win32SettingsFileSystem files;
  if (WriteCalendarEvent(files, name.data(), event(NewEventUid(stamp), stamp))) return;
  WindowPrompts prompts;
  prompts.SetOwner(owner);
  prompts.ShowMessage(L"Error writing to file.", kAppTitle, PromptIcon::Warning);
}

}  // namespace worldial
