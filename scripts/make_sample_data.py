#!/usr/bin/env python3
"""Writes the sample game data set under assets/data/.

The tables are positional: rows are the root's child elements, keys are the
row's attributes by position, values are its child elements in order. The
element and attribute names below are free (the client never reads them);
they are chosen to make the files readable. Run from the repository root:

    python3 scripts/make_sample_data.py

The output is deterministic, so a re-run changes nothing unless this script
changed.
"""
import os
from xml.sax.saxutils import escape

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "data")

# --- vocabulary ---------------------------------------------------------------

CLASSES = {
    1: "青云", 2: "赤霄", 3: "玄冥", 4: "紫薇", 5: "昆仑", 6: "蓬莱",
    7: "太虚", 8: "瑶池", 9: "天机", 10: "幽冥", 11: "归元", 12: "长生",
}
# Three cards per class: ordinary, rare (odd star code = elite badge), top.
TIERS = [
    # (id prefix, star code, name suffix, max level)
    (1, 30, "弟子", 10),
    (4, 41, "真人", 15),
    (6, 75, "天尊", 20),
]
EXTRA_STARS = {10: 10, 20: 10, 31: 10, 50: 15, 51: 15, 60: 15}
# Experience cards fed to others; the card list sorts them last.
EXP_CARDS = [(70101, "灵石童子", 70), (80101, "灵玉童子", 80), (90101, "灵晶童子", 90)]
SKILLS = {
    1: ("剑气纵横", "对单体造成伤害,有几率眩晕"),
    2: ("烈焰焚天", "对前排造成伤害,附加灼烧"),
    3: ("寒冰护体", "受到伤害减少,持续两回合"),
    4: ("紫电青霜", "对后排造成伤害"),
    5: ("回春术", "为全员恢复生命"),
    6: ("碧海潮生", "随机攻击两名敌人"),
    7: ("太虚幻境", "随机攻击三名敌人,降低速度"),
    8: ("瑶池仙露", "恢复怒气"),
    9: ("天机不可泄", "提高暴击"),
    10: ("幽冥鬼火", "竖排伤害,附加中毒"),
    11: ("归元一气", "提高防御"),
    12: ("长生诀", "死亡时复活一次"),
}


def cards():
    """All base cards: (id, name, image, class, star, attack type, range,
    skill, value8, handbook number, memo or None, max level)."""
    rows = []
    book = 1
    for cls, family in CLASSES.items():
        for prefix, star, suffix, maxlv in TIERS:
            cid = prefix * 10000 + cls * 100 + 1
            attack = (cls - 1) % 6 + 1
            rng = (cls + prefix) % 8
            skill = cls if prefix != 1 else -1
            memo = None if cls % 4 == 0 else ("副本掉落" if prefix == 1 else "招募获得")
            rows.append((cid, family + suffix, cid, cls, star, attack, rng, skill, 0, book, memo, maxlv))
            book += 1
    # A few cards of the remaining star codes so that every quality frame shows up.
    for i, (star, maxlv) in enumerate(sorted(EXTRA_STARS.items())):
        cls = i + 1
        cid = 20000 + star * 100 + cls
        rows.append((cid, CLASSES[cls] + "散修" + str(i + 1), cid, cls, star, (i % 6) + 1, 1,
                     -1, 0, book, "活动获得", maxlv))
        book += 1
    for cid, name, star in EXP_CARDS:
        rows.append((cid, name, cid, 13, star, 1, 0, -1, 1, book, "经验卡牌", 10))
        book += 1
    return rows


def el(tag, text):
    return "<%s>%s</%s>" % (tag, escape(str(text)), tag)


def write(name, root, rows, comment=None):
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        if comment:
            f.write("<!-- %s -->\n" % comment)
        f.write("<%s>\n" % root)
        for r in rows:
            f.write("  %s\n" % r)
        f.write("</%s>\n" % root)


def row(tag, attrs, values):
    a = "".join(' %s="%s"' % (k, escape(str(v), {'"': "&quot;"})) for k, v in attrs)
    return "<%s%s>%s</%s>" % (tag, a, "".join(values), tag)


# --- card tables --------------------------------------------------------------

def card_tables():
    cs = cards()
    out = []
    for (cid, name, img, cls, star, atk, rng, skill, v8, book, memo, _) in cs:
        vals = [el("name", name), el("img", img), el("cls", cls), el("star", star), el("atk", atk),
                el("range", rng), el("skill", skill), el("v8", v8), el("book", book)]
        if memo is not None:
            vals.append(el("memo", memo))
        out.append(row("card", [("id", cid)], vals))
    write("Card.xml", "cards", out, "id; name, image, class, star code, attack type, range, skill, -, handbook, memo")

    stars = sorted({c[4] for c in cs})
    maxlv = {}
    for c in cs:
        maxlv[c[4]] = max(maxlv.get(c[4], 0), c[11])
    grade = []
    for star in stars:
        for lv in range(1, maxlv[star] + 1):
            need = 40 * lv * lv + star
            grade.append(row("g", [("lv", lv), ("star", star)],
                             [el("v", need), el("v", 50 * lv + star * 2), el("v", 30 * lv + star), el("v", 10 * lv)]))
    write("CardGrade.xml", "grades", grade, "level, star code; exp to next, sell price, feed exp, level-up cost")

    # Card properties: every (star, attack type) pair in use, every level, upgrades 0-2.
    # The two middle attributes are padding: only first, second, second-to-last
    # and last are keys.
    pairs = sorted({(c[4], c[5]) for c in cs})
    props = []
    for star, atk in pairs:
        for up in range(0, 2):
            for lv in range(1, maxlv[star] + 1):
                base = star * 10 + up * 100
                hp = base * 3 + lv * (20 + atk)
                at = base + lv * (8 + atk)
                mp = base + lv * (6 + (7 - atk))
                vals = [el("v", v) for v in (star // 10 + up, hp, at, mp, 0, 0, 0, 0,
                                             60 + star // 5 + up * 5, maxlv[star])]
                props.append(row("p", [("star", star), ("lv", lv), ("pad", 0), ("up", up), ("atk", atk)], vals))
    write("CardProperty.xml", "properties", props,
          "star code, level, (ignored), upgrade, attack type; 10 values (2 HP, 3 attack, 4 magic, 9 speed, 10 max level)")

    contacts = [
        (1, "青云双剑", (1, 1, 0, 0), "青云门人同阵,攻击提高10%"),
        (2, "赤霄烈焰", (2, 5, 0, 0), "赤霄与昆仑同阵,仙力提高10%"),
        (3, "玄冥寒潭", (3, 10, 0, 0), "玄冥与幽冥同阵,生命提高10%"),
        (4, "紫薇星宿", (4, 9, 11, 0), "紫薇、天机、归元同阵,速度提高15"),
        (5, "太虚同归", (7, 7, 0, 0), "太虚门人同阵,暴击提高"),
        (6, "瑶池仙会", (8, 6, 12, 1), "瑶池、蓬莱、长生、青云同阵,全属性提高5%"),
        (7, "天下同心", (0, 0, 0, 0), "无需条件"),
        (8, "昆仑太虚", (5, 7, 0, 0), "昆仑与太虚同阵,防御提高"),
    ]
    out = [row("c", [("id", i)], [el("name", n)] + [el("m", m) for m in ms] + [el("dis", d)])
           for i, n, ms, d in contacts]
    write("CardContact.xml", "contacts", out, "id; name, four member classes, description")

    resolve = []
    for star in stars:
        for up in range(0, 3):
            if star >= 70 and star % 10 == 0 and star != 75:
                continue  # experience cards cannot be decomposed
            resolve.append(row("r", [("star", star), ("up", up)], [el("n", star // 10 + up * 2)]))
    write("CardResolveInfo.xml", "resolve", resolve, "star code, upgrade; universal fragments")

    split = []
    for star in (41, 50, 51, 60, 61, 75):
        for up in range(1, 3):
            split.append(row("s", [("star", star), ("up", up)],
                             [el("n", up + 1), el("lv", 5 * up), el("v", 0), el("gold", 20 * up + star // 10)]))
    write("CardSplit.xml", "splits", split, "star code, upgrade; cards, level, -, gold")

    intro = [row("i", [("id", c[0])], [el("text", "%s,出身%s,修为精深。" % (c[1], CLASSES.get(c[3], "灵界")))])
             for c in cs]
    write("CardIntroduce.xml", "intro", intro, "card id; introduction")

    ext = []
    colours = [0x00FFFFFF, 0x0000FF00, 0x00FF8000, 0x00FF00FF, 0x000080FF]
    for i in range(1, 21):
        ext.append(row("e", [("id", i)], [el("colour", colours[i % 5]), el("bonus", 5 * ((i - 1) % 4 + 1))]))
    write("CardExt.xml", "ext", ext, "attribute id; colour 0x00BBGGRR, bonus")

    orders = [
        (1, "破军", 1, 5, "攻击提高"), (2, "铁壁", 2, 8, "防御提高"), (3, "疾风", 3, 10, "速度提高"),
        (4, "回天", 4, 12, "治疗提高"), (5, "天罚", 5, 15, "暴击伤害提高"), (6, "不动", 5, 20, "免疫控制几率"),
    ]
    out = [row("o", [("id", i)], [el("name", n), el("type", t), el("value", v), el("effect", e)])
           for i, n, t, v, e in orders]
    write("OrderSkill.xml", "orders", out, "skill id; name, type 1-5, value %, effect")

    skill = []
    for sid, (name, dis) in SKILLS.items():
        ints = [el("v", sid * k % 97) for k in range(1, 11)]
        skill.append(row("s", [("id", sid)], [el("name", name)] + ints + [el("dis", dis)]))
    write("CardSkill.xml", "skills", skill, "skill id; name, ten integers, description")

    evolve = []
    for star, kind, mats in ((30, 1, 1), (41, 1, 1), (41, 2, 2), (50, 1, 1), (60, 2, 2)):
        ml = maxlv.get(star, 20)
        vals = [el("silver", star * 100), el("kind", mats)]
        for slot in range(5):
            if mats == 1:
                mid, num, up = ((-1, 1, 0), (70101, 2, 0), (0, 0, 0), (0, 0, 0), (0, 0, 0))[slot]
            else:
                mid, num, up = ((1, 3, 0), (2, 2, 0), (3, 1, 0), (0, 0, 0), (0, 0, 0))[slot]
            vals += [el("id", mid), el("num", num), el("up", up)]
        evolve.append(row("e", [("maxlv", ml), ("star", star), ("up", 0), ("kind", kind)], vals))
    write("CardEvolve.xml", "evolve", evolve,
          "max level, star code, upgrade, kind; silver, material kind, five slots {id, count, upgrade}")
    return cs


# --- weapon, goods and campaign tables ----------------------------------------

WEAPON_CLASSES = {1: "青锋剑", 2: "赤炎扇", 3: "玄冰珠", 4: "紫金铃", 5: "昆仑镜", 6: "蓬莱印"}
GOODS = ["回春丹", "聚气丹", "渡劫丹", "洗髓丹", "玄铁", "寒铁", "精金", "星辰砂", "灵木", "火灵石",
         "水灵石", "土灵石", "风灵石", "雷灵石", "龙鳞", "凤羽", "麒麟角", "玄龟甲", "白虎牙", "朱雀翎",
         "清场令", "体力丹", "经验符", "银两袋", "元宝袋", "招募令", "法宝碎片箱", "卡牌碎片箱", "改名卡",
         "洗练石", "令旗"]
CHAPTERS = [
    (101, "青云山", 1, 1, "青云山下妖气弥漫,少侠初入江湖。"),
    (102, "赤霄谷", 2, 8, ""),          # empty description: the chapter has none
    (103, "玄冥深渊十八层地狱", 3, 15, "深渊之下,万鬼同哭。"),
]
STAGE_NAMES = ["山门", "竹林", "古洞", "石桥", "妖王殿"]


def item_tables(cs):
    weapons = []
    effects = []
    for wc, wname in WEAPON_CLASSES.items():
        for lv in range(1, 6):
            wid = wc * 100 + lv
            vals = [el("cls", wc), el("name", "%s·%d阶" % (wname, lv)), el("star", min(5, (wc + 1) // 2 + lv // 3)),
                    el("lv", lv), el("power", 40 * lv + wc * 5), el("effect", wc), el("limit", 5),
                    el("addexp", 50 * lv), el("needexp", 100 * lv * lv), el("sell", 200 * lv),
                    el("upfree", 30 * lv), el("anger", 20 + wc)]
            weapons.append(row("w", [("id", wid)], vals))
        effects.append(row("e", [("id", wc)], [el("name", wname + "之力"), el("lv", wc), el("v", wc * 2),
                                               el("v", wc * 3), el("dis", "释放%s之力,造成额外伤害" % wname)]))
    write("Weapon.xml", "weapons", weapons,
          "weapon id; class, name, star level, level, power, effect, level cap, add exp, need exp, sell, upgrade cost, anger")
    write("WeaponEffect.xml", "effects", effects, "effect id; name, level, -, -, description")

    contact = []
    for cls in range(1, 13):
        wc = (cls - 1) % 6 + 1
        contact.append(row("c", [("cls", cls)], [el("wc", wc), el("name", WEAPON_CLASSES[wc]),
                                                 el("effect", "%s门人持%s,攻击提高10%%" % (CLASSES[cls], WEAPON_CLASSES[wc]))]))
    write("WeaponContact.xml", "contacts", contact, "card class; weapon class, weapon name, effect")

    wres = [row("r", [("star", s)], [el("n", s * 2)]) for s in range(1, 6)]
    write("WeaponResolveInfo.xml", "resolve", wres, "weapon star level; universal fragments")

    frags = []
    top = [c for c in cs if c[4] in (41, 75)]
    for i, c in enumerate(top[:12]):
        need = 9 if c[4] == 41 else 30
        frags.append(row("f", [("id", 1000 + i + 1)], [el("name", c[1] + "碎片"), el("need", need),
                                                      el("silver", need * 500), el("target", c[0])]))
    write("CardFrag.xml", "frags", frags, "fragment id; name, exchange number, silver, base card id")
    wfrags = []
    for wc, wname in WEAPON_CLASSES.items():
        wfrags.append(row("f", [("id", 2000 + wc)], [el("name", wname + "碎片"), el("need", 10 + wc),
                                                    el("silver", 1000 * wc), el("target", wc * 100 + 1)]))
    write("WeaponFrag.xml", "frags", wfrags, "fragment id; name, exchange number, silver, weapon id")

    goods = [row("g", [("id", i + 1)], [el("name", n), el("price", 10 * (i + 1))]) for i, n in enumerate(GOODS)]
    write("Goods.xml", "goods", goods, "goods id; name, sell price")

    # Drop places: goods -> chapter -> stage (scene id, rate in 1/100 %).
    drops = []
    for gid in range(5, 21):
        chapters = []
        for (cid, _, _, _, _) in CHAPTERS:
            if (gid + cid) % 3 == 0:
                continue
            stages = []
            for s in range(1, 6):
                if (gid * s + cid) % 2 == 0:
                    sid = cid * 100 + s
                    stages.append('<s id="%d">%d</s>' % (sid, 250 + 125 * s + gid))
            chapters.append('<c id="%d">%s</c>' % (cid, "".join(stages)))
        drops.append('<g id="%d">%s</g>' % (gid, "".join(chapters)))
    write("GoodsFromInfo.xml", "from", drops, "goods id; chapters (id) holding stages (scene id, rate in 1/100 %)")

    scenes = []
    copies = []
    for (cid, cname, mapno, lvneed, dis) in CHAPTERS:
        for s, sname in enumerate(STAGE_NAMES, start=1):
            sid = cid * 100 + s
            daily = -1 if s < 5 else (3 if cid != 103 else 0)
            scenes.append(row("s", [("id", sid)], [el("name", "%s·%s" % (cname[:3], sname)),
                                                   el("tired", 4 + s + (cid - 101) * 2), el("daily", daily)]))
        vals = [el("name", cname), el("map", mapno), el("lv", lvneed), el("dis", dis)]
        copies.append(row("c", [("id", cid)], vals))
    write("Scene.xml", "scenes", scenes, "scene id; name, stamina cost, daily count (-1 none)")
    write("Copy.xml", "copies", copies, "chapter id; name, map number, level needed, description (optional)")

    titles = ["初出茅庐", "小有名气", "名动一方", "威震四海", "一代宗师", "天下无双"]
    caps = []
    for i, n in enumerate(titles, start=1):
        vals = [el("name", n), el("hp", 2 * i), el("atk", 2 * i), el("mp", 2 * i), el("v", i),
                el("gold", 0 if i == 1 else 5 * i), el("silver", 10000 * i), el("points", 500 * i),
                el("v9", "%.1f" % (0.5 * i)), el("spd", i)]
        caps.append(row("t", [("id", i)], vals))
    write("CaptionInfo.xml", "titles", caps, "title id; name, hp%, atk%, magic%, -, gold, silver, points, real, speed")

    levels = []
    for lv in range(1, 61):
        vals = [el("exp", 0 if lv == 60 else 100 * lv * lv)] + [el("v", 0)] * 4 + [
            el("tired", 10 + lv), el("atk", 50 * lv), el("hp", 50 * lv), el("mp", 50 * lv), el("spd", lv // 5)]
        levels.append(row("l", [("lv", lv)], vals))
    write("GradeInfo.xml", "levels", levels, "player level; exp to next, -, -, -, -, stamina, atk, hp, magic (1/100 %), speed")


# --- dialogue, tutorial, names, help --------------------------------------------

def story_tables(cs):
    byid = {c[0]: c for c in cs}
    talks = [
        (1, 10101, [(10101, "青云弟子", "师父,山下的妖气越来越重了。"),
                    (60101, "青云天尊", "去吧,此行正好磨炼你的剑法。")]),
        (2, 10105, [(10201, "赤霄弟子", "妖王就在殿中,大家小心!"),
                    (10101, "青云弟子", "有我在,定叫它有来无回。"),
                    (40301, "玄冥真人", "我来压阵。")]),
        (3, 10201, [(10401, "紫薇弟子", "赤霄谷到了,这里热得像火炉。")]),
        (4, 11111111, [(60101, "青云天尊", "少年,天下大乱,正是英雄辈出之时。"),
                       (60101, "青云天尊", "先随我去青云山历练一番吧。")]),
        (5, 22222222, [(10101, "青云弟子", "终于打败了妖兽!"),
                       (60101, "青云天尊", "做得好,接下来去整顿你的队伍。")]),
        (6, 10301, []),  # a dialogue with its door element only: no lines
    ]
    out = []
    for tid, door, lines in talks:
        parts = ['<door key="%d"/>' % door]
        for (card, cap, text) in lines:
            assert card in byid
            parts.append("<line>%s%s%s</line>" % (el("card", card), el("cap", cap), el("text", text)))
        out.append(row("talk", [("id", tid)], parts))
    write("TalkInfo.xml", "talks", out, "dialogue id; first child: door key; then lines {card id, caption, text}")

    guide = {
        (0, 1): ["欢迎来到仙侠世界!", "点击这里开始你的第一场战斗。"],
        (2, 1): ["这里是副本列表,选择青云山。"],
        (23, 1): ["选择第一个关卡。"],
        (24, 1): ["选择一位好友助战。"],
        (25, 1): ["拖动卡牌可以调整站位。"],
        (25, 0): ["点击开始战斗。"],
        (29, 0): ["战斗胜利!看看你的收获。"],
        (36, 1): ["加个好友吧,以后可以互相助战。"],
        (2, 2): ["回到主页。"],
        (0, 0): ["卡牌需要培养才能更强。", "点击队伍。"],
        (12, 0): ["点击升级。"],
        (20, 0): ["选择要吞噬的卡牌。"],
        (20, 1): ["点击升级按钮。"],
        (22, 0): ["选择卡牌后确认。"],
        (20, 2): ["升级成功!回到主页。"],
        (31, 0): ["这里可以招募新的伙伴。"],
        (31, 1): ["招募到新伙伴了!"],
        (12, 1): ["给卡牌装备法宝。"],
        (16, 0): ["选择一件法宝。"],
        (12, 2): ["新手引导完成,祝你游戏愉快!"],
    }
    out = []
    for i, ((screen, step), pages) in enumerate(guide.items(), start=1):
        parts = ['<key screen="%d" step="%d"/>' % (screen, step)]
        parts += ["<page>%s</page>" % el("text", p) for p in pages]
        out.append(row("guide", [("id", i)], parts))
    write("newInfo.xml", "guides", out, "id; first child: screen id, text step; then pages {text}")

    surnames = ["李", "王", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "欧阳", "上官", "司马", "诸葛", "慕容"]
    given = ["逍遥", "无忌", "若尘", "青衣", "子墨", "云飞", "天行", "灵儿", "月如", "长风", "星河", "问天",
             "一刀", "不凡", "清风", "明月", "小凡", "碧瑶", "雪琪", "三生"]
    out = []
    for i in range(1, len(given) + 1):
        sur = surnames[i - 1] if i <= len(surnames) else ""
        out.append(row("n", [("id", i)], [el("sur", sur), el("name", given[i - 1])]))
    write("NameSystem.xml", "names", out, "entry id; surname (may be empty), given name")

    topics = {
        3: ("卡牌相关", [("卡牌升级", ["吞噬其他卡牌可获得经验。", "#@", "等级上限由星级决定。"]),
                       ("卡牌进化", ["进化需要消耗材料。"])]),
        4: ("法宝相关", [("法宝升级", ["消耗其他法宝获得经验。"])]),
        5: ("物品相关", [("材料", ["材料可在副本中获得。"])]),
        6: ("充值相关", [("元宝", ["元宝可通过充值获得。"])]),
        7: ("其他内容", [("体力", ["体力每5分钟恢复1点。"])]),
        8: ("官方内容", [("公告", ["请关注游戏公告。"])]),
        9: ("跨服积分", [("规则", ["每晚22点结算排名。"])]),
        10: ("竞技场", [("规则", ["挑战排名更高的对手。"])]),
        11: ("洗练", [("规则", ["洗练可改变附加属性。"])]),
        12: ("渡劫", [("规则", ["渡劫需要渡劫丹。"])]),
        13: ("令旗", [("规则", ["令旗技能可随机刷新。"])]),
    }
    out = []
    for tid, (_, sections) in topics.items():
        secs = []
        for title, lines in sections:
            secs.append('<section title="%s">%s</section>' % (escape(title), "".join(el("line", l) for l in lines)))
        out.append('<topic id="%d">%s</topic>' % (tid, "".join(secs)))
    write("explain.xml", "explain", out, "topic id; sections (title) holding lines")


def main():
    os.makedirs(OUT, exist_ok=True)
    cs = card_tables()
    item_tables(cs)
    story_tables(cs)


if __name__ == "__main__":
    main()
