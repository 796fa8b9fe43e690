/*
 * Binds the character classes to their symbols and builds their look and name. Most classes only
 * pass a symbol and a name to one of two shared bases: one fixes the name at construction, the
 * other chooses it from the state of a story event. The harpoon sage stands apart, with its own
 * setUpElement.
 */
#include "npc/NpcCast.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

// The header's macros pass each class's own name as its symbol, so the string here has to match
// the class name exactly. A class added there needs its line here too.
RT_BIND_CLASS(NpcHakase_001, "NpcHakase_001");
RT_BIND_CLASS(NpcPolice_003, "NpcPolice_003");
RT_BIND_CLASS(NpcAkoya_004, "NpcAkoya_004");
RT_BIND_CLASS(NpcKaizoku_009, "NpcKaizoku_009");
RT_BIND_CLASS(NpcKaizoku02_010, "NpcKaizoku02_010");
RT_BIND_CLASS(NpcHuguoji_015, "NpcHuguoji_015");
RT_BIND_CLASS(NpcSio_016, "NpcSio_016");
RT_BIND_CLASS(NpcTetora_017, "NpcTetora_017");
RT_BIND_CLASS(NpcUmi_018, "NpcUmi_018");
RT_BIND_CLASS(NpcMasso_021, "NpcMasso_021");
RT_BIND_CLASS(NpcAkoya2_022, "NpcAkoya2_022");
RT_BIND_CLASS(named_ebiten_024, "named_ebiten_024");
RT_BIND_CLASS(named_ebi_025, "named_ebi_025");
RT_BIND_CLASS(named_tako_026, "named_tako_026");
RT_BIND_CLASS(named_takoten_027, "named_takoten_027");
RT_BIND_CLASS(NpcTakara_005, "NpcTakara_005");
RT_BIND_CLASS(NpcGonan_006, "NpcGonan_006");
RT_BIND_CLASS(NpcYonnan_008, "NpcYonnan_008");
RT_BIND_CLASS(NpcMiru_011, "NpcMiru_011");
RT_BIND_CLASS(NpcTubu_012, "NpcTubu_012");
RT_BIND_CLASS(NpcSanjo_013, "NpcSanjo_013");
RT_BIND_CLASS(NpcChonan_014, "NpcChonan_014");
RT_BIND_CLASS(NpcMeito_019, "NpcMeito_019");
RT_BIND_CLASS(NpcMeito2_020, "NpcMeito2_020");
RT_BIND_CLASS(mobu_001, "mobu_001");
RT_BIND_CLASS(mobu_002, "mobu_002");
RT_BIND_CLASS(mobu_003, "mobu_003");
RT_BIND_CLASS(mobu_004, "mobu_004");
RT_BIND_CLASS(mobu_005, "mobu_005");
RT_BIND_CLASS(mobu_006, "mobu_006");
RT_BIND_CLASS(mobu_007, "mobu_007");
RT_BIND_CLASS(mobu_008, "mobu_008");
RT_BIND_CLASS(mobu_009, "mobu_009");
RT_BIND_CLASS(mobu_010, "mobu_010");
RT_BIND_CLASS(mobu_011, "mobu_011");
RT_BIND_CLASS(mobu_012, "mobu_012");
RT_BIND_CLASS(mobu_013, "mobu_013");
RT_BIND_CLASS(mobu_014, "mobu_014");
RT_BIND_CLASS(mobu_015, "mobu_015");
RT_BIND_CLASS(mobu_016, "mobu_016");
RT_BIND_CLASS(mobu_017, "mobu_017");
RT_BIND_CLASS(mobu_018, "mobu_018");
RT_BIND_CLASS(mobu_019, "mobu_019");
RT_BIND_CLASS(mobu_020, "mobu_020");
RT_BIND_CLASS(mobu_021, "mobu_021");
RT_BIND_CLASS(mobu_022, "mobu_022");
RT_BIND_CLASS(mobu_023, "mobu_023");
RT_BIND_CLASS(mobu_024, "mobu_024");
RT_BIND_CLASS(mobu_025, "mobu_025");
RT_BIND_CLASS(mobu_026, "mobu_026");
RT_BIND_CLASS(mobu_027, "mobu_027");
RT_BIND_CLASS(mobu_028, "mobu_028");
RT_BIND_CLASS(mobu_029, "mobu_029");
RT_BIND_CLASS(mobu_030, "mobu_030");
RT_BIND_CLASS(mobu_031, "mobu_031");
RT_BIND_CLASS(mobu_032, "mobu_032");
RT_BIND_CLASS(mobu_033, "mobu_033");
RT_BIND_CLASS(mobu_034, "mobu_034");
RT_BIND_CLASS(mobu_035, "mobu_035");
RT_BIND_CLASS(mobu_036, "mobu_036");
RT_BIND_CLASS(mobu_037, "mobu_037");
RT_BIND_CLASS(mobu_038, "mobu_038");
RT_BIND_CLASS(mobu_039, "mobu_039");
// The numbering has gaps from here on: 040, 042, 043 and 046 have no class, so names cannot be
// built by counting.
RT_BIND_CLASS(mobu_041, "mobu_041");
RT_BIND_CLASS(mobu_044, "mobu_044");
RT_BIND_CLASS(mobu_045, "mobu_045");
RT_BIND_CLASS(mobu_047, "mobu_047");
RT_BIND_CLASS(mobu_048, "mobu_048");
RT_BIND_CLASS(NpcMoriSen_007, "NpcMoriSen_007");

NpcCastBase::NpcCastBase(std::string_view symbolName, std::string_view displayName) : NpcMCBase(symbolName) {
    // During construction a virtual call reaches no further than the class being built. An
    // override of setUpElement in a class derived from this one would not run here.
    setUpElement();
    nameStr = std::string(displayName);
}

// The name and key are stored before the body runs because nameReload reads both.
NpcRevealBase::NpcRevealBase(std::string_view symbolName, std::string_view name, int eventKey)
    : NpcMCBase(symbolName), revealedName(name), revealKey(eventKey) {
    setUpElement();
    nameReload();
    changeNameFlg = 1;
}

void NpcRevealBase::nameReload() {
    const StatusManager& sm = Main::root().pro->statusManager;
    const bool ended = sm.getEventStat(revealKey) == StatusManager::EVENT_STAT_END;
    nameStr = ended ? revealedName : "???";
}

NpcMoriSen_007::NpcMoriSen_007() : NpcMCBase("NpcMoriSen_007") {
    // Called from this class's own constructor, so the override below is the one that runs; that
    // is why the class derives directly from NpcMCBase rather than going through NpcCastBase.
    setUpElement();
    nameStr = "モリ仙人";
}

void NpcMoriSen_007::setUpElement() {
    // Head and body still follow headNo and bodyNo; only the harpoon number is a constant, drawn
    // in the sprite's "mori" layer.
    setElement(headNo, bodyNo, layer("head"), layer("body"), 1, layer("mori"));
}
