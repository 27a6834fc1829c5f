/*
 * Hands the writing to a VRML_WriterImpl made in the constructor, which is what lets Parameters()
 * cast Impl() without a check.
 */
#include <frontend/VRML_Writer.hxx>

#include <frontend/VRML_WriterImpl.hxx>

namespace tevra {

VRML_Writer::VRML_Writer() : Base_Writer(new internal::VRML_WriterImpl())
{}

VRML_WriterParameters& VRML_Writer::Parameters()
{
  return static_cast<internal::VRML_WriterImpl*>(Impl())->Parameters();
}

const VRML_WriterParameters& VRML_Writer::Parameters() const
{
  return static_cast<const internal::VRML_WriterImpl*>(Impl())->Parameters();
}

} // namespace tevra
