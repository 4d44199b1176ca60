// What one clock tick costs the core with twelve panes, and how many control writes it asks for.
// The clock ticks about a hundred times a second; a pane's text only changes once a second.
#include <benchmark/benchmark.h>

#include "support/form1_doubles.h"

namespace worldial::form1_test {
namespace {

using test_doubles::Form1Fixture;

// Counts the pane updates that would reach a control: a text differing from what it shows.
class CountingObserver : public PaneObserver {
 public:
  explicit CountingObserver(const DisplayControl& pane) : pane_(pane) {}
  void PaneChanged() override {
    if (pane_.TimeLabel() != shown_) {
      shown_ = pane_.TimeLabel();
      ++writes;
    }
  }
  int64_t writes = 0;

 private:
  const DisplayControl& pane_;
  std::wstring shown_;
};

void BM_TickTwelvePanes(benchmark::State& state) {
  Form1Fixture f;
  f.store.SaveSetting(L"NumPanes", L"12");
  f.form.Load(L"");
  std::vector<std::unique_ptr<CountingObserver>> observers;
  for (int i = 0; i < f.form.PaneCount(); ++i) {
    observers.push_back(std::make_unique<CountingObserver>(f.form.Pane(i)));
    f.form.Pane(i).SetObserver(observers.back().get());
  }
  int64_t ticks = 0;
  for (auto _ : state) {
    // A hundred ticks make one second of the real clock.
    if (++ticks % 100 == 0) f.clock.now.second = (f.clock.now.second + 1) % 60;
    f.form.Tick();
  }
  int64_t writes = 0;
  for (const auto& observer : observers) writes += observer->writes;
  state.counters["label_writes_per_tick"] = benchmark::Counter(static_cast<double>(writes) / static_cast<double>(ticks));
}
BENCHMARK(BM_TickTwelvePanes);

}  // namespace
}  // namespace worldial::form1_test

BENCHMARK_MAIN();
