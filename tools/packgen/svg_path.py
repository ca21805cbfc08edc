"""Traces SVG path data (M L H V C S Q T A Z, absolute and relative) on a cairo context."""

import math
import re

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}
_NUMBER = re.compile(r"-?(?:\d*\.\d+|\d+)(?:e-?\d+)?")


def _commands(data):
    for letter, rest in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        if letter in "Zz":
            yield letter, []
            continue
        numbers = [float(number) for number in _NUMBER.findall(rest)]
        count = _ARGUMENTS.get(letter.upper())
        if not count or not numbers or len(numbers) % count:
            raise ValueError(f"bad path command '{letter}{rest}'")
        for start in range(0, len(numbers), count):
            yield letter, numbers[start:start + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def trace(ctx, data):
    # Points are complex numbers here.
    here = start = control = 0j
    for letter, numbers in _commands(data):
        kind, origin = letter.upper(), here if letter.islower() else 0j
        pairs = numbers[5:] if kind == "A" else numbers
        points = [origin + complex(x, y) for x, y in zip(pairs[::2], pairs[1::2])]
        if kind == "H":
            points = [complex(origin.real + numbers[0], here.imag)]
        elif kind == "V":
            points = [complex(here.real, origin.imag + numbers[0])]
        elif kind in "ST":
            points.insert(0, 2 * here - control)
        end = points[-1] if points else start
        control = points[-2] if len(points) > 1 else end

        if kind == "M":
            ctx.move_to(end.real, end.imag)
            start = end
        elif kind == "Z":
            ctx.close_path()
        elif kind == "A":
            _arc(ctx, here, end, *numbers[:5])
        elif kind in "LHV":
            ctx.line_to(end.real, end.imag)
        else:
            if kind in "QT":
                points = [(here + 2 * control) / 3, (end + 2 * control) / 3, end]
            ctx.curve_to(*(part for point in points for part in (point.real, point.imag)))
        here = end


def _arc(ctx, start, end, rx, ry, degrees, large, sweep):
    ctx.save()
    ctx.translate((start + end).real / 2, (start + end).imag / 2)
    ctx.rotate(math.radians(degrees))
    ctx.scale(rx, ry)
    # The ellipse is now a unit circle, grown if it must be to span the chord from -half to half.
    turned = (end - start) / 2 * complex(math.cos(math.radians(degrees)), -math.sin(math.radians(degrees)))
    half = complex(turned.real / rx, turned.imag / ry)
    if half:
        radius = max(1, abs(half))
        centre = 1j * half / abs(half) * math.sqrt(radius**2 - abs(half) ** 2) * (-1 if large == sweep else 1)
        angles = [math.atan2(point.imag, point.real) for point in (-half - centre, half - centre)]
        (ctx.arc if sweep else ctx.arc_negative)(centre.real, centre.imag, radius, *angles)
    ctx.restore()
