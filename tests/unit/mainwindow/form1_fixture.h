// A Form1 wired to fakes: recording view, memory store, scripted prompts and error reports.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "settings/latin1_text_codec.h"
#include "settings/memory_settings_file_system.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_transfer.h"
#include "fake_form1_view.h"

namespace worldial::testing {

// Time stands still until a test assigns now, so texts made from it can be compared exactly.
class FixedClock : public Clock {
 public:
  LocalDateTime Now() const override { return now; }
  LocalDateTime now{2026, 12, 17, 10, 30, 15};
};

// Independent of the user's locale. Numbers are not padded: 9:05:03 comes out as 9:5:3.
class PlainFormats : public LocaleFormats {
 public:
  std::wstring ShortDate(const LocalDateTime& t) const override {
    return std::to_wstring(t.year) + L"-" + std::to_wstring(t.month) + L"-" + std::to_wstring(t.day);
  }
  std::wstring LongTime(const LocalDateTime& t) const override {
    return std::to_wstring(t.hour) + L":" + std::to_wstring(t.minute) + L":" + std::to_wstring(t.second);
  }
};

class ScriptedPrompts : public UserPrompts {
 public:
  bool AskYesNo(const std::wstring& text, const std::wstring& caption, PromptIcon) override {
    asked.push_back(caption + L": " + text);
    return answerYes;
  }
  void ShowMessage(const std::wstring& text, const std::wstring& caption, PromptIcon) override {
    shown.push_back(caption + L": " + text);
  }
  std::optional<std::wstring> AskOpenFile(const std::wstring&, const std::wstring&) override { return fileName; }
  std::optional<std::wstring> AskSaveFile(const std::wstring&, const std::wstring&) override { return fileName; }

  bool answerYes = true;
  // Left empty, both file dialogs return no path; a path set here serves opening and saving alike.
  std::optional<std::wstring> fileName;
  std::vector<std::wstring> asked;
  std::vector<std::wstring> shown;
};

class ScriptedErrors : public ErrorReporter {
 public:
  int32_t HandleError(int32_t number, const std::wstring&, int16_t, const std::wstring& module,
                      const std::wstring& proc) override {
    // Error 13 in Form1_Load of Form1 is kept as "13 Form1.Form1_Load"; the two unnamed arguments
    // are dropped.
    reports.push_back(std::to_wstring(number) + L" " + module + L"." + proc);
    return choice;
  }
  // Sets a flag and returns, so the test process lives on and can check it.
  void EndProgramNow() override { ended = true; }

  int32_t choice = kChoiceNone;
  std::vector<std::wstring> reports;
  bool ended = false;
};

// Members are built from top to bottom and destroyed in reverse, so transfer and form must stay
// below the fakes they are given.
struct Form1Fixture {
  FakeForm1View view;
  MemorySettingsStore store;
  ScriptedErrors errors;
  ScriptedPrompts prompts;
  FixedClock clock;
  PlainFormats formats;
  MemorySettingsFileSystem files;
  Latin1TextCodec codec;
  SettingsTransfer transfer{store, prompts, files, codec};
  Form1 form{Form1::Services{view, store, errors, prompts, clock, formats, transfer}};

  std::vector<std::wstring> Titles() {
    std::vector<std::wstring> titles;
    // The count is asked of the form each time, so the list has one title for each pane it has
    // now.
    for (int i = 0; i < form.PaneCount(); ++i) titles.push_back(form.Pane(i).ZoneTitleProp());
    return titles;
  }
};

}  // namespace worldial::testing
