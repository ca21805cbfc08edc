"""The room that the client's labels give the tables' texts. A label wraps between words, as the client does."""

import functools
from typing import NamedTuple

from PIL import ImageFont

from packgen.builders.files import FONT


class Box(NamedTuple):
    font_size: int
    width: int
    rows: int = 1
    outline: int = 0

    def width_of(self, line):
        # A label starts a new row when a letter's advance and its left bearing together pass the edge.
        bearing = self.font_size // 8 + 1
        return sum(_advance(letter, self.font_size) + 2 * self.outline for letter in line) + bearing


# Each kind of text, with every label of src/screens/ that shows it.
_DIALOG_TEXT, _QUEST_LOG_TEXT = Box(14, 460, 5), Box(16, 440, 5)
MISSION_OFFER = (_DIALOG_TEXT, _QUEST_LOG_TEXT)
MISSION_DONE = (_DIALOG_TEXT,)
NPC_WORDS = (Box(16, 460, 3),)
SPEECH = (Box(14, 270, 5),)
NARRATION = (Box(35, 500, 5),)

# The character panel's skill popup.
SKILL_TEXT = (Box(18, 170, 6),)

SPEAKER = (Box(16, 158),)
TRACKER_LINE = (Box(14, 162, outline=1),)
# In the tracker, in a row of the NPC dialog and in one of the quest log.
MISSION_NAME = (*TRACKER_LINE, Box(20, 205, outline=1), Box(18, 186, outline=1))
# On the workshop's plate under the piece that a module works on.
GEAR_NAME = (Box(20, 160, outline=1),)


def reward_name(index, count):
    """A reward item's name runs up to the next item, and the last one's to the edge of the quest log."""
    return (Box(18, 75 if index + 1 < count else 185 - 130 * index, outline=1),)


def check_line(line, boxes, entry, key):
    for box in boxes:
        if box.width_of(line) > box.width:
            raise entry.error(f"'{line}' is {box.width_of(line)} points wide where {box.width} fit", key)


def fitted(entry, key, boxes):
    """The text under `key` as it stands, once it is sure to fit each of the boxes when wrapped between words."""
    text = str(entry[key])
    for box in boxes:
        rows = 0
        for paragraph in text.split("\n"):
            rows += 1
            line = ""
            for word in paragraph.split():
                if line and box.width_of(f"{line} {word}") > box.width:
                    check_line(line, (box,), entry, key)
                    rows += 1
                    line = word
                else:
                    line = f"{line} {word}" if line else word
            check_line(line, (box,), entry, key)
        if rows > box.rows:
            raise entry.error(f"the text takes {rows} lines where {box.rows} fit", key)
    return text


@functools.cache
def _advance(letter, size):
    """Hinted, in whole points, as the client has it."""
    return int(_font(size).getlength(letter))


@functools.cache
def _font(size):
    return ImageFont.truetype(str(FONT), size, layout_engine=ImageFont.Layout.BASIC)
