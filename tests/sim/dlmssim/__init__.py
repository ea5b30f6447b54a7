"""DLMS/COSEM meter simulator used by the test suites.

Independent of the C++ client: frames, A-XDR, association and ciphering are
coded here from the protocol byte formats so that the two never share a bug.
"""
