#pragma once
// The examinable objects. Most only bring their drawing and a name; the roadside statues show
// whether they still hold their treasure, the crowd groups hop in turn, the sparkle twinkles out
// of step, the bait may carry a creature, the rod clip stands still until the field plays it,
// the master fish is named by the first shrine boss, the rubbish keeps the flag its field sets.
#include <initializer_list>
#include <string>
#include <string_view>

#include "check/CheckMCBase.h"

class NpcMCBase;

class CheckPlain : public CheckMCBase {
  public:
    CheckPlain(std::string_view symbolName, std::string_view name) : CheckMCBase(symbolName) {
        nameStr = std::string(name);
    }
};

#define VELMORA_CHECK(Name, name)           \
    class Name : public CheckPlain {        \
      public:                               \
        Name() : CheckPlain(#Name, name) {} \
    }

VELMORA_CHECK(check_map_00_gacha, "カプセルマシーン");
VELMORA_CHECK(map_00_daikon, "だいこん");
VELMORA_CHECK(map_00_morigold, "金のモリ");
VELMORA_CHECK(map_2_syudan, "???");
VELMORA_CHECK(map_Sensuikan, "潜水艦");
VELMORA_CHECK(map_ataranai_check, "");
VELMORA_CHECK(map_atari_check, "");
VELMORA_CHECK(map_check_masin, "???");
VELMORA_CHECK(map_check_noroi, "のろいのモリ");
VELMORA_CHECK(map_densetsu, "伝説の剣");
VELMORA_CHECK(map_furniture_bed_03, "ベッド");
VELMORA_CHECK(map_furniture_bed_03_b, "タカラ");
VELMORA_CHECK(map_furniture_book_03, "本");
VELMORA_CHECK(map_furniture_bookshelf_01, "本棚");
VELMORA_CHECK(map_furniture_bookshelf_02, "本棚");
VELMORA_CHECK(map_item_takaramono_14, "リュック");
VELMORA_CHECK(map_item_takaramono_15, "エメラルワカメ");
VELMORA_CHECK(map_jinja, "神社");
VELMORA_CHECK(map_kanban_01, "看板");
VELMORA_CHECK(map_kanban_02, "看板");
VELMORA_CHECK(map_monument_02, "ハート岩");
VELMORA_CHECK(map_monument_02_b, "変な岩");
VELMORA_CHECK(map_monument_02_c, "岩場");
VELMORA_CHECK(map_popechi_6, "???");
VELMORA_CHECK(map_soncho_bed, "");
VELMORA_CHECK(map_takarabako_gold_kara, "からっぽ");
VELMORA_CHECK(map_takarabako_kara, "からっぽ");
VELMORA_CHECK(map_tosenbo, "ポリス通せんぼ");
VELMORA_CHECK(map_tosenbo_wakame, "通せんぼ");
VELMORA_CHECK(map_tree, "クリスマスワカメ");
VELMORA_CHECK(map_tree_b, "クリスマスワカメ");
VELMORA_CHECK(map_tukodome, "通行止め");
VELMORA_CHECK(map_tukodome_02, "扉");
VELMORA_CHECK(map_turibito_01, "釣り人");
VELMORA_CHECK(map_turibito_02, "釣り人");
VELMORA_CHECK(map_turibito_03, "釣り人");
VELMORA_CHECK(map_turibito_04, "釣り人");
VELMORA_CHECK(map_turibito_05, "釣り人");
VELMORA_CHECK(map_turibito_06, "釣り人");
VELMORA_CHECK(map_turibito_07, "釣り人とぶた");
VELMORA_CHECK(map_warppoint, "石像");
VELMORA_CHECK(map_zihanki, "自販機");

// A roadside statue: `ari` while it holds its treasure, `nashi` once given or taken back.
class CheckZizouBase : public CheckMCBase {
  public:
    CheckZizouBase(std::string_view symbolName, int itemNo);
    void dispAri() { showOneOf("ari", "nashi"); }
    void dispNashi() { showOneOf("nashi", "ari"); }
    int itemNo;
};
#define VELMORA_ZIZOU(Name, item)               \
    class Name : public CheckZizouBase {        \
      public:                                   \
        Name() : CheckZizouBase(#Name, item) {} \
    }
VELMORA_ZIZOU(map_check_zizou_01, 20);
VELMORA_ZIZOU(map_check_zizou_02, 21);
VELMORA_ZIZOU(map_check_zizou_03, 22);
VELMORA_ZIZOU(map_check_zizou_04, 23);

// Three townspeople seen from behind who hop in turn while the group is visible.
class CheckMobBase : public CheckMCBase {
  public:
    // A hop of one figure at a step count, as multiples of the frame rate.
    struct Hop {
        int atFps;
        int figure;
        int hops;
    };
    CheckMobBase(std::string_view symbolName, std::initializer_list<Hop> hops, int resetFps);
    void play_loop() override;
    NpcMCBase* figure(int n) const;
    int animCnt = 0;

  private:
    Hop hops_[3]{};
    int hopCount_ = 0;
    int resetFps_;
};
class map_check_mob_01 : public CheckMobBase {
  public:
    map_check_mob_01();
};
class map_check_mob_02 : public CheckMobBase {
  public:
    map_check_mob_02();
};

// The sparkle: a glitter loop of frames 2 to 52 that starts on a frame of its own.
class effect_particle_anime_4 : public CheckMCBase {
  public:
    effect_particle_anime_4();
    int startFrame = 0;
};

// A bait on the seabed; the one placed as checkObject_28 carries the first creature until found.
class map_turi_esa_01 : public CheckMCBase {
  public:
    map_turi_esa_01();
    void placedInField() override;
    void getPopechi();
};

// The fishing rod the field plays when the diver is caught on its line.
class map_turizao_01_b : public CheckMCBase {
  public:
    static constexpr int TURARE_SURFACE_FRAME = 72;
    map_turizao_01_b();
};

// The master fish, named once the first shrine boss has left its idle state.
class map_nushi_1 : public CheckMCBase {
  public:
    map_nushi_1();
};

// The drugstore clerk lying on the road, the crowd figure mobu_044 inside.
class map_shop_taore : public CheckMCBase {
  public:
    map_shop_taore();
    NpcMCBase* in() const;
};

// Rubbish on the seabed: its field alone decides whether it can be picked up.
class CheckGomiBase : public CheckMCBase {
  public:
    explicit CheckGomiBase(std::string_view symbolName);
};
class map_gomi : public CheckGomiBase {
  public:
    map_gomi() : CheckGomiBase("map_gomi") {}
};
class map_gomi_02 : public CheckGomiBase {
  public:
    map_gomi_02() : CheckGomiBase("map_gomi_02") {}
};
