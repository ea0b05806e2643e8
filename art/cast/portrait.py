"""Puts a character and an expression together."""
from cast import clothes, face, hair
from cast.brush import solid
from kit.materials import light_pool
from kit.picture import centred
from kit.svg import circle, clip, greyed, halo, path, place, rect

_WIDTH, _HEIGHT = 130, 150
_USUAL_RISE = 17
_HEAD_ABOVE_FRAME = 23
_NECK_Y = 36
_MOUTH_Y = 26.5

# The shoulders end on the inside of the round frame that stands behind a portrait.
_INSIDE_FRAME = circle(0, 24.5, 56)


def _body(character):
    under_chin = light_pool(0, 43, 19, 13, character.skin.dark)
    skin = solid(clothes.BARE_SHOULDERS, character.skin, 3) + clip(under_chin, path(clothes.BARE_SHOULDERS))
    return skin + character.outfit


def _head(character, expression):
    fringe = hair.front_hair(character.hairstyle, character.hair)
    fringe_shadow = halo(path(character.hairstyle.front, character.hair.base), character.skin.dark, 1.2, 0.8, dy=3)
    beard, moustache = (
        whiskers(character.hair) if whiskers else "" for whiskers in (character.beard, character.moustache)
    )
    mouth = expression.mouth or character.mouth
    return (
        face.head(character)
        + clip(expression.complexion + fringe_shadow, path(character.jaw))
        + beard
        + place(mouth(character), 0, _MOUTH_Y + (2 if moustache else 0))
        + moustache
        + face.nose(character)
        + face.eyes(character, expression.left_eye, expression.right_eye)
        + fringe
        + face.brows(character, expression.brow_lift, expression.brow_slant)
        + character.accessories
    )


def bust(character, expression):
    """Head and shoulders about the centre of the head: 130 wide, from y = -69 to y = 81."""

    def tilted(drawing):
        return place(place(drawing, 0, -_NECK_Y), 0, _NECK_Y, turn=expression.tilt)

    behind = tilted(hair.back_hair(character.hairstyle, character.hair)) + _body(character)
    figure = clip(behind, _INSIDE_FRAME + rect(-65, -70, 130, 128)) + tilted(_head(character, expression))
    if expression.pallor:
        figure = greyed(figure, expression.pallor)
    return expression.backdrop + figure + tilted(expression.marks) + expression.props(character)


def portrait(character, expression, offset=(0, _USUAL_RISE), scale=1):
    """`offset` is how far to the right of and above its frame's centre the game places the picture."""
    right, up = offset
    width, height = round(_WIDTH * scale) + 2 * right, round(_HEIGHT * scale) + 2 * (up - _USUAL_RISE)
    return centred(width, height, place(bust(character, expression), -right, up - _HEAD_ABOVE_FRAME * scale, scale))
