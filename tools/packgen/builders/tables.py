"""Writes the design tables, and beside the pack the same design as JSON for the stand-in server."""

import json

from packgen.jobs import Job, file_job
from packgen.tables.design import resolve
from packgen.tables.files import table_files


def jobs(content):
    design = resolve(content)
    yield Job(table_files, design)
    yield file_job("../devserver/world.json", json.dumps(design, indent=1))
