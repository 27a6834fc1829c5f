// The corpus files with Inline, Extrusion, ElevationGrid or (VRML 1.0) WWWInline against
// what the independent reader draws of them (PEER-COUNTS.tsv). The peer draws cones and
// cylinders with 19 segments, so they are read here with 19 as well, and a sphere with
// 390 triangles, so the peer's count is taken down by the difference for each sphere
// placed. Where the peer still draws more, the row says what it draws that this reader
// does not read yet; it leaves WWWInline out, so those files are held to what it draws
// of the file they inline.

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <frontend/VRML_Reader.hxx>

#include <gtest/gtest.h>

#include <support/CorpusFiles.hxx>
#include <support/PeerCounts.hxx>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tevra;

namespace {

namespace fs = std::filesystem;

const int THE_PEER_SEGMENTS = 19;
const std::size_t THE_PEER_SPHERE = 390;
const std::size_t THE_OWN_SPHERE = 2 * 19 * 8; // 19 segments around, 9 from pole to pole

enum class Expect
{
  Equal,   //!< the peer's count, less its spheres' surplus
  AtLeast, //!< at least Least: the peer also draws what this reader does not read yet (Why)
  Open,    //!< the peer reads nothing, or this reader does not read the file yet (Why)
  Inlined, //!< the peer leaves WWWInline out: what it draws of the file Inlined, as Equal
  Beyond   //!< exactly Least: this reader also reads what the peer leaves out (Why)
};

struct Row
{
  const char* Path;
  Expect Kind;
  std::size_t Spheres; //!< Equal: spheres as placed
  std::size_t Least;   //!< AtLeast: what the file's own nodes give
  const char* Why;
  const char* Inlined = nullptr; //!< Inlined: the file whose content the file draws
};

const Row THE_ROWS[] = {
  {"github/castle-engine+demo-models/castle/old/vrml_2/castle_with_lights.wrl", Expect::Equal, 0, 0, ""},
  {"github/castle-engine+demo-models/castle/old/vrml_2/castle_with_lights_and_camera.wrl", Expect::Equal, 0, 0, ""},
  {"github/castle-engine+demo-models/fog/fog_linear.wrl", Expect::Equal, 0, 0, ""},
  {"github/castle-engine+demo-models/navigation/type_walk.wrl", Expect::Equal, 0, 0, ""},
  {"github/castle-engine+demo-models/vrml_2/relative_names.wrl", Expect::Equal, 2, 0, ""},
  {"github/castle-engine+demo-models/vrml_2/subdir1/relative_inline2.wrl", Expect::Equal, 2, 0, ""},
  {"github/castle-engine+demo-models/vrml_engine_doc_simple_examples/inline.wrl", Expect::Equal, 0, 0, ""},
  {"github/castle-engine+demo-models/vrml_engine_doc_simple_examples/navigation_viewpoint.wrl", Expect::Equal, 0, 0, ""},
  {"github/jumpjack+VRMLviewer/altitude_50K/billboard.wrl", Expect::Equal, 0, 0, ""},
  {"github/latheefth+FreeWRL/freewrl/tests/32.wrl", Expect::Equal, 0, 0, ""},
  {"github/castle-engine+demo-models/vrml_2/extrusion_concave_cap.wrl", Expect::Equal, 0, 0, ""},
  {"github/latheefth+FreeWRL/freewrl/tests/41.wrl", Expect::Equal, 0, 0, ""},
  {"github/latheefth+FreeWRL/freewrl/tests/42.wrl", Expect::Equal, 0, 0, ""},
  {"github/latheefth+FreeWRL/freewrl/tests/43.wrl", Expect::Equal, 0, 0, ""},
  {"github/latheefth+FreeWRL/freewrl/tests/44.wrl", Expect::Equal, 0, 0, ""},
  {"github/latheefth+FreeWRL/freewrl/tests/SAI/SES/Lok.wrl", Expect::Equal, 0, 0, ""},
  {"github/bradenmcd+openvrml/models/snoman.wrl", Expect::Equal, 5, 0, ""},
  {"github/fkanehiro+openhrp3/sample/model/PA10/pa10.main.wrl", Expect::Beyond, 0, 1372,
   "inlines ten part files without a header line, read in its version; the peer reads none of them"},
  {"github/latheefth+FreeWRL/freewrl/tests/SAI/SES/SES.wrl", Expect::AtLeast, 0, 10728,
   "the ElevationGrid's 220 and the instances of EXTERNPROTO Lok and Signal; their cylinders and spheres are tessellated otherwise"},
  {"debian/whitedune-docs/usr/share/doc/whitedune-docs/docs/typical_vrml_examples/ecmascript/simple3Dmodeller.wrl.gz",
   Expect::AtLeast, 0, 2 + 304,
   "the ElevationGrid's 2 and a sphere; the peer draws the sphere with 390 and a label's Text with 189, which the model leaves out"},
  {"github/fkanehiro+openhrp3/sample/model/RoboStation.wrl", Expect::Equal, 0, 0, ""},
  {"github/fkanehiro+openhrp3/sample/model/RH2/parts/PanTilt/futaba/PanTilt_futaba.wrl", Expect::Equal, 1, 0, ""},
  {"github/fkanehiro+openhrp3/sample/model/crawler.wrl", Expect::Equal, 0, 0, ""},
  {"github/fkanehiro+openhrp3/sample/model/env.wrl", Expect::Equal, 0, 0, ""},
  {"debian/whitedune-docs/usr/share/doc/whitedune-docs/docs/scriptedNodes/SuperExtrusionPROTO.wrl.gz", Expect::Equal, 0, 0, ""},
  {"debian/libsyntax-highlight-engine-kate-perl/usr/share/doc/libsyntax-highlight-engine-kate-perl/examples/samples/highlight.wrl",
   Expect::Open, 0, 0, "a keyword list, not a scene; refused by both"},
  {"github/castle-engine+demo-models/3ds/include_3ds_from_vrml_2.wrl", Expect::Open, 0, 0,
   "inlines a .3ds file: a warning here, not read by the peer"},
  {"github/castle-engine+demo-models/vrml_2/inline_test.wrl", Expect::Open, 0, 0, "not read by the peer"},
  {"github/castle-engine+demo-models/vrml_2/warnings/errors/recurse_inline.wrl", Expect::Open, 0, 0,
   "inlines itself: that Inline is refused, the box kept; not read by the peer"},
  // VRML 1.0
  {"github/castle-engine+demo-models/castle/old/vrml_1/castle_with_lights.wrl", Expect::Inlined, 0, 0, "",
   "github/castle-engine+demo-models/castle/old/vrml_1/castle.wrl"},
  {"github/castle-engine+demo-models/castle/old/vrml_1/castle_with_lights_and_camera.wrl", Expect::Inlined, 0, 0, "",
   "github/castle-engine+demo-models/castle/old/vrml_1/castle.wrl"},
  {"github/castle-engine+demo-models/navigation/vrml_1/camera_perspective_nonstandard.wrl", Expect::Inlined, 0, 0, "",
   "github/castle-engine+demo-models/castle/old/vrml_1/castle.wrl"},
  {"github/castle-engine+demo-models/navigation/vrml_1/camera_orthographic_nonstandard.wrl", Expect::Inlined, 0, 0, "",
   "github/castle-engine+demo-models/castle/old/vrml_1/castle.wrl"},
  {"github/castle-engine+demo-models/vrml_1/relative_names.wrl", Expect::Inlined, 2, 0, "",
   "github/castle-engine+demo-models/vrml_1/subdir1/subdir2/texture_test.wrl"},
  {"github/castle-engine+demo-models/vrml_1/subdir1/relative_inline2.wrl", Expect::Inlined, 2, 0, "",
   "github/castle-engine+demo-models/vrml_1/subdir1/subdir2/texture_test.wrl"},
  {"github/castle-engine+demo-models/lights_materials/vrml_1/forest-fog/forest-final.wrl", Expect::Open, 0, 0,
   "inlines forest.wrl; the peer reads neither"},
  {"github/castle-engine+demo-models/vrml_1/inline_test.wrl", Expect::Open, 0, 0,
   "inlines kings_head.wrl six times and relative_names.wrl; the peer does not read kings_head.wrl"},
  {"github/castle-engine+demo-models/vrml_1/cones.wrl", Expect::Open, 0, 0, "names WWWInline only in a text"},
  {"github/castle-engine+demo-models/vrml_1/cones_gzip_compressed.wrl.gz", Expect::Open, 0, 0, "names WWWInline only in a text"},
};

bool IsWordCharacter(char theChar)
{
  return std::isalnum(static_cast<unsigned char>(theChar)) != 0 || theChar == '_';
}

//! Whether the (inflated) text of the file names one of the node types of its version as a word.
bool NamesANewNode(const fs::path& thePath, int theVersion)
{
  const Base_IFStream aStream{Base_UTF16String(thePath.u8string())};
  if (!aStream.IsOpen()) {
    return false;
  }
  const std::string aText(aStream.MMapData(), aStream.MMapSize());
  const std::vector<std::string> aWords =
    theVersion == 1 ? std::vector<std::string>{"WWWInline"} : std::vector<std::string>{"Inline", "Extrusion", "ElevationGrid"};
  for (const std::string& aWord : aWords) {
    for (std::size_t p = aText.find(aWord); p != std::string::npos; p = aText.find(aWord, p + 1)) {
      const std::size_t anEnd = p + aWord.size();
      if ((p == 0 || !IsWordCharacter(aText[p - 1])) && (anEnd == aText.size() || !IsWordCharacter(aText[anEnd]))) {
        return true;
      }
    }
  }
  return false;
}

} // namespace

TEST(NodesCorpus, FilesWithInlineExtrusionOrElevationGridDrawWhatThePeerDraws)
{
  TEVRA_SKIP_WITHOUT_CORPUS();
  const fs::path aCorpus(TEVRA_CORPUS_DIR);
  const std::map<std::string, test::PeerCounts> aPeers = test::LoadPeerCounts(aCorpus / "PEER-COUNTS.tsv");
  const std::size_t aSphereSurplus = THE_PEER_SPHERE - THE_OWN_SPHERE;

  std::set<std::string> aListed;
  for (const Row& aRow : THE_ROWS) {
    SCOPED_TRACE(aRow.Path);
    aListed.insert(aRow.Path);
    const auto aPeer = aPeers.find(aRow.Path);
    ASSERT_NE(aPeer, aPeers.end());

    Base_ScopedLogCapture aQuiet(Base_LogLevel_Off);
    VRML_Reader aReader;
    aReader.Parameters().PrimitiveSegments() = THE_PEER_SEGMENTS;
    ModelData_Model aModel;
    const bool isRead = aReader.ReadFile(Base_UTF16String((aCorpus / aRow.Path).u8string())) && aReader.Transfer(aModel);
    const std::size_t aTriangles = isRead ? ModelData_ModelStatistics::Compute(aModel).Triangles : 0;
    std::cout << aRow.Path << ": " << (isRead ? std::to_string(aTriangles) + " triangles" : std::string("not read")) << " (peer "
              << (aPeer->second.Reads ? std::to_string(aPeer->second.Triangles) : std::string("does not read")) << ")"
              << (*aRow.Why ? std::string(": ") + aRow.Why : std::string()) << "\n";
    switch (aRow.Kind) {
      case Expect::Equal:
        ASSERT_TRUE(isRead);
        ASSERT_TRUE(aPeer->second.Reads);
        EXPECT_EQ(aTriangles, aPeer->second.Triangles - aRow.Spheres * aSphereSurplus);
        break;
      case Expect::AtLeast:
        ASSERT_TRUE(isRead);
        EXPECT_GE(aTriangles, aRow.Least);
        EXPECT_LE(aTriangles, aPeer->second.Triangles);
        break;
      case Expect::Inlined: {
        ASSERT_TRUE(isRead);
        const auto anInlined = aPeers.find(aRow.Inlined);
        ASSERT_NE(anInlined, aPeers.end());
        ASSERT_TRUE(anInlined->second.Reads);
        EXPECT_EQ(aTriangles, anInlined->second.Triangles - aRow.Spheres * aSphereSurplus);
        break;
      }
      case Expect::Beyond:
        ASSERT_TRUE(isRead);
        EXPECT_EQ(aTriangles, aRow.Least);
        EXPECT_GE(aTriangles, aPeer->second.Triangles);
        break;
      case Expect::Open:
        break;
    }
  }

  // Every file of the corpus that holds one of the nodes has its row.
  for (const fs::path& aPath : test::FilesBelow(aCorpus)) {
    const std::string aName = fs::relative(aPath, aCorpus).generic_string();
    const int aVersion = test::HeaderVersion(aPath);
    if ((aVersion == 1 || aVersion == 2) && NamesANewNode(aPath, aVersion)) {
      EXPECT_EQ(aListed.count(aName), 1u) << aName << " has no row";
    }
  }
}
