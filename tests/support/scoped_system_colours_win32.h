// Sets system colours for the session (this process, and programs it starts) and puts the old
// ones back when it goes.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace worldial::test_doubles {

class ScopedSystemColours {
 public:
  ScopedSystemColours(std::initializer_list<std::pair<int, COLORREF>> colours) {
    for (const auto& [element, colour] : colours) {
      elements_.push_back(element);
      saved_.push_back(GetSysColor(element));
      changed_.push_back(colour);
    }
    SetSysColors(static_cast<int>(elements_.size()), elements_.data(), changed_.data());
  }
  ~ScopedSystemColours() { SetSysColors(static_cast<int>(elements_.size()), elements_.data(), saved_.data()); }
  ScopedSystemColours(const ScopedSystemColours&) = delete;
  ScopedSystemColours& operator=(const ScopedSystemColours&) = delete;

 private:
  std::vector<int> elements_;
  std::vector<COLORREF> saved_;
  std::vector<COLORREF> changed_;
};

}  // namespace worldial::test_doubles
