/*
 * Gives a control a name for screen readers. SetAccessibleName keeps the name in a window property
 * and subclasses the control; when WM_GETOBJECT asks for the client object, NameProc has the
 * control's standard accessible object wrapped in a NamedAccessible, which answers get_accName for
 * the control itself and leaves nearly all else to the standard object. The property owns the
 * string until WM_NCDESTROY. If a library, COM or the standard object cannot be had, the message
 * takes its default course. SetAccessibleName must run on the control's own thread, since
 * SetWindowSubclass does not work across threads.
 */
#include "wingui/accessible_name_win32.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <utility>

#include "wingui/lazy_library_win32.h"
#include "wingui/window_boundary_win32.h"

namespace worldial {
namespace {

// Together with NameProc this identifies the subclass, so removing it takes the same pair.
constexpr UINT_PTR kNameSubclassId = 1;

// Entry points found at run time. Their types come from the system headers' declarations, so calls
// through them are checked like direct ones.
struct Oleacc {
  decltype(CreateStdAccessibleObject)* createStandard = nullptr;
  decltype(LresultFromObject)* resultFromObject = nullptr;
  decltype(SysAllocStringLen)* allocString = nullptr;  // from the automation library oleacc itself needs
  decltype(CoInitializeEx)* initializeCom = nullptr;   // and from COM, which hands the answer over
};

// Mapped on first use and kept for the process; nothing when any part is missing.
const Oleacc* LoadOleacc() {
  // The search runs once, even when threads meet here, and its outcome is kept: a part missing the
  // first time is not looked for again.
  static const Oleacc entries = [] {
    // Static like the entries, so that these objects are not destroyed at the end of the search
    // while the pointers found through them live on.
    static LazyLibrary accessibility(L"oleacc.dll");
    static LazyLibrary automation(L"oleaut32.dll");
    static LazyLibrary com(L"ole32.dll");
    Oleacc loaded;
    loaded.createStandard = accessibility.Find<decltype(CreateStdAccessibleObject)>("CreateStdAccessibleObject");
    loaded.resultFromObject = accessibility.Find<decltype(LresultFromObject)>("LresultFromObject");
    loaded.allocString = automation.Find<decltype(SysAllocStringLen)>("SysAllocStringLen");
    loaded.initializeCom = com.Find<decltype(CoInitializeEx)>("CoInitializeEx");
    return loaded;
  }();
  const bool complete =
      entries.createStandard && entries.resultFromObject && entries.allocString && entries.initializeCom;
  return complete ? &entries : nullptr;
}

// The answer travels through COM, which this thread joins the first time a reader asks and stays in
// for its life (a thread already in COM keeps its own apartment).
bool JoinCom(const Oleacc& oleacc) {
  // Kept per thread, because COM is joined by each thread for itself. A failure is remembered too,
  // and that thread then gets the default handling each time.
  thread_local const bool joined = [&] {
    const HRESULT result = oleacc.initializeCom(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE, for a thread that had already joined, counts as success. RPC_E_CHANGED_MODE means
    // that the thread is in COM under another threading model, which serves as well.
    return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
  }();
  return joined;
}

// The control itself is asked for by the number CHILDID_SELF; other numbers stand for parts inside
// it.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The control's standard accessible object with another name; everything else is the standard
// object's answer.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to standard without adding one; the destructor gives it
  // back. The name is copied, so this object may outlive the control's property.
  NamedAccessible(IAccessible* standard, std::wstring name, decltype(SysAllocStringLen)* allocString)
      : standard_(standard), name_(std::move(name)), allocString_(allocString) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all three.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // The window and child enumeration are the standard object's. Nothing else passes through:
    // COM must marshal this object, not the standard one without the name.
    if (iid == __uuidof(IOleWindow) || iid == __uuidof(IEnumVARIANT)) return standard_->QueryInterface(iid, object);
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Counted with interlocked calls, as COM may add and release references from different threads.
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is taken into a local because the object, references_ included, may be gone by the
    // return.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Parts of the control, such as the items of a list, keep the names the standard object gives
    // them.
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    // The name goes out as a new BSTR that the caller must free. An empty name still gives an
    // empty string, so null here means that memory ran out.
    if (!name) return E_POINTER;
    *name = allocString_(name_.data(), static_cast<UINT>(name_.size()));
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
  // Not passed on: a name accepted by the standard object would not be the one get_accName gives.
  // Names change through SetAccessibleName.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can live only on the heap and ends through Release.
  ~NamedAccessible() { standard_->Release(); }

  IAccessible* standard_;  // one reference, ours
  std::wstring name_;
  decltype(SysAllocStringLen)* allocString_;
  // Starts with the creator's reference, which AnswerClientObject drops once the result is made.
  LONG references_ = 1;
};

// The answer to WM_GETOBJECT for the client object; 0 (the default handling) when there is none.
LRESULT AnswerClientObject(HWND control, WPARAM wParam, const std::wstring& name) {
  const Oleacc* oleacc = LoadOleacc();
  if (!oleacc || !JoinCom(*oleacc)) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(
          oleacc->createStandard(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))) ||
      !standard) {
    return 0;
  }
  auto* named = new NamedAccessible(standard, name, oleacc->allocString);
  // Packs the object into a message result for the asking process; wParam must be the one that
  // came with WM_GETOBJECT.
  const LRESULT result = oleacc->resultFromObject(__uuidof(IAccessible), wParam, named);
  named->Release();  // the result holds its own reference
  // A negative result is an error code, which must not go out as if it were an object; 0 leads to
  // the default handling.
  return result < 0 ? 0 : result;
}

// The name lives in a property of the control, where a later call finds it to change it.
constexpr wchar_t kNameProperty[] = L"Worldial.AccessibleName";

LRESULT CALLBACK NameProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  return AtBoundary(
      L"AccessibleName", L"WindowProc",
      [&] {
        if (message == WM_NCDESTROY) {
          // WM_NCDESTROY is the last message a window gets, and a subclass must be gone before its
          // window is. The message still travels on through DefSubclassProc below.
          RemoveWindowSubclass(control, NameProc, kNameSubclassId);
          // RemovePropW hands back the stored pointer, so the string is freed and its property
          // gone in one step; deleting null does nothing.
          delete static_cast<std::wstring*>(RemovePropW(control, kNameProperty));
        } else if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
          // The object id is compared as a LONG because OBJID_CLIENT is negative and may arrive in
          // a 64-bit lParam without its sign extended.
          if (const auto* name = static_cast<const std::wstring*>(GetPropW(control, kNameProperty))) {
            // Zero means that no named object could be made; the control then answers as if it had
            // no name of its own here.
            if (const LRESULT answer = AnswerClientObject(control, wParam, *name)) return answer;
          }
        }
        return DefSubclassProc(control, message, wParam, lParam);
      },
      [&] { return DefSubclassProc(control, message, wParam, lParam); });
}

}  // namespace

void SetAccessibleName(HWND control, const std::wstring& name) {
  // The property stays only where the subclass was installed too, so a later call need only change
  // the text.
  if (auto* stored = static_cast<std::wstring*>(GetPropW(control, kNameProperty))) {
    *stored = name;
    // Objects already handed out keep their copy of the old name; the event tells readers to ask
    // again.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    return;
  }
  auto stored = std::make_unique<std::wstring>(name);
  // The property comes before the subclass, so NameProc finds the name from its first message on.
  // If it cannot be set, the unique_ptr frees the string and the control is unchanged.
  if (!SetPropW(control, kNameProperty, stored.get())) return;
  if (!SetWindowSubclass(control, NameProc, kNameSubclassId, 0)) {
    // Must go before the unique_ptr frees the string, or the next SetAccessibleName would find the
    // property and write through a dangling pointer.
    RemovePropW(control, kNameProperty);
    return;
  }
  stored.release();  // freed with the window
}

}  // namespace worldial
