#pragma once
// The HTTP client lives in a module of its own, loaded on the first request: linked into the
// game, its library and OpenSSL cost every start ~5 ms and ~225 page faults, and a start sends
// nothing. The table below is all that crosses between the two, in plain C so that neither side
// depends on the other's C++ types.
#include <cstddef>
#include <filesystem>
#include <string>

extern "C" {

struct PfHttpExchange {
  const char* method;  // "POST" or "GET"
  const char* path;
  const char* body;  // sent as a URL-encoded form, with a POST only
  std::size_t body_size;
  std::size_t cap;  // the most reply bytes taken; more ends the exchange as too large
  void* sink;  // handed back to `take` with each piece of the reply
  void (*take)(void* sink, const char* data, std::size_t n);
};

struct PfHttpResult {
  int sent;  // an answer came (any status)
  int too_large;
  int status;
};

struct PfHttpApi {
  int version;
  // A client for "http[s]://host[:port]" whose connect, read and write each wait `limit` at
  // most; null when the origin is unusable.
  void* (*open)(const char* origin, long limit_seconds, long limit_micros);
  void (*send)(void* client, const PfHttpExchange* exchange, PfHttpResult* result);
  // Safe from another thread while `send` runs: shuts its socket, so a blocked read returns.
  void (*stop)(void* client);
  void (*close)(void* client);
};

typedef const PfHttpApi* (*PfHttpEntry)(void);
}

#define PF_HTTP_ENTRY "popfall_http_api"
#define PF_HTTP_VERSION 1

namespace pf {

// The module's table, loaded on the first call and kept; null when it cannot be loaded (the
// reason is logged once). It is looked for beside the running program, and for a program inside
// the build tree (the tests, in folders of their own) also where the build put it; never in the
// working directory or anywhere named from outside.
const PfHttpApi* HttpModule();
// Loads the module at `path`; null, with `why`, when it is missing or not ours.
const PfHttpApi* LoadHttpModule(const std::filesystem::path& path, std::string& why);

}  // namespace pf
