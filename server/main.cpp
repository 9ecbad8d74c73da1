// popfall-server: the ranking and user server the game's --server address points at.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "cloud_server.hpp"

namespace {

const char* kUsage =
    "usage: popfall-server [--host ADDRESS] [--port N] [--database sqlite:PATH | postgresql://...]\n"
    "  --host ADDRESS   address to listen on (default 127.0.0.1)\n"
    "  --port N         port to listen on (default 8787; 0 picks a free one)\n"
    "  --database DB    sqlite:PATH, or a PostgreSQL URL shared by any number of servers\n"
    "                   (default sqlite:$XDG_DATA_HOME/popfall/server.sqlite or ~/.local/share/popfall/...)\n"
    "  --token-days N   how long a login's token lives (default 30)\n"
    "Prints \"listening on http://ADDRESS:PORT\" once it serves; SIGINT or SIGTERM stops it.\n";

// Takes XDG_DATA_HOME, then HOME, then a folder under the working directory; a variable set to
// nothing counts as unset. HOME=/srv/pf gives sqlite:/srv/pf/.local/share/popfall/server.sqlite.
std::string DefaultDatabase() {
  std::string dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) dir = std::string(xdg) + "/popfall";
  else if (const char* home = std::getenv("HOME"); home && *home) dir = std::string(home) + "/.local/share/popfall";
  else dir = "popfall-server-data";
  std::error_code ec;
  // With an error code this does not throw; main goes on and reports whatever opening the database
  // says.
  std::filesystem::create_directories(dir, ec);
  return "sqlite:" + dir + "/server.sqlite";
}

}  // namespace

// Exits with 2 for a bad command line, 1 when the database, the port or serving fails, and 0 after
// the help text or a stop by signal.
int main(int argc, char** argv) {
  std::string host = "127.0.0.1", database;
  int port = 8787;
  pf::server::ServiceSettings settings;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the value it returns, so the loop does not read it as an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "popfall-server: " << a << " needs a value\n" << kUsage;
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--host") {
      host = value();
    } else if (a == "--port") {
      std::string v = value();
      char* end = nullptr;
      long p = std::strtol(v.c_str(), &end, 10);
      // *end catches trailing characters, as in "80x". A number too large for long comes back as
      // the largest long and fails the range check.
      if (v.empty() || *end || p < 0 || p > 65535) {
        std::cerr << "popfall-server: bad --port " << v << "\n";
        return 2;
      }
      port = static_cast<int>(p);
    } else if (a == "--database") {
      database = value();
    } else if (a == "--token-days") {
      std::string v = value();
      char* end = nullptr;
      double days = std::strtod(v.c_str(), &end);
      // Written as !(days > 0) so that "nan", which strtod accepts, is refused too.
      if (v.empty() || *end || !(days > 0) || days > 3650) {
        std::cerr << "popfall-server: bad --token-days " << v << "\n";
        return 2;
      }
      // Parts of a day count: 0.5 gives 43200 seconds.
      settings.tokenSeconds = static_cast<long long>(days * 86400);
    } else {
      std::cerr << "popfall-server: unknown option " << a << "\n" << kUsage;
      return 2;
    }
  }
  // Called only when no database was named, because it also creates the folder.
  if (database.empty()) database = DefaultDatabase();

  // The signals are taken by one thread, which stops the server; the others never see them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // Threads inherit the mask of the thread that starts them, so this must come before any thread
  // is started. A blocked signal stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // Writing to a connection the client has closed then fails with an error instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);
  // Idle connections cost a descriptor each: take as many as the system allows.
  if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  std::string error;
  std::shared_ptr<pf::server::Storage> storage = pf::server::OpenStorage(database, error);
  if (!storage) {
    std::cerr << "popfall-server: " << error << "\n";
    return 1;
  }
  pf::server::CloudServer server(storage, {}, settings);
  int bound = server.Bind(host, port);
  if (bound < 0) {
    std::cerr << "popfall-server: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  std::thread waiter([&] {
    int sig = 0;
    sigwait(&stop_signals, &sig);
    while (!server.IsRunning()) std::this_thread::yield();
    server.Stop();
  });
  // Prints the port really bound, which differs from the one asked for when that was 0. endl
  // flushes, so a program reading the output through a pipe sees the line at once.
  std::cout << "listening on http://" << host << ":" << bound << std::endl;
  bool ok = server.Listen();
  if (!ok) {
    // Wake the waiter so the process can end.
    pthread_kill(waiter.native_handle(), SIGTERM);
  }
  waiter.join();
  return ok ? 0 : 1;
}
