#ifndef Python_ReadWrite_HeaderFile
#define Python_ReadWrite_HeaderFile

#include "Python_Model.hxx"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <memory>
#include <optional>
#include <string>

namespace tevra {
namespace python {

//! How tevra.read reads.
struct Python_ReadOptions
{
  std::string Unit = "m";
  std::optional<int> Threads; //!< all cores when empty
  bool Inlines = true;
  bool OutsidePaths = false;
  int Segments = 32;
};

//! Reads and transfers thePath (UTF-8) without the GIL; raises tevra.ReadError (or the
//! exception of a signal handler or of theProgress) on failure.
std::shared_ptr<Python_Model> Read(const std::string& thePath, const Python_ReadOptions& theOptions, const pybind11::object& theProgress);

//! How tevra.write writes.
struct Python_WriteOptions
{
  std::string Layout = "reference";
  std::string Unit = "m";
  bool Textures = true;
  bool Viewpoint = false;
};

//! Writes theModel to thePath as VRML 2.0 without the GIL; raises tevra.WriteError.
void Write(Python_Model& theModel, const std::string& thePath, const Python_WriteOptions& theOptions, const pybind11::object& theProgress);

//! A model of one part holding one triangle set made of copies of the arrays; points in
//! theUnit, scaled to the model's millimetres. ValueError for arrays of the wrong shape,
//! or triangles that name points that are not there.
std::shared_ptr<Python_Model> FromArrays(const pybind11::object& thePoints, const pybind11::object& theTriangles,
                                         const pybind11::object& theColors, const pybind11::object& theNormals, const std::string& theUnit);

} // namespace python
} // namespace tevra

#endif
