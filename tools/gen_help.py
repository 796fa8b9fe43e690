#!/usr/bin/env python3
"""Writes content/library/help.json: the paged help viewer (`HelpPop`), its index of four
categories (`HelpIchiranPop`) and the fourteen help pages `help_page_01` ... `help_page_15`
(there is no page 8), drawn as vector pictures with short texts in the look of the other
dialogs (deep-sea panels with a light rim, cream cards).

Every page is 560 by 700 with its origin at its top-left corner; the viewer places it where its
hidden `helpMCDummy` stands. Helper symbols carry the prefix "Help"."""
import os
import sys
import content_writer

sys.path.insert(0, os.path.dirname(__file__))
from gen_shops import (BLUE, CARD, CREAM, GOLD, GREEN, GREY, INK, INK_SOFT, NAVY, NAVY_2, ORANGE, PURPLE,  # noqa: E402
                       RED, RIM, arrow_symbol, button_symbol, close_x_symbol, coin, panel, pop, scale_icon, text)

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "help.json")
PAGE_W, PAGE_H = 560, 700
SEA = "#1F6FA8"
SEA_DEEP = "#15507E"
SAND = "#E9D9A6"

# ---------------------------------------------------------------- little pictures (drawing lists)


def sea_box(x, y, w, h):
    """A framed window of sea with a sandy floor, the stage of most pictures."""
    return [{"fill": "#000000", "alpha": 0.25}, {"roundRect": [x + 3, y + 6, w, h, 26, 26]},
            {"fill": RIM, "alpha": 1}, {"roundRect": [x - 3, y - 3, w + 6, h + 6, 28, 28]},
            {"fill": SEA, "alpha": 1}, {"roundRect": [x, y, w, h, 24, 24]},
            {"fill": SEA_DEEP, "alpha": 1}, {"roundRect": [x, y + h * 0.55, w, h * 0.45, 24, 24]},
            {"fill": SAND, "alpha": 1}, {"roundRect": [x, y + h - 46, w, 46, 24, 24]},
            {"fill": "#FFFFFF", "alpha": 0.12}, {"ellipse": [x + 20, y + 14, w * 0.5, 18]}]


def bubble(x, y, r):
    return [{"fill": "#CFF4FF", "alpha": 0.45}, {"circle": [x, y, r]},
            {"fill": "#FFFFFF", "alpha": 0.8}, {"circle": [x - r * 0.35, y - r * 0.35, r * 0.3]}]


def diver(x, y, s=1.0, suit=ORANGE):
    """The diver standing, feet at (x, y): round helmet, suit, arms and flippers."""
    def p(px, py):
        return [x + px * s, y + py * s]
    d = [{"fill": "#000000", "alpha": 0.18}, {"ellipse": [x - 34 * s, y - 6 * s, 68 * s, 14 * s]},
         {"fill": "#27496B", "alpha": 1}, {"ellipse": [x - 30 * s, y - 14 * s, 28 * s, 14 * s]},
         {"ellipse": [x + 2 * s, y - 14 * s, 28 * s, 14 * s]},
         {"fill": suit, "alpha": 1}, {"roundRect": [x - 24 * s, y - 78 * s, 48 * s, 66 * s, 20 * s, 20 * s]},
         {"roundRect": [x - 38 * s, y - 72 * s, 16 * s, 40 * s, 8 * s, 8 * s]},
         {"roundRect": [x + 22 * s, y - 72 * s, 16 * s, 40 * s, 8 * s, 8 * s]},
         {"fill": "#C9D3DC", "alpha": 1}, {"circle": [x, y - 104 * s, 34 * s]},
         {"fill": "#7FD3F0", "alpha": 1}, {"circle": [x, y - 104 * s, 24 * s]},
         {"fill": "#FFE0C2", "alpha": 1}, {"circle": [x, y - 102 * s, 17 * s]},
         {"fill": INK, "alpha": 1}, {"circle": [x - 6 * s, y - 104 * s, 2.6 * s]}, {"circle": [x + 6 * s, y - 104 * s, 2.6 * s]},
         {"fill": "#FFFFFF", "alpha": 0.6}, {"ellipse": [x - 18 * s, y - 126 * s, 16 * s, 10 * s]},
         {"fill": "#8C9AA7", "alpha": 1}, {"poly": p(-10, -136) + p(10, -136) + p(6, -146) + p(-6, -146)}]
    return d


def fish(x, y, s=1.0, colour="#F49A3A", left=True, shadow=False):
    """A plump fish centred on (x, y), facing left unless told otherwise."""
    k = -1 if left else 1
    body = "#0B2036" if shadow else colour
    d = [{"fill": body, "alpha": 0.55 if shadow else 1},
         {"ellipse": [x - 40 * s, y - 24 * s, 80 * s, 48 * s]},
         {"poly": [x - k * 34 * s, y, x - k * 62 * s, y - 24 * s, x - k * 62 * s, y + 24 * s]}]
    if not shadow:
        d += [{"fill": "#FFFFFF", "alpha": 0.3}, {"ellipse": [x - 26 * s, y - 16 * s, 44 * s, 14 * s]},
              {"fill": "#FFFFFF", "alpha": 1}, {"circle": [x + k * 22 * s, y - 6 * s, 8 * s]},
              {"fill": INK, "alpha": 1}, {"circle": [x + k * 24 * s, y - 6 * s, 4 * s]}]
    return d


def finger(x, y, s=1.0):
    """A pointing hand whose fingertip is at (x, y)."""
    return [{"fill": "#000000", "alpha": 0.2}, {"roundRect": [x - 12 * s, y + 6 * s, 28 * s, 70 * s, 14 * s, 14 * s]},
            {"fill": "#FFE0C2", "alpha": 1}, {"roundRect": [x - 14 * s, y, 28 * s, 70 * s, 14 * s, 14 * s]},
            {"roundRect": [x - 24 * s, y + 40 * s, 60 * s, 62 * s, 22 * s, 22 * s]},
            {"fill": "#F2C8A4", "alpha": 1}, {"roundRect": [x - 8 * s, y + 4 * s, 16 * s, 12 * s, 6 * s, 6 * s]}]


def ring(x, y, r, colour=GOLD, width=5, alpha=1.0):
    return [{"line": [width, colour, alpha]}, {"circle": [x, y, r]}, {"noLine": True}]


def arrow(x1, y1, x2, y2, colour=GOLD, w=10):
    """A straight arrow from (x1, y1) to (x2, y2)."""
    import math
    a = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(a), math.cos(a)
    hx, hy = x2 - math.cos(a) * 24, y2 - math.sin(a) * 24
    return [{"fill": colour, "alpha": 1},
            {"poly": [x1 + nx * w / 2, y1 + ny * w / 2, hx + nx * w / 2, hy + ny * w / 2,
                      hx - nx * w / 2, hy - ny * w / 2, x1 - nx * w / 2, y1 - ny * w / 2]},
            {"poly": [x2, y2, hx + nx * w * 1.6, hy + ny * w * 1.6, hx - nx * w * 1.6, hy - ny * w * 1.6]}]


def harpoon(x, y, length=120, colour="#C9D3DC"):
    """A harpoon lying along x from (x, y), point to the right."""
    return [{"fill": "#8A5A35", "alpha": 1}, {"rect": [x, y - 4, length * 0.6, 8]},
            {"fill": colour, "alpha": 1}, {"rect": [x + length * 0.6, y - 3, length * 0.3, 6]},
            {"poly": [x + length * 0.9, y - 10, x + length, y, x + length * 0.9, y + 10]}]


def gauge(x, y, w, part, colour=GREEN, h=20):
    return [{"fill": "#0B2036", "alpha": 1}, {"roundRect": [x - 3, y - 3, w + 6, h + 6, h, h]},
            {"fill": "#3A4B5C", "alpha": 1}, {"roundRect": [x, y, w, h, h, h]},
            {"fill": colour, "alpha": 1}, {"roundRect": [x, y, max(h, w * part), h, h, h]}]


def round_button(x, y, r, colour):
    return [{"fill": "#000000", "alpha": 0.3}, {"circle": [x + 2, y + 5, r]},
            {"fill": colour, "alpha": 1}, {"circle": [x, y, r]},
            {"fill": "#FFFFFF", "alpha": 0.22}, {"ellipse": [x - r * 0.6, y - r * 0.8, r * 1.2, r * 0.6]}]


def label(name, s, x, y, w=160, size=22, colour="#FFFFFF", bold=True):
    return text(name, s, size, colour, w, size + 12, x=x - w / 2, y=y - (size + 12) / 2, bold=bold)


def card(x, y, w, h, colour=CARD):
    return [{"fill": "#000000", "alpha": 0.2}, {"roundRect": [x + 2, y + 5, w, h, 18, 18]},
            {"fill": colour, "alpha": 1}, {"roundRect": [x, y, w, h, 18, 18]}]


def chest(x, y, s=1.0, gold=False):
    c = GOLD if gold else "#B0713F"
    return [{"fill": "#5C3A1E", "alpha": 1}, {"roundRect": [x - 40 * s, y - 30 * s, 80 * s, 56 * s, 8 * s, 8 * s]},
            {"fill": c, "alpha": 1}, {"roundRect": [x - 36 * s, y - 26 * s, 72 * s, 48 * s, 6 * s, 6 * s]},
            {"fill": "#5C3A1E", "alpha": 1}, {"rect": [x - 40 * s, y - 6 * s, 80 * s, 6 * s]},
            {"fill": "#FFE9A8", "alpha": 1}, {"rect": [x - 6 * s, y - 10 * s, 12 * s, 14 * s]}]


def bag(x, y, s=1.0):
    return [{"fill": "#7A4E2D", "alpha": 1}, {"roundRect": [x - 36 * s, y - 30 * s, 72 * s, 62 * s, 20 * s, 20 * s]},
            {"fill": "#A86B3C", "alpha": 1}, {"roundRect": [x - 32 * s, y - 26 * s, 64 * s, 54 * s, 18 * s, 18 * s]},
            {"fill": "#7A4E2D", "alpha": 1}, {"roundRect": [x - 18 * s, y - 44 * s, 36 * s, 20 * s, 10 * s, 10 * s]},
            {"fill": GOLD, "alpha": 1}, {"circle": [x, y - 4 * s, 7 * s]}]


def bottle(x, y, colour="#E0483E"):
    return [{"fill": "#DDEEF5", "alpha": 0.9}, {"roundRect": [x - 16, y - 22, 32, 44, 10, 10]},
            {"rect": [x - 7, y - 34, 14, 14]},
            {"fill": colour, "alpha": 1}, {"roundRect": [x - 13, y - 6, 26, 25, 8, 8]},
            {"fill": "#8A5A35", "alpha": 1}, {"rect": [x - 8, y - 40, 16, 8]}]


def tank(x, y, w, h):
    """The fish preserve: a glass tank with water and gravel."""
    return [{"fill": "#000000", "alpha": 0.2}, {"roundRect": [x + 3, y + 6, w, h, 12, 12]},
            {"fill": "#BFE6F5", "alpha": 1}, {"roundRect": [x, y, w, h, 12, 12]},
            {"fill": "#3FA2D8", "alpha": 1}, {"roundRect": [x + 6, y + 24, w - 12, h - 30, 8, 8]},
            {"fill": "#D9C99A", "alpha": 1}, {"roundRect": [x + 6, y + h - 30, w - 12, 24, 8, 8]},
            {"fill": "#FFFFFF", "alpha": 0.35}, {"rect": [x + 14, y + 30, 8, h - 70]}]


def board(x, y, w, h):
    """A notice board with pinned papers (the quest board)."""
    d = [{"fill": "#5C3A1E", "alpha": 1}, {"roundRect": [x - 6, y - 6, w + 12, h + 12, 12, 12]},
         {"fill": "#C89A63", "alpha": 1}, {"roundRect": [x, y, w, h, 8, 8]}]
    for i, (px, py) in enumerate([(0.08, 0.12), (0.38, 0.1), (0.68, 0.14)]):
        d += [{"fill": CARD, "alpha": 1}, {"rect": [x + w * px, y + h * py, w * 0.26, h * 0.7]},
              {"fill": [RED, BLUE, GREEN][i], "alpha": 1}, {"circle": [x + w * (px + 0.13), y + h * py + 8, 7]},
              {"fill": "#B8AE98", "alpha": 1}]
        for k in range(4):
            d.append({"rect": [x + w * px + 10, y + h * py + 28 + k * 20, w * 0.26 - 20, 6]})
    return d


def stamp(x, y, filled, r=26):
    d = [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [x, y, r]},
         {"line": [3, "#B8AE98", 1]}, {"circle": [x, y, r - 3]}, {"noLine": True}]
    if filled:
        d += [{"fill": RED, "alpha": 0.9}, {"circle": [x, y, r - 7]},
              {"fill": "#FFFFFF", "alpha": 1}, {"poly": [x, y - 12, x + 4, y - 4, x + 12, y - 3, x + 6, y + 3,
                                                         x + 8, y + 12, x, y + 7, x - 8, y + 12, x - 6, y + 3,
                                                         x - 12, y - 3, x - 4, y - 4]}]
    return d


def clock(x, y, r=22):
    return [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [x, y, r]},
            {"line": [3, INK, 1]}, {"circle": [x, y, r - 2]}, {"noLine": True},
            {"fill": INK, "alpha": 1}, {"rect": [x - 1.5, y - r + 6, 3, r - 6]}, {"rect": [x, y - 1.5, r - 8, 3]}]


# ---------------------------------------------------------------- the pages

CATEGORY_COLOURS = {"基本操作": BLUE, "狩り": RED, "いけす": GREEN, "クエスト": PURPLE}


def page(no, category, title, picture, picture_children, body):
    """One help page: the category tag, the page title, a picture window and the text card."""
    colour = CATEGORY_COLOURS[category]
    draw = [{"fill": colour, "alpha": 1}, {"roundRect": [0, 0, 150, 40, 20, 20]}]
    draw += picture
    draw += card(10, 470, PAGE_W - 20, 220)
    children = [label("categoryText", category, 75, 20, 150, 22),
                text("titleText", title, 32, GOLD, PAGE_W - 170, 46, x=160, y=-3, align="left", bold=True)]
    children += picture_children
    children.append(text("bodyText", body, 23, INK, PAGE_W - 60, 200, x=30, y=484, align="left", wrap=True))
    return {"name": "help_page_%02d" % no, "frames": 1, "draw": draw, "children": children}


def pages():
    P = []
    # 1: walking.
    pic = sea_box(10, 56, 540, 400) + bubble(470, 120, 12) + bubble(500, 160, 7) + diver(200, 390, 1.3)
    pic += arrow(240, 300, 330, 300) + arrow(160, 300, 70, 300) + arrow(200, 200, 200, 130) + finger(420, 260)
    pic += ring(420, 260, 40, "#FFFFFF", 4, 0.7) + ring(420, 260, 62, "#FFFFFF", 3, 0.35)
    P.append(page(1, "基本操作", "海の中をあるく", pic, [label("padText", "ドラッグ", 420, 380, 160, 22)],
                  "画面のどこかに指をおいて、そのまま動かしたい方向へすべらせよう。"
                  "指をはなすとダイバーは止まるよ。人や物に近づくと、右下の大きなボタンが光るので"
                  "タップして話しかけたり調べたりしよう。"))
    # 2: areas and the map.
    pic = sea_box(10, 56, 540, 400)
    pic += [{"fill": NAVY, "alpha": 0.9}, {"roundRect": [30, 76, 300, 52, 26, 26]}]
    pic += diver(150, 390, 1.0) + arrow(220, 330, 460, 330, "#FFFFFF", 8)
    pic += [{"fill": "#0B2036", "alpha": 0.8}, {"roundRect": [388, 74, 146, 146, 20, 20]},
            {"fill": SEA, "alpha": 1}, {"roundRect": [396, 82, 130, 130, 16, 16]},
            {"fill": SAND, "alpha": 1}, {"rect": [396, 180, 130, 32]},
            {"fill": GOLD, "alpha": 1}, {"circle": [440, 150, 8]}, {"fill": RED, "alpha": 1}, {"circle": [496, 110, 7]}]
    P.append(page(2, "基本操作", "エリアとマップ", pic,
                  [label("areaText", "サンゴの浅瀬", 180, 102, 280, 24), label("mapText", "ミニマップ", 461, 242, 150, 20)],
                  "海はいくつものエリアに分かれていて、端まで進むと次のエリアに入れるよ。"
                  "右上のミニマップをタップするとワールドマップが開き、行ったことのある場所へ"
                  "ワープできるんだ。赤い印は次の目的地だよ。"))
    # 3: finding fish.
    pic = sea_box(10, 56, 540, 400) + diver(140, 390, 1.1) + fish(380, 250, 1.2, shadow=True)
    pic += ring(380, 250, 70, GOLD, 6) + bubble(300, 150, 9) + bubble(330, 120, 6)
    P.append(page(3, "狩り", "魚のかげを見つけよう", pic, [label("hintText", "近づくと光の輪", 380, 355, 220, 22)],
                  "海の中には魚のかげが泳いでいるよ。モリを持ってかげに近づくと、魚のまわりに"
                  "光の輪が出るんだ。そこで右下のボタンをタップすると、魚との勝負がはじまるよ。"))
    # 4: aiming.
    pic = sea_box(10, 56, 540, 400)
    for r, c in [(150, "#9FD8FF"), (110, "#7FD3F0"), (70, GOLD), (32, RED)]:
        pic += ring(280, 250, r, c, 6, 0.9)
    pic += fish(318, 230, 0.8) + harpoon(40, 420, 150) + finger(480, 360, 0.9)
    P.append(page(4, "狩り", "まん中をねらってモリを投げる", pic,
                  [label("critText", "クリティカル!", 280, 100, 240, 26, GOLD)],
                  "勝負がはじまると、魚が輪の中を泳ぎまわるよ。ボタンをタップするとモリを投げるんだ。"
                  "魚がまん中に近いほど大きなダメージになって、いちばん内側なら「クリティカル」！"))
    # 5: life.
    pic = sea_box(10, 56, 540, 400) + diver(130, 400, 1.0) + fish(400, 300, 1.1)
    pic += gauge(40, 90, 200, 0.7, GREEN) + gauge(320, 90, 200, 0.35, RED)
    P.append(page(5, "狩り", "体力を見ながら戦おう", pic,
                  [label("youText", "ダイバー", 140, 136, 200, 22), label("enemyText", "魚", 420, 136, 200, 22)],
                  "モリを投げるたびに、魚もダイバーに体当たりしてくるよ。魚の体力を0にすれば勝ち。"
                  "ダイバーの体力が0になると、その勝負は負けになってしまうから気をつけよう。"))
    # 6: the buttons of a battle.
    pic = sea_box(10, 56, 540, 400) + round_button(130, 260, 62, GREY) + round_button(280, 260, 62, GREEN)
    pic += round_button(430, 260, 62, ORANGE) + bag(280, 262, 0.9) + bottle(430, 262, "#35A873")
    pic += [{"fill": "#FFFFFF", "alpha": 1}, {"poly": [108, 236, 152, 236, 130, 286]}]
    P.append(page(6, "狩り", "こまったときは", pic,
                  [label("nigeText", "にげる", 130, 352, 140, 24), label("itemText", "アイテム", 280, 352, 140, 24),
                   label("kaihukuText", "回復", 430, 352, 140, 24)],
                  "勝てそうにないときは「にげる」で勝負をやめられるよ。"
                  "「アイテム」からは勝負に使える道具を選べるんだ。体力がへったら回復の道具で立てなおそう。"))
    # 7: scales.
    pic = sea_box(10, 56, 540, 400) + fish(160, 240, 1.2, "#8FC7E8")
    for i, (x, y, rare) in enumerate([(300, 180, False), (350, 240, False), (400, 170, True), (450, 250, False)]):
        pic += scale_icon(x, y, rare, 22)
    pic += card(290, 310, 220, 90, "#FFF4CF")
    P.append(page(7, "狩り", "ウロコを集めよう", pic, [label("shopText", "ウロコ屋さん", 400, 355, 200, 26, INK)],
                  "魚を仕とめると、ときどきウロコが手に入るよ。金色のウロコはめったに出ない貴重品。"
                  "集めたウロコは研究所のウロコ屋さんで、ここでしか手に入らない品物と交換できるんだ。"))
    # 9: items.
    pic = sea_box(10, 56, 540, 400) + bag(120, 250, 1.6)
    pic += card(230, 110, 290, 300, CREAM)
    for k, c in enumerate(["#E0483E", "#35A873", "#2F80C8"]):
        pic += bottle(280, 170 + k * 90, c) + [{"fill": "#B8AE98", "alpha": 1}, {"rect": [320, 160 + k * 90, 170, 8]},
                                                {"rect": [320, 178 + k * 90, 120, 8]}]
    P.append(page(9, "狩り", "アイテムを使う", pic, [],
                  "下の「アイテム」ボタンでカバンを開くと、持っている道具が種類ごとに並んでいるよ。"
                  "使いたい道具の「使う」をタップしよう。エサやお守りは、狩りの前に使うと効き目があるんだ。"))
    # 10: power-ups with timers.
    pic = sea_box(10, 56, 540, 400) + diver(140, 400, 1.1)
    for k, c in enumerate([GOLD, GREEN, ORANGE]):
        pic += card(280, 100 + k * 100, 240, 76, CARD) + clock(320, 138 + k * 100) + [
            {"fill": c, "alpha": 1}, {"circle": [490, 138 + k * 100, 16]}]
    P.append(page(10, "狩り", "効き目には時間がある", pic,
                  [label("t1", "あと 4:59", 410, 138, 140, 24, INK), label("t2", "あと 2:10", 410, 238, 140, 24, INK),
                   label("t3", "あと 0:45", 410, 338, 140, 24, INK)],
                  "お守りやツリ運アップなどの道具は、使ってから決まった時間だけ効き目が続くよ。"
                  "画面の上に残り時間が出ているあいだは効いているんだ。時間が切れたらまた使おう。"))
    # 11: the preserve.
    pic = sea_box(10, 56, 540, 400) + tank(60, 110, 440, 290)
    pic += fish(180, 230, 0.8, "#F49A3A", False) + fish(340, 280, 0.9, "#F5D547") + fish(260, 330, 0.6, "#E0483E")
    P.append(page(11, "いけす", "とった魚はいけすへ", pic, [label("countText", "12 / 30", 280, 140, 160, 26, INK)],
                  "仕とめた魚は、いけすに入るよ。下の「いけす」ボタンで中をのぞけるんだ。"
                  "いけすには入れられる数が決まっていて、いっぱいになると新しい魚が入らなくなるから注意しよう。"))
    # 12: selling.
    pic = sea_box(10, 56, 540, 400) + tank(40, 140, 220, 220) + fish(150, 260, 0.7, "#F5D547")
    pic += arrow(280, 250, 360, 250, "#FFFFFF", 10)
    for k in range(3):
        pic += coin(420 + k * 36, 240 - k * 18, 22)
    P.append(page(12, "いけす", "魚を売ってお金にする", pic,
                  [label("sellText", "売る", 440, 330, 140, 28)],
                  "いけすで魚を選んで「売る」をタップすると、お金に変えられるよ。"
                  "「全選択」でまとめて選んだり、「並びかえ」で見やすくしたりもできるんだ。"
                  "お金は店で道具や装備を買うのに使おう。"))
    # 13: the quest board.
    pic = sea_box(10, 56, 540, 400) + board(80, 100, 400, 240) + diver(470, 410, 0.7)
    P.append(page(13, "クエスト", "クエストを受けよう", pic, [],
                  "町の人たちは、魚や道具をさがしているよ。上の「クエスト」ボタンで、いま出ている"
                  "たのみごとを見られるんだ。たのまれた物を持って話しかけると、クエスト達成！"))
    # 14: stamps and the roulette.
    pic = sea_box(10, 56, 540, 400) + card(50, 110, 460, 120, CARD)
    for k in range(3):
        pic += stamp(150 + k * 130, 170, k < 2, 34)
    wheel = [{"fill": "#000000", "alpha": 0.25}, {"circle": [282, 336, 74]}]
    for k, c in enumerate([RED, GOLD, BLUE, GREEN, ORANGE, PURPLE]):
        import math
        a0, a1 = math.radians(k * 60), math.radians(k * 60 + 60)
        wheel += [{"fill": c, "alpha": 1},
                  {"poly": [280, 330, 280 + 70 * math.cos(a0), 330 + 70 * math.sin(a0),
                            280 + 70 * math.cos((a0 + a1) / 2), 330 + 70 * math.sin((a0 + a1) / 2),
                            280 + 70 * math.cos(a1), 330 + 70 * math.sin(a1)]}]
    wheel += [{"fill": "#FFFFFF", "alpha": 1}, {"circle": [280, 330, 14]}, {"poly": [268, 250, 292, 250, 280, 272]}]
    pic += wheel
    P.append(page(14, "クエスト", "スタンプでルーレット", pic, [],
                  "クエストを達成するとスタンプが1つもらえるよ。3つたまるとルーレットが回せるんだ。"
                  "お金や真珠、めずらしい道具など、止まったところのごほうびがもらえるよ。"))
    # 15: fresh orders.
    pic = sea_box(10, 56, 540, 400) + card(60, 100, 200, 270, CARD) + card(300, 100, 200, 270, CARD)
    pic += fish(160, 200, 0.8, "#8FC7E8") + chest(400, 210, 1.2, True) + arrow(200, 410, 360, 410, GOLD, 8)
    pic += clock(160, 320) + clock(400, 320)
    P.append(page(15, "クエスト", "たのみごとは入れかわる", pic, [],
                  "クエストは時間がたつと新しいものに入れかわるよ。むずかしそうなものは、"
                  "新しいたのみごとが来るのを待ってもいいんだ。大事な話につながるクエストは"
                  "達成するまで残っているよ。"))
    return P


# ---------------------------------------------------------------- the dialogs


def viewer_symbols():
    syms = [arrow_symbol("HelpLeftBtn", -1), arrow_symbol("HelpRightBtn", 1), close_x_symbol("HelpCloseBtn")]
    body = {"name": "HelpPopBody", "frames": 1,
            "draw": panel(24, 84, 592, 922)
            + [{"fill": "#0B2036", "alpha": 0.55}, {"roundRect": [204, 934, 232, 52, 26, 26]}],
            "children": [
                text("titleText", "ヘルプ", 34, GOLD, 300, 48, x=170, y=104, bold=True),
                {"name": "helpMCDummy", "x": 40, "y": 190,
                 "shape": [{"fill": "#FFFFFF", "alpha": 0.001}, {"rect": [0, 0, PAGE_W, PAGE_H]}]},
                text("pageNoText", "1/1", 30, "#FFFFFF", 232, 40, x=204, y=940, bold=True),
                {"name": "leftBtn", "symbol": "HelpLeftBtn", "x": 110, "y": 960},
                {"name": "rightBtn", "symbol": "HelpRightBtn", "x": 530, "y": 960},
                {"name": "closeBtn", "symbol": "HelpCloseBtn", "x": 574, "y": 126}]}
    syms.append(body)
    syms.append(pop("HelpPop", "HelpPopBody"))
    return syms


def index_symbols():
    syms = [button_symbol("HelpIchiranCloseBtn", "とじる", GREY, 240, 80, 30)]
    cards = [("kihonSousaBtn", "基本操作", "あるき方・マップ", BLUE, diver(0, 40, 0.5)),
             ("huntBtn", "狩り", "魚との勝負・ウロコ・アイテム", RED, fish(0, 0, 0.8, "#F49A3A")),
             ("ikimonoBtn", "いけす", "とった魚・売り方", GREEN, tank(-40, -34, 80, 70)),
             ("questBtn", "クエスト", "たのみごと・ルーレット", PURPLE, board(-40, -30, 80, 60))]
    # Above the banner advert at the foot of the stage (its top at 1020).
    children = [text("titleText", "ヘルプ一覧", 36, GOLD, 500, 50, x=70, y=128, bold=True),
                text("subText", "知りたいことを選んでね", 22, RIM, 500, 30, x=70, y=188)]
    for k, (name, title, sub, colour, icon) in enumerate(cards):
        w, h = 500, 140
        syms.append({"name": "HelpIchiranCard%d" % (k + 1), "frames": 1,
                     "draw": card(-w / 2, -h / 2, w, h) + [{"fill": colour, "alpha": 1},
                                                             {"roundRect": [-w / 2, -h / 2, 130, h, 18, 18]}]
                     + [{"fill": "#FFFFFF", "alpha": 0.25}, {"circle": [-w / 2 + 65, 0, 46]}]
                     + [{"fill": colour, "alpha": 1}, {"poly": [w / 2 - 50, -16, w / 2 - 30, 0, w / 2 - 50, 16]}],
                     "children": [{"name": "icon", "shape": icon, "x": -w / 2 + 65, "y": 0},
                                  text("label", title, 34, INK, 300, 46, x=-w / 2 + 150, y=-44, align="left", bold=True),
                                  text("subLabel", sub, 21, INK_SOFT, 320, 30, x=-w / 2 + 150, y=10, align="left")]})
        children.append({"name": name, "symbol": "HelpIchiranCard%d" % (k + 1), "x": 320, "y": 310 + k * 160})
    children.append({"name": "closeBtn", "symbol": "HelpIchiranCloseBtn", "x": 320, "y": 940})
    syms.append({"name": "HelpIchiranPopBody", "frames": 1, "draw": panel(40, 110, 560, 895), "children": children})
    syms.append(pop("HelpIchiranPop", "HelpIchiranPopBody"))
    return syms


def main():
    symbols = pages() + viewer_symbols() + index_symbols()
    content_writer.write_json(OUT, {"symbols": symbols})


if __name__ == "__main__":
    main()
