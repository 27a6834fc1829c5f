// ReleaseSceneOnTransfer: Transfer lets the scene go as it converts it, and gives the
// model it gives with the scene kept; the reader then refuses a second Transfer until the
// next read.

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DShape_Shape.hxx>
#include <frontend/VRML_ReaderImpl.hxx>
#include <frontend/VRML_Writer.hxx>

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <string>

namespace tevra {
namespace test {
namespace {

//! Sharing at every level: a group used twice (with a USE inside it), a face set held by
//! two shapes, coordinates held by two face sets, a material and an appearance held by
//! several shapes; a polyline index past its points, so the dropped value has a place.
const char* const THE_SHARED = R"(#VRML V2.0 utf8
DEF GROUP Transform {
  translation 1 0 0
  children [
    Shape {
      appearance DEF LOOK Appearance { material DEF RED Material { diffuseColor 1 0 0 } }
      geometry DEF QUAD IndexedFaceSet {
        coord DEF POINTS Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }
        coordIndex [ 0 1 2 3 -1 ]
      }
    }
    Transform { translation 0 2 0 children Shape { appearance USE LOOK geometry USE QUAD } }
  ]
}
Transform { translation 0 0 5 children [ USE GROUP ] }
Shape {
  appearance Appearance { material USE RED }
  geometry IndexedFaceSet { coord USE POINTS coordIndex [ 3 2 1 -1 ] }
}
Shape {
  geometry IndexedLineSet {
    coord Coordinate { point [ 0 0 1, 1 0 1 ] }
    coordIndex [ 0 1 4 -1 ]
  }
}
)";

//! The model written as text, its dropped indices and the place of the first.
std::string Written(const ModelData_Model& theModel, const internal::VRML_ReaderImpl& theReader, const TempFolder& theFolder)
{
  VRML_Writer aWriter;
  const std::string aPath = (theFolder.Path() / "written.wrl").string();
  if (!aWriter.Transfer(theModel, ModelData_SceneGraphElementFilter()) || !aWriter.WriteFile(Base_UTF16String(aPath))) {
    return "not written";
  }
  const Base_ReadDiagnostics::Place& aPlace = theReader.Diagnostics().FirstPlace("dropped index");
  return std::to_string(theModel.NbDroppedIndices()) + " " + aPlace.File + ":" + std::to_string(aPlace.Line) + ":"
         + std::to_string(aPlace.Column) + "\n" + ReadText(aPath);
}

struct Transferred
{
  std::string Model;
  bool IsSecondTransferred = false;
  std::string SecondError;
};

Transferred ReadAndTransfer(const std::string& thePath, bool theIsReleasing, int theThreads, const TempFolder& theFolder)
{
  Transferred aResult;
  tbb::task_arena(theThreads).execute([&] {
    internal::VRML_ReaderImpl aReader;
    aReader.Parameters().ReleaseSceneOnTransfer() = theIsReleasing;
    ModelData_Model aModel;
    Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
    if (!aReader.ReadFile(Base_UTF16String(thePath)) || !aReader.Transfer(aModel)) {
      aResult.Model = "refused";
      return;
    }
    aResult.Model = Written(aModel, aReader, theFolder);
    aCapture.Sink().Clear();
    ModelData_Model aSecond;
    aResult.IsSecondTransferred = aReader.Transfer(aSecond);
    if (!aResult.IsSecondTransferred) {
      aResult.SecondError = aCapture.Sink().LastText();
      EXPECT_TRUE(aSecond.IsEmpty()) << "a refused Transfer adds nothing";
    } else {
      EXPECT_EQ(Written(aSecond, aReader, theFolder), aResult.Model);
    }
  });
  return aResult;
}

TEST(ReleaseSceneOnTransfer, OffByDefault)
{
  EXPECT_FALSE(VRML_ReaderParameters().ReleaseSceneOnTransfer());
}

TEST(ReleaseSceneOnTransfer, GivesTheSameModelOnEveryThreadCountAndRefusesASecondTransfer)
{
  TempFolder aFolder("tevra_release_scene");
  const std::string aPath = aFolder.Write("shared.wrl", THE_SHARED);
  const Transferred aKept = ReadAndTransfer(aPath, false, 1, aFolder);
  ASSERT_NE(aKept.Model, "refused");
  EXPECT_EQ(aKept.Model.rfind("1 " + aPath + ":", 0), 0u) << aKept.Model.substr(0, 80);
  EXPECT_EQ(aKept.Model.find(aPath + ":0:0"), std::string::npos) << "the dropped index has its place";
  EXPECT_TRUE(aKept.IsSecondTransferred);
  for (const int aThreads : {1, 2, std::max(2, tbb::info::default_concurrency())}) {
    SCOPED_TRACE(aThreads);
    const Transferred aReleased = ReadAndTransfer(aPath, true, aThreads, aFolder);
    EXPECT_TRUE(aReleased.Model == aKept.Model);
    EXPECT_FALSE(aReleased.IsSecondTransferred);
    EXPECT_NE(aReleased.SecondError.find("ReleaseSceneOnTransfer"), std::string::npos) << aReleased.SecondError;
    EXPECT_NE(aReleased.SecondError.find(aPath), std::string::npos) << aReleased.SecondError;
  }
}

TEST(ReleaseSceneOnTransfer, TheSceneIsLetGoAndAReadStartsAfresh)
{
  TempFolder aFolder("tevra_release_scene_go");
  const std::string aPath = aFolder.Write("shared.wrl", THE_SHARED);
  Base_ScopedLogCapture aQuiet;
  internal::VRML_ReaderImpl aReader;
  aReader.Parameters().ReleaseSceneOnTransfer() = true;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
  // The group used twice: once the transfer is done, the handle taken here alone holds it.
  auto aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast(aReader.Document()->SceneGraph()->Root());
  ASSERT_FALSE(aRoot.IsNull());
  const auto aGroup = opencascade::handle<X3DGrouping_Transform>::DownCast(aRoot->Children().at(0));
  ASSERT_FALSE(aGroup.IsNull());
  EXPECT_EQ(aGroup->GetRefCount(), 3);
  aRoot.Nullify();
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.Transfer(aModel));
  EXPECT_TRUE(aReader.Document()->SceneGraph()->Root().IsNull());
  EXPECT_EQ(aGroup->GetRefCount(), 1);
  EXPECT_FALSE(aModel.IsEmpty());

  // A failed read keeps the scene as it is: still let go.
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String(aFolder.Write("bad.wrl", "#VRML V2.0 utf8\nShape { geometry Box { size 1 1 } "))));
  ModelData_Model aRefused;
  EXPECT_FALSE(aReader.Transfer(aRefused));
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
  ModelData_Model anAgain;
  EXPECT_TRUE(aReader.Transfer(anAgain));
  EXPECT_EQ(Written(anAgain, aReader, aFolder), Written(aModel, aReader, aFolder));
}

} // namespace
} // namespace test
} // namespace tevra
