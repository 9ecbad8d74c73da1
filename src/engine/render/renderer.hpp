#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color FromHex(std::uint32_t rgba) {
    return {((rgba >> 24) & 0xff) / 255.f, ((rgba >> 16) & 0xff) / 255.f, ((rgba >> 8) & 0xff) / 255.f,
            (rgba & 0xff) / 255.f};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

// An axis-aligned rectangle on the canvas in logical pixels, y down, (x, y) its top-left corner.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

// Affine transform from a quad's local unit space to canvas pixels:
// canvas = (a*u + c*v + tx, b*u + d*v + ty). Rotation and scale of the node tree end here.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  friend bool operator==(const Affine&, const Affine&) = default;
};

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct NineSlice {
  // Border widths in source-image pixels; all zero means a plain stretched sprite.
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Active() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
  friend bool operator==(const NineSlice&, const NineSlice&) = default;
};

struct SpriteDraw {
  std::string sprite;  // resource path under data/, e.g. "art/cubes/red.svg"; empty = flat colour
  Color color;
  NineSlice slice;
  FillMethod fill = FillMethod::None;
  float fill_amount = 1.f;  // 0..1
  bool fill_from_end = false;
  friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

struct TextDraw {
  std::string text;  // UTF-8; may carry <color=#rrggbb> tags
  std::string language;  // language code the font is chosen by ("en", "zh-Hans", ...)
  float size = 32;
  Color color;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool best_fit = false;
  float min_size = 10;
  bool bold = false;
  bool outline = false;
  Color outline_color{0, 0, 0, 1};
  float outline_width = 2;
  bool shadow = false;
  Color shadow_color{0, 0, 0, 0.5f};
  friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

// A blur of everything drawn so far, at this point of the list: `radius` canvas pixels, box-blurred
// `passes` times (three passes come close to a Gaussian), then mixed over the sharp frame by `mix`.
struct BlurDraw {
  float radius = 0;
  int passes = 1;
  float mix = 1;
  friend bool operator==(const BlurDraw&, const BlurDraw&) = default;
};

// One entry of the frame's draw list, already in sorting order.
struct DrawCommand {
  enum class Kind : std::uint8_t { Sprite, Text, PushClip, PopClip, Blur } kind = Kind::Sprite;
  RectF local{0, 0, 1, 1};  // the quad in the node's local pixels before the transform
  Affine transform;         // local pixels to canvas pixels
  float alpha = 1;          // canvas-group alpha multiplied in
  SpriteDraw sprite;
  TextDraw text;
  RectF clip;  // PushClip: canvas-space rectangle intersected with the current clip
  BlurDraw blur;
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
  std::vector<DrawCommand> commands;
  Color clear{0.12f, 0.16f, 0.28f, 1};
  void Clear() { commands.clear(); }
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

// The pixel size `text` is drawn at in a box_w x box_h canvas box at `scale`: its own size, or
// under best_fit the largest size down to min_size whose layout fits. `measure(px)` lays it out.
int FittingPixelSize(const TextDraw& text, float scale, float box_w, float box_h,
                     const std::function<Vec2(int)>& measure);

// Measures text the way the backend will draw it, so layout (preferred size, best fit) agrees.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size in logical pixels of `text` laid out at `size`, wrapped to `max_width` (<= 0: no wrap).
  virtual Vec2 Measure(const TextDraw& text, float max_width) = 0;

  struct Fit {
    Vec2 size;  // the laid-out block, canvas pixels
    int pixel_size = 0;
  };
  // The block `text` is drawn as in a box_w x box_h canvas box at `scale`, best fit applied.
  Fit MeasureInBox(const TextDraw& text, float scale, float box_w, float box_h);
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(const DrawList& list) = 0;
  // Writes the last drawn frame as a PNG at logical resolution. False when this renderer has no pixels.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // The same for a part of the frame (logical pixels, clipped to the frame). False when this
  // renderer has no pixels or nothing of the part lies on the frame.
  virtual bool SaveScreenshotRegion(const std::string& path, const RectF& region) {
    (void)path;
    (void)region;
    return false;
  }
  virtual TextMeasurer* Measurer() = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// Draws nothing; measures text with a fixed advance so unit tests lay out deterministically.
class NullRenderer final : public Renderer, public TextMeasurer {
 public:
  NullRenderer(int w = 720, int h = 1280) : w_(w), h_(h) {}
  void Draw(const DrawList& list) override {
    last_count_ = list.commands.size();
    ++draws_;
  }
  bool SaveScreenshot(const std::string&) override { return false; }
  TextMeasurer* Measurer() override { return this; }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  Vec2 Measure(const TextDraw& text, float max_width) override;
  std::size_t LastCommandCount() const { return last_count_; }
  int DrawCount() const { return draws_; }

 private:
  int w_, h_;
  std::size_t last_count_ = 0;
  int draws_ = 0;
};

}  // namespace pf
