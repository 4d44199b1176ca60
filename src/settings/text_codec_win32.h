// The system's ANSI code page (CP_ACP) as the settings file's 8-bit text.
#pragma once

#include "settings/text_codec.h"

namespace worldial {

class SystemTextCodec : public TextCodec {
 public:
  std::optional<std::string> EncodeSystem(const std::wstring& text) const override;
  std::wstring DecodeSystem(const std::string& bytes) const override;
};

}  // namespace worldial
