/*
 * Gives the examinable objects their names and starting looks, largely by reading StatusManager
 * through Main::root() while they are being built. That means the root and its status data must
 * exist before one of these objects is created. Looks and names chosen in a constructor do not
 * follow later changes in the status; a caller has to use methods such as dispNashi or getPopechi
 * for that. Only the crowd groups do work on each step, in play_loop.
 */
#include "check/CheckObjects.h"

#include <vector>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/PlayerMC.h"
#include "npc/NpcMCBase.h"

RT_BIND_CLASS(check_map_00_gacha, "check_map_00_gacha");
RT_BIND_CLASS(map_00_daikon, "map_00_daikon");
RT_BIND_CLASS(map_00_morigold, "map_00_morigold");
RT_BIND_CLASS(map_2_syudan, "map_2_syudan");
RT_BIND_CLASS(map_Sensuikan, "map_Sensuikan");
RT_BIND_CLASS(map_ataranai_check, "map_ataranai_check");
RT_BIND_CLASS(map_atari_check, "map_atari_check");
RT_BIND_CLASS(map_check_masin, "map_check_masin");
RT_BIND_CLASS(map_check_noroi, "map_check_noroi");
RT_BIND_CLASS(map_densetsu, "map_densetsu");
RT_BIND_CLASS(map_furniture_bed_03, "map_furniture_bed_03");
RT_BIND_CLASS(map_furniture_bed_03_b, "map_furniture_bed_03_b");
RT_BIND_CLASS(map_furniture_book_03, "map_furniture_book_03");
RT_BIND_CLASS(map_furniture_bookshelf_01, "map_furniture_bookshelf_01");
RT_BIND_CLASS(map_furniture_bookshelf_02, "map_furniture_bookshelf_02");
RT_BIND_CLASS(map_item_takaramono_14, "map_item_takaramono_14");
RT_BIND_CLASS(map_item_takaramono_15, "map_item_takaramono_15");
RT_BIND_CLASS(map_jinja, "map_jinja");
RT_BIND_CLASS(map_kanban_01, "map_kanban_01");
RT_BIND_CLASS(map_kanban_02, "map_kanban_02");
RT_BIND_CLASS(map_monument_02, "map_monument_02");
RT_BIND_CLASS(map_monument_02_b, "map_monument_02_b");
RT_BIND_CLASS(map_monument_02_c, "map_monument_02_c");
RT_BIND_CLASS(map_popechi_6, "map_popechi_6");
RT_BIND_CLASS(map_soncho_bed, "map_soncho_bed");
RT_BIND_CLASS(map_takarabako_gold_kara, "map_takarabako_gold_kara");
RT_BIND_CLASS(map_takarabako_kara, "map_takarabako_kara");
RT_BIND_CLASS(map_tosenbo, "map_tosenbo");
RT_BIND_CLASS(map_tosenbo_wakame, "map_tosenbo_wakame");
RT_BIND_CLASS(map_tree, "map_tree");
RT_BIND_CLASS(map_tree_b, "map_tree_b");
RT_BIND_CLASS(map_tukodome, "map_tukodome");
RT_BIND_CLASS(map_tukodome_02, "map_tukodome_02");
RT_BIND_CLASS(map_turibito_01, "map_turibito_01");
RT_BIND_CLASS(map_turibito_02, "map_turibito_02");
RT_BIND_CLASS(map_turibito_03, "map_turibito_03");
RT_BIND_CLASS(map_turibito_04, "map_turibito_04");
RT_BIND_CLASS(map_turibito_05, "map_turibito_05");
RT_BIND_CLASS(map_turibito_06, "map_turibito_06");
RT_BIND_CLASS(map_turibito_07, "map_turibito_07");
RT_BIND_CLASS(map_warppoint, "map_warppoint");
RT_BIND_CLASS(map_zihanki, "map_zihanki");
RT_BIND_CLASS(map_check_zizou_01, "map_check_zizou_01");
RT_BIND_CLASS(map_check_zizou_02, "map_check_zizou_02");
RT_BIND_CLASS(map_check_zizou_03, "map_check_zizou_03");
RT_BIND_CLASS(map_check_zizou_04, "map_check_zizou_04");
RT_BIND_CLASS(map_check_mob_01, "map_check_mob_01");
RT_BIND_CLASS(map_check_mob_02, "map_check_mob_02");
RT_BIND_CLASS(effect_particle_anime_4, "effect_particle_anime_4");
RT_BIND_CLASS(map_turi_esa_01, "map_turi_esa_01");
RT_BIND_CLASS(map_turizao_01_b, "map_turizao_01_b");
RT_BIND_CLASS(map_nushi_1, "map_nushi_1");
RT_BIND_CLASS(map_shop_taore, "map_shop_taore");
RT_BIND_CLASS(map_gomi, "map_gomi");
RT_BIND_CLASS(map_gomi_02, "map_gomi_02");

namespace {
using SM = StatusManager;
constexpr int KEY_TAKARAMONO_BACK = 110;  // the story takes the four statues' treasures back

bool eventEnded(const StatusManager& sm, int key) {
    return sm.getEventStat(key) == SM::EVENT_STAT_END;
}

// An index past the end reads as 0, so a status vector shorter than expected counts as "not
// obtained" instead of being read out of bounds.
int entry(const std::vector<int>& v, std::size_t i) {
    return i < v.size() ? v[i] : 0;
}
}  // namespace

CheckZizouBase::CheckZizouBase(std::string_view symbolName, int item)
    : CheckMCBase(symbolName), itemNo(item) {
    nameStr = "おじぞうさん";
    const StatusManager& sm = Main::root().pro->statusManager;
    // The statue is empty if its item count is above zero or if the story event that takes the
    // treasures back has ended. For map_check_zizou_01 the count is entry 20. The test runs once,
    // so handing over the treasure later needs a call to dispNashi.
    if (entry(sm.getItem4Vec, static_cast<std::size_t>(itemNo)) > 0 || eventEnded(sm, KEY_TAKARAMONO_BACK))
        dispNashi();
    else
        dispAri();
}

CheckMobBase::CheckMobBase(std::string_view symbolName, std::initializer_list<Hop> hops, int resetFps)
    : CheckMCBase(symbolName), resetFps_(resetFps) {
    nameStr = "--";
    // hops_ has room for three entries, so a group may list at most three hops.
    for (const auto& h : hops) hops_[hopCount_++] = h;
    for (int n = 1; n <= 3; ++n) {
        if (auto* f = figure(n)) {
            f->placedInField();
            f->changeVectorUe();
        }
    }
    // Figure 2 opens the show with two hops at count 0. This happens at construction only; the
    // later cycles use just the hop table.
    if (auto* f = figure(2)) f->motion().setAnimJump(f->sharedSelf(), 2, 3);
}

NpcMCBase* CheckMobBase::figure(int n) const {
    // Gives null when the child is missing or is not an NpcMCBase, and the callers here check for
    // that.
    return dynamic_cast<NpcMCBase*>(getChildByName("character_" + std::to_string(n)));
}

void CheckMobBase::play_loop() {
    // A hidden group stops counting and its figures get no step, so it resumes where it left off
    // when shown again.
    if (!visible()) return;
    const int fps = Main::root().fps;
    ++animCnt;
    // The table holds multiples of the frame rate. At 30 frames per second, map_check_mob_01 hops
    // figure 1 at count 30, figure 3 at 60 and figure 2 at 90, then returns to 0 at count 120.
    if (animCnt >= resetFps_ * fps) {
        animCnt = 0;
    } else {
        for (int i = 0; i < hopCount_; ++i) {
            if (animCnt != hops_[i].atFps * fps) continue;
            if (auto* f = figure(hops_[i].figure)) f->motion().setAnimJump(f->sharedSelf(), hops_[i].hops, 3);
            // At most one hop starts per step; if two entries shared a count, the first in the
            // table would win.
            break;
        }
    }
    // The figures are stepped on the reset step too, so their own motion does not pause when the
    // count returns to 0.
    for (int n = 1; n <= 3; ++n)
        if (auto* f = figure(n)) f->play_loop();
}

map_check_mob_01::map_check_mob_01()
    : CheckMobBase("map_check_mob_01", {{1, 1, 1}, {2, 3, 2}, {3, 2, 2}}, 4) {}
map_check_mob_02::map_check_mob_02()
    : CheckMobBase("map_check_mob_02", {{1, 2, 2}, {3, 1, 2}, {5, 3, 3}}, 6) {}

effect_particle_anime_4::effect_particle_anime_4() : CheckMCBase("effect_particle_anime_4") {
    nameStr = "hikari";
    // Each sparkle draws its own starting frame so that neighbours do not twinkle together. One
    // that starts at 40 plays on to 52, jumps to 2 and from then on runs the full loop; frame 1 is
    // left out.
    startFrame = Tutility::getRandom(rt::Runtime::current().random(), 2, 48);
    addFrameScript(52, [this] { gotoAndPlay(2); });
    gotoAndPlay(startFrame);
}

map_turi_esa_01::map_turi_esa_01() : CheckMCBase("map_turi_esa_01") {
    nameStr = "釣り餌";
    // Gives the bait a definite look at once. The choice depends on name(), so it has to be made
    // again if the name is set after construction.
    placedInField();
}

void map_turi_esa_01::placedInField() {
    const StatusManager& sm = Main::root().pro->statusManager;
    // The creature shows only when both conditions hold: it has not been collected, and this bait
    // is the one named checkObject_28. Every other bait shows plain.
    if (entry(sm.collectPopechiFlgVec, 1) == 1 || name() != "checkObject_28")
        showOneOf("esa", "popechi");
    else
        showOneOf("popechi", "esa");
}

void map_turi_esa_01::getPopechi() {
    // Unlike placedInField, this does not test the name, so it suits only the bait that carries
    // the creature. The collected flag must be set before the call, or the creature stays in view.
    if (entry(Main::root().pro->statusManager.collectPopechiFlgVec, 1) == 1)
        showOneOf("esa", "popechi");
    else
        showOneOf("popechi", "esa");
}

map_turizao_01_b::map_turizao_01_b() : CheckMCBase("map_turizao_01_b") {
    nameStr = "釣り竿";
    // Rests on frame 1, at the surface on frame 72 and back at the bait on its last frame.
    addFrameScript(1, [this] { stop(); });
    // A clip of 72 frames or fewer gets no separate surface stop; with exactly 72, the last-frame
    // script below covers it.
    if (totalFrames() > TURARE_SURFACE_FRAME) addFrameScript(TURARE_SURFACE_FRAME, [this] { stop(); });
    addFrameScript(totalFrames(), [this] { stop(); });
    // Holds the rod still from the start, before any frame script has had a chance to run.
    stop();
    if (auto* holder = getChildByName("player")) {
        holder->setVisible(false);
        if (auto* c = holder->asContainer())
            if (auto* diver = dynamic_cast<PlayerMC*>(c->getChildByName("_in"))) diver->changeVectorTaiki();
        // Comes after the pose change, so that anything the change set playing is stopped as well.
        // The diver on the line stays hidden and still until the holder is used.
        Tutility::_stopAllMovieClips(*holder);
    }
}

map_nushi_1::map_nushi_1() : CheckMCBase("map_nushi_1") {
    const auto& boss = Main::root().pro->statusManager.bossStatVec;
    nameStr = entry(boss, 1) == SM::BOSS_STAT_TAIKI ? "???" : "カジキ";
    checkStr = "話す";
    hanteiMode_ = HANTEI_MODE_HURE;
}

map_shop_taore::map_shop_taore() : CheckMCBase("map_shop_taore") {
    nameStr = "店員";
}

NpcMCBase* map_shop_taore::in() const {
    // Null when the clip has no "_in" child or it is of another class, so callers must check.
    return dynamic_cast<NpcMCBase*>(getChildByName("_in"));
}

CheckGomiBase::CheckGomiBase(std::string_view symbolName) : CheckMCBase(symbolName) {
    nameStr = "ゴミ";
    // Makes setPropertyInfo leave nonCheck_ alone. Until setNonCheck is called the value is 0.
    gomiFlg = 1;
}
