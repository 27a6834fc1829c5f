#ifndef VRML_ReaderParameters_HeaderFile
#define VRML_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>
#include <frontend/VRML_Export.hxx>

namespace tevra {

class VRML_ReaderParametersImpl;

//! Parameters of VRML_Reader. VRML files are in metres: a new object has the length unit
//! Base_LengthUnit_Metre. Copies share one implementation object.
class TEVRA_VRML_EXPORT VRML_ReaderParameters : public Base_ReaderParameters
{
public:
  VRML_ReaderParameters();

  //! Whether texture and inline urls that lead outside the folder of the file read
  //! (absolute paths, "..", links) are followed. True by default; a program that reads
  //! files from strangers should turn it off, or a file may name any readable file.
  bool& FollowOutsidePaths();
  bool FollowOutsidePaths() const;

  //! Whether the files named by Inline (VRML 2.0) and WWWInline (VRML 1.0) nodes are read
  //! into the scene. True by default.
  bool& ReadInlines();
  bool ReadInlines() const;

  //! How far the straight segments that replace a glyph's curves may lie from them, as a
  //! fraction of the text's size: 0.0005 by default. Smaller gives smoother text and more
  //! triangles. Kept in the parameter archive.
  float& TextTolerance();
  float TextTolerance() const;

  //! Whether Transfer lets go of each part of the scene once it is in the model: the
  //! read then holds little beside the model, but the reader can transfer only once (a
  //! second Transfer returns false until the next ReadFile). False by default; for a
  //! program that reads a file to transfer it once. Kept in the parameter archive.
  bool& ReleaseSceneOnTransfer();
  bool ReleaseSceneOnTransfer() const;

private:
  VRML_ReaderParametersImpl& VRMLImpl() const;
};

} // namespace tevra

#endif
