#pragma once
#include <memory>
#include <string>

#include "board/tools/level_file_checker.hpp"
#include "board/tools/level_file_converter.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The level-file tools as scene objects of the running game: each runs once when its object
// starts, and only in editor mode (the level-file folder is the editor's). Reports and outputs go
// beside the data folder.
namespace level_file_tools {
// Where the tools write: the folder that holds the data folder.
std::string OutputFolder();
}  // namespace level_file_tools

// Runs one converter over the editor's level files when it starts, shows how many files it
// wrote (and what it skipped) in an editor tip, then removes its own object. Outside editor mode
// it does nothing and stays.
class LevelFileConverterObject : public Component {
 public:
  // A new object under `parent` that converts with `converter` when it starts.
  static LevelFileConverterObject* Create(Node& parent, const LevelFileConverter& converter);

  // Converts now; false outside editor mode. The tip's text is LastTip().
  bool FileConvert();
  const LevelFileConverter::Result& LastResult() const { return result_; }

 protected:
  void Start() override;

 private:
  const LevelFileConverter* converter_ = &LevelFileConverter::Qox();
  LevelFileConverter::Result result_;
};

// The level checker and the guide checker of the map scene in editor mode: both run when their
// object starts; the level checker stays registered (CheckLevelFile::Instance) while it lives,
// for the map's wrong-items tip.
class LevelFileCheckObject : public Component {
 public:
  static LevelFileCheckObject* Create(Node& parent);
  // Runs both checkers once; false outside editor mode or when they already ran.
  bool Run();
  bool Ran() const { return ran_; }
  CheckLevelFile& Levels() { return levels_; }
  const LevelToolRun& LevelRun() const { return levelRun_; }
  const LevelToolRun& GuideRun() const { return guideRun_; }

 protected:
  void Start() override;

 private:
  CheckLevelFile levels_;
  CheckGuideFile guides_;
  LevelToolRun levelRun_;
  LevelToolRun guideRun_;
  bool ran_ = false;
};

}  // namespace pf
