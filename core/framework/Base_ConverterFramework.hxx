#ifndef Base_ConverterFramework_HeaderFile
#define Base_ConverterFramework_HeaderFile

#include "Base_ConverterFrameworkParameters.hxx"
#include "Base_ConverterPlugin.hxx"
#include "Base_Export.hxx"

#include <memory>
#include <vector>

namespace tevra {

//! Finds the format plug-ins in a folder, keeps them loaded for its own life, and hands
//! out readers and writers for a file by the file's extension.
//!
//! Every shared library (".so") of the plug-in folder is tried, in name order; one that
//! cannot be loaded or does not export `CreateConverterFactory` is reported (logged as a
//! warning) and skipped. The core library itself is not tried.
class TEVRA_CORE_EXPORT Base_ConverterFramework
{
public:
  explicit Base_ConverterFramework(const Base_ConverterFrameworkParameters& theParameters = Base_ConverterFrameworkParameters());
  Base_ConverterFramework(const Base_ConverterFramework&) = delete;
  Base_ConverterFramework& operator=(const Base_ConverterFramework&) = delete;
  ~Base_ConverterFramework();

  const Base_ConverterFrameworkParameters& Parameters() const noexcept { return myParameters; }

  //! The plug-ins found, in load order.
  const std::vector<std::shared_ptr<Base_ConverterPlugin>>& Plugins() const noexcept { return myPlugins; }

  //! The first plug-in that recognises thePath, or null.
  std::shared_ptr<Base_ConverterPlugin> FindPluginToRead(const Base_UTF16String& thePath) const;
  std::shared_ptr<Base_ConverterPlugin> FindPluginToWrite(const Base_UTF16String& thePath) const;

  //! A reader for thePath from the plug-in that recognises it; null (and logged) when none does.
  std::shared_ptr<Base_Reader> CreateReader(const Base_UTF16String& thePath) const;
  //! A writer for thePath; null (and logged) when no plug-in writes such files.
  std::shared_ptr<Base_Writer> CreateWriter(const Base_UTF16String& thePath) const;

private:
  void LoadPlugins();

  Base_ConverterFrameworkParameters myParameters;
  std::vector<std::shared_ptr<Base_ConverterPlugin>> myPlugins;
};

} // namespace tevra

#endif
