// A program that uses an installed TevraVRML the way an application does: it reads a
// file with VRML_Reader and again through the converter framework, transfers each read
// into a model and prints the model's statistics, one line per way.
#include <Base_ConverterFramework.hxx>
#include <Base_Reader.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>

#include <cstdio>
#include <memory>

namespace {

void Print(const char* theWay, const tevra::ModelData_Model& theModel)
{
  const tevra::ModelData_ModelStatistics aStatistics = tevra::ModelData_ModelStatistics::Compute(theModel);
  std::printf("%s: parts %zu instances %zu triangles %zu materials %zu box %g %g %g %g %g %g\n", theWay,
              aStatistics.Parts, aStatistics.Instances, aStatistics.Triangles, aStatistics.Materials,
              aStatistics.BoxMin.x, aStatistics.BoxMin.y, aStatistics.BoxMin.z,
              aStatistics.BoxMax.x, aStatistics.BoxMax.y, aStatistics.BoxMax.z);
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.wrl\n", argv[0]);
    return 2;
  }
  const tevra::Base_UTF16String aPath(argv[1]);

  tevra::VRML_Reader aReader;
  tevra::ModelData_Model aModel;
  if (!aReader.ReadFile(aPath) || !aReader.Transfer(aModel)) {
    return 1;
  }
  Print("reader", aModel);

  // The framework finds the plug-in in its default folder, beside the core library.
  const tevra::Base_ConverterFramework aFramework;
  const std::shared_ptr<tevra::Base_Reader> aFound = aFramework.CreateReader(aPath);
  tevra::ModelData_Model aFrameworkModel;
  if (!aFound || !aFound->ReadFile(aPath) || !aFound->Transfer(aFrameworkModel)) {
    return 1;
  }
  Print("framework", aFrameworkModel);
  return 0;
}
