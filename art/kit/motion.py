"""The lights and movements that the animations share."""
import random

from kit.materials import light_pool, light_ring, rays, sparkle
from kit.palette import GOLD
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, WIND_UP
from kit.svg import polar

LEAVING = 0.25


def add_glint(skeleton, name, radius, parent="root", x=0, y=0):
    return skeleton.part(name, centred(2 * radius, 2 * radius, sparkle(radius)), parent, x, y, additive=True)


def add_flare(skeleton, name, radius_x, radius_y, colour, parent="root", y=0):
    picture = centred(2 * radius_x, 2 * radius_y, light_pool(0, 0, radius_x, radius_y, colour))
    return skeleton.part(name, picture, parent, y=y, additive=True)


def add_wave(skeleton, radius, colour=GOLD.base, parent="root"):
    return skeleton.part("wave", centred(2 * radius, 2 * radius, light_ring(radius, colour)), parent, additive=True)


def add_sunburst(skeleton, radius, colour=GOLD.base, parent="root"):
    picture = centred(
        2 * radius, 2 * radius, light_pool(0, 0, radius, radius, colour, 0.7), rays(radius, colour, 14, 1)
    )
    return skeleton.part("sunburst", picture, parent, additive=True)


def add_sparks(skeleton, count, radius=14, parent="root"):
    return [add_glint(skeleton, f"spark_{number}", radius, parent) for number in range(count)]


def add_glints(skeleton, parent, places):
    """Adds a glint at each (x, y, size) and returns their names."""
    return [
        add_glint(skeleton, f"glint_{number}", round(26 * size), parent, x, y)
        for number, (x, y, size) in enumerate(places)
    ]


def scatter(animation, sparks, start, reach_x, reach_y, seconds=0.7):
    """Throws sparks out from the middle, to die on an ellipse."""
    luck = random.Random(len(sparks))
    for number, spark in enumerate(sparks):
        x, y = polar(0, 0, luck.uniform(0.75, 1), 360 * (number + luck.random() * 0.6) / len(sparks))
        end = start + seconds * luck.uniform(0.75, 1)
        animation.move(spark, (start, x * reach_x * 0.3, y * reach_y * 0.3), (end, x * reach_x, y * reach_y, OUT))
        animation.scale(spark, (start, 0), (start + 0.12, luck.uniform(0.7, 1.2), OUT), (end, 0, IN))
        animation.turn(spark, (start, 0), (end, luck.choice((-100, 100))))


def twinkle(animation, glint, start, seconds=0.5):
    animation.scale(glint, (start, 0), (start + seconds * 0.4, 1, OUT), (start + seconds, 0, IN))
    animation.turn(glint, (start, 0), (start + seconds, -90))


def twinkle_in_turn(animation, glints, start, end, length=0.5):
    for number, glint in enumerate(glints):
        twinkle(animation, glint, start + (end - start - length) * number / (len(glints) - 1), length)


def ripple(animation, wave, start, seconds=0.5):
    animation.scale(wave, (start, 0.3), (start + seconds, 1, OUT))
    animation.fade(wave, (start, 0), (start + 0.04, 1), (start + seconds, 0, SMOOTH))


def flash(animation, light, start, seconds=0.5):
    animation.fade(light, (start, 0), (start + 0.06, 1), (start + seconds, 0, OUT))


def shine_behind(animation, sunburst, start, end):
    animation.spin(sunburst, start, end, -45 * (end - start))
    animation.scale(sunburst, (start, 0.2), (start + 0.35, 1, OUT), (end - 0.3, 1), (end, 0.6, IN))
    animation.fade(sunburst, (start, 0), (start + 0.15, 1), (end - 0.3, 1), (end, 0))


def breathe(animation, bone, seconds, swell=1.05):
    """One seamless cycle of a loop."""
    animation.scale(bone, (0, 1), (seconds / 2, swell, SMOOTH), (seconds, 1, SMOOTH))


def pop(animation, bone, start, end):
    """Springs up from nothing, and is gone again at `end`."""
    animation.scale(bone, (start, 0), (start + 0.35, 1, OVERSHOOT), (end - LEAVING, 1.04), (end, 0, WIND_UP))


def stamp(animation, part, start, end=None):
    """Falls onto the table from above and lands 0.18 s later; with an `end` it fades away by then."""
    landed = start + 0.18
    animation.scale(part, (start, 1.9), (landed, 0.92, IN), (landed + 0.18, 1, OVERSHOOT))
    animation.fade(part, (start, 0), (landed - 0.04, 1), *([(end - LEAVING, 1), (end, 0)] if end else []))
    return landed
