/*
 * Exercises the effects components in a small scene: particles, skeleton clips, frame animation
 * and sprites seen by a camera. Most tests add a component to a node, move time on, then read the
 * component's state or its draw commands. Time moves either through Step, which runs the scene, or
 * through Simulate and Advance, which take exact seconds. The skeleton reader tests need no scene;
 * they compare what two ways of reading the same text produce.
 */
#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/fx/frame_animator.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/fx/sprite_renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/ui/image.hpp"

namespace pf {
namespace {

class FxTest : public testing::SceneFixture {};

// With a rate of 0 the burst is the only source, and equal lifetime bounds make all 12 particles
// die together. Emission lasts 0.2 s and a particle 0.5 s, so the count must hold at 12 after
// emission has stopped, and only then drop to 0.
TEST_F(FxTest, BurstEmitsOnceAndParticlesDieAfterTheirLifetime) {
  ParticleSettings s;
  s.rate = 0;
  s.bursts = {{0, 12}};
  s.duration = 0.2f;
  s.lifetime_min = s.lifetime_max = 0.5f;
  auto* fx = Root().AddChild("vfx")->AddComponent<ParticleEmitter>(s);
  Step();
  EXPECT_EQ(fx->Count(), 12u);
  Steps(25);
  EXPECT_EQ(fx->Count(), 12u);
  Steps(10);
  EXPECT_EQ(fx->Count(), 0u);
  EXPECT_FALSE(fx->IsAlive());
}

TEST_F(FxTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
  for (bool world : {false, true}) {
    ParticleSettings s;
    s.rate = 0;
    s.bursts = {{0, 1}};
    // Zero speed keeps the particle where it was born, so any shift in the drawn centre comes from
    // the node's move alone.
    s.speed_min = s.speed_max = 0;
    s.world_space = world;
    s.size_start = s.size_end = 1;
    Node* n = Root().AddChild("vfx");
    auto* fx = n->AddComponent<ParticleEmitter>(s);
    fx->Simulate(0.01f);
    // The node moves after the particle is born at x 0. Drawn in local space the particle follows
    // to x 5; in world space it has to stay at 0 even though AppendDraw is handed the moved
    // matrix.
    n->SetLocalPosition({5, 0});
    DrawList list;
    fx->AppendDraw(list, n->WorldMatrix(), 1);
    ASSERT_EQ(list.commands.size(), 1u);
    Vec2 centre = list.commands[0].transform.Apply({0, 0});
    EXPECT_FLOAT_EQ(centre.x, world ? 0.f : 5.f) << world;
    n->Destroy();
    Step();
  }
}

// One part and two clips whose poses are easy to tell apart: idle moves y from 0 to 1 and back
// over 1 s, walk holds x at 2 for 0.5 s and names its own sprite. Skin "2" swaps the body's
// picture.
nlohmann::json PetClips() {
  return nlohmann::json::parse(R"({
    "parts": [{"name": "body", "sprite": "art/pets/body.svg", "size": [1, 1]}],
    "skins": {"2": {"body": "art/pets/body_dirty.svg"}},
    "animations": {
      "idle": {"duration": 1, "parts": {"body": [{"t": 0, "y": 0}, {"t": 0.5, "y": 1}, {"t": 1, "y": 0}]}},
      "walk": {"duration": 0.5, "parts": {"body": [{"t": 0, "x": 2, "sprite": "art/pets/walk.svg"}]}}
    }})");
}

// Gives each test a fresh skeleton with the PetClips data and logs every Completed signal in done_
// as "track:clip", so tests can check which clips finished and how often.
class SkeletonTest : public FxTest {
 protected:
  SkeletonTest() {
    skel_ = Root().AddChild("pet")->AddComponent<SkeletonAnimation>();
    skel_->SetData(std::make_shared<const SkeletonData>(SkeletonData::Parse(PetClips())));
    skel_->Completed().Connect(*skel_, [this](int track, const std::string& name) {
      done_.push_back(std::to_string(track) + ":" + name);
    });
  }
  // Drawn with an identity matrix, the command's transform is the body's own pose. The data has a
  // single part, so command 0 is the body, and at(0) throws if nothing was drawn.
  DrawCommand Drawn() {
    DrawList list;
    skel_->AppendDraw(list, Affine{}, 1);
    return list.commands.at(0);
  }
  SkeletonAnimation* skel_;
  std::vector<std::string> done_;
};

TEST_F(SkeletonTest, LoopThenQueuedClipAfterDelay) {
  ASSERT_TRUE(skel_->SetAnimation(0, "idle", true));
  // The delay counts from the start of idle. After 0.2 + 0.05 = 0.25 s walk has taken over at
  // 0.233 s and is already 0.017 s in, so the time left over from the switch is carried into the
  // new clip.
  ASSERT_TRUE(skel_->AddAnimation(0, "walk", false, 0.233f));
  skel_->Advance(0.2f);
  EXPECT_EQ(skel_->Current(0), "idle");
  skel_->Advance(0.05f);
  EXPECT_EQ(skel_->Current(0), "walk");
  EXPECT_NEAR(skel_->TrackTime(0), 0.017f, 1e-4);
  skel_->Advance(1);
  EXPECT_EQ(done_, std::vector<std::string>{"0:walk"});  // idle never finished a loop
  // A clip name that is not in the data is refused and leaves the track as it was, still naming
  // walk although that clip has ended.
  EXPECT_FALSE(skel_->SetAnimation(0, "no_such_clip", true));
  EXPECT_EQ(skel_->Current(0), "walk");
  skel_->ClearTracks();
  EXPECT_EQ(skel_->Current(0), "");
}

TEST_F(SkeletonTest, KeysInterpolateSkinsAndSwapsApply) {
  skel_->SetAnimation(0, "idle", true);
  skel_->SetTimeScale(2);
  skel_->Advance(0.125f);  // 0.25 s into the clip: halfway up
  EXPECT_NEAR(Drawn().transform.ty, 0.5f, 1e-4);
  EXPECT_EQ(Drawn().sprite.sprite, "art/pets/body.svg");
  EXPECT_TRUE(skel_->SetSkin("2"));
  // A refused skin must leave skin "2" in force, which the next check on the sprite shows.
  EXPECT_FALSE(skel_->SetSkin("9"));
  EXPECT_EQ(Drawn().sprite.sprite, "art/pets/body_dirty.svg");
  // Walk's key names a sprite, and that wins over the picture of the skin still set.
  skel_->SetAnimation(0, "walk", true);
  EXPECT_EQ(Drawn().sprite.sprite, "art/pets/walk.svg");
  EXPECT_NEAR(Drawn().transform.tx, 2, 1e-4);
  skel_->Advance(1.1f);  // walk loops twice at time scale 2 (0.5 s clip, 2.2 s of clip time)
  // Completion is signalled once per pass, even when several passes end inside one Advance: 2.2 /
  // 0.5 = 4.4, so four. Idle was replaced 0.25 s in and adds none.
  EXPECT_EQ(done_.size(), 4u);
}

// With a mix of 0.2 s, 0.1 s after the switch x is halfway from idle's 0 to walk's 2, so 1; with
// no mix it is 2 straight away. After 0.25 s both have arrived. Only the pose blends, since a
// sprite has no halfway state.
TEST_F(SkeletonTest, ADefaultMixBlendsFromThePoseTakenOverAndNoneSwitchesAtOnce) {
  for (float mix : {0.f, 0.2f}) {
    SCOPED_TRACE(mix);
    skel_->SetDefaultMix(mix);
    skel_->SetAnimation(0, "idle", true);  // x 0
    skel_->Advance(0.5f);
    skel_->SetAnimation(0, "walk", true);  // x 2
    skel_->Advance(0.1f);
    EXPECT_NEAR(Drawn().transform.tx, mix > 0 ? 1 : 2, 1e-4) << "halfway through the blend";
    EXPECT_EQ(Drawn().sprite.sprite, "art/pets/walk.svg") << "the picture is the new clip's at once";
    skel_->Advance(0.15f);
    EXPECT_NEAR(Drawn().transform.tx, 2, 1e-4);
    // Empties the track so the next mix value does not start from this pass's walk pose.
    skel_->ClearTracks();
  }
}

// A bad field costs only itself: the part with the unreadable size stays with size 1 by 1, and the
// key with the unreadable time stays at t 0. The list entry that is not an object is dropped, and
// a document that is not an object gives an empty skeleton.
TEST(SkeletonData, BadFieldsFallBackToDefaults) {
  auto d = SkeletonData::Parse(nlohmann::json::parse(
      R"({"parts": [{"name": "a", "size": "big"}, 7], "animations": {"x": {"duration": "long", "parts": {"a": [{"t": "soon", "y": 2}]}}}})"));
  ASSERT_EQ(d.parts.size(), 1u);
  EXPECT_EQ(d.parts[0].size, (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(d.animations.at("x").duration, 1);
  EXPECT_FLOAT_EQ(d.animations.at("x").parts.at("a").at(0).t, 0);
  EXPECT_TRUE(SkeletonData::Parse(nlohmann::json::parse("[1, 2]")).parts.empty());
  EXPECT_EQ(SkeletonData::Load("art/no/such_skeleton.json"), nullptr);
}

// What a skeleton file reads to, straight from its text, is what Parse makes of its document:
// the shipped files and the odd shapes the rules speak of (wrong types, repeated members, a
// later member of the wrong type, keys out of order, escapes); text that is not an object is
// left to the document.
TEST(SkeletonData, ReadingTheTextGivesWhatParsingTheDocumentGives) {
  // Compares two skeletons by writing both out as JSON text, so a mismatch in any listed field, in
  // the order of keys or in which parts a clip has makes them differ.
  auto same = [](const SkeletonData& a, const SkeletonData& b) {
    // An unset channel is written as null, which keeps "not keyed" apart from a key whose value is
    // 0.
    auto key = [](const SkeletonData::Key& k) {
      return nlohmann::json{{"t", k.t}, {"x", k.x ? nlohmann::json(*k.x) : nullptr}, {"y", k.y ? nlohmann::json(*k.y) : nullptr},
                            {"r", k.rotation ? nlohmann::json(*k.rotation) : nullptr},
                            {"a", k.alpha ? nlohmann::json(*k.alpha) : nullptr},
                            {"s", k.scale ? nlohmann::json{k.scale->x, k.scale->y} : nullptr},
                            {"p", k.sprite ? nlohmann::json(*k.sprite) : nullptr}};
    };
    auto dump = [&](const SkeletonData& d) {
      nlohmann::json j;
      for (const auto& p : d.parts)
        j["parts"].push_back({p.name, p.sprite, p.size.x, p.size.y, p.pivot.x, p.pivot.y, p.position.x, p.position.y});
      j["skins"] = d.skins;
      for (const auto& [name, clip] : d.animations) {
        j["clips"][name]["duration"] = clip.duration;
        for (const auto& [part, keys] : clip.parts) {
          // Assigning an array first makes a part with no usable keys still show up, so a reader
          // that drops such a part is caught.
          auto& out = j["clips"][name]["parts"][part] = nlohmann::json::array();
          for (const auto& k : keys) out.push_back(key(k));
        }
      }
      return j.dump();
    };
    return dump(a) == dump(b);
  };
  std::vector<std::string> texts;
  for (const char* file : {"art/app/snowman/snowman_2019.json", "art/app/snowman/snowman_2021.json",
                           "art/app/map/cable_car/cable_car.json", "art/board/clips.json",
                           "art/app/minigame/dog_skeleton.json"}) {
    auto text = ReadDataFile(file);
    ASSERT_TRUE(text) << file;
    texts.push_back(*text);
  }
  // Texts below this index are the shipped files; the loop uses it to demand that ReadText itself
  // accepts them.
  const std::size_t shipped = texts.size();
  for (const char* odd : {
           R"({"parts": [{"name": "a", "size": "big", "pivot": [0.2, 0.7, 1]}, 7, {"name": "b", "size": 2, "x": -1.5e1, "y": 3}]})",
           R"({"parts": [{"name": "gone"}], "parts": [{"name": "a", "name": 5, "size": [1, 2], "size": [3]}], "_doc": {"x": [true, null]}})",
           R"({"skins": {"1": {"a": "a.svg", "b": 4}, "2": "no", "3": {"a": "x.svg", "a": 1}, "1": {"c": "c\u00e9.svg"}}})",
           R"({"animations": {"x": {"duration": -2, "parts": {"a": [{"t": 1, "y": 2}, {"t": 0.5, "x": 1, "sprite": "s.svg", "sprite": 3}, 9]}}, "y": 5,
               "z": {"parts": {"a": [{"t": 0}], "b": 3}, "duration": 0.25, "parts": {"c": [{"t": 2, "scale": [2, 3], "alpha": 0.5, "rotation": 90, "scale": 4}]}},
               "w": {"duration": "long"}, "w": 3}})",
           R"({"parts": [{"x": 18446744073709551615, "y": -9223372036854775808}, {"x": 1e-3, "y": -0.0}]})",
           "{}", "[1, 2]", R"({"parts": [1,]})", R"({"parts": []} trailing)", "{\"parts\": [{\"name\": \"\xC3\x28\"}]}"}) {
    texts.push_back(odd);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].substr(0, 120));
    // With exceptions off, malformed text gives a discarded value. That is not an object either,
    // so broken text and a top-level array take the same branch below, where ReadText must return
    // false.
    const auto doc = nlohmann::json::parse(texts[i], nullptr, false);
    SkeletonData read;
    const bool took = SkeletonData::ReadText(texts[i], read);
    if (i < shipped) {
      EXPECT_TRUE(took) << "a shipped file went through the document";
    }
    if (!doc.is_object()) {
      EXPECT_FALSE(took);
      continue;
    }
    ASSERT_TRUE(took);
    EXPECT_TRUE(same(read, SkeletonData::Parse(doc)));
  }
}

TEST_F(FxTest, FrameAnimatorPlaysStateFromStartAndHoldsLastFrame) {
  Node* n = Root().AddChild("chest");
  auto* img = n->AddComponent<Image>();
  auto* anim = n->AddComponent<FrameAnimator>();
  // Three frames at 10 a second: 0.15 s falls in the second frame, and 1.15 s is far past the end
  // at 0.3 s, where a state that does not loop keeps its last picture.
  anim->AddState("open", {{"art/c/0.svg", "art/c/1.svg", "art/c/2.svg"}, 10, false});
  ASSERT_TRUE(anim->Play("open"));
  EXPECT_EQ(img->Sprite(), "art/c/0.svg");
  anim->Advance(0.15f);
  EXPECT_EQ(img->Sprite(), "art/c/1.svg");
  anim->Advance(1);
  EXPECT_EQ(img->Sprite(), "art/c/2.svg");
  EXPECT_TRUE(anim->Finished());
  // Replaying a finished state shows its first frame at once, with no Advance in between.
  anim->Play("open");
  EXPECT_EQ(img->Sprite(), "art/c/0.svg");
  EXPECT_FALSE(anim->Play("close"));
  EXPECT_FALSE(anim->Play("open", 1));
}

TEST_F(FxTest, WorldSpritesDrawThroughTheCameraThatSeesTheirLayer) {
  auto* cam = Root().AddChild("cam")->AddComponent<Camera>();
  cam->SetOrthoSize(6.4f);
  int hidden = Layers::Id("HiddenFromBoard");
  // Clearing one layer's bit hides that layer from this camera alone, which is why the third
  // sprite yields no command.
  cam->SetCullingMask(Layers::kAll & ~Layers::Mask(hidden));
  Node* far = Root().AddChild("far");
  far->SetZ(1);
  far->AddComponent<SpriteRenderer>()->SetSprite("art/far.svg");
  Node* near = Root().AddChild("near");
  near->SetZ(-1);
  near->SetLocalPosition({1, 0});
  near->AddComponent<SpriteRenderer>()->SetSprite("art/near.svg");
  Node* culled = Root().AddChild("culled");
  culled->SetLayer(hidden);
  culled->AddComponent<SpriteRenderer>()->SetSprite("art/culled.svg");
  Step();
  auto& cmds = engine_.LastDrawList().commands;
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].sprite.sprite, "art/far.svg");  // farther first
  EXPECT_EQ(cmds[1].sprite.sprite, "art/near.svg");
  Vec2 centre = cmds[1].transform.Apply({0, 0});
  // The view is 2 * 6.4 = 12.8 units high on 1280 pixels, hence 100 px per unit, and x 1 lands 100
  // px right of the centre at 360.
  EXPECT_NEAR(centre.x, 360 + 100, 1e-3);  // 100 px per unit
  EXPECT_NEAR(centre.y, 640, 1e-3);
}

}  // namespace
}  // namespace pf
