// Whatever the reader accepts must survive the way back: read -> Transfer -> write ->
// read again. The written text has to be read back, and give the same model: the same
// counts and the same bounding box within print precision. Geometry placed at
// infinite or NaN coordinates has no text form to come back from, and a model whose
// shared elements make more than a million placements is not counted (the statistics
// visit every placement); those are only read.

#include "fuzz_input.hxx"
#include "fuzz_model.hxx"

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace {

using tevra::ModelData_ModelStatistics;

bool IsFinite(const ModelData_ModelStatistics& theCounts)
{
  const tevra::ModelData_Point& aMin = theCounts.BoxMin;
  const tevra::ModelData_Point& aMax = theCounts.BoxMax;
  return !theCounts.HasBox
         || (std::isfinite(aMin.x) && std::isfinite(aMin.y) && std::isfinite(aMin.z) && std::isfinite(aMax.x)
             && std::isfinite(aMax.y) && std::isfinite(aMax.z));
}

//! Same counts (structure, sharing, materials, textures, geometry), and boxes that agree
//! to 1e-6 of their size.
bool IsSameGeometry(const ModelData_ModelStatistics& theFirst, const ModelData_ModelStatistics& theSecond)
{
  if (theFirst.Triangles != theSecond.Triangles || theFirst.Segments != theSecond.Segments
      || theFirst.Points != theSecond.Points || theFirst.UniqueTriangles != theSecond.UniqueTriangles
      || theFirst.Parts != theSecond.Parts || theFirst.Instances != theSecond.Instances
      || theFirst.Materials != theSecond.Materials || theFirst.Textures != theSecond.Textures
      || theFirst.HasBox != theSecond.HasBox) {
    return false;
  }
  if (!theFirst.HasBox) {
    return true;
  }
  const double aFirst[6] = {theFirst.BoxMin.x, theFirst.BoxMin.y, theFirst.BoxMin.z,
                            theFirst.BoxMax.x, theFirst.BoxMax.y, theFirst.BoxMax.z};
  const double aSecond[6] = {theSecond.BoxMin.x, theSecond.BoxMin.y, theSecond.BoxMin.z,
                             theSecond.BoxMax.x, theSecond.BoxMax.y, theSecond.BoxMax.z};
  double aScale = 1.0;
  for (double aValue : aFirst) {
    aScale = std::max(aScale, std::abs(aValue));
  }
  for (int anIndex = 0; anIndex < 6; ++anIndex) {
    if (!(std::abs(aFirst[anIndex] - aSecond[anIndex]) <= 1e-6 * aScale)) {
      return false;
    }
  }
  return true;
}

void Print(const char* theWhat, const ModelData_ModelStatistics& theCounts)
{
  std::fprintf(stderr, "%s: %zu parts, %zu instances, %zu materials, %zu textures, %zu unique triangles\n", theWhat,
               theCounts.Parts, theCounts.Instances, theCounts.Materials, theCounts.Textures, theCounts.UniqueTriangles);
  std::fprintf(stderr, "%s: %zu triangles, %zu segments, %zu points, box %.17g %.17g %.17g .. %.17g %.17g %.17g\n",
               theWhat, theCounts.Triangles, theCounts.Segments, theCounts.Points, theCounts.BoxMin.x,
               theCounts.BoxMin.y, theCounts.BoxMin.z, theCounts.BoxMax.x, theCounts.BoxMax.y,
               theCounts.BoxMax.z);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
  fuzz::UseOneThread();
  static const std::string THE_INPUT = fuzz::TempFile(".wrl");
  // Its own folder, for the texture copies the writer puts beside the file.
  static const std::string THE_OUTPUT = fuzz::TempFolderOf("-written") + "/written.wrl";
  fuzz::PlaceTexture();
  fuzz::WriteFile(THE_INPUT, theData, theSize, true);

  tevra::VRML_Reader aReader;
  tevra::ModelData_Model aModel;
  if (!aReader.ReadFile(tevra::Base_UTF16String(THE_INPUT)) || !aReader.Transfer(aModel)) {
    return 0;
  }

  tevra::VRML_Writer aWriter;
  if (!aWriter.Transfer(aModel, tevra::ModelData_SceneGraphElementFilter())) {
    return 0;
  }
  if (!aWriter.WriteFile(tevra::Base_UTF16String(THE_OUTPUT))) {
    std::fprintf(stderr, "WriteFile failed after a successful Transfer\n");
    std::abort();
  }

  tevra::VRML_Reader aSecondReader;
  tevra::ModelData_Model aSecondModel;
  if (!aSecondReader.ReadFile(tevra::Base_UTF16String(THE_OUTPUT)) || !aSecondReader.Transfer(aSecondModel)) {
    std::fprintf(stderr, "The written text is not read back:\n%s\n", fuzz::ReadFile(THE_OUTPUT).c_str());
    std::abort();
  }

  if (!fuzz::IsCountable(aModel)) {
    return 0;
  }
  const ModelData_ModelStatistics aFirst = ModelData_ModelStatistics::Compute(aModel);
  const ModelData_ModelStatistics aSecond = ModelData_ModelStatistics::Compute(aSecondModel);
  if (IsFinite(aFirst) && !IsSameGeometry(aFirst, aSecond)) {
    Print("read", aFirst);
    Print("read back", aSecond);
    std::fprintf(stderr, "from the written text:\n%s\n", fuzz::ReadFile(THE_OUTPUT).c_str());
    std::abort();
  }
  return 0;
}
