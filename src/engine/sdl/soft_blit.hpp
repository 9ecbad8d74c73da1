#pragma once
#include <cstdint>

#include "engine/render/renderer.hpp"

namespace pf {

// ARGB pixels row by row; `stride` counts pixels.
struct SoftPixels {
  std::uint32_t* pixels = nullptr;
  int w = 0, h = 0, stride = 0;
};

// Canvas pixels a draw may touch: [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The software canvas's own quad drawing. SDL's software renderer sends a scaled or rotated copy
// through per-pixel generic blitters, ten times slower than this one walk per row over the
// pixels a quad covers. Sampling is nearest and blending is SDL's (colour and alpha modulate,
// then source-over), so the picture matches SDL's within a pixel at the edges.
struct SoftQuad {
  const SoftPixels* image = nullptr;  // null: a flat colour
  RectF texels;                       // the part of the image drawn, in image pixels
  RectF local;                        // where it lands, in the command's local pixels
  Affine transform;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};
void BlendQuad(SoftPixels& target, const PixelBox& clip, const SoftQuad& quad);

// Fills the whole canvas with one colour, ignoring any clip (as a clear does).
void FillPixels(SoftPixels& target, std::uint32_t argb);

}  // namespace pf
