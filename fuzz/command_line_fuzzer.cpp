// The command line: the argument text is what follows the program's path, the two forms are
// recognised exactly as defined, and trimming leaves no blank at either end.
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

  const std::wstring trimmed = TrimBlanks(argument);
  Check(TrimBlanks(trimmed) == trimmed, "trimming twice changes the text");
  Check(trimmed.empty() || (trimmed.back() != L' ' && trimmed.back() != L'\t'), "trimmed text ends with a blank");
  Check(argument.find(trimmed) != std::wstring::npos, "trimming changed the inside");
  // A line that starts with a quoted program path and one blank hands over the rest whole.
  const std::wstring rest = ConsumeText(data, 8);
  if (!rest.empty() && rest.front() != L' ' && rest.front() != L'\t') {
    Check(ArgumentText(L"\"C:\\Program Files\\Worldial.exe\" " + rest) == rest, "argument after a quoted path");
  }
}

}  // namespace worldial::fuzz
