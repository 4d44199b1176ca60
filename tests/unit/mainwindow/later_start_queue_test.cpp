/*
 * Checks the order and timing in which queued start texts are run. The fixture holds one queue and
 * records each text passed to the run callback, so a test compares that record with the expected
 * sequence. Nothing runs until StartUpEnded is called, and RunWaiting then drains the queue unless
 * its first callback reports an open modal window.
 */
#include "mainwindow/later_start_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace worldial {
namespace {

struct Queue : ::testing::Test {
  LaterStartQueue queue;
  std::vector<std::wstring> ran;
  // Read through the callback each time the queue asks, so a test can change it between runs or in
  // the middle of one.
  bool modalOpen = false;

  void RunWaiting() {
    queue.RunWaiting([this] { return modalOpen; },
                     [this](const HandedOverStart& start) { ran.push_back(start.argumentText); });
  }
  void Add(std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* text : texts) EXPECT_TRUE(queue.Add({text}));
  }
};

TEST_F(Queue, WaitsForStartUpThenRunsEachTextOnceInTheOrderItCame) {
  // The empty text is an entry like the others and must come out in its place.
  Add({L"a.wds", L"", L"b.wds"});
  RunWaiting();
  EXPECT_TRUE(ran.empty());  // the copy's own command line comes first
  queue.StartUpEnded();
  Add({L"/registrystart"});
  RunWaiting();
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"a.wds", L"", L"b.wds", L"/registrystart"}));
  EXPECT_FALSE(queue.Waiting());
  RunWaiting();
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(Queue, WhileAModalWindowIsOpenTheRestWaitsForItToClose) {
  queue.StartUpEnded();
  Add({L"a.wds", L"b.wds", L"c.wds"});
  // The first run opens a question that stays open (Options, an error report...).
  queue.RunWaiting([this] { return modalOpen; },
                   [this](const HandedOverStart& start) {
                     const std::wstring& text = start.argumentText;
                     ran.push_back(text);
                     // Set from inside the run, this only holds back b.wds and c.wds if the queue
                     // asks about the modal window again before each entry.
                     modalOpen = true;
                   });
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"a.wds"}));
  RunWaiting();
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_TRUE(queue.Waiting());
  modalOpen = false;
  RunWaiting();
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"a.wds", L"b.wds", L"c.wds"}));
}

TEST_F(Queue, ATextThatArrivesDuringARunWaitsForItsTurnInsteadOfRunningInsideIt) {
  queue.StartUpEnded();
  Add({L"a.wds", L"b.wds"});
  queue.RunWaiting([] { return false; },
                   [this](const HandedOverStart& start) {
                     const std::wstring& text = start.argumentText;
                     ran.push_back(L"begin " + text);
                     // The question's message loop takes the next hand-over and calls back in.
                     if (text == L"a.wds") {
                       EXPECT_TRUE(queue.Add({L"c.wds"}));
                       // This nested call must return without running b.wds or c.wds, although no
                       // modal window is reported; the outer call runs both afterwards.
                       RunWaiting();
                     }
                     ran.push_back(L"end " + text);
                   });
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"begin a.wds", L"end a.wds", L"begin b.wds", L"end b.wds", L"begin c.wds",
                                            L"end c.wds"}));
}

TEST_F(Queue, AFailedRunIsNotRepeatedAndDoesNotSilenceTheOthers) {
  queue.StartUpEnded();
  Add({L"bad.wds", L"b.wds"});
  // The exception reaches the caller with bad.wds already taken off and b.wds still waiting. The
  // later run also shows that the queue does not stay marked as running after a throw.
  EXPECT_THROW(queue.RunWaiting([] { return false; },
                                [](const HandedOverStart& start) {
                                  if (start.argumentText == L"bad.wds") throw std::runtime_error("failed");
                                }),
               std::runtime_error);
  Add({L"c.wds"});
  RunWaiting();
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"b.wds", L"c.wds"}));
}

TEST_F(Queue, OnceTheWindowClosesNothingIsTakenAndNothingRuns) {
  queue.StartUpEnded();
  Add({L"a.wds"});
  // Closing also discards the turn of a.wds, which was accepted earlier.
  queue.Close();
  EXPECT_FALSE(queue.Add({L"b.wds"}));
  RunWaiting();
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace worldial
