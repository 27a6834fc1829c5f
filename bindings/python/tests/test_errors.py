"""What a failed read or write raises: tevra.ReadError as an OSError or a ValueError,
with the path, the line and column where the reader stopped, and the tool's message."""

import errno
import gzip
import pathlib
import subprocess

import pytest

import tevra
from conftest import TOOL, fixture


@pytest.mark.parametrize("name, line, column", [
    ("frontend/stray_brace.wrl", 3, 5),
    ("vrml2/cut_off.wrl", 3, 1),
    ("hostile/unterminated_string.wrl", 3, 60),
])
def test_parse_errors_carry_the_place_and_the_tools_message(name, line, column):
    path = str(fixture(name))
    with pytest.raises(tevra.ReadError) as caught:
        tevra.read(path)
    error = caught.value
    assert isinstance(error, ValueError) and isinstance(error, tevra.ParseError) and not isinstance(error, OSError)
    assert (error.path, error.line, error.column) == (path, line, column)
    printed = subprocess.run([TOOL, "info", path], capture_output=True, text=True).stderr
    assert printed == "tevra-vrml: " + str(error) + "\n"
    verbose = subprocess.run([TOOL, "info", "--verbose", path], capture_output=True, text=True).stderr
    assert verbose == printed + error.details and error.details.endswith("^\n")


def test_a_file_that_cannot_be_opened_is_an_os_error(tmp_path):
    missing = tmp_path / "missing.wrl"
    with pytest.raises(OSError) as caught:
        tevra.read(missing)
    error = caught.value
    assert isinstance(error, tevra.OpenError) and isinstance(error, tevra.ReadError)
    assert error.errno == errno.ENOENT and error.filename == str(missing) and error.path == str(missing)
    assert str(error) == f"{missing}: no such file" and error.line is None

    broken = tmp_path / "broken.wrz"
    broken.write_bytes(gzip.compress(b"#VRML V2.0 utf8\nShape {}\n")[:-6])
    with pytest.raises(tevra.OpenError, match="gzip data is truncated"):
        tevra.read(broken)
    with pytest.raises(tevra.OpenError, match="not a regular file"):
        tevra.read(tmp_path)


def test_a_file_that_is_not_vrml_is_a_value_error(tmp_path):
    for text, message in [(b"solid cube\nendsolid\n", "other.wrl: not VRML"), (b"#VRML V3.0 utf8\n", "VRML version 3")]:
        path = tmp_path / "other.wrl"
        path.write_bytes(text)
        with pytest.raises(ValueError, match=message) as caught:
            tevra.read(path)
        assert isinstance(caught.value, tevra.ParseError) and caught.value.line is None


def test_a_failed_read_leaves_the_interpreter_as_it_was():
    with pytest.raises(tevra.ReadError):
        tevra.read(fixture("frontend/stray_brace.wrl"))
    assert tevra.read(fixture("samples/cube.wrl")).statistics["triangles"] == 12


@pytest.mark.parametrize("arguments, message", [
    ({"unit": "furlong"}, "unit must be one of"),
    ({"threads": 0}, "threads must be at least 1"),
    ({"segments": 2}, "segments must be from 3 to 2048"),
])
def test_bad_read_arguments(arguments, message):
    with pytest.raises(ValueError, match=message):
        tevra.read(fixture("samples/cube.wrl"), **arguments)


def test_write_errors(tmp_path):
    model = tevra.read(fixture("samples/cube.wrl"))
    with pytest.raises(tevra.WriteError) as caught:
        tevra.write(model, tmp_path)
    assert isinstance(caught.value, OSError) and caught.value.filename == str(tmp_path)
    with pytest.raises(tevra.WriteError):
        tevra.write(model, tmp_path / "no" / "such" / "folder.wrl")
    with pytest.raises(ValueError, match="layout must be one of"):
        tevra.write(model, tmp_path / "a.wrl", layout="pretty")
    with pytest.raises(ValueError, match="unit must be one of"):
        tevra.write(model, tmp_path / "a.wrl", unit="furlong")
    assert not list(tmp_path.iterdir())


def test_a_file_name_that_is_not_utf8_is_an_os_error():
    with pytest.raises(tevra.OpenError, match="not UTF-8"):
        tevra.read(b"/tmp/caf\xe9.wrl")


def test_paths_may_be_path_like_and_gzip():
    model = tevra.read(pathlib.Path(fixture("base/box.wrz")))
    assert model.statistics["triangles"] > 0 and model.path.endswith("box.wrz")


def test_reads_on_several_threads_keep_their_own_messages():
    from concurrent.futures import ThreadPoolExecutor
    names = ["frontend/stray_brace.wrl", "vrml2/cut_off.wrl", "hostile/unterminated_string.wrl", "tools/warnings.wrl"] * 8

    def outcome(name):
        try:
            return name, tevra.read(fixture(name)).messages
        except tevra.ReadError as error:
            return name, [str(error)]

    with ThreadPoolExecutor(8) as pool:
        for name, messages in pool.map(outcome, names):
            assert messages and all(str(fixture(name)) in message for message in messages), (name, messages)
