/*
 * Runs a procedure of three guarded steps, the second of which throws, once for each of three
 * scripted answers to the error report. The list of steps that ran and the reporter's ended flag
 * show what each answer led to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "errors/error_reporter.h"
#include "support/core_doubles.h"

namespace worldial {
namespace {

using test_doubles::ScriptedReporter;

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
  EXPECT_EQ(ignore.reports[0].Where(), L"Form1.Form1_Load");
  EXPECT_FALSE(ignore.Ended());

  ScriptedReporter abort(kChoiceAbort);
  EXPECT_EQ(RunThreeSteps(abort), (std::vector<int>{1}));
  EXPECT_TRUE(abort.Ended());

  // No choice gives the same list as Abort, since step three runs in neither case. Ended() is what
  // tells leaving the procedure from ending the program.
  ScriptedReporter none(kChoiceNone);
  EXPECT_EQ(RunThreeSteps(none), (std::vector<int>{1}));
  EXPECT_FALSE(none.Ended());
}

}  // namespace
}  // namespace worldial
