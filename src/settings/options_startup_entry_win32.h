// The start-up entry kept as the current user's Run value "Worldial".
#pragma once

#include "settings/options_startup_entry.h"

namespace worldial {

class RunKeyStartupEntry final : public StartupEntry {
 public:
  void Write() override;
  void Remove() override;
};

}  // namespace worldial
