#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/singleton.hpp"

namespace pf {

class Node;

// The window manager: opens windows by type name, keeps them cached under its window root,
// and routes the back key.
class PanelHelper : public Singleton<PanelHelper> {
 public:
  // Fills a fresh window object (already named after the type) with its layout and components.
  using Template = std::function<void(Node& window)>;
  using OpenCallback = std::function<void(Node* window)>;
  static constexpr double kBackKeyInterval = 0.4;

  // Every window that code opens by name registers its template here; it goes to the
  // engine's template registry and the type joins the list of windows (--list-windows).
  static void RegisterWindow(std::string type, Template fill);
  static bool HasTemplate(std::string_view type);
  // The registered window types, sorted.
  static std::vector<std::string> WindowTypes();

  // A cached live window is shown again; otherwise the template is built under the window
  // root, shown and cached. Its enable hooks have run when `opened` runs, its first start
  // comes after. With no template nothing opens, `opened` never runs, one error is logged and
  // false comes back, so a caller chaining windows can go on to its next step.
  bool OpenWindow(const std::string& type, const OpenCallback& opened = {});
  // Deactivates and keeps cached; a dead entry is dropped; unknown names do nothing.
  void HideWindow(std::string_view name);
  // The cached object, active or not, or null.
  Node* GetWindow(std::string_view name) const;
  void DestroyWindow(std::string_view name);
  // True when the named window is cached and active.
  bool IsOpen(std::string_view name) const;
  // Kept for callers that close every window on leaving a scene: closes nothing.
  void CloseAllWindows() {}

  // The back key at `real_time` seconds: at most once per 0.4 s, runs the handler of the
  // open window with the highest sorting order that has one. True when a handler ran.
  bool OnBackKey(double real_time);
  // Real time of the last OpenWindow call.
  double LastOpenTime() const { return last_open_time_; }
  void SetClockForOpenTimes(std::function<double()> now) { now_ = std::move(now); }

  // Internal: the guards on cached objects and the root tell the manager they are gone.
  void ForgetObject(const Node* node);
  void ForgetRoot(const Node* root);

 public:
  ~PanelHelper();

 private:
  friend class Singleton<PanelHelper>;
  PanelHelper() = default;
  Node& Root();

  Node* root_ = nullptr;
  std::map<std::string, Node*, std::less<>> cache_;
  double last_back_ = -1e9;
  double last_open_time_ = 0;
  std::function<double()> now_;
};

}  // namespace pf
