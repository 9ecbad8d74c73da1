#pragma once
#include <functional>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The pass for sale inside the out-of-moves continue offer: shown while the coins are short of
// the continue and a pass runs unbought; gone as soon as the pass is bought, wherever.
class TravelPassItem : public Component {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~TravelPassItem() override;
  static TravelPassItem* Instance;
  // Builds the hidden panel under the continue offer's window.
  static TravelPassItem& Build(Node* parent);

  void SetCloseCallback(std::function<void()> closed) { closed_ = std::move(closed); }
  void RefreshTexts();
  void OnBuyClick();
  // The pass was bought: the panel hides and the offer puts its body back.
  void OnBought();

  Text* mTextName = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mTextPrice = nullptr;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::function<void()> closed_;  // kept after use
};

}  // namespace pf
