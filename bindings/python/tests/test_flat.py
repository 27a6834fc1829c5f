"""Model.flat(): one world-space mesh with every placement placed, colours per point
or per triangle, and Instance placements that agree with it."""

import numpy as np
import pytest

import tevra
from conftest import fixture


def placed(instance, points):
    return points @ instance.placement[:3, :3].T + instance.placement[:3, 3]


def test_flat_places_every_instance():
    model = tevra.read(fixture("model/shared.wrl"))
    flat = model.flat()
    expected_points, expected_triangles, offset = [], [], 0
    for instance in model.instances:
        for shape in instance.part.shapes:
            expected_points.append(placed(instance, shape.points))
            if shape.triangles is not None:
                expected_triangles.append(shape.triangles + offset)
            offset += len(shape.points)
    np.testing.assert_allclose(flat.points, np.concatenate(expected_points))
    np.testing.assert_array_equal(flat.triangles, np.concatenate(expected_triangles))
    assert flat.triangles.dtype == np.int32 and flat.points.dtype == np.float64
    assert len(flat.triangles) == model.statistics["triangles"]
    assert len(flat.segments) == model.statistics["segments"] and len(flat.vertices) == model.statistics["points"]
    assert flat.points.min(axis=0) == pytest.approx(model.statistics["bbox_min"])
    assert flat.points.max(axis=0) == pytest.approx(model.statistics["bbox_max"])
    # The shared box: one part, two placements 4 m apart.
    boxes = [i for i in model.instances if i.part == model.parts[0]]
    assert boxes[1].placement[:3, 3] - boxes[0].placement[:3, 3] == pytest.approx((4000, 0, 0))
    assert flat.points.base is None  # a copy


def test_colors_per_point_from_materials_and_colour_lists():
    flat = tevra.read(fixture("model/shared.wrl")).flat()
    assert flat.triangle_colors is None and flat.point_colors.shape == (len(flat.points), 4)
    np.testing.assert_allclose(flat.point_colors[flat.triangles[0]], [[1, 0, 0, 1]] * 3)  # the box's material
    np.testing.assert_allclose(flat.point_colors[flat.vertices], [[1, 1, 1, 1]] * 2)      # no material: unlit white


def test_colors_per_triangle_when_a_set_is_coloured_per_face():
    model = tevra.read(fixture("writer/meshes.wrl"))
    flat = model.flat()
    assert flat.point_colors is None and flat.triangle_colors.shape == (len(flat.triangles), 4)
    grey = model.parts[1].colors[0]
    np.testing.assert_allclose(flat.triangle_colors[-1], grey)


def test_flat_of_a_model_without_colours():
    flat = tevra.Model.from_arrays(np.eye(3), [[0, 1, 2]]).flat()
    assert flat.point_colors is None and flat.triangle_colors is None
    assert flat.segments.shape == (0, 2) and flat.vertices.shape == (0,)


def test_a_part_placed_two_to_the_fortieth_times_is_refused_at_once(tmp_path):
    text = "#VRML V2.0 utf8\nDEF L0 Shape { geometry Box {} }\n"
    text += "".join(f"DEF L{i} Group {{ children [ USE L{i - 1} USE L{i - 1} ] }}\n" for i in range(1, 41))
    (tmp_path / "doubling.wrl").write_text(text)
    model = tevra.read(tmp_path / "doubling.wrl")
    assert len(model.parts) == 1 and model.statistics["triangles"] > 2 ** 40
    for call in (lambda: model.instances, model.flat):
        with pytest.raises(ValueError, match="places its parts more than"):
            call()
