#pragma once
#include <string>
#include <vector>

#include "frame/windows/window_base.hpp"

namespace pf {

class Button;
class Node;
class StandInTextField;
class Text;

// The stand-in of the phone's account login: pick one of the accounts used on this device or
// type a name and password, and confirm. The server checks the password (a name it does not
// know becomes a new account); the result reaches the game as the phone's login result would.
// The window stays up, saying so, until the server has answered. Cancel (or the back key)
// gives up without an answer, as a cancelled phone login does.
class StandInAccountWindow : public WindowBase {
 public:
  static constexpr const char* kType = "StandInAccountWindow";
  static constexpr int kSortingOrder = 905;
  static constexpr std::size_t kMaxNameLength = 20;
  static constexpr std::size_t kMaxPasswordLength = 64;
  static constexpr int kAccountRows = 5;

  static void Fill(Node& window);
  static bool NameCharacter(char c);
  static bool PasswordCharacter(char c);

  void PickAccount(int row);
  void Confirm_Click();
  void Cancel_Click();

  Node* mPanel = nullptr;
  Node* mBackground = nullptr;
  Text* mTextTitle = nullptr;
  Text* mTextKnown = nullptr;
  Text* mTextName = nullptr;
  Text* mTextPassword = nullptr;
  Text* mTextStatus = nullptr;
  StandInTextField* mInputName = nullptr;
  StandInTextField* mInputPassword = nullptr;
  std::vector<Button*> mButtonAccounts;
  Button* mButtonConfirm = nullptr;
  Button* mButtonCancel = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  void RefreshTexts();
  void ShowStatus(const char* key);
  std::vector<std::string> accounts_;
  bool waiting_ = false;
  StandInTextField* pending_enter_ = nullptr;
  const char* status_key_ = nullptr;
};

}  // namespace pf
