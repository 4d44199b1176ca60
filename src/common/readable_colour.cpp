#include "common/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace worldial {
namespace {

// One sRGB channel as linear light.
double Linear(uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

uint8_t Blend(uint8_t from, uint8_t to, int step) {
  return static_cast<uint8_t>((from * (255 - step) + to * step + 127) / 255);
}

Rgb Blend(Rgb from, Rgb to, int step) {
  return {Blend(from.red, to.red, step), Blend(from.green, to.green, step), Blend(from.blue, to.blue, step)};
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb ReadableShade(Rgb wanted, Rgb background) {
  constexpr Rgb kWhite{255, 255, 255};
  constexpr Rgb kBlack{0, 0, 0};
  // Lighter first: the faces that need it are dark ones, where a light tint still looks like the colour.
  for (int step = 0; step <= 255; ++step) {
    for (const Rgb end : {kWhite, kBlack}) {
      const Rgb shade = Blend(wanted, end, step);
      if (ReadsOn(shade, background)) return shade;
    }
  }
  return wanted;  // not reached: white or black reads on any background
}

Rgb LinkColourOn(Rgb face, Rgb hotTrack) {
  if (ReadsOn(kLinkBlue, face)) return kLinkBlue;
  if (ReadsOn(hotTrack, face)) return hotTrack;
  return ReadableShade(kLinkBlue, face);
}

Rgb HotLinkColourOn(Rgb face) {
  if (RelativeLuminance(face) >= RelativeLuminance(kLinkHotRed)) return kLinkHotRed;
  return ReadableShade(kLinkHotRed, face);
}

}  // namespace worldial
