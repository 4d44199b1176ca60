#include "mainwindow/single_instance_win32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "wingui/unique_handle_win32.h"

namespace worldial {
namespace {

using namespace std::chrono_literals;

// A later start that no running copy takes its command line from must not end as if it had been
// taken: it ends, and says so.
TEST(SingleInstance, ALaterStartWhoseTextNoRunningCopyTakesEndsWithoutHavingHandedItOver) {
  const UniqueKernelHandle claimed(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const UniqueKernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  // The running copy, on a thread of its own (a mutex belongs to the thread that claimed it); it
  // shows no window, as one that hangs in its start-up.
  std::thread running([&] {
    const SingleInstance first(L"");
    EXPECT_FALSE(first.OtherCopyRuns());
    SetEvent(claimed.get());
    WaitForSingleObject(done.get(), INFINITE);
  });
  ASSERT_EQ(WaitForSingleObject(claimed.get(), 10000), WAIT_OBJECT_0);

  const SingleInstance later(L"settings.wds", 300ms);
  EXPECT_TRUE(later.OtherCopyRuns());
  EXPECT_FALSE(later.HandedOver());

  SetEvent(done.get());
  running.join();
  // Once the running copy has ended, the next start is the one.
  const SingleInstance next(L"settings.wds", 300ms);
  EXPECT_FALSE(next.OtherCopyRuns());
}

// What any program may send as WM_COPYDATA: only a later start's own layout (its process id, then
// at most a command line's text) is taken, the text ending at its first NUL.
TEST(SingleInstance, OnlyALaterStartsOwnDataIsTakenAsAHandOver) {
  constexpr ULONG_PTR kTag = 0x57444C32;
  const auto data = [](std::uint32_t id, const std::wstring& text) {
    std::vector<BYTE> bytes(sizeof(id) + text.size() * sizeof(wchar_t));
    std::memcpy(bytes.data(), &id, sizeof(id));
    std::memcpy(bytes.data() + sizeof(id), text.data(), text.size() * sizeof(wchar_t));
    return bytes;
  };
  const auto read = [](ULONG_PTR tag, std::vector<BYTE> bytes, DWORD size) {
    COPYDATASTRUCT message{tag, size, bytes.empty() ? nullptr : bytes.data()};
    return HandedOverStartOf(message);
  };
  auto bytes = data(1234, L"\"C:\\zones.wds\"");
  const auto whole = read(kTag, bytes, static_cast<DWORD>(bytes.size()));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->laterCopyId, 1234u);
  EXPECT_EQ(whole->argumentText, L"\"C:\\zones.wds\"");
  EXPECT_EQ(read(kTag, data(7, L""), 4).value().argumentText, L"");
  EXPECT_EQ(read(kTag, data(7, std::wstring(L"a\0b", 3)), 10).value().argumentText, L"a");
  const std::wstring longest(32767, L'x');
  EXPECT_EQ(read(kTag, data(7, longest), static_cast<DWORD>(4 + longest.size() * 2)).value().argumentText, longest);

  EXPECT_FALSE(read(kTag - 1, bytes, static_cast<DWORD>(bytes.size())));                 // another program's tag
  EXPECT_FALSE(read(kTag, bytes, 3));                                                    // no room for the id
  EXPECT_FALSE(read(kTag, bytes, static_cast<DWORD>(bytes.size() - 1)));                 // half a character
  EXPECT_FALSE(read(kTag, {}, 8));                                                       // no data at all
  EXPECT_FALSE(read(kTag, data(7, longest + L"x"), static_cast<DWORD>(4 + 32768 * 2)));  // beyond a command line
}

}  // namespace
}  // namespace worldial
