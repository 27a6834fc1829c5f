// A program that knows only the core: it finds the VRML plug-in through the converter
// framework, reads a file, writes the model back and reads that again.

#include <Base_ConverterFramework.hxx>
#include <Base_Reader.hxx>
#include <Base_Writer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <string>

using namespace tevra;
namespace fs = std::filesystem;

namespace {

// Uses EXPECT because the ASSERT macros can only return from a void function. After a failure it
// still returns statistics, of whatever the model then holds, and the caller's comparisons report
// the difference.
ModelData_ModelStatistics ReadThroughFramework(const Base_ConverterFramework& theFramework, const fs::path& thePath)
{
  const Base_UTF16String aPath(thePath.string());
  const std::shared_ptr<Base_Reader> aReader = theFramework.CreateReader(aPath);
  ModelData_Model aModel;
  EXPECT_NE(aReader, nullptr) << thePath;
  // A missing reader has been reported above; the test only avoids using it.
  if (aReader) {
    EXPECT_TRUE(aReader->ReadFile(aPath)) << thePath;
    EXPECT_TRUE(aReader->Transfer(aModel)) << thePath;
  }
  return ModelData_ModelStatistics::Compute(aModel);
}

} // namespace

TEST(FrameworkRoundTrip, FixturesReadWrittenAndReadAgainGiveTheSameModel)
{
  const Base_ConverterFramework aFramework;
  // Declared outside the loop so that the folder is there for both fixtures.
  const test::TempFolder anOutputFolder("tevra_framework_roundtrip");

  for (const char* aFixture : {"samples/cube.wrl", "model/shared.wrl"}) {
    SCOPED_TRACE(aFixture);
    const fs::path anInput = fs::path(TEVRA_FIXTURES_DIR) / aFixture;
    const Base_UTF16String anInputPath(anInput.string());
    const std::shared_ptr<Base_Reader> aReader = aFramework.CreateReader(anInputPath);
    ASSERT_NE(aReader, nullptr);
    ASSERT_TRUE(aReader->ReadFile(anInputPath));
    ModelData_Model aModel;
    ASSERT_TRUE(aReader->Transfer(aModel));
    const ModelData_ModelStatistics aRead = ModelData_ModelStatistics::Compute(aModel);
    // Without this, two empty models would agree and the comparison would prove nothing.
    ASSERT_GT(aRead.Triangles, 0u);

    // Upper case on purpose: recognition ignores the case of the extension.
    const fs::path anOutput = anOutputFolder.Path() / (anInput.stem().string() + ".WRL");
    const Base_UTF16String anOutputPath(anOutput.string());
    const std::shared_ptr<Base_Writer> aWriter = aFramework.CreateWriter(anOutputPath);
    ASSERT_NE(aWriter, nullptr);
    // The writer takes the model first and writes the file afterwards, the reverse of the reader,
    // which reads the file and then fills the model.
    ASSERT_TRUE(aWriter->Transfer(aModel, ModelData_SceneGraphElementFilter()));
    ASSERT_TRUE(aWriter->WriteFile(anOutputPath));

    // A new reader and a new model are used, so nothing from the first reading can leak into the
    // result.
    const ModelData_ModelStatistics anAgain = ReadThroughFramework(aFramework, anOutput);
    EXPECT_EQ(anAgain.Parts, aRead.Parts);
    EXPECT_EQ(anAgain.Triangles, aRead.Triangles);
    EXPECT_EQ(anAgain.UniqueTriangles, aRead.UniqueTriangles);
    EXPECT_EQ(anAgain.Segments, aRead.Segments);
    EXPECT_EQ(anAgain.Points, aRead.Points);
    EXPECT_EQ(anAgain.Materials, aRead.Materials);
    ASSERT_TRUE(anAgain.HasBox);
    // Each corner may move by less than 1e-6 in total distance, as coordinates pass through
    // decimal text on the way.
    EXPECT_LT((anAgain.BoxMin - aRead.BoxMin).Modulus(), 1e-6);
    EXPECT_LT((anAgain.BoxMax - aRead.BoxMax).Modulus(), 1e-6);
  }
}
