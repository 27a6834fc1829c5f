/*
 * Merges all placed shapes of a model into one set of numpy arrays: points, and the triangles,
 * segments and vertices that index them, with optional RGBA colours. A pass over the parts picks
 * one colour layout for the whole result. A pass over the placements then gives each shape a Slot,
 * holding its first row in every array, and adds up the totals. The arrays are allocated from
 * those totals while the GIL is held, then filled in parallel without it, each slot writing just
 * its own rows.
 */
#include "Python_Flat.hxx"

#include "Python_Arrays.hxx"
#include "Python_Model.hxx"

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>

#include <oneapi/tbb/parallel_for.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace py = pybind11;

namespace tevra {
namespace python {

namespace {

//! Where one placed shape goes in the flat arrays.
struct Slot
{
  // Borrowed pointers, into the model's parts and its placement list: neither may change until the
  // fill has ended.
  const ModelData_PolyShape* Shape;
  const ModelData_Transformation* Transformation;
  ModelData_Color Fallback; //!< of the appearance, for what carries no colour of its own
  // The totals before this shape was counted: after a single shape of 4 points and 2 triangles,
  // the next slot has Point 4 and Triangle 2.
  std::size_t Point, Triangle, Segment, Vertex; // first row of each
};

const ModelData_IndexedTriangleSet* TrianglesOf(const ModelData_PolyShape& theShape)
{
  // IsKind also accepts derived classes. Null means another kind of shape, which the callers use
  // as their type test.
  return theShape.IsKind(STANDARD_TYPE(ModelData_IndexedTriangleSet)) ? static_cast<const ModelData_IndexedTriangleSet*>(&theShape) : nullptr;
}
const ModelData_PolyLineSet* LinesOf(const ModelData_PolyShape& theShape)
{
  return theShape.IsKind(STANDARD_TYPE(ModelData_PolyLineSet)) ? static_cast<const ModelData_PolyLineSet*>(&theShape) : nullptr;
}
const ModelData_PolyPointSet* PointSetOf(const ModelData_PolyShape& theShape)
{
  return theShape.IsKind(STANDARD_TYPE(ModelData_PolyPointSet)) ? static_cast<const ModelData_PolyPointSet*>(&theShape) : nullptr;
}

//! The colours a shape carries, one per point: those of lines and point sets, and those of
//! a triangle set indexed by its points.
const Base_Vector<ModelData_Color>* PointColorsOf(const ModelData_PolyShape& theShape)
{
  // Null is also the answer for a triangle set coloured per corner, so a caller that must tell it
  // from an uncoloured one asks HasColors() as well.
  if (const ModelData_IndexedTriangleSet* aSet = TrianglesOf(theShape)) {
    return aSet->HasColors() && aSet->IsIndexedByPoints(ModelData_IndexedTriangleSet::Attribute_Colors) ? &aSet->Colors() : nullptr;
  }
  if (const ModelData_PolyLineSet* aLines = LinesOf(theShape)) {
    return aLines->HasColors() ? &aLines->Colors() : nullptr;
  }
  const ModelData_PolyPointSet* aPoints = PointSetOf(theShape);
  return aPoints != nullptr && aPoints->HasColors() ? &aPoints->Colors() : nullptr;
}

ModelData_Color Mean(const ModelData_Color& a, const ModelData_Color& b)
{
  return ModelData_Color((a.r + b.r) / 2.f, (a.g + b.g) / 2.f, (a.b + b.b) / 2.f, (a.a + b.a) / 2.f);
}

void Put(float* theRow, const ModelData_Color& theColor)
{
  theRow[0] = theColor.r;
  theRow[1] = theColor.g;
  theRow[2] = theColor.b;
  theRow[3] = theColor.a;
}

} // namespace

// Rows follow the order of the placements, then that of the shapes in each part. A part placed
// twice is written twice, each time through its own transformation. The caller must hold the GIL,
// since Python objects are made here; too many points raise a ValueError.
Python_Flat Flatten(Python_Model& theModel)
{
  const std::vector<Python_Placement>& aPlacements = theModel.Placements();
  const std::vector<opencascade::handle<ModelData_Part>>& aParts = theModel.Parts();

  // Colours: none when nothing carries any; per point unless a triangle set has colours
  // of its own per corner.
  bool hasColors = false;
  bool isPerPoint = true;
  // Parts suffice here, as neither test depends on where a part is placed.
  for (const opencascade::handle<ModelData_Part>& aPart : aParts) {
    for (const opencascade::handle<ModelData_PolyShape>& aShape : Python_Model::ShapesOf(*aPart)) {
      const opencascade::handle<ModelData_Appearance>& anAppearance = Python_Model::AppearanceOf(*aShape, *aPart);
      const ModelData_IndexedTriangleSet* aSet = TrianglesOf(*aShape);
      const bool hasOwn = aSet != nullptr ? aSet->HasColors() : PointColorsOf(*aShape) != nullptr;
      hasColors = hasColors || hasOwn || (!anAppearance.IsNull() && anAppearance->HasMaterial());
      // Triangles sharing a point may give it different colours at their corners, which a single
      // row per point cannot hold. One such set therefore moves the whole result to colours per
      // triangle, segment and vertex.
      isPerPoint = isPerPoint && !(aSet != nullptr && aSet->HasColors() && PointColorsOf(*aSet) == nullptr);
    }
  }

  std::vector<Slot> aSlots;
  std::size_t aPoints = 0, aTriangles = 0, aSegments = 0, aVertices = 0;
  for (const Python_Placement& aPlacement : aPlacements) {
    const ModelData_Part& aPart = *aParts[aPlacement.Part];
    for (const opencascade::handle<ModelData_PolyShape>& aShape : Python_Model::ShapesOf(aPart)) {
      ModelData_Color aFallback(1.f, 1.f, 1.f, 1.f); // unlit, as a shape without a material shows
      const opencascade::handle<ModelData_Appearance>& anAppearance = Python_Model::AppearanceOf(*aShape, aPart);
      if (!anAppearance.IsNull() && anAppearance->HasMaterial()) {
        aFallback = anAppearance->Material().DiffuseColor;
        // Transparency is the inverse of alpha: 0.25 gives an alpha of 0.75.
        aFallback.a = 1.f - anAppearance->Material().Transparency;
      }
      // The slot must be made before the totals grow, as they are its first rows. The address
      // taken is that of the list's own element, because the loop goes by reference; a copy would
      // be gone by the time of the fill.
      aSlots.push_back(Slot{aShape.get(), &aPlacement.Transformation, aFallback, aPoints, aTriangles, aSegments, aVertices});
      aPoints += aShape->PointArray().Size();
      if (const ModelData_IndexedTriangleSet* aSet = TrianglesOf(*aShape)) {
        aTriangles += aSet->NbTriangles();
      } else if (const ModelData_PolyLineSet* aLines = LinesOf(*aShape)) {
        aSegments += Python_Model::NbSegments(*aLines);
      } else if (PointSetOf(*aShape) != nullptr) {
        aVertices += aShape->PointArray().Size();
      }
      // Tested before anything is allocated, and it is what lets the fill cast offsets and indices
      // to int32.
      if (aPoints > std::size_t(std::numeric_limits<int32_t>::max())) {
        throw py::value_error("the placed model has more than 2^31 - 1 points: they cannot be indexed by int32");
      }
    }
  }

  // The new arrays are not zeroed, so the fill has to write every row counted above; the counting
  // and filling branches must stay in step.
  py::array_t<double> aPointArray = NewArray<double>(aPoints, 3);
  py::array_t<int32_t> aTriangleArray = NewArray<int32_t>(aTriangles, 3);
  py::array_t<int32_t> aSegmentArray = NewArray<int32_t>(aSegments, 2);
  py::array_t<int32_t> aVertexArray = NewArray<int32_t>(aVertices, 1);
  // Either the first is made, or the other three, or none; those left empty become None.
  std::optional<py::array_t<float>> aPointColors, aTriangleColors, aSegmentColors, aVertexColors;
  if (hasColors && isPerPoint) {
    aPointColors = NewArray<float>(aPoints, 4);
  } else if (hasColors) {
    aTriangleColors = NewArray<float>(aTriangles, 4);
    aSegmentColors = NewArray<float>(aSegments, 4);
    aVertexColors = NewArray<float>(aVertices, 4);
  }
  // Raw pointers are taken while the GIL is held, so that the workers touch no Python object. A
  // null colour pointer tells them to skip that array.
  double* const aPointData = aPointArray.mutable_data();
  int32_t* const aTriangleData = aTriangleArray.mutable_data();
  int32_t* const aSegmentData = aSegmentArray.mutable_data();
  int32_t* const aVertexData = aVertexArray.mutable_data();
  float* const aPointColorData = aPointColors ? aPointColors->mutable_data() : nullptr;
  float* const aTriangleColorData = aTriangleColors ? aTriangleColors->mutable_data() : nullptr;
  float* const aSegmentColorData = aSegmentColors ? aSegmentColors->mutable_data() : nullptr;
  float* const aVertexColorData = aVertexColors ? aVertexColors->mutable_data() : nullptr;

  const auto aFill = [&](const Slot& theSlot) {
    const ModelData_PolyShape& aShape = *theSlot.Shape;
    const ModelData_PolyShape::PointList& aShapePoints = aShape.Points();
    const Base_Vector<ModelData_Color>* anOwn = PointColorsOf(aShape);
    // A point beyond the end of the shape's colour list takes the fallback too.
    const auto aPointColor = [&](std::size_t i) -> const ModelData_Color& {
      return anOwn != nullptr && i < anOwn->size() ? (*anOwn)[i] : theSlot.Fallback;
    };
    const int32_t anOffset = static_cast<int32_t>(theSlot.Point);
    for (std::size_t i = 0; i < aShapePoints.size(); ++i) {
      const ModelData_Point aPoint = theSlot.Transformation->Transform(aShapePoints[i]);
      double* aRow = aPointData + 3 * (theSlot.Point + i);
      aRow[0] = aPoint.x;
      aRow[1] = aPoint.y;
      aRow[2] = aPoint.z;
      if (aPointColorData != nullptr) {
        Put(aPointColorData + 4 * (theSlot.Point + i), aPointColor(i));
      }
    }
    if (const ModelData_IndexedTriangleSet* aSet = TrianglesOf(aShape)) {
      const ModelData_IndexedTriangleSet::TriangleList& aList = aSet->Triangles();
      for (std::size_t t = 0; t < aList.size(); ++t) {
        int32_t* aRow = aTriangleData + 3 * (theSlot.Triangle + t);
        for (int k = 0; k < 3; ++k) {
          // From indices within the shape to rows of the merged points: triangle (0, 1, 2) of a
          // shape starting at point 4 becomes (4, 5, 6).
          aRow[k] = aList[t][k] + anOffset;
        }
        if (aTriangleColorData != nullptr) {
          ModelData_Color aColor = theSlot.Fallback;
          // Sets coloured by point come here as well when another set has ruled out the per-point
          // layout. The three corners are averaged into one flat colour; this needs a row of
          // colour indices for each triangle, all within Colors().
          if (aSet->HasColors()) {
            const ModelData_IndexedTriangleSet::Triangle& aCorners = aSet->ColorIndices()[t];
            const Base_Vector<ModelData_Color>& aColors = aSet->Colors();
            float aSum[4] = {0.f, 0.f, 0.f, 0.f};
            for (int k = 0; k < 3; ++k) {
              const ModelData_Color& c = aColors[aCorners[k]];
              aSum[0] += c.r;
              aSum[1] += c.g;
              aSum[2] += c.b;
              aSum[3] += c.a;
            }
            aColor = ModelData_Color(aSum[0] / 3.f, aSum[1] / 3.f, aSum[2] / 3.f, aSum[3] / 3.f);
          }
          Put(aTriangleColorData + 4 * (theSlot.Triangle + t), aColor);
        }
      }
    } else if (const ModelData_PolyLineSet* aLines = LinesOf(aShape)) {
      // Counts on from the slot's first row; ForEachSegment must visit as many segments as
      // NbSegments counted, or rows of the next shape would be overwritten.
      std::size_t aSegment = theSlot.Segment;
      Python_Model::ForEachSegment(*aLines, [&](std::size_t a, std::size_t b) {
        aSegmentData[2 * aSegment] = static_cast<int32_t>(a) + anOffset;
        aSegmentData[2 * aSegment + 1] = static_cast<int32_t>(b) + anOffset;
        if (aSegmentColorData != nullptr) {
          // A segment from opaque red to opaque blue gets (0.5, 0, 0.5, 1).
          Put(aSegmentColorData + 4 * aSegment, Mean(aPointColor(a), aPointColor(b)));
        }
        ++aSegment;
      });
    } else if (PointSetOf(aShape) != nullptr) {
      for (std::size_t i = 0; i < aShapePoints.size(); ++i) {
        aVertexData[theSlot.Vertex + i] = static_cast<int32_t>(i) + anOffset;
        if (aVertexColorData != nullptr) {
          Put(aVertexColorData + 4 * (theSlot.Vertex + i), aPointColor(i));
        }
      }
    }
  };
  {
    // The block ends the release: the GIL is held again before the arrays are moved below, also
    // when a worker throws.
    py::gil_scoped_release aRelease;
    tbb::parallel_for(std::size_t(0), aSlots.size(), [&](std::size_t i) { aFill(aSlots[i]); });
  }

  Python_Flat aFlat;
  aFlat.Points = std::move(aPointArray);
  aFlat.Triangles = std::move(aTriangleArray);
  aFlat.Segments = std::move(aSegmentArray);
  aFlat.Vertices = std::move(aVertexArray);
  const auto anOptional = [](std::optional<py::array_t<float>>& theArray) -> py::object {
    return theArray ? py::object(std::move(*theArray)) : py::object(py::none());
  };
  aFlat.PointColors = anOptional(aPointColors);
  aFlat.TriangleColors = anOptional(aTriangleColors);
  aFlat.SegmentColors = anOptional(aSegmentColors);
  aFlat.VertexColors = anOptional(aVertexColors);
  return aFlat;
}

} // namespace python
} // namespace tevra
