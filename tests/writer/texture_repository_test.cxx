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

} // namespace
} // namespace tevra
