#!/usr/bin/env python3
"""Renders the game's sound into DATA_DIR/sound, every piece at the same loudness.

    music/<name>.abc     -> <name>.ogg, a seamless loop
    jingles/<name>.abc   -> <name>.wav, played once
    effects.toml         -> <name>.wav, synthesised

Scores are in ABC notation, played by abc2midi and FluidSynth; SoX does the rest. A loop's length is read off its
first voice, so write that out without repeat signs. Only the pieces whose source has changed are rendered again.
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import tomllib
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from pathlib import Path
from typing import Callable, NamedTuple

SOURCE_DIR = Path(__file__).resolve().parent
SOUND_FONT = Path(os.environ.get("CROWNLANE_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))
SAMPLE_RATE = 44100
FLOAT_SAMPLES = ("-e", "floating-point", "-b", "32")

# Levels in decibels below full scale.
MUSIC_LEVEL = -21  # the average over the whole piece
EFFECT_LEVEL = -12  # the average over the loudest 50 ms
PEAK_CEILING = -1.5  # leaves room for the overshoot of Vorbis and of resampling


class SoundError(Exception):
    pass


class Piece(NamedTuple):
    file_name: str
    source: str | dict  # a score, or a table of effects.toml
    render: Callable  # (source, scratch folder, output file)


class Levels(NamedTuple):
    peak: float
    average: float
    loudest: float


def run(*command):
    """Returns all that the command printed."""
    try:
        result = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {result.stdout}")
    return result.stdout


def sox(*arguments):
    printed = run("sox", "-R", *arguments)  # -R seeds the noise, so that every build gives the same files
    if "clipped" in printed:
        raise SoundError(printed)
    return printed


def measure(path):
    # The padding lets the 50 ms window pass over the whole of a sound that is shorter than its settling time.
    whole = sox(path, "-n", "stats")
    padded = sox(path, "-n", "pad", "0.3", "0.3", "stats")

    def level(report, row):
        return float(re.search(rf"^{row} dB\s+(\S+)", report, re.M)[1])

    return Levels(level(whole, "Pk lev"), level(whole, "RMS lev"), level(padded, "RMS Pk"))


def loop_seconds(score):
    meter = Fraction(re.search(r"^M:(.+)", score, re.M)[1])
    beat, beats_a_minute = re.search(r"^Q:(.+)=(\d+)", score, re.M).groups()
    bars = re.split(r"^V:.*", score, flags=re.M)[1].count("|")
    return float(bars * meter / Fraction(beat) * 60 / int(beats_a_minute))


def perform(score, scratch):
    """Plays a score into a sound file, its last echoes included."""
    if not SOUND_FONT.exists():
        raise SoundError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm, or set CROWNLANE_SOUND_FONT")
    abc, midi, played = scratch / "score.abc", scratch / "score.mid", scratch / "played.wav"
    abc.write_text(score, encoding="utf-8")
    printed = run("abc2midi", abc, "-o", midi)
    if re.search("Error|Warning", printed):  # such as a bar of the wrong length, which abc2midi plays regardless
        raise SoundError(printed)
    run("fluidsynth", "-niq", "-r", SAMPLE_RATE, "-O", "float", "-F", played, "-o", "synth.dynamic-sample-loading=1",
        "-o", "synth.reverb.room-size=0.55", "-o", "synth.chorus.active=0", SOUND_FONT, midi)
    return played


def render_music(score, scratch, output):
    played = perform(score, scratch)
    length = f"{round(loop_seconds(score) * SAMPLE_RATE)}s"
    echoes, loop = scratch / "echoes.wav", scratch / "loop.wav"
    # What rings on past the last bar is laid over the first, so the end flows into the start.
    sox(played, echoes, "trim", length)
    sox("-m", played, echoes, loop, "trim", "0", length)
    levels = measure(loop)
    sox(loop, "-C", "3", output, "gain", min(MUSIC_LEVEL - levels.average, PEAK_CEILING - levels.peak))


def write_effect(mixed, output, softer=0):
    levels = measure(mixed)
    sox(mixed, "-b", "16", output, "gain", min(EFFECT_LEVEL - softer - levels.loudest, PEAK_CEILING - levels.peak))


def render_jingle(score, scratch, output):
    trimmed = scratch / "trimmed.wav"
    trim_tail = "reverse silence 1 0.01 -52d fade t 0.1 reverse".split()
    sox(perform(score, scratch), trimmed, "gain", "-n", "-6", *trim_tail)
    write_effect(trimmed, output)


def render_effect(effect, scratch, output):
    layers = [scratch / f"layer{number}.wav" for number in range(len(effect["layers"]))]
    for layer, chain in zip(layers, effect["layers"]):
        synth, seconds, wave, *rest = chain.split()
        pitch = [] if wave.endswith("noise") else [rest.pop(0)]
        # Oscillators start at full scale, which leaves a filter no room.
        sox("-r", SAMPLE_RATE, "-n", *FLOAT_SAMPLES, layer, synth, seconds, wave, *pitch, "gain", "-9", *rest)
    mixed = scratch / "mixed.wav"
    sox(*(["-m"] if len(layers) > 1 else []), *layers, mixed)
    write_effect(mixed, output, effect.get("softer", 0))


def list_pieces():
    def scores(folder, suffix, render):
        paths = sorted((SOURCE_DIR / folder).glob("*.abc"))
        return [Piece(path.stem + suffix, path.read_text(encoding="utf-8"), render) for path in paths]

    effects = tomllib.loads((SOURCE_DIR / "effects.toml").read_text(encoding="utf-8"))
    return (
        scores("music", ".ogg", render_music)
        + scores("jingles", ".wav", render_jingle)
        + [Piece(f"{name}.wav", effect, render_effect) for name, effect in effects.items()]
    )


def fingerprint(piece):
    return hashlib.sha256(Path(__file__).read_bytes() + repr((piece.source, SOUND_FONT)).encode()).hexdigest()


def build_piece(piece, folder):
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        try:
            piece.render(piece.source, scratch, scratch / piece.file_name)
        except SoundError as error:
            raise SoundError(f"{piece.file_name}: {error}") from None
        shutil.move(scratch / piece.file_name, folder / piece.file_name)


def build(folder):
    folder.mkdir(parents=True, exist_ok=True)
    record = folder / ".fingerprints.json"
    built = json.loads(record.read_text()) if record.exists() else {}
    pieces = list_pieces()
    wanted = {piece.file_name: fingerprint(piece) for piece in pieces}
    for path in folder.iterdir():
        if path != record and (path.name not in wanted or built.get(path.name) != wanted[path.name]):
            path.unlink()
    # Whatever the folder holds from here on is current, even if the build is cut short.
    record.write_text(json.dumps(wanted, indent=1))
    missing = [piece for piece in pieces if not (folder / piece.file_name).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda piece: build_piece(piece, folder), missing))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: build.py DATA_DIR")
    try:
        build(Path(sys.argv[1]) / "sound")
    except SoundError as error:
        sys.exit(f"error: content/sound: {error}")
