#include "ConvertCommand.hxx"

#include "ToolFramework.hxx"
#include "ToolLog.hxx"

#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <Base_Reader.hxx>
#include <Base_Writer.hxx>
#include <frontend/VRML_WriterParameters.hxx>

#include <iostream>

namespace tevra {
namespace tool {

namespace {

const char THE_USAGE[] = "usage: tevra-vrml convert IN OUT [--unit mm|cm|m|in|ft] [--viewpoint] [--no-textures]\n";

bool ParseUnit(const std::string& theName, Base_LengthUnit& theUnit)
{
  const std::pair<const char*, Base_LengthUnit> aUnits[] = {
    {"mm", Base_LengthUnit_Millimetre}, {"cm", Base_LengthUnit_Centimetre}, {"m", Base_LengthUnit_Metre},
    {"in", Base_LengthUnit_Inch},       {"ft", Base_LengthUnit_Foot},
  };
  for (const auto& aUnit : aUnits) {
    if (theName == aUnit.first) {
      theUnit = aUnit.second;
      return true;
    }
  }
  return false;
}

} // namespace

int RunConvertCommand(const std::vector<std::string>& theArguments)
{
  std::vector<std::string> aFiles;
  VRML_WriterParameters aParameters;
  for (std::size_t i = 0; i < theArguments.size(); ++i) {
    const std::string& anArgument = theArguments[i];
    Base_LengthUnit aUnit;
    if (anArgument == "--viewpoint") {
      aParameters.SaveViewpoint() = true;
    } else if (anArgument == "--no-textures") {
      aParameters.WriteTextures() = false;
    } else if (anArgument == "--unit" && i + 1 < theArguments.size() && ParseUnit(theArguments[i + 1], aUnit)) {
      aParameters.SetLengthUnit(aUnit);
      ++i;
    } else if (anArgument.rfind("--", 0) == 0) {
      std::cerr << "tevra-vrml: bad option '" << anArgument << "'\n" << THE_USAGE;
      return 2;
    } else {
      aFiles.push_back(anArgument);
    }
  }
  if (aFiles.size() != 2) {
    std::cerr << THE_USAGE;
    return 2;
  }
  const std::string& anInput = aFiles[0];
  const std::string& anOutput = aFiles[1];

  ModelData_Model aModel;
  {
    ToolLog aLog;
    const std::shared_ptr<Base_Reader> aReader = ToolFramework().CreateReader(Base_UTF16String(anInput));
    if (!aReader || !aReader->ReadFile(Base_UTF16String(anInput)) || !aReader->Transfer(aModel)) {
      aLog.ReportFailure("cannot read " + anInput);
      return 1;
    }
  }
  std::shared_ptr<Base_Writer> aWriter;
  {
    ToolLog aLog;
    const std::shared_ptr<Base_ConverterPlugin> aPlugin = ToolFramework().FindPluginToWrite(Base_UTF16String(anOutput));
    if (!aPlugin || !aPlugin->SetWriterParameters(aParameters) || !(aWriter = aPlugin->CreateWriter())) {
      aLog.ReportFailure("cannot write " + anOutput + (aPlugin ? "" : ": no plug-in writes such files"));
      return 1;
    }
  }
  // Messages of the write (images that could not be copied) go to stderr as they come.
  if (!aWriter->Transfer(aModel, ModelData_SceneGraphElementFilter())) {
    std::cerr << "tevra-vrml: cannot convert the model of " << anInput << "\n";
    return 1;
  }
  if (!aWriter->WriteFile(Base_UTF16String(anOutput))) {
    std::cerr << "tevra-vrml: cannot write " << anOutput << "\n";
    return 1;
  }
  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
  std::cout << "wrote " << anOutput << ": " << aStatistics.Parts << " parts, " << aStatistics.Instances << " instances, "
            << aStatistics.Triangles << " triangles, " << aStatistics.Segments << " segments, " << aStatistics.Points
            << " points\n";
  return 0;
}

} // namespace tool
} // namespace tevra
