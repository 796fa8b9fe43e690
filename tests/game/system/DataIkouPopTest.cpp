// The save-transfer dialog driven by taps on its drawn clip: its panels, the save keys it
// writes, the input checks, the copied notice and the paste buttons, over a scripted service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/UrlLauncher.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "support/DesktopDevice.h"
#include "support/FormBody.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/DataIkouPop.h"
#include "system/MyClickManager.h"
#include "system/MySqlLite.h"
#include "system/SaveTransfer.h"
#include "system/SceneController.h"

namespace {

namespace fs = std::filesystem;
using Answer = rt::ScriptedTransport::Answer;

constexpr const char* CODE = "K7MQ2XPA";
constexpr const char* PIN = "0583";

using testsupport::formBody;

class DataIkouPopTest : public ::testing::Test {
  protected:
    // The real root with its save in the database, over a scripted transfer service; the
    // clipboard is the platform's, the contact page goes to a recording launcher.
    testsupport::ShellWorld w;
    rt::Headless& h = w.h;
    std::shared_ptr<rt::ScriptedTransport> net = rt::ScriptedTransport::install(h.runtime());
    std::shared_ptr<rt::RecordingUrlLauncher> pages = std::make_shared<rt::RecordingUrlLauncher>();
    std::shared_ptr<MySqlLite> store;
    Main* root = nullptr;
    // The last upload, handed back by save_get.
    std::optional<std::string> upload;
    std::map<std::string, Answer> overrides;

    DataIkouPopTest() {
        net->setHandler([this](const rt::ScriptedTransport::Recorded& r) -> std::optional<Answer> {
            const std::string p = r.path();
            if (auto it = overrides.find(p); it != overrides.end()) return it->second;
            auto f = r.formVariables();
            const bool mine = f.get("savekey") == CODE && f.get("rand_id") == PIN;
            const std::string issued = formBody({{"res_stat", "ok"}, {"savekey", CODE}, {"rand_id", PIN}});
            if (p == "/ikou_ver2/get_savekey.php") return Answer::ok(issued);
            if (p == "/ikou_ver2/save_json.php" && mine) {
                upload = f.get("jsonStr");
                return Answer::ok(issued);
            }
            if (p == "/ikou_ver2/save_get.php" && mine && upload)
                return Answer::ok(issued + "&" + formBody({{"jsonStr", *upload}}));
            if ((p == "/ikou_ver2/save_can.php" || p == "/ikou_ver2/save_check.php" ||
                 p == "/ikou_ver2/save_comp.php") &&
                mine)
                return Answer::ok("res_stat=ok");
            if (p == "/api_v1/get_time.php") return Answer::ok("result=OK1&time=1767225600");
            return Answer::ok("res_stat=ng");
        });
        testsupport::installDesktopDevice(h.runtime(), pages);
        root = w.start().get();
        rt::Stage::of(h.runtime()).addChild(w.root);
        for (int i = 0; i < 100 && !root->sceneController->getStartScene(); ++i) h.step();
        store = std::dynamic_pointer_cast<MySqlLite>(root->so);
        // A game played: the save holds its record of one.
        store->data.set("loadOK", 1);
        store->data.set("gold", 12);
        store->flush();
        requestsBefore = net->requests().size();
    }
    ~DataIkouPopTest() override {
        DataIkouPop::reset();
        rt::Stage::of(h.runtime()).removeChildren();
    }
    std::string clipboard() { return rt::DeviceServices::of(h.runtime()).clipboard().text(); }
    void setClipboard(const std::string& t) { rt::DeviceServices::of(h.runtime()).clipboard().setText(t); }
    int contacts() const {
        return static_cast<int>(std::count_if(
            pages->opened.begin(), pages->opened.end(),
            [](const std::string& u) { return u.find("/api_v1/toiawase.php") != std::string::npos; }));
    }
    std::size_t requestsBefore = 0;

    DataIkouPop& pop() { return *DataIkouPop::instance(); }
    rt::DisplayObject* at(rt::DisplayObjectContainer* in, std::initializer_list<const char*> path) {
        rt::DisplayObject* d = in;
        for (const char* n : path) d = d->asContainer()->getChildByName(n);
        return d;
    }
    bool shown(rt::DisplayObjectContainer* in, std::initializer_list<const char*> path) {
        return at(in, path)->visible();
    }
    void tap(rt::DisplayObjectContainer* in, std::initializer_list<const char*> path) {
        testsupport::tapOn(h, *at(in, path));
        h.step(2);
    }
    void settle() {
        for (int i = 0; i < 10; ++i) h.stepWithMs(1, 50);
    }
    // Which of the five panels are visible, in table order.
    std::vector<bool> panels() {
        return {pop().top_in->visible(), pop().sousin_in->visible(), pop().sousin2_in->visible(),
                pop().jusin_in->visible(), pop().jusin2_in->visible()};
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        const auto all = net->requests();
        for (std::size_t i = requestsBefore; i < all.size(); ++i)
            if (all[i].path().rfind("/ikou_ver2/", 0) == 0) out.push_back(all[i].path());
        return out;
    }
    void sendFromTop() {
        DataIkouPop::show();
        tap(pop().top_in, {"okuruBtn"});
        tap(pop().sousin_in, {"sendBtn"});
        settle();
    }
};

const std::vector<bool> TOP{true, false, false, false, false};
const std::vector<bool> SEND{false, true, false, false, false};
const std::vector<bool> ISSUED{false, false, true, false, false};
const std::vector<bool> RECEIVE{false, false, false, true, false};
const std::vector<bool> DONE{false, false, false, false, true};

TEST_F(DataIkouPopTest, ShowWithNothingPendingShowsTheTopPanelCentredOnTopOfMain) {
    DataIkouPop::show();
    EXPECT_TRUE(pop().showFlg);
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), pop().popMc.get());
    EXPECT_EQ(panels(), TOP);
    EXPECT_FALSE(pop().tushinchu->visible());
    EXPECT_FALSE(pop().popMc->getChildByName("embeddedFonts")->visible());
    EXPECT_EQ(pop().top_in->x(), std::trunc(320 - pop().top_in->width() / 2));
    EXPECT_EQ(pop().top_in->y(), std::trunc(560 - pop().top_in->height() / 2));
    EXPECT_EQ(pop().tushinchu->x(), 320);
    EXPECT_EQ(pop().tushinchu->y(), 560);

    // Shown again: one set of handlers, and on top again.
    const std::size_t handlers = root->myClickManager->size();
    root->addChild(std::make_shared<rt::Sprite>());
    DataIkouPop::show();
    EXPECT_EQ(root->myClickManager->size(), handlers);
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), pop().popMc.get());

    tap(pop().top_in, {"closeBtn"});
    EXPECT_FALSE(pop().showFlg);
    EXPECT_FALSE(root->contains(pop().popMc.get()));
    EXPECT_EQ(root->myClickManager->size(), 0u);
    DataIkouPop::close();  // nothing more to do
    EXPECT_FALSE(pop().showFlg);
}

TEST_F(DataIkouPopTest, ASentSaveShowsItsCodeAndPinUntilCancelled) {
    sendFromTop();
    EXPECT_EQ(panels(), ISSUED);
    EXPECT_FALSE(pop().tushinchu->visible());
    auto* ok = pop().sousin2_in;
    EXPECT_EQ(static_cast<rt::TextField*>(at(ok, {"send_ok_mc", "savekey_txt"}))->text(), CODE);
    EXPECT_EQ(static_cast<rt::TextField*>(at(ok, {"send_ok_mc", "rand_id_txt"}))->text(), PIN);
    EXPECT_EQ(store->data.get("dataikou").toInt(), 1);
    EXPECT_EQ(store->data.get("savekey").toText(), CODE);

    // The next change of scene shows the same code again.
    DataIkouPop::close();
    DataIkouPop::show();
    EXPECT_EQ(panels(), ISSUED);
    EXPECT_TRUE(shown(ok, {"canBtn"}));
    EXPECT_EQ(static_cast<rt::TextField*>(at(ok, {"send_ok_mc", "rand_id_txt"}))->text(), PIN);

    tap(ok, {"contactButton"});
    EXPECT_EQ(contacts(), 1);

    tap(ok, {"canBtn"});
    settle();
    EXPECT_EQ(paths().back(), "/ikou_ver2/save_can.php");
    EXPECT_EQ(panels(), SEND);
    EXPECT_EQ(store->data.get("dataikou").toInt(), 0);
    EXPECT_EQ(store->data.get("savekey").toText(), "");
    tap(pop().sousin_in, {"closeBtn"});
    EXPECT_FALSE(pop().showFlg);
}

// Every text of the dialog's panels, as the renderer lays it out in the game's font, lies
// inside its field: the renderer draws a field no larger than its box, so what overflows is cut.
TEST_F(DataIkouPopTest, EveryTextOfThePanelsIsDrawnWholeTheIssuedCodeAndPinIncluded) {
    rt::SdlRenderer screen(h.runtime(), 640, 1120);
    sendFromTop();
    ASSERT_EQ(panels(), ISSUED);
    const auto dir = fs::path(VELMORA_TEST_TMP) / "save-transfer";
    fs::create_directories(dir);
    screen.renderFrame();
    EXPECT_TRUE(screen.savePng((dir / "issued.png").string()));
    // The receive panel's fields with a code and a PIN typed in, and every notice shown.
    auto* input = at(pop().jusin_in, {"input_mc"})->asContainer();
    static_cast<rt::TextField*>(input->getChildByName("savekey_txt"))->setText(CODE);
    static_cast<rt::TextField*>(input->getChildByName("rand_id_txt"))->setText(PIN);
    std::vector<std::string> cut;
    std::function<void(const rt::DisplayObject&, const std::string&)> walk = [&](const rt::DisplayObject& n,
                                                                                 const std::string& path) {
        const std::string here = path + "/" + n.name();
        if (n.name() == "embeddedFonts") return;  // carries the fonts, never shown
        if (const rt::TextField* t = n.asTextField()) {
            // The text starts 2 units inside the box on each side.
            if (!t->text().empty() && (t->textHeight() + 4 > t->boxHeight() + 1e-9 ||
                                       (!t->wordWrap() && t->textWidth() + 4 > t->boxWidth() + 1e-9)))
                cut.push_back(here + " \"" + t->text() + "\"");
            return;
        }
        if (const auto* c = n.asContainer())
            for (const auto& child : c->children()) walk(*child, here);
    };
    walk(*pop().popMc, "");
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

TEST_F(DataIkouPopTest, FailedRequestsKeepThePanelWithItsNotice) {
    overrides["/ikou_ver2/get_savekey.php"] = Answer::ok("res_stat=ng");
    sendFromTop();
    EXPECT_EQ(panels(), SEND);
    EXPECT_TRUE(shown(pop().sousin_in, {"ng_mc"}));
    EXPECT_FALSE(pop().tushinchu->visible());
    EXPECT_EQ(store->data.get("dataikou").toInt(), 0);

    overrides.clear();
    tap(pop().sousin_in, {"sendBtn"});
    settle();
    ASSERT_EQ(panels(), ISSUED);
    overrides["/ikou_ver2/save_can.php"] = Answer::fail(rt::WebError::Network);
    tap(pop().sousin2_in, {"canBtn"});
    settle();
    EXPECT_EQ(panels(), ISSUED);
    EXPECT_TRUE(shown(pop().sousin2_in, {"ng_mc"}));
    EXPECT_EQ(store->data.get("dataikou").toInt(), 1);
}

TEST_F(DataIkouPopTest, CopyPutsTheCodeOnTheClipboardAndPlaysTheNoticeOnce) {
    sendFromTop();
    auto* notice = static_cast<rt::MovieClip*>(at(pop().sousin2_in, {"send_ok_mc", "copyMC"}));
    EXPECT_FALSE(notice->visible());
    tap(pop().sousin2_in, {"send_ok_mc", "copyBtn"});
    EXPECT_EQ(clipboard(), CODE);
    EXPECT_TRUE(notice->visible());
    EXPECT_TRUE(notice->isPlaying());
    h.step(5);
    tap(pop().sousin2_in, {"send_ok_mc", "copyBtn"});
    // Restarted from frame 2: the taps' frames later it is still early in its timeline.
    EXPECT_LE(notice->currentFrame(), 6);
    EXPECT_TRUE(notice->visible());
    h.step(30);
    EXPECT_FALSE(notice->visible());
    EXPECT_FALSE(notice->isPlaying());
    EXPECT_EQ(notice->currentFrame(), 1);

    tap(pop().sousin2_in, {"send_ok_mc", "copyBtn2"});
    EXPECT_EQ(clipboard(), PIN);
}

TEST_F(DataIkouPopTest, ReceiveChecksTheTrimmedLengthsBeforeSending) {
    struct Case {
        const char* code;
        const char* pin;
        bool ng2, ng3;
        const char* sentCode;  // null: nothing sent
    };
    const std::vector<Case> cases = {
        {"", "", true, true, nullptr},
        {"        ", "0583", true, false, nullptr},
        {"K7MQ2XP", "0583", true, false, nullptr},
        {"K7MQ2XPAB", "0583", true, false, nullptr},
        {"K7MQ2XPA", "058", false, true, nullptr},
        {"K7MQ2XPA", "05830", false, true, nullptr},
        {"K7MQ2XP", "058", true, true, nullptr},
        {"  K7MQ2XPA ", " 0583", false, false, "K7MQ2XPA"},
    };
    DataIkouPop::show();
    tap(pop().top_in, {"torikomuBtn"});
    ASSERT_EQ(panels(), RECEIVE);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.code + "] [" + c.pin + "]");
        net->clearRequests();
        pop().codeField()->setText(c.code);
        pop().pinField()->setText(c.pin);
        tap(pop().jusin_in, {"jusinBtn"});
        settle();
        EXPECT_EQ(shown(pop().jusin_in, {"ng_mc2"}), c.ng2);
        EXPECT_EQ(shown(pop().jusin_in, {"ng_mc3"}), c.ng3);
        if (c.sentCode) {
            ASSERT_FALSE(net->requests().empty());
            auto f = net->requests()[0].formVariables();
            EXPECT_EQ(f.get("savekey"), c.sentCode);
            EXPECT_EQ(f.get("rand_id"), "0583");
            // Nothing was uploaded under that code: the server refuses, the panel stays.
            EXPECT_EQ(panels(), RECEIVE);
            EXPECT_TRUE(shown(pop().jusin_in, {"ng_mc"}));
            EXPECT_FALSE(pop().tushinchu->visible());
            // The fields keep the text as typed.
            EXPECT_EQ(pop().codeField()->text(), c.code);
        } else {
            EXPECT_TRUE(net->requests().empty());
        }
    }
}

TEST_F(DataIkouPopTest, TypedKeysEditTheTappedField) {
    DataIkouPop::show();
    tap(pop().top_in, {"torikomuBtn"});
    EXPECT_EQ(pop().focusedField(), pop().codeField());
    for (uint32_t k : {uint32_t('K'), uint32_t('7'), uint32_t('X'), 8u, uint32_t('M')}) h.key(k);
    h.step();
    EXPECT_EQ(pop().codeField()->text(), "K7M");
    tap(pop().jusin_in, {"input_mc", "rand_id_txt"});
    EXPECT_EQ(pop().focusedField(), pop().pinField());
    for (uint32_t k : {uint32_t('0'), uint32_t('5'), rt::Keyboard::BACK, 8u, 8u, uint32_t('9')}) h.key(k);
    h.step();
    EXPECT_EQ(pop().pinField()->text(), "9");
    EXPECT_EQ(pop().codeField()->text(), "K7M");

    // Not on another panel.
    tap(pop().jusin_in, {"closeBtn"});
    h.key('1');
    h.step();
    EXPECT_EQ(pop().pinField()->text(), "9");
}

TEST_F(DataIkouPopTest, PastedCodeAndPinImportTheSaveAndTheDialogStaysUntilRestart) {
    sendFromTop();  // the service now holds this device's save under the code
    tap(pop().sousin2_in, {"canBtn"});
    settle();
    // Withdrawn, but the scripted service still hands out the upload: receive it here.
    tap(pop().sousin_in, {"closeBtn"});
    DataIkouPop::show();
    tap(pop().top_in, {"torikomuBtn"});
    setClipboard(std::string(" ") + CODE);
    tap(pop().jusin_in, {"input_mc", "haritukeBtn"});
    setClipboard(PIN);
    tap(pop().jusin_in, {"input_mc", "haritukeBtn2"});
    EXPECT_EQ(pop().codeField()->text(), std::string(" ") + CODE);
    EXPECT_EQ(pop().pinField()->text(), PIN);
    tap(pop().jusin_in, {"jusinBtn"});
    settle();
    EXPECT_EQ(panels(), DONE);
    EXPECT_TRUE(store->torikomiSaikidou);

    // Every change of scene puts it back on top with the same panel.
    DataIkouPop::close();
    DataIkouPop::show();
    EXPECT_EQ(panels(), DONE);
    EXPECT_TRUE(root->contains(pop().popMc.get()));
}

}  // namespace
