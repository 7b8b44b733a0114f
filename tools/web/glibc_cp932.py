"""Code page 932 as the C library of this machine (glibc's iconv) converts it, one code at a time.

The desktop game converts through the same iconv; the tables made from here give the browser's
game the very same conversion.
"""
import ctypes
import ctypes.util

_libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
_FAILED = ctypes.c_size_t(-1).value


class _Converter:
    def __init__(self, to, source):
        self.cd = _libc.iconv_open(to.encode(), source.encode())
        if self.cd is None or self.cd == _FAILED:
            raise OSError(ctypes.get_errno(), "iconv cannot convert from %s to %s" % (source, to))

    def convert(self, data):
        """All of data converted, or None when any of it is no character of the source."""
        _libc.iconv(self.cd, None, None, None, None)
        inbuf = ctypes.create_string_buffer(data, len(data))
        out = ctypes.create_string_buffer(16)
        src = ctypes.c_char_p(ctypes.addressof(inbuf))
        dst = ctypes.c_char_p(ctypes.addressof(out))
        left_in = ctypes.c_size_t(len(data))
        left_out = ctypes.c_size_t(16)
        if _libc.iconv(self.cd, ctypes.byref(src), ctypes.byref(left_in), ctypes.byref(dst),
                       ctypes.byref(left_out)) == _FAILED or left_in.value != 0:
            return None
        if _libc.iconv(self.cd, None, None, ctypes.byref(dst), ctypes.byref(left_out)) == _FAILED:
            return None
        return out.raw[:16 - left_out.value]


_to_char = _Converter("UTF-32LE", "CP932")
_to_code = _Converter("CP932", "UTF-32LE")


def code_to_char(code):
    """The character (an int) that the code stands for: 0000-00FF a single byte, else lead and
    trail byte; None when iconv finds no character made of exactly those bytes."""
    data = bytes([code >> 8, code & 0xFF]) if code > 0xFF else bytes([code])
    out = _to_char.convert(data)
    if out is None or len(out) != 4:
        return None
    return int.from_bytes(out, "little")


def char_to_code(char):
    """The code that iconv writes for the character, or None when it writes none or more than two
    bytes."""
    out = _to_code.convert(char.to_bytes(4, "little"))
    if out is None or len(out) not in (1, 2):
        return None
    return int.from_bytes(out, "big")
