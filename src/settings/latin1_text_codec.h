// A Latin-1 stand-in for the system code page, for tests away from Windows.
#pragma once

#include <cstdint>

#include "settings/text_codec.h"

namespace worldial {

class Latin1TextCodec : public TextCodec {
 public:
  std::optional<std::string> EncodeSystem(const std::wstring& text) const override {
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t c : text) {
      if (static_cast<uint32_t>(c) > 0xFF) return std::nullopt;
      bytes.push_back(static_cast<char>(c));
    }
    return bytes;
  }
  std::wstring DecodeSystem(const std::string& bytes) const override {
    std::wstring text;
    text.reserve(bytes.size());
    for (char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return text;
  }
};

}  // namespace worldial
