#include "winservices/message_chain_win32.h"

#include <unordered_map>
#include <vector>

namespace worldial {
namespace {

struct ChainLink {
  ChainedProcedure procedure;
  uintptr_t data;
};

// A window's chain: the procedures in the order they see a message, then the window's own.
struct Chain {
  WNDPROC own = nullptr;
  std::vector<ChainLink> links;
};

// Every chained window of the program, from its first ChainInFront to its last message.
std::unordered_map<HWND, Chain>& Chains() {
  static std::unordered_map<HWND, Chain> chains;
  return chains;
}

LRESULT CallAt(std::size_t position, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& chains = Chains();
  const auto found = chains.find(window);
  if (found == chains.end()) return DefWindowProcW(window, message, wParam, lParam);
  const Chain& chain = found->second;
  if (position >= chain.links.size()) return CallWindowProcW(chain.own, window, message, wParam, lParam);
  // Copied out: the procedure may put another in front and so move the links.
  const ChainLink link = chain.links[position];
  return link.procedure(NextInChain(position + 1), window, message, wParam, lParam, link.data);
}

LRESULT CALLBACK ChainStart(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallAt(0, window, message, wParam, lParam);
  // The window's last message: its handle may soon name another window.
  if (message == WM_NCDESTROY) Chains().erase(window);
  return result;
}

}  // namespace

LRESULT NextInChain::operator()(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
  return CallAt(position_, window, message, wParam, lParam);
}

bool ChainInFront(HWND window, ChainedProcedure procedure, uintptr_t data) {
  auto& chains = Chains();
  if (const auto found = chains.find(window); found != chains.end()) {
    auto& links = found->second.links;
    links.insert(links.begin(), {procedure, data});
    return true;
  }
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return false;
  const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  if (!own) return false;
  chains[window] = {own, {{procedure, data}}};
  if (!SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChainStart))) {
    chains.erase(window);
    return false;
  }
  return true;
}

}  // namespace worldial
