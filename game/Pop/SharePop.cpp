/*
 * Builds a picture and a message for one occasion and passes both to SysUtil::openShare. The
 * constructor finds the parts and hides the optional ones; startPop with a tag then stores the
 * occasion, lets buildPicture switch on what that occasion shows, and composes the text.
 * shareStart renders the same pictureMC later, so it needs a started dialog that has not been
 * deleted. Parts are switched on but not off again, so one object serves one occasion. The
 * rectangle ad goes away at the start and returns from play_loop when the opener asked for it.
 */
#include "Pop/SharePop.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "system/Ad/AdManager.h"
#include "system/Utils/SysUtil.h"

RT_BIND_CLASS(SharePop, "SharePop");

namespace {
// Gives null both when no child has that name and when the child is of another type.
template <class T>
std::shared_ptr<T> in(const rt::DisplayObjectContainer& c, const char* name) {
    return std::dynamic_pointer_cast<T>(c.childByName(name));
}
}  // namespace

std::string SharePop::messageOf(const std::string& appName, const std::string& domain,
                                const std::string& pushAppId, const std::string& line) {
    return appName + "\nアプリ→https://" + domain + "/" + pushAppId + "\n" + line + "\n#" + appName;
}

// An empty name makes buildPicture skip the library lookup and leave the background blank.
std::string SharePop::backgroundOfField(int fieldNo) {
    switch (fieldNo) {
        case 1:
            return "share_001_a";
        case 8:
            return "share_001_b";
        case 16:
            return "share_001_c";
        case 26:
            return "share_001_d";
        case 35:
            return "share_001_e";
        default:
            return {};
    }
}

// Takes a row of the fish table, not a fish key. Special keys are settled first and never reach
// the area lookup: a row with key 9993 gives field 16, and so the background share_001_c.
int SharePop::fieldOfFish(int row) {
    Tables& t = Main::root().pro->dataTables;
    switch (t.getFishDataFishKey(row)) {
        case 39:
        case 9991:
        case 9998:
        case 9999:
        case 99910:
        case 99911:
        case 99912:
        case 99913:
            return 1;
        case 9992:
            return 8;
        case 9993:
            return 16;
        case 9994:
            return 26;
        case 9995:
            return 35;
        default:
            break;
    }
    // Two steps lead to the field: the area number is matched to a row of the area table, and that
    // row names the field. A result other than 1, 8, 16, 26 or 35 has no background picture.
    const int area = t.getFishDataOsusumeAreaNo(row);
    return t.getFieldAreaDataFieldNo(t.getFieldAreaDataAreaNoMatchIndex(area));
}

SharePop::SharePop() : BasePop("SharePop") {
    shareText = mcChild<rt::TextField>("shareText");
    pictureMC = mcChild<rt::DisplayObjectContainer>("pictureMC");
    // Stops here before pictureMC is dereferenced for the lookups below.
    if (!pictureMC || !shareText) throw std::logic_error("SharePop: a part is not drawn");
    pictureHaikeiMC = in<rt::DisplayObjectContainer>(*pictureMC, "pictureHaikeiMC");
    fishMC = in<rt::DisplayObjectContainer>(*pictureMC, "fishMC");
    zissekiMC = in<rt::DisplayObjectContainer>(*pictureMC, "zissekiMC");
    titleLogoMC = in<rt::DisplayObjectContainer>(*pictureMC, "titleLogoMC");
    shMC = in<PlayerMC>(*pictureMC, "shMC");
    kameMC = in<FriendMC>(*pictureMC, "kameMC");
    // Both figures stay hidden until buildPicture meets an occasion that shows them; hunt and
    // ZUKAN pictures do not.
    if (shMC) {
        Tutility::_stopAllMovieClips(*shMC);
        shMC->changeVectorTaiki();
        shMC->setVisible(false);
    }
    if (kameMC) {
        Tutility::_stopAllMovieClips(*kameMC);
        kameMC->changeVectorTaiki();
        kameMC->setVisible(false);
    }
    for (auto* h : {titleLogoMC.get(), fishMC.get(), zissekiMC.get()})
        if (h) h->setVisible(false);
    if (zissekiMC) zissekiMC->removeChildren();
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("shareBtn", 0.9, BTN_SHARE);
}

// Replaces whatever the holder contains. The holder is emptied before the null test, so a missing
// bitmap leaves it blank instead of showing the former picture.
void SharePop::putPicture(rt::DisplayObjectContainer& holder, const std::shared_ptr<rt::BitmapData>& bmp,
                          double scale) {
    holder.removeChildren();
    if (!bmp) return;
    auto b = std::make_shared<rt::Bitmap>(bmp);
    b->setScaleX(scale);
    b->setScaleY(scale);
    // Centres the scaled bitmap on the holder's origin: 200 by 100 pixels at scale 0.4 is placed
    // at x -40, y -20.
    b->setX(-bmp->width() * scale / 2);
    b->setY(-bmp->height() * scale / 2);
    holder.addChild(b);
}

void SharePop::buildPicture() {
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    // Cleared before the switch, so an unknown tag ends with no background and an empty
    // backgroundName.
    if (pictureHaikeiMC) pictureHaikeiMC->removeChildren();
    backgroundName.clear();
    switch (shareMode) {
        case SHARE_TAG_HUNT:
        case SHARE_TAG_ZUKAN: {
            titleLogoMC->setVisible(true);
            fishMC->setVisible(true);
            // elementNo is a table row; the bitmap and the scale both go by the key found in it.
            // Three keys are drawn smaller, such as 9995 at 0.4, and the others at full size.
            const int key = t.getFishDataFishKey(elementNo);
            const double scale = key == 9995 ? 0.4 : key == 99911 ? 0.7 : key == 178 ? 0.8 : 1;
            putPicture(*fishMC, root.bitmapDataMaster->getFishBitMap(key, 1), scale);
            backgroundName = backgroundOfField(fieldOfFish(elementNo));
            break;
        }
        case SHARE_TAG_TITLE:
        case SHARE_TAG_MENU:
            backgroundName = "share_002";
            shMC->setVisible(true);
            // Here the friend appears only when haveFriend is set and checkKameFuzai() is false;
            // the ending shows it without asking.
            kameMC->setVisible(sm.haveFriend != 0 && !root.pro->checkKameFuzai());
            titleLogoMC->setVisible(true);
            break;
        case SHARE_TAG_ZISSEKI:
            backgroundName = "share_003";
            zissekiMC->setVisible(true);
            putPicture(*zissekiMC, root.bitmapDataMaster->getZissekiPicture(elementNo), 1);
            titleLogoMC->setVisible(true);
            break;
        case SHARE_TAG_ENDING:
            backgroundName = "share_004";
            shMC->setVisible(true);
            kameMC->setVisible(true);
            titleLogoMC->setVisible(true);
            // The ending has its own layout. No other case sets these positions, so they stay for
            // the life of the object.
            titleLogoMC->setX(ENDING_LOGO_X);
            titleLogoMC->setY(ENDING_LOGO_Y);
            shMC->setX(ENDING_SH_X);
            shMC->setY(ENDING_SH_Y);
            kameMC->setX(ENDING_KAME_X);
            kameMC->setY(ENDING_KAME_Y);
            shMC->changeVectorUdeAge();
            kameMC->changeVectorUdeAge();
            break;
        default:
            break;
    }
    // A name the library has no bitmap for leaves the background empty; the rest of the picture
    // still shows.
    if (!backgroundName.empty() && pictureHaikeiMC) {
        if (auto bmp = rt::Library::current().bitmapData(backgroundName))
            pictureHaikeiMC->addChild(std::make_shared<rt::Bitmap>(bmp));
    }
}

void SharePop::startPop() {
    throw std::logic_error("SharePop::startPop() @ a share is opened with its occasion");
}

// The meaning of no depends on the tag: a fish row for hunt and ZUKAN, an achievement number for
// ZISSEKI, and unused in the text and picture of the others.
void SharePop::startPop(int tag, bool rectan, int no) {
    // The qualified call goes straight to the base and so bypasses the override above, which
    // throws.
    BasePop::startPop();
    // Both fields must be set before buildPicture, which takes no arguments and reads them.
    elementNo = no;
    shareMode = tag;
    buildPicture();
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    switch (tag) {
        case SHARE_TAG_HUNT:
            shareString = "「" + t.getFishDataName(no) + "」をハントした！";
            break;
        case SHARE_TAG_ZUKAN:
            shareString = "「" + t.getFishDataName(no) + "」";
            break;
        case SHARE_TAG_ZISSEKI:
            shareString = "実績フィギュア「" + t.getZissekiDataName(no) + "」をGET！";
            break;
        case SHARE_TAG_ENDING:
            shareString = "最後までクリアしたよ";
            break;
        // Title and menu share this line, and an unknown tag gets it too.
        default:
            shareString = "現在プレイ中！";
            break;
    }
    shareMessage = messageOf(root.appName, root.domain, root.push_app_id, shareString);
    rectanVisible = rectan;
    if (root.adManager) root.adManager->closeRectan();
    shareText->setText(shareMessage);
}

// The bitmap is made at the moment of the call, at the current size of pictureMC and scale 1, so
// it shows the parts as they stand then. The dialog stays open.
void SharePop::shareStart() {
    auto bmp = Tutility::mcToBitmapData(*pictureMC, 0, 0, pictureMC->width(), pictureMC->height(), 1);
    SysUtil::openShare(shareMessage, bmp);
}

void SharePop::play_loop() {
    // Tested before the base loop runs, so stat is seen as it was before the base handles this
    // frame. The ad returns only on the last frame of the timeline, and only if startPop was told
    // to bring it back.
    if (currentFrame() >= totalFrames() && stat != 0) {
        if (rectanVisible && Main::root().adManager) Main::root().adManager->showRectan();
    }
    BasePop::play_loop();
}

void SharePop::_delete() {
    shMC.reset();
    kameMC.reset();
    shareText.reset();
    // The children are detached while pictureMC is still held; afterwards shareStart has no
    // picture to render.
    if (pictureMC) pictureMC->removeChildren();
    pictureMC.reset();
    pictureHaikeiMC.reset();
    fishMC.reset();
    zissekiMC.reset();
    titleLogoMC.reset();
    BasePop::_delete();
}
