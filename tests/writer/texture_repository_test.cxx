#include <ModelData_FileTextureRepository.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <set>

namespace tevra {
namespace {

namespace fs = std::filesystem;

TEST(ModelData_FileTextureRepository, NamesArePlainAndUnique)
{
  ModelData_FileTextureRepository aRepository;
  const std::pair<const char*, const char*> aCases[] = {
    {"/a/wood.png", "Textures/wood.png"},
    {"/a/wood.png", "Textures/wood.png"}, // the same image again
    {"/b/wood.png", "Textures/wood_1.png"},
    {"C:\\c\\WOOD.png", "Textures/WOOD_2.png"}, // names differing in case only would clash on some systems
    {"/d/wood_3.png", "Textures/wood_3.png"},
    {"/e/wood.png", "Textures/wood_4.png"}, // a suffix taken by a name of its own is passed
    {"../../etc/passwd", "Textures/passwd"},
    {"..\\..\\x.png", "Textures/x.png"},
    {"..", "Textures/texture"},
    {"a/..", "Textures/texture_1"},
    {"", "Textures/texture_2"},
    {"dir/", "Textures/texture_3"},
    {"q\"uote\n.png", "Textures/q_uote_.png"},
    {"noext", "Textures/noext"},
    {"x/noext", "Textures/noext_1"},
    {".hidden", "Textures/.hidden"},
  };
  for (const auto& aCase : aCases) {
    EXPECT_EQ(aRepository.Register(aCase.first).ToStdString(), aCase.second) << aCase.first;
  }
  EXPECT_EQ(aRepository.NbTextures(), 15u);
}

TEST(ModelData_FileTextureRepository, CopiesEachImageOnceIntoItsFolderOnly)
{
  const test::TempFolder aFolder("tevra_textures");
  const fs::path& aRoot = aFolder.Path();
  fs::create_directories(aRoot / "src" / "sub");
  fs::create_directories(aRoot / "out");
  test::WriteText(aRoot / "src" / "a.png", "A");
  test::WriteText(aRoot / "src" / "sub" / "a.png", "B");
  test::WriteText(aRoot / "src" / "victim", "keep");

  ModelData_FileTextureRepository aRepository;
  aRepository.Register((aRoot / "src" / "a.png").u8string());
  aRepository.Register((aRoot / "src" / "sub" / "a.png").u8string());
  aRepository.Register((aRoot / "src" / "a.png").u8string());
  aRepository.Register((aRoot / "src" / "sub" / ".." / "victim").u8string());
  aRepository.Register((aRoot / "src" / "missing.png").u8string());
  EXPECT_FALSE(aRepository.CopyTexturesTo((aRoot / "out").u8string() + "/")); // the missing image

  std::set<std::string> aCopied;
  for (const auto& anEntry : fs::recursive_directory_iterator(aRoot / "out")) {
    aCopied.insert(fs::relative(anEntry.path(), aRoot / "out").generic_string());
  }
  EXPECT_EQ(aCopied, (std::set<std::string>{"Textures", "Textures/a.png", "Textures/a_1.png", "Textures/victim"}));
  EXPECT_EQ(test::ReadText(aRoot / "out" / "Textures" / "a_1.png"), "B");
  EXPECT_EQ(test::ReadText(aRoot / "src" / "victim"), "keep");

  // Writing into the folder the images already are in leaves them as they are.
  ModelData_FileTextureRepository aSame;
  aSame.Register((aRoot / "out" / "Textures" / "a.png").u8string());
  EXPECT_TRUE(aSame.CopyTexturesTo((aRoot / "out").u8string() + "/"));
  EXPECT_EQ(test::ReadText(aRoot / "out" / "Textures" / "a.png"), "A");
}

// Files written one after another (or at once) into one folder share its Textures/: an
// image of a name already there that is another image goes under a name of its own, the
// same image is left as it is, and a write that fails takes back what it held.
TEST(ModelData_FileTextureRepository, PlacesImagesBesideThoseOfEarlierWrites)
{
  const test::TempFolder aFolder("tevra_places");
  const fs::path& aRoot = aFolder.Path();
  fs::create_directories(aRoot / "a");
  fs::create_directories(aRoot / "b");
  fs::create_directories(aRoot / "out");
  test::WriteText(aRoot / "a" / "wood.png", "A");
  test::WriteText(aRoot / "b" / "wood.png", "B");
  const std::string anOut = (aRoot / "out").u8string() + "/";
  const auto aRepository = [&](const char* theFolder) {
    ModelData_FileTextureRepository aResult;
    EXPECT_EQ(aResult.Register((aRoot / theFolder / "wood.png").u8string()).ToStdString(), "Textures/wood.png");
    return aResult;
  };

  ModelData_FileTextureRepository aFirst = aRepository("a");
  ASSERT_TRUE(aFirst.Place(anOut));
  EXPECT_EQ(aFirst.PlacedPath("Textures/wood.png"), "Textures/wood.png");
  EXPECT_TRUE(aFirst.CopyTexturesTo(anOut));
  EXPECT_EQ(aFirst.PlacedPath("Textures/wood.png"), "Textures/wood.png"); // places are forgotten after the copy

  ModelData_FileTextureRepository aSecond = aRepository("b");
  ASSERT_TRUE(aSecond.Place(anOut));
  EXPECT_EQ(aSecond.PlacedPath("Textures/wood.png"), "Textures/wood_1.png");
  EXPECT_EQ(aSecond.PlacedPath("Textures/other.png"), "Textures/other.png");
  EXPECT_TRUE(aSecond.CopyTexturesTo(anOut));
  EXPECT_EQ(test::ReadText(aRoot / "out" / "Textures" / "wood.png"), "A");
  EXPECT_EQ(test::ReadText(aRoot / "out" / "Textures" / "wood_1.png"), "B");

  // The same image written again keeps its name and is not copied again.
  ModelData_FileTextureRepository anAgain = aRepository("b");
  ASSERT_TRUE(anAgain.Place(anOut));
  EXPECT_EQ(anAgain.PlacedPath("Textures/wood.png"), "Textures/wood_1.png");
  EXPECT_TRUE(anAgain.CopyTexturesTo(anOut));

  // Two writers placing at once never take one name.
  const std::string aShared = (aRoot / "shared").u8string() + "/";
  ModelData_FileTextureRepository aLeft = aRepository("a");
  ModelData_FileTextureRepository aRight = aRepository("b");
  ASSERT_TRUE(aLeft.Place(aShared));
  ASSERT_TRUE(aRight.Place(aShared));
  EXPECT_NE(aLeft.PlacedPath("Textures/wood.png"), aRight.PlacedPath("Textures/wood.png"));
  EXPECT_TRUE(aRight.CopyTexturesTo(aShared));
  EXPECT_TRUE(aLeft.CopyTexturesTo(aShared));
  EXPECT_EQ(test::ReadText(aRoot / "shared" / "Textures" / "wood.png"), "A");
  EXPECT_EQ(test::ReadText(aRoot / "shared" / "Textures" / "wood_1.png"), "B");

  // A write that fails after placing leaves the folder as it found it.
  const std::string aFresh = (aRoot / "fresh").u8string() + "/";
  fs::create_directories(aRoot / "fresh");
  ModelData_FileTextureRepository aFailed = aRepository("a");
  ASSERT_TRUE(aFailed.Place(aFresh));
  EXPECT_TRUE(fs::exists(aRoot / "fresh" / "Textures" / "wood.png"));
  aFailed.Unplace();
  EXPECT_FALSE(fs::exists(aRoot / "fresh" / "Textures"));
  EXPECT_EQ(aFailed.PlacedPath("Textures/wood.png"), "Textures/wood.png");
}

} // namespace
} // namespace tevra
