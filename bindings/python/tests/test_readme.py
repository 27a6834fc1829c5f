"""The README's Python example, run as it stands there."""

import re
import subprocess
import sys

from conftest import SOURCE, fixture


def test_the_readmes_example(tmp_path):
    text = (SOURCE / "README.md").read_text()
    example = re.search(r"```python\n(.*?)\n```", text, re.S).group(1)
    (tmp_path / "example.py").write_text(example)
    output = tmp_path / "out.wrl"
    result = subprocess.run([sys.executable, "example.py", str(fixture("samples/cube.wrl")), str(output)],
                            cwd=tmp_path, capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    assert result.stdout.startswith("1 parts, 12 triangles\nextent in mm:")
    assert output.read_text().startswith("#VRML V2.0 utf8")
