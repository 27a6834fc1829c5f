#include "ToolReport.hxx"

#include "JsonText.hxx"


#include <cstdio>
#include <sstream>

namespace tevra {
namespace tool {

namespace {

std::string JsonPoint(const ModelData_ModelStatistics& theStatistics, const ModelData_Point& thePoint)
{
  if (!theStatistics.HasBox) {
    return "null";
  }
  return "[" + JsonNumber(thePoint.x) + ", " + JsonNumber(thePoint.y) + ", " + JsonNumber(thePoint.z) + "]";
}

std::string JsonWarnings(const Base_ReadDiagnostics& theDiagnostics)
{
  std::string aText = "{";
  for (const Base_ReadDiagnostics::KindCount& aKind : theDiagnostics.Counts()) {
    aText += (aText.size() > 1 ? ", " : "") + JsonString(aKind.first) + ": " + std::to_string(aKind.second);
  }
  return aText + "}";
}

//! {"kind": {"file": ..., "line": L, "column": C}} for the kinds whose first warning has a place.
std::string JsonWarningPlaces(const Base_ReadDiagnostics& theDiagnostics)
{
  std::string aText = "{";
  for (const Base_ReadDiagnostics::Warning& aKind : theDiagnostics.Warnings()) {
    if (aKind.First.IsKnown()) {
      aText += (aText.size() > 1 ? ", " : "") + JsonString(aKind.Kind) + ": {\"file\": " + JsonString(aKind.First.File)
               + ", \"line\": " + std::to_string(aKind.First.Line) + ", \"column\": " + std::to_string(aKind.First.Column) + "}";
    }
  }
  return aText + "}";
}

std::string JsonOptionalString(const std::string& theText)
{
  return theText.empty() ? "null" : JsonString(theText);
}

bool IsOutsidePathWarning(const std::string& theText)
{
  return theText.find("lies outside the folder of the file") != std::string::npos;
}

} // namespace

std::string ByteText(double theBytes)
{
  const char* const THE_UNITS[] = {"B", "KB", "MB", "GB", "TB"};
  std::size_t aUnit = 0;
  while (theBytes >= 1000.0 && aUnit + 1 < sizeof(THE_UNITS) / sizeof(THE_UNITS[0])) {
    theBytes /= 1000.0;
    ++aUnit;
  }
  char aText[32];
  std::snprintf(aText, sizeof(aText), aUnit == 0 ? "%.0f %s" : "%.1f %s", theBytes, THE_UNITS[aUnit]);
  return aText;
}

std::string FailureText(const JobResult& theResult)
{
  std::string aText;
  for (std::size_t i = 0; i < theResult.Errors.size(); ++i) {
    aText += (i == 0 ? "tevra-vrml: " : "") + theResult.Errors[i] + "\n";
  }
  if (aText.empty()) {
    aText = "tevra-vrml: " + theResult.Reason() + "\n";
  }
  return aText;
}

std::string CountsByKind(const Base_ReadDiagnostics& theDiagnostics)
{
  if (theDiagnostics.IsEmpty()) {
    return "0";
  }
  std::string aText = std::to_string(theDiagnostics.Total()) + " (";
  for (std::size_t i = 0; i < theDiagnostics.Counts().size(); ++i) {
    const Base_ReadDiagnostics::KindCount& aKind = theDiagnostics.Counts()[i];
    aText += (i == 0 ? "" : ", ") + aKind.first + ": " + std::to_string(aKind.second);
  }
  return aText + ")";
}

std::string FirstPlacesText(const Base_ReadDiagnostics& theDiagnostics)
{
  std::string aText;
  for (const Base_ReadDiagnostics::Warning& aKind : theDiagnostics.Warnings()) {
    aText += "  " + aKind.Kind + ": " + std::to_string(aKind.Count);
    if (aKind.First.IsKnown()) {
      aText += ", first at " + aKind.First.File + ":" + std::to_string(aKind.First.Line) + ":" + std::to_string(aKind.First.Column);
    }
    aText += "\n";
  }
  return aText;
}

std::string StrictText(const JobResult& theResult, bool theIsStrict)
{
  if (!theIsStrict || !theResult.Ok || theResult.Diagnostics.IsEmpty()) {
    return std::string();
  }
  return "tevra-vrml: " + theResult.Input + ": " + std::to_string(theResult.Diagnostics.Total())
         + " warnings: not all of the file reaches the model (--strict)\n";
}

std::string WarningText(const JobResult& theResult, Verbosity theVerbosity, bool theIsCounted)
{
  if (theVerbosity == Verbosity::Quiet) {
    return std::string();
  }
  std::string aText;
  for (const std::string& aWarning : theResult.Warnings) {
    if (theVerbosity == Verbosity::Verbose) {
      aText += "tevra-vrml: warning: " + aWarning + "\n";
    } else if (IsOutsidePathWarning(aWarning)) {
      aText += "tevra-vrml: warning: " + aWarning + " (--allow-outside-textures uses it)\n";
    }
  }
  for (const std::string& aWarning : theResult.WriteWarnings) {
    aText += "tevra-vrml: warning: " + aWarning + "\n";
  }
  if (theVerbosity == Verbosity::Normal && theIsCounted && !theResult.Diagnostics.IsEmpty()) {
    aText += "tevra-vrml: " + theResult.Input + ": warnings: " + CountsByKind(theResult.Diagnostics) + "; --verbose shows them\n";
  }
  return aText;
}

std::string InfoText(const JobResult& theResult, const FileHeader& theHeader)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "file: " << theResult.Input << "\n"
        << "header: " << (theHeader.Line.empty() ? "none" : theHeader.Line) << "\n"
        << "version: " << theHeader.Version << "\n";
  if (!theHeader.Producer.empty()) {
    anOut << "producer: " << theHeader.Producer << "\n";
  }
  anOut << "parts: " << s.Parts << "\n"
        << "instances: " << s.Instances << "\n"
        << "shapes: " << s.Shapes << "\n"
        << "triangles: " << s.Triangles << " (" << s.UniqueTriangles << " unique)\n"
        << "  with normals: " << s.NormalTriangles << ", colours: " << s.ColorTriangles
        << ", texture coordinates: " << s.TexturedTriangles << "\n"
        << "segments: " << s.Segments << "\n"
        << "points: " << s.Points << "\n"
        << "materials: " << s.Materials << "\n"
        << "textures: " << s.Textures << "\n"
        << "dropped indices: " << s.DroppedIndices << "\n"
        << "warnings: " << CountsByKind(theResult.Diagnostics) << "\n"
        << FirstPlacesText(theResult.Diagnostics);
  if (s.HasBox) {
    anOut << "bounding box: " << s.BoxMin.x << " " << s.BoxMin.y << " " << s.BoxMin.z << " .. " << s.BoxMax.x << " " << s.BoxMax.y
          << " " << s.BoxMax.z << " mm\n";
  } else {
    anOut << "bounding box: empty\n";
  }
  anOut << "unit coefficient: " << theResult.UnitCoefficient << " mm per file unit\n"
        << "read: " << theResult.ReadSeconds << " s, transfer: " << theResult.TransferSeconds << " s\n";
  return anOut.str();
}

std::string InfoJson(const JobResult& theResult, const FileHeader& theHeader)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "{\"file\": " << JsonString(theResult.Input) << ", \"ok\": " << (theResult.Ok ? "true" : "false");
  if (!theResult.Ok) {
    anOut << ", \"error\": " << JsonString(theResult.Reason());
  }
  anOut << ", \"version\": " << (theHeader.Version >= 0 ? std::to_string(theHeader.Version) : "null")
        << ", \"header\": " << JsonOptionalString(theHeader.Line) << ", \"producer\": " << JsonOptionalString(theHeader.Producer)
        << ", \"shapes\": " << s.Shapes << ", \"parts\": " << s.Parts << ", \"instances\": " << s.Instances
        << ", \"triangles\": " << s.Triangles << ", \"unique_triangles\": " << s.UniqueTriangles
        << ", \"normal_triangles\": " << s.NormalTriangles << ", \"color_triangles\": " << s.ColorTriangles
        << ", \"textured_triangles\": " << s.TexturedTriangles << ", \"segments\": " << s.Segments
        << ", \"points\": " << s.Points << ", \"materials\": " << s.Materials << ", \"textures\": " << s.Textures
        << ", \"dropped_indices\": " << s.DroppedIndices << ", \"warnings\": " << JsonWarnings(theResult.Diagnostics)
        << ", \"warning_places\": " << JsonWarningPlaces(theResult.Diagnostics) << ", \"bbox_min\": " << JsonPoint(s, s.BoxMin) << ", \"bbox_max\": " << JsonPoint(s, s.BoxMax)
        << ", \"read_s\": " << JsonNumber(theResult.ReadSeconds) << ", \"transfer_s\": " << JsonNumber(theResult.TransferSeconds)
        << "}\n";
  return anOut.str();
}

std::string ConvertText(const JobResult& theResult)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "wrote " << theResult.Output << ": " << s.Parts << " parts, " << s.Instances << " instances, " << s.Triangles
        << " triangles, " << s.Segments << " segments, " << s.Points << " points\n";
  return anOut.str();
}

std::string ConvertJson(const JobResult& theResult)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "{\"input\": " << JsonString(theResult.Input) << ", \"output\": " << JsonString(theResult.Output)
        << ", \"ok\": " << (theResult.Ok ? "true" : "false") << ", \"error\": " << JsonOptionalString(theResult.Reason())
        << ", \"counts\": {\"parts\": " << s.Parts << ", \"instances\": " << s.Instances << ", \"triangles\": " << s.Triangles
        << ", \"segments\": " << s.Segments << ", \"points\": " << s.Points << ", \"materials\": " << s.Materials
        << ", \"textures\": " << s.Textures << "}, \"warnings\": " << JsonWarnings(theResult.Diagnostics)
        << ", \"warning_places\": " << JsonWarningPlaces(theResult.Diagnostics)
        << ", \"bytes_in\": " << theResult.BytesIn << ", \"bytes_out\": " << theResult.BytesOut
        << ", \"read_s\": " << JsonNumber(theResult.ReadSeconds) << ", \"transfer_s\": " << JsonNumber(theResult.TransferSeconds)
        << ", \"write_s\": " << JsonNumber(theResult.WriteSeconds) << "}\n";
  return anOut.str();
}

} // namespace tool
} // namespace tevra
