"""Simulated single-phase recloser speaking Jvd frames (test code)."""
