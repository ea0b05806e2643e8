"""The words that are part of the table's pictures."""
from kit.lettering import words

PLAYER = words("PLAYER", "闲", "閒", "プレイヤー")
BANKER = words("BANKER", "庄", "莊", "バンカー")
TIE = words("TIE", "和", "和", "タイ")
PLAYER_PAIR = words("PLAYER PAIR", "闲对", "閒對", "プレイヤーペア")
BANKER_PAIR = words("BANKER PAIR", "庄对", "莊對", "バンカーペア")
PLAYER_HAND = words("PLAYER", "闲家", "閒家", "プレイヤー")
BANKER_HAND = words("BANKER", "庄家", "莊家", "バンカー")

SWITCH = words("SWITCH", "换边", "換邊", "入れ替え")
CLEAR = words("CLEAR", "清除", "清除", "クリア")
REBET = words("REBET", "重复下注", "重複下注", "リベット")
DOUBLE = words("DOUBLE", "加倍", "加倍", "ダブル")

ALL_IN = words("ALL IN", "全押", "全押", "オールイン")
BUSTED = words("BUSTED", "出局", "出局", "敗退")
BIG_BET = words("BIG\nBET", "大注", "大注", "BIG\nBET")

PLACE_YOUR_BETS = words("PLACE YOUR BETS", "请下注", "請下注", "ベットしてください")
LAST_BETS = words("LAST BETS!", "即将截止", "即將截止", "まもなく締め切り")
NO_MORE_BETS = words("NO MORE BETS", "停止下注", "停止下注", "ベット終了")
NATURAL = words("NATURAL", "天牌", "天牌", "ナチュラル")
PAIR = words("PAIR", "对子", "對子", "ペア")
WIN = words("WIN", "赢", "贏", "勝ち")
ROUND = words("ROUND", "回合", "回合", "ラウンド")
FINAL_ROUND = words("FINAL ROUND", "最终回合", "最終回合", "最終ラウンド")
