"""The game's colours: a high-limit room at night. A colour is a "#rrggbb" string."""
from typing import NamedTuple


def channels(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def mix(first, second, amount):
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(channels(first), channels(second)))


def lighten(colour, amount):
    return mix(colour, WHITE, amount)


def darken(colour, amount):
    return mix(colour, BLACK, amount)


class Tone(NamedTuple):
    """A material's colour in the light, on its face and in shadow."""

    light: str
    base: str
    dark: str


WHITE = "#ffffff"
BLACK = "#000000"
IVORY = "#fbf6e9"
INK = "#0a0f1e"
MIDNIGHT = "#070d1f"

NAVY = Tone("#27436f", "#14264a", "#0a142c")
STEEL = Tone("#a4c2de", "#56739a", "#273a58")
SLATE = Tone("#7d8696", "#4b5362", "#272c37")
GOLD = Tone("#fff1b8", "#e6b84e", "#8a5a14")
PEARL = Tone(WHITE, "#f3e7c4", "#9c8a5c")
SILVER = Tone("#ffffff", "#bcc6d4", "#5d6a7e")
BRONZE = Tone("#ffd2a6", "#c67c42", "#66341a")
DIAMOND = Tone("#effdff", "#7fd8f5", "#24699e")
SAPPHIRE = Tone("#7dbcff", "#1f66e0", "#0b2a78")
RUBY = Tone("#ff8a84", "#d81f35", "#6e0a1c")
JADE = Tone("#84f0b4", "#14a862", "#075233")
AMETHYST = Tone("#d3a2ff", "#8438d8", "#3a1270")
AMBER = Tone("#ffd57a", "#f28c18", "#8c3f06")
TEAL = Tone("#8ff0f0", "#10a0b0", "#064c5c")

PLAYER, BANKER, TIE = SAPPHIRE, RUBY, JADE
MEDAL_METALS = {1: GOLD, 2: SILVER, 3: BRONZE}


class Channel(NamedTuple):
    name: str
    felt: Tone
    metal: Tone


CHANNELS = (
    Channel("classic", Tone("#1c9a66", "#0c6443", "#04291e"), GOLD),
    Channel("bronze", Tone("#b8622a", "#7a3314", "#2e0f08"), BRONZE),
    Channel("silver", Tone("#5f86b4", "#335078", "#101d36"), SILVER),
    Channel("gold", Tone("#a52638", "#6a1224", "#29050e"), GOLD),
    Channel("diamond", Tone("#1789ab", "#0b5478", "#041f36"), DIAMOND),
    Channel("master", Tone("#6a38a8", "#3e1c70", "#160930"), GOLD),
)
