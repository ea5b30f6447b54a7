"""Simulated residential water meter speaking the Jvg and Vrk protocols (test code)."""
