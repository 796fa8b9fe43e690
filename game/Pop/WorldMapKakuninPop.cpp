/*
 * Asks whether to warp to a chosen point and holds the destination for the owner. The constructor
 * finds the parts and readies the warp animation, hidden and stopped. startPop then stores the
 * destination, writes the question and fills the facility slots from the table row of the warp
 * point. The dialog does not move the player itself: it only latches the answer, and the owner
 * reads the stored fields.
 */
#include "Pop/WorldMapKakuninPop.h"

#include <algorithm>
#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"

RT_BIND_CLASS(WorldMapKakuninPop, "WorldMapKakuninPop");

std::vector<int> WorldMapKakuninPop::spotsOf(const std::string& s) {
    std::vector<int> out;
    std::size_t start = 0;
    // The test is <= so that an empty last piece is visited too; start passes the size after it
    // and the loop ends. An empty string is one empty piece and yields nothing.
    while (start <= s.size()) {
        const std::size_t end = std::min(s.find(',', start), s.size());
        const std::string piece = s.substr(start, end - start);
        // A whole number only: "1，2" (another separator) is one piece that is no number.
        const bool digits =
            !piece.empty() && piece.size() <= 3 && piece.find_first_not_of("0123456789") == std::string::npos;
        if (digits) {
            // At most three digits reach stoi, so it can neither throw nor overflow. From "1,12,3"
            // the 12 is dropped here and 1 and 3 remain.
            const int code = std::stoi(piece);
            if (code >= 1 && code <= 4) out.push_back(code);
        }
        start = end + 1;
    }
    return out;
}

std::string WorldMapKakuninPop::spotName(int code) {
    switch (code) {
        case 1:
            return "ドラッグストア";
        case 2:
            return "ハントショップ";
        case 3:
            return "ウロコ研究所";
        case 4:
            return "ホコラ";
        default:
            return {};
    }
}

WorldMapKakuninPop::WorldMapKakuninPop() : BasePop("WorldMapKakuninPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    idouBtn = mcChild<rt::DisplayObjectContainer>("idouBtn");
    areaNameText = mcChild<rt::TextField>("areaNameText");
    idouText = mcChild<rt::TextField>("idouText");
    warpAnimMC = mcChild<rt::MovieClip>("warpAnimMC");
    // These three are used without a check later on, so their absence stops construction; the
    // other parts may be null.
    if (!warpAnimMC || !areaNameText || !idouText)
        throw std::logic_error("WorldMapKakuninPop: a part is not drawn");
    // All slots start hidden, and startPop reveals just those it fills.
    for (std::size_t i = 0; i < SPOTS; ++i) {
        spotName_[i] = mcChild<rt::TextField>("spotName" + std::to_string(i + 1));
        spotIcon[i] = mcChild<rt::MovieClip>("spotIcon" + std::to_string(i + 1));
        if (spotName_[i]) spotName_[i]->setVisible(false);
        if (spotIcon[i]) spotIcon[i]->setVisible(false);
    }
    // The animation must neither show nor catch presses over the buttons until the owner starts
    // it.
    warpAnimMC->setVisible(false);
    warpAnimMC->setMouseEnabled(false);
    warpAnimMC->setMouseChildren(false);
    warpAnimMC->gotoAndStop(1);
    warpShMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(warpAnimMC->childByName("warpShMC"));
    if (warpShMC) {
        playerMC = std::dynamic_pointer_cast<PlayerMC>(warpShMC->childByName("playerMC"));
        kame = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(warpShMC->childByName("kame"));
        if (kame) kameMC = std::dynamic_pointer_cast<FriendMC>(kame->childByName("kameMC"));
    }
    if (playerMC) {
        Tutility::_stopAllMovieClips(*playerMC);
        playerMC->changeWarpMode();
    }
    if (kameMC) Tutility::_stopAllMovieClips(*kameMC);
    // With the companion away its container is hidden; otherwise it takes the same warp mode as
    // the player.
    if (Main::root().pro->checkKameFuzai()) {
        if (kame) kame->setVisible(false);
    } else if (kameMC) {
        kameMC->changeWarpMode();
    }
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("idouBtn", 0.9, BTN_IDOU);
}

void WorldMapKakuninPop::startPop(int warp, int field, const std::string& name,
                                  const std::array<double, 6>& pos, int area) {
    BasePop::startPop();
    warpPointNo = warp;
    fieldNo = field;
    locationNameStr = name;
    warpPosVec = pos;
    areaNo = area;
    Tables& t = Main::root().pro->dataTables;
    const int row = t.getFieldAreaDataWarpNoMatchIndex(warp);
    areaNameText->setText(name);
    // This text is read as markup because of the line break, so the name is escaped; areaNameText
    // above takes it plain.
    idouText->setHtmlText(MyUtil::escapeMarkup(name) + "まで<br>移動しますか？");
    std::size_t slot = 0;
    for (int code : spotsOf(t.getFieldAreaDataExistSpot(row))) {
        // With four codes the slots run 0, 1, 2, 2, so the fourth overwrites the third.
        const std::size_t i = std::min(slot, SPOTS - 1);
        if (spotName_[i]) {
            spotName_[i]->setText(spotName(code));
            spotName_[i]->setVisible(true);
        }
        if (spotIcon[i]) {
            // The facility code doubles as the icon's frame number.
            spotIcon[i]->gotoAndStop(code);
            spotIcon[i]->setVisible(true);
        }
        ++slot;
    }
}

// Drops the references into the display tree before the base teardown, which comes last.
void WorldMapKakuninPop::_delete() {
    playerMC.reset();
    kameMC.reset();
    kame.reset();
    warpShMC.reset();
    warpAnimMC.reset();
    for (auto& s : spotName_) s.reset();
    for (auto& s : spotIcon) s.reset();
    areaNameText.reset();
    idouText.reset();
    if (closeBtn) closeBtn->removeChildren();
    closeBtn.reset();
    idouBtn.reset();
    BasePop::_delete();
}
