"""What the Python tests share: the command line as the oracle, and holiday files."""

import datetime
import os
import subprocess
import tempfile

CLI = os.environ["PELMIRA_CLI"]


def cli_text(v):
    """An argument as the command line reads it."""
    if v is None:
        return ""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, datetime.time):
        return v.strftime("%H:%M:%S.") + f"{v.microsecond // 1000:03}"
    if isinstance(v, datetime.date):
        return v.isoformat()
    return str(v)


def batch(calls, cwd):
    """The command line's answer to each (routine, args): its result text or 'error: ...'."""
    lines = "".join("\t".join([name] + [cli_text(a) for a in args]) + "\n"
                    for name, args in calls)
    done = subprocess.run([CLI, "--batch"], input=lines, capture_output=True, text=True,
                          cwd=cwd)
    assert done.returncode in (0, 1), done.stderr  # 1: some line failed
    return done.stdout.split("\n")[:len(calls)]


def python_text(v):
    """A Python result as the command line writes it."""
    if v is None:
        return ""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, datetime.time):
        ms = v.microsecond // 1000
        return v.strftime("%H:%M:%S") + (f".{ms:03}" if ms else "")
    if isinstance(v, datetime.date):
        return v.isoformat()
    if isinstance(v, float):
        return repr(v).removesuffix(".0")
    return str(v).replace("\n", "\\n")


def holiday_file(folder, dates, name="SYCFHOLS.DB"):
    """A holiday table of working-day holidays `dates`, written by the command line."""
    csv = os.path.join(folder, "holidays.csv")
    with open(csv, "w") as f:
        f.write("date,description,status\n")
        f.writelines(f"{d.isoformat()},holiday {k},W\n" for k, d in enumerate(dates))
    path = os.path.join(folder, name)
    subprocess.run([CLI, "holidays", "import", csv, "--db", path], check=True,
                   capture_output=True)
    return path


class Folder:
    """A fresh working directory, so that no SYCFHOLS.DB is found there by accident."""

    def __enter__(self):
        self._dir = tempfile.TemporaryDirectory()
        self._old = os.getcwd()
        os.chdir(self._dir.name)
        return self._dir.name

    def __exit__(self, *exc):
        os.chdir(self._old)
        self._dir.cleanup()
