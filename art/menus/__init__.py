"""Everything away from the table: the splash, the lobby, its popups and the tutorial."""
from menus import forms, frames, rankings, shop

FAMILIES = (frames, shop, forms, rankings)


def outputs():
    return {path: maker for family in FAMILIES for path, maker in family.outputs().items()}
