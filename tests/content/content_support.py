"""What the checks of the content share."""

import importlib.util
import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
BUILT_DATA = Path(os.environ.get("CROWNLANE_DATA", ROOT / "build" / "data"))


def load_builder(area):
    """Imports content/<area>/build.py, under a name of its own since every area has one."""
    location = importlib.util.spec_from_file_location(f"{area}_build", CONTENT / area / "build.py")
    module = importlib.util.module_from_spec(location)
    location.loader.exec_module(module)
    return module
