"""A Python program outside the tree: reads a file through the installed package tevra,
prints where the package lives and what the model holds, writes it back, and reads it
through meshio where meshio is installed."""

import sys

import tevra

model = tevra.read(sys.argv[1])
s = model.statistics
print("module:", tevra._tevra.__file__)
print("parts", s["parts"], "instances", s["instances"], "triangles", s["triangles"], "materials", s["materials"],
      "box", *(int(v) for v in s["bbox_min"] + s["bbox_max"]))
tevra.write(model, sys.argv[2])
try:
    import meshio
except ImportError:
    print("meshio: none")
else:
    print("meshio:", len(meshio.read(sys.argv[2]).cells_dict["triangle"]), "triangles")
