#include "winservices/msubclass_win32.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/app_error.h"
#include "common/app_identity_win32.h"
#include "common/window_boundary_win32.h"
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

DispatchState& LastDispatch() {
  static DispatchState state;
  return state;
}

// Handles are 32-bit values even in 64-bit processes; the names use them as signed decimals.
int32_t WindowNumber(HWND window) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(window)); }
int32_t MessageNumber(UINT message) { return static_cast<int32_t>(message); }

// Reads 0 for a property that does not exist.
intptr_t ReadProperty(HWND window, const std::wstring& name) {
  return reinterpret_cast<intptr_t>(GetPropW(window, name.c_str()));
}

void WriteProperty(HWND window, const std::wstring& name, intptr_t value) {
  SetPropW(window, name.c_str(), reinterpret_cast<HANDLE>(value));
}

void RemoveProperty(HWND window, const std::wstring& name) { RemovePropW(window, name.c_str()); }

intptr_t ClientIdentity(const ISubclass* client) { return reinterpret_cast<intptr_t>(client); }

// The position (from 1) of the client among the message's clients; 0 when it is not there.
intptr_t FindClient(HWND window, UINT message, intptr_t clientCount, const ISubclass* client) {
  for (intptr_t position = 1; position <= clientCount; ++position) {
    const auto name = Names::Client(WindowNumber(window), MessageNumber(message), static_cast<int32_t>(position));
    if (ReadProperty(window, name) == ClientIdentity(client)) return position;
  }
  return 0;
}

bool IsLocalWindow(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId == GetCurrentProcessId();
}

[[noreturn]] void Refuse(int32_t code, const wchar_t* description) {
  throw ServiceError(code, ExecutableName(), description);
}

struct OwnProperties {
  int32_t window;
  std::vector<std::wstring> names;
};

BOOL CALLBACK CollectOwnProperty(HWND, LPWSTR name, HANDLE, ULONG_PTR found) {
  auto& own = *reinterpret_cast<OwnProperties*>(found);
  // Properties named by an integer atom carry no text and are never ours.
  if (!IS_INTRESOURCE(name) && Names::BelongsToWindow(name, own.window)) own.names.emplace_back(name);
  return TRUE;
}

// A window destroyed while still intercepted gives back its own procedure and drops every
// property the module put on it: the platform expects an application to remove the properties it
// added before the window is gone.
void ReleaseDestroyedWindow(HWND window) {
  const int32_t h = WindowNumber(window);
  if (const intptr_t oldProc = ReadProperty(window, Names::OldWindowProc(h)); oldProc != 0) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, oldProc);
  }
  OwnProperties own{h, {}};
  // Collected first and removed afterwards: the enumeration must not see its list change.
  EnumPropsExW(window, CollectOwnProperty, reinterpret_cast<LPARAM>(&own));
  for (const auto& name : own.names) RemoveProperty(window, name);
}

// Hands one message of an intercepted window to its clients in the order they attached. The first
// client decides whether the window's own procedure runs before them, the last whether it runs
// after them and gives the result.
LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC oldProc) {
  const int32_t h = WindowNumber(window);
  const int32_t m = MessageNumber(message);
  const intptr_t clientCount = ReadProperty(window, Names::ClientCount(h, m));
  LRESULT result = 0;
  if (clientCount < 1) {
    result = CallWindowProcW(oldProc, window, message, wParam, lParam);
  } else {
    bool oldProcCalled = false;
    for (intptr_t position = 1; position <= clientCount; ++position) {
      auto* client =
          reinterpret_cast<ISubclass*>(ReadProperty(window, Names::Client(h, m, static_cast<int32_t>(position))));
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
  }
  return result;
}

// A failure that a client lets escape is reported at the boundary; the window's own procedure
// then gives the result.
LRESULT CALLBACK SubclassWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto oldProc = reinterpret_cast<WNDPROC>(ReadProperty(window, Names::OldWindowProc(WindowNumber(window))));
  const LRESULT result = AtBoundary(
      L"MSubclass", L"SubclassWindowProc", [&] { return Dispatch(window, message, wParam, lParam, oldProc); },
      [&] { return CallWindowProcW(oldProc, window, message, wParam, lParam); });
  if (message == WM_NCDESTROY) ReleaseDestroyedWindow(window);
  return result;
}

}  // namespace

void AttachMessage(ISubclass* client, HWND window, UINT message) {
  if (!IsWindow(window)) Refuse(kErrInvalidWindow, kErrInvalidWindowText);
  if (!IsLocalWindow(window)) Refuse(kErrExternalWindow, kErrExternalWindowText);
  const int32_t h = WindowNumber(window);
  const int32_t m = MessageNumber(message);
  const intptr_t clientCount = ReadProperty(window, Names::ClientCount(h, m));
  if (FindClient(window, message, clientCount, client) != 0) Refuse(kErrAlreadyAttached, kErrAlreadyAttachedText);

  const intptr_t attachments = ReadProperty(window, Names::AttachmentCount(h));
  if (attachments == 0) {
    const LONG_PTR oldProc = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassWindowProc));
    if (oldProc == 0) Refuse(kErrCantSubclass, kErrCantSubclassText);
    WriteProperty(window, Names::OldWindowProc(h), oldProc);
  }
  WriteProperty(window, Names::AttachmentCount(h), attachments + 1);
  WriteProperty(window, Names::ClientCount(h, m), clientCount + 1);
  WriteProperty(window, Names::Client(h, m, static_cast<int32_t>(clientCount + 1)), ClientIdentity(client));
}

void DetachMessage(ISubclass* client, HWND window, UINT message) {
  const int32_t h = WindowNumber(window);
  const int32_t m = MessageNumber(message);
  const intptr_t clientCount = ReadProperty(window, Names::ClientCount(h, m));
  const intptr_t position = FindClient(window, message, clientCount, client);
  if (position == 0) return;

  const intptr_t attachments = ReadProperty(window, Names::AttachmentCount(h));
  if (attachments == 1) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, ReadProperty(window, Names::OldWindowProc(h)));
    RemoveProperty(window, Names::OldWindowProc(h));
    RemoveProperty(window, Names::AttachmentCount(h));
  } else {
    WriteProperty(window, Names::AttachmentCount(h), attachments - 1);
  }

  for (intptr_t later = position + 1; later <= clientCount; ++later) {
    WriteProperty(window, Names::Client(h, m, static_cast<int32_t>(later - 1)),
                  ReadProperty(window, Names::Client(h, m, static_cast<int32_t>(later))));
  }
  RemoveProperty(window, Names::Client(h, m, static_cast<int32_t>(clientCount)));
  // A message without clients keeps no count, so a released window carries none of our properties.
  if (clientCount == 1) {
    RemoveProperty(window, Names::ClientCount(h, m));
  } else {
    WriteProperty(window, Names::ClientCount(h, m), clientCount - 1);
  }
}

UINT CurrentMessage() { return LastDispatch().currentMessage; }

LRESULT CallOldWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(LastDispatch().savedOldProc, window, message, wParam, lParam);
}

}  // namespace worldial::MSubclass
