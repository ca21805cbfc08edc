"""Landscapes. `scene` paints a list of layers, each a band across the picture or a set of props standing in it."""
