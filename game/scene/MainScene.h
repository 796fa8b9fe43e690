#pragma once
// The scene of play: built for every change of field from the drawn clip "MainScene", it hosts
// the field named by the field table's tag, lays the header and footer over it, runs the one
// frame loop of play (tick, regeneration, effects, the battle start, the action button, the
// input bits, the dialogs), turns taps and the virtual pad into latched input bits and opens
// battles, conversations and gate unlocks. It also writes the game state in its frame while it
// is dirty, saves on suspension and asks before quitting on the back key.
//
// The scene lives in one source file per family, in game/scene/:
//   MainScene.cpp            construction, the lifecycle, the frame loop, input and the walk
//   MainSceneSlots.cpp       the one list of dialog slots, in the order the frame visits them
//   MainSceneBattle.cpp      the battle, its result, level-up and defeat; the gauges
//   MainSceneKaiwa.cpp       the conversation box and the starters of conversations
//   MainSceneKaihou.cpp      the gate unlocks: their confirmation and their show
//   MainSceneHud.cpp         the heads-up display: fades, toasts, objective guidance, header texts
//   MainSceneAreaName.cpp    the minimap's area label and the area's fish completion
//   MainSceneCollections.cpp the preserve, the recovery offer, the bag, the encyclopedia, the shops
//   MainScenePrizes.cpp      the bonus spots, the roulette and the chests
//   MainSceneQuests.cpp      the quest board, its redraw, a quest's detail and its clear
//   MainSceneMenus.cpp       the menus, the world map and its warp, notices, sharing, the terms
//   MainSceneGacha.cpp       the gacha machines
//   MainSceneKisekae.cpp     the licence card and dress-up
//   MainSceneHelp.cpp        the help viewer, the help index and the ending
//   MainSceneServices.cpp    the story's redirections, the badges, interstitials, item use,
//                            power-ups and the advert-or-ticket payment
//   MainSceneFirstSetup.cpp  the name entry and the first outfit of a new game
//   MainSceneBits.h          the few helpers the families share
// The scene's faces to others, one class each, are in game/scene/hosting/: MainSceneFieldScene
// (the field), MainSceneOpScene (the opening's clips), MainSceneStory (the story and the box),
// MainSceneMap (the world map), MainSceneCollection, MainSceneRewards and MainSceneSetup (the
// collection, reward and first set-up dialogs). The field's side of the exchange is
// field/MainSceneField.h.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Pop/PopHost.h"
#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "lib/EasingAnimHelper.h"
#include "mc/CurrentLocationMC.h"
#include "mc/KetteiBtnMC.h"
#include "system/IFScene.h"

class BackKeyMsgPop;
class CollectionScene;
class BasePop;
class BattleLosePop;
class BattlePop;
class BattleResultPop;
class EndingPop;
class EventController;
class FirstSetupKakuninPop;
class FirstSetupPop;
class FirstSoubiKakuninPop;
class FirstSoubiPop;
class HelpIchiranPop;
class HelpPop;
class KaihouEnsyutuPop;
class KaihouKakuninPop;
class KaiwaBoxPop;
class KisekaePop;
class KisekaeScene;
class LicensePop;
class GachaPop;
class GachaItemGetPop;
class GachaMiraclePop;
class GachaKisekaeGetPop;
class GachaKisekaeRewordPop;
class GachaKisekaeResultPop;
class LevelUpPop;
class LineAtPop;
class MenuHaveTicketPop;
class MenuPop;
class MenuSonotaPop;
class NoAdPop;
class ReviewPop;
class SharePop;
class SkipTicketSyoukaiPop;
class WatchPicPop;
class WorldMapKakuninPop;
class WorldMapPop;
class EncountAntenMC;
class FadeMC;
class HpGageMC;
class HpKaihukuPop;
class IkesuIppaiPop;
class IkesuNarabikaePop;
class IkesuPop;
class IkesuSalePop;
class ItemPop;
class ItemShopKakuninPop;
class ItemShopMoriKakuninPop;
class ItemShopPop;
class ItemUsePop;
class MainSceneCollection;
class ItemGetTutiMC;
class LevelGageMC;
class MainSceneField;
class MainSceneFieldScene;
class MapDispMC;
class MainSceneMap;
class MainSceneSetup;
class MainSceneRewards;
class MainSceneStory;
class QuestClearPop;
class QuestPop;
class QuestResetPop;
class QuestRoulettePop;
class QuestShosaiPop;
class QuestRouletteSyousaiPop;
class RouletteHoshuGetPop;
class TakarabakoKakuninPop;
class TakarabakoPop;
class TakarabakoSyousaiPop;
class TeikiBonusMoneyPop;
class TeikiBonusPearlPop;
class RiyouKiyakuPop;
class Pro;
class StatusManager;
class UsingItemDispMC;
class ZissekiTutiMC;
class ZukanPop;
class ZukanSyousaiPop;

class MainScene : public IFScene, public KetteiBtnScene, public CurrentLocationScene {
  public:
    // Input bits (buttonFlg).
    static constexpr int BIT_DOWN = 1, BIT_UP = 2, BIT_MOVE = 4, BIT_OUT = 8, BIT_KETTEI = 16, BIT_IKESU = 32,
                         BIT_HP = 64, BIT_ITEM = 256, BIT_ZUKAN = 512, BIT_LICENSE = 1024, BIT_MENU = 2048,
                         BIT_MAP = 4096, BIT_GUIDE = 8192, BIT_QUEST = 16384, BIT_GACHA = 32768;
    // Action-button modes read by the input chain.
    static constexpr int STAT_HUNT = 4, STAT_HUNT_TUT = 6;
    static constexpr double AWA_CENTER_X = 116.3, AWA_CENTER_Y = 626.45, AWA_LEFT_X = -523.7,
                            AWA_LEFT_Y = 626.45, AWA_RIGHT_X = 756.3, AWA_RIGHT_Y = 626.45;
    static constexpr std::array<double, 6> usingElemenPosVec{516.7, 577.4, 637.2, 697.5, 758.2, 818};
    static constexpr double PAD_DEAD_ZONE = 5;
    static constexpr int ENCOUNT_COOL_TIME = 24;

    MainScene();
    ~MainScene() override;
    // The library symbols a scene built now places: the layout of the field the game state
    // names, the scene's own layout and the pad.
    static std::vector<std::string> librarySymbols();

    // The scene protocol.
    void _start() override;
    void play_loop(rt::Event& e) override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;
    void onBackKey() override;
    bool checkZiseekiTutiEnabled() const;

    // Starters.
    void battleStart(int enemyIndexTemp);
    void battleStartSp(int enemyIndexTemp);
    void battleStartBoss(int bossNoTemp);
    void battleStartLoseEvent();
    void hpKaihukuPopStart();
    // The footer's preserve and bag buttons and the header's encyclopedia button.
    void ikesuPopStart();
    void zukanPopStart();
    // The notice of a full preserve, in place of a hunt.
    void ikesuIppaiPopStart();
    void kaiwaStart(int kaiwaIdTemp, std::function<void()> kaiwaEndFunction = {}, int patternNashiFlg = 0);
    void kaiwaStartCheck(int kaiwaIdTemp, std::function<void()> kaiwaEndFunction = {},
                         int patternNashiFlg = 0);
    void kaiwaStartStory(int kaiwaIdTemp, std::function<void()> kaiwaEndFunction = {});
    void kaiwaStartQuest(int orderNoTemp, std::function<void()> kaiwaEndFunction = {});
    // The conversation id for an order slot: the hand-over (scenario + 1) when the slot's need is
    // met, the reminder (scenario) when not, 0 for an unknown kind or errand category.
    int questKaiwaId(int orderNoTemp) const;
    void kaihouKakuninStart(int lockNoIdxTemp, int lockNoTemp);
    // The minimap's two-line area label and the area's fish completion in the header.
    void setAreaName() override;
    // A first catch of a fish of this area adds plusNum to the known count shown.
    void updateAreaCompNum(int plusNum, int enemyNoTemp);
    // Whether the fish stands in one of the current area's two appearance lists.
    bool checkFishInArea(int enemyNoTemp);
    int taisyouSousuNum = 0;  // different fish of the area
    int taisyouWatchNum = 0;  // of them, those the encyclopedia knows

    // Encounter and tap switches.
    void tapEnabled(bool enabledTemp);
    void stopEncount();
    void restartEncount();

    // The walk.
    void moveField();

    // Fades: at most one at a time; a request while one exists is dropped with its callbacks, and
    // a kind other than black (1) or white (2) is refused. The end callback (or whoever covered
    // the screen) releases the fade with releaseFade.
    void fadeStart(int fadeType, int chukanTimeTemp, std::function<void()> chukanCallBack = {},
                   std::function<void()> endCallBack = {});
    void fadeOutStart(int fadeType, std::function<void()> chukanCallBack = {}, int layerTemp = 0);
    void fadeOutStartFirst(int fadeType, int layerTemp = 0);
    void fadeInStart(int fadeType, std::function<void()> endCallBack = {});
    // A quick white flash; the story hands its shutter end step.
    void fadeStartShutter(std::function<void()> endShutterCallBack = {});
    void releaseFade();
    // The chest in reach, offered by the action button.
    void openTakarabako(int takarabakoNoTemp);
    void closetakarabako(int takarabakoNoTemp);
    // A toast that grants pearls or scales as it slides in; hold 1 keeps it shown.
    void itemGetTutiStart(int kind, int count, int hold = 0);

    // Objective guidance: the first occurred story event's text, pins, arrow and minimap icons.
    void nextEvent(bool SEFlg = true);
    void checkMokutekiPinFish(int eventKey);

    // What the action button reads of the scene.
    int ketteiFieldNo() const override { return currentFieldNo; }
    KetteiTarget ketteiCharacter(int kaiwaId) const override;
    KetteiTarget ketteiCheckObject(int checkObjectId) const override;

    // Links.
    std::shared_ptr<MainSceneField> fieldMC;
    int currentFieldNo = 0;
    std::shared_ptr<rt::MovieClip> layout;  // the drawn clip "MainScene"

    // Placed children.
    std::shared_ptr<rt::DisplayObject> fieldDummy, effectFilterMC;
    std::shared_ptr<rt::DisplayObjectContainer> fieldMCDummy, particleDummy, popDummyUnderHeader, popDummy,
        popDummy2, backGroundMC, effectHikariMC, itemTojoEnsyutuMC, currentLocationMC, headerMC, footerMC;
    std::shared_ptr<ItemGetTutiMC> itemGetTutiMC;
    std::shared_ptr<ZissekiTutiMC> zissekiTutiMC;
    std::shared_ptr<rt::MovieClip> effectAwaCenterMC, effectAwaLeftMC, effectAwaRightMC, effectAwaCenter2MC,
        effectAwaLeft2MC, effectAwaRight2MC;
    std::shared_ptr<rt::DisplayObjectContainer> zukanMihonBtn, passportMihonBtn, questMihonBtn, gachaMihonBtn,
        huntMihonBtn, mapYajirushi;
    // Header.
    std::shared_ptr<rt::DisplayObjectContainer> menuBtn, gameBtn, licenseBtn, zukanBtn, questBtn, questTuchi,
        gachaBtn, gachaTuchi, completeTextMC, urokoHeaderMC, mokutekiMC, guideDispBtn;
    std::shared_ptr<MapDispMC> mapDispMC;
    std::array<std::shared_ptr<UsingItemDispMC>, 6> usingItemDisp;  // bait … sell price
    std::shared_ptr<rt::DisplayObject> completeText, moneyText, daiyaText;
    // Footer.
    std::shared_ptr<KetteiBtnMC> ketteiBtn;
    std::shared_ptr<HpGageMC> hpGageMC;
    std::shared_ptr<LevelGageMC> levelGageMC;
    std::shared_ptr<rt::DisplayObjectContainer> ikesuBtn, itemBtn;
    std::shared_ptr<rt::MovieClip> tutHuntyajirushiMC;
    int ketteiBtnStat = 0;  // the action button's mode (btnStat)

    // Created.
    std::shared_ptr<rt::MovieClip> yubiPadMC;
    std::shared_ptr<rt::DisplayObject> opMC;
    std::shared_ptr<FadeMC> fadeMC;
    std::shared_ptr<EncountAntenMC> encountAntenMC;
    std::shared_ptr<rt::MovieClip> mokutekiPinMC, mokutekiPin2MC, mokutekiPin3MC;
    std::array<std::shared_ptr<rt::MovieClip>, 6> effectParticleVec;
    EasingAnimHelper itemEasingAnimHelper;              // the power-up clip's descent
    std::function<void()> itemEnsyutucallBackFunction;  // run when the power-up clip has faded

    // Dialog slots; MainSceneSlots.cpp gives the order the frame visits them in.
    std::shared_ptr<BattlePop> battlePop;
    std::shared_ptr<BattleResultPop> battleResultPop;
    std::shared_ptr<LevelUpPop> levelUpPop;
    std::shared_ptr<BattleLosePop> battleLosePop;
    std::shared_ptr<KaiwaBoxPop> kaiwaBoxPop;
    std::shared_ptr<KaihouKakuninPop> kaihouKakuninPop;
    std::shared_ptr<KaihouEnsyutuPop> kaihouEnsyutuPop;
    // Where the field and the diver stood before an unlock show (the camera comes back there).
    rt::Point ensyutumaeFieldPoint, ensyutumaePlayerPoint;
    std::shared_ptr<IkesuPop> ikesuPop;
    std::shared_ptr<IkesuSalePop> ikesuSalePop;
    std::shared_ptr<IkesuNarabikaePop> ikesuNarabikaePop;
    std::shared_ptr<HpKaihukuPop> hpKaihukuPop;
    std::shared_ptr<ItemPop> itemPop;
    std::shared_ptr<ItemUsePop> itemUsePop;
    std::shared_ptr<ZukanPop> zukanPop;
    std::shared_ptr<ZukanSyousaiPop> zukanSyousaiPop;
    std::shared_ptr<ItemShopPop> itemShopPop;
    std::shared_ptr<ItemShopKakuninPop> itemShopKakuninPop;
    std::shared_ptr<ItemShopMoriKakuninPop> itemShopMoriKakuninPop;
    std::shared_ptr<IkesuIppaiPop> ikesuIppaiPop;
    std::shared_ptr<FirstSetupPop> firstSetupPop;
    std::shared_ptr<FirstSetupKakuninPop> firstSetupKakuninPop;
    std::shared_ptr<FirstSoubiPop> firstSoubiPop;
    std::shared_ptr<FirstSoubiKakuninPop> firstSoubiKakuninPop;
    std::shared_ptr<ReviewPop> reviewPop;
    std::shared_ptr<NoAdPop> noAdPop;
    std::shared_ptr<SharePop> sharePop;
    std::shared_ptr<MenuPop> menuPop;
    std::shared_ptr<MenuSonotaPop> menuSonotaPop;
    std::shared_ptr<MenuHaveTicketPop> menuHaveTiketPop;
    std::shared_ptr<LineAtPop> lineAtPop;
    std::shared_ptr<WorldMapPop> worldMapPop;
    std::shared_ptr<WorldMapKakuninPop> worldMapKakuninPop;
    std::shared_ptr<WatchPicPop> watchPicPop;
    std::shared_ptr<SkipTicketSyoukaiPop> skipTicketSyoukaiPop;
    std::shared_ptr<TeikiBonusPearlPop> teikiBonusPearlPop;
    std::shared_ptr<TeikiBonusMoneyPop> teikiBonusMoneyPop;
    std::shared_ptr<QuestPop> questPop;
    std::shared_ptr<QuestResetPop> questResetPop;
    std::shared_ptr<QuestShosaiPop> questShosaiPop;
    std::shared_ptr<QuestClearPop> questClearPop;
    std::shared_ptr<QuestRoulettePop> questRoulettePop;
    std::shared_ptr<QuestRouletteSyousaiPop> questRouletteSyousaiPop;
    std::shared_ptr<RouletteHoshuGetPop> rouletteHoshuGetPop;
    std::shared_ptr<TakarabakoPop> takarabakoPop;
    std::shared_ptr<TakarabakoKakuninPop> takarabakoKakuninPop;
    std::shared_ptr<TakarabakoSyousaiPop> takarabakoSyousaiPop;
    std::shared_ptr<HelpPop> helpPop;
    std::shared_ptr<HelpIchiranPop> helpIchiranPop;
    std::shared_ptr<EndingPop> endingPop;
    // The licence card, dress-up and the two gacha machines.
    std::shared_ptr<LicensePop> licensePop;
    std::shared_ptr<KisekaePop> kisekaePop;
    std::shared_ptr<GachaPop> gachaPop;
    std::shared_ptr<GachaKisekaeResultPop> gachaKisekaeResultPop;
    std::shared_ptr<GachaMiraclePop> gachaMiraclePop;
    std::shared_ptr<GachaItemGetPop> gachaItemGetPop;
    std::shared_ptr<GachaKisekaeGetPop> gachaKisekaeGetPop;
    std::shared_ptr<GachaKisekaeRewordPop> gachaKisekaeRewordPop;
    // Where the gacha draws take their random numbers (min to max, both included); empty: the
    // game's own generator.
    std::function<int(int, int)> gachaRandom;
    std::shared_ptr<RiyouKiyakuPop> riyouKiyakuPop;
    std::shared_ptr<BackKeyMsgPop> backKeyMsgPop;

    // The story controller of this scene, and the scene as the story and the box see it.
    std::unique_ptr<MainSceneStory> story;
    std::unique_ptr<EventController> eventController;

    // Visits every dialog slot once, in order (the end of the frame loop).
    void pollDialogs() { pops_.poll(); }
    // Openers of the dialogs.
    void openLevelUpPop(int levelUp);
    void itemPopStart(int mode);
    void openSharePop(int tag, bool rectanVisible, int no);
    void openNoAdPop(bool rectanVisible);
    void openHelpPop(int category);
    // Shows the player's life on the hit-point gauge and the level on the level gauge.
    void refreshGauges();

    // Where a boss victory or a story state makes this scene play out; run by the construction
    // before the field is read. The redirection taken (1 to 14 in the order tested), 0 for none.
    int checkBossAfterEvent();
    bool checkCurrentKaitei() const;
    // Whether order-quest slot 1 to 3 can be handed in now.
    bool questClearCheck(int orderQuestNo) const;
    // Stacks the running item timers under the header and sets the quest and gacha badges.
    void tuchiCheck();
    void setTsutiDisp(bool shown);
    void seHeaderFooterEnabled(bool enabled);
    void urokoWarpStart();
    // Moves the header up and the footer down by the tall screen's offset.
    void adjustUI();
    void startSkipTicketSyoukai();
    // An interstitial at a moment of play: 120 s after the last and once story key 10 has ended.
    void showInterNow(const std::string& eventName);
    void resetInterInterval();
    // Items confirmed in the item-use dialog, applied once its show has ended.
    void endItemEnsyutuCallbackFunction();
    void useItemBenri(int itemNoTemp);
    void useItemKaihuku(int itemNoTemp);
    void useItemTaisetsu(int itemNoTemp);
    // The power-up shows (2 or 5 minutes); the timer starts when the show has faded.
    void powerUpMamoriStart(int minute);
    void powerUpTuriunStart(int minute);
    void powerUpTakarabakoStart(int minute);
    void powerUpSellStart(int minute);

    // Openers of the dialogs of the story, the field and the other dialogs.
    void helpStart(int categoryNoTemp, bool allReadFlg = false, int endFuncFlg = 0);
    void tutHelpendFunc();
    void helpIchiranStart();
    void shopStart(int shopNoTemp);
    void shopBuyKakuninStart(int syopSyubetsuTemp, int itemNoTemp, int howToBuyTemp);
    void tutIkesuStart();
    void getStampStart(int stampNoTemp);
    // The licence card, unless one is open (0: the card; 1 to 6: the award of that boss stamp).
    bool openLicensePop(int stampNoTemp = 0);
    // The gacha screen on page 1 or 2, unless one is open.
    bool openGachaPop(int kisekaeOpenFlg = 0);
    void openQuestPopFirst();
    void openQuestPop();
    void openWatchPic(int picNo);
    void questSyousaiStart(int index);
    void questClearStart(int orderQuestTemp, int tutorialFlg = 0);
    void questRouletteStart();
    void questHousyuGetStart(int kakuteNoTemp, int hoshuNum, int queHoshuFlg = 0);
    void EndingStart();
    void takarabakoPopStart(int goldFlg = 0, int takarabakoNoTemp = 1);
    void kiyakuStart(int kiyakuSyubetsu);
    void openTeikiBonusPearlPop(int bonusNoTemp);
    void closeTeikiBonusPearlPop(int bonusNoTemp);
    void openTeikiBonusMoneyPop(int bonusNoTemp);
    void closeTeikiBonusMoneyPop(int bonusNoTemp);
    void openTakarabakoPop(int takarabakoNoTemp);
    void closeTakarabakoPop(int takarabakoNoTemp);
    void openGachaKisekaeStart();
    void setGachaYudou();
    void openFirstSoubiPop();
    // The name entry of a new game, above the opening clip.
    void openFirstSetupPop();
    // The menu (input bit 2048) and the world map (input bit 4096, the fish and quest details).
    bool openMenuPop();
    bool openWorldMapPop();
    // The review request, once after story event key 17.
    void openReviewPop();
    void gachaNormalStart(int miracleFlg = 0);
    void gachaKisekaeStart(int useTicketFlg);
    void reloadLevelDisp();
    void reloadQuestDisp();
    void urokoHeaderDisp(bool shown);
    void urokoShopTut();
    void endOpSetup();
    // The world map's warp icon: the confirmation of the warp point's area row.
    void openWorldMapKakunin(int warpPointNo);
    void openHaveTicketPop();
    void refreshCurrency();

    // Input, flags and counters.
    int buttonFlg = 0;
    int moveFlg = 0;
    int tapEnabledFlg = 0;
    int battleStartFlg = 0;
    int encountEnemyNo = 0;
    int encountEnemyIndex = 0;
    int reCreateFlg = 0;
    int bossFlg = 0;
    int loseEventFlg = 0;
    int encountCoolTimeCnt = 0;
    int notEncountTimeFlg = 0;
    int ieksuAnimFlg = 0;
    int playTimeCnt = 0;
    int playTimeHouchiSave = 0;
    std::array<int, 3> awaFadeCnt{};  // centre, left, right
    std::array<int, 3> awaFadeFlg{};
    int particleFlg = 0;
    std::array<int, 3> particleCntVec{};  // centre, right, left
    std::array<int, 3> particleFlgVec{};
    int itemTojoEnsyutuChuStat = 0;
    int delayCnt = 0;
    int urokoWarpFlg = 0;

    int frameCount() const { return frames_; }

    // What the reward dialogs ask of the scene (hosting/MainSceneRewards.cpp).
    std::unique_ptr<MainSceneRewards> rewards;

  private:
    friend class MainSceneStory;
    friend class MainSceneSetup;
    friend class MainSceneRewards;
    // The dialog slots, added in the order the frame visits them (MainSceneSlots.cpp); each
    // family's file adds its own.
    void addPopSlots();
    void addBattleSlots();
    void addKaiwaBoxSlot();
    void addKaihouSlots();
    void addPreserveSlots();
    void addSetupSlots();
    void addItemAndZukanSlots();
    void addNoticeSlots();
    void addLicenseSlot();
    void addBonusSlots();
    void addMenuAndMapSlots();
    void addHelpSlot();
    void addShopSlots();
    void addKisekaeSlot();
    void addQuestSlots();
    void addRouletteSlots();
    void addChestSlots();
    void addGachaSlots();
    void addEndingSlot();
    void addIkesuIppaiSlot();
    void addHelpIchiranSlot();
    void addWatchPicSlot();
    void addKiyakuSlot();
    void addSkipTicketSlot();
    void addBackKeySlot();
    // The scene as the collection dialogs see it (MainSceneCollections.cpp).
    CollectionScene* collectionScene();
    std::unique_ptr<MainSceneCollection> collection_;
    void questRedraw();
    // The video bit (ticket false) or the ticket bit of a paying dialog the scene pays for, by the
    // one advert-or-ticket rule (Pop/AdOrTicket.h): `untappable` are the buttons that take no
    // taps while the video plays, the state the dialog chose at opening (`adBtnStatus`) names
    // the ticket kind, and noTicket runs when that kind has run out meanwhile. The dialogs that
    // pay for themselves (recovery, defeat, bonus spots, gold chest) follow the same rule.
    template <class P>
    void adOrTicket(std::shared_ptr<P>& slot, bool ticket, const std::string& placement,
                    std::vector<std::shared_ptr<rt::DisplayObject>> untappable, std::function<void()> reward,
                    bool resetsInterval, std::function<void()> noTicket = {}) {
        if (!slot) return;
        payByAdOrTicket(*slot, slot->adBtnStatus, ticket, placement, std::move(untappable), std::move(reward),
                        resetsInterval, std::move(noTicket));
    }
    void payByAdOrTicket(BasePop& pop, int state, bool ticket, const std::string& placement,
                         std::vector<std::shared_ptr<rt::DisplayObject>> untappable,
                         std::function<void()> reward, bool resetsInterval, std::function<void()> noTicket);
    std::shared_ptr<KisekaeScene> kisekaeScene_;
    void restoreHudAfterUnderHeader();
    void kaihouYes(KaihouKakuninPop& confirm);
    void kaihouShowStep(KaihouEnsyutuPop& show);
    void restoreFieldMusic();
    void warpTo(WorldMapKakuninPop& confirm);
    // The scene as the first set-up dialogs and the world map see it (hosting/).
    std::unique_ptr<MainSceneSetup> setup_;
    std::unique_ptr<MainSceneMap> map_;
    // The scene as its field sees it, handed to the field when the field is built.
    std::unique_ptr<MainSceneFieldScene> fieldScene_;
    // The drop-in show of a power-up; at its end `setTimer` runs (the timer of kind for minutes
    // when none is given).
    void powerUpStart(int kind, int minute, std::function<void()> setTimer = {});
    std::string battleBackgroundName() const;
    void build();
    void bindHandlers();
    void tick();
    void effects();
    void powerUpShow();
    void battleSequence();
    void chooseAction();
    void input();
    void openBattle();
    void hideHeaderButtonsForPreserve();
    void kaiwaOpen(int id, std::function<void()> end, int mode, int orderNo, int patternNashiFlg,
                   bool stopEncounters = true);
    void listen(bool on);
    // Creates the fade beneath a marker, unless one exists or the kind is unknown.
    FadeMC* newFade(int fadeType, const std::shared_ptr<rt::DisplayObjectContainer>& marker);
    rt::Point buttonPoint;
    rt::Point standardButtonPoint;
    std::array<int, 2> haikeiCell_{};  // the cell last handed to the background (x, y)

    PopHost pops_;
    // Callbacks handed to dialogs and adverts reach nothing once the scene is gone.
    rt::Liveness alive_;
    bool listening_ = false;
    int frames_ = 0;
};
