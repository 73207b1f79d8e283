"""Library: one opening of libpelmira, its routines as methods, its boxes to a callback."""

import ctypes
import inspect
import os
import sys
import threading
import warnings

from . import _abi, _scalars

_PACKAGE = os.path.dirname(os.path.abspath(__file__)) + os.sep
_lib = _abi.load()
ROUTINES = _abi.catalogue(_lib)


class RoutineError(Exception):
    """A routine ended without a result. `routine`, `message` (the library's words), `status`
    (pelmira.h's code), and `row`: the flat index of the failing row of an array call, or None."""

    def __init__(self, routine, message, status=_abi.FAILED, row=None):
        # The message names the routine already.
        super().__init__(message if row is None else f"{message} (row {row})")
        self.routine, self.message, self.status, self.row = routine, message, status, row


class Message(UserWarning):
    """A box that the library showed: `kind` (INFO or STOP), `title` and `text`."""

    def __init__(self, kind, title, text):
        super().__init__(f"{title}: {text}")
        self.kind, self.title, self.text = kind, title, text


def warn_message(kind, title, text):
    """The default message callback: the box becomes a pelmira.Message warning, attributed
    to the caller's line that called the routine."""
    frame, level = sys._getframe(1), 2
    while frame is not None and frame.f_code.co_filename.startswith(_PACKAGE):
        frame, level = frame.f_back, level + 1
    warnings.warn(Message(kind, title, text), stacklevel=level)


class Library:
    """One opening of the library, with its own tables and holiday file.

    An opening serves one call at a time: each call holds the opening's lock, so threads that
    share one Library take turns, and threads that want to run at once open one each (the
    GIL is released while the library computes). `on_message(kind, title, text)` receives the
    boxes the library shows (Easter's year check, the holiday advisory); an exception it
    raises is raised again by the call that showed the box, once the call has returned.
    """

    def __init__(self, holidays=None, on_message=None):
        self.on_message = on_message or warn_message
        self._lock = threading.RLock()
        self._busy = False
        self._raised = None
        self._callback = _abi.MessageFunc(self._message)  # alive as long as the opening
        host = _abi.Host(None, self._callback)
        self._handle = _lib.pelmira_open(ctypes.byref(host))
        if not self._handle:
            raise MemoryError("pelmira_open: out of memory")
        if holidays is not None:
            self.set_holidays(holidays)

    def close(self):
        """Ends the opening and discards its tables; later calls raise RuntimeError."""
        with self._lock:
            if self._handle:
                _lib.pelmira_close(self._handle)
                self._handle = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        if getattr(self, "_handle", None):
            _lib.pelmira_close(self._handle)

    def set_holidays(self, path):
        """Names the holiday file (SYCFHOLS.DB as `pelmira holidays import` writes it) that
        liWorkDays reads from now on; None restores SYCFHOLS.DB of the working directory.
        A relative path is taken from the working directory at each load."""
        if not hasattr(_lib, "pelmira_set_holidays"):
            raise RuntimeError("this libpelmira has no holiday file per opening "
                               "(pelmira_set_holidays)")
        raw = None if path is None else str(path).encode()
        with self._calling():
            if _lib.pelmira_set_holidays(self._handle, raw) != _abi.OK:
                raise ValueError(_lib.pelmira_errmsg(self._handle).decode())

    def _message(self, _context, kind, title, text):
        try:
            self.on_message(kind, title.decode(errors="replace"), text.decode(errors="replace"))
        except BaseException as e:  # ctypes would print and drop it
            self._raised = self._raised or e

    def _calling(self):
        return _Calling(self)

    def _scalar(self, r, args):
        values = (_abi.Value * max(1, len(args)))()
        for k, (v, t, name) in enumerate(zip(args, r.arg_types, r.arg_names)):
            _scalars.to_value(v, t, name, values[k])
        result = _abi.Value()
        with self._calling():
            status = _lib.pelmira_call_at(self._handle, r.index, values, len(args),
                                          ctypes.byref(result))
            if status != _abi.OK:
                raise RoutineError(r.name, _lib.pelmira_errmsg(self._handle).decode(), status)
            return _scalars.from_value(result)

    def _array(self, r, args):
        from . import _arrays

        with self._calling():
            def fail(status, row):
                raise RoutineError(r.name, _lib.pelmira_errmsg(self._handle).decode(), status,
                                   row)

            return _arrays.call_rows(self, r, args, fail)

    def rows(self, index, rows, results, statuses, n):
        """One pelmira_call_rows over the first n rows of the buffers (numpy arrays)."""
        return _lib.pelmira_call_rows(self._handle, index, rows.ctypes.data, n,
                                      results.ctypes.data, statuses.ctypes.data)


class _Calling:
    """Holds the opening for one call: refuses a closed opening and a call from inside its
    own message callback, and raises what the callback raised once the call is over."""

    def __init__(self, library):
        self.library = library

    def __enter__(self):
        lib = self.library
        lib._lock.acquire()
        if lib._busy or not lib._handle:
            lib._lock.release()
            raise RuntimeError("the opening is closed" if not lib._handle else
                               "a call on an opening from inside its own message callback")
        lib._busy = True

    def __exit__(self, exc_type, exc, tb):
        lib = self.library
        raised, lib._raised, lib._busy = lib._raised, None, False
        lib._lock.release()
        if raised is not None and exc_type is None:
            raise raised
        return False


def _is_array(v):
    numpy = sys.modules.get("numpy")
    return numpy is not None and isinstance(v, numpy.ndarray)


def _method(r):
    params = [inspect.Parameter(n, inspect.Parameter.POSITIONAL_OR_KEYWORD,
                                annotation=_abi.TYPE_NAMES[t])
              for n, t in zip(r.arg_names, r.arg_types)]
    signature = inspect.Signature(params, return_annotation=_abi.TYPE_NAMES[r.result_type])
    nargs = len(params)

    def method(self, *args, **kwargs):
        if kwargs or len(args) != nargs:
            args = signature.bind(*args, **kwargs).args
        if any(_is_array(v) for v in args):
            return self._array(r, args)
        return self._scalar(r, args)

    method.__name__ = method.__qualname__ = r.name
    method.__signature__ = inspect.Signature(
        [inspect.Parameter("self", inspect.Parameter.POSITIONAL_ONLY)] + params,
        return_annotation=signature.return_annotation)
    method.__doc__ = f"{r!r}\n\nNone is a blank; numpy arrays give an array (see pelmira)."
    return method


for _r in ROUTINES:
    setattr(Library, _r.name, _method(_r))
