// Inline (and VRML 1.0 WWWInline) through the public reader: the file it names is read
// with the same road and parameters, once per read, and shared; what cannot be inlined
// is a warning, never a failed read.

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <X3DBase_Nodes.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_ReaderImpl.hxx>
#include <frontend/VRML_Writer.hxx>
#include <scene/VRMLBase_InlineLoader.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace tevra;

namespace {

std::string Fixture(const std::string& theName)
{
  return std::string(TEVRA_FIXTURES_DIR) + "/inline/" + theName;
}

//! A reader that shows the root of the scene it read.
class SceneReader : public VRML_Reader
{
public:
  opencascade::handle<X3DGrouping_Transform> Root() const
  {
    const auto* anImpl = static_cast<const internal::VRML_ReaderImpl*>(Impl());
    return opencascade::handle<X3DGrouping_Transform>::DownCast(anImpl->Document()->SceneGraph()->Root());
  }
};

//! One read and transfer with the warnings it logged.
struct Reading
{
  bool IsRead = false;
  ModelData_ModelStatistics Statistics;
  Base_ReadDiagnostics Diagnostics;
  std::vector<std::string> Warnings;
  opencascade::handle<X3DGrouping_Transform> Root;
};

Reading Read(const std::string& thePath, const std::function<void(VRML_ReaderParameters&)>& theSetUp = {})
{
  Reading aResult;
  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  SceneReader aReader;
  aReader.Parameters().SetLengthUnit(Base_LengthUnit_Millimetre);
  if (theSetUp) {
    theSetUp(aReader.Parameters());
  }
  aResult.IsRead = aReader.ReadFile(Base_UTF16String(thePath));
  aResult.Diagnostics = aReader.Diagnostics();
  for (const Base_LogRecord& aRecord : aCapture.Sink().Records()) {
    aResult.Warnings.push_back(aRecord.Text.ToUTF8());
  }
  if (!aResult.IsRead) {
    return aResult;
  }
  aResult.Root = aReader.Root();
  ModelData_Model aModel;
  EXPECT_TRUE(aReader.Transfer(aModel));
  aResult.Statistics = ModelData_ModelStatistics::Compute(aModel);
  return aResult;
}

//! The one warning logged that contains theText; "" when there is not exactly one.
std::string WarningWith(const Reading& theReading, const std::string& theText)
{
  std::string aFound;
  int aCount = 0;
  for (const std::string& aWarning : theReading.Warnings) {
    if (aWarning.find(theText) != std::string::npos) {
      aFound = aWarning;
      ++aCount;
    }
  }
  EXPECT_EQ(aCount, 1) << theText;
  return aCount == 1 ? aFound : std::string();
}

const std::size_t THE_BOX = 12;
const std::size_t THE_CONE = 64; // 32 segments: side and bottom

} // namespace

TEST(VRML_ReaderInline, SiblingAndGzipFilesAreReadOnceAndShared)
{
  const Reading aReading = Read(Fixture("twice.wrl"));
  ASSERT_TRUE(aReading.IsRead);
  EXPECT_TRUE(aReading.Diagnostics.IsEmpty()) << aReading.Warnings.front();

  // Both Inlines of box.wrl hold one group; the cone comes from gzip data.
  ASSERT_EQ(aReading.Root->Children().size(), 3u);
  const auto aLeft = opencascade::handle<X3DGrouping_Transform>::DownCast(aReading.Root->Children()[0]);
  const auto aRight = opencascade::handle<X3DGrouping_Transform>::DownCast(aReading.Root->Children()[1]);
  ASSERT_EQ(aLeft->Children().size(), 1u);
  ASSERT_EQ(aRight->Children().size(), 1u);
  const auto aBoxFile = opencascade::handle<X3DGrouping_Group>::DownCast(aLeft->Children()[0]);
  ASSERT_FALSE(aBoxFile.IsNull());
  EXPECT_EQ(aBoxFile, aRight->Children()[0]);
  ASSERT_EQ(aBoxFile->Children().size(), 1u);
  EXPECT_FALSE(opencascade::handle<X3DShape_Shape>::DownCast(aBoxFile->Children()[0]).IsNull());

  const ModelData_ModelStatistics& aStatistics = aReading.Statistics;
  EXPECT_EQ(aStatistics.Parts, 2u);
  EXPECT_EQ(aStatistics.Triangles, 2 * THE_BOX + THE_CONE);
  EXPECT_EQ(aStatistics.UniqueTriangles, THE_BOX + THE_CONE);
  EXPECT_EQ(aStatistics.Materials, 1u);
  // The shared box is scaled once: the boxes (2 wide) stand at x -2 and 2.
  ASSERT_TRUE(aStatistics.HasBox);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMin.x, -3.);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.x, 3.);
}

TEST(VRML_ReaderInline, SelfAndMutualInlinesAreRefusedAndTheRestIsKept)
{
  // An Inline and a WWWInline of their own file, with where the url stands.
  for (const auto& aCase : {std::make_pair("self.wrl", ":4:14"), std::make_pair("v1_self.wrl", ":5:20")}) {
    SCOPED_TRACE(aCase.first);
    const Reading aSelf = Read(Fixture(aCase.first));
    ASSERT_TRUE(aSelf.IsRead);
    EXPECT_EQ(aSelf.Statistics.Triangles, THE_BOX);
    EXPECT_EQ(aSelf.Diagnostics.Count("refused inline"), 1u);
    EXPECT_EQ(WarningWith(aSelf, "not read again").rfind(Fixture(aCase.first) + aCase.second + ": inline \"", 0), 0u);
  }

  // a -> b -> a: b is read, its Inline of a is refused, and the warning names b's line.
  const Reading aMutual = Read(Fixture("mutual_a.wrl"));
  ASSERT_TRUE(aMutual.IsRead);
  EXPECT_EQ(aMutual.Statistics.Triangles, 2 * THE_BOX);
  EXPECT_EQ(aMutual.Diagnostics.Count("refused inline"), 1u);
  EXPECT_EQ(WarningWith(aMutual, "not read again").rfind(Fixture("mutual_b.wrl") + ":7:18: inline \"", 0), 0u);
  // Read from the other end, the cycle closes at the other file.
  const Reading aFromB = Read(Fixture("mutual_b.wrl"));
  EXPECT_EQ(aFromB.Statistics.Triangles, 2 * THE_BOX);
  EXPECT_EQ(WarningWith(aFromB, "not read again").rfind(Fixture("mutual_a.wrl") + ":4:14:", 0), 0u);
}

TEST(VRML_ReaderInline, MissingAndUnreadableFilesAreWarningsNotFailedReads)
{
  struct Case
  {
    const char* File;
    const char* Missing;    //!< where the url of the missing file stands
    const char* Unreadable; //!< and that of the file that does not read
  };
  // The VRML 1.0 file also has a WWWInline without a name, which inlines nothing.
  for (const Case& aCase : {Case{"missing.wrl", ":3:14", ":4:14"}, Case{"v1_missing.wrl", ":5:20", ":6:20"}}) {
    SCOPED_TRACE(aCase.File);
    const Reading aReading = Read(Fixture(aCase.File));
    ASSERT_TRUE(aReading.IsRead);
    EXPECT_EQ(aReading.Statistics.Triangles, THE_BOX);
    EXPECT_EQ(aReading.Diagnostics.Count("missing inline"), 1u);
    EXPECT_EQ(aReading.Diagnostics.Count("unreadable inline"), 1u);
    EXPECT_EQ(WarningWith(aReading, "not found"), Fixture(aCase.File) + aCase.Missing + ": inline \"nowhere.wrl\" not found");
    // The inlined file's error says where in that file the parse gave up.
    EXPECT_EQ(WarningWith(aReading, "is not read:"), Fixture(aCase.File) + aCase.Unreadable + ": inline \"" + Fixture("broken.wrl")
                                                       + "\" is not read: Invalid source (unexpected \"}\") at line 3, column 1");
  }
}

TEST(VRML_ReaderInline, AVersion1FileInlinesAsItReads)
{
  VRML_Reader aDirect;
  bool isVersion1Read = false;
  ModelData_Model aModel;
  {
    Base_ScopedLogCapture aQuiet(Base_LogLevel_Off);
    isVersion1Read = aDirect.ReadFile(Base_UTF16String(Fixture("version1.wrl"))) && aDirect.Transfer(aModel);
  }
  const Reading aReading = Read(Fixture("inline_version1.wrl"));
  ASSERT_TRUE(aReading.IsRead);
  if (isVersion1Read) {
    EXPECT_EQ(aReading.Statistics.Triangles, ModelData_ModelStatistics::Compute(aModel).Triangles);
    EXPECT_GT(aReading.Statistics.Triangles, 0u);
    EXPECT_TRUE(aReading.Diagnostics.IsEmpty());
  } else { // until VRML 1.0 files are read, such an Inline gives nothing and says why
    EXPECT_EQ(aReading.Statistics.Triangles, 0u);
    EXPECT_NE(WarningWith(aReading, "is not read:").find("it has no header of a VRML version that is read"), std::string::npos);
  }
}

TEST(VRML_ReaderInline, ReadInlinesFalseLeavesThemOut)
{
  const Reading aReading = Read(Fixture("twice.wrl"), [](VRML_ReaderParameters& theParameters) { theParameters.ReadInlines() = false; });
  ASSERT_TRUE(aReading.IsRead);
  EXPECT_EQ(aReading.Statistics.Triangles, 0u);
  EXPECT_TRUE(aReading.Diagnostics.IsEmpty());
}

TEST(VRML_ReaderInline, PathsOutsideTheReadFilesFolderAreFollowedOnlyWhenAllowed)
{
  // The same layout in either version: a.wrl inlines a file outside its folder and
  // sub/part.wrl, which climbs back to the folder of the file read (that is inside) for
  // an inline and a texture.
  struct Layout
  {
    const char* Header;
    const char* Part;
    const char* Top;
    std::size_t PartTriangles; //!< of the shape that shows the texture
  };
  const Layout THE_LAYOUTS[] = {
    {"#VRML V2.0 utf8\n",
     "Inline { url \"../box.wrl\" }\nShape { appearance Appearance { texture ImageTexture { url \"../wood.png\" } } }\n",
     "Inline { url \"../outside.wrl\" }\nInline { url \"sub/part.wrl\" }\n", 0},
    {"#VRML V1.0 ascii\n", "WWWInline { name \"../box.wrl\" }\nTexture2 { filename \"../wood.png\" }\nCube { }\n",
     "WWWInline { name \"../outside.wrl\" }\nWWWInline { name \"sub/part.wrl\" }\n", THE_BOX},
  };
  for (const Layout& aLayout : THE_LAYOUTS) {
    SCOPED_TRACE(aLayout.Header);
    const test::TempFolder aDir("tevra_inline_outside");
    const std::string aBox = "#VRML V2.0 utf8\nShape { geometry Box { } }\n";
    std::filesystem::create_directories(aDir.Path() / "scene" / "sub");
    aDir.Write("outside.wrl", aBox);
    aDir.Write("scene/box.wrl", aBox);
    aDir.Write("scene/sub/part.wrl", std::string(aLayout.Header) + aLayout.Part);
    aDir.Write("scene/wood.png", "not an image");
    const std::string aPath = aDir.Write("scene/a.wrl", std::string(aLayout.Header) + aLayout.Top);
    for (const bool isAllowed : {true, false}) {
      const Reading aReading =
        Read(aPath, [isAllowed](VRML_ReaderParameters& theParameters) { theParameters.FollowOutsidePaths() = isAllowed; });
      ASSERT_TRUE(aReading.IsRead);
      EXPECT_EQ(aReading.Statistics.Triangles, (isAllowed ? 2 * THE_BOX : THE_BOX) + aLayout.PartTriangles);
      EXPECT_EQ(aReading.Statistics.Textures, 1u);
      EXPECT_EQ(aReading.Diagnostics.Count("path outside the file's folder"), isAllowed ? 0u : 1u);
      if (!isAllowed) {
        EXPECT_NE(WarningWith(aReading, "outside").find("outside.wrl\" lies outside the folder of the file and is not read"),
                  std::string::npos);
      }
    }
  }
}

TEST(VRML_ReaderInline, ChainsDeeperThanTheLimitAreCutWithOneWarning)
{
  const test::TempFolder aDir("tevra_inline_chain");
  const int aLength = internal::VRMLBase_InlineLoader::THE_MAX_FILE_DEPTH + 8;
  for (int i = 0; i < aLength; ++i) {
    aDir.Write("f" + std::to_string(i) + ".wrl",
               "#VRML V2.0 utf8\nShape { geometry Box { } }\nGroup { children Inline { url \"f" + std::to_string(i + 1) + ".wrl\" } }\n");
  }
  const Reading aReading = Read((aDir.Path() / "f0.wrl").string());
  ASSERT_TRUE(aReading.IsRead);
  // The file read and THE_MAX_FILE_DEPTH inlined below it.
  EXPECT_EQ(aReading.Statistics.Triangles, THE_BOX * (internal::VRMLBase_InlineLoader::THE_MAX_FILE_DEPTH + 1));
  EXPECT_EQ(aReading.Diagnostics.Count("refused inline"), 1u);
  EXPECT_NE(WarningWith(aReading, "deep").find("inlined files deep and is not read"), std::string::npos);
}

TEST(VRML_ReaderInline, NamesAreTheirFilesOwn)
{
  const test::TempFolder aDir("tevra_inline_names");
  aDir.Write("part.wrl", "#VRML V2.0 utf8\nDEF A Shape { geometry Box { } }\nUSE A\n");
  const std::string aPath = aDir.Write("main.wrl", "#VRML V2.0 utf8\nDEF A Shape { geometry Sphere { } }\n"
                                                   "DEF P Inline { url \"part.wrl\" }\nUSE A\nUSE P\n");
  const Reading aReading = Read(aPath);
  ASSERT_TRUE(aReading.IsRead);
  ASSERT_EQ(aReading.Root->Children().size(), 4u);
  // USE A is the sphere of main.wrl; USE P the inlined group, which kept its own A.
  EXPECT_EQ(aReading.Root->Children()[2], aReading.Root->Children()[0]);
  EXPECT_EQ(aReading.Root->Children()[3], aReading.Root->Children()[1]);
  const auto aPart = opencascade::handle<X3DGrouping_Group>::DownCast(aReading.Root->Children()[1]);
  ASSERT_FALSE(aPart.IsNull());
  ASSERT_EQ(aPart->Children().size(), 2u);
  EXPECT_EQ(aPart->Children()[0], aPart->Children()[1]);
  EXPECT_FALSE(opencascade::handle<X3DGeometry3D_Box>::DownCast(
                 opencascade::handle<X3DShape_Shape>::DownCast(aPart->Children()[0])->Geometry()).IsNull());
}

// VRML 1.0's WWWInline goes through the same loader: any version inlined, each file read
// once and shared, placed by the transformation before it.
TEST(VRML_ReaderWWWInline, InlinesVersion1And2FilesOnceEach)
{
  const Reading aReading = Read(Fixture("v1_twice.wrl"));
  ASSERT_TRUE(aReading.IsRead);
  EXPECT_TRUE(aReading.Diagnostics.IsEmpty()) << aReading.Warnings.front();
  const ModelData_ModelStatistics& aStatistics = aReading.Statistics;
  EXPECT_EQ(aStatistics.Parts, 2u);
  EXPECT_EQ(aStatistics.Triangles, 3 * THE_BOX);
  EXPECT_EQ(aStatistics.UniqueTriangles, 2 * THE_BOX);
  EXPECT_EQ(aStatistics.Materials, 1u); // the VRML 2.0 box's
  // Cubes at x -2 and 2, the box at y 3.
  ASSERT_TRUE(aStatistics.HasBox);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMin.x, -3.);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.x, 3.);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMin.y, -1.);
  EXPECT_DOUBLE_EQ(aStatistics.BoxMax.y, 4.);

  const Reading anOff = Read(Fixture("v1_twice.wrl"), [](VRML_ReaderParameters& theParameters) { theParameters.ReadInlines() = false; });
  ASSERT_TRUE(anOff.IsRead);
  EXPECT_EQ(anOff.Statistics.Triangles, 0u);
  EXPECT_TRUE(anOff.Diagnostics.IsEmpty());
}

TEST(VRML_ReaderInline, TheWrittenFileStandsAlone)
{
  VRML_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(Fixture("twice.wrl"))));
  ModelData_Model aModel;
  ASSERT_TRUE(aReader.Transfer(aModel));
  VRML_Writer aWriter;
  ASSERT_TRUE(aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()));
  const test::TempFolder aDir("tevra_inline_written");
  const std::string anOutput = (aDir.Path() / "out.wrl").string();
  ASSERT_TRUE(aWriter.WriteFile(Base_UTF16String(anOutput)));
  EXPECT_EQ(test::ReadText(anOutput).find("Inline"), std::string::npos);

  const Reading aBack = Read(anOutput, [](VRML_ReaderParameters& theParameters) { theParameters.SetLengthUnit(Base_LengthUnit_Metre); });
  ASSERT_TRUE(aBack.IsRead);
  const ModelData_ModelStatistics aFirst = ModelData_ModelStatistics::Compute(aModel);
  EXPECT_EQ(aBack.Statistics.Triangles, aFirst.Triangles);
  EXPECT_EQ(aBack.Statistics.UniqueTriangles, aFirst.UniqueTriangles);
  EXPECT_EQ(aBack.Statistics.Parts, aFirst.Parts);
}

// EXTERNPROTO of local files, found and read as an Inline's file is: `#Name`, the first
// PROTO of a file, a url list tried in order past urns and missing files, gzip, a name
// this reader gives a node, and the PROTOs of the library that a body uses. A missing
// file and one outside the folder (when outside paths are not followed) are warnings,
// and their instances unknown nodes.
TEST(VRML_ReaderExternProto, LocalFilesAreReadLikeInlines)
{
  const Reading aReading = Read(Fixture("extern/main.wrl"), [](VRML_ReaderParameters& theParameters) {
    theParameters.FollowOutsidePaths() = false;
  });
  ASSERT_TRUE(aReading.IsRead);
  // P (2 and its Q), F (1 and its Q), Q, G from the gzip file, EditableTransform (4 and Q)
  EXPECT_EQ(aReading.Statistics.Triangles, 8 * THE_BOX);
  EXPECT_EQ(aReading.Statistics.BoxMax, ModelData_Point(2.5, 2.5, 2.5));
  EXPECT_EQ(aReading.Diagnostics.Count("missing inline"), 2u);
  EXPECT_EQ(aReading.Diagnostics.Count("path outside the file's folder"), 1u);
  EXPECT_EQ(aReading.Diagnostics.Count("unknown node type"), 2u);
  EXPECT_NE(WarningWith(aReading, "\"Gone\": \"gone.wrl\" not found").find("main.wrl:9:"), std::string::npos);

  const Reading aFollowed = Read(Fixture("extern/main.wrl"));
  EXPECT_EQ(aFollowed.Statistics.Triangles, 9 * THE_BOX);
  EXPECT_EQ(aFollowed.Statistics.BoxMax, ModelData_Point(4.5, 4.5, 4.5));
}

// An EXTERNPROTO that names its own file takes a PROTO declared there before it; two files
// that name each other are refused where the cycle closes; the rest of each file is kept.
TEST(VRML_ReaderExternProto, OwnFileAndCyclesEndWithWarnings)
{
  const Reading aSelf = Read(Fixture("extern/self.wrl"));
  ASSERT_TRUE(aSelf.IsRead);
  EXPECT_EQ(aSelf.Statistics.Triangles, THE_BOX); // U is T; S names nothing declared before it
  EXPECT_EQ(aSelf.Diagnostics.Count("missing inline"), 1u);

  const Reading aCycle = Read(Fixture("extern/cycle_a.wrl"));
  ASSERT_TRUE(aCycle.IsRead);
  EXPECT_EQ(aCycle.Statistics.Triangles, THE_BOX);
  EXPECT_EQ(aCycle.Diagnostics.Count("refused inline"), 1u);
  EXPECT_EQ(aCycle.Diagnostics.Count("missing inline"), 1u);
}

// Urls inside another file's PROTO resolve against the file they are written in: those
// of the PROTO's body against the library's folder, the values an instance gives against
// the folder of the file that holds the instance. Each folder holds a decoy of the other's.
TEST(VRML_ReaderExternProto, UrlsResolveAgainstTheFileThatWritesThem)
{
  const test::TempFolder aFolder("tevra_extern_urls");
  const std::filesystem::path aLibrary = aFolder.Path() / "lib";
  std::filesystem::create_directories(aLibrary);
  const std::string aHeader = "#VRML V2.0 utf8\n";
  for (const std::filesystem::path& aPlace : {aFolder.Path(), aLibrary}) {
    test::WriteText(aPlace / "given.png", "image");
    test::WriteText(aPlace / "own.png", "image");
  }
  test::WriteText(aFolder.Path() / "part.wrl", aHeader + "Shape { geometry Box { size 2 2 2 } }\n");
  test::WriteText(aLibrary / "part.wrl", aHeader + "Shape { geometry Box { size 4 4 4 } }\n");
  // Lamp's body passes the given image and one of its own through Shade, a PROTO of the library.
  test::WriteText(aLibrary / "lamp.wrl", aHeader + "PROTO Lamp [ field MFString image [ ] field MFString part [ ] ] { Group { children [\n"
                                         "  Shape { appearance Appearance { texture ImageTexture { url IS image } } geometry Box { } }\n"
                                         "  Shape { appearance Appearance { texture ImageTexture { url \"own.png\" } } geometry Box { } }\n"
                                         "  Shade { url IS image } Shade { url \"own.png\" }\n"
                                         "  Inline { url IS part }\n"
                                         "  Transform { translation 10 0 0 children Inline { url \"part.wrl\" } }\n"
                                         "] } }\n"
                                         "PROTO Shade [ field MFString url [ ] ] {\n"
                                         "  Shape { appearance Appearance { texture ImageTexture { url IS url } } geometry Box { } } }\n");
  const std::string aMain = aFolder.Write("main.wrl", aHeader + "EXTERNPROTO Lamp [ field MFString image field MFString part ] \"lib/lamp.wrl\"\n"
                                                                "Lamp { image \"given.png\" part \"part.wrl\" }\n");
  const Reading aReading = Read(aMain);
  ASSERT_TRUE(aReading.IsRead);
  EXPECT_TRUE(aReading.Diagnostics.IsEmpty()) << aReading.Warnings.front();
  // The given part (2 wide) at the origin, the library's own (4 wide) at x 10.
  EXPECT_EQ(aReading.Statistics.BoxMin, ModelData_Point(-1., -2., -2.));
  EXPECT_EQ(aReading.Statistics.BoxMax, ModelData_Point(12., 2., 2.));

  std::vector<std::string> aTextures;
  std::function<void(const opencascade::handle<X3DCore_X3DNode>&)> aCollect = [&](const opencascade::handle<X3DCore_X3DNode>& theNode) {
    if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast(theNode)) {
      for (const auto& aChild : aGroup->Children()) {
        aCollect(aChild);
      }
    } else if (const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast(theNode)) {
      const auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast(aShape->Appearance());
      const auto aTexture = anAppearance.IsNull() ? nullptr : opencascade::handle<X3DTexturing_ImageTexture>::DownCast(anAppearance->Texture());
      if (!aTexture.IsNull()) {
        aTextures.push_back(std::filesystem::relative(aTexture->Url().ToStdString(), aFolder.Path()).generic_string());
      }
    }
  };
  aCollect(aReading.Root);
  EXPECT_EQ(aTextures, std::vector<std::string>({"given.png", "lib/own.png", "given.png", "lib/own.png"}));
}

// Part files without a header line, inlined by a main file, are read in its version with
// one warning each, at the Inline's own line (also inside a PROTO instance's value); a
// file read on its own without a header is still refused.
TEST(VRML_ReaderInline, HeaderlessPartFilesReadInTheIncludingVersion)
{
  const Reading aReading = Read(Fixture("parts/main.wrl"));
  ASSERT_TRUE(aReading.IsRead);
  EXPECT_EQ(aReading.Statistics.Triangles, 3 * THE_BOX);
  EXPECT_EQ(aReading.Diagnostics.Count("part file without a header"), 2u);
  EXPECT_NE(WarningWith(aReading, "moved_box.wrl\" has no header line").find("main.wrl:6:"), std::string::npos);
  EXPECT_FALSE(Read(Fixture("parts/top.wrl")).IsRead);
}
