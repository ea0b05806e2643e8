"""Who sits at the tables: the eighteen avatars, by the number in their thumbnail id, and the dealer."""
from typing import Callable, NamedTuple

from cast import accessories as wear
from cast import clothes, face, hair
from cast.brush import tone_of
from kit.palette import AMETHYST, DIAMOND, GOLD, JADE, RUBY, SAPPHIRE, SILVER, Tone


class Character(NamedTuple):
    jaw: str
    skin: Tone
    eyes: Tone
    hair: Tone
    hairstyle: hair.Hairstyle
    outfit: str
    accessories: str = ""
    lips: Tone = None  # lipstick, which comes with lashes and finer brows
    beard: Callable = None
    moustache: Callable = None
    mouth: Callable = face.smile
    eye_height: float = 1
    nose: float = 1


PORCELAIN = Tone("#fff3e8", "#ffdfc9", "#dc9c88")
PEACH = Tone("#ffe8d0", "#fccba4", "#cf8666")
HONEY = Tone("#fde0b4", "#efbd88", "#b97a4c")
TAN = Tone("#efbf90", "#d69a66", "#985a38")
UMBER = Tone("#cf9668", "#ab6c42", "#6c3a24")
EBONY = Tone("#ad7550", "#855034", "#4c281c")

RAVEN = Tone("#6d7399", "#2b2a3f", "#14121f")
CHESTNUT = Tone("#bd8450", "#74421f", "#3f2012")
COCOA = Tone("#7d5548", "#3f2622", "#1f1012")
BLONDE = Tone("#fff4bd", "#f4c753", "#b87a26")
GINGER = Tone("#ffb066", "#e0601f", "#8f2c12")
SNOW = Tone("#ffffff", "#e6e7ef", "#9a9cb4")
LILAC = Tone("#ffffff", "#d3c8e8", "#8c7cae")
CANDY = Tone("#ffc4e2", "#f566ac", "#a52a74")
TEAL = Tone("#a6fbf0", "#25bdc2", "#11667e")

BROWN_EYES, BLUE_EYES, GREEN_EYES = tone_of("#8a4c20"), tone_of("#2f8fe8"), tone_of("#2fa860")
SCARLET, ROSE, PLUM = tone_of("#d8203c"), tone_of("#e8627a"), tone_of("#a82c5a")
CHARCOAL, CREAM, MIDNIGHT_BLUE = tone_of("#2c2d3e"), tone_of("#f3e9d4"), tone_of("#1d2f66")
SUNFLOWER, ORANGE, EMERALD, VIOLET = tone_of("#f8bc1c"), tone_of("#f2751f"), tone_of("#12935f"), tone_of("#7a3cc8")
LEATHER, WINE, SMOKE = tone_of("#a8692f"), tone_of("#8e1830"), tone_of("#666d82")

AVATARS = {
    1: Character(
        face.OVAL,
        PEACH,
        BLUE_EYES,
        CHESTNUT,
        hair.QUIFF,
        clothes.suit(CHARCOAL, clothes.bow_tie(SCARLET)),
        mouth=face.smirk,
        eye_height=0.9,
    ),
    2: Character(
        face.HEART,
        PORCELAIN,
        BLUE_EYES,
        BLONDE,
        hair.WAVES,
        clothes.gown(SCARLET) + clothes.beads(),
        wear.beauty_spot(),
        lips=SCARLET,
        nose=0.8,
    ),
    3: Character(
        face.SQUARE,
        EBONY,
        BROWN_EYES,
        RAVEN,
        hair.FLAT_TOP,
        clothes.open_jacket(CREAM, VIOLET) + clothes.beads(GOLD, 18),
        wear.aviators("#ff9a2e") + wear.ear_stud(),
        beard=hair.goatee,
        moustache=hair.pencil_moustache,
        mouth=face.beam,
        eye_height=0.85,
        nose=1.35,
    ),
    4: Character(
        face.HEART,
        PORCELAIN,
        BROWN_EYES,
        RAVEN,
        hair.BUNS,
        clothes.mandarin(SCARLET),
        wear.flower(29, -34, RUBY) + wear.flower(-29, -34, RUBY),
        lips=ROSE,
        nose=0.7,
    ),
    5: Character(
        face.ROUND,
        PEACH,
        GREEN_EYES,
        SNOW,
        hair.FRINGE_OF_AGE,
        clothes.suit(WINE, clothes.necktie(GOLD)),
        wear.wrinkles() + wear.monocle() + wear.top_hat(CHARCOAL, SCARLET),
        moustache=hair.handlebar,
        eye_height=0.8,
        nose=1.4,
    ),
    6: Character(
        face.OVAL,
        UMBER,
        BROWN_EYES,
        COCOA,
        hair.AFRO,
        clothes.gown(SUNFLOWER),
        wear.headband(SUNFLOWER) + wear.hoops(),
        lips=PLUM,
        mouth=face.beam,
        nose=1.05,
    ),
    7: Character(
        face.SQUARE,
        TAN,
        GREEN_EYES,
        CHESTNUT,
        hair.SHORT,
        clothes.waistcoat(LEATHER, clothes.neckerchief(SCARLET), tone_of("#6fa0d0")),
        wear.cowboy_hat(LEATHER),
        beard=hair.stubble,
        mouth=face.smirk,
        eye_height=0.7,
        nose=1.2,
    ),
    8: Character(
        face.HEART,
        PEACH,
        AMETHYST,
        CANDY,
        hair.BOB,
        clothes.hoodie(VIOLET),
        wear.headphones(TEAL),
        lips=ROSE,
        mouth=face.beam,
        eye_height=1.1,
        nose=0.7,
    ),
    9: Character(
        face.LEAN,
        HONEY,
        BROWN_EYES,
        SNOW,
        hair.FRINGE_OF_AGE,
        clothes.mandarin(EMERALD),
        wear.wrinkles(),
        beard=hair.long_beard,
        moustache=hair.drooping_moustache,
        eye_height=0.6,
        nose=1.15,
    ),
    11: Character(
        face.ROUND,
        PEACH,
        BLUE_EYES,
        GINGER,
        hair.SHORT,
        clothes.suit(MIDNIGHT_BLUE, clothes.necktie(CHARCOAL)) + clothes.epaulettes(),
        wear.captains_cap(),
        beard=hair.full_beard,
        moustache=hair.handlebar,
        mouth=face.beam,
        eye_height=0.8,
        nose=1.35,
    ),
    12: Character(
        face.OVAL,
        PORCELAIN,
        GREEN_EYES,
        GINGER,
        hair.PONYTAIL,
        clothes.open_jacket(EMERALD, CREAM),
        wear.freckles() + wear.drop_earrings(JADE),
        lips=ROSE,
        mouth=face.smirk,
        eye_height=1.05,
        nose=0.8,
    ),
    13: Character(
        face.HEART,
        HONEY,
        BROWN_EYES,
        TEAL,
        hair.SPIKES,
        clothes.hoodie(ORANGE),
        wear.ear_stud(),
        mouth=face.beam,
        nose=0.9,
    ),
    14: Character(
        face.ROUND,
        PORCELAIN,
        BLUE_EYES,
        LILAC,
        hair.PERM,
        clothes.gown(PLUM) + clothes.fur_stole(CREAM) + clothes.beads(),
        wear.wrinkles() + wear.cat_eye_glasses(PLUM.base) + wear.drop_earrings(SILVER),
        lips=PLUM,
        eye_height=0.85,
    ),
    15: Character(
        face.OVAL,
        UMBER,
        BROWN_EYES,
        RAVEN,
        hair.SHORT,
        clothes.mandarin(CREAM),
        wear.turban(ORANGE),
        beard=hair.full_beard,
        moustache=hair.handlebar,
        mouth=face.beam,
        eye_height=0.9,
        nose=1.2,
    ),
    16: Character(
        face.HEART,
        TAN,
        GREEN_EYES,
        COCOA,
        hair.LONG,
        clothes.gown(VIOLET) + clothes.beads(DIAMOND),
        wear.tiara(),
        lips=SCARLET,
        nose=0.85,
    ),
    17: Character(
        face.LEAN,
        HONEY,
        BROWN_EYES,
        RAVEN,
        hair.SHORT,
        clothes.suit(SMOKE, clothes.necktie(CREAM), CHARCOAL),
        wear.fedora(SMOKE, WINE),
        moustache=hair.pencil_moustache,
        mouth=face.smirk,
        eye_height=0.65,
        nose=1.1,
    ),
    18: Character(
        face.OVAL,
        PORCELAIN,
        BROWN_EYES,
        RAVEN,
        hair.UPDO,
        clothes.kimono(ROSE, WINE),
        wear.hair_pins() + wear.flower(33, -30, CANDY) + wear.flower(41, -15, SNOW),
        lips=SCARLET,
        eye_height=0.85,
        nose=0.75,
    ),
    19: Character(
        face.HEART,
        PEACH,
        BROWN_EYES,
        CHESTNUT,
        hair.PLAITS,
        clothes.striped_jersey(SAPPHIRE),
        wear.round_glasses(CHARCOAL.base) + wear.beret(SCARLET),
        lips=ROSE,
        eye_height=1.1,
        nose=0.8,
    ),
}

DEALER = Character(
    face.HEART,
    PEACH,
    BROWN_EYES,
    COCOA,
    hair.CHIGNON,
    clothes.waistcoat(WINE, clothes.bow_tie(CHARCOAL)),
    wear.drop_earrings(GOLD),
    lips=SCARLET,
    nose=0.8,
)
