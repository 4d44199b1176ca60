// Stand-ins for the program's clock, locale formats, error reporter and user prompts, shared by the
// unit and Win32 tests and the benchmark. Each keeps what it was asked; given a call log, the reporter
// and the prompts also write each call into it, so that a test sees their calls in order with those
// of other stand-ins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/local_date_time.h"
#include "common/user_prompts.h"
#include "common/error_reporter.h"

namespace worldial::test_doubles {

// Calls made of one or more stand-ins, in order, one entry a call.
using CallLog = std::vector<std::wstring>;

// A clock that stands still at `now` until the test moves it, and counts how often it was read.
class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalDateTime start = {2024, 3, 1, 12, 0, 0}) : now(start) {}
  LocalDateTime Now() const override {
    ++reads;
    return now;
  }

  LocalDateTime now;
  mutable int reads = 0;
};

// Fixed locale formats in one of two styles:
// - Iso, "2024-03-01" and "07:05:09", padded, so that expected labels are easy to read; the long
//   date "Friday 1 March 2024", the short time "07:05", the day "Fri";
// - DayFirst, "1/3/2024" and "7:5:9", unpadded, for tests that a text comes from the formats: no code
//   would make these up by itself; the long date "day 1 of 3 2024", the short time "7h5", the day
//   "d5" (its number, 0 = Sunday).
class FakeFormats : public LocaleFormats {
 public:
  enum class Style { Iso, DayFirst };

  explicit FakeFormats(Style chosen = Style::Iso) : style(chosen) {}
  std::wstring ShortDate(const LocalDateTime& t) const override {
    if (style == Style::DayFirst) return Plain(t.day) + L"/" + Plain(t.month) + L"/" + Plain(t.year);
    return Plain(t.year) + L"-" + TwoDigits(t.month) + L"-" + TwoDigits(t.day);
  }
  std::wstring LongTime(const LocalDateTime& t) const override {
    if (style == Style::DayFirst) return Plain(t.hour) + L":" + Plain(t.minute) + L":" + Plain(t.second);
    return TwoDigits(t.hour) + L":" + TwoDigits(t.minute) + L":" + TwoDigits(t.second);
  }
  std::wstring LongDate(const LocalDateTime& t) const override {
    if (style == Style::DayFirst) return L"day " + Plain(t.day) + L" of " + Plain(t.month) + L" " + Plain(t.year);
    static const wchar_t* const kMonths[] = {L"January",   L"February", L"March",    L"April",
                                             L"May",       L"June",     L"July",     L"August",
                                             L"September", L"October",  L"November", L"December"};
    return std::wstring(kDays[Weekday(t)]) + L"day " + Plain(t.day) + L" " + kMonths[t.month - 1] + L" " +
           Plain(t.year);
  }
  std::wstring ShortTime(const LocalDateTime& t) const override {
    if (style == Style::DayFirst) return Plain(t.hour) + L"h" + Plain(t.minute);
    return TwoDigits(t.hour) + L":" + TwoDigits(t.minute);
  }
  std::wstring DayAbbreviation(const LocalDateTime& t) const override {
    if (style == Style::DayFirst) return L"d" + Plain(Weekday(t));
    return std::wstring(kDays[Weekday(t)]).substr(0, 3);
  }

  Style style;

 private:
  static constexpr const wchar_t* kDays[] = {L"Sun", L"Mon", L"Tues", L"Wednes", L"Thurs", L"Fri", L"Satur"};
  static int Weekday(const LocalDateTime& t) { return DayOfWeek(t.year, t.month, t.day); }
  static std::wstring Plain(int value) { return std::to_wstring(value); }
  static std::wstring TwoDigits(int value) { return (value < 10 ? L"0" : L"") + std::to_wstring(value); }
};

// Answers every failure report with `choice` and keeps the reports; a given log gets "HandleError".
class ScriptedReporter : public ErrorReporter {
 public:
  struct Report {
    int32_t number;
    std::wstring description;
    int16_t line;
    std::wstring module;
    std::wstring proc;

    // "module.proc": where the failure was reported from.
    std::wstring Where() const { return module + L"." + proc; }
  };

  explicit ScriptedReporter(int32_t answer = kChoiceNone, CallLog* log = nullptr) : choice(answer), log_(log) {}

  int32_t HandleError(int32_t number, const std::wstring& description, int16_t line, const std::wstring& module,
                      const std::wstring& proc) override {
    if (log_ != nullptr) log_->push_back(L"HandleError");
    reports.push_back({number, description, line, module, proc});
    return choice;
  }
  void EndProgramNow() override { ++endCalls; }

  bool Ended() const { return endCalls > 0; }
  // Each report as "number module.proc".
  std::vector<std::wstring> Summaries() const {
    std::vector<std::wstring> summaries;
    for (const Report& report : reports) summaries.push_back(std::to_wstring(report.number) + L" " + report.Where());
    return summaries;
  }

  int32_t choice;
  std::vector<Report> reports;
  int endCalls = 0;

 private:
  CallLog* log_;
};

// Answers every question with `answerYes` and every file dialog with `chosenFile` (nullopt: cancelled).
// `asked` and `shown` keep each question and message as "caption: text". A given log gets every call,
// file dialogs too: "Ask text|caption|icon", "Message text|caption|icon", "Open description|pattern",
// "Save description|pattern", the icon as its number.
class ScriptedPrompts : public UserPrompts {
 public:
  explicit ScriptedPrompts(CallLog* log = nullptr) : log_(log) {}

  bool AskYesNo(const std::wstring& text, const std::wstring& caption, PromptIcon icon, DefaultAnswer) override {
    asked.push_back(caption + L": " + text);
    Log(L"Ask " + text + L"|" + caption + L"|" + IconNumber(icon));
    return answerYes;
  }
  void ShowMessage(const std::wstring& text, const std::wstring& caption, PromptIcon icon) override {
    shown.push_back(caption + L": " + text);
    Log(L"Message " + text + L"|" + caption + L"|" + IconNumber(icon));
  }
  std::optional<std::wstring> AskOpenFile(const std::wstring& description, const std::wstring& pattern) override {
    Log(L"Open " + description + L"|" + pattern);
    return chosenFile;
  }
  std::optional<std::wstring> AskSaveFile(const std::wstring& description, const std::wstring& pattern) override {
    Log(L"Save " + description + L"|" + pattern);
    return chosenFile;
  }

  // From now on, every call also goes into `log`.
  void LogInto(CallLog* log) { log_ = log; }

  bool answerYes = true;
  std::optional<std::wstring> chosenFile;
  std::vector<std::wstring> asked;
  std::vector<std::wstring> shown;

 private:
  static std::wstring IconNumber(PromptIcon icon) { return std::to_wstring(static_cast<int>(icon)); }
  void Log(const std::wstring& entry) {
    if (log_ != nullptr) log_->push_back(entry);
  }

  CallLog* log_;
};

}  // namespace worldial::test_doubles
