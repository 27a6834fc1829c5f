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
  return aCore.IsEmpty() ? aCore : Base_UTF16String(std::filesystem::path(aCore.ToUTF8()).parent_path().string());
}

Base_UTF16String Base_ConverterFrameworkParameters::CoreLibraryPath()
{
  Dl_info anInfo{};
  if (dladdr(&THE_CORE_ANCHOR, &anInfo) == 0 || anInfo.dli_fname == nullptr) {
    return Base_UTF16String();
  }
  std::error_code anError;
  const std::filesystem::path aLibrary = std::filesystem::absolute(anInfo.dli_fname, anError);
  if (anError) {
    return Base_UTF16String();
  }
  return Base_UTF16String(aLibrary.string());
}

} // namespace tevra
