// Link labels: static texts shown as links (blue, underlined, hand pointer; on a face where blue
// does not read, a colour that does) that turn red under the pointer and run an action when clicked. The error dialog
// and the About box use them.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wingui/system_colours_win32.h"

namespace worldial {

// On a light face.
inline constexpr COLORREF kLinkColour = ToColorRef(kLinkBlue);
inline constexpr COLORREF kLinkHotColour = ToColorRef(kLinkHotRed);

// The links of one dialog. The dialog hands its messages to OnDialogMessage, which colours the
// links and turns them blue again when the pointer crosses the dialog's bare background; each
// link follows the pointer over itself and its clicks on its own.
class LinkLabels {
 public:
  // `moduleName`: the dialog's name in failure reports.
  explicit LinkLabels(const wchar_t* moduleName) : moduleName_(moduleName) {}
  ~LinkLabels();
  LinkLabels(const LinkLabels&) = delete;
  LinkLabels& operator=(const LinkLabels&) = delete;

  // Makes `label`, a static control with SS_NOTIFY and the link font on the dialog, a link. A click, or Enter or
  // Space while it has the focus, turns the link blue, then runs `onClick`, whose failures are
  // reported under `clickProcName`. The link becomes a tab stop at its place in the z-order.
  void Add(HWND label, const wchar_t* clickProcName, std::function<void()> onClick);

  // For the dialog's procedure: true when the message was answered with `result`.
  bool OnDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

 private:
  struct Link {
    HWND label = nullptr;
    const wchar_t* moduleName = nullptr;
    const wchar_t* clickProcName = nullptr;
    std::function<void()> onClick;
    bool hot = false;
  };
  static LRESULT CALLBACK LinkProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);
  static void SetHot(Link& link, bool hot);
  static void Click(Link& link, HWND label, LPARAM lParam);
  static void Open(Link& link);
  static bool IsOpenKey(WPARAM key);

  std::vector<std::unique_ptr<Link>> links_;
  const wchar_t* moduleName_;
};

// Opens a web page or a "mailto:" address with the user's default program; the outcome is not
// checked, as the platform tells the user itself when it has nothing to open it with.
void OpenLink(HWND owner, const std::wstring& target);

}  // namespace worldial
