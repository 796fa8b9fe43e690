// The scene's area label and completion count: the minimap's two-line label (layer, then the
// area or place name) and, on the seabed layers, how many of the area's different fish the
// encyclopedia knows, counted from the area's two appearance lists.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/MapDispMC.h"
#include "scene/MainScene.h"

namespace {

using SM = StatusManager;

bool seabedLayer(int fieldNo) {
    return fieldNo == SM::FIELD_KAITEI || fieldNo == SM::FIELD_KAITEI_02 || fieldNo == SM::FIELD_KAITEI_03 ||
           fieldNo == SM::FIELD_KAITEI_04 || fieldNo == SM::FIELD_KAITEI_05;
}

// The entries of a comma-separated list, as written ("" gives none).
std::vector<std::string> entries(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        out.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

// The two appearance lists of the current area's row, the second one only when written.
std::vector<std::string> areaFish(Tables& t, int row) {
    std::vector<std::string> all = entries(t.getEnemySyutugenDataSyutugenFish(row));
    for (auto& e : entries(t.getEnemySyutugenDataSyutugenFish2(row))) all.push_back(std::move(e));
    return all;
}

void writeCount(rt::DisplayObject* text, int known, int total) {
    if (auto* field = dynamic_cast<rt::TextField*>(text))
        field->setText(std::to_string(known) + "/" + std::to_string(total) + "種類");
}

}  // namespace

void MainScene::setAreaName() {
    // The banner may announce a place while the scene is still being built; the scene's own
    // call at the end of its construction writes the label then.
    if (!completeTextMC || !mapDispMC) return;
    Pro& pro = *Main::root().pro;
    Tables& t = pro.dataTables;
    const StatusManager& sm = pro.statusManager;
    const int areaRow = t.getFieldAreaDataAreaNoMatchIndex(pro.currentAreaNo);
    std::string areaName;
    bool counted = false;
    if (seabedLayer(currentFieldNo)) {
        areaName = t.getFieldAreaDataName(areaRow);
        taisyouSousuNum = 0;
        taisyouWatchNum = 0;
        const int row = t.getEnemySyutugenDataAreaNoMatchIndex(pro.currentAreaNo);
        if (row != SM::BLANK_NO) {
            std::set<std::string> seen;
            for (const std::string& e : areaFish(t, row)) {
                if (!seen.insert(e).second) continue;
                ++taisyouSousuNum;
                const int no = std::atoi(e.c_str());
                if (no > 0 && static_cast<std::size_t>(no) < sm.watchFishVec.size() &&
                    sm.watchFishVec[static_cast<std::size_t>(no)] > 0)
                    ++taisyouWatchNum;
            }
        }
        counted = taisyouSousuNum > 0;
        if (counted) writeCount(completeText.get(), taisyouWatchNum, taisyouSousuNum);
    } else {
        areaName = t.getFieldDataNameDisp(currentFieldNo);
    }
    completeTextMC->setVisible(counted);
    if (areaName.empty()) areaName = t.getFieldAreaDataName(areaRow);
    const std::string fieldName = t.getFieldDataName(currentFieldNo);
    const bool digit = !fieldName.empty() && std::isdigit(static_cast<unsigned char>(fieldName[0]));
    const std::string layer = (digit ? fieldName.substr(0, 1) : std::string("?")) + "層";
    if (mapDispMC) mapDispMC->areaNameText().setHtmlText(layer + "<br>" + MyUtil::escapeMarkup(areaName));
}

void MainScene::updateAreaCompNum(int plusNum, int enemyNoTemp) {
    if (!checkFishInArea(enemyNoTemp) || !completeTextMC->visible()) return;
    taisyouWatchNum += plusNum;
    writeCount(completeText.get(), taisyouWatchNum, taisyouSousuNum);
}

bool MainScene::checkFishInArea(int enemyNoTemp) {
    Pro& pro = *Main::root().pro;
    Tables& t = pro.dataTables;
    const int row = t.getEnemySyutugenDataAreaNoMatchIndex(pro.currentAreaNo);
    if (row == SM::BLANK_NO) return false;
    const std::string no = std::to_string(enemyNoTemp);
    for (const std::string& e : areaFish(t, row))
        if (e == no) return true;
    return false;
}
