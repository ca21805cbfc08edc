"""Plays the tunes of content/world/music.yaml on a few simple instruments and encodes them with lame."""

import array
import functools
import math
import re
import subprocess

from packgen.jobs import Job

_RATE = 22050
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# The strengths of the harmonics, the seconds to full strength, and how fast a held note fades.
_INSTRUMENTS = {
    "flute": ((1, 0.25, 0.1), 0.05, 0.7),
    "horn": ((1, 0.55, 0.35, 0.18, 0.08), 0.02, 1.6),
    "harp": ((1, 0.4, 0.18, 0.06), 0.004, 4.5),
    "bass": ((1, 0.5, 0.15), 0.01, 1.8),
}
_RELEASE = 0.14
_ARPEGGIO = (0, 1, 2, 1, 0, 1, 2, 1)
_DRUM_BEATS = {0: 1, 2: 0.5, 3: 0.6, 4: 1, 6: 0.5, 7: 0.35}


def jobs(content):
    tunes = content.load("world/music.yaml")
    for path, tune in tunes.items():
        if tune["lead"] not in _INSTRUMENTS:
            raise tune.error(f"the lead is one of {', '.join(_INSTRUMENTS)}", "lead")
        for bar in tune["bars"]:
            if not re.fullmatch(r"([A-G]#?\d ){3}\|( ([A-G]#?\d|-|\.)){8}", bar):
                raise tune.error(f"'{bar}' is not three notes, a bar line and eight eighths", "bars")
        yield Job(_tune_file, path, tune, where=tune.where)


@functools.cache
def _note(instrument, name, seconds):
    harmonics, attack, decay = _INSTRUMENTS[instrument]
    key = _SEMITONES[name[0]] + ("#" in name) + 12 * int(name[-1])
    pace = math.tau * 440 * 2 ** ((key - 57) / 12)
    samples = []
    for t in (index / _RATE for index in range(int((seconds + _RELEASE) * _RATE))):
        phase = pace * t + min(t, 0.5) * math.sin(t * 32)
        level = min(t / attack, 1, (seconds + _RELEASE - t) / _RELEASE) * math.exp(-decay * t)
        samples.append(level * sum(share * math.sin(phase * n) for n, share in enumerate(harmonics, 1)))
    return samples


@functools.cache
def _drum():
    times = (index / _RATE for index in range(_RATE // 4))
    return [math.sin(math.tau * (70 * t - 4 * math.exp(-30 * t) + 4)) * math.exp(-20 * t) for t in times]


def _sounds(tune, eighth):
    """Yields (the eighth it starts on, loudness, samples)."""
    for number, bar in enumerate(tune["bars"]):
        chord, melody = (part.split() for part in bar.split("|"))
        for step, name in enumerate(melody):
            start = number * 8 + step
            yield start, 0.3, _note("harp", chord[_ARPEGGIO[step]], eighth * 2)
            if step % 4 == 0:
                yield start, 0.35, _note("bass", chord[0], eighth * 3.5)
            if tune["drums"] and step in _DRUM_BEATS:
                yield start, 0.8 * _DRUM_BEATS[step], _drum()
            if name not in "-.":
                length = next((n for n, later in enumerate(melody[step + 1:], 1) if later != "-"), 8 - step)
                yield start, 0.55, _note(tune["lead"], name, eighth * length * 0.92)


def _tune_file(path, tune):
    eighth = 30 / tune["tempo"]
    dry = [0.0] * round(len(tune["bars"]) * 8 * eighth * _RATE)
    # Tails and echoes wrap round to the start, so the loop has no break in it.
    for start, loudness, samples in _sounds(tune, eighth):
        for index, sample in enumerate(samples, round(start * eighth * _RATE) - len(dry)):
            dry[index] += loudness * sample
    echo = round(1.5 * eighth * _RATE)
    wet = [sample + 0.25 * dry[index - echo] + 0.1 * dry[index - 2 * echo] for index, sample in enumerate(dry)]
    gain = 22000 / max(map(abs, wet))
    pcm = array.array("h", (round(sample * gain) for sample in wet))
    command = ["lame", "--quiet", "-r", "-s", str(_RATE / 1000), "-m", "m", "-b", "64", "-", "-"]
    return {path: subprocess.run(command, input=pcm.tobytes(), capture_output=True, check=True).stdout}
