/*
 * Checks when and in what order component hooks run, how nodes are destroyed and found, and when
 * deferred children are built. Recorder components append to one global log, and OwnerWatch
 * entries collect the ends reported for an address; tests change the tree, run frames with Step()
 * and compare the whole sequence. These globals outlive a test, so the fixture clears the log and
 * the watches, while tests that read the build counter zero it themselves.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/owner_hooks.hpp"
#include "engine/resources/template_registry.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_fixture.hpp"

namespace pf {
namespace {

std::vector<std::string> gLog;

// Logs every hook with its name; owner hooks are logged by a listener installed once.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  const std::string& Tag() const { return tag_; }

 protected:
  void Awake() override { gLog.push_back(tag_ + ".Awake"); }
  void OnEnable() override { gLog.push_back(tag_ + ".OnEnable"); }
  void Start() override { gLog.push_back(tag_ + ".Start"); }
  void Update(const FrameClock&) override { gLog.push_back(tag_ + ".Update"); }
  void OnDisable() override { gLog.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// The owner is only compared by address and never dereferenced, so an entry can stand for a
// component or a node and outlast it.
struct OwnerWatch {
  const void* owner = nullptr;
  std::vector<OwnerEnd> ends;
};
std::deque<OwnerWatch>& Watches() {  // a deque: Watch() hands out references
  static std::deque<OwnerWatch> w;
  // The listener is added once per process and looks through the list at call time, so clearing
  // the list is enough to forget earlier owners.
  static bool installed = [] {
    AddOwnerEndedListener([](const void* owner, OwnerEnd why) {
      for (auto& x : Watches())
        if (x.owner == owner) x.ends.push_back(why);
    });
    return true;
  }();
  (void)installed;
  return w;
}
// Only ends reported after this call are recorded. The reference holds until the fixture of the
// next test clears the list.
OwnerWatch& Watch(const void* owner) {
  Watches().push_back({owner, {}});
  return Watches().back();
}

class LifecycleTest : public testing::SceneFixture {
 protected:
  LifecycleTest() {
    gLog.clear();
    Watches().clear();
  }
};

// At a lower picture rate the game still updates every frame; a screenshot is drawn whenever asked.
TEST_F(LifecycleTest, DrawEveryThirdFrameStillUpdatesEveryFrame) {
  struct Probe : Component {
    int updates = 0;
    void Update(const FrameClock&) override { ++updates; }
  };
  auto* probe = Root().AddChild("Probe")->AddComponent<Probe>();
  Step();
  // Counted after the first frame, so the checks below measure differences only.
  const int updates = probe->updates, draws = renderer_.DrawCount();
  engine_.SetDrawEvery(3);
  Steps(9);
  EXPECT_EQ(probe->updates - updates, 9);
  // Nine frames at one draw in three give 3 draws; the four frames at full rate that follow bring
  // the total to 7.
  EXPECT_EQ(renderer_.DrawCount() - draws, 3);
  engine_.SetDrawEvery(1);
  Steps(4);
  EXPECT_EQ(renderer_.DrawCount() - draws, 7);
  engine_.SetDrawEvery(0);
  EXPECT_EQ(engine_.DrawEvery(), 1) << "never less than every frame";
}

TEST_F(LifecycleTest, OpenerCallbackRunsAfterEnableAndBeforeStart) {
  // The builder logs "built" before any hook of the components it adds, because the tree wakes
  // only after the builder returns.
  TemplateRegistry::Register("TestWindow", [](Node& root) {
    root.AddComponent<Recorder>("win");
    root.AddChild("Body")->AddComponent<Recorder>("body");
    gLog.push_back("built");
  });
  Node* w = TemplateRegistry::Instantiate("TestWindow", &Root());
  ASSERT_NE(w, nullptr);
  gLog.push_back("callback");
  Step();
  // Awake and OnEnable run as a pair for each component, parent first, and are done when
  // Instantiate returns. That lets the opener set up the window before its first Start, which
  // waits for the next frame.
  std::vector<std::string> expected{"built",          "win.Awake",  "win.OnEnable", "body.Awake", "body.OnEnable",
                                    "callback",       "win.Start",  "body.Start",   "win.Update", "body.Update"};
  EXPECT_EQ(gLog, expected);
  EXPECT_EQ(TemplateRegistry::Instantiate("NoSuchWindow", &Root()), nullptr);
}

TEST_F(LifecycleTest, DeactivateDisablesSubtreeAndReactivateDoesNotRestart) {
  Node* a = Root().AddChild("a");
  auto* ra = a->AddComponent<Recorder>("a");
  Node* b = a->AddChild("b");
  b->AddComponent<Recorder>("b");
  // One watch is on a component and the other on a node, since both kinds count as owners.
  auto& wa = Watch(ra);
  auto& wb = Watch(b);
  Step();
  gLog.clear();

  a->SetActive(false);
  EXPECT_FALSE(b->ActiveInHierarchy());
  // Only the parent was switched off. The child keeps its own flag, which is why it comes back
  // with the parent.
  EXPECT_TRUE(b->ActiveSelf());
  Step();  // nothing updates while off
  a->SetActive(true);
  Step();
  // No Update stands between the disables and the enables although a frame ran there, and no Start
  // appears because both had already started.
  std::vector<std::string> expected{"a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable", "a.Update", "b.Update"};
  EXPECT_EQ(gLog, expected);
  EXPECT_EQ(wa.ends, std::vector<OwnerEnd>{OwnerEnd::Disabled});
  EXPECT_EQ(wb.ends, std::vector<OwnerEnd>{OwnerEnd::Disabled});
}

TEST_F(LifecycleTest, ComponentOnInactiveNodeWakesOnFirstActivation) {
  Node* n = Root().AddChild("n");
  n->SetActive(false);
  // Added to an inactive node, the component gets no hook at all, not even Awake, until the node
  // is activated.
  n->AddComponent<Recorder>("r");
  Step();
  EXPECT_TRUE(gLog.empty());
  n->SetActive(true);
  Step();
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsOnlyWhenEnabledAgain) {
  auto* r = Root().AddChild("n")->AddComponent<Recorder>("r");
  // The node is active, so the component is already awake here and only Start is outstanding;
  // disabling must hold that back.
  r->SetEnabled(false);
  Step();
  EXPECT_FALSE(r->Started());
  r->SetEnabled(true);
  Step();
  EXPECT_TRUE(r->Started());
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameAndEndsOwners) {
  Node* a = Root().AddChild("a");
  auto* ra = a->AddComponent<Recorder>("a");
  Node* b = a->AddChild("b");
  b->AddComponent<Recorder>("b");
  Step();
  auto& wa = Watch(ra);
  auto& wnode = Watch(b);
  gLog.clear();

  a->Destroy();
  EXPECT_EQ(Root().FindChild("a"), a);  // still there until the frame ends
  EXPECT_TRUE(gLog.empty());
  Step();
  EXPECT_EQ(Root().FindChild("a"), nullptr);
  // The doomed nodes still update in their last frame. Then the whole subtree is disabled before
  // the first OnDestroy, so a hook in a parent never meets a child that is already destroyed.
  std::vector<std::string> expected{"a.Update", "b.Update", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"};
  EXPECT_EQ(gLog, expected);
  // Destroying also reports Disabled first, so a listener that reacts to either end sees two calls
  // for one owner.
  EXPECT_EQ(wa.ends, (std::vector<OwnerEnd>{OwnerEnd::Disabled, OwnerEnd::Destroyed}));
  EXPECT_EQ(wnode.ends, (std::vector<OwnerEnd>{OwnerEnd::Disabled, OwnerEnd::Destroyed}));
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
  Node* n = Root().AddChild("burst");
  // The delay of 0.5 is not reached in 20 frames but is in 32. The 30 frames at time scale 0 in
  // between must not count, or the node would be gone after them.
  n->Destroy(0.5);
  Steps(20);
  EXPECT_NE(Root().FindChild("burst"), nullptr);
  engine_.Clock().SetTimeScale(0);
  Steps(30);
  EXPECT_NE(Root().FindChild("burst"), nullptr);
  engine_.Clock().SetTimeScale(1);
  Steps(12);
  EXPECT_EQ(Root().FindChild("burst"), nullptr);
}

TEST_F(LifecycleTest, NodeDestroyedInItsFirstFrameEndsOnce) {
  Node* n = Root().AddChild("n");
  n->AddComponent<Recorder>("r");
  n->Destroy();
  Step();
  // The second frame would show a node that was destroyed again.
  Step();
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "r.OnDestroy"), 1);
}

TEST_F(LifecycleTest, GetOrAddAndLayerRecursively) {
  Node* n = Root().AddChild("n");
  // c points to the node "d", two levels below n, so the layer and the search upwards both have to
  // pass through the node between.
  Node* c = n->AddChild("c")->AddChild("d");
  auto* r1 = n->GetOrAddComponent<Recorder>("x");
  // A Recorder already exists, so the first one is returned and "y" is not used.
  EXPECT_EQ(n->GetOrAddComponent<Recorder>("y"), r1);
  n->SetLayerRecursively(5);
  EXPECT_EQ(c->Layer(), 5);
  EXPECT_EQ(c->GetComponentInParent<Recorder>(), r1);
}

TEST_F(LifecycleTest, FindByNameAndPath) {
  Node* box = Root().AddChild("treasureBox");
  Node* image = box->AddChild("Image");
  Node* deep = image->AddChild("vfx_grass");
  image->SetActive(false);  // inactive nodes are still found
  // A path starts at the direct children, so "Image" alone finds nothing although such a node lies
  // deeper; FindDeep searches the whole subtree. An empty path gives null, not the node itself.
  struct Case {
    const char* path;
    Node* expected;
  } cases[] = {{"treasureBox/Image", image},
               {"treasureBox/Image/vfx_grass", deep},
               {"treasureBox/Missing", nullptr},
               {"Image", nullptr},
               {"", nullptr}};
  for (auto& c : cases) EXPECT_EQ(Root().Find(c.path), c.expected) << c.path;
  EXPECT_EQ(Root().FindDeep("vfx_grass"), deep);
}

int gDeferredBuilds = 0;
// Gives two direct children, with the second recorder one level down under "b". The counts of 2
// children and 2 recorders below rest on this shape.
void BuildAB(Node& n) {
  ++gDeferredBuilds;
  n.AddChild("a")->AddComponent<Recorder>("a");
  n.AddChild("b")->AddChild("c")->AddComponent<Recorder>("c");
}

// Reads BuiltChildren(), which shows what is there without setting off a deferred build as
// Children() would.
std::vector<std::string> ChildNames(const Node& n) {
  std::vector<std::string> names;
  for (const auto& c : n.BuiltChildren()) names.push_back(c->Name());
  return names;
}

// Deferred children are built on the first look of any kind, before what asked goes on, and
// first among the children.
TEST_F(LifecycleTest, DeferredChildrenAreBuiltOnTheFirstLook) {
  // Each ask receives the deferred node "p". Some start from its parent, because a search that
  // passes through the node must build it too.
  struct Case {
    const char* look;
    std::function<void(Node&)> ask;
  } cases[] = {
      {"FindChild", [](Node& n) { EXPECT_NE(n.FindChild("a"), nullptr); }},
      {"ChildCount", [](Node& n) { EXPECT_EQ(n.ChildCount(), 2u); }},
      {"Children", [](Node& n) { EXPECT_EQ(n.Children().size(), 2u); }},
      {"Find", [](Node& n) { EXPECT_NE(n.Parent()->Find("p/b/c"), nullptr); }},
      {"FindDeep", [](Node& n) { EXPECT_NE(n.Parent()->FindDeep("c"), nullptr); }},
      {"GetComponentsInChildren",
       [](Node& n) {
         std::vector<Recorder*> found;
         n.Parent()->GetComponentsInChildren(found, true);
         EXPECT_EQ(found.size(), 2u);
       }},
      {"GetComponentInChildren", [](Node& n) { EXPECT_NE(n.GetComponentInChildren<Recorder>(true), nullptr); }},
      {"AddChild", [](Node& n) { n.AddChild("late"); }},
      {"SetLayerRecursively", [](Node& n) { n.SetLayerRecursively(3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    gDeferredBuilds = 0;
    Node* holder = Root().AddChild("holder");
    // Deferring lasts only on an inactive node; an active one builds at once, as the next test
    // shows.
    holder->SetActive(false);
    Node* p = holder->AddChild("p");
    p->DeferChildren(BuildAB);
    std::vector<Recorder*> built_only;
    // The one lookup that must not build: it returns only what exists, so the counter stays at 0
    // until the case asks.
    holder->GetBuiltComponentsInChildren(built_only, true);
    EXPECT_TRUE(built_only.empty());
    EXPECT_EQ(gDeferredBuilds, 0);
    c.ask(*p);
    EXPECT_EQ(gDeferredBuilds, 1);
    EXPECT_FALSE(p->ChildrenDeferred());
    // For the AddChild case this shows that the build came before the add, or "late" would be
    // first.
    EXPECT_EQ(ChildNames(*p)[0], "a");
    EXPECT_EQ(ChildNames(*p)[1], "b");
    EXPECT_TRUE(gLog.empty());  // built inactive: nothing woke
  }
}

// A deferred node's first activation wakes the same hooks in the same order as a tree built
// at once; one destroyed unseen is never built; one deferred while active is built there.
TEST_F(LifecycleTest, DeferredChildrenWakeAsIfBuiltAtOnce) {
  // Runs the same life with or without deferring and returns a copy of the log, so clearing it for
  // the second run leaves the first result intact.
  auto run = [&](bool deferred) {
    gLog.clear();
    Node* holder = Root().AddChild("holder");
    holder->SetActive(false);
    Node* p = holder->AddChild("p");
    if (deferred) p->DeferChildren(BuildAB);
    p->AddComponent<Recorder>("p");
    if (!deferred) BuildAB(*p);
    holder->SetActive(true);
    Step();
    // Destroying the holder puts the closing hooks into the comparison and clears the tree for the
    // next run.
    holder->Destroy();
    Step();
    return gLog;
  };
  const auto eager = run(false);
  EXPECT_EQ(run(true), eager);
  // Two logs that both lacked the grandchild would also be equal, so its Start is checked
  // separately.
  EXPECT_NE(std::find(eager.begin(), eager.end(), "c.Start"), eager.end());

  gDeferredBuilds = 0;
  Node* unseen = Root().AddChild("unseen");
  unseen->SetActive(false);
  unseen->AddChild("p")->DeferChildren(BuildAB);
  unseen->Destroy();
  Step();
  EXPECT_EQ(gDeferredBuilds, 0);

  Node* live = Root().AddChild("live");
  live->DeferChildren(BuildAB);
  EXPECT_EQ(gDeferredBuilds, 1);
  EXPECT_FALSE(live->ChildrenDeferred());
}

}  // namespace
}  // namespace pf
