"""Builds the sample pack from the readable sources in content/; docs/content.md is the guide."""
