"""meshio reads and writes .wrl once tevra is imported, before or after meshio."""

import subprocess
import sys

import numpy as np
import pytest

meshio = pytest.importorskip("meshio")
import tevra  # noqa: E402  (registers the format with the meshio imported above)
from conftest import fixture  # noqa: E402


def test_meshio_reads_a_world_space_mesh():
    mesh = meshio.read(fixture("model/shared.wrl"))
    flat = tevra.read(fixture("model/shared.wrl"), unit="mm").flat()
    np.testing.assert_allclose(mesh.points, flat.points)
    assert [block.type for block in mesh.cells] == ["triangle", "line", "vertex"]
    assert len(mesh.cells_dict["triangle"]) == 24 and len(mesh.cells_dict["line"]) == 2
    assert mesh.point_data["color"].shape == (len(mesh.points), 4)
    assert mesh.points[:, 0].max() == pytest.approx(5)  # the file's own numbers: the USE 4 m along


def test_meshio_gives_cell_colours_for_face_colours():
    mesh = meshio.read(fixture("writer/meshes.wrl"))
    assert "color" not in mesh.point_data
    assert mesh.cell_data["color"][0].shape == (len(mesh.cells_dict["triangle"]), 4)


def test_meshio_writes_a_wrl(tmp_path):
    points = np.array([[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]], dtype=float)
    mesh = meshio.Mesh(points, [("quad", [[0, 1, 2, 3]]), ("triangle", [[0, 1, 2]])],
                       point_data={"color": np.array([[1, 0, 0], [0, 1, 0], [0, 0, 1], [1, 1, 1]], dtype=float)})
    meshio.write(tmp_path / "out.wrl", mesh)
    assert (tmp_path / "out.wrl").read_text().startswith("#VRML V2.0 utf8")
    again = meshio.read(tmp_path / "out.wrl")
    assert len(again.cells_dict["triangle"]) == 3
    np.testing.assert_allclose(np.sort(again.points, axis=0), np.sort(points, axis=0))
    np.testing.assert_allclose(again.point_data["color"][:, :3][np.lexsort(again.points.T[::-1])],
                               mesh.point_data["color"][np.lexsort(points.T[::-1])], atol=1e-3)


def test_meshio_imported_after_tevra():
    script = (f"import tevra, meshio; m = meshio.read({str(fixture('samples/cube.wrl'))!r}); "
              "print(len(m.cells_dict['triangle']))")
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    assert result.stdout.strip() == "12"
    unused = subprocess.run([sys.executable, "-c", "import sys, tevra; print('meshio' in sys.modules)"],
                            capture_output=True, text=True)
    assert unused.stdout.strip() == "False"
