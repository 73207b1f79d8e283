"""Python values to and from pelmira_value, one argument or result at a time.

Date is datetime.date, Time is datetime.time (to the millisecond: microseconds beyond whole
milliseconds are dropped, as numpy's astype to [ms] drops them), Number is float (an int is
taken), SmallInt and LongInt are int, Logical is bool, String is str. None is a blank.
"""

import datetime
import operator

from . import _abi

_EPOCH = datetime.date(1970, 1, 1).toordinal()


def _date_in(v, name):
    if not isinstance(v, datetime.date) or isinstance(v, datetime.datetime):
        raise TypeError(f"{name}: expected a datetime.date, got {type(v).__name__}")
    return "date", v.toordinal() - _EPOCH


def _time_in(v, name):
    if not isinstance(v, datetime.time):
        raise TypeError(f"{name}: expected a datetime.time, got {type(v).__name__}")
    ms = ((v.hour * 60 + v.minute) * 60 + v.second) * 1000 + v.microsecond // 1000
    return "time", ms


def _number_in(v, name):
    if isinstance(v, (str, bytes)) or not hasattr(v, "__float__"):
        raise TypeError(f"{name}: expected a number, got {type(v).__name__}")
    return "number", float(v)


def _integer_in(field, bits):
    low, high = -(1 << (bits - 1)), (1 << (bits - 1)) - 1

    def convert(v, name):
        try:
            n = operator.index(v)
        except TypeError:
            raise TypeError(f"{name}: expected an int, got {type(v).__name__}") from None
        if not low <= n <= high:
            raise OverflowError(f"{name}: {n} is outside {low} .. {high}")
        return field, n

    return convert


def _logical_in(v, name):
    if not isinstance(v, bool) and type(v).__name__ != "bool_":
        raise TypeError(f"{name}: expected a bool, got {type(v).__name__}")
    return "logical", 1 if v else 0


def _string_in(v, name):
    if not isinstance(v, str):
        raise TypeError(f"{name}: expected a str, got {type(v).__name__}")
    text = v.encode()
    if b"\0" in text:
        raise ValueError(f"{name}: a text with a NUL character")
    return "string", text


_IN = {
    _abi.DATE: _date_in,
    _abi.TIME: _time_in,
    _abi.NUMBER: _number_in,
    _abi.SMALLINT: _integer_in("smallint", 16),
    _abi.LONGINT: _integer_in("longint", 32),
    _abi.LOGICAL: _logical_in,
    _abi.STRING: _string_in,
}


def to_value(v, type_, name, out):
    """Fills the pelmira_value `out` with v as an argument of type_; None gives a blank."""
    out.type = type_
    out.blank = v is None
    if v is not None:
        field, raw = _IN[type_](v, name)
        setattr(out.as_, field, raw)


def _date_out(raw):
    try:
        return datetime.date.fromordinal(raw.date + _EPOCH)
    except (ValueError, OverflowError):
        raise OverflowError(f"day {raw.date} after 1970-01-01 lies outside datetime.date's "
                            "years 1 to 9999; numpy's datetime64[D] holds it") from None


def _time_out(raw):
    seconds, ms = divmod(raw.time, 1000)
    minutes, s = divmod(seconds, 60)
    h, m = divmod(minutes, 60)
    return datetime.time(h, m, s, ms * 1000)


_OUT = {
    _abi.NONE: lambda raw: None,
    _abi.DATE: _date_out,
    _abi.TIME: _time_out,
    _abi.NUMBER: lambda raw: raw.number,
    _abi.SMALLINT: lambda raw: raw.smallint,
    _abi.LONGINT: lambda raw: raw.longint,
    _abi.LOGICAL: lambda raw: bool(raw.logical),
    _abi.STRING: lambda raw: raw.string.decode(),
}


def from_value(value):
    """The Python value of a result; None for a blank or for no value."""
    return None if value.blank else _OUT[value.type](value.as_)
