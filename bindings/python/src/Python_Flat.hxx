#ifndef Python_Flat_HeaderFile
#define Python_Flat_HeaderFile

#include <pybind11/pybind11.h>

namespace tevra {
namespace python {

class Python_Model;

//! The model as one set of world-space arrays, every placement of every part placed:
//! points, triangles, polyline segments and point-set vertices over those points, and the
//! colours, per point when every coloured triangle set is coloured per point, else per
//! triangle, segment and vertex. Copies: nothing in them refers to the model.
struct Python_Flat
{
  pybind11::object Points;         //!< N x 3 float64
  pybind11::object Triangles;      //!< M x 3 int32
  pybind11::object Segments;       //!< S x 2 int32
  pybind11::object Vertices;       //!< V int32
  pybind11::object PointColors;    //!< N x 4 float32 RGBA, or None
  pybind11::object TriangleColors; //!< M x 4, or None
  pybind11::object SegmentColors;  //!< S x 4, or None
  pybind11::object VertexColors;   //!< V x 4, or None
};

//! Flattens theModel; ValueError when the placed points do not fit int32 indices.
Python_Flat Flatten(Python_Model& theModel);

} // namespace python
} // namespace tevra

#endif
