"""How a mistake in the content is reported."""


class ContentError(Exception):
    """A mistake at `where`, which reads "content/file.yaml:12"."""

    def __init__(self, where, message):
        super().__init__(where, message)

    def __str__(self):
        return "{}: error: {}".format(*self.args)
