/*
 * Fills a view with the pictures of its element kind and installs the callbacks that choose among
 * them later. Build adds looks in a fixed order, and the redraw, tap, update and gather closures
 * find them again by index, so adding order and index arithmetic must change together. The
 * closures hold the view by reference and read the record afresh through Data() on each run,
 * leaving quietly when it is gone. State that must survive between runs sits in shared pointers
 * captured by the closures. Build ends by wrapping the redraw for kinds with a hit clip and
 * running it once.
 */
#include "board_views/element_templates.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>

#include "board/item_types.hpp"
#include "board_views/cement_wall.hpp"
#include "board_views/game_play_item_manager.hpp"
#include "board_views/ice_breaker_element.hpp"
#include "board_views/shelf_element.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {

namespace {
using K = EItemType;
// A std::string built during start-up, so the sprite helpers must not be called from another
// source file's static initialisers.
const std::string kElements = "art/board/elements/";
// Indexed by the numeric value of a record's colour, so the order has to follow EColorType: 1 is
// yellow, 2 is red, and so on up to 6.
constexpr std::array<const char*, 7> kColourNames{"none", "yellow", "red", "blue", "green", "purple", "orange"};
constexpr float kFadeSeconds = 0.2f;

std::string KindSprite(K kind) { return kElements + std::string(ItemTypeName(kind)) + ".svg"; }
std::string LayerSprite(K kind, int n) { return kElements + std::string(ItemTypeName(kind)) + "_" + std::to_string(n) + ".svg"; }
// Colours outside 1 to 6 fall back to the plain sprite, which also keeps the name lookup in range.
// Colour 2 appends "_red" to the kind's name, colour 0 appends nothing.
std::string ColourSprite(K kind, int c) {
  if (c < 1 || c > 6) return KindSprite(kind);
  return kElements + std::string(ItemTypeName(kind)) + "_" + kColourNames[size_t(c)] + ".svg";
}

// Layer n of a kind in colour c; colour none has the plain layer look.
std::string ColourLayerSprite(K kind, int c, int n) {
  // The same range check as in ColourSprite; colour 3 with layer 2 ends in "_blue_2.svg", colour 0
  // with layer 2 in "_2.svg".
  if (c < 1 || c > 6) return LayerSprite(kind, n);
  return kElements + std::string(ItemTypeName(kind)) + "_" + kColourNames[size_t(c)] + "_" + std::to_string(n) + ".svg";
}

struct LayerKind {
  K kind;
  int looks;
  // Part i shown while i < layers (else exactly layers == i + 1). Looks carry their remaining
  // parts as pips, so counted parts are drawn by the one look of their count.
  bool countBelow;
};
// Read in two places: LayerLooks takes the look count, and the default case of Build takes both
// fields. cementWall has a case of its own and uses the count alone. The array size is written
// out, so a new row needs the number raised as well.
constexpr std::array<LayerKind, 20> kLayerKinds{{
    {K::soda, 4, false}, {K::metalBox, 2, false}, {K::jelly, 4, false}, {K::candy, 2, false}, {K::bird, 3, false},
    {K::lockObj, 3, false}, {K::coconut, 2, false}, {K::smallPig, 2, false}, {K::nanGua, 3, false},
    {K::propBox, 3, false}, {K::smallChicken, 3, false}, {K::moneyBag, 2, false}, {K::cakeBox, 4, false},
    {K::cage, 2, false}, {K::rocketBox, 2, false}, {K::cementWall, 5, false}, {K::smallTower, 4, false},
    {K::birdHouse, 3, false}, {K::gold_box, 7, false}, {K::can_group, 9, false},
}};

// Redraw "by layer": look i shown iff layers == i + 1 (or i < layers for part counts).
void InstallLayers(ElementView& v, int looks, bool countBelow) {
  const ElementData* d = v.Data();
  // Sprite numbers start at 1 while look indices start at 0, so look i carries sprite i + 1. All
  // start hidden until the first redraw picks one.
  for (int i = 0; i < looks; ++i) v.AddLook(LayerSprite(d->kind, i + 1), false);
  v.mAc_Refresh = [&v, looks, countBelow] {
    const ElementData* e = v.Data();
    if (!e) return;
    // With four looks and layers == 3, the exact match shows look 2 alone, while the countBelow
    // form would show looks 0, 1 and 2. In the exact form, layers of 0 or above the look count
    // show nothing.
    for (int i = 0; i < looks; ++i) v.mLooks[size_t(i)].shown = countBelow ? i < e->layers : e->layers == i + 1;
  };
}

// Quarter parts over a base look: part i shown while `present(i)`.
void InstallParts(ElementView& v, std::function<bool(const ElementData&, int)> present, int parts) {
  const ElementData* d = v.Data();
  v.AddLook(KindSprite(d->kind));
  static constexpr std::array<std::array<float, 2>, 4> kQuarter{{{-0.2f, 0.2f}, {0.2f, 0.2f}, {-0.2f, -0.2f}, {0.2f, -0.2f}}};
  for (int i = 0; i < parts; ++i) {
    // The reference from AddLook points into a vector and is good only until the next AddLook, so
    // the part is set up fully before the loop goes on.
    ViewLook& l = v.AddLook("art/board/effects/sparkle.svg", false);
    l.size = 0.3f;
    // Parts fill top left, top right, bottom left, then bottom right; a kind with three parts
    // leaves the last quarter empty.
    l.t.x = kQuarter[size_t(i % 4)][0];
    l.t.y = kQuarter[size_t(i % 4)][1];
  }
  v.mAc_Refresh = [&v, present = std::move(present), parts] {
    const ElementData* e = v.Data();
    if (!e) return;
    for (int i = 0; i < parts; ++i) v.mLooks[size_t(1 + i)].shown = present(*e, i);
  };
}

// An empty list holds no colour, so callers get false for every part.
bool Holds(const std::vector<EColorType>& list, EColorType c) {
  for (EColorType x : list)
    if (x == c) return true;
  return false;
}

// The idle cycle of the small animals: a random idle every few seconds, drop and touchdown
// with the fall, a reaction on tap.
struct AnimalCycle {
  bool tortoise = false;
  bool dropping = false;
  float nextIdle = -1;  // seconds to the next ToIdle, < 0 stopped
  std::minstd_rand rng{7};
};

// The tap and update closures share one heap state, because a tap has to restart the same
// countdown that the update runs down. With idles false the drop and touchdown clips still play,
// but taps and random idles do nothing.
void InstallAnimal(ElementView& v, bool tortoise, bool idles) {
  v.AddLook(KindSprite(v.Data()->kind));
  auto cycle = std::make_shared<AnimalCycle>();
  cycle->tortoise = tortoise;
  // Seeding by index gives neighbouring animals different sequences and makes each one repeatable.
  // The + 1 matters because this generator turns a seed of 0 into 1, which would make indices 0
  // and 1 move alike.
  cycle->rng.seed(unsigned(v.Index() + 1));
  // Read once, at build time. An animal that starts covered has no countdown until a tap or a
  // landing sets one.
  const bool covered = v.Covered();
  if (idles && !covered) cycle->nextIdle = 2.f;
  v.mAc_Tap = [&v, cycle, idles] {
    if (!idles) return;
    v.PlayClip("click");
    cycle->nextIdle = cycle->tortoise ? 3.533f : 1.7f;
  };
  v.mAc_Update = [&v, cycle, idles](float dt) {
    // The dropping flag turns the fall state into two edges, so the drop clip starts once when the
    // fall begins and touchdown once when it ends, however many frames lie between.
    const bool falling = v.mFallState == FallState::falling;
    if (falling && !cycle->dropping) {
      cycle->dropping = true;
      v.PlayClip("drop");
      // Stops the countdown so that no random idle cuts into the fall; landing starts it again.
      cycle->nextIdle = -1;
    } else if (!falling && cycle->dropping) {
      cycle->dropping = false;
      v.PlayClip("touchdown");
      v.QueueClip("idle", true, cycle->tortoise ? 0.5f : 0.633f);
      // Two seconds longer than the value given with the queued idle (0.5 to 2.5, 0.633 to 2.633),
      // matching the 2 s wait used after a plain idle below.
      cycle->nextIdle = idles ? (cycle->tortoise ? 2.5f : 2.633f) : -1.f;
    }
    // A negative timer means stopped, so the countdown fires on the frame it crosses zero, and
    // every branch below sets a new wait at once.
    if (cycle->nextIdle >= 0) {
      cycle->nextIdle -= dt;
      if (cycle->nextIdle < 0) {
        // Out of 100 values, 0 to 33 give idle (34), 34 to 65 give idle2 (32) and 66 to 99 give
        // idle3 (34). The wait set with each clip is the time until the next draw, and for idle2
        // and idle3 it differs for the tortoise.
        const int r = int(cycle->rng() % 100);
        if (r < 34) {
          v.PlayClip("idle");
          cycle->nextIdle = 2.f;
        } else if (r < 66) {
          v.PlayClip("idle2", true);
          cycle->nextIdle = cycle->tortoise ? 4.967f : 4.f;
        } else {
          v.PlayClip("idle3");
          cycle->nextIdle = cycle->tortoise ? 2.867f : 4.8f;
        }
      }
    }
  };
}
// Props that answer a hit with their own clip (and sound): the redraw after damage plays it
// whenever the layers or colours went down.
struct HitClip {
  K kind;
  const char* clip;
  const char* sound;
  float gap;
};
constexpr std::array<HitClip, 8> kHitClips{{
    {K::birdHouse, "e_chandanji", "", 0},
    {K::pencil_box, "animation", "sound_rabbit_jump", 0.1f},
    {K::windmill, "vfx_swimring_discolor", "", 0},
    {K::can_group, "vfx_barrel_animation", "", 0},
    {K::gold_box, "An_baoxianx_jintiao", "", 0},
    {K::nuclear_device, "An_baoxianx_jintiao", "", 0},
    {K::snowman, "effect_Quorvelpath_diaodeng_xiao", "", 0},
    {K::bubbleBox_2_2, "", "", 0},
}};

// Wraps the redraw already on the view, so it has to run after the kind's own redraw is installed;
// a later assignment to mAc_Refresh would drop the hit clip. Kinds outside the table are left as
// they are.
void InstallHitClip(ElementView& v) {
  const ElementData* d = v.Data();
  const HitClip* hit = nullptr;
  for (const HitClip& h : kHitClips)
    if (h.kind == d->kind) hit = &h;
  if (!hit) return;
  // Starts from the record's present counts, so the first redraw at the end of Build sees no loss
  // and plays no hit clip.
  auto last = std::make_shared<std::pair<int, size_t>>(d->layers, d->colours.size() + d->colourSlots.size());
  // May be empty: a kind such as pencil_box gets a single still picture and no redraw, which is
  // why the closure tests it before calling.
  auto redraw = std::move(v.mAc_Refresh);
  v.mAc_Refresh = [&v, hit, last, redraw] {
    if (redraw) redraw();
    const ElementData* e = v.Data();
    if (!e) return;
    const std::pair<int, size_t> now{e->layers, e->colours.size() + e->colourSlots.size()};
    // A drop in either number counts as a hit: layers going from 3 to 2, or a windmill's colour
    // list shrinking from 4 to 3. A rise only updates the remembered values.
    const bool lost = now.first < last->first || now.second < last->second;
    *last = now;
    if (e->kind == K::bubbleBox_2_2) {
      // The figure bathes more nervously as the water rises.
      static constexpr std::array<const char*, 6> kByLayers{"", "struggle2", "struggle1", "bathe", "bathe", "idle"};
      // This kind picks its clip from the layers left at every redraw, with or without a loss: 5
      // gives idle, 4 and 3 bathe, 2 struggle1, 1 struggle2. Other counts leave the clip alone and
      // keep the index in range.
      if (e->layers >= 1 && e->layers <= 5) v.PlayClip(kByLayers[size_t(e->layers)], true);
      return;
    }
    if (!lost) return;
    v.PlayClip(hit->clip);
    if (*hit->sound) v.Throttled(hit->sound, hit->gap);
  };
}
}  // namespace

int ElementTemplates::CubeHintLevel(int n) {
  // Tested from the largest group down, since a group of 9 would also pass the lower limits.
  if (n >= 9) return 3;
  if (n >= 7) return 2;
  if (n >= 5) return 1;
  return 0;
}

// Returns 0 for a kind outside the table, which Build's default case takes to mean one still
// picture.
int ElementTemplates::LayerLooks(EItemType kind) {
  for (const LayerKind& l : kLayerKinds)
    if (l.kind == kind) return l.looks;
  return 0;
}

bool ElementTemplates::Build(ElementView& v) {
  const ElementData* d = v.Data();
  // Tested before anything is changed, so a view that is refused keeps its looks and callbacks.
  if (!d || GamePlayItemManager::TemplateName(*d).empty()) return false;
  // Every closure below counts its look indices from 0, so nothing may be in the list before the
  // case adds its own.
  v.mLooks.clear();
  const K kind = d->kind;
  switch (kind) {
    // Looks 0 to 23 are six colours of four hint levels each, at (colour - 1) * 4 + level. A red
    // cube (2) in a group of 7 has level 2 and shows look 6.
    case K::cube: {
      for (int c = 1; c <= 6; ++c)
        for (int level = 0; level < 4; ++level)
          v.AddLook("art/board/cubes/" + std::string(kColourNames[size_t(c)]) + "_" + std::to_string(level) + ".svg", false);
      v.AddLook("art/board/cubes/back.svg", false);       // 24: gather back plate
      v.AddLook("art/board/cubes/highlight.svg", false);  // 25: idle hint
      v.mAc_Refresh = [&v] {
        const ElementData* e = v.Data();
        if (!e) return;
        const int level = CubeHintLevel(e->groupSize);
        // Each colour's block of four is set in turn; the index -1 hides a whole block, so a cube
        // that changes colour leaves nothing of the old one behind. A colour outside 1 to 6 hides
        // all 24.
        for (int c = 1; c <= 6; ++c) v.ShowOnly(size_t((c - 1) * 4), 4, int(e->colour) == c ? level : -1);
      };
      // The cube redraw touches looks 0 to 23 only, so the plate stays on through later redraws.
      v.mAc_GatherLook = [&v] { v.mLooks[24].shown = true; };
      break;
    }
    case K::rocket:
    case K::bomb: {
      // The body is chosen here once, and the redraw does not read rocketDir again. Any rocket
      // direction other than vertical gets the horizontal body.
      const std::string body = kind == K::bomb ? "art/board/boosters/bomb.svg"
                               : d->rocketDir == ERocketType::vertical ? "art/board/boosters/rocket_v.svg"
                                                                       : "art/board/boosters/rocket_h.svg";
      ViewLook& glow = v.AddLook("art/board/boosters/glow.svg", false);  // 0: tGlow
      glow.size = 0.95f;
      v.AddLook(body, true);   // 1: tNormal (drawn over the glow)
      v.AddLook(body, false);  // 2: moving body while gathering
      // Reached by index, because the earlier reference may dangle once more looks have been
      // added.
      v.mLooks[2].t.sx = v.mLooks[2].t.sy = 1.1f;
      v.mAc_Refresh = [&v] {
        const ElementData* e = v.Data();
        if (!e) return;
        // A redraw goes back to the resting looks, so the gather look set below lasts only until
        // the next redraw.
        v.mLooks[2].shown = false;
        v.mLooks[0].shown = e->groupSize > 1;
        v.mLooks[1].shown = true;
      };
      v.mAc_GatherLook = [&v] {
        v.mLooks[0].shown = v.mLooks[1].shown = false;
        v.mLooks[2].shown = true;
      };
      break;
    }
    case K::colorBall: {
      ViewLook& glow = v.AddLook("art/board/boosters/glow.svg", false);
      glow.size = 0.95f;
      v.AddLook("art/boosters/color_ball.svg", true);
      v.mAc_Refresh = [&v] {
        if (const ElementData* e = v.Data()) {
          v.mLooks[0].shown = e->groupSize > 1;
          v.mLooks[0].t.z = e->groupSize > 1 ? -0.007f : 0.f;
        }
      };
      v.mAc_GatherLook = [&v] { v.mLooks[0].shown = false; };
      break;
    }
    case K::compass: {
      v.AddLook(KindSprite(kind));
      auto turn = std::make_shared<ViewMotion>();
      v.mAc_Refresh = [&v, turn] {
        const ElementData* e = v.Data();
        if (!e) return;
        // The art at turn 0 stands for left, and the other directions are turns from there. An
        // unknown direction returns before the motion is touched, so a turn under way runs on.
        float to;
        switch (e->dir) {
          case EDir::up: to = -90; break;
          case EDir::right: to = -180; break;
          case EDir::down: to = 90; break;
          case EDir::left: to = 0; break;
          default: return;
        }
        // Clears the old turn first; otherwise the new one would be appended behind it and the
        // needle would visit both directions.
        turn->Kill();
        turn->To(Channel::rot, to, kFadeSeconds);
      };
      v.mAc_Update = [&v, turn](float dt) {
        if (turn->Running()) turn->Step(v.mLooks[0].t, dt);
      };
      break;
    }
    case K::balloon:
    case K::magicPotion:
    case K::paintedEggshell:
    case K::timeBomb:
    case K::colorChange_3_3: {
      // Look index equals colour number, with 0 the colourless look, so the redraw can use the
      // colour as an index directly.
      for (int c = 0; c <= 6; ++c) v.AddLook(ColourSprite(kind, c), false);
      // One motion for each look, because during a change of colour one look fades in while
      // another fades out.
      auto fades = std::make_shared<std::array<ViewMotion, 7>>();
      v.mAc_Refresh = [&v, fades] {
        const ElementData* e = v.Data();
        if (!e) return;
        // A colour the file leaves open (none, or any colour) shows the colourless look.
        const int c = IsCubeColour(e->colour) ? int(e->colour) : 0;
        for (int i = 0; i <= 6; ++i) {
          // The new colour fades in and the old one out over 0.2 s before it is hidden.
          ViewLook& l = v.mLooks[size_t(i)];
          (*fades)[size_t(i)].Kill();
          if (i == c) {
            // Only a hidden look starts from transparent. One caught in the middle of fading out
            // turns back from the alpha it has, so it does not blink.
            if (!l.shown) l.t.alpha = 0;
            // Set at the start of the fade, since drawing skips looks that are not shown. The
            // fade-out callback keeps a reference to its look, so no look may be added to the view
            // once redraws have begun.
            l.shown = true;
            (*fades)[size_t(i)].To(Channel::alpha, 1, kFadeSeconds);
          } else if (l.shown) {
            (*fades)[size_t(i)].To(Channel::alpha, 0, kFadeSeconds).OnComplete([&l] { l.shown = false; });
          }
        }
      };
      v.mAc_Update = [&v, fades](float dt) {
        // Runs over the seven fades and not over all looks, because a time bomb has an eighth look
        // with no fade.
        for (size_t i = 0; i < fades->size(); ++i)
          if ((*fades)[i].Running()) (*fades)[i].Step(v.mLooks[i].t, dt);
      };
      if (kind == K::timeBomb) {
        // The moves left, in the bomb's colour, on its dial.
        ViewLook& count = v.AddLook("", true);
        count.textSize = 0.24f;
        count.t.y = -0.02f;
        // Moved out and called first inside the new closure, so the bomb keeps the shared colour
        // fade and adds its number on top.
        auto redraw = std::move(v.mAc_Refresh);
        v.mAc_Refresh = [&v, redraw] {
          redraw();
          const ElementData* e = v.Data();
          if (!e) return;
          // Looks 0 to 6 are the colours, which puts the number at 7.
          ViewLook& n = v.mLooks[7];
          // A countdown below zero is shown as 0.
          n.text = std::to_string(std::max(0, e->countdown));
          n.textColour = UIHelper::GetCubeColor(e->colour);
        };
      }
      break;
    }
    case K::box:
    case K::bowling: {
      // One look per colour (none first) and layer left: each hit shows the next stage.
      static constexpr int kStages = 3;
      for (int c = 0; c <= 6; ++c)
        for (int n = 1; n <= kStages; ++n)
          v.AddLook(ColourLayerSprite(kind, c, n), false);
      v.mAc_Refresh = [&v] {
        const ElementData* e = v.Data();
        if (!e) return;
        // A colour the file leaves open shows the colourless look.
        const int c = IsCubeColour(e->colour) ? int(e->colour) : 0;
        const int n = std::min(e->layers, kStages);
        // Looks run colour by colour, three stages each: red (2) with 2 layers is 2 * 3 + 2 - 1 =
        // 7. More than 3 layers show stage 3, so the first hits on such a box change nothing on
        // screen; 0 layers hide all 21.
        v.ShowOnly(0, 7 * kStages, n <= 0 ? -1 : c * kStages + n - 1);
      };
      break;
    }
    case K::duck_cage: {
      // Three small copies stand side by side at x -0.22, 0 and 0.22. They go from the right: with
      // 2 layers left, the first two remain.
      for (int i = 0; i < 3; ++i) {
        ViewLook& l = v.AddLook(LayerSprite(kind, 1), false);
        l.size = 0.45f;
        l.t.x = -0.22f + 0.22f * i;
      }
      v.mAc_Refresh = [&v] {
        if (const ElementData* e = v.Data())
          for (int i = 0; i < 3; ++i) v.mLooks[size_t(i)].shown = i < e->layers;
      };
      break;
    }
    case K::mouse:
    case K::penguin: {
      v.AddLook(KindSprite(kind), true);  // open
      ViewLook& closed = v.AddLook(KindSprite(kind), false);
      closed.t.sx = closed.t.sy = 0.8f;
      closed.t.alpha = 0.6f;
      v.mAc_Refresh = [&v] {
        const ElementData* e = v.Data();
        // With no open status the looks stay as they were, which after building means the open
        // one.
        if (!e || e->openStatus == EOpenStatus::none) return;
        v.mLooks[0].shown = e->openStatus == EOpenStatus::open;
        v.mLooks[1].shown = e->openStatus == EOpenStatus::close;
      };
      break;
    }
    case K::oven: {
      v.AddLook(LayerSprite(kind, 1), false);
      v.AddLook(LayerSprite(kind, 2), false);
      v.mAc_Refresh = [&v] {
        if (const ElementData* e = v.Data()) {
          v.mLooks[0].shown = e->toggle;
          v.mLooks[1].shown = !e->toggle;
        }
      };
      break;
    }
    case K::clock: {
      v.AddLook(KindSprite(kind));
      // Starts at 2, so a clock built with 2 layers plays nothing, while one built with 1 layer
      // plays its appearing clip on the first redraw. Redraws with unchanged layers are ignored,
      // so the clip is not queued again.
      auto last = std::make_shared<int>(2);
      v.mAc_Refresh = [&v, last] {
        const ElementData* e = v.Data();
        if (!e || e->layers == *last) return;
        *last = e->layers;
        if (e->layers == 2) {
          v.Clip().ClearTracks();
          v.QueueClip("penguin_disappear", false, 0);
        } else if (e->layers == 1) {
          v.QueueClip("penguin_appear", false, 0);
        }
      };
      break;
    }
    case K::breadMachine: {
      v.AddLook(KindSprite(kind));
      ViewLook& bread = v.AddLook(KindSprite(K::bread), false);
      bread.size = 0.45f;
      bread.t.y = 0.12f;
      break;  // the redraw reads the bread queue: installed by the board views
    }
    case K::big_rocket: {
      // The rocket of its direction with a power gauge rising from -0.24 (no power) to 0.28
      // (power equal to the layers it started with).
      v.AddLook(KindSprite(kind));
      ViewLook& gauge = v.AddLook("art/board/effects/rocket_trail.svg", false);
      gauge.size = 0.25f;
      // Minus one means not measured yet. Build's closing redraw sets the step from the starting
      // layers, and later damage does not rescale the gauge.
      auto step = std::make_shared<float>(-1.f);
      v.mAc_Refresh = [&v, step] {
        const ElementData* e = v.Data();
        if (!e) return;
        // With 4 layers the step is 0.13, so power 4 lifts the gauge by 0.52, from -0.24 to 0.28.
        // Zero layers give step 0, which avoids the division.
        if (*step < 0) *step = e->layers > 0 ? 0.52f / float(e->layers) : 0.f;
        static constexpr std::array<float, 5> kTurn{0, 0, -90, 180, 90};  // none, up, right, down, left
        v.mLooks[0].shown = true;  // without a direction: upright, and no gauge
        v.mLooks[0].t.rot = kTurn[size_t(e->dir) < kTurn.size() ? size_t(e->dir) : 0];
        v.mLooks[1].shown = e->dir != EDir::none && IsCubeColour(e->colour);
        v.mLooks[1].t.y = *step * float(e->power) - 0.24f;
      };
      break;
    }
    case K::huoJian:
      InstallParts(v, [](const ElementData& e, int i) {
        static constexpr std::array<EColorType, 4> k{EColorType::green, EColorType::blue, EColorType::red, EColorType::yellow};
        // Reads the general colour list when rocketColours is empty. The paint box below does the
        // same with its own list, but its colours sit in a different order of quarters.
        return Holds(e.rocketColours.empty() ? e.colours : e.rocketColours, k[size_t(i)]);
      }, 4);
      break;
    case K::paint_box:
      InstallParts(v, [](const ElementData& e, int i) {
        static constexpr std::array<EColorType, 4> k{EColorType::blue, EColorType::red, EColorType::green, EColorType::yellow};
        return Holds(e.paintColours.empty() ? e.colours : e.paintColours, k[size_t(i)]);
      }, 4);
      break;
    case K::windmill:
      InstallParts(v, [](const ElementData& e, int i) {
        // A part lights once its colour is collected.
        static constexpr std::array<EColorType, 4> k{EColorType::green, EColorType::yellow, EColorType::blue, EColorType::red};
        return !Holds(e.colours, k[size_t(i)]);
      }, 4);
      break;
    case K::dieHanTa:
      InstallParts(v, [](const ElementData& e, int i) { return i < e.layers; }, 4);
      break;
    case K::nuclear_device:
      InstallParts(v, [](const ElementData& e, int i) {
        // The slot list may be shorter than four, so the index is checked before the slot is read;
        // a missing slot counts as not filled.
        return size_t(i) < e.colourSlots.size() && e.colourSlots[size_t(i)] != EColorType::none;
      }, 4);
      break;
    case K::snowman:
      InstallParts(v, [](const ElementData& e, int i) { return i < e.layers; }, 3);
      break;
    case K::bear:
      // Only a bear of size 1 idles and answers taps; larger ones just play the drop and touchdown
      // clips.
      InstallAnimal(v, false, d->size == 1);
      break;
    case K::tortoise:
      InstallAnimal(v, true, true);
      break;
    case K::ice_breaker_up:
    case K::ice_breaker_down:
    case K::ice_breaker_left:
    case K::ice_breaker_right:
      IceBreakerElement::Install(v);
      break;
    case K::shelf:
      ShelfElement::Install(v);
      break;
    case K::cementWall:
      CementWall::Install(v, LayerLooks(kind));
      break;
    default:
      // Kinds without a case of their own end here: those in kLayerKinds get the by-layer redraw,
      // the rest one still picture with no redraw.
      if (int looks = LayerLooks(kind); looks > 0) {
        bool below = false;
        for (const LayerKind& l : kLayerKinds)
          if (l.kind == kind) below = l.countBelow;
        InstallLayers(v, looks, below);
      } else {
        v.AddLook(KindSprite(kind));
      }
      break;
  }
  // Comes after the switch because it wraps whatever redraw the case installed, and before Refresh
  // so that the first redraw already runs through the wrapper.
  InstallHitClip(v);
  v.Refresh();
  return true;
}

}  // namespace pf
