"""Recorder of a DR display unit's radio commands (test code)."""
