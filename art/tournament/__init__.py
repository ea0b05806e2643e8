"""A tournament from the wait for players to the winner's crown."""
from tournament import figures, reel, result, status


def outputs():
    return figures.outputs() | reel.outputs() | result.outputs() | status.outputs()
