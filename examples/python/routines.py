#!/usr/bin/python3
"""routines.py LIBRARY: calls the Pelmira library through ctypes, as any Python program may.

Opens the library by its path, prints each routine's help summary, then calls three routines
and shows how a failure is told apart from a result.
"""
import ctypes
import datetime
import sys

NONE, DATE, TIME, NUMBER, SMALLINT, LONGINT, LOGICAL, STRING = range(8)
OK = 0
EPOCH = datetime.date(1970, 1, 1)


class As(ctypes.Union):
    _fields_ = [("date", ctypes.c_int32), ("time", ctypes.c_int32),
                ("number", ctypes.c_double), ("smallint", ctypes.c_int16),
                ("longint", ctypes.c_int32), ("logical", ctypes.c_int),
                ("string", ctypes.c_char_p)]


class Value(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("blank", ctypes.c_int), ("as_", As)]


class Routine(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("result_type", ctypes.c_int),
                ("nargs", ctypes.c_int), ("arg_types", ctypes.POINTER(ctypes.c_int)),
                ("arg_names", ctypes.POINTER(ctypes.c_char_p))]


class RoutineDoc(ctypes.Structure):
    # Its leading fields; the rest are not read here.
    _fields_ = [("summary", ctypes.c_char_p), ("result", ctypes.c_char_p),
                ("failures", ctypes.c_char_p), ("details", ctypes.c_char_p)]


def date(d):
    return Value(DATE, 0, As(date=(d - EPOCH).days))


def smallint(n):
    return Value(SMALLINT, 0, As(smallint=n))


def string(s):
    return Value(STRING, 0, As(string=s.encode()))


def result_of(v):
    if v.blank:
        return None
    if v.type == DATE:
        return EPOCH + datetime.timedelta(days=v.as_.date)
    if v.type == SMALLINT:
        return v.as_.smallint
    if v.type == STRING:
        return v.as_.string.decode()
    raise ValueError(f"no reader here for type {v.type}")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: routines.py LIBRARY (the path of libpelmira.so.1)")
    lib = ctypes.CDLL(sys.argv[1])
    lib.pelmira_open.restype = ctypes.c_void_p
    lib.pelmira_open.argtypes = [ctypes.c_void_p]
    lib.pelmira_close.argtypes = [ctypes.c_void_p]
    lib.pelmira_call.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(Value),
                                 ctypes.c_int, ctypes.POINTER(Value)]
    lib.pelmira_errmsg.restype = ctypes.c_char_p
    lib.pelmira_errmsg.argtypes = [ctypes.c_void_p]
    lib.pelmira_routine_at.restype = ctypes.POINTER(Routine)
    lib.pelmira_routine_doc.restype = ctypes.POINTER(RoutineDoc)

    for i in range(lib.pelmira_routine_count()):
        name = lib.pelmira_routine_at(i).contents.name.decode()
        print(f"{name:13} {lib.pelmira_routine_doc(i).contents.summary.decode()}")

    opening = lib.pelmira_open(None)

    def call(routine, *args):
        argv = (Value * len(args))(*args)
        result = Value()
        status = lib.pelmira_call(opening, routine.encode(), argv, len(args),
                                  ctypes.byref(result))
        if status != OK:
            raise RuntimeError(lib.pelmira_errmsg(opening).decode())
        return result_of(result)

    try:
        print("atEaster:", call("atEaster", smallint(2025)))
        print("siWeekNum:", call("siWeekNum", date(datetime.date(1995, 12, 31)), string("1")))
        print("stAbrDOM:", call("stAbrDOM", date(datetime.date(1995, 6, 18)), string("ALL")))
        try:
            call("siWeekNum", date(datetime.date(1995, 5, 15)), string("8"))
            sys.exit("siWeekNum with the weekday 8 did not fail")
        except RuntimeError as e:
            print("siWeekNum failed:", e)
    finally:
        lib.pelmira_close(opening)


if __name__ == "__main__":
    main()
