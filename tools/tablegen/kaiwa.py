"""The conversation tables written in a small script form, one file per story stage and one for the crowd.

A script is plain UTF-8 text:

    @1003 1 泳いでみよう          a conversation: id, field, label (the label goes to イベント名)
    博士|よしよし@その調子じゃ      a line: speaker|text[|option ...]
    #10 博士|よし、行くぞ！          a line carrying a storyNo (the target of choices and jumps)
    !player_jump_1 se=SE_jump       an action row: the tag and its options
    ?博士|挑むかね？|挑む|やめる|10|20   a two-way choice (tag "choices"): labels and the storyNos they jump to
                                    (tag= names another choosing tag, e.g. a drawn branch)
    =9999                           a marker row (id 9999 or 8888, storyNo 999) that ends a branch
    ~4,1                            a crowd redirect row (pattern 99): speak conversation 4, pattern 1
    % a comment

Options: arg= (使用no), se=, bgm=, size=, icon=, disp= (表示名), pos= (fade_start_pos), cam= (カメラ位置),
j1= and j2= (select1JumpNo, select2JumpNo of a branching tag),
p= (move_player), n1= … n10= (move_npc1 …). A crowd script also takes "@id field pattern label".
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT_DIR = os.path.join(HERE, "kaiwa")

# The faces of the speakers are numbered in tools/faces.py, which also draws them.
sys.path.insert(0, os.path.dirname(HERE))
import faces  # noqa: E402


class ScriptError(ValueError):
    pass


def _options(parts, where):
    opts = {}
    for p in parts:
        p = p.strip()
        if not p:
            continue
        if "=" not in p:
            raise ScriptError(f"{where}: option without '=': {p!r}")
        k, v = p.split("=", 1)
        opts[k] = v
    return opts


def _row(field, cid, pattern, label, opts, speaker="", text="", tag="", story=""):
    r = [""] * 32
    r[1], r[2], r[3], r[4] = field, cid, pattern, label
    r[5] = opts.pop("icon", faces.icon_of(speaker))
    r[6], r[7], r[8], r[9] = speaker, opts.pop("disp", ""), text, tag
    r[10], r[11], r[12] = opts.pop("bgm", ""), opts.pop("se", ""), opts.pop("size", "")
    r[17], r[18] = story, opts.pop("arg", "")
    # The labels a branching tag jumps to.
    r[15], r[16] = opts.pop("j1", ""), opts.pop("j2", "")
    r[19] = opts.pop("p", "")
    for k in range(1, 11):
        r[19 + k] = opts.pop(f"n{k}", "")
    r[30], r[31] = opts.pop("pos", ""), opts.pop("cam", "")
    if opts:
        raise ScriptError(f"{label}: unknown options {sorted(opts)}")
    return r


def parse(path, crowd=False):
    """The rows of one script, without their row numbers."""
    rows = []
    field = cid = pattern = label = None
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, start=1):
            where = f"{os.path.basename(path)}:{n}"
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("%"):
                continue
            if line.startswith("@"):
                head = line[1:].split()
                cid, field = int(head[0]), int(head[1])
                if crowd:
                    pattern, label = int(head[2]), " ".join(head[3:])
                else:
                    pattern, label = "", " ".join(head[2:])
                continue
            if cid is None:
                raise ScriptError(f"{where}: a row before the first conversation")
            story = ""
            if line.startswith("#"):
                num, line = line[1:].split(" ", 1)
                story = int(num)
            if line.startswith("="):
                marker = int(line[1:])
                if marker not in (9999, 8888):
                    raise ScriptError(f"{where}: marker rows are 9999 or 8888")
                rows.append(_row(field, marker, pattern, label, {}, story=999))
                continue
            if line.startswith("~"):
                # A redirect row: the character speaks the conversation "id,pattern" instead.
                rows.append(_row(field, cid, pattern, label, {"arg": line[1:]}))
                continue
            if line.startswith("!"):
                parts = line[1:].split()
                rows.append(_row(field, cid, pattern, label, _options(parts[1:], where), tag=parts[0], story=story))
                continue
            if line.startswith("?"):
                parts = line[1:].split("|")
                if len(parts) < 6:
                    raise ScriptError(f"{where}: a choice needs speaker|text|label1|label2|jump1|jump2")
                opts = _options(parts[6:], where)
                tag = opts.pop("tag", "choices")  # or a tag that shows two choices of its own
                r = _row(field, cid, pattern, label, opts, parts[0], parts[1], tag, story)
                r[13], r[14], r[15], r[16] = parts[2], parts[3], int(parts[4]), int(parts[5]) if parts[5] else ""
                rows.append(r)
                continue
            parts = line.split("|")
            if len(parts) < 2:
                raise ScriptError(f"{where}: a line is speaker|text")
            opts = _options(parts[2:], where)
            tag = opts.pop("tag", "")
            rows.append(_row(field, cid, pattern, label, opts, parts[0], parts[1], tag, story))
    return rows


def story_rows(stage):
    path = os.path.join(SCRIPT_DIR, f"story{stage}.txt")
    return parse(path) if os.path.exists(path) else []


def crowd_rows():
    path = os.path.join(SCRIPT_DIR, "mobu.txt")
    return parse(path, crowd=True) if os.path.exists(path) else []


def check_rows():
    path = os.path.join(SCRIPT_DIR, "check.txt")
    return parse(path, crowd=True) if os.path.exists(path) else []


def numbered(rows):
    return [[k + 1] + r[1:] for k, r in enumerate(rows)]


# The errand quests' two conversations: n while the goods are missing, n + 1 the hand-over.
# Four voices, taken in turn, each with its fish and its item lines.
QUEST_VOICES = [
    {"ask": ("$sakana$が@ほしいの。見つけたらおねがいね", "$item$が@ほしいの。見つけたらおねがいね"),
     "give": ("$sakana$を@$num$匹わたしてくれる？", "$item$を@$num$こわたしてくれる？"),
     "thanks": "ありがとう！@本当にたすかったわ"},
    {"ask": ("$sakana$を@さがしてるんだ。たのんだよ！", "$item$が@いるんだ。たのんだよ！"),
     "give": ("$sakana$か！@おっ、$num$匹くれるのかい？", "$item$か！@おっ、$num$こくれるのかい？"),
     "thanks": "やったー！@これで元気百倍だ"},
    {"ask": ("$sakana$は@まだかのう…楽しみにしておるぞ", "$item$は@まだかのう…楽しみにしておるぞ"),
     "give": ("その$sakana$を@$num$匹ゆずってくれるかの？", "その$item$を@$num$こゆずってくれるかの？"),
     "thanks": "ありがたや、@ありがたや"},
    {"ask": ("$sakana$、@どこにいるのかなあ", "$item$、@どこに売ってるのかなあ"),
     "give": ("$sakana$だ！@わあ、$num$匹もらえる？", "$item$だ！@わあ、$num$こもらえる？"),
     "thanks": "わーい！@ありがとう！"},
]


def _voice(speaker, k):
    """The voice that suits the speaker: the elders speak slowly, the children brightly."""
    if speaker in ("おじいさん", "おばあさん"):
        return 2
    if speaker in ("女の子", "男の子", "子ども", "少年"):
        return 3
    if speaker in ("お兄さん", "おじさん", "漁師さん", "力持ち", "商人", "探検家", "旅人"):
        return 1
    return 0


def quest_rows(quests):
    """quests: (scenario number, requester field, requester name, fish quest?) in quest order."""
    rows = []
    for k, (scen, field, speaker, fish) in enumerate(quests):
        v = QUEST_VOICES[_voice(speaker, k)]
        kind = "sakana" if fish else "item"
        i = 0 if fish else 1
        rows.append(_row(field, scen, "", "クエスト依頼", {}, speaker, v["ask"][i], f"quest_{kind}"))
        ask = _row(field, scen + 1, "", "クエスト受け渡し", {}, speaker, v["give"][i], f"quest_{kind}_choices")
        ask[13], ask[14], ask[15], ask[16] = "わたす", "やめておく", 10, ""
        rows.append(ask)
        rows.append(_row(field, scen + 1, "", "クエスト受け渡し", {}, speaker, v["thanks"], f"quest_{kind}_watashita",
                         10))
    return rows
