#include "Base_ConverterFrameworkParameters.hxx"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace tevra {

namespace {

// An object inside the core library, for asking the loader which file holds it.
const char THE_CORE_ANCHOR = 0;

} // namespace

Base_ConverterFrameworkParameters::Base_ConverterFrameworkParameters() : myPluginFolder(DefaultPluginFolder()) {}

Base_UTF16String Base_ConverterFrameworkParameters::DefaultPluginFolder()
{
  const Base_UTF16String aCore = CoreLibraryPath();
  if (aCore.IsEmpty()) {
    return aCore;
  }
  const std::filesystem::path aFolder = std::filesystem::path(aCore.ToUTF8()).parent_path() / TEVRA_PLUGIN_SUBFOLDER;
  return Base_UTF16String(aFolder.string());
}

Base_UTF16String Base_ConverterFrameworkParameters::CoreLibraryPath()
{
  Dl_info anInfo{};
  if (dladdr(&THE_CORE_ANCHOR, &anInfo) == 0 || anInfo.dli_fname == nullptr) {
    return Base_UTF16String();
  }
  // The loader names the file as it found it ("<prefix>/bin/../lib/..." through the
  // tool's run path); the plain path is the one to show.
  std::error_code anError;
  std::filesystem::path aLibrary = std::filesystem::canonical(anInfo.dli_fname, anError);
  if (anError) {
    aLibrary = std::filesystem::absolute(anInfo.dli_fname, anError);
  }
  if (anError) {
    return Base_UTF16String();
  }
  return Base_UTF16String(aLibrary.string());
}

} // namespace tevra
