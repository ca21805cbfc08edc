"""Frame-by-frame effects: blows, spells, auras and status marks."""
