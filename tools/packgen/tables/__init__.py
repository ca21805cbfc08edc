"""The design tables: `design` resolves content/tables/ into plain values, and `files` packs those into bytes."""
