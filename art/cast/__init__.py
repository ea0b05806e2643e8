"""The characters: the players' avatars in all their moods, and the dealer."""
from functools import partial

from cast import expressions
from cast.portrait import portrait
from cast.roster import AVATARS, DEALER

_MOODS = {
    0: expressions.CALM,
    1: expressions.RICH,
    2: expressions.ANGRY,
    3: expressions.CRYING,
    4: expressions.WINNING,
    5: expressions.ALL_IN,
    100: expressions.BUSTED,
}


def outputs():
    avatars = {
        f"ui/thumbnail/thumb{number:03}_emoticon_{code:03}.png": partial(portrait, character, mood)
        for number, character in AVATARS.items()
        for code, mood in _MOODS.items()
    }
    return {
        **avatars,
        "ui/common/common_dealer_not_enough_chips.png": partial(
            portrait, DEALER, expressions.ATTENTIVE, (10, 22), 1.07
        ),
        "ui/common/common_dealer_nullity.png": partial(portrait, DEALER, expressions.APOLOGETIC, (0, 34)),
    }
