"""What is written rather than drawn: the four text tables and the help, privacy and terms pages."""
from pathlib import Path

SOURCES = Path(__file__).parent


def copies(source_folder, resource_folder):
    return {f"{resource_folder}/{file.name}": file.read_bytes for file in (SOURCES / source_folder).iterdir()}


def outputs():
    return {**copies("text", "language"), **copies("pages", "pages")}
