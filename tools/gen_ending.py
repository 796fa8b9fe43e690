#!/usr/bin/env python3
"""Writes content/library/ending.json: the ending (`EndingPop`) with its title logo, the credits
(`endRollMC` > `inText`), the slide show (`SlideShowMC`, slides `picture1` ... `picture7`, the last
holding the diver `playerMC` and the turtle `kameMC`), the closing words, the close and share
buttons and the white cover.

The credits are one tall text field that the dialog scrolls from below the screen to y -3341.25
in 90 seconds, on the left half; the slides stand on the right half. Helper symbols carry the
prefix "Ending"."""
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_help import board, bubble, chest, diver, fish, harpoon, tank  # noqa: E402
from gen_shops import BLUE, CARD, GOLD, GREY, INK, NAVY, ORANGE, RIM, button_symbol, pop, text  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "ending.json")
SLIDE_W, SLIDE_H = 300, 400
SLIDE_X, SLIDE_Y = 326, 300  # the slides' top-left corner on the stage

# The credits, top to bottom. The first "player" is the diver's name at run time.
CREDITS = [
    "Velmora", "〜海底のダイバー〜", "", "", "",
    "【キャスト】", "",
    "ダイバー", "player", "",
    "相棒のカメ", "カメきち", "",
    "おさかな博士", "ハカセ", "",
    "アコヤ町長", "", "タカラ", "", "メイト", "", "ミル", "", "ツブ", "",
    "カジキ", "", "魚神さま", "", "魚神の使い", "",
    "カイゾク団のみなさん", "", "町のみなさん", "", "研究所のみなさん", "", "", "",
    "【海の仲間たち】", "",
    "ホオジロサメ", "ウツボ", "タテガミクラゲ", "アカメ", "カクレクマノミ", "ハリセンボン",
    "チョウチョウウオ", "マンボウ", "ジンベエザメ", "", "そして", "すべての魚たち", "", "", "",
    "【舞台】", "",
    "1層 アクアの海", "2層 コーラルの海", "3層 エメラルの海", "4層 アイスの海", "5層 深海",
    "ウロコ研究所", "", "", "",
    "【制作】", "",
    "企画・ディレクション", "Velmora制作室", "",
    "ゲームデザイン", "Velmora制作室 企画班", "",
    "プログラム", "Velmora制作室 技術班", "",
    "エンジン", "Velmora制作室 基盤班", "",
    "グラフィック", "Velmora制作室 美術班", "",
    "サウンド", "Velmora制作室 音響班", "",
    "シナリオ", "Velmora制作室 文芸班", "",
    "レベルデザイン", "Velmora制作室 地図班", "",
    "テスト", "Velmora制作室 品質班", "", "", "",
    "【スペシャルサンクス】", "",
    "海を愛するすべての人", "", "そして", "", "ここまで潜ってくれた", "あなた", "", "", "", "",
    "おしまい",
]
assert CREDITS.count("player") == 1


def frame(draw):
    """A slide: a framed picture of 300 by 400 at its top-left corner."""
    return ([{"fill": "#000000", "alpha": 0.35}, {"roundRect": [4, 8, SLIDE_W, SLIDE_H, 22, 22]},
             {"fill": CARD, "alpha": 1}, {"roundRect": [-8, -8, SLIDE_W + 16, SLIDE_H + 16, 26, 26]}]
            + draw)


def sea(top="#2F8FD0", bottom="#0E3A66", floor="#E9D9A6"):
    return [{"fill": bottom, "alpha": 1}, {"roundRect": [0, 0, SLIDE_W, SLIDE_H, 18, 18]},
            {"fill": top, "alpha": 1}, {"roundRect": [0, 0, SLIDE_W, SLIDE_H * 0.55, 18, 18]},
            {"fill": floor, "alpha": 1}, {"roundRect": [0, SLIDE_H - 60, SLIDE_W, 60, 18, 18]},
            {"fill": "#FFFFFF", "alpha": 0.12}, {"poly": [40, 0, 90, 0, 150, SLIDE_H - 60, 80, SLIDE_H - 60]},
            {"poly": [180, 0, 210, 0, 250, SLIDE_H - 60, 210, SLIDE_H - 60]}]


def slide_pictures():
    pics = []
    # 1: the submarine on the surface at dawn.
    d = [{"fill": "#F8C88A", "alpha": 1}, {"roundRect": [0, 0, SLIDE_W, SLIDE_H, 18, 18]},
         {"fill": "#F29A6B", "alpha": 1}, {"rect": [0, 120, SLIDE_W, 60]},
         {"fill": "#FFE9A8", "alpha": 1}, {"circle": [220, 160, 38]},
         {"fill": "#2F80C8", "alpha": 1}, {"roundRect": [0, 180, SLIDE_W, 220, 18, 18]},
         {"fill": "#1F5F99", "alpha": 1}, {"roundRect": [0, 260, SLIDE_W, 140, 18, 18]},
         {"fill": "#F5D547", "alpha": 1}, {"ellipse": [50, 160, 200, 64]}, {"roundRect": [120, 130, 60, 40, 14, 14]},
         {"fill": "#BFE6F5", "alpha": 1}, {"circle": [100, 192, 12]}, {"circle": [150, 192, 12]}, {"circle": [200, 192, 12]},
         {"fill": "#FFFFFF", "alpha": 0.7}, {"ellipse": [20, 220, 80, 8]}, {"ellipse": [190, 236, 90, 8]}]
    pics.append(d)
    # 2: the town on the seabed.
    d = sea()
    for x, h, c in [(20, 120, "#F49A3A"), (100, 160, "#F5D547"), (190, 110, "#E0483E")]:
        d += [{"fill": c, "alpha": 1}, {"roundRect": [x, SLIDE_H - 60 - h, 80, h, 10, 10]},
              {"fill": "#5C3A1E", "alpha": 1}, {"roundRect": [x + 28, SLIDE_H - 100, 24, 40, 8, 8]},
              {"fill": "#BFE6F5", "alpha": 1}, {"circle": [x + 40, SLIDE_H - 60 - h + 34, 14]}]
    d += fish(230, 90, 0.6, "#8FC7E8") + bubble(60, 70, 10) + bubble(80, 40, 6)
    pics.append(d)
    # 3: the turtle in its shell, pestered by a little fish.
    d = sea("#3FA2D8", "#15507E")
    d += [{"fill": "#3E7D4F", "alpha": 1}, {"ellipse": [70, 200, 170, 110]},
          {"fill": "#67A65A", "alpha": 1}, {"ellipse": [84, 210, 142, 84]},
          {"fill": "#3E7D4F", "alpha": 1}]
    for cx, cy in [(120, 240), (160, 230), (200, 245), (140, 270), (185, 272)]:
        d.append({"circle": [cx, cy, 12]})
    d += fish(250, 190, 0.5, "#F49A3A") + [{"fill": "#FFFFFF", "alpha": 0.9},
                                           {"poly": [226, 170, 234, 150, 240, 172]}]
    pics.append(d)
    # 4: a hunt: the diver, the harpoon and a fish in the rings.
    d = sea("#2F8FD0", "#0E3A66")
    for r, c in [(110, "#9FD8FF"), (78, "#7FD3F0"), (48, GOLD), (22, "#E0483E")]:
        d += [{"line": [5, c, 0.9]}, {"circle": [190, 170, r]}, {"noLine": True}]
    d += fish(196, 168, 0.6, "#F5D547") + diver(70, 330, 0.8) + harpoon(90, 260, 100)
    pics.append(d)
    # 5: the shrine of the fish god.
    d = sea("#2A7FB8", "#123E63")
    d += [{"fill": "#E0483E", "alpha": 1}, {"rect": [70, 160, 20, 180]}, {"rect": [210, 160, 20, 180]},
          {"rect": [50, 140, 200, 22]}, {"rect": [64, 182, 172, 14]},
          {"fill": "#FFE9A8", "alpha": 0.6}, {"circle": [150, 250, 46]},
          {"fill": "#FFFFFF", "alpha": 0.9}, {"circle": [150, 250, 18]}]
    d += bubble(120, 80, 9) + bubble(180, 60, 6)
    pics.append(d)
    # 6: the deep sea with its lights.
    d = [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [0, 0, SLIDE_W, SLIDE_H, 18, 18]},
         {"fill": "#1B2E4A", "alpha": 1}, {"roundRect": [0, SLIDE_H - 60, SLIDE_W, 60, 18, 18]}]
    for k in range(12):
        x, y = 20 + (k * 97) % 260, 30 + (k * 61) % 300
        d += [{"fill": "#9FF5E0", "alpha": 0.5}, {"circle": [x, y, 4 + k % 3]}]
    d += fish(170, 220, 1.0, "#3A4B5C") + [{"fill": "#FFF3A0", "alpha": 1}, {"circle": [120, 170, 9]},
                                            {"line": [2, "#FFF3A0", 1]}, {"poly": [128, 196, 122, 178, 120, 178]},
                                            {"noLine": True}]
    pics.append(d)
    # 7: the two friends on the sand under a clear sea (the figures are placed children).
    d = sea("#5FC0F0", "#2F80C8")
    for k in range(6):
        top, bottom = 110 + k * 16, 10 + k * 56
        d += [{"fill": "#FFFFFF", "alpha": 0.16}, {"poly": [top, 0, top + 8, 0, bottom + 22, SLIDE_H - 60, bottom, SLIDE_H - 60]}]
    d += bubble(40, 80, 10) + bubble(260, 60, 8) + bubble(240, 120, 5)
    pics.append(d)
    return pics


def slide_symbols():
    syms = []
    children = []
    for n, d in enumerate(slide_pictures(), start=1):
        sym = {"name": "EndingSlide%d" % n, "frames": 1, "draw": frame(d), "children": []}
        if n == 7:
            sym["children"] = [{"name": "playerMC", "symbol": "PlayerMC", "x": 100, "y": 330, "scale": 1.2},
                               {"name": "kameMC", "symbol": "FriendMC", "x": 205, "y": 335, "scale": 1.2}]
        syms.append(sym)
        children.append({"name": "picture%d" % n, "symbol": "EndingSlide%d" % n})
    syms.append({"name": "SlideShowMC", "frames": 1, "children": children})
    return syms


def logo():
    d = [{"fill": "#000000", "alpha": 0.3}, {"roundRect": [-250, -96, 500, 200, 60, 60]},
         {"fill": RIM, "alpha": 1}, {"roundRect": [-254, -104, 508, 200, 62, 62]},
         {"fill": NAVY, "alpha": 1}, {"roundRect": [-246, -96, 492, 184, 56, 56]}]
    for k in range(5):
        y = 40 + k * 8
        d += [{"fill": "#2F80C8", "alpha": 0.5 - k * 0.08}, {"ellipse": [-220 + k * 20, y, 440 - k * 40, 16]}]
    d += fish(170, -54, 0.45, "#F5D547") + bubble(-200, -50, 9) + bubble(-186, -74, 5)
    return {"name": "EndingTitleLogo", "frames": 1, "draw": d,
            "children": [text("logoText", "Velmora", 84, GOLD, 480, 100, x=-240, y=-84, bold=True),
                         text("subText", "〜海底のダイバー〜", 30, "#FFFFFF", 480, 40, x=-240, y=20)]}


def main():
    syms = slide_symbols() + [logo()]
    syms.append({"name": "EndingWhiteFade", "frames": 1,
                 "draw": [{"fill": "#FFFFFF", "alpha": 1}, {"rect": [-40, -80, 720, 1280]}]})
    syms.append(button_symbol("EndingCloseBtn", "とじる", GREY, 220, 80, 30))
    syms.append(button_symbol("EndingShareBtn", "シェア", BLUE, 220, 80, 30))
    syms.append({"name": "EndingEndRollMC", "frames": 1, "children": [
        text("inText", "\n".join(CREDITS), 24, "#FFFFFF", 290, 3600, x=0, y=0, bold=True)]})
    body = {"name": "EndingPopBody", "frames": 1,
            "draw": [{"fill": "#061A2E", "alpha": 1}, {"rect": [-40, -80, 720, 1280]},
                     {"fill": "#0E3A66", "alpha": 1}, {"rect": [-40, 700, 720, 500]},
                     {"fill": "#15507E", "alpha": 0.6}, {"ellipse": [-200, 900, 1040, 400]}],
            "children": [
                {"name": "slideShowMC", "symbol": "SlideShowMC", "x": SLIDE_X, "y": SLIDE_Y},
                {"name": "endRollMC", "symbol": "EndingEndRollMC", "x": 18, "y": 1120},
                {"name": "titleLogoMC", "symbol": "EndingTitleLogo", "x": 320, "y": 520},
                text("endHonbunText", "", 40, GOLD, 600, 56, x=20, y=760, bold=True),
                text("endHonbun2Text", "", 28, "#FFFFFF", 600, 44, x=20, y=826, bold=True),
                text("dateText", "", 26, RIM, 600, 80, x=20, y=884),
                {"name": "closeBtn", "symbol": "EndingCloseBtn", "x": 190, "y": 1020},
                {"name": "shareBtn", "symbol": "EndingShareBtn", "x": 450, "y": 1020},
                {"name": "whiteFadeMC", "symbol": "EndingWhiteFade"}]}
    syms.append(body)
    syms.append(pop("EndingPop", "EndingPopBody", bg_alpha=1))
    content_writer.write_json(OUT, {"symbols": syms})


if __name__ == "__main__":
    main()
