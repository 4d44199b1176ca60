// The one failure report (HandleError) and the choices it returns.
#pragma once

#include <cstdint>
#include <string>

namespace worldial {

inline constexpr int32_t kChoiceNone = 0;
inline constexpr int32_t kChoiceAbort = 3;
inline constexpr int32_t kChoiceIgnore = 5;

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Shows the failure to the user and returns the choice: Abort (3), Ignore (5) or the previous one.
  virtual int32_t HandleError(int32_t errorNumber, const std::wstring& errorDescription, int16_t errorLine = 0,
                              const std::wstring& moduleName = {}, const std::wstring& procName = {}) = 0;
  // Ends the process at once: no window gets its closing or unload handling.
  virtual void EndProgramNow() = 0;
};

}  // namespace worldial
