// What a written file keeps of the file it came from (shared materials, names, solid and
// creaseAngle), the compact layout's numbers and lines, and the write's threads and
// cancellation.

#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>
#include <writer/VRMLBase_TextBuffer.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <oneapi/tbb/task_arena.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

namespace tevra {
namespace {

namespace fs = std::filesystem;

// The search goes on one character after the last hit, so overlapping hits count: three line ends
// in a row hold "\n\n" twice.
std::size_t Count(const std::string& theText, const std::string& theWord)
{
  std::size_t aCount = 0;
  for (std::size_t i = theText.find(theWord); i != std::string::npos; i = theText.find(theWord, i + 1)) {
    ++aCount;
  }
  return aCount;
}

// Goes through a file, as the reader is given a path. Each call writes in.wrl anew in the given
// folder.
bool ReadText(const test::TempFolder& theFolder, const std::string& theText, ModelData_Model& theModel)
{
  const fs::path aPath = theFolder.Path() / "in.wrl";
  test::WriteText(aPath, theText);
  VRML_Reader aReader;
  // Transfer runs only if the file could be read; false stands for a failure of either step.
  return aReader.ReadFile(Base_UTF16String(aPath.u8string())) && aReader.Transfer(theModel);
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value; after a failure the
// caller still gets whatever text there is.
std::string Written(const ModelData_Model& theModel, VRML_WriterLayout theLayout)
{
  VRML_Writer aWriter;
  aWriter.Parameters().SetLayout(theLayout);
  std::ostringstream aText;
  EXPECT_TRUE(aWriter.Transfer(theModel, ModelData_SceneGraphElementFilter()));
  EXPECT_TRUE(aWriter.WriteFile(aText));
  return aText.str();
}

// Three shapes share one material, defined in the first and used by the others. The first has a
// creaseAngle and leaves solid out, the second says solid FALSE, the third leaves out both. The
// triangles lie at z = 0, 1 and 2, so no two geometries are equal.
const char* const THE_SHARED_MATERIAL = R"(#VRML V2.0 utf8
DEF BOARD Transform { children [
  DEF R1 Shape { appearance Appearance { material DEF PIN-01 Material { diffuseColor 1 0 0 } }
                 geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 -1 ] creaseAngle 0.5 } }
  Shape { appearance Appearance { material USE PIN-01 }
          geometry IndexedFaceSet { solid FALSE coord Coordinate { point [ 0 0 1, 1 0 1, 0 1 1 ] } coordIndex [ 0 1 2 -1 ] } }
  Shape { appearance Appearance { material USE PIN-01 }
          geometry IndexedFaceSet { coord Coordinate { point [ 0 0 2, 1 0 2, 0 1 2 ] } coordIndex [ 0 1 2 -1 ] } }
] }
)";

TEST(VRML_WriterKeeps, AMaterialSharedThroughUseAndTheNamesOfTheFile)
{
  const test::TempFolder aFolder("tevra_layout");
  ModelData_Model aModel;
  ASSERT_TRUE(ReadText(aFolder, THE_SHARED_MATERIAL, aModel));
  // Three shapes but one material: USE must give the same object and not a copy.
  EXPECT_EQ(ModelData_ModelStatistics::Compute(aModel).Materials, 1u);
  for (const VRML_WriterLayout aLayout : {VRML_WriterLayout_Reference, VRML_WriterLayout_Compact}) {
    const std::string aText = Written(aModel, aLayout);
    // The name was on the Material in the source and comes out on the Appearance, which is the
    // node shared in the written text. The first shape defines it, the other two use it.
    EXPECT_EQ(Count(aText, "DEF PIN-01 Appearance"), 1u) << aText;
    EXPECT_EQ(Count(aText, "appearance USE PIN-01"), 2u) << aText;
    EXPECT_EQ(Count(aText, "DEF BOARD Transform"), 1u) << aText;
    EXPECT_EQ(Count(aText, "DEF R1 Shape"), 1u) << aText;
    EXPECT_EQ(Count(aText, "Material {"), 1u) << aText;
    // Read back: still one appearance, still named.
    ModelData_Model aSecond;
    ASSERT_TRUE(ReadText(aFolder, aText, aSecond));
    EXPECT_EQ(ModelData_ModelStatistics::Compute(aSecond).Materials, 1u);
  }
  // The compact layout defines only what is named or used again: no generated names.
  EXPECT_EQ(Count(Written(aModel, VRML_WriterLayout_Compact), "DEF __"), 0u);
}

//! The triangle sets of the model in the order the walk meets them.
void CollectTriangleSets(const opencascade::handle<ModelData_SceneGraphElement>& theElement,
                         std::vector<opencascade::handle<ModelData_IndexedTriangleSet>>& theSets)
{
  // Goes depth first: an instance leads to what it refers to, an assembly to its instances, a part
  // to its shapes. There is no check for elements already seen, so a part placed twice gives its
  // sets twice.
  if (const auto anInstance = opencascade::handle<ModelData_Instance>::DownCast(theElement)) {
    CollectTriangleSets(anInstance->Reference(), theSets);
  } else if (const auto anAssembly = opencascade::handle<ModelData_Assembly>::DownCast(theElement)) {
    for (const auto& aChild : anAssembly->Instances()) {
      CollectTriangleSets(aChild, theSets);
    }
  } else if (const auto aPart = opencascade::handle<ModelData_Part>::DownCast(theElement)) {
    for (const auto& aShape : aPart->PolyRepresentation()->Shapes()) {
      // Shapes of another kind are passed over.
      if (const auto aSet = opencascade::handle<ModelData_IndexedTriangleSet>::DownCast(aShape)) {
        theSets.push_back(aSet);
      }
    }
  }
}

TEST(VRML_WriterKeeps, SolidAndCreaseAngle)
{
  const test::TempFolder aFolder("tevra_layout");
  ModelData_Model aModel;
  ASSERT_TRUE(ReadText(aFolder, THE_SHARED_MATERIAL, aModel));
  // Each turn checks the model, writes it and reads it back for the next. The first turn checks
  // the source text, the second what the reference layout kept, and the third, there for this
  // reason, what the compact layout kept.
  for (const VRML_WriterLayout aLayout : {VRML_WriterLayout_Reference, VRML_WriterLayout_Compact, VRML_WriterLayout_Reference}) {
    std::vector<opencascade::handle<ModelData_IndexedTriangleSet>> aSets;
    for (const auto& aRoot : aModel.Roots()) {
      CollectTriangleSets(aRoot, aSets);
    }
    // ASSERT, as the sets are indexed below. Their order is that of the shapes in the text.
    ASSERT_EQ(aSets.size(), 3u);
    EXPECT_TRUE(aSets[0]->IsSolid()); // VRML's default
    EXPECT_FLOAT_EQ(aSets[0]->CreaseAngle(), 0.5f);
    EXPECT_FALSE(aSets[1]->IsSolid());
    EXPECT_EQ(aSets[1]->CreaseAngle(), 0.f);
    EXPECT_TRUE(aSets[2]->IsSolid());
    const std::string aText = Written(aModel, aLayout);
    // Only the second shape differs from VRML's default, so the other two write no solid line.
    EXPECT_EQ(Count(aText, "solid FALSE"), 1u) << aText;
    EXPECT_EQ(Count(aText, "creaseAngle 0.5"), 1u) << aText;
    // Starting from an empty model, the three sets counted in the next turn can come only from
    // this text.
    aModel = ModelData_Model();
    ASSERT_TRUE(ReadText(aFolder, aText, aModel)); // and the next turn checks what came back
  }
}

TEST(VRMLBase_TextBuffer, ShortestNumbers)
{
  struct Case
  {
    float Value;
    const char* Text;
  };
  // The shortest digits that still give the same float: 0.1f is "0.1", not 0.100000001. The
  // exponent form is taken where it is shorter, 1e5 but 123456, without a plus sign or leading
  // zeros, and negative zero loses its sign.
  const Case THE_FLOATS[] = {
    {0.1f, "0.1"},     {0.271f, "0.271"},          {0.2f, "0.2"},     {-0.f, "0"},   {1e-7f, "1e-7"},
    {3.4e38f, "3.4e38"}, {std::numeric_limits<float>::denorm_min(), "1e-45"}, {1.17e-40f, "1.17e-40"},
    {-2.5f, "-2.5"},   {100000.f, "1e5"},          {123456.f, "123456"},
  };
  for (const Case& aCase : THE_FLOATS) {
    // A new buffer for each case, since AppendShortest adds to what is already there.
    internal::VRMLBase_TextBuffer aText;
    aText.AppendShortest(aCase.Value);
    EXPECT_EQ(aText.View(), aCase.Text);
  }
  // Doubles are also freed of rounding noise: 0.1 + 0.2 is 0.30000000000000004 and is written 0.3,
  // so the text need not read back as the very same double. double(0.1f) is off 0.1 by about
  // 1.5e-9, which is no noise, and keeps its 17 digits.
  struct DoubleCase
  {
    double Value;
    const char* Text;
  };
  // A length read as 0.271 m, held in millimetres and divided back, is written as it was read.
  const DoubleCase THE_DOUBLES[] = {
    {0.271 * 1000. / 1000., "0.271"}, {double(0.1f), "0.10000000149011612"},  {-0., "0"}, {1.0 / 3.0, "0.3333333333333333"},
    {5e-324, "5e-324"},               {1e-7 * 1000. / 1000., "1e-7"}, {3.4e38, "3.4e38"}, {0.1 + 0.2, "0.3"},
  };
  for (const DoubleCase& aCase : THE_DOUBLES) {
    internal::VRMLBase_TextBuffer aText;
    aText.AppendShortest(aCase.Value);
    EXPECT_EQ(aText.View(), aCase.Text);
  }
}

//! A model with one part of theSide x theSide points (more than one chunk of every list).
ModelData_Model GridModel(int theSide)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  for (int i = 0; i < theSide; ++i) {
    for (int j = 0; j < theSide; ++j) {
      // The sine gives heights with many digits, so the lines of the text vary in length.
      aSet->Points().push_back(ModelData_Point(i * 0.37, j * 1.1, std::sin(i * 0.1) * 3.));
      aSet->Normals().push_back(ModelData_Point(0., 0., 1.));
    }
  }
  for (int i = 0; i + 1 < theSide; ++i) {
    for (int j = 0; j + 1 < theSide; ++j) {
      // Index of point (i, j), as the points were added row by row. With a side of 150, i = 1 and
      // j = 2 give a = 152 and the triangles 152 153 302 and 153 303 302, both turning the same
      // way. A side of n gives 2 * (n - 1) * (n - 1) triangles.
      const int a = i * theSide + j;
      aSet->Triangles().push_back({a, a + 1, a + theSide});
      aSet->Triangles().push_back({a + 1, a + theSide + 1, a + theSide});
    }
  }
  // One normal was added for each point, so the same triples serve for both. The copy has to come
  // after the last triangle.
  aSet->NormalIndices() = aSet->Triangles();
  opencascade::handle<ModelData_Part> aPart = new ModelData_Part(Base_String("grid"));
  aPart->PolyRepresentation()->AddShape(aSet);
  ModelData_Model aModel;
  aModel.AddRoot(aPart);
  return aModel;
}

//! A board of theParts small parts, each in a component of its own, as exporters give
//! them: names repeated and names that write alike, appearances shared by many parts,
//! shapes drawn by two parts and parts placed again, so that the components are written on several cores with DEF and
//! USE among them.
ModelData_Model BoardModel(int theParts)
{
  std::vector<opencascade::handle<ModelData_Appearance>> anAppearances;
  // Seven different colours, but entries 1, 2, 4 and 5 all carry the name PIN-01 and the rest have
  // none, so different appearances compete for one name.
  for (int i = 0; i < 7; ++i) {
    ModelData_Material aMaterial;
    aMaterial.DiffuseColor = ModelData_Color(0.1f * float(i), 0.5f, 0.25f, 1.f);
    anAppearances.push_back(new ModelData_Appearance(aMaterial));
    anAppearances.back()->Name() = Base_String(i % 3 == 0 ? "" : "PIN-01");
  }
  // Awkward names: "a b" and "a_b" come out alike, "DEF" is a keyword of VRML, and "__4" looks
  // like a name the writer generates.
  const char* const THE_NAMES[] = {"U1", "a b", "a_b", "", "DEF", "__4"};
  opencascade::handle<ModelData_Assembly> aBoard = new ModelData_Assembly();
  aBoard->SetName(Base_String("board"));
  // The parts made so far. Part 12 draws the shape of part 12 / 3 = 4, and component 9 places part
  // 9 / 2 = 4 again; both indices are below i, so the part exists.
  std::vector<opencascade::handle<ModelData_Part>> aParts;
  for (int i = 0; i < theParts; ++i) {
    opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
    // The low bit of j gives x and the high bit gives y, so the points are the corners of a
    // rectangle 1 wide and 0.25 high.
    for (int j = 0; j < 4; ++j) {
      aSet->Points().push_back(ModelData_Point(i * 0.5 + (j & 1), 0.25 * (j >> 1), 0.));
    }
    aSet->Triangles() = {{0, 1, 2}, {1, 3, 2}};
    opencascade::handle<ModelData_Part> aPart = new ModelData_Part(Base_String(THE_NAMES[i % 6]));
    // a shape of an earlier part drawn again by this one
    aPart->PolyRepresentation()->AddShape(i % 13 == 12 ? aParts[std::size_t(i / 3)]->PolyRepresentation()->Shapes().front() : aSet);
    // Names go round in sixes and appearances in sevens, so a pairing comes back only after 42
    // parts.
    aPart->SetAppearance(anAppearances[std::size_t(i % 7)]);
    opencascade::handle<ModelData_Assembly> aComponent = new ModelData_Assembly();
    aComponent->SetName(Base_String(i % 4 == 0 ? "" : "C"));
    aComponent->AddInstance(aPart, ModelData_Transformation(ModelData_Point(0., 0., 0.5)));
    if (i % 10 == 9) {
      aComponent->AddInstance(aParts[std::size_t(i / 2)]); // the same part placed again
    }
    aBoard->AddInstance(aComponent, ModelData_Transformation(ModelData_Point(i * 1.5, 0., 0.)));
    // Added once in every turn and after the lookups, which keeps aParts[i] the part made in turn
    // i.
    aParts.push_back(aPart);
  }
  ModelData_Model aModel;
  aModel.AddRoot(aBoard);
  return aModel;
}

TEST(VRML_WriterThreads, TheTextIsTheSameOnEveryNumberOfThreads)
{
  const ModelData_Model aModels[] = {GridModel(150), BoardModel(6000)};
  for (const ModelData_Model& aModel : aModels) {
    for (const VRML_WriterLayout aLayout : {VRML_WriterLayout_Reference, VRML_WriterLayout_Compact}) {
      std::string aTexts[3];
      const int THE_THREADS[] = {1, 3, 8};
      for (int i = 0; i < 3; ++i) {
        // The arena limits how many threads the work started inside execute can use.
        tbb::task_arena anArena(THE_THREADS[i]);
        anArena.execute([&]() { aTexts[i] = Written(aModel, aLayout); });
      }
      // Equal texts prove little if they are empty or tiny, so the size is checked first.
      EXPECT_GT(aTexts[0].size(), 100000u);
      // The loop variable refers to the array element itself, so its address tells which model
      // this is.
      if (&aModel == &aModels[1]) {
        // the fixture shares nodes and repeats names, as it is meant to
        EXPECT_GT(Count(aTexts[0], "USE "), 1000u);
        // Every thirteenth part draws an earlier shape, 461 of the 6000, well over the limit.
        EXPECT_GT(Count(aTexts[0], "geometry USE "), 100u);
        // Names that come out as a_b are told apart by a number, and each number may be given
        // once. The blank at the end keeps a_b_10 and the like from being counted.
        EXPECT_EQ(Count(aTexts[0], "DEF a_b_1 "), 1u);
      }
      EXPECT_EQ(aTexts[0], aTexts[1]);
      EXPECT_EQ(aTexts[0], aTexts[2]);
      if (aLayout == VRML_WriterLayout_Compact) {
        // No blank at a line's end, no empty line, no line (but the header) over the width.
        EXPECT_EQ(Count(aTexts[0], " \n"), 0u);
        EXPECT_EQ(Count(aTexts[0], "\n\n"), 0u);
        std::istringstream aLines(aTexts[0]);
        for (std::string aLine; std::getline(aLines, aLine);) {
          // ASSERT stops at the first line that is too long instead of reporting thousands.
          ASSERT_LE(aLine.size(), 128u) << aLine;
        }
      }
    }
  }
}

//! Cancels the status the first time the write reports progress.
class CancelOnProgress : public Base_ProgressObserver
{
public:
  // The observer gets a const reference, so the cast is what lets it cancel from inside the
  // report.
  void ChangedValue(const Base_ProgressStatus& theStatus) override { const_cast<Base_ProgressStatus&>(theStatus).Cancel(); }
  void Canceled(const Base_ProgressStatus&) override {}
};

TEST(VRML_WriterCancel, ACancelledWriteLeavesNoFile)
{
  const test::TempFolder aFolder("tevra_layout");
  const ModelData_Model aModel = GridModel(150);
  VRML_Writer aWriter;
  // Done before the status is set, so the cancel strikes in WriteFile and not here.
  ASSERT_TRUE(aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()));
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  CancelOnProgress aCanceller;
  aStatus.Register(&aCanceller);
  aWriter.SetProgressStatus(aStatus);
  const fs::path aPath = aFolder.Path() / "out.wrl";
  EXPECT_FALSE(aWriter.WriteFile(Base_UTF16String(aPath.u8string())));
  // Registered by address, so it is taken off while both objects still exist; aCanceller is
  // destroyed before aStatus.
  aStatus.Unregister(&aCanceller);
  // Shows that the write returned false with a cancel in place, not merely for some other error.
  EXPECT_TRUE(aStatus.WasCanceled());
  // The folder was empty before, so this also catches a partial file left under another name.
  EXPECT_TRUE(fs::is_empty(aFolder.Path())) << "the cancelled write left a file";
}

TEST(VRML_WriterGzip, CompressedOutputsReadBackAsThePlainText)
{
  const test::TempFolder aFolder("tevra_layout");
  const ModelData_Model aModel = GridModel(400); // more than one block of the compressor
  for (const VRML_WriterLayout aLayout : {VRML_WriterLayout_Reference, VRML_WriterLayout_Compact}) {
    VRML_Writer aWriter;
    aWriter.Parameters().SetLayout(aLayout);
    ASSERT_TRUE(aWriter.Transfer(aModel, ModelData_SceneGraphElementFilter()));
    // Written once for each layout, as the text that every compressed file must inflate to.
    std::ostringstream aPlain;
    ASSERT_TRUE(aWriter.WriteFile(aPlain));
    std::string aCompressed[2];
    const int THE_THREADS[] = {1, 6};
    for (int t = 0; t < 2; ++t) {
      // No parameter asks for compression: the ending of the name decides, in either case of
      // letters.
      for (const char* aName : {"out.wrl.gz", "OUT.WRZ"}) {
        const fs::path aPath = aFolder.Path() / aName;
        tbb::task_arena anArena(THE_THREADS[t]);
        // Carried out of the lambda, since an ASSERT inside it would leave only the lambda and not
        // the test.
        bool isWritten = false;
        anArena.execute([&]() { isWritten = aWriter.WriteFile(Base_UTF16String(aPath.u8string())); });
        ASSERT_TRUE(isWritten) << aName;
        const std::string aBytes = test::ReadText(aPath);
        // A gzip file has a header of at least 10 bytes and a trailer of 8, so more than 18 means
        // there is data between them.
        ASSERT_GT(aBytes.size(), 18u);
        // The two bytes every gzip stream begins with.
        EXPECT_EQ(aBytes.substr(0, 2), "\x1f\x8b") << aName;
        EXPECT_LT(aBytes.size(), aPlain.str().size() / 2) << aName;
        // The second name replaces the first, so the comparison after the loop is between two
        // files of the same name.
        aCompressed[t] = aBytes;
        // The stream inflates to the plain text, and reads as the plain file does.
        const Base_IFStream anInflated{Base_UTF16String(aPath.u8string())};
        ASSERT_TRUE(anInflated.IsOpen());
        // Compared inside EXPECT_TRUE, so a mismatch doesn't print both texts in full.
        EXPECT_TRUE(std::string(anInflated.MMapData(), anInflated.MMapSize()) == aPlain.str()) << aName;
        ModelData_Model aBack;
        VRML_Reader aReader;
        ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath.u8string())) && aReader.Transfer(aBack));
        // A side of 400 gives 2 * 399 * 399 = 318402 triangles.
        EXPECT_EQ(ModelData_ModelStatistics::Compute(aBack).Triangles, ModelData_ModelStatistics::Compute(aModel).Triangles);
      }
    }
    EXPECT_TRUE(aCompressed[0] == aCompressed[1]) << "the compressed bytes depend on the threads";
  }
}

} // namespace
} // namespace tevra
