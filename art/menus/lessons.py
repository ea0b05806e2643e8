"""What the tutorial says and shows. A scene fills 528 x 356 about the origin, a figure 128 x 112."""
from typing import Callable, NamedTuple

import icons
from cast import expressions
from cast.portrait import bust
from cast.roster import AVATARS, DEALER, PEACH
from crests import crest
from kit.cards import card_back
from kit.chips import chip
from kit.lettering import SANS, text, title, words
from kit.materials import lacquer, light_pool, light_ring, metal, metal_face, rays
from kit.ornaments import crown
from kit.palette import AMBER, BANKER, CHANNELS, GOLD, NAVY, PLAYER, RUBY, SAPPHIRE, TIE, WHITE, Tone
from kit.picture import centred, embedded
from kit.suits import CLUBS, DIAMONDS, HEARTS, SPADES
from kit.svg import line, linear, path, place, rect, shadow
from kit.widgets import button_face, caption, medallion
from menus.scenery import fan
from menus.treasure import FREE_BOX, MISSION_BOX, stacks
from table import phrases
from table.areas import AREAS, area_picture, odds_picture
from table.controls import cross_sign, swap_sign
from table.seats import portrait_ground

ODDS = {"player": "1", "banker": "0.95", "tie": "8", "player_pair": "11", "banker_pair": "11"}
POINTING_HAND = (
    "M-7 8Q-7 0 0 0Q7 0 7 8V30Q19 24 21 34Q32 30 34 40Q45 38 45 50V64Q45 78 37 90H2Q-8 76-22 58"
    "Q-26 48-17 47Q-12 48-7 55Z"
)


class Point(NamedTuple):
    figure: Callable
    words: dict


class Lesson(NamedTuple):
    heading: dict
    cloth: Tone
    scene: Callable  # of the language
    points: tuple


def _about_origin(picture):
    return place(picture.drawing, -picture.width / 2, -picture.height / 2)


def _token(sign, tone, radius=40):
    return shadow(medallion(radius, tone), 2, 2) + sign


def _number(value, tone, radius=40):
    return _token(text(str(value), 0, 0, radius * 1.2, WHITE, tone.dark, 1.5, fit=radius * 1.4), tone, radius)


def _hand(*cards):
    return place(fan(cards, 16, 200), 0, -2, 0.58)


def _burst(radius):
    return rays(radius, GOLD.light, 16, 0.6) + light_pool(0, 0, radius * 0.7, radius * 0.7, AMBER.light, 0.55)


def _portrait(character, expression, tone=SAPPHIRE):
    picture = centred(140, 180, place(portrait_ground(tone), 0, 23), bust(character, expression))
    return place(embedded(picture, picture.width, picture.height), -picture.width / 2, -picture.height / 2)


def _side(name, tone, cards, total, language):
    plate = button_face(-96, -158, 192, 48, 24, tone) + caption(
        name[language], 0, -134, 25, tone, language=language, fit=156
    )
    return plate + place(fan(cards, 15, 210), 0, -16, 1) + place(_number(total, tone, 42), 0, 124)


def _showdown(language):
    winner = _side(phrases.PLAYER_HAND, PLAYER, ((HEARTS, 9), (SPADES, 13)), 9, language)
    loser = _side(phrases.BANKER_HAND, BANKER, ((CLUBS, 2), (DIAMONDS, 4)), 6, language)
    return place(_burst(230) + winner, -128) + place(loser, 128) + title(">", 0, 122, 64, face=SANS)


def _card_values(_language):
    groups = (
        ([(SPADES, 1)], "1"),
        ([(HEARTS, 2), (CLUBS, 5), (DIAMONDS, 9)], "2-9"),
        ([(CLUBS, 10), (DIAMONDS, 11), (SPADES, 13), (HEARTS, 12)], "0"),
    )
    return "".join(
        place(
            place(fan(cards, 8, 230), 0, -56, 0.84)
            + line("M-11 38L0 49L11 38", GOLD.light, 5)
            + place(_number(value, NAVY, 44), 0, 112),
            x,
        )
        for (cards, value), x in zip(groups, (-198, -46, 150))
    )


def _bet_area(area, language):
    odds = place(_about_origin(odds_picture(ODDS[area.name])), area.odds_x, 106 - area.size[1] / 2, 1.2)
    return _about_origin(area_picture(area, language)) + odds


def _layout(language):
    areas = "".join(place(_bet_area(area, language), area.centre[0] - 320, 460 - area.centre[1]) for area in AREAS)
    return place(areas, scale=0.76)


def _finger():
    skin = path(POINTING_HAND, linear(PEACH.light, PEACH.base, end=(1, 0.4)), stroke=PEACH.dark, stroke_width=1.5)
    cuff = rect(-1, 87, 41, 12, 3, WHITE) + rect(-4, 96, 47, 24, 4, lacquer(NAVY))
    return shadow(skin + line("M7 30V44M21 34V46M34 40V49", PEACH.dark, 1.5) + cuff, 3, 5)


def _placing_chips(language):
    areas = "".join(
        place(_bet_area(area, language), x, y, 0.78) for area, (x, y) in zip(AREAS, ((-166, -62), (166, -62), (0, -57)))
    )
    row = "".join(
        place(shadow(chip(38, value), 2, 3), x, 116) for value, x in (("10K", 14), ("50K", 102), ("100K", 190))
    )
    chosen = place(light_ring(66, GOLD.base, 0.4) + chip(45, "1K"), -84, 108)
    trail = line("M-154 112Q-222 84-180 24", GOLD.light, 5, stroke_dasharray="1 12") + line(
        "M-196 20L-173 14L-171 38", GOLD.light, 5
    )
    tap = place(light_ring(46, GOLD.light) + chip(25, "1K"), -136, -22) + place(_finger(), -124, -22, 0.95, -58)
    return areas + row + chosen + trail + tap


def _podium(_language):
    def step(x, top, rank, tone, player):
        block = rect(x - 76, top, 152, 200, 8, lacquer(NAVY), stroke=metal(tone), stroke_width=3) + rect(
            x - 81, top - 4, 162, 12, 4, metal_face(tone)
        )
        return place(player, x, top - 86) + block + title(str(rank), x, top + 42, 50, tone)

    return (
        place(_burst(280), 0, -50)
        + step(-162, 78, 2, CHANNELS[2].metal, _portrait(AVATARS[5], expressions.CALM))
        + step(162, 98, 3, CHANNELS[1].metal, _portrait(AVATARS[12], expressions.CRYING))
        + step(0, 30, 1, GOLD, _portrait(AVATARS[2], expressions.WINNING, AMBER))
        + place(crown(), 0, -132, 0.56)
        + stacks(24, (-36, 166, 5, RUBY), (38, 166, 6, GOLD), (0, 174, 3, SAPPHIRE))
    )


def _riches(_language):
    items = place(icons.double_item(64), -176, -72, turn=-10) + place(icons.insurance_item(64), 176, -72, turn=10)
    return (
        _burst(320)
        + place(FREE_BOX.open(), 0, 24, 1.3)
        + shadow(items, 4, 5)
        + stacks(28, (-164, 130, 8, RUBY), (166, 130, 7, GOLD), (-208, 152, 4, GOLD), (210, 152, 5, SAPPHIRE))
    )


def _pair_of(first, second):
    return place(first, -24, -14) + place(second, 24, 16)


LESSONS = (
    Lesson(
        words("Closest to 9 Wins", "最接近9点者胜", "最接近9點者勝", "9に近い方が勝ち"),
        CHANNELS[0].felt,
        _showdown,
        (
            Point(
                lambda: place(_portrait(DEALER, expressions.CALM, RUBY), 0, -6, 0.76),
                words(
                    "The dealer deals two hands:\nPlayer and Banker.",
                    "荷官发出两手牌：\n闲家和庄家。",
                    "荷官發出兩手牌：\n閒家和莊家。",
                    "ディーラーがプレイヤーと\nバンカーに手札を配ります。",
                ),
            ),
            Point(
                lambda: _number(9, PLAYER, 46),
                words(
                    "Bet on the hand that you think\nwill come closer to 9.",
                    "猜猜哪一方更接近9点，\n然后下注。",
                    "猜猜哪一方更接近9點，\n然後下注。",
                    "どちらが9に近くなるかを\n予想してベットします。",
                ),
            ),
            Point(
                lambda: place(card_back(), scale=0.66, turn=-8),
                words(
                    "A low hand may get a third card.\nThe dealer draws it for you.",
                    "点数小时可能补第三张牌，\n荷官会按规则自动补牌。",
                    "點數小時可能補第三張牌，\n荷官會依規則自動補牌。",
                    "3枚目のカードはルールに\n従って自動で配られます。",
                ),
            ),
        ),
    ),
    Lesson(
        words("Card Values", "点数计算", "點數計算", "カードの数え方"),
        CHANNELS[0].felt,
        _card_values,
        (
            Point(
                lambda: _hand((SPADES, 1), (HEARTS, 13)),
                words(
                    "Aces count 1. Tens and\ncourt cards count 0.",
                    "A算1点，\n10、J、Q、K都算0点。",
                    "A算1點，\n10、J、Q、K都算0點。",
                    "Aは1、\n10・J・Q・Kは0と数えます。",
                ),
            ),
            Point(
                lambda: _hand((CLUBS, 7), (DIAMONDS, 8)),
                words(
                    "Only the last digit counts:\n7 + 8 = 15, which scores 5.",
                    "总和只看个位数：\n7 + 8 = 15，算5点。",
                    "總和只看個位數：\n7 + 8 = 15，算5點。",
                    "合計の一の位が点数です。\n7 + 8 = 15 なら5点。",
                ),
            ),
            Point(
                lambda: _hand((HEARTS, 4), (SPADES, 5)),
                words(
                    "8 or 9 on two cards is a natural:\nno more cards are drawn.",
                    "前两张牌为8点或9点即是天牌，\n双方都不再补牌。",
                    "前兩張牌為8點或9點即是天牌，\n雙方都不再補牌。",
                    "2枚で8か9ならナチュラル。\nその場で勝負が決まります。",
                ),
            ),
        ),
    ),
    Lesson(
        words("The Five Bets", "五种下注", "五種下注", "5つのベット"),
        CHANNELS[0].felt,
        _layout,
        (
            Point(
                lambda: _pair_of(_number("P", PLAYER, 34), _number("B", BANKER, 34)),
                words(
                    "Player pays 1:1, Banker 0.95:1.\nYou may back only one of them.",
                    "闲1赔1，庄1赔0.95。\n庄和闲不能同时下注。",
                    "閒1賠1，莊1賠0.95。\n莊和閒不能同時下注。",
                    "プレイヤーは1:1、バンカーは\n0.95:1。選べるのは片方だけ。",
                ),
            ),
            Point(
                lambda: _number("=", TIE, 46),
                words(
                    "Tie pays 8:1, and the bets on\nPlayer and Banker are returned.",
                    "和1赔8。开出和局时，\n庄、闲的注金原数退还。",
                    "和1賠8。開出和局時，\n莊、閒的注金原數退還。",
                    "タイは8:1。引き分けのとき\n両サイドの賭け金は戻ります。",
                ),
            ),
            Point(
                lambda: _hand((CLUBS, 8), (HEARTS, 8)),
                words(
                    "A pair pays 11:1 if that hand's\nfirst two cards match in rank.",
                    "对子1赔11：\n该方前两张牌成对即中。",
                    "對子1賠11：\n該方前兩張牌成對即中。",
                    "ペアは11:1。最初の2枚が\n同じランクなら的中です。",
                ),
            ),
        ),
    ),
    Lesson(
        words("Placing Chips", "如何下注", "如何下注", "チップの置き方"),
        CHANNELS[0].felt,
        _placing_chips,
        (
            Point(
                lambda: _pair_of(chip(36, "10K"), chip(36, "1K")),
                words(
                    "Choose a chip, then tap an area.\nEach tap adds one more.",
                    "选好筹码，再点击下注区。\n每点一次加一枚筹码。",
                    "選好籌碼，再點選下注區。\n每點一次加一枚籌碼。",
                    "チップを選んでエリアをタップ。\nタップごとに1枚置かれます。",
                ),
            ),
            Point(
                lambda: _pair_of(
                    _token(place(swap_sign(), scale=1.5), SAPPHIRE, 34),
                    _token(place(cross_sign(), scale=1.4), RUBY, 34),
                ),
                words(
                    "Switch changes your side.\nClear takes your bets back.",
                    "“换边”把注金移到另一方，\n“清除”收回全部下注。",
                    "「換邊」把注金移到另一方，\n「清除」收回全部下注。",
                    "「入れ替え」で反対側へ移動、\n「クリア」で取り消しできます。",
                ),
            ),
            Point(
                lambda: icons.clock(45),
                words(
                    "Watch the clock! When it runs\nout, the cards are dealt.",
                    "留意倒计时！\n时间一到就停止下注并开牌。",
                    "留意倒數計時！\n時間一到就停止下注並開牌。",
                    "残り時間に注意！\n0になるとカードが配られます。",
                ),
            ),
        ),
    ),
    Lesson(
        words("Tournaments", "锦标赛", "錦標賽", "トーナメント"),
        CHANNELS[3].felt,
        _podium,
        (
            Point(
                lambda: crest(5),
                words(
                    "Swipe the lobby to pick a tier,\nfrom Bronze up to Master.",
                    "在大厅左右滑动选择级别，\n从青铜赛直到大师赛。",
                    "在大廳左右滑動選擇級別，\n從青銅賽直到大師賽。",
                    "ロビーをスワイプして\n挑戦するクラスを選びます。",
                ),
            ),
            Point(
                lambda: stacks(28, (-24, 26, 9, RUBY), (26, 40, 5, SAPPHIRE)),
                words(
                    "Pay the buy-in, play six rounds.\nThe most chips wins the prize.",
                    "支付报名费，比赛六个回合，\n筹码最多者赢得大奖。",
                    "支付報名費，比賽六個回合，\n籌碼最多者贏得大獎。",
                    "参加費を払って6ラウンド勝負。\nチップ最多の人が賞金を獲得！",
                ),
            ),
            Point(
                lambda: icons.trophy(48),
                words(
                    "Finish high to earn trophies\nand climb the leaderboard.",
                    "名次靠前可获得奖杯，\n助你登上赛季排行榜。",
                    "名次領先可獲得獎盃，\n助你登上賽季排行榜。",
                    "上位入賞でトロフィーを集めて\nランキングを駆け上がろう。",
                ),
            ),
        ),
    ),
    Lesson(
        words("Items & Boxes", "道具与宝箱", "道具與寶箱", "アイテムとボックス"),
        CHANNELS[5].felt,
        _riches,
        (
            Point(
                lambda: icons.double_item(50),
                words(
                    "Double pays one hand's winnings\ntwice. Once per tournament.",
                    "双倍卡让一局赢得的筹码翻倍，\n每场锦标赛限用一次。",
                    "雙倍卡讓一局贏得的籌碼加倍，\n每場錦標賽限用一次。",
                    "ダブルは勝ち分が2倍に。\n各トーナメントで1回使えます。",
                ),
            ),
            Point(
                lambda: icons.insurance_item(50),
                words(
                    "Insurance returns 75% of the\nbets you lose on one hand.",
                    "保险卡返还一局所输筹码的75%，\n同样每场限用一次。",
                    "保險卡退還一局所輸籌碼的75%，\n同樣每場限用一次。",
                    "保険は負け分の75%が戻ります。\nこちらも1回限りです。",
                ),
            ),
            Point(
                lambda: _pair_of(place(MISSION_BOX.shut(), scale=0.45), place(FREE_BOX.shut(), scale=0.45)),
                words(
                    "Open a free box every hour, and\na mission box for 10 points.",
                    "免费宝箱每小时一个；集满\n10点任务积分可开任务宝箱。",
                    "免費寶箱每小時一個；集滿\n10點任務積分可開任務寶箱。",
                    "無料ボックスは1時間ごと。\nミッションは10ポイントで開封。",
                ),
            ),
        ),
    ),
)
