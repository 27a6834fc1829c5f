"""The exceptions of tevra."""

import errno as _errno


class ReadError(Exception):
    """A file that could not be read.

    Raised as a subclass of OSError when the file cannot be opened (``OpenError``) and
    of ValueError when its text is not VRML the reader can read (``ParseError``).

    Attributes:
        path: the file, as given.
        line, column: where the reader stopped (1-based), or None.
        message: what ``tevra-vrml`` prints for the failure ("PATH: reason", or
            "PATH:LINE:COLUMN: what" for text it cannot read); also ``str(error)``.
        details: the line of the file where the reader stopped with a caret under the
            place (what ``tevra-vrml --verbose`` adds), or "".
    """

    path = None
    line = None
    column = None
    message = ""
    details = ""

    def __str__(self):
        return self.message


class OpenError(ReadError, OSError):
    """The file cannot be opened: not there, not a file, unreadable, broken gzip data."""


class ParseError(ReadError, ValueError):
    """The file's text is not VRML 1.0 or 2.0 that the reader can read."""


class WriteError(OSError):
    """A model that could not be written; ``filename`` is the path."""


_ERRNO_OF = {
    "no such file": _errno.ENOENT,
    "not a regular file": _errno.EISDIR,
    "the file cannot be read": _errno.EACCES,
}


def _read_error(could_not_open, path, message, line, column, details=""):
    """The exception for a failed read (called by the compiled module)."""
    if could_not_open:
        error = OpenError(message)
        reason = message.rsplit(": ", 1)[-1]
        error.errno = _ERRNO_OF.get(reason)
        error.strerror = reason
        error.filename = path
    else:
        error = ParseError(message)
    error.path = path
    error.message = message
    error.line = line
    error.column = column
    error.details = details
    return error
