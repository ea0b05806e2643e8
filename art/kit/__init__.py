"""The drawing kit that every family of art shares. See art/README.md for a tour."""
