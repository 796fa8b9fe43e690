#!/usr/bin/env python3
"""Writes content/library/quests.json: the quest board (three request cards, the stamp card with
its flying stamp and the roulette cut-in), the quest detail, the quest clear screen and the quest
redraw offer, drawn as vector shapes in the look of the reward screens (tools/gen_rewards.py).

Every dialog sits on the shared dialog timeline: frame 1 goes to 2 and stops, "open" (2) plays
to a stop at 6, "close" (7) plays to a stop at 13. The inner clip `_mc` holds the controls in
stage coordinates."""
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import (BLUE, CARD, CREAM, GOLD, GREEN, GREY, INK, INK_SOFT, NAVY, NAVY_2, ORANGE,  # noqa: E402
                       RED, RIM, TICKET_LABEL_Y, button_symbol, darker, otamesi_symbol, panel, pop, shape,
                       text, ticket_tags)

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "quests.json")

CARD_W, CARD_H = 560, 196


def stamp_draw(r=26, colour=RED):
    return [{"fill": darker(colour), "alpha": 1}, {"circle": [0, 2, r]},
            {"fill": colour, "alpha": 1}, {"circle": [0, 0, r]},
            {"fill": "#FFFFFF", "alpha": 0.9}, {"circle": [0, 0, r - 7]},
            {"fill": colour, "alpha": 1}, {"poly": [-10, -2, -4, -2, 0, -12, 4, -2, 10, -2, 5, 4, 7, 12, 0, 7,
                                                    -7, 12, -5, 4]}]


def card_symbols():
    bar = {"name": "QuestSinkouBarMC", "frames": 1,
           "draw": [{"fill": "#0B2238", "alpha": 1}, {"roundRect": [0, 0, 250, 26, 13, 13]}],
           "children": [shape("blueBar", [{"fill": BLUE, "alpha": 1}, {"roundRect": [0, 0, 250, 26, 13, 13]},
                                          {"fill": "#FFFFFF", "alpha": 0.25}, {"roundRect": [6, 3, 238, 8, 4, 4]}]),
                        text("sinkouText", "0/1進行中", 18, "#FFFFFF", 250, 26, y=1, bold=True)]}
    explanation = {"name": "QuestExplanationMC", "frames": 1,
                   "draw": [{"fill": "#FFF1B8", "alpha": 1}, {"roundRect": [0, 0, 250, 30, 14, 14]}],
                   "children": [text("expText", "たっせい！ほうしゅうを受け取ろう", 16, INK, 250, 26, y=3, bold=True)]}
    suisyou = {"name": "QuestSuisyouMC", "frames": 1,
               "draw": [{"fill": ORANGE, "alpha": 1}, {"roundRect": [0, 0, 92, 30, 14, 14]}],
               "children": [text("suisyouText", "Lv.1", 18, "#FFFFFF", 92, 26, y=2, bold=True)]}
    draw = [{"fill": "#000000", "alpha": 0.22}, {"roundRect": [3, 6, CARD_W, CARD_H, 26, 26]},
            {"fill": CARD, "alpha": 1}, {"roundRect": [0, 0, CARD_W, CARD_H, 26, 26]},
            {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [12, 12, 120, 172, 20, 20]},
            {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [146, 104, 96, 80, 16, 16]},
            {"fill": "#FFF4D6", "alpha": 1}, {"roundRect": [456, 14, 92, 92, 20, 20]}]
    container = {"name": "QuestContainerMC", "frames": 1, "draw": draw, "children": [
        {"name": "charaMC", "symbol": "mobu_001", "x": 72, "y": 170, "scale": 0.98},
        {"name": "suisyouMC", "symbol": "QuestSuisyouMC", "x": 146, "y": 14},
        text("titleText", "", 24, INK, 300, 34, x=146, y=50, align="left", bold=True),
        {"name": "mokuhyouElementDummy", "x": 194, "y": 144},
        text("setumeiText", "", 20, INK, 200, 28, x=250, y=112, align="left"),
        text("setumeiNumText", "", 22, INK, 200, 30, x=250, y=142, align="left", bold=True),
        {"name": "hosyuIconMC", "x": 464, "y": 22, "scale": 0.76},
        {"name": "questSinkouBar", "symbol": "QuestSinkouBarMC", "x": 146, "y": 88},
        {"name": "questExplanationMC", "symbol": "QuestExplanationMC", "x": 146, "y": 86},
        {"name": "ukeruBtn", "symbol": "QuestUkeruBtn", "x": 490, "y": 152},
        {"name": "clearBtn", "symbol": "QuestClearBtn", "x": 490, "y": 152},
        {"name": "syousaiBtn", "symbol": "QuestSyousaiBtn", "x": 300, "y": 32}]}
    arrow = {"name": "QuestTutYajirushiMC", "frames": 24, "labels": {"loop": 1},
             "scripts": {"24": [{"gotoAndPlay": 1}]},
             "children": [shape("arrow", [{"fill": darker(RED), "alpha": 1},
                                          {"poly": [-26, -40, 26, -40, 26, 0, 44, 0, 0, 44, -44, 0, -26, 0]},
                                          {"fill": RED, "alpha": 1},
                                          {"poly": [-20, -36, 20, -36, 20, 4, 34, 4, 0, 38, -34, 4, -20, 4]}],
                                tween=True, keys=[{"frame": 12, "y": 16, "tween": True}, {"frame": 24, "y": 0}])]}
    containers = {"name": "QuestContainersMC", "frames": 1, "children": [
        {"name": "container1", "symbol": "QuestContainerMC", "x": 0, "y": 0},
        {"name": "container2", "symbol": "QuestContainerMC", "x": 0, "y": 204},
        {"name": "container3", "symbol": "QuestContainerMC", "x": 0, "y": 408},
        {"name": "tutYajirushiMC", "symbol": "QuestTutYajirushiMC", "x": 490, "y": 70}]}
    return [bar, explanation, suisyou, container, arrow, containers,
            button_symbol("QuestUkeruBtn", "うける", GREEN, w=110, h=56, size=24),
            button_symbol("QuestClearBtn", "受け取る", ORANGE, w=110, h=56, size=22),
            button_symbol("QuestSyousaiBtn", "くわしく", BLUE, w=110, h=40, size=18)]


STUMP_X = [465.55, 521.55, 580.5]
STUMP_Y = 233.7


def board_symbols():
    marks = [shape("stump%dMC" % (n + 1), stamp_draw(), x=x, y=STUMP_Y) for n, x in enumerate(STUMP_X)]
    holes = [{"fill": "#0B2238", "alpha": 1}]
    for x in STUMP_X:
        holes.append({"circle": [x, STUMP_Y, 26]})
    num = {"name": "QuestRouletteNumMC", "frames": 1, "children": [
        text("_%d" % n, "あと%dこでルーレット！" % n if n else "ルーレットチャンス！", 20, GOLD, 260, 28)
        for n in (3, 2, 1, 0)]}
    cut_in = {"name": "QuestCutInMC", "frames": 1, "draw": [
        {"fill": "#000000", "alpha": 0.35}, {"roundRect": [-266, -86, 540, 180, 40, 40]},
        {"fill": darker(GOLD), "alpha": 1}, {"roundRect": [-270, -92, 540, 180, 40, 40]},
        {"fill": GOLD, "alpha": 1}, {"roundRect": [-262, -84, 524, 164, 34, 34]}], "children": [
        text("cutText", "ルーレットチャンス！", 42, "#8A3A12", 520, 56, x=-260, y=-52, bold=True),
        text("subText", "スタンプが3こたまった！", 24, INK, 520, 32, x=-260, y=12)]}
    # The stamp card (and the panel around it) reaches past the third hole with a margin; the
    # board ends above the banner advert at the foot of the stage (its top at 1020).
    body = {"name": "QuestPopBody", "frames": 1,
            "draw": panel(16, 120, 608, 885) + [{"fill": NAVY_2, "alpha": 1}, {"roundRect": [28, 190, 588, 88, 26, 26]}]
            + holes,
            "children": [text("titleText", "クエスト", 36, GOLD, 300, 50, x=40, y=140, bold=True, align="left"),
                         text("stampText", "スタンプ", 22, RIM, 140, 30, x=56, y=220, align="left"),
                         {"name": "rouletteNumMC", "symbol": "QuestRouletteNumMC", "x": 160, "y": 222}]
            + marks + [
                {"name": "questContainersMC", "symbol": "QuestContainersMC", "x": 40, "y": 300},
                {"name": "resetBtn", "symbol": "QuestResetBtn", "x": 180, "y": 960},
                {"name": "closeBtn", "symbol": "QuestCloseBtn", "x": 460, "y": 960},
                shape("stumpAnimMC", stamp_draw(32), x=686, y=210.7),
                {"name": "questCutInMC", "symbol": "QuestCutInMC", "x": 320, "y": 560}]}
    return [num, cut_in, body,
            button_symbol("QuestResetBtn", "クエスト更新", BLUE, w=220, h=72, size=26),
            button_symbol("QuestCloseBtn", "とじる", GREY, w=200, h=72),
            pop("QuestPop", "QuestPopBody")]


def detail_symbols():
    body = {"name": "QuestShosaiPopBody", "frames": 1,
            "draw": panel(40, 150, 560, 860) + [{"fill": CREAM, "alpha": 1}, {"roundRect": [64, 300, 512, 560, 26, 26]},
                                                {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [84, 320, 150, 190, 20, 20]},
                                                {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [84, 620, 110, 110, 20, 20]},
                                                {"fill": "#FFF4D6", "alpha": 1}, {"roundRect": [84, 744, 96, 96, 20, 20]}],
            "children": [
                {"name": "suisyouMC", "symbol": "QuestSuisyouMC", "x": 70, "y": 176},
                text("titleText", "", 30, GOLD, 400, 44, x=170, y=172, align="left", bold=True),
                text("iraininLabel", "依頼人のいるところ", 18, RIM, 400, 24, x=70, y=230, align="left"),
                text("iraininSyozaiText", "", 22, "#FFFFFF", 440, 30, x=70, y=256, align="left"),
                {"name": "charaMC", "symbol": "mobu_001", "x": 160, "y": 490},
                text("honbunText", "", 21, INK, 320, 190, x=248, y=324, align="left", wrap=True),
                text("setumeiLabel", "渡すもの", 18, INK_SOFT, 300, 24, x=210, y=624, align="left"),
                {"name": "elementDummy", "x": 139, "y": 675},
                text("setumeiText", "", 22, INK, 360, 30, x=210, y=650, align="left"),
                text("osusumeLabel", "おすすめ", 18, INK_SOFT, 300, 24, x=210, y=686, align="left"),
                text("osusumeAreaText", "", 20, INK, 360, 28, x=210, y=708, align="left"),
                {"name": "hoshuIconMC", "x": 132, "y": 792, "scale": 0.86},
                text("hoshuLabel", "ほうしゅう", 18, INK_SOFT, 300, 24, x=200, y=758, align="left"),
                text("hoshuNameText", "", 24, INK, 360, 32, x=200, y=784, align="left", bold=True),
                {"name": "mapBtn", "symbol": "QuestMapBtn", "x": 320, "y": 894},
                {"name": "zyutakuBtn", "symbol": "QuestZyutakuBtn", "x": 440, "y": 966},
                {"name": "closeBtn", "symbol": "QuestCloseBtn", "x": 200, "y": 966}]}
    return [body, button_symbol("QuestMapBtn", "マップで見る", BLUE, w=220, h=56, size=22),
            button_symbol("QuestZyutakuBtn", "うける", GREEN, w=200, h=72),
            pop("QuestShosaiPop", "QuestShosaiPopBody")]


def clear_symbols():
    burst = []
    for k in range(10):
        burst += [{"fill": "#FFE27A", "alpha": 0.3},
                  {"poly": [320, 470, 320 + 240 * (-1 if k % 2 else 1) * (k / 10), 250, 320 + 260 * (k / 10 - 0.5), 250]}]
    body = {"name": "QuestClearPopBody", "frames": 1,
            "draw": panel(40, 180, 560, 760, colour=NAVY) + burst
            + [{"fill": CREAM, "alpha": 1}, {"roundRect": [70, 600, 500, 210, 26, 26]}],
            "children": [
                text("titleText", "クエストクリア！", 42, GOLD, 500, 56, x=70, y=200, bold=True),
                {"name": "friendMC", "symbol": "NpcFriendKame_001", "x": 140, "y": 556},
                {"name": "playerMC", "symbol": "PlayerMC", "x": 260, "y": 556},
                {"name": "mobuMC", "symbol": "mobu_001", "x": 430, "y": 556},
                {"name": "atamaMC", "x": 120, "y": 660, "scale": 0.8},
                text("lvLabel", "Lv.", 22, INK_SOFT, 60, 30, x=180, y=634, align="left"),
                text("lvText", "1", 34, INK, 100, 42, x=220, y=624, align="left", bold=True),
                {"name": "expBarMC", "symbol": "ExpBarMC", "x": 180, "y": 680},
                text("hoshuLabel", "ほうしゅうはクエスト画面で受け取れます", 18, INK_SOFT, 420, 26, x=110, y=740),
                {"name": "hoshuMC", "x": 500, "y": 616, "scale": 0.6},
                {"name": "closeBtn", "symbol": "QuestCloseBtn", "x": 320, "y": 880}]}
    return [body, {"name": "QuestClearPop", "frames": 13, "labels": {"open": 2, "close": 7},
                   "scripts": {"1": [{"gotoAndStop": 2}], "6": ["stop"], "13": ["stop"]},
                   "children": pop("QuestClearPop", "QuestClearPopBody")["children"] + [
                       shape("adDummy", [{"fill": "#FFFFFF", "alpha": 0.2}, {"rect": [-150, -125, 300, 250]}],
                             x=320, y=1040, visible=False)]}]


def reset_symbols():
    ticket = button_symbol("QuestResetTicketBtn", "チケットを使う", ORANGE, w=300, h=84, size=28,
                           label_y=TICKET_LABEL_Y, extra=ticket_tags(300, "QuestResetOtamesiMC"))
    otamesi = otamesi_symbol("QuestResetOtamesiMC")
    body = {"name": "QuestResetPopBody", "frames": 1,
            "draw": panel(60, 300, 520, 610) + [{"fill": CREAM, "alpha": 1}, {"roundRect": [90, 390, 460, 200, 26, 26]}],
            "children": [
                text("titleText", "クエスト更新", 36, GOLD, 440, 50, x=100, y=322, bold=True),
                text("honbunText", "3つのクエストを\r新しいクエストに入れかえます", 24, INK, 440, 80, x=100, y=420),
                text("pearlText", "さらに真珠を1こプレゼント！", 20, "#7E6FC9", 440, 30, x=100, y=530),
                text("adTextMC", "動画を見て更新しよう", 22, "#DCEBF5", 440, 30, x=100, y=612),
                text("skipTicketTextMC", "スキップチケットで更新しよう", 22, "#DCEBF5", 440, 30, x=100, y=612),
                {"name": "skipTicketCounterMC", "symbol": "SkipTicketCounterMC", "x": 320, "y": 670},
                {"name": "adWatchBtn", "symbol": "QuestResetAdWatchBtn", "x": 320, "y": 744},
                {"name": "ticketBtn", "symbol": "QuestResetTicketBtn", "x": 320, "y": 744},
                {"name": "closeBtn", "symbol": "QuestCloseBtn", "x": 320, "y": 850}]}
    return [otamesi, ticket, body, button_symbol("QuestResetAdWatchBtn", "動画を見る", GREEN, w=300, h=84),
            pop("QuestResetPop", "QuestResetPopBody")]


def main():
    symbols = card_symbols() + board_symbols() + detail_symbols() + clear_symbols() + reset_symbols()
    content_writer.write_json(OUT, {"symbols": symbols})


if __name__ == "__main__":
    main()
