#pragma once

namespace pf {

// The Christmas tree of 2021: a purchased order that carries it puts it on the home screen for
// good; a stored right to receive it (CanReceive, which only the store ever wrote) shows its
// window between Christmas and New Year's Day and plans the five reminders once.
class ChristmasTree2021Manager {
 public:
  static constexpr const char* kKeyCanReceive = "vkt_KeyCanReceive_ChristmasTree2021Manager";
  static constexpr const char* kKeyHasReceive = "vkt_KeyHasReceive_ChristmasTree2021Manager";
  static constexpr const char* kKeyHasPush = "vkt_KeyHasPush_ChristmasTree2021Manager";
  // Reminders are planned only for times further off than this.
  static constexpr int kReminderLeadSeconds = 2 * 3600;

  static ChristmasTree2021Manager& Instance();
  static void ResetInstanceForTest();

  void LoadState();
  bool ShouldShowWindow() const;
  void MarkReceived();
  void SetHasReceived(int v);
  void SetCanReceive(int v);
  int GetCanReceive() const { return CanReceive; }

  int HasPush = 0, CanReceive = 0, HasReceive = 0;

 private:
  ChristmasTree2021Manager() = default;
  void ExpireAfterEvent();
  void ScheduleReminders();
};

}  // namespace pf
