/*
 * Turns VRML files and arrays into models for Python, and models back into VRML files. Read and
 * Write check their options first, then hand the slow work to a Python_Job as a lambda that only
 * records its outcome in locals captured by reference. Errors from reading, converting or writing
 * become Python exceptions after Run has returned, because building them touches Python objects.
 * The array path needs no job: it checks, copies and indexes on the calling thread.
 */
#include "Python_ReadWrite.hxx"

#include "Python_Job.hxx"
#include "Python_LogCapture.hxx"

#include <Base_LengthUnit.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <oneapi/tbb/task_arena.h>

namespace py = pybind11;

namespace tevra {
namespace python {

namespace {

// The match is exact and case-sensitive, so "MM" or an empty name raises ValueError. Callers
// resolve the unit first, before any file or array is touched.
Base_LengthUnit UnitOf(const std::string& theName)
{
  static const std::pair<const char*, Base_LengthUnit> THE_UNITS[] = {{"mm", Base_LengthUnit_Millimetre}, {"cm", Base_LengthUnit_Centimetre},
                                                                      {"m", Base_LengthUnit_Metre},       {"in", Base_LengthUnit_Inch},
                                                                      {"ft", Base_LengthUnit_Foot}};
  for (const auto& aUnit : THE_UNITS) {
    if (theName == aUnit.first) {
      return aUnit.second;
    }
  }
  throw py::value_error("unit must be one of \"mm\", \"cm\", \"m\", \"in\", \"ft\", not \"" + theName + "\"");
}

//! The writer's layout named theName.
VRML_WriterLayout LayoutOf(const std::string& theName)
{
  if (theName == "reference") {
    return VRML_WriterLayout_Reference;
  }
  if (theName == "compact") {
    return VRML_WriterLayout_Compact;
  }
  throw py::value_error("layout must be \"reference\" or \"compact\", not \"" + theName + "\"");
}

//! Runs theWork on theThreads threads at most (all cores when empty).
void OnThreads(const std::optional<int>& theThreads, const std::function<void()>& theWork)
{
  if (!theThreads) {
    theWork();
    return;
  }
  // The limit holds for parallel work started inside the arena, where the calling thread takes a
  // slot: 4 means the caller and at most three workers. Callers must pass 1 or more, which Read
  // checks. execute returns only when theWork has ended, so what theWork captures by reference
  // stays alive.
  tbb::task_arena anArena(*theThreads);
  anArena.execute(theWork);
}

//! What the read of one file gave, made on the job's thread.
struct ReadOutcome
{
  // Set last, so true means that Model is complete. It also stays false after a cancel, when
  // Failure may be unset.
  bool Ok = false;
  Base_ReadDiagnostics::Failure Failure;
  std::shared_ptr<Python_Model> Model;
};

// Needs the GIL, as it imports a module and creates objects, so Read calls it after the job and
// not from inside the lambda.
[[noreturn]] void RaiseReadError(const std::string& thePath, const ReadOutcome& theOutcome)
{
  // The line `tevra-vrml` prints, "PATH: reason" or "PATH:LINE:COLUMN: what"; the excerpt
  // with its caret is the detail that --verbose adds.
  const Base_ReadDiagnostics::Failure& aFailure = theOutcome.Failure;
  // A failure that was never filled in still gives a usable text, such as "a.wrl: cannot be read".
  const std::string aMessage = aFailure.IsSet() ? aFailure.Message() : thePath + ": cannot be read";
  const bool hasPlace = aFailure.Where.IsKnown();
  const py::object aLine = hasPlace ? py::object(py::int_(aFailure.Where.Line)) : py::none();
  const py::object aColumn = hasPlace ? py::object(py::int_(aFailure.Where.Column)) : py::none();
  const std::string& anExcerpt = aFailure.Excerpt;
  // Ends a non-empty excerpt with exactly one added newline if it has none: "abc" becomes "abc\n",
  // while "abc\n" and "" stay as they are. The empty test must come first, as back() is undefined
  // on an empty string.
  const std::string aDetails = anExcerpt + (anExcerpt.empty() || anExcerpt.back() == '\n' ? "" : "\n");
  const py::object anError = py::module_::import("tevra._errors")
                               .attr("_read_error")(aFailure.CouldNotOpen, py::str(thePath), py::str(aMessage), aLine, aColumn, py::str(aDetails));
  // The error must be set before the throw, because error_already_set takes over the current
  // Python error when it is constructed. PyErr_SetObject holds its own references, so anError may
  // go away during unwinding.
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(anError.ptr())), anError.ptr());
  throw py::error_already_set();
}

} // namespace

std::shared_ptr<Python_Model> Read(const std::string& thePath, const Python_ReadOptions& theOptions, const py::object& theProgress)
{
  const Base_LengthUnit aUnit = UnitOf(theOptions.Unit);
  if (theOptions.Threads && *theOptions.Threads < 1) {
    throw py::value_error("threads must be at least 1");
  }
  if (theOptions.Segments < 3 || theOptions.Segments > 2048) {
    throw py::value_error("segments must be from 3 to 2048");
  }
  // One status is shared by the job and the reader, which is how a cancel seen by one reaches the
  // other.
  const Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  ReadOutcome anOutcome;
  Python_Job(aStatus, theProgress).Run([&] {
    OnThreads(theOptions.Threads, [&] {
      // Made before the reader so that it spans both the read and the transfer; its warnings are
      // taken at the end.
      Python_LogCapture aLog;
      VRML_Reader aReader;
      VRML_ReaderParameters& aParameters = aReader.Parameters();
      aParameters.SetLengthUnit(aUnit);
      aParameters.PrimitiveSegments() = theOptions.Segments;
      aParameters.ReadInlines() = theOptions.Inlines;
      aParameters.FollowOutsidePaths() = theOptions.OutsidePaths;
      aParameters.ReleaseSceneOnTransfer() = true; // the reader transfers once and goes
      aReader.SetProgressStatus(aStatus);
      const Base_UTF16String aPath(thePath);
      const bool isRead = aReader.ReadFile(aPath);
      // Tested before isRead so that a cancelled read is not recorded as a fault of the file.
      if (aStatus.WasCanceled()) {
        return;
      }
      if (!isRead) {
        // Kept by value in anOutcome, since aReader is destroyed when this lambda ends.
        anOutcome.Failure = aReader.Diagnostics().LastFailure();
        return;
      }
      ModelData_Model aModel;
      if (!aReader.Transfer(aModel)) {
        // A failed transfer is described by hand with the file and a reason, and no line or column
        // is filled in.
        anOutcome.Failure.Where.File = thePath;
        anOutcome.Failure.Reason = "the scene cannot be transferred into a model";
        return;
      }
      anOutcome.Model = std::make_shared<Python_Model>(aModel);
      anOutcome.Model->Path = thePath;
      anOutcome.Model->Diagnostics = aReader.Diagnostics();
      anOutcome.Model->Messages = aLog.Warnings();
      anOutcome.Model->Version = VRML_Reader::FileVersion(aPath);
      anOutcome.Ok = true;
    });
  });
  if (!anOutcome.Ok) {
    if (aStatus.WasCanceled()) {
      throw py::error_already_set(); // (not reached: the job raised what cancelled it)
    }
    RaiseReadError(thePath, anOutcome);
  }
  return anOutcome.Model;
}

// The writer is set up here and used inside the job, so theModel and aWriter must both outlive
// Run. Unlike Read, no thread limit is applied.
void Write(Python_Model& theModel, const std::string& thePath, const Python_WriteOptions& theOptions, const py::object& theProgress)
{
  const Base_LengthUnit aUnit = UnitOf(theOptions.Unit);
  VRML_Writer aWriter;
  VRML_WriterParameters& aParameters = aWriter.Parameters();
  aParameters.SetLengthUnit(aUnit);
  aParameters.SaveViewpoint() = theOptions.Viewpoint;
  aParameters.WriteTextures() = theOptions.Textures;
  aParameters.SetLayout(LayoutOf(theOptions.Layout));
  const Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  aWriter.SetProgressStatus(aStatus);
  bool isConverted = false, isWritten = false;
  std::vector<std::string> anErrors;
  Python_Job(aStatus, theProgress).Run([&] {
    Python_LogCapture aLog;
    isConverted = aWriter.Transfer(theModel.Model(), ModelData_SceneGraphElementFilter());
    // The order of the tests matters: WriteFile is not called if the conversion failed or a cancel
    // came in during it, so no output is started in those cases.
    isWritten = isConverted && !aStatus.WasCanceled() && aWriter.WriteFile(Base_UTF16String(thePath));
    anErrors = aLog.Errors();
  });
  if (!isWritten) {
    std::string aMessage = (isConverted ? "cannot write " + thePath : "cannot convert the model") + ": "
                           + (anErrors.empty() ? std::string("check that its folder is writable and has room") : anErrors.front());
    // Starts at 1 because the first error already stands on the first line: errors "a" and "b"
    // give "cannot write out.wrl: a", then "b" on its own line.
    for (std::size_t i = 1; i < anErrors.size(); ++i) {
      aMessage += "\n" + anErrors[i];
    }
    const py::object anError = py::module_::import("tevra._errors").attr("WriteError")(py::str(aMessage));
    anError.attr("filename") = py::str(thePath);
    PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(anError.ptr())), anError.ptr());
    throw py::error_already_set();
  }
}

namespace {

//! theArray as a C-ordered rows x theColumns array of Value (a copy where it must convert);
//! ValueError naming theWhat otherwise.
template <class Value>
py::array_t<Value, py::array::c_style | py::array::forcecast> Rows(const py::handle& theArray, std::size_t theColumns, const char* theWhat,
                                                                   std::size_t theOtherColumns = 0)
{
  // ensure returns an empty object instead of raising, hence the test before any use. C order
  // makes the rows contiguous, so callers can walk data() with a plain pointer. The forced cast
  // also accepts lossy conversions, so a caller that cares about the element type must check it
  // beforehand.
  py::array_t<Value, py::array::c_style | py::array::forcecast> anArray =
    py::array_t<Value, py::array::c_style | py::array::forcecast>::ensure(theArray);
  // The dimension test guards shape(1), which a one-dimensional array lacks. A theOtherColumns of
  // 0 allows one width only; colors pass 3 and 4, so (10, 4) is accepted and (10, 2) is refused
  // with "(n, 3 or 4)".
  if (!anArray || anArray.ndim() != 2
      || (std::size_t(anArray.shape(1)) != theColumns && (theOtherColumns == 0 || std::size_t(anArray.shape(1)) != theOtherColumns))) {
    const std::string aShape = theOtherColumns == 0 ? std::to_string(theColumns) : std::to_string(theColumns) + " or " + std::to_string(theOtherColumns);
    throw py::value_error(std::string(theWhat) + " must be an array of shape (n, " + aShape + ")");
  }
  return anArray;
}

} // namespace

std::shared_ptr<Python_Model> FromArrays(const py::object& thePoints, const py::object& theTriangles, const py::object& theColors,
                                         const py::object& theNormals, const std::string& theUnit)
{
  // Applies to points only. With "m", the point (1, 2, 0) is stored as (1000, 2000, 0).
  const double aScale = Base_LengthUnitCoefficient(UnitOf(theUnit));
  const auto aPoints = Rows<double>(thePoints, 3, "points");
  const py::array aRawTriangles = py::array::ensure(theTriangles);
  // Checked on the array as given, because the forced cast in Rows would silently cut 1.7 down to
  // 1.
  if (!aRawTriangles || (aRawTriangles.dtype().kind() != 'i' && aRawTriangles.dtype().kind() != 'u')) {
    throw py::value_error("triangles must be an array of integers");
  }
  const auto aTriangles = Rows<int64_t>(theTriangles, 3, "triangles");
  const std::size_t aNbPoints = aPoints.shape(0);
  const std::size_t aNbTriangles = aTriangles.shape(0);

  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  ModelData_PolyShape::PointList& aPointList = aSet->Points();
  aPointList.resize(aNbPoints);
  const double* p = aPoints.data();
  for (std::size_t i = 0; i < aNbPoints; ++i, p += 3) {
    aPointList[i] = ModelData_Point(p[0] * aScale, p[1] * aScale, p[2] * aScale);
  }
  ModelData_IndexedTriangleSet::TriangleList& aList = aSet->Triangles();
  aList.resize(aNbTriangles);
  const int64_t* t = aTriangles.data();
  for (std::size_t i = 0; i < aNbTriangles; ++i, t += 3) {
    for (int k = 0; k < 3; ++k) {
      // Compared as 64-bit values before narrowing, so a huge index cannot wrap into a valid one.
      // With 4 points the valid indices are 0 to 3. The negative test also catches unsigned values
      // too large for int64_t, which turn negative in the cast.
      if (t[k] < 0 || std::size_t(t[k]) >= aNbPoints) {
        throw py::value_error("triangle " + std::to_string(i) + " names point " + std::to_string(t[k]) + " of " + std::to_string(aNbPoints));
      }
      aList[i][k] = static_cast<int32_t>(t[k]);
    }
  }

  if (!theNormals.is_none()) {
    const auto aNormals = Rows<double>(theNormals, 3, "normals");
    if (std::size_t(aNormals.shape(0)) != aNbPoints) {
      throw py::value_error("normals must have one row per point");
    }
    const double* n = aNormals.data();
    aSet->Normals().resize(aNbPoints);
    for (std::size_t i = 0; i < aNbPoints; ++i, n += 3) {
      aSet->Normals()[i] = ModelData_Point(n[0], n[1], n[2]);
    }
    // Normal i belongs to point i, so the triangles' point indices serve for normals too. aList
    // must be filled and checked before this copy. Normals are stored as given, neither scaled nor
    // normalized.
    aSet->NormalIndices() = aList;
    aSet->ShareIndicesWithPoints(ModelData_IndexedTriangleSet::Attribute_Normals);
  }

  if (!theColors.is_none()) {
    const py::array aRaw = py::array::ensure(theColors);
    // Must look at the original array, since Rows turns everything into float. Only unsigned 8-bit
    // input counts as bytes; wider integers are taken as they are.
    const bool isBytes = aRaw && aRaw.dtype().kind() == 'u' && aRaw.itemsize() == 1;
    const auto aColors = Rows<float>(theColors, 3, "colors", 4);
    const std::size_t aRows = aColors.shape(0);
    const std::size_t aColumns = aColors.shape(1);
    // Points win when both counts match: a tetrahedron has 4 points and 4 triangles, so 4 colors
    // are read as one per point.
    const bool isPerPoint = aRows == aNbPoints;
    if (!isPerPoint && aRows != aNbTriangles) {
      throw py::value_error("colors must have one row per point or one per triangle");
    }
    // Byte 255 becomes 1 and 51 becomes 0.2. Other input is not scaled or clamped.
    const float aScaleOf = isBytes ? 1.f / 255.f : 1.f;
    const float* c = aColors.data();
    ModelData_IndexedTriangleSet::ColorList& aColorList = aSet->Colors();
    aColorList.resize(aRows);
    for (std::size_t i = 0; i < aRows; ++i, c += aColumns) {
      // The fourth value is read only when there are four columns; with three it would belong to
      // the next row or lie past the end. Missing alpha becomes 1.
      aColorList[i] = ModelData_Color(c[0] * aScaleOf, c[1] * aScaleOf, c[2] * aScaleOf, aColumns == 4 ? c[3] * aScaleOf : 1.f);
    }
    ModelData_IndexedTriangleSet::TriangleList& aCorners = aSet->ColorIndices();
    if (isPerPoint) {
      aCorners = aList;
      aSet->ShareIndicesWithPoints(ModelData_IndexedTriangleSet::Attribute_Colors);
    } else {
      aCorners.resize(aNbTriangles);
      for (std::size_t i = 0; i < aNbTriangles; ++i) {
        const int32_t anIndex = static_cast<int32_t>(i);
        // All three corners name the triangle's own color, so triangle 2 gets {2, 2, 2} and is one
        // flat color.
        aCorners[i] = {anIndex, anIndex, anIndex};
      }
    }
  }

  // The set goes into a part, and the part as an instance into an assembly that is the model's
  // root. Path, Diagnostics, Messages and Version, which Read fills in, keep their defaults here.
  opencascade::handle<ModelData_Part> aPart = new ModelData_Part();
  aPart->PolyRepresentation()->AddShape(aSet);
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  aRoot->AddInstance(aPart);
  ModelData_Model aModel;
  aModel.AddRoot(aRoot);
  return std::make_shared<Python_Model>(aModel);
}

} // namespace python
} // namespace tevra
