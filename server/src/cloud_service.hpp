#pragma once
#include <memory>
#include <string>

#include "platform/cloud/url_form.hpp"
#include "storage.hpp"

namespace pf::server {

struct ServiceReply {
  int status = 200;
  std::string body;
  std::string type = "application/json";
};

// What the game's server client asks, answered from the storage. Holds nothing of its own
// between calls, so any number of processes can serve one database.
class CloudService {
 public:
  static constexpr int kMaxRankRows = 100;
  static constexpr std::size_t kMaxTextBytes = 4096;
  static constexpr std::size_t kMaxLevels = 20000;
  // Redeemed order ids a record keeps (the newest), and the longest id.
  static constexpr std::size_t kMaxRedeemedOrders = 200;
  static constexpr std::size_t kMaxOrderIdBytes = 128;

  explicit CloudService(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}

  // One post: `method` is the query's "s", `form` the decoded body.
  ServiceReply Public(const std::string& method, const FormFields& form);
  // The avatar picture of an account.
  ServiceReply Picture(const std::string& fbid);

 private:
  ServiceReply Login(const FormFields& form);
  ServiceReply FirstAdd(const std::string& fbid, const FormFields& form);
  ServiceReply Update(const std::string& fbid, const FormFields& form);
  ServiceReply Read(const std::string& fbid);
  ServiceReply RankList(const std::string& fbid, const FormFields& form);
  ServiceReply UploadActivity(const FormFields& form);
  ServiceReply PullActivity(const FormFields& form);
  ServiceReply UploadCups(const FormFields& form);
  ServiceReply PullCups(const FormFields& form);
  bool TokenMatches(const std::string& fbid, const FormFields& form);

  std::shared_ptr<Storage> storage_;
};

}  // namespace pf::server
