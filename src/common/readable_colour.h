// When a text colour reads on a background, by the contrast of their luminances, and the colour
// nearest to a wanted one that does. The link colours of the dialogs come from here.
#pragma once

#include <cstdint>

namespace worldial {

struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kLinkBlue{0, 0, 255};
inline constexpr Rgb kLinkHotRed{255, 0, 0};

// The contrast of two colours as accessibility guidelines measure it: (L1 + 0.05) / (L2 + 0.05)
// of their relative luminances, lighter over darker; 1 for equal colours, 21 for black and white.
double ContrastRatio(Rgb a, Rgb b);

// The least contrast at which normal-sized text reads.
inline constexpr double kReadableContrast = 4.5;

inline bool ReadsOn(Rgb text, Rgb background) { return ContrastRatio(text, background) >= kReadableContrast; }

// `wanted` when it reads on the background; otherwise the nearest blend of it toward white or toward
// black that does (one of the two always reaches the contrast).
Rgb ReadableShade(Rgb wanted, Rgb background);

// A link's colour on the face: the link blue where it reads; else the system's hot-track colour
// where that reads; else the blue lightened (or darkened) until it reads.
Rgb LinkColourOn(Rgb face, Rgb hotTrack);
// A link's colour under the pointer: red, except on a face darker than red where red does not read:
// there the nearest lighter shade of it that does. (On a light face red stays as designed, though
// it reads less well than the blue: it shows only while the pointer rests on the link.)
Rgb HotLinkColourOn(Rgb face);

}  // namespace worldial
