#include "identicon.hpp"

#include <vector>

#include "secrets.hpp"

namespace pf::server {

std::string IdenticonSvg(const std::string& fbid) {
  const std::string h = Sha256Hex("popfall-avatar:" + fbid);
  auto nibble = [&](std::size_t i) { return std::stoi(h.substr(i % h.size(), 1), nullptr, 16); };
  const int hue = std::stoi(h.substr(0, 3), nullptr, 16) % 360;
  const std::string colour = "hsl(" + std::to_string(hue) + ",62%,52%)";
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\" viewBox=\"0 0 120 120\">"
      "<rect width=\"120\" height=\"120\" rx=\"18\" fill=\"#f4efe6\"/>";
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col) {
      if (nibble(3 + row * 3 + col) % 2 == 0) continue;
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
