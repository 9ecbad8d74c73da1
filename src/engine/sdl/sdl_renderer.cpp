/*
 * Replays a DrawList through SDL, either into a canvas texture, where an unchanged list is
 * skipped, or straight into a software surface whose pixels are partly blended here. Draw walks
 * the commands: sprites become quads or radial fans, text becomes glyph copies from a layout, and
 * nested clips are kept on a stack that ApplyClip hands to SDL and to clip_box_. Most sprite
 * shapes end in DrawQuad, which tries BlendIntoSurface before turning to SDL. SDL queues its draws
 * while direct blending writes at once, so the queue is flushed before the surface is touched;
 * otherwise commands would land out of order.
 */
#include "engine/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.hpp"

namespace pf {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kAxisEpsilon = 1e-5f;
constexpr float kShadowOffsetEm = 0.06f;

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
// 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// True for moves and positive scales only. A mirrored transform has a negative a or d, which a
// destination rectangle cannot express, so it takes the general path.
bool AxisAligned(const Affine& t) {
  return std::fabs(t.b) < kAxisEpsilon && std::fabs(t.c) < kAxisEpsilon && t.a > 0 && t.d > 0;
}

// Any corner can be the outermost one once the transform rotates, so all four are tried. A 10x10
// square turned by 45 degrees has a box of about 14.1x14.1.
RectF Bounds(const RectF& r, const Affine& t) {
  std::array<Vec2, 4> p{t.Apply({r.x, r.y}), t.Apply({r.x + r.w, r.y}), t.Apply({r.x + r.w, r.y + r.h}),
                        t.Apply({r.x, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Vertex Vertex(Vec2 p, SDL_Color c, float u, float v) { return {{p.x, p.y}, c, {u, v}}; }

// Whole pixels an image covers: a float hair above a whole number does not make it one larger.
int PixelsCovered(float pixels) { return static_cast<int>(std::ceil(pixels - 0.01f)); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Texture* canvas, int width, int height, SDL_Surface* surface)
    : renderer_(renderer),
      canvas_(canvas),
      width_(width),
      height_(height),
      glyphs_(fonts_, renderer),
      layout_(glyphs_),
      textures_(renderer, &fonts_) {
  SDL_RendererInfo info{};
  // Direct blending needs all of this at once: a surface, no canvas, a known pixel layout, and
  // SDL's software renderer, which works in ordinary memory. If one is missing, surface_.pixels is
  // not set here and drawing goes through SDL.
  if (surface && !canvas && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    // The pitch is in bytes, so a quarter of it is the row step in pixels. Taking the smaller size
    // keeps writes inside the surface.
    surface_ = {static_cast<std::uint32_t*>(surface->pixels), std::min(width, surface->w),
                std::min(height, surface->h), surface->pitch / 4};
    textures_.KeepPixels(true);
  }
  clip_box_ = {0, 0, width_, height_};
}

SdlRenderer::~SdlRenderer() {
  // The SDL renderer and the canvas belong to the caller. This must run while that renderer still
  // exists, since destroying a renderer frees its textures too.
  if (blur_texture_) SDL_DestroyTexture(blur_texture_);
}

void SdlRenderer::Draw(const DrawList& list) {
  // The canvas keeps its picture between frames, so an equal list needs no drawing unless the
  // canvas was marked stale. Without a canvas each call draws, and no copy of the list is kept.
  if (canvas_ && !stale_ && list == last_) {
    last_changed_ = false;
    return;
  }
  last_changed_ = true;
  if (canvas_) {
    last_ = list;
    stale_ = false;
  }
  textures_.BeginFrame();
  if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
  // Clips start afresh, so a push left unmatched in the previous list does not reach into this
  // one.
  clips_.clear();
  clip_empty_ = false;
  clip_box_ = {0, 0, width_, height_};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color clear = ToSdl(list.clear);
  if (surface_.pixels) {
    // FillPixels writes at once, so anything still queued must land before it and not on top of
    // the cleared frame. The colour is packed as ARGB: opaque red is 0xFFFF0000.
    SDL_RenderFlush(renderer_);
    FillPixels(surface_, std::uint32_t{clear.a} << 24 | std::uint32_t{clear.r} << 16 | std::uint32_t{clear.g} << 8 | clear.b);
  } else {
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
  }
  // Governs drawing without a texture; textures carry a blend mode of their own.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& cmd : list.commands) {
    // Clip commands run even under an empty clip, so pushes and pops stay matched; only sprites
    // and text are skipped. A blur covers the whole frame and ignores the clip.
    switch (cmd.kind) {
      case DrawCommand::Kind::PushClip: PushClip(cmd.clip); break;
      case DrawCommand::Kind::PopClip: PopClip(); break;
      case DrawCommand::Kind::Sprite:
        if (!clip_empty_) DrawSprite(cmd);
        break;
      case DrawCommand::Kind::Text:
        if (!clip_empty_) DrawText(cmd);
        break;
      case DrawCommand::Kind::Blur: DrawBlur(cmd.blur); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Empties SDL's queue, so the surface or canvas holds the finished frame when Draw returns.
  SDL_RenderFlush(renderer_);
  if (canvas_) SDL_SetRenderTarget(renderer_, nullptr);
}

// A new clip is cut to the one below it, so the top of the stack alone describes the visible area.
// Pushing x 80, width 50 onto a clip from 0 to 100 leaves 80 to 100; without any overlap the width
// becomes 0, not negative.
void SdlRenderer::PushClip(const RectF& rect) {
  RectF r = rect;
  if (!clips_.empty()) {
    const RectF& top = clips_.back();
    float x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
    float x1 = std::min(r.x + r.w, top.x + top.w), y1 = std::min(r.y + r.h, top.y + top.h);
    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(r);
  ApplyClip();
}

void SdlRenderer::PopClip() {
  // A pop without a push is ignored, and the whole frame stays visible.
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

namespace {

// One box pass along a line of `n` pixels `stride` apart, edges clamped; ARGB kept per channel.
void BoxLine(std::uint32_t* line, int n, int stride, int r, std::vector<std::uint32_t>& scratch) {
  // The line is overwritten as the pass moves along, while later sums still need the old values;
  // they come from this copy. The caller hands in the same buffer each time, which saves an
  // allocation per line.
  scratch.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) scratch[static_cast<std::size_t>(i)] = line[static_cast<std::size_t>(i) * stride];
  const int width = 2 * r + 1;
  std::array<int, 4> sum{};
  auto at = [&](int i) { return scratch[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
  // Starts with the window around pixel 0, where clamping counts the edge pixel for each position
  // before it as well.
  for (int i = -r; i <= r; ++i)
    for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((at(i) >> (8 * c)) & 0xff);
  // A running sum: one pixel leaves and one enters, so the cost per pixel does not grow with the
  // radius. With r = 1 and a channel of 0, 30, 60 the first result is (0 + 0 + 30) / 3 = 10; then
  // 0 leaves, 60 enters, and 90 / 3 = 30.
  for (int i = 0; i < n; ++i) {
    std::uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= static_cast<std::uint32_t>(sum[c] / width) << (8 * c);
    line[static_cast<std::size_t>(i) * stride] = out;
    const std::uint32_t leaving = at(i - r), coming = at(i + r + 1);
    for (int c = 0; c < 4; ++c)
      sum[c] += static_cast<int>((coming >> (8 * c)) & 0xff) - static_cast<int>((leaving >> (8 * c)) & 0xff);
  }
}

}  // namespace

// Reads back what has been drawn so far, blurs it on the processor and lays it over the frame with
// mix as its opacity. Commands later in the list stay sharp.
void SdlRenderer::DrawBlur(const BlurDraw& b) {
  if (b.radius <= 0 || b.passes <= 0 || b.mix <= 0) return;
  SDL_Rect all{0, 0, width_, height_};
  // The clip is lifted for the full-frame copy; both ways out below call ApplyClip to put it back.
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(width_) * height_);
  if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, frame.data(), width_ * 4) != 0) {
    ApplyClip();
    return;
  }
  // A wide blur runs on a half-size copy (a quarter of the work); the scaled copy back smooths it.
  const int scale = b.radius >= 2 ? 2 : 1;
  const int w = std::max(1, width_ / scale), h = std::max(1, height_ / scale);
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Averages one block of scale x scale pixels, channel by channel; at scale 1 this is a plain
      // copy.
      std::array<int, 4> sum{};
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) {
          const std::uint32_t p = frame[static_cast<std::size_t>(y * scale + dy) * width_ + x * scale + dx];
          for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((p >> (8 * c)) & 0xff);
        }
      std::uint32_t out = 0;
      for (int c = 0; c < 4; ++c) out |= static_cast<std::uint32_t>(sum[c] / (scale * scale)) << (8 * c);
      px[static_cast<std::size_t>(y) * w + x] = out;
    }
  // The radius shrinks with the picture: 6 becomes 3 on the half-size copy. It stays at least 1,
  // so a small radius still blurs.
  const int r = std::max(1, static_cast<int>(std::lround(b.radius / scale)));
  std::vector<std::uint32_t> scratch;
  // A box blur splits into rows and then columns, which is far cheaper than summing a square per
  // pixel. Repeated passes come close to a Gaussian.
  for (int pass = 0; pass < b.passes; ++pass) {
    for (int y = 0; y < h; ++y) BoxLine(px.data() + static_cast<std::size_t>(y) * w, w, 1, r, scratch);
    for (int x = 0; x < w; ++x) BoxLine(px.data() + x, h, w, r, scratch);
  }
  // The texture is kept between blurs and replaced only when the working size changes, as when the
  // radius crosses 2.
  if (blur_texture_ && (blur_w_ != w || blur_h_ != h)) {
    SDL_DestroyTexture(blur_texture_);
    blur_texture_ = nullptr;
  }
  if (!blur_texture_) {
    blur_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    blur_w_ = w;
    blur_h_ = h;
    if (blur_texture_) SDL_SetTextureScaleMode(blur_texture_, SDL_ScaleModeLinear);
  }
  // If the texture cannot be made or filled, the frame simply stays unblurred. A mix of 0.5 gives
  // an alpha of 128, so half of the sharp picture shows through.
  if (blur_texture_ && SDL_UpdateTexture(blur_texture_, nullptr, px.data(), w * 4) == 0) {
    SDL_SetTextureBlendMode(blur_texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(blur_texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(blur_texture_, static_cast<Uint8>(std::lround(std::clamp(b.mix, 0.f, 1.f) * 255)));
    SDL_RenderCopy(renderer_, blur_texture_, nullptr, &all);
  }
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  clip_empty_ = false;
  clip_box_ = {0, 0, width_, height_};
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const RectF& c = clips_.back();
  // Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 ends at 15.6
  // and becomes 10 to 16.
  SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)), 0, 0};
  r.w = static_cast<int>(std::ceil(c.x + c.w)) - r.x;
  r.h = static_cast<int>(std::ceil(c.y + c.h)) - r.y;
  // SDL treats an empty clip rectangle as "no clipping"; an empty clip must hide everything.
  if (r.w <= 0 || r.h <= 0) {
    // SDL keeps its former clip here; Draw goes by the flag and draws no sprites or text until the
    // clip changes.
    clip_empty_ = true;
    return;
  }
  // The same clip for BlendQuad, which bypasses SDL's. It holds edges, not a size.
  clip_box_ = {r.x, r.y, r.x + r.w, r.y + r.h};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Returns true when the quad is dealt with, even if nothing was left to draw, and false when
// DrawQuad must go on through SDL. That happens without a direct surface, or for a texture that
// has no pixels in tex->soft.
bool SdlRenderer::BlendIntoSurface(const TextureCache::Entry* tex, const RectF& local, const Uv& uv, const Affine& t,
                                   const Color& color) {
  if (!surface_.pixels || (tex && !tex->soft.pixels)) return false;
  // What SDL still holds queued (text) lands first.
  SDL_RenderFlush(renderer_);
  SoftQuad q;
  SDL_Color c = ToSdl(color);
  q.r = c.r;
  q.g = c.g;
  q.b = c.b;
  q.a = c.a;
  q.local = local;
  q.transform = t;
  q.texels = {0, 0, 1, 1};
  if (tex) {
    q.image = &tex->soft;
    const float w = static_cast<float>(tex->soft.w), h = static_cast<float>(tex->soft.h);
    // Turns the uv range into a corner and a size in image pixels: u from 0.25 to 0.75 of a
    // 64-wide image gives x = 16 and w = 32.
    q.texels = {uv.u0 * w, uv.v0 * h, (uv.u1 - uv.u0) * w, (uv.v1 - uv.v0) * h};
  }
  if (AxisAligned(t)) {
    // Whole pixels as SDL's own copy takes them (each edge truncated), so an upright sprite
    // lands where it always did.
    const SDL_Rect dst{static_cast<int>(t.a * local.x + t.tx), static_cast<int>(t.d * local.y + t.ty),
                       static_cast<int>(t.a * local.w), static_cast<int>(t.d * local.h)};
    // Less than one whole pixel wide or high covers nothing, which counts as drawn.
    if (dst.w <= 0 || dst.h <= 0) return true;
    q.local = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
               static_cast<float>(dst.h)};
    // The transform is already worked into dst, so it is reset here; keeping it would apply it
    // twice.
    q.transform = {};
    if (tex) {
      // Edges are rounded and the size is their difference, so neighbouring nine-slice cells meet
      // at the same texel. 10.4 to 20.6 becomes 10 to 21, a width of 11.
      const float x0 = std::round(q.texels.x), y0 = std::round(q.texels.y);
      q.texels = {x0, y0, std::round(q.texels.x + q.texels.w) - x0, std::round(q.texels.y + q.texels.h) - y0};
    }
  }
  BlendQuad(surface_, clip_box_, q);
  return true;
}

void SdlRenderer::DrawQuad(const TextureCache::Entry* tex, const RectF& local, const Uv& uv, const Affine& t,
                           const Color& color) {
  if (local.w <= 0 || local.h <= 0) return;
  if (BlendIntoSurface(tex, local, uv, t, color)) return;
  SDL_Texture* texture = tex ? tex->texture : nullptr;
  const int tex_w = tex ? tex->w : 0, tex_h = tex ? tex->h : 0;
  SDL_Color c = ToSdl(color);
  if (AxisAligned(t)) {
    SDL_FRect dst{t.a * local.x + t.tx, t.d * local.y + t.ty, t.a * local.w, t.d * local.h};
    // No texture means a plain coloured rectangle.
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    SDL_Rect src{static_cast<int>(std::lround(uv.u0 * tex_w)), static_cast<int>(std::lround(uv.v0 * tex_h)), 0, 0};
    src.w = static_cast<int>(std::lround(uv.u1 * tex_w)) - src.x;
    src.h = static_cast<int>(std::lround(uv.v1 * tex_h)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    // These settings stay on the texture, which other sprites may share, so they are set again
    // before each copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // Rotated or skewed: two triangles through the full transform.
  SDL_Vertex v[4] = {
      Vertex(t.Apply({local.x, local.y}), c, uv.u0, uv.v0),
      Vertex(t.Apply({local.x + local.w, local.y}), c, uv.u1, uv.v0),
      Vertex(t.Apply({local.x + local.w, local.y + local.h}), c, uv.u1, uv.v1),
      Vertex(t.Apply({local.x, local.y + local.h}), c, uv.u0, uv.v1),
  };
  // The corners run round the rectangle, so both triangles share the diagonal from corner 0 to
  // corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

// Goes through SDL even when quads are blended directly; the fan then waits in SDL's queue until
// the next flush.
void SdlRenderer::DrawRadial(SDL_Texture* texture, const RectF& local, const Affine& t, const Color& color,
                             float amount, bool counter_clockwise) {
  // A fan from the centre, starting at twelve o'clock; the square's corners are added as
  // vertices so the filled part keeps the sprite's outline.
  const float end = std::clamp(amount, 0.f, 1.f) * 2 * kPi;
  if (end <= 0) return;
  // Finds where a ray from the centre meets the edge of the unit square, by stretching its longer
  // component to 0.5. Angle 0 gives (0.5, 0); at 45 degrees both components are about 0.707, and
  // the point is the corner (1, 0).
  auto unit_point = [&](float angle) {
    float dx = std::sin(angle) * (counter_clockwise ? -1.f : 1.f), dy = -std::cos(angle);
    float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return Vec2{0.5f + dx * k, 0.5f + dy * k};
  };
  SDL_Color c = ToSdl(color);
  // The unit point serves both as the position inside the sprite and as the texture coordinate, so
  // the image is uncovered and not distorted.
  auto vertex = [&](Vec2 u) {
    return Vertex(t.Apply({local.x + u.x * local.w, local.y + u.y * local.h}), c, u.x, u.y);
  };
  // Seven is the most a fan can need: the centre, the start, four corners and the end. That makes
  // up to five triangles, hence 15 indices.
  std::array<SDL_Vertex, 7> fan;
  std::size_t n = 0;
  fan[n++] = vertex({0.5f, 0.5f});
  fan[n++] = vertex(unit_point(0));
  // Corners lie at 45, 135, 225 and 315 degrees. For an amount of 0.5 the end is at 180, so two
  // are added and the fan has five vertices and three triangles.
  for (int corner = 0; corner < 4; ++corner) {
    float a = (corner * 2 + 1) * kPi / 4;
    if (a >= end) break;
    fan[n++] = vertex(unit_point(a));
  }
  fan[n++] = vertex(unit_point(end));
  std::array<int, 15> indices;
  std::size_t m = 0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    indices[m++] = 0;
    indices[m++] = static_cast<int>(i);
    indices[m++] = static_cast<int>(i + 1);
  }
  SDL_RenderGeometry(renderer_, texture, fan.data(), static_cast<int>(n), indices.data(), static_cast<int>(m));
}

void SdlRenderer::DrawNineSlice(const DrawCommand& cmd, const Color& color, float canvas_w, float canvas_h) {
  const RectF& r = cmd.local;
  const NineSlice& s = cmd.sprite.slice;
  Vec2 natural = textures_.NaturalSize(cmd.sprite.sprite);
  // Both sizes are divisors further down, so an image without a size draws nothing.
  if (natural.x <= 0 || natural.y <= 0) return;
  // Rasterise at the image's own size times the canvas scale, so the borders stay sharp.
  float scale = std::max(canvas_w / r.w, canvas_h / r.h);
  // One scale for both axes keeps the image's proportions; the larger of the two keeps either axis
  // from being rasterised too small.
  const auto& tex = textures_.Get(cmd.sprite.sprite, PixelsCovered(natural.x * scale), PixelsCovered(natural.y * scale));
  // A placeholder is stretched whole, without borders.
  if (tex.placeholder) {
    DrawQuad(&tex, r, {}, cmd.transform, color);
    return;
  }
  // Borders wider than the rectangle shrink together, as the stretch middle goes to zero.
  float bl = s.left, br = s.right, bt = s.top, bb = s.bottom;
  // Borders of 30 and 10 in a rectangle 20 wide get k = 0.5 and become 15 and 5, leaving no
  // middle.
  if (bl + br > r.w && bl + br > 0) {
    float k = r.w / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bt + bb > r.h && bt + bb > 0) {
    float k = r.h / (bt + bb);
    bt *= k;
    bb *= k;
  }
  const float xs[4] = {r.x, r.x + bl, r.x + r.w - br, r.x + r.w};
  const float ys[4] = {r.y, r.y + bt, r.y + r.h - bb, r.y + r.h};
  // The cuts in the image use the original borders, not the shrunk ones, so a squeezed border
  // still shows all of its artwork.
  const float us[4] = {0, s.left / natural.x, 1 - s.right / natural.x, 1};
  const float vs[4] = {0, s.top / natural.y, 1 - s.bottom / natural.y, 1};
  // Cells without width or height, such as those of a zero border, are dropped by DrawQuad.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      DrawQuad(&tex, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
               {us[col], vs[row], us[col + 1], vs[row + 1]}, cmd.transform, color);
}

void SdlRenderer::DrawSprite(const DrawCommand& cmd) {
  const SpriteDraw& sp = cmd.sprite;
  Color color = sp.color;
  color.a *= cmd.alpha;
  if (color.a <= 0 || cmd.local.w <= 0 || cmd.local.h <= 0) return;
  const Affine& t = cmd.transform;
  // The lengths of the transformed axes, so a rotated sprite is rasterised at the size it really
  // covers: a = 0 and b = 2 still doubles the width.
  const float canvas_w = cmd.local.w * std::hypot(t.a, t.b);
  const float canvas_h = cmd.local.h * std::hypot(t.c, t.d);

  // Slicing applies only without a fill; a partly filled sprite is drawn as one stretched image.
  if (sp.fill == FillMethod::None && sp.slice.Active() && !sp.sprite.empty()) {
    DrawNineSlice(cmd, color, canvas_w, canvas_h);
    return;
  }
  const TextureCache::Entry* tex = nullptr;
  if (!sp.sprite.empty()) {
    tex = &textures_.Get(sp.sprite, PixelsCovered(canvas_w), PixelsCovered(canvas_h));
    if (!tex->texture) return;
  }
  const float f = std::clamp(sp.fill_amount, 0.f, 1.f);
  RectF r = cmd.local;
  Uv uv;
  // Linear fills cut the rectangle and the uv range by the same share, so the image is uncovered
  // and not squeezed. A fill of 0.25 from the left on a width of 200 gives w = 50 and u1 = 0.25.
  switch (sp.fill) {
    case FillMethod::None: break;
    case FillMethod::Horizontal:
      // From the left; from the right when filling from the end.
      if (sp.fill_from_end) {
        // Uses the full width, so it must come before r.w is scaled below; the vertical case
        // depends on the same order.
        r.x += r.w * (1 - f);
        uv.u0 = 1 - f;
      } else {
        uv.u1 = f;
      }
      r.w *= f;
      break;
    case FillMethod::Vertical:
      // From the bottom up; from the top down when filling from the end.
      if (sp.fill_from_end) {
        uv.v1 = f;
      } else {
        r.y += r.h * (1 - f);
        uv.v0 = 1 - f;
      }
      r.h *= f;
      break;
    case FillMethod::Radial360:
      // A full turn is the whole sprite, so it goes to DrawQuad like an unfilled one.
      if (f >= 1) break;
      DrawRadial(tex ? tex->texture : nullptr, cmd.local, t, color, f, sp.fill_from_end);
      return;
  }
  DrawQuad(tex, r, uv, t, color);
}

void SdlRenderer::DrawText(const DrawCommand& cmd) {
  const TextDraw& text = cmd.text;
  if (text.text.empty()) return;
  const float alpha = cmd.alpha;
  if (alpha * text.color.a <= 0) return;
  const Affine& t = cmd.transform;
  // Text follows the node's position and scale; rotation is not applied to glyphs.
  const float scale = std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
  if (scale <= 0) return;
  RectF box = Bounds(cmd.local, t);
  // Laid out at the final scale inside the transformed box, so glyphs are copied at their own size
  // and not stretched.
  layout_.LayoutFitting(text, scale, box.w, box.h, block_);

  const int align = static_cast<int>(text.align);
  // The alignment value numbers a 3x3 grid row by row, so this relies on the enum's order: 5 gives
  // column 2 and row 1, right-aligned at middle height.
  const int col = align % 3, row = align / 3;
  const float top = box.y + (row == 0 ? 0 : row == 1 ? (box.h - block_.height) / 2 : box.h - block_.height);
  const int px = block_.style.pixel_size;
  // Centres the font's height within the line height.
  const float glyph_top_offset = (block_.line_height - glyphs_.FontHeight(block_.style)) / 2;

  // Draws the whole block once in the given style, shifted by dx and dy. A fixed colour overrides
  // the glyphs' own; without one, a negative colour index means the text's colour.
  auto draw_pass = [&](const GlyphStyle& style, float dx, float dy, const Color* fixed) {
    for (std::size_t li = 0; li < block_.lines.size(); ++li) {
      const auto& line = block_.lines[li];
      float left = box.x + (col == 0 ? 0 : col == 1 ? (box.w - line.width) / 2 : box.w - line.width);
      // Moved up by the outline width so that an outlined glyph surrounds the plain one drawn over
      // it. Rounding keeps glyphs on whole pixels and sharp.
      float y = std::round(top + li * block_.line_height + glyph_top_offset - style.outline + dy);
      for (std::size_t g = line.first; g < line.first + line.count; ++g) {
        const auto& pg = block_.glyphs[g];
        const auto& glyph = glyphs_.Get(style, pg.cp);
        if (!glyph.texture) continue;
        Color c = fixed ? *fixed : pg.color >= 0 ? block_.colors[pg.color] : text.color;
        SDL_Color sc = ToSdl({c.r, c.g, c.b, c.a * alpha});
        SDL_SetTextureColorMod(glyph.texture, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(glyph.texture, sc.a);
        SDL_FRect dst{std::round(left + pg.x + glyph.offset_x + dx), y, static_cast<float>(glyph.w),
                      static_cast<float>(glyph.h)};
        SDL_RenderCopyF(renderer_, glyph.texture, nullptr, &dst);
      }
    }
  };

  GlyphStyle fill = block_.style;
  // Shadow, outline and fill are drawn in this order, because each later pass covers the one
  // before.
  if (text.shadow) {
    // At 40 pixels the offset is 40 * 0.06 = 2.4, rounded to 2; small text still gets 1.
    float d = std::max(1.f, std::round(px * kShadowOffsetEm));
    GlyphStyle shadow = fill;
    // The shadow is widened like the outline, or the outline would hide more of it.
    if (text.outline) shadow.outline = std::max(1, static_cast<int>(std::lround(text.outline_width * scale)));
    draw_pass(shadow, d, d, &text.shadow_color);
  }
  if (text.outline) {
    GlyphStyle outline = fill;
    outline.outline = std::max(1, static_cast<int>(std::lround(text.outline_width * scale)));
    draw_pass(outline, 0, 0, &text.outline_color);
  }
  draw_pass(fill, 0, 0, nullptr);
}

// Lays the text out at its own size, without a canvas scale. The result goes into block_, which
// DrawText uses too, so neither may count on it surviving a call to the other.
Vec2 SdlRenderer::Measure(const TextDraw& text, float max_width) {
  layout_.Layout(text, std::max(1, static_cast<int>(std::lround(text.size))), max_width, block_);
  return {block_.width, block_.height};
}

// Returns the frame row by row without padding, or an empty vector when reading fails. With a
// canvas, the target is set back to the default either way.
std::vector<std::uint32_t> SdlRenderer::ReadPixels() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
  if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
  SDL_Rect all{0, 0, width_, height_};
  bool ok = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width_ * 4) == 0;
  if (canvas_) SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok) pixels.clear();
  return pixels;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  return SaveScreenshotRegion(path, {0, 0, static_cast<float>(width_), static_cast<float>(height_)});
}

// Rounds the edges and cuts them to the frame: x = -10 with width 50 saves columns 0 to 39. A
// region with nothing left fails before any pixels are read.
bool SdlRenderer::SaveScreenshotRegion(const std::string& path, const RectF& region) {
  // A part reaching past the frame (a strip wider than the screen) keeps what lies on it.
  const int x0 = std::clamp(static_cast<int>(std::lround(region.x)), 0, width_);
  const int y0 = std::clamp(static_cast<int>(std::lround(region.y)), 0, height_);
  const int x1 = std::clamp(static_cast<int>(std::lround(region.x + region.w)), 0, width_);
  const int y1 = std::clamp(static_cast<int>(std::lround(region.y + region.h)), 0, height_);
  if (x1 <= x0 || y1 <= y0) {
    Log::Warning("screenshot " + path + ": the part lies off the frame");
    return false;
  }
  std::vector<std::uint32_t> pixels = ReadPixels();
  bool ok = false;
  if (!pixels.empty()) {
    // The surface borrows the vector's memory, so pixels must outlive it. It starts at the
    // region's first pixel and keeps the full frame's pitch, which makes each row step over the
    // columns outside the region.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data() + static_cast<std::size_t>(y0) * width_ + x0,
                                                              x1 - x0, y1 - y0, 32, width_ * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
      ok = IMG_SavePNG(surface, path.c_str()) == 0;
      SDL_FreeSurface(surface);
    }
  }
  if (!ok) Log::Warning("screenshot " + path + " failed: " + SDL_GetError());
  return ok;
}

}  // namespace pf
