#include "field/FIELD_BASE.h"

#include <cmath>
#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;

void disableInput(rt::DisplayObject& n) {
    n.setMouseEnabled(false);
    if (auto* c = n.asContainer()) c->setMouseChildren(false);
}

int ceilDiv(double v, double unit) {
    return static_cast<int>(std::ceil(v / unit));
}

// A clip of the library when it declares the symbol; none (with a log line) otherwise.
FIELD_BASE::Node fromLibrary(const std::string& symbol) {
    auto& lib = rt::Library::current();
    if (!lib.hasSymbol(symbol) && !rt::ClassRegistry::instance().find(symbol)) {
        rt::Log::warning("FIELD_BASE: the library has no \"" + symbol + "\"");
        return nullptr;
    }
    return lib.create(symbol);
}
}  // namespace

std::shared_ptr<FIELD_BASE> FIELD_BASE::create(std::string_view tag) {
    const std::string name = registryName(tag);
    const auto* factory = rt::ClassRegistry::instance().find(name);
    if (!factory) throw std::out_of_range("FIELD_BASE: no field class is registered as \"" + name + "\"");
    auto field = std::dynamic_pointer_cast<FIELD_BASE>((*factory)());
    if (!field) throw std::logic_error("FIELD_BASE: \"" + name + "\" is not a field class");
    return field;
}

const std::string& FIELD_BASE::className(const rt::DisplayObject& node) {
    static const std::string none;
    const auto* clip = dynamic_cast<const rt::MovieClip*>(&node);
    return clip && clip->symbol() ? clip->symbol()->name : none;
}

FIELD_BASE::FIELD_BASE(std::string_view layoutSymbol, FieldParts parts)
    : MainSceneField(layoutSymbol),
      parts_(std::move(parts)),
      main(Main::root()),
      pro(*main.pro),
      statusManager(main.pro->statusManager) {
    auto mark = fromLibrary(parts_.checkMark);
    if (!mark) mark = std::make_shared<rt::MovieClip>();
    mark->setVisible(false);
    disableInput(*mark);
    checkDispMC = addChild(mark);
    disableInput(*this);
    lastMoveX = 0;
    lastMoveY = 0;

    Tables& tables = pro.dataTables;
    fieldNo = pro.getSelectFieldNo();
    fieldTag = tables.getFieldDataTag(fieldNo);
    maxTileX = tables.getFieldDataMaxTileX(fieldNo);
    maxTileY = tables.getFieldDataMaxTileY(fieldNo);
    FIELD_MIN_X = -(maxTileX * SM::HAIKEI_WIDTH - maxTileX);
    FIELD_MIN_Y = -(maxTileY * SM::HAIKEI_HEIGHT - maxTileY) - 150;
    enemyVec.assign(SM::ENEMY_CREATE_MAX + 1, nullptr);

    collectLayout();
    warpEasingHelper.changeAngleHantei(-1);  // the field glides, it never turns

    setUpQuest();
    reloadCharacterAndCheckObj();
    setTatemonoKagi();
    reloadTatemonoKagi();
    if (tables.getfieldDataEnemyExist(fieldNo) == 1) createEnemy(pro.getCurrentAreaNo());
}

void FIELD_BASE::collectLayout() {
    const auto rows = static_cast<std::size_t>(std::max(maxTileY, 0)) + 1;
    const auto cols = static_cast<std::size_t>(std::max(maxTileX, 0)) + 1;
    haikeiVec.assign(rows, std::vector<Node>(cols));
    haikei2Vec.assign(rows, std::vector<Node>(cols));
    haikei3Vec.assign(rows, std::vector<Node>(cols));
    for (std::size_t i = 1; i < rows; ++i) {
        for (std::size_t j = 1; j < cols; ++j) {
            const std::string cell = std::to_string(i) + "_" + std::to_string(j);
            if (auto tile = childByName("haikei_" + cell)) {
                tile->setX(0);
                tile->setY(0);
                removeChild(tile.get());
                haikeiVec[i][j] = tile;
            } else {
                rt::Log::warning("FIELD_BASE: " + className(*this) + " has no backdrop tile haikei_" + cell);
            }
            haikei2Vec[i][j] = childByName("_haikei2_" + cell);
            haikei3Vec[i][j] = childByName("haikei3_" + cell);
        }
    }

    auto numbered = [this](const std::string& head, auto&& each) {
        for (int n = 1;; ++n) {
            auto node = childByName(head + std::to_string(n));
            if (!node) break;
            each(node);
        }
    };
    numbered("under_", [this](const Node& n) {
        haikeiUnderVec.push_back(n);
        haikeiUnderIndexXVec.push_back(ceilDiv(n->x(), SM::HAIKEI_WIDTH) + 1);
        haikeiUnderIndexYVec.push_back(ceilDiv(n->y(), SM::HAIKEI_HEIGHT) + 1);
    });
    auto building = [this](const std::string& head, std::vector<std::shared_ptr<BuildingMCBase>>& list) {
        for (int n = 1;; ++n) {
            auto node = childByName(head + std::to_string(n));
            if (!node) break;
            auto b = std::dynamic_pointer_cast<BuildingMCBase>(node);
            if (!b) {
                rt::Log::warning("FIELD_BASE: " + head + std::to_string(n) +
                                 " is not a building class; the list ends");
                break;
            }
            b->fixTile();
            list.push_back(b);
        }
    };
    building("tatemono_", tatemonoVec);
    building("gate_", gateVec);

    for (const auto& child : children()) {
        if (className(*child).find("map_") == std::string::npos) continue;
        otherObjectVec.push_back(child);
        otherObjectIndexXVec.push_back(ceilDiv(child->x() + 1, SM::HAIKEI_WIDTH));
        otherObjectIndexYVec.push_back(ceilDiv(child->y() + 1, SM::HAIKEI_HEIGHT));
    }

    numbered("checkObject_", [this](const Node& n) {
        if (auto* p = dynamic_cast<FieldPlaced*>(n.get())) p->placedInField();
        disableInput(*n);
        n->setVisible(false);
        checkObjectVec.push_back(n);
    });
    auto inputOff = [](std::vector<Node>& list) {
        return [&list](const Node& n) {
            disableInput(*n);
            list.push_back(n);
        };
    };
    numbered("teikiBonusPearl_", inputOff(teikiBonusPearlVec));
    numbered("teikiBonusMoney_", inputOff(teikiBonusMoneyVec));
    numbered("takarabako_", inputOff(takarabakoVec));
    numbered("takarabakoGold_", inputOff(takarabakoGoldVec));
    numbered("character_", [this](const Node& n) {
        if (auto* p = dynamic_cast<FieldPlaced*>(n.get())) p->placedInField();
        characterVec.push_back(n);
    });
    auto hidden = [](std::vector<Node>& list) {
        return [&list](const Node& n) {
            n->setVisible(false);
            list.push_back(n);
        };
    };
    numbered("enemyPoint_", hidden(enemyPointVec));
    numbered("eventPoint_", hidden(eventPointVec));
}

FIELD_BASE::Node FIELD_BASE::makeQuestMarker() {
    return fromLibrary(parts_.questMarker);
}

void FIELD_BASE::setComponent(Node player, Node friendFigure, Node /*bubbleTrail*/) {
    playerMC = player.get();
    friendMC = friendFigure.get();
    this->player = dynamic_cast<FieldWalker*>(playerMC);
    companion = dynamic_cast<FieldWalker*>(friendMC);
    if (!playerMC || !this->player)
        throw std::logic_error("FIELD_BASE::setComponent: the diver is no walking figure");
    playerMC->setX(PLAYER_DEF_X);
    playerMC->setY(PLAYER_DEF_Y);
    this->player->moveStartFirst();
    if (companion) companion->moveStartFirst();
    PLAYER_MAX_X = SM::HAIKEI_WIDTH * maxTileX - playerMC->width() / 2;
    PLAYER_MAX_Y = SM::HAIKEI_HEIGHT * maxTileY - playerMC->height() / 2 - 250;
    if (friendMC && (statusManager.haveFriend == 0 || statusManager.kameRidatsuFlg == SM::KAME_RIDATSU))
        friendMC->setVisible(false);
    reloadGuide();
}

void FIELD_BASE::setMainScene(FieldScene* scene) {
    mainScene = scene;
}

bool FIELD_BASE::checkFieldEnterFrameStop() const {
    return mainScene && (mainScene->battlePopOpen() || mainScene->worldMapPopOpen());
}

void FIELD_BASE::setUpQuest() {
    if (statusManager.questTutorialFlg == SM::STAT_QUEST_TUT_HASSEICHU) return;
    for (int k = 1; k <= 3; ++k) {
        auto node = makeQuestMarker();
        auto* marker = dynamic_cast<QuestMarker*>(node.get());
        if (!marker) {
            rt::Log::warning("FIELD_BASE: no quest marker for slot " + std::to_string(k));
            continue;
        }
        marker->setElement(k);
        addChild(node);
        mokutekitiQuestVec[static_cast<std::size_t>(k - 1)] = node;
        placeQuestMarker(k, *marker);
    }
}

void FIELD_BASE::placeQuestMarker(int k, QuestMarker& marker) {
    int* flags[3] = {&orderQuest1Flg, &orderQuest2Flg, &orderQuest3Flg};
    const auto& quests = statusManager.orderQuestVec;
    if (static_cast<std::size_t>(k) >= quests.size() || quests[static_cast<std::size_t>(k)].size() < 7)
        return;
    const auto& q = quests[static_cast<std::size_t>(k)];
    if (q[0] != SM::QUEST_STAT_SINKOU || q[5] != fieldNo) return;
    const int requester = q[6];
    if (requester < 1 || static_cast<std::size_t>(requester) >= characterVec.size()) {
        rt::Log::warning("FIELD_BASE: quest " + std::to_string(k) + " names character " +
                         std::to_string(requester) + ", which this field does not place");
        return;
    }
    const auto& who = characterVec[static_cast<std::size_t>(requester)];
    marker.setPos(who->x(), who->y() - 100);
    *flags[k - 1] = requester;
}

void FIELD_BASE::questMokutekitiSyori() {
    int* flags[3] = {&orderQuest1Flg, &orderQuest2Flg, &orderQuest3Flg};
    for (int k = 1; k <= 3; ++k) {
        Node& node = mokutekitiQuestVec[static_cast<std::size_t>(k - 1)];
        if (node) {
            if (node->parent() == this) removeChild(node.get());
            *flags[k - 1] = 0;
        }
        // The quest tutorial shows no marker; the slots after this one stay as they are.
        if (statusManager.questTutorialFlg == SM::STAT_QUEST_TUT_HASSEICHU) return;
        // A field built during the tutorial made none: the first rebuild after it does.
        if (!node) node = makeQuestMarker();
        auto* marker = dynamic_cast<QuestMarker*>(node.get());
        if (!marker) {
            rt::Log::warning("FIELD_BASE: no quest marker for slot " + std::to_string(k));
            node = nullptr;
            continue;
        }
        marker->setElement(k);
        addChild(node);
        placeQuestMarker(k, *marker);
    }
}

void FIELD_BASE::setTatemonoKagi() {
    Tables& tables = pro.dataTables;
    for (std::size_t i = 1; i < tatemonoVec.size(); ++i) {
        const int n = static_cast<int>(i);
        const int textId = tables.getFieldTatemonoDataLockChu(n);
        if (textId == 0) continue;
        const int unlock = tables.getFieldTatemonoDataUnLock(n);
        tatemonoVec[i]->setBuildingKagi(textId,
                                        unlock > 9990 ? unlock : statusManager.getEventNoIndex(unlock));
    }
}

void FIELD_BASE::reloadTatemonoKagi() {
    const int waiting = statusManager.getCurrentEventHassei();
    for (std::size_t i = 1; i < tatemonoVec.size(); ++i) {
        auto& b = *tatemonoVec[i];
        if (!b.kagiFlg) continue;
        if (b.kagiEventNo > 9990) b.checkTokusyuKagibeya();
        // With no waiting event (a field rebuilt while an event runs) no key is reached: every
        // key lock stays locked.
        else if (waiting == SM::BLANK_NO || b.kagiEventNo > waiting)
            b.buildingKagiShime();
        else
            b.buildingKagiAke();
    }
}
