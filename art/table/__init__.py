"""Everything on the Baccarat table, one module to a family."""
import importlib
import pkgutil


def outputs():
    families = (importlib.import_module(f"{__name__}.{module.name}") for module in pkgutil.iter_modules(__path__))
    return {path: maker for family in families for path, maker in getattr(family, "outputs", dict)().items()}
