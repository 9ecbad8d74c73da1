#pragma once
#include <string>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The developer panel of the version gate: the running and highest version codes and the two
// records as JSON. Developer builds only.
class VersionUpdateInfoWidget : public WindowBase {
 public:
  static constexpr const char* kType = "VersionUpdateInfoWidget";
  static constexpr int kSortingOrder = 700;

  static void Fill(Node& window);
  // The four lines, each ending in "\r\n".
  static std::string InfoText();

  Text* mText = nullptr;
  Button* mButtonClose = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace pf
