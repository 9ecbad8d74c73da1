#pragma once
#include <string>
#include <string_view>

#include "engine/json_text.hpp"

namespace pf {

// One pass over JSON text for the readers of files of a known shape, which the start reads
// faster this way than through a parsed document. Each call takes one token or value and gives
// false when the text is not that, or is something this reader does not take on (nesting
// deeper than the depth it is given, a number out of range): its caller then hands the whole text to
// the general parser, which decides and says why.
class JsonScanner {
 public:
  explicit JsonScanner(std::string_view text, int max_depth = kMaxJsonDepth)
      : p_(text.data()), end_(text.data() + text.size()), max_depth_(max_depth) {}

  // Takes `c` after any space.
  bool Take(char c);
  // Whether `c` comes next, after any space; takes nothing but the space.
  bool Next(char c);
  bool NextIsNumber();
  // The byte that comes next, after any space, or '\0' at the end; takes nothing but the space.
  char Peek();
  // A string, its escapes decoded; the bytes must be UTF-8, as the parser checks them.
  bool String(std::string& out);
  // A string checked as String checks it, its text kept nowhere.
  bool SkipString();
  // A number's text, checked against JSON's grammar; `whole` when it has no fraction or exponent.
  bool Number(std::string_view& token, bool& whole);
  // A number, as a float the way the parsed document's get<float>() gives it.
  bool Float(float& out);
  // true, false or null, as `word` says.
  bool Literal(std::string_view word);
  // A member's name and its colon.
  bool Name(std::string& out);
  // Any value, checked as the parser would check it.
  bool Skip();
  // "{", then false at once for an empty object; after each member, whether another follows
  // (false, with `ok` false, when neither "," nor "}" comes).
  bool OpenObject(bool& ok);
  bool NextMember(bool& ok) { return More('}', ok); }
  bool OpenArray(bool& ok);
  bool NextElement(bool& ok) { return More(']', ok); }
  // Only space is left.
  bool AtEnd();

  // Each member of an object, its name in `name` while `member()` reads its value; false as
  // soon as one is not read.
  template <class F>
  bool Members(std::string& name, F&& member) {
    bool ok = true;
    if (OpenObject(ok)) do {
        if (!Name(name) || !member()) return false;
      } while (NextMember(ok));
    return ok;
  }
  // Each element of an array, read by `element()`.
  template <class F>
  bool Elements(F&& element) {
    bool ok = true;
    if (OpenArray(ok)) do {
        if (!element()) return false;
      } while (NextElement(ok));
    return ok;
  }

 private:
  void Space();
  bool Open(char open, char close, bool& ok);
  bool More(char close, bool& ok);
  bool Hex4(unsigned& out);
  bool Escape(std::string* out);
  bool ReadString(std::string* out);

  const char* p_;
  const char* end_;
  int max_depth_;
  int depth_ = 0;
};

}  // namespace pf
