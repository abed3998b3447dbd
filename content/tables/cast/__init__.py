"""Who lives in Crownlane and where: the one list that the tables, the figures and the story all draw from.

Other content areas use it with `sys.path.insert(0, "../tables"); import cast` and name `tables` in their depends.txt.
"""

from .companions import DRESSES, PETS, PRINCESS_NAME, SUITS
from .heroes import HEROES, INTRO_PARTY, STARTERS
from .kinds import Army, Element, Kind, Text
from .monsters import BOSSES, CHIEFS, ELDERS, GREAT_BOSSES, MINION, MONSTERS, natives_of
from .regions import REGIONS

EVERYONE = sorted(
    HEROES + DRESSES + PETS + SUITS + MONSTERS + CHIEFS + ELDERS + BOSSES + GREAT_BOSSES + [MINION],
    key=lambda kind: kind.index,
)
BY_KEY = {kind.key: kind for kind in EVERYONE}
