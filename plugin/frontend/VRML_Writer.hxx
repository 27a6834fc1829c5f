#ifndef VRML_Writer_HeaderFile
#define VRML_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <frontend/VRML_Export.hxx>
#include <frontend/VRML_WriterParameters.hxx>

namespace tevra {

//! Writes a model as a VRML 2.0 file: Transfer the model, then WriteFile to a path (the
//! texture images are copied into "Textures/" beside the file) or to a stream. WriteFile
//! returns false when nothing was transferred or the output could not be written; a
//! failed write to a path leaves an existing file as it was.
class TEVRA_VRML_EXPORT VRML_Writer : public Base_Writer
{
public:
  VRML_Writer();

  VRML_WriterParameters& Parameters();
  const VRML_WriterParameters& Parameters() const;
};

} // namespace tevra

#endif
