#include "common/failure_boundary.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

#include "support/core_doubles.h"

namespace worldial {
namespace {

using test_doubles::ScriptedReporter;

// Three steps, the second failing: what runs after the report depends on the choice.
std::vector<int> RunThreeSteps(FailureBoundary procedure) {
  std::vector<int> ran;
  procedure.Run([&] { ran.push_back(1); });
  procedure.Run([&] { throw TypeMismatchError(); });
  procedure.Run([&] { ran.push_back(3); });
  return ran;
}

TEST(FailureBoundary, IgnoreGoesOnAbortEndsAnythingElseLeaves) {
  ScriptedReporter ignore(kChoiceIgnore);
  EXPECT_EQ(RunThreeSteps(FailureBoundary::ReportingTo(ignore, L"Form1", L"Form1_Load")), (std::vector<int>{1, 3}));
  ASSERT_EQ(ignore.reports.size(), 1u);
  EXPECT_EQ(ignore.reports[0].number, kErrorTypeMismatch);
  EXPECT_EQ(ignore.reports[0].Where(), L"Form1.Form1_Load");
  EXPECT_FALSE(ignore.Ended());

  ScriptedReporter abort(kChoiceAbort);
  EXPECT_EQ(RunThreeSteps(FailureBoundary::ReportingTo(abort, L"Form1", L"Form1_Load")), (std::vector<int>{1}));
  EXPECT_TRUE(abort.Ended());

  ScriptedReporter none(kChoiceNone);
  EXPECT_EQ(RunThreeSteps(FailureBoundary::ReportingTo(none, L"Form1", L"Form1_Load")), (std::vector<int>{1}));
  EXPECT_FALSE(none.Ended());
}

TEST(FailureBoundary, EndingSilentlyLeavesWithoutAWord) {
  EXPECT_EQ(RunThreeSteps(FailureBoundary::EndingSilently()), (std::vector<int>{1}));
}

// A handler with a result gives its fallback after a failure, whatever the failure was; the
// runtime's own failures are reported under the numbers the runtime gives them.
TEST(FailureBoundary, AHandlerGivesItsFallbackAndEveryFailureHasANumber) {
  const struct {
    void (*fail)();
    int32_t number;
  } cases[] = {
      {[] { throw OverflowError(); }, kErrorOverflow},
      {[] { throw std::bad_alloc(); }, kErrorOutOfMemory},
      {[] { throw std::logic_error("broken"); }, kErrorInternal},
      {[] { throw 42; }, kErrorInternal},
  };
  for (const auto& c : cases) {
    ScriptedReporter errors(kChoiceIgnore);
    const int result = FailureBoundary::ReportingTo(errors, L"Form1", L"WindowProc")
                           .Call(
                               [&] {
                                 c.fail();
                                 return 1;
                               },
                               [] { return 2; });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(errors.Summaries(), std::vector<std::wstring>{std::to_wstring(c.number) + L" Form1.WindowProc"});
  }
}

// A report that fails in turn offers no choice: the program ends as after Abort, and nothing
// escapes the boundary to end it any other way.
class FailingReporter final : public ErrorReporter {
 public:
  int32_t HandleError(int32_t, const std::wstring&, int16_t, const std::wstring&, const std::wstring&) override {
    ++reports;
    throw std::runtime_error("the report itself failed");
  }
  void EndProgramNow() override { ++endCalls; }

  int reports = 0;
  int endCalls = 0;
};

TEST(FailureBoundary, AReportThatFailsEndsTheProgramAsAbortWould) {
  FailingReporter errors;
  std::vector<int> ran;
  EXPECT_NO_THROW(ran = RunThreeSteps(FailureBoundary::ReportingTo(errors, L"Form1", L"Form1_Load")));
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(errors.reports, 1);
  EXPECT_EQ(errors.endCalls, 1);
}

}  // namespace
}  // namespace worldial
