#include "mainwindow/later_start_queue.h"

#include <utility>

namespace worldial {
namespace {

// Marks a run for as long as it lasts, however it ends: a flag left set would silence every
// later hand-over.
class RunningMark {
 public:
  explicit RunningMark(bool& running) : running_(running) { running_ = true; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
  ~RunningMark() { running_ = false; }

 private:
  bool& running_;
};

}  // namespace

bool LaterStartQueue::Add(std::wstring argumentText) {
  if (closed_) return false;
  texts_.push_back(std::move(argumentText));
  return true;
}

void LaterStartQueue::RunWaiting(const std::function<bool()>& modalOpen,
                                 const std::function<void(const std::wstring&)>& run) {
  if (!startUpEnded_ || closed_ || running_) return;
  const RunningMark mark(running_);
  while (!texts_.empty() && !closed_ && !modalOpen()) {
    // Taken before it runs: a text whose run fails is not run a second time.
    const std::wstring text = std::move(texts_.front());
    texts_.pop_front();
    run(text);
  }
}

}  // namespace worldial
