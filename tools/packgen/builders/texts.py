"""Merges content/texts/ into the XML dictionaries."""

import re

from packgen.content import Claims
from packgen.jobs import file_job
from packgen.xml_text import flat_xml

DICTIONARIES = {
    "base": "base/data/base_text.xml",
    "common": "text/common_text.xml",
    "vip": "text/vip.xml",
    "hints": "text/loading_hint.xml",
}


def jobs(content):
    texts = {name: {} for name in DICTIONARIES}
    claims = {name: Claims(f"the {name} text") for name in DICTIONARIES}
    for document in content.load_all("texts/**/*.yaml"):
        document.allow_only(*DICTIONARIES)
        for name in document:
            section = document.section(name)
            for key, text in section.items():
                if not re.fullmatch(r"[A-Za-z_][\w.-]*", str(key)):
                    raise section.error(f"'{key}' cannot be the name of an XML attribute", key)
                if type(text) not in (str, int) or text == "":
                    raise section.error(f"'{key}' needs a text; put it in quotes", key)
                claims[name].claim(key, section.place(key))
                texts[name][key] = text
    for name, path in DICTIONARIES.items():
        yield file_job(path, flat_xml(({key: text} for key, text in sorted(texts[name].items())), "texts", "text"))
