"""Lays the art of a built pack out on pages, to be looked over."""

import math
import re

from PIL import Image, ImageDraw, ImageFont

from packgen.builders.files import FONT
from packgen.figures.playback import pose_strip
from packgen.sheet import read_frames

_PAGE = (1600, 1200)
_GAP = 8
_CAPTION = 14


def _art(pack, pattern):
    """Yields (name, image) for the loose pictures, posed figures and frames whose path, or "sheet/frame", matches."""
    for file in sorted([*pack.rglob("*.png"), *pack.rglob("*.jpg")]):
        path = file.relative_to(pack).as_posix()
        if file.with_suffix(".scml").is_file():
            if re.search(pattern, path):
                yield file.stem, pose_strip(file.with_suffix(".scml"))
            continue
        plist = file.with_suffix(".plist")
        frames = read_frames(plist) if plist.is_file() else {}
        with Image.open(file) as image:
            if not frames and re.search(pattern, path):
                yield file.stem, image.convert("RGBA")
            for name, (x, y, w, h) in frames.items():
                if re.search(pattern, f"{path}/{name}"):
                    yield name.removesuffix(".png"), image.crop((x, y, x + w, y + h))


def write_contact_sheets(pack, folder, pattern="", zoom=1):
    """Returns the paths of the pages."""
    font = ImageFont.truetype(str(FONT), 10)
    pages, x, top, bottom = [], _GAP, _GAP, _PAGE[1]
    for name, image in sorted(_art(pack, pattern), key=lambda art: art[1].height // 24):
        image = image.resize((math.ceil(image.width * zoom), math.ceil(image.height * zoom)), Image.BILINEAR)
        image.thumbnail((_PAGE[0] - 2 * _GAP, _PAGE[1] // 2))
        caption = name[-max(image.width // 6, 14):]
        width = max(image.width, int(font.getlength(caption)))
        if x + width > _PAGE[0]:
            x, top = _GAP, bottom
        if not pages or top + image.height + _CAPTION > _PAGE[1]:
            pages.append(Image.new("RGB", _PAGE, (84, 98, 104)))
            x, top, bottom = _GAP, _GAP, _GAP
        pages[-1].paste(image, (x, top), image)
        ImageDraw.Draw(pages[-1]).text((x, top + image.height), caption, "white", font)
        x, bottom = x + width + _GAP, max(bottom, top + image.height + _CAPTION + _GAP)
    if pages:
        pages[-1] = pages[-1].crop((0, 0, _PAGE[0], bottom))

    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("contact-*.png"):
        old.unlink()
    paths = [folder / f"contact-{number}.png" for number in range(1, len(pages) + 1)]
    for page, path in zip(pages, paths):
        page.save(path, compress_level=1)
    return paths
