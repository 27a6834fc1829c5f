#include "InfoCommand.hxx"

#include "JsonText.hxx"
#include "ToolFramework.hxx"
#include "ToolLog.hxx"

#include <Base_IFStream.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <Base_Reader.hxx>
#include <vrml2/rules.hxx>

#include <chrono>
#include <iostream>
#include <sstream>

namespace tevra {
namespace tool {

namespace {

//! What one info run found out.
struct InfoResult
{
  std::string Path;
  bool Ok = false;
  std::string Error;
  int Version = -1; //!< of the header line; -1 when there is none
  ModelData_ModelStatistics Statistics;
  double UnitCoefficient = 0.;
  double ReadSeconds = 0.;
  double TransferSeconds = 0.;
};

double SecondsSince(std::chrono::steady_clock::time_point theStart)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - theStart).count();
}

int HeaderVersion(const std::string& thePath)
{
  const Base_IFStream aStream{Base_UTF16String(thePath)};
  if (!aStream.IsOpen()) {
    return -1;
  }
  internal::VRMLBase_View aText(aStream.MMapData(), aStream.MMapSize());
  return internal::VRMLRM_ParserHelper::ParseVersion(aText);
}

InfoResult Inspect(const std::string& thePath)
{
  InfoResult aResult;
  aResult.Path = thePath;
  ToolLog aLog;
  const std::shared_ptr<Base_Reader> aReader = ToolFramework().CreateReader(Base_UTF16String(thePath));
  ModelData_Model aModel;

  auto aStart = std::chrono::steady_clock::now();
  const bool aRead = aReader && aReader->ReadFile(Base_UTF16String(thePath));
  aResult.ReadSeconds = SecondsSince(aStart);
  aResult.Version = HeaderVersion(thePath);
  if (!aRead) {
    aResult.Error = aLog.LastMessage().empty() ? "cannot read " + thePath : aLog.LastMessage();
    return aResult;
  }
  aStart = std::chrono::steady_clock::now();
  const bool aTransferred = aReader->Transfer(aModel);
  aResult.TransferSeconds = SecondsSince(aStart);
  if (!aTransferred) {
    aResult.Error = aLog.LastMessage().empty() ? "cannot transfer " + thePath : aLog.LastMessage();
    return aResult;
  }
  aResult.Ok = true;
  aResult.Statistics = ModelData_ModelStatistics::Compute(aModel);
  aResult.UnitCoefficient = aModel.OriginalUnitCoefficient();
  return aResult;
}

std::string JsonPoint(const ModelData_ModelStatistics& theStatistics, const ModelData_Point& thePoint)
{
  if (!theStatistics.HasBox) {
    return "null";
  }
  return "[" + JsonNumber(thePoint.x) + ", " + JsonNumber(thePoint.y) + ", " + JsonNumber(thePoint.z) + "]";
}

void PrintJson(const InfoResult& theResult, std::ostream& theStream)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  std::ostringstream anOut;
  anOut << "{\"file\": " << JsonString(theResult.Path) << ", \"ok\": " << (theResult.Ok ? "true" : "false");
  if (!theResult.Ok) {
    anOut << ", \"error\": " << JsonString(theResult.Error);
  }
  anOut << ", \"version\": " << (theResult.Version >= 0 ? std::to_string(theResult.Version) : "null")
        << ", \"shapes\": " << s.Shapes << ", \"parts\": " << s.Parts << ", \"instances\": " << s.Instances
        << ", \"triangles\": " << s.Triangles << ", \"unique_triangles\": " << s.UniqueTriangles
        << ", \"normal_triangles\": " << s.NormalTriangles << ", \"color_triangles\": " << s.ColorTriangles
        << ", \"textured_triangles\": " << s.TexturedTriangles
        << ", \"segments\": " << s.Segments << ", \"points\": " << s.Points << ", \"materials\": " << s.Materials
        << ", \"textures\": " << s.Textures << ", \"dropped_indices\": " << s.DroppedIndices
        << ", \"bbox_min\": " << JsonPoint(s, s.BoxMin) << ", \"bbox_max\": " << JsonPoint(s, s.BoxMax)
        << ", \"read_s\": " << JsonNumber(theResult.ReadSeconds) << ", \"transfer_s\": " << JsonNumber(theResult.TransferSeconds)
        << "}\n";
  theStream << anOut.str();
}

void PrintText(const InfoResult& theResult, std::ostream& theStream)
{
  const ModelData_ModelStatistics& s = theResult.Statistics;
  theStream << "file: " << theResult.Path << "\n"
            << "version: " << theResult.Version << "\n"
            << "parts: " << s.Parts << "\n"
            << "instances: " << s.Instances << "\n"
            << "shapes: " << s.Shapes << "\n"
            << "triangles: " << s.Triangles << " (" << s.UniqueTriangles << " unique)\n"
            << "  with normals: " << s.NormalTriangles << ", colours: " << s.ColorTriangles
            << ", texture coordinates: " << s.TexturedTriangles << "\n"
            << "segments: " << s.Segments << "\n"
            << "points: " << s.Points << "\n"
            << "materials: " << s.Materials << "\n"
            << "textures: " << s.Textures << "\n"
            << "dropped indices: " << s.DroppedIndices << "\n";
  if (s.HasBox) {
    theStream << "bounding box: " << s.BoxMin.x << " " << s.BoxMin.y << " " << s.BoxMin.z << " .. " << s.BoxMax.x << " "
              << s.BoxMax.y << " " << s.BoxMax.z << " mm\n";
  } else {
    theStream << "bounding box: empty\n";
  }
  theStream << "unit coefficient: " << theResult.UnitCoefficient << " mm per file unit\n"
            << "read: " << theResult.ReadSeconds << " s, transfer: " << theResult.TransferSeconds << " s\n";
}

} // namespace

int RunInfoCommand(const std::vector<std::string>& theArguments)
{
  bool aJson = false;
  std::vector<std::string> aFiles;
  for (const std::string& anArgument : theArguments) {
    if (anArgument == "--json") {
      aJson = true;
    } else {
      aFiles.push_back(anArgument);
    }
  }
  if (aFiles.size() != 1) {
    std::cerr << "usage: tevra-vrml info FILE [--json]\n";
    return 2;
  }
  const InfoResult aResult = Inspect(aFiles.front());
  if (aJson) {
    PrintJson(aResult, std::cout);
  } else if (aResult.Ok) {
    PrintText(aResult, std::cout);
  } else {
    std::cerr << "tevra-vrml: cannot read " << aResult.Path << ": " << aResult.Error << "\n";
  }
  return aResult.Ok ? 0 : 1;
}

} // namespace tool
} // namespace tevra
