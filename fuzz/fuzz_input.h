// Turns a fuzzer's bytes into the texts and choices the program meets: wide texts drawn mostly
// from characters that matter to its rules (digits, signs, blanks, the INI syntax, line breaks,
// surrogate halves, characters beyond the code page), with any 16-bit code unit now and then.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace worldial::fuzz {

inline wchar_t PickCharacter(FuzzedDataProvider& data) {
  static constexpr wchar_t kInteresting[] = {
      L'0', L'1',  L'2',    L'4',    L'5',    L'9',      L'-',      L'+',      L' ',      L'\t',
      L'=', L';',  L'[',    L']',    L'"',    L'\r',     L'\n',     L'a',      L'Z',      L'.',
      L'e', L'\0', L'\x08', L'\xFC', L'\xFF', L'\x6771', L'\xFFFD', L'\xD83C', L'\xDF0D', L'\xDBFF'};
  if (data.ConsumeIntegralInRange<int>(0, 7) == 0) return static_cast<wchar_t>(data.ConsumeIntegral<uint16_t>());
  return kInteresting[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kInteresting) - 1)];
}

inline std::wstring ConsumeText(FuzzedDataProvider& data, std::size_t maxLength) {
  std::wstring text(data.ConsumeIntegralInRange<std::size_t>(0, maxLength), L'\0');
  for (wchar_t& c : text) c = PickCharacter(data);
  return text;
}

// A text mostly of the characters of a stored form (`form`), so that the fuzzer reaches texts close
// to it, with any other character now and then.
inline std::wstring ConsumeFormText(FuzzedDataProvider& data, std::wstring_view form, std::size_t maxLength) {
  std::wstring text(data.ConsumeIntegralInRange<std::size_t>(0, maxLength), L'\0');
  for (wchar_t& c : text) {
    c = data.ConsumeBool() ? form[data.ConsumeIntegralInRange<std::size_t>(0, form.size() - 1)] : PickCharacter(data);
  }
  return text;
}

// A broken property: say which and stop, so that the fuzzer keeps the input that shows it.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// Each target defines this: one run on the fuzzer's bytes.
void FuzzOne(FuzzedDataProvider& data);

}  // namespace worldial::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  worldial::fuzz::FuzzOne(data);
  return 0;
}

namespace worldial::fuzz {}  // namespace worldial::fuzz
