#include "winservices/msubclass_win32.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/app_error.h"
#include "wingui/app_identity_win32.h"
#include "wingui/window_boundary_win32.h"
#include "winservices/service_errors.h"
#include "winservices/subclass_property_names.h"

namespace worldial::MSubclass {
namespace {

namespace Names = SubclassProperty;

// What the last dispatch to a client left behind, for CurrentMessage and CallOldWindowProc.
struct DispatchState {
  UINT currentMessage = 0;
  WNDPROC savedOldProc = nullptr;
};

// One intercepted window's bookkeeping as the module last wrote it into the window's properties.
// The properties stay the record others may read; this copy is what a message is dispatched by,
// so that no message costs a property lookup.
struct WindowRecord {
  WNDPROC oldProc = nullptr;
  intptr_t attachments = 0;
  std::map<UINT, std::vector<ISubclass*>> clients;  // by message, in the order they attached
};

// The module's state: the last dispatch, and the record of every intercepted window, which lives
// from the window's first attachment until its last detachment or its destruction.
struct ModuleState {
  DispatchState lastDispatch;
  std::unordered_map<HWND, WindowRecord> windows;
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

DispatchState& LastDispatch() { return State().lastDispatch; }

WindowRecord* FindRecord(HWND window) {
  auto& windows = State().windows;
  const auto found = windows.find(window);
  return found == windows.end() ? nullptr : &found->second;
}

// The clients of the message; empty when it has none.
const std::vector<ISubclass*>& ClientsOf(const WindowRecord* record, UINT message) {
  static const std::vector<ISubclass*> none;
  if (!record) return none;
  const auto found = record->clients.find(message);
  return found == record->clients.end() ? none : found->second;
}

// Handles are 32-bit values even in 64-bit processes; the names use them as signed decimals.
int32_t WindowNumber(HWND window) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(window)); }
int32_t MessageNumber(UINT message) { return static_cast<int32_t>(message); }

void WriteProperty(HWND window, const std::wstring& name, intptr_t value) {
  SetPropW(window, name.c_str(), reinterpret_cast<HANDLE>(value));
}

void RemoveProperty(HWND window, const std::wstring& name) { RemovePropW(window, name.c_str()); }

intptr_t ClientIdentity(const ISubclass* client) { return reinterpret_cast<intptr_t>(client); }

bool IsLocalWindow(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId == GetCurrentProcessId();
}

[[noreturn]] void Refuse(int32_t code, const wchar_t* description) {
  throw ServiceError(code, ExecutableName(), description);
}

// The enumeration may remove the property it is handed, and only that one; nothing here allocates.
BOOL CALLBACK RemoveOwnProperty(HWND window, LPWSTR name, HANDLE, ULONG_PTR windowNumber) {
  // Properties named by an integer atom carry no text and are never ours.
  if (!IS_INTRESOURCE(name) && Names::BelongsToWindow(name, static_cast<int32_t>(windowNumber))) {
    RemovePropW(window, name);
  }
  return TRUE;
}

// A window destroyed while still intercepted gives back its own procedure and drops every
// property the module put on it: the platform expects an application to remove the properties it
// added before the window is gone.
void ReleaseDestroyedWindow(HWND window) noexcept {
  if (const WindowRecord* record = FindRecord(window)) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(record->oldProc));
    State().windows.erase(window);
  }
  EnumPropsExW(window, RemoveOwnProperty, static_cast<LPARAM>(WindowNumber(window)));
}

// Releases a window once its last message has been handled, also when a client failed on it.
class ReleasedWhenDestroyed {
 public:
  ReleasedWhenDestroyed(HWND window, UINT message) : window_(message == WM_NCDESTROY ? window : nullptr) {}
  ~ReleasedWhenDestroyed() {
    if (window_) ReleaseDestroyedWindow(window_);
  }
  ReleasedWhenDestroyed(const ReleasedWhenDestroyed&) = delete;
  ReleasedWhenDestroyed& operator=(const ReleasedWhenDestroyed&) = delete;

 private:
  HWND window_;
};

// Hands one message of an intercepted window to its clients in the order they attached. The first
// client decides whether the window's own procedure runs before them, the last whether it runs
// after them and gives the result.
LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC oldProc) {
  const std::size_t clientCount = ClientsOf(FindRecord(window), message).size();
  if (clientCount < 1) return CallWindowProcW(oldProc, window, message, wParam, lParam);
  LRESULT result = 0;
  bool oldProcCalled = false;
  for (std::size_t position = 1; position <= clientCount; ++position) {
    // Looked up afresh for each client: the one before may have attached or detached clients.
    const auto& clients = ClientsOf(FindRecord(window), message);
    ISubclass* client = position <= clients.size() ? clients[position - 1] : nullptr;
    if (client == nullptr) {
      // A client that left during this dispatch: its place goes to the window's own procedure.
      result = CallWindowProcW(oldProc, window, message, wParam, lParam);
      continue;
    }
    LastDispatch() = {message, oldProc};
    if (position == 1 && client->MsgResponse() == ResponseBefore && !oldProcCalled) {
      CallWindowProcW(oldProc, window, message, wParam, lParam);
      oldProcCalled = true;
    }
    result = client->WindowProc(window, message, wParam, lParam);
    if (position == clientCount && client->MsgResponse() == ResponseAfter && !oldProcCalled) {
      result = CallWindowProcW(oldProc, window, message, wParam, lParam);
      oldProcCalled = true;
    }
  }
  return result;
}

// A failure that a client lets escape is reported at the boundary; the window's own procedure
// then gives the result.
LRESULT CALLBACK SubclassWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A window released while an outer procedure still calls this one is handled as unsubclassed.
  const WindowRecord* record = FindRecord(window);
  const WNDPROC oldProc = record ? record->oldProc : DefWindowProcW;
  return AtBoundary(
      L"MSubclass", L"SubclassWindowProc",
      [&] {
        const ReleasedWhenDestroyed release(window, message);
        return Dispatch(window, message, wParam, lParam, oldProc);
      },
      [&] { return CallWindowProcW(oldProc, window, message, wParam, lParam); });
}

}  // namespace

void AttachMessage(ISubclass* client, HWND window, UINT message) {
  if (!IsWindow(window)) Refuse(kErrInvalidWindow, kErrInvalidWindowText);
  if (!IsLocalWindow(window)) Refuse(kErrExternalWindow, kErrExternalWindowText);
  WindowRecord* record = FindRecord(window);
  if (std::ranges::find(ClientsOf(record, message), client) != ClientsOf(record, message).end()) {
    Refuse(kErrAlreadyAttached, kErrAlreadyAttachedText);
  }

  const int32_t h = WindowNumber(window);
  const int32_t m = MessageNumber(message);
  if (!record) {
    const LONG_PTR oldProc = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassWindowProc));
    if (oldProc == 0) Refuse(kErrCantSubclass, kErrCantSubclassText);
    record = &State().windows[window];
    record->oldProc = reinterpret_cast<WNDPROC>(oldProc);
    WriteProperty(window, Names::OldWindowProc(h), oldProc);
  }
  WriteProperty(window, Names::AttachmentCount(h), ++record->attachments);
  std::vector<ISubclass*>& clients = record->clients[message];
  clients.push_back(client);
  const auto clientCount = static_cast<int32_t>(clients.size());
  WriteProperty(window, Names::ClientCount(h, m), clientCount);
  WriteProperty(window, Names::Client(h, m, clientCount), ClientIdentity(client));
}

void DetachMessage(ISubclass* client, HWND window, UINT message) {
  WindowRecord* record = FindRecord(window);
  if (!record) return;
  const auto clientsFound = record->clients.find(message);
  if (clientsFound == record->clients.end()) return;
  std::vector<ISubclass*>& clients = clientsFound->second;
  const auto leaving = std::ranges::find(clients, client);
  if (leaving == clients.end()) return;

  const int32_t h = WindowNumber(window);
  const int32_t m = MessageNumber(message);
  const bool lastAttachment = record->attachments == 1;
  if (lastAttachment) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(record->oldProc));
    RemoveProperty(window, Names::OldWindowProc(h));
    RemoveProperty(window, Names::AttachmentCount(h));
  } else {
    WriteProperty(window, Names::AttachmentCount(h), --record->attachments);
  }

  const auto clientCount = static_cast<int32_t>(clients.size());
  clients.erase(leaving);
  // The later clients move one place down, in the properties as in the record.
  for (auto position = static_cast<int32_t>(leaving - clients.begin()) + 1; position < clientCount; ++position) {
    WriteProperty(window, Names::Client(h, m, position),
                  ClientIdentity(clients[static_cast<std::size_t>(position - 1)]));
  }
  RemoveProperty(window, Names::Client(h, m, clientCount));
  // A message without clients keeps no count, so a released window carries none of our properties.
  if (clients.empty()) {
    RemoveProperty(window, Names::ClientCount(h, m));
    record->clients.erase(clientsFound);
  } else {
    WriteProperty(window, Names::ClientCount(h, m), clientCount - 1);
  }
  if (lastAttachment) State().windows.erase(window);
}

UINT CurrentMessage() { return LastDispatch().currentMessage; }

LRESULT CallOldWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(LastDispatch().savedOldProc, window, message, wParam, lParam);
}

}  // namespace worldial::MSubclass
