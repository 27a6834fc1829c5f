#include <scene/VRMLBase_ReferenceResolver.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace tevra;
using namespace tevra::internal;

namespace {

//! A scene folder with a texture, a subfolder and, beside it, a folder it must not reach.
struct Folders
{
  Folders()
    : myRoot("tevra_resolver")
  {
    std::filesystem::create_directories(myRoot.Path() / "scene" / "maps");
    std::filesystem::create_directories(myRoot.Path() / "other");
    test::WriteText(myRoot.Path() / "scene" / "wood.png", "png");
    test::WriteText(myRoot.Path() / "scene" / "maps" / "stone.png", "png");
    test::WriteText(myRoot.Path() / "other" / "secret.png", "png");
    std::filesystem::create_symlink(myRoot.Path() / "other" / "secret.png", myRoot.Path() / "scene" / "link.png");
    myFile = (myRoot.Path() / "scene" / "a.wrl").string();
  }

  std::string In(const std::string& theName) const { return (myRoot.Path() / theName).string(); }

  test::TempFolder myRoot;
  std::string myFile;
};

} // namespace

TEST(VRMLBase_ReferenceResolver, TakesTheFirstExistingUrlFromTheFilesFolderFirst)
{
  const Folders aFolders;
  const VRMLBase_ReferenceResolver aResolver(Base_UTF16String(aFolders.myFile), false);
  EXPECT_EQ(aResolver.Resolve({"missing.png", "maps/stone.png", "wood.png"}).Path.ToUTF8(),
            aFolders.In("scene/") + "maps/stone.png");
  EXPECT_TRUE(aResolver.Resolve({"missing.png"}).Path.IsEmpty());
  EXPECT_TRUE(aResolver.Resolve({}).Path.IsEmpty());

  // A same-named file of the working folder loses against the file's own folder.
  const test::TempFolder aWorking("tevra_resolver_cwd");
  test::WriteText(aWorking.Path() / "wood.png", "other png");
  const std::filesystem::path aPrevious = std::filesystem::current_path();
  std::filesystem::current_path(aWorking.Path());
  const std::string aFound = aResolver.Resolve({"wood.png"}).Path.ToUTF8();
  std::filesystem::current_path(aPrevious);
  EXPECT_EQ(aFound, aFolders.In("scene/") + "wood.png");
}

TEST(VRMLBase_ReferenceResolver, FollowsPathsOutsideTheFolderOnlyWhenAllowed)
{
  const Folders aFolders;
  const std::string THE_OUTSIDE[] = {"../other/secret.png", aFolders.In("other/secret.png"), "link.png",
                                     "maps/../../other/secret.png"};
  for (const std::string& anUrl : THE_OUTSIDE) {
    const VRMLBase_ReferenceResolver::Result aRefused = VRMLBase_ReferenceResolver(Base_UTF16String(aFolders.myFile), false).Resolve({anUrl});
    EXPECT_TRUE(aRefused.Path.IsEmpty()) << anUrl;
    EXPECT_EQ(aRefused.Outside.size(), 1u) << anUrl;
    const VRMLBase_ReferenceResolver::Result anAllowed = VRMLBase_ReferenceResolver(Base_UTF16String(aFolders.myFile), true).Resolve({anUrl});
    EXPECT_FALSE(anAllowed.Path.IsEmpty()) << anUrl;
    EXPECT_TRUE(anAllowed.Outside.empty()) << anUrl;
  }
  // Inside the folder, also through "..", a path is followed either way.
  const VRMLBase_ReferenceResolver::Result anInside =
    VRMLBase_ReferenceResolver(Base_UTF16String(aFolders.myFile), false).Resolve({"maps/../wood.png"});
  EXPECT_FALSE(anInside.Path.IsEmpty());
}

// A read keeps what it resolved: the same urls of the same file are asked once, and
// everything the answer depends on (the file, the outside rule, the urls) tells answers apart.
TEST(VRMLBase_ReferenceCache, AnswersAsTheResolverDoesOncePerFileAndUrls)
{
  const Folders aFolders;
  VRMLBase_ReadOptions anOptions;
  anOptions.FollowOutsidePaths = false;
  anOptions.References = std::make_shared<VRMLBase_ReferenceCache>();
  const Base_UTF16String aFile(aFolders.myFile);
  const Base_UTF16String anOther(aFolders.In("other/b.wrl"));

  EXPECT_EQ(VRMLBase_ReferenceResolver::Resolve(aFile, anOptions, {"wood.png"}).Path.ToUTF8(), aFolders.In("scene/") + "wood.png");
  EXPECT_EQ(VRMLBase_ReferenceResolver::Resolve(aFile, anOptions, {"link.png"}).Outside.size(), 1u);
  EXPECT_EQ(VRMLBase_ReferenceResolver::Resolve(anOther, anOptions, {"secret.png"}).Path.ToUTF8(), aFolders.In("other/") + "secret.png");
  EXPECT_TRUE(VRMLBase_ReferenceResolver::Resolve(aFile, anOptions, {"secret.png"}).Path.IsEmpty());
  anOptions.FollowOutsidePaths = true;
  EXPECT_FALSE(VRMLBase_ReferenceResolver::Resolve(aFile, anOptions, {"link.png"}).Path.IsEmpty());

  // Kept: a file removed after the first question does not change the answer within the read.
  std::filesystem::remove(aFolders.myRoot.Path() / "scene" / "wood.png");
  anOptions.FollowOutsidePaths = false;
  EXPECT_FALSE(VRMLBase_ReferenceResolver::Resolve(aFile, anOptions, {"wood.png"}).Path.IsEmpty());
  anOptions.References.reset();
  EXPECT_TRUE(VRMLBase_ReferenceResolver::Resolve(aFile, anOptions, {"wood.png"}).Path.IsEmpty());
}
