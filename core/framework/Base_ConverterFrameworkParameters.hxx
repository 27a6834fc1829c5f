#ifndef Base_ConverterFrameworkParameters_HeaderFile
#define Base_ConverterFrameworkParameters_HeaderFile

#include <Base_UTF16String.hxx>

namespace tevra {

//! Where the converter framework looks for format plug-ins.
class Base_ConverterFrameworkParameters
{
public:
  //! The plug-in folder is DefaultPluginFolder().
  Base_ConverterFrameworkParameters();

  //! The folder whose shared libraries are tried as plug-ins.
  Base_UTF16String& PluginFolder() noexcept { return myPluginFolder; }
  const Base_UTF16String& PluginFolder() const noexcept { return myPluginFolder; }

  //! The folder that holds the core library itself (plug-ins are installed beside it);
  //! empty when the system cannot tell.
  static Base_UTF16String DefaultPluginFolder();
  //! The absolute path of the core library file; empty when the system cannot tell.
  static Base_UTF16String CoreLibraryPath();

private:
  Base_UTF16String myPluginFolder;
};

} // namespace tevra

#endif
