#!/usr/bin/env python3
"""Writes content/library/mainscene.json: the scene of play's layout and the small clips it creates."""
import os
import content_writer

def rect(x, y, w, h, fill, alpha=1.0, round_=0):
    shape = [{"fill": fill, "alpha": alpha}]
    shape.append({"roundRect": [x, y, w, h, round_, round_]} if round_ else {"rect": [x, y, w, h]})
    return shape

def text(name, s, x, y, w, h, size=22, color="#FFFFFF", align="center"):
    return {"name": name, "x": x, "y": y,
            "text": {"text": s, "size": size, "color": color, "width": w, "height": h, "align": align}}

def button(name, x, y, label, fill="#2F6FA8", w=96, h=72, extra=()):
    return {"name": name, "x": x, "y": y, "symbol": "hud_" + name}, {
        "name": "hud_" + name, "frames": 1,
        "children": [{"name": "bg", "shape": rect(-w / 2, -h / 2, w, h, fill, 0.95, 16)},
                     text("label", label, -w / 2, -14, w, 30, 18)] + list(extra)}

symbols = []

def holder(name, x=0, y=0, **kw):
    d = {"name": name, "x": x, "y": y}
    d.update(kw)
    return d

# Header.
header_children = []
for name, x, label in [("menuBtn", 590, "メニュー"), ("gameBtn", 490, "ゲーム"), ("licenseBtn", 60, "ライセンス"),
                       ("zukanBtn", 160, "図鑑"), ("questBtn", 260, "クエスト"), ("gachaBtn", 360, "ガチャ")]:
    placed, sym = button(name, x, 50, label)
    header_children.append(placed)
    symbols.append(sym)
symbols.append({"name": "hud_questTuchi", "frames": 1, "children": [
    {"name": "bg", "shape": [{"fill": "#E03030"}, {"circle": [0, 0, 14]}]}, text("numText", "0", -14, -12, 28, 24, 16)]})
header_children.append({"name": "questTuchi", "symbol": "hud_questTuchi", "x": 296, "y": 20, "visible": False})
symbols.append({"name": "hud_gachaTuchi", "frames": 1, "children": [
    {"name": "bg", "shape": [{"fill": "#E03030"}, {"circle": [0, 0, 14]}]}, text("label", "!", -14, -12, 28, 24, 16)]})
header_children.append({"name": "gachaTuchi", "symbol": "hud_gachaTuchi", "x": 396, "y": 20})
symbols.append({"name": "hud_completeTextMC", "frames": 1, "children": [text("completeText", "", -80, -12, 160, 26, 16)]})
header_children.append({"name": "completeTextMC", "symbol": "hud_completeTextMC", "x": 120, "y": 300})
# The scale counters stand in the header's bar, where the buttons a shop hides stand, clear of
# the money panel below it: normal scales (a pale blue scale) and rare ones (a gold scale).
def scale_icon(name, x, fill):
    return {"name": name, "shape": [{"fill": fill}, {"poly": [x + 14, 8, x + 28, 22, x + 14, 36, x, 22]}]}
symbols.append({"name": "hud_urokoHeaderMC", "frames": 1, "children": [
    {"name": "bg", "shape": rect(0, 0, 396, 44, "#102030", 0.8, 12)},
    scale_icon("uroko1Icon", 12, "#A0E0FF"), text("uroko1Num", "0", 44, 8, 140, 28, 20),
    scale_icon("uroko2Icon", 210, "#F0C040"), text("uroko2Num", "0", 242, 8, 140, 28, 20)]})
header_children.append({"name": "urokoHeaderMC", "symbol": "hud_urokoHeaderMC", "x": 12, "y": 28})
for i, name in enumerate(["usingItemDispEsaMC", "usingItemDispLoupeMC", "usingPowDispMamoriMC", "usingPowDispTuriunMC",
                          "usingPowDispTakarabakoMC", "usingPowDispSellMC"]):
    header_children.append({"name": name, "symbol": "UsingItemDispMC", "x": 560, "y": 516.7 + 60 * i, "visible": False})
# The timers, the minimap, the action button and the toasts are drawn in hud.json (tools/gen_hud.py).
header_children.append({"name": "mapDispMC", "symbol": "MapDispMC", "x": 450, "y": 196})
symbols.append({"name": "hud_moneyDaiya", "frames": 1, "children": [
    {"name": "bg", "shape": rect(0, 0, 260, 70, "#102030", 0.8, 12)},
    text("moneyLabel", "G", 8, 4, 30, 30, 20, "#FFE080", "left"), text("moneyText", "0", 40, 4, 210, 30, 22, "#FFFFFF", "right"),
    text("daiyaLabel", "◆", 8, 36, 30, 30, 20, "#A0E0FF", "left"), text("daiyaText", "0", 40, 36, 210, 30, 22, "#FFFFFF", "right")]})
header_children.append({"name": "moneyDaiya", "symbol": "hud_moneyDaiya", "x": 10, "y": 100})
symbols.append({"name": "hud_mokutekiMC", "frames": 1, "children": [
    {"name": "bg", "shape": rect(0, 0, 420, 44, "#0A1830", 0.75, 12)}, text("inText", "", 10, 8, 400, 28, 18, "#FFFFFF", "left")]})
header_children.append({"name": "mokutekiMC", "symbol": "hud_mokutekiMC", "x": 10, "y": 236})
placed, sym = button("guideDispBtn", 590, 160, "", "#406080", 80, 56, [
    text("disp", "ガイド", -40, -12, 80, 24, 16), text("hidden", "ガイド×", -40, -12, 80, 24, 16)])
header_children.append(placed)
symbols.append(sym)
symbols.append({"name": "MainSceneHeader", "frames": 1, "children":
                [{"name": "bar", "shape": rect(0, 0, 640, 96, "#0B2238", 0.9)}] + header_children})

# Footer. The stage's lowest 100 units belong to the banner advert (640 by 100 at the foot of the
# stage), so the footer and everything tappable in it end above y 1020.
FOOTER_Y = 880
footer_children = [{"name": "bar", "shape": rect(0, 0, 640, 150, "#0B2238", 0.9)},
                   {"name": "ketteiBtn", "symbol": "KetteiBtnMC", "x": 320, "y": 60}]
for name, x, label in [("ikesuBtn", 100, "いけす"), ("itemBtn", 540, "アイテム")]:
    placed, sym = button(name, x, 75, label, "#2F6FA8", 120, 84)
    footer_children.append(placed)
    symbols.append(sym)
symbols.append({"name": "hud_tutHuntyajirushiMC", "frames": 12, "children": [
    {"name": "arrow", "shape": [{"fill": "#FFE040"}, {"poly": [-20, -40, 20, -40, 0, -10]}],
     "keys": [{"frame": 6, "y": -12, "tween": True}, {"frame": 12, "y": 0}], "tween": True}]})
footer_children.append({"name": "tutHuntyajirushiMC", "symbol": "hud_tutHuntyajirushiMC", "x": 320, "y": -30})
symbols.append({"name": "MainSceneFooter", "frames": 1, "children": footer_children})

# Bubbles, light, particles.
symbols.append({"name": "effectAwaFirst", "frames": 24, "scripts": {"1": ["stop"], "24": ["stop"]}, "children": [
    {"name": "b", "shape": [{"line": [2, "#CFF4FF", 0.8]}, {"circle": [0, 0, 10]}], "tween": True,
     "keys": [{"frame": 24, "y": -160, "alpha": 0}]}]})
symbols.append({"name": "effectAwaMC", "frames": 144, "children": [
    {"name": "_first", "symbol": "effectAwaFirst"},
    {"name": "rise", "shape": [{"line": [2, "#CFF4FF", 0.6]}, {"circle": [0, 0, 6]}, {"circle": [14, -30, 4]}],
     "tween": True, "keys": [{"frame": 144, "y": -1100}]}]})
symbols.append({"name": "effect_hikari_anime_1", "frames": 48, "children": [
    {"name": "ray", "shape": [{"fill": "#FFFFFF", "alpha": 0.12}, {"poly": [200, -100, 300, -100, 520, 1200, 60, 1200]}],
     "tween": True, "keys": [{"frame": 24, "alpha": 0.6}, {"frame": 48, "alpha": 1}]}]})
symbols.append({"name": "effect_hikari_anime_3", "frames": 48, "children": [
    {"name": "ray", "shape": [{"fill": "#FFF8C0", "alpha": 0.1}, {"poly": [80, -100, 180, -100, 400, 1200, -40, 1200]},
                              {"poly": [380, -100, 460, -100, 660, 1200, 300, 1200]}],
     "tween": True, "keys": [{"frame": 24, "alpha": 0.5}, {"frame": 48, "alpha": 1}]}]})
symbols.append({"name": "effect_particle_anime_3_all", "frames": 120, "scripts": {"1": ["stop"], "120": ["stop"]},
                "children": [{"name": "p", "frames": [2, 120], "shape": [{"fill": "#E0FFF0", "alpha": 0.7},
                                                                         {"circle": [0, 0, 3]}, {"circle": [40, 20, 2]}],
                              "tween": True, "keys": [{"frame": 120, "y": -900, "alpha": 0}]}]})

# The pad, the encounter mark, the objective pin.
symbols.append({"name": "YubiPadMC", "frames": 1, "children": [
    {"name": "circle", "shape": [{"line": [4, "#FFFFFF", 0.7]}, {"fill": "#FFFFFF", "alpha": 0.15}, {"circle": [0, 0, 110]}]},
    {"name": "yubipad", "shape": [{"fill": "#FFFFFF", "alpha": 0.7}, {"circle": [0, 0, 36]}]}]})
symbols.append({"name": "mc.EncountMarkMC", "frames": 16, "scripts": {"16": ["stop"]}, "children": [
    {"name": "mark", "shape": [{"fill": "#FF3030"}, {"poly": [-8, -60, 8, -60, 4, -20, -4, -20]}, {"circle": [0, -8, 7]}],
     "scale": 0.2, "tween": True, "keys": [{"frame": 6, "scale": 1.3, "tween": True}, {"frame": 10, "scale": 1}]}]})
symbols.append({"name": "mokutekitiMC_typeB", "frames": 1, "children": [
    {"name": "fish", "shape": [{"fill": "#80C0FF"}, {"ellipse": [-16, -50, 32, 16]}]},
    {"name": "wakame", "shape": [{"fill": "#40A040"}, {"rect": [-4, -60, 8, 24]}]},
    {"name": "gomi", "shape": [{"fill": "#808080"}, {"rect": [-10, -54, 20, 14]}]},
    text("fishNumText", "", -30, -84, 60, 24, 16), text("fishNazonazoText", "", -60, -108, 120, 24, 16)]})
symbols.append({"name": "mokutekitiMC", "frames": 1, "children": [
    {"name": "typeA", "shape": [{"fill": "#FF5050"}, {"poly": [-14, -40, 14, -40, 0, 0]}, {"fill": "#FF5050"},
                                 {"circle": [0, -40, 14]}]},
    {"name": "typeB", "symbol": "mokutekitiMC_typeB"}]})

# Pointers, toasts, the power-up clip, the banner, the background.
pointer = {"name": "hud_pointer", "frames": 12, "children": [
    {"name": "hand", "shape": [{"fill": "#FFFFFF"}, {"poly": [0, 0, 16, 30, -16, 30]}], "tween": True,
     "keys": [{"frame": 6, "y": 12, "tween": True}, {"frame": 12, "y": 0}]}]}
symbols.append(pointer)
symbols.append({"name": "hud_itemTojoEnsyutuMC", "frames": 1, "children": [
    {"name": "light", "shape": [{"fill": "#FFF0A0", "alpha": 0.6}, {"poly": [0, -120, 30, 0, 0, 120, -30, 0]},
                                {"poly": [-120, 0, 0, -30, 120, 0, 0, 30]}]},
    {"name": "itemElement"}]})
symbols.append({"name": "hud_backGroundMC_layer", "frames": 1, "children": [
    {"name": "_in", "shape": rect(-100, -150, 840, 1420, "#0B3A5B")}]})
symbols.append({"name": "hud_backGroundMC", "frames": 1, "children": [
    {"name": "backHaikei", "symbol": "hud_backGroundMC_layer"},
    {"name": "frontHaikei", "symbol": "hud_backGroundMC_layer"}]})

symbols.append({"name": "hud_fieldDummy", "frames": 1, "children": [{"name": "area", "shape": rect(0, 0, 640, 1120, "#000000")}]})
symbols.append({"name": "hud_effectFilterMC", "frames": 1,
                "children": [{"name": "tint", "shape": rect(-120, -150, 880, 1420, "#003050", 0.18)}]})
def dummy(name):
    return {"name": name}

scene_children = [
    {"name": "backGroundMC", "symbol": "hud_backGroundMC"},
    dummy("fieldMCDummy"),
    {"name": "effectAwaCenterMC", "symbol": "effectAwaMC", "x": 116.3, "y": 626.45},
    {"name": "effectAwaCenter2MC", "symbol": "effectAwaMC", "x": 116.3, "y": 626.45},
    {"name": "effectAwaLeftMC", "symbol": "effectAwaMC", "x": -523.7, "y": 626.45},
    {"name": "effectAwaLeft2MC", "symbol": "effectAwaMC", "x": -523.7, "y": 626.45},
    {"name": "effectAwaRightMC", "symbol": "effectAwaMC", "x": 756.3, "y": 626.45},
    {"name": "effectAwaRight2MC", "symbol": "effectAwaMC", "x": 756.3, "y": 626.45},
    dummy("particleDummy"),
    {"name": "effectFilterMC", "symbol": "hud_effectFilterMC"},
    dummy("effectHikariMC"),
    {"name": "fieldDummy", "symbol": "hud_fieldDummy", "alpha": 0},
    # The achievement toast plays on for a while once started: under both dialog layers, so that
    # a dialog opened while it plays (the preserve and the shop too, which open under the header)
    # covers it.
    {"name": "zissekiTutiMC", "symbol": "ZissekiTutiMC", "x": 320, "y": 330, "visible": False},
    dummy("popDummyUnderHeader"),
    {"name": "headerMC", "symbol": "MainSceneHeader"},
    {"name": "footerMC", "symbol": "MainSceneFooter", "y": FOOTER_Y},
    {"name": "itemTojoEnsyutuMC", "symbol": "hud_itemTojoEnsyutuMC", "x": 320, "y": -195},
    {"name": "itemGetTutiMC", "symbol": "ItemGetTutiMC", "x": 640, "y": 423.5, "visible": False},
    {"name": "currentLocationMC", "symbol": "CurrentLocationMC", "x": 0, "y": 470, "visible": False},
]
# The tutorials' samples of the header's buttons: a copy of the button over the real one with a
# pointer ("yajirushi") below it; the map's sample is a second minimap over the header's own.
for name, shown, x in [("zukanMihonBtn", "hud_zukanBtn", 160), ("passportMihonBtn", "hud_licenseBtn", 60),
                       ("questMihonBtn", "hud_questBtn", 260), ("gachaMihonBtn", "hud_gachaBtn", 360)]:
    symbols.append({"name": "hud_sample_" + name, "frames": 1, "children": [
        {"name": "btn", "symbol": shown}, {"name": "yajirushi", "symbol": "hud_pointer", "y": 60}]})
    scene_children.append({"name": name, "symbol": "hud_sample_" + name, "x": x, "y": 50})
symbols.append({"name": "hud_sample_mapYajirushi", "frames": 1, "children": [
    {"name": "mapDispMC", "symbol": "MapDispMC"}, {"name": "yajirushi", "symbol": "hud_pointer", "x": 90, "y": 54}]})
scene_children.append({"name": "mapYajirushi", "symbol": "hud_sample_mapYajirushi", "x": 450, "y": 196})
scene_children.append({"name": "huntMihonBtn", "symbol": "hud_pointer", "x": 320, "y": FOOTER_Y - 70})
scene_children += [dummy("popDummy2"), dummy("popDummy")]
symbols.append({"name": "MainScene", "frames": 1, "children": scene_children})

out = os.path.join(os.path.dirname(__file__), "..", "content", "library", "mainscene.json")
content_writer.write_json(out, {"symbols": symbols})
