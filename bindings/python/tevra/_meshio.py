"""meshio's VRML format: registered with meshio as soon as both tevra and meshio are
imported (in either order), without importing meshio for those who do not use it.

meshio.read gives the model as one world-space mesh in the file's own numbers (no unit
conversion, as meshio does for every format): points, "triangle", "line" and "vertex"
cells, and the colours as point data "color" (RGBA) or, where a triangle set is
coloured per face or corner, as cell data "color". meshio.write writes "triangle" cells
(and "quad" cells, split in two), "line" and "vertex" cells are left out with a warning,
point data "color" (RGB or RGBA, floats in [0, 1] or uint8) becomes the colours.
"""

import importlib.abc
import importlib.machinery
import sys
import warnings



EXTENSIONS = [".wrl", ".wrz", ".vrml", ".wrl.gz", ".wrz.gz", ".vrml.gz"]
FORMAT = "vrml"


def read(filename):
    """meshio reader: a .wrl file as a meshio.Mesh."""
    import meshio
    import numpy as np
    import tevra

    flat = tevra.read(filename, unit="mm").flat()
    cells, cell_colors = [], []
    for kind, indices, colors in (("triangle", flat.triangles, flat.triangle_colors),
                                  ("line", flat.segments, flat.segment_colors),
                                  ("vertex", flat.vertices.reshape(-1, 1), flat.vertex_colors)):
        if len(indices):
            cells.append((kind, indices))
            cell_colors.append(colors)
    point_data = {}
    cell_data = {}
    if flat.point_colors is not None:
        point_data["color"] = flat.point_colors
    elif flat.triangle_colors is not None:
        cell_data["color"] = cell_colors
    return meshio.Mesh(flat.points, cells, point_data=point_data, cell_data=cell_data)


def write(filename, mesh, *, layout="reference"):
    """meshio writer: a meshio.Mesh's surface as a VRML 2.0 file."""
    import numpy as np
    import tevra

    triangles = []
    for block in mesh.cells:
        if block.type == "triangle":
            triangles.append(np.asarray(block.data))
        elif block.type == "quad":
            quads = np.asarray(block.data)
            triangles.append(np.concatenate([quads[:, [0, 1, 2]], quads[:, [0, 2, 3]]]))
        else:
            warnings.warn(f"VRML: {block.type} cells are not written", stacklevel=2)
    triangles = np.concatenate(triangles) if triangles else np.zeros((0, 3), np.int32)
    points = np.asarray(mesh.points, dtype=np.float64)
    if points.ndim == 2 and points.shape[1] == 2:
        points = np.column_stack([points, np.zeros(len(points))])
    colors = mesh.point_data.get("color")
    model = tevra.Model.from_arrays(points, triangles, colors, unit="mm")
    tevra.write(model, filename, layout=layout, unit="mm")


def register(meshio):
    meshio.register_format(FORMAT, EXTENSIONS, read, {FORMAT: write})


class _RegisterOnImport(importlib.abc.MetaPathFinder, importlib.abc.Loader):
    """Registers the format once meshio has been imported."""

    def find_spec(self, name, path, target=None):
        if name != "meshio":
            return None
        spec = importlib.machinery.PathFinder.find_spec(name, path)
        if spec is None or spec.loader is None:
            return None
        self._loader = spec.loader
        spec.loader = self
        return spec

    def create_module(self, spec):
        return self._loader.create_module(spec)

    def exec_module(self, module):
        self._loader.exec_module(module)
        sys.meta_path[:] = [f for f in sys.meta_path if f is not self]
        register(module)


def install():
    if "meshio" in sys.modules:
        register(sys.modules["meshio"])
    elif not any(isinstance(f, _RegisterOnImport) for f in sys.meta_path):
        sys.meta_path.insert(0, _RegisterOnImport())
