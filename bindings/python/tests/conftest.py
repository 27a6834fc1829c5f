"""Where the tests find the tree, the built tool and a scratch folder (set by ctest)."""

import json
import os
import pathlib
import subprocess

import pytest

SOURCE = pathlib.Path(os.environ.get("TEVRA_SOURCE", pathlib.Path(__file__).resolve().parents[3]))
FIXTURES = SOURCE / "tests" / "fixtures"
CORPUS = pathlib.Path(os.environ.get("TEVRA_CORPUS", SOURCE.parent / "shared" / "corpus"))
TOOL = os.environ.get("TEVRA_TOOL", str(SOURCE / "build" / "bin" / "tevra-vrml"))


def fixture(name):
    return FIXTURES / name


def tool_info(paths):
    """`tevra-vrml info --json` of each path, by path."""
    result = subprocess.run([TOOL, "info", "--json", *map(str, paths)], capture_output=True, text=True)
    return {record["input"]: record for record in map(json.loads, result.stdout.splitlines())}


@pytest.fixture
def cube():
    return fixture("samples/cube.wrl")
