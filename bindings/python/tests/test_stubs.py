"""The type stubs name what the module has, and everything public has a docstring."""

import ast
import pathlib

import tevra


def stubbed():
    tree = ast.parse((pathlib.Path(tevra.__file__).parent / "__init__.pyi").read_text())
    return {node.name: {item.name for item in node.body if isinstance(item, ast.FunctionDef)}
            for node in tree.body if isinstance(node, ast.ClassDef)}


def test_stubs_match_the_module():
    classes = stubbed()
    for name in ["Model", "Part", "Shape", "Instance", "Appearance", "ReadWarning", "Flat"]:
        runtime = {member for member in dir(getattr(tevra, name)) if not member.startswith("_")}
        assert runtime == classes[name], name
        for member in runtime:
            assert getattr(getattr(tevra, name), member).__doc__, f"{name}.{member}"
    for function in (tevra.read, tevra.write):
        assert function.__doc__
