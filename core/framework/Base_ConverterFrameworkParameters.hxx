#ifndef Base_ConverterFrameworkParameters_HeaderFile
#define Base_ConverterFrameworkParameters_HeaderFile

#include "Base_Export.hxx"

#include <Base_UTF16String.hxx>

namespace tevra {

//! Where the converter framework looks for format plug-ins.
class TEVRA_CORE_EXPORT Base_ConverterFrameworkParameters
{
public:
  //! The plug-in folder is DefaultPluginFolder().
  Base_ConverterFrameworkParameters();

  //! The folder whose shared libraries are tried as plug-ins.
  Base_UTF16String& PluginFolder() noexcept { return myPluginFolder; }
  const Base_UTF16String& PluginFolder() const noexcept { return myPluginFolder; }

  //! The folder "tevra/plugins" beside the core library, in the build tree as in an
  //! installed one; empty when the system cannot tell where the core library is. Plug-ins
  //! get a folder of their own: the core's folder may be the system's library folder,
  //! whose every library would otherwise be loaded and run.
  static Base_UTF16String DefaultPluginFolder();
  //! The absolute path of the core library file; empty when the system cannot tell.
  static Base_UTF16String CoreLibraryPath();

private:
  Base_UTF16String myPluginFolder;
};

} // namespace tevra

#endif
