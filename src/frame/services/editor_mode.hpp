#pragma once

namespace pf {

// Editor mode: on only when the game was started with --editor. The editor's entries (the
// editor pause window, the victory screen's way back to the editor) test it.
class EditorMode {
 public:
  static bool On() { return sOn; }
  static void Set(bool on) { sOn = on; }

 private:
  static inline bool sOn = false;
};

}  // namespace pf
