/*
 * Loads the converter plug-ins of one folder when the framework is constructed, then answers
 * requests for readers and writers from that list. LoadPlugins gathers the library files in name
 * order, leaves out the core library and second names of files already loaded, and logs and skips
 * what does not load. The Create methods ask the matching Find method for a plug-in and let it
 * make the object. List order decides which plug-in serves a path that several recognise.
 */
#include "Base_ConverterFramework.hxx"

#include <Base_Logger.hxx>
#include <Base_Reader.hxx>
#include <Base_Writer.hxx>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace tevra {

namespace {

void Log(int theLevel, const Base_UTF16String& theText, const char* theFunction, int theLine)
{
  Base_Logger::GlobalInstance().Log(theLevel, theText, Base_LogLocation{theFunction, "Base_ConverterFramework.cxx", theLine});
}

// Compares the files themselves and not their names, so a symbolic link matches its target. An
// empty path or a failed comparison counts as different.
bool IsSameFile(const std::filesystem::path& theA, const std::filesystem::path& theB)
{
  std::error_code anError;
  return !theA.empty() && !theB.empty() && std::filesystem::equivalent(theA, theB, anError) && !anError;
}

//! The ".so" files of theFolder (symbolic links followed), in name order.
std::vector<std::filesystem::path> LibraryFiles(const std::filesystem::path& theFolder, std::error_code& theError)
{
  std::vector<std::filesystem::path> aFiles;
  // The error code passed to the constructor and to increment replaces exceptions; a failure ends
  // the loop and reaches the caller through theError.
  for (std::filesystem::directory_iterator anIt(theFolder, theError), anEnd; !theError && anIt != anEnd; anIt.increment(theError)) {
    // Kept apart from theError so that one entry whose status cannot be read is passed over
    // without ending the listing.
    std::error_code aStatusError;
    if (anIt->path().extension() == ".so" && anIt->is_regular_file(aStatusError)) {
      aFiles.push_back(anIt->path());
    }
  }
  // Directory iteration has no specified order; sorting makes the load order, and so the choice
  // between plug-ins, repeatable.
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

} // namespace

Base_ConverterFramework::Base_ConverterFramework(const Base_ConverterFrameworkParameters& theParameters)
  : myParameters(theParameters)
{
  LoadPlugins();
}

Base_ConverterFramework::~Base_ConverterFramework() = default;

void Base_ConverterFramework::LoadPlugins()
{
  const std::filesystem::path aFolder(myParameters.PluginFolder().ToUTF8());
  std::error_code anError;
  const std::vector<std::filesystem::path> aFiles = LibraryFiles(aFolder, anError);
  if (anError) {
    Log(Base_LogLevel_Warning,
        Base_UTF16String("cannot list the plug-in folder ") + myParameters.PluginFolder() + Base_UTF16String(": ") + Base_UTF16String(anError.message()),
        "Base_ConverterFramework::LoadPlugins", __LINE__);
    return;
  }
  // May be empty, in which case IsSameFile matches nothing and no file is left out as the core.
  const std::filesystem::path aCore(Base_ConverterFrameworkParameters::CoreLibraryPath().ToUTF8());
  std::vector<std::filesystem::path> aLoaded;
  for (const std::filesystem::path& aFile : aFiles) {
    // With a.so and a link b.so to it, a.so loads first and b.so is then skipped, so the plug-in
    // is listed once.
    const bool isKnown = IsSameFile(aFile, aCore)
                      || std::any_of(aLoaded.begin(), aLoaded.end(), [&aFile](const std::filesystem::path& theOther) { return IsSameFile(aFile, theOther); });
    if (isKnown) {
      continue;
    }
    Base_UTF16String aProblem;
    bool isOtherLibrary = false;
    std::shared_ptr<Base_ConverterPlugin> aPlugin = Base_ConverterPlugin::Load(Base_UTF16String(aFile.string()), aProblem, &isOtherLibrary);
    if (!aPlugin) {
      // A library without the entry point is not a plug-in (the language bindings sit
      // beside the plug-ins): worth a note, not a warning at every start. One that does not
      // load, or whose factory fails, is a broken plug-in.
      Log(isOtherLibrary ? Base_LogLevel_Info : Base_LogLevel_Warning, Base_UTF16String("skipped ") + Base_UTF16String(aFile.string()) + Base_UTF16String(": ") + aProblem,
          "Base_ConverterFramework::LoadPlugins", __LINE__);
      continue;
    }
    // Recorded only after a successful load, so another name of a file that failed is still tried.
    aLoaded.push_back(aFile);
    myPlugins.push_back(std::move(aPlugin));
  }
}

std::shared_ptr<Base_ConverterPlugin> Base_ConverterFramework::FindPluginToRead(const Base_UTF16String& thePath) const
{
  // The first match in load order wins; later plug-ins are not asked.
  for (const auto& aPlugin : myPlugins) {
    if (aPlugin->RecognizeFileToRead(thePath)) {
      return aPlugin;
    }
  }
  return nullptr;
}

std::shared_ptr<Base_ConverterPlugin> Base_ConverterFramework::FindPluginToWrite(const Base_UTF16String& thePath) const
{
  for (const auto& aPlugin : myPlugins) {
    if (aPlugin->RecognizeFileToWrite(thePath)) {
      return aPlugin;
    }
  }
  return nullptr;
}

std::shared_ptr<Base_Reader> Base_ConverterFramework::CreateReader(const Base_UTF16String& thePath) const
{
  const std::shared_ptr<Base_ConverterPlugin> aPlugin = FindPluginToRead(thePath);
  if (!aPlugin) {
    Log(Base_LogLevel_Error, Base_UTF16String("no plug-in reads ") + thePath, "Base_ConverterFramework::CreateReader", __LINE__);
    return nullptr;
  }
  // Handed on as the plug-in returns it; the error above is logged only when no plug-in recognises
  // the path.
  return aPlugin->CreateReader();
}

std::shared_ptr<Base_Writer> Base_ConverterFramework::CreateWriter(const Base_UTF16String& thePath) const
{
  const std::shared_ptr<Base_ConverterPlugin> aPlugin = FindPluginToWrite(thePath);
  if (!aPlugin) {
    Log(Base_LogLevel_Error, Base_UTF16String("no plug-in writes ") + thePath, "Base_ConverterFramework::CreateWriter", __LINE__);
    return nullptr;
  }
  return aPlugin->CreateWriter();
}

} // namespace tevra
