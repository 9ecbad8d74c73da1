/*
 * Blends image or flat-colour quads straight into 32-bit ARGB memory, and clears it. A quad's
 * transform is inverted once, so the work runs from canvas pixels back to texels: BlendQuad finds
 * the covered box, Rows narrows each row to the pixels whose centres fall inside the texel
 * rectangle, and Put blends one pixel. Tint and flat colour are template flags, which keeps those
 * choices out of the inner loops. No state is kept between calls; the caller owns the target and
 * image pixels, and both must stay valid during the call.
 */
#include "engine/sdl/soft_blit.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace pf {
namespace {

// x / 255 rounded, for two 8-bit lanes packed as 0x00XX00YY (each lane a product up to 255 * 255).
inline std::uint32_t Div255Lanes(std::uint32_t x) {
  // Adding 128 to each lane first makes the division round to nearest. For 255 * 255 = 65025 this
  // gives 65153, then 65153 + 254 = 65407, and the shift yields 255. 65407 still fits in 16 bits,
  // so the low lane never carries into the high one.
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Blends red with blue and alpha with green in two multiplications. `sa` is passed apart from `s`
// because the draw's own alpha may already have scaled it; the alpha byte inside `s` is ignored.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d, std::uint32_t sa) {
  const std::uint32_t ia = 255 - sa;
  const std::uint32_t rb = Div255Lanes((s & 0x00ff00ffu) * sa + (d & 0x00ff00ffu) * ia);
  // Alpha rides in the upper lane with a source value of 255: da' = sa + da * (1 - sa).
  const std::uint32_t ag = Div255Lanes((0x00ff0000u | ((s >> 8) & 0xffu)) * sa + ((d >> 8) & 0x00ff00ffu) * ia);
  return rb | (ag << 8);
}

// Scales the colour channels only. Alpha passes through because Put multiplies it by the draw's
// alpha afterwards. For example red 200 with a tint of 128 becomes 25600 / 255, rounded to 100.
inline std::uint32_t Modulate(std::uint32_t s, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb) {
  const std::uint32_t r = ((s >> 16) & 0xffu) * mr, g = ((s >> 8) & 0xffu) * mg, b = (s & 0xffu) * mb;
  return (s & 0xff000000u) | (Div255Lanes((r << 16) | b)) | (Div255Lanes(g) << 8);
}

inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) { return Div255Lanes(a * b); }

// Narrows [lo, hi) of x so that lo_bound <= base + step * (x + 0.5) < hi_bound.
inline void KeepWithin(float base, float step, float lo_bound, float hi_bound, float& lo, float& hi) {
  constexpr float kFlat = 1e-7f;
  // With no step the coordinate is the same along the whole row, so the row is kept whole or
  // emptied, and the division below is avoided.
  if (std::fabs(step) < kFlat) {
    const float at = base + step * 0.5f;
    if (at < lo_bound || at >= hi_bound) hi = lo;
    return;
  }
  // Solves both bounds for x. With base -1, step 0.5 and bounds 0 and 4 this gives 1.5 and 9.5,
  // which Rows turns into pixels 2 to 9. A negative step (a mirrored image) yields the ends in
  // reverse, hence the swap.
  float a = (lo_bound - base) / step - 0.5f, b = (hi_bound - base) / step - 0.5f;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

template <bool kTinted, bool kFlatColour>
inline void Put(std::uint32_t* out, std::uint32_t s, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb,
                std::uint32_t ma) {
  if constexpr (kTinted) s = Modulate(s, mr, mg, mb);
  std::uint32_t sa = s >> 24;
  if constexpr (kTinted || kFlatColour) sa = Mul255(sa, ma);
  // The result is 255 only when the texel's alpha and the draw's alpha are both 255, so `s` can be
  // stored whole with its alpha byte. Zero leaves the canvas pixel untouched.
  if (sa == 255)
    *out = s;
  else if (sa != 0)
    *out = Over(s, *out, sa);
}

template <bool kTinted, bool kFlatColour>
void Rows(SoftPixels& target, const PixelBox& box, const SoftQuad& q, const float inv[6], const PixelBox& texels) {
  constexpr float kOne = 65536.f;
  const SoftPixels* img = q.image;
  const std::uint32_t ma = q.a, mr = q.r, mg = q.g, mb = q.b;
  const std::uint32_t flat = 0xff000000u | (std::uint32_t{q.r} << 16) | (std::uint32_t{q.g} << 8) | q.b;
  // Texel steps along a row in 16.16 fixed point.
  const std::int32_t du = static_cast<std::int32_t>(std::lround(inv[0] * kOne));
  // Rounding is off by at most half of 1/65536 texel per step, under 0.008 texel after 1000
  // pixels. It cannot build up over rows because each row restarts from the float mapping.
  const std::int32_t dv = static_cast<std::int32_t>(std::lround(inv[1] * kOne));
  for (int y = box.y0; y < box.y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    // Texel coordinates at x = 0 of this row; each pixel to the right adds (inv[0], inv[1]).
    const float u0 = inv[2] * py + inv[4], v0 = inv[3] * py + inv[5];
    float lo = static_cast<float>(box.x0), hi = static_cast<float>(box.x1);
    KeepWithin(u0, inv[0], q.texels.x, q.texels.x + q.texels.w, lo, hi);
    KeepWithin(v0, inv[1], q.texels.y, q.texels.y + q.texels.h, lo, hi);
    // The first pixel is the first whole x at or after `lo`, and the end is exclusive. The small
    // tolerance keeps a bound such as 3.00001, which is float noise, from dropping pixel 3.
    // Clamping to the box again keeps writes inside the canvas.
    const int xs = std::max(box.x0, static_cast<int>(std::ceil(lo - 1e-4f)));
    const int xe = std::min(box.x1, static_cast<int>(std::ceil(hi - 1e-4f)));
    if (xs >= xe) continue;
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    if constexpr (kFlatColour) {
      for (int x = xs; x < xe; ++x) Put<false, true>(out + x, flat, 0, 0, 0, ma);
      continue;
    } else {
      const float px = static_cast<float>(xs) + 0.5f;
      std::int32_t u = static_cast<std::int32_t>((u0 + inv[0] * px) * kOne);
      std::int32_t v = static_cast<std::int32_t>((v0 + inv[1] * px) * kOne);
      const int n = xe - xs;
      // Worked out in 64 bits, since a steep step times a long row can exceed 32 bits.
      const std::int64_t u_last = std::int64_t{u} + std::int64_t{du} * (n - 1);
      const std::int64_t v_last = std::int64_t{v} + std::int64_t{dv} * (n - 1);
      const std::int64_t u_min = std::int64_t{texels.x0} << 16, u_max = (std::int64_t{texels.x1} << 16) - 1;
      const std::int64_t v_min = std::int64_t{texels.y0} << 16, v_max = (std::int64_t{texels.y1} << 16) - 1;
      // The coordinates change linearly, so when the first and last samples are in range every one
      // between is too, and the loops below can read without checks.
      const bool inside = std::min<std::int64_t>(u, u_last) >= u_min && std::max<std::int64_t>(u, u_last) <= u_max &&
                          std::min<std::int64_t>(v, v_last) >= v_min && std::max<std::int64_t>(v, v_last) <= v_max;
      std::uint32_t* o = out + xs;
      if (inside && dv == 0) {
        // No rotation: one source row.
        const std::uint32_t* src = img->pixels + static_cast<std::ptrdiff_t>(v >> 16) * img->stride;
        // One texel per pixel: the source is read by plain index, without the fixed-point step.
        if (du == 65536) {
          src += u >> 16;
          for (int i = 0; i < n; ++i) Put<kTinted, false>(o + i, src[i], mr, mg, mb, ma);
        } else {
          for (int i = 0; i < n; ++i, u += du) Put<kTinted, false>(o + i, src[u >> 16], mr, mg, mb, ma);
        }
      } else if (inside) {
        for (int i = 0; i < n; ++i, u += du, v += dv)
          Put<kTinted, false>(o + i, img->pixels[static_cast<std::ptrdiff_t>(v >> 16) * img->stride + (u >> 16)], mr,
                              mg, mb, ma);
      } else {
        // A hair outside at an end: clamp each sample.
        for (int i = 0; i < n; ++i, u += du, v += dv) {
          const int tu = static_cast<int>(std::clamp<std::int64_t>(u, u_min, u_max) >> 16);
          const int tv = static_cast<int>(std::clamp<std::int64_t>(v, v_min, v_max) >> 16);
          Put<kTinted, false>(o + i, img->pixels[static_cast<std::ptrdiff_t>(tv) * img->stride + tu], mr, mg, mb, ma);
        }
      }
    }
  }
}

}  // namespace

// Returns without drawing when the quad is fully transparent or has no area. Flat quads need a
// non-empty `texels` as well, because the mapping divides by its size.
void BlendQuad(SoftPixels& target, const PixelBox& clip, const SoftQuad& q) {
  if (q.a == 0 || q.local.w <= 0 || q.local.h <= 0 || q.texels.w <= 0 || q.texels.h <= 0) return;
  // Image pixels to canvas: the command's transform after the texel-to-local stretch.
  const Affine& t = q.transform;
  const float kx = q.local.w / q.texels.w, ky = q.local.h / q.texels.h;
  const float fa = t.a * kx, fb = t.b * kx, fc = t.c * ky, fd = t.d * ky;
  // Where texel (0, 0) would land, even if it lies outside the part drawn. With texels starting at
  // 10 and 20 wide, drawn at local x 100 and 40 wide, kx is 2 and the local origin is 80, so texel
  // 10 lands on 100.
  const Vec2 origin = t.Apply({q.local.x - q.texels.x * kx, q.local.y - q.texels.y * ky});
  const float det = fa * fd - fb * fc;
  // A transform that flattens the quad to a line or a point has no inverse and covers nothing.
  if (std::fabs(det) < 1e-12f) return;
  // Canvas to image: u = inv0 * X + inv2 * Y + inv4, v = inv1 * X + inv3 * Y + inv5.
  float inv[6] = {fd / det, -fb / det, -fc / det, fa / det, 0, 0};
  // The offsets are chosen so that `origin` maps back to texel (0, 0).
  inv[4] = -(inv[0] * origin.x + inv[2] * origin.y);
  inv[5] = -(inv[1] * origin.x + inv[3] * origin.y);

  const float u0 = q.texels.x, v0 = q.texels.y, u1 = u0 + q.texels.w, v1 = v0 + q.texels.h;
  const std::array<Vec2, 4> corners{Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
  // Bounds of the four transformed corners. For a rotated quad this box is larger than the quad,
  // and Rows trims the excess row by row.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vec2& c : corners) {
    const float X = fa * c.x + fc * c.y + origin.x, Y = fb * c.x + fd * c.y + origin.y;
    x0 = std::min(x0, X);
    x1 = std::max(x1, X);
    y0 = std::min(y0, Y);
    y1 = std::max(y1, Y);
  }
  // The canvas size limits the box as well as the clip does, so a clip reaching past the canvas
  // cannot cause writes outside its memory.
  PixelBox box{std::max({clip.x0, 0, static_cast<int>(std::floor(x0))}),
               std::max({clip.y0, 0, static_cast<int>(std::floor(y0))}),
               std::min({clip.x1, target.w, static_cast<int>(std::ceil(x1))}),
               std::min({clip.y1, target.h, static_cast<int>(std::ceil(y1))})};
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return;

  if (!q.image) {
    Rows<false, true>(target, box, q, inv, {});
    return;
  }
  // Samples stay inside the part drawn, even where float steps land a hair outside.
  const PixelBox texels{std::clamp(static_cast<int>(std::floor(u0)), 0, q.image->w - 1),
                        std::clamp(static_cast<int>(std::floor(v0)), 0, q.image->h - 1),
                        std::clamp(static_cast<int>(std::ceil(u1)), 1, q.image->w),
                        std::clamp(static_cast<int>(std::ceil(v1)), 1, q.image->h)};
  // Full alpha is part of the test because the untinted variant ignores the draw's alpha
  // altogether.
  if (q.r == 255 && q.g == 255 && q.b == 255 && q.a == 255)
    Rows<false, false>(target, box, q, inv, texels);
  else
    Rows<true, false>(target, box, q, inv, texels);
}

// Overwrites alpha along with colour instead of blending. It goes row by row since `stride` may be
// larger than `w`, and the padding is left alone.
void FillPixels(SoftPixels& target, std::uint32_t argb) {
  for (int y = 0; y < target.h; ++y) {
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
    std::fill(row, row + target.w, argb);
  }
}

}  // namespace pf
