// The command line: the argument text is what follows the program's path, the two forms are
// recognised exactly as defined, and the settings-file path loses only the blanks and one pair of quotes around it.
#include <string>

#include "fuzz_input.h"
#include "mainwindow/command_line.h"

namespace worldial::fuzz {

void FuzzOne(FuzzedDataProvider& data) {
  std::wstring commandLine = ConsumeText(data, 24);
  if (data.ConsumeBool()) commandLine += data.ConsumeBool() ? L" /registrystart" : L" \"C:\\a b\\x.wds\" ";
  commandLine += ConsumeText(data, 8);

  const std::wstring argument = ArgumentText(commandLine);
  Check(argument.size() <= commandLine.size() && commandLine.ends_with(argument), "argument is no tail of the line");
  Check(argument.empty() || (argument.front() != L' ' && argument.front() != L'\t'), "argument starts with a blank");
  Check(IsRegistryStart(argument) == (argument == L"/registrystart"), "registry start form");
  Check(NamesSettingsFile(argument) == (argument.find(L".wds") != std::wstring::npos), "settings file form");

  const std::wstring path = SettingsFilePath(argument);
  Check(argument.find(path) != std::wstring::npos, "cleaning changed the inside of the path");
  // Blanks go first, then one pair of quotes: what the quotes held stays whole, blanks included.
  Check(SettingsFilePath(L"  \"" + path + L"\"\t") == path, "a quoted path does not come back whole");
  // A line that starts with a quoted program path and one blank hands over the rest whole.
  const std::wstring rest = ConsumeText(data, 8);
  if (!rest.empty() && rest.front() != L' ' && rest.front() != L'\t') {
    Check(ArgumentText(L"\"C:\\Program Files\\Worldial.exe\" " + rest) == rest, "argument after a quoted path");
  }
}

}  // namespace worldial::fuzz
