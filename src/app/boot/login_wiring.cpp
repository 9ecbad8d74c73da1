#include "app/boot/login_wiring.hpp"

#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/platform_bridge.hpp"
#include "shop/order_inquire_manager.hpp"

namespace pf {

void ConnectLogin() {
  CloudData* cloud = CloudData::Instance();
  CloudData::Replies replies;
  replies.addUser = [] { Platform().Receiver().AddUser(""); };
  replies.refreshProgress = [](const std::string& record) { Platform().Receiver().RefreshProgress(record); };
  replies.updateFBRankScore = [](const RankList& list) { Platform().Receiver().UpdateFBRankScore(list); };
  replies.forwardStarRanking = [](const std::vector<RankField>& list, int rank) {
    Platform().Receiver().ForwardStarRanking(list, rank);
  };
  replies.forwardBellRanking = [](const std::vector<RankField>& list, int rank) {
    Platform().Receiver().ForwardBellRanking(list, rank);
  };
  // These ids skip the receiver and are merged into the order manager, the same place
  // host.redeemedOrders reads them from.
  replies.redeemedOrders = [](const std::vector<std::string>& ids) {
    OrderInquireManager::Instance().MergeRedeemed(ids);
  };
  replies.cupsReply = [](const std::string& text) { CupRankingDataManager::Instance().OnRankingReceived(text); };
  cloud->SetReplies(std::move(replies));

  CloudData::Identity who;
  who.facebookId = [] { return Platform().Receiver().GetFacebookId(); };
  who.facebookName = [] { return Platform().Receiver().GetFacebookName(); };
  who.accessToken = [] {
    StandInDevice* standIn = Platform().StandIn();
    return standIn ? standIn->SessionToken() : std::string();
  };
  who.deviceId = [] { return Platform().Native().GetUniqueId(); };
  who.renewToken = [](std::function<void(bool)> done) {
    StandInDevice* standIn = Platform().StandIn();
    if (!standIn) {
      if (done) done(false);
      return;
    }
    standIn->RenewSession(std::move(done));
  };
  cloud->SetIdentity(std::move(who));

  PlatformHost& host = Platform().Host();
  host.readUserRecord = [] { CloudData::Instance()->ReadUser(); };
  host.firstAddUser = [](const std::string& data) { CloudData::Instance()->FirstAddUser(data); };
  host.redeemedOrders = [] { return OrderInquireManager::Instance().Redeemed(); };
  // Unlike the lambdas above, this looks for the device once, while ConnectLogin runs, so the
  // device must exist by then to receive its log-in function.
  if (StandInDevice* standIn = Platform().StandIn())
    standIn->SetAccountLogIn([](const std::string& name, const std::string& password,
                                std::function<void(std::optional<CloudAccount>)> done) {
      CloudData::Instance()->LogIn(name, password, std::move(done));
    });
}

}  // namespace pf
