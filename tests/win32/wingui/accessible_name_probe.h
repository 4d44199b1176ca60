// What a screen reader hears of a control, asked from inside the process as a reader would ask:
// across processes Wine gives no accessible object.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

namespace worldial::accessibility_test {

// The name a screen reader reads for the window.
inline std::wstring AccessibleName(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object))) ||
      !object) {
    return L"(no object)";
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT result = object->get_accName(self, &name);
  std::wstring text = result == S_OK && name ? std::wstring(name, SysStringLen(name)) : L"(no name)";
  SysFreeString(name);
  object->Release();
  return text;
}

}  // namespace worldial::accessibility_test
