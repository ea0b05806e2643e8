"""The shoe's cards."""
from functools import partial

from kit.cards import card_back, card_face, card_shape
from kit.palette import BLACK
from kit.picture import centred
from kit.suits import SUITS
from kit.svg import halo, place


def card_picture(drawing):
    return centred(116, 160, halo(card_shape(0, BLACK), BLACK, 1.3, 0.7, dy=0.5), place(drawing, 0, -0.5))


def face(suit, rank):
    return card_picture(card_face(suit, rank))


def back():
    return card_picture(card_back())


def outputs():
    faces = {
        f"ui/card/card_{number}_{rank:02}.png": partial(face, suit, rank)
        for number, suit in enumerate(SUITS)
        for rank in range(1, 14)
    }
    return {"ui/card/card_back.png": back, **faces}
