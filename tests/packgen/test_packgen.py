"""Runs the generator on small content folders."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

import packgen
from packgen.check import find_mistakes
from packgen.sheet import read_frames

BUTTON = "{size: 40x20, recipe: button}"


class PackTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pack = self.root / "pack"
        # A copy of the generator, so that a test may edit it, without the builders that need a whole world.
        code = shutil.copytree(Path(packgen.__file__).parent, self.root / "tools/packgen")
        for builder in (code / "builders").glob("*.py"):
            if builder.stem not in ("__init__", "pictures", "texts"):
                builder.unlink()

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def run_generator(self, cache=""):
        return subprocess.run([sys.executable, "-m", "packgen", "--out", self.pack], cwd=self.root / "tools",
                              env={**os.environ, "TARNVALE_PACK_CACHE": str(cache)}, capture_output=True, text=True)

    def files(self):
        return {file.relative_to(self.pack).as_posix(): file for file in self.pack.rglob("*") if file.is_file()}

    def build(self, cache=""):
        """Returns the paths that were written."""
        for file in self.files().values():
            os.utime(file, (0, 0))
        result = self.run_generator(cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path for path, file in self.files().items() if file.stat().st_mtime}

    def test_a_mistake_is_reported_at_its_line(self):
        self.write("content/texts/a.yaml", "common:\n  hello: Hello")
        self.write("content/pictures/a.yaml", f"a.plist:\n  ok.png: {BUTTON}")
        for folder, line, complaint in [
            ("pictures", "x.png: {size: 4x4, recipe: buton}", "unknown recipe 'buton'"),
            ("pictures", "x.png: {size: 4x4, recipe: button, colour: red}", "colour"),
            ("pictures", "x.png: {size: 40x20, recipe: button, color: puce}", "unknown colour 'puce'"),
            ("pictures", "x.png: {size: 4x4, recipe: icon, symbol: teapot}", "unknown symbol 'teapot'"),
            ("pictures", "x.png: {size: big, recipe: button}", "a size is written"),
            ("pictures", "x.png: {recipe: button}", "'size' is missing"),
            ("pictures", f"ok.png: {BUTTON}", "already defined at content/pictures/a.yaml:2"),
            ("texts", "hello: Again", "already defined at content/texts/a.yaml:2"),
            ("texts", "first: Again", "given twice"),
            ("texts", "list: [Change]", "put it in quotes"),
            ("texts", "broken: a: b", "not allowed"),
        ]:
            with self.subTest(line):
                start = "common:\n  first: Fine" if folder == "texts" else f"b.plist:\n  first.png: {BUTTON}"
                self.write(f"content/{folder}/b.yaml", f"{start}\n  {line}\n")
                result = self.run_generator()
                (self.root / f"content/{folder}/b.yaml").unlink()
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"^content/{folder}/b.yaml:3: error: .*{complaint}")

    def test_only_what_changed_is_made_again_and_what_is_gone_is_removed(self):
        word = "word/: {b.png: {size: 40x20, recipe: word, text: Hi}}"
        self.write("content/pictures/a.yaml", f"ui/: {{a.png: {BUTTON}}}\n{word}")
        self.build()
        self.write("content/pictures/a.yaml", f"# Lines have moved.\nui/: {{a.png: {BUTTON}}}\n{word}")
        self.assertEqual(self.build(), set())

        self.write("content/pictures/a.yaml", f"ui/: {{a.png: {BUTTON}}}\n{word.replace('Hi', 'Ho')}")
        self.assertEqual(self.build(), {"word/b.png"})
        for module, affected in ("recipes/controls.py", {"ui/a.png"}), ("svg_path.py", {"ui/a.png", "word/b.png"}):
            with open(self.root / "tools/packgen" / module, "a") as source:
                source.write("# Edited\n")
            self.assertEqual(self.build(), affected)
        (self.pack / "ui/a.png").unlink()
        self.assertEqual(self.build(), {"ui/a.png"})

        self.write("content/pictures/a.yaml", word.replace("Hi", "Ho"))
        self.assertEqual(self.build(), set())
        self.assertFalse((self.pack / "ui").exists())

    def test_the_pack_is_the_same_when_made_afresh_or_taken_from_a_sound_or_damaged_cache(self):
        line = "$.png: {each: [gem, fan], size: 40x40, recipe: item, symbol: $}"
        self.write("content/pictures/a.yaml", f"a.plist: {{{line}}}")
        cache = self.root / "cache"

        def build_afresh(cache):
            shutil.rmtree(self.pack, ignore_errors=True)
            self.build(cache)
            return {path: file.read_bytes() for path, file in self.files().items()}

        first = build_afresh(cache)
        self.assertEqual(build_afresh(""), first)
        self.assertEqual(build_afresh(cache), first)
        for entry in cache.iterdir():
            entry.write_bytes(entry.read_bytes()[:40])
        self.assertEqual(build_afresh(cache), first)

    def test_a_sheet_gathers_frames_from_several_files_and_repeats_their_edges(self):
        colors = {"ff0000": (255, 0, 0, 255), "00ff00": (0, 255, 0, 255), "0000ff": (0, 0, 255, 255)}
        for code in colors:
            line = f"{{size: 9x5, recipe: strip, fades: none, color: '#{code}'}}"
            self.write(f"content/pictures/{code}.yaml", f"ui/a.plist:\n  '{code}': {line}")
        self.build()
        frames = read_frames(self.pack / "ui/a.plist")
        with Image.open(self.pack / "ui/a.png") as texture:
            for code, color in colors.items():
                x, y, w, h = frames[code]
                self.assertEqual(texture.crop((x - 1, y - 1, x + w + 1, y + h + 1)).getcolors(), [(11 * 7, color)])

    def test_texts_reach_their_dictionary_unchanged(self):
        self.write("content/texts/a.yaml", 'base: {no: No, odd: "<a> & \\"b\\"\\nc "}')
        self.build()
        texts = ElementTree.parse(self.pack / "base/data/base_text.xml").getroot()
        self.assertEqual([text.attrib for text in texts], [{"no": "No"}, {"odd": '<a> & "b"\nc '}])

    def test_the_check_finds_what_the_code_names_and_the_pack_lacks(self):
        self.write("content/pictures/a.yaml", f"ui/a.plist: {{n_1.png: {BUTTON}}}\nicons/: {{b.jpg: {BUTTON}}}")
        self.write("content/texts/a.yaml", "common: {hello: Hello, name_3: Three}")
        self.build()
        self.write("src/A.cpp", """\
            use("ui/a.plist", "n_%d.png", "icons/%s.jpg", "b.jpg", ".png", TextKey(format("name_%lu", 3))); // "c.png"
            save("shot.jpg"); // Not in the pack
            use('"', 1'000, "http://host", "m_%d.png", "ui/b.jpg");
            use("hello"_key, "bye"_key, TextKey(format("age_%d", 1)), "tune.mp3");""")
        shutil.copy(self.pack / "ui/a.plist", self.pack / "ui/twin.plist")
        self.assertEqual(find_mistakes(self.root / "src", self.pack), [
            "ui/twin.plist: the frame 'n_1.png' is also in ui/a.plist",
            "src/A.cpp:3: the pack has no 'm_%d.png'",
            "src/A.cpp:3: the pack has no 'ui/b.jpg'",
            "src/A.cpp:4: the pack has no text 'bye'",
            "src/A.cpp:4: the pack has no text 'age_%d'",
            "src/A.cpp:4: the pack has no 'tune.mp3'",
        ])
