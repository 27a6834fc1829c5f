/*
 * Runs the VRML writer from model or scene to text: Transfer takes a model or a document,
 * WriteFile sends it to a stream or a path, and the tests compare the result with expected text.
 * The order matters, as WriteFile gives false until a Transfer has succeeded. SharedPartModel
 * feeds several tests, and temporary folders let the file tests count what a write leaves behind.
 * Some tests change state of the whole process (default settings, global logger, file size limit,
 * signal handler) and put it back after use. The failure cases lean on Linux paths such as
 * /dev/full and /proc.
 */
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>
#include <frontend/VRML_WriterImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace tevra {
namespace {

namespace fs = std::filesystem;

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Counts direct entries only, files and folders alike: a folder with one file and one subfolder
// gives 2, whatever the subfolder holds. The default-made iterator is the end mark.
std::size_t NbEntries(const TempFolder& theFolder)
{
  return std::distance(fs::directory_iterator(theFolder.Path()), fs::directory_iterator());
}

//! A triangle of size theSize (millimetres) with an appearance.
opencascade::handle<ModelData_Part> TrianglePart(const char* theName, double theSize, const opencascade::handle<ModelData_Appearance>& theAppearance)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aTriangles = new ModelData_IndexedTriangleSet();
  aTriangles->Points() = {{0., 0., 0.}, {theSize, 0., 0.}, {0., theSize, 0.}};
  // Indices count from 0 into the points above, so this is one face over all three corners.
  aTriangles->Triangles() = {{0, 1, 2}};
  opencascade::handle<ModelData_Part> aPart = new ModelData_Part(theName);
  aPart->PolyRepresentation()->AddShape(aTriangles);
  // The nesting test passes a null appearance here, for a part without a material.
  aPart->SetAppearance(theAppearance);
  return aPart;
}

//! One part placed twice (the second time moved by 2 m), with a red textured appearance.
ModelData_Model SharedPartModel(const std::string& theTexturePath = "/nonexistent/wood.png")
{
  ModelData_Material aMaterial;
  aMaterial.DiffuseColor = ModelData_Color(1.f, 0.f, 0.f);
  opencascade::handle<ModelData_Appearance> anAppearance = new ModelData_Appearance(aMaterial);
  // The default image does not exist. Stream tests only look at the names written, and a write to
  // a file succeeds without the image too.
  anAppearance->SetTexturePath(theTexturePath);
  // The same handle goes into both instances below; that identity is what lets the writer emit one
  // DEF and one USE.
  const opencascade::handle<ModelData_Part> aPart = TrianglePart("Leaf", 1000., anAppearance);
  opencascade::handle<ModelData_Assembly> aRoot = new ModelData_Assembly();
  aRoot->SetName("Tree");
  aRoot->AddInstance(aPart);
  // Moved by 2000 mm, the second triangle spans x from 2000 to 3000, so the whole model spans 0 to
  // 3000 in x and 0 to 1000 in y.
  aRoot->AddInstance(aPart, ModelData_Transformation(ModelData_Point(2000., 0., 0.)));
  ModelData_Model aModel;
  aModel.AddRoot(aRoot);
  return aModel;
}

// Uses EXPECT rather than ASSERT because an ASSERT of GoogleTest returns without a value and so
// needs a void function. After a failed write the caller goes on with whatever text the stream
// got.
std::string WriteToText(VRML_Writer& theWriter)
{
  std::ostringstream aStream;
  EXPECT_TRUE(theWriter.WriteFile(aStream));
  return aStream.str();
}

TEST(VRML_Writer, ParametersStartInMetresWithTheViewpointSetting)
{
  VRML_WriterParameters aParameters;
  EXPECT_EQ(aParameters.LengthUnit(), Base_LengthUnit_Metre);
  // The coefficient is the length of the unit in millimetres, hence 1000 for a metre.
  EXPECT_DOUBLE_EQ(aParameters.UnitCoef(), 1000.);
  EXPECT_FALSE(aParameters.SaveViewpoint());
  // Parameters pick up the default setting when they are made, so the change shows in a fresh
  // object on the next line.
  Base_Settings::Default()->SetBoolValue(Base_Setting_SaveViewpoint, true);
  EXPECT_TRUE(VRML_WriterParameters().SaveViewpoint());
  // The default settings are shared by the process; without the reset, later tests would start
  // with the viewpoint turned on.
  Base_Settings::Default()->Reset(Base_Setting_SaveViewpoint);

  VRML_WriterParameters aCopy = aParameters;
  aCopy.SaveViewpoint() = true;
  EXPECT_TRUE(aParameters.SaveViewpoint()); // copies share the values
}

TEST(VRML_Writer, WritesTheModelWithSharedPartsOnce)
{
  VRML_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(SharedPartModel(), ModelData_SceneGraphElementFilter()));
  const std::string aText = WriteToText(aWriter);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // check: it gives 0 or npos.
  EXPECT_EQ(aText.rfind("#VRML V2.0 utf8\nDEF Tree Transform {\n  children [\n    DEF Leaf Shape {\n", 0), 0u) << aText;
  // The second placement carries only its translation, 2000 mm written as 2 m, and refers to the
  // part by name instead of repeating it.
  EXPECT_NE(aText.find("      translation 2 0 0\n      children [\n        USE Leaf\n"), std::string::npos) << aText;
  EXPECT_NE(aText.find("diffuseColor 1 0 0\n"), std::string::npos) << aText;
  // Two places are offered for the image: beside the scene, and in the Textures folder that a
  // write to a file fills.
  EXPECT_NE(aText.find("url [ \"wood.png\" \"Textures/wood.png\" ]"), std::string::npos) << aText;
  // The -1 closes the face in a VRML index list.
  EXPECT_NE(aText.find("0 1 2 -1 \n"), std::string::npos) << aText;
  EXPECT_NE(aText.find("        1 0 0,\n"), std::string::npos) << "coordinates in metres\n" << aText;
  // The same document written again gives the same bytes.
  EXPECT_EQ(WriteToText(aWriter), aText);
}

TEST(VRML_Writer, OptionsChangeWhatIsWritten)
{
  VRML_Writer aWriter;
  aWriter.Parameters().WriteTextures() = false;
  aWriter.Parameters().SaveViewpoint() = true;
  // All three parameters are set before Transfer here, while the layout further down changes after
  // it and still counts for the next write.
  aWriter.Parameters().SetLengthUnit(Base_LengthUnit_Millimetre);
  ASSERT_TRUE(aWriter.Transfer(SharedPartModel(), ModelData_SceneGraphElementFilter()));
  const std::string aText = WriteToText(aWriter);
  // The search is case-sensitive, so two are needed: this one for the node, the next for the
  // lower-case field name.
  EXPECT_EQ(aText.find("ImageTexture"), std::string::npos) << aText;
  EXPECT_EQ(aText.find("texture"), std::string::npos) << aText;
  EXPECT_NE(aText.find("        1000 0 0,\n"), std::string::npos) << aText;
  // The viewpoint is the last child of the root and frames the model (0..3000 x 0..1000).
  const std::string anEnd = " Viewpoint {\n      position 1500 500 4131.71476643\n      centerOfRotation 1500 500 0\n    }\n  ]\n}\n";
  // Stops the test if the text is too short; otherwise the unsigned subtraction below would wrap
  // around and substr would throw.
  ASSERT_GT(aText.size(), anEnd.size());
  // The position lies over the middle of the box, (1500, 500). Its height equals half the diagonal
  // divided by the sine of pi/8: 1581.14 / 0.38268 = 4131.71.
  EXPECT_EQ(aText.substr(aText.size() - anEnd.size()), anEnd) << aText;

  // The compact layout writes VRML 2.0's Viewpoint only: no centre of rotation.
  aWriter.Parameters().SetLayout(VRML_WriterLayout_Compact);
  // No second Transfer is needed for another layout: the same converted scene is formatted again.
  // The compact text also prints the height with more digits than the reference one.
  const std::string aCompact = WriteToText(aWriter);
  EXPECT_NE(aCompact.find("Viewpoint { position 1500 500 4131.71476642838 }"), std::string::npos) << aCompact;
  EXPECT_EQ(aCompact.find("centerOfRotation"), std::string::npos) << aCompact;
}

TEST(VRML_Writer, NothingIsWrittenBeforeTransfer)
{
  TempFolder aFolder("tevra_writer");
  VRML_Writer aWriter;
  std::ostringstream aStream;
  EXPECT_FALSE(aWriter.WriteFile(aStream));
  EXPECT_TRUE(aStream.str().empty());
  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String((aFolder.Path() / "out.wrl").u8string())));
  // The refused write must not create the target, nor leave a temporary file in its folder.
  EXPECT_EQ(NbEntries(aFolder), 0u);
}

TEST(VRML_Writer, FailedStreamsGiveFalse)
{
  VRML_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(SharedPartModel(), ModelData_SceneGraphElementFilter()));
  std::ostringstream aBad;
  // A stream that has already failed when it is handed over must be reported, not written to as if
  // all went well.
  aBad.setstate(std::ios::failbit);
  EXPECT_FALSE(aWriter.WriteFile(aBad));

  // This device opens normally and refuses data with "no space left", so the error can stay hidden
  // in the stream's buffer until a flush.
  std::ofstream aFull("/dev/full");
  ASSERT_TRUE(aFull.is_open());
  EXPECT_FALSE(aWriter.WriteFile(aFull)); // no space left: the flush at the end fails
  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String("/dev/full")));
}

TEST(VRML_Writer, FailedWritesLeaveTheOldFileInPlace)
{
  TempFolder aFolder("tevra_writer");
  VRML_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(SharedPartModel(), ModelData_SceneGraphElementFilter()));

  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String((aFolder.Path() / "missing" / "out.wrl").u8string())));
  // /proc takes no new files, not even from root, so this case does not depend on the user who
  // runs the tests.
  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String("/proc/tevra_out.wrl")));

  const fs::path aDirectory = aFolder.Path() / "taken.wrl";
  fs::create_directory(aDirectory);
  // An existing folder under the target name must make the write fail and must survive it.
  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String(aDirectory.u8string())));
  EXPECT_TRUE(fs::is_directory(aDirectory));

  // A file size limit makes the write fail half-way, as a full disk would.
  const fs::path aTarget = aFolder.Path() / "old.wrl";
  WriteText(aTarget, "#VRML V2.0 utf8\n# the good old file\n");
  rlimit anOld;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &anOld), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the system call returns an error that the writer can report.
  void (*aHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit aSmall = anOld;
  // Only the soft limit goes down, since an unprivileged process may raise it again up to the hard
  // limit. 64 bytes are too few for this scene.
  aSmall.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &aSmall), 0);
  // The result is kept and checked only after the limit and the handler are back, so that a
  // failing expectation can report without the limit in force.
  const bool isWritten = aWriter.WriteFile(Base_UTF16String(aTarget.u8string()));
  ::setrlimit(RLIMIT_FSIZE, &anOld);
  std::signal(SIGXFSZ, aHandler);
  EXPECT_FALSE(isWritten);
  EXPECT_EQ(ReadText(aTarget), "#VRML V2.0 utf8\n# the good old file\n");
  // The two entries are the folder taken.wrl and the file old.wrl.
  EXPECT_EQ(NbEntries(aFolder), 2u) << "no temporary file is left behind";

  // A write cancelled through its progress status leaves the file as it was too.
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  aWriter.SetProgressStatus(aStatus);
  // Cancelled before the write starts, so both writes below must notice the request without any
  // help from timing.
  aStatus.Cancel();
  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String(aTarget.u8string())));
  EXPECT_EQ(ReadText(aTarget), "#VRML V2.0 utf8\n# the good old file\n");
  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String((aFolder.Path() / "new.wrl").u8string())));
  EXPECT_EQ(NbEntries(aFolder), 2u) << "nothing is written";
  // Replaces the cancelled status with an empty one; the final write would otherwise still see the
  // cancellation.
  aWriter.SetProgressStatus(Base_ProgressStatus());

  // Without the limit the same write replaces the file.
  EXPECT_TRUE(aWriter.WriteFile(Base_UTF16String(aTarget.u8string())));
  // The path and stream forms of WriteFile must give the same bytes.
  EXPECT_EQ(ReadText(aTarget), WriteToText(aWriter));
}

TEST(VRML_Writer, TexturesAreCopiedBesideTheFile)
{
  TempFolder aFolder("tevra_writer");
  const fs::path aSource = aFolder.Path() / "images";
  fs::create_directories(aSource);
  WriteText(aSource / "wood.png", "png bytes");
  const std::shared_ptr<Base_CaptureLogSink> aLog = std::make_shared<Base_CaptureLogSink>();
  // The sink hears the global logger, so it is removed at the end of the test to keep it from
  // collecting the records of later ones.
  Base_Logger::GlobalInstance().AddSink(aLog);

  VRML_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(SharedPartModel((aSource / "wood.png").u8string()), ModelData_SceneGraphElementFilter()));
  // The output folder is not the image's folder, so the image can only turn up in Textures by
  // being copied.
  const fs::path anOutput = aFolder.Path() / "out" / "scene.wrl";
  fs::create_directories(anOutput.parent_path());
  ASSERT_TRUE(aWriter.WriteFile(Base_UTF16String(anOutput.u8string())));
  EXPECT_EQ(ReadText(aFolder.Path() / "out" / "Textures" / "wood.png"), "png bytes");
  EXPECT_TRUE(aLog->Records().empty());

  // An image that cannot be copied is logged; the scene is written all the same.
  VRML_Writer aMissing;
  ASSERT_TRUE(aMissing.Transfer(SharedPartModel((aSource / "gone.png").u8string()), ModelData_SceneGraphElementFilter()));
  const fs::path aSecond = aFolder.Path() / "second.wrl";
  EXPECT_TRUE(aMissing.WriteFile(Base_UTF16String(aSecond.u8string())));
  // The scene still names the image it could not copy.
  EXPECT_NE(ReadText(aSecond).find("Textures/gone.png"), std::string::npos);
  ASSERT_FALSE(aLog->Records().empty());
  EXPECT_NE(aLog->LastText().find("gone.png"), std::string::npos) << aLog->LastText();
  Base_Logger::GlobalInstance().RemoveSink(aLog);
}

TEST(VRML_Writer, TooDeepNestingFailsCleanly)
{
  Base_ScopedLogCapture aLog;
  // A model: refused by the conversion.
  opencascade::handle<ModelData_Assembly> aTop = new ModelData_Assembly();
  opencascade::handle<ModelData_Assembly> anAssembly = aTop;
  for (int i = 0; i < 5000; ++i) {
    opencascade::handle<ModelData_Assembly> anInner = new ModelData_Assembly();
    anAssembly->AddInstance(anInner);
    // Steps down one level, so that each new assembly becomes the child of the one before: a
    // single chain of 5001 assemblies with the triangle at its end.
    anAssembly = anInner;
  }
  anAssembly->AddInstance(TrianglePart("deep", 1., nullptr));
  ModelData_Model aModel;
  aModel.AddRoot(aTop);
  VRML_Writer aWriter;
  EXPECT_FALSE(aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()));
  EXPECT_NE(aLog.Sink().LastText().find("nested more than"), std::string::npos) << aLog.Sink().LastText();

  // A scene: refused by the formatter, and no file is left behind.
  std::vector<opencascade::handle<X3DGrouping_Group>> aLevels(5000);
  // Counts down from 4999 to 0, as the test reads the index before the decrement. Building from
  // the innermost group outwards means each child exists before its parent takes it; the innermost
  // gets none.
  for (std::size_t i = aLevels.size(); i-- > 0;) {
    aLevels[i] = new X3DGrouping_Group();
    if (i + 1 < aLevels.size()) {
      aLevels[i]->AddChildren(aLevels[i + 1]);
    }
  }
  internal::VRML_WriterImpl aSceneWriter;
  // Transfer accepts the deep scene as it stands; the depth is only refused while the text is
  // written.
  ASSERT_TRUE(aSceneWriter.Transfer(new X3DBase_Document(new X3DBase_SceneGraph(aLevels.front()))));
  TempFolder aFolder("tevra_writer");
  EXPECT_FALSE(aSceneWriter.WriteFile(Base_UTF16String((aFolder.Path() / "deep.wrl").u8string())));
  EXPECT_EQ(NbEntries(aFolder), 0u);
  EXPECT_NE(aLog.Sink().LastText().find("nested more than 4096 levels"), std::string::npos) << aLog.Sink().LastText();
  // Cuts the links while the vector still holds every group. Otherwise releasing the outermost
  // group would release its child from within its own destructor, and so on for 5000 nested calls.
  for (auto& aLevel : aLevels) {
    aLevel->Children().clear();
  }
}

TEST(VRML_Writer, DocumentTransfer)
{
  internal::VRML_WriterImpl aWriter;
  // A null document is refused, whereas the document below without any scene graph is accepted.
  EXPECT_FALSE(aWriter.Transfer(opencascade::handle<X3DBase_Document>()));
  opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document();
  aDocument->Meta().emplace_back("generator", "test");
  EXPECT_TRUE(aWriter.Transfer(aDocument));
  std::ostringstream aStream;
  EXPECT_TRUE(aWriter.WriteFile(aStream));
  // Metadata becomes a comment line, and a document without a scene ends right after it.
  EXPECT_EQ(aStream.str(), "#VRML V2.0 utf8\n# META \"generator\" \"test\"\n");
}

TEST(VRML_Writer, ATwoSidedMaterialIsLeftOutAndTheTextReadsBackClean)
{
  // No reader and no conversion makes a two-sided material; a scene built by hand may hold one.
  opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
  anAppearance->Material() = new X3DShape_TwoSidedMaterial();
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
  aFaceSet->Coord() = new X3DBase_MFVec3d();
  for (const ModelData_Point& aPoint : {ModelData_Point(0., 0., 0.), ModelData_Point(1000., 0., 0.), ModelData_Point(0., 1000., 0.)}) {
    aFaceSet->Coord()->Append(aPoint);
  }
  aFaceSet->CoordIndex() = new X3DBase_MFInt32();
  // The closing -1 is left out on purpose of the test data: the face ends with the list, and the
  // read below must still find one triangle.
  for (const int32_t anIndex : {0, 1, 2}) {
    aFaceSet->CoordIndex()->Append(anIndex);
  }
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  aShape->Appearance() = anAppearance;
  aShape->Geometry() = aFaceSet;
  opencascade::handle<X3DGrouping_Group> aRoot = new X3DGrouping_Group();
  aRoot->AddChildren(aShape);

  internal::VRML_WriterImpl aWriter;
  ASSERT_TRUE(aWriter.Transfer(new X3DBase_Document(new X3DBase_SceneGraph(aRoot))));
  const TempFolder aFolder("tevra_writer_vrml2_only");
  const std::string aPath = (aFolder.Path() / "only.wrl").string();
  ASSERT_TRUE(aWriter.WriteFile(Base_UTF16String(aPath)));
  const std::string aText = ReadText(aPath);
  // "Material" is also part of "TwoSidedMaterial", so this one search shows that neither node was
  // written.
  EXPECT_EQ(aText.find("Material"), std::string::npos) << aText;

  // Any node or field VRML 2.0 does not have would be a warning of the read.
  VRML_Reader aReader;
  ModelData_Model aModel;
  // The read must come first, as Transfer hands over what ReadFile took in; the && keeps Transfer
  // from running after a failed read.
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)) && aReader.Transfer(aModel)) << aText;
  EXPECT_TRUE(aReader.Diagnostics().IsEmpty()) << aText;
  EXPECT_EQ(ModelData_ModelStatistics::Compute(aModel).Triangles, 1u) << aText;
}

} // namespace
} // namespace tevra
