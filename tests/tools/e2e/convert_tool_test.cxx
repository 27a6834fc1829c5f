#include "ToolRun.hxx"

#include <support/TempFolder.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using tevra::test::ReadText;

class ConvertTool : public ::testing::Test
{
protected:
  //! Exit code of `tevra-vrml convert theArguments`; what it printed goes to Output().
  int Convert(const std::string& theArguments)
  {
    myRun = RunTool("convert " + theArguments);
    return myRun.ExitCode;
  }
  const std::string& Output() const { return myRun.Output; }

  static std::string Fixture(const char* theName) { return std::string(TEVRA_FIXTURES_DIR) + "/writer/" + theName; }

  const tevra::test::TempFolder myFolder{"tevra_convert"};
  ToolRun myRun;
};

TEST_F(ConvertTool, WritesVrml2WithTextures)
{
  const fs::path anOutput = myFolder.Path() / "out" / "meshes.wrl";
  fs::create_directories(anOutput.parent_path());
  ASSERT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string()), 0) << Output();
  EXPECT_NE(Output().find("wrote " + anOutput.string()), std::string::npos) << Output();
  const std::string aText = ReadText(anOutput);
  EXPECT_EQ(aText.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_NE(aText.find("url [ \"wood.png\" \"Textures/wood.png\" ]"), std::string::npos) << aText;
  EXPECT_TRUE(fs::is_regular_file(anOutput.parent_path() / "Textures" / "wood.png"));
}

TEST_F(ConvertTool, Options)
{
  const fs::path anOutput = myFolder.Path() / "shape.wrl";
  ASSERT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string() + " --no-textures --viewpoint --unit mm"), 0) << Output();
  const std::string aText = ReadText(anOutput);
  EXPECT_EQ(aText.find("ImageTexture"), std::string::npos) << aText;
  EXPECT_NE(aText.find(" Viewpoint {"), std::string::npos) << aText;
  EXPECT_FALSE(fs::exists(myFolder.Path() / "Textures"));

  EXPECT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string() + " --unit parsec"), 2);
  EXPECT_EQ(Convert(Fixture("meshes.wrl")), 2);
  EXPECT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string() + " --frobnicate"), 2);
}

TEST_F(ConvertTool, FailuresSayWhat)
{
  EXPECT_EQ(Convert(Fixture("missing.wrl") + " " + (myFolder.Path() / "x.wrl").string()), 1);
  EXPECT_NE(Output().find("cannot read"), std::string::npos) << Output();
  EXPECT_EQ(Convert(Fixture("meshes.wrl") + " " + (myFolder.Path() / "no" / "such" / "x.wrl").string()), 1);
  EXPECT_NE(Output().find("cannot write"), std::string::npos) << Output();
}

} // namespace
