"""The written figures, held against what the client's player and its battle replay rely on."""

import plistlib
import unittest
from pathlib import Path
from xml.etree import ElementTree

from packgen.builders import figures
from packgen.content import Content, Record
from packgen.errors import ContentError
from packgen.figures import cast
from packgen.figures.playback import objects_at

CONTENT = Path(__file__).resolve().parents[2] / "content"
FRAME_MS = 16.7
# The keys on which the client lets each hero's attack and skill land.
HERO_HIT_KEYS = {1: (8, 8), 2: (8, 8), 3: (7, 7), 4: (5, 5), 5: (5, 5), 6: (5, 8)}


def key_times(animation):
    return [int(key.get("time")) for key in animation.find("mainline")]


class FiguresTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = {path: data for job in figures.jobs(Content(CONTENT)) for path, data in job.run().items()}
        cls.documents = {path.removesuffix(".scml"): ElementTree.fromstring(data)
                         for path, data in cls.files.items() if path.endswith(".scml")}

    def test_every_file_of_a_document_is_a_frame_of_its_own_sheet(self):
        for path, root in self.documents.items():
            frames = plistlib.loads(self.files[f"{path}.plist"])["frames"]
            self.assertEqual({file.get("name") for file in root.find("folder")}, set(frames), path)

    def test_no_part_turns_the_long_way_round_and_no_key_is_shorter_than_a_frame(self):
        for path, root in self.documents.items():
            for animation in root.find("entity"):
                times = [*key_times(animation), int(animation.get("length"))]
                for start, end in zip(times, times[1:]):
                    self.assertGreater(end - start, FRAME_MS, path)
                    for first, last in zip(objects_at(animation, start), objects_at(animation, end - 0.01)):
                        self.assertLess(abs(last[3] - first[3]), 120, f"{path} {animation.get('name')}")

    def test_blows_land_where_the_replay_waits_for_them(self):
        fighters = [path for path in self.documents if path.startswith(("role/battle/", "boss/"))]
        self.assertIn("role/battle/role_school6_onbattle", fighters)
        for path in fighters:
            _, flinch, strike = self.documents[path].find("entity")
            school = path.partition("role_school")[2][:1]
            for hit_key in HERO_HIT_KEYS[int(school)] if school else (5,):
                hit = key_times(strike)[hit_key]
                self.assertIn(hit, range(330, 510), path)
                # A two-hit skill lands its second hit only if the target still flinches as the strike starts again.
                self.assertGreater(int(flinch.get("length")), int(strike.get("length")) - hit + 2 * FRAME_MS, path)

    def test_an_unknown_style_is_reported_at_its_line(self):
        look = Record({"plan": "person", "cloth": "red", "hat": "bucket"}, "npcs.yaml:7")
        with self.assertRaisesRegex(ContentError, "npcs.yaml:7.*bucket"):
            cast.rig_of(look)
