#include <gtest/gtest.h>

#include <vector>

#include "errors/error_reporter.h"

namespace worldial {
namespace {

class ScriptedReporter : public ErrorReporter {
 public:
  explicit ScriptedReporter(int32_t choice) : choice_(choice) {}
  int32_t HandleError(int32_t number, const std::wstring&, int16_t, const std::wstring& module,
                      const std::wstring& proc) override {
    reports.push_back({number, module + L"." + proc});
    return choice_;
  }
  void EndProgramNow() override { ended = true; }

  struct Report {
    int32_t number;
    std::wstring where;
  };
  std::vector<Report> reports;
  bool ended = false;

 private:
  int32_t choice_;
};

// Three steps, the second failing: what runs after the report depends on the choice.
std::vector<int> RunThreeSteps(ErrorReporter& reporter) {
  std::vector<int> ran;
  GuardedProcedure procedure(reporter, L"Form1", L"Form1_Load");
  procedure.Run([&] { ran.push_back(1); });
  procedure.Run([&] { throw TypeMismatchError(); });
  procedure.Run([&] { ran.push_back(3); });
  return ran;
}

TEST(GuardedProcedure, IgnoreGoesOnAbortEndsAnythingElseLeaves) {
  ScriptedReporter ignore(kChoiceIgnore);
  EXPECT_EQ(RunThreeSteps(ignore), (std::vector<int>{1, 3}));
  ASSERT_EQ(ignore.reports.size(), 1u);
  EXPECT_EQ(ignore.reports[0].number, kErrorTypeMismatch);
  EXPECT_EQ(ignore.reports[0].where, L"Form1.Form1_Load");
  EXPECT_FALSE(ignore.ended);

  ScriptedReporter abort(kChoiceAbort);
  EXPECT_EQ(RunThreeSteps(abort), (std::vector<int>{1}));
  EXPECT_TRUE(abort.ended);

  ScriptedReporter none(kChoiceNone);
  EXPECT_EQ(RunThreeSteps(none), (std::vector<int>{1}));
  EXPECT_FALSE(none.ended);
}

}  // namespace
}  // namespace worldial
