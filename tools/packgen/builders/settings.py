"""The small XML tables: content/settings/ gives each as the rows of its file."""

from packgen.content import Record
from packgen.jobs import file_job
from packgen.xml_text import flat_xml


def jobs(content):
    for document in content.load_all("settings/*.yaml"):
        for path in document:
            table = document.section(path)
            table.allow_only("root", "attribute", "rows")
            rows = [row if isinstance(row, Record) else {table["attribute"]: row} for row in table["rows"]]
            yield file_job(path, flat_xml(rows, table.get("root", "root")), document.place(path))
