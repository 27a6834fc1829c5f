#include "InfoCommand.hxx"

#include "ToolLog.hxx"

#include <ModelData_Model.hxx>
#include <frontend/VRML_Reader.hxx>

#include <iostream>

namespace tevra {
namespace tool {

int RunInfoCommand(const std::vector<std::string>& theArguments)
{
  if (theArguments.size() != 1) {
    std::cerr << "usage: tevra-vrml info FILE\n";
    return 2;
  }
  const std::string& aPath = theArguments.front();

  ToolLog aLog;
  VRML_Reader aReader;
  ModelData_Model aModel;
  if (!aReader.ReadFile(Base_UTF16String(aPath)) || !aReader.Transfer(aModel)) {
    aLog.ReportFailure("cannot read " + aPath);
    return 1;
  }
  std::cout << "file: " << aPath << "\n"
            << "root elements: " << aModel.Roots().size() << "\n"
            << "unit coefficient: " << aModel.OriginalUnitCoefficient() << " mm per file unit\n";
  return 0;
}

} // namespace tool
} // namespace tevra
