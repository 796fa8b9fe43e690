#pragma once
// Conversation tables written by a test, and a recording owner of the conversation box that
// stands where the scene of play will: it reports a field and the patterns of its characters,
// and steps and polls the box as the scene does (choice bits first, then a tap).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxOwner.h"
#include "Pop/KaiwaBoxPop.h"
#include "engine/display/DisplayObjectContainer.h"
#include "support/TableText.h"

namespace testsupport {

// A conversation row of 32 cells with some cells set by column.
struct KaiwaRow {
    std::map<int, std::string> cells;
};

inline std::string kaiwaTable(const std::vector<KaiwaRow>& rows) {
    Rows out;
    std::vector<std::string> header(32, "-");
    header[0] = "No";
    header[1] = "FieldNo";
    header[2] = "ID";
    header[8] = "テキスト（1行15文字程度、２行まで）";
    header[9] = "動作";
    out.push_back(header);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::vector<std::string> r(32);
        r[0] = std::to_string(k + 1);
        for (const auto& [col, text] : rows[k].cells) r.at(static_cast<std::size_t>(col)) = text;
        out.push_back(r);
    }
    return joinRows(out);
}

// Columns of a row.
enum KaiwaCol {
    K_FIELD = 1,
    K_ID = 2,
    K_PATTERN = 3,
    K_ICON = 5,
    K_NAME = 6,
    K_NAME_DISP = 7,
    K_TEXT = 8,
    K_TAG = 9,
    K_BGM = 10,
    K_SE = 11,
    K_SIZE = 12,
    K_SELECT1 = 13,
    K_SELECT2 = 14,
    K_JUMP1 = 15,
    K_JUMP2 = 16,
    K_STORYNO = 17,
    K_EVENT = 18,
};

// A row of story conversation 1001 on field 1 with a tag, a line, the tag's argument and any more
// cells by column (an empty text leaves its cell empty).
inline KaiwaRow storyRow(const std::string& tag, const std::string& text = "", const std::string& arg = "",
                         const std::map<int, std::string>& more = {}) {
    KaiwaRow r{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, tag}, {K_TEXT, text}, {K_EVENT, arg}}};
    for (const auto& [col, value] : more) r.cells[col] = value;
    return r;
}
// A number cell of a row: empty for 0.
inline std::string numberCell(int n) {
    return n ? std::to_string(n) : std::string();
}

class KaiwaOwnerDouble : public KaiwaBoxOwner {
  public:
    int kaiwaCurrentFieldNo() const override { return fieldNo; }
    int kaiwaCharacterPatternNo(int idx) const override {
        auto it = patterns.find(idx);
        return it == patterns.end() ? 1 : it->second;
    }
    int kaiwaCharacterTukaimawashiFlg(int idx) const override {
        auto it = tukaimawashi.find(idx);
        return it == tukaimawashi.end() ? 0 : it->second;
    }
    int kaiwaCheckObjectPatternNo(int idx) const override { return kaiwaCharacterPatternNo(idx); }
    std::shared_ptr<rt::DisplayObject> kaiwaPlayerMC() const override { return playerMC; }
    std::shared_ptr<rt::DisplayObject> kaiwaFriendMC() const override { return friendMC; }
    bool kaiwaFadeBusy() const override { return fadeBusy; }
    void kaiwaFadeStart(int type, double holdSec, std::function<void()> chukan,
                        std::function<void()> end) override {
        fades.push_back({type, holdSec, std::move(chukan), std::move(end)});
    }
    std::function<void()> kaiwaFadeChukanStep() override { return fadeChukanStep; }
    std::function<void()> kaiwaFadeEndStep() override { return fadeEndStep; }
    // The two halves of the layer, recorded; a test plays the scene's part (the cover's middle
    // step, the clearing's end step) when it wants.
    void kaiwaFadeOutStart(int type, std::function<void()> chukan) override {
        fadeOuts.push_back({type, 0, std::move(chukan), {}});
    }
    void kaiwaFadeInStart(int type, std::function<void()> end) override {
        fadeIns.push_back({type, 0, {}, std::move(end)});
    }
    std::shared_ptr<rt::DisplayObject> kaiwaFieldMC() const override { return fieldMC; }
    double kaiwaFieldX() const override { return fieldMC->x(); }
    void kaiwaSetFieldX(double x) override { fieldMC->setX(x); }
    double kaiwaFieldY() const override { return fieldMC->y(); }
    void kaiwaSetFieldY(double y) override { fieldMC->setY(y); }
    void kaiwaSetAutoMove(const std::shared_ptr<rt::DisplayObject>& figure, int direction, int facing,
                          int motion, double pixels, int frames) override {
        moves.push_back({figure.get(), {direction, facing, motion, static_cast<int>(pixels), frames}});
        autoMoveFlg[figure.get()] = 1;
    }
    int kaiwaAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) const override {
        auto it = autoMoveFlg.find(figure.get());
        return it == autoMoveFlg.end() ? 0 : it->second;
    }
    void kaiwaClearAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) override {
        autoMoveFlg[figure.get()] = 0;
    }
    int kaiwaKaitenCnt(const std::shared_ptr<rt::DisplayObject>& figure) const override {
        auto it = kaitenCnt.find(figure.get());
        return it == kaitenCnt.end() ? 0 : it->second;
    }
    std::shared_ptr<rt::DisplayObject> kaiwaFieldCharacter(int n) const override {
        auto it = characters.find(n);
        return it == characters.end() ? nullptr : it->second;
    }
    void kaiwaFigureOp(const std::shared_ptr<rt::DisplayObject>& figure, KaiwaFigureOp op) override {
        figureOps.push_back({figure.get(), op});
        const std::map<KaiwaFigureOp, int> codes{{KaiwaFigureOp::changeVectorUe, 1},
                                                 {KaiwaFigureOp::changeVectorRight, 2},
                                                 {KaiwaFigureOp::changeVectorTaiki, 3},
                                                 {KaiwaFigureOp::changeVectorLeft, 4}};
        if (auto it = codes.find(op); it != codes.end()) facings.push_back({figure.get(), it->second});
    }

    void kaiwaJump(const std::shared_ptr<rt::DisplayObject>& figure, int hops) override {
        jumps.push_back({figure.get(), hops});
    }
    void kaiwaEndJump(const std::shared_ptr<rt::DisplayObject>& figure) override {
        jumps.push_back({figure.get(), 0});
    }
    void kaiwaFriendFollow() override { ++friendFollows; }
    void kaiwaOpenFirstSoubiPop() override { ++soubiPops; }
    void kaiwaLocationDispStart(int layer, int field, int area) override {
        locations.push_back({layer, field, area});
    }
    bool kaiwaLocationTakeNext() override {
        const bool next = locationNext;
        locationNext = false;
        return next;
    }

    bool kaiwaOpeningStart(KaiwaOpeningStep step) override {
        openings.push_back(step);
        return clipsPlay;
    }
    void kaiwaOpeningEndFade() override { ++openingEndFades; }
    void kaiwaDialogOpen(KaiwaDialog dialog, int arg) override {
        dialogsOpened.push_back({dialog, arg});
        shown.insert(dialog);
    }
    bool kaiwaDialogShown(KaiwaDialog dialog) const override { return shown.count(dialog) > 0; }
    bool kaiwaStampAwardDone() override { return stampDone; }
    void kaiwaMihonDisp(KaiwaMihon sample, bool on) override { samples.push_back({sample, on}); }
    void kaiwaHeaderVisible(bool on) override { headerVisible.push_back(on); }
    void kaiwaMoneyChanged() override { ++moneyChanged; }
    void kaiwaUrokoWarpStart() override { ++urokoWarps; }
    bool kaiwaUrokoWarpDone() const override { return urokoWarpDone; }
    void kaiwaCheckObjectDispNashi(int n) override { dispNashi.push_back(n); }
    void kaiwaCheckObjectHide(int n) override { objectsHidden.push_back(n); }
    void kaiwaCheckObjectShow(int n) override { objectsShown.push_back(n); }
    void kaiwaBuildingKagiReload(int n) override { kagiReloads.push_back(n); }
    void kaiwaReloadPlayerKisekae() override { ++kisekaeReloads; }
    void kaiwaPoliceTojo() override { ++policeTojos; }

    // One frame of the owner's polling: step, the bits, teardown once stat is 0.
    void poll(std::shared_ptr<KaiwaBoxPop>& box) {
        if (!box) return;
        if (box->stat > 0) {
            box->play_loop();
            if (box->buttonFlg & KaiwaBoxPop::BTN_NEXT && !(box->buttonFlg & 6)) box->tapSyori();
            box->buttonFlg = 0;
        } else {
            box->_delete();
            if (auto* p = box->parent()) p->removeChild(box.get());
            box.reset();
            ++teardowns;
        }
    }

    int fieldNo = 1;
    std::map<int, int> patterns;
    std::map<int, int> tukaimawashi;
    std::shared_ptr<rt::Sprite> playerMC = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> friendMC = std::make_shared<rt::Sprite>();
    int teardowns = 0;
    struct Fade {
        int type;
        double holdSec;
        std::function<void()> chukan, end;
    };
    bool fadeBusy = false;
    std::vector<Fade> fades;
    std::vector<Fade> fadeOuts, fadeIns;
    // The field clip, whose position is the camera.
    std::shared_ptr<rt::Sprite> fieldMC = std::make_shared<rt::Sprite>();
    std::function<void()> fadeChukanStep, fadeEndStep;
    std::vector<std::pair<const rt::DisplayObject*, int>> facings;  // the turns among the operations
    std::vector<std::pair<const rt::DisplayObject*, KaiwaFigureOp>> figureOps;
    std::vector<std::pair<const rt::DisplayObject*, std::array<int, 5>>> moves;
    std::map<const rt::DisplayObject*, int> autoMoveFlg;
    std::map<const rt::DisplayObject*, int> kaitenCnt;
    std::map<int, std::shared_ptr<rt::DisplayObject>> characters;
    int friendFollows = 0;
    int soubiPops = 0;  // the first-outfit choices asked for
    // Hops asked for: the figure and its count (-1 endless, 0 the end).
    std::vector<std::pair<const rt::DisplayObject*, int>> jumps;
    // The banners asked for (layer, field, area), and the banner's next-conversation flag.
    std::vector<std::array<int, 3>> locations;
    bool locationNext = false;
    // The opening's clips asked for, and whether they play (and hand back by themselves).
    std::vector<KaiwaOpeningStep> openings;
    bool clipsPlay = false;
    int openingEndFades = 0;
    // The dialogs opened with their argument, and those still shown.
    std::vector<std::pair<KaiwaDialog, int>> dialogsOpened;
    std::set<KaiwaDialog> shown;
    bool stampDone = false;
    std::vector<std::pair<KaiwaMihon, bool>> samples;
    std::vector<bool> headerVisible;
    int moneyChanged = 0;
    int urokoWarps = 0;
    bool urokoWarpDone = false;
    std::vector<int> dispNashi, objectsHidden, objectsShown, kagiReloads;
    int kisekaeReloads = 0;
    int policeTojos = 0;  // the chief's officer called in
};

}  // namespace testsupport
