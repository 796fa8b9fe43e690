// The conversation lint of the content check: the shipped conversations pass it, and each kind of
// broken row is reported with its file and row.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Pop/KaiwaTags.h"
#include "TextManager.h"
#include "contentcheck/ContentValidator.h"
#include "engine/core/Log.h"

namespace {

using Edit = std::function<std::optional<std::string>(std::string)>;

TextLoader::Reader editedContent(const std::string& file, Edit edit) {
    auto shipped = TextManager::installationDirectoryReader();
    return [=](const std::string& path) -> std::optional<std::string> {
        auto text = shipped(path);
        if (text && path == "textfile/" + file) return edit(*text);
        return text;
    };
}

// The 32 cells of a conversation row, from the cells given by column.
std::string row(int no, std::vector<std::pair<int, std::string>> cells) {
    std::vector<std::string> r(32);
    r[0] = std::to_string(no);
    for (auto& [col, v] : cells) r[static_cast<std::size_t>(col)] = v;
    std::string line;
    for (std::size_t k = 0; k < r.size(); ++k) line += (k ? "\t" : "") + r[k];
    return line;
}

// Appends rows after the last row of the file (numbered on from it).
Edit append(std::vector<std::vector<std::pair<int, std::string>>> rows) {
    return [rows](std::string text) -> std::optional<std::string> {
        int last = 0;
        for (char ch : text) last += ch == '\n';
        std::string out = text;
        for (const auto& cells : rows) out += row(last++, cells) + "\n";
        return out;
    };
}

// Replaces the first occurrence of `from` in the text.
Edit replaceOnce(std::string from, std::string to) {
    return [=](std::string text) -> std::optional<std::string> {
        auto at = text.find(from);
        if (at == std::string::npos) return std::nullopt;
        return text.replace(at, from.size(), to);
    };
}

// Replaces every occurrence of `from` in the text.
Edit replaceAll(std::string from, std::string to) {
    return [=](std::string text) -> std::optional<std::string> {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
}

}  // namespace

TEST(KaiwaLint, ShippedConversationsPass) {
    std::ostringstream report;
    EXPECT_TRUE(validateContent(report)) << report.str();
    EXPECT_EQ(report.str().find("NG Kaiwa"), std::string::npos) << report.str();
}

TEST(KaiwaLint, EveryTagTheBoxPlaysIsAcceptedAndOnlyThose) {
    std::vector<std::vector<std::pair<int, std::string>>> rows;
    for (const KaiwaTag& t : kaiwaTags()) rows.push_back({{1, "1"}, {2, "7001"}, {8, "あ"}, {9, t.name}});
    rt::LogCapture quiet;
    std::ostringstream report;
    validateContent(report, editedContent("KaiwaStory6Data.txt", append(rows)));
    EXPECT_EQ(report.str().find("unknown tag"), std::string::npos) << report.str();
    // A name that the box would type as a line is refused, however near a listed one it is.
    for (const char* nearMiss :
         {"Fadeout_b", "chara_hide_fade ", "npc11_mae", "npc2_koura_mae", "move_camera2"}) {
        SCOPED_TRACE(nearMiss);
        std::ostringstream missed;
        EXPECT_FALSE(validateContent(
            missed, editedContent("KaiwaStory6Data.txt",
                                  append({{{1, "1"}, {2, "7001"}, {8, "あ"}, {9, nearMiss}}}))));
        EXPECT_NE(missed.str().find(std::string("unknown tag \"") + nearMiss + "\""), std::string::npos)
            << missed.str();
    }
}

TEST(KaiwaLint, EachBrokenRowIsReportedWithItsFileAndRow) {
    // Columns: 1 field, 2 id, 8 text, 9 tag, 10 BGM, 11 SE, 13/14 labels, 15/16 jumps, 17 storyNo,
    // 18 argument, 19 move_player, 30 fade_start_pos, 31 camera.
    struct Case {
        const char* file;
        Edit edit;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {8, "あ"}, {9, "Player_left"}}}),
         "(conversation 7001): unknown tag \"Player_left\""},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "end_kaiwa "}}}),
         "unknown tag \"end_kaiwa \""},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"},
                  {2, "7001"},
                  {8, "行く？"},
                  {9, "choices"},
                  {13, "はい"},
                  {14, "いいえ"},
                  {15, "10"},
                  {16, "30"}},
                 {{1, "1"}, {2, "7001"}, {8, "うん"}, {17, "10"}}}),
         "choice 2 aims at label 30, which is not there"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "kaiwa_jump"}, {18, "5"}}}),
         "a jump to label 5, which is not there"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "move_chara"}, {19, "3,3,2,312"}}}),
         "move \"3,3,2,312\" is not five numbers"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "move_chara"}, {19, "3,3,2,312,0"}}}),
         "no move lasts a frame"},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {9, "move_camera"}, {18, "870.45,910.75:48"}}}),
         "is not x@y:frames"},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {9, "start_fade"}, {30, "1,2,3,4,5,6,7,8"}, {31, "40"}}}),
         "fade_start_pos needs eight numbers"},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {9, "fadeout_b"}}, {{1, "1"}, {2, "7001"}, {8, "まっくら"}}}),
         "is never faded in"},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {9, "fadeout_b"}},
                 {{1, "1"}, {2, "7001"}, {9, "start_fade"}},
                 {{1, "1"}, {2, "7001"}, {9, "fadein_b"}}}),
         "a staged fade while a fade-out waits"},
        // A fade-in with nothing over the screen; the after-ending conversation's fade-in lifts the
        // scene's own cover, but one that never lifts it leaves the game black.
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {9, "fadein_b"}}, {{1, "1"}, {2, "7001"}, {8, "あかるい"}}}),
         "(conversation 7001): a fade-in without its fade-out"},
        {"KaiwaStory6Data.txt", replaceOnce("\tfadein_b\t", "\tdelay_6f\t"),
         "conversation 6007: the scene's cover over it is never lifted"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "move_camera_back"}}}),
         "move_camera_back before move_camera_first"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "event_buy_mori"}}}),
         "event_buy_mori waits for a scale shop that no row has opened"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "event_nushi_sutanpu"}}}),
         "a stamp award without its stamp"},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {9, "event_zizou1_bunki"}, {15, "10"}, {16, "30"}}}),
         "event_zizou1_bunki aims at label 10, which is not there"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "event_omikuzi"}}}),
         "the fortune draw 11 has no row"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "event_omikuzi_end"}, {8, "吉"}}}),
         "the fortune ends on label 7777, which is not there"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "event_omikuzi_siharai"}, {18, "3"}}}),
         "event_omikuzi_siharai aims at label 3, which is not there"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "event_modori"}}}),
         "event_modori before event_turare"},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {9, "event_uroko_warp"}}, {{1, "1"}, {2, "7001"}, {8, "まだ話す"}}}),
         "a line to tap after the scale warp"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {8, "あ"}, {10, "BGM_named006"}}}),
         "music BGM_named006 is not in the catalogue"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {8, "あ"}, {11, "SE_nothing"}}}),
         "sound SE_nothing is not in the catalogue"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {8, "一行目@二行目@三行目"}}}),
         "more than two lines"},
        {"KaiwaStory6Data.txt",
         append({{{1, "1"}, {2, "7001"}, {8, "あいうえおかきくけこさしすせそたちつ"}}}),
         "a line wider than the box"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {8, "$海の底へ"}}}), "an unpaired $"},
        // A quest's fish is as wide as the widest name the fish table holds.
        {"KaiwaQuestData.txt", append({{{1, "1"}, {2, "7001"}, {8, "わあ、$sakana$だよ！"}}}),
         "a line wider than the box: わあ、$sakana$だよ！"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {8, "深淵の$リュウグウ@ノツカイ$"}}}),
         "an unpaired $"},
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "location_disp"}, {18, "2,11"}}}),
         "is not layer,field,area"},
        {"KaiwaMobuData.txt", append({{{1, "1"}, {2, "3"}, {3, "1"}, {9, "kaiten_1"}, {18, "0,11"}}}),
         "(conversation 3): figure list \"0,11\""},
        // The story: a conversation moved out of the stage where its event plays.
        {"KaiwaStory1Data.txt", replaceAll("\t1\t1010\t", "\t1\t1910\t"),
         "event row 9 (key 9) plays conversation 1010, not here"},
        // The shrine door's question without its accepting end.
        {"KaiwaStory1Data.txt", replaceOnce("\t9999\t", "\t1024\t"),
         "conversation 1024 has no accepting end"},
        {"KaiwaStory4Data.txt", replaceOnce("\t8888\t", "\t4035\t"),
         "key 78's conversation has no declining end"},
        // A staged conversation with a fade less than its staging counts.
        {"KaiwaStory1Data.txt", replaceOnce("start_fade", "delay_6f"),
         "conversation 1017 holds fewer than 3"},
        {"KaiwaStory1Data.txt", replaceOnce("event_umi_modoru", "event_umi_mieru"),
         "conversation 1002 carries event_umi_mieru, event_umi_modoru, event_op_end"},
        // A character's pattern without its conversation, and a redirect to nothing.
        {"KaiwaMobuData.txt", replaceOnce("\t1\t2\t3\tおばさん", "\t1\t2\t4\tおばさん"),
         "character 2 of field 1 has no conversation in pattern 3"},
        {"KaiwaMobuData.txt", replaceOnce("\t1\t22\t99\t", "\t1\t22\t98\t"),
         "character 22 of field 1 reuses a conversation but has no redirect row"},
        {"KaiwaMobuData.txt", replaceOnce("\t4,1\t", "\t4,9\t"),
         "is redirected to \"4,9\", which is not there"},
        {"KaiwaCheckData.txt", replaceOnce("\t7\t1\t2\t", "\t7\t1\t3\t"),
         "object 1 of field 7 has no conversation in pattern 2"},
        {"KaiwaQuestData.txt", replaceAll("\t1\t1087\t", "\t1\t1587\t"), "quest 43 has no conversation 1087"},
        {"KaiwaStory1Data.txt", replaceAll("\tおばあさん\t", "\tおばさん\t"),
         "key 9: conversation 1010 is not spoken by おばあさん"},
        {"KaiwaStory5Data.txt", replaceAll("\t35\t5036\t", "\t35\t5936\t"), "conversation 5036 is missing"},
        // The first shrine master's victory poses the master, whom the event's row must hand over.
        {"EventData.txt", replaceOnce("\tbattle\t5\t\t1\t1", "\tbattle\t5\t\t1\t"),
         "key 22: conversation 1033 poses npc2 but its row hands over 0 characters"},
        // The preserve's tutorial in a conversation that key 7's event does not play.
        {"KaiwaStory6Data.txt", append({{{1, "1"}, {2, "7001"}, {9, "event_tut_ikesu"}}}),
         "event_tut_ikesu in conversation 7001, which key 7's event does not play"},
    };
    rt::LogCapture quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        std::ostringstream report;
        EXPECT_FALSE(validateContent(report, editedContent(c.file, c.edit))) << c.file;
        EXPECT_NE(report.str().find(c.report), std::string::npos) << c.file << "\n" << report.str();
    }
}
