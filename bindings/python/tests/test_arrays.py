"""A model's arrays: their shapes and dtypes, None where absent, and views on the
model's memory that keep it alive and that tevra.write reads."""

import gc

import numpy as np
import pytest

import tevra
from conftest import fixture


def shapes_of(path):
    return [shape for part in tevra.read(fixture(path)).parts for shape in part.shapes]


def test_triangle_set_arrays():
    first, second = shapes_of("writer/meshes.wrl")[:2]
    assert first.kind == "triangles"
    for name, columns, dtype in [("points", 3, np.float64), ("triangles", 3, np.int32), ("normals", 3, np.float64),
                                 ("normal_indices", 3, np.int32), ("colors", 4, np.float32), ("color_indices", 3, np.int32),
                                 ("tex_coords", 2, np.float64), ("tex_coord_indices", 3, np.int32)]:
        array = getattr(first, name)
        assert array.dtype == dtype and array.ndim == 2 and array.shape[1] == columns, name
    assert len(first.triangles) == len(first.normal_indices) == len(first.color_indices) == len(first.tex_coord_indices)
    assert first.points.max() <= 1000 and first.points.max() > 1  # millimetres
    assert second.normals is None and second.tex_coords is None and second.tex_coord_indices is None
    assert second.vertex_counts is None and second.segments is None
    assert first.appearance.texture.endswith("wood.png")
    assert first.appearance.diffuse_color == pytest.approx((1, 0.5, 0)) and first.appearance.transparency == pytest.approx(0.25)


def test_lines_and_points():
    lines, points = shapes_of("writer/lines_points.wrl")
    assert (lines.kind, points.kind) == ("lines", "points")
    assert lines.triangles is None and lines.vertex_counts.dtype == np.int32
    assert lines.segments.shape == (int(sum(n - 1 for n in lines.vertex_counts)), 2)
    np.testing.assert_array_equal(lines.segments[:4], [[0, 1], [1, 2], [2, 3], [3, 4]])
    assert points.points.shape == (3, 3)
    np.testing.assert_allclose(points.points[1], [2000, 3000, 4000])


def test_part_shortcuts_are_none_where_absent():
    model = tevra.read(fixture("model/shared.wrl"))
    box, line, point = model.parts
    assert box.points.shape[1] == 3 and box.line_points is None and box.point_set_points is None
    assert line.points is None and line.triangles is None and line.segments.shape == (2, 2)
    assert point.point_set_points.shape == (2, 3) and point.segments is None
    assert [i.part for i in model.instances].count(box) == 2


def test_arrays_are_views_that_keep_the_model():
    model = tevra.read(fixture("samples/cube.wrl"))
    points = model.parts[0].points
    assert points.base is model and points.flags.writeable
    assert np.shares_memory(points, model.parts[0].points)
    points[0] = (1, 2, 3)
    np.testing.assert_array_equal(model.parts[0].points[0], (1, 2, 3))
    triangles = model.parts[0].triangles
    del model
    gc.collect()
    assert points.sum() != 0 and triangles.max() == len(points) - 1  # still the model's memory


def test_indices_shared_with_the_points_are_read_only():
    model = tevra.Model.from_arrays(np.eye(3), [[0, 1, 2]], colors=np.ones((3, 3)))
    part = model.parts[0]
    assert not part.color_indices.flags.writeable
    assert np.shares_memory(part.color_indices, part.triangles)


def test_writing_into_a_view_changes_what_is_written(tmp_path):
    model = tevra.read(fixture("samples/cube.wrl"))
    model.parts[0].points[:] *= 2
    tevra.write(model, tmp_path / "big.wrl")
    again = tevra.read(tmp_path / "big.wrl")
    assert again.statistics["bbox_max"] == pytest.approx((1000, 1500, 1000))
    np.testing.assert_allclose(again.parts[0].points, model.parts[0].points)


def test_from_arrays_round_trip(tmp_path):
    points = np.array([[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]], dtype=np.float32)
    triangles = np.array([[0, 2, 1], [0, 1, 3], [1, 2, 3], [0, 3, 2]], dtype=np.uint16)
    colors = np.array([[255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 255, 255]], dtype=np.uint8)
    model = tevra.Model.from_arrays(points, triangles, colors, unit="m")
    assert model.statistics["triangles"] == 4 and model.statistics["bbox_max"] == (1000, 1000, 1000)
    tevra.write(model, tmp_path / "tetra.wrl")
    part = tevra.read(tmp_path / "tetra.wrl").parts[0]
    # (the reader numbers the points in the order the triangles first use them)
    np.testing.assert_allclose(part.points[part.triangles], points[triangles] * 1000, atol=1e-3)
    np.testing.assert_allclose(part.colors[part.color_indices][:, :, :3], colors[triangles] / 255, atol=1e-3)


@pytest.mark.parametrize("points, triangles, message", [
    (np.zeros((3, 2)), [[0, 1, 2]], "points must be an array of shape"),
    (np.zeros((3, 3)), [[0, 1, 3]], "triangle 0 names point 3 of 3"),
    (np.zeros((3, 3)), [[0, 1, -1]], "names point -1"),
    (np.zeros((3, 3)), [[0.0, 1.0, 2.0]], "triangles must be an array of integers"),
])
def test_from_arrays_refuses_bad_arrays(points, triangles, message):
    with pytest.raises(ValueError, match=message):
        tevra.Model.from_arrays(points, np.asarray(triangles))


def test_both_layouts_write_the_same_model(tmp_path):
    model = tevra.read(fixture("model/shared.wrl"))
    tevra.write(model, tmp_path / "reference.wrl", layout="reference")
    tevra.write(model, tmp_path / "compact.wrl")
    assert (tmp_path / "compact.wrl").read_bytes() != (tmp_path / "reference.wrl").read_bytes()
    for name in ("reference.wrl", "compact.wrl"):
        assert tevra.read(tmp_path / name).statistics == model.statistics
