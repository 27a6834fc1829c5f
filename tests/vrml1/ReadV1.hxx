#ifndef tests_vrml1_ReadV1_HeaderFile
#define tests_vrml1_ReadV1_HeaderFile

// Reads VRML 1.0 texts through the public reader, from a file in a temporary folder.

#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <vrml2/ReadScene.hxx>

#include <string>

namespace tevra {
namespace test {

//! What reading (and transferring) one VRML 1.0 text gave.
struct V1Result
{
  bool IsRead = false;
  std::string Log;                                //!< the first message logged
  opencascade::handle<X3DGrouping_Transform> Root; //!< the scene's root transform
  opencascade::handle<X3DGrouping_Group> File;     //!< the group of the file's statements
  ModelData_ModelStatistics Stats;                //!< of the model transferred
  std::size_t Warnings = 0;
};

//! Writes "#VRML V1.0 ascii" and theBody to theFolder/theName and reads it.
inline V1Result ReadV1(const std::string& theBody, const TempFolder& theFolder, const std::string& theName = "scene.wrl")
{
  const std::string aPath = theFolder.Write(theName, "#VRML V1.0 ascii\n" + theBody);
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  V1Result aResult;
  aResult.IsRead = aReader.ReadFile(Base_UTF16String(aPath));
  const std::vector<Base_LogRecord> aRecords = aCapture.Sink().Records();
  aResult.Log = aRecords.empty() ? std::string() : aRecords.front().Text.ToUTF8();
  for (const auto& aKind : aReader.Diagnostics().Counts()) {
    aResult.Warnings += aKind.second;
  }
  if (!aResult.IsRead) {
    return aResult;
  }
  aResult.Root = aReader.Root();
  // The transfer post-processes the scene it reads: the model comes from a second read.
  if (aResult.Root->Children().size() == 1) {
    aResult.File = opencascade::handle<X3DGrouping_Group>::DownCast(aResult.Root->Children()[0]);
  }
  SceneReader aModelReader;
  EXPECT_TRUE(aModelReader.ReadFile(Base_UTF16String(aPath)));
  ModelData_Model aModel;
  EXPECT_TRUE(aModelReader.Transfer(aModel));
  aResult.Stats = ModelData_ModelStatistics::Compute(aModel);
  return aResult;
}

} // namespace test
} // namespace tevra

#endif
