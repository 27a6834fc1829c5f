/*
 * Tests how the converter framework finds plug-ins in a folder and picks one for a file name. Each
 * test builds a framework, on the default folder, a scratch folder filled with links and junk, or
 * a missing folder, and then inspects the plug-ins it found and the messages it logged. Log
 * captures are opened before the framework is built, so that messages from the search are not
 * missed. The last test runs a table of paths through the choice of a plug-in for reading and for
 * writing.
 */
#include <Base_ConverterFramework.hxx>
#include <Base_Logger.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <filesystem>
#include <string>

using namespace tevra;
namespace fs = std::filesystem;

namespace {

bool SameFile(const Base_UTF16String& theA, const fs::path& theB)
{
  std::error_code anError;
  // Compares the files themselves, not the spelling of their paths, so links and different routes
  // to one file count as equal. With the error code, a path that does not exist gives false
  // instead of an exception.
  return fs::equivalent(fs::path(theA.ToUTF8()), theB, anError);
}

// Looks through all the records captured so far, since the order of messages from a folder search
// is not something the tests rely on.
bool Logged(const Base_CaptureLogSink& theSink, const std::string& thePart)
{
  for (const Base_LogRecord& aRecord : theSink.Records()) {
    if (aRecord.Text.ToUTF8().find(thePart) != std::string::npos) {
      return true;
    }
  }
  return false;
}

//! A scratch plug-in folder, removed at the end of the test.
class PluginFolder
{
public:
  const fs::path& Path() const { return myFolder.Path(); }
  // The link keeps the target's own file name, which the tests look for in plug-in paths and
  // messages.
  void Link(const fs::path& theTarget) const { fs::create_symlink(theTarget, Path() / theTarget.filename()); }
  void Write(const std::string& theName, const std::string& theText) const { myFolder.Write(theName, theText); }

  Base_ConverterFrameworkParameters Parameters() const
  {
    Base_ConverterFrameworkParameters aParameters;
    aParameters.PluginFolder() = Base_UTF16String(Path().string());
    return aParameters;
  }

private:
  const tevra::test::TempFolder myFolder{"tevra_plugins"};
};

const fs::path THE_VRML_PLUGIN = fs::path(TEVRA_PLUGIN_DIR) / "libTevraVRML.so";

} // namespace

TEST(Base_ConverterFramework, DefaultFolderIsBesideTheCoreLibraryAndHoldsTheVRMLPlugin)
{
  EXPECT_TRUE(SameFile(Base_ConverterFrameworkParameters::DefaultPluginFolder(), TEVRA_PLUGIN_DIR));
  const fs::path aCore(Base_ConverterFrameworkParameters::CoreLibraryPath().ToUTF8());
  // Rebuilds the folder by hand from the core library's location, so the layout tevra/plugins
  // beside that library is checked apart from DefaultPluginFolder().
  EXPECT_TRUE(SameFile(Base_UTF16String((aCore.parent_path() / "tevra" / "plugins").string()), TEVRA_PLUGIN_DIR));

  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  Base_ConverterFramework aFramework;
  ASSERT_EQ(aFramework.Plugins().size(), 1u);
  const auto& aPlugin = aFramework.Plugins().front();
  EXPECT_TRUE(SameFile(aPlugin->Path(), THE_VRML_PLUGIN));
  // Comparing vectors checks the order too. The two lists differ: .vrml can be read but not
  // written, and .wrl.gz is listed for writing only, though such files are also read, as the table
  // in the last test shows.
  const std::vector<Base_UTF16String> aRead = {Base_UTF16String(".wrl"), Base_UTF16String(".wrz"), Base_UTF16String(".vrml")};
  EXPECT_EQ(aPlugin->ReadExtensions(), aRead);
  const std::vector<Base_UTF16String> aWritten = {Base_UTF16String(".wrl"), Base_UTF16String(".wrz"), Base_UTF16String(".wrl.gz")};
  EXPECT_EQ(aPlugin->WriteExtensions(), aWritten);
  EXPECT_FALSE(Logged(aCapture.Sink(), "libTevraCore.so")) << "the core library is not a plug-in candidate";
}

TEST(Base_ConverterFramework, NonPluginFilesAreReportedAndSkipped)
{
  PluginFolder aFolder;
  aFolder.Link(THE_VRML_PLUGIN);
  aFolder.Link(fs::path(TEVRA_TEST_PLUGIN_DIR) / "libTevraTestNoEntryPoint.so");
  // The name looks like a shared library but the content does not, so loading it has to fail; the
  // text file below should be passed over by its name alone, without a message.
  aFolder.Write("libgarbage.so", "not a shared library");
  aFolder.Write("readme.txt", "ignored: not a shared library name");

  Base_ScopedLogCapture aCapture(Base_LogLevel_Info);
  Base_ConverterFramework aFramework(aFolder.Parameters());
  ASSERT_EQ(aFramework.Plugins().size(), 1u);
  EXPECT_EQ(fs::path(aFramework.Plugins().front()->Path().ToUTF8()).filename(), "libTevraVRML.so");
  EXPECT_TRUE(Logged(aCapture.Sink(), "libgarbage.so"));
  // It links the VRML plug-in, so a plain lookup would find that plug-in's entry point.
  EXPECT_TRUE(Logged(aCapture.Sink(), "libTevraTestNoEntryPoint.so: no entry point CreateConverterFactory"));
  EXPECT_FALSE(Logged(aCapture.Sink(), "readme.txt"));
  // Only the broken library is worth a warning; a library that is no plug-in is a note.
  for (const Base_LogRecord& aRecord : aCapture.Sink().Records()) {
    const std::string aText = aRecord.Text.ToUTF8();
    // Every captured record is checked, so a warning about anything but libgarbage.so fails the
    // test, as does a mere note about that file.
    EXPECT_EQ(aRecord.Level, aText.find("libgarbage.so") != std::string::npos ? Base_LogLevel_Warning : Base_LogLevel_Info) << aText;
  }
}

TEST(Base_ConverterFramework, MissingFolderGivesNoPluginsAndAReport)
{
  Base_ConverterFrameworkParameters aParameters;
  aParameters.PluginFolder() = Base_UTF16String("/nonexistent/tevra/plugins");
  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  Base_ConverterFramework aFramework(aParameters);
  EXPECT_TRUE(aFramework.Plugins().empty());
  EXPECT_TRUE(Logged(aCapture.Sink(), "/nonexistent/tevra/plugins"));
  // With no plug-ins, asking for a reader gives a null pointer and a logged message, not an
  // exception.
  EXPECT_EQ(aFramework.CreateReader(Base_UTF16String("a.wrl")), nullptr);
  EXPECT_TRUE(Logged(aCapture.Sink(), "no plug-in reads a.wrl"));
}

TEST(Base_ConverterFramework, RecognisesVrmlByTheFileNamesExtensionInAnyCase)
{
  Base_ConverterFramework aFramework;
  // Only the end of the last path component counts, and something must stand before the extension,
  // so dir.wrl/model and dir/.wrl both fail. For reading, one .gz may follow any read extension:
  // model.wrz.gz passes, but model.wrl.gz.gz does not. For writing, the ending must be one of the
  // listed ones, so model.wrl.gz passes and model.wrz.gz does not.
  const struct
  {
    const char* Path;
    bool IsRead;
    bool IsWritten;
  } THE_CASES[] = {
    {"model.wrl", true, true},
    {"MODEL.WRL", true, true},
    {"dir/sub/Model.Wrl", true, true},
    {"C:\\models\\box.wRl", true, true},
    {"/a.b/c.wrl", true, true},
    {"model.wrz", true, true},
    {"model.WRZ", true, true},
    {"model.vrml", true, false},
    {"model.wrl.gz", true, true},
    {"model.WRL.GZ", true, true},
    {"model.wrz.gz", true, false},
    {"model.vrml.gz", true, false},
    {"model.gz", false, false},
    {"model.wrl.gz.gz", false, false},
    {"dir/.wrl.gz", false, false},
    {"model.obj", false, false},
    {"dir.wrl/model", false, false},
    {"dir/.wrl", false, false},
    {"model.wr", false, false},
    {"", false, false},
  };
  for (const auto& aCase : THE_CASES) {
    const Base_UTF16String aPath(aCase.Path);
    // Only the name decides: none of these files is created, and the test asks just whether a
    // plug-in was found.
    EXPECT_EQ(aFramework.FindPluginToRead(aPath) != nullptr, aCase.IsRead) << aCase.Path;
    EXPECT_EQ(aFramework.FindPluginToWrite(aPath) != nullptr, aCase.IsWritten) << aCase.Path;
  }
}
