"""The columns of FishData, FishEyeData and FishZukanSortData, with the encyclopedia texts."""
from common import rng
from fish import LAYER_AREAS, BATTLE_ONLY
from world import AREA_NAME

OPENERS = {
    "reef": ["岩礁のまわりでくらす魚。", "サンゴのすきまを好む魚。", "明るい浅瀬に多い魚。", "岩かげにかくれてくらす魚。"],
    "school": ["大きな群れで泳ぐ魚。", "群れになって海をわたる魚。", "すばしっこく泳ぎ回る魚。"],
    "bottom": ["海の底でじっとしている魚。", "砂にもぐってくらす魚。", "岩の下を住みかにする魚。"],
    "flat": ["砂の上にぺたりとふせる平たい魚。", "海底の砂にまぎれる平たい魚。"],
    "ray": ["ひれを羽のように動かして泳ぐエイのなかま。", "海底近くをゆうがに舞うエイ。"],
    "shark": ["するどい歯をもつサメのなかま。", "鼻先で獲物のけはいをさぐるサメ。", "海の中をゆったり回るサメ。"],
    "squid": ["十本の足をもつイカのなかま。", "すみをはいて逃げるイカ。", "体の色を一瞬で変えるイカ。"],
    "octo": ["八本の足をもつタコのなかま。", "岩のすきまにかくれるタコ。", "吸盤で何にでもはりつくタコ。"],
    "crab": ["かたいこうらで身を守る生き物。", "はさみをふりあげて威嚇する生き物。", "海底をのそのそ歩く生き物。"],
    "shrimp": ["長いひげをもつエビのなかま。", "ぴょんと後ろにはねて逃げる生き物。"],
    "star": ["海底でゆっくり動く生き物。", "岩にはりついてくらす生き物。", "ふしぎな形をした海底の生き物。"],
    "jelly": ["ふわふわとただようクラゲのなかま。", "すきとおった体でただよう生き物。"],
    "eel": ["細長い体をくねらせて泳ぐ魚。", "岩の穴から顔を出している細長い魚。"],
    "big": ["力強く泳ぐ大型の魚。", "ひろい海を回遊する大きな魚。", "ずっしりと重い大物。"],
    "deep": ["光のとどかない深い海の魚。", "深海の暗やみでくらす魚。", "ほのかに光る深海の魚。"],
    "angler": ["頭のちょうちんで獲物をさそう魚。", "大きな口で獲物をまるのみにする魚。"],
    "boss": ["海のヌシとおそれられる存在。", "めったに姿を見せない伝説の存在。"],
}
DETAILS = [
    "朝と夕方によく動き回る。", "ひとなつっこく近よってくる。", "おどろくとすぐに逃げてしまう。", "夜になると活発になる。",
    "小さなエビや貝を食べている。", "なわばり意識がとても強い。", "体の模様は一匹ずつちがう。", "ときどき水面近くまで上がる。",
    "同じ場所にじっと留まることが多い。", "泳ぎはゆっくりだが力は強い。", "仲間どうしでよく追いかけっこをする。",
    "ひれのふちがうっすら光る。", "警戒心が強く、見つけるのは大変。", "潮の流れに乗って移動する。",
]
CLOSERS = [
    "モリのタイミングが勝負！", "近づくときはそっと。", "見つけたらラッキー！", "町の市場でも人気がある。",
    "味は通好みらしい。", "研究所でも注目されている。", "子どもたちにも大人気。", "図鑑をうめるならはずせない。",
]
KAME = [
    "やったね、player！@{n}をゲットだ！", "playerすごい！@{n}ってこんな顔してたんだね。", "{n}だ！@つぎもこの調子でいこう！",
    "おみごと、player！@{n}、ピチピチしてるね。", "{n}をつかまえた！@カメきちもびっくりだよ。",
    "player、やるね～！@{n}は手ごわかったでしょ？", "ふぅ、{n}だね。@ひと休みしていこうか。",
]
BOSS_SERIFU = {
    190: "この谷のヌシはワシじゃ！", 191: "ワシのツノを受けてみよ！", 192: "ここから先へは行かせぬ！",
    193: "このキバ、かわせるかな？", 194: "わが触手から逃れられると思うな！", 195: "ピピッ…ターゲット確認。",
    196: "ピピッ…捕獲モード起動。", 197: "ピピッ…全力で排除する。", 198: "ピピッ…電撃モード。",
    199: "ピピッ…最終実験を開始。", 200: "我は海の神なり…", 201: "……。", 50: "カイゾク団の相棒をなめるなよ！",
    121: "カイゾクザメ様のお通りだ！", 126: "エメラルの輝き、見せてやる！", 127: "プクーッ！近よるな！",
    128: "ひらりとかわしてやるさ。", 134: "マグロは止まらない！", 135: "海の王者はこのオレだ！",
    167: "深き海より参った…", 185: "この足で巻きついてやる！", 295: "氷の海はオレの庭だ！",
}
PATTERN_BY_KIND = {"reef": [1, 2, 3], "school": [4, 5], "bottom": [6], "flat": [6], "ray": [7], "shark": [8, 9],
                   "squid": [2, 7], "octo": [6, 3], "crab": [6], "shrimp": [5], "star": [6], "jelly": [7],
                   "eel": [9, 3], "big": [8, 4], "deep": [2, 9], "angler": [6], "boss": [8, 9]}


def home_area(no, lists):
    for layer, areas in LAYER_AREAS.items():
        for a in areas:
            if any(n == no for n, w in lists[a][0]) or any(n == no for n, w in lists[a][1]):
                return a
    return 9999


def area_text(area, layer):
    if area == 9999:
        return "海底のどこか"
    return f"海底{layer}層・{AREA_NAME[area]}"


SPECIAL_TEXT = {
    190: "1層の谷の奥にひそむヌシ。@めったに姿を見せないが@見た者には幸運がおとずれる。",
    191: "アクアのホコラを守るヌシ。@長いツノで岩もくだく。@おそなえのポペチが大好物。",
    192: "コーラルのホコラを守るヌシ。@岩のすきまから@するどい歯で食らいつく。",
    193: "エメラルのホコラを守るヌシ。@海でいちばんおそれられる@キバの持ち主。",
    194: "アイスのホコラを守るヌシ。@氷のように冷たい触手で@近づく者をしびれさせる。",
    195: "ウロコ研究所で生まれた実験体。@カジキをもとに作られた@鋼のツノをもつ。",
    196: "ウロコ研究所で生まれた実験体。@どんなすきまにも@入りこむことができる。",
    197: "ウロコ研究所で生まれた実験体。@ホオジロサメより@さらに大きなキバをもつ。",
    198: "ウロコ研究所で生まれた実験体。@体から電気を放って@近づく者をしびれさせる。",
    199: "ウロコ研究所のさいごの実験体。@深海の王をもとに作られた@なぞの多い存在。",
    200: "海の底の祭壇にまつられる神さま。@すべての魚を見守っていると@言いつたえられている。",
    201: "だれも見たことがない@まぼろしのカメ。@その正体はなぞにつつまれている。",
    50: "カイゾク団が飼いならしたサメ。@ノコギリのような鼻で@海藻をばっさり切りたおす。",
    121: "3層のカイゾク団の相棒。@ドクロのもようがトレードマーク。@とても気があらい。",
    126: "エメラル色にかがやくタイ。@3層のワカメ林を@なわばりにしている。", 127: "エメラル色にかがやくフグ。@おこるとまるくふくらむ。@トゲに注意！",
    128: "エメラル色にかがやくエイ。@砂の上をすべるように泳ぐ。@しっぽの先が光る。",
    167: "深海から現れる銀色の長い魚。@見かけると何かが起こると@言いつたえられている。",
    185: "深海にすむ巨大なイカ。@10本の長い足で@船をまきこむといううわさ。",
    295: "4層のカイゾク団の相棒。@氷の海をものともせずに@ぐんぐん泳ぐ。",
}


def setumei(f):
    if f.no in SPECIAL_TEXT:
        return SPECIAL_TEXT[f.no]
    text = rng.choice(OPENERS[f.kind]) + "@" + rng.choice(DETAILS) + "@" + rng.choice(CLOSERS)
    return text


def fish_rows(fish, lists):
    rows = []
    for no in range(1, 332):
        f = fish[no]
        area = 9999 if no in BATTLE_ONLY else home_area(no, lists)
        f.area = area
        boss = no in BATTLE_ONLY
        rank = f.rank
        price = int(round((f.level * 6 + 10) * (1 + (rank - 1) * 0.45), -1))
        life = 20 + f.level * 12 + rank * 8 + (f.level * 20 if boss else 0)
        power = min(9, f.level // 12 + (rank + 1) // 3 + (2 if boss else 0))
        power2 = 1 if f.level < 20 else (2 if f.level < 55 else 3)
        # frames per unit of the battle path: the shallow fish swim slowest
        speed = max(8, min(24, 24 - f.level // 7 - rng.randint(0, 1)))
        pattern = rng.choice(PATTERN_BY_KIND[f.kind])
        size = 3 if f.kind in ("big", "shark", "boss", "ray") else (1 if f.kind in ("school", "shrimp") else 2)
        stat_scale = {1: 0.9, 2: 0.7, 3: 0.5}[size]
        syousai = {1: 1.1, 2: 0.9, 3: 0.6}[size]
        houkou = 3 if f.ground else (2 if f.kind in ("squid", "jelly") else 1)
        move = rng.choice([30, 40, 60, 80]) if houkou != 3 else rng.choice([20, 30])
        frames = rng.choice([36, 48, 60, 72])
        if boss:
            goals = (1, 1, 1)
        elif rank <= 2:
            goals = (5, 20, 50)
        elif rank <= 4:
            goals = (3, 10, 30)
        elif rank <= 6:
            goals = (2, 5, 15)
        else:
            goals = (1, 3, 5)
        koma = rng.choice([4, 5, 6])
        hikari = rng.randint(1, 4) if rank == 7 else ""
        serifu = BOSS_SERIFU.get(no, "")
        rows.append([no, f.key, f.name, f.level, rank, price, life, power, power2, speed, pattern, area,
                     area_text(area, f.layer), size, setumei(f), rng.choice(KAME).format(n=f.name), stat_scale, move,
                     frames, houkou, goals[0], goals[1], goals[2], koma, hikari, syousai, serifu, f.layer, None])
    # Encyclopedia places: layer by layer in order of level; the hidden fish last.
    order = sorted((n for n in range(1, 332) if n != 201), key=lambda n: (fish[n].layer, fish[n].level, n))
    order.append(201)
    place = {n: k + 1 for k, n in enumerate(order)}
    for r in rows:
        r[28] = place[r[0]]
    return rows, order


FISH_HEADER = ["No", "画像キー", "名前", "レベル", "ランク", "売値", "ライフ", "強さ1", "強さ2", "素早さ", "動きパターン",
               "おすすめエリアNo", "おすすめエリア", "魚影サイズ", "図鑑説明", "カメきち説明（2行）", "ステータス表示縮小率",
               "アニメーション移動量", "アニメーションフレーム数", "アニメーション方向", "ハント目標数1", "ハント目標数2",
               "ハント目標数3", "komaAnimNum", "光種類", "図鑑詳細表示縮小率", "固有セリフ", "何層", "図鑑列No"]

EYE_HEADER = ["No", "画像キー", "名前", "目なし", "目種類"] + ["X座標", "Y座標"] * 8


def eye_rows(fish):
    rows = []
    for no in range(1, 332):
        f = fish[no]
        blank = 1 if f.kind in ("star", "jelly", "shrimp", "crab") else ""
        kind = "" if blank else rng.choice([1, 1, 2, 3, 4])
        frames = [""] * 16
        if not blank:
            x = round(rng.uniform(18, 55), 1)
            y = round(rng.uniform(-18, -4), 1)
            frames[0], frames[1] = x, y
            # Fish that bend while they swim move their eye in some pictures.
            if f.kind in ("eel", "big", "shark", "boss") and rng.random() < 0.6:
                for k in range(1, rng.randint(3, 8)):
                    frames[2 * k] = round(x + rng.uniform(-4, 4), 1)
                    if rng.random() < 0.5:
                        frames[2 * k + 1] = round(y + rng.uniform(-3, 3), 1)
        rows.append([no, f.key, f.name, blank, kind] + frames)
    return rows


def zukan_rows(order):
    return [[k + 1, n] for k, n in enumerate(order)]
