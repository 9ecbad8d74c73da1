// What one connection may cost the server: slow, idle, oversized and crowded clients against
// a loopback server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <vector>

#include "server_fixture.hpp"

namespace pf::server::test {
namespace {

// Talks to the server over raw sockets, so a test can send bytes that an HTTP client would refuse
// to produce, or stop half-way. A test starts the server with its own limits, opens descriptors
// that it must close itself, writes to them and reads until the server hangs up. A failed
// connection comes back as -1. Ordinary form posts then show that the server still answers after
// the abuse.
int Connect(int port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would end
// the whole test process.
void Send(int fd, const std::string& text) { ASSERT_EQ(send(fd, text.data(), text.size(), MSG_NOSIGNAL), (ssize_t)text.size()); }

// Everything the server sends until it closes (or `seconds` pass); `closed` says which.
std::string ReadToClose(int fd, double seconds, bool* closed = nullptr) {
  std::string out;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  if (closed) *closed = false;
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    // Waiting in slices of 50 ms lets the loop look at the deadline even when the server sends
    // nothing; a plain recv could block past it.
    if (poll(&p, 1, 50) <= 0) continue;
    char buf[4096];
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    // Zero is an orderly close and a negative result an error such as a reset; both count as
    // closed.
    if (n <= 0) {
      if (closed) *closed = true;
      break;
    }
    out.append(buf, n);
  }
  return out;
}

class ConnectionTest : public ::testing::Test {
 protected:
  // Called by each test and not from SetUp, because the limits differ. It has to come first:
  // server_ is empty until then.
  void Start(HttpLimits limits) {
    std::string error;
    storage_ = OpenStorage(NewDatabaseSpec("sqlite"), error);
    ASSERT_TRUE(storage_) << error;
    server_ = std::make_unique<RunningServer>(storage_, limits);
  }
  int Status(const std::string& query, const FormFields& form) {
    int status = 0;
    PostForm(server_->Port(), query, form, &status);
    return status;
  }
  std::shared_ptr<Storage> storage_;
  std::unique_ptr<RunningServer> server_;
};

// Each slow client loses its connection when its own time is up, however it trickles.
TEST_F(ConnectionTest, SlowAndSilentClientsAreCutOff) {
  HttpLimits limits;
  // All three are far below the 5 seconds ReadToClose waits, so a client that is not cut off shows
  // up as closed staying false.
  limits.headSeconds = 0.4;
  limits.bodySeconds = 0.4;
  limits.idleSeconds = 0.4;
  Start(limits);
  struct Case {
    const char* what;
    std::vector<std::string> drips;  // sent 100 ms apart
    const char* answer;              // "" for a quiet close
  };
  // The dripping client sends 15 pieces 100 ms apart, 1.5 seconds in all. No gap comes near 0.4
  // seconds, so it gets its 408 only if the time runs from the start of the head and not from the
  // last byte.
  const Case cases[] = {
      {"says nothing", {}, ""},
      {"stops in the head", {"POST /driftwell/public/?s=Server_Cups.pullCpusRank HTTP/1.1\r\nHost: x\r\n"}, " 408 "},
      {"drips the head", {"P", "O", "S", "T", " ", "/", " ", "H", "T", "T", "P", "/", "1", ".", "1"}, " 408 "},
      {"stops in the body",
       {"POST /driftwell/public/?s=Server_Cups.pullCpusRank HTTP/1.1\r\nContent-Length: 100\r\n\r\ndevicesid="},
       " 408 "},
  };
  for (const auto& c : cases) {
    int fd = Connect(server_->Port());
    ASSERT_GE(fd, 0);
    for (const auto& d : c.drips) {
      (void)!send(fd, d.data(), d.size(), MSG_NOSIGNAL);  // fails once the server has cut it off
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    bool closed = false;
    std::string got = ReadToClose(fd, 5, &closed);
    close(fd);
    EXPECT_TRUE(closed) << c.what;
    // An empty answer means the server must close without sending a single byte, as it does for a
    // client that never began a request.
    if (*c.answer) EXPECT_NE(got.find(c.answer), std::string::npos) << c.what << ": " << got;
    else EXPECT_EQ(got, "") << c.what;
  }
  EXPECT_EQ(Status("s=Server_Cups.pullCpusRank", {{"devicesid", "d"}}), 200);
}

TEST_F(ConnectionTest, MalformedOrOversizedRequestsAreRefused) {
  Start({});
  // Holds only the request line, so each case adds its own headers and the blank line that ends
  // them.
  const std::string post = "POST /driftwell/public/?s=Server_Cups.pullCpusRank HTTP/1.1\r\n";
  struct Case {
    std::string request;
    const char* status;
  };
  // The 413 case sends no body, so the declared length alone must be enough to refuse it. Two
  // different Content-Length headers leave the end of the body unclear and are refused with 400.
  const Case cases[] = {
      {post + "X-Big: " + std::string(9000, 'a') + "\r\n\r\n", " 431 "},
      {post + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", " 411 "},
      {post + "Content-Length: 999999999\r\n\r\n", " 413 "},
      {post + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", " 400 "},
      {"BREW /driftwell/public/ HTTP/1.1\r\n\r\n", " 405 "},
      {"GET nothing\r\n\r\n", " 400 "},
      {"GET /elsewhere HTTP/1.1\r\nConnection: close\r\n\r\n", " 404 "},
  };
  for (const auto& c : cases) {
    int fd = Connect(server_->Port());
    Send(fd, c.request);
    std::string got = ReadToClose(fd, 5);
    close(fd);
    // "HTTP/1.1" takes 8 characters, so the next 5 are the status code with a space on each side.
    EXPECT_EQ(got.substr(8, 5), c.status) << c.request.substr(0, 60);
  }
}

// Two requests in one write get two answers, in order, on the same connection.
TEST_F(ConnectionTest, RequestsSentTogetherAreAnsweredInTurn) {
  Start({});
  const std::string body = "devicesid=d";
  const std::string one = "POST /driftwell/public/?s=Server_Cups.pullCpusRank HTTP/1.1\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body;
  int fd = Connect(server_->Port());
  // The second request has no devicesid and earns a 400, but the connection must survive that for
  // the third to be answered. The third asks for the close, which ends the read before its 5
  // seconds are up.
  Send(fd, one + "POST /driftwell/public/?s=Server_Cups.pullCpusRank HTTP/1.1\r\nContent-Length: 0\r\n\r\n" +
               "GET /elsewhere HTTP/1.1\r\nConnection: close\r\n\r\n");
  std::string got = ReadToClose(fd, 5);
  close(fd);
  std::vector<std::string> statuses;
  // The status code starts 9 characters in, after "HTTP/1.1 ". Searching on from at + 1 finds the
  // next answer instead of the same one.
  for (std::size_t at = got.find("HTTP/1.1 "); at != std::string::npos; at = got.find("HTTP/1.1 ", at + 1))
    statuses.push_back(got.substr(at + 9, 3));
  EXPECT_EQ(statuses, (std::vector<std::string>{"200", "400", "404"}));
  EXPECT_NE(got.find("Connection: close"), std::string::npos);
}

TEST_F(ConnectionTest, ConnectionsPerAddressAreCapped) {
  HttpLimits limits;
  limits.maxPerAddress = 3;
  Start(limits);
  std::vector<int> held;
  // Three silent connections fill the cap, so the fourth must be answered with 503 and closed.
  for (int i = 0; i < 3; ++i) held.push_back(Connect(server_->Port()));
  int extra = Connect(server_->Port());
  bool closed = false;
  std::string got = ReadToClose(extra, 5, &closed);
  close(extra);
  EXPECT_TRUE(closed);
  EXPECT_NE(got.find(" 503 "), std::string::npos);
  close(held.back());
  held.pop_back();
  // The freed place is taken again (the server sees the close within its next turn).
  int status = 0;
  // Up to 50 tries with pauses of 20 ms allow the server about a second to notice the closed
  // connection.
  for (int i = 0; i < 50 && status != 200; ++i) {
    status = Status("s=Server_Cups.pullCpusRank", {{"devicesid", "d"}});
    if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(status, 200);
  for (int fd : held) close(fd);
}

// Idle connections hold no worker: behind 3,000 of them an honest request is still served.
TEST_F(ConnectionTest, IdleConnectionsLeaveTheWorkersFree) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // Both ends of 3,000 connections take 6,000 descriptors, and 7,000 leaves room for the rest. The
  // soft limit can be raised only as far as the hard one, so the test is skipped where that is too
  // low.
  if (files.rlim_cur < 7000 && files.rlim_max >= 7000) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  if (files.rlim_cur < 7000) GTEST_SKIP() << "too few descriptors for 3,000 sockets on both ends";
  HttpLimits limits;
  // Every connection comes from the loopback address, so the cap has to exceed 3,000. With only
  // two workers, connections that each held one would block the request below.
  limits.maxPerAddress = 4000;
  limits.workers = 2;
  Start(limits);
  std::vector<int> idle;
  for (int i = 0; i < 3000; ++i) {
    int fd = Connect(server_->Port());
    ASSERT_GE(fd, 0) << i;
    idle.push_back(fd);
  }
  // Half of them half-way through a request.
  for (std::size_t i = 0; i < idle.size(); i += 2) Send(idle[i], "POST /driftwell/public/ HTTP/1.1\r\n");
  EXPECT_EQ(Status("s=Server_Cups.pullCpusRank", {{"devicesid", "d"}}), 200);
  for (int fd : idle) close(fd);
}

}  // namespace
}  // namespace pf::server::test
