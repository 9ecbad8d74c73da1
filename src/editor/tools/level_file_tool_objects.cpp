/*
 * Wraps the level-file converter and the two checkers in components that work from Start and only
 * in editor mode. Create puts the component on a new child node, Start triggers the run, and the
 * results stay in members for later callers while skipped files and problems go to the log.
 */
#include "editor/tools/level_file_tool_objects.hpp"

#include "board/files/level_paths.hpp"
#include "editor/editor_panels_ui.hpp"
#include "editor/level_file_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"

namespace pf {

std::string level_file_tools::OutputFolder() { return LevelPaths::BesideDataFolder(DataDir()); }

LevelFileConverterObject* LevelFileConverterObject::Create(Node& parent, const LevelFileConverter& converter) {
  Node* n = parent.AddChild(converter.ClassName());
  auto* c = n->AddComponent<LevelFileConverterObject>();
  // Only the address is kept, so the converter must outlive this object.
  c->converter_ = &converter;
  return c;
}

void LevelFileConverterObject::Start() {
  // A run that wrote no files still returns true, so the node is removed then too.
  if (FileConvert()) GetNode().Destroy();
}

bool LevelFileConverterObject::FileConvert() {
  if (!LevelFilePaths::IsEditorMode()) return false;
  result_ = converter_->FileConvert(LevelFilePaths::GetLevelFileFolder(), level_file_tools::OutputFolder());
  for (const auto& s : result_.run.skipped) Log::Info(std::string(converter_->ClassName()) + ": skipped " + s);
  editor_ui::Tip(result_.TipText());
  return true;
}

LevelFileCheckObject* LevelFileCheckObject::Create(Node& parent) {
  return parent.AddChild("CheckLevelFile")->AddComponent<LevelFileCheckObject>();
}

void LevelFileCheckObject::Start() { Run(); }

bool LevelFileCheckObject::Run() {
  if (ran_ || !LevelFilePaths::IsEditorMode()) return false;
  // Set before the checkers run, so a second call returns false and keeps the first reports.
  // Outside editor mode it stays false, and a later call can still run.
  ran_ = true;
  const std::string folder = LevelFilePaths::GetLevelFileFolder();
  const std::string out = level_file_tools::OutputFolder();
  levelRun_ = levels_.Run(folder, out);
  guideRun_ = guides_.Run(folder, out);
  for (const LevelToolRun* run : {&levelRun_, &guideRun_}) {
    for (const auto& s : run->skipped) Log::Info("level-file check: skipped " + s);
    for (const auto& p : run->problems) Log::Warning("level-file check: " + p);
  }
  return true;
}

}  // namespace pf
