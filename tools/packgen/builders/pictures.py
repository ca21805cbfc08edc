"""Draws the picture lists of content/pictures/, loose or packed into sheets."""

from packgen.content import Claims
from packgen.figures.cast import fill_in_looks
from packgen.picture import picture_job, read_pictures
from packgen.sheet import sheet_job


def _fill_in_tables(section, content):
    """`each: tables/skills.yaml` stands for that table's names by id."""
    for name in section:
        line = section.section(name)
        if str(line.get("each")).endswith(".yaml"):
            line["each"] = {row["id"]: row["name"] for row in content.load(line["each"])}
    return section


def jobs(content):
    sheets = {}
    frames, files = Claims("the frame"), Claims("the picture")
    for document in content.load_all("pictures/**/*.yaml"):
        for target in document:
            if not str(target).endswith((".plist", "/")):
                raise document.error(f"'{target}' is neither a sheet (name.plist) nor a folder (name/)", target)
            section = _fill_in_tables(document.section(target), content)
            for name, picture in read_pictures(section, lambda line: fill_in_looks(line, content)):
                if target.endswith(".plist"):
                    frames.claim(name, picture.where)
                    sheets.setdefault(target, {})[name] = picture
                else:
                    path = (target + name).lstrip("/")
                    files.claim(path, picture.where)
                    yield picture_job(path, picture)
    for path, pictures in sheets.items():
        yield sheet_job(path, pictures)
