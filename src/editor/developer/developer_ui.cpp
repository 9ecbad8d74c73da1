/*
 * Builds the shared pieces of the developer panels, moves the map marker and looks up captions.
 * The builders return unfinished pieces: a sub-panel starts inactive and a text starts empty, so
 * the caller shows the one and fills the other.
 */
#include "editor/developer/developer_ui.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"

#include "editor/editor_guide_ui.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf::developer_ui {

Node* SubPanel(Node* parent, const std::string& name, Vec2 size) {
  Node* panel = guide_ui::Panel(parent, name, {0.5f, 0.5f}, size);
  panel->SetActive(false);
  return panel;
}

Text* InfoText(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize) {
  Image* back = ui::MakeImage(parent, name + "Back", kTextBack, anchor, size);
  back->SetSlice({12, 12, 12, 12});
  back->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  Text* t = ui::MakeText(back, name, "", fontSize, guide_ui::kDark);
  t->GetNode().Rect()->SetAnchors({0, 0}, {1, 1});
  // The anchors stretch the text over its backing, so this size is relative: 16 units narrower and
  // 12 shorter than the backing.
  t->GetNode().Rect()->SetSizeDelta({-16, -12});
  t->SetAlign(TextAlign::TopLeft);
  t->SetWrap(true);
  t->SetLanguage("en");
  t->SetRaycastTarget(false);
  return t;
}

int MoveMapMarker(int index) {
  // With no levels the count minus one is -1, and the max keeps the clamp's upper bound from
  // falling below its lower one. With 40 levels, index 55 becomes 39 and -3 becomes 0.
  const int last = std::max(0, ProgressManager::Instance().LevelCount() - 1);
  GameStatus& status = GamePlay::mGameStatus;
  status.mapFromLevel = status.mapToLevel = std::clamp(index, 0, last);
  PlayerDataManager::Instance().RunRefresh();
  return status.mapToLevel;
}

std::string Caption(const std::string& key) {
  auto t = LocalizationManager::Instance().GetText(key);
  return t ? t->text : key;
}

}  // namespace pf::developer_ui
