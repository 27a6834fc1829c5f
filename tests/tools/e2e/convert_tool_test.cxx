#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& thePath)
{
  std::ostringstream aText;
  aText << std::ifstream(thePath, std::ios::binary).rdbuf();
  return aText.str();
}

class ConvertTool : public ::testing::Test
{
protected:
  void SetUp() override
  {
    myFolder = fs::temp_directory_path() / ("tevra_convert_" + std::to_string(::getpid()));
    fs::create_directories(myFolder);
  }
  void TearDown() override { fs::remove_all(myFolder); }

  //! Exit code of `tevra-vrml convert theArguments`; what it printed goes to Output().
  int Convert(const std::string& theArguments)
  {
    const std::string aCommand = std::string(TEVRA_PLUGIN_DIR) + "/../bin/tevra-vrml convert " + theArguments + " > "
                               + (myFolder / "output.txt").string() + " 2>&1";
    const int aStatus = std::system(aCommand.c_str());
    return WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  }
  std::string Output() const { return Text(myFolder / "output.txt"); }

  static std::string Fixture(const char* theName) { return std::string(TEVRA_FIXTURES_DIR) + "/writer/" + theName; }

  fs::path myFolder;
};

TEST_F(ConvertTool, WritesVrml2WithTextures)
{
  const fs::path anOutput = myFolder / "out" / "meshes.wrl";
  fs::create_directories(anOutput.parent_path());
  ASSERT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string()), 0) << Output();
  EXPECT_NE(Output().find("wrote " + anOutput.string()), std::string::npos) << Output();
  const std::string aText = Text(anOutput);
  EXPECT_EQ(aText.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_NE(aText.find("url [ \"wood.png\" \"Textures/wood.png\" ]"), std::string::npos) << aText;
  EXPECT_TRUE(fs::is_regular_file(anOutput.parent_path() / "Textures" / "wood.png"));
}

TEST_F(ConvertTool, Options)
{
  const fs::path anOutput = myFolder / "shape.wrl";
  ASSERT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string() + " --no-textures --viewpoint --unit mm"), 0) << Output();
  const std::string aText = Text(anOutput);
  EXPECT_EQ(aText.find("ImageTexture"), std::string::npos) << aText;
  EXPECT_NE(aText.find(" Viewpoint {"), std::string::npos) << aText;
  EXPECT_FALSE(fs::exists(myFolder / "Textures"));

  EXPECT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string() + " --unit parsec"), 2);
  EXPECT_EQ(Convert(Fixture("meshes.wrl")), 2);
  EXPECT_EQ(Convert(Fixture("meshes.wrl") + " " + anOutput.string() + " --frobnicate"), 2);
}

TEST_F(ConvertTool, FailuresSayWhat)
{
  EXPECT_EQ(Convert(Fixture("missing.wrl") + " " + (myFolder / "x.wrl").string()), 1);
  EXPECT_NE(Output().find("cannot read"), std::string::npos) << Output();
  EXPECT_EQ(Convert(Fixture("meshes.wrl") + " " + (myFolder / "no" / "such" / "x.wrl").string()), 1);
  EXPECT_NE(Output().find("cannot write"), std::string::npos) << Output();
}

} // namespace
