/*
 * Drives the message interception on real windows and checks which clients see a message, in what
 * order, whose result reaches the sender and which properties the bookkeeping leaves on the
 * window. Clients and the window's own procedure write to a log, the latter finding it through the
 * window's user data, so the order of entries is the order of calls. Tests attach clients, send a
 * message, then compare log, result and properties. The properties hold raw client addresses, so a
 * client has to be detached, or its window destroyed, before the client goes.
 */
#include "winservices/msubclass_win32.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/core_doubles.h"
#include "wingui/window_boundary_win32.h"
#include "common/error_reporter.h"
#include "services_test_support.h"
#include "winservices/gsubclass_win32.h"
#include "winservices/service_errors.h"
#include "winservices/subclass_property_names.h"

namespace worldial {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr UINT kProbe = WM_APP + 1;
constexpr UINT kOther = WM_APP + 2;
// The two results differ from each other, from the 0 of default handling and from the clients' 100
// and up, so a returned value tells who answered.
constexpr LRESULT kOldProbeResult = 42;
constexpr LRESULT kOldOtherResult = 7;

// The window's own procedure: answers the two test messages and notes that it saw them.
LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null on a window whose user data was never set, such as the short-lived one below, hence the
  // check before logging.
  auto* log = reinterpret_cast<Log*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == kProbe || message == kOther) {
    if (log != nullptr) log->push_back(message == kProbe ? "old" : "old2");
    return message == kProbe ? kOldProbeResult : kOldOtherResult;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The names of the interception's properties on the window (the platform may keep its own there).
std::vector<std::wstring> ModuleProperties(HWND window) {
  struct Found {
    // The window as a signed 32-bit number, the form in which H() also writes it for the property
    // names.
    int32_t window;
    std::vector<std::wstring> names;
  } found{static_cast<int32_t>(reinterpret_cast<intptr_t>(window)), {}};
  // The callback captures nothing, so that it converts to a plain function pointer; found reaches
  // it through the last argument instead.
  EnumPropsExW(
      window,
      [](HWND, LPWSTR name, HANDLE, ULONG_PTR list) -> BOOL {
        auto& found = *reinterpret_cast<Found*>(list);
        // A property may be named by an atom instead of a string. Its name is then no readable
        // pointer, so this test must come before the name is used as text.
        if (!IS_INTRESOURCE(name) && SubclassProperty::BelongsToWindow(name, found.window)) {
          found.names.emplace_back(name);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.names;
}

// Notes every question about its response ("A?") and every message it handles ("A").
class Client : public ISubclass {
 public:
  Client(std::string name, Log& log, int32_t response = ResponseConsume, LRESULT result = 0)
      : name_(std::move(name)), log_(log), response_(response), result_(result) {}

  int32_t MsgResponse() const override {
    // Logged on every call, so a test sees how often and at which point the module asks, not just
    // what it was told.
    log_.push_back(name_ + "?");
    return response_;
  }
  void MsgResponse(int32_t response) override { response_ = response; }
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    // Logged before onMessage runs, so a handler that throws or detaches its client still leaves
    // its entry.
    log_.push_back(name_);
    return onMessage ? onMessage(window, message, wParam, lParam) : result_;
  }

  // When set, it replaces the fixed result; when empty, WindowProc returns result_.
  std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> onMessage;

 private:
  std::string name_;
  Log& log_;
  int32_t response_;
  LRESULT result_;
};

class MSubclassTest : public testing::Test {
 protected:
  // The members are already built when this body runs, so the window exists and log_ has its final
  // address.
  MSubclassTest() { SetWindowLongPtrW(window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log_)); }

  HWND window() const { return window_.get(); }
  std::wstring H() const { return std::to_wstring(static_cast<int32_t>(reinterpret_cast<intptr_t>(window()))); }
  intptr_t Property(const std::wstring& name) const {
    // A property that does not exist reads as 0, so expecting 0 below means expecting its absence.
    return reinterpret_cast<intptr_t>(GetPropW(window(), name.c_str()));
  }
  // For a window numbered 1234 and kProbe, which is 32769, the count is under "1234#32769C" and
  // the first client under "1234#32769#1"; positions start at 1. Two more names serve the whole
  // window: "1234" holds its own procedure and "C1234" the number of attachments over all
  // messages.
  intptr_t ClientCount(UINT message) const { return Property(H() + L"#" + std::to_wstring(message) + L"C"); }
  intptr_t ClientAt(UINT message, int position) const {
    return Property(H() + L"#" + std::to_wstring(message) + L"#" + std::to_wstring(position));
  }
  LRESULT Send(UINT message) {
    // Cleared first, so that the log afterwards holds this one message only.
    log_.clear();
    return SendMessageW(window(), message, 0, 0);
  }

  // Declared before window_, so it outlives the window whose user data points to it.
  Log log_;
  test::TestWindow window_{OwnProcedure, WS_OVERLAPPEDWINDOW};
  // Read after window_ is built and before a client is attached, so it is the procedure that the
  // last detach must bring back.
  const LONG_PTR ownProcedure_ = GetWindowLongPtrW(window_.get(), GWLP_WNDPROC);
};

// The first client is asked before the clients run, and only ResponseBefore matters there; the
// last is asked after them, and only ResponseAfter matters there. Clients in between are not
// asked, and a lone client is asked twice. The sender gets the last client's result unless the own
// procedure runs afterwards.
TEST_F(MSubclassTest, FirstClientDecidesBeforeAndLastClientDecidesAfter) {
  // With Before then After, "old" runs ahead of A, so B's After does not run it again and B's 101
  // stands. With After then Before, both answers come at the wrong end, "old" does not run at all
  // and the result is again 101.
  const struct {
    std::vector<int32_t> responses;  // of clients A, B, C, whose WindowProc returns 100, 101, 102
    Log log;
    LRESULT result;
  } cases[] = {
      {{ResponseConsume}, {"A?", "A", "A?"}, 100},
      {{ResponseBefore}, {"A?", "old", "A", "A?"}, 100},
      {{ResponseAfter}, {"A?", "A", "A?", "old"}, kOldProbeResult},
      {{7}, {"A?", "A", "A?"}, 100},  // an unknown answer consumes
      {{ResponseBefore, ResponseConsume}, {"A?", "old", "A", "B", "B?"}, 101},
      {{ResponseConsume, ResponseAfter}, {"A?", "A", "B", "B?", "old"}, kOldProbeResult},
      {{ResponseAfter, ResponseBefore}, {"A?", "A", "B", "B?"}, 101},
      {{ResponseBefore, ResponseAfter}, {"A?", "old", "A", "B", "B?"}, 101},
      {{ResponseConsume, ResponseBefore, ResponseAfter}, {"A?", "A", "B", "C", "C?", "old"}, kOldProbeResult},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.log));
    std::vector<std::unique_ptr<Client>> clients;
    for (size_t i = 0; i < c.responses.size(); ++i) {
      // Client i gets the letter 'A' + i and the result 100 + i, so the third is C and returns
      // 102.
      clients.push_back(std::make_unique<Client>(std::string(1, static_cast<char>('A' + i)), log_, c.responses[i],
                                                 static_cast<LRESULT>(100 + i)));
      MSubclass::AttachMessage(clients.back().get(), window(), kProbe);
    }
    EXPECT_EQ(Send(kProbe), c.result);
    EXPECT_EQ(log_, c.log);
    // All cases share one window, so a client left attached would join the next case.
    for (const auto& client : clients) MSubclass::DetachMessage(client.get(), window(), kProbe);
  }
}

TEST_F(MSubclassTest, ClientReadsTheCurrentMessageAndPassesItOn) {
  GSubclass subclass;
  Client a("A", log_);
  UINT seen = 0;
  // The client calls the own procedure itself and adds 1 to its 42, giving 43. As its response is
  // to consume, the module does not call that procedure a second time, and "old" is logged once,
  // between "A" and the second question.
  a.onMessage = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    seen = subclass.CurrentMessage();
    return subclass.CallOldWindowProc(window, message, wParam, lParam) + 1;
  };
  subclass.AttachMessage(&a, window(), kProbe);

  EXPECT_EQ(Send(kProbe), kOldProbeResult + 1);
  EXPECT_EQ(seen, kProbe);
  EXPECT_THAT(log_, ElementsAre("A?", "A", "old", "A?"));

  // A message without clients goes to the window's own procedure untouched.
  EXPECT_EQ(Send(kOther), kOldOtherResult);
  EXPECT_THAT(log_, ElementsAre("old2"));
  // Still the earlier message: one that has no clients does not replace the current message.
  EXPECT_EQ(subclass.CurrentMessage(), kProbe);

  subclass.DetachMessage(&a, window(), kProbe);
}

TEST_F(MSubclassTest, WindowIsSubclassedOnceAndReleasedByTheLastDetach) {
  Client a("A", log_);
  MSubclass::AttachMessage(&a, window(), kProbe);
  const LONG_PTR installed = GetWindowLongPtrW(window(), GWLP_WNDPROC);
  EXPECT_NE(installed, ownProcedure_);
  MSubclass::AttachMessage(&a, window(), kOther);
  EXPECT_EQ(GetWindowLongPtrW(window(), GWLP_WNDPROC), installed);
  EXPECT_EQ(Property(H()), ownProcedure_);
  // Counts attachments, not clients: the one client is attached for two messages.
  EXPECT_EQ(Property(L"C" + H()), 2);
  EXPECT_EQ(ClientCount(kProbe), 1);
  // The property holds the address of the ISubclass part, so the cast comes before the conversion
  // to a number.
  EXPECT_EQ(ClientAt(kProbe, 1), reinterpret_cast<intptr_t>(static_cast<ISubclass*>(&a)));
  EXPECT_EQ(ClientCount(kOther), 1);

  MSubclass::DetachMessage(&a, window(), kProbe);
  // One attachment is left, for kOther, so the window must stay intercepted although kProbe has no
  // client any more.
  EXPECT_EQ(GetWindowLongPtrW(window(), GWLP_WNDPROC), installed);
  EXPECT_EQ(Property(L"C" + H()), 1);
  EXPECT_EQ(Send(kProbe), kOldProbeResult);
  EXPECT_THAT(log_, ElementsAre("old"));

  MSubclass::DetachMessage(&a, window(), kOther);
  EXPECT_EQ(GetWindowLongPtrW(window(), GWLP_WNDPROC), ownProcedure_);
  EXPECT_THAT(ModuleProperties(window()), IsEmpty());
  EXPECT_EQ(Send(kOther), kOldOtherResult);
}

// Dispatching reads the module's own copy of the bookkeeping; the properties must still say what it
// says, window by window, for whoever reads them.
TEST_F(MSubclassTest, PropertiesHoldEachWindowsBookkeepingUntilItsRelease) {
  test::TestWindow second(OwnProcedure, WS_OVERLAPPEDWINDOW);
  Log secondLog;
  SetWindowLongPtrW(second.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&secondLog));
  const LONG_PTR secondOwnProcedure = GetWindowLongPtrW(second.get(), GWLP_WNDPROC);
  const std::wstring h2 = std::to_wstring(static_cast<int32_t>(reinterpret_cast<intptr_t>(second.get())));
  const auto identity = [](const Client& client) {
    return reinterpret_cast<intptr_t>(static_cast<const ISubclass*>(&client));
  };
  const auto secondProperty = [&](const std::wstring& name) {
    return reinterpret_cast<intptr_t>(GetPropW(second.get(), name.c_str()));
  };
  Client a("A", log_), b("B", log_);
  MSubclass::AttachMessage(&a, window(), kProbe);
  MSubclass::AttachMessage(&b, window(), kProbe);
  // b now serves both windows, for a different message on each, so mixed-up bookkeeping would show
  // in the names, the counts or the log.
  MSubclass::AttachMessage(&b, second.get(), kOther);

  const std::wstring probe = std::to_wstring(kProbe), other = std::to_wstring(kOther);
  EXPECT_THAT(ModuleProperties(window()),
              testing::UnorderedElementsAre(H(), L"C" + H(), H() + L"#" + probe + L"C", H() + L"#" + probe + L"#1",
                                            H() + L"#" + probe + L"#2"));
  EXPECT_EQ(Property(H()), ownProcedure_);
  EXPECT_EQ(Property(L"C" + H()), 2);
  EXPECT_EQ(ClientCount(kProbe), 2);
  EXPECT_EQ(ClientAt(kProbe, 1), identity(a));
  EXPECT_EQ(ClientAt(kProbe, 2), identity(b));
  EXPECT_THAT(ModuleProperties(second.get()),
              testing::UnorderedElementsAre(h2, L"C" + h2, h2 + L"#" + other + L"C", h2 + L"#" + other + L"#1"));
  EXPECT_EQ(secondProperty(h2), secondOwnProcedure);
  EXPECT_EQ(secondProperty(L"C" + h2), 1);
  EXPECT_EQ(secondProperty(h2 + L"#" + other + L"C"), 1);
  EXPECT_EQ(secondProperty(h2 + L"#" + other + L"#1"), identity(b));

  // Each window's messages reach its own clients.
  Send(kProbe);
  EXPECT_THAT(log_, ElementsAre("A?", "A", "B", "B?"));
  // The sends to the second window bypass Send(), which would have cleared the log.
  log_.clear();
  // b is attached to this window for kOther only, so kProbe goes to the own procedure and is noted
  // in secondLog.
  EXPECT_EQ(SendMessageW(second.get(), kProbe, 0, 0), kOldProbeResult);
  EXPECT_THAT(secondLog, ElementsAre("old"));
  SendMessageW(second.get(), kOther, 0, 0);
  EXPECT_THAT(log_, ElementsAre("B?", "B", "B?"));

  // Releasing one window leaves the other as it was.
  DestroyWindow(second.get());
  EXPECT_EQ(ClientCount(kProbe), 2);
  Send(kProbe);
  EXPECT_THAT(log_, ElementsAre("A?", "A", "B", "B?"));
  MSubclass::DetachMessage(&a, window(), kProbe);
  // b moves from position 2 to 1, and position 2 is removed instead of keeping a stale address.
  EXPECT_EQ(ClientAt(kProbe, 1), identity(b));
  EXPECT_EQ(ClientAt(kProbe, 2), 0);
  MSubclass::DetachMessage(&b, window(), kProbe);
  EXPECT_THAT(ModuleProperties(window()), IsEmpty());
  EXPECT_EQ(GetWindowLongPtrW(window(), GWLP_WNDPROC), ownProcedure_);
}

TEST_F(MSubclassTest, DetachingTheFirstOfThreeMovesTheOthersDown) {
  Client a("A", log_), b("B", log_), c("C", log_);
  for (Client* client : {&a, &b, &c}) MSubclass::AttachMessage(client, window(), kProbe);

  // Positions 1, 2, 3 held A, B, C; now 1 and 2 hold B and C, and 3 is gone. B has become the
  // first client, so it is the one asked before the message is handled.
  MSubclass::DetachMessage(&a, window(), kProbe);
  EXPECT_EQ(ClientCount(kProbe), 2);
  EXPECT_EQ(ClientAt(kProbe, 1), reinterpret_cast<intptr_t>(static_cast<ISubclass*>(&b)));
  EXPECT_EQ(ClientAt(kProbe, 2), reinterpret_cast<intptr_t>(static_cast<ISubclass*>(&c)));
  EXPECT_EQ(ClientAt(kProbe, 3), 0);
  EXPECT_EQ(Property(L"C" + H()), 2);
  Send(kProbe);
  EXPECT_THAT(log_, ElementsAre("B?", "B", "C", "C?"));

  MSubclass::DetachMessage(&a, window(), kProbe);  // no longer attached: nothing changes
  EXPECT_EQ(ClientCount(kProbe), 2);
  EXPECT_EQ(Property(L"C" + H()), 2);

  MSubclass::DetachMessage(&c, window(), kProbe);
  MSubclass::DetachMessage(&b, window(), kProbe);
  EXPECT_THAT(ModuleProperties(window()), IsEmpty());
}

TEST_F(MSubclassTest, ClientMayDetachItselfWhileHandlingTheMessage) {
  Client a("A", log_, ResponseAfter, 100);
  // This detach removes the only attachment, so the interception ends in the middle of its own
  // dispatch. The client is still asked afterwards and its ResponseAfter still reaches the own
  // procedure, so a dispatch under way must not rely on the entries or properties being there.
  a.onMessage = [&](HWND window, UINT message, WPARAM, LPARAM) {
    MSubclass::DetachMessage(&a, window, message);
    return LRESULT{100};
  };
  MSubclass::AttachMessage(&a, window(), kProbe);

  EXPECT_EQ(Send(kProbe), kOldProbeResult);
  EXPECT_THAT(log_, ElementsAre("A?", "A", "A?", "old"));
  EXPECT_EQ(GetWindowLongPtrW(window(), GWLP_WNDPROC), ownProcedure_);
  EXPECT_THAT(ModuleProperties(window()), IsEmpty());
}

TEST_F(MSubclassTest, RefusedAttachmentsRaiseTheirErrorAndChangeNothing) {
  Client a("A", log_);
  MSubclass::AttachMessage(&a, window(), kProbe);
  test::ExpectServiceError([&] { MSubclass::AttachMessage(&a, window(), kProbe); }, kErrAlreadyAttached,
                           kErrAlreadyAttachedText);
  EXPECT_EQ(Property(L"C" + H()), 1);
  EXPECT_EQ(ClientCount(kProbe), 1);
  // The refused second attachment must not have written a position before it failed.
  EXPECT_EQ(ClientAt(kProbe, 2), 0);
  MSubclass::DetachMessage(&a, window(), kProbe);

  HWND gone = nullptr;
  {
    test::TestWindow shortLived(OwnProcedure, WS_OVERLAPPEDWINDOW);
    // The handle value outlives the window, which is destroyed at the end of this block.
    gone = shortLived.get();
  }
  test::ExpectServiceError([&] { MSubclass::AttachMessage(&a, gone, kProbe); }, kErrInvalidWindow,
                           kErrInvalidWindowText);

  // The desktop window belongs to the shell's process.
  const HWND external = GetDesktopWindow();
  DWORD externalProcess = 0;
  GetWindowThreadProcessId(external, &externalProcess);
  // The refusal below is for windows of another process, so the case means nothing unless this
  // holds.
  ASSERT_NE(externalProcess, GetCurrentProcessId());
  test::ExpectServiceError([&] { MSubclass::AttachMessage(&a, external, kProbe); }, kErrExternalWindow,
                           kErrExternalWindowText);
}

// Looks at the window right after the module has handled WM_NCDESTROY, from a layer above it.
struct OuterLayer {
  // The state is static because a window procedure has no object of its own. A test must set inner
  // before the next message arrives, since Procedure passes everything through it.
  static inline WNDPROC inner = nullptr;
  static inline bool sawNcDestroy = false;
  static inline std::vector<std::wstring> propertiesLeft;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The inner procedure runs first, so that what is read below is the state the module left
    // behind.
    const LRESULT result = CallWindowProcW(inner, window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      sawNcDestroy = true;
      // The handle is still valid within WM_NCDESTROY; once DestroyWindow has returned, the
      // properties could no longer be listed.
      propertiesLeft = ModuleProperties(window);
    }
    return result;
  }
};

TEST_F(MSubclassTest, ClientFailureIsReportedAndTheWindowsOwnProcedureAnswers) {
  test_doubles::ScriptedReporter errors;
  const ScopedBoundaryReporter boundary(errors);
  Client client("A", log_);
  // The throw comes after "A" is logged. The client is not asked a second time; the own procedure
  // answers instead, so the sender gets 42 and not a result of the failed client.
  client.onMessage = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { throw OverflowError(); };
  MSubclass::AttachMessage(&client, window(), kProbe);
  EXPECT_EQ(Send(kProbe), kOldProbeResult);
  EXPECT_THAT(log_, ElementsAre("A?", "A", "old"));
  EXPECT_EQ(errors.Summaries(), std::vector<std::wstring>{L"6 MSubclass.SubclassWindowProc"});
  MSubclass::DetachMessage(&client, window(), kProbe);
}

TEST_F(MSubclassTest, WindowDestroyedWhileInterceptedIsReleased) {
  Client a("A", log_, ResponseAfter);
  MSubclass::AttachMessage(&a, window(), kProbe);
  // Gives the window's last message a client too, so dispatch and release meet in the same
  // message.
  MSubclass::AttachMessage(&a, window(), WM_NCDESTROY);
  ASSERT_THAT(ModuleProperties(window()), testing::Not(IsEmpty()));
  // SetWindowLongPtrW returns the procedure it replaces, here the module's, which becomes the
  // inner one. The outer layer thus sees each message first and gets control back last.
  OuterLayer::inner = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterLayer::Procedure)));

  log_.clear();
  const HWND gone = window();
  DestroyWindow(gone);
  EXPECT_TRUE(OuterLayer::sawNcDestroy);
  // "old" is missing in spite of ResponseAfter because OwnProcedure logs only the two test
  // messages.
  EXPECT_THAT(log_, ElementsAre("A?", "A", "A?"));  // the client still saw the last message
  // Neither attachment was detached, so the properties can only have gone with the handling of
  // WM_NCDESTROY.
  EXPECT_THAT(OuterLayer::propertiesLeft, IsEmpty());

  MSubclass::DetachMessage(&a, gone, kProbe);  // a late detach finds nothing to do
}

// A client that fails on the window's last message is reported, and the window is released all the same.
TEST_F(MSubclassTest, WindowIsReleasedWhenAClientFailsOnItsLastMessage) {
  test_doubles::ScriptedReporter errors;
  const ScopedBoundaryReporter boundary(errors);
  Client a("A", log_);
  a.onMessage = [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == WM_NCDESTROY) throw OverflowError();
    return 0;
  };
  MSubclass::AttachMessage(&a, window(), WM_NCDESTROY);
  OuterLayer::inner = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterLayer::Procedure)));
  // The statics keep their values between tests, so a flag set by an earlier one must be cleared.
  OuterLayer::sawNcDestroy = false;
  // Starts out non-empty, so that an empty list at the end proves Procedure has looked and found
  // nothing.
  OuterLayer::propertiesLeft = {L"not yet looked at"};

  DestroyWindow(window());
  EXPECT_TRUE(OuterLayer::sawNcDestroy);
  EXPECT_THAT(OuterLayer::propertiesLeft, IsEmpty());
  // One entry only: the failure is reported once, and the release that follows adds no report of
  // its own.
  EXPECT_EQ(errors.Summaries(), std::vector<std::wstring>{L"6 MSubclass.SubclassWindowProc"});
}

}  // namespace
}  // namespace worldial
