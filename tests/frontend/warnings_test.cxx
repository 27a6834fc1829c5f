// What a file holds that does not reach the model: each kind of warning, counted, with
// the place of its first occurrence, read through the public reader.

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>
#include <scene/VRMLBase_WarningKind.hxx>
#include <syntax/rules.hxx>

#include <oneapi/tbb/global_control.h>

#include <gtest/gtest.h>

#include <support/SmallParallelParts.hxx>
#include <support/TempFolder.hxx>

#include <set>
#include <string>
#include <tuple>

using namespace tevra;

namespace {

const char* const V2 = "#VRML V2.0 utf8\n";
const char* const V1 = "#VRML V1.0 ascii\n";

//! What reading a file and transferring it gave.
struct Outcome
{
  std::string Path;
  bool IsRead = false; //!< read and transferred
  Base_ReadDiagnostics Diagnostics;
  bool IsModelEmpty = true;
  std::vector<Base_LogRecord> Logged; //!< the warnings
};

Outcome ReadAndTransfer(const std::string& thePath)
{
  Outcome anOutcome;
  anOutcome.Path = thePath;
  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  VRML_Reader aReader;
  ModelData_Model aModel;
  anOutcome.IsRead = aReader.ReadFile(Base_UTF16String(thePath)) && aReader.Transfer(aModel);
  anOutcome.Diagnostics = aReader.Diagnostics();
  anOutcome.IsModelEmpty = aModel.IsEmpty();
  anOutcome.Logged = aCapture.Sink().Records();
  return anOutcome;
}

//! The files of a table of cases, written one after another into a folder of their own.
class CaseFiles
{
public:
  explicit CaseFiles(const char* theFolder) : myFolder(theFolder) {}

  //! theText written as the next case file, read and transferred.
  Outcome Read(const std::string& theText) { return ReadAndTransfer(myFolder.Write("case" + std::to_string(myNext++) + ".wrl", theText)); }

private:
  const test::TempFolder myFolder;
  int myNext = 0;
};

} // namespace

TEST(VRML_ReaderWarnings, EachKindIsCountedWithItsFirstPlace)
{
  const std::string v2(V2);
  const std::string v1(V1);
  const std::string aBox = "Shape { geometry Box { } }\n";
  const struct
  {
    std::string Text;
    const char* Kind;
    std::size_t Count;
    std::size_t Line;
    std::size_t Column;
  } THE_CASES[] = {
    // nodes the reader knows but does not convert, one kind per family
    {v2 + "DirectionalLight { }\nPointLight { }\nSpotLight { }\n" + aBox, "light not converted", 3, 2, 18},
    {v2 + "Background { }\nFog { }\n" + aBox, "background not converted", 2, 2, 12},
    {v2 + "Viewpoint { }\nNavigationInfo { }\n" + aBox, "viewpoint not converted", 2, 2, 11},
    {v2 + "TimeSensor { }\nTouchSensor { }\nProximitySensor { }\n" + aBox, "sensor not converted", 3, 2, 12},
    {v2 + "PositionInterpolator { key [ 0 1 ] }\n" + aBox, "interpolator not converted", 1, 2, 22},
    {v2 + "Sound { source AudioClip { } }\n" + aBox, "sound not converted", 1, 2, 7},
    {v2 + "Script { url \"javascript: x\" }\n" + aBox, "script not converted", 1, 2, 8},
    {v2 + "Shape { appearance Appearance { texture MovieTexture { } } geometry Box { } }\n", "texture not converted", 1, 2, 53},
    {v2 + "Shape { appearance Appearance { textureTransform TextureTransform { } } geometry Box { } }\n",
     "texture transform not converted", 1, 2, 66},
    {v1 + "Separator { PerspectiveCamera { } PointLight { } Cube { } }\n", "viewpoint not converted", 1, 2, 31},
    {v1 + "Separator { SpotLight { } Cube { } }\n", "light not converted", 1, 2, 23},
    // statements and names
    {v2 + aBox + "DEF T TimeSensor { }\nDEF X Transform { }\nROUTE T.fraction_changed TO X.set_scale\nROUTE T.a TO X.b\n",
     "sensor not converted", 1, 3, 17},
    {v2 + "DEF X Transform { children [ " + aBox + " ] }\nROUTE X.a TO X.b\nROUTE X.c TO X.d\n", "ROUTE not converted", 2, 4, 1},
    {v2 + "Transform { children [ " + aBox + " ]\n  ROUTE X.a TO X.b\n}\n", "ROUTE not converted", 1, 4, 3},
    {v2 + "Gadget { size 1 }\n" + aBox, "unknown node type", 1, 2, 8},
    {v1 + "Separator { Gizmo { } Cube { } }\n", "unknown node type", 1, 2, 19},
    {v2 + "Shape { geometry Box { sise 1 1 1 } }\n", "unknown field", 1, 2, 24},
    {v2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] "
            "solidity FALSE } }\n",
     "unknown field", 1, 2, 107},
    {v1 + "Separator { Cube { widht 2 } }\n", "unknown field", 1, 2, 20},
    // values with the wrong count of numbers: what is given is kept, the rest keeps its default
    {v2 + "Shape { geometry Box { size 1 1 } }\n", "wrong count of numbers", 1, 2, 24},
    {v2 + "Transform { translation 1 2 3 4 children [ " + aBox + " ] }\n", "wrong count of numbers", 1, 2, 13},
    {v2 + "Shape { appearance Appearance { material Material { diffuseColor 1 0 } } geometry Box { } }\n",
     "wrong count of numbers", 1, 2, 53},
    {v1 + "Separator { Translation { translation 1 2 } Cube { } }\n", "wrong count of numbers", 1, 2, 27},
    // indices and values the transfer drops: counted, at the first node in the scene's
    // order that dropped any (post-processing, the transfer, a PROTO's body, shared)
    {v2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 7 -1 0 1 2 ] } }\n",
     "dropped index", 1, 2, 32},
    {v2 + aBox + "Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 9 2 ] } }\n",
     "dropped index", 1, 3, 32},
    {v2 + aBox + aBox + "Shape { geometry PointSet { coord Coordinate { point [ 0 0 0, nan 0 0, 1 1 1 ] } } }\n", "dropped index", 1, 4,
     26},
    {v2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ]\n"
            "  color Color { color [ 1 0 0 ] } colorIndex [ 3 ] colorPerVertex FALSE } }\n"
            "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 ] } coordIndex [ 0 0 4 ] } }\n",
     "dropped index", 4, 2, 32},
    {v2 + "Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 0 0 ] } coordIndex [ 0 3 0 ] } }\n"
            "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 ] } coordIndex [ 0 0 4 ] } }\n",
     "dropped index", 2, 2, 32},
    {v2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 ] } coordIndex [ 0 0 4 ] } }\n"
            "Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 0 0 ] } coordIndex [ 0 3 0 ] } }\n",
     "dropped index", 2, 2, 32},
    {v2 + "Transform { children [ " + aBox + " ] }\nDEF L Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 0 0 ] } "
            "coordIndex [ 0 -5 0 ] } }\nUSE L\n",
     "dropped index", 1, 4, 38},
    {v2 + "PROTO P [ field MFInt32 i [ ] ] { Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } "
            "coordIndex IS i } } }\n" + aBox + "  P { i [ 0 1 5 ] }\n",
     "dropped index", 1, 4, 5},
    {v1 + "Separator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 7, -1, 0, 1, 2 ] } }\n",
     "dropped index", 1, 2, 74},
    {v1 + "Separator { Coordinate3 { point [ 0 0 0, 1 0 0 ] } Cube { } IndexedLineSet { coordIndex [ 0, 1, 5, 0 ] } }\n", "dropped index", 1, 2,
     76},
  };
  CaseFiles aFiles("tevra_reader_warning_kinds");
  for (const auto& aCase : THE_CASES) {
    SCOPED_TRACE(aCase.Text);
    const Outcome anOutcome = aFiles.Read(aCase.Text);
    ASSERT_TRUE(anOutcome.IsRead);
    EXPECT_EQ(anOutcome.Diagnostics.Count(aCase.Kind), aCase.Count);
    const Base_ReadDiagnostics::Place& aFirst = anOutcome.Diagnostics.FirstPlace(aCase.Kind);
    EXPECT_EQ(aFirst.Line, aCase.Line);
    EXPECT_EQ(aFirst.Column, aCase.Column);
    EXPECT_EQ(aFirst.File, aCase.Line != 0 ? anOutcome.Path : std::string());
    EXPECT_FALSE(anOutcome.IsModelEmpty) << "the geometry beside what is warned about is read";
  }
}

// Kinds of their own, each named once; the texts users see stay as they were.
TEST(VRML_ReaderWarnings, KindsHaveDistinctNames)
{
  using internal::VRMLBase_WarningKind;
  std::set<std::string> aNames;
  for (std::size_t i = 0; i < internal::VRMLBase_NB_WARNING_KINDS; ++i) {
    const std::string aName = internal::VRMLBase_WarningKindName(static_cast<VRMLBase_WarningKind>(i));
    EXPECT_FALSE(aName.empty());
    EXPECT_TRUE(aNames.insert(aName).second) << aName;
  }
  EXPECT_EQ(std::string(internal::VRMLBase_WarningKindName(VRMLBase_WarningKind::UnknownNode)), "unknown node type");
  EXPECT_EQ(std::string(internal::VRMLBase_WarningKindName(VRMLBase_WarningKind::MissingTexture)), "missing texture");
}

// What becomes geometry elsewhere, what holds nothing of the scene, the known fields a
// driver does not read, values of such fields and PROTO mappings are no warning.
TEST(VRML_ReaderWarnings, KnownThingsAreNoWarning)
{
  const char* const THE_FILES[] = {
    "Shape { geometry Text { string \"hi\" fontStyle FontStyle { size 2 justify \"MIDDLE\" } } }\n",
    "WorldInfo { title \"t\" info [ \"i\" ] }\nShape { geometry Box { } }\n",
    "Collision { collide FALSE proxy Group { } bboxSize 1 1 1 children [ Shape { geometry Box { } } ] }\n",
    "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] solid FALSE "
    "creaseAngle 0 convex TRUE } }\n",
    "PROTO P [ field SFVec3f t 1 2 3 eventIn SFVec3f move ] { Transform { translation IS t set_translation IS move "
    "children Shape { geometry Box { } } } }\nP { t 4 5 6 }\n",
  };
  CaseFiles aFiles("tevra_reader_no_warnings");
  for (const char* aText : THE_FILES) {
    SCOPED_TRACE(aText);
    const Outcome anOutcome = aFiles.Read(std::string(V2) + aText);
    ASSERT_TRUE(anOutcome.IsRead);
    EXPECT_TRUE(anOutcome.Diagnostics.IsEmpty()) << anOutcome.Diagnostics.Counts().front().first;
  }
}

// A field of a converted node whose value the model does not keep warns when the file
// sets it other than to its default, at the field's name; the default spelt out, a
// PROTO mapping or an unreadable value (warned about as such) do not.
TEST(VRML_ReaderWarnings, FieldsTheModelDoesNotKeep)
{
  const std::string v2(V2);
  const std::string v1(V1);
  const std::string aFace = "coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ]";
  const auto aTexture = [&v2](const std::string& theFields) {
    return v2 + "Shape { appearance Appearance { texture ImageTexture { " + theFields + " } } geometry Box { } }\n";
  };
  const auto aHinted = [&v1](const std::string& theFields) {
    return v1 + "Separator { ShapeHints { " + theFields + " } Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } "
                "IndexedFaceSet { coordIndex [ 0, 1, 2 ] } }\n";
  };
  const struct
  {
    std::string Text;
    std::size_t Count;
    std::size_t Line;
    std::size_t Column;
    const char* Message; //!< of the first
  } THE_CASES[] = {
    {aTexture("repeatS FALSE repeatT FALSE"), 2, 2, 56, "\"repeatS\" of ImageTexture set to \"FALSE\": the model does not keep it"},
    {aTexture("repeatS TRUE repeatT TRUE"), 0, 0, 0, nullptr},
    // the model keeps a crease angle
    {v2 + "Shape { geometry IndexedFaceSet { " + aFace + " creaseAngle 0.5 # smooth\n } }\n", 0, 0, 0, nullptr},
    {v2 + "Shape { geometry ElevationGrid { xDimension 2 zDimension 2 height [ 0 0 0 0 ] creaseAngle 1.57 } }\n", 0, 0, 0, nullptr},
    {v2 + "Shape { geometry Extrusion { creaseAngle 3.14 } }\n", 0, 0, 0, nullptr},
    {v2 + "PROTO T [ field SFBool r TRUE ] { Shape { appearance Appearance { texture ImageTexture { repeatS IS r } } "
            "geometry Box { } } }\nT { }\n",
     0, 0, 0, nullptr},
    {aHinted("creaseAngle 1.2 vertexOrdering COUNTERCLOCKWISE"), 0, 0, 0, nullptr},
    {v1 + "Separator { Texture2 { wrapS CLAMP wrapT REPEAT } Cube { } }\n", 1, 2, 24, nullptr},
    {v1 + "Separator { Texture2 { image 1 1 3 0xFF0000 } Cube { } }\n", 1, 2, 24,
     "\"image\" of Texture2 set to \"1 1 3\": the model does not keep it"},
    {v1 + "Separator { Texture2 { image 0 0 0 wrapS REPEAT } Cube { } }\n", 0, 0, 0, nullptr},
  };
  CaseFiles aFiles("tevra_reader_unconverted_fields");
  for (const auto& aCase : THE_CASES) {
    SCOPED_TRACE(aCase.Text);
    const Outcome anOutcome = aFiles.Read(aCase.Text);
    ASSERT_TRUE(anOutcome.IsRead);
    const Base_ReadDiagnostics& aDiagnostics = anOutcome.Diagnostics;
    EXPECT_EQ(aDiagnostics.Count("field not converted"), aCase.Count);
    if (aCase.Count == 0) {
      EXPECT_TRUE(aDiagnostics.IsEmpty()) << aDiagnostics.Counts().front().first;
      continue;
    }
    const Base_ReadDiagnostics::Place& aFirst = aDiagnostics.FirstPlace("field not converted");
    EXPECT_EQ(aFirst.Line, aCase.Line);
    EXPECT_EQ(aFirst.Column, aCase.Column);
    if (aCase.Message != nullptr) {
      ASSERT_FALSE(anOutcome.Logged.empty());
      const std::string aText = anOutcome.Logged.front().Text.ToUTF8();
      EXPECT_NE(aText.find(aCase.Message), std::string::npos) << aText;
    }
  }
}

// A value short of numbers keeps what it gives and the defaults of the rest.
TEST(VRML_ReaderWarnings, ShortValueKeepsItsDefaults)
{
  const test::TempFolder aFolder("tevra_reader_short_value");
  const std::string aPath = aFolder.Write("box.wrl", std::string(V2) + "Shape { geometry Box { size 4 6 } }\n");
  VRML_Reader aReader;
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
  ASSERT_TRUE(aReader.Transfer(aModel));
  const ModelData_ModelStatistics aStatistics = ModelData_ModelStatistics::Compute(aModel);
  ASSERT_TRUE(aStatistics.HasBox);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.x, 2000.);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.y, 3000.);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.z, 1000.); // the default depth, 2
  EXPECT_EQ(aReader.Diagnostics().Count("wrong count of numbers"), 1u);
}

// A million warnings of a kind log five and a count; the parallel reader gives the same
// counts and first places as one thread.
TEST(VRML_ReaderWarnings, ManyAreCountedNotLoggedAndThreadsChangeNone)
{
  std::string aText = V2;
  for (int i = 0; i < 2000; ++i) {
    aText += "DEF G" + std::to_string(i) + " Transform { translation 1 2 children [ Shape { geometry Box { sise 1 } } ] }\n"
             "ROUTE A.b TO C.d\nDirectionalLight { }\nGadget { }\n";
  }
  const test::TempFolder aFolder("tevra_reader_many_warnings");
  const std::string aPath = aFolder.Write("many.wrl", aText);

  std::vector<Base_ReadDiagnostics::Warning> aByThreads[2];
  const test::SmallParallelParts aSmallParts;
  for (int aRun = 0; aRun < 2; ++aRun) {
    const tbb::global_control aThreads(tbb::global_control::max_allowed_parallelism, aRun == 0 ? 1 : 4);
    Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
    VRML_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
    aByThreads[aRun] = aReader.Diagnostics().Warnings();
    // five of each of the five kinds, and a count of the rest of each
    EXPECT_EQ(aCapture.Sink().Records().size(), 5u * 6u);
  }
  ASSERT_EQ(aByThreads[0].size(), 5u);
  ASSERT_EQ(aByThreads[1].size(), aByThreads[0].size());
  for (std::size_t i = 0; i < aByThreads[0].size(); ++i) {
    const Base_ReadDiagnostics::Warning& aOne = aByThreads[0][i];
    const Base_ReadDiagnostics::Warning& aMany = aByThreads[1][i];
    SCOPED_TRACE(aOne.Kind);
    EXPECT_EQ(aOne.Count, 2000u);
    EXPECT_EQ(aMany.Kind, aOne.Kind);
    EXPECT_EQ(aMany.Count, aOne.Count);
    EXPECT_EQ(aMany.First.Line, aOne.First.Line);
    EXPECT_EQ(aMany.First.Column, aOne.First.Column);
  }
}

// The first dropped index is the first in the scene's order, not the first a thread met:
// each kind of geometry late in a file read in parts, and in an inlined file.
TEST(VRML_ReaderWarnings, DroppedIndexPlaceIsTheSameOnAnyNumberOfThreads)
{
  const std::string aGood = "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } }\n";
  const std::string aPoints = "coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }";
  const struct
  {
    std::string Bad;
    std::size_t Column;
  } THE_CASES[] = {
    {"Shape { geometry IndexedFaceSet { " + aPoints + " coordIndex [ 0 1 3 ] } }\n", 32},
    {"Shape { geometry IndexedLineSet { " + aPoints + " coordIndex [ 0 1 -2 2 ] } }\n", 32},
    {"Shape { geometry PointSet { coord Coordinate { point [ 0 0 0, inf 0 0 ] } } }\n", 26},
  };
  const test::TempFolder aFolder("tevra_reader_dropped_threads");
  const test::SmallParallelParts aSmallParts;
  const auto aRepeat = [](const std::string& theText, int theTimes) {
    std::string aResult;
    for (int i = 0; i < theTimes; ++i) {
      aResult += theText;
    }
    return aResult;
  };
  int anIndex = 0;
  for (const auto& aCase : THE_CASES) {
    SCOPED_TRACE(aCase.Bad);
    // the bad node on line 1502 and again on line 2003
    const std::string aPath = aFolder.Write("case" + std::to_string(anIndex) + ".wrl", std::string(V2) + aRepeat(aGood, 1500) + aCase.Bad
                                                                                          + aRepeat(aGood, 500) + aCase.Bad + aGood);
    // an inlined file holding it on its line 3, inlined on line 4, before a bad node of its own
    const std::string anInlining = aFolder.Write("inlining" + std::to_string(anIndex) + ".wrl",
                                                 std::string(V2) + aGood + aGood + "Inline { url \"part" + std::to_string(anIndex)
                                                   + ".wrl\" }\n" + aCase.Bad);
    const std::string aPart = aFolder.Write("part" + std::to_string(anIndex) + ".wrl", std::string(V2) + aGood + aCase.Bad);
    ++anIndex;
    for (const int aThreads : {1, 4}) {
      SCOPED_TRACE(aThreads);
      const tbb::global_control aControl(tbb::global_control::max_allowed_parallelism, aThreads);
      for (const auto& [aFile, aLine, aPlace] : {std::make_tuple(aPath, std::size_t(1502), aPath), std::make_tuple(anInlining, std::size_t(3), aPart)}) {
        const Outcome anOutcome = ReadAndTransfer(aFile);
        ASSERT_TRUE(anOutcome.IsRead);
        EXPECT_EQ(anOutcome.Diagnostics.Count("dropped index"), 2u);
        const Base_ReadDiagnostics::Place& aFirst = anOutcome.Diagnostics.FirstPlace("dropped index");
        EXPECT_EQ(aFirst.File, aPlace);
        EXPECT_EQ(aFirst.Line, aLine);
        EXPECT_EQ(aFirst.Column, aCase.Column);
      }
    }
  }
}

// A read that fails keeps the scene before it, and so the places of its geometry.
TEST(VRML_ReaderWarnings, FailedReadKeepsThePlacesOfTheSceneBefore)
{
  const test::TempFolder aFolder("tevra_reader_dropped_kept");
  const std::string aPath = aFolder.Write("bad.wrl", std::string(V2) + "Shape { geometry PointSet { coord Coordinate { point [ nan 0 0, 0 0 0 ] } } }\n");
  const std::string aBroken = aFolder.Write("broken.wrl", std::string(V2) + "Shape { geometry PointSet { coord Coordinate { point [ 0 0 0 ] } }\n");
  Base_ScopedLogCapture aCapture(Base_LogLevel_Error);
  VRML_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
  ASSERT_FALSE(aReader.ReadFile(Base_UTF16String(aBroken)));
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.Transfer(aModel));
  EXPECT_EQ(aReader.Diagnostics().Count("dropped index"), 1u);
  EXPECT_EQ(aReader.Diagnostics().FirstPlace("dropped index").Line, 2u);
  EXPECT_EQ(aReader.Diagnostics().FirstPlace("dropped index").File, aPath);
}
