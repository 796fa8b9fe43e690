#pragma once
// The conversation box: plays one conversation of one of the four conversation tables row by
// row. Each row shows its speaker's name and face and types its text, or runs its action tag;
// a tap completes the typing or advances, and the row after the conversation's last ends it,
// calling the opener's end callback while the box is still open, before it closes.
//
// Rows are read through one accessor per column that dispatches on the source; the story
// source reads the table of the story stage in force at each access.
//
// Index of the sources:
//   KaiwaBoxPop.cpp              opening, the rows and their reading, typing, taps, choices,
//                                the figures' moves and faces, the plain action tags, the end
//   KaiwaBoxPopEvents.cpp        the "event_" tags that hand over to the scene and its clips,
//                                the heads-up samples, payments, harpoons and key doors
//   KaiwaBoxPopBranchTags.cpp    the tags that branch on what the diver holds, owns or has seen,
//                                and the gifts and the cursed or legendary harpoons
//   KaiwaBoxPopStagingTags.cpp   the tags of single staged scenes of the story
//   KaiwaBoxPopTutorialTags.cpp  the tutorials' tags and their waits
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Pop/BasePop.h"
#include "Pop/KaiwaTags.h"
#include "engine/geom/Geom.h"

class EasingAnimHelper;
class KaiwaBoxMC;
class KaiwaBoxOwner;
class KaiwaPictureMC;
class TextWrite;
class Tables;
namespace rt {
class DisplayObject;
}

class KaiwaBoxPop : public BasePop {
  public:
    // Conversation sources.
    static constexpr int KAIWA_MOBU = 1;
    static constexpr int KAIWA_STORY = 2;
    static constexpr int KAIWA_CHECK = 3;
    static constexpr int KAIWA_QUEST = 4;

    // Input bits.
    static constexpr int BTN_NEXT = 1;
    static constexpr int BTN_CHOICES_1 = 2;
    static constexpr int BTN_CHOICES_2 = 4;

    // States of storyStat (the waits and hand-offs beyond these are stepped by their own rules).
    static constexpr int STAT_START = 1;
    static constexpr int STAT_TAIKI = 2;
    static constexpr int STAT_DELAY = 3;
    static constexpr int STAT_CHOICES_MAE = 4;
    static constexpr int STAT_CHOICES = 5;
    static constexpr int STAT_MOVE_CAMERA = 6;
    static constexpr int STAT_MOVE_CAMERA_BACK = 7;
    static constexpr int STAT_KAITEN_DRUM = 8;
    static constexpr int STAT_START_FADE = 9;
    static constexpr int STAT_KAITEN_CLEAR = 10;
    static constexpr int STAT_MOVE_SYORI = 11;
    static constexpr int STAT_MOVE_CAMERA_RESET = 12;
    static constexpr int STAT_CHOICES_ATO = 13;
    static constexpr int STAT_LOCATION_DISP = 14;
    static constexpr int STAT_START_FADE_OUT = 15;
    static constexpr int STAT_START_FADE_IN = 16;
    static constexpr int STAT_CHARA_FADE_DISP = 17;
    static constexpr int STAT_CHARA_FADE_HIDE = 18;
    // The hand-offs and timed waits of the "event_" tags.
    static constexpr int STAT_EVENT_SAME_TOJO = 101;
    static constexpr int STAT_EVENT_SENSUI_TUTUKU = 102;
    static constexpr int STAT_EVENT_UMI_MIERU = 103;
    static constexpr int STAT_EVENT_UMI_MODORU = 104;
    static constexpr int STAT_EVENT_SOUBI_POP = 105;     // waiting for the first outfit to be chosen
    static constexpr int STAT_EVENT_SOUBI_CHANGE = 106;  // the second figure spins into it
    static constexpr int SOUBI_KAITEN_CNT = 60;
    // The opening's and the tutorials' waits: the encyclopedia gift's spin, the hunt-button
    // sample's two box fades, the help pages opened for a tutorial.
    static constexpr int STAT_EVENT_GET_ZUKAN = 107;
    static constexpr int GET_ZUKAN_KAITEN_CNT = 42;
    static constexpr int STAT_EVENT_OP_END = 108;
    static constexpr int STAT_EVENT_MORIGET = 109;
    static constexpr int STAT_EVENT_MORIGET_2 = 110;
    // The rod scenes: the view eases up to the surface, then back down with a short wait after.
    static constexpr int STAT_EVENT_TURARE = 111;
    static constexpr int STAT_EVENT_MODORI = 112;
    static constexpr int TURARE_FRAMES = 72;
    static constexpr double TURARE_PIXELS = 1000;
    static constexpr int STAT_EVENT_TUT_IKESU = 113;
    static constexpr int STAT_EVENT_AKOYA_POLICE_TOJO = 117;
    static constexpr int STAT_EVENT_POLICE_TAIJO = 120;
    static constexpr int STAT_EVENT_NUSHI_STAMP = 129;
    static constexpr int STAT_EVENT_UROKO_WARP = 133;
    static constexpr int STAT_EVENT_ENDING = 134;
    static constexpr int STAT_EVENT_TUT_UROKO = 135;
    static constexpr int STAT_EVENT_TUT_AREA = 136;
    static constexpr int STAT_EVENT_TUT_ITEM = 137;
    static constexpr int STAT_EVENT_TUT_QUE2 = 138;
    static constexpr int STAT_EVENT_CHOICES_URAROJI_MAE = 139;
    static constexpr int STAT_EVENT_CHOICES_URAROJI = 140;
    static constexpr int STAT_EVENT_CHOICES_URAROJI_ATO = 141;
    static constexpr int STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE = 142;
    static constexpr int STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE_2 = 143;
    static constexpr double TUT_HUNTBTN_BOX_RISE = 320;
    static constexpr int STAT_EVENT_BUY_MORI_UROKO = 144;
    static constexpr int STAT_EVENT_MORIGET_GOLD = 145;
    static constexpr int STAT_END = 999;

    // The one list of tags (Pop/KaiwaTags.h) is put together from these, one per family:
    // the flow of a conversation and the figures' poses, hops and moves (KaiwaBoxPopFlowTags.cpp); the
    // screen fades, objects, falls, harpoon and text size (KaiwaBoxPopScreenTags.cpp); the camera
    // and the figures' fades (KaiwaBoxPopCameraTags.cpp); the hand-offs, payments and key doors
    // (KaiwaBoxPopEvents.cpp); the tutorials (KaiwaBoxPopTutorialTags.cpp); the staged story
    // scenes (KaiwaBoxPopStagingTags.cpp); the branches and grants (KaiwaBoxPopBranchTags.cpp).
    static void listFlowTags(std::vector<KaiwaTag>& out);
    static void listFigureTags(std::vector<KaiwaTag>& out);
    static void listScreenTags(std::vector<KaiwaTag>& out);
    static void listCameraTags(std::vector<KaiwaTag>& out);
    static void listEventTags(std::vector<KaiwaTag>& out);
    static void listTutorialTags(std::vector<KaiwaTag>& out);
    static void listStagingTags(std::vector<KaiwaTag>& out);
    static void listBranchTags(std::vector<KaiwaTag>& out);

    // ---- Staged story scenes: the arrest and release, the treasure house, the shrines and the
    // gate, the cook's costume, fixed placements, the companion's return and the submarine's
    // farewell (KaiwaBoxPopStagingTags.cpp). ----
    static constexpr int STAT_EVENT_AKOYA_ATOZUSARI = 114;
    static constexpr int STAT_EVENT_AKOYA_ZYUWAKI = 115;
    static constexpr int STAT_EVENT_AKOYA_ZYUWAKI_END = 116;
    static constexpr int STAT_EVENT_AKOYA_TAIHO = 118;
    static constexpr int STAT_EVENT_SYAKUHOU = 119;
    static constexpr int STAT_EVENT_TAKARA_YUKU = 121;
    static constexpr int STAT_EVENT_TAKARA_YUKU_2 = 122;
    static constexpr int STAT_EVENT_HOKORA_OPEN = 123;
    static constexpr int STAT_EVENT_TAKARA_TOJO = 124;
    static constexpr int STAT_EVENT_TAKARA_TOJO_END = 125;
    static constexpr int STAT_EVENT_PAPA_TOJO = 126;
    static constexpr int STAT_EVENT_TAKARA_TAIJO = 127;
    static constexpr int STAT_EVENT_PAPA_TAIJO = 128;
    static constexpr int STAT_EVENT_CHANGE_RYOURININ = 130;
    static constexpr int STAT_EVENT_END_RYOURININ = 131;
    static constexpr int STAT_EVENT_BAIBAI_2 = 132;
    // The field's glide to the boss's lair and the submarine's departure.
    static constexpr double NUSI_CAMERA_X = -5490.1;
    static constexpr double NUSI_CAMERA_Y = -2408.65 + 50;
    static constexpr int NUSI_CAMERA_FRAMES = 24;
    static constexpr double BAIBAI_PIXELS = 600;
    static constexpr int BAIBAI_FRAMES = 120;
    // The end of the submarine's move: the farewell's wait ends.
    void eventBaibai2MoveEndFunction();
    // The submarine's own tween on its way out.
    std::unique_ptr<EasingAnimHelper> baibaiEasingHelper;
    // The first row of this conversation labelled storyNo, whatever its pattern.
    void jumpToAnyPattern(int storyNo);

    // ---- The camera: the field clip's position, which the box's one field tween eases for the
    // camera tags, the glide to the lair and the rod scenes (KaiwaBoxPopCameraTags.cpp). ----
    // The camera point a field point (x, y) is brought to on the screen.
    static constexpr double CENTER_X = 320;
    static constexpr double CENTER_Y = 530;
    static constexpr int MOVE_CAMERA_RESET_FRAMES = 12;
    // Eases the field clip from `from` to `to` over `frames` frames along the curve `kind` (an
    // EasingAnimHelper kind); its end step sets moveStat to 1 (moveCameraEndFunction).
    void fieldTweenStart(const rt::Point& from, const rt::Point& to, int frames, int kind);
    // The end step of the box's camera tweens.
    void moveCameraEndFunction() { moveStat = 1; }
    // The field clip's position now.
    rt::Point fieldPosition() const;
    std::unique_ptr<EasingAnimHelper> fieldEasingHelper;
    // 0 while a camera tween runs, 1 once it has ended, 2 in the frames after it.
    int moveStat = 0;
    rt::Point moveCameraPoint;      // the target of the last camera tween
    rt::Point moveCameraBackPoint;  // where "move_camera_first" (and the rod's lift) started
    int moveCameraSpeedTime = 0;
    // The figures of a figure fade (list numbers as written) and the one whose opacity ends it.
    std::vector<std::string> charaFadeTaisyou;
    std::weak_ptr<rt::DisplayObject> fadeCharaDaihyouMC;

    // Markup of the text cells.
    static constexpr const char* kaigyoTag = "@";
    static constexpr const char* sizeTag = "*";
    static constexpr const char* colorTag = "$";
    static constexpr const char* color2Tag = "^";
    static constexpr const char* COLOR_1 = "#1393e2";
    static constexpr const char* COLOR_2 = "#d81d69";
    static constexpr const char* OKIKAE_TAG_SAKANA = "$sakana$";
    static constexpr const char* OKIKAE_TAG_ITEM = "$item$";
    static constexpr const char* OKIKAE_TAG_NUM = "$num$";
    static constexpr int DEFULT_FONT_SIZE = 25;

    KaiwaBoxPop();
    ~KaiwaBoxPop() override;

    // Opens the box on conversation kaiwaIdTemp of source syutokusakiNoTemp; the first row runs
    // on the box's first frame.
    void startPop(int kaiwaIdTemp, KaiwaBoxOwner* mainSceneTemp, std::function<void()> endFunctionTemp = {},
                  int syutokusakiNoTemp = KAIWA_MOBU, int orderNoTemp = 0, int patternNashiFlgTemp = 0);
    using BasePop::startPop;
    // npc1 is always replaced; npc2 … npc10 only by a figure given.
    void setNpc(std::shared_ptr<rt::DisplayObject> npc1Temp,
                std::shared_ptr<rt::DisplayObject> npc2Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc3Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc4Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc5Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc6Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc7Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc8Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc9Temp = nullptr,
                std::shared_ptr<rt::DisplayObject> npc10Temp = nullptr);
    void play_loop() override;
    // The owner calls it in a frame with bit 1 set and neither choice bit.
    void tapSyori();
    // Advances to the next row, or to row jumpIdxTemp when it is not -1.
    void nextText(int jumpIdxTemp = -1);
    void basicAction();
    void checkSE();
    void checkBGM();
    void setKaiwaData();
    void setDelayStart(double secTemp, bool clearFlg = false);
    void headerFooterVisible(bool disp) { headerFooterDispFlg = disp; }
    // Ends the conversation: STAT_END, the end callback, the closing animation.
    void endSyori();
    void actionTagSyori();
    void textWriteStart();
    void _delete() override;

    // Choices: the buttons laid out from the current row, a press taken, the jump once they
    // have faded out (a quest conversation's second answer ends it instead).
    void setChoises();
    void pushChoices(int n);
    void pushChoices2(int n);
    void pushChoices2Uraroji();
    // Turns a figure by a facing code (1 up, 2 right, 3 front, 4 left); other codes do nothing.
    void setFaceMuki(const std::shared_ptr<rt::DisplayObject>& figure, int code);
    void headerDisp();
    void headerHide();
    // The first outfit ("event_soubiPop"): the box waits while the scene's outfit choice is
    // open; soubiPopEnd, called by the scene once the outfit is confirmed, spins the second
    // figure into it and the conversation goes on when the spin has passed its count.
    void soubiPopStart();
    void soubiPopEnd();
    void soubiEnd();

    // The opening's clips hand the conversation back: the next row runs.
    void sameTojoEnd();
    void sensuiTutukuEnd();
    void umiMieruEnd();
    void umiModoruEnd();

    // The first row of conversation id in the current source, or 0.
    int getKaiwaDataNo(int id);
    // The row labelled storyNo in conversation id, or 0.
    int getKaiwaDataNoFromStoryNo(int id, int storyNo, int pattern = -1);

    int getKaiwaDataFieldNo(int no);
    int getKaiwaDataKaiwaId(int no);
    int getKaiwaDataPatternNo(int no);
    std::string getKaiwaDataEventName(int no);
    int getKaiwaDataIconNo(int no);
    std::string getKaiwaDataNpcName(int no);
    std::string getKaiwaDataNpcNameDisp(int no);
    std::string getKaiwaDataHonbun(int no);
    std::string getKaiwaDataActionTag(int no);
    std::string getKaiwaDataBGM(int no);
    std::string getKaiwaDataSE(int no);
    int getKaiwaDataTextSize(int no);
    std::string getKaiwaDataChoicesText1(int no);
    std::string getKaiwaDataChoicesText2(int no);
    int getKaiwaDataChoicesJump1(int no);
    int getKaiwaDataChoicesJump2(int no);
    int getKaiwaDataStoryNo(int no);
    std::string getKaiwaDataEvent(int no);
    // k 0: the player's cell, 1 to 10: npc1 … npc10.
    std::string getKaiwaDataMoveInfo(int no, int k);
    std::string getKaiwaDataFadeStartPos(int no);
    std::string getKaiwaDataFadeCameraZurashi(int no);

    // Text markup.
    std::string questOkikaeFunc(const std::string& text);
    // The one-shot substitutions that "event_popechi", "event_nokori", "event_tag_zukan" and
    // "event_okikae_highLow" leave for the next typed text: the count of snacks held ("tag_popechi"),
    // the snacks still missing ("tag_nokori"), the fish discovered ("tag_zukan") and the back
    // alley's stake ("tag"), each filled once.
    std::string okikaePopechiFunc(const std::string& text) const;
    std::string okikaeNokori1Func(const std::string& text) const;
    std::string hakkensuFunc(const std::string& text) const;
    std::string okikaeHighLowFunc(const std::string& text) const;
    // The back alley's stake: this head piece, or rare scales once it is owned; its picture.
    static constexpr int HIGH_LOW_HEAD = 105;
    static constexpr int HIGH_LOW_PICTURE = 72;
    // The player's name as it may stand in markup: the characters the markup or the colour
    // scan would read are put in their full-width forms, so a name can neither recolour nor cut
    // the text around it.
    static std::string escapePlayerName(const std::string& name);

    KaiwaBoxOwner* mainScene = nullptr;
    std::function<void()> endCallBack;
    int syutokusakiNo = KAIWA_MOBU;
    int kaiwaId = 0;
    int currentKaiwaNo = 0;
    int startKaiwaNo = 0;
    int fieldNo = 0;
    int kaiwaPatternNo = 0;
    int patternNashiFlg = 0;
    int orderNo = 0;
    int storyStat = STAT_START;
    int nextJumpNo = 0;
    bool headerFooterDispFlg = true;
    int questClearFlg = 0;
    int endEndingPopFlg = 0;
    int otherStep = 0;
    int delayCnt = 0;
    double delaySec = 0;
    int choicesSelectNo = 0;
    // Staging of the conversation's screen fades, read by their middle step.
    int fadeCnt = 0;
    std::string fadeStartPos;
    std::string fadeCameraZurashi;
    std::vector<std::string> fadeStartPosArr;
    std::vector<std::string> fadeCameraZurashiArr;
    std::array<int, 11> fadeMuki{};  // [0] the player, [k] npc k
    // A staged fade waiting for the scene's layer to be free: its hold in seconds, or 0.
    double pendingFadeHold = 0;
    int okikaeSakanaFlg = 0;
    int okikaeItemFlg = 0;
    int okikaeNumFlg = 0;
    std::function<std::string(const std::string&)> otherReplaceFunc;

    std::weak_ptr<rt::DisplayObject> autoMoveTaisyouMC;
    std::weak_ptr<rt::DisplayObject> kaitenTaisyouMC;
    int afterNextTextFlg = 0;
    std::weak_ptr<rt::DisplayObject> player;
    std::weak_ptr<rt::DisplayObject> friend_;
    std::array<std::weak_ptr<rt::DisplayObject>, 11> npc;  // npc[1] … npc[10]

    std::shared_ptr<rt::DisplayObject> _haikei;
    std::shared_ptr<KaiwaBoxMC> kaiwaBoxMC;
    std::shared_ptr<KaiwaPictureMC> kaiwaPictureMC;
    std::shared_ptr<rt::DisplayObjectContainer> headerDummyMC;
    std::shared_ptr<rt::DisplayObjectContainer> choices1Btn;
    std::shared_ptr<rt::DisplayObjectContainer> choices2Btn;
    std::shared_ptr<rt::DisplayObject> choicesHaikei;
    std::shared_ptr<rt::DisplayObject> mihonHaikei;
    std::unique_ptr<TextWrite> textWrite;
    double kaiwaBoxMCDefY = 0;

  private:
    Tables& tables() const;
    bool patterned() const {
        return patternNashiFlg == 0 && (syutokusakiNo == KAIWA_MOBU || syutokusakiNo == KAIWA_CHECK);
    }
    void stepWait();
    void stepChoices();
    // The row's sound and music, then the next row at once.
    void goOn();
    void startFadeSyori();
    // The row's fade_start_pos, カメラ位置 and facings, kept for the fade's middle step.
    void readFadeStaging();
    // The figure of a tag's first word ("player", "npc1" … "npc10") or of a list number.
    std::shared_ptr<rt::DisplayObject> figureOf(int no) const;
    // The figure numbers of the row's list ("0,1,2"): an empty entry or cell is 0, the player;
    // an entry that is no whole number is -1, nobody.
    std::vector<int> listedNumbers();
    static std::vector<int> listedNumbersOf(const std::vector<std::string>& entries);
    void moveCharaSyori();
    void kaitenSpinSyori(bool drum);
    void setanimeSyori();
    void stepStartFade();
    // Every family steps the waits its tags enter; true when storyStat is one of them.
    bool stepEventWait();
    bool stepTutorialTagsWait();
    bool stepStagingTagsWait();
    bool stepBranchTagsWait();
    bool stepScreenTagsWait();
    bool stepCameraTagsWait();
    // The screen fades: a cover of type 1 (black) or 2 (white) with the row's staging, and the
    // uncovering of the layer on screen.
    void fadeOutSyori(int fadeType);
    void fadeInSyori(int fadeType);
    // The camera tags and the figures' fades.
    void moveCameraSyori(const std::string& tag);
    void charaFadeSyori(bool disp);
    // The rod's lift and its return: the field eased by the box's tween, the field's rod scene.
    void turareSyori(bool up);
    // Ends a hand-off: STAT_TAIKI, then the next row.
    void resume();
    // The row of this conversation labelled storyNo (with the conversation's pattern).
    void jumpTo(int storyNo);
    int eventArg();
    // The goods of the order quest in slot orderNo: category and item number (0 for a fish quest).
    std::string questGoodsName() const;
    // A cover asked for while the scene's layer was taken: its type, started once the layer is
    // free (0: none waiting).
    int pendingFadeOut = 0;
};
