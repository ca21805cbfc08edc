"""Writes the design tables, and beside the pack what only the stand-in server needs."""

import json

from packgen.jobs import Job, file_job
from packgen.tables.design import resolve
from packgen.tables.files import table_files
from packgen.tables.server_world import server_world


def jobs(content):
    design = resolve(content)
    yield Job(table_files, design)
    yield file_job("../devserver/world.json", json.dumps(server_world(design), indent=1))
    # The tests read the tables back against this.
    yield file_job("../pack_tests/design.json", json.dumps(design, indent=1))
