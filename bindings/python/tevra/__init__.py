"""VRML models as numpy arrays.

``tevra.read(path)`` reads a VRML 2.0 or 1.0 file (``.wrl``, ``.wrz``, ``.vrml``, also
gzip-compressed) into a :class:`Model`; ``tevra.write(model, path)`` writes a model as
VRML 2.0. A model's arrays are views on its own memory, in millimetres. Once tevra is
imported, ``meshio.read`` and ``meshio.write`` read and write ``.wrl`` files too.

>>> import tevra
>>> model = tevra.read("model.wrl")
>>> model.statistics["triangles"]
>>> mesh = model.flat()          # one world-space mesh: points, triangles, colours
"""

import os as _os

from ._errors import OpenError, ParseError, ReadError, WriteError
from ._tevra import Appearance, Flat, Instance, Model, Part, ReadWarning, Shape
from . import _errors, _tevra
from . import _meshio

__all__ = [
    "read", "write", "Model", "Part", "Shape", "Instance", "Appearance", "ReadWarning", "Flat",
    "ReadError", "OpenError", "ParseError", "WriteError",
]
__version__ = "0.1"

UNITS = ("mm", "cm", "m", "in", "ft")
LAYOUTS = ("reference", "compact")


def _path(path, error):
    """path as the library takes it: text that UTF-8 can hold (the library's file names are
    UTF-8; bytes that are not cannot name a file it opens)."""
    text = _os.fsdecode(_os.fspath(path))
    try:
        text.encode("utf-8")
    except UnicodeEncodeError:
        raise error(f"{text!r}: the file name is not UTF-8") from None
    return text


def _open_error(message):
    return _errors._read_error(True, None, message, None, None)


def read(path, *, unit="m", threads=None, inlines=True, outside_paths=False, segments=32, progress=None):
    """Reads a VRML file into a Model.

    Args:
        path: str or os.PathLike. gzip data is read whatever the name.
        unit: length unit of the file: "mm", "cm", "m" (VRML's own), "in" or "ft". The
            model is in millimetres.
        threads: the most threads the read may use; None for all cores. Every count gives
            the same model.
        inlines: read the files Inline and WWWInline nodes name.
        outside_paths: follow texture and inline paths that lead outside the file's folder
            (absolute paths, ".."). Off by default: a file may name any file.
        segments: segments around tessellated boxes, cones, cylinders, spheres (3 to 2048).
        progress: a callable taking the fraction done (0 to 1), called on this thread.

    The GIL is released while the file is read and transferred. Ctrl-C cancels the read
    and raises KeyboardInterrupt; an exception of ``progress`` cancels it and is raised.

    Raises:
        OpenError (a ReadError and an OSError): the file cannot be opened.
        ParseError (a ReadError and a ValueError): the text cannot be read; ``line`` and
            ``column`` say where the reader stopped.
    """
    options = _tevra._ReadOptions()
    options.unit = unit
    options.threads = threads
    options.inlines = bool(inlines)
    options.outside_paths = bool(outside_paths)
    options.segments = segments
    return _tevra._read(_path(path, _open_error), options, progress)


def write(model, path, *, layout="compact", unit="m", textures=True, viewpoint=False, progress=None):
    """Writes a Model as a VRML 2.0 file, as ``tevra-vrml convert`` does.

    Args:
        model: a Model (from read or Model.from_arrays).
        path: str or os.PathLike; an existing file is replaced only once the new one is
            complete.
        layout: "compact" (the default, as the tool writes) or "reference".
        unit: length unit of the file written ("m": the model's millimetres / 1000).
        textures: copy the texture images into "Textures/" beside the file.
        viewpoint: add a viewpoint that frames the model.
        progress: as for read.

    Raises:
        WriteError (an OSError): the file could not be written.
    """
    if layout not in LAYOUTS:
        raise ValueError(f"layout must be one of {LAYOUTS}, not {layout!r}")
    options = _tevra._WriteOptions()
    options.layout = layout
    options.unit = unit
    options.textures = bool(textures)
    options.viewpoint = bool(viewpoint)
    _tevra._write(model, _path(path, WriteError), options, progress)


_meshio.install()

for _class in (Model, Part, Shape, Instance, Appearance, ReadWarning, Flat):
    _class.__module__ = __name__
del _class
