"""The two tournament items: their slots, the ring on a player who uses one, and the moment they pay."""
from functools import partial

from icons import double_item, gold, icon, insurance_item
from kit import motion
from kit.materials import light_ring, sparkle
from kit.palette import AMETHYST, BLACK, JADE, WHITE
from kit.picture import centred
from kit.skeleton import OUT, OVERSHOOT, SMOOTH, Skeleton, skeleton_path
from kit.svg import arc, around, greyed, line, linear, mask, place, rect, shadow
from kit.widgets import medallion

ITEMS = {1: (double_item, AMETHYST), 2: (insurance_item, JADE)}


def orbit(radius, tone):
    """A ring of light with three comets on it."""
    comet = "".join(line(arc(0, 0, radius, -length, 0), WHITE, 3.5, opacity=0.25) for length in (12, 26, 42, 60))
    size = 2 * radius + 28
    return centred(
        size,
        size,
        light_ring(radius + 9, tone.light, 18 / (radius + 9)),
        around(comet + place(sparkle(12), 0, -radius), 3),
    )


def price_tag():
    plus = medallion(12, JADE, rim=1.5) + line("M-5.5 0H5.5M0-5.5V5.5", WHITE, 3)
    return centred(64, 40, shadow(place(gold(14), -9, 0) + place(plus, 11, 0), 1.5, 1.5))


def slot(draw, tone):
    skeleton = Skeleton()
    flare = motion.add_flare(skeleton, "flare", 50, 50, tone.light)
    ring = skeleton.part("ring", orbit(44, tone), additive=True)
    emblem = skeleton.part("emblem", {"bright": icon(draw, 80), "spent": icon(lambda radius: greyed(draw(radius)), 80)})
    tag = skeleton.part("tag", price_tag(), x=16, y=-31)
    glint = motion.add_glint(skeleton, "glint", 14, x=-18, y=22)

    enable = skeleton.animation("enable").scale(emblem, (0, 0.85), (0.3, 1, OVERSHOOT))
    motion.twinkle(enable, glint, 0.1)
    skeleton.animation("disable").swap(emblem, (0, "spent")).fade(emblem, (0, 0.6), (0.2, 0.42)).scale(
        emblem, (0, 1), (0.2, 0.92, OUT)
    )
    select = (
        skeleton.animation("select").spin(ring, 0, 1, -120).fade(flare, (0, 0.6), (0.5, 1, SMOOTH), (1, 0.6, SMOOTH))
    )
    motion.breathe(select, emblem, 1, 1.1)
    skeleton.animation("buy").fade(emblem, (0, 1, "#9aa0b4")).scale(emblem, (0, 0.92)).scale(
        tag, (0, 0.5), (0.3, 1, OVERSHOOT)
    )
    return skeleton


def item_circle():
    """A halo that opens at the top to leave the face clear, with the item at its shoulder."""

    def halo(tone):
        return centred(
            152,
            152,
            mask(light_ring(74, tone.light, 0.3), rect(-76, -40, 152, 116, 0, linear(BLACK, WHITE, WHITE, WHITE))),
        )

    skeleton = Skeleton()
    ring = skeleton.part("ring", {number: halo(tone) for number, (_, tone) in ITEMS.items()}, additive=True)
    emblem = skeleton.part("emblem", {number: icon(draw, 54) for number, (draw, _) in ITEMS.items()}, x=-48, y=46)
    glints = [
        motion.add_glint(skeleton, f"glint_{y}", 14, x=x, y=y) for x, y in ((-59, -8), (57, 18), (-30, 60), (53, -28))
    ]
    for number in ITEMS:
        loop = skeleton.animation(f"item_{number}").swap(ring, (0, number)).swap(emblem, (0, number))
        motion.breathe(loop.fade(ring, (0, 0.5), (0.7, 1, SMOOTH), (1.4, 0.5, SMOOTH)), emblem, 1.4, 1.12)
        for order, glint in enumerate(glints):
            motion.twinkle(loop, glint, order * 0.3)
    return skeleton


def item_use():
    end = 1.9
    skeleton = Skeleton()
    sunburst = motion.add_sunburst(skeleton, 190)
    wave = motion.add_wave(skeleton, 170)
    emblem = skeleton.part("emblem", {number: icon(draw, 220) for number, (draw, _) in ITEMS.items()})
    sparks = motion.add_sparks(skeleton, 14, 18)
    for name, number in (("x2", 1), ("75", 2)):
        use = skeleton.animation(name).swap(emblem, (0, number))
        motion.pop(use, emblem, 0, end)
        use.turn(emblem, (0, 40), (0.4, 0, OVERSHOOT))
        motion.shine_behind(use, sunburst, 0.1, end)
        motion.ripple(use, wave, 0.15, 0.6)
        motion.scatter(use, sparks, 0.15, 220, 220, 1.1)
    return skeleton


def outputs():
    return {
        skeleton_path("item_circle"): item_circle,
        skeleton_path("item_use"): item_use,
        **{skeleton_path(f"item_{number}"): partial(slot, *item) for number, item in ITEMS.items()},
    }
