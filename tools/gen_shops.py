#!/usr/bin/env python3
"""Writes content/library/shops.json: the collection screens the player reads most (the fish
preserve, the item bag and its use, the recovery offer, the shops with their confirmation and
the harpoon result, the encyclopedia grid and detail), their lists, rows and cells, and the item
and harpoon pictures, drawn as vector shapes in one look: deep-sea panels with a light rim, cream
cards, rounded buttons with a darker lip.

Every dialog sits on the shared dialog timeline: frame 1 goes to 2 and stops, "open" (2) plays
to a stop at 6, "close" (7) plays to a stop at the last frame, 13 (9 for the preserve-full
notice). The inner clip `_mc` holds the controls in stage coordinates."""
import colorsys
import math
import os
import content_writer

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "library", "shops.json")

# The preserve and the shops open under the scene's header, whose money panel reaches y 170 on
# the left and whose scale counter (shown in the scale shop) spans x 170-470 down to y 136: their
# titles stand below both. The lists end where the footer begins (y 880, above the banner advert
# at the foot of the stage).
FOOTER_TOP = 880
LIST_H = 370
SHOP_TOP = 180
SHOP_LIST_H = FOOTER_TOP - (SHOP_TOP + 18) - 60

NAVY = "#0C2A47"
NAVY_2 = "#123B61"
RIM = "#7FD3F0"
CREAM = "#F6F1E3"
CARD = "#FFFDF6"
INK = "#22364A"
INK_SOFT = "#5B6E80"
GOLD = "#F2C14E"
BLUE = "#2F80C8"
GREEN = "#35A873"
RED = "#D9534F"
ORANGE = "#E8883A"
GREY = "#8F9AA6"
PURPLE = "#8C5BD0"


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return "#%02X%02X%02X" % (int(r * 255), int(g * 255), int(b * 255))


def darker(c, f=0.72):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def text(name, s, size, colour, width, height, x=0, y=0, align="center", bold=False, wrap=False, **extra):
    t = {"text": s, "size": size, "color": colour, "width": width, "height": height, "align": align}
    if bold:
        t["bold"] = True
    if wrap:
        t["wordWrap"] = True
    c = {"name": name, "x": x, "y": y, "text": t}
    c.update(extra)
    return c


def shape(name, draw, **extra):
    c = {"name": name, "shape": draw}
    c.update(extra)
    return c


def panel(x, y, w, h, title=None, colour=NAVY):
    """A dialog panel: soft shadow, rim, body and an inner highlight line."""
    d = [{"fill": "#000000", "alpha": 0.35}, {"roundRect": [x + 6, y + 10, w, h, 44, 44]},
         {"fill": RIM, "alpha": 1}, {"roundRect": [x - 4, y - 4, w + 8, h + 8, 48, 48]},
         {"fill": colour, "alpha": 1}, {"roundRect": [x, y, w, h, 40, 40]},
         {"fill": NAVY_2, "alpha": 1}, {"roundRect": [x + 10, y + 10, w - 20, 70, 30, 30]}]
    return d


def title_children(x, y, w, label, colour=GOLD):
    return [text("titleText", label, 36, colour, w, 50, x=x, y=y + 22)]


def moved(cmds, dx, dy):
    """Drawing commands moved by (dx, dy)."""
    out = []
    for c in cmds:
        c = dict(c)
        for k in ("rect", "roundRect", "ellipse", "circle"):
            if k in c:
                v = list(c[k])
                v[0], v[1] = v[0] + dx, v[1] + dy
                c[k] = v
        if "poly" in c:
            c["poly"] = [v + (dx if i % 2 == 0 else dy) for i, v in enumerate(c["poly"])]
        out.append(c)
    return out


def shifted(sym, dx, dy):
    """A symbol whose drawing and children are all moved by (dx, dy): the same picture, drawn
    elsewhere about its origin."""
    sym = dict(sym)
    if "draw" in sym:
        sym["draw"] = moved(sym["draw"], dx, dy)
    kids = []
    for c in sym.get("children", []):
        c = dict(c)
        c["x"] = c.get("x", 0) + dx
        c["y"] = c.get("y", 0) + dy
        kids.append(c)
    if kids:
        sym["children"] = kids
    return sym


# A push button's hit rectangle is laid centred on its origin and sized to its drawing, so every
# button is drawn centred on its origin, its shadow included: the face and its lip and shadow
# (which reach 2 to the right and 6 down) are drawn 1 to the left and 3 up.
BUTTON_SHADOW_SHIFT = (-1, -3)
# The round buttons' shadows reach 2 to the right and 5 down.
ROUND_SHADOW_SHIFT = (-1, -2.5)


def button_symbol(name, label, colour, w=200, h=76, size=30, label_name="label", label_colour="#FFFFFF",
                  extra=None, label_y=None):
    """A rounded button centred on its origin, with a darker lip and a top gloss; its label
    centred, or with the top of its box at `label_y`. Parts in `extra` lie inside its face, so
    that it stays centred."""
    draw = [{"fill": "#000000", "alpha": 0.25}, {"roundRect": [-w / 2 + 2, -h / 2 + 6, w, h, 30, 30]},
            {"fill": darker(colour), "alpha": 1}, {"roundRect": [-w / 2, -h / 2 + 4, w, h, 30, 30]},
            {"fill": colour, "alpha": 1}, {"roundRect": [-w / 2, -h / 2, w, h - 4, 30, 30]},
            {"fill": "#FFFFFF", "alpha": 0.18}, {"roundRect": [-w / 2 + 8, -h / 2 + 4, w - 16, h / 2 - 8, 20, 20]}]
    children = [text(label_name, label, size, label_colour, w, size + 12, x=-w / 2,
                     y=-size / 2 - 8 if label_y is None else label_y)]
    if extra:
        children += extra
    return shifted({"name": name, "frames": 1, "draw": draw, "children": children}, *BUTTON_SHADOW_SHIFT)


# A ticket button's two tags, in a row under its raised label inside the face: the trial mark
# on the left and the ticket count on the right, each as far inside the face's foot as from its
# side (h 84 and above; the face of an 84 high button ends 38 below its middle).
TICKET_TAG_INSET = 10
TICKET_TAG_H = 24
TICKET_TAG_Y = 84 // 2 - 4 - TICKET_TAG_INSET - TICKET_TAG_H
TICKET_LABEL_Y = -38


def ticket_tags(w, otamesi_symbol=None, num_pill=True):
    """The count's pill and text at the right of a ticket button `w` wide, and the trial mark
    (a placed symbol of `otamesi_symbol`) at its left."""
    x = w / 2 - TICKET_TAG_INSET - 68
    tags = []
    if num_pill:
        tags.append(shape("numPill", [{"fill": NAVY, "alpha": 1},
                                      {"roundRect": [x, TICKET_TAG_Y, 68, TICKET_TAG_H, 12, 12]}]))
    tags.append(text("ticketNumText", "×0", 18, "#FFFFFF", 68, TICKET_TAG_H, x=x, y=TICKET_TAG_Y, bold=True))
    if otamesi_symbol:
        tags.append({"name": "otamesi", "symbol": otamesi_symbol, "x": -w / 2 + TICKET_TAG_INSET, "y": TICKET_TAG_Y})
    return tags


def otamesi_symbol(name, label_name="otamesiText"):
    """The trial mark of a ticket button, its top-left corner on its origin."""
    return {"name": name, "frames": 1,
            "draw": [{"fill": RED, "alpha": 1}, {"roundRect": [0, 0, 88, TICKET_TAG_H, 12, 12]}],
            "children": [text(label_name, "おためし", 15, "#FFFFFF", 88, 20, x=0, y=2)]}


def close_x_symbol(name):
    return {"name": name, "frames": 1, "draw": moved([
        {"fill": "#000000", "alpha": 0.3}, {"circle": [2, 5, 30]},
        {"fill": "#FFFFFF", "alpha": 1}, {"circle": [0, 0, 30]},
        {"fill": RED, "alpha": 1}, {"circle": [0, 0, 25]},
        {"fill": "#FFFFFF", "alpha": 1},
        {"poly": [-12, -8, -8, -12, 0, -4, 8, -12, 12, -8, 4, 0, 12, 8, 8, 12, 0, 4, -8, 12, -12, 8, -4, 0]}],
        *ROUND_SHADOW_SHIFT)}


def arrow_symbol(name, direction, double=False, colour=GOLD):
    s = 1 if direction > 0 else -1
    pts = [[-10 * s, -22, 14 * s, 0, -10 * s, 22]]
    if double:
        pts = [[-22 * s, -22, 2 * s, 0, -22 * s, 22], [0, -22, 24 * s, 0, 0, 22]]
    draw = [{"fill": "#000000", "alpha": 0.3}, {"circle": [2, 5, 34]},
            {"fill": NAVY_2, "alpha": 1}, {"circle": [0, 0, 34]},
            {"line": [3, RIM, 1]}, {"circle": [0, 0, 32]}, {"noLine": True},
            {"fill": colour, "alpha": 1}] + [{"poly": p} for p in pts]
    return {"name": name, "frames": 1, "draw": moved(draw, *ROUND_SHADOW_SHIFT)}


def pop(name, body, frames=13, bg_alpha=0.55):
    close = 7
    return {"name": name, "frames": frames, "labels": {"open": 2, "close": close},
            "scripts": {"1": [{"gotoAndStop": 2}], "6": ["stop"], str(frames): ["stop"]},
            "children": [
                {"name": "bg", "shape": [{"fill": "#000814", "alpha": 1}, {"rect": [0, -80, 640, 1280]}],
                 "alpha": 0, "tween": True,
                 "keys": [{"frame": 6, "alpha": bg_alpha}, {"frame": close, "alpha": bg_alpha, "tween": True},
                          {"frame": frames, "alpha": 0}]},
                {"name": "_mc", "symbol": body, "alpha": 0, "y": 36, "tween": True,
                 "keys": [{"frame": 6, "alpha": 1, "y": 0}, {"frame": close, "alpha": 1, "y": 0, "tween": True},
                          {"frame": frames, "alpha": 0, "y": 24}]}]}


def coin(x, y, r=14):
    return [{"fill": "#B8860B", "alpha": 1}, {"circle": [x, y + 1.5, r]},
            {"fill": GOLD, "alpha": 1}, {"circle": [x, y, r]},
            {"fill": "#FFE9A8", "alpha": 1}, {"circle": [x - r * 0.25, y - r * 0.25, r * 0.45]}]


def scale_icon(x, y, rare=False, r=14):
    c, e = ("#F0C24A", "#FFF3C0") if rare else ("#8FC7E8", "#E6F6FF")
    return [{"fill": darker(c), "alpha": 1}, {"poly": [x, y - r - 1, x + r + 1, y, x, y + r + 2, x - r - 1, y]},
            {"fill": c, "alpha": 1}, {"poly": [x, y - r, x + r, y, x, y + r, x - r, y]},
            {"fill": e, "alpha": 0.9}, {"poly": [x, y - r + 4, x + r / 2, y, x, y + 2, x - r / 2, y]}]


def icon_clip(name, draw):
    return {"name": name, "shape": draw}


def emoji_children():
    """The four icons of a price: money and the three scale kinds (only two are ever used)."""
    return [icon_clip("money", coin(0, 0)), icon_clip("uroko1", scale_icon(0, 0)),
            icon_clip("uroko2", scale_icon(0, 0, True)),
            icon_clip("uroko3", [{"fill": PURPLE, "alpha": 1}, {"poly": [0, -14, 14, 0, 0, 14, -14, 0]}])]


# ---------------------------------------------------------------------------------------------
# The fish preserve

def preserve_symbols():
    syms = []
    row_w = 540
    syms.append({"name": "IkesuRowFlameMC", "frames": 1, "children": [
        shape("normal", [{"fill": "#000000", "alpha": 0.18}, {"roundRect": [2, 4, row_w, 80, 24, 24]},
                         {"fill": CARD, "alpha": 1}, {"roundRect": [0, 0, row_w, 80, 24, 24]},
                         {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [84, 8, 110, 64, 18, 18]}]),
        shape("select", [{"fill": "#000000", "alpha": 0.18}, {"roundRect": [2, 4, row_w, 80, 24, 24]},
                         {"fill": GOLD, "alpha": 1}, {"roundRect": [-3, -3, row_w + 6, 86, 27, 27]},
                         {"fill": "#FFF4D2", "alpha": 1}, {"roundRect": [0, 0, row_w, 80, 24, 24]},
                         {"fill": "#F7E3A8", "alpha": 1}, {"roundRect": [84, 8, 110, 64, 18, 18]}])]})
    syms.append({"name": "IkesuCheckMC", "frames": 1, "children": [
        shape("none", [{"fill": "#FFFFFF", "alpha": 1}, {"line": [3, "#9FB3C4", 1]},
                       {"roundRect": [-18, -18, 36, 36, 10, 10]}]),
        shape("check", [{"fill": GREEN, "alpha": 1}, {"line": [3, darker(GREEN), 1]},
                        {"roundRect": [-18, -18, 36, 36, 10, 10]}, {"noLine": True},
                        {"fill": "#FFFFFF", "alpha": 1}, {"poly": [-11, -1, -5, -7, 0, -2, 10, -13, 15, -7, 0, 9]}])]})
    syms.append({"name": "IkesuLockMC", "frames": 1, "children": [
        shape("lock", [{"fill": GREY, "alpha": 1}, {"roundRect": [-10, -4, 20, 16, 4, 4]},
                       {"line": [3, GREY, 1]}, {"noLine": True}]),
        shape("unLock", [{"fill": "#C8D2DC", "alpha": 1}, {"roundRect": [-10, -4, 20, 16, 4, 4]}])]})
    syms.append({"name": "IkesuFishHolderMC", "frames": 1, "children": [
        {"name": "fishInMC", "symbol": "FishElementMC"}]})
    syms.append({"name": "IkesuCheckTapAreaMC", "frames": 1,
                 "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [0, 0, 84, 80]}]})
    syms.append({"name": "IkesuContainerElementMC", "frames": 1, "children": [
        {"name": "flameMC", "symbol": "IkesuRowFlameMC"},
        {"name": "checkMC", "symbol": "IkesuCheckMC", "x": 42, "y": 40},
        {"name": "checkBoxTapAreaMC", "symbol": "IkesuCheckTapAreaMC"},
        {"name": "fishMC", "symbol": "IkesuFishHolderMC", "x": 139, "y": 40},
        text("nameText", "", 26, INK, 210, 36, x=206, y=10, align="left"),
        shape("coinMark", coin(220, 58, 10)),
        text("moneyText", "0", 24, "#8A5A00", 160, 32, x=236, y=42, align="left"),
        {"name": "rareMC", "symbol": "RareDispMC", "x": 494, "y": 40, "scale": 0.8},
        {"name": "lockMC", "symbol": "IkesuLockMC", "x": 450, "y": 20},
        shape("lockDispMC", [{"fill": "#000000", "alpha": 0.25}, {"roundRect": [0, 0, row_w, 80, 24, 24]}])]})
    syms.append({"name": "IkesuContainerBaseMC", "frames": 1,
                 "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [0, 0, row_w, 10]}]})
    syms.append({"name": "IkesuContainerInMC", "frames": 1, "children": [
        {"name": "containerBaseMC", "symbol": "IkesuContainerBaseMC"}]})
    syms.append({"name": "IkesuContainerMC", "frames": 1, "children": [
        shape("listBack", [{"fill": "#0A223A", "alpha": 1}, {"roundRect": [-14, -6, row_w + 28, LIST_H + 12, 26, 26]}]),
        {"name": "container", "symbol": "IkesuContainerInMC"},
        shape("scrollMask", [{"fill": "#FFFFFF", "alpha": 1}, {"rect": [-10, 0, row_w + 20, LIST_H]}])]})

    def check_mark():
        return {"name": "IkesuAllSelectCheckMC", "frames": 1, "children": [
            shape("none", [{"fill": "#FFFFFF", "alpha": 1}, {"roundRect": [-14, -14, 28, 28, 8, 8]}]),
            shape("check", [{"fill": "#FFFFFF", "alpha": 1}, {"roundRect": [-14, -14, 28, 28, 8, 8]},
                            {"fill": GREEN, "alpha": 1}, {"poly": [-9, -1, -4, -6, 0, -2, 8, -10, 12, -5, 0, 7]}])]}

    syms.append(check_mark())
    syms.append(button_symbol("IkesuAllSelectBtn", "  ぜんぶ", BLUE, 170, 64, 24,
                              extra=[{"name": "checkMark", "symbol": "IkesuAllSelectCheckMC", "x": -54, "y": -2}]))
    syms.append(button_symbol("IkesuHantenBtn", "⇅ 逆順", "#2C5A80", 120, 64, 24))
    syms.append(button_symbol("IkesuNarabikaeBtn", "入手順", "#3F6F96", 150, 64, 24, label_name="narabikaeText"))
    syms.append(button_symbol("IkesuSaleBtn", "売る", ORANGE, 220, 84, 34))
    syms.append(button_symbol("IkesuSaleGrayBtn", "売る", GREY, 220, 84, 34))
    syms.append(close_x_symbol("ShopsCloseXBtn"))
    # The preserve opens under the header with the footer over it: it starts below the header's
    # money panel (which ends at y 170) and its buttons end above the footer.
    body = {"name": "IkesuPopBody", "frames": 1, "draw": panel(30, 180, 580, FOOTER_TOP - 20 - 180), "children": [
        text("titleText", "いけす", 38, GOLD, 300, 50, x=170, y=198, bold=True),
        shape("fishIcon", [{"fill": RIM, "alpha": 1}, {"ellipse": [66, 206, 52, 30]}, {"poly": [114, 221, 134, 206, 134, 236]},
                           {"fill": NAVY, "alpha": 1}, {"circle": [78, 218, 4]}]),
        shape("numBack", [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [60, 280, 240, 56, 28, 28]}]),
        text("numLabel", "さかな", 22, RIM, 80, 30, x=72, y=294, align="left"),
        text("fishNumText", "0/200", 30, "#FFFFFF", 150, 40, x=140, y=288, align="right"),
        {"name": "narabikaeBtn", "symbol": "IkesuNarabikaeBtn", "x": 396, "y": 308},
        {"name": "hantenBtn", "symbol": "IkesuHantenBtn", "x": 540, "y": 308},
        {"name": "ikesuContainerMC", "symbol": "IkesuContainerMC", "x": 50, "y": 360},
        {"name": "allSelectBtn", "symbol": "IkesuAllSelectBtn", "x": 150, "y": FOOTER_TOP - 94},
        {"name": "saleGrayBtn", "symbol": "IkesuSaleGrayBtn", "x": 440, "y": FOOTER_TOP - 98},
        {"name": "saleBtn", "symbol": "IkesuSaleBtn", "x": 440, "y": FOOTER_TOP - 98},
        {"name": "closeBtn", "symbol": "ShopsCloseXBtn", "x": 588, "y": 194}]}
    syms.append(body)
    syms.append(pop("IkesuPop", "IkesuPopBody"))

    syms.append(button_symbol("ShopsCloseBtn", "とじる", GREY, 200, 76, 28))
    syms.append(button_symbol("IkesuSaleOkBtn", "売る", ORANGE, 200, 76, 30))
    syms.append({"name": "IkesuSalePopBody", "frames": 1, "draw": panel(70, 330, 500, 420), "children": [
        text("titleText", "売却の確認", 34, GOLD, 400, 46, x=120, y=350, bold=True),
        shape("card", [{"fill": CREAM, "alpha": 1}, {"roundRect": [100, 430, 440, 170, 26, 26]}]),
        text("q", "えらんだ魚を売りますか？", 26, INK, 420, 36, x=110, y=446),
        text("fishNumText", "0 匹", 34, INK, 180, 44, x=120, y=500),
        shape("coin", coin(330, 522, 16)),
        text("moneyText", "0", 36, "#8A5A00", 180, 46, x=352, y=498, align="left"),
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 210, "y": 670},
        {"name": "saleBtn", "symbol": "IkesuSaleOkBtn", "x": 430, "y": 670}]})
    syms.append(pop("IkesuSalePop", "IkesuSalePopBody"))

    sorts = [("priceZyunBtn", "値段", ORANGE), ("hiraganaZyunBtn", "五十音", GREEN),
             ("rareZyunBtn", "レア度", PURPLE), ("nyusyuZyunBtn", "入手順", BLUE)]
    children = [text("titleText", "ならびかえ", 34, GOLD, 400, 46, x=120, y=290)]
    for i, (n, label, c) in enumerate(sorts):
        syms.append(button_symbol("Ikesu" + n[0].upper() + n[1:], label, c, 360, 80, 32))
        children.append({"name": n, "symbol": "Ikesu" + n[0].upper() + n[1:], "x": 320, "y": 400 + i * 104})
    children.append({"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 320, "y": 830})
    syms.append({"name": "IkesuNarabikaePopBody", "frames": 1, "draw": panel(110, 270, 420, 640),
                 "children": children})
    syms.append(pop("IkesuNarabikaePop", "IkesuNarabikaePopBody"))

    # The notice's three lines stand clear above its close button.
    syms.append({"name": "IkesuIppaiPopBody", "frames": 1, "draw": panel(70, 360, 500, 440), "children": [
        text("titleText", "いけすがいっぱい！", 34, GOLD, 440, 46, x=100, y=380, bold=True),
        shape("tank", [{"fill": "#1E5A86", "alpha": 1}, {"roundRect": [230, 450, 180, 100, 20, 20]},
                       {"fill": RIM, "alpha": 0.5}, {"roundRect": [240, 470, 160, 70, 14, 14]}]
              + sum([[{"fill": hsv(0.08 * i + 0.5, 0.6, 0.95), "alpha": 1},
                      {"ellipse": [248 + (i % 4) * 38, 476 + (i // 4) * 30, 30, 18]}] for i in range(8)], [])),
        text("msg", "いけすに空きがありません。@ショップで魚を売ってから@またハントしよう。".replace("@", "\n"),
             24, "#FFFFFF", 440, 100, x=100, y=566),
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 320, "y": 740}]})
    syms.append(pop("IkesuIppaiPop", "IkesuIppaiPopBody", frames=9))
    return syms


# ---------------------------------------------------------------------------------------------
# The item bag, the item use display and the recovery offer

def bag_symbols():
    syms = []
    w = 540
    syms.append(button_symbol("ItemUseSmallBtn", "つかう", GREEN, 120, 56, 24, label_name="inText"))
    syms.append({"name": "ItemContainerElementMC", "frames": 1, "children": [
        shape("card", [{"fill": "#000000", "alpha": 0.18}, {"roundRect": [2, 4, w, 120, 24, 24]},
                       {"fill": CARD, "alpha": 1}, {"roundRect": [0, 0, w, 120, 24, 24]},
                       {"fill": "#E4EEF5", "alpha": 1}, {"roundRect": [10, 10, 100, 100, 20, 20]}]),
        {"name": "itemElement", "x": 60, "y": 60},
        text("itemNameText", "", 26, INK, 260, 34, x=122, y=10, align="left", bold=True),
        text("itemNumText", "×0", 24, INK_SOFT, 90, 32, x=380, y=12, align="right"),
        text("itemSetumeiText", "", 18, INK_SOFT, 300, 66, x=122, y=48, align="left", wrap=True),
        {"name": "useBtn", "symbol": "ItemUseSmallBtn", "x": 470, "y": 80}]})
    syms.append({"name": "ItemContainerInMC", "frames": 1})
    syms.append({"name": "ItemScrollKnobMC", "frames": 1,
                 "draw": [{"fill": RIM, "alpha": 1}, {"roundRect": [-6, 0, 12, 60, 6, 6]}]})
    # The list shows 590 high, so that the bag's close button stands above the banner advert at
    # the foot of the stage.
    syms.append({"name": "ItemScrollBarMC", "frames": 1,
                 "draw": [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [-4, 0, 8, 580, 4, 4]}]})
    syms.append({"name": "ItemContainerMC", "frames": 1, "children": [
        shape("listBack", [{"fill": "#0A223A", "alpha": 1}, {"roundRect": [-14, -10, w + 28, 610, 26, 26]}]),
        {"name": "container", "symbol": "ItemContainerInMC"},
        shape("scrollMask", [{"fill": "#FFFFFF", "alpha": 1}, {"rect": [-10, 0, w + 20, 590]}]),
        {"name": "scrollBar", "symbol": "ItemScrollBarMC", "x": w + 6, "y": 4},
        {"name": "scrollCurrentPosition", "symbol": "ItemScrollKnobMC", "x": w + 6, "y": 4}]})
    tabs = ["バトル", "べんり", "かいふく", "たいせつ"]
    tab_children = [shape("tabBack", [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [-10, 0, 604, 64, 24, 24]}]),
                    shape("select", [{"fill": GOLD, "alpha": 1}, {"roundRect": [0, 4, 150, 56, 22, 22]}])]
    for i, t in enumerate(tabs):
        tab_children.append(text("tab%dText" % (i + 1), t, 24, "#FFFFFF", 150, 34, x=-7 + i * 150 + 6, y=16))
    syms.append({"name": "ItemTabMC", "frames": 1, "children": tab_children})
    body_children = [
        text("titleText", "アイテム", 38, GOLD, 300, 50, x=170, y=128, bold=True),
        {"name": "itemTabMC", "symbol": "ItemTabMC", "x": 27, "y": 200}]
    body_draw = panel(14, 110, 612, 890)
    # A tab's tap area, centred on its origin (as every button is): placed at the middle of its
    # tab, 150 x 64 from (20 + 150 i, 200).
    syms.append({"name": "ItemTabHitAreaMC", "frames": 1,
                 "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [-75, -32, 150, 64]}]})
    for i in range(4):
        body_children.append({"name": "tab%dHitAreaMC" % (i + 1), "symbol": "ItemTabHitAreaMC",
                              "x": 20 + i * 150 + 75, "y": 200 + 32})
    body_children += [
        {"name": "itemContainerMC", "symbol": "ItemContainerMC", "x": 50, "y": 300},
        {"name": "nonItemMC", "symbol": "ItemNonItemPanelMC", "x": 320, "y": 560},
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 320, "y": 948}]
    # The empty-tab notice is a clip of its own so that it is shown and hidden whole.
    syms.append({"name": "ItemNonItemPanelMC", "frames": 1,
                 "draw": [{"fill": "#FFFFFF", "alpha": 0.12}, {"roundRect": [-220, -44, 440, 88, 34, 34]}],
                 "children": [text("msg", "アイテムを持っていません", 26, "#DCEBF5", 440, 36, x=-220, y=-18)]})
    syms.append({"name": "ItemPopBody", "frames": 1, "draw": body_draw, "children": body_children})
    syms.append(pop("ItemPop", "ItemPopBody"))

    syms.append(button_symbol("ItemUseBtn", "つかう", GREEN, 220, 80, 30))
    syms.append(button_symbol("ItemYameruBtn", "やめる", GREY, 220, 80, 30))
    syms.append({"name": "ItemUsePopBody", "frames": 1, "draw": panel(70, 300, 500, 520), "children": [
        text("titleText", "アイテムをつかう", 32, GOLD, 400, 44, x=120, y=322, bold=True),
        shape("iconBack", [{"fill": "#FFFFFF", "alpha": 0.16}, {"circle": [320, 470, 66]},
                           {"fill": CREAM, "alpha": 1}, {"circle": [320, 470, 58]}]),
        {"name": "itemElement", "x": 320, "y": 470},
        text("itemNameText", "", 30, "#FFFFFF", 440, 40, x=100, y=540),
        shape("card", [{"fill": CREAM, "alpha": 1}, {"roundRect": [100, 590, 440, 110, 20, 20]}]),
        text("itemSetumeiText", "", 22, INK, 410, 96, x=115, y=600, align="left", wrap=True),
        {"name": "yameruBtn", "symbol": "ItemYameruBtn", "x": 200, "y": 760},
        {"name": "useBtn", "symbol": "ItemUseBtn", "x": 440, "y": 760}]})
    syms.append(pop("ItemUsePop", "ItemUsePopBody"))

    # The recovery offer.
    syms.append({"name": "HpKaihukuBarMC", "frames": 1, "children": [
        shape("_blue", [{"fill": "#3CA0FF", "alpha": 1}, {"roundRect": [0, 0, 380, 28, 14, 14]},
                        {"fill": "#FFFFFF", "alpha": 0.3}, {"roundRect": [6, 4, 368, 8, 4, 4]}]),
        shape("_red", [{"fill": "#FF4A4A", "alpha": 1}, {"roundRect": [0, 0, 380, 28, 14, 14]},
                       {"fill": "#FFFFFF", "alpha": 0.3}, {"roundRect": [6, 4, 368, 8, 4, 4]}])]})
    syms.append({"name": "HpKaihukuGaugeMC", "frames": 1,
                 "draw": [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [-8, -8, 396, 44, 22, 22]}],
                 "children": [{"name": "bar", "symbol": "HpKaihukuBarMC"},
                              text("hpLabel", "HP", 22, GOLD, 50, 30, x=-70, y=-2, align="left"),
                              text("hpText", "0/0", 24, "#FFFFFF", 200, 32, x=90, y=36)]})
    syms.append(button_symbol("HpKaihukuWatchBtn", "動画を見て全回復", "#2F7FD0", 420, 84, 28,
                              extra=[{"name": "playMark", "shape": [
                                  {"fill": "#FFFFFF", "alpha": 1}, {"circle": [-170, 0, 20]},
                                  {"fill": "#2F7FD0", "alpha": 1}, {"poly": [-177, -10, -160, 0, -177, 10]}]}]))
    syms.append(button_symbol("HpKaihukuTicketBtn", "チケットで全回復", "#C88C28", 420, 84, 28,
                              label_y=TICKET_LABEL_Y, extra=ticket_tags(420, "HpKaihukuOtamesiMC", False)))
    syms.append(button_symbol("HpKaihukuDaiyaUseBtn", "真珠10個で半分回復", PURPLE, 420, 84, 26,
                              extra=[{"name": "pearl", "shape": [
                                  {"fill": "#FFFFFF", "alpha": 1}, {"circle": [-176, 0, 16]},
                                  {"fill": "#E8E0FF", "alpha": 1}, {"circle": [-180, -4, 7]}]}]))
    syms.append(button_symbol("HpKaihukuNonDaiyaUseBtn", "真珠が足りません", GREY, 420, 84, 26))
    syms.append(button_symbol("HpKaihukuItemBtn", "回復アイテムを使う", GREEN, 420, 84, 26))
    syms.append({"name": "HpKaihukuPopBody", "frames": 1, "draw": panel(50, 230, 540, 760), "children": [
        text("titleText", "HPを回復する？", 34, GOLD, 440, 46, x=100, y=250, bold=True),
        {"name": "hpBarMC", "symbol": "HpKaihukuGaugeMC", "x": 150, "y": 350},
        {"name": "hpKaihukuTextAdMC", "symbol": "HpKaihukuTextAdMC", "x": 320, "y": 440},
        {"name": "hpKaihukuTextTicketMC", "symbol": "HpKaihukuTextTicketMC", "x": 320, "y": 440},
        {"name": "skipTicketCounterMC", "symbol": "SkipTicketCounterMC", "x": 320, "y": 500},
        {"name": "watchBtn", "symbol": "HpKaihukuWatchBtn", "x": 320, "y": 572},
        {"name": "ticketBtn", "symbol": "HpKaihukuTicketBtn", "x": 320, "y": 572},
        {"name": "daiyaUseBtn", "symbol": "HpKaihukuDaiyaUseBtn", "x": 320, "y": 690},
        {"name": "nonDaiyaUseBtn", "symbol": "HpKaihukuNonDaiyaUseBtn", "x": 320, "y": 690},
        {"name": "itemBtn", "symbol": "HpKaihukuItemBtn", "x": 320, "y": 808},
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 320, "y": 920}]})
    syms.append({"name": "HpKaihukuTextAdMC", "frames": 1, "children": [
        text("msg", "動画を見るとHPが全回復します", 22, "#DCEBF5", 460, 30, x=-230, y=-14)]})
    syms.append({"name": "HpKaihukuTextTicketMC", "frames": 1, "children": [
        text("msg", "チケットを使うとHPが全回復します", 22, "#FFE9A8", 460, 30, x=-230, y=-14)]})
    syms.append(pop("HpKaihukuPop", "HpKaihukuPopBody"))
    syms.append(otamesi_symbol("HpKaihukuOtamesiMC", "label"))
    return syms


# ---------------------------------------------------------------------------------------------
# The shops

def shop_symbols():
    syms = []
    ew, top, bottom = 272, -110, 110
    deco = {
        "hunt": ("#2F80C8", "#D8ECFA"),
        "drug": ("#35A873", "#DDF5E8"),
        "uroko": ("#8C5BD0", "#ECE2FA"),
    }
    children = []
    for k, (c, light) in deco.items():
        children.append(shape(k, [{"fill": "#000000", "alpha": 0.2}, {"roundRect": [3, top + 5, ew, bottom - top, 26, 26]},
                                  {"fill": c, "alpha": 1}, {"roundRect": [0, top, ew, bottom - top, 26, 26]},
                                  {"fill": CARD, "alpha": 1}, {"roundRect": [6, top + 6, ew - 12, bottom - top - 12, 22, 22]},
                                  {"fill": light, "alpha": 1}, {"roundRect": [16, top + 16, ew - 32, 110, 18, 18]}]))
    children += [
        {"name": "itemElement", "x": ew / 2, "y": top + 71},
        text("itemNameText", "", 24, INK, ew - 20, 32, x=10, y=top + 130, bold=True),
        text("itemNameLongText", "", 19, INK, ew - 20, 32, x=10, y=top + 134),
        {"name": "priceIconMC", "symbol": "ShopEmojiMC", "x": 44, "y": top + 190},
        text("itemPriceText", "0", 26, "#8A5A00", 170, 34, x=66, y=top + 172, align="left"),
        shape("syojisuHaikei", [{"fill": "#243B52", "alpha": 0.85}, {"roundRect": [ew - 124, top + 20, 110, 30, 14, 14]}]),
        text("syojisuText", "", 18, "#FFFFFF", 110, 26, x=ew - 124, y=top + 23),
        # "×　1,500" of one scale and "×　1,000" of the other, side by side without touching.
        {"name": "uroko1IconMC", "shape": scale_icon(28, top + 188, False, 13)},
        text("uroko1NumText", "", 20, INK, 112, 30, x=42, y=top + 175, align="left"),
        {"name": "uroko2IconMC", "shape": scale_icon(162, top + 188, True, 13)},
        text("uroko2NumText", "", 20, INK, 94, 30, x=176, y=top + 175, align="left"),
        {"name": "lvUpDisp", "symbol": "ShopLvUpDispMC", "x": 20, "y": top + 22},
        {"name": "urikireFlameMC", "symbol": "ShopUrikireMC"},
        {"name": "tutYajirushiMC", "symbol": "ShopTutYajirushiMC", "x": ew / 2, "y": top - 10}]
    syms.append({"name": "ShopEmojiMC", "frames": 1, "children": emoji_children()})
    syms.append({"name": "ShopLvUpDispMC", "frames": 1,
                 "draw": [{"fill": RED, "alpha": 1}, {"roundRect": [0, 0, 84, 28, 12, 12]}],
                 "children": [text("label", "Lv UP", 18, "#FFFFFF", 84, 26, x=0, y=2)]})
    syms.append({"name": "ShopUrikireMC", "frames": 1,
                 "draw": [{"fill": "#1A2430", "alpha": 0.55}, {"roundRect": [0, top, ew, bottom - top, 26, 26]},
                          {"fill": RED, "alpha": 1}, {"roundRect": [36, -28, ew - 72, 56, 16, 16]}],
                 "children": [text("label", "SOLD OUT", 30, "#FFFFFF", ew - 72, 40, x=36, y=-20)]})
    syms.append({"name": "ShopTutYajirushiMC", "frames": 12, "children": [
        {"name": "arrow", "y": -30, "tween": True, "shape": [
            {"fill": "#000000", "alpha": 0.3}, {"poly": [-24, -30, 26, -30, 26, 0, 42, 0, 1, 40, -40, 0, -24, 0]},
            {"fill": "#FF5A3C", "alpha": 1}, {"poly": [-26, -34, 24, -34, 24, -4, 40, -4, -1, 36, -42, -4, -26, -4]}],
         "keys": [{"frame": 6, "y": -14, "tween": True}, {"frame": 12, "y": -30}]}]})
    syms.append({"name": "ShopItemContainerMC", "frames": 1, "children": children})
    syms.append({"name": "ShopItemContainerInMC", "frames": 1})
    syms.append({"name": "ShopMarginDummyMC", "frames": 1,
                 "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [0, 0, 10, 40]}]})
    syms.append({"name": "ShopItemContainersMC", "frames": 1, "children": [
        shape("containerBaseMC", [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [0, 60, 572, SHOP_LIST_H]}]),
        {"name": "container", "symbol": "ShopItemContainerInMC", "y": 124.5},
        shape("scrollMask", [{"fill": "#FFFFFF", "alpha": 1}, {"rect": [-10, 60, 592, SHOP_LIST_H]}]),
        {"name": "marginDummy", "symbol": "ShopMarginDummyMC", "visible": False},
        {"name": "margin2Dummy", "symbol": "ShopMarginDummyMC", "visible": False}]})

    def backdrop(name, colour, sign, motif):
        return shape(name, [{"fill": colour, "alpha": 1}, {"rect": [0, 0, 640, 1120]},
                            {"fill": "#FFFFFF", "alpha": 0.06}] + motif +
                     [{"fill": "#000000", "alpha": 0.25}, {"rect": [0, SHOP_TOP + 58, 640, 8]},
                      {"fill": darker(colour, 0.6), "alpha": 1}, {"roundRect": [150, SHOP_TOP, 340, 70, 34, 34]},
                      {"line": [3, GOLD, 1]}, {"roundRect": [150, SHOP_TOP, 340, 70, 34, 34]}, {"noLine": True}])

    bubbles = [{"circle": [60 + (i * 97) % 540, 260 + (i * 173) % 820, 8 + (i * 7) % 22]} for i in range(14)]
    stripes = [{"rect": [i * 80, 0, 40, 1120]} for i in range(8)]
    diamonds = [{"poly": [80 + (i % 4) * 160, 260 + (i // 4) * 220, 110 + (i % 4) * 160, 300 + (i // 4) * 220,
                          80 + (i % 4) * 160, 340 + (i // 4) * 220, 50 + (i % 4) * 160, 300 + (i // 4) * 220]}
                for i in range(16)]
    syms.append({"name": "ShopHaikeiMC", "frames": 1, "children": [
        backdrop("hunt", "#15466E", "ハント屋", bubbles),
        backdrop("drug", "#1C5A48", "くすり屋", stripes),
        backdrop("uroko", "#3E2A66", "ウロコ研究所", diamonds)]})
    syms.append(close_x_symbol("ShopCloseXBtn"))
    syms.append({"name": "ItemShopPopBody", "frames": 1, "children": [
        {"name": "shopHaikeiMC", "symbol": "ShopHaikeiMC"},
        text("titleText", "ショップ", 36, GOLD, 340, 48, x=150, y=SHOP_TOP + 10, bold=True),
        {"name": "shopItemContainersMC", "symbol": "ShopItemContainersMC", "x": 34, "y": SHOP_TOP + 18},
        {"name": "closeBtn", "symbol": "ShopCloseXBtn", "x": 580, "y": SHOP_TOP + 36}]})
    syms.append(pop("ItemShopPop", "ItemShopPopBody", bg_alpha=0.3))

    # The purchase confirmation.
    def buy_btn(name, colour):
        return button_symbol(name, "購入する", colour, 240, 84, 30, label_name="_text",
                             extra=[{"name": "emoji", "symbol": "ShopEmojiMC", "x": -84, "y": 0}])

    syms.append(buy_btn("ShopBuyBtn", ORANGE))
    syms.append(buy_btn("ShopBuyDisabledBtn", GREY))
    syms.append(button_symbol("ShopMinusBtn", "−", BLUE, 64, 64, 36))
    syms.append(button_symbol("ShopPlusBtn", "＋", BLUE, 64, 64, 36))

    def card(x, y, w, h):
        return [{"fill": CREAM, "alpha": 1}, {"roundRect": [x, y, w, h, 24, 24]}]

    # The item's disc under its name (the name's box ends at 334), clear of it.
    def item_holder_back(x, y):
        return [{"fill": "#FFFFFF", "alpha": 0.14}, {"circle": [x, y, 62]}, {"fill": CARD, "alpha": 1}, {"circle": [x, y, 55]}]

    syms.append({"name": "ShopDetailNormalMC", "frames": 1, "children": [
        shape("iconBack", item_holder_back(320, 402)),
        shape("back", card(90, 470, 460, 130) + card(90, 620, 460, 90)),
        {"name": "normalItemElementMC", "x": 320, "y": 402},
        text("normalNameText", "", 32, "#FFFFFF", 460, 42, x=90, y=292, bold=True),
        text("normalSetumeiText", "", 22, INK, 430, 110, x=105, y=484, align="left", wrap=True),
        text("normalSyozisuText", "", 22, INK_SOFT, 200, 30, x=106, y=650, align="left"),
        text("kosuLabel", "個数", 22, INK_SOFT, 60, 30, x=300, y=650, align="left"),
        text("normalBuyNumText", "1", 32, INK, 70, 40, x=408, y=644),
        {"name": "normalMinusBtn", "symbol": "ShopMinusBtn", "x": 384, "y": 666},
        {"name": "normalPlusBtn", "symbol": "ShopPlusBtn", "x": 502, "y": 666}]})
    syms.append({"name": "ShopDetailNormalUroMC", "frames": 1, "children": [
        shape("iconBack", item_holder_back(320, 410)),
        shape("back", card(90, 540, 460, 140)),
        {"name": "normalUroItemElementMC", "x": 320, "y": 410},
        text("normalUroNameText", "", 32, "#FFFFFF", 460, 42, x=90, y=292, bold=True),
        text("normalUroSetumeiText", "", 22, INK, 430, 120, x=105, y=554, align="left", wrap=True)]})

    def mori_panel(prefix, name):
        return {"name": name, "frames": 1, "children": [
            shape("back", [{"fill": "#FFFFFF", "alpha": 0.12}, {"roundRect": [90, 340, 460, 150, 30, 30]}]
                  + card(90, 612, 460, 96)),
            {"name": prefix + "ItemElementMC", "x": 200, "y": 415},
            {"name": prefix + "ShMC", "symbol": "NpcPlayerIn_002", "x": 420, "y": 478, "scale": 0.8},
            text(prefix + "NameText", "", 32, "#FFFFFF", 460, 42, x=90, y=292, bold=True),
            shape("lvBack", [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [130, 500, 380, 40, 20, 20]}]),
            text("lvLabel", "Lv", 22, GOLD, 40, 30, x=150, y=506, align="left"),
            text(prefix + "BeforeLvText", "1", 26, "#FFFFFF", 90, 32, x=190, y=504),
            text("lvArrow", "▶", 22, GOLD, 40, 30, x=300, y=506),
            text(prefix + "AfterLvText", "1", 26, "#FFE070", 90, 32, x=360, y=504),
            text(prefix + "SetumeiText", "", 20, INK, 430, 90, x=105, y=620, align="left", wrap=True)]}

    syms.append(mori_panel("mori", "ShopDetailMoriMC"))
    syms.append(mori_panel("moriUro", "ShopDetailMoriUroMC"))
    syms.append({"name": "ShopDetailKisekaeMC", "frames": 1, "children": [
        {"name": "kisekaeItemElementMC", "x": 220, "y": 400},
        {"name": "kisekaeShMC", "symbol": "NpcPlayerIn_002", "x": 400, "y": 480},
        {"name": "kisekaeFriendMC", "symbol": "FriendMC", "x": 480, "y": 480},
        text("kisekaeNameText", "", 32, "#FFFFFF", 460, 42, x=90, y=240),
        text("kisekaeSetumeiText", "", 22, INK, 430, 110, x=105, y=572, align="left")]})
    syms.append({"name": "ShopUrokoKingakuMC", "frames": 1,
                 "draw": [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [-200, -30, 400, 60, 30, 30]}],
                 "children": [{"name": "uroko1EmojiMC", "shape": scale_icon(-150, 0, False, 16)},
                              text("uroko1Num", "", 26, "#FFFFFF", 130, 34, x=-128, y=-16, align="left"),
                              {"name": "uroko2EmojiMC", "shape": scale_icon(40, 0, True, 16)},
                              text("uroko2Num", "", 26, "#FFFFFF", 130, 34, x=62, y=-16, align="left")]})
    syms.append({"name": "ItemShopKakuninPopBody", "frames": 1, "draw": panel(60, 200, 520, 780), "children": [
        text("titleText", "購入の確認", 32, GOLD, 400, 44, x=120, y=218, bold=True),
        {"name": "detailNormalMC", "symbol": "ShopDetailNormalMC"},
        {"name": "detailNormalUroMC", "symbol": "ShopDetailNormalUroMC"},
        {"name": "detailMoriMC", "symbol": "ShopDetailMoriMC"},
        {"name": "detailMoriUroMC", "symbol": "ShopDetailMoriUroMC"},
        {"name": "detailKisekaeMC", "symbol": "ShopDetailKisekaeMC"},
        shape("priceHaikei", [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [170, 730, 300, 54, 27, 27]}]),
        {"name": "priceEmojiMC", "symbol": "ShopEmojiMC", "x": 206, "y": 757},
        text("priceText", "0", 30, GOLD, 220, 40, x=228, y=738, align="left"),
        {"name": "urokoKingakuMC", "symbol": "ShopUrokoKingakuMC", "x": 320, "y": 757},
        text("msgTarinaiText", "お金が足りないみたい…", 24, "#FF8A80", 460, 32, x=90, y=800),
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 200, "y": 900},
        {"name": "buyBtnDisabled", "symbol": "ShopBuyDisabledBtn", "x": 440, "y": 900},
        {"name": "buyBtn", "symbol": "ShopBuyBtn", "x": 440, "y": 900}]})
    syms.append(pop("ItemShopKakuninPop", "ItemShopKakuninPopBody"))

    # The harpoon result.
    syms.append(button_symbol("ShopSoubiBtn", "そうびする", ORANGE, 240, 84, 30))
    syms.append({"name": "ShopExpInfoMC", "frames": 1,
                 "draw": [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [-12, -12, 424, 44, 22, 22]}],
                 "children": [shape("keikenBar", [{"fill": "#50D2FF", "alpha": 1}, {"rect": [0, 0, 400, 20]},
                                                  {"fill": "#FFFFFF", "alpha": 0.35}, {"rect": [0, 2, 400, 5]}]),
                              text("tugiLabel", "つぎのLvまで", 20, RIM, 160, 28, x=0, y=38, align="left"),
                              text("tugiLvExpText", "0", 24, "#FFFFFF", 200, 30, x=200, y=36, align="right")]})
    rays = []
    for i in range(12):
        a = i * math.pi / 6
        b = a + math.pi / 14
        rays.append({"poly": [0, 0, 175 * math.cos(a), 175 * math.sin(a), 175 * math.cos(b), 175 * math.sin(b)]})
    syms.append({"name": "ItemShopMoriKakuninPopBody", "frames": 1, "draw": panel(60, 220, 520, 720), "children": [
        text("titleText", "新しいモリを手に入れた！", 32, GOLD, 480, 44, x=80, y=240, bold=True),
        shape("light", [{"fill": "#FFF6B4", "alpha": 0.16}] + [dict(r, poly=[p + (320 if j % 2 == 0 else 440)
                                                                             for j, p in enumerate(r["poly"])])
                                                                for r in rays]),
        {"name": "moriItemElementMC", "x": 320, "y": 440},
        text("moriNameText", "", 32, "#FFFFFF", 460, 42, x=90, y=560),
        shape("lvBack", [{"fill": CREAM, "alpha": 1}, {"roundRect": [110, 620, 420, 120, 24, 24]}]),
        text("lvLabel", "Lv", 28, INK_SOFT, 50, 36, x=140, y=640, align="left"),
        text("currentLvText", "1", 44, INK, 120, 54, x=190, y=628, align="left"),
        text("upLabel", "レベルアップ", 22, RED, 160, 30, x=330, y=636, align="left"),
        text("lvUpNumText", "0", 40, RED, 100, 50, x=400, y=664, align="left"),
        text("plus", "+", 40, RED, 40, 50, x=368, y=664, align="left"),
        {"name": "expInfoMC", "symbol": "ShopExpInfoMC", "x": 120, "y": 762},
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 200, "y": 882},
        {"name": "soubiBtn", "symbol": "ShopSoubiBtn", "x": 440, "y": 882}]})
    syms.append(pop("ItemShopMoriKakuninPop", "ItemShopMoriKakuninPopBody"))
    return syms


# ---------------------------------------------------------------------------------------------
# The encyclopedia

CELL_W, CELL_H = 128, 150


def flame(name, outer, inner, rainbow=False):
    d = [{"fill": "#000000", "alpha": 0.25}, {"roundRect": [2, 5, CELL_W, CELL_H, 22, 22]}]
    if rainbow:
        for i, c in enumerate(["#FF5A5A", "#FFB347", "#FFE55A", "#5AD67A", "#5AB4FF", "#A57AFF"]):
            d += [{"fill": c, "alpha": 1}, {"roundRect": [i * 1.0, i * 1.0, CELL_W - 2 * i, CELL_H - 2 * i, 22, 22]}]
        d += [{"fill": inner, "alpha": 1}, {"roundRect": [7, 7, CELL_W - 14, CELL_H - 14, 16, 16]}]
    else:
        d += [{"fill": outer, "alpha": 1}, {"roundRect": [0, 0, CELL_W, CELL_H, 22, 22]},
              {"fill": inner, "alpha": 1}, {"roundRect": [6, 6, CELL_W - 12, CELL_H - 12, 16, 16]}]
    d += [{"fill": "#FFFFFF", "alpha": 0.35}, {"roundRect": [12, 12, CELL_W - 24, 24, 10, 10]}]
    return shape(name, d)


def zukan_symbols():
    syms = []
    syms.append({"name": "ZukanContainerMC", "frames": 1, "children": [
        flame("flame1", "#3A4A5C", "#1B2A3A"),
        flame("flame2", "#5AA0D8", "#E6F2FB"),
        flame("flame3", "#C8884A", "#FBEEDD"),
        flame("flame4", "#B8C4D0", "#F4F7FA"),
        flame("flame5", "#FFFFFF", "#FFF9E6", rainbow=True),
        {"name": "fishDummy", "x": CELL_W / 2, "y": 80},
        text("zukanNoText", "No.000", 18, INK_SOFT, CELL_W, 24, x=0, y=120)]})
    # The number sits on a plate so that it reads on every frame.
    syms[-1]["children"].insert(5, shape("noPlate", [{"fill": "#FFFFFF", "alpha": 0.85},
                                                     {"roundRect": [20, 118, CELL_W - 40, 26, 12, 12]}]))
    children = []
    for i in range(12):
        children.append({"name": "container%d" % (i + 1), "symbol": "ZukanContainerMC",
                         "x": (i % 4) * 140, "y": (i // 4) * 168})
    syms.append({"name": "ZukanContainerListMC", "frames": 1, "children": children})
    syms.append(arrow_symbol("ZukanLeftBtn", -1))
    syms.append(arrow_symbol("ZukanRightBtn", 1))
    syms.append(arrow_symbol("ZukanLeft5Btn", -1, True))
    syms.append(arrow_symbol("ZukanRight5Btn", 1, True))
    # Above the banner advert at the foot of the stage (its top at 1020).
    syms.append({"name": "ZukanPopBody", "frames": 1, "draw": panel(30, 110, 580, 860) + [
        {"fill": "#061A2E", "alpha": 1}, {"roundRect": [40, 250, 560, 520, 26, 26]}], "children": [
        text("titleText", "さかな図鑑", 38, GOLD, 300, 50, x=170, y=128, bold=True),
        shape("rateBack", [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [170, 196, 300, 44, 22, 22]}]),
        text("completePerText", "コンプ率 0%", 26, "#FFFFFF", 300, 36, x=170, y=200),
        {"name": "zukanContainerListMCDummy", "x": 46, "y": 262},
        shape("pageBack", [{"fill": "#061A2E", "alpha": 1}, {"roundRect": [240, 800, 160, 56, 28, 28]}]),
        text("pageNoText", "1/28", 30, "#FFFFFF", 160, 40, x=240, y=808),
        {"name": "left5Btn", "symbol": "ZukanLeft5Btn", "x": 90, "y": 828},
        {"name": "leftBtn", "symbol": "ZukanLeftBtn", "x": 180, "y": 828},
        {"name": "rightBtn", "symbol": "ZukanRightBtn", "x": 460, "y": 828},
        {"name": "right5Btn", "symbol": "ZukanRight5Btn", "x": 550, "y": 828},
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 320, "y": 922}]})
    syms.append(pop("ZukanPop", "ZukanPopBody"))

    # The detail.
    def crown(name, won):
        c = GOLD if won else "#4A5A6C"
        return {"name": name, "frames": 1, "draw": [
            {"fill": darker(c), "alpha": 1}, {"poly": [-22, 14, -24, -12, -11, 0, 0, -18, 11, 0, 24, -12, 22, 14]},
            {"fill": c, "alpha": 1}, {"poly": [-20, 12, -22, -10, -10, 2, 0, -15, 10, 2, 22, -10, 20, 12]}]
            + ([{"fill": "#FF5A5A", "alpha": 1}, {"circle": [0, 4, 4]}] if won else [])}

    syms.append(crown("ZukanOukanDefMC", False))
    syms.append(crown("ZukanOukanKakutokuMC", True))
    syms.append({"name": "ZukanDispFishMC", "frames": 1, "children": [
        shape("back", [{"fill": "#1E5A86", "alpha": 1}, {"roundRect": [-240, -130, 480, 260, 30, 30]},
                       {"fill": "#FFFFFF", "alpha": 0.06}, {"circle": [-150, -60, 40]}, {"circle": [170, 70, 26]},
                       {"circle": [120, -90, 14]}]),
        {"name": "fishDummy", "symbol": "FishElementMC"},
        {"name": "dummy"},
        {"name": "flameKakushiMC", "shape": [{"fill": "#0C2A47", "alpha": 0.35},
                                             {"roundRect": [-240, -130, 480, 260, 30, 30]}]},
        {"name": "rareDispMC", "symbol": "RareDispMC", "x": 200, "y": -92},
        text("firstHuntDateText", "", 20, "#DCEBF5", 240, 28, x=-230, y=96, align="left")]})
    syms.append({"name": "ZukanMihakkenInfoMC", "frames": 1,
                 "draw": [{"fill": "#061A2E", "alpha": 0.88}, {"roundRect": [-200, -42, 400, 84, 24, 24]}],
                 "children": [text("label", "この魚がいるところ", 18, RIM, 400, 24, x=-200, y=-36),
                              text("seisokuText", "海底１層", 30, "#FFFFFF", 400, 40, x=-200, y=-12, bold=True)]})
    syms.append(button_symbol("ZukanShareBtn", "シェア", GREEN, 170, 68, 26))
    syms.append(button_symbol("ZukanMapBtn", "マップ", BLUE, 170, 68, 26))
    syms.append(arrow_symbol("ZukanSyousaiLeftBtn", -1))
    syms.append(arrow_symbol("ZukanSyousaiRightBtn", 1))
    label_c = RIM
    ch = [
        text("fishNoText", "- No.000 -", 24, RIM, 300, 32, x=170, y=132),
        text("fishNameText", "", 38, "#FFFFFF", 440, 50, x=100, y=164, bold=True),
        {"name": "dispFishMC", "symbol": "ZukanDispFishMC", "x": 320, "y": 370},
        {"name": "mihakkenKabuseMC", "shape": [{"fill": "#000814", "alpha": 0.3}, {"roundRect": [80, 240, 480, 260, 30, 30]}]},
        {"name": "mihakkenInfoMC", "symbol": "ZukanMihakkenInfoMC", "x": 320, "y": 448},
        shape("infoCard", [{"fill": CREAM, "alpha": 1}, {"roundRect": [60, 520, 520, 360, 26, 26]},
                           {"fill": "#E4DCC6", "alpha": 1}, {"rect": [80, 616, 480, 2]}, {"rect": [80, 716, 480, 2]},
                           {"rect": [80, 800, 480, 2]}]),
        text("huntLabel", "ハント数", 22, INK_SOFT, 120, 30, x=84, y=534, align="left"),
        text("huntNumText", "0", 34, INK, 120, 40, x=84, y=566, align="left")]
    for i in range(3):
        x = 250 + i * 110
        ch += [{"name": "oukanDef%dMC" % (i + 1), "symbol": "ZukanOukanDefMC", "x": x + 30, "y": 556},
               {"name": "oukanKakutoku%dMC" % (i + 1), "symbol": "ZukanOukanKakutokuMC", "x": x + 30, "y": 556},
               text("mokuhyou%dText" % (i + 1), "0匹", 22, INK, 100, 30, x=x - 20, y=580)]
    ch += [
        text("fishSetumeiText", "", 20, INK, 480, 90, x=80, y=624, align="left", wrap=True),
        text("noneDataText", "", 30, RED, 480, 40, x=80, y=636),
        text("noneDataText2", "ハントすると説明が読めるよ", 22, INK_SOFT, 480, 30, x=80, y=676),
        text("saleLabel", "売値", 22, INK_SOFT, 80, 30, x=84, y=740, align="left"),
        shape("saleCoin", coin(176, 755, 12)),
        text("saleValueText", "0", 28, "#8A5A00", 160, 34, x=194, y=736, align="left"),
        text("seisokuLabel", "生息地", 22, INK_SOFT, 90, 30, x=84, y=820, align="left"),
        text("seisokuText", "", 24, INK, 380, 56, x=180, y=816, align="left"),
        {"name": "leftBtn", "symbol": "ZukanSyousaiLeftBtn", "x": 60, "y": 370},
        {"name": "rightBtn", "symbol": "ZukanSyousaiRightBtn", "x": 580, "y": 370},
        {"name": "shareBtn", "symbol": "ZukanShareBtn", "x": 140, "y": 940},
        {"name": "mapBtn", "symbol": "ZukanMapBtn", "x": 320, "y": 940},
        {"name": "closeBtn", "symbol": "ShopsCloseBtn", "x": 500, "y": 940, "scale": 0.85}]
    syms.append({"name": "ZukanSyousaiPopBody", "frames": 1, "draw": panel(30, 110, 580, 890), "children": ch})
    syms.append(pop("ZukanSyousaiPop", "ZukanSyousaiPopBody"))
    return syms


# ---------------------------------------------------------------------------------------------
# Item and harpoon pictures

def bmp(name, w, h, draw):
    return {"name": name, "width": w, "height": h, "fill": "#00000000", "draw": draw}


def pips(n, colour="#FFFFFF", y=84, w=96):
    out = [{"fill": "#000000", "alpha": 0.35}]
    x0 = w / 2 - (n - 1) * 9
    out += [{"circle": [x0 + i * 18, y + 1, 6]} for i in range(n)]
    out += [{"fill": colour, "alpha": 1}]
    out += [{"circle": [x0 + i * 18, y, 5]} for i in range(n)]
    return out


GRADE = ["#C9A27A", "#C8D2DC", "#F2C14E"]


def bait(g):
    c = ["#F07890", "#F0A050", "#E05AD0"][g]
    return [{"fill": darker(c), "alpha": 1}, {"ellipse": [18, 34, 64, 30]},
            {"fill": c, "alpha": 1}, {"ellipse": [16, 30, 64, 30]},
            {"fill": "#FFFFFF", "alpha": 0.35}, {"ellipse": [26, 34, 40, 8]},
            {"fill": darker(c, 0.5), "alpha": 1}, {"circle": [28, 42, 4]},
            {"fill": "#8A8F96", "alpha": 1}, {"rect": [74, 10, 4, 38]}, {"poly": [66, 44, 78, 48, 76, 56]}] + pips(g + 1)


def loupe(g):
    c = GRADE[g]
    return [{"fill": "#5A4030", "alpha": 1}, {"poly": [58, 56, 66, 50, 88, 78, 80, 86]},
            {"fill": darker(c), "alpha": 1}, {"circle": [42, 40, 30]},
            {"fill": c, "alpha": 1}, {"circle": [42, 38, 28]},
            {"fill": "#CFF0FF", "alpha": 1}, {"circle": [42, 38, 20]},
            {"fill": "#FFFFFF", "alpha": 0.7}, {"ellipse": [30, 26, 12, 8]}] + pips(g + 1)


def fin(g):
    c = ["#3AA0E0", "#3AC090", "#9A6AE0"][g]
    return [{"fill": darker(c), "alpha": 1}, {"poly": [30, 14, 60, 14, 86, 70, 50, 80, 14, 70]},
            {"fill": c, "alpha": 1}, {"poly": [30, 10, 60, 10, 84, 66, 50, 76, 16, 66]},
            {"fill": "#FFFFFF", "alpha": 0.3}, {"rect": [36, 16, 4, 50]}, {"rect": [48, 16, 4, 54]},
            {"rect": [60, 20, 4, 48]}] + pips(g + 1)


def drink(g):
    c = ["#5AC8FA", "#5AE08A", "#FF7A5A"][g]
    return [{"fill": "#DCEBF5", "alpha": 1}, {"roundRect": [36, 8, 24, 16, 6, 6]},
            {"fill": "#8AA0B4", "alpha": 1}, {"rect": [38, 4, 20, 8]},
            {"fill": "#EAF6FF", "alpha": 0.9}, {"roundRect": [24, 22, 48, 58, 18, 18]},
            {"fill": c, "alpha": 1}, {"roundRect": [28, 40, 40, 36, 14, 14]},
            {"fill": "#FFFFFF", "alpha": 0.5}, {"rect": [32, 28, 6, 40]}] + pips(g + 1, y=88)


def helmet(g):
    c = GRADE[g]
    return [{"fill": darker(c), "alpha": 1}, {"ellipse": [12, 16, 72, 66]},
            {"fill": c, "alpha": 1}, {"ellipse": [14, 14, 68, 64]},
            {"fill": "#2A4A6A", "alpha": 1}, {"roundRect": [26, 34, 44, 26, 12, 12]},
            {"fill": "#8FD8FF", "alpha": 0.8}, {"roundRect": [30, 38, 20, 10, 5, 5]}] + pips(g + 1, y=88)


def charm(c, mark):
    d = [{"fill": darker(c), "alpha": 1}, {"roundRect": [26, 20, 46, 66, 12, 12]},
         {"fill": c, "alpha": 1}, {"roundRect": [24, 18, 46, 64, 12, 12]},
         {"fill": "#FFFFFF", "alpha": 0.85}, {"roundRect": [32, 30, 30, 40, 6, 6]},
         {"fill": GOLD, "alpha": 1}, {"circle": [47, 14, 6]}, {"rect": [45, 6, 4, 14]}]
    return d + mark


def heart(x, y, s, c):
    return [{"fill": c, "alpha": 1}, {"circle": [x - s * 0.5, y - s * 0.2, s * 0.55]},
            {"circle": [x + s * 0.5, y - s * 0.2, s * 0.55]},
            {"poly": [x - s * 1.02, y, x + s * 1.02, y, x, y + s * 1.2]}]


def medicine(n):
    c = ["#FF8A9A", "#FF6A6A", "#FF9A3A", "#E05AD0", "#F2C14E"][n - 1]
    size = 22 + n * 3
    return [{"fill": "#FFFFFF", "alpha": 0.9}, {"roundRect": [20, 20, 56, 64, 20, 20]},
            {"fill": c, "alpha": 0.35}, {"roundRect": [24, 50, 48, 30, 14, 14]}] + heart(48, 46, size / 2.2, c) \
        + [{"fill": "#FFFFFF", "alpha": 0.6}, {"ellipse": [28, 26, 14, 8]}]


def key(c):
    return [{"fill": darker(c), "alpha": 1}, {"circle": [32, 36, 20]},
            {"fill": c, "alpha": 1}, {"circle": [30, 34, 20]},
            {"fill": "#FFFFFF", "alpha": 1}, {"circle": [30, 34, 8]},
            {"fill": c, "alpha": 1}, {"rect": [46, 30, 40, 10]}, {"rect": [72, 38, 8, 16]}, {"rect": [60, 38, 6, 12]},
            {"fill": "#FFFFFF", "alpha": 0.4}, {"rect": [48, 31, 36, 3]}]


def treasure(n):
    if n == 1:
        return scale_icon(48, 46, False, 36)
    if n == 2:
        return scale_icon(48, 46, True, 36)
    if 9 <= n <= 13:
        # 青, 緑, 赤, 銀 and 金のカギ, drawn in the colours of their names.
        return key(["#5AA0E0", "#5AC080", "#E05A5A", "#C9D2DC", "#F2C14E"][n - 9])
    if 25 <= n <= 28:
        c = hsv(0.1 + n * 0.07, 0.35, 0.9)
        return [{"fill": "#6A4A2A", "alpha": 1}, {"rect": [10, 14, 76, 68]},
                {"fill": c, "alpha": 1}, {"rect": [16, 20, 64, 56]},
                {"fill": "#7A8694", "alpha": 1}, {"ellipse": [38, 30, 20, 18]}, {"roundRect": [34, 46, 28, 26, 8, 8]},
                {"rect": [28, 70, 40, 6]}]
    c = hsv(n * 0.11, 0.55, 0.92)
    kind = n % 4
    if kind == 0:  # a pearl in its shell
        return [{"fill": darker(c), "alpha": 1}, {"ellipse": [12, 40, 72, 40]},
                {"fill": c, "alpha": 1}, {"ellipse": [14, 36, 68, 38]},
                {"fill": "#FFFFFF", "alpha": 1}, {"circle": [48, 44, 14]},
                {"fill": "#E8E0FF", "alpha": 1}, {"circle": [44, 40, 6]}]
    if kind == 1:  # a gem
        return [{"fill": darker(c), "alpha": 1}, {"poly": [48, 12, 82, 40, 48, 86, 14, 40]},
                {"fill": c, "alpha": 1}, {"poly": [48, 16, 76, 40, 48, 80, 20, 40]},
                {"fill": "#FFFFFF", "alpha": 0.5}, {"poly": [48, 16, 60, 40, 48, 46, 34, 40]}]
    if kind == 2:  # a coin of the old kingdom
        return coin(48, 46, 32) + [{"fill": darker(GOLD), "alpha": 1}, {"rect": [44, 30, 8, 32]}]
    return [{"fill": darker(c), "alpha": 1}, {"roundRect": [16, 30, 64, 50, 10, 10]},  # a small chest
            {"fill": c, "alpha": 1}, {"roundRect": [14, 26, 64, 50, 10, 10]},
            {"fill": GOLD, "alpha": 1}, {"rect": [14, 44, 64, 6]}, {"rect": [42, 40, 8, 16]}]


def harpoon(n):
    # Upright with the tip at the top, as the diver figure holds it (54 x 104).
    shaft = hsv(n * 0.061, 0.25, 0.75)
    tip = hsv(n * 0.137, 0.75, 0.95)
    kind = n % 4
    d = [{"fill": shaft, "alpha": 1}, {"rect": [25, 16, 4, 86]}]
    if kind == 0:
        d += [{"fill": tip, "alpha": 1}, {"poly": [17, 22, 27, 0, 37, 22]}]
    elif kind == 1:
        d += [{"fill": tip, "alpha": 1}, {"poly": [19, 20, 27, 0, 35, 20]}, {"poly": [14, 30, 25, 18, 25, 26]},
              {"poly": [40, 30, 29, 18, 29, 26]}]
    elif kind == 2:
        d += [{"fill": tip, "alpha": 1}, {"rect": [16, 8, 4, 16]}, {"rect": [34, 8, 4, 16]}, {"rect": [16, 22, 22, 4]},
              {"poly": [22, 22, 27, 0, 32, 22]}]
    else:
        d += [{"fill": tip, "alpha": 1}, {"ellipse": [17, 2, 20, 26]}, {"fill": "#FFFFFF", "alpha": 0.5},
              {"ellipse": [21, 6, 6, 10]}]
    d += [{"fill": "#5A4030", "alpha": 1}, {"rect": [23, 62, 8, 16]},
          {"fill": tip, "alpha": 0.8}, {"rect": [23, 94, 8, 6]}]
    return d


def bitmaps():
    out = []
    for n in range(1, 10):
        g = (n - 1) % 3
        draw = [bait, loupe, fin][(n - 1) // 3](g)
        out.append(bmp("item_benri_%02d" % n, 96, 96, draw))
        draw = [drink, helmet][(n - 1) // 3](g) if n <= 6 else (
            charm("#3A80E0", [{"fill": "#3A80E0", "alpha": 1}, {"poly": [47, 34, 58, 40, 56, 58, 47, 66, 38, 58, 36, 40]}]) if n == 7
            else charm("#E05050", [{"fill": "#E05050", "alpha": 1}, {"poly": [40, 34, 54, 34, 48, 48, 56, 48, 40, 66, 44, 52, 38, 52]}]) if n == 8
            else charm("#F2C14E", heart(47, 48, 10, "#FF5A7A")))
        out.append(bmp("item_batoru_%02d" % n, 96, 96, draw))
    for n in range(1, 6):
        out.append(bmp("item_kaihuku_%02d" % n, 96, 96, medicine(n)))
    for n in range(1, 29):
        out.append(bmp("item_takaramono_%02d" % n, 96, 96, treasure(n)))
    for n in range(4, 108):
        out.append(bmp("parts_mori_%03d" % n, 54, 104, harpoon(n)))
    return out


def main():
    doc = {"symbols": preserve_symbols() + bag_symbols() + shop_symbols() + zukan_symbols(),
           "bitmaps": bitmaps()}
    content_writer.write_json(OUT, doc)


if __name__ == "__main__":
    main()
