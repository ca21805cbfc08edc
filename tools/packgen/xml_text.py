"""Writes the flat XML files that the client reads."""

from xml.sax.saxutils import quoteattr


def flat_xml(rows, root="root", element="item"):
    """A root with one child per row; a row is a dictionary of attributes."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f"<{root}>"]
    for row in rows:
        attributes = " ".join(f"{name}={quoteattr(str(value))}" for name, value in row.items())
        lines.append(f"  <{element} {attributes}/>")
    return "\n".join([*lines, f"</{root}>", ""])
