// A Form1 wired to fakes: recording view, memory store, scripted prompts and error reports.
#pragma once

#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "settings/latin1_text_codec.h"
#include "settings/memory_settings_file_system.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_transfer.h"
#include "../test_doubles.h"
#include "fake_form1_view.h"

namespace worldial::form1_test {

struct Form1Fixture {
  FakeForm1View view;
  MemorySettingsStore store;
  test_doubles::ScriptedReporter errors;
  test_doubles::ScriptedPrompts prompts;
  test_doubles::FakeClock clock{{2026, 12, 17, 10, 30, 15}};
  test_doubles::FakeFormats formats;
  MemorySettingsFileSystem files;
  Latin1TextCodec codec;
  SettingsTransfer transfer{store, prompts, files, codec};
  Form1 form{view, Form1Services{store, errors, prompts, clock, formats, transfer}};

  std::vector<std::wstring> Titles() {
    std::vector<std::wstring> titles;
    for (int i = 0; i < form.PaneCount(); ++i) titles.push_back(form.Pane(i).ZoneTitleProp());
    return titles;
  }
};

}  // namespace worldial::form1_test
