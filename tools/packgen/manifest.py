"""What the last build made. It is kept beside the pack, so that it is never shipped."""

import hashlib
import json


def source_stamp(*folders):
    """Changes whenever a file in the folders is added, removed or touched."""
    digest = hashlib.sha256()
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.is_file() and path.suffix != ".pyc":
                status = path.stat()
                digest.update(f"{path} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


class Manifest:
    def __init__(self, pack):
        self.pack = pack.resolve()
        self._file = self.pack.with_name(self.pack.name + ".manifest.json")
        try:
            saved = json.loads(self._file.read_text())
        except (OSError, ValueError):
            saved = {}
        self._stamp = saved.get("stamp")
        #: The paths that each job wrote, by the job's fingerprint.
        self.outputs = saved.get("outputs", {})

    def holds(self, key):
        return key in self.outputs and all((self.pack / path).is_file() for path in self.outputs[key])

    def is_current(self, stamp):
        return stamp == self._stamp and all(map(self.holds, self.outputs))

    def save(self, stamp=None):
        self._stamp = stamp
        self._file.parent.mkdir(parents=True, exist_ok=True)
        self._file.write_text(json.dumps({"stamp": stamp, "outputs": self.outputs}))
