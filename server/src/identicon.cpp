/*
 * Draws an id's picture as SVG text: the id is hashed, the first three hex digits choose the hue,
 * the next fifteen switch cells on or off, and the left columns are mirrored to the right.
 * Changing the hash prefix, the digit positions or the colour numbers changes the pictures of
 * existing ids.
 */
#include "identicon.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "secrets.hpp"

namespace pf::server {

namespace {

// "#rrggbb" of a hue at the given saturation and lightness: the game's SVG reader takes hex
// colours only.
std::string HslHex(int hue, double s, double l) {
  const double c = (1 - std::fabs(2 * l - 1)) * s;
  const double hp = hue / 60.0;
  const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = x;
  else if (hp < 2) r = x, g = c;
  else if (hp < 3) g = c, b = x;
  else if (hp < 4) g = x, b = c;
  else if (hp < 5) r = x, b = c;
  else r = c, b = x;
  // Shifts the channels to the wanted lightness: hue 0 at 0.62 and 0.52 has c 0.5952 and m 0.2224,
  // giving #d03939.
  const double m = l - c / 2;
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", int(std::lround((r + m) * 255)), int(std::lround((g + m) * 255)),
                int(std::lround((b + m) * 255)));
  return out;
}

}  // namespace

std::string IdenticonSvg(const std::string& fbid) {
  const std::string h = Sha256Hex("popfall-avatar:" + fbid);
  auto nibble = [&](std::size_t i) { return std::stoi(h.substr(i % h.size(), 1), nullptr, 16); };
  // Three digits reach 4095, and 4095 % 360 is 135.
  const int hue = std::stoi(h.substr(0, 3), nullptr, 16) % 360;
  const std::string colour = HslHex(hue, 0.62, 0.52);
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\" viewBox=\"0 0 120 120\">"
      "<rect width=\"120\" height=\"120\" rx=\"18\" fill=\"#f4efe6\"/>";
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col) {
      if (nibble(3 + row * 3 + col) % 2 == 0) continue;
      // Column 0 pairs with 4 and 1 with 3; column 2 is its own mirror, so it is drawn once.
      const std::vector<int> xs = col == 2 ? std::vector<int>{2} : std::vector<int>{col, 4 - col};
      for (int x : xs) {
        svg += "<rect x=\"" + std::to_string(10 + x * 20) + "\" y=\"" + std::to_string(10 + row * 20) +
               "\" width=\"20\" height=\"20\" fill=\"" + colour + "\"/>";
      }
    }
  svg += "</svg>";
  return svg;
}

}  // namespace pf::server
