#include <frontend/VRML_Reader.hxx>

#include <frontend/VRML_ReaderImpl.hxx>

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

} // namespace tevra
