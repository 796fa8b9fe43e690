#pragma once
// The cast of the fields: the named characters of the story, the townspeople and the four sea
// creatures of the secret room. Each class is its drawn clip and a name; the figure is the human
// base. Nine names stay "???" until a story event has ended; the harpoon sage always holds
// harpoon 1. The submarine and the display figure live in files of their own.
#include <string>
#include <string_view>

#include "npc/NpcMCBase.h"

// A character that only builds its look from its sprite and the row, and carries a name.
class NpcCastBase : public NpcMCBase {
  public:
    NpcCastBase(std::string_view symbolName, std::string_view displayName);
};

// A character whose name shows only once the story event of its key has ended.
class NpcRevealBase : public NpcMCBase {
  public:
    NpcRevealBase(std::string_view symbolName, std::string_view revealedName, int eventKey);
    void nameReload() override;
    std::string revealedName;
    int revealKey;
};

#define VELMORA_CAST(Name, displayName)             \
    class Name : public NpcCastBase {               \
      public:                                       \
        Name() : NpcCastBase(#Name, displayName) {} \
    }

#define VELMORA_REVEAL(Name, revealedName, key)             \
    class Name : public NpcRevealBase {                     \
      public:                                               \
        Name() : NpcRevealBase(#Name, revealedName, key) {} \
    }

VELMORA_CAST(NpcHakase_001, "おさかな博士");
VELMORA_CAST(NpcPolice_003, "ポリスメン");
VELMORA_CAST(NpcAkoya_004, "アコヤ町長");
VELMORA_CAST(NpcKaizoku_009, "カイゾク団員");
VELMORA_CAST(NpcKaizoku02_010, "カイゾク団員");
VELMORA_CAST(NpcHuguoji_015, "フグおじ");
VELMORA_CAST(NpcSio_016, "シオ");
VELMORA_CAST(NpcTetora_017, "テトラ");
VELMORA_CAST(NpcUmi_018, "ウミ");
VELMORA_CAST(NpcMasso_021, "マッソー");
VELMORA_CAST(NpcAkoya2_022, "アコヤ町長");
VELMORA_CAST(named_ebiten_024, "えび天");
VELMORA_CAST(named_ebi_025, "えび");
VELMORA_CAST(named_tako_026, "たこ");
VELMORA_CAST(named_takoten_027, "たこ天");

VELMORA_REVEAL(NpcTakara_005, "タカラ", 20);
VELMORA_REVEAL(NpcGonan_006, "四男", 18);
VELMORA_REVEAL(NpcYonnan_008, "三男", 32);
VELMORA_REVEAL(NpcMiru_011, "ミル", 51);
VELMORA_REVEAL(NpcTubu_012, "ツブ", 48);
VELMORA_REVEAL(NpcSanjo_013, "次女", 52);
VELMORA_REVEAL(NpcChonan_014, "長男", 76);
VELMORA_REVEAL(NpcMeito_019, "メイト", 116);
VELMORA_REVEAL(NpcMeito2_020, "凍ったメイト", 69);

VELMORA_CAST(mobu_001, "女の子");
VELMORA_CAST(mobu_002, "男の子");
VELMORA_CAST(mobu_003, "お姉さん");
VELMORA_CAST(mobu_004, "お兄さん");
VELMORA_CAST(mobu_005, "おばさん");
VELMORA_CAST(mobu_006, "おじさん");
VELMORA_CAST(mobu_007, "おばあさん");
VELMORA_CAST(mobu_008, "おじいさん");
VELMORA_CAST(mobu_009, "原住民のかた");
VELMORA_CAST(mobu_010, "ポリスさん");
VELMORA_CAST(mobu_011, "ポリスさん");
VELMORA_CAST(mobu_012, "女の子");
VELMORA_CAST(mobu_013, "男の子");
VELMORA_CAST(mobu_014, "お姉さん");
VELMORA_CAST(mobu_015, "お兄さん");
VELMORA_CAST(mobu_016, "おばさん");
VELMORA_CAST(mobu_017, "おじさん");
VELMORA_CAST(mobu_018, "おばあさん");
VELMORA_CAST(mobu_019, "おじいさん");
VELMORA_CAST(mobu_020, "原住民のかた");
VELMORA_CAST(mobu_021, "女の子");
VELMORA_CAST(mobu_022, "男の子");
VELMORA_CAST(mobu_023, "お姉さん");
VELMORA_CAST(mobu_024, "お兄さん");
VELMORA_CAST(mobu_025, "おばさん");
VELMORA_CAST(mobu_026, "おじさん");
VELMORA_CAST(mobu_027, "おばあさん");
VELMORA_CAST(mobu_028, "おじいさん");
VELMORA_CAST(mobu_029, "女の子");
VELMORA_CAST(mobu_030, "男の子");
VELMORA_CAST(mobu_031, "お姉さん");
VELMORA_CAST(mobu_032, "お兄さん");
VELMORA_CAST(mobu_033, "おばさん");
VELMORA_CAST(mobu_034, "おじさん");
VELMORA_CAST(mobu_035, "おばあさん");
VELMORA_CAST(mobu_036, "おじいさん");
VELMORA_CAST(mobu_037, "店員");
VELMORA_CAST(mobu_038, "サンタさん");
VELMORA_CAST(mobu_039, "人魚さん");
VELMORA_CAST(mobu_041, "研究員");
VELMORA_CAST(mobu_044, "ドラッグストア");
VELMORA_CAST(mobu_045, "人魚さん");
VELMORA_CAST(mobu_047, "占い師");
VELMORA_CAST(mobu_048, "占い師");

// The harpoon sage: harpoon 1 whatever the row says.
class NpcMoriSen_007 : public NpcMCBase {
  public:
    NpcMoriSen_007();

  protected:
    void setUpElement() override;
};
