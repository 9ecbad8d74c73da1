#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/services/event_window_state.hpp"
#include "frame/singleton.hpp"
#include "player/pack_info.hpp"

namespace pf {

// A holiday pack offer: a dated run that sells its built-in packs, the one on show chosen by
// what the player has paid so far. A pick-one window marks the run bought, which ends its pops.
class HolidayPackManager : public EventWindowState {
 public:
  struct Config {
    Keys keys;
    const char* hasBuyKey;  // none: the offer keeps no has-bought flag
    DateWindow window;
    std::function<bool()> levelGate;
    std::function<bool()> blocked;
    std::vector<PackInfo> (*buildPacks)();
  };

  explicit HolidayPackManager(Config config);

  void LoadState();
  void BuildPacks();
  void SetHasBuy(int value);
  bool CanPopToday() const;
  // The pack of that product among this offer's own; none for any other id.
  std::optional<PackInfo> FindPack(int commodityId) const;
  const std::vector<PackInfo>& GetPacks() const { return Packs; }
  // "1d 1h" from a whole day on, else the clock time left ("00:00" once over).
  std::string GetLeftTimeText() const;
  static std::string LeftTimeText(int seconds);
  // Below 0.1 dollars paid the player never paid.
  static bool NeverPaid();

  int HasBuy = 0;
  std::vector<PackInfo> Packs;

 private:
  Config config_;
};

// 27 December 2023 to 2 January 2024, from level index 30: three packs side by side.
class MotherDayPackManager : public Singleton<MotherDayPackManager>, public HolidayPackManager {
 public:
  static constexpr const char* kKeyIsValid = "qmr_KeyIsValid_MotherDayPackManager";
  static constexpr const char* kKeyEndTime = "qmr_KeyEndTime_MotherDayPackManager";
  static constexpr const char* kKeyPopCountResetTime = "qmr_KeyPopCountResetTime_MotherDayPackManager";
  static constexpr const char* kKeyOpenRecord = "qmr_KeyOpenRecord_MotherDayPackManager";
  static constexpr const char* kKeyPopCount = "qmr_KeyPopCount_MotherDayPackManager";
  static constexpr const char* kKeyHasBuy = "_KeyHasBuy_MotherDayPackManager";
  static constexpr const char* kWindowId = "qmr_MotherDayPack_2023_12_27_to_1_2";

  // The first by spend tier (37 or 38), then 39 and 40.
  std::vector<PackInfo> GetOffers() const;

 private:
  friend class Singleton<MotherDayPackManager>;
  MotherDayPackManager();
};

// 5 to 25 February 2024, from level index 30: one pack by spend tier.
class FatherDayPackManager : public Singleton<FatherDayPackManager>, public HolidayPackManager {
 public:
  static constexpr const char* kKeyIsValid = "qmr_KeyIsValid_FatherDayPackManager";
  static constexpr const char* kKeyEndTime = "qmr_KeyEndTime_FatherDayPackManager";
  static constexpr const char* kKeyPopCountResetTime = "qmr_KeyPopCountResetTime_FatherDayPackManager";
  static constexpr const char* kKeyOpenRecord = "qmr_KeyOpenRecord_FatherDayPackManager";
  static constexpr const char* kKeyPopCount = "qmr_KeyPopCount_FatherDayPackManager";
  static constexpr const char* kKeyHasBuy = "_KeyHasBuy_FatherDayPackManager";
  static constexpr const char* kWindowId = "qmr_FatherDayPack_2024_2_5_to_2_25";

  std::optional<PackInfo> GetPack() const;

 private:
  friend class Singleton<FatherDayPackManager>;
  FatherDayPackManager();
};

// The summer offer (30 July to 16 August 2020) behind the seasonal gate: three spend tiers.
class SummerDayPackManager : public Singleton<SummerDayPackManager>, public HolidayPackManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_SummerDayPackManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_SummerDayPackManager";
  static constexpr const char* kKeyPopCountResetTime = "zvk_KeyPopCountResetTime_SummerDayPackManager";
  static constexpr const char* kKeyOpenRecord = "zvk_KeyOpenRecord_SummerDayPackManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_SummerDayPackManager";
  static constexpr const char* kWindowId = "zvk_SummerDayPack_2020_7_30_to_8_16";

  // None when the list holds fewer packs than the tiers.
  std::optional<PackInfo> GetPack() const;

 private:
  friend class Singleton<SummerDayPackManager>;
  SummerDayPackManager();
};

}  // namespace pf
