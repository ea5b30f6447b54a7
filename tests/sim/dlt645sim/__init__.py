"""A DL/T 645-2007 meter for tests, written from the frame format alone."""
