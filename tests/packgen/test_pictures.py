"""What the game draws over the pack's pictures finds room on them."""

import unittest
from pathlib import Path

from packgen.content import Content

CONTENT = Content(Path(__file__).resolve().parents[2] / "content")


def picture(file, sheet, name):
    return CONTENT.load(f"pictures/interface/{file}")[sheet][name]


def size(record):
    return [int(side) for side in str(record["size"]).split("x")]


class PicturesTest(unittest.TestCase):
    def test_the_rising_fight_power_keeps_clear_of_the_word_and_the_arrow_beside_it(self):
        # The popup centres the number on its picture, each digit at one and a half times its size, and a fight
        # power has at most ten digits.
        board = picture("hud.yaml", "texture/package/main.plist", "main_fight_up.png")
        digit = picture("controls.yaml", "texture/package/main.plist", "ui_mainwindows_vip$.png")
        width, _ = size(board)
        number = 10 * size(digit)[0] * 1.5
        left, right = (width - number) / 2, (width + number) / 2
        (_, word, arrow) = board["boxes"]
        self.assertLessEqual(word[0] + word[2], left, "the word")
        self.assertGreaterEqual(arrow[0], right, "the arrow")


if __name__ == "__main__":
    unittest.main()
