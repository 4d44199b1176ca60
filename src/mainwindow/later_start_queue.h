// The argument texts that later starts of the program handed over to the running copy, and when
// each of them runs: once, in the order they came, one at a time, and only while nothing else
// has the user's attention.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace worldial {

// A later start's argument text, and the process that handed it over and waits for its turn.
struct HandedOverStart {
  std::wstring argumentText;
  std::uint32_t laterCopyId = 0;
};

class LaterStartQueue {
 public:
  // Keeps a handed-over start for its turn. False once the window closes: the later start must
  // not end believing its text was taken, since it would never run.
  bool Add(HandedOverStart start);
  // Start-up has run the copy's own command line, which comes before any later start's.
  void StartUpEnded() { startUpEnded_ = true; }
  // The window closes: nothing more is taken, and nothing that waits runs.
  void Close() { closed_ = true; }

  // Runs the waiting texts through `run`, oldest first, until none waits or `modalOpen()` tells
  // that a modal window asks the user something (the next waits for it to close). Does nothing
  // during start-up, after Close, or inside a run (a question's message loop calls back in here,
  // and one question must not let the next one in). A failure of one run ends this call and
  // leaves the others waiting for the next.
  void RunWaiting(const std::function<bool()>& modalOpen, const std::function<void(const HandedOverStart&)>& run);
  bool Waiting() const { return !starts_.empty(); }

 private:
  std::deque<HandedOverStart> starts_;
  bool startUpEnded_ = false;
  bool closed_ = false;
  bool running_ = false;
};

}  // namespace worldial
