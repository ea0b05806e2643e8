"""Everything away from the table: the splash, the lobby, its popups and the tutorial."""
from menus import controls, forms, frames, lobby, rankings, rewards, scenery, shop, tutorial

FAMILIES = (frames, scenery, lobby, controls, rewards, shop, forms, rankings, tutorial)


def outputs():
    return {path: maker for family in FAMILIES for path, maker in family.outputs().items()}
