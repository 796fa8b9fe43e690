#include "TextManager.h"

#include <fstream>
#include <iterator>
#include <sstream>

const std::array<std::string_view, 39> TextManager::DATA_FILES = {
    "FieldData.txt",
    "FieldAreaData.txt",
    "FishData.txt",
    "FishEyeData.txt",
    "FishZukanSortData.txt",
    "KaiwaMobuData.txt",
    "KaiwaStory1Data.txt",
    "KaiwaStory2Data.txt",
    "KaiwaStory3Data.txt",
    "KaiwaStory4Data.txt",
    "KaiwaStory5Data.txt",
    "KaiwaStory6Data.txt",
    "KaiwaCheckData.txt",
    "KaiwaQuestData.txt",
    "LockData.txt",
    "RankData.txt",
    "FieldCharacterData.txt",
    "FieldTatemonoData.txt",
    "FieldCheckObjectData.txt",
    "Item1Data.txt",
    "Item2Data.txt",
    "Item3Data.txt",
    "Item4Data.txt",
    "EventData.txt",
    "ZissekiData.txt",
    "TipsData.txt",
    "ShopData.txt",
    "MoriData.txt",
    "KisekaeAtamaData.txt",
    "KisekaeKaradaData.txt",
    "KisekaeFriendData.txt",
    "EnemyPointData.txt",
    "EnemySyutugenData.txt",
    "QuestData.txt",
    "QuestHosyuData.txt",
    "EventPointData.txt",
    "BattleEventData.txt",
    "KiyakuData.txt",
    "Kiyaku2Data.txt",
};

TextLoader::Reader TextManager::installationDirectoryReader() {
    // The installation directory is the content folder of the build.
    return directoryReader(VELMORA_CONTENT_DIR);
}

TextLoader::Reader TextManager::directoryReader(std::string contentDir) {
    // This is the one place that touches the disk for the tables; the engine's storage layer is
    // to take it over.
    return
        [contentDir = std::move(contentDir)](const std::string& relativePath) -> std::optional<std::string> {
            std::ifstream in(contentDir + "/" + relativePath, std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            if (in.bad()) return std::nullopt;
            return std::move(text).str();
        };
}

TextManager::TextManager(TextLoader::Reader reader) : reader_(std::move(reader)) {}

void TextManager::addFile(const std::string& fileName) {
    TextLoader loader(fileName, reader_);
    textLoaderArr.insert_or_assign(fileName, std::move(loader));
}

const std::string& TextManager::getLoadText(const std::string& fileName) const {
    static const std::string none;
    auto it = textLoaderArr.find(fileName);
    return it == textLoaderArr.end() ? none : it->second.getText();
}
