// The compiled part of the tevra package: the model and its views, read, write and
// from_arrays. tevra/__init__.py puts the public names together.

#include "Python_Arrays.hxx"
#include "Python_Flat.hxx"
#include "Python_LogCapture.hxx"
#include "Python_Model.hxx"
#include "Python_ReadWrite.hxx"

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>

#include <pybind11/stl.h>

#include <cstdint>
#include <utility>

namespace py = pybind11;
using namespace tevra;
using namespace tevra::python;

namespace {

//! A shape of a part; its arrays are views kept alive by the Model.
struct ShapeRef
{
  // Holding the Python object, not just the C++ model, keeps the model and its cached lists alive
  // as long as this reference lives.
  py::object Model;
  opencascade::handle<ModelData_PolyShape> Shape;
  // Needed for the appearance: a shape without one of its own takes that of its part.
  opencascade::handle<ModelData_Part> Part;

  // Writable views are made on the shape's own lists (the non-const accessors copy a list
  // the scene or another shape still holds first), so writing through numpy changes this
  // shape only.
  ModelData_IndexedTriangleSet* Triangles() const
  {
    // The kind is tested before the static_cast, and a shape of another kind gives null. Callers
    // tell the kinds apart by that null, as do Lines() and PointSet().
    return Shape->IsKind(STANDARD_TYPE(ModelData_IndexedTriangleSet)) ? static_cast<ModelData_IndexedTriangleSet*>(Shape.get()) : nullptr;
  }
  ModelData_PolyLineSet* Lines() const
  {
    return Shape->IsKind(STANDARD_TYPE(ModelData_PolyLineSet)) ? static_cast<ModelData_PolyLineSet*>(Shape.get()) : nullptr;
  }
  ModelData_PolyPointSet* PointSet() const
  {
    return Shape->IsKind(STANDARD_TYPE(ModelData_PolyPointSet)) ? static_cast<ModelData_PolyPointSet*>(Shape.get()) : nullptr;
  }
  // "points" is what remains when the shape is neither of the other two. PartRef::First compares
  // these strings with the PartKind column of THE_ARRAYS, so the spellings must agree.
  const char* Kind() const { return Triangles() != nullptr ? "triangles" : Lines() != nullptr ? "lines" : "points"; }

  // The one array that needs no test of the kind. The template arguments give the number type and
  // the columns of a row: three doubles for each point.
  py::object Points() const { return RecordView<double, 3>(Shape->Points(), Model); }
  py::object TriangleIndices() const
  {
    ModelData_IndexedTriangleSet* aSet = Triangles();
    // The attributes indexed by the points go on sharing the triangles' memory.
    return aSet != nullptr ? RecordView<int32_t, 3>(aSet->TrianglesWithAttributes(), Model) : py::object(py::none());
  }
  //! The corner indices of theAttribute, None without it: read-only when they are the
  //! triangles' own.
  py::object Corners(ModelData_IndexedTriangleSet::Attribute theAttribute) const
  {
    typedef ModelData_IndexedTriangleSet Set;
    Set* aSet = Triangles();
    if (aSet == nullptr) {
      return py::none();
    }
    // The questions below go through a const reference. The non-const accessors may copy a shared
    // list, and that would part the attribute from the triangles before IsIndexedByPoints is
    // asked.
    const Set& aReading = *aSet;
    const Set::TriangleList& aList = theAttribute == Set::Attribute_Normals  ? aReading.NormalIndices()
                                   : theAttribute == Set::Attribute_Colors ? aReading.ColorIndices()
                                                                           : aReading.TexCoordIndices();
    // No indices means no such attribute, and Python sees None rather than an array of no rows.
    if (aList.empty()) {
      return py::none();
    }
    // These indices are the triangles themselves, so a write through this view would also change
    // which points the triangles join; the last argument makes the view read-only.
    if (aSet->IsIndexedByPoints(theAttribute)) {
      return RecordView<int32_t, 3>(aList, Model, false);
    }
    // The attribute has indices of its own, so the non-const accessors are used here: they give
    // the shape its own list before a writable view is laid on it.
    return RecordView<int32_t, 3>(theAttribute == Set::Attribute_Normals  ? aSet->NormalIndices()
                                  : theAttribute == Set::Attribute_Colors ? aSet->ColorIndices()
                                                                          : aSet->TexCoordIndices(),
                                  Model);
  }
  py::object NormalIndices() const { return Corners(ModelData_IndexedTriangleSet::Attribute_Normals); }
  py::object ColorIndices() const { return Corners(ModelData_IndexedTriangleSet::Attribute_Colors); }
  py::object TexCoordIndices() const { return Corners(ModelData_IndexedTriangleSet::Attribute_TexCoords); }
  py::object Normals() const
  {
    ModelData_IndexedTriangleSet* aSet = Triangles();
    // The rows are counted by the normals, not by the points: with separate indices there may be
    // more or fewer normals than points.
    return aSet != nullptr && aSet->HasNormals() ? RecordView<double, 3>(aSet->Normals(), Model) : py::object(py::none());
  }
  py::object Colors() const
  {
    // The three set types each have their own accessors but the same list type, so one pointer
    // serves for whichever applies. It stays null, and the result None, when the shape has no
    // colours.
    const Base_Vector<ModelData_Color>* aList = nullptr;
    if (ModelData_IndexedTriangleSet* aSet = Triangles()) {
      aList = aSet->HasColors() ? &aSet->Colors() : nullptr;
    } else if (ModelData_PolyLineSet* aLines = Lines()) {
      aList = aLines->HasColors() ? &aLines->Colors() : nullptr;
    } else if (ModelData_PolyPointSet* aPoints = PointSet()) {
      aList = aPoints->HasColors() ? &aPoints->Colors() : nullptr;
    }
    return aList != nullptr ? RecordView<float, 4>(*aList, Model) : py::object(py::none());
  }
  py::object TexCoords() const
  {
    ModelData_IndexedTriangleSet* aSet = Triangles();
    return aSet != nullptr && aSet->HasTexCoords() ? RecordView<double, 2>(aSet->TexCoords(), Model) : py::object(py::none());
  }
  py::object VertexCounts() const
  {
    ModelData_PolyLineSet* aLines = Lines();
    // The polylines take the points in runs, each starting where the last one ended: counts 3 and
    // 2 mean points 0 to 2 and then 3 to 4.
    return aLines != nullptr ? RecordView<int32_t, 1>(aLines->VertexCounts(), Model) : py::object(py::none());
  }
  py::object Segments() const
  {
    const ModelData_PolyLineSet* aLines = Lines();
    if (aLines == nullptr) {
      return py::none();
    }
    // NbSegments makes the same walk as the loop below, so the rows written fill the array
    // exactly. Counts 3 and 2 over five points give three rows: (0, 1), (1, 2) and (3, 4). Nothing
    // joins 2 to 3, where one polyline ends and the next begins.
    py::array_t<int32_t> anArray = NewArray<int32_t>(Python_Model::NbSegments(*aLines), 2);
    int32_t* aRow = anArray.mutable_data();
    Python_Model::ForEachSegment(*aLines, [&](std::size_t a, std::size_t b) {
      *aRow++ = static_cast<int32_t>(a);
      *aRow++ = static_cast<int32_t>(b);
    });
    // The move passes the reference on to the py::object being returned instead of taking a second
    // one.
    return std::move(anArray);
  }
};

//! A part of a model.
struct PartRef
{
  // Passed on to every ShapeRef made from this part, so shapes and arrays can outlive the Python
  // part they came from.
  py::object Model;
  opencascade::handle<ModelData_Part> Part;

  // Makes new references at each call, but copies only handles: the geometry stays where it is.
  std::vector<ShapeRef> Shapes() const
  {
    std::vector<ShapeRef> aShapes;
    for (const opencascade::handle<ModelData_PolyShape>& aShape : Python_Model::ShapesOf(*Part)) {
      aShapes.push_back(ShapeRef{Model, aShape, Part});
    }
    return aShapes;
  }
  //! The first shape of theKind, as the part's own arrays.
  std::optional<ShapeRef> First(const char* theKind) const
  {
    for (const ShapeRef& aShape : Shapes()) {
      // Compares the text, since equal kinds need not be the same pointer. The match is returned
      // as a copy because the list it lies in ends with the loop.
      if (std::strcmp(aShape.Kind(), theKind) == 0) {
        return aShape;
      }
    }
    return std::nullopt;
  }
};

// Holds no Model, unlike the other references: its properties return tuples, numbers and strings,
// not views, and the handle alone keeps the appearance alive.
struct AppearanceRef
{
  opencascade::handle<ModelData_Appearance> Appearance;
};

py::object AppearanceOf(const opencascade::handle<ModelData_Appearance>& theAppearance)
{
  // A null handle becomes None here, so the properties of Appearance can follow their handle
  // without a test.
  return theAppearance.IsNull() ? py::object(py::none()) : py::cast(AppearanceRef{theAppearance});
}

// Keeps an index into the model's cached placements, so a list of instances does not copy each
// matrix and name.
struct InstanceRef
{
  py::object Model;
  std::size_t Index;

  // The index is not checked: it must come from a loop over the same list, as in the "instances"
  // property. The list is kept by the model once made, so the reference stays good while Model is
  // held.
  const Python_Placement& Placement() const { return Model.cast<Python_Model&>().Placements()[Index]; }
};

//! One kind of warning of the read, with the place of the first where one is known.
struct WarningRef
{
  std::string Kind;
  std::size_t Count;
  // The three parts of the place are Python objects so that each can be either a value or None,
  // and they start as None.
  py::object File = py::none();
  py::object Line = py::none();
  py::object Column = py::none();
};

//! The read report's warnings, kind by kind, with the place of the first of each.
std::vector<WarningRef> WarningsOf(const Base_ReadDiagnostics& theDiagnostics)
{
  std::vector<WarningRef> aList;
  for (const Base_ReadDiagnostics::Warning& aKind : theDiagnostics.Warnings()) {
    // Only the kind and count are given; the place keeps its default of None unless the test below
    // finds it known.
    WarningRef aWarning{aKind.Kind, aKind.Count};
    if (aKind.First.IsKnown()) {
      aWarning.File = py::str(aKind.First.File);
      aWarning.Line = py::int_(aKind.First.Line);
      aWarning.Column = py::int_(aKind.First.Column);
    }
    aList.push_back(aWarning);
  }
  return aList;
}

// Holds the finished arrays, so reading a property twice gives the same numpy array and not
// another copy.
struct FlatRef
{
  Python_Flat Flat;
};

py::tuple Rgb(const ModelData_Color& theColor)
{
  // Alpha is left out: a material gives its transparency as a separate number.
  return py::make_tuple(theColor.r, theColor.g, theColor.b);
}

py::object Point(const ModelData_Point& thePoint)
{
  return py::make_tuple(thePoint.x, thePoint.y, thePoint.z);
}

py::dict StatisticsOf(const ModelData_ModelStatistics& s)
{
  // The keys are what Python callers look up, so renaming one breaks them even though nothing here
  // would fail to compile.
  py::dict d;
  d["shapes"] = s.Shapes;
  d["parts"] = s.Parts;
  d["instances"] = s.Instances;
  d["triangles"] = s.Triangles;
  d["unique_triangles"] = s.UniqueTriangles;
  d["normal_triangles"] = s.NormalTriangles;
  d["color_triangles"] = s.ColorTriangles;
  d["textured_triangles"] = s.TexturedTriangles;
  d["segments"] = s.Segments;
  d["points"] = s.Points;
  d["materials"] = s.Materials;
  d["textures"] = s.Textures;
  d["dropped_indices"] = s.DroppedIndices;
  d["color_segments"] = s.ColorSegments;
  d["color_points"] = s.ColorPoints;
  // The corners mean something only when HasBox is set, so a model without a box gets None for
  // both.
  d["bbox_min"] = s.HasBox ? Point(s.BoxMin) : py::object(py::none());
  d["bbox_max"] = s.HasBox ? Point(s.BoxMax) : py::object(py::none());
  return d;
}

// The address of the object serves as the hash that goes with the handle comparison in __eq__: two
// references to one object are equal and hash alike. Each reference holds its handle, so the
// address cannot be taken by another object while it is in a set or a dict.
template <class T>
std::size_t Identity(const T& theRef)
{
  return reinterpret_cast<std::size_t>(theRef.get());
}

//! An array of a shape, and which shape of a part gives it as the part's own.
struct ArrayProperty
{
  const char* Name;
  // A pointer to member, so that the same getter can serve a property of Shape and one of Part.
  py::object (ShapeRef::*Get)() const;
  // An empty text means that the row defines no property on Shape.
  const char* Doc;
  const char* PartName; //!< the name on a part, or null for none
  // Must be one of the strings Kind() returns. It is null together with PartName and is not read
  // then.
  const char* PartKind; //!< the kind of shape of the part that gives it
};

// Each row can define a property on Shape, one on Part, or both; the loop in the module's body
// reads them. The last two rows repeat "points" with an empty text, because the first row has
// already defined it on Shape: they only add line_points and point_set_points to Part. The plain
// names on a part look at its first triangle set, so a part with only lines has None for points
// and its coordinates in line_points.
const ArrayProperty THE_ARRAYS[] = {
  {"points", &ShapeRef::Points, "N x 3 float64: the points.", "points", "triangles"},
  {"triangles", &ShapeRef::TriangleIndices, "M x 3 int32: point indices, counter-clockwise; None unless a triangle set.", "triangles",
   "triangles"},
  {"normals", &ShapeRef::Normals, "K x 3 float64 normal vectors, or None; normal_indices says which each corner takes.", "normals",
   "triangles"},
  {"normal_indices", &ShapeRef::NormalIndices,
   "M x 3 int32: the normal of each corner, or None. Normals one per point have the triangles here (read-only).", "normal_indices",
   "triangles"},
  {"colors", &ShapeRef::Colors, "K x 4 float32 RGBA, or None: per corner (color_indices) for triangles, per point for lines and points.",
   "colors", "triangles"},
  {"color_indices", &ShapeRef::ColorIndices, "M x 3 int32: the colour of each corner, or None.", "color_indices", "triangles"},
  {"tex_coords", &ShapeRef::TexCoords, "K x 2 float64 texture coordinates, or None.", "tex_coords", "triangles"},
  {"tex_coord_indices", &ShapeRef::TexCoordIndices, "M x 3 int32: the texture coordinate of each corner, or None.", "tex_coord_indices",
   "triangles"},
  {"vertex_counts", &ShapeRef::VertexCounts, "P int32: the points of each polyline, in order; None unless lines.", nullptr, nullptr},
  {"segments", &ShapeRef::Segments,
   "S x 2 int32: point indices of each polyline segment (a new array: the model keeps polylines as runs of points); None unless lines.",
   "segments", "lines"},
  {"points", &ShapeRef::Points, "", "line_points", "lines"},
  {"points", &ShapeRef::Points, "", "point_set_points", "points"},
};

} // namespace

// The first argument must match the file name of the compiled module, or the import does not find
// its entry point. The classes are registered ahead of the functions and properties that return or
// take them, which lets pybind11 write their Python names into the generated signatures.
PYBIND11_MODULE(_tevra, m)
{
  m.doc() = "The compiled part of tevra: VRML models read into numpy arrays (use the tevra package).";
  // Comes before any read can be called, so that no message of a read goes to the sinks the logger
  // had before.
  Python_LogCapture::Install();

  // No constructor is registered, so Python gets appearances only from a model, a part or a shape.
  py::class_<AppearanceRef>(m, "Appearance", "How a part or shape looks: a material's colours and scalars, a texture image.")
    .def_property_readonly("name", [](const AppearanceRef& a) { return std::as_const(*a.Appearance).Name().ToStdString(); }, "The appearance's name (DEF), or ''.")
    .def_property_readonly("has_material", [](const AppearanceRef& a) { return a.Appearance->HasMaterial(); }, "Whether a material is given.")
    .def_property_readonly("diffuse_color", [](const AppearanceRef& a) { return Rgb(a.Appearance->Material().DiffuseColor); },
                           "(r, g, b) in [0, 1]; the defaults when has_material is False.")
    .def_property_readonly("ambient_color", [](const AppearanceRef& a) { return Rgb(a.Appearance->Material().AmbientColor); }, "(r, g, b).")
    .def_property_readonly("specular_color", [](const AppearanceRef& a) { return Rgb(a.Appearance->Material().SpecularColor); }, "(r, g, b).")
    .def_property_readonly("emissive_color", [](const AppearanceRef& a) { return Rgb(a.Appearance->Material().EmissiveColor); }, "(r, g, b).")
    .def_property_readonly("shininess", [](const AppearanceRef& a) { return a.Appearance->Material().Shininess; }, "In [0, 1].")
    .def_property_readonly("transparency", [](const AppearanceRef& a) { return a.Appearance->Material().Transparency; },
                           "0 opaque, 1 clear.")
    .def_property_readonly("texture",
                           [](const AppearanceRef& a) -> py::object {
                             // The stored path is passed on as text; the image is not opened and
                             // its presence is not checked.
                             return a.Appearance->HasTexture() ? py::object(py::str(a.Appearance->TexturePath().ToStdString())) : py::object(py::none());
                           },
                           "Path of the texture image, or None.")
    .def("__eq__", [](const AppearanceRef& a, const AppearanceRef& b) { return a.Appearance == b.Appearance; })
    .def("__hash__", [](const AppearanceRef& a) { return Identity(a.Appearance); })
    .def("__repr__", [](const AppearanceRef& a) {
      // to_string writes six decimals, so a red of 0.8 shows as 0.800000.
      const ModelData_Color& c = a.Appearance->Material().DiffuseColor;
      return "<tevra.Appearance '" + std::as_const(*a.Appearance).Name().ToStdString() + "' diffuse " + std::to_string(c.r) + " " + std::to_string(c.g) + " "
             + std::to_string(c.b) + (a.Appearance->HasTexture() ? " texture " + a.Appearance->TexturePath().ToStdString() : std::string()) + ">";
    });

  // Kept in a variable, since the loop over THE_ARRAYS adds the array properties further down.
  py::class_<ShapeRef> aShape(m, "Shape",
                       "A triangle set, a set of polylines or a set of points of a part, in millimetres.\n\n"
                       "The arrays are views on the model's memory (no copy): writing into them changes the model.");
  // Each access makes a new reference object, so equality goes by the shape's handle. Two
  // references to one shape are equal even when they were reached through different parts, whose
  // appearance may then differ.
  aShape.def_property_readonly("kind", &ShapeRef::Kind, "'triangles', 'lines' or 'points'.")
    .def_property_readonly("name", [](const ShapeRef& s) { return std::as_const(*s.Shape).Name().ToStdString(); }, "The shape's name, or ''.")
    .def_property_readonly("appearance", [](const ShapeRef& s) { return AppearanceOf(Python_Model::AppearanceOf(*s.Shape, *s.Part)); },
                           "The shape's appearance, else its part's; None for none.")
    .def("__eq__", [](const ShapeRef& a, const ShapeRef& b) { return a.Shape == b.Shape; })
    .def("__hash__", [](const ShapeRef& s) { return Identity(s.Shape); })
    .def("__repr__", [](const ShapeRef& s) { return "<tevra.Shape " + std::string(s.Kind()) + " of " + std::to_string(s.Shape->PointArray().Size()) + " points>"; });

  py::class_<PartRef> aPart(m, "Part",
                      "A part: geometry placed by one or more instances, in its own coordinates (millimetres).\n\n"
                      "The array attributes are those of the part's first shape of the kind (a part read from VRML has one shape); "
                      "they are views on the model's memory, None where absent.");
  // As with shapes, model.parts[0] == model.parts[0] holds although the two are separate Python
  // objects.
  aPart.def_property_readonly("name", [](const PartRef& p) { return std::as_const(*p.Part).Name().ToStdString(); }, "The part's name (DEF of its Shape), or ''.")
    .def_property_readonly("shapes", &PartRef::Shapes, "The part's shapes, in order.")
    .def_property_readonly("appearance", [](const PartRef& p) { return AppearanceOf(p.Part->Appearance()); }, "The part's appearance, or None.")
    .def("__eq__", [](const PartRef& a, const PartRef& b) { return a.Part == b.Part; })
    .def("__hash__", [](const PartRef& p) { return Identity(p.Part); })
    .def("__repr__", [](const PartRef& p) {
      return "<tevra.Part '" + std::as_const(*p.Part).Name().ToStdString() + "' of " + std::to_string(Python_Model::ShapesOf(*p.Part).size()) + " shapes>";
    });
  for (const ArrayProperty& anArray : THE_ARRAYS) {
    // Copied out of the row, so the lambdas carry the member pointer by value.
    const auto aGet = anArray.Get;
    // Defining "points" on Shape a second time would replace the property of the first row, and
    // its text with an empty one.
    if (*anArray.Doc != '\0') {
      aShape.def_property_readonly(anArray.Name, [aGet](const ShapeRef& theShape) { return (theShape.*aGet)(); }, anArray.Doc);
    }
    if (anArray.PartName != nullptr) {
      // Built only inside this branch, because a std::string cannot be made from the null PartKind
      // of a row without a PartName.
      const std::string aKind = anArray.PartKind;
      aPart.def_property_readonly(anArray.PartName, [aGet, aKind](const PartRef& thePart) {
        // The first shape of the kind is looked up at each access. The ShapeRef is local and ends
        // with the call, but the view it makes depends on the Model, not on the ShapeRef.
        const std::optional<ShapeRef> aFirst = thePart.First(aKind.c_str());
        return aFirst ? ((*aFirst).*aGet)() : py::object(py::none());
      }, (std::string("Of the part's first ") + (aKind == "points" ? "point set" : aKind == "lines" ? "set of polylines" : "triangle set")
          + ": " + (*anArray.Doc != '\0' ? anArray.Doc : "N x 3 float64 points.")).c_str());
    }
  }

  // The placed part is found in two steps: the placement gives an index, and Parts() turns it into
  // the handle, wrapped with the same Model.
  py::class_<InstanceRef>(m, "Instance", "One placement of a part in world space: every instance above it composed.")
    .def_property_readonly("part", [](const InstanceRef& i) { return PartRef{i.Model, i.Model.cast<Python_Model&>().Parts()[i.Placement().Part]}; }, "The placed part.")
    .def_property_readonly("placement",
                           [](const InstanceRef& i) {
                             py::array_t<double> aMatrix = NewArray<double>(4, 4);
                             double* d = aMatrix.mutable_data();
                             const ModelData_Transformation& t = i.Placement().Transformation;
                             for (int r = 0; r < 3; ++r) {
                               // The transformation gives the upper three rows, written row by
                               // row: the value at row 1, column 3 goes to d[7].
                               for (int c = 0; c < 4; ++c) {
                                 d[4 * r + c] = t.Value(r, c);
                               }
                             }
                             // The fixed last row, 0 0 0 1, makes the matrix square, so that numpy
                             // can invert it or multiply it with others.
                             d[12] = d[13] = d[14] = 0.;
                             d[15] = 1.;
                             return aMatrix;
                           },
                           "4 x 4 float64: world point = placement @ (x, y, z, 1), in millimetres (a new array).")
    .def_property_readonly("name", [](const InstanceRef& i) { return i.Placement().Name; },
                           "The name of the instance placing the part, else the part's, else the nearest one above.")
    .def("__repr__", [](const InstanceRef& i) { return "<tevra.Instance '" + i.Placement().Name + "'>"; });

  // The fields are exposed directly and read-only; file, line and column are already Python
  // objects and need no conversion.
  py::class_<WarningRef>(m, "ReadWarning", "A kind of warning of the read and how often it came.")
    .def_readonly("kind", &WarningRef::Kind, "What was passed over: 'unknown node type', 'missing texture', ...")
    .def_readonly("count", &WarningRef::Count, "How many times.")
    .def_readonly("file", &WarningRef::File, "File of the first one (an inlined file has its own), or None where not known.")
    .def_readonly("line", &WarningRef::Line, "Line of the first one, or None where not known.")
    .def_readonly("column", &WarningRef::Column, "Column of the first one, or None where not known.")
    .def("__repr__", [](const WarningRef& w) { return "<tevra.ReadWarning '" + w.Kind + "' x " + std::to_string(w.Count) + ">"; });

  py::class_<FlatRef>(m, "Flat",
                      "The model as one mesh in world space (millimetres), every placement placed: copies, not views.\n\n"
                      "Colours are RGBA float32: per point (point_colors) when every coloured triangle set is coloured per point, "
                      "else per triangle, segment and vertex; None when nothing carries a colour.")
    .def_property_readonly("points", [](const FlatRef& f) { return f.Flat.Points; }, "N x 3 float64.")
    .def_property_readonly("triangles", [](const FlatRef& f) { return f.Flat.Triangles; }, "M x 3 int32 indices into points.")
    .def_property_readonly("segments", [](const FlatRef& f) { return f.Flat.Segments; }, "S x 2 int32: polyline segments.")
    .def_property_readonly("vertices", [](const FlatRef& f) { return f.Flat.Vertices; }, "V int32: the points of point sets.")
    .def_property_readonly("point_colors", [](const FlatRef& f) { return f.Flat.PointColors; }, "N x 4 float32, or None.")
    .def_property_readonly("triangle_colors", [](const FlatRef& f) { return f.Flat.TriangleColors; }, "M x 4 float32, or None.")
    .def_property_readonly("segment_colors", [](const FlatRef& f) { return f.Flat.SegmentColors; }, "S x 4 float32, or None.")
    .def_property_readonly("vertex_colors", [](const FlatRef& f) { return f.Flat.VertexColors; }, "V x 4 float32, or None.")
    .def("__repr__", [](const FlatRef& f) {
      // The length of a numpy array is its number of rows, so 5 x 3 points count as 5.
      return "<tevra.Flat " + std::to_string(py::len(f.Flat.Points)) + " points, " + std::to_string(py::len(f.Flat.Triangles)) + " triangles>";
    });

  // The shared_ptr holder means that C++ code holding a model by shared_ptr and the Python object
  // share one ownership count.
  py::class_<Python_Model, std::shared_ptr<Python_Model>>(m, "Model",
                                                         "A VRML model in millimetres: parts, their placements, appearances, "
                                                         "statistics and the warnings of the read. Made by tevra.read or Model.from_arrays.")
    .def_property_readonly("parts",
                           [](py::object self) {
                             // self is taken as a py::object, not as a Python_Model&, because each
                             // PartRef has to hold the Python object. The list is made anew at
                             // each access and not stored in the model, so these references back
                             // to it form no cycle.
                             std::vector<PartRef> aParts;
                             for (const opencascade::handle<ModelData_Part>& aPart : self.cast<Python_Model&>().Parts()) {
                               aParts.push_back(PartRef{self, aPart});
                             }
                             return aParts;
                           },
                           "Every part once, in the order of its first placement.")
    .def_property_readonly("instances",
                           [](py::object self) {
                             std::vector<InstanceRef> anInstances;
                             // The first call walks the model, and this is where a model with too
                             // many placements raises its ValueError, before any InstanceRef is
                             // made.
                             const std::size_t aCount = self.cast<Python_Model&>().Placements().size();
                             for (std::size_t i = 0; i < aCount; ++i) {
                               anInstances.push_back(InstanceRef{self, i});
                             }
                             return anInstances;
                           },
                           "Every placement of every part, with its world placement (statistics[\"instances\"] counts the model's instance objects, those placing assemblies too).")
    .def_property_readonly("appearances",
                           [](Python_Model& self) {
                             // The references hold only handles, so an appearance kept by Python
                             // does not keep the whole model alive.
                             std::vector<AppearanceRef> aList;
                             for (const opencascade::handle<ModelData_Appearance>& anAppearance : self.Appearances()) {
                               aList.push_back(AppearanceRef{anAppearance});
                             }
                             return aList;
                           },
                           "Every appearance once.")
    .def_property_readonly("statistics", [](Python_Model& self) { return StatisticsOf(self.Statistics()); },
                           "Counts and bounding box (mm), by the names and numbers of `tevra-vrml info --json`.")
    .def_property_readonly("warnings", [](const Python_Model& self) { return WarningsOf(self.Diagnostics); },
                           "What the read passed over, counted by kind, kinds in the order first met.")
    .def_readonly("messages", &Python_Model::Messages, "The warnings the read logged, each with its file, line and column.")
    .def_property_readonly("path", [](const Python_Model& self) -> py::object { return self.Path.empty() ? py::object(py::none()) : py::object(py::str(self.Path)); },
                           "The file read, or None.")
    .def_property_readonly("version", [](const Python_Model& self) -> py::object { return self.Version < 0 ? py::object(py::none()) : py::object(py::int_(self.Version)); },
                           "The VRML version of the file read (1 or 2), or None.")
    .def_property_readonly("unit_coefficient", [](const Python_Model& self) { return self.Model().OriginalUnitCoefficient(); },
                           "Millimetres per length unit of the file read.")
    .def("flat", [](Python_Model& self) { return FlatRef{Flatten(self)}; }, "The model as one world-space mesh (see Flat).")
    .def_static("from_arrays", &FromArrays, py::arg("points"), py::arg("triangles"), py::arg("colors") = py::none(), py::arg("normals") = py::none(),
                py::kw_only(), py::arg("unit") = "mm",
                "A model of one part from N x 3 points (in unit), M x 3 triangles, optional colours (N or M rows of RGB or RGBA, "
                "floats in [0, 1] or uint8) and per-point normals (N x 3). The arrays are copied.")
    .def("__repr__", [](Python_Model& self) {
      // Parts() may have to walk the model at the first call, which is why self is not const here.
      // A model read from a.wrl with three parts shows as <tevra.Model 'a.wrl' 3 parts>, one made
      // from arrays as <tevra.Model 3 parts>.
      return "<tevra.Model " + (self.Path.empty() ? std::string() : "'" + self.Path + "' ") + std::to_string(self.Parts().size()) + " parts>";
    });

  // Made without arguments and then filled field by field, so a field that Python leaves alone
  // keeps the value the C++ constructor gave it.
  py::class_<Python_ReadOptions>(m, "_ReadOptions")
    .def(py::init<>())
    .def_readwrite("unit", &Python_ReadOptions::Unit)
    .def_readwrite("threads", &Python_ReadOptions::Threads)
    .def_readwrite("inlines", &Python_ReadOptions::Inlines)
    .def_readwrite("outside_paths", &Python_ReadOptions::OutsidePaths)
    .def_readwrite("segments", &Python_ReadOptions::Segments);
  // Works like _ReadOptions; a new option needs a line here as well as a member in the C++ struct,
  // or Python cannot set it.
  py::class_<Python_WriteOptions>(m, "_WriteOptions")
    .def(py::init<>())
    .def_readwrite("layout", &Python_WriteOptions::Layout)
    .def_readwrite("unit", &Python_WriteOptions::Unit)
    .def_readwrite("textures", &Python_WriteOptions::Textures)
    .def_readwrite("viewpoint", &Python_WriteOptions::Viewpoint);
  // No argument has a default, so the Python caller must pass each one, progress included.
  m.def("_read", &Read, py::arg("path"), py::arg("options"), py::arg("progress"));
  m.def("_write", &Write, py::arg("model"), py::arg("path"), py::arg("options"), py::arg("progress"));
}
