#include "errors/dialog_error_win32.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "common/app_identity.h"
#include "wingui/link_label_win32.h"
#include "common/maker_addresses.h"
#include "wingui/dialog_base_win32.h"
#include "wingui/system_error_text_win32.h"
#include "wingui/window_text_win32.h"
#include "errors/error_log.h"
#include "errors/exit_codes.h"
#include "errors/log_file_win32.h"

namespace worldial {
namespace {

enum ControlId : int {
  kExitButton = 1001,
  kContinueButton,
  kLogButton,
  kText1,
  kFrame1,
  kLabel1,
  kEmailNorvane,
  kLabel2,
};

constexpr wchar_t kModuleName[] = L"DialogError";
constexpr wchar_t kLabel2Text[] =
    L"In the email, include the log that was saved and a short description of how you encountered this error.";

// While the dialog is open no window of the program takes input, not only its owner: a modal
// dialog such as Options must not run its handlers under a suspended reporter. These are the
// windows it disables; they are enabled again when this goes, on every path.
class DisabledThreadWindows {
 public:
  DisabledThreadWindows() {
    // Counted first and listed into room made beforehand: the enumeration's callback allocates nothing.
    std::size_t count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counted) -> BOOL {
          if (TakesInput(window)) ++*reinterpret_cast<std::size_t*>(counted);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    windows_.reserve(count);
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
          auto& windows = *reinterpret_cast<std::vector<HWND>*>(list);
          if (TakesInput(window) && windows.size() < windows.capacity()) windows.push_back(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows_));
    for (HWND window : windows_) EnableWindow(window, FALSE);
  }
  ~DisabledThreadWindows() {
    for (HWND window : windows_) EnableWindow(window, TRUE);
  }
  DisabledThreadWindows(const DisabledThreadWindows&) = delete;
  DisabledThreadWindows& operator=(const DisabledThreadWindows&) = delete;

 private:
  static bool TakesInput(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }

  std::vector<HWND> windows_;
};

// Marks the one dialog open for as long as it is, on every path: a failure while it is open must not
// leave every later report without a dialog.
class OpenFlag {
 public:
  explicit OpenFlag(bool& open) : open_(open) { open_ = true; }
  ~OpenFlag() { open_ = false; }
  OpenFlag(const OpenFlag&) = delete;
  OpenFlag& operator=(const OpenFlag&) = delete;

 private:
  bool& open_;
};

// The last resort when the dialog cannot be shown: a plain message box with the failure's number
// and text, put together in a buffer of its own, since memory may be what ran out.
void ShowPlainReport(HWND owner, int32_t errorNumber, const std::wstring& errorDescription) noexcept {
  wchar_t text[1024] = {};
  std::size_t length = 0;
  const auto append = [&](std::wstring_view part) {
    const std::size_t taken = std::min(part.size(), std::size(text) - 1 - length);
    part.copy(text + length, taken);
    length += taken;
  };
  wchar_t number[16] = {};
  _ltow_s(static_cast<long>(errorNumber), number, std::size(number), 10);
  append(L"Error Number: ");
  append(number);
  append(L"\r\nError Description: ");
  append(std::wstring_view(errorDescription).substr(0, 800));
  append(L"\r\n\r\nThe error report could not be shown. Worldial will now close.");
  MessageBoxW(owner, text, L"Worldial Program Error", MB_OK | MB_ICONERROR);
}

// The dialog's window for one report; DialogError keeps what outlives it.
class ErrorDialogWindow : public DialogBase {
 public:
  ErrorDialogWindow(std::wstring log, bool canContinue, int32_t& errorChoice, std::wstring& logFilePath)
      : DialogBase(kModuleName),
        log_(std::move(log)),
        canContinue_(canContinue),
        errorChoice_(errorChoice),
        logFilePath_(logFilePath) {}

 protected:
  DialogFrame Frame() const override {
    DialogFrame frame;
    frame.caption = L"Worldial Program Error";
    // No window menu and so no close box: the user leaves through the buttons.
    frame.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    frame.clientWidthTwips = 5880;
    frame.clientHeightTwips = 4125;
    frame.placement = DialogPlacement::FixedClientOrigin;
    frame.clientLeftTwips = 2445;
    frame.clientTopTwips = 1995;
    return frame;
  }

  bool OnInit() override {
    // Table order is the tab order: Save Log, Continue, Exit, the e-mail link, then the log.
    constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
    constexpr DWORD kLog = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
    const DWORD continueShown = canContinue_ ? WS_VISIBLE : 0;
    const ControlSpec controls[] = {
        {L"BUTTON", L"Error Data", BS_GROUPBOX | WS_VISIBLE, 0, {120, 120, 5655, 2295}, kFrame1},
        {L"BUTTON", L"Save Log...", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, {3960, 3600, 1335, 375}, kLogButton},
        {L"BUTTON", L"Continue", kButton | continueShown, 0, {2280, 3600, 1335, 375}, kContinueButton},
        {L"BUTTON", L"Exit", kButton | WS_VISIBLE, 0, {720, 3600, 1215, 375}, kExitButton},
        {L"STATIC",
         kErrorReportEmail,
         SS_LEFT | SS_NOTIFY | WS_VISIBLE,
         0,
         {720, 2760, 2295, 255},
         kEmailNorvane,
         kErrorReportEmail,
         ControlFont::Link},
        {L"EDIT", log_.c_str(), kLog, WS_EX_CLIENTEDGE, {240, 360, 5415, 1935}, kText1},
        {L"STATIC",
         L"Please press the Save Log button and attach it to an email to",
         SS_LEFT | WS_VISIBLE,
         0,
         {720, 2520, 4455, 255},
         kLabel1},
        {L"STATIC", kLabel2Text, SS_LEFT | WS_VISIBLE, 0, {720, 3000, 4455, 495}, kLabel2},
    };
    AddControls(controls);
    links_.Add(Item(kEmailNorvane), L"EmailNorvane_Click",
               [this] { OpenLink(Handle(), std::wstring(L"mailto:") + kErrorReportEmail); });
    SendMessageW(Handle(), DM_SETDEFID, kLogButton, 0);
    SetFocus(Item(kLogButton));
    return false;
  }

  bool OnCommand(WORD id, WORD notifyCode, HWND) override {
    if (notifyCode != BN_CLICKED) return false;
    switch (id) {
      case kContinueButton:
        errorChoice_ = kChoiceIgnore;
        Close(errorChoice_);
        return true;
      case kExitButton:
        errorChoice_ = kChoiceAbort;
        Close(errorChoice_);
        return true;
      case kLogButton:
        SaveLogCommand();
        return true;
      case IDCANCEL:
        // Closed by the platform (Alt+F4, Esc): the previous choice stands.
        Close(errorChoice_);
        return true;
      default:
        return false;
    }
  }

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override {
    INT_PTR result = 0;
    handled = links_.OnDialogMessage(Handle(), message, wParam, lParam, result);
    return result;
  }

 private:
  void SaveLogCommand() {
    const auto chosen = AskLogFileName(Handle());
    if (!chosen) return;
    logFilePath_ = LogPathFromChosen(*chosen);
    SaveLog();
  }

  // Appends the log as the text box shows it to the chosen file.
  void SaveLog() {
    const DWORD error = AppendLogEntry(logFilePath_, WindowText(Item(kText1)));
    if (error != ERROR_SUCCESS) {
      MessageBoxW(Handle(), LogSaveFailureMessage(logFilePath_, SystemErrorText(error)).c_str(), kAppTitle,
                  MB_OK | MB_ICONEXCLAMATION);
    }
  }

  std::wstring log_;
  bool canContinue_;
  int32_t& errorChoice_;
  std::wstring& logFilePath_;
  LinkLabels links_{kModuleName};
};

}  // namespace

int32_t DialogError::HandleError(int32_t errorNumber, const std::wstring& errorDescription, int16_t errorLine,
                                 const std::wstring& moduleName, const std::wstring& procName) {
  if (open_) return kChoiceNone;
  const OpenFlag open(open_);
  HWND active = GetActiveWindow();
  bool shown = false;
  try {
    const DisabledThreadWindows disabled;
    const LocalDateTime now = clock_.Now();
    ErrorDialogWindow window(BuildErrorLog(errorNumber, errorDescription, errorLine, moduleName, procName,
                                           formats_.ShortDate(now), formats_.LongTime(now)),
                             errorNumber == kErrorTypeMismatch, errorChoice_, logFilePath_);
    shown = window.ShowModal(owner_) != -1;
  } catch (...) {
  }
  if (!shown) {
    // Without the dialog the user can choose nothing: told plainly, the program ends as after Exit.
    ShowPlainReport(owner_, errorNumber, errorDescription);
    errorChoice_ = kChoiceAbort;
  }
  // The window that had the input gets it back, as after any modal dialog.
  if (active && IsWindow(active)) SetActiveWindow(active);
  return errorChoice_;
}

// A failure's end is no success: whoever started the program reads it from the exit code.
void DialogError::EndProgramNow() { TerminateProcess(GetCurrentProcess(), exit_codes::kFailed); }

}  // namespace worldial
