// The action button: guarded mode setters, its three looks, the names and captions of every
// mode, the pictures of talk targets and shopkeepers, and the gate names.
#include <gtest/gtest.h>

#include <map>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "mc/HpGageMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/LevelGageMC.h"
#include "npc/NpcPlayerIn_002.h"
#include "support/HudWorld.h"

namespace {
using SM = StatusManager;

// A scene with a field number and a few things in reach.
class ReachScene : public KetteiBtnScene {
  public:
    int ketteiFieldNo() const override { return fieldNo; }
    KetteiTarget ketteiCharacter(int id) const override {
        // Counts the reads, which lets a test see whether a setter got past its guard. The counter
        // is mutable because this method is const.
        ++characterReads;
        auto it = characters.find(id);
        // An unknown id gives an empty target, so the modes that need no character work without an
        // entry.
        return it == characters.end() ? KetteiTarget{} : it->second;
    }
    KetteiTarget ketteiCheckObject(int id) const override {
        auto it = objects.find(id);
        return it == objects.end() ? KetteiTarget{} : it->second;
    }
    int fieldNo = SM::FIELD_KAITEI;
    std::map<int, KetteiTarget> characters;
    std::map<int, KetteiTarget> objects;
    mutable int characterReads = 0;
};

// The standing figure as drawn: the pictures of the person's own body, and of the harpoon when he
// carries one.
struct Drawn {
    std::shared_ptr<rt::BitmapData> body;
    std::shared_ptr<rt::BitmapData> mori;  // null: no harpoon drawn
};
// Finds the layers "body" and "mori" by name and takes the bitmap of their lowest child. A missing
// layer, an empty one or a child that is not a bitmap gives null, so a null harpoon stands for
// none drawn.
Drawn drawnFigure(const KetteiBtnMC& btn) {
    NpcPlayerIn_002& f = btn.figureClip();
    auto bitmapIn = [](rt::DisplayObjectContainer* layer) -> std::shared_ptr<rt::BitmapData> {
        if (!layer || layer->numChildren() == 0) return nullptr;
        auto* b = dynamic_cast<rt::Bitmap*>(layer->getChildAt(0));
        return b ? b->bitmapData() : nullptr;
    };
    return {bitmapIn(dynamic_cast<rt::DisplayObjectContainer*>(f.getChildByName("body"))),
            bitmapIn(dynamic_cast<rt::DisplayObjectContainer*>(f.getChildByName("mori")))};
}

class KetteiBtnMCTest : public hudtest::HudWorld {
  protected:
    void SetUp() override {
        HudWorld::SetUp();
        btn = make<KetteiBtnMC>("KetteiBtnMC");
        btn->setMainScene(scene);
    }
    std::string name() const { return btn->targetName().text(); }
    std::string caption() const { return btn->ketteiText().text(); }

    // Declared before the button, so it is destroyed after it. The button goes on reading this
    // scene: tests change its fields after setMainScene and expect the new values.
    ReachScene scene;
    std::shared_ptr<KetteiBtnMC> btn;
};

TEST_F(KetteiBtnMCTest, StartsDimmedAsHuntWithTheGauges) {
    EXPECT_EQ(btn->btnStat, KetteiBtnMC::STAT_NONE);
    EXPECT_EQ(caption(), "ハント");
    EXPECT_EQ(name(), "魚");
    EXPECT_DOUBLE_EQ(btn->alpha(), 0.5);
    EXPECT_TRUE(btn->huntStatus().visible());
    EXPECT_NE(btn->hpGageMC(), nullptr);
    EXPECT_NE(btn->levelGageMC(), nullptr);
    // While dimmed, the button's own area takes no taps, but the gauge's area does.
    EXPECT_FALSE(btn->tapArea().mouseEnabled());
    EXPECT_TRUE(btn->hpTapArea().mouseEnabled());
    EXPECT_FALSE(btn->targetElement().visible());
    EXPECT_FALSE(btn->targetElementFriend().visible());
}

// Every mode with its value, caption, name and look.
TEST_F(KetteiBtnMCTest, ModesShowTheirCaptionNameAndLook) {
    scene.characters[3] = {.npcStatus = SM::NPC_MOBU, .headNo = 2, .bodyNo = 5, .nameStr = "村人"};
    struct Case {
        const char* what;
        std::function<void(KetteiBtnMC&)> set;
        int stat;
        std::string caption, name;
        // True for the look with a target's name on its own background, false for the hunt look
        // with the gauges.
        bool target;
        double alpha;
        double moriScale;
    };
    const std::vector<Case> cases{
        {"talk", [](KetteiBtnMC& b) { b.setKaiwa(3); }, KetteiBtnMC::STAT_TALK, "話す", "村人", true, 1, 1},
        {"shop", [](KetteiBtnMC& b) { b.setTatemono(5, true); }, KetteiBtnMC::STAT_TALK, "ショップ",
         "ドラッグストア", true, 1, 1},
        {"building", [](KetteiBtnMC& b) { b.setTatemono(2); }, KetteiBtnMC::STAT_IN, "入る", "アコヤの家",
         true, 1, 1},
        {"gate", [](KetteiBtnMC& b) { b.setGate(1); }, KetteiBtnMC::STAT_IN, "入る", "土管", true, 1, 1},
        {"examine", [](KetteiBtnMC& b) { b.setCheckObj(4, "岩", "見る"); }, KetteiBtnMC::STAT_CHECK, "見る",
         "岩", true, 1, 1},
        {"chest", [](KetteiBtnMC& b) { b.setTakarabako(3); }, KetteiBtnMC::STAT_CHECK, "調べる", "宝箱", true,
         1, 1},
        {"hunt", [](KetteiBtnMC& b) { b.setHunt(); }, KetteiBtnMC::STAT_HUNT, "ハント", "お魚", false, 1,
         1.1},
        {"fixed", [](KetteiBtnMC& b) { b.setHuntKotei(); }, KetteiBtnMC::STAT_HUNT_KOTEI, "ハント", "お魚",
         false, 1, 1.1},
        {"tutorial", [](KetteiBtnMC& b) { b.setHuntTut(); }, KetteiBtnMC::STAT_HUNT_TUT, "ハント", "お魚",
         false, 1, 1.1},
        {"none", [](KetteiBtnMC& b) { b.setNone(); }, KetteiBtnMC::STAT_NONE, "ハント", "魚", false, 0.5, 1},
    };
    for (const Case& c : cases) {
        // From a look that differs, so each setter passes its guard.
        if (c.target)
            btn->setHunt();
        else
            btn->setTakarabako(99);
        // Hunt and target looks alternate here, so the checks below see both backgrounds and both
        // tap areas switch over, and not just keep an earlier value.
        c.set(*btn);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(btn->btnStat, c.stat);
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(name(), c.name);
        EXPECT_EQ(btn->targetName().visible(), c.target);
        EXPECT_EQ(btn->getChildByName("checkHaikei")->visible(), c.target);
        EXPECT_EQ(btn->getChildByName("huntHaikei")->visible(), !c.target);
        EXPECT_EQ(btn->huntStatus().visible(), !c.target);
        // The main area follows the opacity: it takes taps at 1 and not at the dimmed 0.5. The
        // gauge's area follows the look instead, so it is live in the hunt modes and in the dimmed
        // one.
        EXPECT_EQ(btn->tapArea().mouseEnabled(), c.alpha == 1);
        EXPECT_EQ(btn->hpTapArea().mouseEnabled(), !c.target);
        EXPECT_DOUBLE_EQ(btn->alpha(), c.alpha);
        if (!c.target) {
            // The three hunt modes enlarge the harpoon to 1.1 and the dimmed mode has it at 1, so
            // changing between them must set the scale both ways.
            EXPECT_DOUBLE_EQ(btn->moriMC().scaleX(), c.moriScale);
            EXPECT_DOUBLE_EQ(btn->moriMC().scaleY(), c.moriScale);
            EXPECT_FALSE(btn->targetElement().visible());
            EXPECT_FALSE(btn->targetElementFriend().visible());
        }
    }
}

TEST_F(KetteiBtnMCTest, ASetterWithTheTargetShownChangesNothing) {
    scene.characters[3] = {.npcStatus = SM::NPC_MOBU, .nameStr = "村人"};
    btn->setKaiwa(3);
    // Taken after the first call, which had to read the character to draw it.
    const int reads = scene.characterReads;
    // The story writes a boss's name; the same target on the next frames keeps it.
    btn->targetName().setText("ボス");
    for (int i = 0; i < 3; ++i) btn->setKaiwa(3);
    // The guard returns before the scene is asked, and that is why a name written from outside
    // survives the repeated calls.
    EXPECT_EQ(scene.characterReads, reads);
    EXPECT_EQ(name(), "ボス");
    btn->setNone();
    btn->targetName().setText("ボス");
    // The dimmed mode has the same guard: a second setNone leaves the written name alone.
    btn->setNone();
    EXPECT_EQ(name(), "ボス");
    // A setter past its guard rewrites it.
    btn->setHunt();
    EXPECT_EQ(name(), "お魚");
}

TEST_F(KetteiBtnMCTest, ReturningToAnEarlierTargetRedraws) {
    scene.characters[2] = {.npcStatus = SM::NPC_NAMED, .nameStr = "長老"};
    btn->setTakarabako(3);
    btn->setKaiwa(2);
    EXPECT_EQ(caption(), "話す");
    // Showing a person clears the chest's number. If it stayed at 3, the return to chest 3 below
    // would look like a repeated call and the button would go on showing the person.
    EXPECT_EQ(btn->takarabakoNoId, 0);
    btn->setTakarabako(3);
    EXPECT_EQ(caption(), "調べる");
    EXPECT_EQ(name(), "宝箱");
    EXPECT_EQ(btn->kaiwaId, 0);
    EXPECT_EQ(btn->takarabakoNoId, 3);
}

TEST_F(KetteiBtnMCTest, PeopleShowTheStandingFigureCompanionsAndFishAPictureCentred) {
    // The three statuses lead to three sources of pictures: a named person is drawn as a figure
    // with body and harpoon, a companion and a fish as a single picture.
    scene.characters[1] = {.npcStatus = SM::NPC_NAMED, .headNo = 7, .bodyNo = 8, .moriNo = 2, .nameStr = "a"};
    scene.characters[2] = {.npcStatus = SM::NPC_FRIEND, .friendNo = 1, .nameStr = "b"};
    scene.characters[3] = {.npcStatus = SM::NPC_FRIEND_FISH, .fishNo = 3, .nameStr = "c"};
    btn->setKaiwa(1);
    EXPECT_TRUE(btn->targetElement().visible());
    EXPECT_FALSE(btn->targetElementFriend().visible());
    BitmapDataMaster& bmp = *w.root->bitmapDataMaster;
    EXPECT_EQ(drawnFigure(*btn).body, bmp.getSoubiBodyNamed(8, 1)) << "the named person's own body";
    EXPECT_EQ(drawnFigure(*btn).mori, bmp.getSoubiMori(2)) << "and his own harpoon";
    // Both kinds use the same picture object, so going from one to the other also checks that it
    // is centred anew.
    for (int id : {2, 3}) {
        btn->setKaiwa(id);
        EXPECT_FALSE(btn->targetElement().visible());
        ASSERT_TRUE(btn->targetElementFriend().visible());
        const auto& image = btn->friendPicture().bitmapData();
        ASSERT_NE(image, nullptr) << id;
        // Half the width and height to the left and up puts the middle of the picture on the
        // holder's origin; a picture 40 wide sits at x = -20.
        EXPECT_DOUBLE_EQ(btn->friendPicture().x(), -image->width() / 2.0);
        EXPECT_DOUBLE_EQ(btn->friendPicture().y(), -image->height() / 2.0);
    }
    // The loop ended with character 3, so this is fish 3, looked up by the key that the table
    // gives for its number.
    EXPECT_EQ(btn->friendPicture().bitmapData(),
              w.root->bitmapDataMaster->getFishIcon(pro().dataTables.getFishDataFishKey(3)));
    // The picture object is swapped, never replaced.
    EXPECT_EQ(btn->targetElementFriend().numChildren(), 1);
}

// Two people of different looks are drawn with pictures of their own, and not with the button's
// own drawing: the button's picture of each differs where the figure stands.
TEST_F(KetteiBtnMCTest, TwoPeopleOfDifferentLooksAreDrawnEachInTheirOwnFigure) {
    scene.characters[1] = {.npcStatus = SM::NPC_MOBU, .headNo = 8, .bodyNo = 8, .nameStr = "おじいさん"};
    scene.characters[2] = {.npcStatus = SM::NPC_MOBU, .headNo = 11, .bodyNo = 11, .nameStr = "ポリスさん"};
    BitmapDataMaster& bmp = *w.root->bitmapDataMaster;
    // Draws the button with its origin in the middle of a 200 by 200 picture. The result is
    // returned because the next drawing puts another one in lastPng, and three are compared at the
    // end.
    auto picture = [&](const std::string& file) {
        writePng(file, *btn, 200, 200, 100, 100);
        return lastPng;
    };
    btn->setTakarabako(1);
    // The chest serves as the empty case: the same target look, but without a figure.
    const auto chest = picture("kettei-chest.png");
    btn->setKaiwa(1);
    EXPECT_EQ(drawnFigure(*btn).body, bmp.getSoubiBodyMob(8, 1));
    const auto first = picture("kettei-person-8.png");
    btn->setKaiwa(2);
    EXPECT_EQ(drawnFigure(*btn).body, bmp.getSoubiBodyMob(11, 1));
    const auto second = picture("kettei-person-11.png");
    // The comparison says something only if the two bodies come from different pictures to begin
    // with.
    ASSERT_NE(bmp.getSoubiBodyMob(8, 1), bmp.getSoubiBodyMob(11, 1));
    // The figure stands left of the caption: compare that part of the three pictures.
    auto differing = [](const rt::BitmapData& a, const rt::BitmapData& b) {
        // Counts the pixels that differ in the left 100 columns of all 200 rows, which leaves the
        // caption's half out.
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 100; ++x) n += a.getPixel(x, y) != b.getPixel(x, y);
        return n;
    };
    // 200 of the 20000 compared pixels are one in a hundred, enough to rule out a few stray edge
    // pixels.
    EXPECT_GT(differing(*first, *second), 200) << "two looks, two pictures";
    EXPECT_GT(differing(*first, *chest), 200) << "a person is drawn where a chest shows none";
    EXPECT_GT(differing(*second, *chest), 200);
}

TEST_F(KetteiBtnMCTest, Fish200ShowsTheDarkIconUntilKey92Ends) {
    scene.characters[4] = {.npcStatus = SM::NPC_FRIEND_FISH, .fishNo = 200};
    BitmapDataMaster& bmp = *w.root->bitmapDataMaster;
    for (int stat : {SM::EVENT_STAT_HASSEI, SM::EVENT_STAT_END}) {
        setEvent(92, stat);
        // Character 4 is shown in both rounds. Without the change to the dimmed mode, the second
        // setKaiwa would be stopped by the guard and keep the first icon.
        btn->setNone();
        btn->setKaiwa(4);
        // Before the end of event 92 the icon is that of key 9996; afterwards it is the one the
        // table gives for fish 200.
        const int key = stat == SM::EVENT_STAT_END ? pro().dataTables.getFishDataFishKey(200) : 9996;
        EXPECT_EQ(btn->friendPicture().bitmapData(), bmp.getFishIcon(key)) << stat;
    }
}

TEST_F(KetteiBtnMCTest, TheTablesNameComesBeforeTheCharactersOwn) {
    // Character 1 of field 1 has a name in the field-character table.
    const std::string tableName = pro().dataTables.getFieldCharacterDataCharacterName(1);
    // An empty name in the table would let the character's own through, and the case would not
    // test the order.
    ASSERT_FALSE(tableName.empty());
    scene.characters[1] = {.npcStatus = SM::NPC_MOBU, .nameStr = "own"};
    btn->setKaiwa(1);
    EXPECT_EQ(name(), tableName);
}

TEST_F(KetteiBtnMCTest, Shopkeepers) {
    struct Case {
        int field, building, keeper;
        bool shown;
    };
    // Event 83 is under way but not ended, which is the state in which the hunt shop of field 1
    // hides its keeper.
    setEvent(83, SM::EVENT_STAT_HASSEI);
    for (const Case& c :
         {Case{1, 4, KetteiBtnMC::SHOP_HUNT, false}, Case{1, 5, KetteiBtnMC::SHOP_DRUG, true},
          Case{8, 4, KetteiBtnMC::SHOP_HUNT, true}, Case{8, 3, KetteiBtnMC::SHOP_DRUG, true},
          Case{16, 8, KetteiBtnMC::SHOP_HUNT, true}, Case{16, 9, KetteiBtnMC::SHOP_DRUG, true},
          Case{26, 5, KetteiBtnMC::SHOP_HUNT, true}, Case{26, 6, KetteiBtnMC::SHOP_DRUG, true},
          Case{35, 2, KetteiBtnMC::SHOP_SAIHU, true}, Case{37, 1, KetteiBtnMC::SHOP_UROKO, true}}) {
        scene.fieldNo = c.field;
        // Clears the building number, so that the same number in another field counts as a new
        // target.
        btn->setNone();
        btn->setTatemono(c.building, true);
        SCOPED_TRACE(std::to_string(c.field) + "/" + std::to_string(c.building));
        EXPECT_EQ(btn->btnStat, KetteiBtnMC::STAT_TALK);
        // This holds for the hidden keeper as well: the figure is dressed first, and only its
        // visibility depends on the event.
        EXPECT_EQ(drawnFigure(*btn).body, w.root->bitmapDataMaster->getSoubiBodyMob(c.keeper, 1));
        EXPECT_EQ(drawnFigure(*btn).mori, nullptr) << "a shopkeeper carries no harpoon";
        EXPECT_EQ(btn->targetElement().visible(), c.shown);
        EXPECT_FALSE(btn->targetElementFriend().visible());
        // The action word depends on building and field together, so it is looked up with both.
        EXPECT_EQ(caption(), pro().dataTables.getFieldTatemonoDataDousa(c.building, c.field));
    }
    // The hunt shop of the first layer shows its keeper once key 83 has ended.
    setEvent(83, SM::EVENT_STAT_END);
    scene.fieldNo = 1;
    // The same shop was the first case above. Passing through the dimmed mode makes the button
    // look at the event again.
    btn->setNone();
    btn->setTatemono(4, true);
    EXPECT_TRUE(btn->targetElement().visible());
    // A building is no shop: no figure.
    btn->setTatemono(2);
    // The second argument was left out this time, and the keeper drawn just before must disappear.
    EXPECT_FALSE(btn->targetElement().visible());
}

TEST_F(KetteiBtnMCTest, GateNames) {
    struct Case {
        // The state given to event 112. It decides the name of gate 16 in field 1, which reads
        // "？？？" until the event has ended; the other rows leave it at 0.
        int field, gate, key112;
        const char *name, *caption;
    };
    for (const Case& c :
         {Case{8, 14, 0, "はしご", "のぼる"}, Case{1, 18, 0, "扉", "入る"}, Case{46, 1, 0, "扉", "入る"},
          Case{1, 16, SM::EVENT_STAT_HASSEI, "？？？", "ワープ"},
          Case{1, 16, SM::EVENT_STAT_END, "ウロコ研究所", "ワープ"}, Case{1, 1, 0, "土管", "入る"}}) {
        // The field is set in Pro and in the scene, so that both agree. It matters for the name:
        // gate 1 is a door in field 46 and a pipe in field 1.
        pro().moveSelectField(c.field, Pro::Position{});
        scene.fieldNo = c.field;
        setEvent(112, c.key112);
        btn->setNone();
        btn->setGate(c.gate);
        SCOPED_TRACE(std::to_string(c.field) + "/" + std::to_string(c.gate));
        EXPECT_EQ(btn->btnStat, KetteiBtnMC::STAT_IN);
        EXPECT_EQ(name(), c.name);
        EXPECT_EQ(caption(), c.caption);
        // A gate uses the target look but shows no figure.
        EXPECT_FALSE(btn->targetElement().visible());
    }
}

TEST_F(KetteiBtnMCTest, ExamineTakesTheCallersThenTheTablesThenTheObjectsOwnTexts) {
    // Object 1 of the first layer has a name in the table but no action name.
    scene.objects[1] = {.nameStr = "自分の名", .checkStr = "自分の動作"};
    // No texts are passed, so the name comes from the table, and the action, which the table
    // lacks, from the object itself.
    btn->setCheckObj(1);
    EXPECT_EQ(name(), pro().dataTables.getFieldCheckObjectDataObjectName(1));
    EXPECT_EQ(caption(), "自分の動作");
    // Both texts are passed here and win over the other two sources.
    btn->setCheckObj(2, "モリ", "拾う");
    EXPECT_EQ(name(), "モリ");
    EXPECT_EQ(caption(), "拾う");
    EXPECT_FALSE(btn->targetElement().visible());
    // Object 26 of the first layer shows the drug-store keeper.
    btn->setCheckObj(26);
    // An examined object usually has no figure, as object 2 above; this one brings its keeper
    // along.
    EXPECT_TRUE(btn->targetElement().visible());
    EXPECT_EQ(drawnFigure(*btn).body, w.root->bitmapDataMaster->getSoubiBodyMob(KetteiBtnMC::SHOP_DRUG, 1));
    // Without a table name the object's own.
    editTable("FieldCheckObjectData.txt", {{1, 4, ""}});
    // A new button is made after the change to the table, and it needs the scene set again. With
    // the name in the table blank, the last source is left.
    btn = make<KetteiBtnMC>("KetteiBtnMC");
    btn->setMainScene(scene);
    btn->setCheckObj(1);
    EXPECT_EQ(name(), "自分の名");
}

TEST_F(KetteiBtnMCTest, DecliningAGateDimsTheButtonAndRaisesTheFlag) {
    // The gate gives the button a number and a mode to lose, otherwise the checks below would hold
    // from the start.
    btn->setGate(1);
    btn->kaihouKakuninCancel();
    EXPECT_EQ(btn->btnStat, KetteiBtnMC::STAT_NONE);
    EXPECT_EQ(btn->kaihouKakuninCancelFlg, 1);
    // With the number cleared, the same gate can be offered again and will pass the guard.
    EXPECT_EQ(btn->tatemonoId, 0);
}

// Writes kettei_looks.png: the target look (talk), the hunt look and the dimmed none look.
TEST_F(KetteiBtnMCTest, LooksDraw) {
    scene.characters[3] = {.npcStatus = SM::NPC_MOBU, .nameStr = "村人"};
    // The three buttons share one parent so that a single picture shows them side by side.
    auto strip = std::make_shared<rt::Sprite>();
    std::vector<std::shared_ptr<KetteiBtnMC>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto b = rt::Library::current().createAs<KetteiBtnMC>("KetteiBtnMC");
        b->setMainScene(scene);
        // Origins at x = 100, 300 and 500 give each button a field 200 wide; the sample points
        // below are counted from these.
        b->setX(100 + 200 * i);
        b->setY(100);
        strip->addChild(b);
        buttons.push_back(b);
    }
    buttons[0]->setKaiwa(3);
    buttons[1]->setHunt();
    buttons[1]->hpGageMC()->setHp(100, 60);
    buttons[2]->hpGageMC()->setHp(100, 100);
    writePng("kettei_looks.png", *strip, 600, 200);
    // The target look is orange, the hunt look blue, the dimmed one a darker blue.
    const uint32_t talk = lastPng->getPixel(100 - 50, 100 - 40);
    // The red part sits in bits 16 to 23 and the blue part in the lowest eight, so more red than
    // blue stands for orange here and the reverse for blue.
    EXPECT_GT((talk >> 16) & 0xFF, talk & 0xFF);
    const uint32_t hunt = lastPng->getPixel(300 - 50, 100 - 40);
    EXPECT_GT(hunt & 0xFF, (hunt >> 16) & 0xFF);
    // Compares the same spot on the hunt button and the dimmed one, 50 left of and 40 above their
    // origins.
    EXPECT_GT(brightness(300 - 50, 60), brightness(500 - 50, 60));
}

}  // namespace
