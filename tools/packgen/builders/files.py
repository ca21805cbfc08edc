"""Copies content/files/ as it is, and the font."""

from pathlib import Path

from packgen.errors import ContentError
from packgen.jobs import Job

FONT = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")


def jobs(content):
    if not FONT.is_file():
        raise ContentError(FONT, "the font is missing; install fonts-wqy-microhei")
    yield Job(copy, "fonts/DroidSansFallback.ttf", FONT)
    for file in content.files("files/**/*"):
        yield Job(copy, file.relative_to(content.root / "files").as_posix(), file, where=content.name_of(file))


def copy(path, source):
    return {path: source.read_bytes()}
