"""Mistakes in the tables and the world are reported where they were written."""

import shutil
import tempfile
import unittest
from pathlib import Path

from packgen.content import Content
from packgen.errors import ContentError
from packgen.tables.design import resolve

CONTENT = Path(__file__).resolve().parents[2] / "content"


class DesignTest(unittest.TestCase):
    def test_a_bad_reference_is_reported_by_file_and_line(self):
        for file, right, wrong, complaint in [
            ("tables/missions.yaml", "to: Maren", "to: Marlen", "no NPC 'Marlen'"),
            ("tables/missions.yaml", "at: [4, 1, 2]", "at: [4, 1, 1]", "'Spotted Cap' is not to be had"),
            ("tables/missions.yaml", "name: The Herbalist", "name: The Herbalist of the Far Marsh", "points wide"),
            ("tables/missions.yaml", "Hold still.", "Hold still. " * 40, "lines where 5 fit"),
            ("tables/stories.yaml", "It has been mentioned.", "A" + "a" * 50, "points wide"),
            ("tables/drops.yaml", "Boar Hide", "Bore Hide", "no item 'Bore Hide'"),
            ("world/campaign.yaml", "14: Bog Slime", "4: Bog Slime", "seat"),
        ]:
            with self.subTest(wrong), tempfile.TemporaryDirectory() as folder:
                root = shutil.copytree(CONTENT, Path(folder) / "content")
                text = (root / file).read_text()
                (root / file).write_text(text.replace(right, wrong, 1))
                line = text[:text.index(right)].count("\n") + 1
                with self.assertRaisesRegex(ContentError, f"content/{file}:{line}: .*{complaint}"):
                    resolve(Content(root))

    def test_a_piece_whose_name_is_wider_than_the_workshops_plate_is_reported_at_its_name(self):
        with tempfile.TemporaryDirectory() as folder:
            root = shutil.copytree(CONTENT, Path(folder) / "content")
            items = root / "tables/items.yaml"
            text = items.read_text()
            items.write_text(text.replace("Eternal, Primal]", "Eternal, Primordial]", 1))
            line = text[:text.index('name: "{grade} Glaive"')].count("\n") + 1
            with self.assertRaisesRegex(ContentError, f"content/tables/items.yaml:{line}: .*'Primordial Glaive' is"):
                resolve(Content(root))
