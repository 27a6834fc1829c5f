#include "ToolFramework.hxx"

#include <filesystem>
#include <string>

namespace tevra {
namespace tool {

namespace {

std::string Joined(const std::vector<Base_UTF16String>& theExtensions)
{
  std::string aText;
  for (const Base_UTF16String& anExtension : theExtensions) {
    aText += (aText.empty() ? "" : " ") + anExtension.ToUTF8();
  }
  return aText;
}

} // namespace

const Base_ConverterFramework& ToolFramework()
{
  static const Base_ConverterFramework THE_FRAMEWORK;
  return THE_FRAMEWORK;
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
    theStream << "  read " << Joined(aPlugin->ReadExtensions()) << ", write " << Joined(aPlugin->WriteExtensions())
              << "  (" << aName << ")\n";
  }
}

} // namespace tool
} // namespace tevra
