/*
 * Adds the `gate` command to the driver's table; its handler checks the words, sets at most one
 * gate and then prints the state of all of them as one JSON object.
 */
#include "app/boot/gate_commands.hpp"

#include <nlohmann/json.hpp>

#include "app/driver/command_table.hpp"
#include "engine/json_text.hpp"
#include "frame/services/feature_gate.hpp"

namespace pf {

void RegisterGateCommands() {
  const char* usage = "gate | gate open NAME | gate close NAME";
  DriverCommands().Register(
      {"gate", usage,
       "the gates of the features that open only at a level no player reaches (seasonal, lucky_draw, "
       "endless_treasure, week_sign): prints each gate's state; open/close sets one (saved)",
       [usage](const ScriptArgs& a, std::ostream& out) {
         ExpectArgs(a, 0, 2, usage);
         if (!a.empty()) {
           // A single word passes the count check above, so `gate open` without a name is refused
           // here.
           if (a.size() != 2 || (a[0] != "open" && a[0] != "close")) throw ScriptError(std::string("usage: ") + usage);
           const FeatureGateInfo* g = FindFeatureGate(a[1]);
           if (!g) {
             std::vector<std::string> names;
             for (const auto& each : AllFeatureGates()) names.emplace_back(each.name);
             // Thrown before SetGateOpen, so an unknown name changes nothing.
             throw UnknownName("gate", a[1], names);
           }
           SetGateOpen(g->gate, a[0] == "open");
         }
         // Built after the change, so the answer already shows the new state.
         nlohmann::json j = nlohmann::json::object();
         for (const auto& g : AllFeatureGates()) j[g.name] = IsGateOpen(g.gate);
         out << DumpJson(j) << "\n";
       }});
}

}  // namespace pf
