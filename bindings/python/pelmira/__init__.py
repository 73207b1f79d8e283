"""pelmira: the Pelmira date and time routines from Python, over the C ABI through ctypes.

Every routine of the library's catalogue, and every extra routine, is a function of this module
under its own name and with its own argument names:

    >>> import datetime, pelmira
    >>> pelmira.daNewMonth(datetime.date(1995, 5, 31), -1)
    datetime.date(1995, 4, 30)

Values: Date is datetime.date, Time is datetime.time, Number is float, SmallInt and LongInt
are int, Logical is bool, String is str; None is a blank, in and out. A Time keeps whole
milliseconds: microseconds beyond them are dropped (as numpy's astype to [ms] drops them).
A failure raises RoutineError with the library's message; the boxes the library shows go to
a callback (warn_message by default: a pelmira.Message warning).

numpy arrays in any argument make the call an array call (see pelmira._arrays): arguments
broadcast, the result is an array, and the rows go through pelmira_call_rows in blocks.

The module's functions share one opening, default(), which threads take in turns. Open a
Library of your own for another holiday file or message callback, or for a thread that should
not wait for others.
"""

import threading

from ._abi import MSG_INFO as INFO, MSG_STOP as STOP
from ._library import ROUTINES, Library, Message, RoutineError, warn_message

__all__ = ["INFO", "STOP", "ROUTINES", "Library", "Message", "RoutineError", "default",
           "set_holidays", "warn_message"] + [r.name for r in ROUTINES]

_default = None
_default_lock = threading.Lock()


def default():
    """The opening behind the module's functions, opened on first use."""
    global _default
    with _default_lock:
        if _default is None:
            _default = Library()
        return _default


def set_holidays(path):
    """Names the holiday file of the module's functions (Library.set_holidays)."""
    default().set_holidays(path)


def _function(name):
    method = getattr(Library, name)

    def function(*args, **kwargs):
        return method(default(), *args, **kwargs)

    function.__name__ = function.__qualname__ = name
    function.__doc__ = method.__doc__
    function.__signature__ = method.__signature__.replace(
        parameters=list(method.__signature__.parameters.values())[1:])
    return function


globals().update({r.name: _function(r.name) for r in ROUTINES})
