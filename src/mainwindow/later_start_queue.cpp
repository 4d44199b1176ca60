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

bool LaterStartQueue::Add(HandedOverStart start) {
  if (closed_) return false;
  starts_.push_back(std::move(start));
  return true;
}

void LaterStartQueue::RunWaiting(const std::function<bool()>& modalOpen,
                                 const std::function<void(const HandedOverStart&)>& run) {
  if (!startUpEnded_ || closed_ || running_) return;
  const RunningMark mark(running_);
  while (!starts_.empty() && !closed_ && !modalOpen()) {
    // Taken before it runs: a text whose run fails is not run a second time.
    const HandedOverStart start = std::move(starts_.front());
    starts_.pop_front();
    run(start);
  }
}

}  // namespace worldial
