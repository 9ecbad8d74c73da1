/*
 * Opens, caches and hides windows by type name and hands the back key to the topmost window that
 * handles it. Templates live in the engine's registry; the set here serves to list the types. The
 * cache holds plain pointers, so a guard component on each cached window, and one on the root,
 * reports the object's end and has its entry removed. Opening therefore either revives a cached
 * window or builds a new one under a root created on demand.
 */
#include "frame/windows/panel_helper.hpp"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "frame/windows/window_base.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/resources/template_registry.hpp"
#include "engine/scene/scene_tree.hpp"

namespace pf {
namespace {

// Hashed, not sorted: the start registers a couple of hundred, and only a list of them sorts them.
std::unordered_set<std::string>& Types() {
  // Created at first use, so a registration works however early in the program's start it runs.
  static std::unordered_set<std::string> types;
  return types;
}

// Sits on every cached window and on the window root: when the object is freed (destroyed,
// or its scene dropped) the manager forgets it, so no cache entry points at a dead object.
class WindowCacheGuard final : public Component {
 public:
  explicit WindowCacheGuard(bool is_root) : is_root_(is_root) {}
  ~WindowCacheGuard() override {
    // The manager may already be gone at shutdown. A null node means that OnDestroy has reported
    // already or that Bind was not called.
    if (!PanelHelper::Exists() || !node_) return;
    if (is_root_) PanelHelper::Instance().ForgetRoot(node_);
    else PanelHelper::Instance().ForgetObject(node_);
  }
  void Bind(const Node* node) { node_ = node; }

 protected:
  void OnDestroy() override {
    if (!PanelHelper::Exists() || !node_) return;
    if (is_root_) PanelHelper::Instance().ForgetRoot(node_);
    else PanelHelper::Instance().ForgetObject(node_);
    node_ = nullptr;
  }

 private:
  bool is_root_;
  const Node* node_ = nullptr;
};

}  // namespace

PanelHelper::~PanelHelper() = default;

void PanelHelper::RegisterWindow(std::string type, Template fill) {
  // Copied into the set first, because the next line moves the name away.
  Types().insert(type);
  TemplateRegistry::Register(std::move(type), std::move(fill));
}

bool PanelHelper::HasTemplate(std::string_view type) { return TemplateRegistry::Has(type); }

std::vector<std::string> PanelHelper::WindowTypes() {
  std::vector<std::string> types(Types().begin(), Types().end());
  std::sort(types.begin(), types.end());
  return types;
}

Node& PanelHelper::Root() {
  if (!root_) {
    root_ = Scenes().DefaultParent().AddChild("WindowRoot");
    root_->AddComponent<WindowCacheGuard>(true)->Bind(root_);
  }
  return *root_;
}

void PanelHelper::ForgetObject(const Node* node) {
  // Compares addresses without reading the node, which may be in the middle of its destruction.
  std::erase_if(cache_, [&](const auto& entry) { return entry.second == node; });
}

void PanelHelper::ForgetRoot(const Node* root) {
  // A late report from an old root must not clear a newer one.
  if (root_ == root) root_ = nullptr;
}

bool PanelHelper::OpenWindow(const std::string& type, const OpenCallback& opened) {
  if (now_) last_open_time_ = now_();
  auto cached = cache_.find(type);
  if (cached != cache_.end()) {
    Node* window = cached->second;
    if (!window->IsDestroyed()) {
      // Read before SetActive, which would make it true in any case. A window already open goes
      // through no change from off to on, so MarkShown is called for it explicitly.
      bool was_open = window->ActiveInHierarchy();
      window->SetActive(true);
      window->SetAsLastSibling();
      if (was_open)
        if (auto* w = window->GetComponent<WindowBase>()) w->MarkShown();
      if (opened) opened(window);
      return true;
    }
    cache_.erase(cached);
  }
  if (!TemplateRegistry::Has(type)) {
    Log::Error("no window template " + type + "; nothing opens");
    return false;
  }
  Node* window = TemplateRegistry::Instantiate(type, &Root());
  if (!window) return false;
  if (!window->GetComponent<WindowCacheGuard>()) window->AddComponent<WindowCacheGuard>(false)->Bind(window);
  window->SetActive(true);
  // Cached before the callback, so code in it can already find or hide the window by name.
  cache_[type] = window;
  if (opened) opened(window);
  return true;
}

void PanelHelper::HideWindow(std::string_view name) {
  auto it = cache_.find(name);
  if (it == cache_.end()) return;
  if (it->second->IsDestroyed()) {
    cache_.erase(it);
    return;
  }
  it->second->SetActive(false);
}

Node* PanelHelper::GetWindow(std::string_view name) const {
  auto it = cache_.find(name);
  return it == cache_.end() || it->second->IsDestroyed() ? nullptr : it->second;
}

bool PanelHelper::IsOpen(std::string_view name) const {
  Node* w = GetWindow(name);
  return w && w->ActiveInHierarchy();
}

void PanelHelper::DestroyWindow(std::string_view name) {
  auto it = cache_.find(name);
  if (it == cache_.end()) return;
  Node* window = it->second;
  // Erased before Destroy, since the guard also removes entries from the cache and could leave
  // this iterator invalid.
  cache_.erase(it);
  if (!window->IsDestroyed()) window->Destroy();
}

bool PanelHelper::OnBackKey(double real_time) {
  if (real_time - last_back_ < kBackKeyInterval) return false;
  // Set even when no handler is found. A press dropped as too early does not move it: after one at
  // 10.0, a press at 10.3 is dropped and one at 10.5 is accepted.
  last_back_ = real_time;
  for (WindowBase* w : WindowBase::OpenWindowsTopFirst()) {
    if (!w->mAc_ESC) continue;  // no handler: passed by
    auto handler = w->mAc_ESC;  // the handler may replace itself
    handler(&w->GetNode());
    return true;
  }
  return false;
}

}  // namespace pf
