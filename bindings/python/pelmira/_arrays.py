"""numpy arrays through pelmira_call_rows: whole columns in, whole columns out.

Arguments broadcast as numpy broadcasts them. They are laid out as rows of pelmira_value by a
structured dtype that mirrors the C structure, one block of rows per pelmira_call_rows, so that
no Python code runs per row (except to read the text of a String result).

  Date    datetime64 of any unit, taken as [D]; an object array of datetime.date; NaT blank
  Time    timedelta64 since midnight of any unit, taken as [ms]; NaT blank
  Number  float or int; NaN blank
  SmallInt, LongInt   int, or float holding whole numbers; NaN blank
  Logical bool
  String  str or bytes

Results: datetime64[D], timedelta64[ms], float64 (NaN for a blank), int16, int32, bool (a
numpy.ma.MaskedArray when a row is blank) and object arrays of str (None for a blank).
"""

import ctypes

import numpy as np

from . import _abi, _scalars

# Rows per pelmira_call_rows: the block's arguments and results stay in the core's cache.
BLOCK_ROWS = 1 << 16

VALUE = np.dtype({
    "names": ["type", "blank", "date", "time", "number", "smallint", "longint", "logical",
              "string"],
    "formats": ["<i4", "<i4", "<i4", "<i4", "<f8", "<i2", "<i4", "<i4", "<u8"],
    "offsets": [0, 4, 8, 8, 8, 8, 8, 8, 8],
    "itemsize": ctypes.sizeof(_abi.Value),
})
assert _abi.Value.as_.offset == 8 and ctypes.sizeof(ctypes.c_void_p) == 8

_FIELD = {_abi.DATE: "date", _abi.TIME: "time", _abi.NUMBER: "number",
          _abi.SMALLINT: "smallint", _abi.LONGINT: "longint", _abi.LOGICAL: "logical",
          _abi.STRING: "string"}

_NAT = np.iinfo(np.int64).min
_DAYS = (int(np.datetime64("0001-01-01", "D").astype(np.int64)),
         int(np.datetime64("32767-12-31", "D").astype(np.int64)))


def _kind_error(name, a, wanted):
    return TypeError(f"{name}: expected an array of {wanted}, got dtype {a.dtype}")


def _first_outside(name, values, blank, low, high, what):
    bad = ~blank & ((values < low) | (values > high))
    if bad.any():
        k = np.flatnonzero(bad.reshape(-1))[0]
        raise ValueError(f"{name}: {values.reshape(-1)[k]} at row {k} lies outside {what}")


def _ticks(a, name, kind, unit, low, high, what):
    if a.dtype.kind == "O" and kind == "M":
        a = a.astype("M8[D]")
    if a.dtype.kind != kind:
        raise _kind_error(name, a, "datetime64" if kind == "M" else "timedelta64")
    ticks = a.astype(f"{kind}8[{unit}]").view(np.int64)
    blank = ticks == _NAT
    _first_outside(name, ticks, blank, low, high, what)
    return np.where(blank, 0, ticks).astype(np.int32), blank


def _date(a, name, keep):
    return _ticks(a, name, "M", "D", *_DAYS, "the years 1 to 32767")


def _time(a, name, keep):
    return _ticks(a, name, "m", "ms", 0, 86_399_999, "a day (0 to 86399999 ms)")


def _number(a, name, keep):
    if a.dtype.kind not in "fiu":
        raise _kind_error(name, a, "numbers")
    values = a.astype(np.float64)
    return values, np.isnan(values)


def _integer(dtype):
    info = np.iinfo(dtype)

    def convert(a, name, keep):
        if a.dtype.kind == "f":
            blank = np.isnan(a)
            whole = np.where(blank, 0, a)
            if (whole != np.trunc(whole)).any():
                raise ValueError(f"{name}: a float array with fractions where whole numbers "
                                 "are wanted")
        elif a.dtype.kind in "iu":
            blank, whole = np.zeros(a.shape, bool), a
        else:
            raise _kind_error(name, a, "integers")
        _first_outside(name, whole, blank, info.min, info.max, f"{info.min} .. {info.max}")
        return whole.astype(dtype), blank

    return convert


def _logical(a, name, keep):
    if a.dtype.kind != "b":
        raise _kind_error(name, a, "bool")
    return a.astype(np.int32), np.zeros(a.shape, bool)


def _string(a, name, keep):
    if a.dtype.kind == "U":
        a = np.char.encode(a, "utf-8")
    if a.dtype.kind != "S":
        raise _kind_error(name, a, "str")
    # Each text NUL-terminated in one buffer that lives until the call returns.
    width = a.dtype.itemsize + 1
    texts = np.zeros(a.shape + (width,), np.uint8)
    texts[..., :width - 1] = np.ascontiguousarray(a).view(np.uint8).reshape(a.shape + (width - 1,))
    keep.append(texts)
    offsets = np.arange(a.size, dtype=np.uint64).reshape(a.shape) * np.uint64(width)
    return offsets + np.uint64(texts.ctypes.data), np.zeros(a.shape, bool)


_IN = {_abi.DATE: _date, _abi.TIME: _time, _abi.NUMBER: _number,
       _abi.SMALLINT: _integer(np.int16), _abi.LONGINT: _integer(np.int32),
       _abi.LOGICAL: _logical, _abi.STRING: _string}


def _argument(v, type_, name, keep):
    """(values, blank) of one argument: arrays of its shape, or 0-d for a Python scalar."""
    if isinstance(v, np.ndarray):
        return _IN[type_](v, name, keep)
    one = _abi.Value()
    _scalars.to_value(v, type_, name, one)
    raw = getattr(one.as_, _FIELD[type_]) if not one.blank else 0
    if type_ == _abi.STRING and raw:
        keep.append(raw)
        raw = ctypes.cast(ctypes.c_char_p(raw), ctypes.c_void_p).value
    return np.asarray(raw, VALUE[_FIELD[type_]]), np.asarray(bool(one.blank))


def _result_array(type_, n):
    dtypes = {_abi.DATE: "M8[D]", _abi.TIME: "m8[ms]", _abi.NUMBER: np.float64,
              _abi.SMALLINT: np.int16, _abi.LONGINT: np.int32, _abi.LOGICAL: bool,
              _abi.STRING: object}
    return np.empty(n, dtypes[type_])


def _store(type_, out, block, blank):
    """Copies one block's results into `out` (a slice of the result); blank rows as NaT, NaN
    or None, or left for the mask."""
    if type_ in (_abi.DATE, _abi.TIME):
        ticks = out.view(np.int64)
        ticks[:] = block[_FIELD[type_]]
        ticks[blank] = _NAT
    elif type_ == _abi.NUMBER:
        out[:] = block["number"]
        out[blank] = np.nan
    elif type_ == _abi.LOGICAL:
        out[:] = block["logical"] != 0
    elif type_ == _abi.STRING:
        out[:] = [None if b else ctypes.string_at(p).decode()
                  for p, b in zip(block["string"].tolist(), blank.tolist())]
    else:
        out[:] = block[_FIELD[type_]]


def call_rows(opening, routine, args, fail):
    """routine over the broadcast of args; fail(status, row) raises for the first failing
    row. opening.rows(index, rows, results, statuses, n) makes one pelmira_call_rows."""
    keep = []  # the argument texts, alive until the last block is called
    columns = [_argument(v, t, name, keep)
               for v, t, name in zip(args, routine.arg_types, routine.arg_names)]
    shape = np.broadcast_shapes(*(values.shape for values, _ in columns))
    total = int(np.prod(shape))
    nargs = len(columns)
    size = max(1, min(total, BLOCK_ROWS))

    rows = np.zeros((size, nargs), VALUE)
    results = np.zeros(size, VALUE)
    statuses = np.zeros(size, np.int32)
    blocks = []  # per argument: its flat values and blanks, or None when one value serves all
    for i, (t, (values, blank)) in enumerate(zip(routine.arg_types, columns)):
        rows["type"][:, i] = t
        if values.ndim == 0:
            rows[_FIELD[t]][:, i] = values
            rows["blank"][:, i] = blank
            blocks.append(None)
        else:
            flat = np.broadcast_to(values, shape).reshape(-1)
            blanks = np.broadcast_to(blank, shape).reshape(-1) if blank.any() else None
            blocks.append((flat, blanks))

    out = _result_array(routine.result_type, total)
    mask = None
    for start in range(0, total, size):
        n = min(size, total - start)
        for i, (t, block) in enumerate(zip(routine.arg_types, blocks)):
            if block is None:
                continue
            flat, blanks = block
            rows[_FIELD[t]][:n, i] = flat[start:start + n]
            if blanks is not None:
                rows["blank"][:n, i] = blanks[start:start + n]
        status = opening.rows(routine.index, rows, results, statuses, n)
        if status != _abi.OK:
            fail(status, start + int(np.flatnonzero(statuses[:n])[0]))
        blank = results["blank"][:n] != 0
        _store(routine.result_type, out[start:start + n], results[:n], blank)
        if blank.any() and routine.result_type in (_abi.SMALLINT, _abi.LONGINT, _abi.LOGICAL):
            if mask is None:
                mask = np.zeros(total, bool)
            mask[start:start + n] = blank
    out = out.reshape(shape)
    return out if mask is None else np.ma.MaskedArray(out, mask.reshape(shape))
