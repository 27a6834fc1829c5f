#ifndef VRML_Reader_HeaderFile
#define VRML_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <frontend/VRML_Export.hxx>
#include <frontend/VRML_ReaderParameters.hxx>

namespace tevra {

//! Reads VRML 2.0 files (.wrl, also gzip-compressed): ReadFile, then Transfer into a
//! ModelData_Model. On failure ReadFile returns false, logs the reason at level 4 where
//! there is one, and keeps what an earlier successful read gave.
class TEVRA_VRML_EXPORT VRML_Reader : public Base_Reader
{
public:
  VRML_Reader();

  VRML_ReaderParameters& Parameters();
  const VRML_ReaderParameters& Parameters() const;

  //! The version the "#VRML Vn" header line of the file names (2 for VRML 2.0, 1 for
  //! VRML 1.0); -1 when the file cannot be opened or has no such line.
  static int FileVersion(const Base_UTF16String& thePath);
};

} // namespace tevra

#endif
