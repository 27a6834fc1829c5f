/*
 * Puts the public reader in front of VRML_ReaderImpl: the constructor hands a new one to the base
 * class, and both Parameters methods cast Impl() back to that type.
 */
#include <frontend/VRML_Reader.hxx>

#include <frontend/VRML_ReaderImpl.hxx>
#include <syntax/rules.hxx>

#include <Base_IFStream.hxx>

namespace tevra {

VRML_Reader::VRML_Reader() : Base_Reader(new internal::VRML_ReaderImpl())
{}

VRML_ReaderParameters& VRML_Reader::Parameters()
{
  return static_cast<internal::VRML_ReaderImpl*>(Impl())->Parameters();
}

const VRML_ReaderParameters& VRML_Reader::Parameters() const
{
  return static_cast<const internal::VRML_ReaderImpl*>(Impl())->Parameters();
}

int VRML_Reader::FileVersion(const Base_UTF16String& thePath)
{
  const Base_IFStream aStream(thePath);
  if (!aStream.IsOpen()) {
    return -1;
  }
  // The view points into the stream's mapped data, so aStream has to outlive it.
  internal::VRMLBase_View aText(aStream.MMapData(), aStream.MMapSize());
  return internal::VRMLRM_ParserHelper::ParseVersion(aText);
}

} // namespace tevra
