#include "common/readable_colour.h"

#include <gtest/gtest.h>

namespace worldial {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kClassicFace{212, 208, 200};
constexpr Rgb kSystemHotTrack{0, 102, 204};  // the default scheme's: too dark for a dark face

TEST(ContrastRatio, MeasuresLighterOverDarkerLuminance) {
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(kClassicFace, kClassicFace), 1.0);
  // Pure blue: readable on white, not on black.
  EXPECT_NEAR(ContrastRatio(kLinkBlue, kWhite), 8.59, 0.01);
  EXPECT_NEAR(ContrastRatio(kLinkBlue, kBlack), 2.44, 0.01);
  EXPECT_NEAR(ContrastRatio({128, 128, 128}, kBlack), 5.32, 0.01);
}

// A link keeps its blue wherever the blue reads; elsewhere it takes the system's hot-track colour
// when that reads, or a shade of blue that does.
TEST(LinkColourOn, KeepsTheBlueOnALightFaceAndTurnsReadableOnOthers) {
  enum class Expect { LinkBlue, HotTrack, BlueShade };
  struct Case {
    const char* face;
    Rgb faceColour;
    Rgb hotTrack;
    Expect expect;
  };
  const Case cases[] = {
      {"classic light face", kClassicFace, kSystemHotTrack, Expect::LinkBlue},
      {"white", kWhite, {255, 255, 0}, Expect::LinkBlue},
      {"high-contrast black, yellow hot-track", kBlack, {255, 255, 0}, Expect::HotTrack},
      {"black, dark hot-track", kBlack, kSystemHotTrack, Expect::BlueShade},
      {"dark blue-grey", {32, 32, 48}, kSystemHotTrack, Expect::BlueShade},
      {"navy face", {0, 0, 96}, kSystemHotTrack, Expect::BlueShade},
      {"mid grey: neither blue nor white reads", {128, 128, 128}, {128, 128, 128}, Expect::BlueShade},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const Rgb link = LinkColourOn(c.faceColour, c.hotTrack);
    EXPECT_GE(ContrastRatio(link, c.faceColour), kReadableContrast);
    switch (c.expect) {
      case Expect::LinkBlue:
        EXPECT_EQ(link, kLinkBlue);
        break;
      case Expect::HotTrack:
        EXPECT_EQ(link, c.hotTrack);
        break;
      case Expect::BlueShade:
        // Still a blue: the blue channel leads and red and green move together.
        EXPECT_EQ(link.red, link.green);
        EXPECT_GT(link.blue, link.red);
        // The nearest shade that reads: no needless step toward white or black.
        EXPECT_LT(ContrastRatio(link, c.faceColour), kReadableContrast + 0.2);
        break;
    }
  }
}

TEST(HotLinkColourOn, StaysRedOnLightFacesAndLightensOnDarkOnes) {
  EXPECT_EQ(HotLinkColourOn(kClassicFace), kLinkHotRed);
  EXPECT_EQ(HotLinkColourOn(kWhite), kLinkHotRed);
  EXPECT_EQ(HotLinkColourOn(kBlack), kLinkHotRed);  // red reads on black
  const Rgb darkGrey{64, 64, 64};
  const Rgb onGrey = HotLinkColourOn(darkGrey);
  EXPECT_GE(ContrastRatio(onGrey, darkGrey), kReadableContrast);
  EXPECT_EQ(onGrey.red, 255);
  EXPECT_EQ(onGrey.green, onGrey.blue);
}

}  // namespace
}  // namespace worldial
