"""Finished jobs, shared by every build folder and checkout of one user."""

import contextlib
import os
import time
import zipfile

_KEPT_SECONDS = 3 * 24 * 3600


class Cache:
    """Only saves time: without a folder, or with one that cannot be used, every job simply runs."""

    def __init__(self, folder):
        self._folder = folder

    def fetch(self, key):
        if self._folder:
            with contextlib.suppress(OSError, zipfile.BadZipFile), zipfile.ZipFile(self._folder / key) as archive:
                os.utime(self._folder / key)
                return {path: archive.read(path) for path in archive.namelist()}
        return None

    def store(self, key, files):
        if self._folder:
            with contextlib.suppress(OSError):
                self._folder.mkdir(parents=True, exist_ok=True)
                unfinished = self._folder / f"{key}.{os.getpid()}"
                with zipfile.ZipFile(unfinished, "w") as archive:
                    for path, data in files.items():
                        archive.writestr(path, data)
                unfinished.replace(self._folder / key)

    def drop_unused(self):
        if self._folder:
            for entry in self._folder.glob("[0-9a-f]" * 32 + "*"):
                with contextlib.suppress(OSError):
                    if entry.stat().st_mtime < time.time() - _KEPT_SECONDS:
                        entry.unlink()
