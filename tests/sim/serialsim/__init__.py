"""Pieces shared by the serial meter simulators (Jvd recloser, Jvg/Vrk water meter)."""
