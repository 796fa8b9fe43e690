#pragma once
// The player's whole progress as named fields, saved under their own names in the save store,
// and the game's shared constants. One instance, owned by the game-state hub for the whole run:
// it loads the saved game or makes a new one when built, and `play_loop` writes the whole model
// at most once per frame when something has marked it dirty.
//
// Fields are public and read by name everywhere; the rules that change them mark the model with
// `onFlush`. A vector counted from 1 has element k for thing k and element 0 for nothing.
//
// The rules live in one source file per family, each named in its section below:
//   StatusManager.cpp            the saved fields, construction, new game, load and save
//   StatusManagerStoryEvent.cpp  story events, bosses, key doors, the start place
//   StatusManagerClock.cpp       countdowns, the play clock and time away
//   StatusManagerCurrency.cpp    money, pearls, tickets, items, equipment, gacha state, level, life
//   StatusManagerIkesu.cpp       the fish preserve, the encyclopedia and collections
//   StatusManagerQuest.cpp       order quests, their rewards and the roulette
//   StatusManagerZisseki.cpp     achievements and usage logs
//   StatusManagerWorld.cpp       world progress, settings and story flags
// StatusManagerShared.h holds the few helpers the families share.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tables.h"

class BaseSharedObject;
class Pro;
namespace rt {
class Random;
}

class StatusManager {
  public:
    // ---- Sentinels ----
    static constexpr int BLANK_NO = Tables::BLANK_NO;
    static constexpr int TABLE_BLANK_NO = Tables::TABLE_BLANK_NO;

    // ---- Field numbers (FieldData rows) ----
    static constexpr int FIELD_KAITEI = 1;
    static constexpr int FIELD_UNIQUE_SONCHO = 2;
    static constexpr int FIELD_ROOM_01 = 3;
    static constexpr int FIELD_UNIQUE_TAKARA = 4;
    static constexpr int FIELD_HOKORA_01 = 5;
    static constexpr int FIELD_UNIQUE_POLICE_01 = 6;
    static constexpr int FIELD_DOUKUTSU = 7;
    static constexpr int FIELD_KAITEI_02 = 8;
    static constexpr int FIELD_ROOM_02 = 9;
    static constexpr int FIELD_ROOM_03 = 10;
    static constexpr int FIELD_UNIQUE_YONNAN = 11;
    static constexpr int FIELD_UNIQUE_POLICE_02 = 12;
    static constexpr int FIELD_HOKORA_02 = 13;
    static constexpr int FIELD_HASIGO_01 = 14;
    static constexpr int FIELD_HASIGO_02 = 15;
    static constexpr int FIELD_KAITEI_03 = 16;
    static constexpr int FIELD_ROOM_04 = 17;
    static constexpr int FIELD_ROOM_05 = 18;
    static constexpr int FIELD_ROOM_06 = 19;
    static constexpr int FIELD_ROOM_07 = 20;
    static constexpr int FIELD_UNIQUE_CAFE = 21;
    static constexpr int FIELD_DOUKUTSU_02 = 22;
    static constexpr int FIELD_UNIQUE_POLICE_03 = 23;
    static constexpr int FIELD_HOKORA_03 = 24;
    static constexpr int FIELD_HASIGO_03 = 25;
    static constexpr int FIELD_KAITEI_04 = 26;
    static constexpr int FIELD_ROOM_08 = 27;
    static constexpr int FIELD_ROOM_09 = 28;
    static constexpr int FIELD_ROOM_10 = 29;
    static constexpr int FIELD_ROOM_11 = 30;
    static constexpr int FIELD_UNIQUE_ZIMU = 31;
    static constexpr int FIELD_UNIQUE_POLICE_04 = 32;
    static constexpr int FIELD_HOKORA_04 = 33;
    static constexpr int FIELD_HASIGO_04 = 34;
    static constexpr int FIELD_KAITEI_05 = 35;
    static constexpr int FIELD_ROOM_12 = 36;
    static constexpr int FIELD_UNIQUE_UROKO = 37;
    static constexpr int FIELD_UNIQUE_MIDBOSS_01 = 38;
    static constexpr int FIELD_UNIQUE_MIDBOSS_02 = 39;
    static constexpr int FIELD_UNIQUE_MIDBOSS_03 = 40;
    static constexpr int FIELD_UNIQUE_MIDBOSS_04 = 41;
    static constexpr int FIELD_UNIQUE_MIDBOSS_05 = 42;
    static constexpr int FIELD_ROOM_13 = 43;
    static constexpr int FIELD_ROOM_14 = 44;
    static constexpr int FIELD_HASIGO_05 = 45;
    static constexpr int FIELD_ROOM_15 = 46;
    static constexpr int FIELD_ROOM_16 = 47;
    static constexpr int FIELD_ROOM_17 = 48;
    static constexpr int FIELD_ROOM_18 = 49;

    // Capacities of a field's warp-gate position list (the list holds capacity + 1).
    static constexpr int GATE_NUM_KAITEI = 18;
    static constexpr int GATE_NUM_KAITEI_03 = 13;
    static constexpr int GATE_NUM_KAITEI_04 = 11;
    static constexpr int GATE_NUM_UNIQUE_YONNAN = 1;
    static constexpr int GATE_NUM_DOUKUTSU_02 = 1;
    static constexpr int GATE_NUM_UNIQUE_CHOCHO = 1;
    static constexpr int GATE_NUM_UNIQUE_UROKO = 1;

    // ---- Limits and sizes of the model ----
    static constexpr int PLAY_TIME_MAX = 99999999;
    static constexpr int KEIKEN_MAX = 99999999;
    static constexpr int MONEY_MAX = 9999999;
    static constexpr int PEARL_MAX = 999999;
    static constexpr int LEVEL_MAX = 200;
    static constexpr int ITEM_MAX = 99999;
    static constexpr int UROKO_MAX = 99999;
    static constexpr int WATCH_FISH_MAX = 99;
    static constexpr int IKESU_MAX = 200;
    static constexpr int ORDER_QUEST_NUM_MAX = 3;
    static constexpr int ORDER_QUEST_ELEMENT_NUM_MAX = 11;
    static constexpr int TEIKI_BONUS_PEARL_MAX = 5;
    static constexpr int TEIKI_BONUS_MONEY_MAX = 5;
    static constexpr int TAKARABAKO_NORMAL_MAX = 20;
    static constexpr int TAKARABAKO_GOLD_MAX = 20;
    static constexpr int TOBIRA_KAGI_MAX = 5;
    static constexpr int NYUKAMACHI_MAX = 3;
    static constexpr int EVENT_ITEM_NUM_WAKAME = 6;
    static constexpr int EVENT_ITEM_NUM_EMERARU_FISH = 3;
    static constexpr int EVENT_ITEM_NUM_GOMI = 11;
    static constexpr int KISEKAE_REWARD_MAX = 3;
    static constexpr int WARP_POINT_MAX = 23;
    static constexpr int TAKARABAKO_MAX = 30;
    static constexpr int ENEMY_CREATE_MAX = 30;
    static constexpr int PLAYER_BMP_HEAD_BUNKAI_MAX = 3;
    static constexpr int PLAYER_BMP_BODY_BUNKAI_MAX = 16;
    static constexpr int PLAYER_BMP_BODY2_BUNKAI_MAX = 3;
    static constexpr int PLAYER_BMP_FRIEND_BUNKAI_MAX = 13;

    // ---- Timings (seconds, except the time-away cap in milliseconds) ----
    static constexpr int INTERVAL_MINUTE_2 = 120;
    static constexpr int INTERVAL_MINUTE_3 = 180;
    static constexpr int INTERVAL_MINUTE_5 = 300;
    static constexpr int GACHA_INTERVAL_MAX = 1800;
    static constexpr int DOUGA_INTER_INTERVAL = 120;
    static constexpr int CHUDAN_TIME_MAX = 604800000;

    // ---- Capacities of the data tables (most data rows per file), as the table store keeps them ----
    static constexpr int FIELD_DATA_ROW = Tables::FIELD_DATA_ROW;
    static constexpr int FIELD_AREA_DATA_ROW = Tables::FIELD_AREA_DATA_ROW;
    static constexpr int FISH_DATA_ROW = Tables::FISH_DATA_ROW;
    static constexpr int KAIWA_MOBU_DATA_ROW = Tables::KAIWA_MOBU_DATA_ROW;
    static constexpr int KAIWA_CHECK_DATA_ROW = Tables::KAIWA_CHECK_DATA_ROW;
    static constexpr int LOCK_DATA_ROW = Tables::LOCK_DATA_ROW;
    static constexpr int RANK_DATA_ROW = Tables::RANK_DATA_ROW;
    static constexpr int FIELD_CHARACTER_DATA = Tables::FIELD_CHARACTER_DATA;
    static constexpr int FIELD_TATEMONO_DATA = Tables::FIELD_TATEMONO_DATA;
    static constexpr int FIELD_CHECK_OBJ_DATA = Tables::FIELD_CHECK_OBJ_DATA;
    static constexpr int FRIEND_DATA_ROW = Tables::FRIEND_DATA_ROW;
    static constexpr int EVENT_DATA_ROW = Tables::EVENT_DATA_ROW;
    static constexpr int ZISSEKI_DATA_ROW = Tables::ZISSEKI_DATA_ROW;
    static constexpr int ITEM1_DATA_ROW = Tables::ITEM1_DATA_ROW;
    static constexpr int ITEM2_DATA_ROW = Tables::ITEM2_DATA_ROW;
    static constexpr int ITEM3_DATA_ROW = Tables::ITEM3_DATA_ROW;
    static constexpr int ITEM4_DATA_ROW = Tables::ITEM4_DATA_ROW;
    static constexpr int MORI_DATA_ROW = Tables::MORI_DATA_ROW;
    static constexpr int KISEKAE_ATAMA_DATA_ROW = Tables::KISEKAE_ATAMA_DATA_ROW;
    static constexpr int KISEKAE_KARADA_DATA_ROW = Tables::KISEKAE_KARADA_DATA_ROW;
    static constexpr int KISEKAE_FRIEND_DATA_ROW = Tables::KISEKAE_FRIEND_DATA_ROW;
    static constexpr int TIPS_DATA_ROW = Tables::TIPS_DATA_ROW;
    static constexpr int SHOP_DATA_ROW = Tables::SHOP_DATA_ROW;
    static constexpr int ENEMY_POINT_DATA_ROW = Tables::ENEMY_POINT_DATA_ROW;
    static constexpr int ENEMY_SYUTUGEN_DATA_ROW = Tables::ENEMY_SYUTUGEN_DATA_ROW;
    static constexpr int QUEST_DATA_ROW = Tables::QUEST_DATA_ROW;
    static constexpr int QUEST_HOSYU_DATA_ROW = Tables::QUEST_HOSYU_DATA_ROW;
    static constexpr int EVENT_POINT_DATA_ROW = Tables::EVENT_POINT_DATA_ROW;
    static constexpr int BATTLE_EVENT_DATA_ROW = Tables::BATTLE_EVENT_DATA_ROW;
    static constexpr int KIYAKU_DATA_ROW = Tables::KIYAKU_DATA_ROW;
    static constexpr int KIYAKU_DATA2_ROW = Tables::KIYAKU_DATA2_ROW;

    // ---- State codes ----
    static constexpr int EVENT_STAT_HASSEIMAE = 0;
    static constexpr int EVENT_STAT_HASSEI = 1;
    static constexpr int EVENT_STAT_KAISHI = 2;
    static constexpr int EVENT_STAT_END = 3;
    static constexpr int EVENT_STAT_DELETE = 4;

    static constexpr int BOSS_STAT_TAIKI = 0;
    static constexpr int BOSS_STAT_STANDBY = 1;
    static constexpr int BOSS_STAT_BATTLE = 2;
    static constexpr int BOSS_STAT_REVENGE_STANBY = 3;
    static constexpr int BOSS_STAT_VICTORY_MAE = 4;
    static constexpr int BOSS_STAT_VICTORY = 5;
    static constexpr int BOSS_STAT_END = 6;

    static constexpr int BOSS_LIFE_STANDBY = 0;
    static constexpr int BOSS_LIFE_GEKIHA = -1;

    static constexpr int ZISSEKI_STAT_NONE = 0;
    static constexpr int ZISSEKI_STAT_GET_1 = 1;
    static constexpr int ZISSEKI_STAT_GET_2 = 2;

    static constexpr int QUEST_STAT_IRAIMAE = 0;
    static constexpr int QUEST_STAT_SINKOU = 1;
    static constexpr int QUEST_STAT_TASSEIMAE = 2;
    static constexpr int QUEST_STAT_HOUSYU = 3;
    static constexpr int QUEST_STAT_CHUSEN = 4;
    static constexpr int QUEST_STAT_CHUSEN_END = 5;

    static constexpr int STAT_QUEST_TUT_HASSEIMAE = 0;
    static constexpr int STAT_QUEST_TUT_HASSEICHU = 1;
    static constexpr int STAT_QUEST_TUT_HASSEIOWARI = 2;

    static constexpr int AREA_KAIHOU_MAE = 0;
    static constexpr int AREA_KAIHOU_ATO = 1;

    static constexpr int KAME_NAKAMA = 0;
    static constexpr int KAME_RIDATSU = 1;

    static constexpr int SOUND_ON = 1;
    static constexpr int SOUND_OFF = 0;

    static constexpr int ADWATCH_STAT_NORMAL = 0;
    static constexpr int ADWATCH_STAT_TICKET_STOCK = 1;
    static constexpr int ADWATCH_STAT_TICKET_OTAMESHI = 2;

    // Both modes of the quest draw's duplicate check are 1, so they behave alike.
    static constexpr int QUEST_ZYUHUKU_CHK_UP = 1;
    static constexpr int QUEST_ZYUHUKU_CHK_ALL = 1;

    // ---- Texts that the data tables use as codes ----
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_TALK = "talk";
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_CHECK = "check";
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_DIS = "distance";
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_FIELD = "field";
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_AREA = "area";
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_BATTLE = "battle";
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_ITEM = "item";
    static constexpr std::string_view EVENT_KIDOU_NEXT_STATUS_OTHER = "other";

    static constexpr std::string_view QUEST_SYUBETU_SAKANA = "さかな系";
    static constexpr std::string_view QUEST_TAG_SAKANA = "さかな系";
    static constexpr std::string_view QUEST_SYUBETU_OTUKAI = "おつかい系";
    static constexpr std::string_view QUEST_TAG_ITEM = "おつかい系";

    // ---- Item categories and item numbers ----
    static constexpr int ITEM_CATEGORY_BENRI = 1;
    static constexpr int ITEM_CATEGORY_BATTLE = 2;
    static constexpr int ITEM_CATEGORY_KAIHUKU = 3;
    static constexpr int ITEM_CATEGORY_TAKARAMONO = 4;
    static constexpr int ITEM_CATEGORY_MORI = 5;
    static constexpr int ITEM_CATEGORY_KISEKAESET = 6;

    static constexpr int ITEM_BENRI_ESA_1 = 1;
    static constexpr int ITEM_BENRI_ESA_2 = 2;
    static constexpr int ITEM_BENRI_ESA_3 = 3;
    static constexpr int ITEM_BENRI_LOUPE_1 = 4;
    static constexpr int ITEM_BENRI_LOUPE_2 = 5;
    static constexpr int ITEM_BENRI_LOUPE_3 = 6;
    static constexpr int ITEM_BENRI_FIN_1 = 7;
    static constexpr int ITEM_BENRI_FIN_2 = 8;
    static constexpr int ITEM_BENRI_FIN_3 = 9;

    static constexpr int ITEM_BATTLE_UOBITAN_1 = 1;
    static constexpr int ITEM_BATTLE_UOBITAN_2 = 2;
    static constexpr int ITEM_BATTLE_UOBITAN_3 = 3;
    static constexpr int ITEM_BATTLE_HERU_1 = 4;
    static constexpr int ITEM_BATTLE_HERU_2 = 5;
    static constexpr int ITEM_BATTLE_HERU_3 = 6;
    static constexpr int ITEM_BATTLE_OMAMORI_1 = 7;
    static constexpr int ITEM_BATTLE_OMAMORI_2 = 8;
    static constexpr int ITEM_BATTLE_OMAMORI_3 = 9;

    static constexpr int ITEM_KAIHUKU_1 = 1;
    static constexpr int ITEM_KAIHUKU_2 = 2;
    static constexpr int ITEM_KAIHUKU_3 = 3;
    static constexpr int ITEM_KAIHUKU_4 = 4;
    static constexpr int ITEM_KAIHUKU_5 = 5;

    static constexpr int ITEM_TAKARAMONO_UROKO_1 = 1;
    static constexpr int ITEM_TAKARAMONO_UROKO_2 = 2;
    static constexpr int ITEM_TAKARAMONO_UROKO_3 = 3;
    static constexpr int ITEM_TAKARAMONO_DAIJISYOHIN = 4;
    static constexpr int ITEM_TAKARAMONO_POPECHI_1 = 5;
    static constexpr int ITEM_TAKARAMONO_POPECHI_2 = 6;
    static constexpr int ITEM_TAKARAMONO_POPECHI_3 = 7;
    static constexpr int ITEM_TAKARAMONO_POPECHI_4 = 8;
    static constexpr int ITEM_TAKARAMONO_KAGI_AO = 9;
    static constexpr int ITEM_TAKARAMONO_KAGI_MIDORI = 10;
    static constexpr int ITEM_TAKARAMONO_KAGI_AKA = 11;
    static constexpr int ITEM_TAKARAMONO_KAGI_GIN = 12;
    static constexpr int ITEM_TAKARAMONO_KAGI_KIN = 13;
    static constexpr int ITEM_TAKARAMONO_RYUKKU = 14;
    static constexpr int ITEM_TAKARAMONO_EMERARUWAKAME = 15;
    static constexpr int ITEM_TAKARAMONO_GOMI = 16;
    static constexpr int ITEM_TAKARAMONO_MABOPHOTO = 17;
    static constexpr int ITEM_TAKARAMONO_KAIRO = 18;
    static constexpr int ITEM_TAKARAMONO_SUSHI = 19;
    static constexpr int ITEM_TAKARAMONO_IMOUTO_1 = 20;
    static constexpr int ITEM_TAKARAMONO_IMOUTO_2 = 21;
    static constexpr int ITEM_TAKARAMONO_IMOUTO_3 = 22;
    static constexpr int ITEM_TAKARAMONO_IMOUTO_4 = 23;
    static constexpr int ITEM_TAKARAMONO_HEART_ROCK = 24;
    static constexpr int ITEM_TAKARAMONO_ZIZOU_PIC_1 = 25;
    static constexpr int ITEM_TAKARAMONO_ZIZOU_PIC_2 = 26;
    static constexpr int ITEM_TAKARAMONO_ZIZOU_PIC_3 = 27;
    static constexpr int ITEM_TAKARAMONO_ZIZOU_PIC_4 = 28;

    // ---- Other kinds and codes ----
    static constexpr int ITEM_USE_STAT_MAIN = 1;
    static constexpr int ITEM_USE_STAT_BATTLE = 2;
    static constexpr int ITEM_USE_STAT_EVENT = 3;  // a mode that no caller opens
    static constexpr int ITEM_USE_STAT_KAIHUKU = 4;

    static constexpr int BUY_MONEY = 1;
    static constexpr int BUY_UROKO = 2;

    static constexpr int UROKO_RANK_1 = 1;
    static constexpr int UROKO_RANK_2 = 2;

    static constexpr int SHOP_CHK_KAIWA_ID_HUNT = 9991;
    static constexpr int SHOP_CHK_KAIWA_ID_DRUG = 9992;
    static constexpr int SHOP_CHK_KAIWA_ID_UROKO = 9993;
    static constexpr int SHOP_CHK_KAIWA_ID_HUNT_2 = 9995;
    static constexpr int SHOP_CHK_KAIWA_ID_DRUG_2 = 9996;

    static constexpr int KAIHUKU_SYUBETU_PER = 1;
    static constexpr int KAIHUKU_SYUBETU_NUM = 2;
    static constexpr int KAIHUKU_BONBE_1_PER = 50;
    static constexpr int KAIHUKU_BONBE_2_PER = 50;
    static constexpr int KAIHUKU_BONBE_3_PER = 50;
    static constexpr int KAIHUKU_BONBE_4_PER = 50;
    static constexpr int KAIHUKU_BONBE_5_PER = 50;

    static constexpr int ITEM_HERU_1 = 2;
    static constexpr int ITEM_HERU_2 = 4;
    static constexpr int ITEM_HERU_3 = 6;
    static constexpr int ITEM_OMAMORI_BOGYO = 3;
    static constexpr int ITEM_OMAMORI_KOUGEKI = 3;

    static constexpr int KISEKAE_CATEGORY_NO_ATAMA = 1;
    static constexpr int KISEKAE_CATEGORY_NO_KARADA = 2;
    static constexpr int KISEKAE_CATEGORY_NO_MORI = 3;
    static constexpr int KISEKAE_CATEGORY_NO_FRIEND = 4;

    static constexpr int NPC_MOBU = 1;
    static constexpr int NPC_NAMED = 2;
    static constexpr int NPC_FRIEND = 3;
    static constexpr int NPC_PLAYER = 4;
    static constexpr int NPC_FRIEND_FISH = 5;

    static constexpr int FRIEND_SYUBETU_NONE = 0;
    static constexpr int FRIEND_SYUBETU_SH = 1;

    static constexpr int HOUKOU_UE = 1;
    static constexpr int HOUKOU_MIGI = 2;
    static constexpr int HOUKOU_TEMAE = 3;
    static constexpr int HOUKOU_HIDARI = 4;

    static constexpr int MOTION_TACHI = 1;
    static constexpr int MOTION_OYOGI = 2;
    static constexpr int MOTION_KOURA = 3;

    static constexpr int GACHA_SYUBETU_MORI = 1;
    static constexpr int GACHA_SYUBETU_MORI2 = 2;
    static constexpr int GACHA_SYUBETU_KISEKAE = 3;

    static constexpr int GACHA_TOUSEN_1TOU = 1;
    static constexpr int GACHA_TOUSEN_2TOU = 2;
    static constexpr int GACHA_TOUSEN_3TOU = 3;
    static constexpr int GACHA_TOUSEN_SPECIAL = 4;

    static constexpr int PLAY_GACHA_TIKET_NUM = 5;

    static constexpr int KIYAKU_KIYAKU = 1;
    static constexpr int KIYAKU_KOSU = 2;

    static constexpr int FISHDATA_MODE_IDX = Tables::FISHDATA_MODE_IDX;
    static constexpr int FISHDATA_MODE_KEY = Tables::FISHDATA_MODE_KEY;

    // ---- Reward and prize codes ----
    static constexpr int QUE_HOSHU_MONEY = 1;
    static constexpr int QUE_HOSHU_MONEY_2 = 2;
    static constexpr int QUE_HOSHU_SINZYU = 3;
    static constexpr int QUE_HOSHU_UOBITAN_2 = 4;
    static constexpr int QUE_HOSHU_UOBITAN_3 = 5;
    static constexpr int QUE_HOSHU_HERU_2 = 6;
    static constexpr int QUE_HOSHU_HERU_3 = 7;
    static constexpr int QUE_HOSHU_ESA_2 = 8;
    static constexpr int QUE_HOSHU_ESA_3 = 9;
    static constexpr int QUE_HOSHU_LOUPE_2 = 10;
    static constexpr int QUE_HOSHU_LOUPE_3 = 11;
    static constexpr int QUE_HOSHU_POWUP_SUTAMINA = 12;
    static constexpr int QUE_HOSHU_POWUP_TURIUN = 13;
    static constexpr int QUE_HOSHU_POWUP_TAKARABAKO = 14;
    static constexpr int QUE_HOSHU_POWUP_SELL = 15;

    static constexpr int QUE_ROULETTE_SINZYU = 1;
    static constexpr int QUE_ROULETTE_UOBITAN = 2;
    static constexpr int QUE_ROULETTE_HERU = 3;
    static constexpr int QUE_ROULETTE_ESA = 4;
    static constexpr int QUE_ROULETTE_LOUPE = 5;
    static constexpr int QUE_ROULETTE_POWUP_SUTAMINA = 6;
    static constexpr int QUE_ROULETTE_POWUP_TURIUN = 7;
    static constexpr int QUE_ROULETTE_POWUP_TAKARABAKO = 8;
    static constexpr int QUE_ROULETTE_POWUP_SELL = 9;

    static constexpr int TAKARABAKO_ITEM_ESA = 1;
    static constexpr int TAKARABAKO_ITEM_LOUPE = 2;
    static constexpr int TAKARABAKO_ITEM_UOBITA = 3;
    static constexpr int TAKARABAKO_ITEM_HERU = 4;
    static constexpr int TAKARABAKO_ITEM_SINZYU = 5;
    static constexpr int TAKARABAKO_ITEM_UROKO = 6;
    static constexpr int TAKARABAKO_ITEM_UROKO2 = 7;
    static constexpr int TAKARABAKO_ITEM_ESA_2 = 101;
    static constexpr int TAKARABAKO_ITEM_LOUPE_2 = 102;
    static constexpr int TAKARABAKO_ITEM_UOBITA_2 = 103;
    static constexpr int TAKARABAKO_ITEM_HERU_2 = 104;
    static constexpr int TAKARABAKO_ITEM_ESA_3 = 201;
    static constexpr int TAKARABAKO_ITEM_LOUPE_3 = 202;
    static constexpr int TAKARABAKO_ITEM_UOBITA_3 = 203;
    static constexpr int TAKARABAKO_ITEM_HERU_3 = 204;

    static constexpr int TUTI_GET_PEARL = 1;
    static constexpr int TUTI_GET_UROKO_1 = 2;
    static constexpr int TUTI_GET_UROKO_2 = 3;
    static constexpr int TUTI_GET_UROKO_3 = 4;

    // ---- Bosses (index of the boss records) ----
    static constexpr int BOSS_HOKORA_1 = 1;
    static constexpr int BOSS_KAIZOKU_2 = 2;
    static constexpr int BOSS_HOKORA_2 = 3;
    static constexpr int BOSS_KAIZOKU_3 = 4;
    static constexpr int BOSS_KOTEI_FISH_1 = 5;
    static constexpr int BOSS_KOTEI_FISH_2 = 6;
    static constexpr int BOSS_KOTEI_FISH_3 = 7;
    static constexpr int BOSS_HOKORA_3 = 8;
    static constexpr int BOSS_KOTEI_FISH_4 = 9;
    static constexpr int BOSS_KAIZOKU_4 = 10;
    static constexpr int BOSS_HOKORA_4 = 11;
    static constexpr int BOSS_KOTEI_FISH_5 = 12;
    static constexpr int BOSS_KOTEI_FISH_6 = 13;
    static constexpr int BOSS_UOGAMI = 14;
    static constexpr int BOSS_UOGAMI_2 = 15;
    static constexpr int BOSS_LAST_KAME = 16;
    static constexpr int BOSS_KOTEI_FISH_MAGURO = 17;
    static constexpr int UOGAMI_2_LEVEL = 120;
    static constexpr int UOGAMI_2_LIFE = 2000;

    // ---- Fish numbers (FishData rows) named by the code ----
    static constexpr int MIDBOSS_1 = 195;
    static constexpr int MIDBOSS_2 = 196;
    static constexpr int MIDBOSS_3 = 197;
    static constexpr int MIDBOSS_4 = 198;
    static constexpr int MIDBOSS_5 = 199;
    static constexpr int OTUKAI_AJI_NO = 15;
    static constexpr int OTUKAI_SUZUKI_NO = 16;
    static constexpr int OTUKAI_MANBOU_NO = 55;
    static constexpr int OTUKAI_MAGURO_NO = 134;
    static constexpr int OTUKAI_MAGURO_NO_2 = 135;
    static constexpr int OTUKAI_TISAI_HITODE_NO = 143;
    static constexpr int OTUKAI_OOKI_HITODE_NO = 148;
    static constexpr int FISH_NO_SUZUKI = 16;
    static constexpr int FISH_NO_KAREI = 132;
    static constexpr int FISH_NO_OHYOU = 302;
    static constexpr int FISH_RANK_F = 1;
    static constexpr int FISH_RANK_E = 2;
    static constexpr int FISH_RANK_D = 3;
    static constexpr int FISH_RANK_C = 4;
    static constexpr int FISH_RANK_B = 5;
    static constexpr int FISH_RANK_A = 6;
    static constexpr int FISH_RANK_S = 7;

    // ---- Story values ----
    static constexpr int EVENT_ZIZOU_BOKIN_1 = 1000;
    static constexpr int EVENT_ZIZOU_BOKIN_2 = 3000;
    static constexpr int EVENT_ZIZOU_BOKIN_3 = 10000;
    static constexpr int EVENT_ZIZOU_BOKIN_4 = 15000;
    static constexpr int MORINO_NOROI = 93;
    static constexpr int MORINO_DENSETSU = 103;
    static constexpr int QUEST_TUT_DATA_1 = 43;
    static constexpr int QUEST_TUT_DATA_4 = 1;
    static constexpr int QUEST_TUT_DATA_6 = 65;
    static constexpr int ZISSEKI_TALK_PIGS = 1;
    static constexpr int ZISSEKI_TALK_UMI = 2;
    static constexpr int ZISSEKI_TALK_SIO = 3;
    static constexpr int ZISSEKI_TALK_TETORA = 4;
    static constexpr int ZISSEKI_TALK_HUGU = 5;
    static constexpr int ZISSEKI_TOTATSU_DOKUTSU_02 = 1;
    static constexpr int ZISSEKI_TOTATSU_HASHIGO_05 = 2;
    static constexpr int ZISSEKI_TOTATSU_AKAME = 3;
    static constexpr int ZISSEKI_TOTATSU_TAMARIBA = 4;
    static constexpr int ZISSEKI_TOTATSU_HIMITSU = 5;
    static constexpr int ZISSEKI_TOTATSU_TENAGE = 6;

    // ---- Screen measures (stage pixels) ----
    static constexpr int HAIKEI_WIDTH = 640;
    static constexpr int HAIKEI_HEIGHT = 1420;
    static constexpr int CHARA_HANTEI_WIDTH = 40;
    static constexpr int CHARA_HANTEI_HEIGHT = 40;
    static constexpr int CHARA_HEIGHT = 80;
    static constexpr int CENTER_KEISAN_X = 320;
    static constexpr int CENTER_KEISAN_Y = 530;
    static constexpr int BUTTON_DISTANCE_MAX = 110;
    static constexpr int FIELD_MOVE_MAX = 84;
    static constexpr int MORI_BMP_X = -27;
    static constexpr int MORI_BMP_Y = 4;
    static constexpr int ITEM_ENSYUTU_START_Y = -195;
    static constexpr int ITEM_ENSYUTU_END_Y = 530;
    static constexpr std::string_view COLOR_TEXT_DEF = "#1B1464";

    // The diver's titles, 0 to 6; a new game has title 0.
    static constexpr std::array<std::string_view, 7> PLAYER_SYOUGOU_VEC = {
        "ヒヨッコダイバー", "カケダシダイバー", "ブロンズダイバー",   "シルバーダイバー",
        "ゴールドダイバー", "プラチナダイバー", "レジェンドダイバー",
    };

    // Lengths of the saved vectors.
    static constexpr int PLAYER_POS_LENGTH = 6;
    static constexpr int ORDER_QUEST_SLOTS = ORDER_QUEST_NUM_MAX + 1;  // slot 0 is never made

    // ====================================================================================
    // The saved fields. Keys are the names, letter for letter.

    // Record, settings and reserved values.
    int loadOK = 0;
    int playTime = 0;
    int review = 0;
    int soundBgmFlg = 1;
    int bgmNo = 1;  // reserved: always 1
    int soundSeFlg = 1;
    int rank = 1;  // reserved: always 1

    // Currencies.
    double money = 0;
    double pearl = 0;

    // Direction guide.
    int guideDisp = 1;
    int guideEnd = 0;

    // The diver and the outfit.
    std::string playerName;
    std::string playerSyougou{PLAYER_SYOUGOU_VEC[0]};
    int playerSoubiHead = 1;
    int playerSoubiBody = 1;
    int playerSoubiMori = -1;
    int playerSoubiFriend = 1;
    int haveFriend = 0;
    int taihoMaeSoubiHead = 1;
    int taihoMaeSoubiBody = 1;
    int taihoMaeSoubiMori = 1;
    int taihoMaeSoubiFriend = 1;

    // Where play resumes.
    int playerFieldNo = FIELD_KAITEI;
    int playerAreaNo = 1;
    std::vector<double> playerPosVec;  // field x, field y, player x, player y, default x, default y

    // Life and level.
    int playerLifeMax = 100;
    int playerLife = 100;
    int playerLevel = 1;
    int playerKeikenRui = 0;

    // Fish preserve.
    int ikesuSize = IKESU_MAX;

    // Items in use and power-ups.
    int usingEsaNo = 0;
    int usingLoupeNo = 0;
    int esaInterval = -1;
    int loupeInterval = -1;
    int powerUpMamoriInterval = -1;
    int powerUpSellInterval = -1;
    int powerUpTuriunInterval = -1;
    int powerUpTakarabakoInterval = -1;

    // Quest roulette.
    int rouletteCountAll = 0;
    int rouletteHazureCnt = 0;
    int rouletteStumpStock = 0;
    // A won roulette power-up (codes 6 to 9) whose receipt has not been taken yet; 0 none. Saved
    // at the wheel's stop, so the receipt comes back at the next start of play.
    int roulettePowUpPending = 0;

    // Gacha.
    int gachaInterval = -1;
    int gachaNormalFirstFlg = 0;
    int gachaKaihouStat = 1;  // also the story chapter, 1 to 6
    int gachaTicket = 0;

    // Start of the game, local time; the month counts from 0.
    int startDayDateYear = 0;
    int startDayDateMonth = 0;
    int startDayDateDate = 0;
    int startDayDateHour = 0;
    int startDayDateMin = 0;

    // Story flags.
    int kameRidatsuFlg = KAME_NAKAMA;
    int questTutorialFlg = STAT_QUEST_TUT_HASSEIMAE;
    int supportMoriGachaFlg = 0;
    int eventManbouTuttaFlg = 0;
    int eventWinFishKakusaretaFlg = 0;
    int subRusubanEndFlg = 0;

    // Usage logs.
    int logHuntNum = 0;
    int logGetAllMoney = 0;
    int logUseAllMoney = 0;
    int logGetAllSinzyu = 0;
    int logUseAllSinzyu = 0;
    int logGetAllUroko = 0;
    int logUseAllUroko = 0;
    int logGetAllUrokoR = 0;
    int logUseAllUrokoR = 0;
    int logGachaNormal = 0;
    int logGachaKisekae = 0;
    int logCntRetry = 0;
    int logCntReward = 0;
    int logCntInsute = 0;

    // Mid-bosses beaten.
    int midBoss1Flg = 0;
    int midBoss2Flg = 0;
    int midBoss3Flg = 0;
    int midBoss4Flg = 0;
    int midBoss5Flg = 0;

    // Dress-up gacha advert reward.
    int kisekaeRewardInterval = -1;
    int kisekaeRewardKaisu = KISEKAE_REWARD_MAX;

    // Skip tickets.
    int adSkipTicketOtameshi = 0;
    int adSkipTicketStock = 0;
    int adSkipTicketMax = 0;

    // Terms of use.
    int kiyakuDouiFlg = 0;

    // Vectors, in the order the model declares them (lengths in the comments).
    std::vector<int> areaKaihouVec;                  // [200], from 1, per lock number
    std::vector<int> watchFishVec;                   // [332], from 1, wins per fish
    std::vector<int> watchFishDateYearVec;           // [332], from 1
    std::vector<int> watchFishDateMonthVec;          // [332], from 1, month 1 to 12
    std::vector<int> watchFishDateDateVec;           // [332], from 1
    std::vector<int> ikesuVec;                       // [200], from 0, fish number per slot
    std::vector<int> ikesuLockVec;                   // [200], from 0
    std::vector<int> eventStatusVec;                 // [1000], from 1, per EventData row
    std::vector<int> bossStatVec;                    // [201], from 1
    std::vector<int> bossLifeVec;                    // [201], from 1
    std::vector<int> tobiraKagiVec;                  // [6], from 1
    std::vector<int> zissekiStatusVec;               // [57], from 1
    std::vector<int> zissekiCntVec;                  // [57], from 1
    std::vector<int> getItem1Vec;                    // [10], from 1
    std::vector<int> getItem2Vec;                    // [10], from 1
    std::vector<int> getItem3Vec;                    // [7], from 1
    std::vector<int> getItem4Vec;                    // [29], from 1
    std::vector<int> item4BuyFlgVec;                 // [29], from 1
    std::vector<int> getMoriVec;                     // [108], from 1
    std::vector<int> getKisekaeHeadVec;              // [112], from 1
    std::vector<int> getKisekaeBodyVec;              // [112], from 1
    std::vector<int> getKisekaeFriendVec;            // [18], from 1
    std::vector<int> collectPopechiFlgVec;           // [4], from 1
    std::vector<int> teikiBonusPearlTimeVec;         // [6], from 1
    std::vector<int> teikiBonusMoneyTimeVec;         // [6], from 1
    std::vector<int> takarabakoNormalTimeVec;        // [21], from 1
    std::vector<int> takarabakoGoldTimeVec;          // [21], from 1
    std::vector<int> areaToutatsuVec;                // [68], from 1, per FieldAreaData row
    std::vector<int> fishEnabledVec;                 // [332], from 1
    std::vector<int> warpKaihouVec;                  // [68], from 1
    std::vector<int> charaZahyouFlgVec;              // [6], from 1, per seabed layer
    std::vector<double> charaZahyouXVec;             // [365], from 1
    std::vector<double> charaZahyouYVec;             // [365], from 1
    std::vector<int> kisekaeNyukaMachiFlgVec;        // [4], from 1
    std::vector<int> eventGetWakameVec;              // [6], from 0
    std::vector<int> eventWinFishVec;                // [3], from 0
    std::vector<int> eventGetGomiVec;                // [11], from 0
    std::vector<int> zissekiGuestTalkFlgVec;         // [6], from 1
    std::vector<int> zissekiAreaTotatsuTanpatsuVec;  // [7], from 1
    std::vector<int> getKaihukuItemVec;              // [5], from 1

    // The order quests: slots 1 to 3 of eleven integers (state, quest, fish, 0, quantity,
    // requester field, requester character, 0, level, reward kind, amount); slot 0 stays empty.
    std::vector<std::vector<int>> orderQuestVec;

    // ====================================================================================
    // Not saved.

    int soFlushFlg = 0;  // the dirty flag
    bool initCompleted = false;
    int orderReset1Flg = 0;
    int orderReset2Flg = 0;
    int orderReset3Flg = 0;

    // Switches the volume of every music track (or every sound effect) on or off. The sound
    // catalogue is made after the model, so the application root sets these once it exists;
    // until then a switch changes only the saved setting.
    std::function<void(bool on)> bgmVolumeSwitch;
    std::function<void(bool on)> seVolumeSwitch;

    // ====================================================================================
    // ---- Construction, new game, load and save (StatusManager.cpp) ----

    // Loads the saved game from `so` when it holds one (`loadOK` 1), else makes a new game;
    // then a boss caught in battle by the last stop is put to revenge stand-by. `pro` is the
    // hub that owns the model (its tables answer the event-key search and the level table);
    // while the model is built it reads only the field and area tables, to hold the saved
    // start place to a place that exists.
    explicit StatusManager(BaseSharedObject& so, Pro* pro = nullptr);
    StatusManager(const StatusManager&) = delete;
    StatusManager& operator=(const StatusManager&) = delete;

    // Every field its new-game value; seeds the order-quest list of the store; marks dirty.
    void initStart();
    // Reads every save key into its field. A save may come from another device or an older
    // layout: a key that is missing or of the wrong type, a vector of another length and a
    // value out of its range take the new-game value (a vector is padded or cut element by
    // element), with a log line, and nothing else is touched. A start field or area that the
    // field and area tables do not hold is taken to the field's first area (a seabed layer's
    // entry), else to the area's own field, else to the first field's area 1, with a log
    // line: play could not resume there.
    void dataLoadStart();
    // Puts every field under its key into the store's `data`, `loadOK` as 1; does not flush.
    void dataSave();
    // The deferred save, once per frame: when dirty, `dataSave` and `flush`. The flag is
    // cleared when the store took the write, and also when the store refuses every write
    // until a restart after an imported save; a flush that failed keeps it, so the next frame
    // tries again.
    void play_loop();
    // Marks the model dirty; the tag has no effect.
    void onFlush(const std::string& tag = "");
    void saveOrderQuestVec();
    void loadOrderQuestVec();

    // ---- Story events, bosses, key doors and the start place (StatusManagerStoryEvent.cpp) ----

    // The row of the EventData row with that event key; row 1 when no row has it.
    int getEventNoIndex(int eventKey) const;
    // The state of the story event with that key (of the row getEventNoIndex finds); 0, not yet
    // occurred, for a row the states do not reach.
    int getEventStat(int eventKey) const;
    // Stores the state at the boss number and marks dirty; numbers outside the records are
    // ignored with a log line.
    void setBossStat(int bossNo, int stat);
    // The lowest EventData row waiting for its trigger (state 1), or BLANK_NO when none is.
    int getCurrentEventHassei() const;
    // The lowest EventData row whose event is running (state 2), or BLANK_NO.
    int getCurrentEventKaishi() const;
    // Moves the state of an EventData row. Without force only 0 to 1, 1 to 2, 2 to 1 and 2 to 3
    // happen and any other request leaves the state (still marking dirty); force sets any state.
    // A row the table does not have (the row after the last event, BLANK_NO from a lookup that
    // found nothing) is ignored with a log line.
    void setStoryEvent(int row, int stat, int force = 0);
    // The title's repair: every running event goes back to waiting and what its staging had
    // changed is undone by the row's own event key: the outfit worn and the items given for
    // keys 3, 10, 16, 72, 93, 101 and 106, and the ending of key 105 goes back to key 104. The
    // title writes nothing; a second rollback without play in between changes nothing.
    void rollbackEvent();
    // As setBossStat, for the life a boss kept (BOSS_LIFE_STANDBY full, BOSS_LIFE_GEKIHA beaten).
    void setBossLife(int bossNo, int life);
    void setTobiraKagiKaizyo(int doorNo);
    // The opened state of a lock number and the used state of a hub door's key, read through a
    // check: a number outside the record (a table or save from elsewhere) reads as not opened.
    int getAreaKaihou(int lockNo) const;
    int getTobiraKagi(int doorNo) const;
    void nextStartPos(int fieldNo, int areaNo);

    // ---- Clock, countdowns and time away, in whole seconds (StatusManagerClock.cpp) ----

    // The clamped countdowns rest at 0 (the wait is over); none of them marks dirty.
    void addTeikiBonusMoneyInterval(int index, int seconds, int set = 0);
    void addTeikiBonusPearlInterval(int index, int seconds, int set = 0);
    void addTakarabakoNormalInterval(int index, int seconds, int set = 0);
    void addTakarabakoGoldInterval(int index, int seconds, int set = 0);
    // Marks dirty only in the set form.
    void addKisekaeRewardInterval(int seconds, int set = 0);
    // The inactivating countdowns store any result of 0 or less as -1 (inactive), so adding to
    // an inactive one starts from -1. None of them marks dirty.
    void addEsaInterval(int seconds, bool set = false);
    void addLoupeInterval(int seconds, bool set = false);
    void addPowerUpMamoriInterval(int seconds, int set = 0);
    void addPowerUpTuriunInterval(int seconds, int set = 0);
    void addPowerUpTakarabakoInterval(int seconds, int set = 0);
    void addPowerUpSellInterval(int seconds, int set = 0);
    void addGachaInterval(int seconds, int set = 0);
    void addKisekaeRewardKaisu(int n, int set = 0);
    void setUsingEsaNo(int itemNo);
    void setUsingLoupeNo(int itemNo);
    // One second of play: play time, achievement 53, then every running countdown by one.
    void timeUpdate();
    // Stores the wall-clock time in save key "chudanTime" and flushes the store at once, without
    // the rest of the model.
    void chudanSyori();
    // Applies the time since "chudanTime" (at most seven days; a clock set back counts as no
    // time at all) to every running countdown and to life, then stores a new suspend time.
    // Marks nothing: the changes go with the next save of the model.
    void houchiSyori();

    // ---- Currencies, items, gacha state, level (StatusManagerCurrency.cpp) ----

    // A gain feeds the money-gained log, a loss the money-spent log; money stays in 0..MONEY_MAX.
    void addMoney(int n);
    // As addMoney with the pearl logs; capped at PEARL_MAX and not clamped below: callers check
    // the balance before spending.
    void addPearl(int n);
    void addAdSkipTicketOtameshi(int n);
    void addAdSkipTicketStock(int n, int set = 0);
    void addGachaTicket(int n);
    // Held counts stay in 0..ITEM_MAX.
    void addItem1(int itemNo, int n);
    void addItem2(int itemNo, int n);
    void addItem3(int itemNo, int n);
    // The two scales feed their logs and, when gained, achievements 41-45; they stay in
    // 0..UROKO_MAX, the other treasures in 0..ITEM_MAX.
    void addItem4(int itemNo, int n);
    // Takes n of an item of category 1 to 4; any other category does nothing.
    void minusItem(int category, int itemNo, int n);
    void setItem4BuyFlg(int itemNo);
    // A new stage puts the stock state of the three gacha kinds back to 0.
    void setGgachaKaihouStat(int stage);
    void setKisekaeNyukaMachiFlg(int kind, int state);
    void setGachaNormalFirstFlg();
    void setSupportMoriGachaFlg(int value);
    // Experience, capped at KEIKEN_MAX; never changes the level.
    void addKeikenVal(int n);
    // Up to LEVEL_MAX; the life maximum follows the level table, current life stays.
    void levelUp(int n = 1);
    // Experience back to what reaching the current level took, dropping the surplus.
    void setLevelUpMaxStoper();
    // Level 200 with the life maximum of level 200 from the level table; the hub's
    // regeneration rate follows. Marks dirty.
    void FixTheLevel();
    // KAIHUKU_SYUBETU_PER heals n percent of the maximum (fraction cut off), KAIHUKU_SYUBETU_NUM
    // n points; other kinds do nothing. Marks nothing, like addPlayerDamage.
    void kaihukuSyori(int kind, int n);

    // ---- Equipment and life (StatusManagerCurrency.cpp) ----

    // Every argument other than BLANK_NO replaces the worn item of its slot; harpoon -1 is none.
    void setSoubi(int head = BLANK_NO, int body = BLANK_NO, int mori = BLANK_NO, int friendNo = BLANK_NO);
    // The outfit worn before a story scene dresses the diver, put back by the title's rollback.
    void setTaihomaeNo(int head, int body, int mori, int friendNo);
    // Gains (remove 0) or loses (remove 1) an owned item, moving the five achievements of its
    // family by one; gaining an owned item or losing an unowned one changes nothing. Always
    // marks dirty.
    void setGetSoubiHead(int itemNo, int remove = 0);
    void setGetSoubiBody(int itemNo, int remove = 0);
    void setGetSoubiFriend(int itemNo, int remove = 0);
    void setGetSoubiMori(int itemNo, int remove = 0);
    // Damage (negative) or healing, kept within 0..playerLifeMax; marks nothing.
    void addPlayerDamage(int delta);

    // ---- Preserve, encyclopedia and collections (StatusManagerIkesu.cpp) ----

    // Puts the fish in the first empty slot and returns true; a full preserve keeps no fish and
    // returns false, so that the battle result can tell the player the fish could not be kept
    // (the full-preserve notice) instead of dropping it silently. Marks dirty either way.
    bool addIkesu(int fishNo);
    // Closes the gap: the later fish and their locks move up and an empty unlocked slot is
    // appended, so both vectors keep IKESU_MAX slots. Marks nothing.
    void removeIkesuFish(int index);
    int checkIkesuFishNum() const;
    int cntIkesuFishNum(int fishNo) const;
    // How many of item itemNo of a category (1 tools, 2 battle, 3 recovery, 4 treasures) the bag
    // holds; 0 for any other category or number.
    int getItemNum(int category, int itemNo) const;
    // The errand goods of quest questNo (QuestData "おつかい：渡すものKey"): the item's category
    // and number, 0 for what the cell does not give.
    std::array<int, 2> getQuestWatasumono(int questNo) const;
    // How many of the goods of order quest slot orderIndex (1 to 3) the player holds: the
    // preserve's fish of a fish quest, the bag's item of an errand; 0 for an empty slot.
    int getQuestGoodsNum(int orderIndex) const;
    // Removes up to n of that fish, the first slots first.
    void minusFish(int fishNo, int n);
    // Hunt count + 1, at most WATCH_FISH_MAX; marks nothing.
    void addwatchFish(int fishNo);
    // Today's local date as the fish's first hunt (month 1 to 12).
    void addFirstHuntFishDate(int fishNo);
    // Every fish but the hidden fish 201 has been hunted.
    bool checkCompZukan() const;
    // Seaweed at examinable objects 18-23, rubbish at 24-34.
    void getWakame(int objectNo);
    bool checkCompWakame() const;
    void getGomi(int objectNo);
    bool checkCompGomi() const;
    void winFish(int index);
    bool checkCompWinFish() const;
    void winFishKakusareta();
    bool checkWinFishKakusareta() const;
    // Figure index also gives one treasure index + 5.
    void getPopechi(int index);
    void setWinMidBoss1();
    void setWinMidBoss2();
    void setWinMidBoss3();
    void setWinMidBoss4();
    void setWinMidBoss5();

    // ---- Order quests (StatusManagerQuest.cpp) ----

    // Draw weights of the reward kinds 1 to 15 (total 214; a draw of 0..214 picks the first
    // kind whose running sum reaches it, so kind 1 takes 71 of the 215 outcomes).
    static constexpr std::array<int, 15> questHousyuKakurituVec = {70, 10, 30, 20, 5, 20, 5, 20,
                                                                   5,  20, 5,  1,  1, 1,  1};

    // The tutorial letter in slot 1, tutorial step 1.
    void reloadQuestFirst();
    // Slots 1, 2, 3 in turn, each excluding the requesters of the slots drawn before it.
    void reloadQuestAll();
    // Excludes the requesters of the two other slots; in first mode the first pick is among the
    // first six quests and a fish quest pays reward kind 2.
    void reloadQuestOne(int index, int firstReloadMode = 0);
    // The draw of one letter. When no quest qualifies the slot stays empty in state 0.
    void reloadQuest(int index, int zyuhukuCheckMode, int firstReloadMode = 0);
    // The reward of the letter in the slot (kind and amount); marks nothing itself.
    void chusenQuestHosyu(int index, int firstReloadMode = 0);
    void changeQuestStat(int index, int stat);
    // The hand-over: state 2, and the fish or items delivered are taken.
    void questClearSyori(int orderIndex);
    void setQuestTutorialStep(int step);
    // Without an argument one more stamp, marking nothing; with n the stock becomes n, marked.
    void addRouletteStumpStock(int n = -1);
    void addRouletteCntAll();
    void addRouletteHazureCnt(int clear = 0);
    // The wheel's stop, in one write: pearls or items of codes 1 to 5 granted, one more spin,
    // the miss count raised (1 to 5) or reset (6 to 9), a power-up kept as pending, stock 0.
    void rouletteStopSyori(int kakuteiNo);
    // Power-up kind 1 defence, 2 fishing luck, 3 chest luck, 4 sell price of a roulette code
    // (6 to 9) or a quest reward code (12 to 15); 0 for any other code.
    static int powerUpKindOf(int code);
    // 300 for roulette codes, 120 for quest codes, 0 otherwise.
    static int powerUpSecondsOf(int code);
    // The end of a power-up's presentation, in one write: the timer set (not added), the quest
    // slot (1 to 3, for a quest code) redrawn from state 0, the pending roulette power-up cleared.
    void powerUpEndSyori(int code, int questSlot);
    // One unit of a chest's item code (TAKARABAKO_ITEM_...); 0 and unknown codes grant nothing.
    void takarabakoItemGet(int code);
    // Enables the fish listed for the area (if it has a list) for quests.
    void setFishEnabled(int areaNo);
    void setFishEnabledVec(int fishNo);

    // The draws of the quest rules; the runtime's random source when null.
    rt::Random* randomSource = nullptr;

    // ---- World progress, settings and story flags (StatusManagerWorld.cpp) ----

    // By FieldAreaData row, not area number (they differ from area 11 on).
    void setAreaToutatsuVec(int index);
    // Opens a warp point; an open one changes nothing and marks nothing.
    void setWarpKaihouVec(int index);
    // Pays the price (the caller checked the money) and opens the gate of that LockData row.
    void areaKaihouSyori(int index, int money);
    // The opening flag of a lock number; AREA_KAIHOU_MAE for a number outside the list.
    int areaKaihou(int index) const {
        return index >= 1 && static_cast<std::size_t>(index) < areaKaihouVec.size()
                   ? areaKaihouVec[static_cast<std::size_t>(index)]
                   : AREA_KAIHOU_MAE;
    }
    // The layer's characters have their positions recorded; marks nothing.
    void setCharacterZahyouFlg(int layer);
    // A character's recorded field position by FieldCharacterData row; marks nothing.
    void setCharacterZahyou(int row, double x, double y);
    void setGuideDisp(bool show);
    void setGuideEnd();
    void setDispReview();
    // Marks nothing.
    void setPlayerName(const std::string& nameTemp);
    void setEventManbouTuttaFlg();
    void setSubRusubanEndFlg();
    void changekameRidatsuFlg(int value);
    void setgetKaihukuItem(int index);
    // The diver's title from PLAYER_SYOUGOU_VEC; marks dirty. An index outside 0 to 6 is
    // ignored with a log line.
    void setSyougou(int index);
    void setGuideRestart();
    void checkKiyakuDoui();
    // Stores the switch; 1 turns the volume on and 0 off (other values change no volume);
    // marks dirty when flush is 1.
    void changeSoundModeBGM(int mode, int flush = 1);
    void changeSoundModeSE(int mode, int flush = 1);

    // ---- Achievements (StatusManagerZisseki.cpp) ----

    // Counts only while the achievement is not earned; reaching its target earns it (state 1).
    // On an earned achievement nothing happens, not even the dirty mark.
    void addZissekiCnt(int no, int n);
    // Lowers the count whatever the state, without a floor; the state stays.
    void minusZissekiCnt(int no, int n);
    // Adds to an achievement's count whatever its state, and marks dirty.
    void addZissekiCntFirst(int no, int n);
    void setZissekiStats(int no, int stat);
    void checkZissekiSoubiMori(int minus = 0);
    void checkZissekiSoubiAtama(int minus = 0);
    void checkZissekiSoubiBody(int minus = 0);
    void checkZissekiSoubiFriend(int minus = 0);
    // The fish number changes nothing in the two battle feeders.
    void checkZissekiBattleResultShinki(int fishNo);
    void checkZissekiQuestClear();
    void checkZissekiGachaMawasu();
    void addZissekiGetUroko(int n);
    // 46-50 by one, then 56 once every fish (201 included) has reached its third hunt goal.
    void checkZissekiBattleResultAll(int fishNo);
    // Only until achievement 51 is counted: the guest's flag, then 51 once all five are met.
    void checkZissekiGetGuestTalk(int talkNo);
    // The first arrival at a single place counts achievement 52.
    void checkZissekiTotatsuAreaTanpatsu(int totatsuNo);

    // ---- Usage logs, each adding n and marking dirty (StatusManagerZisseki.cpp) ----
    void addLogHuntNum(int n);
    void addLogGetAllMoney(int n);
    void addLogUseAllMoney(int n);
    void addLogGetAllSinzyu(int n);
    void addLogUseAllSinzyu(int n);
    void addLogGetAllUroko(int n);
    void addLogUseAllUroko(int n);
    void addLogGetAllUrokoR(int n);
    void addLogUseAllUrokoR(int n);
    void addLogGachaNormal(int n);
    void addLogGachaKisekae(int n);
    void addLogCntRetry(int n);
    void addLogCntReward(int n);
    void addLogCntInsute(int n);

  private:
    BaseSharedObject& so_;
    Pro* pro_;
    bool flushFailing_ = false;  // to log a run of failed writes once

    void fitStartPlace();
    void ownSoubi(std::vector<int>& owned, int itemNo, int remove, void (StatusManager::*family)(int),
                  std::string_view op);
    // Adds step (or subtracts -step) to the five achievements from first.
    void zissekiFamily(int first, int step);
    void addLog(int& log, int n, std::string_view op);
    rt::Random& random();
    int draw(int min, int max);
    // The requesters (field, character) of a quest that may write a letter into slot index.
    std::vector<std::pair<int, int>> questRequesters(int quest, int index);
    // The fish a fish quest may ask for at the diver's level.
    std::vector<int> questFish(int quest);
    bool orderResetFlg(int slot) const;
    void setOrderResetFlg(int slot, int value);
    void addHeld(std::vector<int>& held, int itemNo, int n, int max, std::string_view op);
};
