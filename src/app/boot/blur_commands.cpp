/*
 * Registers the driver command that switches the home screen's blur, picks its type and prints the
 * state as one line of JSON. Any change is made before the state is read, so the printed type is
 * already the new one, and a bare `blur` only reads.
 */
#include "app/boot/blur_commands.hpp"

#include <nlohmann/json.hpp>

#include "app/driver/command_table.hpp"
#include "engine/json_text.hpp"
#include "frame/services/feature_links.hpp"
#include "map/treasure_box_blur_manager.hpp"

namespace pf {

void RegisterBlurCommands() {
  const char* usage = "blur | blur on|off | blur type 0|1|2";
  DriverCommands().Register(
      {"blur", usage,
       "the home screen's blur behind a treasure-box presentation: on fades it in (0.3 s) and slides the "
       "side groups away, off fades it out; type picks the blur (0 plain, 1 Gaussian, 2 fast); prints the "
       "type and each blur's switch and value",
       [usage](const ScriptArgs& a, std::ostream& out) {
         ExpectArgs(a, 0, 2, usage);
         if (a.size() == 1 && (a[0] == "on" || a[0] == "off")) {
           // The link may be unset; on and off then change nothing, but the state is still
           // printed.
           if (Links().blurBehindPresentation) Links().blurBehindPresentation(a[0] == "on");
         } else if (a.size() == 2 && a[0] == "type") {
           const int type = ArgInt(a, 1, "type");
           if (type < 0 || type > 2) throw ScriptError("blur type: 0, 1 or 2");
           TreasureBoxBlurManager::mType = type;
         } else if (!a.empty()) {
           throw ScriptError(std::string("usage: ") + usage);
         }
         nlohmann::json j{{"type", TreasureBoxBlurManager::mType}};
         // Without an instance, scene is false and the three effects are still listed, each off
         // with value 0, so the output keeps its shape.
         const TreasureBoxBlurManager* m = TreasureBoxBlurManager::Instance;
         j["scene"] = m != nullptr;
         nlohmann::json effects = nlohmann::json::array();
         for (int t = 0; t < 3; ++t)
           effects.push_back({{"on", m && m->EffectOn(t)}, {"value", m ? m->EffectValue(t) : 0.f}});
         j["effects"] = effects;
         out << DumpJson(j) << "\n";
       }});
}

}  // namespace pf
