#pragma once
#include <functional>
#include <memory>
#include <string>

#include "login_throttle.hpp"
#include "platform/cloud/url_form.hpp"
#include "storage.hpp"

namespace pf::server {

struct ServiceReply {
  int status = 200;
  std::string body;
  std::string type = "application/json";
};

struct ServiceSettings {
  long long tokenSeconds = 30LL * 24 * 3600;  // how long a login's token lives
  int tokensPerAccount = 10;                  // live tokens kept per account (the newest)
  ThrottleRules accountThrottle{};
  ThrottleRules addressThrottle{20, 1, 300, 15 * 60, 100000};
  // Unix seconds; the system clock unless a test sets its own.
  std::function<double()> now;
};

// What the game's server client asks, answered from the storage. Keeps nothing between calls
// but the failed-login counts, so any number of processes can serve one database.
class CloudService {
 public:
  static constexpr int kMaxRankRows = 100;
  static constexpr std::size_t kMaxTextBytes = 4096;
  static constexpr std::size_t kMaxLevels = 20000;
  // Redeemed order ids a record keeps (the newest), and the longest id.
  static constexpr std::size_t kMaxRedeemedOrders = 200;
  static constexpr std::size_t kMaxOrderIdBytes = 128;

  explicit CloudService(std::shared_ptr<Storage> storage, ServiceSettings settings = {});

  // One post: `method` is the query's "s", `form` the decoded body, `peer` the client's address.
  ServiceReply Public(const std::string& method, const FormFields& form, const std::string& peer = {});
  // The picture of an avatar key (or of one's own account id).
  ServiceReply Picture(const std::string& id);

 private:
  ServiceReply Login(const FormFields& form, const std::string& peer);
  ServiceReply Logout(const std::string& fbid, const FormFields& form);
  ServiceReply FirstAdd(const std::string& fbid, const FormFields& form);
  ServiceReply Update(const std::string& fbid, const FormFields& form);
  ServiceReply Read(const std::string& fbid);
  ServiceReply RankList(const std::string& fbid, const FormFields& form);
  ServiceReply UploadActivity(const std::string& fbid, const FormFields& form);
  ServiceReply PullActivity(const FormFields& form);
  ServiceReply UploadCups(const std::string& fbid, const FormFields& form);
  ServiceReply PullCups(const FormFields& form);
  bool TokenMatches(const std::string& fbid, const FormFields& form);
  // Whether the post may speak for its device; a device's first post makes its token.
  bool DeviceAllowed(const std::string& fbid, const FormFields& form, std::string& newToken);
  long long Now() const;

  std::shared_ptr<Storage> storage_;
  ServiceSettings settings_;
  LoginThrottle account_throttle_, address_throttle_;
};

}  // namespace pf::server
