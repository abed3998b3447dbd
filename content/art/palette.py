"""The game's one palette, and the colour arithmetic that derives lights and shades from it."""

INK = "#2b1d2e"
WHITE = "#ffffff"
CREAM = "#fff6dc"
PARCHMENT = "#f6e4b8"
NIGHT = "#1d2552"
NAVY = "#2e3c7c"
GOLD = "#ffc53d"
BRONZE = "#c9803d"
SILVER = "#d3deec"
STEEL = "#8e9fba"
IRON = "#5a6380"
WOOD = "#b0703c"
BARK = "#744630"
STONE = "#aaa7b8"
SKIN = "#ffd5b0"
RED = "#ea4a4a"
RUBY = "#f2356d"
ORANGE = "#ff8f2e"
YELLOW = "#ffe35c"
GREEN = "#62c64a"
TEAL = "#2fc7b4"
SKY = "#6fd2ff"
BLUE = "#3d8bf0"
PURPLE = "#9a5be0"
PINK = "#ff8fc0"

GRADES = ("#a5836a", "#4fb844", "#3d8bf0", "#ff8f2e", "#b04fd6", "#d92f4f", "#22c6dc", "#ffc21f", "#f052f0", "#ff4f24",
          "#ff7a5c")
TIERS = ("#c08a5c", GREEN, BLUE, ORANGE, PURPLE, RUBY)
ELEMENTS = {"water": "#3aa5ff", "fire": "#ff6238", "wind": "#4fd27a", "light": "#ffd84a", "dark": "#9a5be0",
            "earth": "#c98f4e"}


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def light(colour, amount=0.35):
    """Lights lean warm, as in sunshine."""
    return mix(colour, "#fffdf0", amount)


def shade(colour, amount=0.28):
    """Shades lean to plum rather than black, which keeps yellows from turning muddy."""
    red, _, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return mix(colour, "#7a1f2a" if red > blue + 90 else "#241a5a", amount)
