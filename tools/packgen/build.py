"""Brings the pack up to date: asks the builders for their jobs and runs the new ones on all cores."""

import multiprocessing
from concurrent.futures import ProcessPoolExecutor

from packgen import builders
from packgen.cache import Cache
from packgen.content import Claims, Content

# The workers are forked and find their work here, so jobs need not be pickled.
_work = {}


def _make(key):
    job, cache = _work[key]
    files = cache.fetch(key)
    if files is None:
        files = job.run()
        cache.store(key, files)
    return files


def _make_all(jobs, cache):
    _work.clear()
    _work.update({key: (job, cache) for key, job in jobs.items()})
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        return dict(zip(jobs, pool.map(_make, jobs)))


def _remove(pack, path):
    file = pack / path
    file.unlink(missing_ok=True)
    for folder in file.parents:
        if folder == pack or not folder.is_dir() or any(folder.iterdir()):
            break
        folder.rmdir()


def build(content_folder, manifest, cache_folder=None, only=None):
    """Returns the number of jobs that were out of date. A mistake in the content leaves the pack as it was."""
    jobs = {job.fingerprint(): job for job in builders.all_jobs(Content(content_folder), only)}
    cache = Cache(cache_folder)
    made = _make_all({key: job for key, job in jobs.items() if not manifest.holds(key)}, cache)
    cache.drop_unused()

    outputs = {key: list(made[key]) if key in made else manifest.outputs[key] for key in jobs}
    claims = Claims("the file")
    for key, paths in outputs.items():
        for path in paths:
            claims.claim(path, jobs[key].where)

    wanted = {path for paths in outputs.values() for path in paths}
    for key in manifest.outputs.keys() - outputs.keys():
        if only and wanted.isdisjoint(manifest.outputs[key]):
            continue
        for path in set(manifest.outputs.pop(key)) - wanted:
            _remove(manifest.pack, path)
    # Should the writing be cut short, no overwritten file may still pass for its old job's.
    manifest.save()
    for files in made.values():
        for path, data in files.items():
            (manifest.pack / path).parent.mkdir(parents=True, exist_ok=True)
            (manifest.pack / path).write_bytes(data)
    manifest.outputs.update(outputs)
    return len(made)
