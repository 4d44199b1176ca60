#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "settings/settings_file.h"
#include "settings/text_codec.h"
#include "support/settings_doubles.h"

namespace worldial {
namespace {

using test_doubles::Latin1TextCodec;
using test_doubles::MemorySettingsFileSystem;

const std::string kBom = "\xEF\xBB\xBF";
const std::wstring kTokyo = L"\u6771\u4EAC";  // not in Latin-1
const std::wstring kEarth = L"\U0001F30D";    // beyond the 16-bit range: a surrogate pair on Windows

// UTF-16 bytes behind their byte-order mark, as an editor saves "Unicode" (little-endian) or
// "Unicode big endian".
std::string Utf16Bytes(std::u16string_view text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(SettingsFileText, CodePageWhenEverythingFitsUtf8WithBomOtherwise) {
  const Latin1TextCodec codec;
  EXPECT_EQ(EncodeSettingsFileText(L"ZoneTitle0=Z\u00FCrich\r\n", codec), "ZoneTitle0=Z\xFCrich\r\n");
  // One character that does not fit turns the whole file to UTF-8, the Latin-1 ones included.
  EXPECT_EQ(EncodeSettingsFileText(L"ZoneTitle0=Z\u00FCrich\r\nZoneTitle1=" + kTokyo + L"\r\n", codec),
            kBom + "ZoneTitle0=Z\xC3\xBCrich\r\nZoneTitle1=\xE6\x9D\xB1\xE4\xBA\xAC\r\n");
}

// Code-page text whose first bytes read as a byte-order mark ("\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"
// in Latin-1) is written as UTF-8 behind its mark, so that it reads back as itself.
TEST(SettingsFileText, TextThatWouldBeginLikeAMarkReadsBackAsItself) {
  const Latin1TextCodec codec;
  for (const std::wstring text : {L"\u00EF\u00BB\u00BF[W", L"\u00FF\u00FE[W", L"\u00FE\u00FF[W"}) {
    const std::string bytes = EncodeSettingsFileText(text, codec);
    EXPECT_TRUE(bytes.starts_with(kBom)) << testing::PrintToString(bytes);
    EXPECT_EQ(DecodeSettingsFileText(bytes, codec), text);
  }
  // One such byte alone is no mark: the code page as ever.
  EXPECT_EQ(EncodeSettingsFileText(L"\u00FF[W", codec), "\xFF[W");
}

TEST(SettingsFileText, ReadsBothEncodings) {
  const Latin1TextCodec codec;
  EXPECT_EQ(DecodeSettingsFileText("Z\xFCrich", codec), L"Z\u00FCrich");
  EXPECT_EQ(DecodeSettingsFileText(kBom + "Z\xC3\xBCrich " + "\xE6\x9D\xB1\xE4\xBA\xAC", codec),
            L"Z\u00FCrich " + kTokyo);
  const std::wstring every = L"a\u00FF\u0100\u07FF\u0800\uFFFD" + kTokyo + kEarth;
  EXPECT_EQ(utf8::Decode(utf8::Encode(every)), every);
  EXPECT_EQ(utf8::Encode(kEarth), "\xF0\x9F\x8C\x8D");
}

TEST(SettingsFileText, BrokenUtf8BecomesReplacementCharacters) {
  const std::wstring r = L"\uFFFD";
  EXPECT_EQ(utf8::Decode("a\x80"
                         "b"),
            L"a" + r + L"b");                          // lone continuation byte
  EXPECT_EQ(utf8::Decode("a\xE6\x9D"), L"a" + r + r);  // cut short at the end
  EXPECT_EQ(utf8::Decode("\xC0\xAF"), r + r);          // overlong "/"
  EXPECT_EQ(utf8::Decode("\xED\xA0\x80"
                         "x"),
            r + r + r + L"x");                                 // an encoded surrogate
  EXPECT_EQ(utf8::Decode("\xF4\x90\x80\x80"), r + r + r + r);  // beyond U+10FFFF
  EXPECT_EQ(utf8::Decode("\xFF"
                         "a"),
            r + L"a");
}

TEST(SettingsFileText, Utf16BehindItsMarkIsReadEitherWayRound) {
  const Latin1TextCodec codec;
  for (const bool little : {true, false}) {
    EXPECT_EQ(DecodeSettingsFileText(Utf16Bytes(u"Z\u00FCrich \u6771\u4EAC \U0001F30D", little), codec),
              L"Z\u00FCrich " + kTokyo + L" " + kEarth);
    // A lone surrogate is no character; nor is an odd last byte.
    EXPECT_EQ(Utf16AsUtf8(Utf16Bytes(u"a\xD800"
                                     u"b",
                                     little) +
                          "c"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
  }
  EXPECT_EQ(Utf16AsUtf8("[Worldial]"), std::nullopt);
  EXPECT_EQ(Utf16AsUtf8(kBom + "a"), std::nullopt);
}

class SettingsFileEncoding : public testing::Test {
 protected:
  const std::wstring path_ = L"zones.wds";
  Latin1TextCodec codec_;
  MemorySettingsFileSystem files_;
  SettingsFile file_{path_, codec_, files_};

  std::optional<std::wstring> Read(const std::wstring& key) {
    file_.Load();
    return file_.ReadKey(key);
  }
  bool Write(const std::wstring& key, const std::wstring& value) { return file_.WriteKeys({{key, value}}); }
};

// A file of an older version (code page, no mark) keeps its form until a title needs more.
TEST_F(SettingsFileEncoding, OlderFilesStayInTheCodePageUntilATitleDoesNotFit) {
  files_.Put(path_, "; M\xFCnchen\r\n[Worldial]\r\nZoneTitle0=M\xFCnchen\r\n");
  EXPECT_EQ(Read(L"ZoneTitle0"), L"M\u00FCnchen");

  ASSERT_TRUE(Write(L"TotalPanels", L"2"));
  EXPECT_EQ(files_.Files().at(path_), "; M\xFCnchen\r\n[Worldial]\r\nZoneTitle0=M\xFCnchen\r\nTotalPanels=2\r\n");

  ASSERT_TRUE(Write(L"ZoneTitle1", kTokyo + kEarth));
  EXPECT_EQ(files_.Files().at(path_), kBom +
                                          "; M\xC3\xBCnchen\r\n[Worldial]\r\nZoneTitle0=M\xC3\xBCnchen\r\n"
                                          "TotalPanels=2\r\nZoneTitle1=\xE6\x9D\xB1\xE4\xBA\xAC\xF0\x9F\x8C\x8D\r\n");
  EXPECT_EQ(Read(L"ZoneTitle0"), L"M\u00FCnchen");
  EXPECT_EQ(Read(L"ZoneTitle1"), kTokyo + kEarth);
}

// A text that starts with the characters of the mark's bytes in the code page must not be written
// as those bytes, or it would read back as UTF-8.
TEST_F(SettingsFileEncoding, TextBeginningLikeTheMarkIsWrittenAsUtf8) {
  files_.Put(path_, kBom + "\xC3\xAF\xC2\xBB\xC2\xBF;\r\n[Worldial]\r\nZoneTitle0=M\xC3\xBCnchen\r\n");
  ASSERT_TRUE(Write(L"TotalPanels", L"1"));
  EXPECT_EQ(files_.Files().at(path_).substr(0, 9), kBom + "\xC3\xAF\xC2\xBB\xC2\xBF");
  EXPECT_EQ(Read(L"ZoneTitle0"), L"M\u00FCnchen");
}

// Reading once keeps only the first section of that name, lines cut to a bound, NUL bytes and all.
TEST_F(SettingsFileEncoding, ReadingOnceTakesTheFirstSectionOfAnyFile) {
  using namespace std::string_literals;
  files_.Put(path_, "\0\0\0\r\nTotalPanels=9\r\n[worldial]\r\nZoneTitle0=To\0kyo\r\nHourStore0="s +
                        std::string(100'000, '7') + "\r\n[Other]\r\nTotalPanels=8\r\n[Worldial]\r\nTotalPanels=2\r\n");
  EXPECT_EQ(Read(L"ZoneTitle0"), L"To");
  EXPECT_EQ(Read(L"HourStore0"), std::wstring(49, L'7'));
  EXPECT_EQ(Read(L"TotalPanels"), std::nullopt);
}

// A file saved as "Unicode" reads as the same text; an export over it keeps its other lines and
// writes the file as every export does.
TEST_F(SettingsFileEncoding, Utf16FilesReadAsTheSameTextAndAreWrittenAsAnyOther) {
  for (const bool little : {true, false}) {
    files_.Put(path_, Utf16Bytes(u"; note\r\n[Other]\r\nZoneTitle0=No\r\n[Worldial]\r\n"
                                 u"ZoneTitle0=M\u00FCnchen \u6771\u4EAC\U0001F30D\r\nTotalPanels=2\r\n",
                                 little));
    EXPECT_EQ(Read(L"ZoneTitle0"), L"M\u00FCnchen " + kTokyo + kEarth);
    EXPECT_EQ(Read(L"TotalPanels"), L"2");

    files_.Put(path_, Utf16Bytes(u"; M\u00FCnchen\r\n[Worldial]\r\nTotalPanels=1\r\n", little));
    ASSERT_TRUE(Write(L"TotalPanels", L"3"));
    EXPECT_EQ(files_.Files().at(path_), "; M\xFCnchen\r\n[Worldial]\r\nTotalPanels=3\r\n");
  }
}

TEST_F(SettingsFileEncoding, MissingOrReadOnlyFiles) {
  EXPECT_EQ(Read(L"TotalPanels"), std::nullopt);
  ASSERT_TRUE(Write(L"TotalPanels", L"1"));
  EXPECT_EQ(files_.Files().at(path_), "[Worldial]\r\nTotalPanels=1\r\n");
  files_.SetReadOnly(path_);
  EXPECT_FALSE(Write(L"TotalPanels", L"2"));
  EXPECT_EQ(Read(L"TotalPanels"), L"1");
}

}  // namespace
}  // namespace worldial
