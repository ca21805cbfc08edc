"""Cut-out figures: their body plans, motions, SCML documents and portraits."""
