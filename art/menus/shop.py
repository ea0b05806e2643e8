"""The shop's ribbons and product cells. The game writes amounts and prices over them."""
from functools import partial

from kit.lettering import SANS, in_every_language, text, title, words
from kit.materials import glint, light_pool, metal, rays
from kit.ornaments import ribbon
from kit.palette import AMBER, AMETHYST, BLACK, GOLD, INK, JADE, NAVY, RUBY, SAPPHIRE, Tone, darken
from kit.picture import Picture, centred
from kit.svg import clip, line, linear, mirrored, place, radial, rect, shadow
from kit.widgets import button_face, inset, well
from menus.treasure import CHIPS, COINS, barrel, bucket, mountain, pouch, stacks, tumbling, wagon

PACK_SIZE = (176, 196)
ITEM_SIZE = (266, 136)
GOLD_SHELF = Tone("#4f9bff", "#1646a8", "#0a1a48")
CHIP_SHELF = Tone("#e8506a", "#8c1430", "#36061a")
ITEM_SHELF = Tone("#a566f0", "#50208f", "#200a45")

RIBBONS = {
    "gold": (SAPPHIRE, words("GOLD", "金币", "金幣", "ゴールド")),
    "chip": (RUBY, words("CHIPS", "筹码", "籌碼", "チップ")),
    "item": (AMETHYST, words("ITEMS", "道具", "道具", "アイテム")),
}


def heading(name, language):
    tone, phrase = RIBBONS[name]
    rules = mirrored(rect(176, 4, 98, 2, 0, linear((0, GOLD.base), (1, GOLD.base, 0), end=(1, 0))))
    return centred(
        552,
        72,
        rules,
        place(ribbon(290, 42, tone), 0, -4),
        mirrored(glint(118, -4, 9)),
        title(phrase[language], 0, -4, 29, face=SANS, language=language, spacing=4, fit=190),
    )


def cell(size, shelf, display, price_key):
    """A lit case in a gold frame, with the key that carries the price along its foot."""
    box = (1, 1, size[0] - 2, size[1] - 2, 16)
    inside = inset(*box, 3)
    lit = rect(*inside, radial(*shelf, centre=(0.5, 0.45), radius=0.72))
    return Picture(
        *size,
        rect(*box, metal(), stroke=INK)
        + lit
        + clip(display, rect(*inside))
        + rect(*inside, stroke=darken(shelf.dark, 0.4))
        + shadow(button_face(*price_key, 13, JADE), 2, 2),
    )


def pack(shelf, goods, richness):
    """The richer the pack, the brighter its burst and the more it glints."""
    glints = ((130, 62, 11), (40, 84, 8), (150, 100, 7), (104, 48, 6), (22, 60, 6), (156, 30, 8))
    burst = place(rays(125, GOLD.light, 14, 0.2 + 0.09 * richness), 88, 98) + light_pool(
        88, 94, 84, 66, AMBER.light, 0.2 + 0.1 * richness
    )
    shade = rect(0, 0, PACK_SIZE[0], 58, 0, linear((0, BLACK, 0.5), (1, BLACK, 0)))
    display = burst + shade + place(goods(), 88, 131, 0.9) + "".join(glint(*each) for each in glints[:richness])
    return cell(PACK_SIZE, shelf, display, (14, 136, 148, 44))


def fistful():
    return stacks(21, (-16, -14, 8, GOLD), (22, -10, 5, GOLD), (-36, -2, 2, GOLD)) + place(
        tumbling(19, GOLD, 0.95), 4, -16, turn=-12
    )


def beside_stacks(holder, hoard):
    """A container between loose stacks of what it holds."""
    return holder(hoard) + stacks(14, (-52, 0, 4, hoard[0]), (54, -4, 6, hoard[1 % len(hoard)]), (42, 4, 2, hoard[-1]))


def item_cell():
    display = (
        place(rays(110, GOLD.light, 14, 0.55), 73, 45)
        + light_pool(73, 45, 56, 48, AMBER.light, 0.6)
        + well(152, 28, 90, 36, 18, NAVY)
        + line("M128 40l12 12m0-12l-12 12", GOLD.light, 3.5)
    )
    return cell(ITEM_SIZE, ITEM_SHELF, display, (56, 76, 154, 44))


def dollar_sign():
    return centred(24, 32, text("$", 0, 0, 25, GOLD.light, BLACK, 2))


def outputs():
    gold_packs = (
        fistful,
        partial(beside_stacks, partial(pouch, cloth=RUBY), COINS),
        partial(beside_stacks, bucket, COINS),
        partial(beside_stacks, barrel, COINS),
        partial(wagon, COINS),
        mountain,
    )
    chip_packs = (
        partial(beside_stacks, partial(pouch, cloth=SAPPHIRE), CHIPS),
        partial(beside_stacks, bucket, CHIPS),
        partial(wagon, CHIPS),
    )
    made = {"ui/shop/shop_bg_small_item.png": item_cell, "ui/shop/shop_icon_usd.png": dollar_sign}
    for number, goods in enumerate(gold_packs, 1):
        made[f"ui/shop/shop_bg_small_gold_{number}.png"] = partial(pack, GOLD_SHELF, goods, number)
    for number, goods in enumerate(chip_packs, 1):
        made[f"ui/shop/shop_bg_small_chip_{number}.png"] = partial(pack, CHIP_SHELF, goods, 2 * number - 1)
    for name in RIBBONS:
        made |= in_every_language(f"ui/shop/shop_bg_ribbon_{name}@.png", heading, name)
    return made
