/*
 * Keeps one converter framework for the whole process and answers questions about formats from its
 * plug-ins. The first call of the accessor loads it, under a message collector, and later calls
 * share that instance. The format list, the readable names and the stem of a file name come from
 * the extensions the plug-ins report, so a new plug-in needs no change here. The two configuring
 * functions build one parameter object and hand it to each plug-in, which must happen before
 * readers and writers are created from them.
 */
#include "ToolFramework.hxx"

#include "ToolLog.hxx"

#include <Base_FileFormatRecognizer.hxx>
#include <frontend/VRML_ReaderParameters.hxx>
#include <frontend/VRML_WriterParameters.hxx>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace tevra {
namespace tool {

namespace {

// The separator goes in once the text is no longer empty, so none leads or trails: ".wrl" and
// ".wrz" with ", " give ".wrl, .wrz", and an empty list gives an empty text.
std::string Joined(const std::vector<Base_UTF16String>& theExtensions, const char* theSeparator)
{
  std::string aText;
  for (const Base_UTF16String& anExtension : theExtensions) {
    aText += (aText.empty() ? "" : theSeparator) + anExtension.ToUTF8();
  }
  return aText;
}

// Keeps the order of the plug-ins and, within one, of its extensions; messages and the stem search
// both follow it.
std::vector<Base_UTF16String> AllReadExtensions()
{
  std::vector<Base_UTF16String> anAll;
  std::set<std::u16string> aSeen;
  for (const auto& aPlugin : ToolFramework().Plugins()) {
    for (const Base_UTF16String& anExtension : aPlugin->ReadExtensions()) {
      // The insertion succeeds just the first time, so an extension that two plug-ins share is
      // listed once.
      if (aSeen.insert(anExtension.Data()).second) {
        anAll.push_back(anExtension);
      }
    }
  }
  return anAll;
}

} // namespace

namespace {

//! The framework with what it logged while loading: libraries beside the plug-ins that
//! are none (the language bindings' libraries, say) are no news on every run.
struct LoadedFramework
{
  std::vector<std::string> Messages;
  std::unique_ptr<Base_ConverterFramework> Framework;

  LoadedFramework()
  {
    // Must stand before the framework is made: it collects what this thread logs while the
    // plug-ins load. Its texts are copied out because it goes at the end of the constructor.
    const ToolLog aLog;
    Framework = std::make_unique<Base_ConverterFramework>();
    Messages = aLog.Warnings();
    for (const std::string& anError : aLog.Errors()) {
      Messages.push_back(anError);
    }
  }
};

const LoadedFramework& TheLoadedFramework()
{
  // A function-local static is initialised once even when several threads arrive together; the
  // others wait until loading is done.
  static const LoadedFramework THE_FRAMEWORK;
  return THE_FRAMEWORK;
}

} // namespace

const Base_ConverterFramework& ToolFramework()
{
  return *TheLoadedFramework().Framework;
}

void PrintFormats(std::ostream& theStream)
{
  const Base_ConverterFramework& aFramework = ToolFramework();
  theStream << "formats (plug-ins in " << aFramework.Parameters().PluginFolder().ToUTF8() << "):\n";
  if (aFramework.Plugins().empty()) {
    theStream << "  none found\n";
  }
  for (const auto& aPlugin : aFramework.Plugins()) {
    const std::string aName = std::filesystem::path(aPlugin->Path().ToUTF8()).filename().string();
    theStream << "  read " << Joined(aPlugin->ReadExtensions(), " ") << " (each also .gz), write "
              << Joined(aPlugin->WriteExtensions(), " ") << "  (" << aName << ")\n";
  }
  for (const std::string& aMessage : TheLoadedFramework().Messages) {
    theStream << "  (" << aMessage << ")\n";
  }
}

std::string ReadableNames()
{
  const std::vector<Base_UTF16String> anExtensions = AllReadExtensions();
  // The conditional binds more loosely than +, so the .gz remark is added to a real list and not
  // to the "none" text.
  return anExtensions.empty() ? std::string("none: no plug-in was found") : Joined(anExtensions, ", ") + " (each also .gz)";
}

std::string StemOfReadable(const std::string& theFileName)
{
  const Base_UTF16String aName(theFileName);
  for (const Base_UTF16String& anExtension : AllReadExtensions()) {
    // The longer suffix is tried first: "a.wrl.gz" has 8 bytes, ".wrl.gz" takes 7, and "a" is
    // left.
    for (const Base_UTF16String& aSuffix : {anExtension + Base_UTF16String(".gz"), anExtension}) {
      if (Base_FileFormatRecognizer::HasExtension(aName, aSuffix)) {
        return theFileName.substr(0, theFileName.size() - aSuffix.ToUTF8().size());
      }
    }
  }
  return theFileName;
}

void ConfigureReaders(const ReadSettings& theSettings)
{
  VRML_ReaderParameters aParameters;
  aParameters.SetLengthUnit(theSettings.Unit);
  // Set apart from the unit because it also carries the --scale factor, which a unit alone cannot
  // express.
  aParameters.UnitCoef() = theSettings.UnitCoefficient;
  aParameters.PrimitiveSegments() = theSettings.Segments;
  aParameters.FollowOutsidePaths() = theSettings.AllowOutside;
  aParameters.ReleaseSceneOnTransfer() = true; // each read is transferred once
  for (const auto& aPlugin : ToolFramework().Plugins()) {
    aPlugin->SetReaderParameters(aParameters); // a plug-in of another format refuses them
  }
}

void ConfigureWriters(const WriteSettings& theSettings)
{
  VRML_WriterParameters aParameters;
  aParameters.SetLengthUnit(theSettings.Unit);
  aParameters.UnitCoef() = theSettings.UnitCoefficient;
  aParameters.SaveViewpoint() = theSettings.SaveViewpoint;
  aParameters.WriteTextures() = theSettings.WriteTextures;
  aParameters.SetLayout(theSettings.IsCompact ? VRML_WriterLayout_Compact : VRML_WriterLayout_Reference);
  for (const auto& aPlugin : ToolFramework().Plugins()) {
    aPlugin->SetWriterParameters(aParameters);
  }
}

} // namespace tool
} // namespace tevra
