// Helpers for the tests of the window and system services: errors, message pumping, windows.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "common/app_error.h"
#include "wingui/app_identity_win32.h"
#include "support/wait_until_win32.h"

namespace worldial::test {

// Expects the call to raise the service error with this code and description.
inline void ExpectServiceError(const std::function<void()>& call, int32_t code, const std::wstring& description) {
  try {
    call();
    ADD_FAILURE() << "no error raised; expected " << code;
  } catch (const AppError& error) {
    EXPECT_EQ(static_cast<uint32_t>(error.Number()), 0x80040000u + static_cast<uint32_t>(code));
    EXPECT_EQ(error.Source(), ExecutableName() + L".WindowProc");
    EXPECT_EQ(error.Description(), description);
  }
}

// A window of this process with a given procedure, destroyed with the object.
class TestWindow {
 public:
  TestWindow(WNDPROC procedure, DWORD style, DWORD exStyle = 0, HWND parent = nullptr) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    className_ = L"WorldialServicesTest" + std::to_wstring(reinterpret_cast<uintptr_t>(procedure));
    windowClass.lpszClassName = className_.c_str();
    RegisterClassExW(&windowClass);  // already registered by an earlier window: fine
    handle_ = CreateWindowExW(exStyle, className_.c_str(), L"Test", style, 10, 10, 200, 150, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  ~TestWindow() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
  }
  HWND get() const { return handle_; }

 private:
  std::wstring className_;
  HWND handle_ = nullptr;
};

}  // namespace worldial::test
