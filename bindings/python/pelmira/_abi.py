"""The C ABI of libpelmira (pelmira.h) through ctypes: structures, constants, the loader."""

import ctypes
import ctypes.util
import os

NONE, DATE, TIME, NUMBER, SMALLINT, LONGINT, LOGICAL, STRING = range(8)
TYPE_NAMES = ("None", "Date", "Time", "Number", "SmallInt", "LongInt", "Logical", "String")

OK, FAILED, UNKNOWN_ROUTINE, BAD_ARGUMENTS, MISUSE = range(5)

MSG_INFO, MSG_STOP = 1, 2


class _As(ctypes.Union):
    _fields_ = [
        ("date", ctypes.c_int32),
        ("time", ctypes.c_int32),
        ("number", ctypes.c_double),
        ("smallint", ctypes.c_int16),
        ("longint", ctypes.c_int32),
        ("logical", ctypes.c_int),
        ("string", ctypes.c_char_p),
    ]


class Value(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("blank", ctypes.c_int), ("as_", _As)]


MessageFunc = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_int, ctypes.c_char_p,
                               ctypes.c_char_p)


class Host(ctypes.Structure):
    _fields_ = [("context", ctypes.c_void_p), ("message", MessageFunc)]


class _Routine(ctypes.Structure):
    _fields_ = [
        ("name", ctypes.c_char_p),
        ("result_type", ctypes.c_int),
        ("nargs", ctypes.c_int),
        ("arg_types", ctypes.POINTER(ctypes.c_int)),
        ("arg_names", ctypes.POINTER(ctypes.c_char_p)),
    ]


def _candidates():
    """Where the library is looked for, in order."""
    here = os.path.dirname(os.path.abspath(__file__))
    env = os.environ.get("PELMIRA_LIBRARY")
    if env:
        yield env
    try:
        from ._location import LIBRARY_DIR  # written by the build and by the install
    except ImportError:
        pass
    else:
        yield os.path.normpath(os.path.join(here, LIBRARY_DIR, "libpelmira.so.1"))
    found = ctypes.util.find_library("pelmira")
    if found:
        yield found
    yield "libpelmira.so.1"


def load():
    """The library, opened by the first candidate that loads; OSError naming them all if none."""
    tried = []
    for path in _candidates():
        if os.sep in path and not os.path.exists(path):
            tried.append(f"{path} (no such file)")
            continue
        try:
            return _declare(ctypes.CDLL(path))
        except OSError as e:
            tried.append(f"{path} ({e})")
    raise OSError("libpelmira not found; set PELMIRA_LIBRARY to its path. Tried: " +
                  "; ".join(tried))


def _declare(lib):
    p, i, vp = ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p
    lib.pelmira_open.argtypes = [ctypes.POINTER(Host)]
    lib.pelmira_open.restype = p
    lib.pelmira_close.argtypes = [p]
    lib.pelmira_close.restype = None
    lib.pelmira_errmsg.argtypes = [p]
    lib.pelmira_errmsg.restype = ctypes.c_char_p
    lib.pelmira_routine_count.argtypes = []
    lib.pelmira_routine_count.restype = i
    lib.pelmira_routine_at.argtypes = [i]
    lib.pelmira_routine_at.restype = ctypes.POINTER(_Routine)
    lib.pelmira_call_at.argtypes = [p, i, ctypes.POINTER(Value), i, ctypes.POINTER(Value)]
    lib.pelmira_call_at.restype = i
    lib.pelmira_call_rows.argtypes = [p, i, vp, ctypes.c_size_t, vp, vp]
    lib.pelmira_call_rows.restype = i
    # A library older than the holiday file per opening lacks it; Library.set_holidays says so.
    if hasattr(lib, "pelmira_extra_count"):
        lib.pelmira_extra_count.argtypes = []
        lib.pelmira_extra_count.restype = i
        lib.pelmira_extra_at.argtypes = [i]
        lib.pelmira_extra_at.restype = ctypes.POINTER(_Routine)
    if hasattr(lib, "pelmira_set_holidays"):
        lib.pelmira_set_holidays.argtypes = [p, ctypes.c_char_p]
        lib.pelmira_set_holidays.restype = i
    return lib


class Routine:
    """One catalogue entry: name, index, result type and argument types and names."""

    __slots__ = ("name", "index", "result_type", "arg_types", "arg_names")

    def __init__(self, index, entry):
        self.index = index
        self.name = entry.name.decode()
        self.result_type = entry.result_type
        self.arg_types = tuple(entry.arg_types[k] for k in range(entry.nargs))
        self.arg_names = tuple(entry.arg_names[k].decode() for k in range(entry.nargs))

    def __repr__(self):
        args = ", ".join(f"{n} {TYPE_NAMES[t]}" for n, t in zip(self.arg_names, self.arg_types))
        return f"{self.name}({args}) -> {TYPE_NAMES[self.result_type]}"


def catalogue(lib):
    """The catalogue's routines, then the extra routines, whose indexes count on after it."""
    count = lib.pelmira_routine_count()
    routines = [Routine(k, lib.pelmira_routine_at(k).contents) for k in range(count)]
    if hasattr(lib, "pelmira_extra_count"):
        routines += [Routine(count + k, lib.pelmira_extra_at(k).contents)
                     for k in range(lib.pelmira_extra_count())]
    return tuple(routines)
