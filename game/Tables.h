#pragma once
// The store of the game's fixed data: the 39 tables of "textfile/", each parsed from its file's text
// on its first use and then read one cell at a time, cast to an integer, a real or a text, by row or
// by searching rows for a key.
//
// Casts: an integer read of an empty, blank or non-numeric cell gives 0 and a fraction is cut toward
// zero (taken modulo 2^32 into the signed range); a real read gives 0 for an empty cell and NaN for a
// non-number; a text read gives the cell as stored. A row or cell the file does not hold reads as an
// empty cell (0, 0.0, ""), also in the conversation tables, whose key columns read -99 only for a cell
// that is there and empty.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TextManager;

class Tables {
  public:
    static constexpr int BLANK_NO = -99;
    static constexpr int TABLE_BLANK_NO = -99;
    static constexpr int FISHDATA_MODE_IDX = 0;
    static constexpr int FISHDATA_MODE_KEY = 1;

    // Capacities: the most data rows each file may hold (the game state sizes its per-row vectors by
    // them as capacity + 1).
    static constexpr int FIELD_DATA_ROW = 200;
    static constexpr int FIELD_AREA_DATA_ROW = 67;
    static constexpr int FISH_DATA_ROW = 331;
    static constexpr int KAIWA_MOBU_DATA_ROW = 10000;
    static constexpr int KAIWA_CHECK_DATA_ROW = 10000;
    static constexpr int LOCK_DATA_ROW = 200;
    static constexpr int RANK_DATA_ROW = 200;
    static constexpr int FIELD_CHARACTER_DATA = 364;
    static constexpr int FIELD_TATEMONO_DATA = 300;
    static constexpr int FIELD_CHECK_OBJ_DATA = 500;
    static constexpr int FRIEND_DATA_ROW = 200;
    static constexpr int EVENT_DATA_ROW = 1000;
    static constexpr int ZISSEKI_DATA_ROW = 56;
    static constexpr int ITEM1_DATA_ROW = 9;
    static constexpr int ITEM2_DATA_ROW = 9;
    static constexpr int ITEM3_DATA_ROW = 6;
    static constexpr int ITEM4_DATA_ROW = 28;
    static constexpr int MORI_DATA_ROW = 107;
    static constexpr int KISEKAE_ATAMA_DATA_ROW = 111;
    static constexpr int KISEKAE_KARADA_DATA_ROW = 111;
    static constexpr int KISEKAE_FRIEND_DATA_ROW = 17;
    static constexpr int TIPS_DATA_ROW = 13;
    static constexpr int SHOP_DATA_ROW = 17;
    static constexpr int ENEMY_POINT_DATA_ROW = 101;
    static constexpr int ENEMY_SYUTUGEN_DATA_ROW = 41;
    static constexpr int QUEST_DATA_ROW = 43;
    static constexpr int QUEST_HOSYU_DATA_ROW = 10;
    static constexpr int EVENT_POINT_DATA_ROW = 200;
    static constexpr int BATTLE_EVENT_DATA_ROW = 200;
    static constexpr int KIYAKU_DATA_ROW = 59;
    static constexpr int KIYAKU_DATA2_ROW = 22;

    // The tables, in the order of TextManager::DATA_FILES.
    enum class Table {
        FIELD,
        FIELD_AREA,
        FISH,
        FISH_EYE,
        FISH_ZUKAN_SORT,
        KAIWA_MOBU,
        KAIWA_STORY1,
        KAIWA_STORY2,
        KAIWA_STORY3,
        KAIWA_STORY4,
        KAIWA_STORY5,
        KAIWA_STORY6,
        KAIWA_CHECK,
        KAIWA_QUEST,
        LOCK,
        RANK,
        FIELD_CHARACTER,
        FIELD_TATEMONO,
        FIELD_CHECK_OBJECT,
        ITEM1,
        ITEM2,
        ITEM3,
        ITEM4,
        EVENT,
        ZISSEKI,
        TIPS,
        SHOP,
        MORI,
        KISEKAE_ATAMA,
        KISEKAE_KARADA,
        KISEKAE_FRIEND,
        ENEMY_POINT,
        ENEMY_SYUTUGEN,
        QUEST,
        QUEST_HOSYU,
        EVENT_POINT,
        BATTLE_EVENT,
        KIYAKU,
        KIYAKU2,
    };
    static constexpr std::size_t TABLE_COUNT = 39;
    using Row = std::vector<std::string>;

    static std::string_view fileName(Table t);
    static int capacity(Table t);

    // The field being played and the current story chapter (`gachaKaihouStat`, 1 to 6) come from the
    // game state; without a hook the field reads 0 and no story table is chosen.
    Tables(const TextManager& textManager, std::function<int()> getSelectFieldNo,
           std::function<int()> getGachaKaihouStat);

    // The casts every getter applies.
    static int cellToInt(std::string_view cell);
    static double cellToReal(std::string_view cell);

    // The rows of a table as loaded (header at 0), building it first; for the content check.
    const std::vector<Row>& rows(Table t);
    // A data file's rows as the tables read them: line breaks made LF and the text's ends
    // trimmed, one row a line up to the first empty line, cells split at TAB; row 0 is the head.
    static std::vector<Row> rowsOf(std::string_view fileText);
    int loadFlg(Table t) const;

    // Loaders: each builds its table once; a table built from a text that had not arrived stays empty.
    void loadFieldData() { load(Table::FIELD); }
    void loadFieldAreaData() { load(Table::FIELD_AREA); }
    void loadFishData() { load(Table::FISH); }
    void loadFishEyeData() { load(Table::FISH_EYE); }
    void loadFishZukanSortData() { load(Table::FISH_ZUKAN_SORT); }
    void loadKaiwaMobuData() { load(Table::KAIWA_MOBU); }
    void loadKaiwaStory1Data() { load(Table::KAIWA_STORY1); }
    void loadKaiwaStory2Data() { load(Table::KAIWA_STORY2); }
    void loadKaiwaStory3Data() { load(Table::KAIWA_STORY3); }
    void loadKaiwaStory4Data() { load(Table::KAIWA_STORY4); }
    void loadKaiwaStory5Data() { load(Table::KAIWA_STORY5); }
    void loadKaiwaStory6Data() { load(Table::KAIWA_STORY6); }
    void loadKaiwaCheckData() { load(Table::KAIWA_CHECK); }
    void loadKaiwaQuestData() { load(Table::KAIWA_QUEST); }
    void loadLockData() { load(Table::LOCK); }
    void loadRankData() { load(Table::RANK); }
    void loadFieldCharacterData() { load(Table::FIELD_CHARACTER); }
    void loadFieldTatemonoData() { load(Table::FIELD_TATEMONO); }
    void loadFieldCheckObjectData() { load(Table::FIELD_CHECK_OBJECT); }
    void loadItem1Data() { load(Table::ITEM1); }
    void loadItem2Data() { load(Table::ITEM2); }
    void loadItem3Data() { load(Table::ITEM3); }
    void loadItem4Data() { load(Table::ITEM4); }
    void loadEventData() { load(Table::EVENT); }
    void loadZissekiData() { load(Table::ZISSEKI); }
    void loadTipsData() { load(Table::TIPS); }
    void loadShopData() { load(Table::SHOP); }
    void loadMoriData() { load(Table::MORI); }
    void loadKisekaeAtamaData() { load(Table::KISEKAE_ATAMA); }
    void loadKisekaeKaradaData() { load(Table::KISEKAE_KARADA); }
    void loadKisekaeFriendData() { load(Table::KISEKAE_FRIEND); }
    void loadEnemyPointData() { load(Table::ENEMY_POINT); }
    void loadEnemySyutugenData() { load(Table::ENEMY_SYUTUGEN); }
    void loadQuestData() { load(Table::QUEST); }
    void loadQuestHosyuData() { load(Table::QUEST_HOSYU); }
    void loadEventPointData() { load(Table::EVENT_POINT); }
    void loadBattleEventData() { load(Table::BATTLE_EVENT); }
    void loadKiyakuData() { load(Table::KIYAKU); }
    void loadKiyaku2Data() { load(Table::KIYAKU2); }
    // Chooses the story table of the current chapter (1 to 6, loading it); any other chapter keeps
    // the table chosen before.
    void loadKaiwaStoryData();

    // Index searches: rows from 0 (the header, whose numbers read 0) upward; the default on a miss.
    int getFieldDataFieldMatchKey(int _no);                                   // column 0; 1
    int getFieldAreaDataWarpNoMatchIndex(int _no);                            // column 5; 1
    int getFieldAreaDataAreaNoMatchIndex(int _no);                            // column 1; 1
    int getFieldAreaDataFieldNoMatchIndex(int fieldNoTemp);                   // column 3; BLANK_NO
    int getFieldAreaDataFieldNoAndAreaNoMatchIndex(int fieldNo, int areaNo);  // columns 3, 1; BLANK_NO
    int getEnemySyutugenDataAreaNoMatchIndex(int areaNo);                     // column 1; BLANK_NO
    // Key search over the data rows from row 1; 1 when no row has the key.
    int getEventDataMatchEventKeyIndex(int key);

    // Eye position in animation frame `komasu` (1 to 8; any other gives frame 1); a cell that reads
    // 0 falls back to frame 1's, each axis on its own.
    double getFishEyeDataEyeX(int _no, int komasu = 0, int stat = 0);
    double getFishEyeDataEyeY(int _no, int komasu = 0, int stat = 0);

    // Conversation id searches: rows 1 to 9999 of the loaded rows, the first match; 0 when none.
    int getKaiwaMobuDataNo(int id);
    int getKaiwaStoryDataNo(int id);
    int getKaiwaCheckDataNo(int id);
    int getKaiwaQuestDataNo(int id);
    int getKaiwaMobuDataNoFromPattern(int id, int fieldNo, int patternNo);
    int getKaiwaCheckDataNoFromPattern(int id, int fieldNo, int patternNo);
    int getKaiwaMobuDataNoFromStoryNo(int id, int storyNo, int fieldNo, int patternNo = -1);
    int getKaiwaCheckDataNoFromStoryNo(int id, int storyNo, int fieldNo, int patternNo = -1);
    int getKaiwaStoryDataNoFromStoryNo(int id, int storyNo);
    int getKaiwaQuestDataNoFromStoryNo(int id, int storyNo);

    // Getters by table. Keyed getters of gates, characters, buildings, objects and points search by
    // field and number; fish getters read a picture key instead of a row when stat is 1.

    // FieldData.txt, by field number.
    int getFieldDataFieldNo(int _no);
    std::string getFieldDataTag(int _no);
    std::string getFieldDataName(int _no);
    std::string getFieldDataNameDisp(int _no);
    int getFieldDataMaxTileX(int _no);
    int getFieldDataMaxTileY(int _no);
    int getFieldDataTeikiMoneyNo(int _no);
    int getFieldDataTeikiPearlNo(int _no);
    int getFieldDataTakarabakoNormalNo(int _no);
    int getFieldDataTakarabakoGoldNo(int _no);
    int getFieldDataEffectHikari(int _no);
    int getFieldDataEffectParticle(int _no);
    int getfieldDataEnemyExist(int _no);
    std::string getfieldDataTakarabakoName(int _no);

    // FieldAreaData.txt, by row.
    int getFieldAreaDataAreaNo(int _no);
    std::string getFieldAreaDataName(int _no);
    int getFieldAreaDataFieldNo(int _no);
    int getFieldAreaDataWarpNo(int _no);
    std::string getFieldAreaDataExistSpot(int _no);
    double getFieldAreaDataFieldX(int _no);
    double getFieldAreaDataFieldY(int _no);
    double getFieldAreaDataPlayerX(int _no);
    double getFieldAreaDataPlayerY(int _no);
    double getFieldAreaDataDefX(int _no);
    double getFieldAreaDataDefY(int _no);
    std::string getFieldAreaDataBGM(int _no);
    int getFieldAreaDataNonDispLocation(int _no);
    int getFieldAreaDataMapFuzokuNo(int _no);

    // FishData.txt, by fish number; by picture key when stat is FISHDATA_MODE_KEY (the key getter
    // always reads by row).
    int getFishDataFishKey(int _no, int stat = 0);
    int getFishDataFishNo(int _no, int stat = 0);
    std::string getFishDataName(int _no, int stat = 0);
    int getFishDataLevel(int _no, int stat = 0);
    int getFishDataRank(int _no, int stat = 0);
    int getFishDataSellMax(int _no, int stat = 0);
    int getFishDataLife(int _no, int stat = 0);
    int getFishDataPower(int _no, int stat = 0);
    int getFishDataPower2(int _no, int stat = 0);
    int getFishDataSpeed(int _no, int stat = 0);
    int getFishDataPattern(int _no, int stat = 0);
    int getFishDataOsusumeAreaNo(int _no, int stat = 0);
    std::string getFishDataOsusumeAreaName(int _no, int stat = 0);
    int getFishDataGyoeiSize(int _no, int stat = 0);
    std::string getFishDataSetumei(int _no, int stat = 0);
    std::string getFishDataKameSetumei(int _no, int stat = 0);
    double getFishDataStatScale(int _no, int stat = 0);
    int getFishDataAnimMoveNum(int _no, int stat = 0);
    int getFishDataAnimMoveFrameNum(int _no, int stat = 0);
    int getFishDataAnimMoveHoukou(int _no, int stat = 0);
    int getFishDataHuntMokuhyou1(int _no, int stat = 0);
    int getFishDataHuntMokuhyou2(int _no, int stat = 0);
    int getFishDataHuntMokuhyou3(int _no, int stat = 0);
    int getFishDataAnimKomaFrameNum(int _no, int stat = 0);
    int getFishDataHikariSyurui(int _no, int stat = 0);
    double getFishDataZukanSyousaiScale(int _no, int stat = 0);
    std::string getFishDataKoyuSerifu(int _no, int stat = 0);
    int getFishDataFieldLayer(int _no, int stat = 0);
    int getFishDataZukanNo(int _no, int stat = 0);

    // FishEyeData.txt, chosen like FishData's rows.
    int getFishEyeDataFishKey(int _no, int stat = 0);
    int getFishEyeDataBlankEye(int _no, int stat = 0);
    int getFishEyeDataSyurui(int _no, int stat = 0);

    // FishZukanSortData.txt: the fish at an encyclopedia place.
    int getFishZukanSortDataFishNo(int _no);

    // LockData.txt. After the two positional getters, gate searches over rows 1 to 199 of the selected
    // field (or of `fieldNo` when above 0); in a table that ends before row 199 a miss reads 0 or "",
    // when rows 1 to 199 are all there, row 1.
    int getLockDataFieldNo(int _no);
    int getLockDataFieldGateNo(int _no);
    int getLockDataNo(int gateNo);
    std::string getLockDataName(int gateNo);
    int getLockDataMoney(int gateNo);
    int getLockDataMoveGateNo(int gateNo);
    int getLockDataMoveAreaNo(int gateNo);
    int getLockDataMoveFieldNo(int gateNo);
    int getLockDataKYOUKAI_X(int gateNo);
    double getLockDataCheckDispX(int gateNo);
    double getLockDataCheckDispY(int gateNo);
    int getLockDataFIELD_X(int gateNo, int fieldNo = 0);
    int getLockDataFIELD_Y(int gateNo, int fieldNo = 0);
    int getLockDataPLAYER_X(int gateNo, int fieldNo = 0);
    int getLockDataPLAYER_Y(int gateNo, int fieldNo = 0);
    int getLockDataDEF_X(int gateNo, int fieldNo = 0);
    int getLockDataDEF_Y(int gateNo, int fieldNo = 0);
    int getLockDataSyutugenKaishi(int gateNo, int fieldNo = 0);

    // RankData.txt, by level (row 0, the header, reads 0).
    int getRankDataNextLevelUpExp(int _no);
    int getRankDataBaseHP(int _no);

    // FieldCharacterData.txt. After the two positional getters, searches by field and character over
    // rows 1 to 363: a miss in a shorter table reads the column's fallback ("front", "none", -1, "" or 0),
    // in a table that fills those rows, row 1. A `fieldNo` of -1 means the selected field.
    int getFieldCharacterDataFieldNo(int _no);
    int getFieldCharacterDataCharacterNo(int _no);
    std::string getFieldCharacterDataCharacterName(int characterNo);
    int getFieldCharacterDataMori(int characterNo);
    std::string getFieldCharacterDataDefHoukou(int characterNo);
    std::string getFieldCharacterDataDefAnimPattern(int characterNo);
    int getFieldCharacterDataDefAnimMaxRadius(int characterNo);
    int getFieldCharacterDataDefAnimSpeed(int characterNo);
    int getFieldCharacterDataTukaimawashi(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo2Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo3Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo4Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo5Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo6Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo7Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo8Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo9Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo10Flg(int characterNo);
    int getFieldCharacterDataKaiwaPatternNo11Flg(int characterNo);
    int getFieldCharacterDataSyutugenNoFlg(int characterNo);
    int getFieldCharacterDataKieruNoFlg(int characterNo);
    std::string getFieldCharacterDataAnimationTaisyou(int characterNo);
    int getFieldCharacterDataAtariNashi(int characterNo);
    int getFieldCharacterDataFurimukiNashi(int characterNo);
    int getFieldCharacterDataTaoreteiru(int characterNo);
    int getFieldCharacterDataCharacterSyubetu(int characterNo);
    int getFieldCharacterDataQuestCharaGuraNo(int characterNo, int fieldNo = -1);
    int getFieldCharacterDataCheckDispY(int characterNo, int fieldNo = -1);
    int getFieldCharacterDataFieldCharMatchaAreaNo(int fieldNo, int characterNo);
    int getFieldCharacterDataFieldCharMatchaIndex(int fieldNo, int characterNo);

    // FieldTatemonoData.txt. Keyed getters take the building and a field (0 or less: the selected one);
    // a miss reads row 1.
    int getFieldTatemonoDataFieldNo(int _no);
    int getFieldTatemonoDataTatemonoNo(int _no);
    std::string getFieldTatemonoDataName(int tatemonoNo, int fieldNo = 0);
    std::string getFieldTatemonoDataDousa(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataFieldX(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataFieldY(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataPlayerX(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataPlayerY(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataPlayerDefX(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataPlayerDefY(int tatemonoNo, int fieldNo = 0);
    int getFieldTatemonoDataLockChu(int tatemonoNo, int fieldNo = 0);
    int getFieldTatemonoDataUnLock(int tatemonoNo, int fieldNo = 0);
    int getFieldTatemonoDataShopId(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataCheckDispX(int tatemonoNo, int fieldNo = 0);
    double getFieldTatemonoDataCheckDispY(int tatemonoNo, int fieldNo = 0);

    // FieldCheckObjectData.txt. Keyed getters search the selected field only; a miss reads row 1.
    int getFieldCheckObjectDataFieldNo(int _no);
    int getCheckObjectDataObjectNo(int _no);
    std::string getFieldCheckObjectDataObjectName(int objectNo);
    std::string getFieldCheckObjectDataDousaName(int objectNo);
    int getFieldCheckObjectDataKaiwaPatternNo2Flg(int objectNo);
    int getFieldCheckObjectDataKaiwaPatternNo3Flg(int objectNo);
    int getFieldCheckObjectDataKaiwaPatternNo4Flg(int objectNo);
    int getFieldCheckObjectDataKaiwaPatternNo5Flg(int objectNo);
    int getFieldCheckObjectDataKaiwaPatternNo6Flg(int objectNo);
    int getFieldCheckObjectDataKaiwaPatternNo7Flg(int objectNo);
    int getFieldCheckObjectDataSyutugenNoFlg(int objectNo);
    int getFieldCheckObjectDataKieruNoFlg(int objectNo);
    std::string getFieldCheckObjectDataAnimationTaisyou(int objectNo);
    int getFieldCheckObjectDataNonCheck(int objectNo);
    double getFieldCheckObjectDataCheckDispX(int objectNo);
    double getFieldCheckObjectDataCheckDispY(int objectNo);

    // Item1Data.txt to Item4Data.txt, MoriData.txt and ShopData.txt, by number (a shop by its row).
    std::string getItem1DataItemName(int _no);
    std::string getItem1DataItemSetumei(int _no);
    int getItem1DataPrice(int _no);

    std::string getItem2DataItemName(int _no);
    std::string getItem2DataItemSetumei(int _no);
    int getItem2DataPrice(int _no);

    std::string getItem3DataItemName(int _no);
    std::string getItem3DataItemSetumei(int _no);
    int getItem3DataPrice(int _no);

    std::string getItem4DataItemName(int _no);
    std::string getItem4DataItemSetumei(int _no);
    int getItem4DataPrice(int _no);
    double getItem4DataUroko1Maisu(int _no);
    double getItem4DataUroko2Maisu(int _no);

    std::string getMoriDataName(int _no);
    int getMoriDataPrice(int _no);
    std::string getMoriDataSetumei(int _no);
    int getMoriDataLevelUp(int _no);
    int getMoriDataUroko1Maisu(int _no);
    int getMoriDataUroko2Maisu(int _no);
    double getMoriDataGachaSyubetu(int _no);

    std::string getShopDataSyubetsu(int _no);
    std::string getShopDataBenri(int _no);
    std::string getShopDataBattle(int _no);
    std::string getShopDataKaihuku(int _no);
    std::string getShopDataTaisetsu(int _no);
    std::string getShopDataMori(int _no);
    std::string getShopDataKisekaeSet(int _no);

    // EventData.txt, by row.
    int getEventDataNo(int _no);
    int getEventDataKey(int _no);
    int getEventDataEventId(int _no);
    std::string getEventDataMapHonbun(int _no);
    std::string getEventDataMapTag(int _no);
    int getEventDataPinX(int _no);
    int getEventDataPinY(int _no);
    std::string getEventDataMapTag2(int _no);
    int getEventDataPin2X(int _no);
    int getEventDataPin2Y(int _no);
    std::string getEventDataMapTag3(int _no);
    int getEventDataPin3X(int _no);
    int getEventDataPin3Y(int _no);
    std::string getEventDataNextEventKidouStatus(int _no);
    int getEventDataNextEventKidouStatusFieldNo(int _no);
    int getEventDataNextEventKidouNo(int _no);
    std::string getEventDataNextEventAnimationShitei(int _no);

    // ZissekiData.txt, TipsData.txt and the dress-up tables, by number.
    int getZissekiDataMokuhyou(int _no);
    std::string getZissekiDataName(int _no);
    std::string getZissekiDataZyouken(int _no);

    std::string getTipsDataNaiyou(int _no);

    std::string getKisekaeAtamaDataName(int _no);
    int getKisekaeAtamaDataGachaSyubetu(int _no);

    std::string getKisekaeKaradaDataName(int _no);
    int getKisekaeKaradaDataGachaSyubetu(int _no);

    std::string getKisekaeFriendDataName(int _no);
    int getKisekaeFriendDataGachaSyubetu(int _no);

    // EnemyPointData.txt. After the positional getters, spawn points of the selected field by number;
    // a miss reads row 1.
    int getEnemyPointDataNo(int _no);
    int getEnemyPointDataFieldNo(int _no);
    int getEnemyPointDataPointNo(int _no);
    int getEnemyPointDataAreaNo(int _no);
    int getEnemyPointDataSyutugensu(int pointNo);
    int getEnemyPointDataXsabun(int pointNo);
    int getEnemyPointDataYsabun(int pointNo);
    int getEnemyPointDataSyutugenSyubetu(int pointNo);
    int getEnemyPointDataSecondSyutugenFlg(int pointNo);
    int getEnemyPointDataSyutugenSeigen(int pointNo);
    std::string getEnemyPointDataEventNo(int pointNo);

    // EnemySyutugenData.txt, QuestData.txt and QuestHosyuData.txt, by row.
    int getEnemySyutugenDataAreaNo(int _no);
    std::string getEnemySyutugenDataSyutugenFish(int _no);
    std::string getEnemySyutugenDataSyutugenRitsu(int _no);
    std::string getEnemySyutugenDataSyutugenFish2(int _no);
    std::string getEnemySyutugenDataSyutugenRitsu2(int _no);

    int getQuestDataNo(int _no);
    std::string getQuestDataTitle(int _no);
    std::string getQuestDataQuestSyubetu(int _no);
    int getQuestDataUkewatashiSinarioNo(int _no);
    std::string getQuestDataWatasumono(int _no);
    std::string getQuestDataTaisyouSakana(int _no);
    std::string getQuestDataHonbun(int _no);
    std::string getQuestDataIraiMobuField(int _no);
    std::string getQuestDataIraiMobuNo(int _no);
    std::string getQuestDataOsusumeArea(int _no);

    std::string getQuestHosyuDataTitle(int _no);
    std::string getQuestHosyuDataNaiyou(int _no);

    // EventPointData.txt. The distances are read by point number in the selected field; a miss reads
    // row 1.
    int getEventPointDataFieldNo(int _no);
    int getEventPointDataPointNo(int _no);
    int getEventPointDataDisX(int pointNo);
    int getEventPointDataDisY(int pointNo);

    // BattleEventData.txt, by boss number.
    int getBattleEventDataHasseiEventNo(int _no);
    int getBattleEventDataSaisyo(int _no);
    int getBattleEventDataMouitido(int _no);
    int getBattleEventDataMake(int _no);
    int getBattleEventDataHPNashi(int _no);
    int getBattleEventDataBattleFish(int _no);
    int getBattleEventDataCharaNo1(int _no);
    int getBattleEventDataCharaNo2(int _no);
    int getBattleEventDataCharaNo3(int _no);
    int getBattleEventDataIkesu(int _no);
    int getBattleEventDataDamageKeizoku(int _no);
    std::string getBattleEventDataBGM(int _no);
    int getBattleEventDataWinFieldX(int _no);
    int getBattleEventDataWinFieldY(int _no);
    int getBattleEventDataWinPlayerX(int _no);
    int getBattleEventDataWinPlayerY(int _no);
    int getBattleEventDataWinKameX(int _no);
    int getBattleEventDataWinKameY(int _no);
    int getBattleEventDataWinZurashiX(int _no);
    int getBattleEventDataWinZurashiY(int _no);
    std::string getBattleEventDataWinSetAnime(int _no);
    int getBattleEventDataWinHoukou(int _no);
    int getBattleEventDataWinMoveNpc1(int _no);
    int getBattleEventDataWinMoveNpc2(int _no);
    int getBattleEventDataWinMoveNpc3(int _no);
    int getBattleEventDataWinMoveNpc4(int _no);
    int getBattleEventDataWinMoveNpc5(int _no);

    // Conversation rows (the same columns in the mob, story, check and quest tables).

    int getKaiwaMobuDataFieldNo(int _no);
    int getKaiwaMobuDataKaiwaId(int _no);
    int getKaiwaMobuDataPatternNo(int _no);
    std::string getKaiwaMobuDataEventName(int _no);
    int getKaiwaMobuDataIconNo(int _no);
    std::string getKaiwaMobuDataNpcName(int _no);
    std::string getKaiwaMobuDataNpcNameDisp(int _no);
    std::string getKaiwaMobuDataHonbun(int _no);
    std::string getKaiwaMobuDataActionTag(int _no);
    std::string getKaiwaMobuDataBGM(int _no);
    std::string getKaiwaMobuDataSE(int _no);
    int getKaiwaMobuDataTextSize(int _no);
    std::string getKaiwaMobuDataChoicesText1(int _no);
    std::string getKaiwaMobuDataChoicesText2(int _no);
    int getKaiwaMobuDataChoicesJump1(int _no);
    int getKaiwaMobuDataChoicesJump2(int _no);
    int getKaiwaMobuDataStoryNo(int _no);
    std::string getKaiwaMobuDataEvent(int _no);
    std::string getKaiwaMobuDataMoveInfo0(int _no);
    std::string getKaiwaMobuDataMoveInfo1(int _no);
    std::string getKaiwaMobuDataMoveInfo2(int _no);
    std::string getKaiwaMobuDataMoveInfo3(int _no);
    std::string getKaiwaMobuDataMoveInfo4(int _no);
    std::string getKaiwaMobuDataMoveInfo5(int _no);
    std::string getKaiwaMobuDataMoveInfo6(int _no);
    std::string getKaiwaMobuDataMoveInfo7(int _no);
    std::string getKaiwaMobuDataMoveInfo8(int _no);
    std::string getKaiwaMobuDataMoveInfo9(int _no);
    std::string getKaiwaMobuDataMoveInfo10(int _no);
    std::string getKaiwaMobuDataFadeStartPos(int _no);
    std::string getKaiwaMobuDataFadeCameraZurashi(int _no);

    int getKaiwaStoryDataFieldNo(int _no);
    int getKaiwaStoryDataKaiwaId(int _no);
    int getKaiwaStoryDataPatternNo(int _no);
    std::string getKaiwaStoryDataEventName(int _no);
    int getKaiwaStoryDataIconNo(int _no);
    std::string getKaiwaStoryDataNpcName(int _no);
    std::string getKaiwaStoryDataNpcNameDisp(int _no);
    std::string getKaiwaStoryDataHonbun(int _no);
    std::string getKaiwaStoryDataActionTag(int _no);
    std::string getKaiwaStoryDataBGM(int _no);
    std::string getKaiwaStoryDataSE(int _no);
    int getKaiwaStoryDataTextSize(int _no);
    std::string getKaiwaStoryDataChoicesText1(int _no);
    std::string getKaiwaStoryDataChoicesText2(int _no);
    int getKaiwaStoryDataChoicesJump1(int _no);
    int getKaiwaStoryDataChoicesJump2(int _no);
    int getKaiwaStoryDataStoryNo(int _no);
    std::string getKaiwaStoryDataEvent(int _no);
    std::string getKaiwaStoryDataMoveInfo0(int _no);
    std::string getKaiwaStoryDataMoveInfo1(int _no);
    std::string getKaiwaStoryDataMoveInfo2(int _no);
    std::string getKaiwaStoryDataMoveInfo3(int _no);
    std::string getKaiwaStoryDataMoveInfo4(int _no);
    std::string getKaiwaStoryDataMoveInfo5(int _no);
    std::string getKaiwaStoryDataMoveInfo6(int _no);
    std::string getKaiwaStoryDataMoveInfo7(int _no);
    std::string getKaiwaStoryDataMoveInfo8(int _no);
    std::string getKaiwaStoryDataMoveInfo9(int _no);
    std::string getKaiwaStoryDataMoveInfo10(int _no);
    std::string getKaiwaStoryDataFadeStartPos(int _no);
    std::string getKaiwaStoryDataFadeCameraZurashi(int _no);

    int getKaiwaCheckDataFieldNo(int _no);
    int getKaiwaCheckDataKaiwaId(int _no);
    int getKaiwaCheckDataPatternNo(int _no);
    std::string getKaiwaCheckDataEventName(int _no);
    int getKaiwaCheckDataIconNo(int _no);
    std::string getKaiwaCheckDataNpcName(int _no);
    std::string getKaiwaCheckDataNpcNameDisp(int _no);
    std::string getKaiwaCheckDataHonbun(int _no);
    std::string getKaiwaCheckDataActionTag(int _no);
    std::string getKaiwaCheckDataBGM(int _no);
    std::string getKaiwaCheckDataSE(int _no);
    int getKaiwaCheckDataTextSize(int _no);
    std::string getKaiwaCheckDataChoicesText1(int _no);
    std::string getKaiwaCheckDataChoicesText2(int _no);
    int getKaiwaCheckDataChoicesJump1(int _no);
    int getKaiwaCheckDataChoicesJump2(int _no);
    int getKaiwaCheckDataStoryNo(int _no);
    std::string getKaiwaCheckDataEvent(int _no);
    std::string getKaiwaCheckDataMoveInfo0(int _no);
    std::string getKaiwaCheckDataMoveInfo1(int _no);
    std::string getKaiwaCheckDataMoveInfo2(int _no);
    std::string getKaiwaCheckDataMoveInfo3(int _no);
    std::string getKaiwaCheckDataMoveInfo4(int _no);
    std::string getKaiwaCheckDataMoveInfo5(int _no);
    std::string getKaiwaCheckDataMoveInfo6(int _no);
    std::string getKaiwaCheckDataMoveInfo7(int _no);
    std::string getKaiwaCheckDataMoveInfo8(int _no);
    std::string getKaiwaCheckDataMoveInfo9(int _no);
    std::string getKaiwaCheckDataMoveInfo10(int _no);
    std::string getKaiwaCheckDataFadeStartPos(int _no);
    std::string getKaiwaCheckDataFadeCameraZurashi(int _no);

    int getKaiwaQuestDataFieldNo(int _no);
    int getKaiwaQuestDataKaiwaId(int _no);
    int getKaiwaQuestDataPatternNo(int _no);
    std::string getKaiwaQuestDataEventName(int _no);
    int getKaiwaQuestDataIconNo(int _no);
    std::string getKaiwaQuestDataNpcName(int _no);
    std::string getKaiwaQuestDataNpcNameDisp(int _no);
    std::string getKaiwaQuestDataHonbun(int _no);
    std::string getKaiwaQuestDataActionTag(int _no);
    std::string getKaiwaQuestDataBGM(int _no);
    std::string getKaiwaQuestDataSE(int _no);
    int getKaiwaQuestDataTextSize(int _no);
    std::string getKaiwaQuestDataChoicesText1(int _no);
    std::string getKaiwaQuestDataChoicesText2(int _no);
    int getKaiwaQuestDataChoicesJump1(int _no);
    int getKaiwaQuestDataChoicesJump2(int _no);
    int getKaiwaQuestDataStoryNo(int _no);
    std::string getKaiwaQuestDataEvent(int _no);
    std::string getKaiwaQuestDataMoveInfo0(int _no);
    std::string getKaiwaQuestDataMoveInfo1(int _no);
    std::string getKaiwaQuestDataMoveInfo2(int _no);
    std::string getKaiwaQuestDataMoveInfo3(int _no);
    std::string getKaiwaQuestDataMoveInfo4(int _no);
    std::string getKaiwaQuestDataMoveInfo5(int _no);
    std::string getKaiwaQuestDataMoveInfo6(int _no);
    std::string getKaiwaQuestDataMoveInfo7(int _no);
    std::string getKaiwaQuestDataMoveInfo8(int _no);
    std::string getKaiwaQuestDataMoveInfo9(int _no);
    std::string getKaiwaQuestDataMoveInfo10(int _no);
    std::string getKaiwaQuestDataFadeStartPos(int _no);
    std::string getKaiwaQuestDataFadeCameraZurashi(int _no);

  private:
    enum class Kaiwa { MOBU, STORY, CHECK, QUEST };
    // The first row of rows first..last whose integer cells in column a (and b, unless b is -1)
    // hold a given key, built once per table and search: tables do not change once loaded, and
    // the story's reload looks up every character's row dozens of times a frame.
    struct KeyIndex {
        int colA = 0, colB = -1, first = 0, last = 0;
        std::unordered_map<unsigned long long, int> firstRow;
    };
    struct DataTable {
        int loadFlg = 0;
        std::vector<Row> rows;
        std::vector<KeyIndex> indexes;
    };

    void load(Table t);
    DataTable& table(Table t) { return tables_[static_cast<std::size_t>(t)]; }
    int selectedField() const;

    std::string_view cell(Table t, int row, int col);
    int intAt(Table t, int row, int col) { return cellToInt(cell(t, row, col)); }
    double realAt(Table t, int row, int col) { return cellToReal(cell(t, row, col)); }
    std::string textAt(Table t, int row, int col) { return std::string(cell(t, row, col)); }
    int lastRow(Table t);

    int fishRow(Table t, int _no, int stat);
    double eyePosition(int _no, int komasu, int stat, int frame1Col);
    int lockRow(int gateNo, int fieldNo);
    int characterRow(int fieldNo, int characterNo);
    int keyedRow(Table t, int fieldCol, int noCol, int fieldNo, int no);
    int tatemonoRow(int tatemonoNo, int fieldNo);
    int checkObjectRow(int objectNo);
    int indexSearch(Table t, int col, int key, int missing);
    // The first row in first..last (clamped to the table) matching keyA in colA and keyB in colB
    // (colB -1: only colA), or -1.
    int findRow(Table t, int first, int last, int colA, int keyA, int colB = -1, int keyB = 0);

    const DataTable* kaiwaTable(Kaiwa kind);
    int kaiwaInt(Kaiwa kind, int row, int col);
    std::string kaiwaText(Kaiwa kind, int row, int col);
    int kaiwaSearch(Kaiwa kind, const std::function<bool(int row)>& match);

    const TextManager& textManager_;
    std::function<int()> getSelectFieldNo_;
    std::function<int()> getGachaKaihouStat_;
    std::array<DataTable, TABLE_COUNT> tables_;
    int kaiwaStoryData_ = -1;  // the chosen story table, or none
    // The table of the conversation scan under way, or none.
    Kaiwa scanKind_ = Kaiwa::MOBU;
    const DataTable* scanTable_ = nullptr;
};
