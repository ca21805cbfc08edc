"""The command line: cd tools && /usr/bin/python3 -m packgen --out ../build/dev/assets"""

import argparse
import os
import sys
from pathlib import Path

from packgen.errors import ContentError
from packgen.manifest import Manifest, source_stamp

CODE = Path(__file__).resolve().parent


def default_cache():
    chosen = os.environ.get("TARNVALE_PACK_CACHE")
    if chosen is not None:
        return Path(chosen) if chosen else None
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarnvale" / "pack"


def parse_arguments():
    parser = argparse.ArgumentParser(prog="packgen", description="Builds the sample pack.")
    parser.add_argument("--out", type=Path, required=True, help="the folder of the pack")
    parser.add_argument("--content", type=Path, default=CODE.parent.parent / "content", help="its sources")
    parser.add_argument("--only", nargs="+", metavar="BUILDER", help="run these builders alone and remove nothing")
    parser.add_argument("--contact-sheets", type=Path, metavar="DIR", help="also lay the art out on pages in DIR")
    parser.add_argument("--filter", default="", metavar="REGEX", help="the pictures that the contact sheets show")
    parser.add_argument("--zoom", type=float, default=1, help="their scale on the contact sheets")
    return parser.parse_args()


def main():
    options = parse_arguments()
    manifest = Manifest(options.out)
    stamp = source_stamp(options.content, CODE)
    # The imports are late so that a build with nothing to do loads neither YAML nor the drawing libraries.
    if not manifest.is_current(stamp):
        from packgen.build import build

        made = build(options.content, manifest, default_cache(), options.only)
        manifest.save(None if options.only else stamp)
        print(f"pack: {made} of {len(manifest.outputs)} jobs were out of date")
    if options.contact_sheets:
        from packgen.contact_sheets import write_contact_sheets

        for page in write_contact_sheets(options.out, options.contact_sheets, options.filter, options.zoom):
            print(page)


if __name__ == "__main__":
    try:
        main()
    except ContentError as error:
        sys.exit(str(error))
