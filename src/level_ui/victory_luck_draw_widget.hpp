#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// The lucky draw's panel on the victory screen: the wins towards the next ticket, and a ticket
// that flies into the counter when a win earned one. Shown only while the draw runs.
class VictoryLuckDrawWidget : public Component {
 public:
  static constexpr Vec2 kTicketStart{300, 10};
  static VictoryLuckDrawWidget* Instance;
  // Builds the panel under the victory panel, hidden.
  static VictoryLuckDrawWidget* Make(Node& parent);

  VictoryLuckDrawWidget();
  ~VictoryLuckDrawWidget() override;

  void SetProgress(int n);
  void SetTickets(int n);
  void Refresh();
  // One win of progress, no ticket.
  void ProgressAdd();
  // The bar completes and a ticket flies into the counter.
  void GetOneTicket();
  void LuckDraw_Click();

  Node* mT_Shake = nullptr;
  Text* mTextBigWinner = nullptr;
  Image* mImageProgress = nullptr;
  Text* mTextProgress = nullptr;
  Text* mTextTicketNum = nullptr;
  Node* mTicketObj = nullptr;
  std::vector<Node*> mPosList;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void FillTo(float amount, std::function<void()> then);
  void OnTicketArrived();
  void PlayCollectEffect(Node* parent);
};

}  // namespace pf
